#include "ApiServer.h"

#include "HttpListener.h"
#include "PeerCipher.h"
#include "PeerLog.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QUrlQuery>

#include <algorithm>

namespace {

const QByteArray kRedacted = QByteArrayLiteral("(redacted)");

bool isCredentialHeader(const QByteArray& lowerName)
{
    return lowerName == "cookie" || lowerName == "authorization" || lowerName == "proxy-authorization";
}

QString endpointPath(const QHttpServerRequest& request)
{
    QString path = request.url().path();
    while (path.startsWith(u'/')) path.remove(0, 1);   // base URLs end in "/"; a path may start with one too
    return path;
}

bool allDigits(const QString& s)
{
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

} // namespace

ApiServer::ApiServer(const PeerKeys& keys, QObject* parent) : QObject(parent), m_keys(keys) {}

ApiServer::~ApiServer() { dropHeld(); }

void ApiServer::keepHeld(QHttpServerResponder& responder, std::optional<ApiReply> reply)
{
    m_held.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
    m_heldSockets.emplace_back(HttpListener::requestSocket());
    m_heldReplies.push_back(std::move(reply));
}

// A responder whose client closed the connection meanwhile points at a deleted socket, which its
// destructor would touch: it is let go without being destroyed.
void ApiServer::forgetHeld(size_t index)
{
    if (m_heldSockets[index]) m_held[index].reset();
    else (void)m_held[index].release();
}

void ApiServer::dropHeld()
{
    for (size_t i = 0; i < m_held.size(); ++i) forgetHeld(i);
    m_held.clear();
    m_heldSockets.clear();
    m_heldReplies.clear();
}

void ApiServer::holdPath(const QString& path, bool hold)
{
    if (hold) m_holdPaths.insert(path);
    else m_holdPaths.remove(path);
}

bool ApiServer::releaseHeld(int index)
{
    if (index < 0 || index >= int(m_heldReplies.size()) || !m_heldReplies[size_t(index)]) return false;
    const ApiReply reply = *m_heldReplies[size_t(index)];
    m_heldReplies[size_t(index)].reset();
    return answerHeld(index, reply);
}

int ApiServer::heldCount() const
{
    return int(std::count_if(m_held.begin(), m_held.end(), [](const auto& r) { return r != nullptr; }));
}

bool ApiServer::answerHeld(int index, const ApiReply& reply)
{
    if (index < 0 || index >= int(m_held.size()) || !m_held[size_t(index)]) return false;
    const QPointer<QTcpSocket>& socket = m_heldSockets[size_t(index)];
    if (socket && socket->state() == QAbstractSocket::ConnectedState)
        m_held[size_t(index)]->write(encipherReply(reply.envelope()), QByteArrayLiteral("application/json"),
                                     QHttpServerResponder::StatusCode(reply.httpStatus));
    forgetHeld(size_t(index));
    return true;
}

void ApiServer::route(const QString& path, ApiHandler handler) { m_routes.insert(path, std::move(handler)); }

void ApiServer::removeRoute(const QString& path) { m_routes.remove(path); }

QList<RecordedRequest> ApiServer::requestsTo(const QString& path) const
{
    QList<RecordedRequest> out;
    for (const auto& r : m_requests)
        if (r.path == path) out << r;
    return out;
}

QByteArray ApiServer::encipherReply(const QJsonObject& envelope) const
{
    const QByteArray plain = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    const auto cipher = PeerCipher::bodyEncrypt(plain, m_keys.bodyKey.toUtf8(), m_keys.bodyIv.toUtf8());
    const QString data = cipher ? QString::fromLatin1(PeerCipher::toBase64(*cipher)) : QString();
    return QJsonDocument(QJsonObject{{QStringLiteral("data"), data}}).toJson(QJsonDocument::Compact);
}

void ApiServer::serve(const QHttpServerRequest& request, QHttpServerResponder& responder)
{
    RecordedRequest record;
    record.method = request.method() == QHttpServerRequest::Method::Get ? QStringLiteral("GET")
                    : request.method() == QHttpServerRequest::Method::Post ? QStringLiteral("POST")
                                                                           : QStringLiteral("OTHER");
    record.path = endpointPath(request);
    if (!m_basePath.isEmpty() && record.path.startsWith(m_basePath)) {
        record.path.remove(0, m_basePath.size());
        while (record.path.startsWith(u'/')) record.path.remove(0, 1);
    }
    record.target = request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    for (const auto& h : request.headers()) {
        const QByteArray name = h.first.toLower();
        record.headers.append({name, isCredentialHeader(name) ? kRedacted : h.second});
    }

    const ApiReply reply = dispatch(request, record);
    if (reply.isHeld) {
        keepHeld(responder, std::nullopt);
    } else if (m_holdPaths.contains(record.path) && !reply.isRaw) {
        record.replyCode = reply.errorCode;
        record.replyData = reply.data;
        keepHeld(responder, reply);
    } else if (reply.isRaw) {
        responder.write(reply.rawBody, reply.contentType, QHttpServerResponder::StatusCode(reply.httpStatus));
    } else {
        record.replyCode = reply.errorCode;
        record.replyData = reply.data;
        responder.write(encipherReply(reply.envelope()), QByteArrayLiteral("application/json"),
                        QHttpServerResponder::StatusCode(reply.httpStatus));
    }
    m_requests.append(record);
    emit requestRecorded(m_requests.last());
}

ApiReply ApiServer::dispatch(const QHttpServerRequest& request, RecordedRequest& record)
{
    // The envelope: a JSON object body for POST, the query string for GET.
    if (record.method == u"POST") {
        const QJsonDocument doc = QJsonDocument::fromJson(request.body());
        record.envelope = doc.object();
    } else if (record.method == u"GET") {
        const QUrlQuery query(request.url());
        for (const char* key : {"t", "data", "sign"}) {
            const QString name = QString::fromLatin1(key);
            if (query.hasQueryItem(name)) record.envelope.insert(name, query.queryItemValue(name, QUrl::FullyDecoded));
        }
    }
    const QJsonValue t = record.envelope.value(u"t");
    const QJsonValue data = record.envelope.value(u"data");
    const QJsonValue sign = record.envelope.value(u"sign");
    if (!t.isString() || !data.isString() || !sign.isString() || !allDigits(t.toString())) {
        refuse(record, kMalformedEnvelope, "no signed envelope");
        return ApiReply::error(kMalformedEnvelope, QStringLiteral("malformed request"));
    }

    const QByteArray signedText = "data=" + data.toString().toUtf8() + "&timestamp=" + t.toString().toUtf8();
    if (PeerCipher::md5Hex(signedText) != sign.toString().toUtf8()) {
        refuse(record, kBadSign, "signature does not match");
        return ApiReply::error(kBadSign, QStringLiteral("signature check failed"));
    }

    const auto cipher = PeerCipher::fromBase64Strict(data.toString().toUtf8());
    const auto plain = cipher ? PeerCipher::bodyDecrypt(*cipher, m_keys.bodyKey.toUtf8(), m_keys.bodyIv.toUtf8())
                              : std::nullopt;
    QJsonParseError parseError{};
    const QJsonDocument params = plain ? QJsonDocument::fromJson(*plain, &parseError) : QJsonDocument();
    if (!cipher || !plain || parseError.error != QJsonParseError::NoError || !params.isObject()) {
        refuse(record, kBadData, !cipher ? "data is not Base64" : "data does not decipher to a JSON object");
        return ApiReply::error(kBadData, QStringLiteral("request data cannot be read"));
    }
    record.params = params.object();
    record.deciphered = true;

    const auto route = m_routes.constFind(record.path);
    if (route == m_routes.constEnd()) {
        refuse(record, kUnknownPath, "no such endpoint");
        return ApiReply::error(kUnknownPath, QStringLiteral("unknown endpoint"));
    }
    ApiCall call;
    call.method = record.method;
    call.path = record.path;
    call.params = record.params;
    call.t = t.toString();
    call.headers = record.headers;
    return route.value()(call);
}

void ApiServer::refuse(RecordedRequest& record, const QString& code, const char* reason)
{
    record.rejection = code;
    qCInfo(lcPeer).noquote() << "api: refused" << record.method << record.path << "-" << reason << "(" + code + ")";
}
