// The real-time listeners accept verified TLS connections: the TCP quote feed, the WebSocket
// quote feed and the push channel.
#include "Peer.h"
#include "PushChannel.h"
#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"
#include "SocketListener.h"
#include "WsListener.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QUrlQuery>
#include <QWebSocket>

namespace {

// Starts a real broker for each test and checks, from the client's side, which connections its
// quote and push listeners take. A socket connects to a port or URL read from the peer's
// endpoints, and the result is checked at both ends: the socket's state and the listener's
// counters. Client and listener progress independently, so most checks wait for a condition
// instead of reading it at once. One test outside the fixture starts its own peer without TLS, and
// the last kills and restarts the quote feeds.
class PeerListeners : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(peer.start()) << peer.errorString().toStdString(); }

    // Adds the peer's CA to a copy of the default configuration and leaves the process-wide
    // default alone. The refusal test relies on this: its socket uses the default and must not
    // know the CA.
    QSslConfiguration trusting() const
    {
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.addCaCertificates({peer.caCertificate()});
        return conf;
    }

    Peer peer;
};

TEST_F(PeerListeners, TcpQuoteFeedAcceptsVerifiedTls)
{
    QSslSocket socket;
    socket.setSslConfiguration(trusting());
    QList<QSslError> errors;
    QObject::connect(&socket, &QSslSocket::sslErrors, [&errors](const QList<QSslError>& e) { errors << e; });
    socket.connectToHostEncrypted("127.0.0.1", peer.endpoints().quoteTcpPort);
    // Either outcome ends the wait, so a failed handshake shows up in the next check and not as a
    // timeout.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return socket.isEncrypted() || socket.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(socket.isEncrypted());
    EXPECT_TRUE(errors.isEmpty());
    // The client may finish its side of the handshake before the listener has counted the
    // connection.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.quoteTcp().listener().connectionCount() == 1; }));

    socket.write("{\"type\":\"connect\"}$_");
    // Qt sends the bytes still queued before it closes, so the message just written is not
    // dropped.
    socket.disconnectFromHost();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return peer.quoteTcp().listener().connectionCount() == 0; }));
    // The accepted count is a running total: it stays at 1 after the open count has fallen back to
    // 0.
    EXPECT_EQ(peer.quoteTcp().listener().acceptedCount(), 1);
}

TEST_F(PeerListeners, TcpQuoteFeedRefusesAClientThatDoesNotTrustIt)
{
    QSslSocket socket;   // no CA: the handshake must fail on the client's side
    socket.connectToHostEncrypted("127.0.0.1", peer.endpoints().quoteTcpPort);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return socket.isEncrypted() || socket.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_FALSE(socket.isEncrypted());
    // Gives the listener time to act on the failed handshake; read at once, a count of 0 would
    // prove little.
    TestSupport::spin(50);
    EXPECT_EQ(peer.quoteTcp().listener().acceptedCount(), 0);
}

// The accessors take the Peer as an argument because the cases are built before any fixture has
// one.
struct WsCase {
    const char* name;
    WsListener& (*listener)(Peer&);
    QString (*url)(const Peer&);
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const WsCase& c, std::ostream* os) { *os << c.name; }

class PeerWsListeners : public PeerListeners, public ::testing::WithParamInterface<WsCase> {};

TEST_P(PeerWsListeners, AcceptSecureWebSocketsAndKeepTheOpeningUrl)
{
    const WsCase& c = GetParam();
    const QString url = c.url(peer) + "?uuid=u42&device=4&v=1.0.0";
    ASSERT_TRUE(url.startsWith("wss://"));
    QWebSocket socket;
    socket.setSslConfiguration(trusting());
    QList<QSslError> errors;
    QObject::connect(&socket, &QWebSocket::sslErrors, [&errors](const QList<QSslError>& e) { errors << e; });
    socket.open(QUrl(url));
    // QWebSocket reports this state only once the WebSocket handshake is done, not merely TCP or
    // TLS.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    EXPECT_TRUE(errors.isEmpty());
    WsListener& listener = c.listener(peer);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return listener.connectionCount() == 1; }));
    ASSERT_EQ(listener.openedUrls().size(), 1);
    EXPECT_EQ(listener.openedUrls().first().path(), "/ws");
    EXPECT_EQ(QUrlQuery(listener.openedUrls().first()).queryItemValue("uuid"), "u42");

    listener.disconnectAll();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(listener.connectionCount(), 0);
}

// The last argument names each case, as in
// Feeds/PeerWsListeners.AcceptSecureWebSocketsAndKeepTheOpeningUrl/PushChannel, so names must be
// unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Feeds, PeerWsListeners,
    ::testing::Values(WsCase{"QuoteFeed", [](Peer& p) -> WsListener& { return p.quoteWs().listener(); },
                             [](const Peer& p) { return p.endpoints().quoteWsUrl(); }},
                      WsCase{"PushChannel", [](Peer& p) -> WsListener& { return p.push().listener(); },
                             [](const Peer& p) { return p.endpoints().pushWsUrl(); }}),
    [](const ::testing::TestParamInfo<WsCase>& info) { return std::string(info.param.name); });

// Not a fixture test, since the fixture would already have started its peer with the default
// options.
TEST(PeerPlainSockets, FeedsListenWithoutTls)
{
    Peer peer;
    PeerOptions options;
    options.plainSockets = true;
    ASSERT_TRUE(peer.start(options));
    // Compared with a JSON false, so a missing setting fails too; toBool() would read it as false.
    EXPECT_EQ(peer.deploySettings()["quoteTcpTls"], QJsonValue(false));
    EXPECT_TRUE(peer.endpoints().quoteWsUrl().startsWith("ws://"));
    QWebSocket socket;
    socket.open(QUrl(peer.endpoints().pushWsUrl()));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return peer.push().listener().connectionCount() == 1; }));
    QTcpSocket tcp;
    tcp.connectToHost("127.0.0.1", peer.endpoints().quoteTcpPort);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return peer.quoteTcp().listener().connectionCount() == 1; }));
}

// A killed quote feed keeps its port from every other socket of the system until it comes back
// there, and refuses connections meanwhile as a closed port does.
TEST_F(PeerListeners, KilledQuoteFeedsKeepTheirPortsRefusingUntilTheyListenThereAgain)
{
    struct Feed {
        const char* name;
        std::function<void(Peer&)> kill;
        std::function<bool(Peer&)> restart;
        std::function<quint16(const Peer&)> port;
    };
    const Feed feeds[] = {
        {"TCP", [](Peer& p) { p.quoteTcp().kill(); }, [](Peer& p) { return p.quoteTcp().restart(); },
         [](const Peer& p) { return p.endpoints().quoteTcpPort; }},
        {"WebSocket", [](Peer& p) { p.quoteWs().kill(); }, [](Peer& p) { return p.quoteWs().restart(); },
         [](const Peer& p) { return p.endpoints().quoteWsPort; }},
    };
    for (const Feed& f : feeds) {
        SCOPED_TRACE(f.name);
        // Read before the kill, so the later connection proves that the feed came back on the same
        // port.
        const quint16 port = f.port(peer);
        f.kill(peer);
        QTcpServer other;
        EXPECT_FALSE(other.listen(QHostAddress::LocalHost, port)) << "another socket took the killed feed's port";
        QTcpSocket refused;
        refused.connectToHost(QHostAddress::LocalHost, port);
        // A fresh socket's error is not ConnectionRefusedError, so the wait ends only on an actual
        // refusal.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return refused.error() == QAbstractSocket::ConnectionRefusedError; }))
            << refused.errorString().toStdString();
        ASSERT_TRUE(f.restart(peer));
        QTcpSocket back;
        back.connectToHost(QHostAddress::LocalHost, port);
        // A plain TCP connection is enough here: it shows that the port listens again, without a
        // TLS handshake.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return back.state() == QAbstractSocket::ConnectedState; }));
    }
}

} // namespace
