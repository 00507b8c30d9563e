/*
 * Checks the styling of NSView_SaveImg, first through stored values such as frames, tags, effects
 * and layer colours, then through pixels of a rendered widget. Separator lines and shadows take
 * their colours from DayNightThemeManager, a single object shared by the tests, so a test that
 * depends on day or night sets it first. Rounded corners over child widgets are prepared on later
 * turns of the event loop, which is why many tests call processEvents between building the widgets
 * and grabbing the picture. Fixtures build a backdrop of known colour, and a pixel showing that
 * colour means nothing was drawn there.
 */
#include "foundation/CALayer.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "support/CaseNames.h"
#include "support/PaintWatch.h"
#include "support/TestSupport.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

using namespace NSView_SaveImg;

namespace {

// A separator line is a plain widget whose colour sits in its layer's background brush, so that is
// where the tests read it.
QColor lineColour(const QWidget* line) { return layer(line)->backgroundColor().color(); }

struct LineCase {
    const char* name;
    QWidget* (*add)(QWidget*);
    long long tag;
    QRectF atCreation;  // on a 200 × 100 receiver
    QRectF afterResize; // after the receiver became 300 × 50; a line that is not pinned keeps its frame
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class SeparatorLine : public ::testing::TestWithParam<LineCase> {};
// The receiver is shown before the line is added, for two reasons. Qt delivers a resize event at
// once only to a visible widget, and a child added to a visible parent stays hidden until it is
// shown, so isVisible() proves that the helper shows it.
TEST_P(SeparatorLine, HasItsFrameTagColourAndFollowsWhenPinned)
{
    const LineCase& c = GetParam();
    QWidget receiver;
    receiver.resize(200, 100);
    receiver.show();
    QWidget* line = c.add(&receiver);
    EXPECT_EQ(line->parentWidget(), &receiver);
    // The last child is the topmost one, so the new line lies above what the receiver already
    // held.
    EXPECT_EQ(receiver.findChildren<QWidget*>().last(), line);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(aTag(line), c.tag);
    EXPECT_EQ(lineColour(line), DayNightThemeManager::sharedData().Line_BG());
    EXPECT_EQ(frame(line), c.atCreation);
    receiver.resize(300, 50);
    EXPECT_EQ(frame(line), c.afterResize);
}

// fn is a whole expression that uses v. The rectangles are passed in parentheses, so that QRectF a
// expands to QRectF (5, 6, 7, 8) and their commas do not split the macro's arguments.
#define LINE(fn, tag, a, b) LineCase{#fn, [](QWidget* v) { return fn; }, tag, QRectF a, QRectF b}
// On the 200 by 100 receiver an inset of 12 leaves 200 - 24 = 176, and a bottom line sits at 100 -
// 1 = 99. After the change to 300 by 50 the pinned lines move to 276 wide and y = 49, and the
// right line goes from x = 199 to 299. The first three kinds are not pinned and keep their frames.
INSTANTIATE_TEST_SUITE_P(Kinds, SeparatorLine, ::testing::Values(
    LINE(wq_addLineF(v, QRectF(5, 6, 7, 8)), 33333, (5, 6, 7, 8), (5, 6, 7, 8)),
    LINE(wq_addTopLine(v, 10), 33333, (10, 0, 180, 1), (10, 0, 180, 1)),
    LINE(wq_addBottomLine(v, 10), 33333, (10, 99, 180, 1), (10, 99, 180, 1)),
    LINE(wq_addTopLinePinned(v), 33332, (0, 0, 200, 1), (0, 0, 300, 1)),
    LINE(wq_addTopLinePinnedSpc(v, 12), 33332, (12, 0, 176, 1), (12, 0, 276, 1)),
    LINE(wq_addBottomLinePinned(v), 33333, (0, 99, 200, 1), (0, 49, 300, 1)),
    LINE(wq_addBottomLinePinnedSpc(v, 12), 33333, (12, 99, 176, 1), (12, 49, 276, 1)),
    LINE(wq_addLeftLinePinned(v), 33334, (0, 0, 1, 100), (0, 0, 1, 50)),
    LINE(wq_addRightLinePinned(v), 33333, (199, 0, 1, 100), (299, 0, 1, 50))), TestSupport::CaseByFields());
#undef LINE

TEST(SeparatorLines, PinnedLinesOfAHiddenReceiverCatchUpWhenShown)
{
    QWidget receiver;
    receiver.resize(200, 100);
    QWidget* line = wq_addBottomLinePinned(&receiver);
    // Qt holds back the resize event of a hidden widget until it is shown, so the line can be out
    // of place until then. It must end at y = 40 - 1 = 39.
    receiver.resize(120, 40);
    receiver.show();
    EXPECT_EQ(frame(line), QRectF(0, 39, 120, 1));
}

TEST(SeparatorLines, ThemeUpdateRecoloursEveryBottomLineBelowTheView)
{
    DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    // The lines are created under the night theme, so that the update to day further down has
    // something to change.
    theme.setIsDay(false);
    QWidget root;
    root.resize(100, 100);
    auto* panel = new QWidget(&root);
    panel->resize(100, 50);
    QWidget* top = wq_addTopLine(&root, 0);
    QWidget* bottom = wq_addBottomLine(&root, 0);
    QWidget* nested = wq_addBottomLinePinned(panel);
    QWidget* pinnedTop = wq_addTopLinePinned(&root);
    const QColor night = theme.Line_BG();
    theme.setIsDay(true);
    wq_bottomLineCorUpdate(&root);
    // The unpinned top line is recoloured too, because it carries the same tag 33333 as the bottom
    // lines. The one in panel shows that the update reaches deeper than the direct children.
    for (QWidget* line : {top, bottom, nested}) EXPECT_EQ(lineColour(line), theme.Line_BG());
    EXPECT_EQ(lineColour(pinnedTop), night);  // tag 33332 is not a bottom line
}

TEST(Shadows, DefaultShadowFollowsTheTheme)
{
    DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    theme.setIsDay(true);
    QWidget view;
    lt_defaultShadow(&view);
    auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(view.graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->offset(), QPointF(0, 5));
    EXPECT_EQ(effect->blurRadius(), 16);
    // rgb() returns an opaque alpha in its top byte; the mask leaves the three colour channels.
    EXPECT_EQ(effect->color().rgb() & 0xFFFFFF, 0x0F172Eu);
    // Alpha is stored in steps, so 0.3 does not come back exactly.
    EXPECT_NEAR(effect->color().alphaF(), 0.3, 0.01);
    EXPECT_EQ(layer(&view)->cornerRadius(), 3);
    EXPECT_FALSE(layer(&view)->masksToBounds());
    theme.setIsDay(false);
    lt_configShadowColor(&view);
    // The pointer taken before the theme change is used again. Setting a new graphics effect would
    // delete the old one, so lt_configShadowColor has to recolour the existing effect in place.
    EXPECT_EQ(effect->color().rgb() & 0xFFFFFF, 0u);
    EXPECT_NEAR(effect->color().alphaF(), 0.5, 0.01);
}

TEST(Shadows, ClippingToRoundedBoundsHidesTheShadow)
{
    QWidget view;
    lt_defaultShadow(&view, QColor(0, 0, 0, 128));
    ASSERT_NE(view.graphicsEffect(), nullptr);
    // With a colour passed in, the blur is 24, not the 16 of the version that follows the theme.
    EXPECT_EQ(qobject_cast<QGraphicsDropShadowEffect*>(view.graphicsEffect())->blurRadius(), 24);
    // This call turns on clipping to the bounds, and a shadow lies outside them, so the effect is
    // removed.
    lt_layerRadius(&view, 6);
    EXPECT_EQ(view.graphicsEffect(), nullptr);
}

TEST(Shadows, ViewShadowUsesTheColoursOwnAlphaAndLeavesOtherEffectsAlone)
{
    QWidget view;
    lt_layerShadowOffset(&view, QSizeF(2, 3), QColor(255, 0, 0, 100), 0.1, 6);
    auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(view.graphicsEffect());
    ASSERT_NE(effect, nullptr);
    // The alpha of 100 belongs to the colour passed in; the 0.1 given as opacity does not change
    // it.
    EXPECT_EQ(effect->color(), QColor(255, 0, 0, 100));
    EXPECT_EQ(effect->offset(), QPointF(2, 3));
    EXPECT_EQ(effect->blurRadius(), 6);

    QWidget animated;
    auto* other = new QGraphicsOpacityEffect;
    animated.setGraphicsEffect(other);
    // A widget holds one graphics effect, and setting another deletes the first. The shadow
    // therefore gives way to an effect that is not its own, which keeps the pointer below valid.
    lt_defaultShadow(&animated);
    EXPECT_EQ(animated.graphicsEffect(), other);
}

TEST(Shadows, LayerShadowWithoutOpacityShowsNothing)
{
    QWidget view;
    // This version takes no opacity, only a radius of 4, and must create no effect.
    lt_layerShadowOffset(&view, QSizeF(0, 2), Qt::black, 4);
    EXPECT_EQ(view.graphicsEffect(), nullptr);
}

// ---- what a person sees

QImage render(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// Common ground for the pixel tests: a 420 by 260 canvas with a pale backdrop that no tested
// widget uses as its own colour.
class Styled : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The theme object outlives each test, so it is put back to day here, whatever the test
        // before left behind.
        DayNightThemeManager::sharedData().setIsDay(true);
        canvas.resize(420, 260);
        setLt_bgColor(&canvas, QColor(0xF3, 0xF4, 0xF9));
    }
    QWidget* child(const QRectF& f)
    {
        auto* w = new QWidget(&canvas);
        setFrame(w, f);
        return w;
    }
    QWidget canvas;
};

TEST_F(Styled, RoundedBackgroundWithBorder)
{
    QWidget* card = child(QRectF(20, 20, 120, 80));
    // The card starts at x = 20 and its border is 2 wide, so columns 20 and 21 are red and blue
    // begins at 22. The radius of 12 puts the centre of the corner arc at (32, 32), and pixel (21,
    // 21) lies farther from it than 12, so the canvas shows there.
    lt_layerRadius(card, 12, QColor(Qt::red), 2, QColor(Qt::blue));
    const QImage img = render(canvas);
    EXPECT_EQ(img.pixelColor(21, 21), QColor(0xF3, 0xF4, 0xF9));  // outside the rounded corner
    EXPECT_EQ(img.pixelColor(80, 60), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(20, 60), QColor(Qt::red));            // border on the inside of the edge
    EXPECT_EQ(img.pixelColor(21, 60), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(22, 60), QColor(Qt::blue));
}

TEST_F(Styled, RoundedLayerClipsTheWidgetsOwnDrawing)
{
    auto* label = new QLabel(&canvas);
    setFrame(label, QRectF(20, 20, 60, 60));
    QPixmap solid(60, 60);
    solid.fill(Qt::darkGreen);
    label->setPixmap(solid);
    // Half of the 60 pixel width gives radius 30 around (50, 50). The square pixmap reaches (22,
    // 22), about 39 from that centre, so it must be cut there, while (50, 21) near the top is
    // still inside.
    lt_circleView(label);
    const QImage img = render(canvas);
    EXPECT_EQ(img.pixelColor(22, 22), QColor(0xF3, 0xF4, 0xF9));
    EXPECT_EQ(img.pixelColor(50, 50), QColor(Qt::darkGreen));
    EXPECT_EQ(img.pixelColor(50, 21), QColor(Qt::darkGreen));
}

TEST_F(Styled, RoundedLayerClipsItsChildren)
{
    QWidget* panel = child(QRectF(20, 20, 120, 80));
    lt_layerRadius(panel, 10, QColor(Qt::white));
    // The header covers both upper corners of the panel, so only a clip that also affects children
    // can leave the canvas visible at (21, 21).
    QWidget* header = new QWidget(panel);
    setFrame(header, QRectF(0, 0, 120, 24));
    setLt_bgColor(header, Qt::red);
    QCoreApplication::processEvents();  // the clip is set up once the child is added
    const QImage img = render(canvas);
    EXPECT_EQ(img.pixelColor(21, 21), QColor(0xF3, 0xF4, 0xF9));
    EXPECT_EQ(img.pixelColor(80, 30), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(21, 98), QColor(0xF3, 0xF4, 0xF9));
}

TEST_F(Styled, DashedBorderAlternatesDashAndGap)
{
    QWidget* box = child(QRectF(20, 20, 100, 40));
    lt_dashedBorder(box, 4, 4, QColor(Qt::black));
    const QImage img = render(canvas);
    int dark = 0, light = 0;
    // The conditional picks which counter to raise. The scan reads 96 pixels along the top edge
    // and leaves out the ends, where the side borders would mix in. Dashes and gaps of 4 give
    // about 48 each, so 30 leaves room for soft edges.
    for (int x = 22; x < 118; ++x) (img.pixelColor(x, 20).lightness() < 100 ? dark : light)++;
    EXPECT_GT(dark, 30);
    EXPECT_GT(light, 30);
    EXPECT_EQ(img.pixelColor(70, 40), QColor(0xF3, 0xF4, 0xF9));  // no fill
}

TEST_F(Styled, ShadowDarkensBelowTheView)
{
    QWidget* card = child(QRectF(40, 40, 100, 60));
    setLt_bgColor(card, Qt::white);
    lt_defaultShadow(card);
    const QImage img = render(canvas);
    // The card ends at y = 100, so row 103 is just below it, where the shadow must darken the
    // backdrop by more than 5 steps. The next check shows that the card itself stays pure white.
    EXPECT_LT(img.pixelColor(90, 103).lightness(), QColor(0xF3, 0xF4, 0xF9).lightness() - 5);
    EXPECT_EQ(img.pixelColor(90, 70), QColor(Qt::white));
}

TEST_F(Styled, CornerShapeFillsUnderTheContent)
{
    auto* tag = new QLabel(QStringLiteral("8"), &canvas);
    setFrame(tag, QRectF(20, 20, 40, 20));
    tag->setAlignment(Qt::AlignCenter);
    tag->setStyleSheet(QStringLiteral("color: white"));
    lt_layerRadius(tag, 6, 14u, QColor(0xFF, 0x85, 0x00));
    const QImage img = render(canvas);
    EXPECT_EQ(img.pixelColor(21, 21), QColor(0xFF, 0x85, 0x00));   // top left is not rounded
    EXPECT_EQ(img.pixelColor(59, 39), QColor(0xF3, 0xF4, 0xF9));   // bottom right is
    // Orange has a lightness of about 127, so within this inner area only pixels of the white text
    // can exceed 200. Finding some proves that the shape does not cover the content.
    int white = 0;
    for (int y = 22; y < 38; ++y)
        for (int x = 30; x < 50; ++x) white += img.pixelColor(x, y).lightness() > 200;
    EXPECT_GT(white, 3);  // the text is drawn over the shape
}

// ---- corners and borders over children

// What lies behind a rounded card, and the colour its corners must show.
struct BackdropCase {
    const char* name;
    void (*paintBehind)(QWidget* host);  // the card's parent, 200 × 120, the card at (20, 20, 120, 80)
    QColor corner;
};
void PrintTo(const BackdropCase& c, std::ostream* os) { *os << c.name; }

const QColor kCardChild(0x20, 0x60, 0xC0);

// Equal within the rounding of blending.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

// The child fill covers the card up to its square corners, the hardest case for rounding: the
// corners must show the backdrop and the border must lie above the child. Only what lies behind
// the card changes from row to row.
class RoundedOverChildren : public ::testing::TestWithParam<BackdropCase> {
protected:
    void SetUp() override
    {
        DayNightThemeManager::sharedData().setIsDay(true);
        window.resize(240, 160);
        setLt_bgColor(&window, Qt::white);
        host = new QWidget(&window);
        setFrame(host, QRectF(10, 10, 200, 120));
        // This runs before the card exists, so a sibling it adds to the host is stacked below the
        // card.
        GetParam().paintBehind(host);
        card = new QWidget(host);
        setFrame(card, QRectF(20, 20, 120, 80));
        lt_layerRadius(card, 12, QColor(Qt::red), 2, QColor(Qt::white));
        fill = new QWidget(card);  // covers the card whole, corners included
        setFrame(fill, QRectF(0, 0, 120, 80));
        setLt_bgColor(fill, kCardChild);
        // The window has to be visible before the events are processed, so that the corners are
        // prepared as they would be on screen.
        window.show();
        QCoreApplication::processEvents();
    }
    QWidget window;
    QWidget* host = nullptr;
    QWidget* card = nullptr;
    QWidget* fill = nullptr;
};

TEST_P(RoundedOverChildren, CornersShowWhatIsBehindAndTheBorderLiesOverTheChild)
{
    const QImage img = render(window);
    // Takes coordinates within the card: the host starts at (10, 10) and the card at (20, 20)
    // inside it, which gives the offset of 30.
    auto px = [&](int x, int y) { return img.pixelColor(x + 30, y + 30); };
    for (const QPoint& corner : {QPoint(0, 0), QPoint(119, 0), QPoint(0, 79), QPoint(119, 79)})
        EXPECT_TRUE(near(px(corner.x(), corner.y()), GetParam().corner))
            << corner.x() << "," << corner.y() << " " << px(corner.x(), corner.y()).name().toStdString();
    EXPECT_EQ(px(60, 40), kCardChild);
    EXPECT_EQ(px(60, 0), QColor(Qt::red));   // the border, above the child
    EXPECT_EQ(px(0, 40), QColor(Qt::red));
    // The border takes rows 0 and 1, so row 2 is the first one that belongs to the child.
    EXPECT_EQ(px(60, 2), kCardChild);
    // The arc is soft: between the corner's pixel and the border's pixel some are neither.
    int blended = 0;
    // Walks the diagonal from (1, 1) to (5, 5). An arc of radius 12 crosses it about 3.5 pixels
    // in, since 12 - 12 / 1.414 is roughly 3.5, so the soft edge falls within these five pixels.
    for (int i = 0; i < 5; ++i) {
        const QColor c = px(1 + i, 1 + i);
        blended += !near(c, GetParam().corner) && c != QColor(Qt::red) && c != kCardChild;
    }
    EXPECT_GT(blended, 0);
}

// Each row names the colour that must appear in the corners. A host that paints nothing lets the
// window's white through, and half black over white gives 255 - 128 = 127 per channel, which
// near() accepts within 2.
INSTANTIATE_TEST_SUITE_P(Backdrops, RoundedOverChildren, ::testing::Values(
    BackdropCase{"LayerColour", [](QWidget* h) { setLt_bgColor(h, QColor(0xF3, 0xF4, 0xF9)); }, QColor(0xF3, 0xF4, 0xF9)},
    BackdropCase{"PaletteFill", [](QWidget* h) {
        QPalette pal = h->palette();
        pal.setColor(QPalette::Window, QColor(0x30, 0x30, 0x38));
        h->setPalette(pal);
        // A child widget does not paint its palette's window colour unless this is switched on.
        h->setAutoFillBackground(true);
    }, QColor(0x30, 0x30, 0x38)},
    BackdropCase{"TransparentParentOverTheWindow", [](QWidget*) {}, QColor(Qt::white)},
    BackdropCase{"HalfBlackOverWhite", [](QWidget* h) { setLt_bgColor(h, QColor(0, 0, 0, 128)); }, QColor(127, 127, 127)},
    BackdropCase{"ShapeUnderTheContent", [](QWidget* h) { lt_layerRadius(h, 8, 15u, QColor(0x11, 0x88, 0x44)); },
                 QColor(0x11, 0x88, 0x44)},
    BackdropCase{"SiblingUnderneath", [](QWidget* h) {
        auto* panel = new QWidget(h);  // a panel the card lies over, not its parent
        setFrame(panel, QRectF(0, 0, 200, 120));
        setLt_bgColor(panel, QColor(0x2E, 0x33, 0x3D));
    }, QColor(0x2E, 0x33, 0x3D)},
    BackdropCase{"Picture", [](QWidget* h) {
        QImage art(8, 8, QImage::Format_ARGB32);
        // One flat colour gives the same corner however the small picture is fitted to the host.
        art.fill(QColor(0xAA, 0x22, 0x22));
        lt_setBgImg(h, art);
    }, QColor(0xAA, 0x22, 0x22)}), TestSupport::CaseByName());


namespace {
// A parent that draws its own background, as a chart or a painted list does.
class PaintedPanel final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The colour exists only in this drawing, not in a palette or a layer, so the corners cannot
    // get it by looking up a background setting.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x1E, 0x21, 0x26)); }
};
} // namespace

// Over a parent's own drawing the card's corners show that drawing, not the colour further up.
TEST(RoundedOverAPaintedParent, CornersShowTheParentsDrawing)
{
    QWidget window;
    window.resize(240, 160);
    setLt_bgColor(&window, Qt::white);
    auto* panel = new PaintedPanel(&window);
    setFrame(panel, QRectF(10, 10, 200, 120));
    auto* card = new QWidget(panel);
    setFrame(card, QRectF(20, 20, 120, 80));
    lt_layerRadius(card, 12, QColor(Qt::red), 2, QColor(Qt::white));
    auto* fill = new QWidget(card);
    setFrame(fill, QRectF(0, 0, 120, 80));
    setLt_bgColor(fill, kCardChild);
    window.show();
    QCoreApplication::processEvents();
    const QImage img = render(window);
    // The card fills x from 30 to 149 and y from 30 to 109 in the window, so these are its four
    // outermost pixels.
    for (const QPoint& corner : {QPoint(30, 30), QPoint(149, 30), QPoint(30, 109), QPoint(149, 109)})
        EXPECT_TRUE(near(img.pixelColor(corner), QColor(0x1E, 0x21, 0x26))) << img.pixelColor(corner).name().toStdString();
    EXPECT_EQ(img.pixelColor(90, 70), kCardChild);
}

// A white card with a small dot on a visible window, used to change things after the corners are
// in place. The event filter records what the card paints.
class RoundedCard : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 140);
        setLt_bgColor(&window, QColor(0xF3, 0xF4, 0xF9));
        card = new QWidget(&window);
        setFrame(card, QRectF(20, 20, 160, 100));
        lt_layerRadius(card, 10, QColor(Qt::white));
        dot = new QWidget(card);
        setFrame(dot, QRectF(60, 40, 20, 20));
        setLt_bgColor(dot, Qt::blue);
        card->installEventFilter(&paints);
        window.show();
        // The edges are set up on a later turn of the loop, and drawn on the next.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // Declared before the window, so it is destroyed after the card whose events it receives.
    TestSupport::PaintRegions paints;
    QWidget window;
    QWidget* card = nullptr;
    QWidget* dot = nullptr;
};

TEST_F(RoundedCard, AChangeInsideRepaintsOnlyWhatChanged)
{
    // Drops what was painted while the window appeared, so that only the dot's update is measured.
    paints.painted = QRegion();
    dot->update();
    QCoreApplication::processEvents();
    // The dot's geometry is in the card's coordinates, as is the card's paint region, so the two
    // can be compared directly.
    EXPECT_EQ(paints.painted.boundingRect(), dot->geometry()) << "the card is not drawn again as a whole";
}

TEST_F(RoundedCard, CornersStayOverChildrenAddedRaisedOrRemovedLater)
{
    auto* late = new QWidget(card);
    setFrame(late, QRectF(0, 0, 160, 30));
    setLt_bgColor(late, Qt::darkGreen);
    // A child added to a visible parent stays hidden until it is shown. Raising it next puts it
    // above all the card's other children, where it would cover the corners if they were not kept
    // on top.
    late->show();
    late->raise();
    QCoreApplication::processEvents();
    // Two turns, as in the fixture: one to set the edges up again and one to draw them.
    QCoreApplication::processEvents();
    EXPECT_EQ(render(window).pixelColor(20, 20), QColor(0xF3, 0xF4, 0xF9));
    EXPECT_EQ(render(window).pixelColor(100, 30), QColor(Qt::darkGreen));
    // Empties the card, after which a child added later must get rounded corners all over again.
    lt_removeAllSubView(card);
    QCoreApplication::processEvents();
    auto* again = new QWidget(card);
    setFrame(again, QRectF(0, 0, 160, 100));
    setLt_bgColor(again, Qt::darkGreen);
    again->show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(render(window).pixelColor(20, 20), QColor(0xF3, 0xF4, 0xF9));
    // The card's last pixel is at 20 + 160 - 1 = 179 and 20 + 100 - 1 = 119.
    EXPECT_EQ(render(window).pixelColor(179, 119), QColor(0xF3, 0xF4, 0xF9));
}

TEST_F(RoundedCard, CornersFollowTheBackgroundBehindThem)
{
    // Only the window changes, not the card, yet the card's corners have to take the new colour.
    setLt_bgColor(&window, QColor(0x1E, 0x1F, 0x23));
    QCoreApplication::processEvents();
    EXPECT_EQ(render(window).pixelColor(20, 20), QColor(0x1E, 0x1F, 0x23));
    card->resize(120, 60);
    QCoreApplication::processEvents();
    // After the resize the outermost pixel is 20 + 120 - 1 = 139 by 20 + 60 - 1 = 79. Pixel (130,
    // 70) is well inside the arc and must be white, not a piece of corner.
    EXPECT_EQ(render(window).pixelColor(139, 79), QColor(0x1E, 0x1F, 0x23));
    EXPECT_EQ(render(window).pixelColor(130, 70), QColor(Qt::white));
}

// A card widened and given its look again while it is off screen, then shown: its corners are
// those of its new frame, with no corner of the old one left inside it.
TEST_F(RoundedCard, CornersOfACardWidenedWhileHiddenAreItsNewOnes)
{
    card->hide();
    QCoreApplication::processEvents();
    // Only the width grows, by 10, so the right edge moves from column 179 to 189, and column 179
    // becomes ordinary white card.
    setFrame(card, QRectF(20, 20, 170, 100));
    lt_layerRadius(card, 10, QColor(Qt::white));
    QCoreApplication::processEvents();
    card->show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const QImage img = render(window);
    EXPECT_EQ(img.pixelColor(179, 20), QColor(Qt::white)) << "where the old top-right corner stood";
    EXPECT_EQ(img.pixelColor(179, 119), QColor(Qt::white)) << "where the old bottom-right corner stood";
    EXPECT_EQ(img.pixelColor(189, 20), QColor(0xF3, 0xF4, 0xF9)) << "the new corner";
    EXPECT_EQ(img.pixelColor(189, 70), QColor(Qt::white)) << "the new right edge";
}

// A look changed while the window closes (a field ending its edit as focus leaves) must not
// build anything inside the closing window.
TEST(RoundedCorners, ALookChangedWhileTheWindowClosesIsSafe)
{
    // Allocated on the heap, because the test itself destroys the window while the field still has
    // the focus.
    auto* window = new QWidget;
    window->resize(200, 140);
    QImage art(8, 8, QImage::Format_ARGB32);
    art.fill(QColor(0xAA, 0x22, 0x22));
    lt_setBgImg(window, art);
    auto* edit = new QLineEdit(window);
    edit->setGeometry(0, 0, 100, 20);
    auto* card = new QWidget(window);
    setFrame(card, QRectF(20, 30, 160, 100));
    lt_layerRadius(card, 10, QColor(Qt::white));
    setFrame(new QWidget(card), QRectF(10, 10, 20, 20));
    bool changed = false;
    // The card is the context of the connection, so the handler cannot run once the card is gone.
    // It runs inside the window's destruction and restyles a card that has a child and rounded
    // corners.
    QObject::connect(edit, &QLineEdit::editingFinished, card, [&] {
        changed = true;
        setLt_bgColor(card, Qt::gray);
    });
    window->show();
    window->activateWindow();
    edit->setFocus();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    // Without the focus no edit would end during the deletion, and the case would not be
    // exercised.
    ASSERT_TRUE(edit->hasFocus());
    edit->insert("5");  // typed, so leaving the field ends an edit
    delete window;
    // Confirms that the handler really ran; merely getting through the deletion would not show
    // that.
    EXPECT_TRUE(changed);
}

// One picture of every effect, to look at.
TEST_F(Styled, Screenshot)
{
    QWidget* card = child(QRectF(20, 20, 160, 100));
    lt_layerRadius(card, 12, DayNightThemeManager::sharedData().Border_Line(), 1, Qt::white);
    auto* header = new QWidget(card);
    setFrame(header, QRectF(0, 0, 160, 36));
    setLt_bgColor(header, DayNightThemeManager::sharedData().WinBar_BG());
    wq_addBottomLinePinnedSpc(header, 0);
    auto* title = new QLabel(QStringLiteral("Rounded, bordered"), header);
    title->setFont(NSFont_LT::lt_autoFont(16));
    setFrame(title, QRectF(12, 8, 140, 20));
    wq_addBottomLine(card, 12);
    wq_addLeftLinePinned(card);

    QWidget* shadowed = child(QRectF(220, 20, 160, 100));
    setLt_bgColor(shadowed, Qt::white);
    lt_defaultShadow(shadowed);

    QWidget* dashed = child(QRectF(20, 150, 160, 80));
    lt_dashedBorder(dashed, 3, 3, QColor(0xFF, 0x8D, 0x00));

    auto* field = new QLineEdit(QStringLiteral("Qt's own control"), &canvas);
    setFrame(field, QRectF(220, 150, 160, 30));
    // This is QLineEdit's own member, which turns off Qt's border; the call above it is the free
    // function that places the widget. The rounded border that follows takes the place of Qt's.
    field->setFrame(false);
    lt_layerRadius(field, 6, DayNightThemeManager::sharedData().Blue_Title(), 1, DayNightThemeManager::sharedData().Field_BG());

    auto* badge = new QLabel(QStringLiteral("8"), &canvas);
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(QStringLiteral("color: white"));
    setFrame(badge, QRectF(220, 200, 30, 16));
    lt_layerRadius(badge, 6, 14u, QColor(0xFF, 0x85, 0x00));

    auto* avatar = new QLabel(&canvas);
    QPixmap face(40, 40);
    face.fill(DayNightThemeManager::sharedData().Blue_Title());
    avatar->setPixmap(face);
    setFrame(avatar, QRectF(270, 190, 40, 40));
    lt_circleView(avatar);

    canvas.show();
    // Gives the corners over the card's children a turn of the event loop before the picture is
    // taken.
    QCoreApplication::processEvents();
    const QString path = TestSupport::saveScreenshot(&canvas, QStringLiteral("foundation_view_styling"));
    EXPECT_FALSE(QImage(path).isNull());
}

} // namespace
