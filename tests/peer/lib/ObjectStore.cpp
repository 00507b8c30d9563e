#include "ObjectStore.h"

#include "HttpListener.h"

#include <QDateTime>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMap>
#include <QRandomGenerator>
#include <QTimeZone>
#include <QUrlQuery>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace {

constexpr qint64 kAllowedSkewMs = 15 * 60 * 1000;

QByteArray sha256(const QByteArray& data)
{
    unsigned char out[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()), out);
    return QByteArray(reinterpret_cast<const char*>(out), SHA256_DIGEST_LENGTH);
}

QByteArray hmacSha256(const QByteArray& key, const QByteArray& data)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.constData(), int(key.size()), reinterpret_cast<const unsigned char*>(data.constData()),
         size_t(data.size()), out, &length);
    return QByteArray(reinterpret_cast<const char*>(out), int(length));
}

QString randomToken(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    for (char& c : raw) c = char(QRandomGenerator::global()->bounded(256));
    return QString::fromLatin1(raw.toHex());
}

// RFC 3986 encoding of one path segment or query member, as the signing rules want it.
QByteArray encodeStrict(const QByteArray& raw)
{
    static const char* hex = "0123456789ABCDEF";
    QByteArray out;
    for (unsigned char c : raw) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

QByteArray error(const QByteArray& code, const QByteArray& message)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Error><Code>" + code + "</Code><Message>" + message
           + "</Message></Error>";
}

// "AWS4-HMAC-SHA256 Credential=a/b/c/d/e, SignedHeaders=x;y, Signature=z" as its three members.
QMap<QByteArray, QByteArray> authorizationParts(const QByteArray& header)
{
    QMap<QByteArray, QByteArray> parts;
    const QByteArray prefix = "AWS4-HMAC-SHA256 ";
    if (!header.startsWith(prefix)) return parts;
    for (const QByteArray& item : header.mid(prefix.size()).split(',')) {
        const QByteArray t = item.trimmed();
        const int eq = t.indexOf('=');
        if (eq > 0) parts.insert(t.left(eq), t.mid(eq + 1));
    }
    return parts;
}

} // namespace

ObjectStore::ObjectStore(const QString& region, QObject* parent) : QObject(parent), m_region(region) {}

QJsonObject ObjectStore::issueCredentials()
{
    const QString id = QStringLiteral("STS.") + randomToken(8).toUpper();
    Issued issued{randomToken(20), randomToken(32),
                  QDateTime::currentMSecsSinceEpoch() + qint64(m_lifetimeSeconds) * 1000};
    m_issued.insert(id, issued);
    ++m_issuedCount;
    const QString expiration = QDateTime::fromMSecsSinceEpoch(issued.expiresMs, QTimeZone::utc()).toString(Qt::ISODate);
    return QJsonObject{{QStringLiteral("code"), QStringLiteral("0")},
                       {QStringLiteral("data"), QJsonObject{{QStringLiteral("accessKeyId"), id},
                                                            {QStringLiteral("secretAccessKey"), issued.secretAccessKey},
                                                            {QStringLiteral("sessionToken"), issued.sessionToken},
                                                            {QStringLiteral("expiration"), expiration}}}};
}

void ObjectStore::releaseHeldGets()
{
    const QList<HeldGet> held = std::exchange(m_heldGets, {});
    for (const HeldGet& h : held) {
        if (!h.socket || h.socket->state() != QAbstractSocket::ConnectedState) continue;
        if (h.found) h.responder->write(h.body, "application/json", QHttpServerResponder::StatusCode::Ok);
        else h.responder->write(error("NoSuchKey", "no such object"), "application/xml", QHttpServerResponder::StatusCode::NotFound);
    }
}

void ObjectStore::expireAllCredentials()
{
    for (auto& issued : m_issued) issued.expiresMs = 0;
}

QByteArray ObjectStore::object(const QString& bucket, const QString& key) const
{
    return m_objects.value(bucket + u'/' + key);
}

QString ObjectStore::checkSignature(const QHttpServerRequest& request) const
{
    QMap<QByteArray, QByteArray> headers;   // lower-case names
    for (const auto& h : request.headers()) headers.insert(h.first.toLower(), h.second);

    const auto auth = authorizationParts(headers.value("authorization"));
    const QList<QByteArray> credential = auth.value("Credential").split('/');
    if (credential.size() != 5 || credential[4] != "aws4_request" || auth.value("Signature").isEmpty())
        return QStringLiteral("AccessDenied");
    const QString keyId = QString::fromUtf8(credential[0]);
    const auto issued = m_issued.constFind(keyId);
    if (issued == m_issued.constEnd()) return QStringLiteral("InvalidAccessKeyId");
    if (credential[2] != m_region.toUtf8() || credential[3] != "s3") return QStringLiteral("AuthorizationHeaderMalformed");
    if (issued->expiresMs <= QDateTime::currentMSecsSinceEpoch()) return QStringLiteral("ExpiredToken");
    if (headers.value("x-amz-security-token") != issued->sessionToken.toUtf8()) return QStringLiteral("InvalidToken");

    const QByteArray amzDate = headers.value("x-amz-date");
    const QDateTime when = QDateTime::fromString(QString::fromLatin1(amzDate), QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QDateTime whenUtc = when;
    whenUtc.setTimeZone(QTimeZone::utc());
    if (!when.isValid() || credential[1] != amzDate.left(8)
        || qAbs(whenUtc.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch()) > kAllowedSkewMs)
        return QStringLiteral("RequestTimeTooSkewed");

    const QByteArray bodyHash = sha256(request.body()).toHex();
    if (headers.value("x-amz-content-sha256") != bodyHash) return QStringLiteral("XAmzContentSHA256Mismatch");

    // The canonical request, rebuilt from what arrived.
    const QByteArrayList signedNames = auth.value("SignedHeaders").split(';');
    for (const QByteArray& required : {QByteArray("host"), QByteArray("x-amz-date"), QByteArray("x-amz-content-sha256"),
                                       QByteArray("x-amz-security-token")})
        if (!signedNames.contains(required)) return QStringLiteral("AccessDenied");
    QByteArray canonicalHeaders;
    for (const QByteArray& name : signedNames) {
        if (!headers.contains(name)) return QStringLiteral("AccessDenied");
        canonicalHeaders += name + ':' + headers.value(name).simplified() + '\n';
    }
    QByteArrayList segments;
    for (const QByteArray& s : request.url().path(QUrl::FullyDecoded).toUtf8().split('/')) segments << encodeStrict(s);
    QList<QPair<QByteArray, QByteArray>> query;
    for (const auto& [k, v] : QUrlQuery(request.url()).queryItems(QUrl::FullyDecoded))
        query.append({encodeStrict(k.toUtf8()), encodeStrict(v.toUtf8())});
    std::sort(query.begin(), query.end());
    QByteArrayList queryItems;
    for (const auto& [k, v] : query) queryItems << k + '=' + v;

    const QByteArray canonical = "PUT\n" + segments.join('/') + '\n' + queryItems.join('&') + '\n' + canonicalHeaders + '\n'
                                 + auth.value("SignedHeaders") + '\n' + bodyHash;
    const QByteArray scope = credential[1] + '/' + credential[2] + '/' + credential[3] + "/aws4_request";
    const QByteArray toSign = "AWS4-HMAC-SHA256\n" + amzDate + '\n' + scope + '\n' + sha256(canonical).toHex();
    QByteArray key = hmacSha256("AWS4" + issued->secretAccessKey.toUtf8(), credential[1]);
    for (const QByteArray& part : {credential[2], credential[3], QByteArray("aws4_request")}) key = hmacSha256(key, part);
    if (hmacSha256(key, toSign).toHex() != auth.value("Signature")) return QStringLiteral("SignatureDoesNotMatch");
    return QString();
}

void ObjectStore::serve(const QHttpServerRequest& request, QHttpServerResponder& responder)
{
    const QString path = request.url().path(QUrl::FullyDecoded);
    const QString stored = path.mid(1);     // "bucket/key"
    const int slash = stored.indexOf(u'/');
    const bool hasKey = slash > 0 && slash < stored.size() - 1;
    Attempt attempt{QString(), path, 0, QString()};
    auto answer = [&](QHttpServerResponder::StatusCode status, const QByteArray& body, const QByteArray& type,
                      const QString& code = QString()) {
        attempt.status = int(status);
        attempt.errorCode = code;
        m_attempts.append(attempt);
        responder.write(body, type, status);
    };

    if (request.method() == QHttpServerRequest::Method::Get) {
        attempt.method = QStringLiteral("GET");
        if (m_holdGets) {
            attempt.status = 0;
            m_attempts.append(attempt);
            const bool found = hasKey && m_objects.contains(stored);
            // A responder whose connection is gone points at a deleted socket, which its destructor
            // would touch: it is let go without being destroyed.
            const QPointer<QTcpSocket> socket(HttpListener::requestSocket());
            std::shared_ptr<QHttpServerResponder> kept(new QHttpServerResponder(std::move(responder)),
                                                       [socket](QHttpServerResponder* r) { if (socket) delete r; });
            m_heldGets.append(HeldGet{std::move(kept), socket, m_objects.value(stored), found});
            return;
        }
        if (!hasKey || !m_objects.contains(stored))
            return answer(QHttpServerResponder::StatusCode::NotFound, error("NoSuchKey", "no such object"),
                          "application/xml", QStringLiteral("NoSuchKey"));
        return answer(QHttpServerResponder::StatusCode::Ok, m_objects.value(stored), "application/json");
    }
    if (request.method() != QHttpServerRequest::Method::Put)
        return answer(QHttpServerResponder::StatusCode::MethodNotAllowed, error("MethodNotAllowed", "GET and PUT only"),
                      "application/xml", QStringLiteral("MethodNotAllowed"));
    attempt.method = QStringLiteral("PUT");
    if (m_failPuts > 0) {
        --m_failPuts;
        return answer(QHttpServerResponder::StatusCode::InternalServerError, error("InternalError", "try again"),
                      "application/xml", QStringLiteral("InternalError"));
    }
    if (!hasKey)
        return answer(QHttpServerResponder::StatusCode::BadRequest, error("InvalidRequest", "bucket and key required"),
                      "application/xml", QStringLiteral("InvalidRequest"));
    const QString refusal = checkSignature(request);
    if (!refusal.isEmpty())
        return answer(QHttpServerResponder::StatusCode::Forbidden, error(refusal.toLatin1(), "request refused"),
                      "application/xml", refusal);
    m_objects.insert(stored, request.body());
    answer(QHttpServerResponder::StatusCode::Ok, QByteArray(), "application/xml");
}
