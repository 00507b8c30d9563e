/*
 * Drives a pending order through quotes, time formatting and grouping, and compares the resulting
 * texts. A quote first has to match the order's code; its prices are then copied, and the margin
 * is recomputed only if LTPublicData's product cache knows that code. The quote test therefore
 * needs USDJPY to be absent from the shared cache at its start, and adds it halfway.
 */
#include "model/GuadanMO.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"

#include "foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <ctime>

namespace {
// Its leverage of 10 differs from the product's 100, and its margin of 7.7 fits neither, so a test
// can tell which value was used.
std::shared_ptr<GuadanMO> order()
{
    return GuadanMO::objWithDict(QJsonDocument::fromJson(
        R"({"orderId":"1","type":"1","code":"USDJPY","excode":"QORVEX","orderNumber":"0.5","entrustPrice":"150",
            "lever":"10","buyMoney":"7.7","stopLossPoint":20})").toVariant().toMap());
}

QuotationMO quote(const char* code)
{
    QuotationMO q;
    q.code = QString::fromLatin1(code);
    q.sell = "151";
    q.buy = "151.02";
    q.margin = "0.3";
    q.mp = "0.2%";
    return q;
}
} // namespace

TEST(GuadanMO, FollowsQuotesAndRecomputesTheMarginAtTheLimitPrice)
{
    const auto mo = order();
    mo->reloadGuadanMoWithMo(quote("EURUSD"));
    EXPECT_TRUE(mo->sell.isEmpty());

    mo->reloadGuadanMoWithMo(quote("USDJPY"));  // no product details: only the prices move
    EXPECT_EQ(mo->sell, "151");
    EXPECT_EQ(mo->buy, "151.02");
    EXPECT_EQ(mo->mp, "0.2%");
    EXPECT_EQ(mo->buyMoney, "7.7");

    auto pmo = ProductInfoMO::objWithDict(QJsonDocument::fromJson(
        R"({"code":"USDJPY","lever":"100","specs":[{"weight":"1000"}],
            "marginFormula":{"marginSymbol":"USDJPY","marginReverse":1}})").toVariant().toMap());
    LTPublicData::sharedData().pmoCache.insert("USDJPY", pmo);
    // Using the order's own leverage of 10 would give 33.33, and the quoted sell price of 151
    // would give 3.31; 3.33 proves the product's leverage and the limit price.
    mo->reloadGuadanMoWithMo(quote("USDJPY"));
    // 0.5 × 100 × 1000 / 100 (the product's leverage) / 150 = 3.3333...
    EXPECT_EQ(mo->buyMoney, "3.33");
    EXPECT_EQ(mo->buyMoney_ftm(), "3.33");
}

TEST(GuadanMO, OrderTimesInSecondsOrMilliseconds)
{
    qputenv("TZ", "UTC");
    // The C library keeps the zone it has read, so the changed TZ takes effect here.
    tzset();
    const auto mo = order();
    mo->entrustTime = "1700000000";
    const QString seconds = mo->entrustTime_ftm();
    mo->entrustTime = "1700000000999";
    // The extra 999 milliseconds must not change the text: both forms mean the same minute.
    EXPECT_EQ(mo->entrustTime_ftm(), seconds);
    EXPECT_EQ(seconds, "14/11/2023 22:13");
    mo->expireTime = "1700003600";
    EXPECT_EQ(mo->expireTime_ftm(), "14/11/2023 23:13");
}

// A stop distance of 20 points is kept, but no price is derived from it.
TEST(GuadanMO, HasNoComputedStopPrices)
{
    const auto mo = order();
    EXPECT_EQ(mo->stopLossPoint, 20);
    EXPECT_EQ(mo->stopLossPrice(), "");
    EXPECT_EQ(mo->stopProfitPrice(), "");
    EXPECT_TRUE(mo->isSell());
    EXPECT_EQ(mo->onlykey(), "QORVEX|USDJPY");
    EXPECT_EQ(mo->onlyKey(), "QORVEX|USDJPY");
    mo->buyMoney.clear();
    EXPECT_EQ(mo->buyMoney_ftm(), "0.00");
}

// Groups follow the first appearance of their code, not the alphabet: B, A, B becomes B, B, A,
// with the two B orders in their old sequence. The nested form returns one group per code, so two.
TEST(GuadanMO, GroupsByCode)
{
    GuadanMO::List list;
    for (const char* code : {"B", "A", "B"}) {
        auto mo = std::make_shared<GuadanMO>();
        mo->code = QString::fromLatin1(code);
        list.append(mo);
    }
    const auto flat = GuadanMO::sortByProductName1D(list);
    ASSERT_EQ(flat.size(), 3);
    EXPECT_EQ(flat[0], list[0]);
    EXPECT_EQ(flat[1], list[2]);
    EXPECT_EQ(flat[2], list[1]);
    EXPECT_EQ(GuadanMO::sortByProductName(list).size(), 2);
}
