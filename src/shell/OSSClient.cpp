/*
 * Uploads bytes to an object store with signed PUT requests, trying again after failures that may
 * pass. putObject() makes one shared Put record, and attempt() obtains credentials, signs and
 * sends. The reply either ends the put through its done block or goes to retryOrFail(), which
 * schedules the next attempt() or gives up. The record travels through these callbacks, so the
 * attempt count and start time cover the whole put. If the client is destroyed, a pending callback
 * returns without touching it.
 */
#include "shell/OSSClient.h"

#include "net/LTHttpSession.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "shell/AwsSigV4.h"
#include "shell/OSSCredentialProvider.h"

#include <QDateTime>
#include <QTimeZone>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {

Q_LOGGING_CATEGORY(lcOss, "qv.shell.oss")

const QString kService = QStringLiteral("s3");
constexpr int kForbidden = 403;

// The Host header value the transport sends: the port only when it is not the scheme's own.
QByteArray hostHeader(const QUrl& url)
{
    const int defaultPort = url.scheme() == u"https" ? 443 : 80;
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (url.port() != -1 && url.port() != defaultPort) host += ':' + QByteArray::number(url.port());
    return host;
}

// 403 counts as passing because the reply handler drops the credentials first, so the next attempt
// signs with new ones. A 404 ends the put, while 429 or 503 is tried again.
bool worthRetrying(const LTHttpResult& r)
{
    // A refusal of the request itself (bad key, missing bucket) fails again the same way.
    return r.status == 0 || r.status == kForbidden || r.status >= 500 || r.status == 408 || r.status == 429;
}

} // namespace

// The state of one upload, held by shared_ptr so that it outlives each asynchronous step; the
// bytes stay here to be sent again.
struct OSSClient::Put {
    QString bucket;
    QString objectKey;
    QByteArray bytes;
    PutBlock done;
    int attempts = 0;
    qint64 startedMs = 0;
};

// Trailing slashes are cut because the address builder adds its own, and a doubled slash would
// name another path. The provider is kept as a plain pointer without ownership: it must not be
// null and must outlive the client's use of it.
OSSClient::OSSClient(const QString& endpoint, const QString& region, OSSCredentialProvider* provider,
                     const Configuration& configuration, QObject* parent)
    : QObject(parent), m_endpoint(endpoint), m_region(region), m_provider(provider), m_configuration(configuration)
{
    while (m_endpoint.endsWith(u'/')) m_endpoint.chop(1);
}

// attempt() sends its PUT to this same address, so the public address and the upload target cannot
// drift apart.
QString OSSClient::presignPublicURLWithBucketName(const QString& bucket, const QString& objectKey) const
{
    return m_endpoint + u'/' + QString::fromLatin1(AwsSigV4::uriEncode(bucket, false)) + u'/'
           + QString::fromLatin1(AwsSigV4::uriEncode(objectKey, true));
}

void OSSClient::putObject(const QString& bucket, const QString& objectKey, const QByteArray& bytes, PutBlock done)
{
    // The time limit starts here, so waiting for credentials and the pauses between attempts count
    // towards it.
    auto put = std::make_shared<Put>(Put{bucket, objectKey, bytes, std::move(done), 0, Clock::nowMs()});
    attempt(put);
}

void OSSClient::attempt(std::shared_ptr<Put> put)
{
    // Counted before credentials are asked for, so a failure to get them uses up an attempt as
    // well.
    ++put->attempts;
    QPointer<OSSClient> self(this);
    m_provider->credentials([self, put](const std::optional<OSSCredentials>& credentials) {
        if (!self) return;
        if (!credentials) return self->retryOrFail(put, QStringLiteral("no credentials"));
        const auto url = LTHttpSession::webUrl(self->presignPublicURLWithBucketName(put->bucket, put->objectKey));
        // Another attempt would meet the same endpoint, so this ends the put at once.
        if (!url) {
            put->done(QStringLiteral("the object store endpoint is not an http address"));
            return;
        }
        // Taken anew for each attempt, since the store rejects a signature whose time is too old.
        // The same value must go into the x-amz-date header and into the signature.
        const QByteArray amzDate = AwsSigV4::amzDate(QDateTime::fromMSecsSinceEpoch(Clock::nowMs(), QTimeZone::utc()));
        const QByteArray payloadHash = AwsSigV4::sha256Hex(put->bytes);
        AwsSigV4::Request toSign;
        toSign.method = QByteArrayLiteral("PUT");
        toSign.path = url->path(QUrl::FullyDecoded);
        toSign.payloadHash = payloadHash;
        // These are the headers covered by the signature, listed in the alphabetical order of the
        // canonical form. The content type set below is not among them.
        toSign.headers = {{QByteArrayLiteral("host"), hostHeader(*url)},
                          {QByteArrayLiteral("x-amz-content-sha256"), payloadHash},
                          {QByteArrayLiteral("x-amz-date"), amzDate},
                          {QByteArrayLiteral("x-amz-security-token"), credentials->sessionToken.toUtf8()}};

        QNetworkRequest request = LTHttpSession::request(*url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        // The network stack writes the host header itself, so it is signed but not set here.
        for (const auto& [name, value] : toSign.headers)
            if (name != "host") request.setRawHeader(name, value);
        request.setRawHeader("Authorization", AwsSigV4::authorization(toSign, credentials->accessKeyId,
                                                                       credentials->secretAccessKey, amzDate,
                                                                       self->m_region, kService));
        QNetworkReply* reply = LTHttpSession::manager().put(request, put->bytes);
        LTHttpSession::watch(reply, self->m_configuration.timeoutIntervalForRequest, [self, put](const LTHttpResult& r) {
            if (!self) return;
            if (r.errorCode == 0) {
                put->done(QString());
                return;
            }
            // This must come before retryOrFail(), or the next attempt could be handed the refused
            // credentials again.
            if (r.status == kForbidden) self->m_provider->invalidate();
            const QString error = QStringLiteral("status %1, error %2").arg(r.status).arg(r.errorCode);
            if (!worthRetrying(r)) {
                put->done(error);
                return;
            }
            self->retryOrFail(put, error);
        });
    });
}

void OSSClient::retryOrFail(std::shared_ptr<Put> put, const QString& error)
{
    const bool withinResourceTime =
        Clock::nowMs() - put->startedMs < qint64(m_configuration.timeoutIntervalForResource * 1000);
    // The count includes the first try: with maxRetryCount 3, failures 1 to 3 are tried again and
    // the fourth is final. With 0 there is a single attempt.
    if (put->attempts > m_configuration.maxRetryCount || !withinResourceTime) {
        put->done(error);
        return;
    }
    qCInfo(lcOss) << "object store put failed (" << error << "), trying again";
    // Short growing pauses: 0.2 s, 0.4 s, 0.8 s.
    Scheduler::shared().after(this, 0.1 * (1 << put->attempts), [this, put] { attempt(put); });
}
