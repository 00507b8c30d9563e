// Positions, pending orders, the records filter menus, the last lot per product and the chart
// line flags.
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "model/UserSetManger.h"
#include "net/NetInfoManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <gtest/gtest.h>

namespace {

// Builds a position. Passing an empty code with a contract gives the kind of record that can be
// matched to a quote only through its contract.
std::shared_ptr<HoldMO> hubRecordsHold(const char* code, const char* contract = "")
{
    auto h = std::make_shared<HoldMO>();
    h->code = QLatin1String(code);
    h->contract = QLatin1String(contract);
    return h;
}

// Switches the user locally, without a server. The id is cached by LTUser, so the cache must be
// reset after the stored value changes, or the previous user would stay in effect.
void logIn(const char* uuid)
{
    NSUserDefaults_LT::lt_setObj(QLatin1String(uuid), QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
}

// The hub is one shared object for the whole run, so state left by one test is visible to the
// next. SetUp therefore logs out and initialises the hub again.
class HubRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The user id goes before init(), so the hub starts logged out. Recording begins only
        // after init() and the record is then cleared, so names() shows only what the test itself
        // caused.
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("uuid"));
        LTUser::resetCachedUserId();
        hub().init();
        NotificationCenter::defaultCenter().setRecording(true);
        NotificationCenter::defaultCenter().clearRecorded();
    }
    void TearDown() override { NotificationCenter::defaultCenter().setRecording(false); }
    static LTPublicData& hub() { return LTPublicData::sharedData(); }
    static QStringList names() { return NotificationCenter::defaultCenter().recordedNames(); }
};

TEST_F(HubRecords, HeldProductsAreTheCachedQuotesOnceEachAndAClosedPositionRaisesTheRedPoint)
{
    auto eur = std::make_shared<QuotationMO>();
    auto gold = std::make_shared<QuotationMO>();
    hub().quoCache = {{QStringLiteral("EURUSD"), eur}, {QStringLiteral("XAUUSD"), gold}};
    const auto& list = hub().holds;  // screens keep the list; it is refilled in place
    // Three positions give two products: EURUSD is listed once although held twice, in the order
    // of first appearance.
    hub().config_holds({hubRecordsHold("EURUSD"), hubRecordsHold("", "XAUUSD"), hubRecordsHold("EURUSD")});
    EXPECT_EQ(list.size(), 3);
    ASSERT_EQ(hub().holdProducts.size(), 2);
    EXPECT_EQ(hub().holdProducts.at(0), eur);
    EXPECT_EQ(hub().holdProducts.at(1), gold) << "a position without a code is found by its contract";
    EXPECT_EQ(names(), QStringList{NFCK_ReloadHoldProductList});

    NotificationCenter::defaultCenter().clearRecorded();
    // Going from three positions to two means one was closed, which raises the history red point.
    // NOPE has no cached quote, so it counts as a position but adds no product.
    hub().config_holds({hubRecordsHold("EURUSD"), hubRecordsHold("NOPE")});
    EXPECT_EQ(hub().holdProducts.size(), 1);
    EXPECT_TRUE(hub().showRP_holdHistory);
    EXPECT_EQ(names(), (QStringList{NFCK_ReloadHoldProductList, NFCK_ShowRP_holdHistory}));

    NotificationCenter::defaultCenter().clearRecorded();
    // Going from two positions to three closes nothing, so only the list reload is posted.
    hub().config_holds({hubRecordsHold("EURUSD"), hubRecordsHold("EURUSD"), hubRecordsHold("EURUSD")});
    EXPECT_EQ(names(), QStringList{NFCK_ReloadHoldProductList});

    // Pending orders follow the same rule: the first call raises nothing and the drop from two to
    // one raises the red point once.
    hub().config_orders({std::make_shared<GuadanMO>(), std::make_shared<GuadanMO>()});
    hub().config_orders({std::make_shared<GuadanMO>()});
    EXPECT_TRUE(hub().showRP_orderHistory);
    EXPECT_EQ(names().count(NFCK_ShowRP_orderHistory), 1);
}

TEST_F(HubRecords, FilterMenus)
{
    const QString all = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_37"));
    hub().holds = {hubRecordsHold("EURUSD"), hubRecordsHold("XAUUSD"), hubRecordsHold("EURUSD")};
    hub().recordType = 0;
    // The product menu is the all title followed by each held code once, so the second EURUSD
    // position adds no entry.
    EXPECT_EQ(hub().recordsMenu(0), (QStringList{all, "EURUSD", "XAUUSD"}));
    EXPECT_EQ(hub().records, (QStringList{all, "EURUSD", "XAUUSD"}));
    EXPECT_EQ(hub().recordsMenu(1).size(), 3);
    EXPECT_EQ(hub().records, QStringList{all}) << "other menus leave only the all title in the field";
    EXPECT_EQ(hub().recordsMenu(3).size(), 6);
    hub().tradeModes_names.clear();   // an earlier login in this run may have left its modes
    EXPECT_TRUE(hub().recordsMenu(4).isEmpty());
    hub().tradeModes_names = {QStringLiteral("Standard")};
    EXPECT_EQ(hub().recordsMenu(4), QStringList{QStringLiteral("Standard")});
    // An unknown menu number falls back to the all title alone and not to an empty list.
    EXPECT_EQ(hub().recordsMenu(9), QStringList{all});
    // With 7 as the second argument even the product menu shrinks to the title, although the
    // positions are still there.
    EXPECT_EQ(hub().recordsMenu(0, 7), QStringList{all});
}

struct LotCase {
    bool newMode;
    const char* lot;
    bool enabled;
};

TEST_F(HubRecords, LotsFollowTheTradeMode)
{
    // The smallest lot is 0.01 in the new mode and 1 in the old one, so "0.01" passes only in the
    // new mode. Empty text, text that is not a number, and 0.009 are refused.
    const LotCase cases[] = {{true, "0.01", true}, {false, "0.01", false}, {false, "1", true}, {true, "", false},
                             {true, "abc", false}, {true, "0.009", false}};
    for (const auto& c : cases) {
        hub().isNewTradeMode = c.newMode;
        EXPECT_EQ(hub().isLotEnable(QLatin1String(c.lot)), c.enabled) << c.lot << " new mode " << c.newMode;
    }
    hub().isNewTradeMode = true;
    // Without a remembered lot the answer is the smallest lot of the current mode.
    EXPECT_EQ(hub().lastLotWithCode(QString()), QStringLiteral("0.01"));
    hub().isNewTradeMode = false;
    EXPECT_EQ(hub().lastLotWithCode(QStringLiteral("EURUSD")), QStringLiteral("1"));

    // A refused lot is dropped silently: no notification goes out, so the forms keep what they
    // show.
    hub().config_selLot(QStringLiteral("0.5"), QStringLiteral("EURUSD"), QStringLiteral("form"));
    EXPECT_EQ(names().count(NFCK_ChangedLots), 0) << "below the old mode's minimum";
    hub().config_selLot(QStringLiteral("2"), QStringLiteral("EURUSD"), QStringLiteral("form"));
    EXPECT_EQ(names().count(NFCK_ChangedLots), 1);
    // The third argument comes back as the object of the notification, which lets a receiver tell
    // where the change was made.
    EXPECT_EQ(NotificationCenter::defaultCenter().recorded().last().object.toString(), QStringLiteral("form"));
    EXPECT_EQ(hub().lastLotWithCode(QStringLiteral("EURUSD")), QStringLiteral("2"));
}

TEST_F(HubRecords, LastLotsArePerUser)
{
    logIn("7");
    // Remembered lots are stored under a key that ends in the user id, so each switch of user is
    // followed by a reset to work with that user's lots.
    hub().resetLocLot();
    hub().saveLastLotWithLot(QStringLiteral("0.2"), QStringLiteral("EURUSD"));
    logIn("8");
    hub().resetLocLot();
    hub().isNewTradeMode = true;
    // User 8 gets the new mode's default of 0.01 and not the 0.2 saved by user 7, which comes back
    // once user 7 is logged in again.
    EXPECT_EQ(hub().lastLotWithCode(QStringLiteral("EURUSD")), QStringLiteral("0.01"));
    logIn("7");
    hub().resetLocLot();
    EXPECT_EQ(hub().lastLotWithCode(QStringLiteral("EURUSD")), QStringLiteral("0.2"));
    EXPECT_EQ(LTPublicData::lastLotKey(), QStringLiteral("lastLotKeyWithCode_7"));
}

TEST_F(HubRecords, NetStateForTheStatusBar)
{
    NetInfoManager* net = hub().netInfo;
    // In these states 0 is a working feed, 1 is no network and 2 is connecting. The test starts
    // from a working feed so that the report below has something to drop.
    hub().socketNetState = 0;
    net->reportStatus(0);
    EXPECT_EQ(hub().socketNetState, 1u) << "a report of no network drops the quote state";
    EXPECT_EQ(hub().netState(), 1u);
    EXPECT_EQ(hub().markeNetState, 1u);
    EXPECT_EQ(hub().pushNetState, 1u);
    net->reportStatus(2);
    EXPECT_EQ(hub().netState(), 2u) << "connecting until a feed reports a frame";
    EXPECT_EQ(hub().pushNetState, 0u);
    hub().setSocketNetState(0);
    EXPECT_EQ(hub().netState(), 0u);
    net->reportStatus(-1);
    EXPECT_EQ(hub().netState(), 1u) << "a report of an unknown network is a report of none";
    // The monitor outlives this test, so its last report is cleared to keep it out of the tests
    // that follow.
    net->clearReport();
}

TEST_F(HubRecords, ReadingTheNetStateLeavesTheQuoteStateToTheFeedsAndTheReports)
{
    NetInfoManager* net = hub().netInfo;
    struct Case { qint64 report; uint answer; };
    // The second number is the group of answers expected: 1 means no network whatever the feed
    // says, 2 means the feed decides. With a network, feed 0 gives 0, while feeds 1 and 2 both
    // give 2.
    for (const Case c : {Case{0, 1}, Case{-1, 1}, Case{2, 2}, Case{1, 2}}) {
        net->reportStatus(c.report);
        for (const uint feed : {0u, 1u, 2u}) {
            // Set after the report, because a report of no network overwrites this field itself.
            // Reading netState() must then leave it as it is.
            hub().socketNetState = feed;   // what a feed reported since
            const uint answer = hub().netState();
            EXPECT_EQ(hub().socketNetState, feed) << "report " << c.report << ", feed " << feed;
            EXPECT_EQ(answer, c.answer == 1 ? 1u : (feed == 0 ? 0u : 2u)) << "report " << c.report << ", feed " << feed;
        }
    }
    hub().socketNetState = 0;
    net->reportStatus(2);
    EXPECT_EQ(hub().socketNetState, 0u) << "a report of a network leaves the feed's state";
    net->clearReport();
}

TEST_F(HubRecords, NetStateBeforeAnyReachabilityReportFollowsTheFeed)
{
    NetInfoManager* const monitor = hub().netInfo;
    monitor->clearReport();
    // Runs once with a monitor that has no report and once with no monitor at all; netState() has
    // to cope with the null pointer and answer the same.
    for (NetInfoManager* net : {monitor, static_cast<NetInfoManager*>(nullptr)}) {
        hub().netInfo = net;
        hub().socketNetState = 0;
        // Starts at 1 so that the check below shows that calling netState() brings it back to 0.
        hub().pushNetState = 1;
        EXPECT_EQ(hub().netState(), 0u) << "no report yet counts as reachable (monitor " << (net ? "" : "missing") << ")";
        EXPECT_EQ(hub().socketNetState, 0u);
        EXPECT_EQ(hub().pushNetState, 0u);
        hub().socketNetState = 2;
        EXPECT_EQ(hub().netState(), 2u);
    }
    // Puts the real monitor back, since the shared hub would otherwise go into later tests with a
    // null one.
    hub().netInfo = monitor;
}

TEST(UserSetManger, FirstSightSwitchesTheLinesOnOncePerUser)
{
    auto on = [](const char* key) { return UserSetManger::usm_getAddUserIdFlag(QLatin1String(key)); };
    logIn("42");
    UserSetManger::fristSettingLines();
    EXPECT_TRUE(on("UDk_ShowCrossLine") && on("UDk_ShowHoldLine") && on("UDk_ShowRemindLine") && on("UDk_ShowMainInd"));
    EXPECT_FALSE(UserSetManger::usm_getAddUserIdFlag(UserSetManger::buyPriceKey()));
    // The flag is read as off just above, but a missing entry could read the same. isValid() shows
    // that the first run really stored a value for it.
    EXPECT_TRUE(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("UDk_ShowBuyPrice_4242")).isValid()) << "the id stands twice";
    UserSetManger::usm_setAddUserId(QStringLiteral("UDk_ShowHoldLine"), false);
    UserSetManger::fristSettingLines();
    EXPECT_FALSE(on("UDk_ShowHoldLine")) << "a second run changes nothing";

    logIn("43");
    // User 43 has no stored lines before the first run, and user 42's settings do not show
    // through.
    EXPECT_FALSE(on("UDk_ShowCrossLine"));
    UserSetManger::fristSettingLines();
    logIn("42");
    EXPECT_FALSE(on("UDk_ShowHoldLine")) << "user 43's first run leaves user 42 alone";
    EXPECT_EQ(UserSetManger::getUSM_SetLineDict().value(QStringLiteral("3")).toLongLong(), 0);
    EXPECT_EQ(UserSetManger::getUSM_SetLineDict().value(QStringLiteral("4")).toLongLong(), 1);

    // With no user logged in there is no id to add, so the key comes back unchanged.
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
    EXPECT_EQ(UserSetManger::usm_addUserId_key(QStringLiteral("UDk_ShowCrossLine")), QStringLiteral("UDk_ShowCrossLine"));
}

} // namespace
