#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>

class SecretBackend;

// Generic-password items, one per service name, in the desktop's secret service (through QtKeychain).
// When no secret service answers (headless machines, CI, tests), a file readable only by the user
// in the config folder holds them instead. Reads answer from memory: every item the client needs is
// read once at start-up (`preload`). Writes go out one at a time without waiting, so no reply or timer
// runs inside a caller's write; a read meanwhile answers what was last set, and a write the backend
// refuses leaves no item and reads back as absent.
class SecretStore final {
public:
    static SecretStore& shared();
    ~SecretStore();

    // Reads these items now, waiting for the secret service: once, at start-up, before anything runs.
    void preload(const QStringList& services);
    std::optional<QByteArray> secret(const QString& service);
    void setSecret(const QString& service, const QByteArray& data);
    void removeSecret(const QString& service);
    // A write has not been answered yet.
    bool writing() const { return !m_writes.empty(); }

    bool usesFallback() const { return m_fallback; }
    QString fallbackPath() const;
    // Drops the cache and the writes not yet made and chooses the backend again (tests call this with
    // a fresh config folder).
    void reopen();
    // Puts another backend in place of the usual one until the next `reopen` (tests: a secret service
    // that refuses or answers late).
    void useBackend(std::unique_ptr<SecretBackend> backend);

private:
    struct Write {
        QString service;
        std::optional<QByteArray> data;
    };

    SecretStore();
    void write(const QString& service, const std::optional<QByteArray>& data);
    void startNextWrite();
    void writeAnswered(bool ok);

    std::unique_ptr<SecretBackend> m_backend;
    bool m_fallback = true;
    QHash<QString, std::optional<QByteArray>> m_cache;
    std::deque<Write> m_writes;  // the first is under way
    bool m_writeUnderWay = false;
    quint64 m_generation = 0;    // answers of a backend since replaced are dropped
};
