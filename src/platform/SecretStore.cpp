#include "platform/SecretStore.h"

#include "platform/AppPaths.h"
#include "platform/SecretBackend.h"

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

#include <algorithm>

namespace {
const QString kKeychainService = QStringLiteral("qorvex-vantro");
constexpr int kReadWaitMs = 5000;

QString fallbackFilePath() { return AppPaths::configDir() + QStringLiteral("/secrets.json"); }

// The items in a file readable only by the user; written at once, so `done` is told at once.
class FileSecretBackend final : public SecretBackend {
public:
    std::optional<QByteArray> read(const QString& service) override
    {
        const auto items = readAll();
        if (!items.contains(service)) return std::nullopt;
        return items.value(service);
    }

    void write(const QString& service, const std::optional<QByteArray>& data, std::function<void(bool)> done) override
    {
        auto items = readAll();
        if (data) items.insert(service, *data);
        else if (!items.remove(service)) return done(true);
        done(writeAll(items));
    }

private:
    static QHash<QString, QByteArray> readAll()
    {
        QHash<QString, QByteArray> items;
        const QString path = fallbackFilePath();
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

    static bool writeAll(const QHash<QString, QByteArray>& items)
    {
        QJsonObject o;
        for (auto it = items.begin(); it != items.end(); ++it)
            o.insert(it.key(), QString::fromLatin1(it.value().toBase64()));
        QDir().mkpath(AppPaths::configDir());
        QSaveFile f(fallbackFilePath());
        if (!f.open(QIODevice::WriteOnly)) {
            qWarning() << "secret store: cannot write its file";
            return false;
        }
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
        return f.commit();
    }
};

// The desktop's secret service over D-Bus. Jobs delete themselves once answered, so a job whose
// answer comes after its wait gave up is never destroyed while its call is pending.
class KeychainSecretBackend final : public SecretBackend {
public:
    std::optional<QByteArray> read(const QString& service) override
    {
        auto* job = new QKeychain::ReadPasswordJob(kKeychainService);
        job->setAutoDelete(true);
        job->setKey(service);
        std::optional<QByteArray> value;
        QEventLoop loop;
        QObject::connect(job, &QKeychain::Job::finished, &loop, [&value, &loop](QKeychain::Job* answered) {
            if (answered->error() == QKeychain::NoError)
                value = static_cast<QKeychain::ReadPasswordJob*>(answered)->binaryData();
            loop.quit();
        });
        QTimer::singleShot(kReadWaitMs, &loop, &QEventLoop::quit);
        job->start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return value;
    }

    void write(const QString& service, const std::optional<QByteArray>& data, std::function<void(bool)> done) override
    {
        QKeychain::Job* job = nullptr;
        if (data) {
            auto* writeJob = new QKeychain::WritePasswordJob(kKeychainService);
            writeJob->setBinaryData(*data);
            job = writeJob;
        } else {
            job = new QKeychain::DeletePasswordJob(kKeychainService);
        }
        job->setAutoDelete(true);
        job->setKey(service);
        const bool removing = !data;
        QObject::connect(job, &QKeychain::Job::finished, job, [done = std::move(done), removing](QKeychain::Job* answered) {
            const QKeychain::Error error = answered->error();
            done(error == QKeychain::NoError || (removing && error == QKeychain::EntryNotFound));
        });
        job->start();
    }
};

bool secretServiceAvailable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return false;
    return bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value();
}
} // namespace

SecretStore& SecretStore::shared()
{
    static SecretStore store;
    return store;
}

SecretStore::SecretStore() { reopen(); }

SecretStore::~SecretStore() = default;

void SecretStore::reopen()
{
    const QString mode = qEnvironmentVariable("QV_SECRET_STORE");
    m_fallback = mode == u"file" || !secretServiceAvailable();
    if (m_fallback) m_backend = std::make_unique<FileSecretBackend>();
    else m_backend = std::make_unique<KeychainSecretBackend>();
    m_cache.clear();
    m_writes.clear();
    m_writeUnderWay = false;
    ++m_generation;
}

void SecretStore::useBackend(std::unique_ptr<SecretBackend> backend)
{
    m_backend = std::move(backend);
    m_cache.clear();
    m_writes.clear();
    m_writeUnderWay = false;
    ++m_generation;
}

QString SecretStore::fallbackPath() const { return fallbackFilePath(); }

void SecretStore::preload(const QStringList& services)
{
    for (const QString& service : services) secret(service);
}

std::optional<QByteArray> SecretStore::secret(const QString& service)
{
    if (auto it = m_cache.find(service); it != m_cache.end()) return it.value();
    const std::optional<QByteArray> value = m_backend->read(service);
    m_cache.insert(service, value);
    return value;
}

void SecretStore::setSecret(const QString& service, const QByteArray& data) { write(service, data); }

void SecretStore::removeSecret(const QString& service) { write(service, std::nullopt); }

void SecretStore::write(const QString& service, const std::optional<QByteArray>& data)
{
    m_cache.insert(service, data);
    m_writes.push_back(Write{service, data});
    startNextWrite();
}

void SecretStore::startNextWrite()
{
    if (m_writeUnderWay || m_writes.empty()) return;
    m_writeUnderWay = true;
    const Write next = m_writes.front();  // the backend may answer before it returns
    const quint64 generation = m_generation;
    m_backend->write(next.service, next.data, [this, generation](bool ok) {
        if (generation == m_generation) writeAnswered(ok);
    });
}

void SecretStore::writeAnswered(bool ok)
{
    const Write done = std::move(m_writes.front());
    m_writes.pop_front();
    m_writeUnderWay = false;
    if (!ok) {
        qWarning() << "secret store: the secret service refused a write";
        // A refused write leaves no item (an older one is removed too); a later write of the same
        // service decides in its place.
        const bool rewritten = std::any_of(m_writes.begin(), m_writes.end(),
                                           [&done](const Write& w) { return w.service == done.service; });
        if (!rewritten) {
            m_cache.insert(done.service, std::nullopt);
            if (done.data) m_writes.push_back(Write{done.service, std::nullopt});
        }
    }
    startNextWrite();
}
