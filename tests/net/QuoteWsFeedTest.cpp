// The quote feed over WebSocket against the broker on loopback.
#include "support/QuoteFeedFixture.h"

#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/NetInfoManager.h"
#include "net/OnlykeyManager.h"
#include "net/SocketManager.h"
#include "net/SocketServer.h"
#include "net/WQSocketServer.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include "PeerQuoteBook.h"
#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"
#include "WsListener.h"

namespace {

// Runs the client's WebSocket quote feed against the simulated broker. subscribe() waits for the
// open socket, inserts keys and waits until the broker holds them; the tests then push frames, cut
// connections or report a network loss and compare what both ends saw. Heartbeats and reopens
// follow the manual clock, so a test waits for the client to notice an event before it advances
// the time.
class WsFeed : public QuoteFeedTest {
protected:
    QuoteWsFeed& server() { return peer.quoteWs(); }

    void subscribe(const QString& keys)
    {
        useTransports({wsEntry()});
        // The open socket is all there is to wait for: no connect message is exchanged on this
        // transport, and the last test checks that only "rtc" is recorded.
        ASSERT_TRUE(waitFor([&] { return WQSocketServer::sharedSocketServe().conneted; }));
        OnlykeyManager::insertRTC(keys);
        const QStringList expected = keys.split(u',', Qt::SkipEmptyParts);
        ASSERT_TRUE(waitFor([&] { return server().subscribedKeys() == expected; }));
    }
};

TEST_F(WsFeed, OpeningSendsOneHeartbeatAtOnceAndTheStoredKeys)
{
    subscribe("QORVEX|GBPUSD,");
    EXPECT_EQ(server().heartbeats(), 1);
    // A reopen sends the stored key set again without being asked.
    server().listener().disconnectAll();
    // The client has to notice the drop before the clock moves, since that is what starts the
    // reopen delay of 1 s.
    ASSERT_TRUE(waitFor([&] { return !WQSocketServer::sharedSocketServe().conneted; }));
    const int rtcs = int(server().received().size());
    Clock::advance(1000);
    // received() grows by one although a heartbeat goes out as well: the broker counts heartbeats
    // separately.
    ASSERT_TRUE(waitFor([&] { return server().received().size() == rtcs + 1; }));
    EXPECT_EQ(server().received().last()["p"].toObject()["codes"].toString(), "QORVEX|GBPUSD,");
    EXPECT_EQ(server().heartbeats(), 2);
}

TEST_F(WsFeed, BinaryFramesAreQuotesAndTextFramesAreNot)
{
    subscribe("QORVEX|EURUSD,");
    server().pushQuotes(3);
    ASSERT_TRUE(waitFor([&] { return delivered.size() == 3; }));
    expectDeliveredMatchSentLines();
    const QByteArray line = peer.quoteBook().nextLine("EURUSD");
    server().sendText(QString::fromLatin1(line));           // a quote line as text: ignored
    QList<QByteArray> fields = line.split(',');
    // Field 7, counted from 0, ends up in margin. An empty field must keep its place, or the
    // update time in field 9 would be read from the wrong position.
    fields[7] = QByteArray();                                // an empty change field is kept empty
    server().sendBinary(fields.join(','));
    server().sendBinary("QORVEX,EURUSD,1.1");                // too few fields: dropped
    ASSERT_TRUE(waitFor([&] { return delivered.size() == 4; }));
    // The wait ends as soon as the fourth quote is there. The spin gives the short line, sent
    // last, time to show up as a fifth if it were not dropped.
    TestSupport::spin(30);
    ASSERT_EQ(delivered.size(), 4);
    EXPECT_TRUE(delivered.last()->margin.isEmpty());
    EXPECT_EQ(delivered.last()->updatetime, QString::fromLatin1(fields[9]));
}

// The socket may stay open through a network loss; the report of no network marks the feed
// disconnected, and the next quote after it reports the feed connected again.
TEST_F(WsFeed, AfterALostNetworkTheNextQuoteReportsTheFeedConnected)
{
    subscribe("QORVEX|EURUSD,");
    NetInfoManager* net = LTPublicData::sharedData().netInfo;
    ASSERT_NE(net, nullptr);
    LTPublicData& hub = LTPublicData::sharedData();
    const int successes = count(NFCK_SocketConnectSuccess);
    net->reportStatus(0);
    EXPECT_EQ(hub.socketNetState, 1u);
    EXPECT_EQ(hub.netState(), 1u);
    // The link is back but no quote has come yet, so the combined state is 2, connecting, and no
    // success is posted. Only the quote pushed below turns both states to 0 and posts one.
    net->reportStatus(2);
    EXPECT_EQ(hub.netState(), 2u) << "connecting until the feed speaks again";
    EXPECT_EQ(count(NFCK_SocketConnectSuccess), successes);
    server().pushQuotes(1);
    ASSERT_TRUE(waitFor([&] { return delivered.size() == 1; }));
    EXPECT_EQ(hub.socketNetState, 0u);
    EXPECT_EQ(hub.netState(), 0u);
    EXPECT_EQ(count(NFCK_SocketConnectSuccess), successes + 1);
    // The NetInfoManager is shared through LTPublicData, so the injected status is taken back
    // before the test ends.
    net->clearReport();
}

TEST_F(WsFeed, HeartbeatEveryThirtySecondsOnTheClock)
{
    subscribe("QORVEX|EURUSD,");
    Clock::advance(29'999);
    TestSupport::spin(30);
    EXPECT_EQ(server().heartbeats(), 1);
    Clock::advance(1);
    ASSERT_TRUE(waitFor([&] { return server().heartbeats() == 2; }));
    Clock::advance(30'000);
    ASSERT_TRUE(waitFor([&] { return server().heartbeats() == 3; }));
}

struct TokenCase {
    const char* name;
    bool plain;
    // The token the broker must find in the "rtc": for Wss the one the fixture logs in with, for
    // Ws an empty text.
    const char* token;
};
void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.name; }

class WsToken : public WsFeed, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(WsToken, TheTradeTokenGoesOnlyOverWss)
{
    if (GetParam().plain) {
        PeerOptions plain;
        plain.plainSockets = true;
        restartPeer(plain);
    }
    subscribe("QORVEX|EURUSD,");
    EXPECT_EQ(server().received().last()["p"].toObject()["token"].toString(), QString::fromLatin1(GetParam().token));
}

INSTANTIATE_TEST_SUITE_P(Transports, WsToken,
                         ::testing::Values(TokenCase{"Wss", false, "tt-7001-secret"}, TokenCase{"Ws", true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The delays for i = 0 to 4 are 1 + 2i = 1, 3, 5, 7 and 9 s. When the fifth reopen is dropped too,
// the client goes to the TCP entry without a further wait and takes its keys along.
TEST_F(WsFeed, ReopensAfterOneThreeFiveSevenNineSecondsThenFailsOverWithTheSubscription)
{
    useTransports({wsEntry(), tcpEntry()});
    ASSERT_TRUE(waitFor([&] { return WQSocketServer::sharedSocketServe().conneted; }));
    OnlykeyManager::insertRTC("QORVEX|USOIL,");
    ASSERT_TRUE(waitFor([&] { return server().subscribedKeys() == QStringList{"QORVEX|USOIL"}; }));
    server().setRefusing(true);
    server().listener().disconnectAll();
    const int accepted = server().acceptedCount();
    for (int i = 0; i < 5; ++i) {
        const int delay = 1 + 2 * i;
        // reopenDelay already holds the delay after the running one: while the client waits 1 s it
        // is 3. Waiting for that value ensures that the timer has started before the clock moves.
        ASSERT_TRUE(waitFor([&] { return !WQSocketServer::sharedSocketServe().conneted && WQSocketServer::sharedSocketServe().reopenDelay == delay + 2; }));
        Clock::advance(delay * 1000 - 1);
        TestSupport::spin(20);
        EXPECT_EQ(server().acceptedCount(), accepted + i) << "reopened before " << delay << " s";
        Clock::advance(1);
        ASSERT_TRUE(waitFor([&] { return server().acceptedCount() == accepted + i + 1; })) << "reopen after " << delay << " s";
    }
    ASSERT_TRUE(waitFor([&] { return peer.quoteTcp().subscribedKeys() == QStringList{"QORVEX|USOIL"}; }));
    EXPECT_FALSE(SocketManager::sharedSocketServe().isWS);
    peer.quoteTcp().pushQuotes(1);
    EXPECT_TRUE(waitFor([&] { return delivered.size() == 1; }));
}

TEST_F(WsFeed, AfterLogoutTheSocketIsClosedAndNoReopenConnects)
{
    subscribe("QORVEX|EURUSD,");
    logOut();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    ASSERT_TRUE(waitFor([&] { return server().listener().connectionCount() == 0; }));
    Clock::advance(30'000);
    TestSupport::spin(100);
    EXPECT_EQ(server().acceptedCount(), 1);
    EXPECT_FALSE(WQSocketServer::sharedSocketServe().hasSocket());
}

TEST_F(WsFeed, AMessageWaitingForASocketIsDroppedWhenTheTransportIsCut)
{
    // Logged out, so the messages find no socket and the last one has to wait.
    logOut();
    WQSocketServer& ws = WQSocketServer::sharedSocketServe();
    ws.sendMessage(R"({"type":"stale","n":1})");
    ws.sendMessage(R"({"type":"stale","n":2})");
    EXPECT_TRUE(ws.hasPendingMessage());
    WQSocketServer::cutOffSocket();
    EXPECT_FALSE(ws.hasPendingMessage());
    logIn(kUser, kTradeToken);
    useTransports({wsEntry()});
    ASSERT_TRUE(waitFor([&] { return ws.conneted; }));
    // Time for a leftover message to go out, but short of the 30 s heartbeat.
    Clock::advance(10'000);
    TestSupport::spin(50);
    // Guards the loop below, which would pass on an empty record. A stale message that outlived
    // the cut would appear there with its own type.
    ASSERT_FALSE(server().received().isEmpty());
    for (const QJsonObject& m : server().received()) EXPECT_EQ(m["type"].toString(), "rtc");
}

} // namespace
