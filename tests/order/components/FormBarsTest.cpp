// The direction switch, the ratio bar and the confirm bar.
#include "support/CaseNames.h"
#include "OrderFixture.h"

#include "order/components/BuyTypeRateView.h"
#include "order/components/MarketBuyTypeView.h"
#include "order/components/MarketConfirmView.h"

#include "foundation/QtPrinters.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

namespace {
// Going through text keeps an amount such as 12.99996 exact, which a binary double could not; the
// rounding cases below depend on it.
Decimal dec(const char* text) { return Decimal::fromString(QString::fromLatin1(text)); }
}

// ---------------------------------------------------------------- direction switch

TEST_F(OrderTest, TheSwitchShowsLivePricesOfItsOwnProduct)
{
    MarketBuyTypeView view(QRectF(0, 0, 216, 42));
    auto mo = productFromJson(R"({"code":"EURUSD","sell":"1.0850","buy":"1.0852"})");
    view.setCurMo(mo);
    EXPECT_EQ(view.sellBtn->title(), "Sell\n1.0850");
    // Quotes reach the view through the shared hub, so it must match the product code itself. The
    // GBPUSD quote has to leave the EURUSD titles at their first prices.
    hub().deliverQuote(quote(QStringLiteral("GBPUSD"), QStringLiteral("1.3"), QStringLiteral("1.4")));
    EXPECT_EQ(view.buyBtn->title(), "Buy\n1.0852");
    hub().deliverQuote(quote(QStringLiteral("EURUSD"), QStringLiteral("1.0900"), QStringLiteral("1.0902")));
    EXPECT_EQ(view.sellBtn->title(), "Sell\n1.0900");
    EXPECT_EQ(view.buyBtn->title(), "Buy\n1.0902");
    // The view writes the quote into the very record the test still holds, so other holders of
    // that record see the new price too.
    EXPECT_EQ(mo->buy, "1.0902");

    view.setType(3);  // pending-order forms never show prices, but the record still follows
    hub().deliverQuote(quote(QStringLiteral("EURUSD"), QStringLiteral("1.1000"), QStringLiteral("1.1002")));
    EXPECT_EQ(view.sellBtn->title(), "Sell limit");
    EXPECT_EQ(mo->sell, "1.1000");
}

TEST_F(OrderTest, PressingASideReportsItEvenWhenAlreadyChosen)
{
    MarketBuyTypeView view(QRectF(0, 0, 216, 42));
    QList<bool> told;
    view.typeChangeAction = [&](bool isSell) { told << isSell; };
    // No side is set beforehand, so this first press must report even when sell is the side the
    // view starts with.
    view.changeType(view.sellBtn);
    view.changeType(view.buyBtn);
    EXPECT_EQ(told, (QList<bool>{true, false}));
    EXPECT_FALSE(view.isSell());
}

TEST_F(OrderTest, TheCopyOrderSwitchShowsOnlyTheChosenSideAndIgnoresPresses)
{
    MarketBuyTypeView view(QRectF(0, 0, 216, 42));
    view.setType(6);
    view.setIsSell(false);
    int calls = 0;
    // The handler is attached after setIsSell, so the counter covers the press alone.
    view.typeChangeAction = [&](bool) { ++calls; };
    view.changeType(view.sellBtn);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(view.sellBtn->isHidden());
    EXPECT_FALSE(view.buyBtn->isHidden());
    // With the other side hidden, the remaining button takes the full 216 of the view.
    EXPECT_EQ(view.buyBtn->width(), 216);
}

TEST_F(OrderTest, NotDealableGreysBothSidesUntilCleared)
{
    MarketBuyTypeView view(QRectF(0, 0, 216, 42));
    view.setCurMo(productFromJson(R"({"code":"EURUSD","sell":"1.0850","buy":"1.0852"})"));
    view.setIsNoDeal(true);
    EXPECT_FALSE(view.sellBtn->isEnabled());
    // The price goes from the title together with the enabled state, although the view still holds
    // the record.
    EXPECT_EQ(view.sellBtn->title(), "Sell");
    view.setIsNoDeal(false);
    EXPECT_TRUE(view.buyBtn->isEnabled());
    // The price returns without another setCurMo, so the flag must not drop or alter the record.
    EXPECT_EQ(view.sellBtn->title(), "Sell\n1.0850");
}

// ---------------------------------------------------------------- ratio bar

TEST_F(OrderTest, TheRatioBarRoundsTheSharesAndSizesTheSegments)
{
    BuyTypeRateView view(QRectF(0, 0, 200, 21));
    EXPECT_EQ(view.sellRateLab->text(), "");
    view.setPmo(productFromJson(R"({"code":"EURUSD","buyRate":"62.4"})"));
    EXPECT_EQ(view.buyRateLab->text(), "62%");
    EXPECT_EQ(view.sellRateLab->text(), "38%");
    // The width comes from the unrounded share: 200 * 0.376 = 75.2, cut to 75. The rounded label,
    // 38 %, would give 76.
    EXPECT_EQ(view.sellRateView->width(), 75);  // 37.6 % of 200
    EXPECT_FALSE(view.sellRateView->isHidden());
    EXPECT_TRUE(view.buyRateView->isHidden());
    view.setIsSell(false);
    EXPECT_TRUE(view.sellRateView->isHidden());
    EXPECT_FALSE(view.buyRateView->isHidden());
    EXPECT_EQ(view.buyRateLab->textColor(), DayNightThemeManager::sharedData().Dark_Title());

    // An empty rate counts as an even split, so the labels read 50% and the sell segment takes 100
    // of 200.
    view.setPmo(productFromJson(R"({"code":"EURUSD","buyRate":""})"));
    EXPECT_EQ(view.buyRateLab->text(), "50%");
    EXPECT_EQ(view.sellRateView->width(), 100);
}

// ---------------------------------------------------------------- confirm bar

struct TotalCase { const char* amount; const char* shown; };
class Totals : public OrderTest, public ::testing::WithParamInterface<TotalCase> {};
TEST_P(Totals, PrintFourDecimalsThenRoundDownToCents)
{
    MarketConfirmView bar(QRectF(0, 0, 248, 105));
    // The two fees are equal and the flag is false, so nothing but the amount varies between the
    // cases.
    bar.refreshAmount(dec(GetParam().amount), dec("1"), dec("1"), false);
    EXPECT_EQ(bar.totalLab->text(), QStringLiteral("Total ") + GetParam().shown);
}
// The two steps matter for 12.99996: four decimals give 13.0000, and rounding down then keeps
// $13.00, where rounding down at once would print $12.99. 12.3456 is unchanged by the first step
// and loses its last two digits in the second.
INSTANTIATE_TEST_SUITE_P(Cases, Totals, ::testing::Values(TotalCase{"12.3456", "$12.34"}, TotalCase{"12.99996", "$13.00"},
                                                          TotalCase{"7", "$7.00"}, TotalCase{"0", "$0.00"}), TestSupport::CaseByFields());

TEST_F(OrderTest, ADiscountedFeeIsFollowedByTheStruckFullFee)
{
    MarketConfirmView bar(QRectF(0, 0, 248, 105));
    bar.refreshAmount(dec("10"), dec("1.5"), dec("3"), false);
    // The plain text runs both fees together because the strike is an attribute, not a character;
    // the checks below therefore read the attributes.
    EXPECT_EQ(bar.feeLab->text(), "Fee $1.50$3.00");
    ASSERT_TRUE(bar.feeLab->attributedStringValue().has_value());
    const LTAttributedString& fee = *bar.feeLab->attributedStringValue();
    // "Fee " fills indexes 0 to 3 and the dollar sign is at 4, so index 5 is the first digit of
    // the charged fee. The last character belongs to the full fee.
    EXPECT_EQ(fee.attributesAt(5).foregroundColor, DayNightThemeManager::sharedData().Blue_Title());
    EXPECT_TRUE(fee.attributesAt(fee.length() - 1).strikethroughStyle.has_value());

    // Equal fees mean no discount, so no second amount follows.
    bar.refreshAmount(dec("10"), dec("2"), dec("2"), false);
    EXPECT_EQ(bar.feeLab->text(), "Fee $2.00");
    // The flag overrides both fees, and the zero is printed without decimals.
    bar.refreshAmount(dec("10"), dec("2"), dec("3"), true);
    EXPECT_EQ(bar.feeLab->text(), "Fee $0");
}

TEST_F(OrderTest, TheNewTradeModeHidesTheFeeLine)
{
    // The mode is set before the bar is built, so it holds both during construction and in the
    // refresh.
    hub().isNewTradeMode = true;
    MarketConfirmView bar(QRectF(0, 0, 248, 74));
    bar.refreshAmount(dec("10"), dec("2"), dec("3"), false);
    EXPECT_TRUE(bar.feeLab->isHidden());
}

TEST_F(OrderTest, NotDealableResetsTheTotalsAndSurvivesAThemeChange)
{
    MarketConfirmView bar(QRectF(0, 0, 248, 105));
    bar.setType(3);
    // Non-zero values and a true flag go in first, so that the reset shows in both amount() and
    // isQuan().
    bar.refreshAmount(dec("10"), dec("2"), dec("3"), true);
    bar.setIsNoDeal(true);
    EXPECT_FALSE(bar.confirmBtn->isEnabled());
    EXPECT_EQ(bar.totalLab->text(), "-");
    EXPECT_EQ(bar.confirmBtn->title(), "Market closed");
    EXPECT_TRUE(bar.amount().isZero());
    EXPECT_FALSE(bar.isQuan());
    // A theme change draws the texts again; it must draw them from the reset state and not bring
    // back the total of 10 or the normal button title.
    bar.changeThemeColor();
    EXPECT_EQ(bar.totalLab->text(), "-");
    EXPECT_EQ(bar.confirmBtn->title(), "Market closed");
}

TEST_F(OrderTest, APressReportsTheKindAndKindFiveHasNoButton)
{
    MarketConfirmView bar(QRectF(0, 0, 248, 105));
    QList<uint> kinds;
    // No handler is attached yet, so this press must pass without effect; recording starts with
    // the next line.
    bar.confirmAction();
    bar.createOrderAction = [&](uint k) { kinds << k; };
    for (uint k : {0u, 3u, 6u, 8u}) {
        bar.setType(k);
        bar.confirmAction();
    }
    EXPECT_EQ(kinds, (QList<uint>{0, 3, 6, 8}));
    bar.setType(5);
    // Recolouring the bar must not show the button again for kind 5.
    bar.changeThemeColor();
    EXPECT_TRUE(bar.confirmBtn->isHidden());
}
