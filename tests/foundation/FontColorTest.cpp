/*
 * Checks how design sizes become pixel fonts, how text widths are measured, and how colours are
 * read from and written to hex text. Fonts and widths are kept between calls, so several tests ask
 * for the same thing twice, or change a returned copy, to show that what is kept stays right. The
 * colour tests run in both directions and meet in a round trip over all 256 channel values.
 * Measuring fonts needs a running QGuiApplication, as Qt's font classes do.
 */
#include "support/CaseNames.h"
#include "foundation/NSColor_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QList>
#include <QStringList>

namespace {

// The expected pixels are three quarters of the design size, rounded up: 9 gives 6.75 and so 7,
// while 12 gives exactly 9.
struct SizeCase {
    double design;
    int pixels;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.design; }
class AutoFontSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(AutoFontSize, ScalesByThreeQuartersRoundedUp)
{
    const SizeCase c = GetParam();
    EXPECT_EQ(NSFont_LT::lt_autoFont(c.design).pixelSize(), c.pixels);
    EXPECT_EQ(NSFont_LT::lt_autoBoldFontSize(c.design).pixelSize(), c.pixels);
    EXPECT_EQ(NSFont_LT::lt_autoMediumFontSize(c.design).pixelSize(), c.pixels);
    // The S variants and baseFontAuto must yield equal fonts, not just equal sizes; QFont's
    // comparison takes in weight and family as well.
    EXPECT_EQ(NSFont_LT::lt_autoSFontSize(c.design), NSFont_LT::lt_autoFont(c.design));
    EXPECT_EQ(NSFont_LT::lt_autoSBoldFontSize(c.design), NSFont_LT::lt_autoBoldFontSize(c.design));
    EXPECT_EQ(NSFont_LT::baseFontAuto(c.design, QFont::Medium), NSFont_LT::lt_autoMediumFontSize(c.design));
}

// The sizes divisible by four (12, 16, 20, 28) come out whole and must not be pushed up by one.
// The others leave a quarter, a half or three quarters, and each of those must go up: 13 gives
// 9.75 and 10, 22 gives 16.5 and 17.
INSTANTIATE_TEST_SUITE_P(DesignSizes, AutoFontSize, ::testing::Values(
    SizeCase{9, 7}, SizeCase{10, 8}, SizeCase{11, 9}, SizeCase{12, 9}, SizeCase{13, 10}, SizeCase{14, 11},
    SizeCase{15, 12}, SizeCase{16, 12}, SizeCase{18, 14}, SizeCase{20, 15}, SizeCase{22, 17}, SizeCase{28, 21}), TestSupport::CaseByFields());

TEST(Fonts, FacesAndUnscaledSizes)
{
    EXPECT_EQ(NSFont_LT::lt_autoFont(16).weight(), QFont::Normal);
    EXPECT_EQ(NSFont_LT::lt_autoBoldFontSize(16).weight(), QFont::Bold);
    EXPECT_EQ(NSFont_LT::lt_autoMediumFontSize(16).weight(), QFont::Medium);
    EXPECT_EQ(NSFont_LT::lt_fontSize(12).pixelSize(), 12);
    // Unscaled sizes are cut to whole pixels, even 12.9, whereas the scaled ones above are rounded
    // up.
    EXPECT_EQ(NSFont_LT::lt_fontSize(12.5).pixelSize(), 12);
    EXPECT_EQ(NSFont_LT::lt_boldFontSize(12.9).pixelSize(), 12);
    EXPECT_EQ(NSFont_LT::baseFont(14, QFont::DemiBold).pixelSize(), 14);
    EXPECT_EQ(NSFont_LT::baseFont(14, QFont::DemiBold).weight(), QFont::DemiBold);
}

TEST(Fonts, EveryFontIsTheSystemFamilyInPixels)
{
    // The scaled font serves as the reference, so the test names no family and holds on any
    // platform.
    const QString family = NSFont_LT::lt_autoFont(16).family();
    EXPECT_FALSE(family.isEmpty());
    for (const QFont& f : {NSFont_LT::lt_fontSize(12), NSFont_LT::lt_boldFontSize(12), NSFont_LT::baseFont(12, QFont::Bold)}) {
        EXPECT_EQ(f.family(), family);
        EXPECT_EQ(f.pointSize(), -1);  // sized in pixels
    }
}

TEST(Fonts, LineHeightOfTheChineseGlyphGrowsWithTheFont)
{
    const double small = NSFont_LT::lineHeight(NSFont_LT::lt_fontSize(10));
    const double large = NSFont_LT::lineHeight(NSFont_LT::lt_fontSize(30));
    EXPECT_GT(small, 0);
    // Three times the size should give about three times the height. The check asks for more than
    // double, which leaves room for the rounding of font metrics.
    EXPECT_GT(large, small * 2);
}

// Fonts are made once per size and weight: a caller that changes its copy changes no other.
TEST(Fonts, AChangedCopyLeavesTheNextFontAsMade)
{
    // QFont shares its data until it is written to, so these setters must detach the copy from the
    // font that is kept.
    QFont changed = NSFont_LT::lt_autoFont(16);
    changed.setItalic(true);
    changed.setPixelSize(40);
    const QFont again = NSFont_LT::lt_autoFont(16);
    EXPECT_FALSE(again.italic());
    // 12 is 16 scaled by three quarters; 40 here would mean that the caller's change had reached
    // the kept font.
    EXPECT_EQ(again.pixelSize(), 12);
    // The weight has to be part of what identifies a kept font, or regular and bold of one size
    // would be mixed up.
    EXPECT_NE(NSFont_LT::lt_autoFont(16), NSFont_LT::lt_autoBoldFontSize(16));
    // Qt refuses a pixel size of zero or less, so a size of 0 is raised to 1.
    EXPECT_EQ(NSFont_LT::lt_fontSize(0).pixelSize(), 1);
}

// A measured width is the font metrics' own, for every font and text, measured once or again,
// and still after more texts than are kept.
TEST(Fonts, KeptWidthsAreTheMetricsWidths)
{
    // The first two fonts differ only in weight, so widths kept by text and size alone would be
    // mixed up between them.
    const QList<QFont> fonts{NSFont_LT::lt_autoFont(16), NSFont_LT::lt_autoBoldFontSize(16), NSFont_LT::lt_fontSize(30),
                             NSFont_LT::baseFont(14, QFont::Medium)};
    // Includes a null string, doubled spaces, Chinese and right-to-left Hebrew, where the width is
    // not a simple sum over Latin letters.
    const QStringList texts{QString(), QStringLiteral("1.08523"), QStringLiteral("Balance  $1,000.00"),
                            QStringLiteral("W W"), QStringLiteral("价格 +12.3%"), QStringLiteral("\u05e9\u05dc\u05d5\u05dd")};
    // The first round measures and the second asks again. The comparison is exact, so a kept width
    // may not be rounded.
    for (int round = 0; round < 2; ++round)
        for (const QFont& f : fonts)
            for (const QString& t : texts)
                EXPECT_EQ(NSString_LTABStr::lt_advance(t, f), QFontMetricsF(f).horizontalAdvance(t)) << t.toStdString() << " round " << round;
    // The numbers push many other texts through, spread over the four fonts, before the first
    // texts are measured once more.
    for (int i = 0; i < 5000; ++i) NSString_LTABStr::lt_advance(QString::number(i), fonts[i % fonts.size()]);
    for (const QFont& f : fonts)
        for (const QString& t : texts) EXPECT_EQ(NSString_LTABStr::lt_advance(t, f), QFontMetricsF(f).horizontalAdvance(t));
}

// alpha is a fraction from 0 to 1, while the colour channels are 0 to 255.
struct HexCase {
    const char* text;
    int r, g, b;
    double alpha;
};
void PrintTo(const HexCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
class HexAlphaString : public ::testing::TestWithParam<HexCase> {};

// QColor stores alpha in 16 bits, so 128/255 does not come back exactly and needs a small
// tolerance.
TEST_P(HexAlphaString, ReadsSixOrEightDigits)
{
    const HexCase c = GetParam();
    const QColor colour = NSColor_LT::colorFromHexAlphaString(QString::fromUtf8(c.text));
    EXPECT_EQ(colour.red(), c.r);
    EXPECT_EQ(colour.green(), c.g);
    EXPECT_EQ(colour.blue(), c.b);
    EXPECT_NEAR(colour.alphaF(), c.alpha, 1e-4);
}

// The length is counted after each "#" is removed and must be six or eight; any other length gives
// a fully transparent black. With eight digits the first pair is alpha, so 80 means 128/255.
INSTANTIATE_TEST_SUITE_P(Forms, HexAlphaString, ::testing::Values(
    HexCase{"#FA2B49", 250, 43, 73, 1.0},
    HexCase{"FA2B49", 250, 43, 73, 1.0},
    HexCase{"fa2b49", 250, 43, 73, 1.0},
    HexCase{"#FFFFFF", 255, 255, 255, 1.0},
    HexCase{"FA#2B49", 250, 43, 73, 1.0},          // every "#" goes, wherever it stands
    HexCase{"80FA2B49", 250, 43, 73, 128.0 / 255},  // alpha first
    HexCase{"#00000000", 0, 0, 0, 0.0},
    HexCase{"0x1234", 0, 0x12, 0x34, 1.0},          // six characters: 0x and four digits
    HexCase{"12G456", 0, 0, 0x12, 1.0},             // digits up to the first non-hex character
    HexCase{"#FFF", 0, 0, 0, 0.0},                  // short forms are not read
    HexCase{"", 0, 0, 0, 0.0},
    HexCase{"1234567", 0, 0, 0, 0.0}), TestSupport::CaseByFields());

// Unlike the reader with alpha above, this one accepts any length and never takes alpha from the
// text, even when eight digits are given.
TEST(HexColours, HexStringIgnoresTheLengthAndTakesTheCallersAlpha)
{
    const QColor c = NSColor_LT::colorFromHexString(QStringLiteral("#80FA2B49"), 0.25);
    EXPECT_EQ(c.rgb() & 0xFFFFFF, 0xFA2B49u);  // bits 24-31 are dropped
    EXPECT_NEAR(c.alphaF(), 0.25, 1e-4);
    // Text without a hex digit scans as 0, which gives opaque black and not an invalid colour.
    EXPECT_EQ(NSColor_LT::colorFromHexString(QStringLiteral("zz"), 1.0), QColor(Qt::black));
    EXPECT_EQ(NSColor_LT::colorFromHex(0xFF00FF00, 1.0), QColor(0, 255, 0));
}

TEST(HexColours, ScannerReadsLikeAHexadecimalScan)
{
    EXPECT_EQ(NSColor_LT::scanHex(QStringLiteral("  ff")), 0xFFu);
    EXPECT_EQ(NSColor_LT::scanHex(QStringLiteral("0XAbC")), 0xABCu);
    EXPECT_EQ(NSColor_LT::scanHex(QStringLiteral("0xZ")), 0u);
    // Nine digits exceed 32 bits, and the result sticks at the maximum; wrapping round would give
    // 0x23456789 instead.
    EXPECT_EQ(NSColor_LT::scanHex(QStringLiteral("123456789")), 0xFFFFFFFFu);  // too large for 32 bits
    EXPECT_EQ(NSColor_LT::scanHex(QStringLiteral("FFFFFFFF")), 0xFFFFFFFFu);
}

struct HexOutCase {
    QColor colour;
    const char* hex;
};
void PrintTo(const HexOutCase& c, std::ostream* os) { *os << c.hex; }
class HexStringValue : public ::testing::TestWithParam<HexOutCase> {};

TEST_P(HexStringValue, GivesSixLowerCaseDigits)
{
    EXPECT_EQ(NSColor_LT::hexStringValue(GetParam().colour), QString::fromLatin1(GetParam().hex));
}

// Channels are cut down, not rounded: 0.5 of 255 is 127.5 and becomes 127, written 7f.
INSTANTIATE_TEST_SUITE_P(Colours, HexStringValue, ::testing::Values(
    HexOutCase{NSColor_LT::colorFromHexAlphaString(QStringLiteral("#FA2B49")), "fa2b49"},
    HexOutCase{QColor(Qt::white), "ffffff"},
    HexOutCase{QColor::fromRgbF(0.5f, 0.5f, 0.5f), "7f7f7f"},
    HexOutCase{QColor::fromRgbF(1.0f, 0.0038f, 0.0f), "ff0000"},  // just below 1/256 gives 00
    HexOutCase{QColor(1, 2, 254, 10), "0102fe"},                  // alpha is dropped
    HexOutCase{QColor::fromHsv(0, 255, 255), "ff0000"}), TestSupport::CaseByFields());         // other specs convert first

// Since writing cuts fractions off, a channel that came out a hair too small would lose a whole
// step, so all 256 values are tried. Red rises while green falls and blue moves at half speed,
// which also shows up swapped channels.
TEST(HexColours, RoundTripsEveryEightBitChannel)
{
    for (int v = 0; v < 256; ++v) {
        const QColor c(v, 255 - v, v / 2);
        EXPECT_EQ(NSColor_LT::colorFromHexAlphaString(NSColor_LT::hexStringValue(c)), c) << v;
    }
}

TEST(HexColours, InvalidColourHasNoHexText)
{
    // An invalid QColor reports black channels, so without a check of its own it would be written
    // as 000000.
    EXPECT_TRUE(NSColor_LT::hexStringValue(QColor()).isNull());
}

} // namespace
