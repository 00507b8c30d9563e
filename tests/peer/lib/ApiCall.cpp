#include "ApiCall.h"

#include <QJsonValue>
#include <QLocale>

QString ApiCall::text(const QString& key) const
{
    const QJsonValue v = params.value(key);
    if (v.isString()) return v.toString();
    // The shortest digits that read back as the same number, as the sender wrote it: 0.1 is "0.1".
    if (v.isDouble()) return QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest);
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
