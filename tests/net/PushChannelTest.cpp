// The account push channel against the broker on loopback.
#include "support/CaseNames.h"
#include "support/QuoteFeedFixture.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"
#include "model/LTPublicData.h"
#include "net/WQSocketPushServer.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "net/TrackManager.h"
#include "platform/DesktopNotices.h"
#include "shell/PushNoticeCenter.h"
#include "shell/WindowCenter.h"
#include "support/TestSupport.h"

#include "PushChannel.h"
#include "WsListener.h"

#include <QUrlQuery>

namespace {

// Runs the real push client against the test broker. bind() brings the channel to a known idle
// state, and namesAfter() then ties posted notifications to one frame.
class Push : public QuoteFeedTest {
protected:
    void SetUp() override
    {
        QuoteFeedTest::SetUp();
        // The channel's own notifications are under test: the data hub's reactions (requests whose
        // replies post at any time) would mix with them.
        NotificationCenter::defaultCenter().removeObserver(&LTPublicData::sharedData());
        PushNoticeCenter::install();  // notices reach the shell's dispatcher, as after start-up
    }
    PushChannel& server() { return peer.push(); }

    void bind()
    {
        // Waits for the bind and for the first heartbeat, because both follow from connecting.
        // Clearing the record only after that keeps the names posted by the bind out of what a
        // test compares later.
        WQSocketPushServer::connectSocket();
        ASSERT_TRUE(waitFor([&] { return server().boundCount() == 1 && server().heartbeats() == 1; }));
        NotificationCenter::defaultCenter().clearRecorded();
    }
    // The names posted after the frame, once the loop has delivered it.
    QStringList namesAfter(const QString& frame)
    {
        NotificationCenter::defaultCenter().clearRecorded();
        server().sendText(frame);
        server().sendText(R"({"msgType":23})");   // a marker that ends what the frame posted
        // Frames arrive in the order sent, so once the marker's name is recorded the frame under
        // test has been handled. This is how a frame that posts nothing can be told from one that
        // is still on its way. It works only for frames that do not post NFCK_User_SpreadChange
        // themselves.
        waitFor([&] { return NotificationCenter::defaultCenter().recordedNames().contains(NFCK_User_SpreadChange); });
        QStringList names = NotificationCenter::defaultCenter().recordedNames();
        names.removeLast();
        return names;
    }
};

TEST_F(Push, OpensWithTheUserInTheUrlBindsWithASignatureAndReloadsTheAccount)
{
    // The key must be stored before connecting, since the bind is signed as soon as the channel
    // opens.
    LTUser::setPushKey(peer.keys().servedPushKey);
    WQSocketPushServer::connectSocket();
    ASSERT_TRUE(waitFor([&] { return server().boundCount() == 1; }));
    const QUrlQuery query(server().listener().openedUrls().first());
    EXPECT_EQ(query.queryItemValue("uuid"), kUser);
    EXPECT_EQ(query.queryItemValue("device"), "4");
    EXPECT_FALSE(query.queryItemValue("v").isEmpty());
    const QJsonObject p = server().received().first()["p"].toObject();
    EXPECT_EQ(p["token"].toString(), kTradeToken);
    EXPECT_EQ(p["language"].toString(), "en-US");
    // List equality also compares order, so this pins the sequence in which the accepted bind asks
    // for its reloads as well as the names.
    EXPECT_EQ(NotificationCenter::defaultCenter().recordedNames(),
              QStringList({NFCK_ReloadCoupons, NFCK_ReloadAccountInfo, NFCK_ReloadGDList, NFCK_ReloadHoldList_Q,
                           NFCK_ReloadRemindList, NFCK_ReqTopBanner, NFCK_UserInfo_Change}));
    // The accept starts the heartbeat: one at once, then every 30 s.
    ASSERT_TRUE(waitFor([&] { return server().heartbeats() == 1; }));
    // The test clock jumps the full 30'000 ms at once, so the second heartbeat is due without a
    // real wait.
    Clock::advance(30'000);
    ASSERT_TRUE(waitFor([&] { return server().heartbeats() == 2; }));
}

namespace {
// Qt's message handler is a plain function pointer and cannot capture anything, so the log has to
// live at namespace scope.
QStringList g_logged;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text) { g_logged << text; }
} // namespace

TEST_F(Push, TheBrokersHeartbeatAnswerIsReadWithoutAJsonParseFailure)
{
    g_logged.clear();
    // Installed before bind() because the first heartbeat, and possibly its answer, falls inside
    // that call.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    bind();
    const bool answered = waitFor([] { return g_logged.contains(QStringLiteral("push channel: heartbeat answered")); });
    // Another frame that is no JSON object still is one, and is reported as such.
    server().sendText(QStringLiteral("not json$_"));
    server().sendText(R"({"msgType":23})");
    const bool junkSeen = waitFor([] { return NotificationCenter::defaultCenter().recordedNames().contains(NFCK_User_SpreadChange); });
    // Put back before the first ASSERT, which returns from the test on failure and would leave the
    // recording handler in place for later tests.
    qInstallMessageHandler(previous);
    ASSERT_TRUE(answered) << "the broker answers the heartbeat";
    ASSERT_TRUE(junkSeen);
    const QString log = g_logged.join(u'\n');
    EXPECT_FALSE(log.contains(QStringLiteral("of 2 characters"))) << "the answer \"-1\" is not parsed\n" << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("of 8 characters"))) << "the junk frame is reported\n" << log.toStdString();
}

TEST_F(Push, OverPlainWebSocketTheBindCarriesNoTradeToken)
{
    PeerOptions plain;
    plain.plainSockets = true;
    // The peer has to be restarted with plain sockets before bind() connects, as the channel is
    // opened only once in this test.
    restartPeer(plain);
    bind();
    // A missing token and an empty one both pass: QJsonValue::toString gives a null string for a
    // missing value, and QString's == treats null and empty as equal.
    EXPECT_EQ(server().received().first()["p"].toObject()["token"].toString(), QString());
}

TEST_F(Push, WithoutAStoredKeyTheFallbackKeySigns)
{
    bind();   // the broker accepts the built-in fallback key too; no "kPushKey" is stored here
    EXPECT_EQ(server().boundCount(), 1);
}

// One frame and the exact names it must post, in order. An empty list means the frame is read and
// posts nothing.
struct MessageCase {
    const char* frame;
    QStringList names;
};
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.frame; }

// Push already derives from the gtest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second base.
class PushMessages : public Push, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(PushMessages, EachTypePostsItsNotificationsInOrder)
{
    bind();
    EXPECT_EQ(namesAfter(QString::fromUtf8(GetParam().frame)), GetParam().names);
}

// The names that types 2, 4 and 101 have in common. It must stay above kMessageCases: objects at
// namespace scope are initialised in the order they are defined, and the table copies from this
// one.
const QStringList kAccount{NFCK_ReloadAccountInfo, NFCK_ReloadCoupons, NFCK_Update_RecreditModule};

// Besides one row per type, the table covers how a frame is read. A type given as the text "13"
// counts as 13, and a trailing "$_" is dropped before parsing. Types 1, 25 and -4, text that is no
// JSON, and an object without msgType post nothing. Type 2 with category 29 wraps the three
// account names in two of its own, five in all.
const MessageCase kMessageCases[] = {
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
    MessageCase{R"({"type":"connect"})", {}}};

INSTANTIATE_TEST_SUITE_P(Table, PushMessages, ::testing::ValuesIn(kMessageCases), TestSupport::CaseByFields());

TEST_F(Push, LevelChangeCarriesTheProductCodeOrAnEmptyText)
{
    bind();
    for (const auto& [frame, object] : {std::pair{R"({"msgType":309,"productCode":"XAUUSD"})", "XAUUSD"},
                                        std::pair{R"({"msgType":309})", ""}}) {
        namesAfter(QString::fromUtf8(frame));
        // namesAfter() drops the marker from its own copy only, so it is still in this record,
        // behind the frame's notification. That is why first() is the one to look at.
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
    // No marker is needed here, because type 23 is itself the message that posts this name.
    EXPECT_TRUE(waitFor([&] { return NotificationCenter::defaultCenter().recordedNames() == QStringList{NFCK_User_SpreadChange}; }));
}

TEST_F(Push, TradeStatusMessageAsksTheHub)
{
    bind();
    namesAfter(R"({"msgType":303})");
    // This message shows up as a request to the API, not in the names. It goes out even though
    // SetUp took the hub off the notification center. The request travels apart from the push
    // channel, so it needs a wait of its own.
    EXPECT_TRUE(waitFor([&] {
        return peer.api().requestsTo(QStringLiteral("api/quotation/symbol/trade/status/list")).size() == 1;
    }));
}

TEST_F(Push, NoticesReachTheDispatcherAndOnlyLowSendTypesTheTypedHandler)
{
    bind();
    struct Case {
        const char* frame;
        int notices;        // desktop notices shown
        bool dispatched;    // the typed handler ran (it tracks "notification_notify_<type>")
    };
    // The "data" field is JSON text inside JSON and is parsed a second time. sendType 94 is shown
    // and handled by type, while 95 is shown only, which puts the limit between the two.
    // Unparsable or missing data yields no notice.
    const Case cases[] = {
        {R"({"msgType":100,"data":"{\"sendType\":94,\"title\":\"t\"}"})", 1, true},
        {R"({"msgType":100,"data":"{\"sendType\":95,\"title\":\"t\"}"})", 1, false},
        {R"({"msgType":100,"data":"not json"})", 0, false},
        {R"({"msgType":100})", 0, false},
    };
    for (const Case& c : cases) {
        // The list of shown notices is shared and keeps growing from case to case, so each case
        // compares the difference; the second one must add one more to what the first left.
        const auto before = DesktopNotices::shared().shown().size();
        TrackManager::clearTrackedEvents();
        namesAfter(QString::fromUtf8(c.frame));
        // That something did not happen cannot be waited for, so the loop runs a little longer to
        // let a late notice turn up before counting.
        TestSupport::spin(30);
        EXPECT_EQ(DesktopNotices::shared().shown().size() - before, c.notices) << c.frame;
        const bool tracked = TrackManager::trackedEvents().filter(QStringLiteral("notification_notify_")).size() == 1;
        EXPECT_EQ(tracked, c.dispatched) << c.frame;
    }
}

TEST_F(Push, NoticesGoOnlyToTheSinkTheShellRegistered)
{
    bind();
    QList<QVariantMap> handed;
    // Setting a sink replaces the one SetUp installed, so the payload lands in the local list and
    // the desktop count below must not move.
    WQSocketPushServer::setNoticeSink([&handed](const QVariantMap& payload) { handed << payload; });
    const auto shown = DesktopNotices::shared().shown().size();
    namesAfter(R"({"msgType":100,"data":"{\"sendType\":94,\"title\":\"t\"}"})");
    TestSupport::spin(30);
    PushNoticeCenter::install();  // back to the shell's dispatcher before `handed` goes away
    // An ASSERT, as the next line indexes the list. The shell's sink is already back by now, so an
    // early return here leaves no reference to the local list behind.
    ASSERT_EQ(handed.size(), 1);
    // The sink receives the parsed content of "data", without the msgType wrapper around it.
    EXPECT_EQ(handed[0], (QVariantMap{{"sendType", 94}, {"title", "t"}}));
    EXPECT_EQ(DesktopNotices::shared().shown().size(), shown);  // the dispatcher was not called
}

// reopenDelay holds the wait after the one now running. When the first failure has been seen it
// reads 2 while a 1 s timer runs: 999 ms on the clock open nothing, and 1 ms more brings the next
// connection.
TEST_F(Push, FailuresReopenAfterOneTwoThreeFourSecondsWithoutLimit)
{
    bind();
    // Refusal is switched on before the cut, so that no reopen can succeed and end the run of
    // failures. The broker still accepts and counts each connection, which lets the loop see every
    // attempt.
    server().setRefusing(true);
    server().listener().disconnectAll();
    WQSocketPushServer& push = WQSocketPushServer::sharedSocketServe();
    for (int delay = 1; delay <= 4; ++delay) {
        const int accepted = server().acceptedCount();
        // The clock may move only after the client has noticed the loss and set its timer;
        // reopenDelay stepping up is the sign for that.
        ASSERT_TRUE(waitFor([&] { return !push.conneted && push.reopenDelay == delay + 1; }));
        Clock::advance(delay * 1000 - 1);
        TestSupport::spin(20);
        EXPECT_EQ(server().acceptedCount(), accepted);
        Clock::advance(1);
        ASSERT_TRUE(waitFor([&] { return server().acceptedCount() == accepted + 1; })) << "reopen after " << delay << " s";
    }
    // The fourth reopen was accepted and then refused: the next one waits 5 s, once the channel has
    // seen that refusal (before it, a clock moved on would not reach the reopen's timer).
    ASSERT_TRUE(waitFor([&] { return !push.conneted && push.reopenDelay == 6; }));
    server().setRefusing(false);
    Clock::advance(4999);
    TestSupport::spin(20);
    // bind() had raised this count to 1, so 0 shows that it follows live connections and that the
    // 5 s wait has not ended early.
    EXPECT_EQ(server().boundCount(), 0);
    Clock::advance(1);
    EXPECT_TRUE(waitFor([&] { return server().boundCount() == 1; }));
}

TEST_F(Push, LogoutCutsTheChannelAndNothingReopens)
{
    bind();
    // The user is logged out before the notification is posted, so whatever reacts to it already
    // finds nobody logged in.
    logOut();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    ASSERT_TRUE(waitFor([&] { return server().listener().connectionCount() == 0; }));
    // A minute is far beyond the 1 to 5 s waits seen above, so a pending reopen would have fired.
    // The one accepted connection is the one bind() made.
    Clock::advance(60'000);
    TestSupport::spin(100);
    EXPECT_EQ(server().acceptedCount(), 1);
    EXPECT_EQ(WQSocketPushServer::sharedSocketServe().reopenDelay, 0);
}

} // namespace
