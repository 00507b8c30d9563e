/*
 * Checks the text helpers by tables of input and expected output: emptiness, searching and
 * editing, measuring against a font, percent-encoding, and reading, extending and opening
 * addresses. Measured sizes are compared with QFontMetricsF or with a QTextLayout built in the
 * test, so the expected values follow whichever font the machine supplies. Much of the tables
 * fixes what comes back for null, empty or malformed input, as null and empty often mean different
 * things here. The clipboard and link tests act through the shared Workspace and read the effect
 * back from it.
 */
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSURL_Action.h"
#include "platform/Workspace.h"

#include <gtest/gtest.h>

#include "VariantPrinter.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextLayout>
#include <QTextOption>
#include <QJsonDocument>

using namespace NSString_LTABStr;

namespace {
TEST(Emptiness, OneRuleForEveryValue)
{
    // Placeholder texts such as "(null)" count as empty, and so do blanks, including the wide
    // space U+3000. A line feed does not, and neither do 0, false or an empty container, since
    // those are values in their own right.
    struct Case { QVariant value; bool notEmpty; const char* what; } cases[] = {
        {QVariant(), false, "null"},
        {QJsonDocument::fromJson("[null]").toVariant().toList().first(), false, "JSON null"},
        {QVariant(QString()), false, "null text"},
        {QVariant(u""_qs), false, "empty text"},
        {QVariant(u" \t \u3000"_qs), false, "spaces and tabs"},
        {QVariant(u"(null)"_qs), false, "(null)"},
        {QVariant(u"<null>"_qs), false, "<null>"},
        {QVariant(0), true, "number 0"},
        {QVariant(0.0), true, "real 0"},
        {QVariant(false), true, "false"},
        {QVariant(u"0"_qs), true, "text 0"},
        {QVariant(u"\n"_qs), true, "line feed"},
        {QVariant(u" x "_qs), true, "x with blanks"},
        {QVariant(QVariantList()), true, "empty list"},
        {QVariant(QVariantMap()), true, "empty map"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lt_notemptyString(c.value), c.notEmpty) << c.what;
        // Both functions run on each row because they must stay exact opposites.
        EXPECT_EQ(lt_emptyString(c.value), !c.notEmpty) << c.what;
    }
}

TEST(TextEditing, SearchSplitReplace)
{
    // QString::contains finds an empty text in any text; this helper finds it in none, though
    // lt_rangeOfStr below still reports it at position 0 with length 0.
    EXPECT_FALSE(lt_contains(u"abc"_qs, u""_qs));
    EXPECT_FALSE(lt_contains(u""_qs, u""_qs));
    EXPECT_FALSE(lt_contains(u"abc"_qs, QString()));
    EXPECT_TRUE(lt_contains(u"abc"_qs, u"bc"_qs));
    EXPECT_FALSE(lt_contains(u"abc"_qs, u"B"_qs));

    // The range is position and length of the first hit: "bc" stands at 1 and again at 3, and 1 is
    // reported.
    EXPECT_EQ(lt_rangeOfStr(u"abcbc"_qs, u"bc"_qs), (LTRange{1, 2}));
    EXPECT_EQ(lt_rangeOfStr(u"abc"_qs, u"x"_qs), (LTRange{LTRange::kNotFound, 0}));
    EXPECT_EQ(lt_rangeOfStr(u"abc"_qs, u""_qs), (LTRange{0, 0}));

    EXPECT_TRUE(lt_equalsIgnoreCase(u"EurUSD"_qs, u"eurusd"_qs));
    // QString::compare treats empty and null as equal, so the helper has to tell them apart
    // itself.
    EXPECT_FALSE(lt_equalsIgnoreCase(u""_qs, QString()));

    // The two split functions differ when the separator does not occur: this one gives no pieces,
    // the lt_ one gives the whole text as its one piece.
    EXPECT_TRUE(splitWithStr(u"a,b"_qs, u";"_qs).isEmpty());
    EXPECT_EQ(lt_splitWithStr(u"a,b"_qs, u";"_qs), QStringList{u"a,b"_qs});
    EXPECT_EQ(splitWithStr(u"a,b"_qs, u","_qs), (QStringList{u"a"_qs, u"b"_qs}));
    EXPECT_EQ(lt_splitWithStr(u"a,b"_qs, u","_qs), (QStringList{u"a"_qs, u"b"_qs}));
    // Empty pieces are kept: three separators make four pieces, the first and the last two of them
    // empty.
    EXPECT_EQ(splitWithStr(u",a,,"_qs, u","_qs), (QStringList{u""_qs, u"a"_qs, u""_qs, u""_qs}));
    EXPECT_EQ(lt_splitWithStr(u"a"_qs, u""_qs), QStringList{u"a"_qs});

    EXPECT_EQ(lt_replacStr(u"a-b-c"_qs, u"-"_qs, u"+"_qs), u"a+b+c"_qs);
    EXPECT_EQ(lt_replacStr(u"abc"_qs, u""_qs, u"x"_qs), u"abc"_qs);
    // A null replacement leaves the text alone and does not delete the match; deleting is the work
    // of lt_removeSubStr.
    EXPECT_EQ(lt_replacStr(u"abc"_qs, u"b"_qs, QString()), u"abc"_qs);
    EXPECT_EQ(lt_removeSubStr(u"ab"_qs, u"ab"_qs), u""_qs);
    EXPECT_EQ(lt_removeSubStr(u"abcab"_qs, u"ab"_qs), u"c"_qs);
    EXPECT_EQ(lt_removeSubStr(u"abc"_qs, QString()), u"abc"_qs);
    EXPECT_EQ(lt_removeLastStr(u""_qs), u""_qs);
    EXPECT_EQ(lt_removeLastStr(u"ab"_qs), u"a"_qs);

    EXPECT_EQ(trim(u" \t\n a b \r\n"_qs), u"a b"_qs);
    EXPECT_TRUE(trim(QString()).isNull());
    EXPECT_EQ(lt_trim(u"  "_qs), u""_qs);
    // Spaces and line feeds go wherever they stand, but the tab stays.
    EXPECT_EQ(lt_filterSpaceStr(u" a b\nc\td "_qs), u"abc\td"_qs);
    EXPECT_EQ(lt_filterSpecialString(u"Ab,1 2!\n#（中）“文”…™ü"_qs), u"Ab12中文ü"_qs);
    // Everything between a and b must go. Unicode counts æ as a letter, yet it is dropped while
    // the ü above is kept, so a plain letter-or-digit test could not replace this filter.
    EXPECT_EQ(lt_filterSpecialString(u"a\u00A1\u2122\u00A3\u00A2\u221E\u00B6\u00A7\u2022\u00AA\u00BA\u2013\u2260\u00AB\u2026\u00E6"
                                     u"\u00B7\uFF01\uFFE5\uFF08\uFF09\u2014\uFF1A\uFF1B\u201C\u201D\u2018\u300A\u300B\uFF0C"
                                     u"\u3002\u3001\uFF1F\u3010\u3011\uFF5B\uFF5Db"_qs),
              u"ab"_qs);
    // The UTF-8 bytes of é, C3 and A9, are each read as a Latin-1 character, so one character
    // becomes two.
    EXPECT_EQ(ISOLatin1StringEncoding(u"é"_qs), QString::fromLatin1("\xC3\xA9"));
    EXPECT_EQ(lt_stringWithCString("\xE4\xB8\xAD"), u"中"_qs);
    EXPECT_TRUE(lt_stringWithCString(nullptr).isNull());
}

TEST(TextEditing, PureNumbers)
{
    // Blanks around the number and a leading plus are accepted here, though lt_toNumber refuses
    // both. An exponent makes a float and not an integer, and it needs digits: "1e5" passes, "1e"
    // does not.
    struct Case { const char* in; bool isInt; bool isFloat; } cases[] = {
        {" 12 ", true, true}, {"+12", true, true}, {"-7\n", true, true}, {"1.5", false, true},
        {"12a", false, false}, {"", false, false}, {"  ", false, false}, {".5", false, true},
        {"1e5", false, true}, {"1e", false, false}, {"-", false, false}, {"1 2", false, false},
        {"\xd9\xa3", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lt_isPureInt(QString::fromUtf8(c.in)), c.isInt) << c.in;
        EXPECT_EQ(lt_isPureFloat(QString::fromUtf8(c.in)), c.isFloat) << c.in;
    }
}

TEST(TextEditing, PictographsAreFound)
{
    // U+1F600 and the ideograph U+20000 both take two UTF-16 units in a QString, but only the
    // first is a pictograph, so a surrogate pair alone must not count as one.
    struct Case { const char* in; bool emoji; } cases[] = {
        {"hello", false}, {"\xF0\x9F\x98\x80", true}, {"1\xE2\x83\xA3", true}, {"\xE2\x98\x80", true},
        {"\xC2\xA9 2024", true}, {"\xE2\xAD\x90", true}, {"中文 ü", false}, {"\xF0\xA0\x80\x80", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(lt_stringContainsEmoji(QString::fromUtf8(c.in)), c.emoji) << c.in;
}

TEST(TextEditing, FilePathsTakeOneNameOnly)
{
    EXPECT_TRUE(lt_toFilePath(u"notice.html"_qs).endsWith(u"/notice.html"));
    // A name with a separator of either kind, a dot name or an empty name is refused, and each
    // function says so in its own way: null text, empty URL or no request.
    for (const char* bad : {"../secret", "a/b", "a\\b", "..", ".", ""}) {
        EXPECT_TRUE(lt_toFilePath(QString::fromUtf8(bad)).isNull()) << bad;
        EXPECT_TRUE(lt_toFileURL(QString::fromUtf8(bad)).isEmpty()) << bad;
        EXPECT_FALSE(lt_toFileURLRequest(QString::fromUtf8(bad)).has_value()) << bad;
    }
    EXPECT_TRUE(lt_toFileURL(u"a.json"_qs).isLocalFile());
}

TEST(TextEditing, CopiesToTheClipboard)
{
    lt_copy2Pasteboard(u"EURUSD 1.0832"_qs);
    EXPECT_EQ(Workspace::pasteboardText(), u"EURUSD 1.0832"_qs);
}

TEST(TextMeasuring, SizesFollowTheFont)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(12);
    const QFontMetricsF fm(font);
    const QString text = u"The quick brown fox jumps over the lazy dog"_qs;

    // Without a font there is nothing to measure by, and the size is 0.
    EXPECT_EQ(lt_boundingH(text, 100, std::nullopt), 0);
    EXPECT_EQ(lt_boundingW(text, 20, std::nullopt), 0);
    EXPECT_EQ(wq_labheightWidth(text, 100, std::nullopt), 0);
    EXPECT_TRUE(lt_boundingSize(text, {100, 100}, std::nullopt).isEmpty());

    EXPECT_EQ(lt_boundingH(u"x"_qs, 1000, font), std::ceil(fm.lineSpacing()));
    const qreal oneLine = lt_boundingH(text, 10000, font);
    const qreal wrapped = lt_boundingH(text, 60, font);
    EXPECT_GT(wrapped, oneLine * 2);
    // The number 20 is a height limit, not a width, so the text is not wrapped and its full
    // advance, rounded up, is returned.
    EXPECT_EQ(lt_boundingW(text, 20, font), std::ceil(fm.horizontalAdvance(text)));
    EXPECT_LE(lt_boundingSize(text, {60, 10000}, font).width(), 60.0);
    // Lines below the height limit are not counted.
    EXPECT_LE(lt_boundingSize(text, {60, fm.lineSpacing() * 2}, font).height(), fm.lineSpacing() * 2);
    EXPECT_EQ(lt_boundingH(u"a\nb"_qs, 1000, font), std::ceil(2 * fm.lineSpacing()));

    const qreal plain = wq_labheightWidth(text, 60, font);
    const qreal spaced = wq_labheightWidth(text, 60, font, 4);
    // The line count is recovered from the unspaced height. Extra spacing goes between lines only,
    // so three lines with spacing 4 grow by 8. At least three lines are required, or the spacing
    // would hardly be tested.
    const int lines = int(std::lround(plain / fm.height()));
    EXPECT_GE(lines, 3);
    EXPECT_DOUBLE_EQ(spaced, plain + 4 * (lines - 1));
    EXPECT_LE(wq_labwidthWithFont(text, font, 60), 60.0);
    EXPECT_EQ(wq_labwidthWithFont(u""_qs, font, 60), 0);

    // The height also picks the font size, with the fraction cut: 12.7 gives size 12, not 13.
    EXPECT_EQ(lt_autoFitW(text, 12.7), lt_boundingW(text, 12.7, NSFont_LT::lt_fontSize(12)));
}

// A text is measured as high as it is drawn: lines of Chinese characters, which a Latin font draws
// from a taller fallback font, are as high as the drawing makes them, so a label sized by the
// measure shows its last line whole; Latin lines keep the font's own line spacing.
TEST(TextMeasuring, ATextIsAsHighAsItIsDrawnAlsoInAFallbackFont)
{
    QFont font = NSFont_LT::lt_autoFont(16);
    const QFontMetricsF fm(font);
    // The height a painter gives the text wrapped at the width: its lines one under the other.
    const auto drawnHeight = [&](const QString& text, qreal width) {
        QTextLayout layout(text, font);
        QTextOption option;
        // Breaks at a word boundary where it can and inside a run where it must, so a long run
        // without spaces still wraps.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal h = 0;
        int lines = 0;
        // createLine() returns an invalid line once the text is used up, which ends the loop. It
        // may be called only between beginLayout() and endLayout().
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how much text the line takes, so it must be set before the height
            // is read and before the next line is created.
            line.setLineWidth(width);
            h += line.height();
            ++lines;
        }
        layout.endLayout();
        return std::pair{h, lines};
    };
    const struct { const char* name; QString text; int lines; } cases[] = {
        {"Latin, three lines", u"Analysis 2: XAUUSD after the central bank, with the support and resistance to watch"_qs, 3},
        {"Chinese, two lines", u"分析2：央行之后的XAUUSD，本周需关注的支撑位和阻力位"_qs, 2},
        {"Traditional Chinese, two lines", u"分析2：央行之後的XAUUSD，本週需關注的支撐位和阻力位"_qs, 2},
        {"Chinese, one line", u"分析1：EURUSD展望"_qs, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [drawn, lines] = drawnHeight(c.text, 246);
        // With another line count the text would break elsewhere and the row would no longer show
        // what its name says, so the test stops here.
        ASSERT_EQ(lines, c.lines);
        const qreal measured = lt_boundingH(c.text, 246, font);
        EXPECT_GE(measured, drawn) << "the last line would be cut";
        // Rounding up to a whole number may add less than 1: a drawn height of 44.3 may be
        // measured as 45, not 46.
        EXPECT_LE(measured, drawn + 1);
        // This function's result is not rounded up, so it may fall short of the drawn height by up
        // to 1.
        EXPECT_GE(wq_labheightWidth(c.text, 246, font) + 1, drawn);
    }
    // Latin lines keep the font's spacing.
    EXPECT_EQ(lt_boundingH(u"a\nb"_qs, 1000, font), std::ceil(2 * fm.lineSpacing()));
}

// Every kind of line break starts a line of its own ("\r\n" is one break), empty lines count, and
// the widest piece gives the width.
TEST(TextMeasuring, EachKindOfLineBreakStartsALine)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(12);
    const QFontMetricsF fm(font);
    const struct { QString text; int lines; } cases[] = {
        {u"ab"_qs, 1}, {u"ab\nwide piece"_qs, 2}, {u"ab\rwide piece"_qs, 2}, {u"ab\r\nwide piece"_qs, 2},
        {u"ab\u2028wide piece"_qs, 2}, {u"ab\u2029wide piece"_qs, 2}, {u"ab\n\nwide piece"_qs, 3},
        {u"ab\n\r\u2028wide piece"_qs, 4}, {u"\nwide piece"_qs, 2}, {u"wide piece\n"_qs, 2},
    };
    const qreal wide = std::ceil(fm.horizontalAdvance(u"wide piece"_qs));
    const qreal narrow = std::ceil(fm.horizontalAdvance(u"ab"_qs));
    for (const auto& c : cases) {
        // Spells out \n and \r so that a failure message stays on one line.
        const QString shown = QString(c.text).replace(u'\n', u"\\n"_qs).replace(u'\r', u"\\r"_qs);
        // The total is rounded up once, not line by line; wq_labheightWidth below uses height() in
        // place of lineSpacing() and does not round.
        EXPECT_EQ(lt_boundingH(c.text, 1000, font), std::ceil(c.lines * fm.lineSpacing())) << shown.toStdString();
        EXPECT_EQ(lt_boundingW(c.text, 1000, font), c.text.contains(u"wide"_qs) ? wide : narrow) << shown.toStdString();
        EXPECT_DOUBLE_EQ(wq_labheightWidth(c.text, 1000, font), c.lines * fm.height()) << shown.toStdString();
    }
}

TEST(UrlTexts, PercentEncodings)
{
    // The functions differ in what they leave alone. urlEncoding keeps separators and a lone %,
    // urlEncoding1 keeps blanks but escapes & and %, and urlEncode works as forms do, with + for a
    // blank. urlDecoding does not undo that +, so the form style does not survive a round trip
    // through it.
    struct Case { QString (*fn)(const QString&); const char* in; const char* out; } cases[] = {
        {urlEncoding, "a b", "a%20b"}, {urlEncoding, "50%", "50%"}, {urlEncoding, "ü", "%C3%BC"},
        {urlEncoding, "\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"}, {urlEncoding, "a?b=c&d#e[]", "a?b=c&d#e[]"},
        {urlEncoding, "\xF0\x9F\x98\x80", "%F0%9F%98%80"},
        {urlFormat, "  a b \n", "a%20b"},
        {urlEncoding1, "a b&c", "a b%26c"}, {urlEncoding1, "ü<", "%C3%BC<"}, {urlEncoding1, "%", "%25"},
        {urlEncode, "a b&c=ü", "a+b%26c%3D%C3%BC"}, {urlEncode, " ", "+"}, {urlEncode, "~", "~"},
        {urlEncode, "*", "%2A"}, {urlEncode, "", ""}, {lt_urlEncode, "+44", "%2B44"},
        {urlDecoding, "a%20b", "a b"}, {urlDecoding, "a+b", "a+b"}, {urlDecoding, "%E4%B8%AD", "中"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fn(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    EXPECT_EQ(urlFormat(QString()), u""_qs);
    // The comparison above holds for null and empty alike, so this line is needed to show that
    // urlFormat turns null into a real empty text, while urlEncoding passes null through.
    EXPECT_FALSE(urlFormat(QString()).isNull());
    EXPECT_TRUE(urlEncoding(QString()).isNull());
    // The first three are broken escapes. The others are well formed but do not decode: C3 needs a
    // second byte to follow it, and FF and FE do not occur in UTF-8.
    for (const char* bad : {"%zz", "%4", "%", "%C3", "%FF%FE"})
        EXPECT_TRUE(urlDecoding(QString::fromUtf8(bad)).isNull()) << bad;
}

TEST(UrlTexts, AddressesAreParsedStrictly)
{
    // Blanks around the address are cut off, but one inside it, as in the case further down, makes
    // the result empty.
    EXPECT_EQ(lt_toURL0(u"  https://a.com/x?q=1&r=2 "_qs), QUrl(u"https://a.com/x?q=1&r=2"_qs));
    // Query separators survive: the address is not form-encoded as a whole.
    EXPECT_EQ(lt_toURL(u"https://a.com/x?q=1&r=2"_qs).query(), u"q=1&r=2"_qs);
    EXPECT_TRUE(lt_toURL(u"https://a.com/x y"_qs).isEmpty());
    EXPECT_TRUE(lt_toURL0(u""_qs).isEmpty());
    EXPECT_TRUE(lt_toURL0(u"https://a.com/%zz"_qs).isEmpty());
    ASSERT_TRUE(lt_toURLRequest(u"https://a.com/p"_qs).has_value());
    EXPECT_EQ(lt_toURLRequest(u"https://a.com/p"_qs)->url(), QUrl(u"https://a.com/p"_qs));
    // The bracket of the IPv6 host is not closed, so no request is made.
    EXPECT_FALSE(lt_toURLRequest(u"http://[::1"_qs).has_value());
}

TEST(UrlTexts, LinkParametersKeepTheirRawText)
{
    const QString link = u"x://y?code=EURUSD&type=1"_qs;
    EXPECT_EQ(urlParmerWithKey(link, u"code"_qs), u"EURUSD"_qs);
    EXPECT_EQ(urlParmerWithKey(link, u"type"_qs), u"1"_qs);
    EXPECT_EQ(urlParmerWithKey(link, u"place"_qs), u""_qs);
    EXPECT_EQ(urlParmerWithKey(u"x://y?n=a%20b"_qs, u"n"_qs), u"a%20b"_qs);
    EXPECT_EQ(urlParmerWithKey(u"x://y?n=a+b"_qs, u"n"_qs), u"a+b"_qs);
    // The link is split as plain text, not as a URL, so a fragment stays part of the last value,
    // just as %20 and + stay undecoded.
    EXPECT_EQ(urlParmerWithKey(u"x://y?a=1&n=b#frag"_qs, u"n"_qs), u"b#frag"_qs);
    EXPECT_EQ(urlParmerWithKey(u"x://y?n=1&n=2"_qs, u"n"_qs), u"2"_qs);
    // The name ends at the first equals sign, and later ones belong to the value.
    EXPECT_EQ(urlParmerWithKey(u"x://y?n=a=b"_qs, u"n"_qs), u"a=b"_qs);
    // The later entry wins even when it has no value: n is first 1, then the bare n leaves the map
    // without it.
    EXPECT_FALSE(urlParmer(u"x://y?n=1&n"_qs).contains(u"n"_qs));
    EXPECT_EQ(urlParmerWithKey(u"x://y?n=  "_qs, u"n"_qs), u""_qs);
    EXPECT_TRUE(urlParmer(u"x://y"_qs).isEmpty());
    EXPECT_TRUE(urlParmer(QString()).isEmpty());

    // Everything after the first "url=" is taken, so a nested address keeps its own url parameter.
    EXPECT_EQ(urlFromScheme(u"a://b?url=https://c?url=d"_qs), u"https://c?url=d"_qs);
    EXPECT_EQ(urlFromScheme(u"a://b?url="_qs), u""_qs);
    EXPECT_TRUE(urlFromScheme(u"a://b"_qs).isNull());
}

TEST(UrlTexts, AppendedParametersArriveIntact)
{
    // QVariantMap is ordered by key, which makes the output order predictable. An address that has
    // a query is continued with &, and one ending in ? gets no second mark. Names are escaped like
    // values, and an invalid value still leaves its name, as in "z=". A + becomes %2B because a
    // form decoder would read it as a blank.
    struct Case { const char* address; QVariantMap dict; const char* out; } cases[] = {
        {"https://a.com/p", {{u"a"_qs, 1}}, "https://a.com/p?a=1"},
        {"https://a.com/p?x=1", {{u"a"_qs, u"b"_qs}}, "https://a.com/p?x=1&a=b"},
        {"https://a.com/p", {{u"tel"_qs, u"+44 20"_qs}}, "https://a.com/p?tel=%2B44%2020"},
        {"https://a.com/p", {{u"sig"_qs, u"ab+/=="_qs}}, "https://a.com/p?sig=ab%2B%2F%3D%3D"},
        {"https://a.com/p", {{u"a&b"_qs, u"c=d"_qs}, {u"z"_qs, QVariant()}}, "https://a.com/p?a%26b=c%3Dd&z="},
        {"https://a.com/p?", {{u"a"_qs, 1.5}, {u"b"_qs, true}}, "https://a.com/p?a=1.5&b=1"},
        {"https://a.com/p", {}, "https://a.com/p"},
        {"https://a.com/p", {{u"n"_qs, u"中"_qs}}, "https://a.com/p?n=%E4%B8%AD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lt_urlAppendDict(QString::fromUtf8(c.address), c.dict), QString::fromUtf8(c.out)) << c.out;
}

TEST(UrlTexts, OnlyWebLinksAreOpened)
{
    // The record of opened links is shared by the whole process, so the test counts from what is
    // already there.
    const int opened = int(Workspace::openedUrls().size());
    EXPECT_TRUE(NSURL_Action::openUrl(u"https://www.qorvexvantro.com/help"_qs));
    EXPECT_TRUE(NSURL_Action::openUrl(u" http://example.com/a?b=1 "_qs));
    // Only http and https pass; other schemes, blank or placeholder texts and an address with a
    // blank inside are turned down.
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "qorvexvantro://order?code=EURUSD",
                                "", "   ", "(null)", "not a link", "https://a.com/x y", "smb://host/share"})
        EXPECT_FALSE(NSURL_Action::openUrl(QString::fromUtf8(refused))) << refused;
    // Just the two accepted links were added, so a refused one is not only reported as false but
    // also never reaches the Workspace.
    EXPECT_EQ(Workspace::openedUrls().size(), opened + 2);
}
} // namespace
