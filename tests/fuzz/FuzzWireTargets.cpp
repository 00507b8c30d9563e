// Fuzzed entry points for what arrives over the wire: reply bodies, ciphers, push frames, links,
// the quote feed's control frames and transport list, start-up replies, credentials and gzip.
#include "FuzzTargets.h"

#include "foundation/NSData_LTEncryption.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSObject_LTJson.h"
#include "foundation/NSString_LTABStr.h"
#include "model/LTUser.h"
#include "model/QuoteLineReader.h"
#include "net/DomainConfig.h"
#include "net/LFCGzipUtility.h"
#include "net/LTHttpSession.h"
#include "net/LTResponse.h"
#include "net/QuoteFrameBuffer.h"
#include "net/QuoteTcpConnection.h"
#include "net/SocketConfigMo.h"
#include "net/SocketManager.h"
#include "net/SocketServer.h"
#include "net/WQSocketPushServer.h"
#include "platform/DeploySettings.h"
#include "shell/AwsSigV4.h"
#include "shell/OSSCredentialProvider.h"
#include "shell/PushNoticeCenter.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/BaseWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUtf8StringView>

using FuzzTargets::fail;
using NSDictionary_SafeObject::arrayFoKey;
using NSDictionary_SafeObject::dictionaryFoKey;
using NSDictionary_SafeObject::stringFoKey;

namespace {

QByteArray fuzzWireTargetsBytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The bytes as text when they are valid UTF-8.
std::optional<QString> utf8Of(const QByteArray& bytes)
{
    if (!QUtf8StringView(bytes).isValidUtf8()) return std::nullopt;
    return QString::fromUtf8(bytes);
}

QString setting(const char* key) { return DeploySettings::shared().string(QLatin1String(key)); }

// A body as the HTTP layer hands it over: JSON of an object or an array, or an error code.
std::optional<QVariant> decodedBody(const QByteArray& body)
{
    LTHttpResult result;
    result.status = 200;
    result.body = body;
    result.mimeType = QByteArrayLiteral("application/json");
    QVariant decoded;
    if (LTHttpSession::decodeJson(result, {QStringLiteral("application/json")}, &decoded) != 0) return std::nullopt;
    return decoded;
}

void expectConsistent(const LTResponse& r)
{
    if (r.isParseError() && (r.success() || r.code() != LTResponse::kParseErrorCode)) fail();
    if (!r.resDict().isEmpty() && r.data().typeId() != QMetaType::QVariantMap) fail();
    if (!r.resArr().isEmpty() && r.data().typeId() != QMetaType::QVariantList) fail();
}

// The body cipher: enciphering and deciphering gives the bytes back; deciphering any bytes and
// enciphering again gives back what was kept of them, and a whole cipher text of blocks (a padding
// that was not valid stays part of the plain text).
void exerciseBodyCipher(const QByteArray& bytes, const QString& key, const QString& iv)
{
    const auto cipher = NSData_LTEncryption::AES128_CFB_Encrypt_WithKey(bytes, key, iv);
    if (!cipher || cipher->size() != (bytes.size() / 16 + 1) * 16) fail();
    const auto plain = NSData_LTEncryption::AES128_CFB_Decrypt_WithKey(*cipher, key, iv);
    if (!plain || *plain != bytes) fail();
    const auto opened = NSData_LTEncryption::AES128_CFB_Decrypt_WithKey(bytes, key, iv);
    if (!opened) fail();
    const auto closed = NSData_LTEncryption::AES128_CFB_Encrypt_WithKey(*opened, key, iv);
    if (!closed || closed->left(opened->size()) != bytes.left(opened->size())) fail();
    if (bytes.size() % 16 == 0 && !closed->startsWith(bytes)) fail();
}

void exerciseStringCipher(const QByteArray& bytes, const QString& key, const QString& iv)
{
    const auto cipher = NSData_LTEncryption::AES128_CBC_Encrypt_WithKey(bytes, key, iv);
    if (!cipher || cipher->size() % 16 != 0) fail();
    const auto plain = NSData_LTEncryption::AES128_CBC_Decrypt_WithKey(*cipher, key, iv);
    if (!plain || *plain != bytes) fail();
    // A cipher text that deciphers (its padding valid) is what enciphering the plain text gives.
    if (const auto opened = NSData_LTEncryption::AES128_CBC_Decrypt_WithKey(bytes, key, iv)) {
        const auto closed = NSData_LTEncryption::AES128_CBC_Encrypt_WithKey(*opened, key, iv);
        if (!closed || *closed != bytes) fail();
    }
}

void exerciseTextCiphers(const QByteArray& bytes)
{
    const QString latin1 = QString::fromLatin1(bytes);
    NSString_LTABStr::AES128_CFB_Decrypt(latin1);
    NSString_LTABStr::AES128_CBC_Decrypt(latin1);
    if (const auto decoded = NSString_LTABStr::lt_base64DecodeStrict(latin1)) {
        const auto again = NSString_LTABStr::lt_base64DecodeStrict(QString::fromLatin1(decoded->toBase64()));
        if (!again || *again != *decoded) fail();
    }
    const auto text = utf8Of(bytes);
    if (!text) return;
    for (const auto& [encrypt, decrypt] :
         {std::pair{&NSString_LTABStr::AES128_CFB_Encrypt, &NSString_LTABStr::AES128_CFB_Decrypt},
          std::pair{&NSString_LTABStr::AES128_CBC_Encrypt, &NSString_LTABStr::AES128_CBC_Decrypt}}) {
        const auto cipher = encrypt(*text);
        if (!cipher) fail();
        const auto plain = decrypt(*cipher);
        if (!plain || *plain != *text) fail();
    }
}

// Writing a record back and reading it again gives the same dictionary.
template <class T>
void fuzzWireTargetsExpectStableRoundTrip(const T& mo)
{
    const QVariantMap once = mo.objToDict();
    if (T::objWithDict(once)->objToDict() != once) fail();
}

void dropPostedTo(QObject* receiver)
{
    QCoreApplication::removePostedEvents(receiver);
    QCoreApplication::sendPostedEvents();
}

// What the notice dispatcher reads from a payload before it acts: the link and its parameters.
void readNoticePayload(const QVariantMap& payload)
{
    const QString link = PushNoticeCenter::linkOfPayload(payload);
    if (SchemeCenter::isInAppLink(link)) {
        NSString_LTABStr::urlParmer(link.trimmed());
        NSString_LTABStr::urlFromScheme(link.trimmed());
    }
    // A payload without a link runs its type's own action in full (windows are only recorded).
    if (link.isEmpty()) PushNoticeCenter::receivePushChannelNotice(payload);
}

// The words and parameters the in-app link dispatcher reads.
const char* const kLinkWords[] = {"newOrder", "showDialog", "webView", "browser", "copyOrder", "setReminder",
                                  "directGoCashin", "profileDocument", "mission", "trade", "hold", "copy"};
const char* const kLinkParams[] = {"code", "place", "credit", "type", "name", "amount", "taskType", "productType",
                                   "rechargeSource", "source", "sourceOfEntry", "basictab", "direction",
                                   "copyId", "packageId", "testPlanType", "url"};

void exerciseUrlHelpers(const QString& text)
{
    using namespace NSString_LTABStr;
    const QVariantMap params = urlParmer(text);
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (it.key().isEmpty()) continue;
        const QString value = urlParmerWithKey(text, it.key());
        if (!value.isEmpty() && value != it.value().toString()) fail();
    }
    const QString target = urlFromScheme(text);
    if (!target.isNull() && !text.contains(QLatin1String("url="))) fail();
    // The two full encodings come back through the decoder.
    if (urlDecoding(urlEncoding1(text)) != text) fail();
    if (urlDecoding(urlEncode(text).replace(u'+', u' ')) != text) fail();
    urlEncoding(text);
    urlFormat(text);
    urlDecoding(text);
    lt_toURL(text);
    lt_toURLRequest(text);
    LTHttpSession::webUrl(text);
    const QString appended = lt_urlAppendDict(text, {{QStringLiteral("k"), text}, {QStringLiteral("v"), 1}});
    if (!appended.startsWith(text)) fail();
}

} // namespace

namespace FuzzTargets {

int replyEnvelope(const uint8_t* data, size_t size)
{
    initialise();
    const QByteArray bytes = fuzzWireTargetsBytesOf(data, size);
    // As a reply body of a POST (dictionary or array) and of a GET (dictionary only).
    if (const auto body = decodedBody(bytes)) {
        expectConsistent(LTResponse::responseWithObj(*body));
        expectConsistent(LTResponse::responseWithDict(*body));
        expectConsistent(LTResponse::responseWithArray(*body));
    }
    expectConsistent(LTResponse::responseWithData(bytes));
    // As the text of "data": Base64 of the body cipher, or not.
    expectConsistent(LTResponse::responseWithDict(QVariantMap{{QStringLiteral("data"), QString::fromLatin1(bytes)}}));

    // As the enciphered envelope's plain text: the reply reads as exactly that object, or as nothing.
    const QString key = setting("bodyKey"), iv = setting("bodyIv");
    const auto cipher = NSData_LTEncryption::AES128_CFB_Encrypt_WithKey(bytes, key, iv);
    if (!cipher) fail();
    const LTResponse wrapped =
        LTResponse::responseWithDict(QVariantMap{{QStringLiteral("data"), QString::fromLatin1(cipher->toBase64())}});
    expectConsistent(wrapped);
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    const bool isObject = err.error == QJsonParseError::NoError && doc.isObject() && utf8Of(bytes);
    if (wrapped.rawDict() != (isObject ? doc.object().toVariantMap() : QVariantMap())) fail();

    exerciseBodyCipher(bytes, key, iv);
    // A key of each length the body cipher takes, from the input itself.
    const QString inputKey = QString::fromLatin1(bytes.left(32).toHex());
    for (qsizetype length : {16, 24, 32})
        if (inputKey.size() >= length) exerciseBodyCipher(bytes, inputKey.left(length), inputKey);
    if (NSData_LTEncryption::AES128_CFB_Operation(bytes, 2, key, iv)) fail();
    exerciseStringCipher(bytes, setting("stringKey"), setting("stringIv"));
    exerciseStringCipher(bytes, inputKey, QString::fromLatin1(bytes));
    exerciseTextCiphers(bytes);

    for (quint32 block : {1u, 8u, 16u, 255u})
        if (NSData_LTEncryption::deleteData(NSData_LTEncryption::fullData(bytes, block), block) != bytes) fail();
    NSData_LTEncryption::deleteData(bytes, 16);
    if (NSData_LTEncryption::MD5String(bytes).size() != 32) fail();
    return 0;
}

// Closes the windows a frame opened, as their user would (those released when closed go away): a
// fuzz run has no user to close them, and each loss-compensation notice opens a window of its own.
void closeWindowsOpenedSince(const QList<QWidget*>& before)
{
    QList<QPointer<QWidget>> opened;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!before.contains(w)) opened.append(w);
    for (const QPointer<QWidget>& w : opened) {
        if (!w) continue;
        if (auto* window = qobject_cast<BaseWindow*>(w.data()); window && window->isVisible()) window->hideAction();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int pushMessage(const uint8_t* data, size_t size)
{
    initialise();
    const QList<QWidget*> windowsBefore = QApplication::topLevelWidgets();
    const QByteArray bytes = fuzzWireTargetsBytesOf(data, size);
    WQSocketPushServer& push = WQSocketPushServer::sharedSocketServe();
    // A text frame as the WebSocket hands it over.
    const QString frame = QString::fromUtf8(bytes);
    push.analyticData(frame);
    push.destoryHeartbeat();
    // The notice's hand-over to the dispatcher runs below, without the links that open pages.
    dropPostedTo(&push);

    const QString text = QString(frame).remove(QStringLiteral("$_"));
    bool isObject = false;
    const QVariantMap message = NSObject_LTJson::lt_jsonStringToDictonary(text, &isObject);
    if (isObject) {
        const QVariant inner = message.value(QStringLiteral("data"));
        bool parsed = inner.typeId() == QMetaType::QVariantMap;
        const QVariantMap payload =
            parsed ? inner.toMap() : NSObject_LTJson::lt_jsonStringToDictonary(inner.toString(), &parsed);
        if (parsed) readNoticePayload(payload);
        readNoticePayload(message);
    }
    // The same text as a remote notice's user info.
    const QVariantMap userInfo = PushNoticeCenter::payloadOfUserInfo({{QStringLiteral("data"), text}});
    PushNoticeCenter::linkOfPayload(userInfo);
    PushNoticeCenter::payloadOfUserInfo(message);
    dropPostedTo(&push);
    closeWindowsOpenedSince(windowsBefore);
    // The records of windows asked for, which tests read, do not pile up over a run.
    WindowCenter::clearOpened();
    return 0;
}

int appLink(const uint8_t* data, size_t size)
{
    initialise();
    const QByteArray bytes = fuzzWireTargetsBytesOf(data, size);
    for (const QString& link : {QString::fromUtf8(bytes), QStringLiteral("qorvexvantro://") + QString::fromUtf8(bytes)}) {
        const bool ours = SchemeCenter::isZMScheme(link);
        SchemeCenter::isInAppLink(link);
        for (const char* word : kLinkWords) {
            const QString w = QLatin1String(word);
            if (SchemeCenter::schemeCheck_eqStr(w, link) && !SchemeCenter::schemeCheck_prefixStr(w, link)) fail();
            if (SchemeCenter::schemeCheck_prefixStr(w, link) && !ours) fail();
        }
        exerciseUrlHelpers(link);
        if (link.trimmed() != link) exerciseUrlHelpers(link.trimmed());
        for (const char* name : kLinkParams) NSString_LTABStr::urlParmerWithKey(link.trimmed(), QLatin1String(name));
    }
    return 0;
}

int controlFrame(const uint8_t* data, size_t size)
{
    initialise();
    const QByteArray bytes = fuzzWireTargetsBytesOf(data, size);
    SocketServer& feed = SocketServer::sharedSocketServe();
    QuoteFrameBuffer buffer;
    QuoteLineReader reader(QuoteLineReader::Transport::Tcp);
    for (const QByteArray& raw : buffer.append(bytes)) {
        const auto frame = QuoteTcpConnection::frameOf(raw, reader);
        if (!frame) continue;
        if (frame->isControl == bool(frame->quote)) fail();
        if (frame->isControl) feed.receiveControl(frame->control);
    }
    // A run of refusals ends in the failover, posted to the feed; nothing is connected while logged out.
    dropPostedTo(&feed);
    if (feed.conneted) fail();
    feed.resetRunState();
    return 0;
}

int socketConfig(const uint8_t* data, size_t size)
{
    initialise();
    const QByteArray bytes = fuzzWireTargetsBytesOf(data, size);
    SocketManager& manager = SocketManager::sharedSocketServe();
    const QVariant value = QJsonDocument::fromJson(bytes).toVariant();
    const QVariantList entries = value.typeId() == QMetaType::QVariantList
                                     ? value.toList()
                                     : arrayFoKey(value.toMap(), QStringLiteral("quoConnMethod"));
    manager.setQuoConnMethod(entries);
    if (manager.configs().size() > entries.size()) fail();
    for (qsizetype i = 0; i <= manager.configs().size(); ++i) {
        SocketManager::getHost();
        SocketManager::getHostUrl();
        // A port the feed connects to is one, never a number cut to another.
        const int port = SocketManager::getPort();
        if (port < 1 || port > 65535) fail();
        SocketManager::getToken();
        SocketManager::rtcJson(QStringLiteral("QORVEX|EURUSD,"), false);
        SocketManager::nextSocket();
    }
    for (const auto& config : manager.configs()) {
        fuzzWireTargetsExpectStableRoundTrip(*config);
        if (config->isWS() != (config->type == 2)) fail();
    }

    // The input as a quote token: the entry carrying it gives it back deciphered.
    if (const auto token = utf8Of(bytes)) {
        const auto cipher = NSString_LTABStr::AES128Encrypt(*token);
        if (!cipher) fail();
        manager.setQuoConnMethod({QVariantMap{{QStringLiteral("k"), QString::fromLatin1(cipher->toUtf8().toBase64())},
                                              {QStringLiteral("url"), QStringLiteral("127.0.0.1")},
                                              {QStringLiteral("type"), 1}}});
        if (SocketManager::getToken() != *token) fail();
    }
    manager.resetRunState();
    dropPostedTo(&SocketServer::sharedSocketServe());
    return 0;
}

int startupReply(const uint8_t* data, size_t size)
{
    initialise();
    const QByteArray bytes = fuzzWireTargetsBytesOf(data, size);
    const auto body = decodedBody(bytes);
    if (!body) return 0;
    const LTResponse response = LTResponse::responseWithDict(*body);
    // The start-up reply.
    if (response.success()) LTUser::applyStartupReply(response.resDict());
    LTUser::feedbackUrl();
    LTUser::profileUrl();
    LTUser::ossBucketNameValue();
    // The IP lookup's country code chooses the region of the region list.
    DomainConfig& domains = DomainConfig::sharedData();
    const DomainConfig before = domains;
    domains.countryCode = stringFoKey(response.rawDict(), QStringLiteral("countryCode"));
    const QVariantList regions = arrayFoKey(response.rawDict(), QStringLiteral("regions"));
    domains.configDomainData(regions);
    for (const QVariant& region : regions) {
        const QVariantMap r = region.toMap();
        DomainConfig::regionListsCountry(stringFoKey(r, QStringLiteral("country")), domains.countryCode);
        DomainConfig::isAcceptableApiHost(stringFoKey(r, QStringLiteral("apiHost")));
    }
    domains.configDomain(response.rawDict());
    for (const QString& url : {domains.mobile_domain_url(), domains.static_domain_url(), domains.market_domain_url(),
                               domains.mpush_domain_url()})
        if (!url.endsWith(u'/')) fail();
    domains.static_domain_url_iOS();
    domains = before;
    SocketManager::sharedSocketServe().resetRunState();
    dropPostedTo(&SocketServer::sharedSocketServe());
    QCoreApplication::sendPostedEvents();
    return 0;
}

int ossCredentials(const uint8_t* data, size_t size)
{
    initialise();
    const QByteArray bytes = fuzzWireTargetsBytesOf(data, size);
    const auto credentials = OSSCredentialProvider::parseReply(bytes);
    if (!credentials) return 0;
    if (credentials->accessKeyId.isEmpty() || credentials->secretAccessKey.isEmpty()
        || credentials->sessionToken.isEmpty())
        fail();
    AwsSigV4::Request request;
    request.method = QByteArrayLiteral("PUT");
    request.path = QStringLiteral("/bucket/drawTool/") + credentials->accessKeyId;
    request.query = {{credentials->sessionToken, credentials->secretAccessKey}};
    request.headers = {{QByteArrayLiteral("x-amz-security-token"), credentials->sessionToken.toUtf8()},
                       {QByteArrayLiteral("Host"), QByteArrayLiteral("oss.example")}};
    request.payloadHash = AwsSigV4::sha256Hex(bytes);
    const QByteArray date = AwsSigV4::amzDate(QDateTime::fromMSecsSinceEpoch(credentials->expirationMs, Qt::UTC));
    const QByteArray authorization = AwsSigV4::authorization(request, credentials->accessKeyId,
                                                             credentials->secretAccessKey, date,
                                                             QStringLiteral("ap-southeast-1"), QStringLiteral("s3"));
    if (!authorization.startsWith("AWS4-HMAC-SHA256 ")) fail();
    return 0;
}

int gzip(const uint8_t* data, size_t size)
{
    initialise();
    const QByteArray bytes = fuzzWireTargetsBytesOf(data, size);
    LFCGzipUtility::ungzipData(bytes);
    const auto packed = LFCGzipUtility::gzipData(bytes);
    if (bytes.isEmpty()) return packed ? (fail(), 0) : 0;
    if (!packed) fail();
    const auto unpacked = LFCGzipUtility::ungzipData(*packed);
    if (!unpacked || *unpacked != bytes) fail();
    // A stream cut short is refused, never read as the whole.
    if (LFCGzipUtility::ungzipData(packed->left(packed->size() - 1))) fail();
    return 0;
}

} // namespace FuzzTargets
