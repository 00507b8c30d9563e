// The session against the broker: login, the hub's login, logout and language flows, logout of the
// stored session and the start-up reply.
#include "support/HubFixture.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/CheckInListMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/MAlertSetMO.h"
#include "model/MsgUnReadMO.h"
#include "model/PlanPrizeMO.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"
#include "platform/DisplaySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "net/RequestCenter.h"
#include "platform/DefaultsStore.h"
#include "platform/SecretStore.h"
#include "shell/WindowCenter.h"

#include "PeerAccount.h"
#include "PeerMarket.h"
#include "support/TestSupport.h"

#include <QFile>

namespace {

// Reads a raw entry of the defaults store. An invalid result means that nothing is stored under
// the key, which the checks for removed entries rely on.
QVariant stored(const char* key) { return NSUserDefaults_LT::lt_objFoKey(QLatin1String(key)); }

class HubSession : public HubTest {};

TEST_F(HubSession, LoginStoresTheUserAndKeepsTheTokenInTheSecretStoreOnly)
{
    logInDemo();
    EXPECT_EQ(LTUser::userId(), PeerAccount::kDemoUuid);
    EXPECT_EQ(stored("username").toString(), PeerAccount::kDemoUser);
    // The flag is the text "0", and with it the hub is in the new trade mode.
    EXPECT_EQ(stored("isTraditionModel").toString(), QStringLiteral("0"));
    EXPECT_TRUE(hub().isNewTradeMode);
    EXPECT_EQ(hub().tradeModes.size(), 2);
    EXPECT_TRUE(LTUser::tradeToken().startsWith(QStringLiteral("tt-")));
    EXPECT_FALSE(stored("tradeToken").isValid()) << "the token never lands in the defaults store";

    // The notice pop-up of the login was shown; its button confirms the notice.
    ASSERT_TRUE(WindowCenter::runButtonAction(QStringLiteral("NFAlertWindow")));
    // The button sends the code of the notice to the broker, so the request and its parameters
    // show that the right notice was confirmed.
    ASSERT_TRUE(waitForPath(QStringLiteral("api/user/voucher/popup/insert")));
    EXPECT_EQ(lastParams(peer, QStringLiteral("api/user/voucher/popup/insert")).value(QStringLiteral("code")).toString(),
              QStringLiteral("NF-14-1"));
    // The shutting of the window is recorded as an entry of its own, which may come after the
    // request has arrived, hence the wait.
    EXPECT_TRUE(TestSupport::waitUntil([] { return WindowCenter::openedNames().contains(QStringLiteral("NFAlertWindow.shutWindow")); }));
}

TEST_F(HubSession, AWrongPasswordStoresNothing)
{
    // The login is made through the request layer directly, so that the refused response itself
    // can be looked at.
    const LTResponse r = completion([](LTResponseBlock done) {
        RequestCenter::reqLoginWithUserName(PeerAccount::kDemoUser, QStringLiteral("49"), QStringLiteral("nope"), done);
    });
    EXPECT_FALSE(r.success());
    EXPECT_FALSE(LTUser::hasLogin());
    const QJsonObject sent = lastParams(peer, QStringLiteral("api/user/login"));
    // The refused request is still on record at the broker. Name, password and dialling code are
    // in it, while the two push tokens are left out altogether rather than sent empty.
    for (const char* key : {"username", "password", "telCode"}) EXPECT_TRUE(sent.contains(QLatin1String(key))) << key;
    for (const char* key : {"firebaseToken", "pushToken"})
        EXPECT_FALSE(sent.contains(QLatin1String(key))) << key << " is sent only when stored";
}

TEST_F(HubSession, LoginRunsTheLastLotReloadThenTheLanguageFlowRequests)
{
    logInDemo();
    // The lot goes into the defaults after the login, so it is in place when NFCK_Login is posted
    // by hand below.
    NSUserDefaults_LT::lt_setObj(QVariantMap{{QStringLiteral("EURUSD"), QStringLiteral("0.3")}}, LTPublicData::lastLotKey());
    auto pmo = std::make_shared<ProductInfoMO>();
    pmo->code = QStringLiteral("EURUSD");
    hub().pmoCache.insert(pmo->code, pmo);
    // The login has already made requests of its own; left on record, they could satisfy the waits
    // below before the posted notification has caused anything.
    peer.api().clearRequests();
    // The user chose the net display on the server.
    peer.api().route(QStringLiteral("api/trade/select/trade/setup"),
                     [](const ApiCall&) { return ApiReply::ok(QJsonObject{{QStringLiteral("profitOption"), QStringLiteral("2")}}); });

    NotificationCenter::defaultCenter().post(NFCK_Login);
    // The lot is checked straight after the post, without a wait. The product list and the profit
    // option depend on replies of the broker, so those checks have to wait.
    EXPECT_EQ(hub().lastLotWithCode(QStringLiteral("EURUSD")), QStringLiteral("0.3"));
    for (const char* path : {"api/quotation/trade/symbols", "api/dict/is/uk", "api/trade/model/list", "api/trade/product/list",
                             "api/trade/select/trade/setup"})
        EXPECT_TRUE(waitForPath(QLatin1String(path))) << path;
    EXPECT_TRUE(TestSupport::waitUntil([this] { return hub().codeSysbols.size() == peer.market().products().size(); }));
    EXPECT_TRUE(TestSupport::waitUntil([this] { return hub().isNet; })) << "the broker's profit option is net";
    EXPECT_TRUE(DisplaySettings::isNetValue()) << "the stored switch takes the server's option";
    // The change to the net display is announced once, although both the hub's flag and the stored
    // switch take the new value.
    EXPECT_TRUE(posted({NFCK_UpdatePLValue}).size() == 1);
    // The product list of the reply is also written to the defaults, one entry for each product of
    // the broker.
    EXPECT_EQ(stored("productCodeMOListKey").toList().size(), peer.market().products().size());
}

TEST_F(HubSession, LogoutClearsTheUserDataAndPostsInOrder)
{
    // The fields get values that differ from what a logout leaves, so one that is skipped shows
    // up. That is why needLoadCoupon and canShowDrawLine start as false: their value after a
    // logout is true. A field added to the logout belongs both here and in the checks below.
    hub().favoriteCodes = QStringLiteral("EURUSD,");
    hub().favoriteProducts = {std::make_shared<QuotationMO>()};
    hub().needLoadCoupon = false;
    hub().canShowDrawLine = false;
    hub().selPid_Cz = QStringLiteral("17");
    hub().showRP_holdHistory = true;
    hub().pmoCache.insert(QStringLiteral("EURUSD"), std::make_shared<ProductInfoMO>());
    hub().isuk = true;
    hub().holdProducts = {std::make_shared<QuotationMO>()};
    hub().onlykeys_hold = QStringLiteral("EURUSD_1,");
    hub().onlykeys_order = QStringLiteral("XAUUSD_1,");
    hub().msgUnReadMO = std::make_shared<MsgUnReadMO>();
    hub().checkInListMO = std::make_shared<CheckInListMO>();
    hub().planPrizeMO = std::make_shared<PlanPrizeMO>();
    hub().remindSets = hub().canSetRemindSets = {std::make_shared<MAlertSetMO>()};
    hub().canSetRemindCodes = QStringLiteral("EURUSD,");
    hub().remindSetDicts.insert(QStringLiteral("EURUSD"), std::make_shared<MAlertSetMO>());

    for (int round = 0; round < 2; ++round) {  // a second logout repeats the flow harmlessly
        // The recorded names are dropped in each round, otherwise the order check of the second
        // round would see the notifications of both.
        NotificationCenter::defaultCenter().clearRecorded();
        NotificationCenter::defaultCenter().post(NFCK_Logout);
        EXPECT_TRUE(hub().favoriteCodes.isEmpty());
        EXPECT_TRUE(hub().favoriteProducts.isEmpty());
        EXPECT_TRUE(hub().pmoCache.isEmpty());
        EXPECT_TRUE(hub().needLoadCoupon);
        EXPECT_TRUE(hub().canShowDrawLine);
        // The selection must be a null string, which is stricter than an empty one.
        EXPECT_TRUE(hub().selPid_Cz.isNull());
        EXPECT_FALSE(hub().showRP_holdHistory);
        EXPECT_EQ(hub().sign_curCredit, QStringLiteral("0"));
        // What the account holds and the records of its rewards and alerts.
        EXPECT_TRUE(hub().holdProducts.isEmpty());
        EXPECT_TRUE(hub().onlykeys_hold.isEmpty() && hub().onlykeys_order.isEmpty());
        EXPECT_FALSE(hub().msgUnReadMO || hub().checkInListMO || hub().planPrizeMO);
        EXPECT_TRUE(hub().remindSets.isEmpty() && hub().canSetRemindSets.isEmpty());
        EXPECT_TRUE(hub().canSetRemindCodes.isEmpty() && hub().remindSetDicts.isEmpty());
        // The comparison is of the whole filtered list, so a notification that is missing, doubled
        // or out of order fails it.
        EXPECT_EQ(posted({NFCK_Sign_Update, NFCK_Task_Update, NFCK_CollectCard_Update, NFCK_HideRP_holdHistory,
                          NFCK_HideRP_orderHistory, NFCK_UpdateFavorite}),
                  (QStringList{NFCK_Sign_Update, NFCK_Task_Update, NFCK_CollectCard_Update, NFCK_HideRP_holdHistory,
                               NFCK_HideRP_orderHistory, NFCK_UpdateFavorite}));
        // Unlike the notifications, the requests on record are not cleared between the rounds, so
        // the count expected is 1 in the first and 2 in the second.
        EXPECT_TRUE(waitForPath(QStringLiteral("api/dict/is/uk"), round + 1)) << "the company flag is asked again";
        // isuk was set to true above and is read only after the reply to the company request has
        // been handled, which this notification marks.
        EXPECT_TRUE(TestSupport::waitUntil([] { return !HubTest::posted({NFCK_reloadCompany}).isEmpty(); }));
        EXPECT_FALSE(hub().isuk);
    }
}

TEST_F(HubSession, SessionLogoutRemovesTheUserAndTheTokenAndStartsUpAgain)
{
    logInDemo();
    // An entry whose key ends in the user's id, to see that a logout also removes what is stored
    // per user.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), QStringLiteral("kuserCanPubCopy_") + LTUser::userId());
    // The key is built before the logout, because userId() is empty afterwards and the check would
    // look under a different key.
    const QString canPubKey = QStringLiteral("kuserCanPubCopy_") + LTUser::userId();
    LTUser::logout();
    EXPECT_FALSE(LTUser::hasLogin());
    EXPECT_TRUE(LTUser::userId().isEmpty());
    EXPECT_TRUE(LTUser::tradeToken().isEmpty());
    // The secret store is asked directly as well, since an empty tradeToken() alone would not
    // prove that the secret is gone.
    EXPECT_FALSE(SecretStore::shared().secret(QStringLiteral("tradeToken")).has_value());
    for (const char* key : {"uuid", "username", "isTraditionModel", "accountTrades"}) EXPECT_FALSE(stored(key).isValid()) << key;
    EXPECT_FALSE(NSUserDefaults_LT::lt_objFoKey(canPubKey).isValid());
    EXPECT_FALSE(stored("language").toString().isEmpty()) << "the language outlives the session";

    // The logout itself sets off the start-up request; nothing in the test asks for it.
    ASSERT_TRUE(waitForPath(QStringLiteral("api/startup/init")));
    const QJsonObject sent = lastParams(peer, QStringLiteral("api/startup/init"));
    // The request must not carry the token of the session that has just ended.
    EXPECT_FALSE(sent.contains(QStringLiteral("tradeToken")));
    // Addresses and keys are stored from the reply, so they are read only after the notification
    // that the start-up has finished.
    ASSERT_TRUE(TestSupport::waitUntil([] { return !HubTest::posted({NFCK_StarUpRequestFinish}).isEmpty(); }));
    // Both socket addresses are stored as one text, host and port joined by a colon.
    EXPECT_EQ(stored("socketUrl").toString(), QStringLiteral("%1:%2").arg(peer.endpoints().host).arg(peer.endpoints().quoteTcpPort));
    EXPECT_EQ(stored("kPushSocketUrl").toString(), QStringLiteral("%1:%2").arg(peer.endpoints().host).arg(peer.endpoints().pushPort));
    EXPECT_EQ(LTUser::quoteKey(), peer.keys().quoteToken);
    EXPECT_FALSE(LTUser::pushKey().isEmpty());
    for (const char* key : {"kKey", "kPushKey"}) EXPECT_FALSE(stored(key).isValid()) << key << " is kept in the secret store only";
    EXPECT_EQ(LTUser::profileUrl(), peer.staticSiteUrl() + QStringLiteral("profile"));
    EXPECT_EQ(LTUser::ossBucketNameValue(), peer.keys().ossBucketName);
}

TEST(LTUserStartup, KeysLeftInTheDefaultsByAnEarlierVersionMoveToTheSecretStoreOnce)
{
    // The name serves both as the key in the defaults and as the name of the secret; the two
    // function pointers let the same steps run for either key.
    struct KeyCase {
        const char* name;
        QString (*read)();
        void (*write)(const QString&);
    };
    const KeyCase cases[] = {{"kKey", &LTUser::quoteKey, &LTUser::setQuoteKey},
                             {"kPushKey", &LTUser::pushKey, &LTUser::setPushKey}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = QLatin1String(c.name);
        NSUserDefaults_LT::lt_setObj(QStringLiteral("legacy-secret-value"), key);
        // The planted value is written to the file now. Otherwise the search of the file below
        // could succeed merely because the value had never reached it.
        DefaultsStore::shared().flush();
        // Reading is what moves the key: the getter returns the value found in the defaults, puts
        // it into the secret store and removes the entry, as the next checks show.
        EXPECT_EQ(c.read(), QStringLiteral("legacy-secret-value"));
        EXPECT_FALSE(stored(c.name).isValid());
        ASSERT_TRUE(SecretStore::shared().secret(key).has_value());
        EXPECT_EQ(*SecretStore::shared().secret(key), QByteArray("legacy-secret-value"));
        // A second flush brings the removal to the file, whose raw bytes are then searched for the
        // value.
        DefaultsStore::shared().flush();
        QFile defaults(DefaultsStore::shared().filePath());
        ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
        EXPECT_FALSE(defaults.readAll().contains("legacy-secret-value")) << "the file no longer holds the key";

        // A newer key already in the secret store wins over a stale copy in the defaults, which goes.
        c.write(QStringLiteral("current"));
        NSUserDefaults_LT::lt_setObj(QStringLiteral("stale"), key);
        EXPECT_EQ(c.read(), QStringLiteral("current"));
        EXPECT_FALSE(stored(c.name).isValid());
        // Writing a null string clears the key, so neither store keeps a value for the tests that
        // follow.
        c.write(QString());
        EXPECT_TRUE(c.read().isEmpty());
    }
}

// One socket config as it comes from the server, with the key and address that should be found
// after it is stored.
struct SocketConfigCase {
    const char* name;
    QVariantMap config;
    const char* key;      // the quote key after storing, from "old-key" an earlier version left in the defaults
    const char* address;  // socketUrl
};

TEST(LTUserStartup, TransportConfigsStoreKeyAndAddress)
{
    const QVariantMap host{{QStringLiteral("ip"), QStringLiteral("10.0.0.5")}, {QStringLiteral("port"), 9100}};
    const SocketConfigCase cases[] = {
        {"full", {{QStringLiteral("k"), QStringLiteral("new-key")}, {QStringLiteral("ipList"), QVariantList{host}}}, "new-key", "10.0.0.5:9100"},
        {"empty key keeps the old one", {{QStringLiteral("k"), QString()}, {QStringLiteral("ipList"), QVariantList{host}}}, "old-key", "10.0.0.5:9100"},
        {"empty list stores a bare colon", {{QStringLiteral("k"), QStringLiteral("k2")}, {QStringLiteral("ipList"), QVariantList{}}}, "k2", ":"},
    };
    for (const auto& c : cases) {
        // The secret store is emptied first, because a key left there by the previous case would
        // win over the "old-key" planted in the defaults.
        LTUser::setQuoteKey(QString());
        NSUserDefaults_LT::lt_setObj(QStringLiteral("old-key"), QStringLiteral("kKey"));
        // With false as the second argument the config goes to the quote key and socketUrl.
        LTUser::saveSocketWithConfig(c.config, false);
        // With an empty "k" nothing new is stored, and "old-key" from the defaults is what the
        // getter returns. In the first case "new-key" takes its place.
        EXPECT_EQ(LTUser::quoteKey(), QLatin1String(c.key)) << c.name;
        EXPECT_FALSE(stored("kKey").isValid()) << c.name;
        EXPECT_EQ(stored("socketUrl").toString(), QLatin1String(c.address)) << c.name;
    }
}

TEST(LTUserStartup, TraditionModelFlagIsTheTextZero)
{
    // Only the exact text "0" gives true. An empty text and a missing value count as false, so
    // neither may be treated as a zero.
    const std::pair<QVariant, bool> cases[] = {{QStringLiteral("0"), true}, {QStringLiteral("1"), false},
                                               {QStringLiteral(""), false}, {QVariant(), false}};
    for (const auto& [value, expected] : cases) {
        NSUserDefaults_LT::lt_setObj(value, QStringLiteral("isTraditionModel"));
        EXPECT_EQ(LTUser::isTraditionModel(), expected) << value.toString().toStdString();
    }
}

TEST(LTUserStartup, SaveUserKeepsAStoredLanguageAndSeesTheNewIdAfterALogout)
{
    NSUserDefaults_LT::lt_setObj(QStringLiteral("de-DE"), QStringLiteral("language"));
    // The user id is cached in the process, so one left by an earlier test is dropped before the
    // new user is saved.
    LTUser::resetCachedUserId();
    // The language of the user record gives way to the one already stored: de-DE stays although
    // fr-FR comes in.
    LTUser::saveUser({{QStringLiteral("uuid"), QStringLiteral("42")}, {QStringLiteral("language"), QStringLiteral("fr-FR")}});
    EXPECT_EQ(stored("language").toString(), QStringLiteral("de-DE"));
    EXPECT_EQ(LTUser::userId(), QStringLiteral("42"));
    LTUser::logout();
    EXPECT_TRUE(LTUser::userId().isEmpty());
    // No cache reset is made here: the logout has to drop the cached id itself, or userId() would
    // not return "43".
    LTUser::saveUser({{QStringLiteral("uuid"), QStringLiteral("43")}});
    EXPECT_EQ(LTUser::userId(), QStringLiteral("43"));
    // The second user is logged out too, so that no session is left for the next test.
    LTUser::logout();
}

} // namespace

namespace {

TEST(LTUserHelpers, ShareParametersAndMaskedName)
{
    // The address has no query yet, so the first parameter is joined with "?". The empty last
    // argument leaves af_adset out instead of adding it without a value.
    EXPECT_EQ(LTUser::addShareParameters(QStringLiteral("https://x.invalid/p"), "c", "ch", ""), QStringLiteral("https://x.invalid/p?af_c=c&af_channel=ch"));
    // This address already has a query, so the parameters are joined to it with "&".
    EXPECT_EQ(LTUser::addShareParameters(QStringLiteral("https://x.invalid/p?a=1"), "c", "ch", "s"),
              QStringLiteral("https://x.invalid/p?a=1&af_c=c&af_channel=ch&af_adset=s"));
    // Without an address there is nothing to add to, and the result stays empty.
    EXPECT_EQ(LTUser::addShareParameters(QString(), "c", "ch", "s"), QString());
    NSUserDefaults_LT::lt_setObj(QStringLiteral("13812345678"), QStringLiteral("username"));
    // Of the eleven digits the first three and the last four stay, and the four between them
    // become stars.
    EXPECT_EQ(LTUser::phoneNumMid4Star(), QStringLiteral("138****5678"));
    NSUserDefaults_LT::lt_setObj(QStringLiteral("123456"), QStringLiteral("username"));
    // A name of six characters comes back whole, without stars.
    EXPECT_EQ(LTUser::phoneNumMid4Star(), QStringLiteral("123456"));
}

TEST(LTUserHelpers, PageAddressesFallBackToTheFeedbackPageAndTheBucketToItsDefault)
{
    EXPECT_TRUE(LTUser::feedbackUrl().endsWith(QStringLiteral("commentsandsuggestions")));
    // This holds while no profile address is stored. Once a start-up reply has brought one,
    // profileUrl() returns that instead of the feedback page.
    EXPECT_EQ(LTUser::profileUrl(), LTUser::feedbackUrl());
    EXPECT_FALSE(LTUser::ossBucketNameValue().isEmpty());
}

} // namespace

namespace {

class HubObservers : public HubTest {};

TEST_F(HubObservers, ProfileNotificationsEachAskForTheQuestionnaireStatusOnce)
{
    logInDemo();
    // Requests made during the login are dropped, so that the count below is due to the two
    // notifications alone.
    peer.api().clearRequests();
    NotificationCenter::defaultCenter().post(NFCK_UserInfo_Change);
    NotificationCenter::defaultCenter().post(NFCK_UserCompleteAY);
    ASSERT_TRUE(waitForPath(QStringLiteral("api/user/ay/status/select"), 2));
    // The wait above ends as soon as two requests are in. The extra time lets a surplus one
    // arrive, which the exact count would then show.
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo(QStringLiteral("api/user/ay/status/select")), 2);
    // The status object is filled from the reply, so it may appear later than the request.
    EXPECT_TRUE(TestSupport::waitUntil([this] { return bool(hub().ayStatusMO); }));

    NotificationCenter::defaultCenter().post(NFCK_ReloadRemindList);
    // The posted notification makes the hub load the reminders, of which the broker has three.
    EXPECT_TRUE(TestSupport::waitUntil([this] { return hub().reminds.size() == 3; }));
    NotificationCenter::defaultCenter().post(NFCK_User_SpreadChange);
    EXPECT_TRUE(waitForPath(QStringLiteral("api/user/spread/info")));
    NotificationCenter::defaultCenter().post(NFCK_ReqPLSettingValue);
    EXPECT_TRUE(waitForPath(QStringLiteral("api/trade/select/trade/setup")));
}

} // namespace
