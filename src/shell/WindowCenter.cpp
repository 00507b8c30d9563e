#include "shell/WindowCenter.h"

#include "model/LTPublicData.h"
#include "shell/MainWindowLinks.h"

#include <QList>
#include <QWidget>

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

// ---- main window

void WindowCenter::webWindowWithUrl(const QString& url, const QString& title)
{
    if (!MainWindowLinks::isWebPage(url)) return;
    recordOpen(QStringLiteral("WebWindow"), {{QStringLiteral("url"), url.trimmed()},
                                             {QStringLiteral("title"), title},
                                             {QStringLiteral("trusted"), MainWindowLinks::isTrustedPage(url)}});
}

void WindowCenter::showWithdrawWindow() { recordOpen(QStringLiteral("WithdrawWindow")); }

void WindowCenter::showCustomerWindow() { recordOpen(QStringLiteral("CustomerWindow")); }

void WindowCenter::toggleMainFullScreen()
{
    QWidget* main = LTPublicData::sharedData().keyWindow;
    if (!main) return;
    if (main->isFullScreen()) main->showNormal();
    else main->showFullScreen();
}
