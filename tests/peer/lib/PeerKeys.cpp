/*
 * Reads the peer's settings resource into one shared, constant set of values when they are first
 * asked for.
 */
#include "PeerKeys.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

const PeerKeys& PeerKeys::defaults()
{
    // The lambda runs once, on the first call, even when threads race for it; later calls return
    // the same object. An entry absent from the JSON leaves its field empty.
    static const PeerKeys keys = [] {
        QFile f(QStringLiteral(":/peer/config/keys.json"));
        f.open(QIODevice::ReadOnly);
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        PeerKeys k;
        k.bodyKey = o.value(u"bodyKey").toString();
        k.bodyIv = o.value(u"bodyIv").toString();
        k.stringKey = o.value(u"stringKey").toString();
        k.stringIv = o.value(u"stringIv").toString();
        k.pushKey = o.value(u"pushKey").toString();
        k.servedPushKey = o.value(u"servedPushKey").toString();
        k.quoteToken = o.value(u"quoteToken").toString();
        k.ipLookupKey = o.value(u"ipLookupKey").toString();
        k.objectStoreRegion = o.value(u"objectStoreRegion").toString();
        k.ossBucketName = o.value(u"ossBucketName").toString();
        return k;
    }();
    return keys;
}
