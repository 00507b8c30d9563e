// The start-up and housekeeping wrappers, analytics events, the first-install report and the
// file download, against the broker.
#include "support/NetFixture.h"

#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTUser.h"
#include "model/LTUtils.h"
#include "net/DomainConfig.h"
#include "net/LTHttpSession.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/DeploySettings.h"

#include "AnalyticsCollector.h"
#include "IpLookupService.h"
#include "StaticSite.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Drives the client's request wrappers against a local peer and checks what that peer recorded, so
// the assertions concern the wire rather than the wrappers' internals. SetUp logs in as u-42
// before each test, which is why the user id is expected in requests and events; tests of the
// logged-out state call logOut() themselves. Wrappers with a completion block go through
// completion(), while events and the first-install report have none and are awaited with
// waitForPosts(). That wait ends at "at least count" posts, so tests that need an exact number
// spin a little longer and then compare sizes.
class Housekeeping : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        logIn(QStringLiteral("u-42"), QStringLiteral("tt-42"));
    }
    bool waitForPosts(int count) { return TestSupport::waitUntil([&] { return peer.analytics().posts().size() >= count; }); }
};

// One row of the wrapper table. `path` is both the expected route and the key for finding the
// recorded request; `params` is checked as a subset, so extra members pass unless they are named
// in `absent`.
struct WrapperCase {
    const char* path;
    std::function<void(LTResponseBlock)> send;
    const char* method;
    QJsonObject params;          // expected members beyond the defaults
    QStringList absent;          // members that must not be there
};

TEST_F(Housekeeping, EachWrapperPostsItsPathAndKeys)
{
    // The value comes first and the key second. This stored channel is what the
    // `news/api/startup/refer` row expects back as `refer`; without it that row would fail.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("store-channel"), QStringLiteral("UDK_Channel"));
    // Model and system version joined by one space, the same text the three rows with
    // `deviceInformation` expect.
    const QString device = QStringLiteral("%1 %2").arg(LTUtils::deviceModel_mac(), LTUtils::systemVersion());
    // Rows run in order, and two of them share `api/helpline/click/V2`: the first sends `source`,
    // the last must not. The popup insert row passes a third argument, yet `remark` must not reach
    // the request.
    const WrapperCase cases[] = {
        {"api/startup/init", RequestCenter::reqStartup, "POST", {}, {}},
        {"api/user/get/update/info", RequestCenter::reqAYUpdate, "POST", {}, {}},
        {"api/dict/is/uk", RequestCenter::reqIsUK, "POST", {}, {}},
        {"api/user/update/language", RequestCenter::updateLanguage, "POST", {{"language", "en-US"}}, {}},
        {"api/helpline/click/V2", [](LTResponseBlock f) { RequestCenter::reqServerInfoWithSource(QStringLiteral("menu"), f); },
         "POST", {{"uuid", "u-42"}, {"source", "menu"}}, {}},
        {"news/api/barrage/get", RequestCenter::reqBulletScreen, "POST", {}, {}},
        {"app/user/netease/user/getRoomInfo", RequestCenter::reqChatRoomInfo, "GET", {{"uid", LTUtils::idfa()}}, {}},
        {"app/getui/user/version/information", [](LTResponseBlock f) { RequestCenter::reqCollectGTPushInfoWithCid(QStringLiteral("cid-1"), f); },
         "POST", {{"cid", "cid-1"}, {"version", appVersionString()}, {"deviceInformation", device}}, {}},
        {"app/firebase/user/version/information",
         [](LTResponseBlock f) { RequestCenter::reqCollectFireBasePushInfoWithToken(QStringLiteral("fb-1"), f); }, "POST",
         {{"firebaseToken", "fb-1"}, {"version", appVersionString()}, {"deviceInformation", device}}, {}},
        {"news/api/startup/refer", RequestCenter::reqCollectChannelPushInfoFinsh, "POST",
         {{"refer", "store-channel"}, {"deviceInformation", device}}, {}},
        {"user/red/point/list/v2", [](LTResponseBlock f) { RequestCenter::reqTipsRedPointWithTabType(3, QStringLiteral("r9"), f); },
         "POST", {{"tabType", 3}, {"roomId", "r9"}}, {}},
        {"user/popup/list/v2", [](LTResponseBlock f) { RequestCenter::reqPoplistType(2, f); }, "POST", {{"type", 2}}, {}},
        {"user/popup/voucher/v2", [](LTResponseBlock f) { RequestCenter::reqCouponPoplistType(5, f); }, "POST", {{"type", 5}}, {}},
        {"user/popup/insert",
         [](LTResponseBlock f) { RequestCenter::reqPopInsertType(14, QStringLiteral("c-7"), QStringLiteral("not sent"), f); },
         "POST", {{"type", 14}, {"code", "c-7"}}, {"remark"}},
        {"user/gift/package/dialog/close", RequestCenter::reqRechargeAwardAlertClose, "POST", {}, {}},
        {"api/helpline/click/V2", RequestCenter::reqRegisterAutoServerInfo, "POST", {{"uid", ""}, {"loginType", "1"}}, {"source"}},
    };
    for (const WrapperCase& c : cases) {
        const LTResponse r = completion(c.send);
        EXPECT_TRUE(r.success()) << c.path << ": " << r.code().toStdString() << " " << r.message().toStdString();
        // completion() has returned before this lookup, so last() is the request this row has just
        // caused, even for the path that occurs twice in the table.
        const auto recorded = peer.api().requestsTo(QString::fromLatin1(c.path));
        ASSERT_FALSE(recorded.isEmpty()) << c.path;
        const RecordedRequest& rec = recorded.last();
        EXPECT_TRUE(rec.accepted()) << c.path;
        EXPECT_EQ(rec.method, QString::fromLatin1(c.method)) << c.path;
        for (auto it = c.params.begin(); it != c.params.end(); ++it)
            EXPECT_EQ(rec.params.value(it.key()), it.value()) << c.path << " " << it.key().toStdString();
        for (const QString& key : c.absent) EXPECT_FALSE(rec.params.contains(key)) << c.path << " " << key.toStdString();
        // Checked for all rows, including the GET and the row whose `uid` is empty: the logged-in
        // user travels as `uuid` whatever the wrapper's own parameters are.
        EXPECT_EQ(rec.params.value(u"uuid"), QJsonValue("u-42")) << c.path;
    }
    // first() picks the request of the `menu` row, not the later one to the same path. Its ten
    // members are `source` plus nine others, `uuid` among them, so an added or lost default member
    // shows up here.
    EXPECT_EQ(peer.api().requestsTo(QStringLiteral("api/helpline/click/V2")).first().params.size(), 10);
}

// A missing value ends the parameter list instead of leaving out one member. With the channel
// removed, `refer` is absent and so is `deviceInformation` behind it, although the device text
// itself is available. The order in which a wrapper lists its parameters therefore decides what is
// lost.
TEST_F(Housekeeping, ParameterListsEndAtTheFirstAbsentValue)
{
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("UDK_Channel"));
    completion(RequestCenter::reqCollectChannelPushInfoFinsh);
    const QJsonObject refer = lastParams(peer, QStringLiteral("news/api/startup/refer"));
    EXPECT_FALSE(refer.contains(u"refer"));
    EXPECT_FALSE(refer.contains(u"deviceInformation"));
    // The null code is the first absent value here, so `code` must not appear, not even as an
    // empty string.
    completion([](LTResponseBlock f) { RequestCenter::reqPopInsertType(14, QString(), QString(), f); });
    EXPECT_FALSE(lastParams(peer, QStringLiteral("user/popup/insert")).contains(u"code"));
}

// Each half breaks one condition: first a blank id while logged in, then a usable token after
// logging out. Both must still complete, with the refusal code, so a caller waiting for its block
// is not left hanging.
TEST_F(Housekeeping, PushRegistrationsNeedATokenAndALogin)
{
    EXPECT_EQ(completion([](LTResponseBlock f) { RequestCenter::reqCollectGTPushInfoWithCid(QStringLiteral(" "), f); }).code(),
              LTResponse::kRefusedCode);
    logOut();
    EXPECT_EQ(completion([](LTResponseBlock f) { RequestCenter::reqCollectFireBasePushInfoWithToken(QStringLiteral("fb"), f); }).code(),
              LTResponse::kRefusedCode);
    // The refusal arrives without a network round trip, so the test waits 100 ms to give a wrongly
    // sent request time to reach the peer before checking that none did.
    TestSupport::spin(100);
    EXPECT_TRUE(peer.requests().isEmpty());
}

// The target drops the region except for zh-TW, which stays whole to remain distinct from zh-CN,
// sent as `zh`. The `language` member keeps the full code in all four cases.
TEST_F(Housekeeping, TranslationTargetFollowsTheInterfaceLanguage)
{
    const std::pair<const char*, const char*> cases[] = {{"zh-TW", "zh-TW"}, {"en-US", "en"}, {"zh-CN", "zh"}, {"pt-PT", "pt"}};
    for (const auto& [language, target] : cases) {
        WQLanguage::setLanguage(QString::fromLatin1(language));
        const LTResponse r = completion([](LTResponseBlock f) { RequestCenter::reqTranslationWithStr(QStringLiteral("Gold rises"), f); });
        const QJsonObject p = lastParams(peer, QStringLiteral("api/translate/google"));
        EXPECT_EQ(p.value(u"target"), QJsonValue(QString::fromLatin1(target))) << language;
        EXPECT_EQ(p.value(u"q"), QJsonValue("Gold rises"));
        EXPECT_EQ(p.value(u"language"), QJsonValue(QString::fromLatin1(language)));
        // The reply carries the target in brackets, so for en-US the text is "[en] Gold rises".
        // This shows that the target was used by the translation and that the result reaches
        // resDict().
        EXPECT_EQ(r.resDict().value("translatedText"), QVariant(QStringLiteral("[%1] Gold rises").arg(QLatin1String(target))));
    }
}

// These two replies are read through rawDict() because they are plain JSON without the usual code
// and message wrapper. Neither lookup may appear among the broker's requests, which the last check
// confirms for both at once.
TEST_F(Housekeeping, OutsideLookupsCarryNoEnvelope)
{
    peer.ipLookup().setCountryCode(QStringLiteral("SG"));
    const LTResponse ip = completion(RequestCenter::reqIPApi);
    EXPECT_EQ(ip.rawDict().value("countryCode"), QVariant("SG"));
    EXPECT_EQ(peer.ipLookup().lookupCount(), 1);
    const LTResponse regions = completion(RequestCenter::reqDomain);
    EXPECT_FALSE(regions.rawDict().value("regions").toList().isEmpty());
    EXPECT_TRUE(peer.requests().isEmpty());
}

TEST_F(Housekeeping, StartupRequestGoesToTheApiBaseUrl)
{
    // The base URL gets a path of its own, so a request that ignored mobile_domain would arrive as
    // `api/startup/init` and be told apart from the expected `asia/api/startup/init`. The domain
    // is set without a trailing slash; the client has to supply it when joining.
    DomainConfig::sharedData().mobile_domain = peer.apiBaseUrl() + QStringLiteral("asia");
    peer.api().route(QStringLiteral("asia/api/startup/init"), [](const ApiCall&) { return ApiReply::ok(); });
    LTUser::reqStartup();
    // Other requests of the logged-in client (those of its push channel opening) may come first.
    auto startups = [&] {
        // decltype takes the element type from the peer's list without evaluating the call.
        // Matching by the end of the path also collects a start-up request sent to the wrong base,
        // which the count and path checks below then expose.
        QList<decltype(peer.requests().value(0))> found;
        for (const auto& r : peer.requests())
            if (r.path.endsWith(QStringLiteral("api/startup/init"))) found << r;
        return found;
    };
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !startups().isEmpty(); }));
    ASSERT_EQ(startups().size(), 1);
    EXPECT_EQ(startups().value(0).path, "asia/api/startup/init");
    EXPECT_TRUE(startups().value(0).accepted());
}

// A plain event from a logged-in user has exactly eight members; the final size check catches any
// addition. `v` is the build number here, whereas the first-install report puts the version string
// under the same key.
TEST_F(Housekeeping, EventsCarryTheirMembers)
{
    TrackManager::track(QStringLiteral("0_2_1"));
    ASSERT_TRUE(waitForPosts(1));
    const AnalyticsPost post = peer.analytics().posts().value(0);
    EXPECT_EQ(post.path, AnalyticsCollector::kEventPath);
    EXPECT_EQ(post.contentType, "application/json");
    const QJsonObject e = post.body;
    EXPECT_EQ(e.value(u"v"), QJsonValue(appBuildNumber()));
    EXPECT_EQ(e.value(u"c"), QJsonValue("MAC"));
    EXPECT_EQ(e.value(u"de"), QJsonValue(4));
    // The thirteen digits must be sent as a JSON string: toString() on a JSON number gives an
    // empty text, which would not match.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{13}$")).match(e.value(u"m").toString()).hasMatch());
    EXPECT_EQ(e.value(u"co"), QJsonValue("0_2_1"));
    EXPECT_EQ(e.value(u"d"), QJsonValue(LTUtils::idfa()));
    EXPECT_EQ(e.value(u"u"), QJsonValue("u-42"));
    // With no value given, `e` is present and empty. That differs from passing an explicit null
    // QVariant, which leaves the member out.
    EXPECT_EQ(e.value(u"e"), QJsonValue(""));
    EXPECT_EQ(e.size(), 8);
}

TEST_F(Housekeeping, EventIdsAndValues)
{
    // The list of tracked ids is static and outlives a test, so it is emptied before the exact
    // comparison below.
    TrackManager::clearTrackedEvents();
    // An id alone that is blank, null or the text "(null)" is dropped. A null id accompanied by a
    // value is kept and recorded as an empty id, so eight calls give five events.
    TrackManager::track(QStringLiteral("   "));
    TrackManager::track(QString());
    TrackManager::track(QStringLiteral("(null)"));
    TrackManager::track(24, 6, 12);
    TrackManager::track(QString(), QStringLiteral("picked"));
    TrackManager::track(QStringLiteral("3_1_9"), QVariantMap{{"code", "XAUUSD"}});
    TrackManager::track(QStringLiteral("3_1_10"), QVariant());
    // Nothing waits for delivery before this logout, yet the earlier events must still carry u-42
    // and the later one no user. The user id therefore has to be taken when track() is called, not
    // when the post goes out.
    logOut();
    TrackManager::track(QStringLiteral("0_9_2"));
    EXPECT_EQ(TrackManager::trackedEvents(), (QStringList{"24_6_12", "", "3_1_9", "3_1_10", "0_9_2"}));
    ASSERT_TRUE(waitForPosts(5));
    // Extra time for a sixth post, should one of the dropped ids have been sent after all.
    TestSupport::spin(150);
    const auto posts = peer.analytics().postsTo(AnalyticsCollector::kEventPath);
    ASSERT_EQ(posts.size(), 5);
    // Posts are looked up by id, so the checks don't depend on the order in which they arrived;
    // call order is covered by trackedEvents() above.
    QHash<QString, QJsonObject> byId;
    for (const auto& p : posts) byId.insert(p.body.value(u"co").toString(), p.body);
    EXPECT_TRUE(byId.contains(QStringLiteral("24_6_12")));
    // A null QString and an empty one compare equal and hash alike, so this finds the event whose
    // `co` is "".
    EXPECT_EQ(byId.value(QString()).value(u"e"), QJsonValue("picked"));
    EXPECT_EQ(byId.value(QStringLiteral("3_1_9")).value(u"e"), QJsonValue(QJsonObject{{"code", "XAUUSD"}}));
    EXPECT_FALSE(byId.value(QStringLiteral("3_1_10")).contains(u"e"));
    EXPECT_FALSE(byId.value(QStringLiteral("0_9_2")).contains(u"u"));
    EXPECT_EQ(byId.value(QStringLiteral("24_6_12")).value(u"u"), QJsonValue("u-42"));
}

// The second call must find the stored `firstInstall` flag and send nothing. The flag is the
// string "1" and has to be unset when the test begins.
TEST_F(Housekeeping, FirstInstallIsReportedOncePerInstallation)
{
    RequestCenter::reqFirstInstall();
    RequestCenter::reqFirstInstall();
    ASSERT_TRUE(waitForPosts(1));
    TestSupport::spin(150);
    // waitForPosts() counts posts to any path, so the reports are filtered out by path before they
    // are counted.
    const auto reports = peer.analytics().postsTo(AnalyticsCollector::kFirstInstallPath);
    ASSERT_EQ(reports.size(), 1);
    const QJsonObject r = reports.value(0).body;
    EXPECT_EQ(r.value(u"v"), QJsonValue(appVersionString()));
    EXPECT_EQ(r.value(u"sv"), QJsonValue(QStringLiteral("MacOS %1").arg(LTUtils::systemVersion())));
    EXPECT_EQ(r.value(u"t"), QJsonValue(5));
    EXPECT_EQ(r.value(u"de"), QJsonValue(4));
    EXPECT_EQ(r.value(u"c"), QJsonValue("pc_website"));
    EXPECT_EQ(r.value(u"d"), QJsonValue(LTUtils::idfa()));
    EXPECT_EQ(r.value(u"u"), QJsonValue("u-42"));
    EXPECT_TRUE(r.contains(u"m"));
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("firstInstall")), QVariant("1"));
}

// The flag is set even when the post fails, so a report is attempted at most once per installation
// and a lost one stays lost.
TEST_F(Housekeeping, LostFirstInstallReportIsNotSentAgain)
{
    logOut();
    const QString collector = DeploySettings::shared().string(QStringLiteral("analyticsUrl"));
    // Nothing is expected to listen on this loopback port, so the first report fails to connect.
    // The real address is put back before the second call; otherwise silence at the collector
    // would prove nothing.
    DeploySettings::shared().setValue(QStringLiteral("analyticsUrl"), QStringLiteral("https://127.0.0.1:1/"));
    RequestCenter::reqFirstInstall();
    TestSupport::spin(200);
    DeploySettings::shared().setValue(QStringLiteral("analyticsUrl"), collector);
    RequestCenter::reqFirstInstall();
    // This event acts as a marker: its arrival shows that the collector is reachable again, so the
    // missing report was withheld rather than lost a second time. It is also sent logged out and
    // so has no `u`.
    TrackManager::track(QStringLiteral("0_2_1"));
    ASSERT_TRUE(waitForPosts(1));
    TestSupport::spin(150);
    EXPECT_TRUE(peer.analytics().postsTo(AnalyticsCollector::kFirstInstallPath).isEmpty());
    EXPECT_FALSE(peer.analytics().posts().value(0).body.contains(u"u"));
}

TEST_F(Housekeeping, DownloadWritesTheWholeFileOrNothing)
{
    QByteArray drawing(300 * 1024, '\0');
    // 300 KiB of a pattern that repeats every 251 bytes (index 35 gives 245, index 36 gives 1). As
    // 251 is prime, the pattern doesn't line up with power-of-two buffers, and a lost or swapped
    // block changes the content.
    for (int i = 0; i < drawing.size(); ++i) drawing[i] = char(i * 7 % 251);
    peer.staticSite().setFile(QStringLiteral("static/draw/EURUSD_M1.json"), drawing, "application/octet-stream");
    const QString path = TestSupport::documentsDir() + QStringLiteral("/EURUSD_M1.json");

    // Waits for the first callback, then spins 30 ms more so that a second one would be counted.
    // If no callback comes, the expectation fails and a default-constructed result is returned.
    auto download = [&](const QString& url, const QString& to) {
        int calls = 0;
        LTDownloadResult got;
        RequestCenter::download(url, to, [&](const LTDownloadResult& r) {
            ++calls;
            got = r;
        });
        EXPECT_TRUE(TestSupport::waitUntil([&] { return calls > 0; }));
        TestSupport::spin(30);
        EXPECT_EQ(calls, 1);
        return got;
    };
    // The site holds the file under `static/draw/` while the URL adds just `draw/`: the static
    // host URL already brings the first part.
    const LTDownloadResult ok = download(peer.endpoints().staticHostUrl() + QStringLiteral("draw/EURUSD_M1.json"), path);
    EXPECT_EQ(ok.errorCode, 0);
    EXPECT_EQ(ok.statusCode, 200);
    EXPECT_EQ(ok.fileURL, QUrl::fromLocalFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), drawing);
    file.close();

    // A missing file keeps what is on disk and reports the status.
    const LTDownloadResult missing = download(peer.endpoints().staticHostUrl() + QStringLiteral("draw/none.json"), path);
    EXPECT_EQ(missing.errorCode, LTHttpSession::kErrorBadServerResponse);
    EXPECT_EQ(missing.statusCode, 404);
    EXPECT_TRUE(missing.fileURL.isEmpty());
    // The same QFile is opened again, which works only because it was closed after the first read;
    // open() fails on a file that is already open.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), drawing);
    file.close();

    // The source exists and the target folder doesn't. The download must not create the folder but
    // report that it cannot write.
    const LTDownloadResult noFolder = download(peer.endpoints().staticHostUrl() + QStringLiteral("draw/EURUSD_M1.json"),
                                               TestSupport::documentsDir() + QStringLiteral("/no/such/folder/x.json"));
    EXPECT_EQ(noFolder.errorCode, LTHttpSession::kErrorCannotWriteToFile);
    const LTDownloadResult notWeb = download(QStringLiteral("file:///etc/hostname"), path);
    EXPECT_EQ(notWeb.errorCode, LTHttpSession::kErrorUnsupportedURL);
    // After one success and three failures the successful file is the sole entry, so no partial or
    // temporary file was left beside it. Subfolders are not listed.
    EXPECT_EQ(QDir(TestSupport::documentsDir()).entryList(QDir::Files), QStringList{"EURUSD_M1.json"});
}

// Two to the power of the argument, negative ones included: 5 gives 32 and -1 gives 0.5. Powers of
// two are exact in floating point, so plain equality is fine here.
TEST(ReconnectionTime, IsTwoToThePower)
{
    EXPECT_EQ(RequestCenter::reconnectionTime(0), 1.0);
    EXPECT_EQ(RequestCenter::reconnectionTime(5), 32.0);
    EXPECT_EQ(RequestCenter::reconnectionTime(-1), 0.5);
}

} // namespace
