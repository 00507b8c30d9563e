#include "shell/WindowCenter.h"

#include "model/LTPublicData.h"
#include "net/NetInfoManager.h"
#include "net/TrackManager.h"
#include "quick/AddSimBalanceWindow.h"
#include "web/WebWindow.h"

#include <QRectF>
#include <QUrl>

// What the widget kit's dialogs open or send: the kit sits below the screens and the request layer.

void WindowCenter::showAddSimBalanceWindow() { AddSimBalanceWindow::showWindow(); }

void WindowCenter::trackKitEvent(const QString& eventId) { TrackManager::track(eventId); }

WebWindow* WindowCenter::showLinkWebWindow(const QString& link)
{
    if (!WebWindow::isWebScheme(QUrl(link))) return nullptr;  // any other scheme is dropped
    auto* web = qobject_cast<WebWindow*>(LTPublicData::sharedData().windowWithStringTag(link));
    if (!web) {
        web = new WebWindow(QRectF(0, 0, 720, 450));
        web->stringTag = link;
    }
    web->showAction();
    web->setUrl(link);
    web->setCenterTitle(QString());
    web->showSimpleType();
    return web;
}

bool WindowCenter::networkReachable()
{
    const NetInfoManager* info = LTPublicData::sharedData().netInfo;
    return !info || info->hasNet;
}
