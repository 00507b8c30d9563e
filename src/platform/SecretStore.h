#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

// Generic-password items, one per service name, in the desktop's secret service (through QtKeychain).
// When no secret service answers (headless machines, CI, tests), a file readable only by the user
// in the config folder holds them instead. Values are cached in memory after the first read.
class SecretStore final {
public:
    static SecretStore& shared();

    std::optional<QByteArray> secret(const QString& service);
    void setSecret(const QString& service, const QByteArray& data);
    void removeSecret(const QString& service);

    bool usesFallback() const { return m_fallback; }
    QString fallbackPath() const;
    // Drops the cache and chooses the backend again (tests call this with a fresh config folder).
    void reopen();

private:
    SecretStore();
    bool secretServiceAvailable() const;
    QHash<QString, QByteArray> readFallback() const;
    void writeFallback(const QHash<QString, QByteArray>& items) const;

    bool m_fallback = true;
    QHash<QString, std::optional<QByteArray>> m_cache;
};
