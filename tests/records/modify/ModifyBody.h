#pragma once
#include "support/NetFixture.h"

#include <QJsonObject>
#include <QStringList>

// The body a change request carried, without the parameters every request sends.
inline QJsonObject changeBody(const Peer& peer, const QString& path)
{
    static const QStringList common{"device", "sourceId", "language", "market", "v", "deviceId", "timeZoneOffset", "uuid", "tradeToken"};
    QJsonObject body = lastParams(peer, path);
    for (const QString& key : common) body.remove(key);
    return body;
}
