// Price alerts, alert settings, unread counts, calling codes and translations of the hub.
#include "support/HubFixture.h"

#include "ApiServer.h"
#include "PeerAccount.h"
#include "PeerAlerts.h"
#include "PeerMarket.h"

#include "model/AreaMo.h"
#include "model/LTPublicData.h"
#include "model/MAlertSetMO.h"
#include "model/MsgUnReadMO.h"
#include "model/RemindMO.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include "support/TestSupport.h"

namespace {

// Exercises the hub's alert list, alert settings, unread counts, calling codes and translation
// cache against the peer's stored data. The alert tests follow one loop: a change is made at the
// peer, a reload request or notification follows, and the hub rebuilds reminds and the per-product
// counts in remindNums from the reply. Several tests rely on the demo account starting with three
// alerts, two on EURUSD and one on XAUUSD.
class HubAlerts : public HubTest {};

TEST_F(HubAlerts, AlertListCountsAlertsPerProduct)
{
    logInDemo();
    completion([this](LTResponseBlock d) { hub().reqRemindRecords(d); });
    ASSERT_EQ(hub().reminds.size(), 3);
    EXPECT_EQ(hub().remindNums.value(QStringLiteral("EURUSD")), 2);
    EXPECT_EQ(hub().remindNums.value(QStringLiteral("XAUUSD")), 1);
    EXPECT_EQ(hub().remindNums.size(), 2);
    EXPECT_EQ(posted({NFCK_LoadRemindListSuccess}).size(), 1);
    const QJsonObject sent = lastParams(peer, QStringLiteral("api/quotation/reminder/list"));
    EXPECT_EQ(sent.value(QStringLiteral("pageSize")).toInt(), 100);
    // The request names no product, which is what makes it the list of all products.
    EXPECT_FALSE(sent.contains(QStringLiteral("code")));
    // The menu's first entry is left out of the comparison. The entries after it are the codes
    // that have alerts, each named once although EURUSD has two.
    EXPECT_EQ(hub().recordsMenu(0, 4).mid(1), (QStringList{"EURUSD", "XAUUSD"}));
}

// A delete made while another runs is refused at once and is not queued. A success posts three
// notifications, while a failure posts only the reload, so the list is fetched again without a
// success being announced.
TEST_F(HubAlerts, DeletesRunOneAtATimeAndAFailedOneIsNotAnnouncedAsDone)
{
    logInDemo();
    int done = 0, refused = 0;
    LTResponse got;
    hub().deleteRemind(QStringLiteral("1"), [&](const LTResponse& r) { ++done; got = r; });
    // Only a completion with kRefusedCode is counted, so any other outcome lets the wait below run
    // out.
    hub().deleteRemind(QStringLiteral("2"), [&](const LTResponse& r) { refused += r.code() == LTResponse::kRefusedCode; });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return done == 1 && refused == 1; }));
    EXPECT_TRUE(got.success());
    EXPECT_EQ(requestsTo(QStringLiteral("api/quotation/reminder/delete")), 1);
    // The list comparison fixes the order of the posts as well as their number. The outer
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(posted({NFCK_DeleteRemindSuccessToWindow, NFCK_DeleteRemindSuccess, NFCK_ReloadRemindList}),
              (QStringList{NFCK_DeleteRemindSuccessToWindow, NFCK_DeleteRemindSuccess, NFCK_ReloadRemindList}));
    // The reload the delete posted refreshes the list through the hub's own observer.
    ASSERT_TRUE(TestSupport::waitUntil([this] { return hub().reminds.size() == 2; }));

    // Without this the three posts of the successful delete would still be recorded and would hide
    // what the failed one posts.
    NotificationCenter::defaultCenter().clearRecorded();
    // The peer has no alert with this id, so the delete is sent and comes back as a failure.
    hub().deleteRemind(QStringLiteral("99"), [&](const LTResponse& r) { ++done; got = r; });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return done == 2; }));
    EXPECT_FALSE(got.success());
    // If a failed delete left this flag set, later deletes would be refused.
    EXPECT_FALSE(hub().reqingDeleteRemind);
    EXPECT_EQ(posted({NFCK_DeleteRemindSuccessToWindow, NFCK_DeleteRemindSuccess, NFCK_ReloadRemindList}),
              QStringList{NFCK_ReloadRemindList});

    // Several ids go in one text, separated by commas. Alerts 2 and 3 are what is left after the
    // first delete, so the list ends up empty.
    hub().deleteAllRemind(QStringLiteral("2,3"), [&](const LTResponse& r) { ++done; got = r; });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return done == 3; }));
    EXPECT_TRUE(got.success());
    EXPECT_TRUE(TestSupport::waitUntil([this] { return hub().reminds.isEmpty(); }));
    EXPECT_EQ(posted({NFCK_DeleteAllRemindSuccess}).size(), 1);
}

// Adds and changes an alert through RequestCenter, then reads and deletes it through the hub. The
// pid from the add reply ties the steps together, since the update and the delete both name the
// alert by it.
TEST_F(HubAlerts, AlertsAddedAndChangedFromTheChartAreTheOnesTheListShowsAndDeletes)
{
    logInDemo();
    const LTResponse added = completion([](LTResponseBlock d) {
        RequestCenter::reqRemindAdd({{"code", "GBPUSD"}, {"excode", "QORVEX"}, {"buyType", "1"}, {"cycleType", "1"},
                                     {"floatPoint", ""}, {"customizedProfit", "1.30000"}}, d);
    });
    ASSERT_TRUE(added.success());
    const QString pid = added.resDict().value(QStringLiteral("pid")).toString();
    ASSERT_FALSE(pid.isEmpty());
    ASSERT_TRUE(completion([&](LTResponseBlock d) {
        RequestCenter::reqRemindUpdate({{"code", "GBPUSD"}, {"excode", "QORVEX"}, {"customizedProfit", "1.31000"}, {"pid", pid}}, d);
    }).success());

    completion([this](LTResponseBlock d) { hub().reqRemindRecords(d); });
    // Three alerts plus the added one make four. The update must change that alert in place, as a
    // second GBPUSD alert would give five here and 2 in the count below.
    ASSERT_EQ(hub().reminds.size(), 4);
    EXPECT_EQ(hub().remindNums.value(QStringLiteral("GBPUSD")), 1);
    // The settings of a single product are a second way to read the same alert, and they must show
    // the changed price 1.31000.
    const QVariantList forProduct = completion([](LTResponseBlock d) {
        RequestCenter::reqRemindSetting(QStringLiteral("GBPUSD"), QStringLiteral("QORVEX"), d);
    }).resDict().value(QStringLiteral("list")).toList();
    ASSERT_EQ(forProduct.size(), 1);
    EXPECT_EQ(forProduct.first().toMap().value(QStringLiteral("customizedProfit")).toString(), QStringLiteral("1.31000"));

    int done = 0;
    hub().deleteRemind(pid, [&](const LTResponse&) { ++done; });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return done == 1; }));
    EXPECT_TRUE(completion([](LTResponseBlock d) {
        RequestCenter::reqRemindSetting(QStringLiteral("GBPUSD"), QStringLiteral("QORVEX"), d);
    }).resDict().value(QStringLiteral("list")).toList().isEmpty());
}

TEST_F(HubAlerts, SettingsKeepTheProductsThatMayGetAlerts)
{
    completion([this](LTResponseBlock d) { hub().reqRemindSetList(d); });
    // The expected text is built from the peer's own products. Each code gets three underscores
    // before it and a comma after it, so EURUSD adds ___EURUSD, to the text.
    QString open;   // the products that are not close-only, in server order
    int closeOnly = 0, missing = 0;
    for (const auto& p : peer.market().products()) {
        // A product without a setting is counted here first, even if it is also close-only, so
        // that no product is subtracted twice below.
        if (peer.account()->alerts->withoutSetting.contains(p.code)) ++missing;
        else if (p.closeOnly) ++closeOnly;
        else open += QStringLiteral("___") + p.code + u',';
    }
    // The sizes below subtract exactly one close-only product, so this asserts the peer's data
    // before relying on it.
    ASSERT_EQ(closeOnly, 1);
    ASSERT_EQ(missing, 1) << "the broker leaves one product out of the setting list";
    EXPECT_EQ(hub().remindSets.size(), peer.market().products().size() - missing);
    EXPECT_EQ(hub().canSetRemindSets.size(), peer.market().products().size() - missing - 1) << "the close-only product may get no alerts";
    EXPECT_EQ(hub().canSetRemindCodes, open);
    // A code that is not in the map yields a null pointer, so the entry is asserted before it is
    // read.
    ASSERT_TRUE(hub().remindSetDicts.value(QStringLiteral("USOIL")));
    EXPECT_EQ(hub().remindSetDicts.value(QStringLiteral("USOIL"))->limitSize, 10);
}

TEST_F(HubAlerts, UnreadCountsAndCallingCodes)
{
    logInDemo();
    completion([this](LTResponseBlock d) { hub().reqMsgUnRead(d); });
    ASSERT_TRUE(hub().msgUnReadMO);
    // The newest market message; the demo has made no trades, so no trade message is unread.
    EXPECT_EQ(hub().msgUnReadMO->totalCount, QStringLiteral("1"));
    EXPECT_EQ(hub().msgUnReadMO->tradeCount, QStringLiteral("0"));
    completion([this](LTResponseBlock d) { hub().reqLoginAreaList(d); });
    // The size is asserted before at(1) reads the second entry, whose code is stored without a
    // plus sign.
    ASSERT_EQ(hub().areaList.size(), 8);
    EXPECT_EQ(hub().areaList.at(1)->telCode, QStringLiteral("44"));
}

// The text goes to the peer, and the reply is tidied, cached under a key made from the text and
// language, and announced.
TEST_F(HubAlerts, TranslationsAreTidiedCachedAndAnnounced)
{
    const QString text = QStringLiteral("a $ 5 ＃ b\n");
    hub().transStr(text);
    ASSERT_TRUE(TestSupport::waitUntil([] { return !HubTest::posted({NFCK_TransFinshReload}).isEmpty(); }));
    EXPECT_EQ(hub().curTransStr, text);
    // The tidying removes the blanks around the dollar sign and turns the full-width number sign
    // into the plain one, so a $ 5 becomes a$5. The line break at the end stays.
    EXPECT_EQ(hub().transValue(text), QStringLiteral("[en] a$5 # b\n"));
    // The notification carries the original text without its final line break, while curTransStr
    // above keeps it.
    EXPECT_EQ(NotificationCenter::defaultCenter().recorded().last().object.toString(), QStringLiteral("a $ 5 ＃ b"));
    // The key is 32 characters, one separator and the five of en-US, which makes 38 whatever the
    // length of the text.
    EXPECT_EQ(hub().transKey(text).size(), 32 + 1 + QStringLiteral("en-US").size());

    peer.api().route(QStringLiteral("api/translate/google"), [](const ApiCall&) { return ApiReply::error("500", "down"); });
    hub().transWithToken(QStringLiteral("never seen"));
    // The first announcement is still recorded, so the failed translation is the second. A failure
    // is announced too, so a waiting view is told either way.
    ASSERT_TRUE(TestSupport::waitUntil([] { return HubTest::posted({NFCK_TransFinshReload}).size() == 2; }));
    EXPECT_FALSE(hub().transValue(QStringLiteral("never seen")).isEmpty()) << "the failure text is cached";
    EXPECT_EQ(hub().transValue(text), QStringLiteral("[en] a$5 # b\n"));
}

TEST_F(HubAlerts, FullTranslationCacheDropsTenEntries)
{
    // Filling the map directly bypasses the trimming, which runs only when a translation is
    // stored.
    for (int i = 0; i < 2001; ++i) hub().transCache.insert(QStringLiteral("k%1").arg(i), QStringLiteral("v"));
    hub().transCacheWithStr(QStringLiteral("neu"), QStringLiteral("new"));
    // Storing into the full cache removes ten entries and adds one: 2001 - 10 + 1 = 1992.
    EXPECT_EQ(hub().transCache.size(), 1992);
    // The translation is the first argument of the store call and the original the second, so the
    // lookup is by the original. The new entry itself survives the trimming.
    EXPECT_EQ(hub().transValue(QStringLiteral("new")), QStringLiteral("neu"));
}

TEST_F(HubAlerts, AIListSelections)
{
    EXPECT_TRUE(hub().getCodeWithAIType(3).isNull());
    // An empty code is ignored, so the map gets no entry for the type.
    hub().setCode(QString(), 3);
    EXPECT_TRUE(hub().AITypCodeDict.isEmpty());
    hub().setCode(QStringLiteral("EURUSD"), 3);
    EXPECT_EQ(hub().getCodeWithAIType(3), QStringLiteral("EURUSD"));
}

// Holds two list replies at the peer and releases the newer one first. Unlike deletes, list
// requests may overlap, and the hub applies only the reply to the latest.
TEST_F(HubAlerts, OnlyTheNewestAllProductsListIsApplied)
{
    logInDemo();
    const QString path = QStringLiteral("api/quotation/reminder/list");
    peer.api().holdPath(path, true);
    int done = 0;
    hub().reqRemindRecords([&](const LTResponse&) { ++done; });
    // The first request must have reached the peer before the alert is removed, or it would not be
    // the older of the two.
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 1; }));
    // The alert is removed at the peer directly, so no delete of the hub posts a reload that would
    // add a third request.
    peer.account()->alerts->remove(PeerAccount::kDemoUuid, QStringLiteral("1"));
    hub().reqRemindRecords([&](const LTResponse&) { ++done; });
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 2; }));
    // Held replies are numbered in order of arrival, so 1 is the newer request and 0, released
    // further down, the older.
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return done == 1; }));
    EXPECT_EQ(hub().reminds.size(), 2);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return done == 2; })) << "every caller still completes";
    peer.api().holdPath(path, false);
    EXPECT_EQ(hub().reminds.size(), 2) << "the older reply does not bring the deleted alert back";
    EXPECT_FALSE(hub().reqingRemindRecords);
}

} // namespace
