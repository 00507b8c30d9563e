#pragma once
#include <QByteArray>
#include <QNetworkReply>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkRequest;
class QSslConfiguration;

// What one HTTP exchange gave: the platform's error code (0 when the exchange succeeded at the
// HTTP level with a 2xx status), the status, the body and the reply's header fields.
struct LTHttpResult {
    qint64 errorCode = 0;
    int status = 0;
    QByteArray body;
    QByteArray mimeType;       // the Content-Type without parameters, lower case
    QVariantMap headerFields;
};

// The transport every HTTP call of the client shares: one QNetworkAccessManager on the main thread,
// TLS verified against the system's authorities plus the deployment's local CA (never ignored),
// a per-call time-out on the client's clock, and the platform's error codes.
class LTHttpSession final {
public:
    // The platform's URL-loading error codes the callers and error windows know.
    enum ErrorCode : qint64 {
        kErrorUnknown = -1,
        kErrorCancelled = -999,
        kErrorTimedOut = -1001,
        kErrorUnsupportedURL = -1002,
        kErrorCannotFindHost = -1003,
        kErrorCannotConnectToHost = -1004,
        kErrorNetworkConnectionLost = -1005,
        kErrorTooManyRedirects = -1007,
        kErrorNotConnectedToInternet = -1009,
        kErrorBadServerResponse = -1011,        // a status outside 200-299
        kErrorCannotDecodeContentData = -1016,  // a content type the decoder does not accept
        kErrorCannotWriteToFile = -3003,
        kErrorSecureConnectionFailed = -1200,
        kErrorServerCertificateUntrusted = -1202,
        kErrorJsonUnreadable = 3840,            // a body that is not JSON of an object or an array
    };

    static QNetworkAccessManager& manager();
    static QSslConfiguration sslConfiguration();

    // The address as a URL when it is an http or https address with a host; nothing otherwise,
    // so no other scheme (file:, qrc:, data:) is ever fetched.
    static std::optional<QUrl> webUrl(const QString& address);
    // A request for the URL with the client's TLS configuration.
    static QNetworkRequest request(const QUrl& url);

    // Watches a started reply: aborts it after `timeoutSeconds` and calls `done` exactly once, on
    // the main thread, when it ends; the reply is deleted afterwards.
    static void watch(QNetworkReply* reply, double timeoutSeconds, std::function<void(const LTHttpResult&)> done);

    // The error code of a finished reply.
    static qint64 errorCodeFor(QNetworkReply::NetworkError error, int status, bool timedOut, bool sslErrors);

    // The decoded JSON body (an object or an array; a null value for an empty or blank body), or
    // the error code when the content type is not one of `acceptableTypes` or the body is not JSON.
    static qint64 decodeJson(const LTHttpResult& result, const QStringList& acceptableTypes, QVariant* decoded);

private:
    LTHttpSession() = delete;
};
