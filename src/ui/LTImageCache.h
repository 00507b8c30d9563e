#pragma once
#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Images from web addresses for the kit's widgets: http and https only, kept in memory and in a
// disk cache under the cache folder. A download larger than maxBytes is abandoned; images are
// decoded with a pixel limit. Replies are delivered on the main thread, only while the receiver lives.
class LTImageCache final : public QObject {
    Q_OBJECT
public:
    static LTImageCache& shared();

    using Handler = std::function<void(const QImage& image)>;

    // Calls handler with the image (null when it cannot be had). A cached image answers at once.
    void load(const QString& address, QObject* receiver, Handler handler);
    // The image already in memory; null when not cached.
    QImage cached(const QString& address) const;
    static bool isLoadableAddress(const QString& address);

    qint64 maxBytes = 8 * 1024 * 1024;
    static constexpr int kMaxPixels = 4096 * 4096;

    void clearMemory();
    int downloadsStarted() const { return m_started; }

private:
    LTImageCache();
    void finished(QNetworkReply* reply, const QString& key);
    QNetworkAccessManager* network();

    struct Waiter {
        QPointer<QObject> receiver;
        Handler handler;
    };
    QNetworkAccessManager* m_network = nullptr;
    QByteArray m_trustedPem;  // the authority the open connections were made to trust
    QCache<QString, QImage> m_memory;
    QHash<QString, QList<Waiter>> m_waiting;
    int m_started = 0;
};
