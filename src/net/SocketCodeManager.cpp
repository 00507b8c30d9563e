#include "net/SocketCodeManager.h"

SocketCodeManager& SocketCodeManager::sharedSocketCodeManager()
{
    static SocketCodeManager manager;
    return manager;
}

QString SocketCodeManager::codeWithTabIdx(int tabIdx) const
{
    if (tabIdx == 1) return quickProductOnlyKeys;
    if (tabIdx != 0 && tabIdx != 2) return QStringLiteral("");
    QString keys = QStringLiteral("");
    for (const QString* text : {&productOnlyKeys, &onlyChartOnlyKey, &mulChartOnlyKeys, &marketOnlyKey, &limitOnlyKey,
                                &holdOnlyKeys, &guadanOnlyKeys})
        keys += *text;
    return keys;
}
