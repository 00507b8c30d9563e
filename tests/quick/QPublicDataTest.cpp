// The quick tab's state hub: intervals from the option init, the demo account figures, the
// closed-order signals, the filter-menu titles, the voucher credit, and what logout and login reset.
#include "foundation/Shorthands.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"
#include "ApiServer.h"
#include "PeerTrading.h"
#include "foundation/WQLanguage.h"
#include "model/HoldHisMO.h"
#include "model/HoldMO.h"
#include "model/ProductMO.h"
#include "net/OnlykeyManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/QPublicData.h"
#include "quick/QuickCreditMO.h"

#include <gtest/gtest.h>

namespace {


// No code is set, so the quote keys below come from excode and contract: QORVEX and EURUSD give
// QORVEX|EURUSD.
std::shared_ptr<HoldMO> qPublicDataOrder(const char* id, const char* contract)
{
    auto h = std::make_shared<HoldMO>();
    h->ID = QString::fromLatin1(id);
    h->contract = QString::fromLatin1(contract);
    h->excode = QStringLiteral("QORVEX");
    return h;
}

std::shared_ptr<ProductMO> qPublicDataProduct(const char* contract)
{
    auto p = std::make_shared<ProductMO>();
    p->contract = QString::fromLatin1(contract);
    p->excode = QStringLiteral("QORVEX");
    return p;
}

// Tests of the hub without a server. The hub is one shared object, so it is reset before and after
// each test, and the notification centre records what the hub posts.
class QuickHub : public ::testing::Test {
protected:
    void SetUp() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        hub().resetForTests();
        NotificationCenter::defaultCenter().setRecording(true);
    }
    void TearDown() override
    {
        NotificationCenter::defaultCenter().setRecording(false);
        hub().resetForTests();
    }
    static QPublicData& hub() { return QPublicData::sharedData(); }
    // Counts the posts of one name since the recording was last cleared.
    static int posts(const QString& name) { return int(NotificationCenter::defaultCenter().recordedNames().count(name)); }
};

TEST_F(QuickHub, PeriodTextGivesKeysLabelsAndLengthsInOrder)
{
    struct Case { QVariant period; QStringList keys, titles, seconds; };
    // The three lists run in parallel: hr4 at position 2 has the title H4 and 4 x 3600 = 14400
    // seconds. A key that can't be read as a number with a unit, such as tick, keeps its place
    // with an empty title and length. An empty period gives one empty entry in each list, not
    // empty lists.
    const Case cases[] = {
        {"min1,min5,hr4", {"min1", "min5", "hr4"}, {"M1", "M5", "H4"}, {"60", "300", "14400"}},
        {"sec1,tick", {"sec1", "tick"}, {"1S", ""}, {"1", ""}},
        {"min60", {"min60"}, {"M60"}, {"3600"}},
        {QVariant(), {""}, {""}, {""}},
        {"", {""}, {""}, {""}},
    };
    for (const Case& c : cases) {
        QVariantMap reply;
        // An invalid value leaves the key out of the reply, which must end like an empty text.
        if (c.period.isValid()) reply.insert("period", c.period);
        hub().save_QDInfo(reply);
        EXPECT_EQ(hub().KLineTypes, c.keys) << c.period.toString().toStdString();
        EXPECT_EQ(hub().KLineTitles, c.titles) << c.period.toString().toStdString();
        EXPECT_EQ(hub().KLineSeconds, c.seconds) << c.period.toString().toStdString();
    }
}

TEST_F(QuickHub, DemoFiguresAreRoundedDownToTwoDecimals)
{
    // Cut, not rounded to the nearest: 1234.5678 gives 1234.56 where the nearest would be 1234.57.
    // A number is taken as well as a text, so 250 gives 250.00.
    struct Case { QVariant balance; const char* shown; };
    // A missing or unreadable figure stays empty, never "NaN.00".
    const Case cases[] = {{"1234.5678", "1234.56"}, {"1000", "1000.00"}, {250, "250.00"}, {QVariant(), ""}, {"abc", ""}};
    for (const Case& c : cases) {
        hub().save_QDInfo({{"simulation", QVariantMap{{"balance", c.balance}, {"margin", c.balance}, {"simulationTrade", true}}}});
        EXPECT_EQ(hub().simulation_balance, QString::fromLatin1(c.shown)) << c.shown;
        EXPECT_EQ(hub().simulation_margin, QString::fromLatin1(c.shown)) << c.shown;
        EXPECT_TRUE(hub().simulationTrade);
    }
}

TEST_F(QuickHub, OnlyTheOneSecondIntervalIsACloseLine)
{
    struct Case { const char* key; bool line; };
    // Containment in "sec1," would also take "sec", "c1" and the empty key.
    const Case cases[] = {{"sec1", true}, {"sec15", false}, {"sec5", false}, {"min1", false}, {"sec", false}, {"c1", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(QPublicData::needShowCloseLine(QString::fromLatin1(c.key)), c.line) << c.key;
}

TEST_F(QuickHub, IntervalsWithoutServerBarsStayListedButAreNotOffered)
{
    // The positions are sec1 0, sec15 1, min1 2, sec30 3, oops 4 and day 5. Offered intervals are
    // given as positions in the full list, so entries that are not offered must keep their places
    // there.
    hub().save_QDInfo({{"period", "sec1,sec15,min1,sec30,oops,day"}});
    EXPECT_EQ(hub().KLineTypes.size(), 6);
    EXPECT_EQ(hub().KLineTitles.at(1), "15S");
    EXPECT_EQ(hub().offeredIntervals(), (QList<int>{0, 2, 5}));
    struct Case { qint64 stored; int used; };
    // A stored position that is not offered (1 and 3) or lies outside the list (6 and -1) falls
    // back to the first offered one, here 0.
    const Case cases[] = {{0, 0}, {2, 2}, {1, 0}, {3, 0}, {5, 5}, {6, 0}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(hub().validIntervalIndex(c.stored), c.used) << c.stored;
    hub().save_QDInfo({{"period", "sec15,sec30"}});
    // With no interval offered there is no fallback, and the answer is -1. A caller must check for
    // it before using it as a position.
    EXPECT_EQ(hub().validIntervalIndex(0), -1);
}

TEST_F(QuickHub, AccountMenuTypeOneIsTheDemoAccount)
{
    // Type 2 is not the demo account either, so the check is for exactly 1 and not for any value
    // above 0.
    for (uint type : {0u, 1u, 2u}) {
        hub().accountMenuType = type;
        EXPECT_EQ(hub().demoAccount(), type == 1) << type;
    }
}

// The orders are compared by ID, not by number. From A, B to B, C the count stays 2, yet A is gone
// and the signals are due. An empty list before has nothing to lose, so the first load raises
// none.
TEST_F(QuickHub, AnOrderLeavingTheListRaisesTheClosedSignals)
{
    struct Case { const char* name; QStringList before, after; bool raised; };
    const Case cases[] = {
        {"first list after start", {}, {"A", "B"}, false},
        {"one fewer", {"A", "B", "C"}, {"A", "B"}, true},
        {"same orders", {"A", "B", "C"}, {"A", "B", "C"}, false},
        {"one more", {"A"}, {"A", "B"}, false},
        // As many orders as before, but A closed while C opened.
        {"closed and opened together", {"A", "B"}, {"B", "C"}, true},
    };
    for (const Case& c : cases) {
        hub().resetForTests();
        auto list = [](const QStringList& ids) {
            QList<std::shared_ptr<HoldMO>> out;
            for (const QString& id : ids) out << qPublicDataOrder(id.toLatin1().constData(), "EURUSD");
            return out;
        };
        hub().config_holds_Q(list(c.before));
        hub().config_holdsAll_Q(list(c.before));
        // The posts of the starting lists are thrown away, so only the change to the second lists
        // is counted.
        NotificationCenter::defaultCenter().clearRecorded();
        hub().config_holds_Q(list(c.after));
        hub().config_holdsAll_Q(list(c.after));
        // Both lists are handed over, yet one closed order must give each signal once, not once
        // per list.
        EXPECT_EQ(posts(NFCK_ShowRP_holdHistory_Q), c.raised ? 1 : 0) << c.name;
        EXPECT_EQ(posts(NFCK_ShowHoldClosePop_Q), c.raised ? 1 : 0) << c.name;
        // The hub also keeps the signals as flags, which stay set after the posts.
        EXPECT_EQ(hub().showRP_holdHistory_Q, c.raised) << c.name;
        EXPECT_EQ(hub().showHoldClosePop, c.raised) << c.name;
    }
}

TEST_F(QuickHub, HeldKeysRepeatPerOrderAndFeedTheSubscription)
{
    hub().config_holdsAll_Q({qPublicDataOrder("1", "EURUSD"), qPublicDataOrder("2", "EURUSD"), qPublicDataOrder("3", "XAUUSD")});
    // The hub adds one key per order without removing repeats, so EURUSD stands here twice. Each
    // key ends with a comma, the last one too.
    EXPECT_EQ(hub().onlykeys_hold, "QORVEX|EURUSD,QORVEX|EURUSD,QORVEX|XAUUSD,");
    hub().config_holdsAll_Q({});
    EXPECT_EQ(hub().onlykeys_hold, "");

    hub().visibleOnlykeys = "QORVEX|GBPUSD,";
    hub().selProductMO_Q = qPublicDataProduct("USDJPY");
    hub().config_holdsAll_Q({qPublicDataOrder("4", "XAUUSD")});
    ASSERT_TRUE(OnlykeyManager::quickOnlykeysSource);
    // The subscription joins the visible keys, the selected product's key and the held keys, in
    // that order. The pieces can be put end to end because each brings its own closing comma.
    EXPECT_EQ(OnlykeyManager::quickOnlykeysSource(), "QORVEX|GBPUSD,QORVEX|USDJPY,QORVEX|XAUUSD,");
}

TEST_F(QuickHub, FilterMenuTitles)
{
    hub().holds_Q = {qPublicDataOrder("1", "A"), qPublicDataOrder("2", "B"), qPublicDataOrder("3", "A")};
    auto closed = std::make_shared<HoldHisMO>();
    closed->contract = "C";
    hub().holdHistory_Q = {closed};
    struct Case { uint type, from; QStringList titles; };
    // Type 0 lists products behind the entry for all, each once and in the order first met: A, B,
    // A gives A, B. Source 0 reads the open orders, source 1 the closed ones, and an unknown
    // source leaves only the first entry. Type 1 gives the directions, and type 4 gives nothing.
    const Case cases[] = {
        {0, 0, {lsk("LSK_3_37"), "A", "B"}},
        {0, 1, {lsk("LSK_3_37"), "C"}},
        {0, 7, {lsk("LSK_3_37")}},
        {1, 0, {lsk("LSK_3_38"), lsk("LSK_3_5"), lsk("LSK_3_4")}},
        {2, 0, {lsk("LSK_3_37")}},
        {4, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(hub().records(c.type, c.from), c.titles) << c.type << "/" << c.from;
    hub().recordType = 1;
    // Without a second argument the source comes from recordType, here 1, so the closed order's
    // product C is listed.
    EXPECT_EQ(hub().records(0), (QStringList{lsk("LSK_3_37"), "C"}));
}

TEST_F(QuickHub, LogoutLeavesNothingOfTheUserBehind)
{
    hub().holds_Q = {qPublicDataOrder("1", "A")};
    // Handed over through the method and not assigned, because that also fills onlykeys_hold,
    // which logout must clear.
    hub().config_holdsAll_Q({qPublicDataOrder("1", "A"), qPublicDataOrder("2", "B")});
    hub().holdNums_Q = {{"A", 1}};
    hub().selPid_Cz = "1";
    hub().creditConfigMo = QuickCreditMO::objWithDict(QVariantMap{{"creditAmt", "5"}, {"creditShowStatus", true}});
    hub().save_QDInfo({{"period", "min1"}, {"simulation", QVariantMap{{"balance", "300"}, {"simulationTrade", true}}}});
    hub().userHasSetAmount = true;
    hub().selProductMO_Q = qPublicDataProduct("A");

    // Only the notification is posted: the hub clears itself on it, without being called.
    NotificationCenter::defaultCenter().post(NFCK_Logout);

    EXPECT_TRUE(hub().holds_Q.isEmpty());
    EXPECT_TRUE(hub().holdsAll_Q.isEmpty());
    EXPECT_TRUE(hub().onlykeys_hold.isEmpty());
    EXPECT_TRUE(hub().holdNums_Q.isEmpty());
    // The value must be null again, not merely an empty text.
    EXPECT_TRUE(hub().selPid_Cz.isNull());
    EXPECT_EQ(hub().creditConfigMo, nullptr);
    EXPECT_FALSE(hub().showQuickCredit());
    EXPECT_EQ(hub().simulation_balance, "");
    EXPECT_FALSE(hub().simulationTrade);
    EXPECT_FALSE(hub().userHasSetAmount);
    EXPECT_EQ(posts(NFCK_HideRP_holdHistory_Q), 1);
    // The first line of the demo text holds the currency sign alone, with no amount of the last
    // user behind it.
    EXPECT_EQ(hub().simulation_abs().string().section('\n', 0, 0), "$");
    // What is not the user's stays.
    EXPECT_EQ(hub().KLineTypes, QStringList{"min1"});
    ASSERT_NE(hub().selProductMO_Q, nullptr);
}

TEST_F(QuickHub, LoginEndsTheFullChartViewOnlyWhenItWasOn)
{
    for (bool full : {false, true}) {
        hub().fullChartView = full;
        NotificationCenter::defaultCenter().clearRecorded();
        NotificationCenter::defaultCenter().post(NFCK_Login);
        EXPECT_FALSE(hub().fullChartView);
        // The notification goes out only on a real change; with the full chart already off, login
        // posts nothing.
        EXPECT_EQ(posts(NFCK_NotFullChartView_Q), full ? 1 : 0) << full;
    }
}

TEST_F(QuickHub, VoucherAmountIsRoundedUp)
{
    struct Case { const char* credit; const char* shown; };
    // Rounded up, unlike the demo figures: 12.341 gives 12.35, not 12.34. An empty credit counts
    // as zero and is shown as 0.00.
    const Case cases[] = {{"", "0.00"}, {"12.341", "12.35"}, {"7", "7.00"}};
    for (const Case& c : cases) {
        const auto credit = QuickCreditMO::objWithDict(QVariantMap{{"creditAmt", c.credit}});
        EXPECT_EQ(credit->voucherAmount_ftm(), QString::fromLatin1(c.shown)) << c.credit;
        EXPECT_EQ(credit->voucherAmount_abs().string(), u'$' + QString::fromLatin1(c.shown) + u'\n' + lsk("LSK_3_248"));
    }
}

// ---- against the broker

const QString kQPublicDataUser = QStringLiteral("u-quick-hub");
const QString kQPublicDataToken = QStringLiteral("tok-quick-hub");
const QString kVoucher = QStringLiteral("api/option/voucher");

// The hub tests that need server replies. The hub is reset before the login, so each test starts
// from its default state with the user already logged in.
class QuickHubPeer : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        QPublicData::sharedData().resetForTests();
        peer.trading().addUser(kQPublicDataUser, kQPublicDataToken);
        logIn(kQPublicDataUser, kQPublicDataToken);
    }
    void TearDown() override
    {
        QPublicData::sharedData().resetForTests();
        NetTest::TearDown();
    }
    static QPublicData& hub() { return QPublicData::sharedData(); }
};

TEST_F(QuickHubPeer, OptionInitFillsIntervalsAndDemoAccount)
{
    const LTResponse r = completion([](LTResponseBlock f) { hub().reqOptionInit(f); });
    ASSERT_TRUE(r.success());
    EXPECT_EQ(hub().KLineTypes.size(), 10);
    EXPECT_EQ(hub().KLineTitles.first(), "1S");
    EXPECT_EQ(hub().simulation_balance, "10000.00");
    EXPECT_EQ(hub().simulation_margin, "0.00");

    // A failed init changes nothing and still completes.
    peer.trading().quick.initFails = true;
    // If the failed reply were applied, this single interval would replace the ten, so the count
    // below tells whether it was.
    peer.trading().quick.period = "min1";
    EXPECT_FALSE(completion([](LTResponseBlock f) { hub().reqOptionInit(f); }).success());
    EXPECT_EQ(hub().KLineTypes.size(), 10);
}

TEST_F(QuickHubPeer, CreditWithoutAProductIsRefusedAtOnce)
{
    // Both a missing product and one with an empty contract are refused before anything is sent.
    // The request count is taken first to prove that.
    const int before = int(peer.api().requestsTo(kVoucher).size());
    const LTResponse r = completion([](LTResponseBlock f) { hub().reqQuickCanCredit(f); });
    EXPECT_EQ(r.code(), LTResponse::kRefusedCode);
    hub().selProductMO_Q = qPublicDataProduct("");
    EXPECT_EQ(completion([](LTResponseBlock f) { hub().reqQuickCanCredit(f); }).code(), LTResponse::kRefusedCode);
    EXPECT_EQ(peer.api().requestsTo(kVoucher).size(), before);
}

TEST_F(QuickHubPeer, CreditIsKeptOnlyForTheProductStillSelected)
{
    hub().selProductMO_Q = qPublicDataProduct("EURUSD");
    ASSERT_TRUE(completion([](LTResponseBlock f) { hub().reqQuickCanCredit(f); }).success());
    ASSERT_NE(hub().creditConfigMo, nullptr);
    EXPECT_EQ(hub().creditConfigMo->creditAmt, "12.50") << "the wallet's normal credit";
    EXPECT_TRUE(hub().showQuickCredit());

    // The reply for EURUSD arrives after the user picked XAUUSD.
    hub().creditConfigMo.reset();
    // With the reply held back the selection can change while the request is on its way.
    peer.api().holdPath(kVoucher, true);
    bool done = false;
    hub().reqQuickCanCredit([&done](const LTResponse&) { done = true; });
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 1; }));
    hub().selProductMO_Q = qPublicDataProduct("XAUUSD");
    ASSERT_TRUE(peer.api().releaseHeld(0));
    // The wait for the callback matters: before the reply, an empty credit would prove nothing.
    // The callback runs even though the reply's content is dropped.
    ASSERT_TRUE(TestSupport::waitUntil([&done] { return done; }));
    EXPECT_EQ(hub().creditConfigMo, nullptr);
    peer.api().holdPath(kVoucher, false);
}

} // namespace
