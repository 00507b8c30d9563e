// The request envelope and transport against the simulated broker over HTTPS on loopback.
#include "support/NetFixture.h"

#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/LTUtils.h"
#include "foundation/NSData_LTEncryption.h"
#include "net/LTHttpSession.h"
#include "net/LTJsonWriter.h"
#include "net/LTRequest.h"
#include "net/NetInfoManager.h"
#include "net/RequestCenter.h"
#include "platform/Clock.h"
#include "platform/DefaultsStore.h"
#include "platform/DeploySettings.h"

#include "StaticSite.h"

#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QWidget>

namespace {

// Sends requests through the client's LTRequest calls to the simulated broker and checks both
// directions: what the broker recorded after it deciphered and verified an envelope, and the
// LTResponse the caller got back. A test sets a route on the peer, runs one call through
// completion(), which waits for the reply, and then reads the peer's record. Failures are provoked
// through the deployment settings, the injected reachability, the digest function or the peer
// itself. These are partly shared state, so tests that change them put them back where later
// requests depend on it.
class RequestEnvelope : public NetTest {
protected:
    // The base address ends in a slash, so paths are given without a leading one: "api/echo"
    // arrives as "/api/echo".
    QString api(const QString& path) const { return peer.apiBaseUrl() + path; }
    void echoRoute(const QString& path)
    {
        // Replies with the parameters as the peer deciphered them, so a test can follow a value
        // all the way out and back.
        peer.api().route(path, [](const ApiCall& c) { return ApiReply::ok(c.params); });
    }
};

TEST_F(RequestEnvelope, DefaultParametersReplaceTheCallersKeys)
{
    logIn(QStringLiteral("u-777"), QStringLiteral("tt-secret-1"));
    echoRoute(QStringLiteral("api/echo"));
    // Nine of these ten keys are ones the client fills in itself, each given here with a wrong
    // value. Only "foo" belongs to the caller.
    const QVariantMap caller{{"device", 9},         {"sourceId", "x"}, {"language", "xx-XX"}, {"market", "other"},
                             {"v", "0.0.1"},        {"deviceId", "d"}, {"timeZoneOffset", 1}, {"uuid", "someone"},
                             {"tradeToken", "old"}, {"foo", "bar"}};
    const LTResponse r = completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(api("api/echo"), caller, f); });
    ASSERT_TRUE(r.success()) << r.code().toStdString();

    const RecordedRequest rec = peer.api().requestsTo(QStringLiteral("api/echo")).value(0);
    ASSERT_TRUE(rec.accepted()) << rec.rejection.toStdString();
    const QJsonObject p = rec.params;
    EXPECT_EQ(p.value(u"device"), QJsonValue(4));
    EXPECT_EQ(p.value(u"sourceId"), QJsonValue(10));
    EXPECT_EQ(p.value(u"language"), QJsonValue(WQLanguage::curLanguage()));
    EXPECT_EQ(p.value(u"market"), QJsonValue("pc_website"));
    EXPECT_EQ(p.value(u"v"), QJsonValue(appVersionString()));
    EXPECT_EQ(p.value(u"deviceId"), QJsonValue(LTUtils::idfa()));
    // Seconds east of UTC: 7200 for two hours ahead.
    EXPECT_EQ(p.value(u"timeZoneOffset"), QJsonValue(QDateTime::currentDateTime().offsetFromUtc()));
    EXPECT_EQ(p.value(u"uuid"), QJsonValue("u-777"));
    EXPECT_EQ(p.value(u"tradeToken"), QJsonValue("tt-secret-1"));
    EXPECT_EQ(p.value(u"foo"), QJsonValue("bar"));
    // Nine defaults and "foo": the defaults replace the caller's keys and do not stand beside
    // them.
    EXPECT_EQ(p.size(), 10);
    EXPECT_EQ(rec.method, "POST");
    EXPECT_EQ(rec.header("content-type"), "application/json");
    EXPECT_EQ(rec.header("language"), WQLanguage::curLanguage().toUtf8());
    // The reply's payload is the peer's echo, deciphered on our side.
    EXPECT_EQ(r.resDict().value("foo"), QVariant("bar"));
}

TEST_F(RequestEnvelope, LoggedOutSendsNoIdentityButKeepsTheCallersOwn)
{
    logOut();
    echoRoute(QStringLiteral("api/echo"));
    completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(api("api/echo"), {}, f); });
    const QJsonObject bare = lastParams(peer, QStringLiteral("api/echo"));
    EXPECT_FALSE(bare.contains(u"uuid"));
    EXPECT_FALSE(bare.contains(u"tradeToken"));

    // Logged out, the client has no identity of its own to put in, so these two keys are the
    // caller's and pass through. Logged in, the test above shows them replaced.
    completion([&](LTResponseBlock f) {
        LTRequest::baseAuthPost(api("api/echo"), {{"uuid", "caller-id"}, {"tradeToken", "caller-token"}}, f);
    });
    const QJsonObject own = lastParams(peer, QStringLiteral("api/echo"));
    EXPECT_EQ(own.value(u"uuid"), QJsonValue("caller-id"));
    EXPECT_EQ(own.value(u"tradeToken"), QJsonValue("caller-token"));
}

TEST_F(RequestEnvelope, SignIsTheMd5OfDataAndTheSameTime)
{
    // The envelope's time is taken inside the call and cannot be known exactly, so it is bracketed
    // by the times before and after it.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // The text mixes characters outside ASCII with "+", "/" and "=", which are the first to be
    // damaged if Base64 or the UTF-8 conversion goes wrong.
    completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(api("api/startup/init"), {{"q", "中文 + / ="}}, f); });
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    const RecordedRequest rec = peer.requests().value(0);
    ASSERT_TRUE(rec.accepted()) << rec.rejection.toStdString();
    EXPECT_EQ(rec.envelope.keys(), (QStringList{"data", "sign", "t"}));
    const QString t = rec.envelope.value(u"t").toString();
    const QString data = rec.envelope.value(u"data").toString();
    EXPECT_GE(t.toLongLong(), before);
    EXPECT_LE(t.toLongLong(), after);
    // The signed text is rebuilt from the "data" and "t" that were received. A signature made with
    // a second reading of the clock would not match.
    const QByteArray md5 = QCryptographicHash::hash("data=" + data.toUtf8() + "&timestamp=" + t.toUtf8(),
                                                    QCryptographicHash::Md5).toHex();
    EXPECT_EQ(rec.envelope.value(u"sign").toString().toLatin1(), md5);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(rec.envelope.value(u"sign").toString()).hasMatch());
    EXPECT_EQ(rec.params.value(u"q"), QJsonValue("中文 + / ="));
}

// The body is built in place: byte for byte the envelope JSON of Qt's Base64 of the enciphered
// parameters, signed over that text, at every length of the cipher text modulo 3 and for a large body.
TEST(RequestEnvelopeBytes, AreQtsBase64OfTheCipheredParametersSigned)
{
    const auto& settings = DeploySettings::shared();
    std::vector<QVariantMap> cases;
    // Each step up to n = 9 makes the JSON one byte longer, so every remainder modulo 3 occurs and
    // with it every Base64 ending: none, "=" and "==". n = 0 covers the empty string.
    for (int n = 0; n < 40; ++n) cases.push_back({{"q", QString(n, u'x')}, {"n", n}});
    QVariantList rows;
    for (int i = 0; i < 4000; ++i) rows.append(QVariantMap{{"code", "EURUSD"}, {"bid", QStringLiteral("1.%1").arg(i)}});
    cases.push_back({{"list", rows}});
    for (const QVariantMap& params : cases) {
        const QByteArray data = NSData_LTEncryption::AES128_CFB_Encrypt_WithKey(LTJsonWriter::indented(params),
                                                                                settings.string(u"bodyKey"_qs),
                                                                                settings.string(u"bodyIv"_qs))->toBase64();
        const QByteArray body = LTRequest::envelopeBody(params);
        // The body starts with {"t":" which is 6 bytes, so the time begins at offset 6 and runs to
        // the next quote. With 13 digits that quote is at 19 and mid(6, 13) is taken.
        const QByteArray t = body.mid(6, body.indexOf('"', 6) - 6);
        const QByteArray sign = QCryptographicHash::hash("data=" + data + "&timestamp=" + t, QCryptographicHash::Md5).toHex();
        // Compares whole bodies, so the order of the three members and the absence of blanks are
        // fixed too. The time comes from the body itself, as it differs from call to call.
        EXPECT_EQ(body, R"({"t":")" + t + R"(","data":")" + data + R"(","sign":")" + sign + "\"}") << params.value("q").toString().size();
        // addAuth makes the same envelope as a map. Only "data" is compared, since its time, and
        // with it the signature, belongs to another moment.
        EXPECT_EQ(LTRequest::addAuth(params).value(u"data"_qs).toString().toLatin1(), data);
    }
}

TEST_F(RequestEnvelope, EnvelopedGetCarriesTheEnvelopeInTheQueryAndCanKeepHeaders)
{
    echoRoute(QStringLiteral("api/echo"));
    LTResponse r = completion([&](LTResponseBlock f) {
        // The false makes this a GET, the text after it goes out as the cookie, and the true asks
        // for the reply's headers to be kept.
        LTRequest::baseReq(api("api/echo"), {{"uid", "a+b/c=d"}}, false, QStringLiteral("session=1"), true, 0, f);
    });
    const RecordedRequest rec = peer.api().requestsTo(QStringLiteral("api/echo")).value(0);
    // The peer checked the signature on the query's decoded values, so "+", "/" and "=" survived.
    ASSERT_TRUE(rec.accepted()) << rec.rejection.toStdString();
    EXPECT_EQ(rec.method, "GET");
    EXPECT_EQ(rec.params.value(u"uid"), QJsonValue("a+b/c=d"));
    // A GET carries the language under this header name, a POST under "language", as the first
    // test checks.
    EXPECT_EQ(rec.header("languange"), WQLanguage::curLanguage().toUtf8());
    EXPECT_FALSE(rec.header("cookie").isEmpty());
    EXPECT_TRUE(r.success());
    EXPECT_EQ(r.allHeaderFields().value("Content-Type"), QVariant("application/json"));

    r = completion([&](LTResponseBlock f) { LTRequest::baseAuthGet(api("api/echo"), {}, f); });
    // The ordinary GET does not ask for the headers, so the response leaves them empty although
    // the server sent some.
    EXPECT_TRUE(r.allHeaderFields().isEmpty());
}

// One raw reply and what the client must make of it. The same body can succeed or fail depending
// on the method, so isPost is part of the case.
struct BodyCase {
    const char* name;
    QByteArray body;
    QByteArray contentType;
    bool isPost;
    bool success;
    // The code the response must carry; an empty text goes with success.
    const char* code;
};

void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

class ReplyBodies : public RequestEnvelope, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(ReplyBodies, AreDecodedByMethodAndKind)
{
    const BodyCase& c = GetParam();
    // Captured by value, so the handler the peer keeps has its own copy of the case.
    peer.api().route(QStringLiteral("api/raw"), [c](const ApiCall&) { return ApiReply::raw(c.body, 200, c.contentType); });
    const LTResponse r = completion([&](LTResponseBlock f) {
        if (c.isPost) LTRequest::baseAuthPost(api("api/raw"), {}, f);
        else LTRequest::baseAuthGet(api("api/raw"), {}, f);
    });
    EXPECT_EQ(r.success(), c.success);
    EXPECT_EQ(r.code(), QString::fromLatin1(c.code));
    if (c.success) {
        EXPECT_EQ(r.rawArr(), (QVariantList{1, "two"}));
    }
}

// The cases fall into groups. An array is a result for a POST but not for a GET, which gives 6777
// like an empty array, an empty object or a blank body. Text that is not JSON, and a bare scalar,
// give 3840. The content type is checked apart from the body: text/plain fails with -1016 although
// its text would parse, while a charset after the type does no harm.
INSTANTIATE_TEST_SUITE_P(Api, ReplyBodies, ::testing::Values(
    BodyCase{"PostArray", "[1,\"two\"]", "application/json", true, true, ""},
    BodyCase{"GetArray", "[1,\"two\"]", "application/json", false, false, "6777"},
    BodyCase{"PostEmptyArray", "[]", "application/json", true, false, "6777"},
    BodyCase{"PostEmptyObject", "{}", "application/json", true, false, "6777"},
    BodyCase{"PostNoBody", "", "application/json", true, false, "6777"},
    BodyCase{"PostBlankBody", "  \n", "text/html", true, false, "6777"},
    BodyCase{"PostNotJson", "<html>busy</html>", "text/html", true, false, "3840"},
    BodyCase{"PostScalar", "42", "text/json", true, false, "3840"},
    BodyCase{"PostPlainText", "[1,\"two\"]", "text/plain", true, false, "-1016"},
    BodyCase{"JavascriptArray", "[1,\"two\"]", "text/javascript; charset=utf-8", true, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestEnvelope, ErrorStatusCompletesOnceWithTheFailure)
{
    // The body is a well-formed answer with its own code and text. With status 500 neither is
    // used: the code below is the session's and the message stays empty.
    peer.api().route(QStringLiteral("api/broken"), [](const ApiCall&) {
        return ApiReply::raw(R"({"errorCode":"500","success":false,"errorInfo":"down"})", 500);
    });
    const LTResponse r = completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(api("api/broken"), {}, f); });
    EXPECT_FALSE(r.success());
    EXPECT_EQ(r.code(), QString::number(LTHttpSession::kErrorBadServerResponse));
    EXPECT_TRUE(r.message().isEmpty());
}

TEST_F(RequestEnvelope, EnvelopeWithAnotherKeyIsRefusedByThePeer)
{
    // Our body key no longer matches the broker's: it cannot read "data" and refuses the request.
    DeploySettings::shared().setValue(QStringLiteral("bodyKey"), QStringLiteral("0123456789abcdef0123456789abcdef"));
    const LTResponse r = completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(api("api/startup/init"), {}, f); });
    // The request does reach the peer. The refusal comes from deciphering there, not from a check
    // on our side.
    ASSERT_EQ(peer.requests().size(), 1);
    EXPECT_EQ(peer.requests().value(0).rejection, ApiServer::kBadData);
    EXPECT_FALSE(r.success());
}

TEST_F(RequestEnvelope, WithoutASignatureNothingIsSentAndTheRequestFailsSayingSo)
{
    // A library without MD5 (FIPS mode) gives no digest; one of another length cannot fill "sign" either.
    struct Case { const char* name; LTRequest::SignatureDigest digest; };
    const Case cases[] = {
        {"no digest", [](QByteArrayView, QByteArrayView) { return QByteArray(); }},
        {"short digest", [](QByteArrayView, QByteArrayView) { return QByteArray("0123456789abcdef"); }},
    };
    // Puts the built-in digest back when the test ends, also when an ASSERT leaves it early.
    // Otherwise all later requests in this process would fail to be signed.
    struct Restore { ~Restore() { LTRequest::setSignatureDigest(nullptr); } } restore;
    echoRoute(QStringLiteral("api/echo"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LTRequest::setSignatureDigest(c.digest);
        const LTResponse post = completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(api("api/echo"), {{"a", 1}}, f); });
        const LTResponse get = completion([&](LTResponseBlock f) { LTRequest::baseAuthGet(api("api/echo"), {{"a", 1}}, f); });
        for (const LTResponse& r : {post, get}) {
            EXPECT_FALSE(r.success());
            EXPECT_EQ(r.code(), QString::number(LTHttpSession::kErrorUnknown));
            EXPECT_TRUE(r.message().contains(QStringLiteral("could not be signed"))) << r.message().toStdString();
        }
        // The builders report the failure as an empty result, never as an envelope with an empty
        // or partial signature.
        EXPECT_TRUE(LTRequest::envelopeBody({{"a", 1}}).isEmpty());
        EXPECT_TRUE(LTRequest::addAuth({{"a", 1}}).isEmpty());
        TestSupport::spin(50);
        EXPECT_TRUE(peer.requests().isEmpty());
    }
    // With MD5 back the same request goes out signed.
    LTRequest::setSignatureDigest(nullptr);
    EXPECT_TRUE(completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(api("api/echo"), {{"a", 1}}, f); }).success());
    // One request in total, so none of the earlier attempts was merely delayed.
    EXPECT_EQ(peer.requests().size(), 1);
}

// A body key or IV the cipher cannot take: nothing goes out, not even signed with an empty "data".
struct CipherCase {
    const char* name;
    const char* setting;
    const char* value;
};
void PrintTo(const CipherCase& c, std::ostream* os) { *os << c.name; }
class UnusableBodyCipher : public RequestEnvelope, public ::testing::WithParamInterface<CipherCase> {};

TEST_P(UnusableBodyCipher, NothingIsSentAndTheRequestFailsSayingSo)
{
    echoRoute(QStringLiteral("api/echo"));
    // The setting is replaced only after the peer has started, so the broker itself still works
    // and would record anything sent.
    DeploySettings::shared().setValue(QString::fromLatin1(GetParam().setting), QString::fromLatin1(GetParam().value));
    const LTResponse post = completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(api("api/echo"), {{"a", 1}}, f); });
    const LTResponse get = completion([&](LTResponseBlock f) { LTRequest::baseAuthGet(api("api/echo"), {{"a", 1}}, f); });
    for (const LTResponse& r : {post, get}) {
        EXPECT_FALSE(r.success());
        EXPECT_EQ(r.code(), QString::number(LTHttpSession::kErrorUnknown));
        EXPECT_TRUE(r.message().contains(QStringLiteral("could not be enciphered"))) << r.message().toStdString();
    }
    EXPECT_TRUE(LTRequest::envelopeBody({{"a", 1}}).isEmpty());
    EXPECT_TRUE(LTRequest::addAuth({{"a", 1}}).isEmpty());
    TestSupport::spin(50);
    EXPECT_TRUE(peer.requests().isEmpty());
}

// No key, one too short and one of 17 characters. The last shows that an odd length is refused and
// not cut to fit; the 32-character key in the test of the peer's refusal is one the cipher does
// take.
INSTANTIATE_TEST_SUITE_P(RequestEnvelope, UnusableBodyCipher,
                         ::testing::Values(CipherCase{"NoKey", "bodyKey", ""}, CipherCase{"ShortKey", "bodyKey", "short"},
                                           CipherCase{"KeyOfSeventeen", "bodyKey", "0123456789abcdefg"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both values are in seconds; given is what the caller passes and effective is when the request
// must end.
struct TimeoutCase { double given; double effective; };
void PrintTo(const TimeoutCase& c, std::ostream* os) { *os << c.given << " s"; }
class Timeouts : public RequestEnvelope, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(Timeouts, NoneOrNegativeBecomesTenSeconds)
{
    // The manual clock is in place before the request starts, so that its time limit is measured
    // on it.
    Clock::useManualClock();
    peer.api().route(QStringLiteral("api/slow"), [](const ApiCall&) { return ApiReply::held(); });
    int calls = 0;
    LTResponse got;
    LTRequest::baseGet(api("api/slow"), GetParam().given, {}, [&](const LTResponse& r) {
        ++calls;
        got = r;
    });
    // The request has to be with the peer before the time moves; the held reply then leaves the
    // time limit as the only way for it to end.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // For an effective 10 s the clock moves 9,999 ms without a completion, and 1 ms more must
    // bring it.
    Clock::advance(qint64(GetParam().effective * 1000) - 1);
    TestSupport::spin(50);
    EXPECT_EQ(calls, 0);
    Clock::advance(1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return calls > 0; }));
    TestSupport::spin(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got.code(), QString::number(LTHttpSession::kErrorTimedOut));
}

INSTANTIATE_TEST_SUITE_P(Api, Timeouts, ::testing::Values(TimeoutCase{0, 10}, TimeoutCase{-5, 10}, TimeoutCase{3, 3}),
                         [](const auto& info) {
                             // Names are made from the sign of the value, because GoogleTest
                             // allows no "-" in a test name.
                             return info.param.given > 0 ? std::string("Positive") : info.param.given < 0 ? std::string("Negative") : std::string("Zero");
                         });

TEST_F(RequestEnvelope, AddressIsTrimmedAndEscapedOnce)
{
    completion([&](LTResponseBlock f) {
        LTRequest::baseAuthPost(QStringLiteral("  ") + api("api/a b%2Fc\"é") + QStringLiteral(" \n"), {}, f);
    });
    ASSERT_EQ(peer.requests().size(), 1);
    // The outer blanks and the line break are gone; the inner space became %20, the quote %22 and
    // é its two UTF-8 bytes. The %2F that was already escaped stays as it is and does not become
    // %252F.
    EXPECT_EQ(peer.requests().value(0).target, QByteArray("/api/a%20b%2Fc%22%C3%A9"));
}

TEST_F(RequestEnvelope, OnlyWebAddressesAreFetched)
{
    // A local file, a built-in resource and an empty address: both the enveloped and the plain
    // path must refuse them before anything is read.
    for (const QString& url : {QStringLiteral("file:///etc/hostname"), QStringLiteral("qrc:/deploy/default.json"), QString()}) {
        const LTResponse r = completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(url, {}, f); });
        EXPECT_EQ(r.code(), QString::number(LTHttpSession::kErrorUnsupportedURL)) << url.toStdString();
        const LTResponse other = completion([&](LTResponseBlock f) { LTRequest::baseOtherGet(url, f); });
        EXPECT_EQ(other.code(), QString::number(LTHttpSession::kErrorUnsupportedURL)) << url.toStdString();
    }
}

TEST_F(RequestEnvelope, OfflineSendsNothingShowsTheTipAndCompletesOnce)
{
    QWidget window;
    window.resize(800, 600);
    // The tip is placed in this window, so one has to be known before the request is refused.
    LTPublicData::sharedData().keyWindow = &window;
    NetInfoManager& net = *LTPublicData::sharedData().netInfo;
    net.injectReachability(QNetworkInformation::Reachability::Disconnected);

    int calls = 0;
    LTResponse got;
    LTRequest::baseAuthPost(api("api/startup/init"), {}, [&](const LTResponse& r) {
        ++calls;
        got = r;
    });
    EXPECT_EQ(calls, 0) << "the completion runs on a later turn of the main loop, never inside the call";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return calls > 0; }));
    // Leaves time for a second completion, which the count below would show.
    TestSupport::spin(200);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got.code(), LTResponse::kNotConnectedCode);
    EXPECT_EQ(got.message(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_23")));
    EXPECT_FALSE(got.message().isEmpty());
    EXPECT_TRUE(LTResponse::isSilentCode(got.code()));
    EXPECT_TRUE(peer.requests().isEmpty());
    auto* tip = window.findChild<QWidget*>(QStringLiteral("LTTipView"));
    ASSERT_NE(tip, nullptr);
    // The window itself is never shown, so isVisible() would be false here. isVisibleTo asks
    // whether the tip would be visible if its window were.
    EXPECT_TRUE(tip->isVisibleTo(&window));

    // The plain path has no guard; a report of a link lets requests out again, and so does Unknown.
    completion([&](LTResponseBlock f) { LTRequest::baseOtherGet(peer.endpoints().regionListUrl(), f); });
    net.injectReachability(QNetworkInformation::Reachability::Online, QNetworkInformation::TransportMedium::Ethernet);
    EXPECT_TRUE(completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(api("api/startup/init"), {}, f); }).success());
    net.injectReachability(QNetworkInformation::Reachability::Disconnected);
    net.injectReachability(QNetworkInformation::Reachability::Unknown);
    EXPECT_TRUE(completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(api("api/startup/init"), {}, f); }).success());
    // Only the two enveloped requests made after the link came back. The region list is not among
    // the recorded API requests, and the offline one never left.
    EXPECT_EQ(peer.requests().size(), 2);
    // The window is a local object, so the shared pointer to it must be cleared before it is
    // destroyed.
    LTPublicData::sharedData().keyWindow = nullptr;
}

TEST_F(RequestEnvelope, GuardRefusalCompletesLaterWithItsOwnCode)
{
    int calls = 0;
    LTResponse got;
    LTRequest::refuse([&](const LTResponse& r) {
        ++calls;
        got = r;
    });
    // As with the offline case, the caller is not called back from inside its own call, so it can
    // finish its setup first.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return calls > 0; }));
    EXPECT_EQ(got.code(), LTResponse::kRefusedCode);
    EXPECT_FALSE(got.success());
    EXPECT_TRUE(LTResponse::isSilentCode(got.code()));
}

TEST_F(RequestEnvelope, TradeTokenTravelsButNeverLandsInTheDefaultsFile)
{
    logIn(QStringLiteral("u-1"), QStringLiteral("tt-only-in-the-secret-store"));
    echoRoute(QStringLiteral("api/echo"));
    completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(api("api/echo"), {}, f); });
    EXPECT_EQ(lastParams(peer, QStringLiteral("api/echo")).value(u"tradeToken"), QJsonValue("tt-only-in-the-secret-store"));

    // The store is written out first; otherwise the file could lack the token simply because it is
    // not up to date.
    ASSERT_TRUE(DefaultsStore::shared().flush());
    QFile file(DefaultsStore::shared().filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    // The user id is in the file, which proves that this login was stored there and gives the
    // missing token below its meaning.
    EXPECT_TRUE(stored.contains("u-1"));
    EXPECT_FALSE(stored.contains("tt-only-in-the-secret-store"));
    EXPECT_FALSE(DefaultsStore::shared().contains(QStringLiteral("tradeToken")));
}

TEST_F(RequestEnvelope, TlsIsVerifiedAgainstTheDeploymentsCaOnly)
{
    DeploySettings::shared().setValue(QStringLiteral("caFile"), QString());
    // The local api hides the fixture's method of that name even in its own initializer, hence
    // this->.
    const LTResponse api = completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(this->api("api/startup/init"), {}, f); });
    EXPECT_EQ(api.code(), QString::number(LTHttpSession::kErrorServerCertificateUntrusted));
    const LTResponse plain = completion([&](LTResponseBlock f) { LTRequest::baseOtherGet(peer.endpoints().regionListUrl(), f); });
    EXPECT_EQ(plain.code(), QString::number(LTHttpSession::kErrorServerCertificateUntrusted));
    // The connection ends in the TLS handshake, so the peer has no request to record.
    EXPECT_TRUE(peer.requests().isEmpty());

    // Reads the deployment file again, which brings the CA back and shows that the earlier
    // failures came from the missing CA alone.
    DeploySettings::shared().reload();
    EXPECT_TRUE(completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(this->api("api/startup/init"), {}, f); }).success());
}

TEST_F(RequestEnvelope, PlainPathReadsOutsideJsonAsItCame)
{
    peer.staticSite().setFile(QStringLiteral("static/plain.txt"), R"({"countryCode":"FR"})", "text/plain");
    const LTResponse r = completion([&](LTResponseBlock f) {
        LTRequest::baseOtherGet(peer.endpoints().staticHostUrl() + QStringLiteral("plain.txt"), f);
    });
    // The plain path parses the text although it is served as text/plain, which the enveloped path
    // refuses with -1016. The object is handed over as it came, but without a sign of success in
    // it success() stays false.
    EXPECT_EQ(r.rawDict(), (QVariantMap{{"countryCode", "FR"}}));
    EXPECT_FALSE(r.success());
    EXPECT_TRUE(peer.requests().isEmpty()) << "outside services are not the API";

    // A form POST reaches the server (which takes GET only) and completes with its refusal.
    const LTResponse post = completion([&](LTResponseBlock f) {
        LTRequest::baseOtherReq(peer.endpoints().staticHostUrl() + QStringLiteral("plain.txt"), {{"a", 1}}, true, f);
    });
    EXPECT_EQ(post.code(), QString::number(LTHttpSession::kErrorBadServerResponse));
}

// Every message the client logs while it runs, the simulated broker's own left out.
class ClientLog {
public:
    ClientLog() { m_previous = qInstallMessageHandler(&ClientLog::record); }
    // Restores the previous handler before the shared list is emptied, so no late message ends up
    // in the list for the next capture.
    ~ClientLog()
    {
        qInstallMessageHandler(m_previous);
        lines().clear();
    }
    static QStringList& lines()
    {
        static QStringList all;
        return all;
    }

private:
    static void record(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        // The peer runs in the same process and logs through the same handler. Its categories are
        // left out by their prefix, so only the client's messages count; a message without a
        // category is kept.
        if (context.category && QByteArrayView(context.category).startsWith("qv.peer")) return;
        lines().append(message);
    }
    QtMessageHandler m_previous = nullptr;
};

TEST_F(RequestEnvelope, NothingThatCouldCarryASecretIsLogged)
{
    const QString token = QStringLiteral("tt-never-in-a-log");
    const QString password = QStringLiteral("pw-never-in-a-log");
    const QString accessKey = DeploySettings::shared().string(QStringLiteral("ipLookupKey"));
    // Every line contains the empty string, so without a key the last check in the loop below
    // would say nothing about it.
    ASSERT_FALSE(accessKey.isEmpty());
    logIn(QStringLiteral("u-7"), token);
    echoRoute(QStringLiteral("api/echo"));
    const ClientLog log;
    qInfo("client log capture");
    // Proves that the capture works and starts out with nothing else in it. An empty list would
    // make the loop at the end pass without checking anything.
    ASSERT_EQ(ClientLog::lines(), QStringList{QStringLiteral("client log capture")});

    // A request that succeeds, one the server answers with an error status, the IP lookup (its key
    // in the query), and requests that fail on an untrusted certificate, with a query in the URL.
    EXPECT_TRUE(completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(api("api/echo"), {{"pwd", password}}, f); }).success());
    completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(api("api/no/such/path"), {{"pwd", password}}, f); });
    // Here the password is in the address as well as in the parameters, so a message that quotes
    // the URL would give it away.
    completion([&](LTResponseBlock f) { LTRequest::baseAuthGet(api("api/echo?pwd=") + password, {{"pwd", password}}, f); });
    completion(RequestCenter::reqIPApi);
    // Without the CA the next two requests fail in the handshake, and failures are where an
    // address with its query is most likely to be logged.
    DeploySettings::shared().setValue(QStringLiteral("caFile"), QString());
    completion([&](LTResponseBlock f) { LTRequest::baseAuthPost(api("api/echo"), {{"pwd", password}}, f); });
    completion(RequestCenter::reqIPApi);
    DeploySettings::shared().reload();

    for (const QString& line : ClientLog::lines()) {
        EXPECT_FALSE(line.contains(token)) << line.toStdString();
        EXPECT_FALSE(line.contains(password)) << line.toStdString();
        EXPECT_FALSE(line.contains(accessKey)) << line.toStdString();
    }
}

TEST_F(RequestEnvelope, UnreachableHostFailsWithTheConnectionCode)
{
    // A port nothing listens on: the platform's cannot-connect code.
    const quint16 port = peer.endpoints().apiPort;
    peer.stop();
    const LTResponse r = completion([&](LTResponseBlock f) {
        LTRequest::baseAuthPost(QStringLiteral("https://127.0.0.1:%1/api/startup/init").arg(port), {}, f);
    });
    EXPECT_EQ(r.code(), QString::number(LTHttpSession::kErrorCannotConnectToHost));
}

} // namespace
