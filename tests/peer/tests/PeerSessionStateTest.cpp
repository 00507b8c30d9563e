// Sessions a broker keeps in its state file for the next broker, and the one answer every channel
// gives a session the broker does not hold: spoken to by hand, as a client would (enciphered API
// calls, the push bind over wss://, the quote feed's "connect" over TLS and "rtc" over wss://).
#include "HandEnvelope.h"
#include "PeerHttp.h"

#include "Peer.h"
#include "PeerAccount.h"
#include "PeerCipher.h"
#include "PeerKeys.h"
#include "PushChannel.h"
#include "SocketSessions.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QWebSocket>

#include <csignal>
#include <sys/stat.h>

namespace {

// Brings brokers up, logs in by hand and presents the resulting token on the API, the push channel
// and both quote feeds, to the same broker or to a later one. HandClient does the talking: its API
// calls need only an address and a certificate, while its real-time calls take ports and keys from
// a Peer object in this process. The state file links one broker to the next, so the tests stop
// the first broker before they start the second. Program does the same with the built executable,
// as a separate process reached through its deployment file.
const qint64 kPeerSessionStateT = 1765900000123;

// Removes whatever an earlier run left under that name before creating the folder again, so no old
// state file can pass for a new one. Each test needs a name of its own, because asking twice for
// one name deletes the first folder's contents.
QString freshFolder(const QString& name)
{
    const QString dir = TestSupport::testRoot() + u'/' + name;
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    return dir;
}

// The permission bits of a file, as `ls -l` shows them.
unsigned peerSessionStateModeOf(const QString& path)
{
    struct stat st {};
    // The failure value has bits outside the 07777 mask, so a missing file can never compare equal
    // to a real mode.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xffffu;
}

// Builds a message whose "auth" is the MD5 of a text made from its type and time. A "connect"
// signs "connect_1765900000123_" followed by the channel's key; an "rtc" signs the time, device 4
// and version 1.0.0 and ignores the key. Neither text includes uuid or token, so a message with a
// lost session's token is still correctly signed, and a refusal is about the session.
QByteArray peerSessionStateSignedMessage(const char* type, const QString& key, const QString& uuid, const QString& token)
{
    const QString text = QString::fromLatin1(type) == u"rtc" ? QStringLiteral("rtc_%1_4_1.0.0").arg(kPeerSessionStateT)
                                                              : QStringLiteral("connect_%1_%2").arg(kPeerSessionStateT).arg(key);
    // The time, device and version sent here must be the ones in the signed text, or the digest
    // would no longer belong to the message.
    QJsonObject p{{"t", kPeerSessionStateT}, {"device", 4}, {"version", "1.0.0"}, {"uuid", uuid}, {"token", token},
                  {"auth", QString::fromLatin1(PeerCipher::md5Hex(text.toUtf8()))}};
    if (QString::fromLatin1(type) == u"rtc") p.insert("codes", "QORVEX|EURUSD");
    return QJsonDocument(QJsonObject{{"type", type}, {"p", p}}).toJson();
}

// One client of a running broker, by hand; the real-time channels need the broker object.
class HandClient {
public:
    // Takes the body key and IV from the client's default settings, as the client does, so the
    // envelopes built here can be read by the broker. A client made this way has no broker object
    // and is limited to API calls.
    HandClient(const QString& apiBaseUrl, const QSslCertificate& ca)
        : m_api(apiBaseUrl), m_ca(ca), m_http(QList<QSslCertificate>{ca}),
          m_key(clientDefaults().value(u"bodyKey").toString().toUtf8()), m_iv(clientDefaults().value(u"bodyIv").toString().toUtf8())
    {
    }
    // Keeps a pointer to the broker without owning it, so the broker has to outlive the client.
    explicit HandClient(Peer& peer) : HandClient(peer.apiBaseUrl(), peer.caCertificate()) { m_peer = &peer; }

    // The reply envelope of an API call made with the default parameters and, when given, a user.
    QJsonObject call(const QString& path, QJsonObject params = {}, const QString& uuid = {}, const QString& token = {})
    {
        // Inserted after the caller's parameters, so these win: a "language" passed in params
        // would be replaced by "en-US".
        for (auto [k, v] : std::initializer_list<std::pair<const char*, QJsonValue>>{
                 {"device", 4}, {"sourceId", 10}, {"language", "en-US"}, {"market", "pc_website"}, {"v", "1.0.0"},
                 {"deviceId", "dev-1"}, {"timeZoneOffset", 0}})
            params.insert(QLatin1String(k), v);
        // An empty uuid or token is left out altogether rather than sent empty, which makes the
        // call that of a logged-out client.
        if (!uuid.isEmpty()) params.insert("uuid", uuid);
        if (!token.isEmpty()) params.insert("tradeToken", token);
        const PeerHttp::Result r = m_http.post(m_api + path, QJsonDocument(HandEnvelope::build(params, m_key, m_iv)).toJson(QJsonDocument::Compact));
        const QJsonValue data = r.json().value(u"data");
        // A reply whose "data" is not an enciphered string gives an empty envelope; its code() is
        // then an empty text, which equals none of the expected codes.
        if (!data.isString()) return {};
        return QJsonDocument::fromJson(HandEnvelope::decipher(data.toString().toLatin1(), m_key, m_iv)).object();
    }
    // Goes through a variant because the code may be a number or a string in the JSON: 0 and "0"
    // both come out as "0".
    static QString code(const QJsonObject& envelope) { return envelope.value(u"errorCode").toVariant().toString(); }

    // The demo account's login: its trade token.
    QString logInDemo()
    {
        // A reply without a trade token gives an empty text, not an error. Each successful call is
        // a new login, which replaces the token of the one before.
        return call("api/user/login", {{"username", PeerAccount::kDemoUser}, {"password", PeerAccount::kDemoPassword}})
            .value(u"data").toObject().value(u"tradeToken").toString();
    }

    // What the push channel answers a correctly signed bind with, and whether it then closes.
    struct PushAnswer {
        // Stays empty when the connection or the answer does not come in time.
        QJsonObject first;
        bool closed = false;
    };
    PushAnswer bindPush(const QString& uuid, const QString& token)
    {
        QWebSocket ws;
        ws.setSslConfiguration(tls());
        // The user is named in the address as well as in the signed message that follows.
        ws.open(QUrl(m_peer->endpoints().pushWsUrl() + "?uuid=" + uuid + "&device=4&v=1.0.0"));
        PushAnswer answer;
        if (!TestSupport::waitUntil([&] { return ws.state() == QAbstractSocket::ConnectedState; })) return answer;
        QStringList texts;
        // Connected before the bind is sent, so the answer to it cannot slip by. Only the first
        // text counts as that answer.
        QObject::connect(&ws, &QWebSocket::textMessageReceived, [&](const QString& t) { texts << t; });
        // The push channel and the TCP quote feed both take a "connect", but signed with different
        // keys: servedPushKey here, quoteToken there.
        ws.sendTextMessage(QString::fromUtf8(peerSessionStateSignedMessage("connect", m_peer->keys().servedPushKey, uuid, token)));
        if (!TestSupport::waitUntil([&] { return !texts.isEmpty(); })) return answer;
        answer.first = QJsonDocument::fromJson(texts.first().toUtf8()).object();
        // Told that the session has ended, the connection is closed by the server.
        const auto closed = [&] { return ws.state() == QAbstractSocket::UnconnectedState; };
        // Only an answer with "msgType" announces the end of the session and is worth waiting on.
        // After any other answer the connection is looked at once, as waiting for a close that is
        // not due would use up the whole timeout.
        if (answer.first.contains("msgType")) TestSupport::waitUntil(closed);
        answer.closed = closed();
        return answer;
    }
    // The quote feed's answer to "connect" over TLS.
    QByteArray connectQuotesTcp(const QString& uuid, const QString& token)
    {
        QSslSocket tcp;
        tcp.setSslConfiguration(tls());
        tcp.connectToHostEncrypted("127.0.0.1", m_peer->endpoints().quoteTcpPort);
        // Waits for the handshake to finish and not merely for the connection, so a certificate
        // that is not accepted ends here with an empty answer.
        if (!TestSupport::waitUntil([&] { return tcp.isEncrypted(); })) return {};
        // "$_" ends a frame on this feed in both directions: it is added to the request and looked
        // for in the reply.
        tcp.write(peerSessionStateSignedMessage("connect", m_peer->keys().quoteToken, uuid, token) + "$_");
        QByteArray received;
        TestSupport::waitUntil([&] {
            // A frame may arrive in several pieces, so they are collected until the end mark is
            // there. On a timeout the caller gets whatever has come so far.
            received += tcp.readAll();
            return received.contains("$_");
        });
        return received;
    }
    // The WebSocket quote feed's answer to "rtc".
    QString subscribeQuotesWs(const QString& uuid, const QString& token)
    {
        QWebSocket ws;
        ws.setSslConfiguration(tls());
        ws.open(QUrl(m_peer->endpoints().quoteWsUrl()));
        if (!TestSupport::waitUntil([&] { return ws.state() == QAbstractSocket::ConnectedState; })) return {};
        QString answer;
        // Keeps the first message only, so quotes that follow the answer do not overwrite it.
        QObject::connect(&ws, &QWebSocket::textMessageReceived, [&](const QString& t) { if (answer.isEmpty()) answer = t; });
        // The key is left empty because the signed text of "rtc" does not contain one.
        ws.sendTextMessage(QString::fromUtf8(peerSessionStateSignedMessage("rtc", QString(), uuid, token)));
        TestSupport::waitUntil([&] { return !answer.isEmpty(); });
        return answer;
    }

private:
    QSslConfiguration tls() const
    {
        // Works on a copy of the default configuration: the broker's certificate is accepted on
        // the sockets given this copy, and the process-wide default stays as it was.
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.addCaCertificates({m_ca});
        return conf;
    }

    QString m_api;
    QSslCertificate m_ca;
    PeerHttp m_http;
    QByteArray m_key, m_iv;
    // Not owned, and null for a client made from an address alone. bindPush, connectQuotesTcp and
    // subscribeQuotesWs dereference it unchecked, so they need the constructor that takes a Peer.
    Peer* m_peer = nullptr;
};

// Flattens the groups of a favourites reply into one list in the order sent, so a comparison with
// it also checks the order.
QStringList peerSessionStateFavouriteCodes(const QJsonObject& envelope)
{
    QStringList codes;
    for (const QJsonValue& group : envelope.value(u"data").toArray())
        for (const QJsonValue& q : group.toObject().value(u"codeList").toArray()) codes << q.toObject().value(u"code").toString();
    return codes;
}

TEST(PeerSessionState, AStateFileCarriesSessionsFavouritesAndRegistrationsToTheNextBroker)
{
    const QString dir = freshFolder(QStringLiteral("state-round-trip"));
    PeerOptions options;
    options.stateFile = dir + QStringLiteral("/broker-state.json");
    // Without this option a broker opens a trading account for a token it has not seen, and the
    // second broker would accept the old tokens even if it had read nothing.
    options.endLostSessions = true;
    const QString regUser = QStringLiteral("kept@example.test");
    const QString regPassword = QStringLiteral("kept-pass-1");

    // Declared outside the block because they must outlive the first broker: they are what the
    // second one is tested with.
    QString demoToken, regUuid, regToken;
    {
        Peer first;
        ASSERT_TRUE(first.start(options)) << first.errorString().toStdString();
        HandClient client(first);
        demoToken = client.logInDemo();
        ASSERT_FALSE(demoToken.isEmpty());
        // Moves the favourites away from the default EURUSD and XAUUSD, so a list read back later
        // can be told from a fresh account's.
        EXPECT_TRUE(client.call("api/quotation/favorite/update", {{"products", "GBPUSD,XAUUSD"}}, PeerAccount::kDemoUuid, demoToken)
                        .value(u"success").toBool());
        const QJsonObject reg = client.call("api/user/register", {{"username", regUser}, {"password", regPassword}}).value(u"data").toObject();
        regUuid = reg.value(u"uuid").toString();
        regToken = reg.value(u"tradeToken").toString();
        ASSERT_FALSE(regToken.isEmpty());
        // The file checks below come after this stop, so they see the state as the first broker
        // finally left it.
        first.stop();
    }

    // Written for its owner alone, whole, and with the password only as a digest; beside it the
    // broker's certificates with their keys, as private, and the ports it listened on.
    EXPECT_EQ(peerSessionStateModeOf(options.stateFile), 0600u) << std::oct << peerSessionStateModeOf(options.stateFile);
    // The listing takes in hidden files and folders and must match exactly, so a temporary file
    // left behind by the writing would show up here.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({QStringLiteral("broker-state.json"), QStringLiteral("broker-state.json.ports.json"),
                           QStringLiteral("broker-state.json.tls.pem")}));
    EXPECT_EQ(peerSessionStateModeOf(Peer::keptCertificatesFile(options.stateFile)), 0600u);
    QFile file(options.stateFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Looks for the password's plain bytes anywhere in the file, whatever member might hold them.
    EXPECT_FALSE(file.readAll().contains(regPassword.toUtf8()));

    Peer second;
    ASSERT_TRUE(second.start(options)) << second.errorString().toStdString();
    HandClient client(second);
    // Nobody has logged in to the second broker yet. The token is still the one the first broker
    // issued, so success can only come from the state file.
    const QJsonObject favourites = client.call("api/quotation/favorite/list", {}, PeerAccount::kDemoUuid, demoToken);
    EXPECT_EQ(HandClient::code(favourites), "0") << favourites.value(u"errorInfo").toString().toStdString();
    EXPECT_EQ(peerSessionStateFavouriteCodes(favourites), QStringList({"GBPUSD", "XAUUSD"}));
    EXPECT_EQ(HandClient::code(client.call("api/trade/positions/hold/list/v2", {}, PeerAccount::kDemoUuid, demoToken)), "0");
    // Comes before this user logs in again below, since a later login can replace the token being
    // checked here.
    EXPECT_EQ(HandClient::code(client.call("api/trade/positions/hold/list/v2", {}, regUuid, regToken)), "0");
    EXPECT_EQ(client.bindPush(PeerAccount::kDemoUuid, demoToken).first.value(u"type").toString(), "connect");
    EXPECT_TRUE(client.connectQuotesTcp(PeerAccount::kDemoUuid, demoToken).contains("\"type\":\"connect\""));

    // The registration is kept: its password logs in, another does not, and its id is not handed out again.
    EXPECT_EQ(HandClient::code(client.call("api/user/login", {{"username", regUser}, {"password", regPassword}})), "0");
    EXPECT_EQ(HandClient::code(client.call("api/user/login", {{"username", regUser}, {"password", "not-it"}})), "10103");
    const QString newUuid = client.call("api/user/register", {{"username", "new@example.test"}, {"password", "new-pass-1"}})
                                .value(u"data").toObject().value(u"uuid").toString();
    // Compared as numbers and not as text: the second broker must go on counting above the ids
    // already given out.
    EXPECT_GT(newUuid.toLongLong(), regUuid.toLongLong());
}

TEST(PeerSessionState, AStateFileThatCannotBeReadLeavesTheBrokerFreshAndIsWrittenAnewAtTheNextLogin)
{
    const QString dir = freshFolder(QStringLiteral("state-unreadable"));
    PeerOptions options;
    options.stateFile = dir + QStringLiteral("/broker-state.json");
    options.endLostSessions = true;
    // Three ways of being unusable: JSON that is cut off, valid JSON that is not an object, and an
    // object with a version of 99.
    for (const QByteArray& content : {QByteArray("{\"sessions\": [ cut"), QByteArray("[]"), QByteArray("{\"version\": 99, \"sessions\": []}")}) {
        SCOPED_TRACE(content.toStdString());
        QFile f(options.stateFile);
        // Opened with truncation, so each round replaces the state that the previous round's
        // broker wrote.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        Peer peer;
        // An unusable state file must not keep the broker from starting; it begins with no
        // sessions and the default favourites.
        ASSERT_TRUE(peer.start(options)) << peer.errorString().toStdString();
        EXPECT_TRUE(peer.socketSessions().all().isEmpty());
        EXPECT_EQ(peer.account()->favorites, QStringList({"EURUSD", "XAUUSD"})) << "the default favourites";

        HandClient client(peer);
        const QString token = client.logInDemo();
        ASSERT_FALSE(token.isEmpty());
        // Read while the broker is still running, which shows that the login itself writes the
        // file and not only an orderly stop.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QJsonObject written = QJsonDocument::fromJson(f.readAll()).object();
        f.close();
        // Exactly one session, the login just made: nothing of the unusable content is carried
        // over. This also guards the first() on the next line.
        ASSERT_EQ(written.value(u"sessions").toArray().size(), 1);
        EXPECT_EQ(written.value(u"sessions").toArray().first().toObject().value(u"token").toString(), token);
        EXPECT_EQ(peerSessionStateModeOf(options.stateFile), 0600u) << "an older file's looser mode is not kept";
    }
}

// How each channel answers a user whose token the broker does not hold as its session.
enum class Token { Current, FromElsewhere, Replaced };

// One row describes a way to hold a token and what each channel must then say; the test turns it
// into broker options and a login sequence.
struct LostSessionCase {
    const char* name;
    bool endLostSessions;
    Token token;
    const char* apiCode;       // every endpoint that acts for the user; "0" success
    const char* pushAnswer;    // "connect", or the message type or error code
    bool pushClosed;
    bool quotesAccepted;
};
// GoogleTest finds this by its name and argument type and shows the case's name in messages
// instead of the struct's raw bytes.
void PrintTo(const LostSessionCase& c, std::ostream* os) { *os << c.name; }

class PeerLostSession : public ::testing::TestWithParam<LostSessionCase> {};

TEST_P(PeerLostSession, EveryChannelGivesTheSameAnswer)
{
    const LostSessionCase& c = GetParam();
    PeerOptions options;
    options.endLostSessions = c.endLostSessions;
    Peer peer;
    ASSERT_TRUE(peer.start(options)) << peer.errorString().toStdString();
    HandClient client(peer);
    const QString uuid = PeerAccount::kDemoUuid;
    // A made-up token that no broker has issued stands in for one from elsewhere. The other two
    // cases overwrite it with a real login.
    QString token = QStringLiteral("tt-issued-by-another-broker");
    if (c.token != Token::FromElsewhere) token = client.logInDemo();
    if (c.token == Token::Replaced) {
        // The second login must issue a different token. Its result is dropped on purpose: token
        // keeps the first one, which is now the replaced one.
        ASSERT_NE(client.logInDemo(), token);
    }

    // Endpoints of each kind: user routes, a hub list, a fixed per-user payload, and two that
    // check the user themselves.
    const QStringList endpoints = c.endLostSessions
                                      ? QStringList{"api/trade/positions/hold/list/v2", "api/quotation/favorite/list",
                                                    "api/user/voucher/wallet/v2", "api/user/get/update/info", "api/user/voucher/list/v3"}
                                      : QStringList{"api/trade/positions/hold/list/v2"};
    // The API comes first: where the broker accepts unseen tokens, these calls have already
    // succeeded when the same token is tried on the push channel and the feeds.
    for (const QString& path : endpoints) {
        const QJsonObject reply = client.call(path, {}, uuid, token);
        EXPECT_EQ(HandClient::code(reply), QLatin1String(c.apiCode)) << path.toStdString();
        if (QByteArray(c.apiCode) != "0") {
            // A refusal must carry a text for the user along with its code.
            EXPECT_FALSE(reply.value(u"errorInfo").toString().isEmpty()) << path.toStdString();
        }
    }
    const HandClient::PushAnswer push = client.bindPush(uuid, token);
    // Folds the three shapes of answer into one text: a session-end notice gives its number, such
    // as "201", an accepted bind gives its type, "connect", and a refusal gives its error code,
    // such as "00003".
    const QString pushAnswer = push.first.contains("msgType") ? QString::number(push.first.value(u"msgType").toInt())
                               : push.first.value(u"success").toBool() ? push.first.value(u"type").toString()
                                                                       : push.first.value(u"errorCode").toString();
    EXPECT_EQ(pushAnswer, QLatin1String(c.pushAnswer));
    EXPECT_EQ(push.closed, c.pushClosed);
    const QByteArray tcp = client.connectQuotesTcp(uuid, token);
    EXPECT_EQ(tcp.contains("\"type\":\"connect\""), c.quotesAccepted) << tcp.toStdString();
    // Together with the line before, this demands exactly one of the two answers. An empty reply
    // after a timeout contains neither and fails in the refused cases too.
    EXPECT_EQ(tcp.contains("00003"), !c.quotesAccepted) << tcp.toStdString();
    EXPECT_EQ(client.subscribeQuotesWs(uuid, token).contains("\"success\":true"), c.quotesAccepted);

    // Nobody logged in is not a lost session: the routes answer as they do for a logged-out client.
    EXPECT_EQ(HandClient::code(client.call("api/quotation/favorite/list")), "401");
}

// 00019 stands for a token the broker never issued and 00020 for one that a later login replaced;
// the push channel answers both with 201 and closes. In the last row the API accepts the token,
// while push and quotes refuse it with 00003 and the push connection stays open. The lambda makes
// the names part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PeerLostSession,
    ::testing::Values(
        LostSessionCase{"CurrentSession", true, Token::Current, "0", "connect", false, true},
        LostSessionCase{"TokenFromAnotherBroker", true, Token::FromElsewhere, "00019", "201", true, false},
        LostSessionCase{"TokenReplacedByALaterLogin", true, Token::Replaced, "00020", "201", true, false},
        // The tests' broker opens a trading account for any token it has not seen.
        LostSessionCase{"UnseenTokenWithoutTheOption", false, Token::FromElsewhere, "0", "00003", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The program, as scripts/run.sh starts it twice: the second run's broker knows the first one's login.
struct Program {
    // Destroying a QProcess kills a program that is still running, so a test that stops at a
    // failed assertion leaves no broker behind.
    QProcess process;
    // The deployment file's contents, empty until start() has succeeded.
    QJsonObject deploy;

    bool start(const QStringList& args, const QString& deployFile)
    {
        process.start(QV_PEER_EXE, QStringList{"--deploy-out", deployFile} + args);
        if (!process.waitForStarted()) return false;
        bool ready = false;
        TestSupport::waitUntil([&] {
            while (process.canReadLine()) ready = ready || process.readLine().trimmed() == "ready";
            // A program that exits early ends the wait at once, so a failed start does not take
            // the full 15 seconds.
            return ready || process.state() == QProcess::NotRunning;
        }, 15000);
        QFile f(deployFile);
        // The deployment file is opened only after the wait, when the program has reported
        // "ready"; without that report, or without the file, the start has failed.
        if (!ready || !f.open(QIODevice::ReadOnly)) return false;
        deploy = QJsonDocument::fromJson(f.readAll()).object();
        return true;
    }
    HandClient client() const
    {
        QFile ca(deploy.value(u"caFile").toString());
        ca.open(QIODevice::ReadOnly);
        // All that is known of the program is its address and certificate, so the client returned
        // can make API calls but not use the push channel or the feeds.
        return HandClient(deploy.value(u"apiBaseUrl").toString(), QSslCertificate(ca.readAll()));
    }
    bool stop()
    {
        ::kill(pid_t(process.processId()), SIGTERM);
        // SIGTERM asks the program to end by itself. It must do so within 10 seconds and with exit
        // code 0 to count as stopped.
        return process.waitForFinished(10000) && process.exitCode() == 0;
    }
};

TEST(PeerSessionStateProgram, TheNextRunWithTheSameStateFileKnowsTheLoginAndOneWithoutItEndsIt)
{
    const QString dir = freshFolder(QStringLiteral("state-program"));
    const QString state = dir + QStringLiteral("/run-config.peer-state.json");
    // Shared by the first two runs; only their deployment files differ, so the state file is what
    // links them.
    const QStringList keep{"--state-file", state, "--end-lost-sessions"};
    QString token;
    {
        Program first;
        ASSERT_TRUE(first.start(keep, dir + QStringLiteral("/one/deploy.json")));
        token = first.client().logInDemo();
        ASSERT_FALSE(token.isEmpty());
        // The first program has to be gone before the second one takes up the same state file.
        EXPECT_TRUE(first.stop());
    }
    EXPECT_EQ(peerSessionStateModeOf(state), 0600u);
    {
        Program second;
        ASSERT_TRUE(second.start(keep, dir + QStringLiteral("/two/deploy.json")));
        HandClient client = second.client();
        // The second program has seen no login of its own, so the code "0" comes from the session
        // kept in the file.
        EXPECT_EQ(HandClient::code(client.call("api/quotation/favorite/list", {}, PeerAccount::kDemoUuid, token)), "0");
        EXPECT_TRUE(second.stop());
    }
    Program fresh;
    // The same option but no state file: this broker has no record of the token and must refuse it
    // as issued elsewhere.
    ASSERT_TRUE(fresh.start({"--end-lost-sessions"}, dir + QStringLiteral("/three/deploy.json")));
    HandClient client = fresh.client();
    EXPECT_EQ(HandClient::code(client.call("api/quotation/favorite/list", {}, PeerAccount::kDemoUuid, token)), "00019");
    // A favourites list and a trading route are both asked, so the refusal does not depend on the
    // kind of endpoint.
    EXPECT_EQ(HandClient::code(client.call("api/trade/positions/hold/list/v2", {}, PeerAccount::kDemoUuid, token)), "00019");
    EXPECT_TRUE(fresh.stop());
}

} // namespace
