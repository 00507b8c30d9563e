// The quote feed over TCP against the broker on loopback.
#include "QuoteFeedFixture.h"

#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "net/SocketConfigMo.h"
#include "net/SocketManager.h"
#include "net/SocketServer.h"
#include "net/WQSocketServer.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include "PeerQuoteBook.h"
#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"
#include "SocketListener.h"
#include "WsListener.h"

namespace {

class TcpFeed : public QuoteFeedTest {
protected:
    QuoteTcpFeed& server() { return peer.quoteTcp(); }

    // Connected, authenticated and subscribed to the keys.
    void subscribe(const QString& keys)
    {
        useTransports({tcpEntry()});
        // The accept has reached the client once its heartbeat runs.
        ASSERT_TRUE(waitFor([&] { return server().authenticatedCount() == 1 && SocketServer::sharedSocketServe().hasHeartbeat(); }));
        OnlykeyManager::insertRTC(keys);
        const QStringList expected = keys.split(u',', Qt::SkipEmptyParts);
        ASSERT_TRUE(waitFor([&] { return server().subscribedKeys() == expected; }));
    }
};

TEST_F(TcpFeed, SubscribedQuotesArriveAsNotificationsEqualToTheSentLines)
{
    subscribe("QORVEX|EURUSD,QORVEX|GBPUSD,");
    EXPECT_EQ(LTPublicData::sharedData().socketNetState, 0u);
    EXPECT_EQ(count(NFCK_SocketConnectSuccess), 1);
    ASSERT_EQ(server().pushQuotes(6), 6);
    ASSERT_TRUE(waitFor([&] { return delivered.size() == 6; }));
    expectDeliveredMatchSentLines();
    QStringList codes;
    for (const auto& q : delivered) codes << q->code;
    EXPECT_EQ(codes, QStringList({"EURUSD", "GBPUSD", "EURUSD", "GBPUSD", "EURUSD", "GBPUSD"}));
}

TEST_F(TcpFeed, OverTlsTheConnectAndRtcCarryTheTradeTokenAndValidSignatures)
{
    subscribe("QORVEX|EURUSD,");
    const QJsonObject connect = server().receivedOfType("connect").first()["p"].toObject();
    const QJsonObject rtc = server().receivedOfType("rtc").last()["p"].toObject();
    for (const QJsonObject& p : {connect, rtc}) {
        EXPECT_EQ(p["uuid"].toString(), kUser);
        EXPECT_EQ(p["token"].toString(), kTradeToken);
        EXPECT_EQ(p["device"].toInt(), 4);
    }
    EXPECT_EQ(rtc["codes"].toString(), "QORVEX|EURUSD,");
    EXPECT_EQ(rtc["auth"].toString(), SocketManager::socketRTCAuth(qint64(rtc["t"].toDouble())));
}

TEST_F(TcpFeed, OverPlainTcpTheTradeTokenStaysHome)
{
    PeerOptions plain;
    plain.plainSockets = true;
    restartPeer(plain);
    subscribe("QORVEX|USDJPY,");
    ASSERT_FALSE(server().received().isEmpty());
    for (const QJsonObject& m : server().received()) EXPECT_EQ(m["p"].toObject()["token"].toString(), QString()) << m["type"].toString().toStdString();
    server().pushQuotes(1);
    EXPECT_TRUE(waitFor([&] { return delivered.size() == 1; }));
}

TEST_F(TcpFeed, AnEmptySubscriptionIsNeverSentButStopClearsTheServerSet)
{
    subscribe("QORVEX|EURUSD,");
    const int rtcs = int(server().receivedOfType("rtc").size());
    SocketManager::sendRTC(QString());
    TestSupport::spin(50);
    EXPECT_EQ(server().receivedOfType("rtc").size(), rtcs);
    SocketManager::stopRTC();
    ASSERT_TRUE(waitFor([&] { return server().receivedOfType("rtc").size() == rtcs + 1; }));
    EXPECT_EQ(server().receivedOfType("rtc").last()["p"].toObject()["codes"].toString(), QString());
    EXPECT_EQ(server().pushQuotes(1), 0);
}

TEST_F(TcpFeed, KeysOfRecordsWithoutCodesAreLeftOut)
{
    subscribe("QORVEX|EURUSD,");
    SocketServer::sendRTC("QORVEX|EURUSD,(null)|(null)");
    ASSERT_TRUE(waitFor([&] { return server().receivedOfType("rtc").last()["p"].toObject()["codes"].toString() == "QORVEX|EURUSD"; }));
}

TEST_F(TcpFeed, HeartbeatEverySixtySecondsOnTheClockAndOneTimerForARepeatedAccept)
{
    subscribe("QORVEX|EURUSD,");
    EXPECT_EQ(server().heartbeats(), 0);
    server().sendRaw(R"({"success":true,"type":"connect"})" "$_");   // a second accept
    ASSERT_TRUE(waitFor([&] { return server().receivedOfType("rtc").size() == 3; }));
    Clock::advance(59'999);
    TestSupport::spin(30);
    EXPECT_EQ(server().heartbeats(), 0);
    Clock::advance(1);
    ASSERT_TRUE(waitFor([&] { return server().heartbeats() == 1; }));
    Clock::advance(60'000);
    ASSERT_TRUE(waitFor([&] { return server().heartbeats() == 2; }));
    TestSupport::spin(30);
    EXPECT_EQ(server().heartbeats(), 2);
}

TEST_F(TcpFeed, FramesSplitAcrossReadsAndMergedInOneReadAreReassembled)
{
    subscribe("QORVEX|EURUSD,");
    PeerQuoteBook& book = peer.quoteBook();
    const QByteArray a = book.nextLine("EURUSD"), b = book.nextLine("EURUSD"), c = book.nextLine("EURUSD");
    const QByteArray all = a + "$_" + b + "$_" R"({"success":true,"type":"rtc"})" "$_" + c + "$_";
    // Cut inside a field, between "$" and "_", and right after a terminator.
    const qsizetype cuts[] = {5, a.size() + 1, a.size() + 2 + b.size() + 3, all.size()};
    qsizetype from = 0;
    for (qsizetype cut : cuts) {
        server().sendRaw(all.mid(from, cut - from));
        from = cut;
        TestSupport::spin(20);
    }
    ASSERT_TRUE(waitFor([&] { return delivered.size() == 3; }));
    expectDeliveredMatchSentLines();
    EXPECT_EQ(delivered.at(0)->updatetime, QString::fromLatin1(a.split(',').at(9)));
    EXPECT_EQ(delivered.at(2)->updatetime, QString::fromLatin1(c.split(',').at(9)));

    server().sendRaw(a + "$_" + b + "$_" + c + "$_");   // merged
    ASSERT_TRUE(waitFor([&] { return delivered.size() == 6; }));
    expectDeliveredMatchSentLines();
}

TEST_F(TcpFeed, ARefusedAuthenticationIsAskedAgainAfterTheRetryDelay)
{
    server().setAuthRefused(true);
    useTransports({tcpEntry()});
    ASSERT_TRUE(waitFor([&] { return server().receivedOfType("connect").size() == 1; }));
    TestSupport::spin(50);
    EXPECT_EQ(server().receivedOfType("connect").size(), 1) << "no connect storm";
    Clock::advance(999);
    TestSupport::spin(30);
    EXPECT_EQ(server().receivedOfType("connect").size(), 1);
    server().setAuthRefused(false);
    Clock::advance(1);
    ASSERT_TRUE(waitFor([&] { return server().authenticatedCount() == 1; }));
    OnlykeyManager::insertRTC("QORVEX|XAUUSD");
    ASSERT_TRUE(waitFor([&] { return server().subscribedKeys() == QStringList{"QORVEX|XAUUSD"}; }));
}

TEST_F(TcpFeed, AStalledServerGetsTheSubscriptionOnceItAcceptsTheConnect)
{
    server().setStalled(true);
    useTransports({tcpEntry()});
    OnlykeyManager::insertRTC("QORVEX|EURUSD");
    ASSERT_TRUE(waitFor([&] { return SocketServer::sharedSocketServe().conneted; }));
    Clock::advance(59'000);
    TestSupport::spin(50);
    EXPECT_TRUE(server().received().isEmpty());
    EXPECT_EQ(count(NFCK_SocketUpdateQuotationsFailure), 0) << "a silent server is not a dropped one";
    server().setStalled(false);
    ASSERT_TRUE(waitFor([&] { return server().subscribedKeys() == QStringList{"QORVEX|EURUSD"}; }));
    EXPECT_EQ(server().receivedOfType("connect").size(), 1);
}

TEST_F(TcpFeed, RefusedAuthenticationsCountTowardFailover)
{
    server().setAuthRefused(true);
    useTransports({tcpEntry(), wsEntry()});
    auto connects = [&] { return int(server().receivedOfType("connect").size()); };
    for (int refusal = 1; refusal <= 6; ++refusal) {
        ASSERT_TRUE(waitFor([&] { return connects() == refusal && SocketServer::sharedSocketServe().connectNum == refusal; }))
            << "refusal " << refusal;
        Clock::advance(refusal * 1000);
    }
    ASSERT_TRUE(waitFor([&] { return connects() == 7; }));
    ASSERT_TRUE(waitFor([&] { return WQSocketServer::sharedSocketServe().conneted; }));
    EXPECT_TRUE(SocketManager::sharedSocketServe().isWS);
    EXPECT_EQ(server().listener().acceptedCount(), 1) << "the refusals were asked again on the same connection";
}

struct FailoverCase {
    const char* name;
    bool refuse;   // accept and drop, instead of a server that is gone
};
void PrintTo(const FailoverCase& c, std::ostream* os) { *os << c.name; }

class TcpFailover : public TcpFeed, public ::testing::WithParamInterface<FailoverCase> {};

TEST_P(TcpFailover, SeventhDropMovesToTheNextEntryAfterOneToSixSecondsAndResubscribes)
{
    useTransports({tcpEntry(), wsEntry()});
    ASSERT_TRUE(waitFor([&] { return server().authenticatedCount() == 1; }));
    OnlykeyManager::insertRTC("QORVEX|EURUSD,QORVEX|BTCUSD,");
    ASSERT_TRUE(waitFor([&] { return !server().subscribedKeys().isEmpty(); }));

    if (GetParam().refuse) {
        server().setRefusing(true);
        server().listener().disconnectAll();
    } else {
        server().kill();
    }
    for (int drop = 1; drop <= 6; ++drop) {
        ASSERT_TRUE(waitFor([&] { return count(NFCK_SocketUpdateQuotationsFailure) == drop; })) << "drop " << drop;
        EXPECT_EQ(SocketServer::sharedSocketServe().connectNum, drop);
        Clock::advance(drop * 1000 - 1);
        TestSupport::spin(20);
        EXPECT_EQ(count(NFCK_SocketUpdateQuotationsFailure), drop) << "retried before " << drop << " s";
        Clock::advance(1);
    }
    ASSERT_TRUE(waitFor([&] { return count(NFCK_SocketUpdateQuotationsFailure) == 7; }));
    ASSERT_TRUE(waitFor([&] { return peer.quoteWs().subscribedKeys() == QStringList({"QORVEX|EURUSD", "QORVEX|BTCUSD"}); }));
    EXPECT_TRUE(SocketManager::sharedSocketServe().isWS);
    EXPECT_EQ(SocketManager::sharedSocketServe().configIdx, 1);
    peer.quoteWs().pushQuotes(2);
    ASSERT_TRUE(waitFor([&] { return delivered.size() == 2; }));
    expectDeliveredMatchSentLines();
}

INSTANTIATE_TEST_SUITE_P(Servers, TcpFailover,
                         ::testing::Values(FailoverCase{"Killed", false}, FailoverCase{"AcceptsAndDrops", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TcpFeed, AfterLogoutADropNeitherRetriesNorReports)
{
    subscribe("QORVEX|EURUSD,");
    logOut();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    server().kill();
    TestSupport::spin(100);
    Clock::advance(30'000);
    TestSupport::spin(50);
    EXPECT_EQ(count(NFCK_SocketUpdateQuotationsFailure), 0);
    EXPECT_EQ(server().listener().acceptedCount(), 1);
}

TEST_F(TcpFeed, ChangingToTheWebSocketCutsOnceAndNeverComesBack)
{
    subscribe("QORVEX|EURUSD,");
    SocketManager::sharedSocketServe().setCurSocketConfig(SocketConfigMo::objWithDict(wsEntry()));
    ASSERT_TRUE(waitFor([&] { return count(NFCK_SocketUpdateQuotationsFailure) == 1; }));
    ASSERT_TRUE(waitFor([&] { return WQSocketServer::sharedSocketServe().conneted; }));
    Clock::advance(60'000);
    TestSupport::spin(100);
    EXPECT_EQ(server().listener().acceptedCount(), 1);
    EXPECT_EQ(count(NFCK_SocketUpdateQuotationsFailure), 1);
}

} // namespace
