/*
 * Checks the text validation and clean-up helpers of NSString_LTABStr, mostly through tables of
 * input and expected result. A table row is a small struct that one TEST_P body reads through
 * GetParam, while the PrintTo beside the struct gives gtest its text for a failure. Plain tests
 * cover calls that take other arguments or return text to compare directly. Nothing is changed
 * between cases, so a row can be added or moved without touching its neighbours.
 */
#include "support/CaseNames.h"
#include "foundation/NSString_LTABStr_Validation.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QLineEdit>

using namespace NSString_LTABStr;

namespace {

// Arabic-Indic digits: decimal digits to "\d", but not to [0-9].
const QString kArabic11 = QString(11, QChar(0x0661));
// A single character is enough here: U+0663 is a digit to Unicode, yet is_number must refuse it.
const QString kArabicOne = QString(QChar(0x0663));

struct PatternCase {
    const char* test;
    bool (*check)(const QString&);
    QString text;
    bool expected;
};
// gtest finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace as the
// struct.
void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.test << "(\"" << c.text.toStdString() << "\")"; }

class Patterns : public ::testing::TestWithParam<PatternCase> {};
TEST_P(Patterns, MatchTheWholeText)
{
    const PatternCase& c = GetParam();
    EXPECT_EQ(c.check(c.text), c.expected) << c.test << " of \"" << c.text.toStdString() << "\"";
}

// The lambda captures nothing, so it converts to the plain function pointer in PatternCase.
// Calling fn inside it also lets a helper that can take a second argument, such as
// is_lettersOrNumber, fit the one-argument signature.
#define CASE(fn, text, expected) PatternCase{#fn, [](const QString& s) { return fn(s); }, text, expected}

// Rows come in pairs around a limit. Empty text passes is_number but fails is_lowercase; five
// decimals pass is_floatNumber_AndSomeSymbol and six fail; an ID of 15 characters, or 17 digits
// and X, passes and one of 16 fails. For is_ContainsPhoneStr the run must be exactly 11 digits, so
// the 12 in "call 138123456789" fail. For is_liveStringLegal seven digits in a row pass and eight
// fail, but a line break splits eight into two harmless fours.
INSTANTIATE_TEST_SUITE_P(Tests, Patterns, ::testing::Values(
    CASE(is_number, "", true), CASE(is_number, "0123", true), CASE(is_number, "12a", false),
    CASE(is_number, kArabicOne, false), CASE(is_number, "12\n", false), CASE(is_number, QString(), true),
    CASE(is_floatNumber, "", true), CASE(is_floatNumber, ".", true), CASE(is_floatNumber, "12.", true),
    CASE(is_floatNumber, ".5", true), CASE(is_floatNumber, "1.2.3", false), CASE(is_floatNumber, "-1", false),
    CASE(is_floatNumber_AndSomeSymbol, "1,234567", false), CASE(is_floatNumber_AndSomeSymbol, "1,23456", true),
    CASE(is_floatNumber_AndSomeSymbol, "1.", true), CASE(is_floatNumber_AndSomeSymbol, "1.2.3", false),
    CASE(is_lowercase, "abc", true), CASE(is_lowercase, "", false), CASE(is_lowercase, "aBc", false),
    CASE(is_uppercase, "ABC", true), CASE(is_letters, "aBc", true), CASE(is_letters, "ab1", false),
    CASE(is_lettersOrNumber, "ab1", true), CASE(is_lettersOrNumber, "ab_1", false),
    CASE(is_lettersOrNumberOrUnderline, "ab_1", true), CASE(is_lettersOrNumberOrUnderline, "ab-1", false),
    CASE(is_ChineseCharacter, "", true), CASE(is_ChineseCharacter, "中文", true), CASE(is_ChineseCharacter, "中a", false),
    CASE(is_IDcard, "123456789012345", true), CASE(is_IDcard, "12345678901234567X", true),
    CASE(is_IDcard, "1234567890123456", false),
    CASE(is_password, "abc123", true), CASE(is_password, "abc12", false), CASE(is_password, "abcdefghij1234567890", false),
    CASE(is_email, "a.b+c@mail.example.co", true), CASE(is_email, "a@b.info", true), CASE(is_email, "a@b.trade", false),
    CASE(is_email, "a@b.c1", false), CASE(is_email, "mail a@b.com", false), CASE(is_email, "a@b.com.", false),
    CASE(is_URL, "www.example.com/path/to", true), CASE(is_URL, "http://192.168.1.20:8080/x", true),
    CASE(is_URL, "https//example.com", false), CASE(is_URL, "http://exa mple.com/a b", true),
    CASE(is_URL, "example.com", false),
    CASE(is_IPAddress, "192.168.0.1", true), CASE(is_IPAddress, "256.1.1.1", false), CASE(is_IPAddress, "1.2.3", false),
    CASE(is_PhoneNum1, "13812345678", true), CASE(is_PhoneNum1, "14612345678", false), CASE(is_PhoneNum1, "14|12345678", true),
    CASE(is_PhoneNum, "12345678901", true), CASE(is_PhoneNum, "1234567890", false),
    CASE(is_phoneNumRigorous, "13812345678", true), CASE(is_phoneNumRigorous, "12345678901", false),
    CASE(is_phoneNumRigorous, "138123456789", false), CASE(is_phoneNumRigorous, "18912345678", true),
    CASE(is_ContainsPhoneStr, "call me on 13812345678 today", true), CASE(is_ContainsPhoneStr, "call 138123456789", false),
    CASE(is_ContainsPhoneStr, kArabic11, true), CASE(is_ContainsPhoneStr, "a" + kArabic11 + "b", true),
    CASE(is_ContainsPhoneStr, "1381234567 8", false), CASE(is_ContainsPhoneStr, "", false),
    CASE(is_containsSpecStr, "#$%", false),
    CASE(is_liveStringLegal, "room 1234567", true), CASE(is_liveStringLegal, "id 12345678", false),
    CASE(is_liveStringLegal, "1234\n5678", true)), TestSupport::CaseByFields());

#undef CASE

// Sharing the name Patterns with the fixture does not clash, because the parameterised cases are
// registered as Tests/Patterns.
TEST(Patterns, CallerPatternMustMatchTheWholeText)
{
    EXPECT_TRUE(matchRegularExpressions("abc", "[a-c]+"));
    // A search would find "abc" inside this text; only a match of the whole text refuses the
    // trailing d.
    EXPECT_FALSE(matchRegularExpressions("abcd", "[a-c]+"));
    EXPECT_FALSE(matchRegularExpressions("abc", "([a-c"));  // does not compile
    EXPECT_TRUE(isNationalityRegex("+44", R"(\+\d{2})"));
    EXPECT_TRUE(is_lettersOrNumber("ab12", 4));
    // The second argument sets a length as well as the character set: three characters fail
    // against 4.
    EXPECT_FALSE(is_lettersOrNumber("ab1", 4));
    EXPECT_TRUE(is_lettersOrNumber("", 0));
}

struct EditCase {
    const char* replacement;
    const char* field;
    bool allowed;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << '"' << c.replacement << "\" into \"" << c.field << '"'; }
class NumberFieldEdit : public ::testing::TestWithParam<EditCase> {};
// The verdict depends on the replacement and on what the field already holds: a point may enter
// "15" but not "1.5". An empty replacement, which is a deletion, is allowed.
TEST_P(NumberFieldEdit, AllowsDigitsAndOnePoint)
{
    QLineEdit field(QString::fromLatin1(GetParam().field));
    EXPECT_EQ(textFieldOnlyNumberEdit(QString::fromLatin1(GetParam().replacement), &field), GetParam().allowed);
}
INSTANTIATE_TEST_SUITE_P(Edits, NumberFieldEdit, ::testing::Values(
    EditCase{".", "1.5", false}, EditCase{".", "15", true}, EditCase{"", "1.5", true}, EditCase{"7", "1.5", true},
    EditCase{"a", "15", false}, EditCase{"..", "15", false}, EditCase{"1.2", "", false}), TestSupport::CaseByFields());

struct TrimCase {
    const char* in;
    // When this is false, decimals is neither used by the test nor printed.
    bool withLength;  // onlyFloatStringWithLength with `decimals`, else onlyFloatString
    long decimals;
    const char* out;
};
void PrintTo(const TrimCase& c, std::ostream* os)
{
    *os << '"' << c.in << '"';
    if (c.withLength) *os << " to " << c.decimals;
}
class TrimToNumber : public ::testing::TestWithParam<TrimCase> {};
TEST_P(TrimToNumber, KeepsAValidDecimal)
{
    const TrimCase c = GetParam();
    const QString in = QString::fromLatin1(c.in);
    EXPECT_EQ(c.withLength ? onlyFloatStringWithLength(in, c.decimals) : onlyFloatString(in), QString::fromLatin1(c.out));
}
// Without a length, at most five decimals stay: "1.234567" becomes "1.23456". A second point is
// dropped but its digits are kept, so "1.2.3" gives "1.23". With a length of 0 or less the point
// itself survives, as in "12.5" to "12.", and text that starts with a point gives an empty result.
INSTANTIATE_TEST_SUITE_P(Texts, TrimToNumber, ::testing::Values(
    TrimCase{"12.3a4", false, 0, "12.34"}, TrimCase{"1.2.3", false, 0, "1.23"}, TrimCase{"-5", false, 0, "5"},
    TrimCase{"a.b", false, 0, ""}, TrimCase{"1.234567", false, 0, "1.23456"}, TrimCase{"1.2345", true, 2, "1.23"},
    TrimCase{".5", true, 2, ""}, TrimCase{"7.x", true, 2, "7."}, TrimCase{"12.5", true, 0, "12."},
    TrimCase{"12.5", true, -3, "12."}, TrimCase{"0.1234", true, 4, "0.1234"}, TrimCase{"0.12345", true, 4, "0.1234"},
    TrimCase{"", true, 2, ""}), TestSupport::CaseByFields());

TEST(TrimToNumber, NumberStringRemovesForeignCharactersFromTheEnd)
{
    EXPECT_EQ(numberString("12.5"), QStringLiteral("12.5"));
    EXPECT_EQ(numberString("12a"), QStringLiteral("12"));
    // Both the point and the comma count as separators here, so only the x goes.
    EXPECT_EQ(numberString("1x2,5"), QStringLiteral("12,5"));
    EXPECT_EQ(numberString("1.2.3"), QStringLiteral("1.2.3"));      // a second separator stays
    EXPECT_EQ(numberString("1.234567"), QStringLiteral("1.234567"));  // so does a sixth decimal
}

TEST(TrimToNumber, FloatStringLengthCountsDecimals)
{
    EXPECT_EQ(floatStringLength("12.345"), 3);
    EXPECT_EQ(floatStringLength("12"), 0);
    EXPECT_EQ(floatStringLength("12."), 0);
    // Spaces after the point are not counted as decimals.
    EXPECT_EQ(floatStringLength("12.  "), 0);
}

TEST(SpecialCharacters, ReplaceTheSpecialSetOrDigitsAndSpaces)
{
    // Replacement is one for one, so the neighbours ] and " give two underscores and the length
    // stays the same.
    EXPECT_EQ(specialCharactersReplace(QStringLiteral(u"a[b]\"c d／e€f。"), "_"), QStringLiteral("a_b__c_d_e_f_"));
    EXPECT_EQ(specialCharactersReplace("abc", "_"), QStringLiteral("abc"));
    EXPECT_EQ(specialCharactersReplace0("a1 2b", "*"), QStringLiteral("a***b"));
}

TEST(SpecialCharacters, LegalStringMasksLongDigitRuns)
{
    // The mask covers the spaces too: after "call" come nine digits and three spaces, hence twelve
    // stars.
    EXPECT_EQ(legalString("call 1234 5678 9"), QStringLiteral("call************"));
    EXPECT_EQ(legalString("room 12"), QStringLiteral("room 12"));
    EXPECT_EQ(legalString("tel 138-1234-5678"), QStringLiteral("tel****-****-****"));  // separators do not hide a number
}

} // namespace
