/*
 * Checks the number filter, the text fields and the labels by driving real widgets and comparing
 * text, font, geometry and rendered pixels with expected values. Pure rules, such as which partial
 * texts pass the filter, run as tables of cases, while widget behaviour is tested through
 * simulated keys and mouse presses. Expected sizes that depend on the installed fonts are measured
 * with the same helpers the tests call for text width and height, not written as fixed numbers.
 * Drawing is judged by rendering into an image and counting rows of ink or pixels near a colour.
 */
#include "support/CaseNames.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/OnlyNumberFormatter.h"
#include "ui/VerticalTextFieldCell.h"
#include "ui/WQLabel.h"
#include "ui/WQLabel2.h"
#include "ui/WQTextField.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QLabel>
#include <QTest>

using namespace NSView_SaveImg;

namespace {

struct FilterCase {
    const char* text;
    bool canFloat;
    int fraction;
    bool accepted;
};
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << '"' << c.text << "\" float=" << c.canFloat << " max=" << c.fraction; }

class NumberFilter : public ::testing::TestWithParam<FilterCase> {};

// The text is decoded as UTF-8 because one row holds Arabic-Indic digits, which Latin-1 decoding
// would turn into several unrelated characters.
TEST_P(NumberFilter, AcceptsOnlyWholeDigitOrDecimalTexts)
{
    OnlyNumberFormatter f;
    f.canFloat = GetParam().canFloat;
    f.maximumFractionDigits = GetParam().fraction;
    EXPECT_EQ(f.isPartialStringValid(QString::fromUtf8(GetParam().text)), GetParam().accepted);
}

// Without decimals, a text passes when it is empty or all digits, so "007" is fine. With decimals,
// a leading zero must be followed by the point, so "012" and "00" fail. Texts on the way to a
// number, such as "." and "5.", pass because the user has to type through them. "0.25" fails with
// one decimal allowed and passes with two.
INSTANTIATE_TEST_SUITE_P(Keystrokes, NumberFilter, ::testing::Values(
    FilterCase{"", false, 0, true}, FilterCase{"12", false, 0, true}, FilterCase{"12a", false, 0, false},
    FilterCase{"007", false, 0, true}, FilterCase{"3.5", false, 0, false}, FilterCase{"-1", false, 0, false},
    FilterCase{"0.12345", true, 5, true}, FilterCase{"0.123456", true, 5, false}, FilterCase{"012", true, 5, false},
    FilterCase{"00", true, 5, false}, FilterCase{".", true, 5, true}, FilterCase{".5", true, 5, true},
    FilterCase{"5.", true, 5, true}, FilterCase{"1.2.3", true, 5, false}, FilterCase{"1,5", true, 5, false},
    FilterCase{"-1", true, 5, false}, FilterCase{"0.25", true, 1, false}, FilterCase{"0.25", true, 2, true},
    FilterCase{"١٢", false, 0, true}), TestSupport::CaseByFields());

// Keys arrive one at a time, and a refused key leaves the text as it was: after "12" the "a" is
// dropped and the "3" still lands, giving "123". With the float setup the sixth and seventh
// decimals are dropped in the same way.
TEST(NumberField, TypingIsFilteredAsAWhole)
{
    WQTextField field(QRectF(0, 0, 200, 30));
    field.onlyNumberConfig();
    field.show();
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("12a3"));
    EXPECT_EQ(field.text(), QStringLiteral("123"));
    field.clear();
    field.onlyFolatConfig();
    QTest::keyClicks(&field, QStringLiteral("0.1234567"));
    EXPECT_EQ(field.text(), QStringLiteral("0.12345"));
}

// The length is the largest number of decimals: with 3, "1.234" passes and "1.2345" does not. A
// length of 0 is taken literally, so even "1.2" is refused.
TEST(NumberField, FloatConfigWithLengthHonoursItsLength)
{
    WQTextField field(QRectF(0, 0, 200, 30));
    field.onlyFolatConfigWithLength(3);
    EXPECT_TRUE(field.matter()->canFloat);
    EXPECT_EQ(field.matter()->maximumFractionDigits, 3);
    EXPECT_TRUE(field.matter()->isPartialStringValid(QStringLiteral("1.234")));
    EXPECT_FALSE(field.matter()->isPartialStringValid(QStringLiteral("1.2345")));
    field.onlyFolatConfigWithLength(0);
    EXPECT_FALSE(field.matter()->isPartialStringValid(QStringLiteral("1.2")));
}

struct NumericCase {
    const char* in;
    const char* out;
};
void PrintTo(const NumericCase& c, std::ostream* os) { *os << '"' << c.in << '"'; }
class NumericPrefix : public ::testing::TestWithParam<NumericCase> {};
TEST_P(NumericPrefix, KeepsTheLongestLeadingNumber)
{
    EXPECT_EQ(WQTextField::numericStringFromString(QString::fromUtf8(GetParam().in)), QString::fromUtf8(GetParam().out));
}
// A text without a leading number gives an empty string. An exponent counts only when digits
// follow it, so "1e" gives "1", while " -3e2 " is a number as a whole and comes back with its
// spaces.
INSTANTIATE_TEST_SUITE_P(Texts, NumericPrefix, ::testing::Values(
    NumericCase{"12.5abc", "12.5"}, NumericCase{"abc", ""}, NumericCase{"42", "42"}, NumericCase{" -3e2 ", " -3e2 "},
    NumericCase{"1e", "1"}, NumericCase{".5x", ".5"}), TestSupport::CaseByFields());

class FontFitting : public ::testing::Test {
protected:
    WQTextField field{QRectF(0, 0, 120, 30)};
    void SetUp() override
    {
        field.adjustsFontSizeToFitWidth = true;
        field.setMaxFS(20);
    }
    // Width is measured with the bold font, although the field itself must show a font that is not
    // bold. A change to either side of that pair changes which size counts as fitting.
    double needs(const QString& t, double size) const { return NSString_LTABStr::lt_boundingW(t, 30, NSFont_LT::lt_boldFontSize(size)); }
};

TEST_F(FontFitting, ChoosesTheLargestSizeThatFitsAndGrowsBack)
{
    field.setText(QStringLiteral("1.2345"));
    const double first = field.curfs();
    EXPECT_LE(first, 20);
    EXPECT_LE(needs(QStringLiteral("1.2345"), first), 120);
    field.setText(QStringLiteral("12345678.12345678"));
    const double smaller = field.curfs();
    EXPECT_LT(smaller, first);
    EXPECT_LE(needs(QStringLiteral("12345678.12345678"), smaller), 120);
    // This is what makes the size the largest one: either it has reached the cap of 20, or one
    // step more would need over 120.
    EXPECT_TRUE(first >= 20 || needs(QStringLiteral("1.2345"), first + 1) > 120);
    // Going from the long text to a short one must raise the size again, so the fit cannot start
    // from the size last used and only shrink.
    field.setText(QStringLiteral("1.2"));
    EXPECT_GE(field.curfs(), first);
    EXPECT_EQ(field.font().pixelSize(), int(field.curfs()));
    EXPECT_FALSE(field.font().bold());
}

// Three spaces show as an empty text, but they do not count as a new fitted text: the font and
// lastStr still belong to "123".
TEST_F(FontFitting, BlankTextShowsEmptyAndKeepsTheFont)
{
    field.setText(QStringLiteral("123"));
    const QFont before = field.font();
    field.setText(QStringLiteral("   "));
    EXPECT_EQ(field.text(), QString());
    EXPECT_EQ(field.font(), before);
    EXPECT_EQ(field.lastStr(), QStringLiteral("123"));
}

// A field 30 wide with a cap of 7 has little room to shrink, so thirty digits cannot fit. The
// field then raises errorStatus and goes on showing the last text that fitted; "12" fits again and
// clears the state.
TEST_F(FontFitting, ErrorStateHoldsTheLastFittedTextUntilAShorterOne)
{
    WQTextField narrow(QRectF(0, 0, 30, 20));
    narrow.adjustsFontSizeToFitWidth = true;
    narrow.setMaxFS(7);
    narrow.setText(QStringLiteral("1234"));
    const QString fitted = narrow.lastStr();
    narrow.setText(QStringLiteral("123456789012345678901234567890"));
    EXPECT_TRUE(narrow.errorStatus());
    EXPECT_EQ(narrow.text(), fitted);
    narrow.setText(QStringLiteral("12"));
    EXPECT_FALSE(narrow.errorStatus());
    EXPECT_EQ(narrow.text(), QStringLiteral("12"));
}

// Qt's text margins are whole numbers, so a view 23.4 wide needs a margin of 24; rounding down
// would let text run under it. The view itself is placed by its exact width, at 200 - 23.4 =
// 176.6.
TEST(TextFieldViews, ARightViewSetsTheRoundedUpMargin)
{
    WQTextField field(QRectF(0, 0, 200, 30));
    auto* unit = new QWidget;
    setFrame(unit, QRectF(0, 0, 23.4, 30));
    field.setRightView(unit);
    EXPECT_DOUBLE_EQ(field.rightMar(), 24);
    EXPECT_DOUBLE_EQ(lt_x(unit), 200 - 23.4);
    EXPECT_EQ(field.textMargins().right(), 24);
}

TEST(TextFieldTap, CallsBackOnAPressWhileNotEditing)
{
    WQTextField field(QRectF(0, 0, 200, 30));
    int taps = 0;
    field.tapTxfAction = [&](WQTextField* f) { EXPECT_EQ(f, &field); ++taps; };
    field.show();
    QTest::mouseClick(&field, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
}

// The width is what the margins leave, 200 - 8 - 24 = 168, whatever the text's own width of 50.
// Only the height follows the text: (30 - 14) / 2 puts the top at 8.
TEST(VerticalCell, CentresTheTextInsideTheMargins)
{
    VerticalTextFieldCell cell;
    cell.leftMar = 8;
    cell.rightMar = 24;
    EXPECT_EQ(cell.adjustedFrameToVerticallyCenterText(QRectF(0, 0, 200, 30), QSizeF(50, 14)), QRectF(8, 8, 168, 14));
}

class LabelHeight : public ::testing::Test {
protected:
    WQLabel label{QRectF(0, 0, 120, 14)};
    void SetUp() override { label.setFont(NSFont_LT::lt_autoFont(16)); }
};

// The expected height is the measured text height plus 2, and 3 more once that sum exceeds the
// starting height of 14. A sum of 21 would give 24, and a sum of 13 would leave 14. Clearing the
// text must also return to 14.
TEST_F(LabelHeight, GrowsToWrappedTextAndShrinksBackToMinH)
{
    const QString longText = QStringLiteral("Market orders fill at the best price available when they reach the server");
    label.setText(longText);
    const double h = NSString_LTABStr::lt_boundingH(longText, 120, label.font()) + 2;
    // The growth branch is only exercised when the text needs more than 14, so the test stops here
    // if the font is too small for that.
    ASSERT_GT(h, 14);
    EXPECT_DOUBLE_EQ(lt_h(&label), h + 3);
    label.setText(QStringLiteral("EURUSD"));
    const double one = NSString_LTABStr::lt_boundingH(QStringLiteral("EURUSD"), 120, label.font()) + 2;
    EXPECT_DOUBLE_EQ(lt_h(&label), one > 14 ? one + 3 : 14);
    label.setText(QString());
    EXPECT_EQ(label.text(), QString());
    EXPECT_DOUBLE_EQ(lt_h(&label), 14);
}

// The count is compared with a snapshot, not a fixed number, since how many sizes are tried
// depends on the font. Setting the same text again must not add to it.
TEST_F(LabelHeight, FontFittingNeverChangesTheHeightAndMeasuresAnUnchangedTextOnce)
{
    label.adjustsFontSizeToFitWidth = true;
    setLt_h(&label, 30);
    label.setText(QStringLiteral("1.08623"));
    const int measured = label.measureCount();
    label.setText(QStringLiteral("1.08623"));
    EXPECT_EQ(label.measureCount(), measured);
    EXPECT_DOUBLE_EQ(lt_h(&label), 30);
}

// The rows of an image that hold any dark pixel, as bands of consecutive rows.
int inkBands(const QImage& image)
{
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        // Anti-aliased edges lighter than mid grey do not count as ink, and the scan of a row
        // stops at its first dark pixel.
        for (int x = 0; x < image.width() && !ink; ++x) ink = qGray(image.pixel(x, y)) < 128;
        // A band is counted where ink starts after a blank row. Sample texts need tall letters on
        // each line, because a lone "i" could count twice, once for its dot and once for its stem.
        if (ink && !inBand) ++bands;
        inBand = ink;
    }
    return bands;
}

// At 400 wide the samples do not wrap, so extra bands can come only from line breaks. "\r\n" has
// to act as a break just as "\n" does.
TEST(LabelLines, ALineBreakInTheTextStartsANewLineOnScreen)
{
    struct Case { const char* text; int lines; };
    const Case cases[] = {{"Bands away from it.\nThe bands widen.", 2}, {"One.\r\nTwo.\nThree.", 3}, {"Bands away from it. The bands.", 1}};
    for (const Case& c : cases) {
        WQLabel label(QRectF(0, 0, 400, 80));
        label.setFont(NSFont_LT::lt_autoFont(14));
        label.setTextColor(Qt::black);
        label.setText(QString::fromLatin1(c.text));
        QImage image(label.size(), QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it is filled before the label draws on it;
        // otherwise leftovers could count as ink.
        image.fill(Qt::white);
        label.render(&image);
        EXPECT_EQ(inkBands(image), c.lines) << c.text;
    }
}

// Pixels of a rendered label whose colour is near `colour`.
int pixelsNear(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison yields 0 or 1, which is added to the count. For red, (255, 40, 10)
            // differs by 50 and counts, while the pink (255, 128, 128) differs by 256 and does
            // not.
            n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 60;
        }
    return n;
}

TEST(LabelStyledToPlain, ThePlainTextReplacesTheStyledOneOnScreen)
{
    // Styled first, painted, then the plain text: the same characters or others, on one line or two.
    struct Case { const char* styled; const char* plain; };
    const Case cases[] = {{"Margin 25.00", "Margin 25.00"}, {"Margin 25.00", "Margin 30.00"},
                          {"First line\nSecond line", "First line\nSecond line"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        WQLabel label(QRectF(0, 0, 300, 60));
        label.setFont(NSFont_LT::lt_autoFont(16));
        label.setTextColor(Qt::black);
        LTTextAttributes red;
        red.foregroundColor = QColor(Qt::red);
        label.setAttributedStringValue(LTAttributedString(QString::fromLatin1(c.styled), red));
        auto render = [&label] {
            QImage image(label.size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            label.render(&image);
            return image;
        };
        // The styled text is really painted before the plain one is set, so anything the label
        // keeps from that drawing would show up in the second image.
        const QImage styled = render();
        // Without red in the first image, finding none in the second would prove nothing.
        ASSERT_GT(pixelsNear(styled, Qt::red), 0);
        label.setText(QString::fromLatin1(c.plain));
        const QImage plain = render();
        EXPECT_EQ(pixelsNear(plain, Qt::red), 0);
        EXPECT_GT(pixelsNear(plain, Qt::black), 0) << "the plain text is not drawn";
        EXPECT_EQ(inkBands(plain), QString::fromLatin1(c.plain).count(u'\n') + 1);
    }
}

TEST(LabelClick, FiresOnPressOnceAndKeepsThePress)
{
    WQLabel label(QRectF(0, 0, 100, 20));
    int fired = 0;
    label.setAction([&](QWidget* sender) { EXPECT_EQ(sender, &label); ++fired; });
    label.show();
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(fired, 1);
    // The press event stays readable after the handler has run, with its position in the label's
    // coordinates.
    ASSERT_NE(label.mouseDownEvent, nullptr);
    EXPECT_EQ(label.mouseDownEvent->position().toPoint(), QPoint(30, 10));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(fired, 1);
    // The flag and the disabled state each hold the action back. The flag is cleared before the
    // label is disabled, so the last press tests the disabled state alone.
    label.sp_need_mousedown = true;
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(fired, 1);
    label.sp_need_mousedown = false;
    label.setEnabled(false);
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(fired, 1);
}

// Unlike the label tested above, this one does not resize to its text. A text of spaces alone is
// stored as empty.
TEST(Label2, KeepsItsFrameWhateverTheText)
{
    WQLabel2 label(QRectF(5, 5, 60, 18));
    label.setText(QStringLiteral("A text much longer than sixty points can ever hold on one line"));
    EXPECT_EQ(frame(&label), QRectF(5, 5, 60, 18));
    label.setText(QStringLiteral("  "));
    EXPECT_EQ(label.text(), QString());
}

} // namespace

namespace {
// A parent that paints itself, so nothing tells the colour behind a child's corners.
class PaintedBack final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x1E, 0x21, 0x26)); }
};
} // namespace

// A rounded badge over a painted row: the label's text keeps off its corners, so it needs neither a
// cut of its drawing (which redraws it whole for every change beneath) nor edges drawn above it.
// The corners still show the row and the inside the badge's colour, with soft edges.
TEST(LabelBadge, ARoundedLabelOverAPaintedParentKeepsItsCornersWithoutAnEffect)
{
    QWidget window;
    window.resize(160, 60);
    auto* row = new PaintedBack(&window);
    row->setGeometry(0, 0, 160, 60);
    auto* badge = new WQLabel(QRectF(20, 20, 60, 18), row);
    badge->setText(QStringLiteral("New"));
    badge->setTextColor(Qt::white);
    // A radius of 9 is half the height of 18, so both ends of the badge are half circles.
    NSView_SaveImg::lt_layerRadius(badge, 9, QColor(0xE0, 0x30, 0x30));
    window.show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(badge->graphicsEffect(), nullptr);
    const QImage img = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The badge covers x 20 to 79 and y 20 to 37, so this pixel and the next one checked are its
    // outermost corners, diagonally opposite.
    EXPECT_EQ(img.pixelColor(20, 20), QColor(0x1E, 0x21, 0x26)) << "outside the rounded corner";
    EXPECT_EQ(img.pixelColor(79, 37), QColor(0x1E, 0x21, 0x26));
    EXPECT_EQ(img.pixelColor(76, 29), QColor(0xE0, 0x30, 0x30)) << "inside, right of the text";
    // Where the arc crosses a pixel, the pixel is blended: a soft edge, not a step.
    const QColor arc = img.pixelColor(22, 22);
    // The corner's arc is centred on (29, 29) with radius 9. The centre of this pixel, (22.5,
    // 22.5), lies about 9.2 away, so the edge runs through it and its red falls between the two
    // colours.
    EXPECT_GT(arc.red(), 0x1E);
    EXPECT_LT(arc.red(), 0xE0);
}
