/*
 * Carries an HTTP call from the checked address to the decoded body. A caller turns its text into
 * a URL, builds a request with the client's TLS setup, starts it on the shared manager and hands
 * the reply to watch, which folds time-out, TLS and network outcomes into one result. decodeJson
 * is a separate step that looks at the body and its type but not at the error code, so that code
 * has to be checked first. The manager and the TLS configuration are kept between calls.
 */
#include "net/LTHttpSession.h"
#include "net/LTJsonReader.h"

#include "platform/DeploySettings.h"
#include "platform/Scheduler.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <memory>

namespace {

QByteArray mimeTypeOf(const QNetworkReply* reply)
{
    const QByteArray type = reply->rawHeader(QByteArrayLiteral("Content-Type"));
    const qsizetype semicolon = type.indexOf(';');
    // "Application/JSON; charset=utf-8" gives "application/json"; without the header the result is
    // empty, a case decodeJson allows for.
    return (semicolon < 0 ? type : type.left(semicolon)).trimmed().toLower();
}

QVariantMap headerFieldsOf(const QNetworkReply* reply)
{
    QVariantMap fields;
    for (const auto& [name, value] : reply->rawHeaderPairs()) {
        const QString key = QString::fromLatin1(name);
        const QString text = QString::fromUtf8(value);
        // A repeated name is joined in order: "a" then "b" becomes "a, b".
        fields.insert(key, fields.contains(key) ? fields.value(key).toString() + QStringLiteral(", ") + text : text);
    }
    return fields;
}

} // namespace

QNetworkAccessManager& LTHttpSession::manager()
{
    static QNetworkAccessManager* nam = new QNetworkAccessManager;  // lives for the whole run
    return *nam;
}

QSslConfiguration LTHttpSession::sslConfiguration()
{
    static bool ready = false;
    static QString caPath;
    static QSslConfiguration configuration;
    const QString path = DeploySettings::shared().string(QStringLiteral("caFile"));
    // The flag is needed besides the path: with no CA file set, the path equals the initial empty
    // caPath, and the first call would return a configuration that was never built.
    if (!ready || path != caPath) {
        // Starting again from the default drops the previous deployment CA and keeps the system's
        // own.
        configuration = QSslConfiguration::defaultConfiguration();
        configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!path.isEmpty())
            configuration.addCaCertificates(QSslCertificate::fromData(DeploySettings::shared().caCertificatePem(), QSsl::Pem));
        // Connections opened under the old trust must not carry later requests.
        if (ready) manager().clearConnectionCache();
        caPath = path;
        ready = true;
    }
    return configuration;
}

std::optional<QUrl> LTHttpSession::webUrl(const QString& address)
{
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"https" && scheme != u"http") || url.host().isEmpty()) return std::nullopt;
    return url;
}

QNetworkRequest LTHttpSession::request(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setSslConfiguration(sslConfiguration());
    return request;
}

// Takes over the reply. It learns of the end through a signal, so it must be called before the
// reply has emitted finished.
void LTHttpSession::watch(QNetworkReply* reply, double timeoutSeconds, std::function<void(const LTHttpResult&)> done)
{
    struct State {
        bool timedOut = false;
        bool sslErrors = false;
        bool finished = false;
        Scheduler::Id timer = 0;
    };
    auto state = std::make_shared<State>();
    // Only records that certificate errors came up. They are not ignored, so the handshake still
    // fails and errorCodeFor uses the flag to name the cause.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [state](const QList<QSslError>&) { state->sslErrors = true; });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, state, done = std::move(done)] {
        if (state->finished) return;
        state->finished = true;
        Scheduler::shared().cancel(state->timer);
        LTHttpResult result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.errorCode = errorCodeFor(reply->error(), result.status, state->timedOut, state->sslErrors);
        result.body = reply->readAll();
        result.mimeType = mimeTypeOf(reply);
        result.headerFields = headerFieldsOf(reply);
        // Deferred, because this handler runs inside the reply's own signal.
        reply->deleteLater();
        if (done) done(result);
    });
    state->timer = Scheduler::shared().after(reply, timeoutSeconds, [reply, state] {
        if (state->finished) return;
        // Set before the abort, which itself emits finished: the handler above then reads the flag
        // and reports a time-out rather than a cancellation.
        state->timedOut = true;
        reply->abort();
    });
}

qint64 LTHttpSession::errorCodeFor(QNetworkReply::NetworkError error, int status, bool timedOut, bool sslErrors)
{
    // Comes first because an aborted reply carries OperationCanceledError, which would give -999
    // instead of -1001.
    if (timedOut) return kErrorTimedOut;
    // A status of 0 means no HTTP answer came, so the network error decides. A 404 ends here
    // whatever error Qt attached to it.
    if (status > 0 && (status < 200 || status > 299)) return kErrorBadServerResponse;
    switch (error) {
    case QNetworkReply::NoError: return 0;
    case QNetworkReply::ConnectionRefusedError: return kErrorCannotConnectToHost;
    case QNetworkReply::RemoteHostClosedError: return kErrorNetworkConnectionLost;
    case QNetworkReply::HostNotFoundError: return kErrorCannotFindHost;
    case QNetworkReply::TimeoutError: return kErrorTimedOut;
    case QNetworkReply::OperationCanceledError: return kErrorCancelled;
    case QNetworkReply::SslHandshakeFailedError: return sslErrors ? kErrorServerCertificateUntrusted : kErrorSecureConnectionFailed;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError: return kErrorNotConnectedToInternet;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError: return kErrorTooManyRedirects;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError: return kErrorCannotConnectToHost;
    case QNetworkReply::ProtocolUnknownError: return kErrorUnsupportedURL;
    default: return status > 0 ? kErrorBadServerResponse : kErrorUnknown;
    }
}

qint64 LTHttpSession::decodeJson(const LTHttpResult& result, const QStringList& acceptableTypes, QVariant* decoded)
{
    *decoded = QVariant();
    const bool noContent = QByteArrayView(result.body).trimmed().isEmpty();
    // The type is checked before the body, so even a blank body of a wrong type is refused; only a
    // reply with neither type nor body passes. The comparison is case-sensitive and the type is in
    // lower case, so the accepted types must be too.
    if (!acceptableTypes.contains(QString::fromLatin1(result.mimeType)) && !(result.mimeType.isEmpty() && result.body.isEmpty()))
        return kErrorCannotDecodeContentData;
    // Success with a null value, so a caller that gets 0 must still expect no object or array.
    if (noContent) return 0;
    auto value = LTJsonReader::read(result.body);
    if (!value) return kErrorJsonUnreadable;
    *decoded = std::move(*value);
    return 0;
}
