/*
 * Puts the in-memory value store behind two logged-in endpoints, both keyed by the caller's uuid,
 * so one user's records stay out of another's replies.
 */
#include "PeerUserValues.h"

#include "EndpointRules.h"

#include <QJsonArray>

void PeerUserValues::install(ApiServer& api)
{
    using EndpointRules::LoggedIn;
    EndpointRules::route(api, QStringLiteral("api/user/value/list"), "optKey:t!", LoggedIn, [this](const ApiCall& c) {
        QJsonArray list;
        const QString key = c.text(QStringLiteral("optKey"));
        // A key kept with an empty text still gives a record; only an absent key gives the empty
        // list.
        if (contains(c.uuid(), key))
            list.append(QJsonObject{{QStringLiteral("optKey"), key}, {QStringLiteral("optData"), value(c.uuid(), key)}});
        return ApiReply::ok(list);
    });
    EndpointRules::route(api, QStringLiteral("api/user/value/add"), "optKey:t! optData:j!", LoggedIn, [this](const ApiCall& c) {
        if (m_failAdds) return ApiReply::error(kFailCode, QStringLiteral("the value store is unavailable"));
        put(c.uuid(), c.text(QStringLiteral("optKey")), c.text(QStringLiteral("optData")));
        return ApiReply::ok();
    });
}
