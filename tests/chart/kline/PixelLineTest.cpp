// The indicator lines written straight into the image against Qt's own aliased polylines: the same
// pixels within one, nothing outside the clip, and Qt's drawing exactly where the fast path does
// not apply.
#include "chart/kline/PixelLine.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

// The alpha is 0xff, so the value reads back the same from premultiplied, RGB32 and plain ARGB32
// images, and it differs from the pen colour. A pixel that no longer equals it has therefore been
// written.
constexpr QRgb kSentinel = 0xff123456;
constexpr QSize kSize(160, 120);

struct Case {
    const char* name;
    std::vector<QPointF> points;
    QRect clip;  // null: no clip
    // Translation of the painter. The clip above stays in image coordinates whatever the offset
    // is.
    QPointF offset{0, 0};
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The flat cap is spelled out because QPen's default cap is square, and target() refuses a pen
// with that cap, as PixelLineTarget checks at its end.
QPen linePen(const QColor& colour = QColor(20, 90, 200)) { return QPen(colour, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin); }

// Both modes share the image, fill, translation, clip and pen, so a difference between two results
// can come only from the drawing call.
QImage pixelLinePaint(const Case& c, bool fast, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(kSize, format);
    image.fill(kSentinel);
    QPainter painter(&image);
    painter.translate(c.offset);
    // The painter is already translated, so the clip is moved back by the offset to land on c.clip
    // in the image. toPoint() rounds to whole pixels; the cases that set a clip have a zero
    // offset, so the rounding does not shift any of them.
    if (!c.clip.isNull()) painter.setClipRect(c.clip.translated(-c.offset.toPoint()));
    const QPen pen = linePen();
    if (fast) {
        const PixelLine::Target target = PixelLine::target(painter, pen);
        // EXPECT rather than ASSERT, since a fatal gtest assertion cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(target.valid());
        PixelLine::drawPolyline(target, c.points.data(), int(c.points.size()));
    } else {
        painter.setPen(pen);
        painter.drawPolyline(c.points.data(), int(c.points.size()));
    }
    return image;
}

// One flag per pixel, row after row: in the 160 wide image, pixel (3, 2) is entry 2 * 160 + 3 =
// 323.
std::vector<bool> pixelLineInkOf(const QImage& image)
{
    std::vector<bool> ink(size_t(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink[size_t(y * image.width() + x)] = image.pixel(x, y) != kSentinel;
    return ink;
}

// The inked pixels of `a` with no inked pixel of `b` within one (either way, diagonals included).
int pixelLineUnmatched(const std::vector<bool>& a, const std::vector<bool>& b)
{
    // The vectors carry no dimensions, so both must come from images of kSize.
    const int w = kSize.width(), h = kSize.height();
    int misses = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!a[size_t(y * w + x)]) continue;
            bool found = false;
            // found is assigned, not accumulated, so both loops have to stop at the first hit;
            // otherwise the next neighbour without ink would reset it to false.
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int u = x + dx, v = y + dy;
                    // The bounds are tested before the index is formed. Without them u = -1 would
                    // read the last pixel of the row above, or an entry before the start of the
                    // vector.
                    found = u >= 0 && v >= 0 && u < w && v < h && b[size_t(v * w + u)];
                }
            if (!found) ++misses;
        }
    return misses;
}

// A random walk like a price line. The fixed seed gives both painters and each run the same
// points; with a step of 2.4, x runs from 1.2 to 157.2, which makes 66 points.
std::vector<QPointF> dense(double step, double amplitude, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> move(0, amplitude);
    std::vector<QPointF> points;
    double y = 60;
    for (double x = 1.2; x < 158; x += step) {
        points.emplace_back(x, y);
        // The clamp keeps the walk within the 120 rows, so a large amplitude gives steep segments
        // and not a line that wanders out of the image.
        y = std::clamp(y + move(rng), 2.0, 117.0);
    }
    return points;
}

std::vector<QPointF> zigzag(double x0, double step, double low, double high)
{
    std::vector<QPointF> points;
    // x goes on to 200, past the image's 160 columns, so the last segments leave on the right. It
    // is computed from i each time, so no rounding error builds up. With (1.2, 2.4, 5, 115) the
    // line starts (1.2, 5), (3.6, 115), (6.0, 5).
    for (int i = 0; x0 + i * step < 200; ++i) points.emplace_back(x0 + i * step, i % 2 ? high : low);
    return points;
}

// Covers columns 30 to 119 and rows 25 to 84, well inside the image, so ink can spill over on each
// of the four sides and be seen.
const QRect kClip(30, 25, 90, 60);

// The names become test names, so they must be unique and free of spaces and punctuation. The
// farAway points reach 1e12, beyond the range of a 32-bit int; outsideImage has segments that all
// pass beside or below the image.
const Case kCases[] = {
    {"horizontal", {{5, 10}, {150, 10}}, {}},
    {"horizontalHalf", {{5.5, 10.5}, {150.5, 10.5}}, {}},
    {"horizontalLeftward", {{150.3, 40.7}, {5.2, 40.7}}, {}},
    {"vertical", {{20, 3}, {20, 110}}, {}},
    {"verticalUpward", {{20.6, 110.4}, {20.6, 3.2}}, {}},
    {"diagonal", {{3, 3}, {110, 110}}, {}},
    {"shallow", {{2.3, 5.1}, {155.8, 31.7}}, {}},
    {"shallowFalling", {{2.3, 90.1}, {155.8, 61.7}}, {}},
    {"steep", {{40.2, 2.6}, {71.9, 116.3}}, {}},
    {"steepRisingLeft", {{71.9, 2.6}, {40.2, 116.3}}, {}},
    {"zeroLength", {{50.3, 50.3}, {50.3, 50.3}}, {}},
    {"zeroLengthInside", {{10, 10}, {40, 20}, {40, 20}, {40, 20}, {70, 90}}, {}},
    {"corner", {{10, 10}, {60, 10}, {60, 80}, {10, 80}, {10, 10}}, {}},
    {"denseChart", dense(2.4, 3, 1), {}},
    {"denseWild", dense(2.4, 25, 2), {}},
    {"denseTranslated", dense(2.4, 6, 3), {}, {-0.6, 3.3}},
    {"denseFractionalOffset", dense(1.7, 4, 4), {}, {0.5, 0.5}},
    {"steepZigzag", zigzag(1.2, 2.4, 5, 115), {}},
    {"leavesLeft", {{80, 40}, {-30, 70}}, kClip},
    {"leavesRight", {{80, 40}, {300, 52}}, kClip},
    {"leavesTop", {{70, 60}, {95, -50}}, kClip},
    {"leavesBottom", {{70, 60}, {52, 400}}, kClip},
    {"crossesAll", {{0, 0}, {159, 119}, {159, 0}, {0, 119}, {80, -10}, {80, 130}, {-10, 55}, {170, 55}}, kClip},
    {"denseClipped", dense(2.4, 8, 5), kClip},
    {"zigzagClipped", zigzag(-3.1, 2.4, -20, 140), kClip},
    {"farAway", {{-1e9, 60}, {1e9, 62}, {80, 1e12}, {80.5, -1e12}}, kClip},
    {"outsideImage", {{-50, -50}, {-10, 200}, {300, 200}}, {}},
};

class PixelLineAgreesWithQt : public ::testing::TestWithParam<Case> {};

TEST_P(PixelLineAgreesWithQt, InksTheSamePixelsWithinOne)
{
    const Case& c = GetParam();
    const QImage fast = pixelLinePaint(c, true), qt = pixelLinePaint(c, false);
    // The comparison is on ink, not colour: a pixel counts as soon as it no longer holds the
    // sentinel.
    const auto a = pixelLineInkOf(fast), b = pixelLineInkOf(qt);
    // Both directions are needed. This one catches stray pixels; the next one catches gaps, which
    // a partly drawn line would otherwise hide.
    EXPECT_EQ(pixelLineUnmatched(a, b), 0) << "set directly but not by Qt";
    EXPECT_EQ(pixelLineUnmatched(b, a), 0) << "set by Qt but not directly";
    // Either both images are blank or neither is. In the outsideImage case no segment touches the
    // image, so both counts have to be zero.
    EXPECT_EQ(std::count(a.begin(), a.end(), true) == 0, std::count(b.begin(), b.end(), true) == 0);
}

TEST_P(PixelLineAgreesWithQt, NeverWritesOutsideTheClip)
{
    const Case& c = GetParam();
    // A null clip stands for the whole image, in which case the loops below visit no pixel outside
    // it.
    const QRect clip = c.clip.isNull() ? QRect(QPoint(0, 0), kSize) : c.clip;
    // pixelLinePaint also expects a valid target, so each of these three formats has to be
    // accepted by the direct path.
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32, QImage::Format_ARGB32}) {
        const QImage image = pixelLinePaint(c, true, format);
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!clip.contains(x, y) && image.pixel(x, y) != kSentinel) ++outside;
        EXPECT_EQ(outside, 0) << "format " << int(format);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, PixelLineAgreesWithQt, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the direct path does not apply, the line is Qt's to the pixel.
struct Fallback {
    const char* name;
    // Run on both painters, so that they start from the same state.
    std::function<void(QPainter&)> setUp;
    // In some cases this pen is the reason for the refusal (translucent, wide, dashed); in the
    // others it is the plain linePen() and the painter's state is the reason.
    QPen pen;
};

void PrintTo(const Fallback& f, std::ostream* os) { *os << f.name; }

class PixelLineFallsBack : public ::testing::TestWithParam<Fallback> {};

TEST_P(PixelLineFallsBack, PaintsExactlyWhatQtPaints)
{
    const Fallback& f = GetParam();
    const std::vector<QPointF> points = dense(2.4, 6, 9);
    // A new QImage has undefined contents, and the translucent pen blends with what lies below it,
    // so both images are filled white before any drawing.
    QImage direct(kSize, QImage::Format_ARGB32_Premultiplied), qt = direct.copy();
    direct.fill(Qt::white);
    qt.fill(Qt::white);
    {
        // Each painter lives in its own block, so it has finished with its image before the
        // comparison.
        QPainter painter(&direct);
        f.setUp(painter);
        EXPECT_FALSE(PixelLine::target(painter, f.pen).valid());
        // This overload takes the painter and the pen instead of a target. With the target
        // refused, it has to draw the line through Qt by itself.
        PixelLine::drawPolyline(painter, f.pen, points.data(), int(points.size()));
    }
    {
        QPainter painter(&qt);
        f.setUp(painter);
        painter.setPen(f.pen);
        painter.drawPolyline(points.data(), int(points.size()));
    }
    // Compares the images pixel by pixel with no tolerance, unlike the direct path, which may
    // differ by one pixel.
    EXPECT_EQ(direct, qt);
}

// Each entry breaks one condition of the direct path: no scaling, opaque colour, width 1, solid
// style, no antialiasing, rectangular clip. The whole-pixel translation in translucentPen is not
// the cause, since a translated painter is accepted elsewhere.
INSTANTIATE_TEST_SUITE_P(Painters, PixelLineFallsBack, ::testing::Values(
    Fallback{"scaled", [](QPainter& p) { p.scale(1.5, 0.8); }, linePen()},
    Fallback{"translucentPen", [](QPainter& p) { p.translate(-3, 2); }, linePen(QColor(200, 20, 20, 120))},
    Fallback{"widePen", [](QPainter&) {}, QPen(QColor(20, 20, 20), 2, Qt::SolidLine, Qt::FlatCap)},
    Fallback{"dashedPen", [](QPainter&) {}, QPen(QColor(20, 20, 20), 1, Qt::DashLine, Qt::FlatCap)},
    Fallback{"antialiased", [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }, linePen()},
    Fallback{"pathClip", [](QPainter& p) { QPainterPath c; c.addEllipse(20, 20, 100, 80); p.setClipPath(c); }, linePen()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PixelLineTarget, OtherDevicesAndRatiosAreLeftToQt)
{
    // Despite the variable's name this is a 16-bit RGB image, where a pixel is not a 32-bit value.
    QImage indexed(kSize, QImage::Format_RGB16);
    QPainter p16(&indexed);
    EXPECT_FALSE(PixelLine::target(p16, linePen()).valid());
    p16.end();
    QImage hidpi(kSize * 2, QImage::Format_ARGB32_Premultiplied);
    // 320 x 240 pixels at a ratio of 2 again measure 160 x 120 logical units, but one unit now
    // spans two pixels, so a pen of width 1 is no longer one pixel wide.
    hidpi.setDevicePixelRatio(2);
    QPainter p2(&hidpi);
    EXPECT_FALSE(PixelLine::target(p2, linePen()).valid());
    p2.end();
    QImage plain(kSize, QImage::Format_ARGB32_Premultiplied);
    QPainter p1(&plain);
    // A fractional translation is accepted for lines; fillTarget refuses one, as the
    // fractionalOffset case shows.
    p1.translate(-12.5, 3);
    EXPECT_TRUE(PixelLine::target(p1, linePen()).valid());
    EXPECT_FALSE(PixelLine::target(p1, QPen(QColor(1, 2, 3), 0)).valid());  // square cap by default
}

// Solid rectangles filled straight into the image set exactly the pixels Qt's aliased drawRects
// sets, in every format the direct path takes, and are Qt's own fill where it does not apply.
std::vector<QRect> scatteredRects(unsigned seed)
{
    std::mt19937 rng(seed);
    // Positions reach beyond the image on each side, and the sizes start at -8, so zero and
    // negative widths and heights can occur as well.
    std::uniform_int_distribution<int> x(-30, 170), y(-30, 130), size(-8, 40);
    std::vector<QRect> rects = {QRect(-50, -50, 400, 300), QRect(0, 0, 1, 1), QRect(159, 119, 1, 1), QRect(40, 30, 0, 10)};
    // The order in which the four arguments are drawn from rng is up to the compiler, so the
    // rectangles may differ between builds. Both painters receive the same vector, so the
    // comparison holds regardless.
    for (int i = 0; i < 60; ++i) rects.emplace_back(x(rng), y(rng), size(rng), size(rng));
    return rects;
}

struct FillCase {
    const char* name;
    std::function<void(QPainter&)> setUp;
    QColor colour;
    bool direct;  // the direct path applies
};

void PrintTo(const FillCase& f, std::ostream* os) { *os << f.name; }

class PixelFillAgreesWithQt : public ::testing::TestWithParam<FillCase> {};

TEST_P(PixelFillAgreesWithQt, SetsExactlyThePixelsQtSets)
{
    const FillCase& f = GetParam();
    const std::vector<QRect> rects = scatteredRects(11);
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32, QImage::Format_ARGB32}) {
        QImage direct(kSize, format), qt(kSize, format);
        direct.fill(kSentinel);
        qt.fill(kSentinel);
        {
            QPainter painter(&direct);
            f.setUp(painter);
            // The flag is checked apart from the pixels, because the images would also match if a
            // case meant for the direct path went through Qt.
            EXPECT_EQ(PixelLine::fillTarget(painter, f.colour).valid(), f.direct) << "format " << int(format);
            PixelLine::fillRects(painter, f.colour, rects.data(), int(rects.size()));
        }
        {
            QPainter painter(&qt);
            f.setUp(painter);
            // With a pen, Qt would also outline each rectangle, adding a column on the right and a
            // row at the bottom.
            painter.setPen(Qt::NoPen);
            painter.setBrush(f.colour);
            painter.drawRects(rects.data(), int(rects.size()));
        }
        EXPECT_EQ(direct, qt) << "format " << int(format);
    }
}

// The translated case adds up to (-2400 + 2417, -9) = (17, -9), whole pixels, so it stays direct.
// In clippedThenTranslated the clip keeps its place in the image, which in the painter's moved
// coordinates is columns 50 to 139 and rows 22 to 81. A clip of two rectangles is refused, as it
// is no single rectangle.
INSTANTIATE_TEST_SUITE_P(Fills, PixelFillAgreesWithQt, ::testing::Values(
    FillCase{"plain", [](QPainter&) {}, QColor(20, 160, 90), true},
    FillCase{"translated", [](QPainter& p) { p.translate(-2400, 0); p.translate(2417, -9); }, QColor(230, 60, 40), true},
    FillCase{"sourceMode", [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Source); }, QColor(1, 2, 3), true},
    FillCase{"fractionalOffset", [](QPainter& p) { p.translate(3.5, -0.4); }, QColor(20, 160, 90), false},
    FillCase{"clipped", [](QPainter& p) { p.setClipRect(QRect(30, 25, 90, 60)); }, QColor(20, 160, 90), true},
    // A clip set before a translation: the chart's strip, clipped in the image and painted in the document.
    FillCase{"clippedThenTranslated", [](QPainter& p) { p.setClipRect(QRect(30, 25, 90, 60)); p.translate(-20, 3); },
             QColor(230, 60, 40), true},
    FillCase{"clippedToTwoRects", [](QPainter& p) { p.setClipRegion(QRegion(10, 10, 40, 40) + QRegion(90, 60, 40, 40)); },
             QColor(20, 160, 90), false},
    FillCase{"translucent", [](QPainter&) {}, QColor(20, 160, 90, 100), false},
    FillCase{"scaled", [](QPainter& p) { p.scale(2, 1); }, QColor(20, 160, 90), false},
    FillCase{"antialiased", [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }, QColor(20, 160, 90), false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
