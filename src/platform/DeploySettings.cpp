#include "platform/DeploySettings.h"

#include "platform/Resources.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

DeploySettings& DeploySettings::shared()
{
    static DeploySettings s;
    return s;
}

DeploySettings::DeploySettings() { reload(); }

void DeploySettings::reload()
{
    m_values = QJsonDocument::fromJson(Resources::data(QStringLiteral("deploy/default.json"))).object();
    m_overridePath = qEnvironmentVariable("QV_DEPLOY");
    m_loadError.clear();
    if (m_overridePath.isEmpty()) return;
    // The file's content is never part of the message: it holds keys.
    const auto fail = [this](const QString& fault) {
        m_loadError = QStringLiteral("the deployment file \"%1\" named by QV_DEPLOY %2").arg(m_overridePath, fault);
        qWarning().noquote() << "deploy settings:" << m_loadError;
    };
    QFile f(m_overridePath);
    if (QFileInfo(m_overridePath).isDir()) return fail(QStringLiteral("cannot be read: it is a folder"));
    if (!f.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot be read: %1").arg(f.errorString()));
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError)
        return fail(QStringLiteral("is not valid JSON: %1 at offset %2").arg(err.errorString()).arg(err.offset));
    if (!doc.isObject()) return fail(QStringLiteral("is not a JSON object"));
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it) m_values.insert(it.key(), it.value());
}

QString DeploySettings::string(const QString& key) const
{
    const QJsonValue v = m_values.value(key);
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 17);
    return v.toString();
}

int DeploySettings::integer(const QString& key, int fallback) const
{
    const QJsonValue v = m_values.value(key);
    if (v.isDouble()) return v.toInt(fallback);
    bool ok = false;
    const int n = v.toString().toInt(&ok);
    return ok ? n : fallback;
}

bool DeploySettings::boolean(const QString& key, bool fallback) const
{
    const QJsonValue v = m_values.value(key);
    if (v.isBool()) return v.toBool();
    if (v.isDouble()) return v.toDouble() != 0;
    if (v.isString()) return v.toString() == u"true" || v.toString() == u"1";
    return fallback;
}

QStringList DeploySettings::stringList(const QString& key) const
{
    QStringList out;
    const QJsonValue v = m_values.value(key);
    if (v.isArray()) {
        for (const auto& item : v.toArray()) out << item.toString();
    } else if (v.isString() && !v.toString().isEmpty()) {
        out = v.toString().split(u',', Qt::SkipEmptyParts);
        for (auto& s : out) s = s.trimmed();
    }
    return out;
}

QVariant DeploySettings::value(const QString& key) const
{
    return m_values.value(key).toVariant();
}

QByteArray DeploySettings::caCertificatePem() const
{
    const QString path = string(QStringLiteral("caFile"));
    if (path.isEmpty()) return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning() << "deploy settings: the CA file cannot be read";
        return {};
    }
    return f.readAll();
}
