// The broker's real-time servers, spoken to by hand: signature and token checks of "connect" and
// "rtc", keys answered as their base products, heartbeats between frames, push messages.
#include "Peer.h"
#include "PeerCipher.h"
#include "PeerMarket.h"
#include "PeerQuoteBook.h"
#include "PushChannel.h"
#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"
#include "SocketSessions.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QWebSocket>

namespace {

// Used both as the "t" field of every message and inside every signed text, so the signature and
// the field it covers agree.
const qint64 kT = 1765900000123;

// The signed text never travels itself: only its MD5 hex goes out, as "auth", beside the plain
// fields. Callers therefore build signedText from the same kT they send. No frame ending is added:
// the TCP tests append "$_", the WebSocket test sends the JSON as it is.
QByteArray signedMessage(const char* type, const QString& signedText, const QString& uuid, const QString& token,
                         const QString& codes = QString())
{
    QJsonObject p{{"t", kT}, {"device", 4}, {"version", "1.0.0"}, {"uuid", uuid}, {"token", token},
                  {"auth", QString::fromLatin1(PeerCipher::md5Hex(signedText.toUtf8()))}};
    if (QString::fromLatin1(type) == u"rtc") p.insert("codes", codes);
    return QJsonDocument(QJsonObject{{"type", type}, {"p", p}}).toJson();
}

class PeerRealtime : public ::testing::Test {
protected:
    // Called by each test rather than from SetUp, since the test picks plain or TLS sockets. Only
    // u1 with "good-token" is registered as a session, so any other token stands for a stranger's.
    void start(bool plain)
    {
        PeerOptions options;
        options.plainSockets = plain;
        ASSERT_TRUE(peer.start(options)) << peer.errorString().toStdString();
        peer.socketSessions().add("u1", "good-token");
    }
    // A TCP connection to the quote feed; TLS unless the peer runs plain.
    void connectTcp()
    {
        if (peer.endpoints().socketTls) {
            QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
            // Qt verifies the server's certificate during the handshake, so the peer's own CA has
            // to be in the configuration before the connection starts.
            conf.addCaCertificates({peer.caCertificate()});
            tcp.setSslConfiguration(conf);
            tcp.connectToHostEncrypted("127.0.0.1", peer.endpoints().quoteTcpPort);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return tcp.isEncrypted(); }));
        } else {
            tcp.connectToHost("127.0.0.1", peer.endpoints().quoteTcpPort);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return tcp.state() == QAbstractSocket::ConnectedState; }));
        }
    }
    // Everything the server sent until a frame holds the text.
    QByteArray readUntil(const QByteArray& needle)
    {
        // The buffer is a member and is never cleared: a text that has already arrived returns at
        // once, and the result also holds earlier replies. On a timeout the caller gets whatever
        // came, and its own expectation fails.
        TestSupport::waitUntil([&] {
            received += tcp.readAll();
            return received.contains(needle);
        });
        return received;
    }

    Peer peer;
    QSslSocket tcp;
    QByteArray received;
};

struct TcpAuthCase {
    const char* name;
    bool plain;
    bool rightKey;
    const char* token;
    bool accepted;
};
// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const TcpAuthCase& c, std::ostream* os) { *os << c.name; }

class PeerTcpAuth : public PeerRealtime, public ::testing::WithParamInterface<TcpAuthCase> {};

TEST_P(PeerTcpAuth, ConnectIsCheckedBySignatureAndOverTlsByToken)
{
    const TcpAuthCase& c = GetParam();
    start(c.plain);
    connectTcp();
    const QString key = c.rightKey ? peer.keys().quoteToken : QStringLiteral("wrong");
    tcp.write(signedMessage("connect", QStringLiteral("connect_%1_%2").arg(kT).arg(key), "u1", c.token) + "$_");
    const QByteArray reply = readUntil("$_");
    EXPECT_EQ(reply.contains("\"type\":\"connect\""), c.accepted) << reply.toStdString();
    // Together with the check above, this demands exactly one outcome: a "connect" answer without
    // 00003, or 00003 without a "connect" answer.
    EXPECT_EQ(reply.contains("00003"), !c.accepted) << reply.toStdString();
    EXPECT_EQ(peer.quoteTcp().authenticatedCount(), c.accepted ? 1 : 0);
}

// Over TLS the signature and the token must both be right; on plain sockets the signature alone
// decides, so an empty token passes there.
INSTANTIATE_TEST_SUITE_P(Cases, PeerTcpAuth, ::testing::Values(
    TcpAuthCase{"TlsGood", false, true, "good-token", true},
    TcpAuthCase{"TlsBadToken", false, true, "stolen", false},
    TcpAuthCase{"TlsNoToken", false, true, "", false},
    TcpAuthCase{"TlsBadSignature", false, false, "good-token", false},
    TcpAuthCase{"PlainIgnoresToken", true, true, "", true},
    TcpAuthCase{"PlainBadSignature", true, false, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PeerRealtime, TcpSubscriptionStreamsBaseProductsAndCountsHeartbeatsBetweenFrames)
{
    start(false);
    connectTcp();
    const QString connectText = QStringLiteral("connect_%1_%2").arg(kT).arg(peer.keys().quoteToken);
    // Heartbeats are a bare "-1" with no "$_" of their own: one stands directly before the JSON
    // and two follow the frame's end, which makes the three counted below.
    tcp.write("-1" + signedMessage("connect", connectText, "u1", "good-token") + "$_-1-1");
    readUntil("\"type\":\"connect\"");
    // The "4" and "1.0.0" repeat the device and version that signedMessage sends; a change there
    // must be made here too. Unlike the connect text, this one holds no key.
    const QString rtcText = QStringLiteral("rtc_%1_4_1.0.0").arg(kT);
    // One key with extra parts, one unknown product, one plain key and a trailing comma: only
    // EURUSD and GBPUSD should come out of it.
    tcp.write(signedMessage("rtc", rtcText, "u1", "good-token", "QORVEX|EURUSD|3|1,QORVEX|NOPE,QORVEX|GBPUSD,") + "$_");
    readUntil("\"type\":\"rtc\"");
    EXPECT_EQ(peer.quoteTcp().heartbeats(), 3);
    EXPECT_EQ(peer.quoteTcp().pushQuotes(2), 2);
    const QByteArray all = readUntil("QORVEX,GBPUSD");
    const QList<QByteArray> frames = all.split('$');
    QStringList codes;
    for (const QByteArray& f : frames) {
        // Splitting at '$' leaves the '_' of each "$_" at the head of the next piece: "A$_B$_"
        // gives "A", "_B" and "_". The JSON replies and the leftover tail then fail the "QORVEX,"
        // test.
        const QByteArray line = f.startsWith('_') ? f.mid(1) : f;
        if (!line.startsWith("QORVEX,")) continue;
        const QList<QByteArray> fields = line.split(',');
        ASSERT_EQ(fields.size(), 11) << line.toStdString();
        codes << QString::fromLatin1(fields[1]);
        // The tenth field leads back to the book's sequence number, and the line kept under it
        // must equal the received one byte for byte.
        EXPECT_EQ(peer.quoteBook().sentLine(peer.quoteBook().sequenceOf(QString::fromLatin1(fields[9]))), line);
    }
    EXPECT_EQ(codes, QStringList({"EURUSD", "GBPUSD"}));
}

TEST_F(PeerRealtime, RtcBeforeConnectIsRefused)
{
    start(false);
    connectTcp();
    tcp.write(signedMessage("rtc", QStringLiteral("rtc_%1_4_1.0.0").arg(kT), "u1", "good-token", "QORVEX|EURUSD,") + "$_");
    EXPECT_TRUE(readUntil("00001").contains("00001"));
    // The refused request must leave no subscription behind either, so a push reaches nobody.
    EXPECT_EQ(peer.quoteTcp().pushQuotes(1), 0);
}

TEST(PeerQuoteBook, KeysNameTheirBaseProducts)
{
    PeerMarket market;
    PeerQuoteBook book(market);
    // Parts after the second '|' are ignored; a cut-off code, another first part or a missing '|'
    // gives an empty code.
    const struct {
        const char* key;
        const char* code;
    } cases[] = {{"QORVEX|EURUSD", "EURUSD"}, {"QORVEX|EURUSD|3", "EURUSD"}, {"QORVEX|XAUUSD|1", "XAUUSD"},
                 {"QORVEX|EUR", ""},          {"OTHER|EURUSD", ""},         {"EURUSD", ""}};
    for (const auto& c : cases) EXPECT_EQ(book.codeOfKey(QString::fromLatin1(c.key)), QString::fromLatin1(c.code)) << c.key;
    // Declarators run left to right, so a is the earlier line and b must carry the very next
    // sequence number.
    const QByteArray a = book.nextLine("USDJPY"), b = book.nextLine("USDJPY");
    EXPECT_EQ(book.sequenceOf(QString::fromLatin1(b.split(',')[9])), book.sequenceOf(QString::fromLatin1(a.split(',')[9])) + 1);
    EXPECT_EQ(a.split(',').size(), 11);
}

TEST_F(PeerRealtime, PushBindNeedsTheSameUserAsTheOpeningUrlAndDeliversMessages)
{
    start(true);
    // The message below always names u1, so the u2 row fails on the user alone although its key is
    // right. Either of the two push keys binds.
    const struct {
        const char* urlUser;
        const char* key;
        bool bound;
    } cases[] = {{"u1", "servedPushKey", true}, {"u2", "servedPushKey", false}, {"u1", "pushKey", true}, {"u1", "wrong", false}};
    for (const auto& c : cases) {
        QWebSocket ws;
        ws.open(QUrl(peer.endpoints().pushWsUrl() + "?uuid=" + c.urlUser + "&device=4&v=1.0.0"));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return ws.state() == QAbstractSocket::ConnectedState; }));
        QStringList texts;
        // Connected before the message is sent, so the reply cannot arrive unheard.
        QObject::connect(&ws, &QWebSocket::textMessageReceived, [&](const QString& t) { texts << t; });
        const QString key = QString::fromLatin1(c.key) == u"servedPushKey" ? peer.keys().servedPushKey
                            : QString::fromLatin1(c.key) == u"pushKey"     ? peer.keys().pushKey
                                                                           : QStringLiteral("nope");
        ws.sendTextMessage(QString::fromUtf8(signedMessage("connect", QStringLiteral("connect_%1_%2").arg(kT).arg(key), "u1", "")));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !texts.isEmpty(); }));
        EXPECT_EQ(texts.first().contains("\"type\":\"connect\""), c.bound) << c.urlUser << " " << c.key;
        EXPECT_EQ(peer.push().sendPush(19, 29), c.bound ? 1 : 0);
        if (c.bound) {
            // The first text is the connect reply, the second the push.
            ASSERT_TRUE(TestSupport::waitUntil([&] { return texts.size() == 2; }));
            const QJsonObject m = QJsonDocument::fromJson(texts.last().toUtf8()).object();
            EXPECT_EQ(m["msgType"].toInt(), 19);
            EXPECT_EQ(m["category"].toInt(), 29);
        }
        ws.close();
        // The next case counts receivers again, so a socket still bound from this one would spoil
        // its expected 1 or 0.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.push().boundCount() == 0; }));
    }
}

} // namespace
