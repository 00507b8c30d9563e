/*
 * Checks the trading arithmetic and choices of ProductInfoMO: lot limits, specification and
 * leverage lookups, margin, stop prices and the quote record. Products are parsed from JSON
 * literals and mostly asked directly. Margin also reads conversion quotes from
 * LTPublicData::sharedData(), the built-in lot limit depends on its trade mode, and the quote
 * record falls back on its product list. Tests that need such state set it before the call.
 */
#include "support/CaseNames.h"
#include "foundation/Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"

#include "foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {

// The product is not entered in the hub, so a test that needs a quote or a listed product adds it
// separately.
std::shared_ptr<ProductInfoMO> productInfoProduct(const char* json)
{
    return ProductInfoMO::objWithDict(QJsonDocument::fromJson(QByteArray(json)).toVariant().toMap());
}

QString fourPlaces(const Decimal& d) { return d.rounded(4, Decimal::RoundingMode::Plain).toString(); }

// A product of 1000 units per hundredth of a lot.
const char* kUsdJpy = R"({"code":"USDJPY","sell":"150.000","buy":"150.020","pointStep":"0.001","calculatePoint":10,
    "lever":"100","specs":[{"id":"11","weight":"1000","price":"100","sxf":"5","minNumber":"0.01","maxNumber":"50"},
                           {"id":"12","weight":"1000","price":"500","sxf":"10"}],
    "minNumbers":["0.01","0.1","","1"]})";

} // namespace

TEST(ProductInfoMO, WithoutSpecificationsUsesBuiltInLimits)
{
    const auto mo = productInfoProduct(R"({"code":"X","specs":[]})");
    // With no specification to read, the smallest lot follows the trade mode: 0.01 in the new one,
    // 1 in the old. The largest lot is checked in the old mode only.
    LTPublicData::sharedData().isNewTradeMode = true;
    EXPECT_EQ(mo->minLot(), "0.01");
    LTPublicData::sharedData().isNewTradeMode = false;
    EXPECT_EQ(mo->minLot(), "1");
    EXPECT_EQ(mo->maxLot(), "10000");
    // Margin, volume and amount lookup have no fallback: they give zero, an empty text and a null
    // pointer, so specsMoWithAmount needs a null check when specs may be empty.
    EXPECT_TRUE(mo->marginWithLot(Decimal(1), Decimal(100), false, "1.1").isZero());
    EXPECT_EQ(mo->volumeWithLot(1), "");
    EXPECT_EQ(mo->specsMoWithAmount("100"), nullptr);
}

TEST(ProductInfoMO, LotLimitsAndChoices)
{
    WQLanguage::setLanguage("en-US");
    const auto mo = productInfoProduct(kUsdJpy);
    // The limits 0.01 and 50 come from the first specification, and both are themselves valid
    // lots.
    EXPECT_FALSE(mo->isErrorLot(0.01));
    EXPECT_FALSE(mo->isErrorLot(50));
    EXPECT_TRUE(mo->isErrorLot(0.009));
    EXPECT_TRUE(mo->isErrorLot(50.01));
    EXPECT_DOUBLE_EQ(mo->curLotWithIdx(1), 0.1);
    EXPECT_DOUBLE_EQ(mo->curLotWithIdx(2), 0.01);   // an empty choice counts as 0
    EXPECT_DOUBLE_EQ(mo->curLotWithIdx(99), 0.01);
    mo->minNumbers = {"0.001"};
    EXPECT_DOUBLE_EQ(mo->curLotWithIdx(0), 0.01);   // never below the minimum lot
    // 0.07 lot is 7 hundredths of 1000 units each, so 7000. The space before the unit stays even
    // when the unit is empty.
    EXPECT_EQ(mo->volumeWithLot(0.07), "7000 ");
    mo->unit = "USD";
    EXPECT_EQ(mo->volumeWithLot(0.1), "10000 USD");

    // The empty choice gets no row, so row 1 is the third entry: 1 lot, or 100 × 1000 = 100000
    // units. Row numbers therefore need not match indexes into minNumbers.
    mo->minNumbers = {"0.01", "", "1"};
    const QVariantList rows = mo->lotsLRList();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].toMap().value("DKStr_Left").toString(), "1");
    EXPECT_EQ(rows[1].toMap().value("DKStr_Right").toString(), "100000 USD");
}

TEST(ProductInfoMO, SpecificationLookups)
{
    const auto mo = productInfoProduct(kUsdJpy);
    EXPECT_EQ(mo->specsMoWithProductId("12")->ID, "12");
    // An unknown id, empty id or unknown price falls back to the first specification instead of
    // failing, so a caller cannot tell a miss from a match on the first.
    EXPECT_EQ(mo->specsMoWithProductId("99")->ID, "11");
    EXPECT_EQ(mo->specsMoIdxWithProductId("12"), 1);
    EXPECT_EQ(mo->specsMoIdxWithProductId(""), 0);
    EXPECT_EQ(mo->specsMoWithPrice("500")->ID, "12");
    EXPECT_EQ(mo->specsMoIdxWithPrice("nope"), 0);
    // The amount must cover price plus sxf: 500 + 10 = 510 just reaches the second specification,
    // while 509.99 leaves only the first at 105.
    EXPECT_EQ(mo->specsMoWithAmount("510")->ID, "12");
    EXPECT_EQ(mo->specsMoWithAmount("509.99")->ID, "11");
    EXPECT_EQ(mo->specsMoWithAmount("50")->ID, "11");    // nothing affordable: the first
    EXPECT_EQ(mo->specsMoWithAmount("")->ID, "11");
    EXPECT_EQ(mo->specs[0]->sxfRate().toString(), "1");
}

TEST(ProductInfoMO, LeverageChoices)
{
    // The "(default)" mark is language text, so the language is fixed before the rows are built.
    WQLanguage::setLanguage("en-US");
    const auto mo = productInfoProduct(R"({"lever":"100","levers":[{"lever":"50"},{"lever":"100","isDefault":true},{"lever":""}]})");
    const QVariantList rows = mo->levelLRList();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].toMap().value("DKStr_Left").toString(), "1 : 100 (default)");
    EXPECT_EQ(rows[1].toMap().value("DKStr_Right").toString(), "");
    EXPECT_EQ(mo->levelLRList_credit().size(), 2);
    EXPECT_EQ(mo->defaultCreditLeverIdx(), 1);
    EXPECT_EQ(mo->curLeverWithIdx("100"), 1);
    EXPECT_EQ(mo->curLeverWithIdx("7"), 0);
    // An index past the end gives an empty text rather than reading outside the list.
    EXPECT_EQ(mo->leverWithIdx(3), "");

    EXPECT_EQ(mo->creditLever(), "100");   // the default when none is chosen
    // The second argument picks which choice is saved: true marks the credit leverage, false the
    // ordinary one and also sets lever.
    mo->saveLeverWithIdx(0, true);
    EXPECT_TRUE(mo->levers[0]->creditChoosed);
    EXPECT_FALSE(mo->levers[1]->creditChoosed);
    EXPECT_EQ(mo->creditLever(), "50");
    mo->saveLeverWithIdx(1, false);
    EXPECT_EQ(mo->lever, "100");
    // The lever was already "100" before this save, so the mark is what shows that the call took
    // effect.
    EXPECT_TRUE(mo->levers[1]->choosed);

    const auto plain = productInfoProduct(R"({"lever":"200","levers":[{"lever":"10"},{"lever":"20"},{"lever":"30"}]})");
    // With no default among three choices the result is 3, the list's size, which is not a valid
    // index and stands for "none".
    EXPECT_EQ(plain->defaultCreditLeverIdx(), 3);
    EXPECT_EQ(plain->creditLever(), "");
    // Saving the "no default" index past the list chooses nothing and keeps the leverage in use.
    plain->saveLeverWithIdx(plain->defaultCreditLeverIdx(), false);
    EXPECT_EQ(plain->lever, "200");
    for (const auto& l : plain->levers) EXPECT_FALSE(l->choosed);
    // A product without a list of leverages still offers one row, made from its own lever.
    EXPECT_EQ(productInfoProduct(R"({"lever":"200"})")->levelLRList().value(0).toMap().value("DKStr_Left").toString(), "1 : 200");
}

TEST(ProductInfoMO, CreditLeverFromTheServerIsKept)
{
    // Here the sent value "20" competes with a choice marked as chosen at 50; the sent value wins
    // and is also what gets written back.
    const auto mo = productInfoProduct(R"({"creditLever":"20","levers":[{"lever":"50","creditChoosed":true}]})");
    EXPECT_EQ(mo->creditLever(), "20");
    EXPECT_EQ(mo->objToDict().value("creditLever").toString(), "20");
}

namespace {
struct MarginCase {
    const char* formula;   // marginFormula JSON
    bool isSell;
    const char* price;
    const char* lever;
    const char* margin;    // four decimals
};
// Prints a failing case by its rule instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const MarginCase& c) { return os << c.formula; }
} // namespace

class Margin : public ::testing::TestWithParam<MarginCase> {};

TEST_P(Margin, FollowsTheConversionRule)
{
    const MarginCase& c = GetParam();
    // Only the quote put here: the fallback cases need GBPUSD absent from the cache.
    LTPublicData::sharedData().quoCache.clear();
    auto rate = std::make_shared<QuotationMO>();
    rate->code = "EURUSD";
    rate->sell = "1.1000";
    rate->buy = "1.1002";
    LTPublicData::sharedData().quoCache.insert("EURUSD", rate);
    const auto mo = productInfoProduct(kUsdJpy);
    // The rule is set after parsing because the shared product text has none; the other inputs
    // stay equal across the cases.
    mo->marginFormula = QJsonDocument::fromJson(QByteArray(c.formula)).toVariant().toMap();
    // 1 lot of 1000 units per hundredth at the leverage: 100000 / lever.
    EXPECT_EQ(fourPlaces(mo->marginWithLot(Decimal(1), Decimal::fromString(QString::fromLatin1(c.lever)), c.isSell,
                                           QString::fromLatin1(c.price))),
              c.margin);
}

// Each case starts from 100000 / 100 = 1000. Reverse 1 divides by the conversion price and 0
// multiplies. If the symbol is the product itself, the given price is used: 1000 / 150 = 6.6667.
// Otherwise a sell takes the quote's sell and a buy its buy, the opposite of the pip value.
// marginIsMultiply 1 then multiplies by the price: 1000 / 1.1 × 150 = 136363.6364. Without a
// cached quote the rule's own buy and sell are used. A zero price or leverage gives 0.
INSTANTIATE_TEST_SUITE_P(Rules, Margin, ::testing::Values(
    MarginCase{R"({})", false, "150", "100", "1000"},
    MarginCase{R"({"marginSymbol":"USDJPY","marginReverse":1})", false, "150", "100", "6.6667"},
    MarginCase{R"({"marginSymbol":"USDJPY","marginReverse":0})", false, "150", "100", "150000"},
    MarginCase{R"({"marginSymbol":"EURUSD","marginReverse":0})", true, "150", "100", "1100"},
    MarginCase{R"({"marginSymbol":"EURUSD","marginReverse":0})", false, "150", "100", "1100.2"},
    MarginCase{R"({"marginSymbol":"EURUSD","marginReverse":1,"marginIsMultiply":1})", true, "150", "100", "136363.6364"},
    MarginCase{R"({"marginSymbol":"GBPUSD","marginReverse":0,"buy":"1.25","sell":"1.24"})", false, "150", "100", "1250"},
    MarginCase{R"({"marginSymbol":"GBPUSD","marginReverse":0,"buy":"1.25","sell":"1.24"})", true, "150", "100", "1240"},
    MarginCase{R"({"marginSymbol":"GBPUSD","marginIsMultiply":2,"buy":"2"})", false, "150", "100", "2000"},
    MarginCase{R"({"marginSymbol":"GBPUSD","marginReverse":1,"buy":"0"})", false, "150", "100", "0"},
    MarginCase{R"({"marginSymbol":"USDJPY","marginReverse":1})", false, "0", "100", "0"},
    MarginCase{R"({})", false, "150", "0", "0"}), TestSupport::CaseByFields());

TEST(ProductInfoMO, MinimumMarginIsTheMinimumLotSoldAtTheBid)
{
    const auto mo = productInfoProduct(kUsdJpy);
    mo->marginFormula = {{"marginSymbol", "USDJPY"}, {"marginReverse", 1}};
    // 0.01 lot: 1000 / 100 = 10, divided by the bid 150.
    EXPECT_EQ(fourPlaces(mo->minMargin()), "0.0667");
    // The double overload with the same lot, leverage and price must agree with what minMargin
    // found.
    EXPECT_DOUBLE_EQ(mo->marginWithLot(0.01, 100.0, true, "150"), 10.0 / 150.0);
}

TEST(ProductInfoMO, StopPriceFromPips)
{
    // One pip is pointStep × calculatePoint = 0.0001, so 20 pips are 0.002 and the stops lie at
    // 1.09800 and 1.10200. The stop is below the reference exactly when isSell and isLoss differ.
    const auto mo = productInfoProduct(R"({"sell":"1.10000","pointStep":"0.00001","calculatePoint":10})");
    struct { bool isSell, isLoss; const char* out; } cases[] = {
        {false, true, "1.09800"},  // a buy's stop loss lies below
        {false, false, "1.10200"},
        {true, true, "1.10200"},
        {true, false, "1.09800"},  // a sell's take profit lies below
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProductInfoMO::stopPriceCaculate("1.10000", *mo, 20, c.isSell, c.isLoss), c.out);
    // At distance 0 the reference comes back as written, without padding to five decimals, and the
    // placeholder "-" passes through unchanged.
    EXPECT_EQ(ProductInfoMO::stopPriceCaculate("1.1", *mo, 0, false, true), "1.1");
    EXPECT_EQ(ProductInfoMO::stopPriceCaculate("-", *mo, 20, false, true), "-");
    // A reference that is no price gives no stop, at any distance.
    for (const char* ref : {"", "inf", "abc"})
        for (double pips : {0.0, 20.0}) EXPECT_EQ(ProductInfoMO::stopPriceCaculate(ref, *mo, pips, false, true), "") << ref;
}

TEST(ProductInfoMO, PipsOfAStopPrice)
{
    const auto mo = productInfoProduct(R"({"sell":"1.10000","pointStep":"0.00001","calculatePoint":10})");
    // (1.1 - 1.098) / 0.0001 = 20. The sign tells the side: a buy's stop loss above the reference
    // counts as -20, and fractions of a pip are kept.
    EXPECT_DOUBLE_EQ(ProductInfoMO::stopPointCaculate("1.09800", 1.1, *mo, false, true), 20.0);
    EXPECT_DOUBLE_EQ(ProductInfoMO::stopPointCaculate("1.10200", 1.1, *mo, false, true), -20.0);
    EXPECT_DOUBLE_EQ(ProductInfoMO::stopPointCaculate("1.10123", 1.1, *mo, true, true), 12.3);
    EXPECT_DOUBLE_EQ(ProductInfoMO::stopPointCaculate("1.09877", 1.1, *mo, true, false), 12.3);
    // With calculatePoint 0 a pip has no size, so the answer is 0 instead of a division by zero.
    mo->calculatePoint = 0;
    EXPECT_DOUBLE_EQ(ProductInfoMO::stopPointCaculate("1.09800", 1.1, *mo, false, true), 0.0);
}

TEST(ProductInfoMO, QuoteRecordTakesItsPricesOrTheListedOnes)
{
    auto listed = std::make_shared<QuotationMO>();
    listed->code = "USDJPY";
    listed->buy = "151";
    listed->sell = "150.9";
    LTPublicData::sharedData().setProducts({listed});
    const auto mo = productInfoProduct(kUsdJpy);
    // The product's own price comes first, although the listed quote says 151.
    EXPECT_EQ(mo->quoMo()->buy, "150.020");
    // Clearing buy alone makes both prices come from the listed quote: sell becomes 150.9 even
    // though the product still holds 150.000. The pair is taken from one source, so the two prices
    // are not mixed.
    mo->buy.clear();
    const auto q = mo->quoMo();
    EXPECT_EQ(q->excode, "QORVEX");
    EXPECT_EQ(q->buy, "151");
    EXPECT_EQ(q->sell, "150.9");
    EXPECT_EQ(mo->onlyKey(), "QORVEX|USDJPY");
}
