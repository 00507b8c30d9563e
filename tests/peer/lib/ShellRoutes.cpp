#include "ShellRoutes.h"

#include "ApiServer.h"
#include "ObjectStore.h"
#include "PeerEndpoints.h"
#include "PeerTexts.h"
#include "StaticSite.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {

QJsonObject notice(const char* title, const char* description, bool important, const QString& link,
                   const QString& language)
{
    return QJsonObject{{QStringLiteral("createTime"), QStringLiteral("2026-12-01 08:00:00")},
                       {QStringLiteral("description"), PeerTexts::translated(QLatin1String(description), language)},
                       {QStringLiteral("importNum"), important},
                       {QStringLiteral("language"), language},
                       {QStringLiteral("link"), link},
                       {QStringLiteral("title"), PeerTexts::translated(QLatin1String(title), language)}};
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
            notice("Holiday hours", "Markets close early on Friday", true, noticePage + QStringLiteral("?id=1"), language),
            notice("New products", "Three new indices are listed", false, noticePage + QStringLiteral("?id=2"), language),
            notice("Maintenance", "Sunday 02:00 to 03:00", false, QString(), language)});
    });

    // The token endpoint of the object store lives on the main web site.
    const QString tokenPath = QUrl(endpoints.stsTokenUrl()).path().mid(1);
    site.setDynamicFile(tokenPath, [&store] { return QJsonDocument(store.issueCredentials()).toJson(QJsonDocument::Compact); },
                        QByteArrayLiteral("application/json"));
}

} // namespace ShellRoutes
