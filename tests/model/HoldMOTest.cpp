/*
 * Checks how a HoldMO position turns an incoming quote into texts: closing price, pips, gross and
 * net profit and stop prices, and also its display texts, derived flags and grouping. A position
 * is filled from a JSON literal or field by field, given quotes through reloadHoldMoWithMo, and
 * compared as exact strings, so decimals and signs count. Product records, conversion quotes and
 * the trade mode live in the LTPublicData singleton, which outlives a single test, so what a test
 * puts there must be in place before its quote arrives. The later tests change inputs between
 * quotes and compare the result with a fresh reckoning, which shows up numbers wrongly carried
 * over from an earlier quote.
 */
#include "support/CaseNames.h"
#include "foundation/Decimal.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/HoldMO.h"
#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "settings/SettingWindow.h"

#include "foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <ostream>
#include <random>

namespace {

// Goes through the same dictionary route as objWithDict's other callers here. A malformed literal
// raises no error at this point: Qt parses it to a null document, whose map is empty, so the
// mistake shows only in later expectations.
std::shared_ptr<HoldMO> hold(const char* json)
{
    return HoldMO::objWithDict(QJsonDocument::fromJson(QByteArray(json)).toVariant().toMap());
}

// Prices are taken as text because the number of decimals matters to the results. An empty sell or
// buy stands for a quote without that price.
QuotationMO holdMOQuote(const char* code, const char* sell, const char* buy)
{
    QuotationMO q;
    q.excode = "QORVEX";
    q.code = QString::fromLatin1(code);
    q.sell = QString::fromLatin1(sell);
    q.buy = QString::fromLatin1(buy);
    q.margin = "0.001";
    // LiveProfit expects this very text on the position afterwards, so the two must be changed
    // together.
    q.mp = "0.1%";
    return q;
}

// Puts a new record under the code, replacing the one an earlier test left there, along with any
// direction or conversion symbol set on it. An empty plSymbol means that profit is not converted
// through another quote.
void symbol(const char* code, const char* plSymbol)
{
    auto mo = std::make_shared<ProductCodeMO>();
    mo->code = QString::fromLatin1(code);
    mo->plSymbol = QString::fromLatin1(plSymbol);
    LTPublicData::sharedData().codeSysbolCache.insert(mo->code, mo);
}

// EURUSD: one pip is 10 × 0.00001; one lot earns yk 1 per pip.
const char* kBuy = R"({"orderId":"501","id":"9","type":"0","code":"EURUSD","excode":"QORVEX","createPrice":"1.10000",
    "orderNumber":"1","yk":"1","calculatePoint":10,"pointStep":0.00001,"fee":"1.5","deferred":"-0.25"})";
// Two lots at yk 1 make each pip worth 2. The empty overnight charge counts as 0 in the net
// profit, which the sell rows below rely on.
const char* kSell = R"({"orderId":"502","type":"1","code":"EURUSD","excode":"QORVEX","createPrice":"1.10200",
    "orderNumber":"2","yk":"1","calculatePoint":10,"pointStep":0.00001,"fee":"0","deferred":""})";

// One quote for one position and the texts it must leave. The expected strings are compared
// character by character, so "10" and "10.00" are different answers.
struct LiveCase {
    const char* position;
    // The new trade mode multiplies the money by 100 and leaves the pips alone: 12.3 pips give
    // 12.30 in the old mode and 1230.00 in the new one.
    bool newTradeMode;
    const char* bid;
    const char* ask;
    const char* currentPrice;
    const char* changePoint;
    const char* gross;
    // Gross less fee plus overnight charge, without padding zeros: 12.30 - 1.5 - 0.25 = 10.55,
    // while a gross of 10.00 with no charges gives "10".
    const char* net;
};
std::ostream& operator<<(std::ostream& os, const LiveCase& c)
{
    // Compares the pointers, not the characters. That works as long as the rows hold kBuy or kSell
    // themselves; a copy of the buy literal would be labelled a sell.
    return os << (c.position == kBuy ? "buy" : "sell") << (c.newTradeMode ? " new" : " old") << " at " << c.bid;
}

} // namespace

class LiveProfit : public ::testing::TestWithParam<LiveCase> {};

TEST_P(LiveProfit, RecomputesFromTheClosingPrice)
{
    const LiveCase& c = GetParam();
    // Both the product record and the trade mode are shared state, so they are set for each row
    // rather than taken as some earlier test left them.
    symbol("EURUSD", "");
    LTPublicData::sharedData().isNewTradeMode = c.newTradeMode;
    const auto mo = hold(c.position);
    mo->reloadHoldMoWithMo(holdMOQuote("EURUSD", c.bid, c.ask));
    EXPECT_EQ(mo->currentPrice, c.currentPrice);
    EXPECT_EQ(mo->changePoint, c.changePoint);
    EXPECT_EQ(mo->realTimeProfitLoss, c.gross);
    EXPECT_EQ(mo->plFeeAmount, c.net);
    // The bid and ask are copied to the position as they came, whichever of them is the closing
    // price.
    EXPECT_EQ(mo->sell, c.bid);
    EXPECT_EQ(mo->buy, c.ask);
    EXPECT_EQ(mo->mp, "0.1%");
}

// First row traced: 1.10123 - 1.10000 = 0.00123, divided by a pip of 0.0001, is 12.3 pips at 1
// each. First sell row: 1.10200 - 1.10150 is 5 pips, at 2 each 10.00. The money is reckoned from
// pips already rounded to one decimal: at 1.100004 the move is 0.04 pips, which becomes 0.0 and so
// 0.00, not 0.04.
INSTANTIATE_TEST_SUITE_P(Positions, LiveProfit, ::testing::Values(
    // A buy is valued at the bid, a sell at the ask.
    LiveCase{kBuy, false, "1.10123", "1.10140", "1.10123", "+12.3", "12.30", "10.55"},
    LiveCase{kBuy, true, "1.10123", "1.10140", "1.10123", "+12.3", "1230.00", "1228.25"},
    LiveCase{kBuy, false, "1.10000", "1.10020", "1.10000", "0.0", "0.00", "-1.75"},
    LiveCase{kBuy, false, "1.09950", "1.09970", "1.09950", "-5.0", "-5.00", "-6.75"},
    LiveCase{kBuy, false, "1.100004", "1.10020", "1.100004", "0.0", "0.00", "-1.75"},
    LiveCase{kBuy, false, "1.099996", "1.10020", "1.099996", "0.0", "0.00", "-1.75"},   // no "-0.0"
    LiveCase{kSell, false, "1.10130", "1.10150", "1.10150", "+5.0", "10.00", "10"},
    LiveCase{kSell, true, "1.10130", "1.10150", "1.10150", "+5.0", "1000.00", "1000"},
    LiveCase{kSell, false, "1.10230", "1.10250", "1.10250", "-5.0", "-10.00", "-10"}), TestSupport::CaseByFields());

// A lot of 0.15 earns 0.15 a pip, so the money profit has a third decimal to round.
const char* kSmallLot = R"({"orderId":"503","type":"0","code":"EURUSD","excode":"QORVEX","createPrice":"1.10000",
    "orderNumber":"0.15","yk":"1","calculatePoint":10,"pointStep":0.00001,"fee":"0","deferred":"0"})";

// The ask is left out because the position under test is a buy, which closes at the bid.
struct RoundingCase {
    const char* bid;
    const char* gross;
};
std::ostream& operator<<(std::ostream& os, const RoundingCase& c) { return os << "bid " << c.bid; }

class LiveProfitRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(LiveProfitRounding, RoundsTheMoneyProfitToTheNearestCentHalvesAwayFromZero)
{
    // Without a conversion symbol and in the old mode, a pip is worth exactly lots times yk, so
    // the third decimal comes from the 0.15 lots alone.
    symbol("EURUSD", "");
    LTPublicData::sharedData().isNewTradeMode = false;
    const auto mo = hold(kSmallLot);
    // The ask is far from the bid on purpose or not at all relevant to a buy: were it taken as the
    // closing price, the profit would be 150.00 and no row could pass.
    mo->reloadHoldMoWithMo(holdMOQuote("EURUSD", GetParam().bid, "1.20000"));
    EXPECT_EQ(mo->realTimeProfitLoss, GetParam().gross) << GetParam().bid;
}

INSTANTIATE_TEST_SUITE_P(ThirdDecimal, LiveProfitRounding, ::testing::Values(
    RoundingCase{"1.10123", "1.85"},     // 12.3 pips × 0.15 = 1.845
    RoundingCase{"1.09877", "-1.85"},    // -1.845
    RoundingCase{"1.10121", "1.82"},     // 1.815
    RoundingCase{"1.10127", "1.91"},     // 1.905
    RoundingCase{"1.10129", "1.94"},     // 1.935
    RoundingCase{"1.10122", "1.83"},     // 1.830, nothing to round
    RoundingCase{"1.10001", "0.02"},     // 0.1 pip: 0.015
    RoundingCase{"1.09999", "-0.02"}), TestSupport::CaseByFields());  // -0.015

// The overnight charge is added with its own sign, so a negative one lowers the result: 10.00 -
// 1.5 + (-0.25) = 8.25.
TEST(HoldMO, NetProfitSubtractsFeeAndAddsOvernight)
{
    symbol("EURUSD", "");
    const auto mo = hold(kBuy);
    mo->reloadHoldMoWithMo(holdMOQuote("EURUSD", "1.10100", "1.10120"));  // 10 pips: 10.00
    EXPECT_EQ(mo->realTimeProfitLoss, "10.00");
    EXPECT_EQ(mo->plFeeAmount, "8.25");
}

// Two early ways out of a quote's pass: a quote for another code writes nothing, and one with an
// unchanged closing price refreshes the quoted fields but leaves the reckoned texts alone.
TEST(HoldMO, QuotesOfOtherProductsOrTheSamePriceChangeLittle)
{
    symbol("EURUSD", "");
    const auto mo = hold(kBuy);
    mo->reloadHoldMoWithMo(holdMOQuote("GBPUSD", "1.3", "1.31"));
    EXPECT_TRUE(mo->sell.isEmpty());
    mo->reloadHoldMoWithMo(holdMOQuote("EURUSD", "1.10100", "1.10120"));
    // A marker no reckoning could produce. If it survives the next quote, the profit was not
    // written again.
    mo->realTimeProfitLoss = "kept";
    // The bid is repeated and the ask moves. For a buy the bid is the closing price, so this
    // counts as the same price although the quote differs.
    QuotationMO same = holdMOQuote("EURUSD", "1.10100", "1.10130");
    same.mp = "0.2%";
    mo->reloadHoldMoWithMo(same);
    EXPECT_EQ(mo->realTimeProfitLoss, "kept");
    EXPECT_EQ(mo->buy, "1.10130");
    EXPECT_EQ(mo->mp, "0.2%");
}

// Positions on more products than the closing prices' numbers are kept for, quoted in turns, some
// prices shared between products and one text changed in place between quotes: every position's pips
// are those of its own closing price.
TEST(HoldMO, EachPositionReadsItsOwnClosingPrice)
{
    // Positions are kept side by side and quoted in turns, so that a number remembered for one
    // product would surface in another's pips if the two were mixed up.
    QList<std::shared_ptr<HoldMO>> holds;
    for (int p = 0; p < 6; ++p) {
        const QByteArray code = "P" + QByteArray::number(p);
        symbol(code.constData(), "");
        auto mo = hold(kBuy);
        // The literal says EURUSD; the code is overwritten so that each position answers to its
        // own product's quotes and ignores the others.
        mo->code = QString::fromLatin1(code);
        holds.append(mo);
    }
    QString shared = QStringLiteral("1.10050");
    for (int round = 0; round < 4; ++round) {
        for (int p = 0; p < 6; ++p) {
            // The bid is filled in on the next line. The ask of 9 would give absurd pips if a buy
            // ever took it as its closing price.
            QuotationMO q = holdMOQuote(holds[p]->code.toLatin1().constData(), "", "9");
            // Odd products share one text, even ones get a price of their own. Round 1, product 2
            // is 1.1 + 8 / 10000 = 1.10080, or 8.0 pips. Five decimals are forced so that the text
            // does not depend on how the double prints.
            q.sell = p % 2 ? shared : QString::number(1.1 + (round * 6 + p) / 10000.0, 'f', 5);
            holds[p]->reloadHoldMoWithMo(q);
            const QString pips = holds[p]->stopPipWithPrice_isBuy(holds[p]->createPrice, q.sell, true);
            // stopPipWithPrice_isBuy marks only negative values, whereas changePoint also carries
            // a plus on gains. Round 0, product 0 is quoted at the open price and covers the bare
            // "0.0".
            const QString expected = pips.startsWith(u'-') || pips == u"0.0" ? pips : u'+' + pips;
            EXPECT_EQ(holds[p]->changePoint, expected) << "round " << round << ", product " << p;
        }
        // Index 5 is the fourth decimal, so 1.10050 becomes 1.10010 after round 0, then 1.10020
        // and 1.10030. Writing through a shared QString detaches it first, so copies held
        // elsewhere keep their old characters.
        shared[5] = QChar(u'1' + round);  // the same text object, changed in place
    }
}

// A position whose side is changed between quotes closes at the new side's price: the bid for a
// buy, the ask for a sell, and counts its pips the new side's way.
TEST(HoldMO, ASideChangedBetweenQuotesTakesTheNewSidesPrice)
{
    symbol("EURUSD", "");
    const auto mo = hold(kBuy);
    // The type is a QString rather than a literal pointer so that each step can supply it from a
    // differently built text. The side has to follow the characters, whatever storage they sit in.
    struct Step { QString type; const char* bid; const char* ask; const char* currentPrice; const char* changePoint; };
    // All steps count from the open price 1.10000. The second is a sell closing at the ask
    // 1.10070, which is 7 pips against it; taking the bid would give -5.0, and keeping the buy's
    // direction would give a plus.
    const Step steps[] = {
        {QStringLiteral("0"), "1.10100", "1.10120", "1.10100", "+10.0"},
        {QStringLiteral("1"), "1.10050", "1.10070", "1.10070", "-7.0"},
        {QString(QStringLiteral("0")).append(u""), "1.10150", "1.10170", "1.10150", "+15.0"},
        {QString::fromLatin1("1"), "1.10010", "1.10030", "1.10030", "-3.0"},
    };
    for (const Step& s : steps) {
        // The side must change before the quote is applied, since the pass picks bid or ask from
        // it.
        mo->type = s.type;
        mo->reloadHoldMoWithMo(holdMOQuote("EURUSD", s.bid, s.ask));
        EXPECT_EQ(mo->currentPrice, s.currentPrice) << s.type.toStdString() << " at " << s.bid;
        EXPECT_EQ(mo->changePoint, s.changePoint) << s.type.toStdString() << " at " << s.bid;
    }
}

TEST(HoldMO, AnEmptyClosingPriceGivesNoProfit)
{
    symbol("EURUSD", "");
    const auto mo = hold(kBuy);
    // A normal quote first leaves 10.00 on the position. The empty bid that follows counts as a
    // changed closing price and has to overwrite that profit, not leave it standing.
    mo->reloadHoldMoWithMo(holdMOQuote("EURUSD", "1.10100", "1.10120"));
    mo->reloadHoldMoWithMo(holdMOQuote("EURUSD", "", "1.10120"));
    EXPECT_EQ(mo->currentPrice, "");
    EXPECT_EQ(mo->realTimeProfitLoss, "0.00");
    EXPECT_EQ(mo->changePoint, "0.0");
}

TEST(HoldMO, ZeroPipSizeGivesNoPipsInsteadOfInfinity)
{
    symbol("EURUSD", "");
    const auto mo = hold(kBuy);
    // A pip is calculatePoint times pointStep, so a zero step makes the divisor zero. The live
    // texts then fall back to zero figures, while the stop helpers return an empty text, meaning
    // that there is no answer.
    mo->pointStep = 0;
    mo->reloadHoldMoWithMo(holdMOQuote("EURUSD", "1.10100", "1.10120"));
    EXPECT_EQ(mo->changePoint, "0.0");
    EXPECT_EQ(mo->realTimeProfitLoss, "0.00");
    EXPECT_EQ(mo->stopPipWithPrice_isLoss("1.1", "1.09", true), "");
    EXPECT_EQ(mo->stopPipWithPrice_isBuy("1.1", "1.2", true), "");
}

TEST(HoldMO, ProfitConvertsThroughTheSymbolQuote)
{
    // The product names itself as conversion symbol, so the rate is looked up in the quote cache
    // under the same code as the position.
    symbol("USDJPY", "USDJPY");
    auto rate = std::make_shared<QuotationMO>();
    rate->code = "USDJPY";
    // The conversion uses this cached price and not the quote handed to the position: dividing by
    // the incoming 150.150 would give 9.99 and not 10.00.
    rate->sell = "150.000";
    rate->buy = "150.020";
    LTPublicData::sharedData().quoCache.insert("USDJPY", rate);
    LTPublicData::sharedData().isNewTradeMode = true;
    const auto mo = hold(R"({"orderId":"7","type":"0","code":"USDJPY","createPrice":"150.000","orderNumber":"0.1",
                             "yk":"10","calculatePoint":10,"pointStep":0.001})");
    // 15 pips of 10 × 0.1 × 100 / 150 each.
    mo->reloadHoldMoWithMo(holdMOQuote("USDJPY", "150.150", "150.170"));
    // The pip here is 10 × 0.001 = 0.01, so the move of 0.150 is 15 pips.
    EXPECT_EQ(mo->changePoint, "+15.0");
    EXPECT_EQ(mo->realTimeProfitLoss, "10.00");
}

TEST(HoldMO, StopPricesFollowTheStopType)
{
    symbol("EURUSD", "");
    const auto mo = hold(kBuy);
    mo->stopLossPoint = "20";
    mo->stopProfitPoint = "30";
    // Type 1 counts both stops from the open price: 20 pips below 1.10000 is 1.09800 and 30 above
    // is 1.10300.
    mo->slType = 1;
    mo->reloadHoldMoWithMo(holdMOQuote("EURUSD", "1.10100", "1.10120"));
    EXPECT_EQ(mo->stopLossPrice, "1.09800");
    EXPECT_EQ(mo->stopProfitPrice, "1.10300");
    mo->slType = 0;
    // The bid has to differ from the last one. At an unchanged closing price the pass would leave
    // the stop prices alone and the new stop type would not show.
    mo->reloadHoldMoWithMo(holdMOQuote("EURUSD", "1.10110", "1.10120"));
    EXPECT_EQ(mo->stopLossPrice, "");          // no such stop type
    EXPECT_EQ(mo->stopProfitPrice, "1.10300");  // take profit always counts from the open price

    // Types 2 and 3 count a stop loss from the given price.
    EXPECT_EQ(mo->stopPriceWithStopType(2, "1.20000", "20", true), "1.19800");
    EXPECT_EQ(mo->stopPriceWithStopType(3, "1.20000", "20", true), "1.19800");
    // The last argument is true for a stop loss and false for a take profit. The take profit
    // ignores the given 1.20000 and adds 20 pips to the open price.
    EXPECT_EQ(mo->stopPriceWithStopType(2, "1.20000", "20", false), "1.10200");
    // Pips round half away from zero.
    EXPECT_EQ(mo->stopPriceWithStopType(1, "", "12.5", false), "1.10130");
    // -12.5 becomes -13 pips, so the price moves to the other side of the open price: 1.10000 -
    // 0.00130.
    EXPECT_EQ(mo->stopPriceWithStopType(1, "", "-12.5", false), "1.09870");
    EXPECT_EQ(mo->stopPriceWithStopType(1, "", "12.4", false), "1.10120");
    // No stop from a base that is no price, rather than one counted from 0.
    EXPECT_EQ(mo->stopPriceWithStopType(2, "", "20", true), "");
    // Text that a number parser might accept as infinity is refused in the same way as an empty
    // one.
    EXPECT_EQ(mo->stopPriceWithStopType(3, "inf", "20", true), "");

    const auto sell = hold(kSell);
    // Set by hand because this position has had no quote. A stop price is written with as many
    // decimals as the bid, here five.
    sell->sell = "1.10100";
    // For a sell the directions swap: the stop loss lies above the open price 1.10200 and the take
    // profit below it.
    EXPECT_EQ(sell->stopPriceWithStopType(1, "", "20", true), "1.10400");
    EXPECT_EQ(sell->stopPriceWithStopType(1, "", "20", false), "1.10000");
}

TEST(HoldMO, PipsOfAStopOnItsProperSideArePositive)
{
    // No quote is needed: the pips come from the two prices passed in, together with the
    // position's pip size and, for the isLoss form, its side.
    const auto buy = hold(kBuy);
    EXPECT_EQ(buy->stopPipWithPrice_isLoss("1.10000", "1.09800", true), "20.0");
    EXPECT_EQ(buy->stopPipWithPrice_isLoss("1.10000", "1.10300", false), "30.0");
    // A stop loss above a buy's open price lies on the wrong side. It is reported as negative
    // pips, not clipped to zero or refused.
    EXPECT_EQ(buy->stopPipWithPrice_isLoss("1.10000", "1.10100", true), "-10.0");
    EXPECT_EQ(buy->stopPipWithPrice_isLoss("1.10000", "", true), "");
    const auto sell = hold(kSell);
    EXPECT_EQ(sell->stopPipWithPrice_isLoss("1.10200", "1.10400", true), "20.0");
    // This form takes the direction from its last argument: false counts a fall as a gain, so
    // 1.10200 to 1.10150 is 5.0.
    EXPECT_EQ(sell->stopPipWithPrice_isBuy("1.10200", "1.10150", false), "5.0");
    EXPECT_EQ(sell->stopPipWithPrice_isBuy("1.10200", "", false), "");
}

namespace {
// A stop distance in pips and the money it is expected to show. Empty pips are a valid input and
// give "0.00", the same as zero.
struct StopMoneyCase {
    bool newTradeMode;
    qint64 stopType;
    const char* pips;
    const char* money;
};
std::ostream& operator<<(std::ostream& os, const StopMoneyCase& c)
{
    return os << (c.newTradeMode ? "new" : "old") << " type " << c.stopType << " " << c.pips;
}
} // namespace

// The editor's own figure: four decimals, then rounded down to two.
QString editorFigure(const Decimal& d)
{
    // Rounding twice is not the same as rounding down once: 0.99996 first becomes 1.0000 and then
    // stays 1.00, where cutting straight to two decimals would give 0.99. The order must match the
    // code being imitated.
    QString s = d.rounded(4, Decimal::RoundingMode::Bankers).rounded(2, Decimal::RoundingMode::Down).toString();
    const qsizetype dot = s.indexOf(u'.');
    // A decimal's text carries no padding zeros, so a whole number such as "5" has no point at all
    // and gets both zeros here.
    if (dot < 0) return s + ".00";
    // Fills up to two decimals: "6.5" has size 3 and its point at 1, so 2 - 1 = 1 zero is added.
    // The first step left at most two decimals, so the count cannot be negative.
    return s + QString(2 - (s.size() - dot - 1), u'0');
}

class StopMoney : public ::testing::TestWithParam<StopMoneyCase> {};

TEST_P(StopMoney, IsThePipValueTimesThePipsRoundedDown)
{
    const StopMoneyCase& c = GetParam();
    symbol("USDJPY", "USDJPY");
    auto rate = std::make_shared<QuotationMO>();
    rate->code = "USDJPY";
    // A rate that does not divide evenly, so that the rows really exercise rounding down: 1 /
    // 150.123 per pip has no short decimal form.
    rate->sell = "150.123";
    rate->buy = "150.140";
    LTPublicData::sharedData().quoCache.insert("USDJPY", rate);
    LTPublicData::sharedData().isNewTradeMode = c.newTradeMode;
    // changePoint is given directly instead of through a quote. It tells how far the current price
    // has run from the open price, which is what types 2 and 3 add to the entered pips.
    const auto mo = hold(R"({"type":"0","code":"USDJPY","createPrice":"150.000","orderNumber":"0.1","yk":"10",
                             "calculatePoint":10,"pointStep":0.001,"changePoint":"+3.0"})");
    const QString money = mo->stopTakeMoneyWithStopType(c.stopType, QString::fromLatin1(c.pips), true);
    EXPECT_EQ(money, c.money);
    // What the editor shows on first fill is what it recomputes from the same pips later.
    Decimal p = c.pips[0] ? Decimal::fromString(QString::fromLatin1(c.pips)) : Decimal();
    // Mirrors the "+3.0" in the literal above. With type 2 and 10 pips that makes 13, and 13 ×
    // 0.66612 = 8.6596, shown as 8.65.
    if (c.stopType == 2 || c.stopType == 3) p = p + Decimal(3);
    // oneTakeStep already includes lots, yk, conversion and trade mode, so multiplying by the pips
    // is all that is left to do.
    EXPECT_EQ(money, editorFigure(mo->oneTakeStep() * p));
}

INSTANTIATE_TEST_SUITE_P(Modes, StopMoney, ::testing::Values(
    StopMoneyCase{false, 1, "10", "0.06"},   // 10 × 0.1 / 150.123 × 10 pips = 0.0666...
    StopMoneyCase{true, 1, "10", "6.66"},    // × 100 in the new trade mode
    StopMoneyCase{true, 2, "10", "8.65"},    // 13 pips from the current price
    StopMoneyCase{true, 1, "0", "0.00"},
    StopMoneyCase{true, 1, "", "0.00"}), TestSupport::CaseByFields());

TEST(HoldMO, ProfitTextsFollowTheNetSetting)
{
    NSUserDefaults_LT::lt_setObj("u1", "uuid");
    // The stored id was just changed, so a cached one must be dropped before anything that depends
    // on the user is read.
    LTUser::resetCachedUserId();
    const auto mo = hold(kBuy);
    // The sign stands before the currency mark and is decided after rounding: 0.004 shows as a
    // plain "$0.00", while -0.005 rounds away from zero to "-$0.01". With isJuan set a loss is
    // shown as zero, but a gain is shown in full.
    struct { const char* gross; bool juan; const char* text; } cases[] = {
        {"12.3", false, "+$12.30"}, {"-4", false, "-$4.00"}, {"-4", true, "$0.00"}, {"0", false, "$0.00"},
        {"0.004", false, "$0.00"}, {"-0.005", false, "-$0.01"}, {"12.3", true, "+$12.30"},
    };
    for (const auto& c : cases) {
        mo->realTimeProfitLoss = QString::fromLatin1(c.gross);
        mo->isJuan = c.juan;
        EXPECT_EQ(mo->profitLossStr(), c.text) << c.gross;
    }
    // Gross and net are given different values so that the answer reveals which of the two was
    // read.
    mo->realTimeProfitLoss = "5";
    mo->plFeeAmount = "3.5";
    mo->isJuan = false;
    EXPECT_EQ(mo->profitLossValue().toString(), "5");
    // The same position changes its answer with no quote in between, so the setting is looked up
    // at reading time and not stored in the record.
    NSUserDefaults_LT::lt_setObj("1", SettingWindow::PLKey());
    EXPECT_EQ(mo->profitLossValue().toString(), "3.5");
    EXPECT_EQ(mo->profitLossStr(), "+$3.50");
}

TEST(HoldMO, DisplayTexts)
{
    // The tips compared further down are English, so the language has to be fixed before they are
    // asked for.
    WQLanguage::setLanguage("en-US");
    // The creation time is shown in local time. tzset makes the C library take up the changed
    // variable; without a fixed zone the expected hour would depend on the machine.
    qputenv("TZ", "UTC");
    tzset();
    const auto mo = hold(kBuy);
    EXPECT_EQ(mo->deferred_ftm(), "-$0.25");
    mo->deferred = "1.5";
    // The digits are shown as they came, so "1.5" is not padded to "1.50". Only the missing value
    // below gets a two-decimal zero.
    EXPECT_EQ(mo->deferred_ftm(), "+$1.5");
    mo->deferred = "0";
    EXPECT_EQ(mo->deferred_ftm(), "$0");
    mo->deferred.clear();
    EXPECT_EQ(mo->deferred_ftm(), "$0.00");
    EXPECT_EQ(mo->buyMoney_ftm(), "0.00");
    mo->buyMoney = "12.349";
    // Cut off, not rounded: rounding to the nearest cent would give 12.35.
    EXPECT_EQ(mo->buyMoney_ftm(), "12.34");
    EXPECT_EQ(mo->createTime_fmt(), "-");
    // Milliseconds since the epoch, held as text; 1700000000 seconds is 22:13:20 UTC on 14
    // November 2023.
    mo->createTime = "1700000000000";
    EXPECT_EQ(mo->createTime_fmt(), "14/11/2023 22:13:20");
    EXPECT_EQ(mo->onlykey(), "QORVEX|EURUSD");
    // Built from orderId, while the form on the next line uses id. The literal gives the two
    // different values so that a mix-up would show.
    EXPECT_EQ(mo->oid_fmt(), "Hold_501");
    EXPECT_EQ(mo->oid_fmt_zs(), "Hold_zs_9");

    // Each row switches on one state, apart from the last, which needs a copyId for the ended
    // copy. A tip may come without an icon, as the pending order and credit rows show.
    struct { qint64 copyId; bool self, closed; qint64 entrust; bool juan; const char* icon; const char* tip; } cases[] = {
        {0, false, false, 0, false, "", ""},
        {0, false, false, 1, false, "", "Opened from a pending order"},
        {0, false, false, 0, true, "", "Credit"},
        {0, true, false, 0, false, "cy_pub", "Published for copying"},
        {5, false, false, 0, false, "cy_hold", "Copied order"},
        {5, false, true, 0, false, "cy_closed", "Copying ended"},
    };
    for (const auto& c : cases) {
        // One position serves all rows, so each of the five fields is written every time; one left
        // out would carry over from the row before.
        mo->copyId = c.copyId;
        mo->isSelf = c.self;
        mo->copyIsClose = c.closed;
        mo->isEntrust = c.entrust;
        mo->isJuan = c.juan;
        EXPECT_EQ(mo->copyIconStr(), c.icon);
        EXPECT_EQ(mo->copyIconTip(), c.tip);
    }
}

TEST(HoldMO, DerivedFlagsFollowTheirFields)
{
    // The dictionary states false for all three flags, yet each answers true: they are worked out
    // from other fields, so a stale flag in incoming data has no effect. The side follows type and
    // the copy flag follows copyId.
    const auto mo = hold(R"({"orderId":"0","type":"1","copyId":3,"isSell":false,"isFollow":false,"isCouponClose":false})");
    EXPECT_TRUE(mo->isCouponClose());
    EXPECT_TRUE(mo->isSell());
    EXPECT_TRUE(mo->isFollow());
    // Writing the record out uses the worked-out values too, so the false ones from the input do
    // not travel on.
    const QVariantMap dict = mo->objToDict();
    EXPECT_TRUE(dict.value("isSell").toBool());
    EXPECT_TRUE(dict.value("isFollow").toBool());
    // A negative copyId does not count as a copy, so a mere test for non-zero would not do.
    mo->copyId = -1;
    EXPECT_FALSE(mo->isFollow());
}

TEST(HoldMO, StopTypeMenuPositions)
{
    for (qint64 type : {1, 2, 3}) {
        // Goes there and back for each stop type, so the menu order may change as long as both
        // mappings change together.
        HoldMO mo;
        mo.slType = type;
        EXPECT_EQ(HoldMO::slTypeWithIdx(mo.slTypeUIIdx()), type);
    }
    // A position outside the menu falls back to type 1 instead of giving an invalid type.
    EXPECT_EQ(HoldMO::slTypeWithIdx(7), 1);
}

TEST(HoldMO, AboutToCloseAfterEightyPercentOfTheWay)
{
    HoldMO mo;
    mo.createPrice = "100";
    // With buyType 2 the position gains when the price rises, so its take profit lies above the
    // open price and its stop loss below.
    mo.buyType = 2;
    // Without a price there is nothing to judge, and the answer is no.
    EXPECT_FALSE(mo.willClose(""));
    EXPECT_FALSE(mo.willClose("101"));  // no stops: 80% of the open price itself
    // With no stops the distance is the open price, 100, so the limit is 100 + 0.8 × 100 = 180.
    EXPECT_TRUE(mo.willClose("181"));
    mo.stopProfitPrice = "110";
    mo.stopLossPrice = "90";
    // The way to the take profit is 10, so the limit is 108. Reaching it exactly is not enough; it
    // must be passed.
    EXPECT_FALSE(mo.willClose("108"));
    EXPECT_TRUE(mo.willClose("108.01"));
    // The way to the stop loss counts equally: 80% of it ends at 92, and 91.9 is beyond.
    EXPECT_TRUE(mo.willClose("91.9"));
    mo.buyType = 1;  // a down position loses when the price rises
    // The stops swap sides along with the direction. The limits remain 108 and 92, now for the
    // stop loss and the take profit.
    mo.stopLossPrice = "110";
    mo.stopProfitPrice = "90";
    EXPECT_TRUE(mo.willClose("108.5"));
    EXPECT_FALSE(mo.willClose("95"));
    // The static form takes the position as an argument and must agree with the member; 91 is past
    // 92 on the way to the take profit.
    EXPECT_TRUE(HoldMO::willClose("91", mo));
}

TEST(HoldMO, GroupsByCodeInOrderOfFirstAppearance)
{
    HoldMO::List list;
    for (const char* code : {"B", "A", "B", "C", "A"}) {
        auto mo = std::make_shared<HoldMO>();
        mo->code = QString::fromLatin1(code);
        list.append(mo);
    }
    const auto groups = HoldMO::configHoldList(list);
    // Fatal on failure, because the lines below index into the groups.
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].size(), 2);
    // Compares pointers: the groups hold the very positions from the list, in list order, not
    // copies of them.
    EXPECT_EQ(groups[0][1], list[2]);
    EXPECT_EQ(groups[1][0]->code, "A");
    EXPECT_EQ(groups[2].size(), 1);
}

namespace {

// What a quote's pass writes, worked out afresh from the position's public reckonings.
struct FreshPass {
    // The order matters. This struct is filled by position in several places, and since the fields
    // are all strings a swapped pair would still compile.
    QString currentPrice, changePoint, gross, net, stopProfitPrice, stopLossPrice;
};
// To be called after the quote has been applied, because it reads the bid and ask that the pass
// has stored on the position.
FreshPass freshPass(const HoldMO& mo)
{
    FreshPass f;
    f.currentPrice = mo.isSell() ? mo.buy : mo.sell;
    const QString pips = mo.stopPipWithPrice_isBuy(mo.createPrice, f.currentPrice, !mo.isSell());
    const Decimal pipValue = pips.isEmpty() ? Decimal() : Decimal::fromString(pips);
    // The plus goes to values above zero only, so "0.0" stays bare. compare may yield no ordering,
    // and that is treated like zero.
    f.changePoint = pips.isEmpty() ? QStringLiteral("0.0") : pipValue.compare(Decimal()).value_or(0) > 0 ? u'+' + pips : pips;
    const Decimal money = pipValue * mo.oneTakeStep();
    f.gross = LTDecimalText::twoPlaces(money, Decimal::RoundingMode::Plain);
    // A money value that is no number counts as zero here, so the net profit still comes out as
    // minus the fee plus the overnight charge.
    const Decimal gross = money.isNaN() ? Decimal() : money.rounded(2, Decimal::RoundingMode::Plain);
    // The fee comes off the gross after it has been rounded to cents, so the net always agrees
    // with the gross text shown beside it.
    f.net = LTDecimalText::text(gross - LTDecimalText::value(mo.fee) + LTDecimalText::value(mo.deferred));
    // Without points a pass leaves the stop price as it stands, so the position's own text is the
    // expected one.
    f.stopProfitPrice = mo.stopProfitPoint.isEmpty() ? mo.stopProfitPrice
                                                     : mo.stopPriceWithStopType(mo.slType, mo.createPrice, mo.stopProfitPoint, false);
    f.stopLossPrice = mo.stopLossPoint.isEmpty() ? mo.stopLossPrice
                                                 : mo.stopPriceWithStopType(mo.slType, mo.createPrice, mo.stopLossPoint, true);
    return f;
}

} // namespace

// A position keeps what its passes read from its fixed inputs and the product's conversion: whatever
// changes between quotes (its side, open price, lots, yk, fee, overnight charge, stops, stop type and
// pip size, each to a new text, to the same text at another address or back again; its product; the
// conversion quote, the product record and the trade mode), every pass writes what a fresh reckoning
// of the same fields gives, and the account reads the numbers of the texts as they then stand.
TEST(HoldMO, EveryPassAnswersLikeAFreshReckoning)
{
    auto& hub = LTPublicData::sharedData();
    symbol("EURUSD", "");
    symbol("USDJPY", "USDJPY");
    // The pointer is kept so that the loop can alter the cached quote in place, without the cache
    // itself seeing an insertion.
    auto rate = std::make_shared<QuotationMO>();
    rate->code = "USDJPY";
    rate->sell = "150.000";
    rate->buy = "150.020";
    hub.quoCache.insert("USDJPY", rate);
    hub.isNewTradeMode = true;

    // A fixed seed makes a failing step number reproducible with the same standard library.
    std::mt19937 gen(11);
    auto pick = [&](std::initializer_list<const char*> texts) {
        const int i = std::uniform_int_distribution<int>(0, int(texts.size()) - 1)(gen);
        return QString::fromLatin1(texts.begin()[i]);  // a new text each time, even of the same characters
    };
    auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(gen) < percent; };
    const auto mo = hold(kBuy);
    mo->stopProfitPoint = "40";
    mo->slType = 1;
    // Assigning this back later restores the original characters at their original address, the
    // case in which a check by address alone could take old numbers for current ones.
    const QString kept = mo->createPrice;  // shares its characters with the position's own text
    for (int step = 0; step < 3000; ++step) {
        // The odds are low on purpose: taken together, about half the steps change nothing but the
        // quote. Reuse of kept numbers is thus exercised as often as their renewal.
        if (chance(5)) mo->type = pick({"0", "1"});
        if (chance(5)) mo->createPrice = pick({"1.10000", "1.10050", "150.100", "1.1"});
        if (chance(3)) mo->createPrice = kept;
        if (chance(5)) mo->orderNumber = pick({"1", "0.15", "2.00", ""});
        if (chance(5)) mo->yk = pick({"1", "10", "0.5"});
        if (chance(5)) mo->fee = pick({"1.5", "0", ""});
        if (chance(5)) mo->deferred = pick({"-0.25", "", "3"});
        if (chance(5)) mo->stopProfitPoint = pick({"40", "", "12.5"});
        if (chance(5)) mo->stopLossPoint = pick({"20", "", "-3"});
        // The range includes 0, which is no stop type and must empty the stop loss price.
        if (chance(5)) mo->slType = std::uniform_int_distribution<int>(0, 3)(gen);
        if (chance(3)) mo->calculatePoint = chance(50) ? 10 : 1;
        if (chance(3)) mo->pointStep = chance(30) ? 0.00025 : chance(50) ? 0.00001 : 0.001;
        if (chance(2)) mo->code = pick({"EURUSD", "USDJPY"});
        if (chance(3)) rate->sell = pick({"150.000", "149.5", "151.25"});
        if (chance(3)) rate->buy = pick({"150.020", "149.52"});
        if (chance(2)) hub.isNewTradeMode = !hub.isNewTradeMode;
        // Changes the cached record itself, so its address stays the same while its content does
        // not. The next line does this for the direction.
        if (chance(1)) hub.codeSysbolCache.value(QStringLiteral("USDJPY"))->plSymbol = pick({"USDJPY", ""});
        if (chance(1)) hub.codeSysbolCache.value(QStringLiteral("USDJPY"))->reverse = chance(50);
        const bool eur = mo->code == u"EURUSD";
        const int tick = std::uniform_int_distribution<int>(-300, 300)(gen);
        QuotationMO q = holdMOQuote(mo->code.toLatin1().constData(), "", "");
        // Now and then the bid has four decimals, which changes how many decimals the stop prices
        // are written with.
        q.sell = eur ? QString::number(1.1 + tick / 100000.0, 'f', chance(20) ? 4 : 5)
                     : QString::number(150.0 + tick / 1000.0, 'f', 3);
        // Two pips above the bid in the usual pip sizes. It is reckoned before the bid may be
        // cleared below, so a sell still has a closing price when a buy has none.
        q.buy = QString::number(q.sell.toDouble() + (eur ? 0.0002 : 0.02), 'f', eur ? 5 : 3);
        if (chance(2)) q.sell.clear();
        // Must be taken before the quote is applied: it is the expected result whenever the
        // closing price turns out unchanged.
        const FreshPass unchanged{mo->currentPrice, mo->changePoint, mo->realTimeProfitLoss, mo->plFeeAmount,
                                  mo->stopProfitPrice, mo->stopLossPrice};
        mo->reloadHoldMoWithMo(q);
        // A closing price the same as the last one leaves the reckoned texts as they were.
        const bool same = (mo->isSell() ? q.buy : q.sell) == unchanged.currentPrice;
        // An input changed just before a quote at the same closing price therefore has no effect
        // yet; it shows at the next quote whose closing price differs.
        const FreshPass want = same ? unchanged : freshPass(*mo);
        EXPECT_EQ(mo->currentPrice, want.currentPrice) << "step " << step;
        EXPECT_EQ(mo->changePoint, want.changePoint) << "step " << step;
        EXPECT_EQ(mo->realTimeProfitLoss, want.gross) << "step " << step;
        EXPECT_EQ(mo->plFeeAmount, want.net) << "step " << step;
        EXPECT_EQ(mo->stopProfitPrice, want.stopProfitPrice) << "step " << step;
        EXPECT_EQ(mo->stopLossPrice, want.stopLossPrice) << "step " << step;
        // The number must match the text as it stands, whether this pass wrote it or the lines at
        // the loop's end replaced it and the pass left it alone.
        EXPECT_EQ(mo->realTimeProfitLossValue().toString(),
                  LTDecimalText::valueWithoutGrouping(mo->realTimeProfitLoss).toString()) << "step " << step;
        EXPECT_EQ(mo->plFeeAmountValue().toString(), LTDecimalText::valueWithoutGrouping(mo->plFeeAmount).toString())
            << "step " << step;
        // Overwrites the results from outside, after the checks. If the next closing price is the
        // same, these texts must survive and the numbers must be read from them.
        if (chance(3)) mo->realTimeProfitLoss = pick({"5", "-1.25"});
        if (chance(3)) mo->plFeeAmount = pick({"7", ""});
        // State carries over from step to step, so one wrong pass could spoil those after it; the
        // first failure is the one worth reading.
        if (HasFailure()) break;
    }
    hub.isNewTradeMode = false;
}

namespace {

// A buy on a product converted through CONV at 0.5 (two a pip), with stops 40 and 20 pips from its
// open price, after two quotes; each case changes something before the next quote (bid 1.10150,
// ask 1.10170, unless the case changes them).
struct PassChange {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture. They reach shared
    // state through LTPublicData and the rest through these two arguments.
    void (*change)(HoldMO& mo, QuotationMO& next);
    const char* changePoint;
    const char* gross;
    const char* net;
    const char* stopProfitPrice;
    const char* stopLossPrice;
};
std::ostream& operator<<(std::ostream& os, const PassChange& c) { return os << c.name; }

// Bid and ask are equal, so the expected money does not depend on which of them the conversion
// takes. Each call puts a new object in the cache, unlike the row that alters the cached quote's
// price in place.
void conversionQuote(const char* price)
{
    auto q = std::make_shared<QuotationMO>();
    q->code = "CONV";
    q->sell = QString::fromLatin1(price);
    q->buy = QString::fromLatin1(price);
    LTPublicData::sharedData().quoCache.insert(q->code, q);
}

// The code must already be in the cache, since a missing key yields a null pointer. The reference
// is good for as long as the cache keeps that record.
ProductCodeMO& product(const char* code) { return *LTPublicData::sharedData().codeSysbolCache.value(QString::fromLatin1(code)); }

// The texts a fresh position with the same fields writes for the same quote.
FreshPass freshRecord(const HoldMO& mo, const QuotationMO& q)
{
    const auto fresh = HoldMO::objWithDict(mo.objToDict());
    // The copied fields include the last closing price. Left in place, it would make this quote
    // look unchanged and the fresh position would reckon nothing.
    fresh->currentPrice.clear();
    fresh->reloadHoldMoWithMo(q);
    return {fresh->currentPrice, fresh->changePoint, fresh->realTimeProfitLoss, fresh->plFeeAmount,
            fresh->stopProfitPrice, fresh->stopLossPrice};
}

} // namespace

class PassAfterAChange : public ::testing::TestWithParam<PassChange> {
protected:
    void SetUp() override
    {
        symbol("EURUSD", "CONV");
        symbol("EURGBP", "");
        // Dividing by 0.5 doubles the money, so a pip of the one-lot buy is worth 2 and a lost
        // conversion shows at once.
        conversionQuote("0.5");
        LTPublicData::sharedData().isNewTradeMode = false;
    }
    // The cases change cached records and the trade mode, so EURUSD gets back a record without
    // conversion and the helper products go.
    void TearDown() override
    {
        auto& hub = LTPublicData::sharedData();
        symbol("EURUSD", "");
        hub.codeSysbolCache.remove("EURGBP");
        hub.quoCache.remove("CONV");
        hub.isNewTradeMode = false;
    }
};

// Whatever changed since the last quote (a fixed input to a new text, the same text at another
// address, a text changed in place, the record assigned or moved from, the product, its conversion
// or the bid's decimals), the next quote writes what a fresh position with the same fields writes.
TEST_P(PassAfterAChange, WritesWhatAFreshPositionWrites)
{
    const PassChange& c = GetParam();
    const auto mo = hold(kBuy);
    mo->stopProfitPoint = "40";
    mo->stopLossPoint = "20";
    mo->slType = 1;
    QuotationMO q = holdMOQuote("EURUSD", "1.10100", "1.10120");
    mo->reloadHoldMoWithMo(q);
    // A second quote before the change, so that the position has already had the chance to reuse
    // what it read at the first. 11 pips at 2 each give 22.00.
    q.sell = QString::fromLatin1("1.10110");
    q.buy = QString::fromLatin1("1.10130");
    mo->reloadHoldMoWithMo(q);
    ASSERT_EQ(mo->realTimeProfitLoss, "22.00");

    q.sell = QString::fromLatin1("1.10150");
    q.buy = QString::fromLatin1("1.10170");
    // Runs after the next prices are set, so a case may replace them, and before the quote is
    // applied.
    c.change(*mo, q);
    mo->reloadHoldMoWithMo(q);
    EXPECT_EQ(mo->currentPrice, mo->isSell() ? q.buy : q.sell);
    EXPECT_EQ(mo->changePoint, c.changePoint);
    EXPECT_EQ(mo->realTimeProfitLoss, c.gross);
    EXPECT_EQ(mo->plFeeAmount, c.net);
    EXPECT_EQ(mo->stopProfitPrice, c.stopProfitPrice);
    EXPECT_EQ(mo->stopLossPrice, c.stopLossPrice);
    EXPECT_EQ(mo->realTimeProfitLossValue().toString(), LTDecimalText::valueWithoutGrouping(QString::fromLatin1(c.gross)).toString());
    EXPECT_EQ(mo->plFeeAmountValue().toString(), LTDecimalText::valueWithoutGrouping(QString::fromLatin1(c.net)).toString());

    // The second check is independent of the table: a position rebuilt from the same fields has no
    // earlier passes to remember, so any difference comes from something carried over.
    const FreshPass fresh = freshRecord(*mo, q);
    EXPECT_EQ(mo->currentPrice, fresh.currentPrice);
    EXPECT_EQ(mo->changePoint, fresh.changePoint);
    EXPECT_EQ(mo->realTimeProfitLoss, fresh.gross);
    EXPECT_EQ(mo->plFeeAmount, fresh.net);
    EXPECT_EQ(mo->stopProfitPrice, fresh.stopProfitPrice);
    EXPECT_EQ(mo->stopLossPrice, fresh.stopLossPrice);
}

namespace {
// The other position of the table, with a stop loss, after a live pass of its own.
std::shared_ptr<HoldMO> sellAfterItsOwnPass()
{
    const auto other = hold(kSell);
    other->stopLossPoint = "20";
    other->slType = 1;
    // Closes at 1.10020, which differs from the ask of 1.10170 that follows, so the next quote is
    // reckoned anew after the assignment.
    other->reloadHoldMoWithMo(holdMOQuote("EURUSD", "1.10000", "1.10020"));
    return other;
}
} // namespace

// The unchanged row: 15 pips × 2 = 30.00, less 1.5 and 0.25 is 28.25, with stops at 1.10400 and
// 1.09800. Switching to a sell closes at the ask, 17 pips down, giving -34.00 and mirrored stops.
// A count of 1 step makes the pip ten times smaller, so 150 pips and stops ten times nearer.
// Reversing the direction multiplies by 0.5 instead of dividing: 7.50.
INSTANTIATE_TEST_SUITE_P(Positions, PassAfterAChange, ::testing::Values(
    PassChange{"nothing but the price", [](HoldMO&, QuotationMO&) {},
               "+15.0", "30.00", "28.25", "1.10400", "1.09800"},
    PassChange{"the same open price in a new text",
               [](HoldMO& mo, QuotationMO&) { mo.createPrice = QString::fromLatin1("1.10000"); },
               "+15.0", "30.00", "28.25", "1.10400", "1.09800"},
    // Letting the old text go first invites the allocator to hand its buffer to the new one.
    PassChange{"an open price of the same length, the old text let go first",
               [](HoldMO& mo, QuotationMO&) { mo.createPrice = QString(); mo.createPrice = QString::fromLatin1("1.10050"); },
               "+10.0", "20.00", "18.25", "1.10450", "1.09850"},
    PassChange{"the open price changed in place", [](HoldMO& mo, QuotationMO&) { mo.createPrice[5] = u'5'; },
               "+10.0", "20.00", "18.25", "1.10450", "1.09850"},
    PassChange{"the open price written through its characters", [](HoldMO& mo, QuotationMO&) { mo.createPrice.data()[5] = u'5'; },
               "+10.0", "20.00", "18.25", "1.10450", "1.09850"},
    PassChange{"the open price replaced in place", [](HoldMO& mo, QuotationMO&) { mo.createPrice.replace(5, 1, u'5'); },
               "+10.0", "20.00", "18.25", "1.10450", "1.09850"},
    PassChange{"the open price a literal", [](HoldMO& mo, QuotationMO&) { mo.createPrice = QStringLiteral("1.10050"); },
               "+10.0", "20.00", "18.25", "1.10450", "1.09850"},
    PassChange{"the side", [](HoldMO& mo, QuotationMO&) { mo.type = QString::fromLatin1("1"); },
               "-17.0", "-34.00", "-35.75", "1.09600", "1.10200"},
    PassChange{"the lots", [](HoldMO& mo, QuotationMO&) { mo.orderNumber = QString::fromLatin1("3"); },
               "+15.0", "90.00", "88.25", "1.10400", "1.09800"},
    PassChange{"the money per pip", [](HoldMO& mo, QuotationMO&) { mo.yk = QString::fromLatin1("2"); },
               "+15.0", "60.00", "58.25", "1.10400", "1.09800"},
    PassChange{"the fee", [](HoldMO& mo, QuotationMO&) { mo.fee = QString::fromLatin1("2.5"); },
               "+15.0", "30.00", "27.25", "1.10400", "1.09800"},
    PassChange{"the fee null", [](HoldMO& mo, QuotationMO&) { mo.fee = QString(); },
               "+15.0", "30.00", "29.75", "1.10400", "1.09800"},
    PassChange{"the overnight charge", [](HoldMO& mo, QuotationMO&) { mo.deferred = QString::fromLatin1("-0.75"); },
               "+15.0", "30.00", "27.75", "1.10400", "1.09800"},
    PassChange{"the overnight charge empty", [](HoldMO& mo, QuotationMO&) { mo.deferred = QString(QLatin1String("")); },
               "+15.0", "30.00", "28.5", "1.10400", "1.09800"},
    PassChange{"the take profit", [](HoldMO& mo, QuotationMO&) { mo.stopProfitPoint = QString::fromLatin1("60"); },
               "+15.0", "30.00", "28.25", "1.10600", "1.09800"},
    PassChange{"the stop loss", [](HoldMO& mo, QuotationMO&) { mo.stopLossPoint = QString::fromLatin1("35"); },
               "+15.0", "30.00", "28.25", "1.10400", "1.09650"},
    PassChange{"the stop loss removed: its price stays", [](HoldMO& mo, QuotationMO&) { mo.stopLossPoint.clear(); },
               "+15.0", "30.00", "28.25", "1.10400", "1.09800"},
    PassChange{"an unknown stop type", [](HoldMO& mo, QuotationMO&) { mo.slType = 0; },
               "+15.0", "30.00", "28.25", "1.10400", ""},
    PassChange{"the pip's count of steps", [](HoldMO& mo, QuotationMO&) { mo.calculatePoint = 1; },
               "+150.0", "300.00", "298.25", "1.10040", "1.09980"},
    PassChange{"the price step", [](HoldMO& mo, QuotationMO&) { mo.pointStep = 0.0001; },
               "+1.5", "3.00", "1.25", "1.14000", "1.08000"},
    PassChange{"a bid of four decimals", [](HoldMO&, QuotationMO& q) { q.sell = QString::fromLatin1("1.1015"); },
               "+15.0", "30.00", "28.25", "1.1040", "1.0980"},
    PassChange{"the last closing price changed in place",
               [](HoldMO& mo, QuotationMO& q) { q.sell = mo.sell; q.sell[5] = u'5'; },
               "+15.0", "30.00", "28.25", "1.10400", "1.09800"},
    PassChange{"the conversion price changed in place",
               [](HoldMO&, QuotationMO&) { LTPublicData::sharedData().quoCache.value("CONV")->sell = QString::fromLatin1("0.4"); },
               "+15.0", "37.50", "35.75", "1.10400", "1.09800"},
    PassChange{"a new conversion quote", [](HoldMO&, QuotationMO&) { conversionQuote("0.25"); },
               "+15.0", "60.00", "58.25", "1.10400", "1.09800"},
    PassChange{"the conversion quote gone", [](HoldMO&, QuotationMO&) { LTPublicData::sharedData().quoCache.remove("CONV"); },
               "+15.0", "15.00", "13.25", "1.10400", "1.09800"},
    PassChange{"the product's conversion symbol cleared in place", [](HoldMO&, QuotationMO&) { product("EURUSD").plSymbol.clear(); },
               "+15.0", "15.00", "13.25", "1.10400", "1.09800"},
    PassChange{"the product's direction changed in place", [](HoldMO&, QuotationMO&) { product("EURUSD").reverse = 1; },
               "+15.0", "7.50", "5.75", "1.10400", "1.09800"},
    PassChange{"the product list reloaded", [](HoldMO&, QuotationMO&) { symbol("EURUSD", ""); },
               "+15.0", "15.00", "13.25", "1.10400", "1.09800"},
    PassChange{"the trade mode", [](HoldMO&, QuotationMO&) { LTPublicData::sharedData().isNewTradeMode = true; },
               "+15.0", "3000.00", "2998.25", "1.10400", "1.09800"},
    PassChange{"another product", [](HoldMO& mo, QuotationMO& q) { mo.code = q.code = QString::fromLatin1("EURGBP"); },
               "+15.0", "15.00", "13.25", "1.10400", "1.09800"},
    PassChange{"filled again from a dictionary",
               [](HoldMO& mo, QuotationMO&) { mo.setValuesWithDict({{"createPrice", "1.10050"}, {"fee", "2.5"}}); },
               "+10.0", "20.00", "17.25", "1.10450", "1.09850"},
    PassChange{"another position assigned", [](HoldMO& mo, QuotationMO&) { mo = *hold(kSell); },
               "+3.0", "12.00", "12", "", ""},
    PassChange{"another position assigned after passes of its own",
               [](HoldMO& mo, QuotationMO&) { mo = *sellAfterItsOwnPass(); },
               "+3.0", "12.00", "12", "", "1.10400"},
    // A record moved from by assignment may hold the other's texts; filled again with the same
    // characters, it reads them as the other position's.
    PassChange{"moved from, then filled again",
               [](HoldMO& mo, QuotationMO&) {
                   // The other position has its own pass behind it, so the assignment may leave
                   // its texts, or none, in the moved-from record.
                   const auto other = sellAfterItsOwnPass();
                   *other = std::move(mo);
                   // A moved-from object is valid but its content is unspecified, so the fields
                   // that matter are written again before use, including the stops and the last
                   // closing price. The sell then gives 3 pips × 2 lots × 2 = 12.00.
                   mo.setValuesWithDict(hold(kSell)->objToDict());
                   mo.stopProfitPoint = QString();
                   mo.stopLossPoint = QString::fromLatin1("20");
                   mo.slType = 1;
                   mo.currentPrice = mo.stopProfitPrice = mo.stopLossPrice = QString();
               },
               "+3.0", "12.00", "12", "", "1.10400"}), TestSupport::CaseBy<&PassChange::name>());

// A record moved from reads the numbers of its profit texts as they stand, not as its last quote
// wrote them.
TEST(HoldMO, AMovedFromRecordReadsItsProfitFromItsTexts)
{
    symbol("EURUSD", "");
    const auto mo = hold(kBuy);
    mo->reloadHoldMoWithMo(holdMOQuote("EURUSD", "1.10100", "1.10120"));
    ASSERT_EQ(mo->realTimeProfitLossValue().toString(), "10");
    // The move constructor takes the texts along, and the new record must read the same number
    // from them.
    const HoldMO taken(std::move(*mo));
    EXPECT_EQ(taken.realTimeProfitLossValue().toString(), "10");
    // Reading the moved-from record is intended. What its texts hold is unspecified, so the
    // expected value is derived from whatever stands there instead of a fixed figure.
    EXPECT_EQ(mo->realTimeProfitLossValue().toString(), LTDecimalText::valueWithoutGrouping(mo->realTimeProfitLoss).toString());
    EXPECT_EQ(mo->plFeeAmountValue().toString(), LTDecimalText::valueWithoutGrouping(mo->plFeeAmount).toString());
}
