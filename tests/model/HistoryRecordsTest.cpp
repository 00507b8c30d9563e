// The closed-position and pending-order history records: their profit, money and direction texts.
#include "support/CaseNames.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/GDHisMO.h"
#include "model/HoldHisMO.h"
#include "platform/DisplaySettings.h"

#include <gtest/gtest.h>

namespace {

// A raw profit as the server sends it, and the text both formatters must show for it.
struct PLCase { const char* gross; const char* shown; };
class ClosedProfit : public ::testing::TestWithParam<PLCase> {};

// Gross and net get the same figure, so the result does not depend on which of them a formatter
// reads.
TEST_P(ClosedProfit, RoundsToTwoPlacesWithItsSign)
{
    auto mo = HoldHisMO::objWithDict(QVariantMap{{"profitLoss", GetParam().gross}, {"plFeeAmount", GetParam().gross}});
    EXPECT_EQ(mo->profitLossStr(), QString::fromLatin1(GetParam().shown));
    EXPECT_EQ(mo->profitLoss_fmt(), QString::fromLatin1(GetParam().shown));
}
INSTANTIATE_TEST_SUITE_P(History, ClosedProfit, ::testing::Values(PLCase{"-0.004", "$0.00"}, PLCase{"-12.345", "-$12.35"},
                                                                  PLCase{"3", "+$3.00"}, PLCase{"0", "$0.00"}, PLCase{"12.5", "+$12.50"}), TestSupport::CaseByFields());

// The two formatters differ for a voucher position: profitLossStr hides the loss as zero, while
// profitLoss_fmt still shows it. Gross and net differ here, so -$5.00 also shows that the gross
// figure was used.
TEST(ClosedRecord, VoucherLossShowsNoLossButTheQuickFormDoes)
{
    auto mo = HoldHisMO::objWithDict(QVariantMap{{"profitLoss", "-5"}, {"plFeeAmount", "-5.5"}, {"isJuan", "1"}});
    EXPECT_EQ(mo->profitLossStr(), QStringLiteral("$0.00"));
    EXPECT_EQ(mo->profitLoss_fmt(), QStringLiteral("-$5.00"));
}

// All amounts here are losses or zero, so the colour cannot come from the sign: the same -5 is
// neutral with flag 0 and green with flag 1. A zero profit with flag 2 is neutral again.
TEST(ClosedRecord, ColourFollowsTheServersFlagWhenGross)
{
    auto& theme = DayNightThemeManager::sharedData();
    auto neutral = HoldHisMO::objWithDict(QVariantMap{{"profitLoss", "-5"}, {"isProfit", 0}});
    auto flagged = HoldHisMO::objWithDict(QVariantMap{{"profitLoss", "-5"}, {"isProfit", 1}});
    auto zero = HoldHisMO::objWithDict(QVariantMap{{"profitLoss", "0"}, {"isProfit", 2}});
    EXPECT_EQ(neutral->profitCor(), theme.Dark_Title2());
    EXPECT_EQ(flagged->profitCor(), theme.Green_Title());
    EXPECT_EQ(zero->profitCor(), theme.Dark_Title2());
}

// The formatters treat their input differently. The amount is cut down to two places, 12.349 to
// 12.34, and ends in a space even when empty. Fee and overnight charge keep the digits they were
// given, so 0.5 is not padded, yet a missing fee reads $0 and a missing charge $0.00.
TEST(ClosedRecord, MoneyTextsAndDirection)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    auto empty = HoldHisMO::objWithDict(QVariantMap{});
    EXPECT_EQ(empty->amount_ftm(), QStringLiteral("0 "));
    EXPECT_EQ(empty->fee_ftm(), QStringLiteral("$0"));
    EXPECT_EQ(empty->deferred_ftm(), QStringLiteral("$0.00"));
    auto mo = HoldHisMO::objWithDict(QVariantMap{{"amount", "12.349"}, {"fee", "0.5"}, {"deferred", "-1.5"}, {"type", "1"}, {"closeType", "3"}});
    EXPECT_EQ(mo->amount_ftm(), QStringLiteral("12.34 "));
    EXPECT_EQ(mo->fee_ftm(), QStringLiteral("$0.5"));
    EXPECT_EQ(mo->deferred_ftm(), QStringLiteral("-$1.5"));
    EXPECT_TRUE(mo->isSell());
    // For this close type the text is just the code itself.
    EXPECT_EQ(mo->closeType_fmt(), QStringLiteral("3"));
    // A copy id marks the record as a followed trade, and the closed flag then selects the icon.
    // The last check shows that a record without a copy id gets no icon.
    auto copied = HoldHisMO::objWithDict(QVariantMap{{"copyId", 7}, {"copyIsClose", true}});
    EXPECT_TRUE(copied->isFollow());
    EXPECT_EQ(copied->copyIconStr(), QStringLiteral("cy_closed"));
    EXPECT_FALSE(copied->copyIconTip().isEmpty());
    EXPECT_TRUE(HoldHisMO::objWithDict(QVariantMap{{"type", "2"}})->copyIconStr().isEmpty());
}

// Only the value 1 means a voucher was used; 2 and 0 do not. Status 2 alone marks a failure, even
// with an empty reason. The margin rounds down, and a missing or empty one reads 0.00. Without a
// type the order is not a sell.
TEST(PendingHistoryRecord, MarginDirectionVoucherAndFailure)
{
    struct Case { QVariantMap in; const char* margin; bool sell; bool voucher; bool failed; };
    const Case cases[] = {
        {{{"buyMoney", "12.349"}, {"type", 1}, {"isJuan", 1}, {"status", 2}}, "12.34", true, true, true},
        {{{"type", 2}, {"isJuan", 2}, {"status", 1}}, "0.00", false, false, false},
        {{{"buyMoney", ""}, {"isJuan", 0}, {"status", 2}, {"failReason", ""}}, "0.00", false, false, true},
    };
    for (const Case& c : cases) {
        auto mo = GDHisMO::objWithDict(c.in);
        EXPECT_EQ(mo->buyMoney_ftm(), QString::fromLatin1(c.margin));
        EXPECT_EQ(mo->isSell(), c.sell);
        EXPECT_EQ(mo->useJuan(), c.voucher);
        EXPECT_EQ(mo->isFailed(), c.failed);
    }
}

} // namespace

namespace {

// The fields the records only carry are read from the server's entry, numbers given as texts kept as
// their text.
TEST(HistoryRecords, CarryTheServersOtherFields)
{
    // Several values are sent as numbers on purpose, such as 50 and -1.25, and must arrive as the
    // texts "50" and "-1.25".
    const auto closed = HoldHisMO::objWithDict(QVariantMap{
        {"exchangeId", 3},         {"stopLossPoint", 50},        {"stopProfitPoint", "120"}, {"onePoint", "0.0001"},
        {"buyMethod", 2},          {"typeName", "Market"},       {"contractName", "Euro"},   {"icon", "eur.svg"},
        {"realProfitLoss", -1.25}});
    EXPECT_EQ(closed->exchangeId, 3);
    EXPECT_EQ(closed->stopLossPoint, QStringLiteral("50"));
    EXPECT_EQ(closed->stopProfitPoint, QStringLiteral("120"));
    EXPECT_EQ(closed->onePoint, QStringLiteral("0.0001"));
    EXPECT_EQ(closed->buyMethod, 2);
    EXPECT_EQ(closed->typeName, QStringLiteral("Market"));
    EXPECT_EQ(closed->contractName, QStringLiteral("Euro"));
    EXPECT_EQ(closed->icon, QStringLiteral("eur.svg"));
    EXPECT_EQ(closed->realProfitLoss, QStringLiteral("-1.25"));

    // Conversion runs both ways here: the number 1.0851 becomes a text without gaining or losing
    // digits, while the text "3" for orderType becomes an integer.
    const auto pending = GDHisMO::objWithDict(QVariantMap{
        {"insuranceType", 1},   {"orderMode", "2"},      {"typeName", "Limit"},  {"openPrice", 1.0851},
        {"stopLossPoint", 40},  {"stopProfitPoint", "60"}, {"isBuyinsurance", 1}, {"orderType", "3"}});
    EXPECT_EQ(pending->insuranceType, QStringLiteral("1"));
    EXPECT_EQ(pending->orderMode, QStringLiteral("2"));
    EXPECT_EQ(pending->typeName, QStringLiteral("Limit"));
    EXPECT_EQ(pending->openPrice, QStringLiteral("1.0851"));
    EXPECT_EQ(pending->stopLossPoint, QStringLiteral("40"));
    EXPECT_EQ(pending->stopProfitPoint, QStringLiteral("60"));
    EXPECT_EQ(pending->isBuyinsurance, 1);
    EXPECT_EQ(pending->orderType, 3);
}

} // namespace
