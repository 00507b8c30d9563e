// The quote feed over TCP against the broker on loopback.
#include "support/QuoteFeedFixture.h"

#include "foundation/NSString_LTABStr_Crypto.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "net/SocketConfigMo.h"
#include "net/SocketManager.h"
#include "net/SocketServer.h"
#include "net/WQSocketServer.h"
#include "platform/Clock.h"
#include "platform/DeploySettings.h"
#include "platform/Resources.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include "PeerQuoteBook.h"
#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"
#include "SocketAuth.h"
#include "SocketListener.h"
#include "StartupRoutes.h"
#include "WsListener.h"

#include <QJsonDocument>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Runs the client's TCP quote feed against the simulated broker. A test hands over transport
// entries, waits until the broker has accepted the connect and holds the key set, then pushes
// lines, drops connections or refuses connects and checks both ends. Client timers move only with
// Clock::advance, while waitFor and TestSupport::spin let the loopback traffic run. Order
// therefore matters: the event that starts a timer has to be waited for before the clock moves,
// and a check that something did not happen needs a spin before it.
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
        // Empty parts are skipped, so "QORVEX|EURUSD," gives one expected key. The comparison is
        // between ordered lists: the broker must hold the keys in the order they were inserted.
        const QStringList expected = keys.split(u',', Qt::SkipEmptyParts);
        ASSERT_TRUE(waitFor([&] { return server().subscribedKeys() == expected; }));
    }
};

TEST_F(TcpFeed, SubscribedQuotesArriveAsNotificationsEqualToTheSentLines)
{
    subscribe("QORVEX|EURUSD,QORVEX|GBPUSD,");
    // 0 is the connected state. The handshake time-out test below sees 2 while an attempt runs and
    // 1 once it has failed.
    EXPECT_EQ(LTPublicData::sharedData().socketNetState, 0u);
    EXPECT_EQ(count(NFCK_SocketConnectSuccess), 1);
    // pushQuotes returns the number of lines that went out, so a broker without subscribed keys
    // gives 0 instead of failing later in the wait.
    ASSERT_EQ(server().pushQuotes(6), 6);
    ASSERT_TRUE(waitFor([&] { return delivered.size() == 6; }));
    expectDeliveredMatchSentLines();
    QStringList codes;
    for (const auto& q : delivered) codes << q->code;
    // The broker takes the subscribed keys in turn, so six lines over two keys make three pairs.
    // The list also proves that delivery keeps the order of sending.
    EXPECT_EQ(codes, QStringList({"EURUSD", "GBPUSD", "EURUSD", "GBPUSD", "EURUSD", "GBPUSD"}));
}

TEST_F(TcpFeed, OverTlsTheConnectAndRtcCarryTheTradeTokenAndValidSignatures)
{
    subscribe("QORVEX|EURUSD,");
    const QJsonObject connect = server().receivedOfType("connect").first()["p"].toObject();
    // The last "rtc" is the one with the inserted keys; earlier ones may have gone out while the
    // connection was set up.
    const QJsonObject rtc = server().receivedOfType("rtc").last()["p"].toObject();
    for (const QJsonObject& p : {connect, rtc}) {
        EXPECT_EQ(p["uuid"].toString(), kUser);
        EXPECT_EQ(p["token"].toString(), kTradeToken);
        EXPECT_EQ(p["device"].toInt(), 4);
    }
    // The codes travel as they were inserted, trailing comma included. Only the broker's parsed
    // list drops the empty part.
    EXPECT_EQ(rtc["codes"].toString(), "QORVEX|EURUSD,");
    // The expected signature is computed from the time inside the message, not from the current
    // one, which may have moved on. JSON numbers are doubles, and whole numbers up to 2^53 come
    // back from them unchanged.
    EXPECT_EQ(rtc["auth"].toString(), SocketManager::socketRTCAuth(qint64(rtc["t"].toDouble())));
}

TEST_F(TcpFeed, OverPlainTcpTheTradeTokenStaysHome)
{
    PeerOptions plain;
    plain.plainSockets = true;
    // The restart comes before subscribe(), which builds its entry with tcpEntry() and so
    // describes the peer that is running by then.
    restartPeer(plain);
    subscribe("QORVEX|USDJPY,");
    // Without a recorded message the loop below would check nothing and still pass.
    ASSERT_FALSE(server().received().isEmpty());
    // A missing "token" reads as an empty string as well, so both an absent and an empty field are
    // accepted.
    for (const QJsonObject& m : server().received()) EXPECT_EQ(m["p"].toObject()["token"].toString(), QString()) << m["type"].toString().toStdString();
    server().pushQuotes(1);
    EXPECT_TRUE(waitFor([&] { return delivered.size() == 1; }));
}

TEST_F(TcpFeed, AnEmptySubscriptionIsNeverSentButStopClearsTheServerSet)
{
    subscribe("QORVEX|EURUSD,");
    // A baseline instead of a fixed number, because subscribe() may have caused more than one
    // "rtc".
    const int rtcs = int(server().receivedOfType("rtc").size());
    SocketManager::sendRTC(QString());
    TestSupport::spin(50);
    EXPECT_EQ(server().receivedOfType("rtc").size(), rtcs);
    SocketManager::stopRTC();
    // Stopping is the one case where empty codes do go out: exactly one more "rtc", which leaves
    // the broker with no keys, so the push below sends 0 lines.
    ASSERT_TRUE(waitFor([&] { return server().receivedOfType("rtc").size() == rtcs + 1; }));
    EXPECT_EQ(server().receivedOfType("rtc").last()["p"].toObject()["codes"].toString(), QString());
    EXPECT_EQ(server().pushQuotes(1), 0);
}

TEST_F(TcpFeed, KeysOfRecordsWithoutCodesAreLeftOut)
{
    subscribe("QORVEX|EURUSD,");
    // The second key is what a record without codes turns into. The remaining keys are joined
    // without a trailing comma, so the text waited for differs from the "QORVEX|EURUSD," that
    // subscribe() sent, and the earlier message cannot satisfy the wait.
    SocketServer::sendRTC("QORVEX|EURUSD,(null)|(null)");
    ASSERT_TRUE(waitFor([&] { return server().receivedOfType("rtc").last()["p"].toObject()["codes"].toString() == "QORVEX|EURUSD"; }));
}

TEST_F(TcpFeed, HeartbeatEverySixtySecondsOnTheClockAndOneTimerForARepeatedAccept)
{
    subscribe("QORVEX|EURUSD,");
    EXPECT_EQ(server().heartbeats(), 0);
    // sendRaw adds no terminator, so the "$_" that ends a frame is part of the text.
    server().sendRaw(R"({"success":true,"type":"connect"})" "$_");   // a second accept
    // The third "rtc" is the client's answer to the second accept. Waiting for it makes sure the
    // accept was handled before the clock moves; otherwise a second timer could start too late to
    // be noticed.
    ASSERT_TRUE(waitFor([&] { return server().receivedOfType("rtc").size() == 3; }));
    // 59,999 ms and then 1 ms pin the interval to exactly 60 s. Both accepts fall on the same
    // clock time, so two timers would fire together and give two heartbeats at the first minute
    // and four at the second.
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

// Sends one byte stream in four pieces and then the same three lines in one write. Each must give
// three quotes in order, whatever the boundaries of the reads are. The "rtc" reply between b and c
// is a frame without a quote and must not disturb its neighbours.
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
        // Gives the client a turn to read each piece by itself. Without it TCP may merge the
        // pieces and the splits would not be tested.
        TestSupport::spin(20);
    }
    ASSERT_TRUE(waitFor([&] { return delivered.size() == 3; }));
    expectDeliveredMatchSentLines();
    // Field 9, counted from 0, is the update time. The first delivered quote has to come from a
    // and the third from c, so neither a lost nor a swapped frame goes unnoticed.
    EXPECT_EQ(delivered.at(0)->updatetime, QString::fromLatin1(a.split(',').at(9)));
    EXPECT_EQ(delivered.at(2)->updatetime, QString::fromLatin1(c.split(',').at(9)));

    server().sendRaw(a + "$_" + b + "$_" + c + "$_");   // merged
    ASSERT_TRUE(waitFor([&] { return delivered.size() == 6; }));
    expectDeliveredMatchSentLines();
}

TEST_F(TcpFeed, ARefusedAuthenticationIsAskedAgainAfterTheRetryDelay)
{
    // Set before the transports, so that the very first connect is already refused.
    server().setAuthRefused(true);
    useTransports({tcpEntry()});
    ASSERT_TRUE(waitFor([&] { return server().receivedOfType("connect").size() == 1; }));
    TestSupport::spin(50);
    EXPECT_EQ(server().receivedOfType("connect").size(), 1) << "no connect storm";
    Clock::advance(999);
    TestSupport::spin(30);
    EXPECT_EQ(server().receivedOfType("connect").size(), 1);
    // Lifted before the last millisecond, because the retry fires in the next advance and must
    // meet a broker that accepts.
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
    // The keys are inserted before there is an accept. The client has to keep them and send them
    // by itself once the connect is answered.
    OnlykeyManager::insertRTC("QORVEX|EURUSD");
    // This flag means that the socket is up, not that the broker has accepted the connect: here it
    // turns true while the broker still stalls.
    ASSERT_TRUE(waitFor([&] { return SocketServer::sharedSocketServe().conneted; }));
    // 59 s is well past the 10 s limit on a connection attempt, which must no longer apply once
    // the socket is up, and just short of the first heartbeat of an accepted connection.
    Clock::advance(59'000);
    TestSupport::spin(50);
    EXPECT_TRUE(server().received().isEmpty());
    EXPECT_EQ(count(NFCK_SocketUpdateQuotationsFailure), 0) << "a silent server is not a dropped one";
    server().setStalled(false);
    ASSERT_TRUE(waitFor([&] { return server().subscribedKeys() == QStringList{"QORVEX|EURUSD"}; }));
    // The connect sent while the broker stalled is the one it answers; the client did not send
    // another during the wait.
    EXPECT_EQ(server().receivedOfType("connect").size(), 1);
}

// Refusals on a live connection use the same counter as drops. Refusal n is followed by a wait of
// n seconds, so six refusals take 1 + 2 + ... + 6 = 21 s, and the seventh moves on to the
// WebSocket entry without another wait.
TEST_F(TcpFeed, RefusedAuthenticationsCountTowardFailover)
{
    server().setAuthRefused(true);
    useTransports({tcpEntry(), wsEntry()});
    auto connects = [&] { return int(server().receivedOfType("connect").size()); };
    for (int refusal = 1; refusal <= 6; ++refusal) {
        // Both sides are awaited: the broker has recorded the connect and the client has counted
        // its refusal. Advancing on the broker's count alone could move the clock before the retry
        // timer exists.
        ASSERT_TRUE(waitFor([&] { return connects() == refusal && SocketServer::sharedSocketServe().connectNum == refusal; }))
            << "refusal " << refusal;
        Clock::advance(refusal * 1000);
    }
    ASSERT_TRUE(waitFor([&] { return connects() == 7; }));
    ASSERT_TRUE(waitFor([&] { return WQSocketServer::sharedSocketServe().conneted; }));
    EXPECT_TRUE(SocketManager::sharedSocketServe().isWS);
    EXPECT_EQ(server().listener().acceptedCount(), 1) << "the refusals were asked again on the same connection";
}

// Seven refused authentications fail over: the connection still up is cut and the next entry
// connects with its own token, over TCP always to the first TCP entry's host and port.
struct RefusedListCase {
    const char* name;
    // 0 leaves the refusal to the broker's own check of the token.
    int refusals;             // "connect"s the broker refuses before it checks them
    bool secondTcpEntry;      // {TCP with a token the broker refuses, TCP with the right one}
    bool secondWsEntry;       // {TCP, WebSocket}
    qint64 configIdx;         // the entry current after the failover
};
// GoogleTest finds this by argument type and prints the case's name; without it a failure would
// show the bytes of the struct.
void PrintTo(const RefusedListCase& c, std::ostream* os) { *os << c.name; }

class TcpRefusedFailover : public TcpFeed, public ::testing::WithParamInterface<RefusedListCase> {};

// Connects 1 to 7 are refused on the first connection. The seventh refusal moves to the next
// entry, and the eighth connect goes out on a new connection, or the WebSocket takes over. The
// signatures then show which token each connect was made with.
TEST_P(TcpRefusedFailover, ReachesTheNextEntryWithANewConnectionAndItsToken)
{
    const RefusedListCase& c = GetParam();
    const QString wrongToken = QStringLiteral("not-the-quote-token");
    QVariantMap first = tcpEntry();
    QVariantList entries{first};
    if (c.secondTcpEntry) {
        // An entry carries its token under "k" in wire form. This one is well formed but wrong, so
        // the broker itself refuses it without scripted refusals.
        first["k"] = StartupRoutes::quoteTokenWireForm(wrongToken, peer.keys());
        // The second entry's address is never used: TCP always goes to the first TCP entry.
        QVariantMap second = tcpEntry();
        second["url"] = "quote-b.invalid";
        second["port"] = 1;
        entries = {first, second};
    }
    if (c.secondWsEntry) entries << wsEntry();
    server().setAuthRefusals(c.refusals);
    useTransports(entries);

    auto connects = [&] { return int(server().receivedOfType("connect").size()); };
    for (int refusal = 1; refusal <= 6; ++refusal) {
        ASSERT_TRUE(waitFor([&] { return connects() == refusal && SocketServer::sharedSocketServe().connectNum == refusal; }))
            << "refusal " << refusal;
        Clock::advance(refusal * 1000);
    }
    // At least 7, not exactly 7: the failover follows without a wait on the clock, so the eighth
    // connect may already be there when the condition is first looked at.
    ASSERT_TRUE(waitFor([&] { return connects() >= 7; }));

    if (c.secondWsEntry) {
        ASSERT_TRUE(waitFor([&] { return WQSocketServer::sharedSocketServe().conneted; }));
        EXPECT_TRUE(SocketManager::sharedSocketServe().isWS);
        EXPECT_EQ(server().listener().acceptedCount(), 1);
    } else {
        ASSERT_TRUE(waitFor([&] { return server().authenticatedCount() == 1; })) << "no accepted connect after the failover";
        EXPECT_FALSE(SocketManager::sharedSocketServe().isWS);
        EXPECT_EQ(server().listener().acceptedCount(), 2) << "the failover opens a new connection";
        EXPECT_TRUE(waitFor([&] { return server().listener().connectionCount() == 1; })) << "the refused connection was cut";
        EXPECT_EQ(connects(), 8);
        const QJsonObject p = server().receivedOfType("connect").last()["p"].toObject();
        // The signature is the MD5 of "connect_", the message's own time, "_" and the quote token.
        // A match therefore proves which entry's token the client used.
        EXPECT_EQ(p["auth"].toString(),
                  NSString_LTABStr::md5(QStringLiteral("connect_%1_%2").arg(SocketAuth::timeText(p), peer.keys().quoteToken)));
        const QJsonObject refused = server().receivedOfType("connect").first()["p"].toObject();
        const QString firstToken = c.secondTcpEntry ? wrongToken : peer.keys().quoteToken;
        EXPECT_EQ(refused["auth"].toString(),
                  NSString_LTABStr::md5(QStringLiteral("connect_%1_%2").arg(SocketAuth::timeText(refused), firstToken)));
    }
    // In a list of one TCP entry the next entry is the same one, so the index stays 0 although a
    // new connection was opened; in both lists of two it becomes 1.
    EXPECT_EQ(SocketManager::sharedSocketServe().configIdx, c.configIdx);
    OnlykeyManager::insertRTC("QORVEX|EURUSD");
    if (c.secondWsEntry) {
        ASSERT_TRUE(waitFor([&] { return peer.quoteWs().subscribedKeys() == QStringList{"QORVEX|EURUSD"}; }));
        peer.quoteWs().pushQuotes(2);
    } else {
        ASSERT_TRUE(waitFor([&] { return server().subscribedKeys() == QStringList{"QORVEX|EURUSD"}; }));
        server().pushQuotes(2);
    }
    ASSERT_TRUE(waitFor([&] { return delivered.size() == 2; }));
    expectDeliveredMatchSentLines();
}

INSTANTIATE_TEST_SUITE_P(Lists, TcpRefusedFailover,
                         ::testing::Values(RefusedListCase{"OneTcpEntry", 7, false, false, 0},
                                           RefusedListCase{"TwoTcpEntries", 0, true, false, 1},
                                           RefusedListCase{"TcpThenWebSocket", 7, false, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the client logs, from any thread.
class LogLines {
public:
    // The instance is set before the handler goes in, so a message that comes at once finds its
    // target; the destructor goes the other way round. While the object lives, messages are
    // collected and not passed on to the previous handler. There is one s_self, so only one object
    // may exist at a time.
    LogLines()
    {
        s_self = this;
        m_previous = qInstallMessageHandler(&LogLines::record);
    }
    ~LogLines()
    {
        qInstallMessageHandler(m_previous);
        s_self = nullptr;
    }
    bool contains(const QString& part) const
    {
        QMutexLocker lock(&m_mutex);
        for (const QString& l : m_lines)
            if (l.contains(part)) return true;
        return false;
    }

private:
    // Qt takes a plain function pointer, so this is static and reaches the object through s_self.
    // It takes the lock because messages may come from threads other than the one that calls
    // contains().
    static void record(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (!s_self) return;
        QMutexLocker lock(&s_self->m_mutex);
        s_self->m_lines << message;
    }
    static inline LogLines* s_self = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// A TLS hello that is never answered: the broker's feed in plain TCP, or a server that accepts and
// says nothing.
struct SilentCase {
    const char* name;
    // True: the broker runs with plain sockets while the client speaks TLS. False: a bare
    // QTcpServer takes the place of the broker's feed.
    bool plainBroker;
};
void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.name; }

class TcpTlsTimeout : public TcpFeed, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(TcpTlsTimeout, AHandshakeWithoutAnswerEndsAfterTenSecondsAsAFailedAttemptAndIsRetried)
{
    QTcpServer silent;
    QList<QTcpSocket*> held;
    int silentAccepted = 0;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = silent.nextPendingConnection()) {
            // The accepted sockets are children of the server and stay open until it is destroyed.
            // A closed one would end the attempt as a drop, and the time-out would not be reached.
            held << s;
            ++silentAccepted;
        }
    });
    QVariantMap entry = tcpEntry();
    if (GetParam().plainBroker) {
        PeerOptions plain;
        plain.plainSockets = true;
        restartPeer(plain);
        // Taken again, because the entry above describes the peer from before the restart.
        entry = tcpEntry();
    } else {
        ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
        // listen() without a port lets the system choose a free one, which is known only
        // afterwards.
        entry["port"] = silent.serverPort();
    }
    // Comes after restartPeer, so that the client speaks TLS whatever the restart left in the
    // settings.
    DeploySettings::shared().setValue(QStringLiteral("quoteTcpTls"), true);   // the teardown reads the file again
    auto accepted = [&] { return GetParam().plainBroker ? server().listener().acceptedCount() : silentAccepted; };
    const LogLines log;
    useTransports({entry});
    ASSERT_TRUE(waitFor([&] { return accepted() == 1; }));
    TestSupport::spin(100);
    // 9,999 ms must leave the attempt running and one more must end it, which pins the limit to 10
    // s.
    Clock::advance(9'999);
    TestSupport::spin(50);
    EXPECT_TRUE(SocketServer::sharedSocketServe().isConnecting());
    EXPECT_EQ(count(NFCK_SocketUpdateQuotationsFailure), 0);
    EXPECT_EQ(LTPublicData::sharedData().socketNetState, 2u);

    Clock::advance(1);
    ASSERT_TRUE(waitFor([&] { return count(NFCK_SocketUpdateQuotationsFailure) == 1; })) << "the attempt never ended";
    EXPECT_EQ(SocketServer::sharedSocketServe().connectNum, 1);
    EXPECT_EQ(LTPublicData::sharedData().socketNetState, 1u);
    EXPECT_TRUE(log.contains(QStringLiteral("no connection within 10 s"))) << "the time-out is logged";
    // The time-out counts as the first failed attempt, so the ordinary delay of 1 s applies before
    // the next connection.
    Clock::advance(1000);
    ASSERT_TRUE(waitFor([&] { return accepted() == 2; })) << "retried after 1 s";
    EXPECT_TRUE(server().received().isEmpty()) << "nothing was sent before a handshake";
}

INSTANTIATE_TEST_SUITE_P(Servers, TcpTlsTimeout,
                         ::testing::Values(SilentCase{"PlainTcpBroker", true}, SilentCase{"SilentServer", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TcpFeedDeployment, TheBuiltInDeploymentSpeaksPlainTcp)
{
    // Reads the built-in file itself instead of DeploySettings, whose values the tests replace.
    const QJsonObject builtIn = QJsonDocument::fromJson(Resources::data(QStringLiteral("deploy/default.json"))).object();
    ASSERT_FALSE(builtIn.isEmpty());
    // A missing key gives an undefined value, which is not equal to false, so the setting has to
    // be spelled out in the file.
    EXPECT_EQ(builtIn.value(u"quoteTcpTls"), QJsonValue(false));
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
        // Refusing is switched on before the connections are cut; the other way round a reconnect
        // could still be accepted.
        server().setRefusing(true);
        server().listener().disconnectAll();
    } else {
        server().kill();
    }
    for (int drop = 1; drop <= 6; ++drop) {
        ASSERT_TRUE(waitFor([&] { return count(NFCK_SocketUpdateQuotationsFailure) == drop; })) << "drop " << drop;
        EXPECT_EQ(SocketServer::sharedSocketServe().connectNum, drop);
        // Drop n is retried after n seconds: for drop 3 the clock moves 2,999 ms, the count must
        // still be 3, and the last millisecond brings the fourth drop.
        Clock::advance(drop * 1000 - 1);
        TestSupport::spin(20);
        EXPECT_EQ(count(NFCK_SocketUpdateQuotationsFailure), drop) << "retried before " << drop << " s";
        Clock::advance(1);
    }
    // The clock is not moved again from here: the seventh drop goes to the next entry at once, and
    // the stored keys are sent there in their old order.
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
    // Far beyond the 1 s that a first retry would take, so a timer left running would show up as a
    // second accepted connection.
    Clock::advance(30'000);
    TestSupport::spin(50);
    EXPECT_EQ(count(NFCK_SocketUpdateQuotationsFailure), 0);
    EXPECT_EQ(server().listener().acceptedCount(), 1);
}

TEST_F(TcpFeed, ChangingToTheWebSocketCutsOnceAndNeverComesBack)
{
    subscribe("QORVEX|EURUSD,");
    // Replaces the current entry directly, without any failure before it. The cut of the TCP
    // connection is reported once, and the minute below shows that no retry timer of the old
    // transport survives.
    SocketManager::sharedSocketServe().setCurSocketConfig(SocketConfigMo::objWithDict(wsEntry()));
    ASSERT_TRUE(waitFor([&] { return count(NFCK_SocketUpdateQuotationsFailure) == 1; }));
    ASSERT_TRUE(waitFor([&] { return WQSocketServer::sharedSocketServe().conneted; }));
    Clock::advance(60'000);
    TestSupport::spin(100);
    EXPECT_EQ(server().listener().acceptedCount(), 1);
    EXPECT_EQ(count(NFCK_SocketUpdateQuotationsFailure), 1);
}

} // namespace
