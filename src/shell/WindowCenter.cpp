#include "shell/WindowCenter.h"

#include <QList>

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

// ---- web pages of the profile

#include "foundation/WQLanguage.h"
#include "model/LTUser.h"
#include "web/WebWindow.h"

void WindowCenter::showCompletePOIWeb()
{
    webWindowWithUrl(LTUser::profileUrl() + QStringLiteral("?url=zelmar://profileDocument"),
                     WQLanguage::ltLocalizedStr(QStringLiteral("LSK_1_21")));
}

WebWindow* WindowCenter::webWindowWithUrl(const QString& url, const QString& title)
{
    recordOpen(QStringLiteral("WebWindow"), {{QStringLiteral("url"), url}, {QStringLiteral("title"), title}});
    auto* window = new WebWindow(QRectF(0, 0, 1000, 700));
    if (!window->setUrl(url)) {
        window->deleteLater();
        return nullptr;
    }
    window->setWinTitle(title);
    window->showAction();
    return window;
}
