/*
 * Fetches images by web address and answers from memory when it can, otherwise through a network
 * manager with a disk cache. Requests for an address already being downloaded join its waiting
 * list, so one download serves them all. When it ends, the image is checked, decoded, stored in
 * memory and handed to the waiters; a failure reaches them as a null image and is not remembered.
 */
#include "ui/LTImageCache.h"

#include "platform/AppPaths.h"
#include "platform/DeploySettings.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>

LTImageCache& LTImageCache::shared()
{
    static LTImageCache* cache = new LTImageCache;  // lives to the end of the process
    return *cache;
}

LTImageCache::LTImageCache()
{
    // The cost is in decoded bytes: a 1000 by 1000 image at 4 bytes a pixel costs 4,000,000, so
    // about sixteen fit.
    m_memory.setMaxCost(64 * 1024 * 1024);
}

bool LTImageCache::isLoadableAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

QNetworkAccessManager* LTImageCache::network()
{
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        auto* disk = new QNetworkDiskCache(m_network);
        disk->setCacheDirectory(AppPaths::cacheDir() + QStringLiteral("/images"));
        disk->setMaximumCacheSize(64 * 1024 * 1024);
        m_network->setCache(disk);
        m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return m_network;
}

QImage LTImageCache::cached(const QString& address) const
{
    // The lookup also marks the image as recently used. The caller gets its own QImage, which
    // stays valid after the cache drops the entry.
    const QImage* img = m_memory.object(address.trimmed());
    return img ? *img : QImage();
}

void LTImageCache::clearMemory() { m_memory.clear(); }

// For a refused address or an image in memory the handler runs before this returns, so callers
// must be ready for it at once.
void LTImageCache::load(const QString& address, QObject* receiver, Handler handler)
{
    const QString key = address.trimmed();
    if (!isLoadableAddress(key)) {
        if (handler) handler(QImage());
        return;
    }
    if (const QImage* img = m_memory.object(key)) {
        if (handler) handler(*img);
        return;
    }
    // Read before the append, because indexing the hash creates the entry and would make each
    // first request look already under way.
    const bool inFlight = m_waiting.contains(key);
    m_waiting[key].append({receiver, std::move(handler)});
    if (inFlight) return;

    QNetworkRequest request{QUrl(key)};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    const QByteArray pem = DeploySettings::shared().caCertificatePem();
    // Connections opened under the old trust must not carry later downloads: a reconnect reuses the
    // trust a connection was made with.
    if (pem != m_trustedPem) {
        if (m_network) m_network->clearConnectionCache();
        m_trustedPem = pem;
    }
    if (!pem.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        // The certificates are added to the default ones, not put in their place, and apply to
        // this request.
        ssl.addCaCertificates(QSslCertificate::fromData(pem));
        request.setSslConfiguration(ssl);
    }
    ++m_started;
    QNetworkReply* reply = network()->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [this, reply](qint64 received, qint64 total) {
        // The total is -1 when the server gives no length, so the received count is checked too.
        // Aborting still emits finished, and the waiters get their null image.
        if (received > maxBytes || total > maxBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, key] { finished(reply, key); });
}

void LTImageCache::finished(QNetworkReply* reply, const QString& key)
{
    // Deletion is deferred because this runs inside the reply's own signal.
    reply->deleteLater();
    QImage image;
    if (reply->error() == QNetworkReply::NoError) {
        const QByteArray bytes = reply->readAll();
        if (bytes.size() <= maxBytes) {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            const QSize size = reader.size();
            // The size is read before decoding, so an oversized image never takes up its memory:
            // 5000 by 4000 is 20,000,000 pixels, over the 16,777,216 allowed. An image whose size
            // the reader cannot tell is refused too.
            if (size.isValid() && qint64(size.width()) * size.height() <= kMaxPixels) image = reader.read();
        }
    } else {
        qInfo() << "image download failed:" << reply->url().host() << reply->errorString();
    }
    // The cache owns the new copy and may delete it at once if it exceeds the total cost, so the
    // waiters are given `image` instead.
    if (!image.isNull()) m_memory.insert(key, new QImage(image), int(std::min<qint64>(image.sizeInBytes(), INT_MAX)));
    // Taken out before the handlers run: one that calls load again for this address starts anew
    // and does not alter the list being walked.
    const QList<Waiter> waiters = m_waiting.take(key);
    for (const Waiter& w : waiters)
        if (w.receiver && w.handler) w.handler(image);
}
