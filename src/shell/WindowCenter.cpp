#include "shell/WindowCenter.h"

#include <QList>

#include "net/LTHttpSession.h"
#include "platform/DeploySettings.h"

namespace {
QList<WindowCenter::Opened>& openedList()
{
    static QList<WindowCenter::Opened> list;
    return list;
}
}

const QList<WindowCenter::Opened>& WindowCenter::opened() { return openedList(); }

QStringList WindowCenter::openedNames()
{
    QStringList names;
    for (const auto& o : openedList())
        names << o.name;
    return names;
}

void WindowCenter::clearOpened() { openedList().clear(); }

void WindowCenter::recordOpen(const QString& name, const QVariantMap& args)
{
    openedList().append({name, args});
}

// ---------------------------------------------------------------- web pages, menus and push notices

bool WindowCenter::isTrustedPage(const QString& url)
{
    const auto page = LTHttpSession::webUrl(url);
    return page && page->scheme() == u"https"
           && DeploySettings::shared().trustedWebHosts().contains(page->host().toLower());
}

void WindowCenter::webWindowWithUrl(const QString& url, const QString& title)
{
    if (!LTHttpSession::webUrl(url)) return;
    const bool trusted = isTrustedPage(url);
    recordOpen(QStringLiteral("WebWindow"), {{QStringLiteral("url"), url},
                                             {QStringLiteral("title"), title},
                                             {QStringLiteral("identity"), trusted},
                                             {QStringLiteral("bridge"), trusted}});
}
