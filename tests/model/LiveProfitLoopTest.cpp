// The hub's live profit loop: the quote cache patch, the buffer of held quotes and the throttle,
// run on the manual clock.
#include "model/AccountInfoMO.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

namespace {

// Builds a quote as the feed would deliver it. The excode and the code together form the key, such
// as "QORVEX|EURUSD", that is looked up in onlykeys_hold.
std::shared_ptr<QuotationMO> liveProfitLoopQuote(const char* code, const char* sell, const char* buy)
{
    auto q = std::make_shared<QuotationMO>();
    q->excode = QStringLiteral("QORVEX");
    q->code = QLatin1String(code);
    q->sell = QLatin1String(sell);
    q->buy = QLatin1String(buy);
    q->margin = QStringLiteral("0.0010");
    q->mp = QStringLiteral("0.09");
    return q;
}

// One open position, with its figures as text in the way the server sends them. Gross and net are
// starting values that a live pass replaces once a quote for the code has come in.
struct Position {
    const char* orderId;
    const char* code;
    const char* type;        // "1" sell, else buy
    const char* createPrice;
    const char* lot;
    const char* pointStep;
    const char* buyMoney;
    const char* fee;
    const char* deferred;
    const char* gross;       // the server's figures until a quote comes
    const char* net;
};

// The position is filled through setValuesWithDict under the server's field names, so it passes
// through the same parsing as a reply.
std::shared_ptr<HoldMO> liveProfitLoopHold(const Position& p)
{
    auto h = std::make_shared<HoldMO>();
    h->setValuesWithDict({{QStringLiteral("orderId"), QLatin1String(p.orderId)}, {QStringLiteral("code"), QLatin1String(p.code)},
                          {QStringLiteral("excode"), QStringLiteral("QORVEX")}, {QStringLiteral("type"), QLatin1String(p.type)},
                          {QStringLiteral("createPrice"), QLatin1String(p.createPrice)},
                          {QStringLiteral("orderNumber"), QLatin1String(p.lot)}, {QStringLiteral("yk"), QStringLiteral("1")},
                          {QStringLiteral("calculatePoint"), 10}, {QStringLiteral("pointStep"), QString::fromLatin1(p.pointStep).toDouble()},
                          {QStringLiteral("buyMoney"), QLatin1String(p.buyMoney)}, {QStringLiteral("fee"), QLatin1String(p.fee)},
                          {QStringLiteral("deferred"), QLatin1String(p.deferred)},
                          {QStringLiteral("realTimeProfitLoss"), QLatin1String(p.gross)},
                          {QStringLiteral("plFeeAmount"), QLatin1String(p.net)}});
    return h;
}

// One pip of EURUSD is 10 × 0.00001 and of USDJPY 10 × 0.001; one lot earns 1 a pip (no conversion).
const Position kEuroBuy{"1", "EURUSD", "2", "1.08000", "0.5", "0.00001", "54.00", "0.75", "-0.10", "0.00", "-0.85"};
// The net figure is deliberately not the sum of the others: -1.20 with 0.20 overnight would give
// -1.40. A net of -1.50 after a pass therefore shows that the server's value was kept and not
// worked out anew.
const Position kYenSell{"2", "USDJPY", "1", "150.000", "0.3", "0.001", "45.00", "0", "-0.20", "-1.20", "-1.50"};

// Puts a symbol record with nothing but its code into the hub's cache, under that code.
void liveProfitLoopSymbol(const char* code)
{
    auto mo = std::make_shared<ProductCodeMO>();
    mo->code = QLatin1String(code);
    LTPublicData::sharedData().codeSysbolCache.insert(mo->code, mo);
}

class LiveProfitLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The last-run time belongs to the process: every test starts an hour after the previous one.
        static qint64 start = 1800000000000;
        // An hour is far more than the 500 ms of the throttle, so the first quote of each test is
        // applied at once.
        start += 3600000;
        Clock::useManualClock(start);
        hub().init();
        // Each entry is the excode and the code joined by a bar and closed by a comma, the last
        // one included.
        hub().onlykeys_hold = QStringLiteral("QORVEX|EURUSD,QORVEX|USDJPY,");
        hub().isNewTradeMode = false;
        liveProfitLoopSymbol("EURUSD");
        liveProfitLoopSymbol("USDJPY");
        // The tests rely on this order: index 0 is the euro buy and index 1 the yen sell.
        hub().holds = {liveProfitLoopHold(kEuroBuy), liveProfitLoopHold(kYenSell)};
        auto& nc = NotificationCenter::defaultCenter();
        nc.setRecording(true);
        // What was recorded before this point is dropped, so passes() starts from zero in each
        // test.
        nc.clearRecorded();
    }
    void TearDown() override
    {
        // A trailing pass may still be pending when a test ends. It is cancelled while the manual
        // clock is in place, so that it cannot run in the next test.
        Scheduler::shared().cancelAll(&hub());
        NotificationCenter::defaultCenter().setRecording(false);
        Clock::useSystemClock();
    }
    // The hub is one object for the whole process, so what a test changes and SetUp does not set
    // again has to be undone by the test itself.
    static LTPublicData& hub() { return LTPublicData::sharedData(); }
    // Delivers a quote in two steps: the cached record is patched first, then the notification
    // that drives the profit loop is posted with the same quote.
    static void feed(const std::shared_ptr<QuotationMO>& q)
    {
        hub().updateQuoMo(q);
        NotificationCenter::defaultCenter().post(NFCK_SocketUpdateQuotations, QVariant::fromValue(q));
    }
    // Counts the live passes by the notification each one posts after it has updated the
    // positions.
    static int passes()
    {
        int n = 0;
        for (const QString& name : NotificationCenter::defaultCenter().recordedNames())
            if (name == NFCK_HoldPLToReloadAccountInfo) ++n;
        return n;
    }
};

TEST_F(LiveProfitLoop, PatchesOnlyTheFourQuoteFieldsOfTheCachedRecord)
{
    auto cached = liveProfitLoopQuote("EURUSD", "1.00000", "1.00010");
    cached->open = QStringLiteral("0.99");
    // The cache shares this object with the test, so the checks through the local pointer also
    // prove that the record was patched in place and not exchanged.
    hub().quoCache.insert(QStringLiteral("EURUSD"), cached);
    feed(liveProfitLoopQuote("EURUSD", "1.08500", "1.08512"));
    EXPECT_EQ(cached->sell, QStringLiteral("1.08500"));
    EXPECT_EQ(cached->buy, QStringLiteral("1.08512"));
    EXPECT_EQ(cached->margin, QStringLiteral("0.0010"));
    EXPECT_EQ(cached->mp, QStringLiteral("0.09"));
    EXPECT_EQ(cached->open, QStringLiteral("0.99"));

    const qsizetype before = hub().quoCache.size();
    feed(liveProfitLoopQuote("GBPUSD", "1.27", "1.28"));
    EXPECT_EQ(hub().quoCache.size(), before) << "a quote of an uncached product inserts nothing";
}

TEST_F(LiveProfitLoop, ReconnectBannerHearsOfEveryQuoteWhileShown)
{
    hub().showConnect = true;
    // The quotes go to updateQuoMo directly, as the banner notification comes from there and not
    // from the profit loop.
    hub().updateQuoMo(liveProfitLoopQuote("EURUSD", "1", "1"));
    hub().showConnect = false;
    hub().updateQuoMo(liveProfitLoopQuote("EURUSD", "1", "1"));
    EXPECT_EQ(NotificationCenter::defaultCenter().recordedNames().count(NFCK_SocketConnectSuccess), 1);
}

TEST_F(LiveProfitLoop, ABurstGivesOnePassAtOnceAndOneTrailingPassHalfASecondAfterTheLastQuote)
{
    feed(liveProfitLoopQuote("EURUSD", "1.08100", "1.08110"));
    EXPECT_EQ(passes(), 1) << "the first quote after a quiet period is applied at once";
    EXPECT_EQ(hub().holds.at(0)->currentPrice, QStringLiteral("1.08100"));
    // 10 pips of 0.5 a pip; net after the 0.75 fee and 0.10 overnight.
    EXPECT_EQ(hub().holds.at(0)->realTimeProfitLoss, QStringLiteral("5.00"));
    EXPECT_EQ(hub().holds.at(0)->plFeeAmount, QStringLiteral("4.15"));
    EXPECT_TRUE(hub().holdPmoCache.isEmpty());

    // These quotes come 100, 200 and 300 ms after the pass, each within the throttle. The trailing
    // pass is due 500 ms after the last of them, at 800 ms.
    for (const char* sell : {"1.08200", "1.08300", "1.08400"}) {
        Clock::advance(100);
        feed(liveProfitLoopQuote("EURUSD", sell, "1.09000"));
    }
    EXPECT_EQ(passes(), 1) << "quotes within 500 ms are buffered";
    EXPECT_EQ(hub().holds.at(0)->currentPrice, QStringLiteral("1.08100"));

    // This is 799 ms after the first pass. A delay counted from the first buffered quote would
    // have run out at 600 ms.
    Clock::advance(499);
    EXPECT_EQ(passes(), 1) << "each quote pushes the trailing pass back";
    Clock::advance(1);
    EXPECT_EQ(passes(), 2);
    EXPECT_EQ(hub().holds.at(0)->currentPrice, QStringLiteral("1.08400")) << "the latest buffered quote wins";
    // From 1.08000 to 1.08400 are 40 pips, which at 0.5 a pip give 20.00. The buy closes at the
    // sell price, so the 1.09000 of the quotes plays no part.
    EXPECT_EQ(hub().holds.at(0)->realTimeProfitLoss, QStringLiteral("20.00"));
    EXPECT_EQ(hub().holds.at(0)->changePoint, QStringLiteral("+40.0"));
    Clock::advance(2000);
    EXPECT_EQ(passes(), 2) << "one trailing pass only";

    // Two passes give two pairs: within a pass NFCK_ReloadAccount comes before
    // NFCK_HoldPLToReloadAccountInfo.
    const QStringList order = NotificationCenter::defaultCenter().recordedNames().filter(QStringLiteral("Reload"));
    EXPECT_EQ(order, (QStringList{NFCK_ReloadAccount, NFCK_HoldPLToReloadAccountInfo, NFCK_ReloadAccount,
                                  NFCK_HoldPLToReloadAccountInfo}));
}

TEST_F(LiveProfitLoop, AQuoteOfAnotherProductFlushesTheBufferOnceTheThrottleHasPassed)
{
    feed(liveProfitLoopQuote("EURUSD", "1.08100", "1.08110"));
    Clock::advance(100);
    feed(liveProfitLoopQuote("USDJPY", "151.000", "151.010"));
    ASSERT_FALSE(hub().holdPmoCache.isEmpty());
    // Now 550 ms have gone since the pass, more than the throttle, while the trailing pass for the
    // yen quote is due only at 600 ms. The next quote is thus what sets off the flush, although no
    // position is held in its product.
    Clock::advance(450);
    feed(liveProfitLoopQuote("XAUUSD", "2330", "2331"));
    EXPECT_EQ(passes(), 2);
    // The sell closes at the ask: 101 pips against it at 0.3 a pip.
    EXPECT_EQ(hub().holds.at(1)->currentPrice, QStringLiteral("151.010"));
    EXPECT_EQ(hub().holds.at(1)->changePoint, QStringLiteral("-101.0"));
    EXPECT_EQ(hub().holds.at(1)->realTimeProfitLoss, QStringLiteral("-30.30"));
    // The gross of -30.30 less 0.20 overnight is -30.50; the net text drops the trailing zero,
    // while the gross text keeps two decimals.
    EXPECT_EQ(hub().holds.at(1)->plFeeAmount, QStringLiteral("-30.5"));
    EXPECT_TRUE(hub().holdPmoCache.isEmpty());
}

// The pass runs at once only when more than 500 ms have gone since the last one.
TEST_F(LiveProfitLoop, AQuoteExactlyHalfASecondAfterThePassWaitsAndOneMillisecondLaterRunsAtOnce)
{
    feed(liveProfitLoopQuote("EURUSD", "1.08100", "1.08110"));
    ASSERT_EQ(passes(), 1);
    // Exactly at the limit the quote is kept in the buffer and the position keeps its old price.
    Clock::advance(500);
    feed(liveProfitLoopQuote("EURUSD", "1.08200", "1.08210"));
    EXPECT_EQ(passes(), 1) << "500 ms is not more than 500 ms";
    EXPECT_EQ(hub().holds.at(0)->currentPrice, QStringLiteral("1.08100"));
    EXPECT_FALSE(hub().holdPmoCache.isEmpty());

    Clock::advance(1);
    feed(liveProfitLoopQuote("EURUSD", "1.08300", "1.08310"));
    EXPECT_EQ(passes(), 2);
    EXPECT_EQ(hub().holds.at(0)->currentPrice, QStringLiteral("1.08300"));
    // The newer quote has replaced the buffered 1.08200: from 1.08000 to 1.08300 are 30 pips, at
    // 0.5 a pip 15.00.
    EXPECT_EQ(hub().holds.at(0)->realTimeProfitLoss, QStringLiteral("15.00"));
    EXPECT_TRUE(hub().holdPmoCache.isEmpty());
}

TEST_F(LiveProfitLoop, HeldKeysAreWholeEntriesOfTheKeyList)
{
    // The wanted key "QORVEX|EURUSD" is the beginning of this entry, so a plain text search would
    // take the product for a held one.
    hub().onlykeys_hold = QStringLiteral("QORVEX|EURUSD1,");
    feed(liveProfitLoopQuote("EURUSD", "1.08100", "1.08110"));
    EXPECT_EQ(passes(), 0);
    EXPECT_TRUE(hub().holdPmoCache.isEmpty());
}

TEST_F(LiveProfitLoop, PositionsWithoutAQuoteKeepTheirValuesAndTheAccountFollowsTheOthers)
{
    auto account = std::make_shared<AccountInfoMO>();
    account->balance = QStringLiteral("1000");
    QVariantList list;
    // The account gets its own copy of the positions as dictionaries, which the pass has to keep
    // in step with the hub's holds.
    for (const auto& h : hub().holds) list << h->objToDict();
    account->setHoldList(list);
    hub().accountInfo = account;
    const QString yenBefore = hub().holds.at(1)->currentPrice;

    feed(liveProfitLoopQuote("EURUSD", "1.08100", "1.08110"));
    EXPECT_EQ(passes(), 1);
    EXPECT_EQ(hub().holds.at(1)->currentPrice, yenBefore);
    EXPECT_EQ(hub().holds.at(1)->realTimeProfitLoss, QStringLiteral("-1.20"));
    // Gross 5.00 - 1.20, net 4.15 - 1.50, margin 54 + 45, overnight -0.10 - 0.20.
    EXPECT_EQ(account->plAmount, QStringLiteral("3.80"));
    EXPECT_EQ(account->plFeeAmount, QStringLiteral("2.65"));
    EXPECT_EQ(account->useMargin, QStringLiteral("99.00"));
    // Equity is the balance plus the gross profit and the overnight cost: 1000 + 3.80 - 0.30. The
    // 0.75 fee is not taken off; with the net of 2.65 it would be 1002.65.
    EXPECT_EQ(account->equity, QStringLiteral("1003.5"));
    // The equity less the margin in use: 1003.5 - 99.
    EXPECT_EQ(account->freeMargin, QStringLiteral("904.5"));
    // The equity as a percentage of the margin in use: 1003.5 / 99 × 100, rounded to two decimals.
    EXPECT_EQ(account->marginRatio, QStringLiteral("1013.64"));
    EXPECT_EQ(account->holdList().at(0).toMap().value(QStringLiteral("realTimeProfitLoss")).toString(), QStringLiteral("5.00"));
    // The hub outlives the test, so the account is taken out again and later passes do not update
    // it.
    hub().accountInfo = nullptr;
}

} // namespace
