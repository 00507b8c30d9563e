// The account push channel against the broker on loopback.
#include "QuoteFeedFixture.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "net/WQSocketPushServer.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "support/TestSupport.h"

#include "PushChannel.h"
#include "WsListener.h"

#include <QUrlQuery>

namespace {

class Push : public QuoteFeedTest {
protected:
    PushChannel& server() { return peer.push(); }

    void bind()
    {
        WQSocketPushServer::connectSocket();
        ASSERT_TRUE(waitFor([&] { return server().boundCount() == 1 && server().heartbeats() == 1; }));
        settle();
        NotificationCenter::defaultCenter().clearRecorded();
    }
    // The open posts reloads that the data hub answers with requests of its own; their replies post
    // later. Waits until neither the broker has received another request nor anything more has been
    // posted for a while, so they don't mix with a frame's names.
    void settle()
    {
        auto& nc = NotificationCenter::defaultCenter();
        for (int quietRounds = 0, last = -1, guard = 0; quietRounds < 4 && guard < 60; ++guard) {
            TestSupport::waitUntil([] { return false; }, 100);
            const int now = int(nc.recordedNames().size() + peer.requests().size());
            quietRounds = now == last ? quietRounds + 1 : 0;
            last = now;
        }
    }
    // The names posted after the frame, once the loop has delivered it.
    QStringList namesAfter(const QString& frame)
    {
        NotificationCenter::defaultCenter().clearRecorded();
        server().sendText(frame);
        server().sendText(R"({"msgType":23})");   // a marker that ends what the frame posted
        waitFor([&] { return NotificationCenter::defaultCenter().recordedNames().contains(NFCK_User_SpreadChange); });
        // The marker's own reply may post the same name again before the loop is back here: the
        // frame's names end at the first one.
        QStringList names = NotificationCenter::defaultCenter().recordedNames();
        return names.mid(0, names.indexOf(NFCK_User_SpreadChange));
    }
};

TEST_F(Push, OpensWithTheUserInTheUrlBindsWithASignatureAndReloadsTheAccount)
{
    NSUserDefaults_LT::lt_setObj(peer.keys().servedPushKey, "kPushKey");
    WQSocketPushServer::connectSocket();
    ASSERT_TRUE(waitFor([&] { return server().boundCount() == 1; }));
    const QUrlQuery query(server().listener().openedUrls().first());
    EXPECT_EQ(query.queryItemValue("uuid"), kUser);
    EXPECT_EQ(query.queryItemValue("device"), "4");
    EXPECT_FALSE(query.queryItemValue("v").isEmpty());
    const QJsonObject p = server().received().first()["p"].toObject();
    EXPECT_EQ(p["token"].toString(), kTradeToken);
    EXPECT_EQ(p["language"].toString(), "en-US");
    EXPECT_EQ(NotificationCenter::defaultCenter().recordedNames(),
              QStringList({NFCK_ReloadCoupons, NFCK_ReloadAccountInfo, NFCK_ReloadGDList, NFCK_ReloadHoldList_Q,
                           NFCK_ReloadRemindList, NFCK_ReqTopBanner, NFCK_UserInfo_Change}));
    // The accept starts the heartbeat: one at once, then every 30 s.
    ASSERT_TRUE(waitFor([&] { return server().heartbeats() == 1; }));
    Clock::advance(30'000);
    ASSERT_TRUE(waitFor([&] { return server().heartbeats() == 2; }));
}

TEST_F(Push, OverPlainWebSocketTheBindCarriesNoTradeToken)
{
    PeerOptions plain;
    plain.plainSockets = true;
    restartPeer(plain);
    bind();
    EXPECT_EQ(server().received().first()["p"].toObject()["token"].toString(), QString());
}

TEST_F(Push, WithoutAStoredKeyTheFallbackKeySigns)
{
    bind();   // the broker accepts the built-in fallback key too; no "kPushKey" is stored here
    EXPECT_EQ(server().boundCount(), 1);
}

struct MessageCase {
    const char* frame;
    QStringList names;
};
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.frame; }

class PushMessages : public Push, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(PushMessages, EachTypePostsItsNotificationsInOrder)
{
    bind();
    EXPECT_EQ(namesAfter(QString::fromUtf8(GetParam().frame)), GetParam().names);
}

const QStringList kAccount{NFCK_ReloadAccountInfo, NFCK_ReloadCoupons, NFCK_Update_RecreditModule};

INSTANTIATE_TEST_SUITE_P(Table, PushMessages, ::testing::Values(
    MessageCase{R"({"msgType":2,"category":29})", QStringList{NFCK_ReqNoWelfareRefresh} + kAccount + QStringList{NFCK_RechargeSuccess}},
    MessageCase{R"({"msgType":1})", {}},
    MessageCase{R"({"msgType":4})", kAccount},
    MessageCase{R"({"msgType":101,"category":0})", kAccount},
    MessageCase{R"({"msgType":9})", {NFCK_ReloadHoldList_Q, NFCK_ReloadAccountInfo}},
    MessageCase{R"({"msgType":10})", {NFCK_ReloadAccountInfo, NFCK_ReloadGDList}},
    MessageCase{R"({"msgType":12})", {NFCK_ReloadGDList}},
    MessageCase{R"({"msgType":17})", {NFCK_ReloadRemindList}},
    MessageCase{R"({"msgType":15})", {NFCK_ChangeRemindSuccess, NFCK_ReloadRemindList}},
    MessageCase{R"({"msgType":19})", {NFCK_ReqTopBanner, NFCK_UserInfo_Change, NFCK_ReloadAccountInfo}},
    MessageCase{R"({"msgType":22})", {NFCK_ReloadCoupons, NFCK_ReloadAccountInfo}},
    MessageCase{R"({"msgType":201})", {NFCK_TokenTimeOut}},
    MessageCase{R"({"msgType":301})", {NFCK_ReqPLSettingValue}},
    MessageCase{R"({"msgType":306})", {NFCK_Update_RecreditModule}},
    MessageCase{R"({"msgType":305})", {NFCK_RechargeSuccess}},
    MessageCase{R"({"msgType":309,"productCode":"XAUUSD"})", {NFCK_Req_User_LevelChange}},
    MessageCase{R"({"msgType":"13"})", {NFCK_ReloadGDList}},
    MessageCase{R"({"msgType":11}$_)", {NFCK_ReloadGDList}},
    MessageCase{R"({"msgType":25})", {}},
    MessageCase{R"({"msgType":-4})", {}},
    MessageCase{R"(not json)", {}},
    MessageCase{R"({"type":"connect"})", {}}));

TEST_F(Push, LevelChangeCarriesTheProductCodeOrAnEmptyText)
{
    bind();
    for (const auto& [frame, object] : {std::pair{R"({"msgType":309,"productCode":"XAUUSD"})", "XAUUSD"},
                                        std::pair{R"({"msgType":309})", ""}}) {
        namesAfter(QString::fromUtf8(frame));
        const auto& all = NotificationCenter::defaultCenter().recorded();
        ASSERT_GE(all.size(), 1);
        EXPECT_EQ(all.first().object.toString(), QString::fromUtf8(object));
    }
}

TEST_F(Push, BinaryFramesAreReadAsText)
{
    bind();
    NotificationCenter::defaultCenter().clearRecorded();
    server().sendBinary(R"({"msgType":23})");
    EXPECT_TRUE(waitFor([&] { return NotificationCenter::defaultCenter().recordedNames() == QStringList{NFCK_User_SpreadChange}; }));
}

TEST_F(Push, TradeStatusMessageAsksTheHub)
{
    bind();
    namesAfter(R"({"msgType":303})");
    EXPECT_TRUE(waitFor([&] {
        return peer.api().requestsTo(QStringLiteral("api/quotation/symbol/trade/status/list")).size() == 1;
    }));
}

TEST_F(Push, NoticesReachTheDispatcherAndOnlyLowSendTypesTheTypedHandler)
{
    bind();
    struct Case {
        const char* frame;
        QStringList opened;
    };
    const QString local = "AppDelegate.localPushNotice", typed = "AppDelegate.fireBasePushType";
    const Case cases[] = {
        {R"({"msgType":100,"data":"{\"sendType\":94,\"title\":\"t\"}"})", {local, typed}},
        {R"({"msgType":100,"data":"{\"sendType\":95,\"title\":\"t\"}"})", {local}},
        {R"({"msgType":100,"data":"not json"})", {}},
        {R"({"msgType":100})", {}},
    };
    for (const Case& c : cases) {
        WindowCenter::clearOpened();
        namesAfter(QString::fromUtf8(c.frame));
        TestSupport::spin(30);
        EXPECT_EQ(WindowCenter::openedNames(), c.opened) << c.frame;
    }
    WindowCenter::clearOpened();
    namesAfter(R"({"msgType":100,"data":"{\"sendType\":3,\"link\":\"qorvexvantro://deposit\"}"})");
    ASSERT_TRUE(waitFor([&] { return WindowCenter::opened().size() == 2; }));
    EXPECT_EQ(WindowCenter::opened().at(0).args.value("link").toString(), "qorvexvantro://deposit");
    EXPECT_EQ(WindowCenter::opened().at(1).args.value("type").toLongLong(), 3);
    EXPECT_EQ(WindowCenter::opened().at(1).args.value("isPush").toBool(), false);
}

TEST_F(Push, FailuresReopenAfterOneTwoThreeFourSecondsWithoutLimit)
{
    bind();
    server().setRefusing(true);
    server().listener().disconnectAll();
    WQSocketPushServer& push = WQSocketPushServer::sharedSocketServe();
    for (int delay = 1; delay <= 4; ++delay) {
        const int accepted = server().acceptedCount();
        ASSERT_TRUE(waitFor([&] { return !push.conneted && push.reopenDelay == delay + 1; }));
        Clock::advance(delay * 1000 - 1);
        TestSupport::spin(20);
        EXPECT_EQ(server().acceptedCount(), accepted);
        Clock::advance(1);
        ASSERT_TRUE(waitFor([&] { return server().acceptedCount() == accepted + 1; })) << "reopen after " << delay << " s";
    }
    server().setRefusing(false);
    Clock::advance(5000);
    EXPECT_TRUE(waitFor([&] { return server().boundCount() == 1; }));
}

TEST_F(Push, LogoutCutsTheChannelAndNothingReopens)
{
    bind();
    logOut();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    ASSERT_TRUE(waitFor([&] { return server().listener().connectionCount() == 0; }));
    Clock::advance(60'000);
    TestSupport::spin(100);
    EXPECT_EQ(server().acceptedCount(), 1);
    EXPECT_EQ(WQSocketPushServer::sharedSocketServe().reopenDelay, 0);
}

} // namespace
