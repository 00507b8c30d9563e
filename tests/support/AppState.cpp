#include "support/AppState.h"

#include "support/TestSupport.h"

#include "chart/drawing/DrawLineManager.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/DomainConfig.h"
#include "net/LTHttpSession.h"
#include "net/OnlykeyManager.h"
#include "net/SocketManager.h"
#include "net/SocketServer.h"
#include "net/WQSocketPushServer.h"
#include "net/WQSocketServer.h"
#include "platform/Clock.h"
#include "platform/DefaultsStore.h"
#include "platform/DeploySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/Resources.h"
#include "platform/Scheduler.h"
#include "platform/SecretStore.h"
#include "platform/DesktopNotices.h"
#include "shell/WindowCenter.h"
#include "ui/BaseWindow.h"
#include "ui/LTTipView.h"
#include "ui/PopupQueue.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QLabel>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> g_root;

void makeFreshFolders()
{
    g_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/qvtest-XXXXXX"));
    // Without its own folder a test would write, and the program at its end remove, where it runs.
    if (!g_root->isValid()) {
        std::fprintf(stderr, "cannot make a test folder in %s: %s\n", qPrintable(QDir::tempPath()), qPrintable(g_root->errorString()));
        std::abort();
    }
    const QString root = g_root->path();
    for (const char* sub : {"config", "Documents", "Downloads", "cache", "home"})
        QDir(root).mkpath(QLatin1String(sub));
    qputenv("QV_CONFIG_DIR", (root + "/config").toUtf8());
    qputenv("QV_DOCUMENTS_DIR", (root + "/Documents").toUtf8());
    qputenv("QV_DOWNLOADS_DIR", (root + "/Downloads").toUtf8());
    qputenv("QV_CACHE_DIR", (root + "/cache").toUtf8());
}

// Points every server of the built-in deployment at a closed loopback port, so a test that sends a
// request without starting the simulated broker fails at once on this machine and never reaches out.
void useOfflineDeployment()
{
    QJsonObject settings = QJsonDocument::fromJson(Resources::data(QStringLiteral("deploy/default.json"))).object();
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        if (!it->isString()) continue;
        QUrl url(it->toString());
        const QString scheme = url.scheme();
        if (url.host().isEmpty() || (scheme != u"https" && scheme != u"http" && scheme != u"wss" && scheme != u"ws"))
            continue;
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(9);
        it.value() = url.toString();
    }
    settings[QStringLiteral("quoteTcpHost")] = QStringLiteral("127.0.0.1");
    settings[QStringLiteral("quoteTcpPort")] = 9;
    const QString path = g_root->path() + QStringLiteral("/offline-deploy.json");
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(QJsonDocument(settings).toJson());
    }
    qputenv("QV_DEPLOY", path.toUtf8());
    DeploySettings::shared().reload();
}

// Windows an earlier test left shown are closed, and the record of opened ones is emptied.
// Hiding one window may delete others (the new-user order window drops its chart's windows).
void closeWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
    for (const QPointer<QWidget>& w : windows) {
        auto* window = qobject_cast<BaseWindow*>(w.data());
        if (window && window->isVisible()) window->hideAction();
    }
    WindowCenter::clearOpened();
    DesktopNotices::shared().clearShown();
}

// Objects an earlier test let go with deleteLater (released windows, replaced headers, views) are
// deleted now: no event loop runs between tests to do it, and a hidden window kept alive would
// still answer notifications, timers and replies in the next test.
void deleteReleasedObjects() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The quote feeds and the push channel an earlier test started are cut off and forgotten; a feed
// never started is not made here (making one starts it).
void forgetFeeds()
{
    SocketManager::sharedSocketServe().resetRunState();
    if (SocketServer::exists()) SocketServer::sharedSocketServe().resetRunState();
    if (WQSocketServer::exists()) WQSocketServer::sharedSocketServe().resetRunState();
    if (WQSocketPushServer::exists()) WQSocketPushServer::sharedSocketServe().resetRunState();
    OnlykeyManager::sharedData().onlykeys.clear();
}

// The pointer an earlier test moved over a window (QCursor::setPos, QTest::mouseMove on a widget)
// goes far out of every window: left where it was, it would stand over the next test's new windows
// as they show, which enter the widget under it (the left bar opens wide, a row or tab hovers).
void movePointerAway() { QCursor::setPos(QPoint(-100000, -100000)); }

void forgetDomainSelection()
{
    DomainConfig& domains = DomainConfig::sharedData();
    domains.countryCode.clear();
    domains.mobile_domain.clear();
    domains.market_domain.clear();
    domains.static_domain.clear();
    domains.mpush_domain.clear();
    domains.resetRegionListFetchesForTests();
}
} // namespace

namespace TestSupport {

void makeFreshTestFolders() { makeFreshFolders(); }

void resetAppState()
{
    Clock::useSystemClock();
    // Requests an earlier test left under way end now, as failures: their timeouts go with the
    // pending calls below, and they would wait on a broker long gone while this test waits for
    // its own replies.
    for (QNetworkReply* r : LTHttpSession::manager().findChildren<QNetworkReply*>())
        if (!r->isFinished()) r->abort();
    Scheduler::shared().dropPendingForTests();
    DrawLineManager::resetForTests();
    NotificationCenter::defaultCenter().setRecording(false);
    NotificationCenter::defaultCenter().clearRecorded();
    closeWindows();
    movePointerAway();
    PopupQueue::reset();
    deleteReleasedObjects();
    forgetFeeds();

    makeFreshFolders();
    useOfflineDeployment();
    DefaultsStore::shared().reopen();
    SecretStore::shared().reopen();

    LTUser::resetCachedUserId();
    LTPublicData::forgetSharedForTests();
    forgetDomainSelection();
    DayNightThemeManager::forgetSharedForTests();
    WQLanguage::forgetTablesForTests();
}

QString testRoot() { return g_root ? g_root->path() : QString(); }
QString configDir() { return testRoot() + QStringLiteral("/config"); }

QString tipText()
{
    const LTTipView* tip = LTTipView::sharedInstance();
    return tip && tip->msgLable ? tip->msgLable->text() : QString();
}
QString documentsDir() { return testRoot() + QStringLiteral("/Documents"); }
QString downloadsDir() { return testRoot() + QStringLiteral("/Downloads"); }

} // namespace TestSupport
