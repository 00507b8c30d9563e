/*
 * Checks the text formatting helpers of LTUtils, together with its whole-minute test, its price
 * colours and the identity of the machine and build. The two parameterized suites share one case
 * type, which pairs a value with a sample text whose decimals set the precision, and differ in the
 * formatter they call. The other tests call the helpers directly with values at the edges, such as
 * zero, negative and non-numeric input. No test needs a broker, a login or a certain order.
 */
#include "support/CaseNames.h"
#include "model/LTUtils.h"
#include "foundation/DayNightThemeManager.h"

#include "foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {
// The sample is a price text of which only the shape counts: "0.01" asks for two decimals,
// whatever its digits are.
struct FormatCase {
    double value;
    const char* sample;
    const char* out;
};
// Makes a failed case readable in the test output, for example "0.125 by 0.01" instead of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const FormatCase& c) { return os << c.value << " by " << c.sample; }
} // namespace

class DecimalFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DecimalFormat, FormatsWithTheDecimalsOfTheSample)
{
    EXPECT_EQ(LTUtils::decimalFormat(GetParam().value, QString::fromLatin1(GetParam().sample)), GetParam().out);
}

// Halves end on an even digit: 0.135 goes up to 0.14, while 1.005 goes down to 1.00. The ceiling
// for a sample without a point turns -1.5 into -1. A value that comes to zero loses its minus
// sign, so -0.001 reads "0.00", and infinity or NaN gives an empty text.
INSTANTIATE_TEST_SUITE_P(Prices, DecimalFormat, ::testing::Values(
    FormatCase{1.23456, "0.01", "1.23"},
    FormatCase{1.23456, "5", "2"},                  // no point: the ceiling
    FormatCase{1.23456, "5.", "1.23456"},           // ends in a point: "%g"
    FormatCase{0.125, "0.01", "0.12"},              // a half goes to the even digit
    FormatCase{-0.125, "0.01", "-0.12"},
    FormatCase{0.135, "0.01", "0.14"},
    FormatCase{1.005, "0.01", "1.00"},
    FormatCase{9.995, "0.01", "10.00"},
    FormatCase{1234567.891, "0.01", "1234567.89"},  // every digit kept
    FormatCase{1.1, "1.23456", "1.10000"},
    FormatCase{-1.5, "5", "-1"},
    FormatCase{-0.4, "5", "0"},
    FormatCase{-0.001, "0.01", "0.00"},
    FormatCase{0.00001, "0.00001", "0.00001"},
    FormatCase{std::numeric_limits<double>::infinity(), "0.01", ""},
    FormatCase{std::nan(""), "5", ""},
    FormatCase{std::nan(""), "5.", ""}), TestSupport::CaseByFields());

class FloatFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FloatFormat, FormatsWithPrintfOfTheSampleDecimals)
{
    EXPECT_EQ(LTUtils::floatFormat(GetParam().value, QString::fromLatin1(GetParam().sample)), GetParam().out);
}

// A sample of six decimals switches to "%g", which drops trailing zeros: 1.23456 stays as it is
// instead of becoming 1.234560.
INSTANTIATE_TEST_SUITE_P(Prices, FloatFormat, ::testing::Values(
    FormatCase{1.23456, "0.01", "1.23"},
    FormatCase{1234567.891, "0.01", "1234567.89"},
    FormatCase{1.23456, "0.000001", "1.23456"},     // six decimals: "%g"
    FormatCase{1.5, "3", "2"},
    FormatCase{1.23456, "1.", "1.23456"},
    FormatCase{std::numeric_limits<double>::infinity(), "0.1", ""}), TestSupport::CaseByFields());

TEST(LTUtils, SignedTexts)
{
    // A plus sign is added only to a positive number without a sign. A percent sign does not stop
    // the text from being read as a number, while "abc" and the empty text come back as they are.
    struct { const char* in; const char* out; } cases[] = {
        {"0", "0"}, {"-3", "-3"}, {"2.5", "+2.5"}, {"0.12%", "+0.12%"}, {"-0.3%", "-0.3%"}, {"abc", "abc"},
        {"+1", "+1"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LTUtils::fmtToAddNumStr(QString::fromLatin1(c.in)), c.out) << c.in;
    EXPECT_EQ(LTUtils::fmtToAddNum(3), "+3");
    EXPECT_EQ(LTUtils::fmtToAddNum(0), "0");
    EXPECT_EQ(LTUtils::fmtToAddNum(-2), "-2");
}

TEST(LTUtils, MoneyTexts)
{
    EXPECT_EQ(LTUtils::decimal2PWithFormat(1234567.891), "1234567.89");
    EXPECT_EQ(LTUtils::decimal4PWithFormat(1.23456789), "1.2346");
    EXPECT_EQ(LTUtils::fmtToDollarPrice(1.5), "+$1.50");
    // Zero counts as a gain here and gets the plus sign, unlike in fmtToAddNum.
    EXPECT_EQ(LTUtils::fmtToDollarPrice(0), "+$0.00");
    EXPECT_EQ(LTUtils::fmtToDollarPrice(-1.5), "-$1.50");
    EXPECT_EQ(LTUtils::fmtToDollarPrice_profit(2), "+$2.00");
    // The loss form sets the minus sign itself and uses the size of the amount, so 1.5 and -1.5
    // read the same.
    EXPECT_EQ(LTUtils::fmtToDollarPrice_loss(1.5), "-$1.50");
    EXPECT_EQ(LTUtils::fmtToDollarPrice_loss(-1.5), "-$1.50");
    // 12.345 is a half at two decimals and goes to the even digit, 12.34.
    EXPECT_EQ(LTUtils::fmtToDollarPriceWithStr("12.345"), "+$12.34");
    EXPECT_EQ(LTUtils::fmtToDollarPrice(std::nan("")), "");
}

TEST(LTUtils, RemovesTrailingZerosWithoutLosingDigits)
{
    EXPECT_EQ(LTUtils::removeFloatAllZero("1.50000"), "1.5");
    EXPECT_EQ(LTUtils::removeFloatAllZero("100"), "100");
    // Ten significant digits have to survive, which a plain "%g" with its six would not allow.
    EXPECT_EQ(LTUtils::removeFloatAllZero("1234567.891"), "1234567.891");
    // Text that is not a number reads as zero.
    EXPECT_EQ(LTUtils::removeFloatAllZero("x"), "0");
}

TEST(LTUtils, WholeMinutes)
{
    EXPECT_TRUE(LTUtils::timeIsWholeMinute(120000));
    // The fraction of a millisecond is ignored, so 120000.7 counts as 120000, which is 2 × 60000.
    // With 120001 one millisecond is left over.
    EXPECT_TRUE(LTUtils::timeIsWholeMinute(120000.7));
    EXPECT_FALSE(LTUtils::timeIsWholeMinute(120001));
    EXPECT_FALSE(LTUtils::timeIsWholeMinute(std::nan("")));
}

TEST(LTUtils, IdentityIsStableAndVersionComesFromTheBuild)
{
    const QString id = LTUtils::idfa();
    EXPECT_FALSE(id.isEmpty());
    // A second call must return the same id, and IOPlatform_UUID() has to agree with it.
    EXPECT_EQ(LTUtils::idfa(), id);
    EXPECT_EQ(LTUtils::IOPlatform_UUID(), id);
    EXPECT_FALSE(LTUtils::deviceModel_mac().isEmpty());
    EXPECT_NE(LTUtils::deviceModel_mac(), "Unknown");
    EXPECT_FALSE(LTUtils::systemVersion().isEmpty());
    EXPECT_EQ(appVersionString(), QStringLiteral(QV_APP_VERSION));
    EXPECT_EQ(appBuildNumber(), QStringLiteral(QV_BUILD_NUMBER));
}

TEST(LTUtilsColour, PositiveValuesTakeTheRiseColourOthersTheFall)
{
    auto& theme = DayNightThemeManager::sharedData();
    EXPECT_EQ(LTUtils::colorWithPriceF(0.01), theme.Green_Title());
    // Zero is not a rise and takes the fall colour, and so does text that is not a number.
    EXPECT_EQ(LTUtils::colorWithPriceF(0), theme.Red_Title());
    EXPECT_EQ(LTUtils::colorWithPrice("2.5"), theme.Green_Title());
    EXPECT_EQ(LTUtils::colorWithPrice("-0.0001"), theme.Red_Title());
    EXPECT_EQ(LTUtils::colorWithPrice("abc"), theme.Red_Title());
}

TEST(LTUtilsIdentity, TheMachineIsNamedFromTheTableOrAsItIs)
{
    // A name the table does not know, such as sparc64, is returned unchanged, and an empty one
    // stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"x86_64", "64-bit x86 computer"}, {"aarch64", "64-bit ARM computer"}, {"armv7l", "32-bit ARM computer"},
        {"riscv64", "64-bit RISC-V computer"}, {"sparc64", "sparc64"}, {"", ""},
    };
    for (const auto& [machine, name] : cases) EXPECT_EQ(LTUtils::deviceModel(QLatin1String(machine)), QLatin1String(name)) << machine;
    // The form without an argument names the machine the test runs on, so only a non-empty result
    // can be expected.
    EXPECT_FALSE(LTUtils::deviceModel().isEmpty());
}
