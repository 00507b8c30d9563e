/*
 * Serves the two drawing routes: one registers the address of a stored drawing file, the other
 * lists what was registered. Both work on the same records, keyed by user id and drawing key,
 * while the files themselves stay in the object store. Switches in the object can make adds fail
 * or bend the list's answers.
 */
#include "PeerDrawings.h"

#include "ApiServer.h"
#include "EndpointRules.h"
#include "ObjectStore.h"
#include "PeerEndpoints.h"

#include <QJsonArray>
#include <QUrl>

// The handlers hold this object and the store by reference, so both must outlive the routes. The
// switches are read at each request and may change after installing.
void PeerDrawings::install(ApiServer& api, ObjectStore& store, const PeerEndpoints& endpoints, const QString& bucket)
{
    using EndpointRules::LoggedIn;
    const QString storeOrigin = endpoints.objectStoreEndpoint();

    EndpointRules::route(api, QStringLiteral("api/drawtool/add"), "drawKey:t! drawData:t! code:t!", LoggedIn,
                         [this, &store, storeOrigin](const ApiCall& c) {
        const QString drawKey = c.text(QStringLiteral("drawKey"));
        const QString drawData = c.text(QStringLiteral("drawData"));
        if (m_refuseAdds) return ApiReply::error(QStringLiteral("10003"), QStringLiteral("drawings cannot be saved now"));
        // A drawing file is registered by the public address of an object the store holds.
        const QUrl address(drawData);
        // Splits the address into bucket and object: "/files/drawTool/a.json" becomes "files" and
        // "drawTool/a.json". A path without a slash after the bucket, or with an empty bucket, is
        // refused below.
        const QString path = address.path(QUrl::FullyDecoded).mid(1);
        const int slash = path.indexOf(u'/');
        if (!drawData.startsWith(storeOrigin + u'/') || slash <= 0 || !store.hasObject(path.left(slash), path.mid(slash + 1)))
            return ApiReply::error(QStringLiteral("10002"), QStringLiteral("no drawing file at that address"));
        m_records.insert(c.uuid() + u'|' + drawKey, Record{c.text(QStringLiteral("code")), drawData});
        return ApiReply::ok();
    });

    EndpointRules::route(api, QStringLiteral("api/drawtool/list"), "drawKey:t code:t!", LoggedIn,
                         [this, &store, storeOrigin, bucket](const ApiCall& c) {
        const QString drawKey = c.text(QStringLiteral("drawKey"));
        const QString code = c.text(QStringLiteral("code"));
        // The closing "|" keeps user "7" from matching the records of user "70".
        const QString prefix = c.uuid() + u'|';
        QJsonArray list;
        for (auto it = m_records.cbegin(); it != m_records.cend(); ++it) {
            if (!it.key().startsWith(prefix) || it->code != code) continue;
            const QString key = it.key().mid(prefix.size());
            // An empty drawing key lists all the user's drawings of the product.
            if (!drawKey.isEmpty() && key != drawKey) continue;
            QString answerKey = key;
            QString data = it->drawData;
            // Answers an address in the bucket and stores the body there first, unless the body is
            // null; the missing-object case passes null so that nothing is put at its address.
            auto planted = [&](const char* suffix, const QByteArray& body) {
                const QString object = QStringLiteral("drawTool/%1%2").arg(key, QLatin1String(suffix));
                if (!body.isNull()) store.putDirect(bucket, object, body);
                return storeOrigin + u'/' + bucket + u'/' + object;
            };
            switch (m_answer) {
            case ListAnswer::Registered: break;
            case ListAnswer::OtherKey: answerKey = key + QStringLiteral("_other"); break;
            case ListAnswer::MissingObject: data = planted("_missing.json", QByteArray()); break;
            case ListAnswer::NonJsonBody: data = planted("_text.json", QByteArrayLiteral("<html>not a set</html>")); break;
            case ListAnswer::JsonArray: data = planted("_array.json", QByteArrayLiteral("[{\"tools\":{}}]")); break;
            // Here the field carries the set text itself instead of an address.
            case ListAnswer::SetText: data = m_setText; break;
            }
            list.append(QJsonObject{{QStringLiteral("drawKey"), answerKey}, {QStringLiteral("code"), it->code},
                                    {QStringLiteral("drawData"), data}});
        }
        return ApiReply::ok(list);
    });
}
