#include "platform/SecretStore.h"

#include "platform/AppPaths.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {
const QString kKeychainService = QStringLiteral("qorvex-vantro");

// Runs a keychain job to its end; the secret service answers over D-Bus.
bool runJob(QKeychain::Job* job)
{
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job->error() == QKeychain::NoError;
}
} // namespace

SecretStore& SecretStore::shared()
{
    static SecretStore store;
    return store;
}

SecretStore::SecretStore() { reopen(); }

void SecretStore::reopen()
{
    m_cache.clear();
    const QString mode = qEnvironmentVariable("QV_SECRET_STORE");
    m_fallback = mode == u"file" || !secretServiceAvailable();
}

bool SecretStore::secretServiceAvailable() const
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return false;
    return bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value();
}

QString SecretStore::fallbackPath() const
{
    return AppPaths::configDir() + QStringLiteral("/secrets.json");
}

QHash<QString, QByteArray> SecretStore::readFallback() const
{
    QHash<QString, QByteArray> items;
    const QString path = fallbackPath();
    QFile f(path);
    if (!f.exists()) return items;
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning() << "secret store: cannot read" << path;
        return items;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    f.close();
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        // Kept aside rather than overwritten by the next write; its content is never logged.
        const QString aside = path + QStringLiteral(".damaged-") + QString::number(QDateTime::currentMSecsSinceEpoch());
        if (QFile::rename(path, aside)) qWarning() << "secret store: damaged file kept aside as" << aside << "; starting empty";
        else qWarning() << "secret store: damaged file" << path << "could not be set aside; starting empty";
        return items;
    }
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it)
        items.insert(it.key(), QByteArray::fromBase64(it.value().toString().toLatin1()));
    return items;
}

void SecretStore::writeFallback(const QHash<QString, QByteArray>& items) const
{
    QJsonObject o;
    for (auto it = items.begin(); it != items.end(); ++it)
        o.insert(it.key(), QString::fromLatin1(it.value().toBase64()));
    QDir().mkpath(AppPaths::configDir());
    QSaveFile f(fallbackPath());
    if (!f.open(QIODevice::WriteOnly)) {
        qWarning() << "secret store: cannot write its file";
        return;
    }
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
    if (!f.commit()) qWarning() << "secret store: write failed";
}

std::optional<QByteArray> SecretStore::secret(const QString& service)
{
    if (auto it = m_cache.find(service); it != m_cache.end()) return it.value();
    std::optional<QByteArray> value;
    if (m_fallback) {
        const auto items = readFallback();
        if (items.contains(service)) value = items.value(service);
    } else {
        QKeychain::ReadPasswordJob job(kKeychainService);
        job.setAutoDelete(false);
        job.setKey(service);
        if (runJob(&job)) value = job.binaryData();
    }
    m_cache.insert(service, value);
    return value;
}

void SecretStore::setSecret(const QString& service, const QByteArray& data)
{
    m_cache.insert(service, data);
    if (m_fallback) {
        auto items = readFallback();
        items.insert(service, data);
        writeFallback(items);
        return;
    }
    QKeychain::WritePasswordJob job(kKeychainService);
    job.setAutoDelete(false);
    job.setKey(service);
    job.setBinaryData(data);
    if (!runJob(&job)) qWarning() << "secret store: the secret service refused a write";
}

void SecretStore::removeSecret(const QString& service)
{
    m_cache.insert(service, std::nullopt);
    if (m_fallback) {
        auto items = readFallback();
        if (items.remove(service)) writeFallback(items);
        return;
    }
    QKeychain::DeletePasswordJob job(kKeychainService);
    job.setAutoDelete(false);
    job.setKey(service);
    runJob(&job);
}
