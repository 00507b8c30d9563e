// The API envelope over HTTPS: hand-built enciphered and signed requests, the enciphered reply,
// the refusals, and the route table.
#include "HandEnvelope.h"
#include "PeerHttp.h"

#include "ApiServer.h"
#include "Peer.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrlQuery>

namespace {

// Each test gets a newly started peer, so its count of recorded requests begins at zero. Requests
// are enciphered and replies deciphered with the key and iv from the client's default.json, so a
// peer that used other values would fail the tests that read a reply envelope.
class PeerApi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs against
        // a peer that did not start.
        ASSERT_TRUE(peer.start()) << peer.errorString().toStdString();
        const QJsonObject defaults = clientDefaults();
        key = defaults.value(u"bodyKey").toString().toUtf8();
        iv = defaults.value(u"bodyIv").toString().toUtf8();
        http = std::make_unique<PeerHttp>(QList<QSslCertificate>{peer.caCertificate()});
    }

    // The mix of numbers and texts matters: tests compare the peer's record with this object, and
    // QJsonValue equality tells the number 4 from the text "4". The language, deviceId and uuid
    // values are also read back through ApiCall in the route test.
    QJsonObject params() const
    {
        return QJsonObject{{"device", 4}, {"sourceId", 10}, {"language", "en-US"}, {"market", "pc_website"},
                           {"v", "1.0.0"}, {"deviceId", "dev-1"}, {"timeZoneOffset", 3600}, {"uuid", "u42"}};
    }

    // The path is joined to the base URL with no separator, and callers pass it without a leading
    // slash.
    PeerHttp::Result post(const QString& path, const QJsonObject& envelope)
    {
        return http->post(peer.apiBaseUrl() + path, QJsonDocument(envelope).toJson(QJsonDocument::Compact));
    }

    // The reply envelope inside {"data": ...}, deciphered with the test's own code.
    QJsonObject replyEnvelope(const PeerHttp::Result& r) const
    {
        const QJsonValue data = r.json().value(u"data");
        // A reply whose "data" is no text gives an empty object, as does one that does not
        // decipher to a JSON object, so a caller can test for emptiness to learn that no envelope
        // came back.
        if (!data.isString()) return {};
        return QJsonDocument::fromJson(HandEnvelope::decipher(data.toString().toLatin1(), key, iv)).object();
    }

    Peer peer;
    QByteArray key, iv;
    // Filled in SetUp because it needs the peer's CA certificate. Being declared after the peer,
    // it is destroyed before it.
    std::unique_ptr<PeerHttp> http;
};

TEST_F(PeerApi, EncipheredRequestGetsEncipheredReplyEnvelope)
{
    const PeerHttp::Result r = post("api/startup/init", HandEnvelope::build(params(), key, iv));
    // Checked before the status, since a refused certificate also leaves the status at 0 and would
    // otherwise hide the cause.
    ASSERT_TRUE(r.sslErrors.isEmpty());
    ASSERT_EQ(r.status, 200);
    const QJsonObject outer = r.json();
    EXPECT_EQ(outer.keys(), QStringList{"data"});
    // Standard Base64 of a whole number of cipher blocks.
    const QByteArray cipher = QByteArray::fromBase64(outer.value(u"data").toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Padding fills up the last block of 16 bytes, so 15 plain bytes give 16 and 17 give 32.
    EXPECT_EQ(cipher.size() % 16, 0);

    const QJsonObject envelope = replyEnvelope(r);
    EXPECT_EQ(envelope.value(u"success"), QJsonValue(true));
    // The comparison is strict in kind: success carries the text "0", and the number 0 would fail
    // here.
    EXPECT_EQ(envelope.value(u"errorCode"), QJsonValue("0"));
    EXPECT_TRUE(envelope.contains(u"errorInfo"));
    EXPECT_TRUE(envelope.value(u"data").toObject().contains(u"quoConnMethod"));

    // Fatal, because first() must not be called on an empty list.
    ASSERT_EQ(peer.requests().size(), 1);
    const RecordedRequest& rec = peer.requests().first();
    EXPECT_TRUE(rec.accepted());
    EXPECT_EQ(rec.method, "POST");
    EXPECT_EQ(rec.path, "api/startup/init");
    // The record holds the deciphered parameters alone, without the envelope's own t, data and
    // sign.
    EXPECT_EQ(rec.params, params());
    EXPECT_TRUE(rec.params.value(u"device").isDouble());     // kinds kept: the number 4, not the text "4"
    EXPECT_TRUE(rec.params.value(u"v").isString());
    EXPECT_EQ(rec.header("content-type"), "application/json");
}

TEST_F(PeerApi, EnvelopedGetIsReadFromTheQuery)
{
    const QJsonObject env = HandEnvelope::build(params(), key, iv);
    QUrlQuery query;
    // Base64 can contain +, / and =, and QUrlQuery leaves a plus sign as it is, which a server may
    // read as a space. Encoding each value first turns + into %2B, which toString(FullyEncoded)
    // then keeps.
    for (const char* k : {"t", "data", "sign"})
        query.addQueryItem(k, QString::fromLatin1(QUrl::toPercentEncoding(env.value(QLatin1String(k)).toString())));
    const PeerHttp::Result r = http->get(peer.apiBaseUrl() + "api/startup/init?" + query.toString(QUrl::FullyEncoded));
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(replyEnvelope(r).value(u"success"), QJsonValue(true));
    ASSERT_EQ(peer.requests().size(), 1);
    EXPECT_EQ(peer.requests().first().method, "GET");
    EXPECT_EQ(peer.requests().first().params, params());
}

// One way to spoil a request and the code it must earn. The code is a pointer that is followed
// only while the test runs: the table below is built during static initialization, when a QString
// constant of another translation unit may not be constructed yet.
struct RefusalCase {
    const char* name;
    std::function<QByteArray(QJsonObject env)> body;   // the POST body, from a good envelope
    const char* path;
    const QString* code;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class PeerApiRefusal : public PeerApi, public ::testing::WithParamInterface<RefusalCase> {};

QByteArray compact(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

// Replaces the data and signs it again over "data=<data>&timestamp=<t>" with the envelope's
// unchanged time. The signature then matches the damaged data, so a refusal comes from the check
// of the data and not from the signature check.
QJsonObject resigned(QJsonObject env, const QString& data)
{
    env["data"] = data;
    env["sign"] = QString::fromLatin1(HandEnvelope::md5Hex("data=" + data.toUtf8() + "&timestamp=" + env["t"].toString().toUtf8()));
    return env;
}

TEST_P(PeerApiRefusal, GetsAnEnvelopedErrorAndThePeerKeepsServing)
{
    const RefusalCase& c = GetParam();
    const QJsonObject good = HandEnvelope::build(params(), key, iv);
    // Sent through the client directly, because a case's body need not be JSON and its path may be
    // unknown.
    const PeerHttp::Result bad = http->post(peer.apiBaseUrl() + c.path, c.body(good));
    // A refusal is still HTTP 200; the failure shows only inside the enciphered envelope.
    ASSERT_EQ(bad.status, 200);
    const QJsonObject envelope = replyEnvelope(bad);
    EXPECT_EQ(envelope.value(u"success"), QJsonValue(false));
    EXPECT_EQ(envelope.value(u"errorCode").toString(), *c.code);
    EXPECT_FALSE(envelope.value(u"errorInfo").toString().isEmpty());
    // A refused request is recorded too, with the code as its rejection.
    ASSERT_EQ(peer.requests().size(), 1);
    EXPECT_EQ(peer.requests().first().rejection, *c.code);

    // The unaltered envelope is accepted, which also shows that the case's change, and not the
    // envelope it started from, caused the refusal.
    const PeerHttp::Result after = post("api/startup/init", good);
    EXPECT_EQ(replyEnvelope(after).value(u"success"), QJsonValue(true));
}

// The first three cases leave the data intact and break only its match with the sign: the digest
// is compared in lower case, and the time is part of what is signed. The data cases go through
// resigned() to get past that check. A time of the wrong kind counts as a malformed envelope, not
// as a bad signature. Case names become test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Envelope, PeerApiRefusal,
    ::testing::Values(
        RefusalCase{"WrongSign",
                    [](QJsonObject e) { e["sign"] = QString(32, u'0'); return compact(e); },
                    "api/startup/init", &ApiServer::kBadSign},
        RefusalCase{"UpperCaseSign",
                    [](QJsonObject e) { e["sign"] = e["sign"].toString().toUpper(); return compact(e); },
                    "api/startup/init", &ApiServer::kBadSign},
        RefusalCase{"SignOverAnotherTime",
                    [](QJsonObject e) { e["t"] = "1700000000001"; return compact(e); },
                    "api/startup/init", &ApiServer::kBadSign},
        RefusalCase{"Base64WithLineBreak",
                    [](QJsonObject e) { const QString d = e["data"].toString(); return compact(resigned(e, d.left(8) + "\n" + d.mid(8))); },
                    "api/startup/init", &ApiServer::kBadData},
        RefusalCase{"Base64WithForeignCharacter",
                    [](QJsonObject e) { return compact(resigned(e, "ab*d" + e["data"].toString().mid(4))); },
                    "api/startup/init", &ApiServer::kBadData},
        RefusalCase{"Base64Truncated",
                    [](QJsonObject e) { return compact(resigned(e, e["data"].toString().chopped(1))); },
                    "api/startup/init", &ApiServer::kBadData},
        RefusalCase{"DataUnderAnotherKey",
                    [](QJsonObject e) {
                        // The key of 32 bytes and the iv of 16 have valid lengths, so this is
                        // well-formed Base64 of whole blocks with a correct signature. Only
                        // deciphering with the peer's own key shows that it is wrong.
                        const QByteArray other = HandEnvelope::encipher("{\"device\":4}", QByteArray(32, 'k'), QByteArray(16, 'i'));
                        return compact(resigned(e, QString::fromLatin1(other)));
                    },
                    "api/startup/init", &ApiServer::kBadData},
        RefusalCase{"DataNotAnObject",
                    [](QJsonObject e) {
                        // The lambda captures nothing and cannot reach the fixture's key and iv,
                        // so it reads them again. With the right key the data deciphers to valid
                        // JSON, and the array "[1,2]" is refused only because parameters must be
                        // an object.
                        const QByteArray k = clientDefaults()["bodyKey"].toString().toUtf8();
                        const QByteArray v = clientDefaults()["bodyIv"].toString().toUtf8();
                        return compact(resigned(e, QString::fromLatin1(HandEnvelope::encipher("[1,2]", k, v))));
                    },
                    "api/startup/init", &ApiServer::kBadData},
        RefusalCase{"UnknownPath", [](QJsonObject e) { return compact(e); }, "api/no/such/endpoint", &ApiServer::kUnknownPath},
        RefusalCase{"MissingSign",
                    [](QJsonObject e) { e.remove("sign"); return compact(e); },
                    "api/startup/init", &ApiServer::kMalformedEnvelope},
        RefusalCase{"TimeAsNumber",
                    [](QJsonObject e) { e["t"] = 1700000000000.0; return compact(e); },
                    "api/startup/init", &ApiServer::kMalformedEnvelope},
        RefusalCase{"BodyNotJson", [](QJsonObject) { return QByteArray("t=1&data=x&sign=y"); }, "api/startup/init",
                    &ApiServer::kMalformedEnvelope}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(PeerApi, OneLineRouteSeesParametersAndIdentity)
{
    // The handler writes to this local by reference, so no request may reach the route after the
    // test body ends. The post below waits for its reply, by which time the handler has run.
    ApiCall seen;
    // The route is added while the peer is already running. The returned object becomes the "data"
    // of a success envelope, so a handler need not build or encipher one.
    peer.api().route("api/user/echo", [&seen](const ApiCall& call) {
        seen = call;
        return QJsonObject{{"echo", call.params.value("q")}, {"who", call.uuid()}};
    });
    QJsonObject p = params();
    p["q"] = "hello";
    const QJsonObject envelope = replyEnvelope(post("api/user/echo", HandEnvelope::build(p, key, iv)));
    EXPECT_EQ(envelope.value(u"data").toObject(), (QJsonObject{{"echo", "hello"}, {"who", "u42"}}));
    EXPECT_EQ(seen.path, "api/user/echo");
    EXPECT_EQ(seen.language(), "en-US");
    EXPECT_EQ(seen.deviceId(), "dev-1");
    // text() gives a number as text: the parameter was sent as the number 4.
    EXPECT_EQ(seen.text("device"), "4");
    EXPECT_TRUE(seen.tradeToken().isEmpty());
    EXPECT_EQ(seen.t, "1700000000000");
}

TEST_F(PeerApi, HandlerErrorsAndRawRepliesReachTheClientAsWritten)
{
    // An error() reply is still wrapped and enciphered, while raw() skips both steps: its body
    // arrives byte for byte, with status 200 unless another is given.
    peer.api().route("api/user/login", [](const ApiCall&) { return ApiReply::error(10035, "e-mail already used"); });
    peer.api().route("api/raw/array", [](const ApiCall&) { return ApiReply::raw("[1,2]"); });
    peer.api().route("api/raw/status", [](const ApiCall&) { return ApiReply::raw("{\"x\":1}", 500); });
    const QJsonObject env = HandEnvelope::build(params(), key, iv);

    const QJsonObject error = replyEnvelope(post("api/user/login", env));
    EXPECT_EQ(error.value(u"success"), QJsonValue(false));
    EXPECT_EQ(error.value(u"errorCode"), QJsonValue(10035));      // a number stays a number
    EXPECT_EQ(error.value(u"errorInfo"), QJsonValue("e-mail already used"));

    const PeerHttp::Result array = post("api/raw/array", env);
    EXPECT_EQ(array.status, 200);
    EXPECT_EQ(array.body, "[1,2]");
    EXPECT_EQ(post("api/raw/status", env).status, 500);
}

TEST_F(PeerApi, CredentialHeadersAreNotRecorded)
{
    // PeerHttp has no way to set extra headers, so this test builds its own request and must add
    // the peer's CA itself.
    QNetworkAccessManager nam;
    QNetworkRequest request{QUrl(peer.apiBaseUrl() + "api/startup/init")};
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.addCaCertificates({peer.caCertificate()});
    request.setSslConfiguration(conf);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("Cookie", "session=secret-value");
    request.setRawHeader("language", "en-US");
    QNetworkReply* reply = nam.post(request, compact(HandEnvelope::build(params(), key, iv)));
    ASSERT_TRUE(TestSupport::waitUntil([reply] { return reply->isFinished(); }));
    reply->deleteLater();
    ASSERT_EQ(peer.requests().size(), 1);
    // The cookie's name stays in the record but its value is replaced, while an ordinary header
    // such as language keeps its value. Names are looked up in lower case, though this one was
    // sent as "Cookie".
    EXPECT_EQ(peer.requests().first().header("cookie"), "(redacted)");
    EXPECT_EQ(peer.requests().first().header("language"), "en-US");
}

TEST_F(PeerApi, CertificateIsVerifiedForBothLoopbackNames)
{
    // Without the CA the certificate is refused: verification is really on.
    PeerHttp untrusting({});
    // The handshake fails before any HTTP is exchanged, so the body does not matter and the status
    // stays 0.
    const PeerHttp::Result refused = untrusting.post(peer.apiBaseUrl() + "api/startup/init", "{}");
    EXPECT_FALSE(refused.sslErrors.isEmpty());
    EXPECT_EQ(refused.status, 0);

    // With it, both names of the subjectAltName verify.
    QString viaLocalhost = peer.apiBaseUrl();
    // Only the host changes; the port and the rest of the URL still lead to the same peer.
    viaLocalhost.replace("127.0.0.1", "localhost");
    for (const QString& base : {peer.apiBaseUrl(), viaLocalhost}) {
        const PeerHttp::Result r = http->post(base + "api/startup/init", compact(HandEnvelope::build(params(), key, iv)));
        EXPECT_TRUE(r.sslErrors.isEmpty()) << base.toStdString();
        EXPECT_EQ(replyEnvelope(r).value(u"success"), QJsonValue(true)) << base.toStdString();
    }
}

} // namespace

namespace {

// The data hub's endpoints check their keys as the catalogue's do: a key outside the endpoint's
// list or of the wrong kind gets an enveloped error, and the keys it lists pass to the handler.
TEST_F(PeerApi, HubEndpointsRefuseKeysOutsideTheirLists)
{
    // The table separates two refusals: 9005 for a key the endpoint does not list, 9006 for a
    // listed key of the wrong kind. For the product list, "code" as "EURUSD" passes and as the
    // number 7 gives 9006.
    const struct {
        const char* path;
        QJsonObject extra;
        const char* code;   // nullptr: the keys pass the check
    } cases[] = {
        {"api/user/login", {{"username", "x"}, {"password", "y"}, {"telCode", "49"}, {"firebaseToken", ""}}, "10043"},
        {"api/user/login", {{"username", "x"}, {"password", "y"}, {"remember", "1"}}, "9005"},
        {"api/quotation/symbol/trade/status/list", {}, nullptr},
        {"api/quotation/symbol/trade/status/list", {{"code", "EURUSD"}}, "9005"},
        {"api/trade/product/list", {{"code", "EURUSD"}}, nullptr},
        {"api/trade/product/list", {{"code", 7}}, "9006"},
        {"api/quotation/reminder/list", {{"page", 1}, {"pageSize", 100}, {"latestTime", 0}}, nullptr},
        {"api/quotation/reminder/list", {{"page", "1"}}, "9006"},
        {"api/user/voucher/popup/insert", {{"code", "NF-1"}, {"type", "14"}}, nullptr},
        {"api/dict/login/country", {{"areaCode", "DE"}}, "9005"},
    };
    for (const auto& c : cases) {
        QJsonObject p = params();
        // insert() replaces a key that is already there, so a case could also override one of the
        // common parameters.
        for (auto it = c.extra.begin(); it != c.extra.end(); ++it) p.insert(it.key(), it.value());
        const QJsonObject envelope = replyEnvelope(post(QString::fromLatin1(c.path), HandEnvelope::build(p, key, iv)));
        // Without this check an unreadable reply would pass the cases that expect no refusal,
        // since its empty code is not among the excluded ones.
        ASSERT_FALSE(envelope.isEmpty()) << c.path;
        // The code may be a text or a number in the envelope, and QJsonValue::toString() would
        // give an empty text for a number, so it goes through QVariant.
        const QString code = envelope.value(u"errorCode").toVariant().toString();
        if (c.code) {
            EXPECT_EQ(code, QString::fromLatin1(c.code)) << c.path;
            EXPECT_EQ(envelope.value(u"success"), QJsonValue(false)) << c.path;
        } else {
            // Passing the key check does not mean success: the handler may still answer with an
            // error of its own, so only these codes are ruled out.
            EXPECT_FALSE(QStringList({"9005", "9006", "10001"}).contains(code)) << c.path << " " << code.toStdString();
        }
    }
}

} // namespace
