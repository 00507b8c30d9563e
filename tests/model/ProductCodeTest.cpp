/*
 * Checks pip values, closing times, session texts and quote records of ProductCodeMO. The inputs
 * are mostly shared state: helpers put symbol records and quotes into the tables of
 * LTPublicData::sharedData(), and the code under test looks them up there by code. The pip tests
 * then change those tables, or records inside them, between calls and expect the next answer to
 * follow. The time tests drive a manual clock, which has to be set before the call that reads it.
 */
#include "support/CaseNames.h"
#include "foundation/Decimal.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "platform/Clock.h"

#include "foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <ctime>
#include <ostream>

namespace {

// The returned pointer and the hub's entry are the same record, so a test that edits one edits the
// other. Calling it again with a code already present replaces the entry with a new record.
std::shared_ptr<ProductCodeMO> productCodeSymbol(const char* json)
{
    auto mo = ProductCodeMO::objWithDict(QJsonDocument::fromJson(QByteArray(json)).toVariant().toMap());
    LTPublicData::sharedData().codeSysbolCache.insert(mo->code, mo);
    return mo;
}

// Puts a new quote object under the code each time. That differs from editing the cached quote in
// place, and the tests below exercise both, since a lookup that remembers a pointer could miss one
// of them.
void productCodeQuote(const char* code, const char* sell, const char* buy)
{
    auto q = std::make_shared<QuotationMO>();
    q->code = QString::fromLatin1(code);
    q->sell = QString::fromLatin1(sell);
    q->buy = QString::fromLatin1(buy);
    LTPublicData::sharedData().quoCache.insert(q->code, q);
}

struct PipCase {
    const char* code;
    const char* yk;
    const char* lot;
    bool isSell;
    bool newTradeMode;
    const char* value;  // four decimals
};
// GoogleTest finds this operator through the type's namespace and uses it to print a failing case
// readably.
std::ostream& operator<<(std::ostream& os, const PipCase& c)
{
    return os << c.code << (c.isSell ? " sell" : " buy") << (c.newTradeMode ? " new" : " old");
}

} // namespace

// Serves both the table-driven test and the plain TEST_F ones. The latter run once each and must
// not call GetParam.
class PipValue : public ::testing::TestWithParam<PipCase> {
protected:
    // Restores the records and quotes before each test, as several tests edit or remove them. The
    // trade mode is not set here, so each test sets it itself. EURUSD has no conversion symbol,
    // USDJPY converts through itself, and AUDNZD names NZDUSD, for which no quote is added.
    void SetUp() override
    {
        productCodeSymbol(R"({"code":"EURUSD","plSymbol":""})");
        productCodeSymbol(R"({"code":"USDJPY","plSymbol":"USDJPY"})");
        productCodeSymbol(R"({"code":"XAUJPY","plSymbol":"USDJPY","reverse":0})");
        productCodeSymbol(R"({"code":"EURGBP","plSymbol":"GBPUSD","reverse":1})");
        productCodeSymbol(R"({"code":"AUDNZD","plSymbol":"NZDUSD","reverse":1})");
        productCodeSymbol(R"({"code":"ZERO","plSymbol":"ZEROQ","reverse":0})");
        productCodeQuote("USDJPY", "150", "150.02");
        productCodeQuote("GBPUSD", "1.25", "1.2502");
        productCodeQuote("ZEROQ", "0", "0");
    }
    // The pip value of 0.1 lot of USDJPY at a contract of 1,000, to four places.
    static QString usdJpyPip()
    {
        // In the old trade mode this is 1000 × 0.1 = 100 converted at the bid: 100 / 150 gives
        // 0.6667.
        return ProductCodeMO::onePipTakeAmount(QStringLiteral("USDJPY"), Decimal(1000), Decimal::fromString(u"0.1"), false)
            .rounded(4, Decimal::RoundingMode::Plain)
            .toString();
    }
};

TEST_P(PipValue, ConvertsThroughTheProfitSymbol)
{
    // The result is rounded before comparing because a division such as 100 / 150 has no finite
    // decimal form.
    const PipCase& c = GetParam();
    LTPublicData::sharedData().isNewTradeMode = c.newTradeMode;
    const Decimal v = ProductCodeMO::onePipTakeAmount(QString::fromLatin1(c.code), Decimal::fromString(c.yk),
                                                      Decimal::fromString(c.lot), c.isSell);
    EXPECT_EQ(v.rounded(4, Decimal::RoundingMode::Plain).toString(), c.value);
}

// The amount starts as yk × lot, times 100 in the new trade mode. Reverse 0 divides by the
// conversion price: XAUJPY gives 1000 × 0.1 × 100 / 150 = 66.6667. Reverse 1 multiplies: EURGBP
// gives 10 × 1 × 100 × 1.25 = 1250. USDJPY has no reverse key and divides. An unknown or empty
// code gives 0.
INSTANTIATE_TEST_SUITE_P(Symbols, PipValue, ::testing::Values(
    PipCase{"EURUSD", "1", "1", false, false, "1"},
    PipCase{"EURUSD", "1", "0.07", false, true, "7"},
    PipCase{"USDJPY", "1000", "0.1", false, false, "0.6667"},   // a buy reads the bid
    PipCase{"USDJPY", "1000", "0.1", true, false, "0.6666"},    // a sell reads the ask
    PipCase{"XAUJPY", "1000", "0.1", false, true, "66.6667"},
    PipCase{"EURGBP", "10", "1", false, true, "1250"},
    PipCase{"EURGBP", "10", "1", true, true, "1250.2"},
    PipCase{"AUDNZD", "10", "1", false, true, "10"},            // no conversion quote: yk × lot, no factor
    PipCase{"ZERO", "10", "1", false, true, "0"},               // a conversion price of 0
    PipCase{"UNKNOWN", "10", "1", false, true, "0"},
    PipCase{"", "10", "1", false, true, "0"}), TestSupport::CaseByFields());

TEST_F(PipValue, DoubleFormAgreesWithTheDecimalOne)
{
    LTPublicData::sharedData().isNewTradeMode = false;
    // The double overload must land on the same 100 / 150 as the decimal one, here without
    // rounding.
    EXPECT_DOUBLE_EQ(ProductCodeMO::onePipTakeAmountWithCode("USDJPY", 1000, 0.1, false), 100.0 / 150.0);
    const auto usdjpy = LTPublicData::sharedData().codeMoWitCode("USDJPY");
    // Here the conversion price is passed in rather than looked up: 100 / 200 = 0.5. An empty
    // price yields 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(usdjpy->onePipTakeAmountWithPrice("200", 1000, 0.1), 0.5);
    EXPECT_DOUBLE_EQ(usdjpy->onePipTakeAmountWithPrice("", 1000, 0.1), 0.0);
}

// Each call answers from the hub's tables as they are then, whatever changed since the last one.
TEST_F(PipValue, FollowsTheHubTablesAsTheyChangeBetweenCalls)
{
    auto& hub = LTPublicData::sharedData();
    hub.isNewTradeMode = false;
    auto pip = [] { return usdJpyPip(); };
    EXPECT_EQ(pip(), "0.6667");
    // The quote's sell field holds the bid, which a buy reads, so this moves the result to 100 /
    // 200. The quote object stays the same; only its content changes.
    hub.quoCache.value(QStringLiteral("USDJPY"))->sell = QStringLiteral("200");
    EXPECT_EQ(pip(), "0.5") << "the conversion price moved in place";
    productCodeQuote("USDJPY", "100", "100.02");
    EXPECT_EQ(pip(), "1") << "a new conversion quote";
    hub.quoCache.remove(QStringLiteral("USDJPY"));
    EXPECT_EQ(pip(), "100") << "no conversion quote: unconverted";
    productCodeQuote("USDJPY", "125", "125");
    EXPECT_EQ(pip(), "0.8") << "the conversion quote back";
    // USDJPY still divides, now by the GBPUSD bid: 100 / 1.25 = 80.
    hub.codeSysbolCache.value(QStringLiteral("USDJPY"))->plSymbol = QStringLiteral("GBPUSD");
    EXPECT_EQ(pip(), "80") << "the record's conversion symbol changed in place";
    productCodeSymbol(R"({"code":"USDJPY","plSymbol":""})");
    EXPECT_EQ(pip(), "100") << "the record replaced by one without conversion";
    hub.codeSysbolCache.clear();
    EXPECT_EQ(pip(), "0") << "the product list cleared";
}

// A pip value kept while the lookup's stamp, the side, the yk and the lots stay the same (as a
// position keeps it) answers like a fresh lookup whatever changed in between: the hub's tables, a
// record or quote changed in place, the trade mode, the side, the yk or the lots.
TEST_F(PipValue, AKeptValueAnswersLikeAFreshLookup)
{
    auto& hub = LTPublicData::sharedData();
    hub.isNewTradeMode = false;
    // Holds the last result with the inputs it was computed from. The known flag marks the first
    // call, since a stamp of 0 alone could not tell an empty memo from a filled one.
    struct Kept {
        quint64 stamp = 0;
        bool sell = false, known = false;
        Decimal yk, lot, value;
    } memo;
    Decimal yk(1000), lot = Decimal::fromString(u"0.1");
    bool sell = false;
    QString code = QStringLiteral("USDJPY");
    auto kept = [&] {
        // The code is not among the compared inputs, so the stamp has to differ when another code
        // leads to another answer, as well as when the hub's data changes. The same source then
        // feeds the calculation, which keeps stamp and value in step.
        const ProductCodeMO::PipTakeSource source = ProductCodeMO::pipTakeSource(code);
        if (!memo.known || memo.stamp != source.stamp || memo.sell != sell || !memo.yk.sameAs(yk)
            || !memo.lot.sameAs(lot))
            memo = Kept{source.stamp, sell, true, yk, lot, ProductCodeMO::onePipTakeAmount(source, yk, lot, sell)};
        return memo.value;
    };
    // The first round catches a stale memo after a change; the second checks the answer given when
    // nothing has changed since. Comparing texts makes a difference in written form fail as well.
    auto expectSame = [&](const char* when) {
        const Decimal fresh = ProductCodeMO::onePipTakeAmount(code, yk, lot, sell);
        for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(kept().toString(), fresh.toString()) << when;
    };
    expectSame("first");
    hub.quoCache.value(QStringLiteral("USDJPY"))->sell = QStringLiteral("200");
    expectSame("the conversion bid moved in place");
    sell = true;
    expectSame("a sell reads the ask");
    hub.quoCache.value(QStringLiteral("USDJPY"))->buy = QStringLiteral("120");
    expectSame("the conversion ask moved in place");
    hub.isNewTradeMode = true;
    expectSame("the trade mode");
    yk = Decimal(500);
    expectSame("the yk");
    lot = Decimal::fromString(u"0.10");
    expectSame("the same lots written longer");
    lot = Decimal(3);
    expectSame("the lots");
    productCodeQuote("USDJPY", "100", "100.02");
    expectSame("a new conversion quote");
    hub.quoCache.remove(QStringLiteral("USDJPY"));
    expectSame("no conversion quote");
    productCodeQuote("USDJPY", "125", "125");
    // Set while USDJPY is still the current code, so the switch on the next line meets an already
    // edited record.
    hub.codeSysbolCache.value(QStringLiteral("XAUJPY"))->reverse = 1;
    code = QStringLiteral("XAUJPY");
    expectSame("another code");
    hub.codeSysbolCache.value(QStringLiteral("XAUJPY"))->reverse = 0;
    expectSame("the record's direction changed in place");
    hub.codeSysbolCache.value(QStringLiteral("XAUJPY"))->plSymbol = QStringLiteral("GBPUSD");
    expectSame("the record's conversion symbol changed in place");
    // Only the record's own field changes; its key in the hub's table is still XAUJPY, so the
    // lookup keeps finding it.
    hub.codeSysbolCache.value(QStringLiteral("XAUJPY"))->code = QStringLiteral("XAUJPX");
    expectSame("the record's own code changed in place");
    productCodeSymbol(R"({"code":"XAUJPY","plSymbol":""})");
    expectSame("the record replaced by one without conversion");
    hub.codeSysbolCache.clear();
    expectSame("the product list cleared");
}

// A record whose conversion symbol is cleared in place answers unconverted, and goes on doing so
// once the hub drops the quote it used to convert through (that quote is not read again).
TEST_F(PipValue, AConversionClearedInPlaceLetsItsQuoteGo)
{
    auto& hub = LTPublicData::sharedData();
    hub.isNewTradeMode = false;
    auto pip = [] { return usdJpyPip(); };
    EXPECT_EQ(pip(), "0.6667");
    // Without a conversion symbol the amount stays 1000 × 0.1 = 100, so taking the quote away
    // below must make no difference.
    hub.codeSysbolCache.value(QStringLiteral("USDJPY"))->plSymbol.clear();
    EXPECT_EQ(pip(), "100");
    hub.quoCache.remove(QStringLiteral("USDJPY"));
    EXPECT_EQ(pip(), "100");
    productCodeQuote("USDJPY", "125", "125");
    // Naming the symbol again must pick up the new quote, 100 / 125 = 0.8, and not the removed one
    // at 150.
    hub.codeSysbolCache.value(QStringLiteral("USDJPY"))->plSymbol = QStringLiteral("USDJPY");
    EXPECT_EQ(pip(), "0.8");
}

TEST(ProductCodeMO, MarketClosedInsideAnIntervalBoundsIncluded)
{
    // Times are in milliseconds. The clock steps through 999, 1000, 2000 and 2001, so both ends of
    // the first interval and the moments just outside it are tried.
    const auto mo = productCodeSymbol(R"({"code":"X","closeTimes":[{"start":1000,"end":2000},{"start":5000,"end":6000}]})");
    Clock::useManualClock(999);
    EXPECT_FALSE(mo->isClosed_fmt());
    Clock::advance(1);
    EXPECT_TRUE(mo->isClosed_fmt());
    // isClosed_fmt also leaves the interval it found in these two fields, which is what lets it
    // answer after the list is emptied below.
    EXPECT_EQ(mo->close_startTime, 1000);
    EXPECT_EQ(mo->close_endTime, 2000);
    Clock::advance(1000);
    EXPECT_TRUE(mo->isClosed_fmt());
    mo->closeTimes.clear();  // the found interval is reused without the list
    EXPECT_TRUE(mo->isClosed_fmt());
    // At 2001 the remembered interval no longer covers the clock and the list is empty, so the
    // market counts as open.
    Clock::advance(1);
    EXPECT_FALSE(mo->isClosed_fmt());
    // A code the hub has no record for counts as not closed.
    EXPECT_FALSE(LTPublicData::sharedData().isClosedWitCode("none"));
}

TEST(ProductCodeMO, ReopeningTimeAndSessions)
{
    // The expected texts are in local time, so the zone is fixed first; tzset makes the C library
    // take up the new TZ value.
    qputenv("TZ", "UTC");
    tzset();
    // 2023-11-14 22:13:20 UTC = 1700000000 s
    const auto mo = productCodeSymbol(R"({"code":"X","closeTimes":[{"start":1699990000000,"end":1700003600000},
                                                       {"start":1800000000000,"end":1800003600000}],
                              "times":[{"startTime":1700000000000,"endTime":1700003600000},
                                       {"startTime":1700010000000,"endTime":1700013600999}]})");
    Clock::useManualClock(1700000000000);
    // The clock lies in the first closed interval, and its end, an hour later, is the reopening
    // time.
    EXPECT_EQ(mo->closeOpenTimeStr(), "14/11/2023 23:13");
    Clock::useManualClock(1750000000000);
    // Outside the closed intervals the text is a single space, whereas tradeTimeStr gives an empty
    // string when there are no sessions.
    EXPECT_EQ(mo->closeOpenTimeStr(), " ");
    // Sessions show hours and minutes only: 02:00:00.999 is cut to 02:00. The second session falls
    // on the next day, which the text does not show.
    EXPECT_EQ(mo->tradeTimeStr(), "22:13~23:13,01:00~02:00");
    mo->times.clear();
    EXPECT_EQ(mo->tradeTimeStr(), "");
    mo->closeTimes.clear();
    EXPECT_EQ(mo->closeOpenTimeStr(), " ");
}

TEST(ProductCodeMO, QuoteRecordIsTheListedOneOrANewOne)
{
    // 1500 lies inside the closed interval, and the new record's isClosed and tradeFlag are
    // expected for that state.
    Clock::useManualClock(1500);
    const auto mo = productCodeSymbol(R"({"code":"X","name":"Ex","closeTimes":[{"start":1000,"end":2000}]})");
    const auto made = mo->quoMo();
    EXPECT_EQ(made->excode, "QORVEX");
    EXPECT_EQ(made->name, "Ex");
    EXPECT_EQ(made->tradeFlag, 1);
    EXPECT_EQ(made->isClosed, "2");
    auto listed = std::make_shared<QuotationMO>();
    listed->code = "X";
    LTPublicData::sharedData().setProducts({listed});
    // Compares pointers: once a quote with this code is listed, that very object comes back, so
    // changes made through it reach the listed one.
    EXPECT_EQ(mo->quoMo(), listed);
}
