/*
 * Turns HTML and bracketed agreement texts into attributed strings and checks the text, colours,
 * fonts and links at chosen positions. The tests look up a word in the resulting string and read
 * the attributes at that index, or use ranges computed from the source text. Expected link colours
 * come from the shared theme, and one test writes the site address into the shared deploy
 * settings, where it stays for later tests.
 */
#include "support/CaseNames.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSAttributedString_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Html.h"
#include "platform/DeploySettings.h"

#include <gtest/gtest.h>

using namespace NSString_LTABStr;

namespace {

// Gives an invalid colour both when sub is missing and when no colour is set there, so a
// comparison with a real colour fails in either case without indexing at -1.
QColor colourAt(const LTAttributedString& s, const QString& sub)
{
    const qsizetype i = s.string().indexOf(sub);
    return i < 0 ? QColor() : s.attributesAt(i).foregroundColor.value_or(QColor());
}

// The prefix and the letter case of the colour text make no difference: all three forms must give
// the same colour. The font and the line spacing of 3 are checked at the first character.
TEST(HtmlText, ColourTextInHexOrZeroXColoursTheSpan)
{
    for (const char* c : {"0xFA2B49", "FA2B49", "#fa2b49"}) {
        const LTAttributedString s = absHtmlStr(QStringLiteral("Deposit bonus"), QString::fromLatin1(c), NSFont_LT::lt_autoFont(14));
        EXPECT_EQ(colourAt(s, QStringLiteral("bonus")), QColor(0xFA, 0x2B, 0x49)) << c;
        EXPECT_EQ(s.attributesAt(0).font, NSFont_LT::lt_autoFont(14));
        EXPECT_DOUBLE_EQ(s.attributesAt(0).paragraphStyle->lineSpacing, 3.0);
    }
}

// The colour goes into a style attribute: only six hex digits are accepted, so a colour text cannot
// inject markup of its own.
TEST(HtmlText, AColourTextThatIsNotSixHexDigitsIsLeftOut)
{
    const QString markup = absHtmlMarkup(QStringLiteral("x"), QStringLiteral("red;\"><img src=\"http://evil.example/a.png"));
    // The whole style attribute is left out, not just its value, and the text is still wrapped in
    // a span. Five digits after 0x are refused in the same way, while a valid colour is written in
    // lower case.
    EXPECT_EQ(markup, QStringLiteral("<span>x</span>"));
    EXPECT_EQ(absHtmlMarkup(QStringLiteral("x"), QStringLiteral("0x12345")), QStringLiteral("<span>x</span>"));
    EXPECT_EQ(absHtmlMarkup(QStringLiteral("x"), QStringLiteral("ABCDEF")), QStringLiteral("<span style=\"color:#abcdef;\">x</span>"));
}

TEST(HtmlText, LineFeedsBreakApostrophesGoAndEmptyLinksGoToTheWebSite)
{
    // Must come before the markup is built, because an empty href is filled in from this setting.
    DeploySettings::shared().setValue(QStringLiteral("staticSiteUrl"), QStringLiteral("https://h5.example/"));
    const QString markup = absHtmlMarkup(QStringLiteral("It's\nhere <a href=\"\">more</a>"), QStringLiteral("333333"));
    EXPECT_FALSE(markup.contains(u'\''));
    EXPECT_TRUE(markup.contains(QStringLiteral("<br/>")));
    EXPECT_TRUE(markup.contains(QStringLiteral("<a href=\"https://h5.example/\">")));
    // The same input now goes through the parser, which turns the <br/> back into a line feed; the
    // apostrophe is gone, so the text starts with "Its".
    const LTAttributedString s = absHtmlStr(QStringLiteral("It's\nhere <a href=\"\">more</a>"), QStringLiteral("333333"), std::nullopt);
    EXPECT_TRUE(s.string().startsWith(QStringLiteral("Its\nhere")));
    const qsizetype more = s.string().indexOf(QStringLiteral("more"));
    // Stops the test if the word is missing, since the next line would otherwise index at -1.
    ASSERT_GE(more, 0);
    const LTTextAttributes link = s.attributesAt(more);
    ASSERT_TRUE(link.link.has_value());
    EXPECT_EQ(link.link.value(), QStringLiteral("https://h5.example/"));
    // The link takes the theme's blue and not the 333333 passed for the rest of the text.
    EXPECT_EQ(link.foregroundColor, DayNightThemeManager::sharedData().Blue_Title());
    EXPECT_FALSE(link.underlineStyle.has_value());
}

TEST(HtmlText, LinksKeepTheirTextExactly)
{
    // An in-app link's action word sits where a host would; parsing it as a URL would lowercase it.
    const LTAttributedString s = ABStrFromHtml(QStringLiteral("<a href=\"zelmar://profileDocument?Tab=2\">open</a>"));
    const LTTextAttributes a = s.attributesAt(s.string().indexOf(QStringLiteral("open")));
    ASSERT_TRUE(a.link.has_value());
    EXPECT_EQ(*a.link, QStringLiteral("zelmar://profileDocument?Tab=2"));
}

TEST(HtmlText, ImagesAndLocalFilesAreNotLoaded)
{
    const LTAttributedString s = ABStrFromHtml(QStringLiteral("<p>a<img src=\"file:///etc/passwd\">b<img src=\"https://evil.example/x.png\"></p>"));
    // Qt normally leaves an object replacement character where an image stands; the exact
    // comparison shows that none remains.
    EXPECT_EQ(s.string(), QStringLiteral("ab"));
}

// The bold font differs from the body font, so finding it on "rules" proves that the link font was
// applied there. The alignment passed as 2 must arrive as kTextAlignCenter.
TEST(HtmlText, CentredHtmlWithLinkFontAndNoUnderline)
{
    const QFont linkFont = NSFont_LT::lt_autoBoldFontSize(14);
    const LTAttributedString s = lt_ABStrFromHtml(QStringLiteral("See <a href=\"https://h5.example/r\">rules</a>"), 2, NSFont_LT::lt_autoFont(14), linkFont, true);
    const qsizetype i = s.string().indexOf(QStringLiteral("rules"));
    EXPECT_EQ(s.attributesAt(i).font, linkFont);
    EXPECT_FALSE(s.attributesAt(i).underlineStyle.has_value());
    EXPECT_EQ(s.attributesAt(0).paragraphStyle->alignment, kTextAlignCenter);
}

TEST(AgreementText, LinksTheBracketedPartsAndKeepsTheLength)
{
    const QString text = QStringLiteral("I agree to the [Terms] and the [Privacy Policy]");
    const LTAttributedString s = absStrWithAgreementArr(text, {QStringLiteral("https://a/terms"), QStringLiteral("https://a/privacy")});
    // Each bracket becomes a space instead of being removed, so positions found in the source text
    // stay valid in the result. The ranges used below depend on that.
    EXPECT_EQ(s.length(), text.size());
    EXPECT_EQ(s.string(), QStringLiteral("I agree to the  Terms  and the  Privacy Policy "));
    const QList<LTRange> ranges = rangeOfAgreement(text);
    // Must be an ASSERT, as both ranges are indexed afterwards.
    ASSERT_EQ(ranges.size(), 2);
    // One past the start skips the bracket's place and lands on the first letter of the link text.
    EXPECT_EQ(s.attributesAt(ranges[0].location + 1).link.value(), QStringLiteral("https://a/terms"));
    EXPECT_EQ(s.attributesAt(ranges[1].location + 1).link.value(), QStringLiteral("https://a/privacy"));
    EXPECT_EQ(s.attributesAt(ranges[0].location + 1).underlineStyle, 1);
    EXPECT_FALSE(s.attributesAt(0).link.has_value());
    // One link for two bracketed parts: the second part stays plain text. The underline style is
    // present here with the value 0, unlike in the HTML links, where it is not set.
    const LTAttributedString plain = absStrNoLineWithAgreementArr(text, {QStringLiteral("https://a/terms")});
    EXPECT_EQ(plain.attributesAt(ranges[0].location + 1).underlineStyle, 0);
    EXPECT_FALSE(plain.attributesAt(ranges[1].location + 1).link.has_value());
}

// at holds the expected start positions in ascending order; the lengths of the ranges are not
// checked.
struct SubCase {
    const char* text;
    const char* sub;
    QList<qint64> at;
};
void PrintTo(const SubCase& c, std::ostream* os) { *os << '"' << c.text << "\" / \"" << c.sub << '"'; }
class SubStrings : public ::testing::TestWithParam<SubCase> {};
TEST_P(SubStrings, FindsEveryOccurrenceOverlapsIncluded)
{
    QList<qint64> got;
    for (const LTRange& r : rangeOfSubString(QString::fromUtf8(GetParam().text), QString::fromUtf8(GetParam().sub))) got << r.location;
    EXPECT_EQ(got, GetParam().at);
}
// After a match the search moves on by one character, so "aa" is found in "aaa" at 0 and at 1. An
// empty sub gives no ranges instead of matching everywhere.
INSTANTIATE_TEST_SUITE_P(Cases, SubStrings, ::testing::Values(
    SubCase{"aaa", "aa", {0, 1}}, SubCase{"aab", "ab", {1}}, SubCase{"abc", "", {}}, SubCase{"abc", " ", {}},
    SubCase{"]x[", "[", {2}}), TestSupport::CaseByFields());

TEST(AgreementText, AClosingBracketBeforeItsOpeningIsSkipped)
{
    // Both brackets are present, but the closing one at 0 comes before the opening one at 2, so
    // pairing them would give a range of negative length.
    EXPECT_TRUE(rangeOfAgreement(QStringLiteral("]a[")).isEmpty());
}

// In "a*b*c*d" the markers stand at 1, 3 and 5. The first two form a pair and are coloured
// together with the b between them; the third has no partner and stays uncoloured.
TEST(MarkerColour, ColoursOnlyPairedStretches)
{
    const LTAttributedString s = NSAttributedString_LT::blueRangeConfigWithString(LTAttributedString(QStringLiteral("a*b*c*d")), QStringLiteral("*"));
    const QColor blue = DayNightThemeManager::sharedData().Blue_Title();
    EXPECT_EQ(s.attributesAt(1).foregroundColor, blue);
    EXPECT_EQ(s.attributesAt(2).foregroundColor, blue);
    EXPECT_EQ(s.attributesAt(3).foregroundColor, blue);
    EXPECT_FALSE(s.attributesAt(5).foregroundColor.has_value());
    EXPECT_FALSE(s.attributesAt(0).foregroundColor.has_value());
}

} // namespace
