/*
 * Feeds number texts through decimal arithmetic, rounding, padding and price colouring, and
 * compares the text or colour that comes back. The two parameterised suites hold tables for
 * wq_decimalCaculate and fmtStr, while the other tests loop over tables of their own. Because
 * results are compared as text, trailing zeros, a minus on zero and the spelling of NaN all count.
 * Two later tests draw on outside arithmetic: a file of precomputed results, and big integers that
 * give exact products. The colour test at the end switches the shared theme and the red-up setting
 * and leaves both changed for tests that run after it in the same process.
 */
#include "foundation/Decimal.h"
#include "foundation/NSNumber_LT.h"
#include "foundation/NSString_LTABStr.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "support/CaseNames.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QString>
#include <QStringList>

using namespace NSString_LTABStr;

namespace {
// The type picks the operation: 1 adds, 2 subtracts, 3 multiplies and 4 divides a by b. An empty
// out means the function must return empty text.
struct ArithCase {
    const char* a;
    const char* b;
    int type;
    const char* out;
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter; without it
// a failing case would be shown as raw bytes.
void PrintTo(const ArithCase& c, std::ostream* os) { *os << c.a << " op" << c.type << " " << c.b; }

class DecimalArithmetic : public ::testing::TestWithParam<ArithCase> {};

// The result must already be in its shortest form: 1.50 times 2 has to read "3", not "3.00".
TEST_P(DecimalArithmetic, ComputesExactlyOnTexts)
{
    const auto& c = GetParam();
    // Qt treats a null QString as equal to an empty one, so the cases that expect empty text
    // accept either.
    EXPECT_EQ(wq_decimalCaculate(QString::fromUtf8(c.a), QString::fromUtf8(c.b), c.type), QString::fromUtf8(c.out))
        << c.a << " op" << c.type << " " << c.b;
}

// A lone "-", blank text and "(null)" count as zero here, so "-" plus 2 is 2. Types outside 1 to 4
// give empty text. A quotient that does not end is cut at 38 significant digits, which is why 2/3
// ends in 7 while 1/3 ends in 3. A sum that cancels, such as -0.25 + 0.25, reads "0".
INSTANTIATE_TEST_SUITE_P(Worked, DecimalArithmetic, ::testing::Values(
    ArithCase{"1.10", "2.205", 1, "3.305"},
    ArithCase{"0.1", "0.2", 1, "0.3"},
    ArithCase{"5", "7.5", 2, "-2.5"},
    ArithCase{"1.50", "2", 3, "3"},
    ArithCase{"-", "2", 1, "2"},
    ArithCase{"", "", 1, "0"},
    ArithCase{"   ", "(null)", 1, "0"},
    ArithCase{"1", "2", 5, ""},
    ArithCase{"1", "2", 0, ""},
    ArithCase{"-0.25", "0.25", 1, "0"},
    ArithCase{"1.234", "-1.234", 2, "2.468"},
    ArithCase{"-1.5", "-2", 3, "3"},
    ArithCase{"0.000001", "1000000", 3, "1"},
    ArithCase{"10", "4", 4, "2.5"},
    ArithCase{"-1", "8", 4, "-0.125"},
    ArithCase{"1", "3", 4, "0.33333333333333333333333333333333333333"},
    ArithCase{"2", "3", 4, "0.66666666666666666666666666666666666667"},
    ArithCase{"0", "7", 4, "0"}), TestSupport::CaseByFields());

// Text that is neither blank nor a number turns the whole result into NaN instead of counting as
// zero. In the last case the NaN operand outranks the zero divisor: NaN divided by 0 reads "NaN",
// where 1 divided by 0 gives empty text.
INSTANTIATE_TEST_SUITE_P(NotNumbers, DecimalArithmetic, ::testing::Values(
    ArithCase{"abc", "1", 1, "NaN"},
    ArithCase{"1", "1,5", 3, "NaN"},
    ArithCase{"12abc", "1", 2, "NaN"},
    ArithCase{"NaN", "0", 4, "NaN"}), TestSupport::CaseByFields());

// Division by zero gives the empty text and never throws, whatever the form of the zero.
INSTANTIATE_TEST_SUITE_P(DivideByZero, DecimalArithmetic, ::testing::Values(
    ArithCase{"1", "0", 4, ""},
    ArithCase{"-3.5", "0.000", 4, ""},
    ArithCase{"0", "-0", 4, ""},
    ArithCase{"5", "", 4, ""},
    ArithCase{"5", "-", 4, ""}), TestSupport::CaseByFields());

// 38 significant digits: exact up to there, rounded half away from zero beyond.
INSTANTIATE_TEST_SUITE_P(ThirtyEightDigits, DecimalArithmetic, ::testing::Values(
    ArithCase{"99999999999999999999999999999999999999", "1", 1, "100000000000000000000000000000000000000"},
    ArithCase{"12345678901234567890123456789012345678", "0.5", 1, "12345678901234567890123456789012345679"},
    ArithCase{"12345678901234567890123456789012345678", "0.4", 1, "12345678901234567890123456789012345678"},
    ArithCase{"-12345678901234567890123456789012345678", "-0.5", 1, "-12345678901234567890123456789012345679"},
    ArithCase{"123456789012345678901234567890", "1000000000000", 3, "123456789012345678901234567890000000000000"},
    ArithCase{"1234567890123456789.123", "9876543210987654321.456", 3, "12193263113702179524152415783960413046"},
    ArithCase{"1e100", "1e-100", 1, "10000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"},
    ArithCase{"0.00000000000000001", "100000000000000000000", 1, "100000000000000000000.00000000000000001"},
    ArithCase{"0.00000000000000000001", "100000000000000000000", 1, "100000000000000000000"}), TestSupport::CaseByFields());

// fromString is stricter than wq_decimalCaculate: empty text and "-" are NaN here, so turning them
// into zero belongs to the arithmetic function and not to the reader.
TEST(Decimal, ReadsTextsStrictlyAndLocaleFree)
{
    // Spaces around a number are dropped but one inside it is refused. An exponent that is too
    // large gives NaN, while one that is too small gives 0. The fifteen-digit exponents do not fit
    // a 32-bit integer; if reading them wrapped round, a harmless-looking number could come out
    // instead of NaN or 0.
    struct Case { const char* in; const char* out; } cases[] = {
        {"12.5", "12.5"}, {" 12 ", "12"}, {"+3", "3"}, {".5", "0.5"}, {"5.", "5"}, {"-0", "0"},
        {"0001.2300", "1.23"}, {"1.2e3", "1200"}, {"1e-3", "0.001"}, {"1E+2", "100"},
        {"", "NaN"}, {".", "NaN"}, {"-", "NaN"}, {"1.2.3", "NaN"}, {"1,5", "NaN"}, {"0x10", "NaN"},
        {"1e", "NaN"}, {"nan", "NaN"}, {"inf", "NaN"}, {"1 2", "NaN"},
        {"1e400", "NaN"}, {"1e-400", "0"}, {"1e999999999999999", "NaN"}, {"1e-999999999999999", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::fromString(QString::fromUtf8(c.in)).toString(), QString::fromUtf8(c.out)) << c.in;
}

// compare gives an optional sign. An empty optional equals no number, so the checks against -1, 0
// and 1 also fail if an operand was read as NaN.
TEST(Decimal, ComparesByValueAndNeverEqualsNaN)
{
    EXPECT_TRUE(Decimal::fromString(u"1.50") == Decimal::fromString(u"1.5"));
    // A default-built Decimal is zero, which lets it stand as the right-hand side here and below.
    EXPECT_EQ(Decimal::fromString(u"-0.1").compare(Decimal()), -1);
    EXPECT_EQ(Decimal::fromString(u"100").compare(Decimal::fromString(u"99.999999")), 1);
    EXPECT_EQ(Decimal::fromString(u"1e10").compare(Decimal::fromString(u"10000000000.0")), 0);
    // As with IEEE floating point, NaN differs even from itself, so NaN has to be tested with
    // isNaN and not with ==.
    EXPECT_FALSE(Decimal::notANumber() == Decimal::notANumber());
    // NaN has no order, so there is no sign to return; callers must check for a value before using
    // the result.
    EXPECT_FALSE(Decimal::notANumber().compare(Decimal()).has_value());
    // The magnitude of the lowest qint64 is one more than the highest qint64, so a conversion that
    // simply negated the signed value would overflow.
    EXPECT_EQ(Decimal(std::numeric_limits<qint64>::min()).toString(), QStringLiteral("-9223372036854775808"));
}

TEST(Decimal, ResultsBeyondTheExponentRangeAreNotNumbers)
{
    // Just below the upper limit: multiplied by 10^4 this gives 1e164, written as a 1 and 164
    // zeros, hence 165 characters. One more factor of ten leaves the range.
    const Decimal big = Decimal::fromString(u"1e160");
    EXPECT_EQ((big * Decimal(10000)).toString().size(), 165);  // 1e164 still fits
    EXPECT_TRUE((big * Decimal(100000)).isNaN());
    // The lower end behaves differently: 1e-200 is too small to hold and becomes zero, not NaN.
    EXPECT_TRUE(Decimal::fromString(u"1e-100") * Decimal::fromString(u"1e-100") == Decimal());
}

// Mode 0 rounds halves away from zero, 1 rounds down towards minus infinity, 2 rounds up towards
// plus infinity and 3 rounds halves to the even digit. A negative places rounds to the left of the
// point, so -2 means whole hundreds.
struct RoundCase {
    const char* in;
    int mode;
    int places;
    const char* out;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.in << " mode" << c.mode << " at " << c.places; }

class DecimalRounding : public ::testing::TestWithParam<RoundCase> {};

// fmtStr rounds but does not pad, so 2.50 at two places is expected as "2.5". The padded forms are
// covered by the two-place functions further down.
TEST_P(DecimalRounding, RoundsInTheMode)
{
    const auto& c = GetParam();
    EXPECT_EQ(fmtStr(QString::fromUtf8(c.in), c.mode, c.places), QString::fromUtf8(c.out))
        << c.in << " mode " << c.mode << " places " << c.places;
}

// 1.005 is an exact tie in decimal, but the nearest double lies slightly below it, so a detour
// through binary would round it to 1 in mode 0. The negative twins tell the modes apart: mode 1
// takes -1.005 to -1.01, while mode 2 takes it to -1.
INSTANTIATE_TEST_SUITE_P(AtOnePointOhOhFive, DecimalRounding, ::testing::Values(
    RoundCase{"1.005", 0, 2, "1.01"}, RoundCase{"-1.005", 0, 2, "-1.01"},
    RoundCase{"1.005", 1, 2, "1"}, RoundCase{"-1.005", 1, 2, "-1.01"},
    RoundCase{"1.005", 2, 2, "1.01"}, RoundCase{"-1.005", 2, 2, "-1"},
    RoundCase{"1.005", 3, 2, "1"}, RoundCase{"1.015", 3, 2, "1.02"}, RoundCase{"-1.005", 3, 2, "-1"}), TestSupport::CaseByFields());

// Covers carries (99.995 to 100), results that must lose their minus sign (-0.004 to 0), and tiny
// values that still move a whole step in the directed modes (0.0000001 up to 0.01). Place counts
// far outside the digits must work too: 40000 leaves 1.5 alone and -40000 brings it to 0. Unlike
// in wq_decimalCaculate, empty text is NaN here.
INSTANTIATE_TEST_SUITE_P(Worked, DecimalRounding, ::testing::Values(
    RoundCase{"2.50", 0, 2, "2.5"}, RoundCase{"2.50", 0, 0, "3"}, RoundCase{"-2.5", 0, 0, "-3"},
    RoundCase{"1.5", 0, 2, "1.5"}, RoundCase{"2.999", 0, 2, "3"},
    RoundCase{"1.239", 1, 2, "1.23"}, RoundCase{"-1.231", 1, 2, "-1.24"},
    RoundCase{"1.231", 2, 2, "1.24"}, RoundCase{"-1.239", 2, 2, "-1.23"},
    RoundCase{"-0.004", 0, 2, "0"}, RoundCase{"-0.001", 2, 2, "0"}, RoundCase{"0.001", 1, 2, "0"},
    RoundCase{"2.5", 3, 0, "2"}, RoundCase{"3.5", 3, 0, "4"},
    RoundCase{"1234.5", 0, -2, "1200"}, RoundCase{"1250", 0, -2, "1300"}, RoundCase{"1250", 1, -3, "1000"},
    RoundCase{"0.0000001", 2, 2, "0.01"}, RoundCase{"-0.0000001", 1, 2, "-0.01"},
    RoundCase{"99.995", 0, 2, "100"}, RoundCase{"12345678901234567890123456789012345678", 0, -37, "10000000000000000000000000000000000000"},
    RoundCase{"1.5", 0, 40000, "1.5"}, RoundCase{"1.5", 0, -40000, "0"},
    RoundCase{"", 0, 2, "NaN"}, RoundCase{"abc", 1, 2, "NaN"}), TestSupport::CaseByFields());

// Rounding comes before padding: 1.999 becomes 2 and then "2.00". The padding also applies to NaN,
// which explains "NaN.00". Zero results must not keep a minus sign, so -0.004 reads "0.00".
TEST(DecimalTexts, TwoPlaceFormsPadToExactlyTwoDecimals)
{
    // The function pointer lets one table cover all three roundings. A null in stands for a null
    // QString, as distinct from the empty text in the row before it.
    struct Case { QString (*fn)(const QString&); const char* in; const char* out; } cases[] = {
        {fmtStr_round_s2, "1.005", "1.01"}, {fmtStr_round_s2, "-1.005", "-1.01"},
        {fmtStr_round_s2, "1.999", "2.00"}, {fmtStr_round_s2, "0.004", "0.00"},
        {fmtStr_round_s2, "-0.004", "0.00"}, {fmtStr_round_s2, "2", "2.00"}, {fmtStr_round_s2, "0.125", "0.13"},
        {fmtStr_floor_s2, "1.239", "1.23"}, {fmtStr_floor_s2, "-1.231", "-1.24"}, {fmtStr_floor_s2, "-1.005", "-1.01"},
        {fmtStr_ceil_s2, "1.231", "1.24"}, {fmtStr_ceil_s2, "-1.239", "-1.23"}, {fmtStr_ceil_s2, "1.005", "1.01"},
        // An empty or broken amount must not look like a real zero.
        {fmtStr_round_s2, "", "NaN.00"}, {fmtStr_floor_s2, "abc", "NaN.00"}, {fmtStr_ceil_s2, nullptr, "NaN.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fn(c.in ? QString::fromUtf8(c.in) : QString()), QString::fromUtf8(c.out)) << (c.in ? c.in : "null");
}

// The fixed-place text is the plain text padded with zeros to exactly that many decimals, or
// nothing where it does not apply; the lead comes before the sign.
TEST(Decimal, FixedTextIsThePlainTextPadded)
{
    // A lead of 0 means no lead character, and a null out means that no text may be returned.
    // 18446744073709551615 is the largest 64-bit value, so adding one decimal overflows; the same
    // digits with the point already one place in need no padding and pass. Eighteen places are the
    // most accepted, and zero places are refused.
    struct Case { const char* in; int places; char16_t lead; const char* out; } cases[] = {
        {"0", 2, 0, "0.00"}, {"-0.05", 2, 0, "-0.05"}, {"0.5", 1, 0, "0.5"}, {"12", 2, 0, "12.00"},
        {"-12.3", 2, 0, "-12.30"}, {"0.001", 3, 0, "0.001"}, {"100000", 1, 0, "100000.0"},
        {"1e5", 2, 0, "100000.00"}, {"12.5", 1, u'+', "+12.5"}, {"-3", 1, u'+', "+-3.0"},
        {"18446744073709551615", 0 + 1, 0, nullptr},  // ten times the mantissa is beyond 64 bits
        {"1844674407370955161.5", 1, 0, "1844674407370955161.5"},
        {"0.000000000000000001", 18, 0, "0.000000000000000001"},
        {"1.234", 2, 0, nullptr},   // more decimals than asked for
        {"1", 19, 0, nullptr},      // beyond the short form
        {"1", 0, 0, nullptr},
        {"1e20", 1, 0, nullptr},
        {"abc", 2, 0, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> got = Decimal::fromString(QString::fromLatin1(c.in)).fixedText(c.places, c.lead);
        if (!c.out) {
            EXPECT_FALSE(got.has_value()) << c.in << " to " << c.places;
            continue;
        }
        // This has to be an ASSERT: the next line dereferences the optional, which is undefined
        // when it is empty.
        ASSERT_TRUE(got.has_value()) << c.in << " to " << c.places;
        EXPECT_EQ(*got, QString::fromLatin1(c.out)) << c.in << " to " << c.places;
    }
}

// The padding works on the text and never shortens it: "3.456" at two places stays as it is. A
// trailing point is reused, so "3." becomes "3.00", and places of zero or less add nothing.
TEST(DecimalTexts, AddLastZeroPadsTheFraction)
{
    struct Case { const char* in; int places; const char* out; } cases[] = {
        {"3", 2, "3.00"}, {"3.5", 2, "3.50"}, {"3.", 2, "3.00"}, {"3.456", 2, "3.456"}, {"NaN", 2, "NaN.00"},
        {"3", 0, "3"}, {"3", -1, "3"}, {"-0.5", 3, "-0.500"}, {"3. ", 2, "3.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmtStr_addLastZero(QString::fromUtf8(c.in), c.places), QString::fromUtf8(c.out)) << c.in;
    EXPECT_EQ(fmtStr_getZero(3), QStringLiteral("000"));
    EXPECT_TRUE(fmtStr_getZero(0).isEmpty());
    EXPECT_TRUE(fmtStr_getZero(-2).isEmpty());
    // This value is one past 2^53 in magnitude and has no exact double, so a route through
    // floating point would end in 2 instead of 3.
    EXPECT_EQ(lt_stringWithInteger(-9007199254740993LL), QStringLiteral("-9007199254740993"));
    EXPECT_EQ(lt_stringWithInt(42), QStringLiteral("42"));
}

// The sign comes from the value, but the rest of the text is kept as given: "-3.20" keeps its zero
// and "0.00" gets no plus. A value as small as 0.0000001 still counts as a gain, so nothing may
// round it before the sign is chosen.
TEST(DecimalTexts, MoneySignTexts)
{
    // With the dollar symbol the sign goes in front of it, giving "-$3.20". noAddSymbolConfig
    // drops a plus but keeps a minus. symDoallAfter moves the minus out of every "$-" in a text,
    // as the row with two amounts checks.
    struct Case { QString (*fn)(const QString&); const char* in; const char* out; } cases[] = {
        {realTimeProfitLoss, "12.5", "+12.5"}, {realTimeProfitLoss, "-3.20", "-3.20"},
        {realTimeProfitLoss, "0.00", "0.00"}, {realTimeProfitLoss, "0", "0"}, {realTimeProfitLoss, "abc", "abc"},
        {realTimeProfitLoss, "+1", "+1"}, {realTimeProfitLoss, "$5", "+$5"}, {realTimeProfitLoss, "nan", "+nan"},
        {realTimeProfitLossWithSymbol, "12.5", "+$12.5"}, {realTimeProfitLossWithSymbol, "-3.20", "-$3.20"},
        {realTimeProfitLossWithSymbol, "0", "$0"}, {realTimeProfitLossWithSymbol, "0.0000001", "+$0.0000001"},
        {noAddSymbolConfig, "+12.5", "$12.5"}, {noAddSymbolConfig, "-7", "-$7"}, {noAddSymbolConfig, "0", "$0"},
        {symDoallAfter, "$-7", "-$7"}, {symDoallAfter, "$-1 and $-2", "-$1 and -$2"}, {symDoallAfter, "$7", "$7"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fn(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// Three normalisers with different contracts: the first rounds to four decimals, the second keeps
// six significant digits and the third cuts the text after four decimals.
TEST(DecimalTexts, NumberNormalisation)
{
    EXPECT_EQ(doubleStringNullZero(u"12.50000"_qs), QStringLiteral("12.5"));
    EXPECT_EQ(doubleStringNullZero(u"3.14159"_qs), QStringLiteral("3.1416"));
    EXPECT_EQ(doubleStringNullZero(u"100"_qs), QStringLiteral("100"));
    EXPECT_EQ(doubleStringNullZero(u"0.00015"_qs), QStringLiteral("0.0002"));  // half to even
    EXPECT_EQ(doubleStringNullZero(u"0.00025"_qs), QStringLiteral("0.0002"));
    EXPECT_EQ(doubleStringNullZero(u"-2.00001"_qs), QStringLiteral("-2"));
    // isNull is stricter than a comparison with empty text: unreadable or null input must give a
    // null string, which a caller can tell from an empty one.
    EXPECT_TRUE(doubleStringNullZero(u"abc"_qs).isNull());
    EXPECT_TRUE(doubleStringNullZero(QString()).isNull());

    // Six significant digits turn a large value into exponent form. Unreadable text gives "0"
    // here, where the function above gives null.
    EXPECT_EQ(lt_doubleStringNullZero(u"1234567.8"_qs), QStringLiteral("1.23457e+06"));
    EXPECT_EQ(lt_doubleStringNullZero(u"12.50"_qs), QStringLiteral("12.5"));
    EXPECT_EQ(lt_doubleStringNullZero(u"x"_qs), QStringLiteral("0"));

    // Cut, not rounded: rounding would turn 1.234567 into 1.2346 and -0.99999 into -1.
    EXPECT_EQ(lt_float4Length(u"1.234567"_qs), QStringLiteral("1.2345"));
    EXPECT_EQ(lt_float4Length(u"1.23"_qs), QStringLiteral("1.23"));
    EXPECT_EQ(lt_float4Length(u"12"_qs), QStringLiteral("12"));
    EXPECT_EQ(lt_float4Length(u"-0.99999"_qs), QStringLiteral("-0.9999"));
}

// Reads as much of the front as forms a number and ignores the rest, so "1e" is 1 and "1,5" is 1.
// Text with no leading number gives 0, which cannot be told from a real zero.
TEST(DecimalTexts, LeadingNumberReadingIsLocaleFree)
{
    struct Case { const char* in; double out; } cases[] = {
        {"12.5", 12.5}, {"  -3.25xyz", -3.25}, {"1e3", 1000.0}, {"1e", 1.0}, {"abc", 0.0}, {"", 0.0},
        {".5", 0.5}, {"+7", 7.0}, {"1,5", 1.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(lt_doubleValue(QString::fromUtf8(c.in)), c.out) << c.in;
    // NaN equals nothing, itself included, so it cannot be a row in the table above.
    EXPECT_TRUE(std::isnan(lt_doubleValue(u"NaN"_qs)));
}

TEST(DecimalTexts, PriceTrendComparesExactly)
{
    // Prices are compared by value, so trailing zeros in a quote do not count as a movement.
    EXPECT_EQ(lt_priceTrend(u"1.2000"_qs, u"1.2"_qs), 0);
    EXPECT_EQ(lt_priceTrend(u"-1"_qs, u"0"_qs), -1);
    EXPECT_EQ(lt_priceTrend(u"1.3"_qs, u"1.2"_qs), 1);
    // A price that is not a number counts as a rise. The colour test at the end of the file relies
    // on the same result.
    EXPECT_EQ(lt_priceTrend(u"nan"_qs, u"1.2"_qs), 1);
    // Single precision would call these equal.
    EXPECT_EQ(lt_priceTrend(u"67000.02"_qs, u"67000.01"_qs), 1);
    EXPECT_EQ(lt_priceTrend(u"67000.01"_qs, u"67000.02"_qs), -1);
}

// The two printers differ in three ways: the second keeps at most six decimals, so 1e-7 becomes
// "0"; it spells NaN with capitals; and it rounds the seventh decimal of 1234567.1234567.
TEST(NumberTexts, PrintsNumbersPlainly)
{
    // Booleans print as 1 and 0, and large doubles print without an exponent. The float row guards
    // against widening: 0.1f turned into a double would print as 0.10000000149. The qulonglong row
    // lies above the signed range and would turn negative if read as signed.
    struct Case { QVariant in; const char* plain; const char* posix; } cases[] = {
        {QVariant(12), "12", "12"},
        {QVariant(-3), "-3", "-3"},
        {QVariant(true), "1", "1"},
        {QVariant(false), "0", "0"},
        {QVariant(1.5), "1.5", "1.5"},
        {QVariant(0.25), "0.25", "0.25"},
        {QVariant(1e20), "100000000000000000000", "100000000000000000000"},
        {QVariant(qlonglong(1234567890123456789LL)), "1234567890123456789", "1234567890123456789"},
        {QVariant(qulonglong(18446744073709551615ULL)), "18446744073709551615", "18446744073709551615"},
        {QVariant(0.1f), "0.1", "0.1"},
        {QVariant(1234567.1234567), "1234567.1234567", "1234567.123457"},
        {QVariant(1e-7), "0.0000001", "0"},
        {QVariant(std::nan("")), "nan", "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NSNumber_LT::lt_toString(c.in), QString::fromUtf8(c.plain)) << c.plain;
        EXPECT_EQ(NSNumber_LT::lt_numberDecimalFmt(c.in), QString::fromUtf8(c.posix)) << c.posix;
    }
    // A variant that holds text gives empty text even when the text consists of digits; strings
    // are not converted.
    EXPECT_TRUE(NSNumber_LT::lt_toString(QVariant(u"12"_qs)).isEmpty());
}
} // namespace

namespace {
// Four hundred random operations, divisions by short divisors, products of long mantissas and
// operations on mantissas at the 64-bit boundary, whose results were computed by an independent
// decimal library.
TEST(Decimal, AgreesWithAReferenceImplementation)
{
    QFile file(TestSupport::sourcePath(QStringLiteral("tests/foundation/decimal_cases.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Counts the lines that were really compared, so that a file with nothing but comments cannot
    // pass.
    int checked = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        // A case is five fields parted by single spaces: left operand, operation, right operand or
        // places, a field that is not read here, and the expected text. Split keeps empty parts,
        // so a doubled space fails the size check instead of shifting the fields.
        const QStringList f = line.split(u' ');
        ASSERT_EQ(f.size(), 5) << line.toStdString();
        QString got;
        if (f[1].startsWith(u'r')) got = fmtStr(f[0], f[1].mid(1).toInt(), f[2].toInt());
        else got = wq_decimalCaculate(f[0], f[2], QStringLiteral("+-*/").indexOf(f[1]) + 1);
        EXPECT_EQ(got, f[4]) << line.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}
} // namespace

#include <boost/multiprecision/cpp_int.hpp>

#include <random>

namespace {
// Products wider than 128 bits of one mantissa below 2^64 and one of up to 38 digits round to 38
// digits exactly as the exact product's digits read back round (half away from zero), including
// halves, carries into a 39th digit and both operand orders.
TEST(Decimal, WideProductsRoundLikeTheirExactDigits)
{
    using BigInt = boost::multiprecision::cpp_int;
    // A fixed seed makes each run draw the same numbers, so a failure can be repeated.
    std::mt19937_64 gen(11);
    // The first digit is drawn from 1 to 9, so the text has exactly n significant digits. All
    // nines gives the largest value of that length, which provokes carries.
    auto digits = [&gen](int n, bool nines) {
        std::string t;
        for (int i = 0; i < n; ++i) t += nines ? '9' : char('0' + (i == 0 ? 1 + gen() % 9 : gen() % 10));
        return t;
    };
    int wide = 0;
    for (int i = 0; i < 3000; ++i) {
        // a gets 20 to 38 digits, so it is read without rounding. b gets at most 19, which keeps
        // it below 10^19 and therefore within 64 bits.
        const int lenA = 20 + int(gen() % 19), lenB = 1 + int(gen() % 19);
        std::string a = digits(lenA, i % 50 == 0), b = digits(lenB, i % 70 == 0);
        if (i % 9 == 0) b = "5" + std::string(size_t(lenB - 1), '0');           // products ending in a half
        if (i % 11 == 0) a = a.substr(0, size_t(lenA - 1)) + "5";
        if (b.size() > 19 || std::stoull(b) == 0) continue;
        // The exponents add up to between -55 and 33, and a product has at most 57 digits, so
        // results stay within the range Decimal can hold. Outside it both sides could read "NaN"
        // and agree without proving anything.
        const int expA = int(gen() % 60) - 40, expB = int(gen() % 30) - 15;
        const bool negative = gen() % 2;
        const QString textA = QString::fromStdString((negative ? "-" : "") + a + "e" + std::to_string(expA));
        const QString textB = QString::fromStdString(b + "e" + std::to_string(expB));
        const BigInt exact = BigInt(a) * BigInt(b);
        // Products below 2^128 are skipped, since this test is about the wider ones.
        if (exact < (BigInt(1) << 128)) continue;
        ++wide;
        // The expected value goes another way to 38 digits: the exact product is written out in
        // full, with the two exponents added, and fromString does the rounding. The multiplication
        // must agree with it to the last digit.
        const QString exactText = QString::fromStdString((negative ? "-" : "") + exact.str() + "e" + std::to_string(expA + expB));
        const QString expected = Decimal::fromString(exactText).toString();
        EXPECT_EQ((Decimal::fromString(textA) * Decimal::fromString(textB)).toString(), expected) << textA.toStdString() << " * " << textB.toStdString();
        EXPECT_EQ((Decimal::fromString(textB) * Decimal::fromString(textA)).toString(), expected) << textB.toStdString() << " * " << textA.toStdString();
    }
    // Guards against a change to the generator that would leave most rounds skipped and the test
    // almost empty.
    EXPECT_GT(wide, 1000);

    // Exact halves at every rounding position: m·5^d times 2^(d-1)·n (m, n odd) ends in 5 and d - 1
    // zeros, so with 38 + d digits it lies halfway between two 38-digit neighbours.
    int halves = 0;
    // d is the number of digits that have to be dropped. With d = 2 the product is m·n·25·2 =
    // 50·m·n with m and n odd, so it ends in 50, exactly half of the last kept place.
    for (int d = 1; d <= 20; ++d) {
        for (int attempt = 0; attempt < 400; ++attempt) {
            const BigInt five = boost::multiprecision::pow(BigInt(5), unsigned(d));
            // The shift leaves n below 2^(63-d), so b, which is 2^(d-1) times n, stays below 2^62
            // and fits 64 bits. The low bit makes n odd.
            const BigInt n = BigInt((gen() >> (d + 1)) | 1);
            const BigInt b = (BigInt(1) << (d - 1)) * n;
            // The length of a product is known from its factors only to within a digit or two, so
            // the length of m is an estimate with a random extra digit. Wrong guesses are rejected
            // below and drawn again, up to 400 times.
            const int lenM = 38 + d - int(b.str().size()) - int(five.str().size()) + int(gen() % 2);
            if (lenM < 1) continue;
            // m must be odd: another factor of two would complete a power of ten, and the dropped
            // digits would all be zeros instead of a half. Setting the low bit does not change the
            // number of digits.
            const BigInt m = BigInt(digits(lenM, false)) | 1;
            const BigInt a = m * five;
            const BigInt exact = a * b;
            // Keeps the attempt only if both operands are held exactly, the product is at least
            // 2^128 and it has precisely d digits too many.
            if (a >= BigInt(boost::multiprecision::pow(BigInt(10), 38u)) || b >= (BigInt(1) << 64)
                || exact < (BigInt(1) << 128) || int(exact.str().size()) != 38 + d)
                continue;
            // Both signs are tried because a half goes away from zero: up for positive products
            // and down for negative ones.
            for (const char* sign : {"", "-"}) {
                const QString textA = QString::fromStdString(sign + a.str());
                const QString textB = QString::fromStdString(b.str());
                const QString expected = Decimal::fromString(QString::fromStdString(sign + exact.str())).toString();
                EXPECT_EQ((Decimal::fromString(textA) * Decimal::fromString(textB)).toString(), expected)
                    << textA.toStdString() << " * " << textB.toStdString();
            }
            // One hit for each d is enough, so the search goes on to the next rounding position.
            ++halves;
            break;
        }
    }
    EXPECT_GE(halves, 15);
}
} // namespace

#include "foundation/DayNightThemeManager.h"
#include "settings/SettingWindow.h"

namespace {
// A rise must match Green_Title() and a fall Red_Title() under both settings of red-up. This works
// because those accessors themselves change places with the setting; the lines after the loops
// confirm it with a colour kept across the switch.
TEST(PriceColour, RiseFallAndEqualTakeTheThemeColours)
{
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.setIsDay(day);
        for (bool redUp : {false, true}) {
            SettingWindow::setRedUpValue(redUp);
            EXPECT_EQ(priceTxtColorWithLastCloesPrice(u"1.2000"_qs, u"1.2"_qs), theme.Dark_Title());
            EXPECT_EQ(priceTxtColorWithLastCloesPrice(u"1.3"_qs, u"1.2"_qs), theme.Green_Title());
            EXPECT_EQ(priceTxtColorWithLastCloesPrice(u"1.1"_qs, u"1.2"_qs), theme.Red_Title());
            // A price that is not a number takes the rise colour, in line with lt_priceTrend.
            EXPECT_EQ(priceTxtColorWithLastCloesPrice(u"nan"_qs, u"1.2"_qs), theme.Green_Title());
            // The one-argument form judges a change against zero.
            EXPECT_EQ(priceTxtColor(u"-0.5"_qs), theme.Red_Title());
            EXPECT_EQ(priceTxtColor(u"0"_qs), theme.Dark_Title());
        }
    }
    // With red as the rise colour a rising price is red.
    SettingWindow::setRedUpValue(true);
    // The colour is copied while red-up is on and compared after it is switched off. With the
    // setting still on, Red_Title() would give the fall colour and the check would compare the
    // wrong pair.
    const QColor redRise = priceTxtColorWithLastCloesPrice(u"1.3"_qs, u"1.2"_qs);
    SettingWindow::setRedUpValue(false);
    EXPECT_EQ(redRise, theme.Red_Title());
}
} // namespace
