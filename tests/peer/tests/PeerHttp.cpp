/*
 * Sends one HTTPS request at a time and blocks until it finishes, so tests read as straight-line
 * code. Both get() and post() trust the given certificates besides the system's, then leave it to
 * run() to wait and gather the outcome.
 */
#include "PeerHttp.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

QJsonObject PeerHttp::Result::json() const { return QJsonDocument::fromJson(body).object(); }

PeerHttp::PeerHttp(const QList<QSslCertificate>& trusted) : m_trusted(trusted) {}

PeerHttp::Result PeerHttp::get(const QString& url)
{
    QNetworkRequest request{QUrl(url)};
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.addCaCertificates(m_trusted);
    request.setSslConfiguration(conf);
    return run(m_nam.get(request));
}

PeerHttp::Result PeerHttp::post(const QString& url, const QByteArray& body, const QByteArray& contentType)
{
    QNetworkRequest request{QUrl(url)};
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.addCaCertificates(m_trusted);
    request.setSslConfiguration(conf);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return run(m_nam.post(request, body));
}

PeerHttp::Result PeerHttp::run(QNetworkReply* reply)
{
    Result result;
    // The errors are only collected, never ignored, so an untrusted certificate still ends the
    // request. The connection is made before the wait, whose event loop delivers the signal.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [&result](const QList<QSslError>& errors) { result.sslErrors << errors; });
    TestSupport::waitUntil([reply] { return reply->isFinished(); }, 10000);
    // With no HTTP response the attribute is invalid and toInt() gives 0.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.body = reply->readAll();
    result.error = reply->error();
    reply->deleteLater();
    return result;
}

QJsonObject clientDefaults()
{
    QFile f(TestSupport::sourcePath(QStringLiteral("resources/deploy/default.json")));
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object();
}
