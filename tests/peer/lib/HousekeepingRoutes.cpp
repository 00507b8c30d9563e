#include "HousekeepingRoutes.h"

#include "ApiServer.h"
#include "PeerEndpoints.h"

#include <QJsonArray>
#include <QUrl>

namespace {

ApiReply missing(const char* key)
{
    return ApiReply::error(QStringLiteral("10001"), QStringLiteral("%1 is required").arg(QLatin1String(key)));
}

} // namespace

namespace HousekeepingRoutes {

void install(ApiServer& api, const PeerEndpoints& endpoints)
{
    // The questionnaire prompt: not due; ask again after the delay.
    api.route(QStringLiteral("api/user/get/update/info"), [&api](const ApiCall& c) {
        if (auto lost = api.lostSession(c)) return *lost;
        if (!c.loggedIn()) return ApiReply::error(QStringLiteral("401"), QStringLiteral("please log in"));
        return ApiReply::ok(QJsonObject{{QStringLiteral("ifShowAyUpdate"), false}, {QStringLiteral("delaySec"), 600},
                                        {QStringLiteral("url"), QString()}});
    });

    // A stand-in translation that shows which language was asked for.
    api.route(QStringLiteral("api/translate/google"), [](const ApiCall& c) {
        const QString q = c.text(QStringLiteral("q"));
        const QString target = c.text(QStringLiteral("target"));
        if (q.isEmpty()) return missing("q");
        if (target.isEmpty()) return missing("target");
        return ApiReply::ok(QJsonObject{{QStringLiteral("translatedText"), QStringLiteral("[%1] %2").arg(target, q)}});
    });

    api.route(QStringLiteral("api/dict/is/uk"), [](const ApiCall&) {
        return ApiReply::ok(QJsonObject{{QStringLiteral("ifUk"), false}});
    });

    // The language travels in the default parameter "language".
    api.route(QStringLiteral("api/user/update/language"), [](const ApiCall& c) {
        if (c.language().isEmpty()) return missing("language");
        return ApiReply::ok();
    });

    // Customer service: the chat page of the main web site; "directUrl" is the quick-trading tab's way in.
    const QString chatPage = endpoints.staticSiteUrl() + QStringLiteral("service/chat");
    api.route(QStringLiteral("api/helpline/click/V2"), [chatPage](const ApiCall& c) {
        const QString source = c.text(QStringLiteral("source"));
        const QString url = source.isEmpty() ? chatPage
                                             : chatPage + QStringLiteral("?source=") + QString::fromLatin1(QUrl::toPercentEncoding(source));
        return ApiReply::ok(QJsonObject{{QStringLiteral("url"), url}, {QStringLiteral("directUrl"), chatPage + QStringLiteral("?direct=1")}});
    });

    api.route(QStringLiteral("news/api/barrage/get"), [](const ApiCall&) { return ApiReply::ok(QJsonArray()); });

    api.route(QStringLiteral("app/user/netease/user/getRoomInfo"), [](const ApiCall& c) {
        const QString uid = c.text(QStringLiteral("uid"));
        if (uid.isEmpty()) return missing("uid");
        return ApiReply::ok(QJsonObject{{QStringLiteral("roomId"), QStringLiteral("room-1")}, {QStringLiteral("uid"), uid}});
    });

    auto pushRegistration = [&api](const char* tokenKey) {
        return [&api, tokenKey](const ApiCall& c) {
            if (auto lost = api.lostSession(c)) return *lost;
            if (!c.loggedIn()) return ApiReply::error(QStringLiteral("401"), QStringLiteral("please log in"));
            if (c.text(QLatin1String(tokenKey)).isEmpty()) return missing(tokenKey);
            return ApiReply::ok();
        };
    };
    api.route(QStringLiteral("app/getui/user/version/information"), pushRegistration("cid"));
    api.route(QStringLiteral("app/firebase/user/version/information"), pushRegistration("firebaseToken"));
    api.route(QStringLiteral("news/api/startup/refer"), [](const ApiCall&) { return ApiReply::ok(); });

    auto emptyList = [](const ApiCall&) { return ApiReply::ok(QJsonObject{{QStringLiteral("list"), QJsonArray()}}); };
    api.route(QStringLiteral("user/red/point/list/v2"), emptyList);
    api.route(QStringLiteral("user/popup/list/v2"), emptyList);
    api.route(QStringLiteral("user/popup/voucher/v2"), emptyList);
    api.route(QStringLiteral("user/popup/insert"), [](const ApiCall& c) {
        if (!c.params.contains(QStringLiteral("type"))) return missing("type");
        return ApiReply::ok();
    });
    api.route(QStringLiteral("user/gift/package/dialog/close"), [](const ApiCall&) { return ApiReply::ok(); });
}

} // namespace HousekeepingRoutes
