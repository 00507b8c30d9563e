// The reply envelope: enciphered replies built with the broker's own cipher code, plain replies,
// parse errors and the form-field error classes.
#include "net/LTHttpSession.h"
#include "net/LTResponse.h"
#include "net/UserErrorCode.h"

#include "ApiServer.h"
#include "PeerCipher.h"
#include "PeerKeys.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QUtf8StringView>

namespace {

// The outer reply object as the client's JSON decoder gives it.
QVariant outerReply(const QJsonObject& envelope)
{
    const ApiServer server(PeerKeys::defaults());
    return QJsonDocument::fromJson(server.encipherReply(envelope)).toVariant();
}

TEST(Response, EncipheredEnvelopeWithAnObjectPayload)
{
    const QJsonObject payload{{"link", "x"}, {"amount", "12.50"}};
    const QJsonObject envelope{{"errorCode", "0"}, {"success", true}, {"errorInfo", ""}, {"data", payload}};
    const LTResponse r = LTResponse::responseWithObj(outerReply(envelope));
    EXPECT_TRUE(r.success());
    EXPECT_EQ(r.code(), "0");
    EXPECT_EQ(r.link(), "x");
    EXPECT_EQ(r.resDict(), payload.toVariantMap());
    EXPECT_TRUE(r.resArr().isEmpty());
    EXPECT_EQ(r.rawDict(), envelope.toVariantMap());
    EXPECT_TRUE(r.message().isEmpty());
    EXPECT_TRUE(r.rawJson().isNull());
}

TEST(Response, NumericCodesAndArrayPayloads)
{
    const QJsonArray rows{QJsonObject{{"code", "EURUSD"}}, QJsonObject{{"code", "XAUUSD"}}};
    const LTResponse r = LTResponse::responseWithDict(
        outerReply({{"errorCode", 10035}, {"success", false}, {"errorInfo", "E-mail taken"}, {"data", rows}}));
    EXPECT_FALSE(r.success());
    EXPECT_EQ(r.code(), "10035");
    EXPECT_EQ(r.message(), "E-mail taken");
    EXPECT_TRUE(UserErrorCode::errorCode_Email(r.code().toLongLong()));
    EXPECT_EQ(r.resArr(), rows.toVariantList());
    EXPECT_TRUE(r.link().isNull());
    EXPECT_TRUE(r.resDict().isEmpty());
}

TEST(Response, PlainRepliesAreTheirOwnEnvelope)
{
    // Outside services: no enciphered "data" text.
    const QVariantMap lookup{{"countryCode", "DE"}};
    const LTResponse r = LTResponse::responseWithObj(lookup);
    EXPECT_EQ(r.rawDict(), lookup);
    EXPECT_FALSE(r.success());
    EXPECT_TRUE(r.code().isEmpty());

    for (const QVariant& data : {QVariant(QVariantMap{{"link", "y"}}), QVariant(QVariantList{1}), QVariant(QStringLiteral("  ")),
                                 QVariant::fromValue(nullptr)}) {
        const QVariantMap plain{{"success", true}, {"errorCode", "0"}, {"data", data}};
        const LTResponse p = LTResponse::responseWithDict(plain);
        EXPECT_TRUE(p.success());
        EXPECT_EQ(p.rawDict(), plain);
    }
}

TEST(Response, UnreadableEncipheredTextIsAnEmptyEnvelopeNotAParseError)
{
    // An enciphered array instead of an object, a number, text that is no Base64, Base64 of no cipher text.
    const PeerKeys& keys = PeerKeys::defaults();
    const QString arrayInside = QString::fromLatin1(
        PeerCipher::toBase64(*PeerCipher::bodyEncrypt("[1]", keys.bodyKey.toUtf8(), keys.bodyIv.toUtf8())));
    for (const QVariant& data : {QVariant(arrayInside), QVariant(5), QVariant(QStringLiteral("not base64!")),
                                 QVariant(QStringLiteral("QUJD"))}) {
        const LTResponse r = LTResponse::responseWithDict(QVariantMap{{"data", data}, {"success", true}});
        EXPECT_FALSE(r.success()) << data.toString().toStdString();
        EXPECT_TRUE(r.code().isEmpty());
        EXPECT_TRUE(r.rawDict().isEmpty());
        EXPECT_FALSE(r.isParseError());
    }
}

TEST(Response, ParseErrorsForBodiesThatAreNoNonEmptyObjectOrArray)
{
    const QVariant bodies[] = {QVariant(), QVariant(QVariantMap()), QVariant(QVariantList()), QVariant(QStringLiteral("ok")),
                               QVariant(7)};
    for (const QVariant& body : bodies) {
        const LTResponse r = LTResponse::responseWithObj(body);
        EXPECT_FALSE(r.success());
        EXPECT_EQ(r.code(), "6777");
        EXPECT_EQ(r.message(), QString::fromUtf8("数据解析错误"));
        EXPECT_TRUE(r.isParseError());
    }
    // responseWithDict takes only dictionaries: an array is a parse error there.
    EXPECT_EQ(LTResponse::responseWithDict(QVariantList{1}).code(), "6777");
    const LTResponse array = LTResponse::responseWithObj(QVariantList{1, 2});
    EXPECT_TRUE(array.success());
    EXPECT_EQ(array.rawArr(), (QVariantList{1, 2}));
    EXPECT_TRUE(array.code().isNull());
}

TEST(Response, FailuresCarryThePlatformCodeAndNoMessage)
{
    const LTResponse r = LTResponse::responseFailed(-1001);
    EXPECT_FALSE(r.success());
    EXPECT_EQ(r.code(), "-1001");
    EXPECT_TRUE(r.message().isEmpty());
    EXPECT_FALSE(LTResponse::isSilentCode(r.code()));
    EXPECT_EQ(LTResponse::responseWithData(R"({"success":true,"errorCode":"0"})").code(), "0");
    EXPECT_EQ(LTResponse::responseWithData("[1]").code(), "6777");
}

// The envelope a reply body holds as the broker's own code reads it: Qt's JSON, the broker's strict
// Base64 and OpenSSL's stream mode. Empty when any step fails.
QVariantMap brokerEnvelope(const QByteArray& body)
{
    const PeerKeys& keys = PeerKeys::defaults();
    const QString data = QJsonDocument::fromJson(body).object().value(u"data").toString();
    for (QChar c : data)
        if (c.unicode() > 0xFF) return {};
    const auto cipher = PeerCipher::fromBase64Strict(data.toLatin1());
    if (!cipher) return {};
    const auto plain = PeerCipher::bodyDecrypt(*cipher, keys.bodyKey.toUtf8(), keys.bodyIv.toUtf8());
    if (!plain || !QUtf8StringView(*plain).isValidUtf8()) return {};
    QJsonParseError error{};
    const QJsonDocument inner = QJsonDocument::fromJson(*plain, &error);
    if (error.error != QJsonParseError::NoError || !inner.isObject()) return {};
    return inner.object().toVariantMap();
}

// The same envelope as the request layer decodes it.
QVariantMap clientEnvelope(const QByteArray& body)
{
    LTHttpResult result;
    result.status = 200;
    result.body = body;
    result.mimeType = "application/json";
    QVariant decoded;
    if (LTHttpSession::decodeJson(result, {QStringLiteral("application/json")}, &decoded) != 0) return {};
    return LTResponse::responseWithObj(decoded).rawDict();
}

QByteArray bodyWithText(const QString& data)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("data"), data}}).toJson(QJsonDocument::Compact);
}

struct InnerCase { const char* what; QByteArray plain; };

// Enciphered texts of every kind of inner document, at lengths that cross the cipher's blocks and
// Base64's groups, as sent and with one character spoiled: the client reads each as the broker does.
TEST(Response, EncipheredRepliesReadAsTheBrokerReadsThem)
{
    QByteArray list = "{\"errorCode\":\"0\",\"data\":{\"list\":[";
    for (int i = 0; i < 150; ++i) list += "{\"code\":\"EURUSD\",\"bid\":\"1.8" + QByteArray::number(100 + i) + "\"},";
    list += "{}]}}";
    const InnerCase cases[] = {
        {"plain object", R"({"errorCode":"0","success":true,"errorInfo":"","data":{"link":"x"}})"},
        {"broken JSON", R"({"errorCode":"0","data":{"a":1)"},
        {"array root", "[1,2,3]"},
        {"text root", R"("just text")"},
        {"number root", "5"},
        {"empty", ""},
        {"huge numbers", R"({"n":123456789012345678901234567890,"m":1e400,"k":-9223372036854775809,"d":0.1})"},
        {"unicode escapes", R"({"u":"\u00e9\u4e2d\u0000","k\u00e9y":1})"},
        {"surrogate pairs", R"({"s":"\ud83d\ude00","lone":"\ud800","low":"\udc00x"})"},
        {"duplicate keys", R"({"a":1,"a":2,"b":{"c":1,"c":[3]}})"},
        {"invalid UTF-8", "{\"x\":\"\xC3\"}"},
        {"UTF-8 text", "{\"x\":\"\xE4\xB8\xAD\xE6\x96\x87\"}"},
        {"byte order mark", "\xEF\xBB\xBF{\"bom\":1}"},
        {"records list", list},
    };
    const QChar spoilers[] = {u'*', u'=', u' ', u'\n', u'-', QChar(0xC1), QChar(0x141), QChar(0xFF0B)};
    const PeerKeys& keys = PeerKeys::defaults();
    int readable = 0;
    for (const InnerCase& c : cases)
        for (int blanks = 0; blanks <= 16; ++blanks) {
            const QByteArray plain = c.plain + QByteArray(blanks, ' ');
            const QString text = QString::fromLatin1(
                PeerCipher::toBase64(*PeerCipher::bodyEncrypt(plain, keys.bodyKey.toUtf8(), keys.bodyIv.toUtf8())));
            const QByteArray body = bodyWithText(text);
            ASSERT_EQ(clientEnvelope(body), brokerEnvelope(body)) << c.what << " + " << blanks;
            readable += !brokerEnvelope(body).isEmpty();
            const qsizetype n = text.size();
            for (qsizetype at : {qsizetype(0), qsizetype(15), qsizetype(16), qsizetype(17), n / 2, n - 5, n - 2, n - 1}) {
                for (QChar spoiler : spoilers) {
                    QString bad = text;
                    bad[at] = spoiler;
                    EXPECT_EQ(clientEnvelope(bodyWithText(bad)), brokerEnvelope(bodyWithText(bad)))
                        << c.what << " + " << blanks << " at " << at << " " << int(spoiler.unicode());
                }
                // Another alphabet character: the cipher text is read, its plain text garbled.
                QString flipped = text;
                flipped[at] = flipped[at] == u'A' ? u'B' : u'A';
                EXPECT_EQ(clientEnvelope(bodyWithText(flipped)), brokerEnvelope(bodyWithText(flipped)))
                    << c.what << " + " << blanks << " flipped at " << at;
            }
            // The padding dropped, doubled, or one character short.
            for (const QString& bad : {QString(text).remove(u'='), text + QStringLiteral("=="), text.chopped(1)})
                EXPECT_EQ(clientEnvelope(bodyWithText(bad)), brokerEnvelope(bodyWithText(bad))) << c.what << " + " << blanks;
        }
    // The table reaches the readable envelopes, not only refusals.
    EXPECT_GT(readable, 100);
}

struct FieldCase { qint64 code; bool email, phone, verification, password, nickname; };

TEST(UserErrorCodes, EachCodeBelongsToItsFields)
{
    const FieldCase cases[] = {
        {10035, true, false, false, false, false}, {10041, true, false, false, false, false},
        {10201, true, false, false, false, false}, {10052, true, true, false, false, false},
        {10006, false, true, false, false, false}, {10200, false, true, false, false, false},
        {10026, false, true, false, false, false}, {10036, false, false, true, false, false},
        {10037, false, false, true, false, false}, {10031, false, false, false, true, false},
        {20002, false, false, false, true, false}, {10103, false, false, false, true, false},
        {10059, false, false, false, false, true}, {40002, false, false, false, false, true},
        {40003, false, false, false, false, true}, {40004, false, false, false, false, true},
        {40001, false, false, false, false, false}, {40005, false, false, false, false, false},
        {10038, false, false, false, false, false}, {0, false, false, false, false, false},
    };
    for (const FieldCase& c : cases) {
        EXPECT_EQ(UserErrorCode::errorCode_Email(c.code), c.email) << c.code;
        EXPECT_EQ(UserErrorCode::errorCode_Phone(c.code), c.phone) << c.code;
        EXPECT_EQ(UserErrorCode::errorCode_Code(c.code), c.verification) << c.code;
        EXPECT_EQ(UserErrorCode::errorCode_Pwd(c.code), c.password) << c.code;
        EXPECT_EQ(UserErrorCode::errorCode_Nickname(c.code), c.nickname) << c.code;
    }
}

} // namespace
