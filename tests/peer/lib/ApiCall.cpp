#include "ApiCall.h"

#include <QJsonValue>

QString ApiCall::text(const QString& key) const
{
    const QJsonValue v = params.value(key);
    if (v.isString()) return v.toString();
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 17);
    if (v.isBool()) return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return QString();
}

QByteArray ApiCall::header(const QByteArray& name) const
{
    const QByteArray lower = name.toLower();
    for (const auto& h : headers)
        if (h.first == lower) return h.second;
    return QByteArray();
}
