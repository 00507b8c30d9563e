#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// The deployment settings: server addresses, cipher keys and IVs, trusted web hosts.
// resources/deploy/default.json is built in; the file named by QV_DEPLOY overrides any of its members.
// Values here are never logged.
class DeploySettings final {
public:
    static DeploySettings& shared();

    QString string(const QString& key) const;
    int integer(const QString& key, int fallback = 0) const;
    bool boolean(const QString& key, bool fallback = false) const;
    QStringList stringList(const QString& key) const;
    QVariant value(const QString& key) const;
    bool contains(const QString& key) const { return m_values.contains(key); }

    // The host names whose https pages are trusted.
    QStringList trustedWebHosts() const { return stringList(QStringLiteral("trustedWebHosts")); }
    // PEM bytes of the extra CA to trust (local runs and tests); empty when none.
    QByteArray caCertificatePem() const;

    // Reads the built-in file and the override again (tests set QV_DEPLOY and call this).
    void reload();
    // Overrides one member for the rest of the run (tests).
    void setValue(const QString& key, const QVariant& value) { m_values.insert(key, QJsonValue::fromVariant(value)); }
    QString overridePath() const { return m_overridePath; }
    // Why the file named by QV_DEPLOY could not be used, naming the file; "" when none is named or it
    // was read. The client does not start with such a file (it would fall back to the built-in hosts).
    QString loadError() const { return m_loadError; }

private:
    DeploySettings();
    QJsonObject m_values;
    QString m_overridePath;
    QString m_loadError;
};
