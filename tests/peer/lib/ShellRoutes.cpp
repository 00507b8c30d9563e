#include "ShellRoutes.h"

#include "ApiServer.h"
#include "ObjectStore.h"
#include "PeerEndpoints.h"
#include "StaticSite.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {

ApiReply missing(const char* key)
{
    return ApiReply::error(QStringLiteral("10001"), QStringLiteral("%1 is required").arg(QLatin1String(key)));
}

QJsonObject notice(const QString& title, const QString& description, bool important, const QString& link,
                   const QString& language)
{
    return QJsonObject{{QStringLiteral("createTime"), QStringLiteral("2026-12-01 08:00:00")},
                       {QStringLiteral("description"), description},
                       {QStringLiteral("importNum"), important},
                       {QStringLiteral("language"), language},
                       {QStringLiteral("link"), link},
                       {QStringLiteral("title"), title}};
}

} // namespace

namespace ShellRoutes {

void install(ApiServer& api, const PeerEndpoints& endpoints, StaticSite& site, ObjectStore& store)
{
    // Three notices in the asked language: an important one with a page, a plain one with a page, one without.
    const QString noticePage = endpoints.staticSiteUrl() + QStringLiteral("notice/detail");
    api.route(QStringLiteral("api/notice/list"), [noticePage](const ApiCall& c) {
        const QString language = c.language().isEmpty() ? QStringLiteral("en-US") : c.language();
        return ApiReply::ok(QJsonArray{
            notice(QStringLiteral("Holiday hours"), QStringLiteral("Markets close early on Friday"), true,
                   noticePage + QStringLiteral("?id=1"), language),
            notice(QStringLiteral("New products"), QStringLiteral("Three new indices are listed"), false,
                   noticePage + QStringLiteral("?id=2"), language),
            notice(QStringLiteral("Maintenance"), QStringLiteral("Sunday 02:00 to 03:00"), false, QString(), language)});
    });

    // The token endpoint of the object store lives on the main web site.
    const QString tokenPath = QUrl(endpoints.stsTokenUrl()).path().mid(1);
    site.setDynamicFile(tokenPath, [&store] { return QJsonDocument(store.issueCredentials()).toJson(QJsonDocument::Compact); },
                        QByteArrayLiteral("application/json"));

    // A drawing file is registered by the public address of an object the store holds.
    const QString storeOrigin = endpoints.objectStoreEndpoint();
    api.route(QStringLiteral("api/drawtool/add"), [&store, storeOrigin](const ApiCall& c) {
        const QString drawKey = c.text(QStringLiteral("drawKey"));
        const QString code = c.text(QStringLiteral("code"));
        const QString drawData = c.text(QStringLiteral("drawData"));
        if (code.isEmpty()) return missing("code");
        if (drawKey.isEmpty()) return missing("drawKey");
        if (drawData.isEmpty()) return missing("drawData");
        const QUrl address(drawData);
        const QString path = address.path(QUrl::FullyDecoded).mid(1);
        const int slash = path.indexOf(u'/');
        if (!drawData.startsWith(storeOrigin + u'/') || slash <= 0
            || !store.hasObject(path.left(slash), path.mid(slash + 1)))
            return ApiReply::error(QStringLiteral("10002"), QStringLiteral("no drawing file at that address"));
        return ApiReply::ok();
    });
}

} // namespace ShellRoutes
