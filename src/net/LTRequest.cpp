#include "net/LTRequest.h"

#include "foundation/Base64Codec.h"
#include "foundation/NSData_LTEncryption.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/LTUtils.h"
#include "net/LTHttpSession.h"
#include "net/LTJsonWriter.h"
#include "net/NetInfoManager.h"
#include "platform/Clock.h"
#include "platform/CurrentUser.h"
#include "platform/DeploySettings.h"
#include "platform/Scheduler.h"

#include <QDateTime>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

#include <openssl/evp.h>

#include <cstring>
#include <memory>

namespace {

const QStringList kApiContentTypes{QStringLiteral("application/json"), QStringLiteral("text/json"),
                                   QStringLiteral("text/javascript"), QStringLiteral("text/html")};
const QStringList kOtherContentTypes = kApiContentTypes + QStringList{QStringLiteral("text/plain")};

void completeLater(LTResponseBlock finish, const LTResponse& response)
{
    if (!finish) return;
    MainQueue::async([finish = std::move(finish), response] { finish(response); });
}

// The offline guard's answer: the tip over the front window, then "-1009" with the tip's text.
void refuseOffline(LTResponseBlock finish)
{
    const QString tip = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_23"));
    NSView_SaveImg::lt_showTips(LTPublicData::sharedData().frontWinView(), tip);
    completeLater(std::move(finish), LTResponse::responseNotConnected(tip));
}

void call(const LTResponseBlock& finish, const LTResponse& response)
{
    if (finish) finish(response);
}

QByteArray toBase64(const QByteArray& bytes)
{
    QByteArray text(Base64Codec::encodedLength(bytes.size()), Qt::Uninitialized);
    Base64Codec::encode(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), text.data());
    return text;
}

// The signature of an envelope: MD5 over "data=<data>&timestamp=<t>", in lower-case hexadecimal;
// empty when the library offers no MD5 (a FIPS-mode OpenSSL).
QByteArray md5Signature(QByteArrayView data, QByteArrayView t)
{
    struct Free {
        void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
    };
    const std::unique_ptr<EVP_MD_CTX, Free> ctx(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) return QByteArray();
    for (QByteArrayView part : {QByteArrayView("data="), data, QByteArrayView("&timestamp="), t})
        EVP_DigestUpdate(ctx.get(), part.data(), size_t(part.size()));
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}

LTRequest::SignatureDigest g_signatureDigest = md5Signature;

constexpr qsizetype kSignatureLength = 32;

// The envelope's "sign", or an empty text when no signature of the expected 32 digits can be had.
QByteArray signatureOf(QByteArrayView data, const QByteArray& t)
{
    QByteArray sign = g_signatureDigest(data, t);
    return sign.size() == kSignatureLength ? sign : QByteArray();
}

// The answer to a request that could not be signed: nothing was sent.
LTResponse unsignedFailure()
{
    return LTResponse::responseFailed(LTHttpSession::kErrorUnknown,
                                      QStringLiteral("the request could not be signed: MD5 is not available"));
}

// The signed envelope as bytes: Base64, decimal digits and hexadecimal digits only, so its JSON
// needs no escaping.
struct Envelope {
    QByteArray t;
    QByteArray data;
    QByteArray sign;

    QVariantMap toMap() const
    {
        return QVariantMap{{QStringLiteral("t"), QString::fromLatin1(t)},
                           {QStringLiteral("data"), QString::fromLatin1(data)},
                           {QStringLiteral("sign"), QString::fromLatin1(sign)}};
    }
};

Envelope signedEnvelope(const QByteArray& data)
{
    Envelope e;
    e.t = NSDate_LT::curMSString().toLatin1();
    e.data = data;
    e.sign = signatureOf(data, e.t);
    return e;
}

// The pretty-printed JSON of the parameters (the same bytes as lt_toJsonData), enciphered in place.
std::optional<QByteArray> cipherFor(const QVariantMap& parameters)
{
    const auto& settings = DeploySettings::shared();
    return NSData_LTEncryption::AES128_CFB_Encrypt_WithKey(LTJsonWriter::indented(parameters),
                                                           settings.string(QStringLiteral("bodyKey")),
                                                           settings.string(QStringLiteral("bodyIv")));
}

// The answer to a request whose body could not be enciphered (the body key or IV cannot be used):
// nothing was sent.
LTResponse uncipheredFailure()
{
    return LTResponse::responseFailed(LTHttpSession::kErrorUnknown,
                                      QStringLiteral("the request could not be enciphered: the body cipher cannot be set up"));
}

Envelope envelopeFor(const QByteArray& cipher) { return signedEnvelope(toBase64(cipher)); }

// The POST body {"t":"<t>","data":"<data>","sign":"<sign>"}, with the Base64 written straight into
// it and signed where it lies: large bodies are built without a copy of the text. Empty when it
// cannot be signed.
QByteArray envelopeJsonFor(const QByteArray& cipher)
{
    const QByteArray t = NSDate_LT::curMSString().toLatin1();
    const qsizetype dataLength = Base64Codec::encodedLength(cipher.size());
    static constexpr QByteArrayView kHead(R"({"t":")"), kData(R"(","data":")"), kSign(R"(","sign":")"), kTail("\"}");
    QByteArray json(kHead.size() + t.size() + kData.size() + dataLength + kSign.size() + kSignatureLength + kTail.size(),
                    Qt::Uninitialized);
    char* o = json.data();
    auto put = [&o](QByteArrayView bytes) {
        std::memcpy(o, bytes.data(), size_t(bytes.size()));
        o += bytes.size();
    };
    put(kHead);
    put(t);
    put(kData);
    char* const data = o;
    o = Base64Codec::encode(reinterpret_cast<const uchar*>(cipher.constData()), cipher.size(), o);
    put(kSign);
    const QByteArray sign = signatureOf(QByteArrayView(data, dataLength), t);
    if (sign.isEmpty()) return QByteArray();
    put(sign);
    put(kTail);
    return json;
}

// A query of the envelope's three members; Base64's "+", "/" and "=" are escaped.
QString withEnvelopeQuery(const QString& address, const Envelope& e)
{
    QString query = address;
    query += address.contains(u'?') ? u'&' : u'?';
    query += QStringLiteral("data=") + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(e.data)));
    query += QStringLiteral("&sign=") + QString::fromLatin1(e.sign);
    query += QStringLiteral("&t=") + QString::fromLatin1(e.t);
    return query;
}

QString formFieldText(const QVariant& value)
{
    const int type = value.typeId();
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantList)
        return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    if (type == QMetaType::Bool) return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return value.toString();
}

} // namespace

void LTRequest::baseAuthPost(const QString& url, const QVariantMap& parameters, LTResponseBlock finish)
{
    baseReq(url, parameters, true, QString(), false, 0, std::move(finish));
}

void LTRequest::basePost(const QString& url, const QVariantMap& parameters, LTResponseBlock finish)
{
    baseReq(url, parameters, true, QString(), false, 0, std::move(finish));
}

void LTRequest::baseAuthGet(const QString& url, const QVariantMap& parameters, LTResponseBlock finish)
{
    baseReq(url, parameters, false, QString(), false, 0, std::move(finish));
}

void LTRequest::baseGet(const QString& url, const QVariantMap& parameters, LTResponseBlock finish)
{
    baseReq(url, parameters, false, QString(), false, 0, std::move(finish));
}

void LTRequest::baseGet(const QString& url, double timeout, const QVariantMap& parameters, LTResponseBlock finish)
{
    baseReq(url, parameters, timeout, false, QString(), false, QString(), 0, std::move(finish));
}

void LTRequest::baseGet(const QString& url, const QVariantMap& parameters, const QString& cookie, int encryptType,
                        LTResponseBlock finish)
{
    baseReq(url, parameters, false, cookie, false, encryptType, std::move(finish));
}

void LTRequest::basePost(const QString& url, const QVariantMap& parameters, const QString& cookie, int encryptType,
                         LTResponseBlock finish)
{
    baseReq(url, parameters, true, cookie, false, encryptType, std::move(finish));
}

void LTRequest::baseReq(const QString& url, const QVariantMap& parameters, bool isPost, const QString& cookie,
                        bool responseHeads, int encryptType, LTResponseBlock finish)
{
    baseReq(url, parameters, kDefaultTimeout, isPost, cookie, responseHeads, QString(), encryptType, std::move(finish));
}

void LTRequest::baseAuth(const QString& url, const QVariantMap& parameters, const QString& imagePath, LTResponseBlock finish)
{
    baseReq(url, parameters, kDefaultTimeout, true, QString(), false, imagePath, 0, std::move(finish));
}

bool LTRequest::isOffline()
{
    const NetInfoManager* info = LTPublicData::sharedData().netInfo;
    return info && !info->hasNet && !info->netStatusStr.isEmpty();
}

void LTRequest::refuse(LTResponseBlock finish) { completeLater(std::move(finish), LTResponse::responseRefused()); }

void LTRequest::baseReq(const QString& url, const QVariantMap& parameters, double timeoutInterval, bool isPost,
                        const QString& cookie, bool responseHeads, const QString& imagePath, int encryptType,
                        LTResponseBlock finish)
{
    Q_UNUSED(imagePath)
    Q_UNUSED(encryptType)
    const QString address = NSString_LTABStr::urlFormat(url);
    if (isOffline()) {
        refuseOffline(std::move(finish));
        return;
    }
    QVariantMap params = parameters;
    addDefaultParameters(params);

    // The envelope goes in the body of a POST and in the query of a GET; without its enciphered
    // "data" or unsigned, nothing is sent.
    const auto cipher = cipherFor(params);
    if (!cipher) {
        completeLater(std::move(finish), uncipheredFailure());
        return;
    }
    const QByteArray body = isPost ? envelopeJsonFor(*cipher) : QByteArray();
    const Envelope query = isPost ? Envelope() : envelopeFor(*cipher);
    if (isPost ? body.isEmpty() : query.sign.isEmpty()) {
        completeLater(std::move(finish), unsignedFailure());
        return;
    }
    const auto target = LTHttpSession::webUrl(isPost ? address : withEnvelopeQuery(address, query));
    if (!target) {
        completeLater(std::move(finish), LTResponse::responseFailed(LTHttpSession::kErrorUnsupportedURL));
        return;
    }
    QNetworkRequest request = LTHttpSession::request(*target);
    if (!cookie.isNull()) request.setRawHeader(QByteArrayLiteral("Cookie"), cookie.toUtf8());
    const QByteArray language = WQLanguage::curLanguage().toUtf8();
    QNetworkReply* reply = nullptr;
    if (isPost) {
        request.setRawHeader(QByteArrayLiteral("language"), language);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        reply = LTHttpSession::manager().post(request, body);
    } else {
        // The enveloped GET has always named this header so; the server reads it under that name.
        request.setRawHeader(QByteArrayLiteral("languange"), language);
        reply = LTHttpSession::manager().get(request);
    }
    LTHttpSession::watch(reply, effectiveTimeout(timeoutInterval),
                         [isPost, responseHeads, sent = CurrentUser::SessionStamp::now(),
                          finish = std::move(finish)](const LTHttpResult& result) {
        // A reply to a request sent for a user belongs to that session: after a logout or another
        // login it completes as refused, so nothing of it reaches the next user.
        if (sent.stale()) return call(finish, LTResponse::responseRefused());
        if (result.errorCode != 0) return call(finish, LTResponse::responseFailed(result.errorCode));
        QVariant body;
        if (const qint64 error = LTHttpSession::decodeJson(result, kApiContentTypes, &body))
            return call(finish, LTResponse::responseFailed(error));
        if (isPost) return call(finish, LTResponse::responseWithObj(body));
        LTResponse response = LTResponse::responseWithDict(body);
        if (responseHeads) response.setAllHeaderFields(result.headerFields);
        call(finish, response);
    });
}

void LTRequest::baseOtherGet(const QString& url, LTResponseBlock finish)
{
    baseOtherReq(url, QVariantMap(), false, std::move(finish));
}

void LTRequest::baseOtherReq(const QString& url, const QVariantMap& parameters, bool isPost, LTResponseBlock finish)
{
    const QString address = NSString_LTABStr::urlFormat(url);
    const auto target = LTHttpSession::webUrl(isPost ? address : NSString_LTABStr::lt_urlAppendDict(address, parameters));
    if (!target) {
        completeLater(std::move(finish), LTResponse::responseFailed(LTHttpSession::kErrorUnsupportedURL));
        return;
    }
    const QNetworkRequest request = LTHttpSession::request(*target);
    QNetworkReply* reply = nullptr;
    if (isPost) {
        auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
            QHttpPart part;
            QString name = it.key();
            name.replace(u'"', QStringLiteral("%22"));
            part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
            part.setBody(formFieldText(it.value()).toUtf8());
            form->append(part);
        }
        reply = LTHttpSession::manager().post(request, form);
        form->setParent(reply);
    } else {
        reply = LTHttpSession::manager().get(request);
    }
    LTHttpSession::watch(reply, kDefaultTimeout, [finish = std::move(finish)](const LTHttpResult& result) {
        if (result.errorCode != 0) return call(finish, LTResponse::responseFailed(result.errorCode));
        QVariant body;
        if (const qint64 error = LTHttpSession::decodeJson(result, kOtherContentTypes, &body))
            return call(finish, LTResponse::responseFailed(error));
        call(finish, LTResponse::responseWithObj(body));
    });
}

void LTRequest::addDefaultParameters(QVariantMap& parameters)
{
    parameters.insert(QStringLiteral("device"), 4);
    parameters.insert(QStringLiteral("sourceId"), 10);
    parameters.insert(QStringLiteral("language"), WQLanguage::curLanguage());
    parameters.insert(QStringLiteral("market"), QStringLiteral("pc_website"));
    parameters.insert(QStringLiteral("v"), appVersionString());
    parameters.insert(QStringLiteral("deviceId"), LTUtils::idfa());
    parameters.insert(QStringLiteral("timeZoneOffset"), QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).offsetFromUtc());
    const QString uuid = LTUser::userId();
    if (NSString_LTABStr::lt_notemptyString(uuid)) parameters.insert(QStringLiteral("uuid"), uuid);
    const QString tradeToken = LTUser::tradeToken();
    if (NSString_LTABStr::lt_notemptyString(tradeToken)) parameters.insert(QStringLiteral("tradeToken"), tradeToken);
}

QVariantMap LTRequest::addAuth(const QVariantMap& parameters)
{
    const auto cipher = cipherFor(parameters);
    if (!cipher) return {};
    const Envelope e = envelopeFor(*cipher);
    return e.sign.isEmpty() ? QVariantMap() : e.toMap();
}

QVariantMap LTRequest::addSign(const QString& data)
{
    const Envelope e = signedEnvelope(data.toUtf8());
    return e.sign.isEmpty() ? QVariantMap() : e.toMap();
}

void LTRequest::setSignatureDigest(SignatureDigest digest) { g_signatureDigest = digest ? digest : md5Signature; }

QByteArray LTRequest::envelopeBody(const QVariantMap& parameters)
{
    const auto cipher = cipherFor(parameters);
    return cipher ? envelopeJsonFor(*cipher) : QByteArray();
}
