/*
 * Connects application events to the session, menu and notice code, mostly by passing them on. The
 * constructor hooks activation and quitting; attachMainWindow() builds the menu and comes before
 * applicationDidFinishLaunching(), which hands that menu to SystemMenuConfig. After start-up,
 * control arrives through NotificationCenter: login runs loginSuccess(), logout runs checkLogin(),
 * and a timed-out token runs otherLogin(). LTUser::hasLogin() is the shared state that decides
 * between the login window and the main window. Windows and menu items are held in QPointers, so
 * one that Qt has destroyed reads as null.
 */
#include "shell/AppDelegate.h"
#include "foundation/Shorthands.h"

#include "account/LoginRegisterWindow.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/LTUtils.h"
#include "model/UserSetManger.h"
#include "net/DomainConfig.h"
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/DesktopNotices.h"
#include "platform/FreedMemory.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/DrawFileUploader.h"
#include "chart/drawing/DrawLineManager.h"
#include "shell/MainTopBar.h"
#include "shell/MenuBarButton.h"
#include "shell/PushNoticeCenter.h"
#include "shell/PushRegistrar.h"
#include "shell/SystemMenuConfig.h"
#include "shell/ViewController.h"
#include "ui/ThemedPopups.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QWindowStateChangeEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <QtDebug>

namespace {
// Not an owner: the constructor sets it and the destructor clears it.
AppDelegate* g_delegate = nullptr;

// The version whose first start logs everybody out once.
const QString kLogoutVersion = QStringLiteral("1.2.4");
// Badge, sound, alert and car-play, as asked of a notification centre that wants them.
constexpr int kAuthorisationOptions = 15;

} // namespace

AppDelegate::AppDelegate(QObject* parent) : QObject(parent), shortVersion(appVersionString())
{
    g_delegate = this;
    // Looked up at the moment of the call, so a block put here later also serves the quit item and
    // reOpenApp().
    terminateBlock = [] { QCoreApplication::quit(); };
    ThemedPopups::install();
    // Under a plain QCoreApplication, or with no application object, the cast gives null and
    // neither activation nor quitting is followed.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) applicationDidBecomeActive();
        });
        connect(app, &QCoreApplication::aboutToQuit, this, &AppDelegate::applicationWillTerminate);
    }
}

AppDelegate::~AppDelegate()
{
    // A delegate made later has already replaced the pointer, and the end of the older one must
    // not clear it.
    if (g_delegate == this) g_delegate = nullptr;
    // loginWin() makes the window without a parent, so it is deleted here. If it is already gone
    // the QPointer gives null, and deleting null does nothing.
    delete m_loginWin.data();
}

AppDelegate* AppDelegate::sharedInstance() { return g_delegate; }

// ---------------------------------------------------------------- main interface

void AppDelegate::attachMainWindow(ViewController* window)
{
    // Passing the same window again must stop here: a second pass would add another menu bar, quit
    // action and language observer.
    if (!window || m_mainWindow == window) return;
    m_mainWindow = window;
    window->installEventFilter(this);

    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("mainMenu"));
    m_mainMenu = bar;
    m_applicationMenu = bar->addMenu(QStringLiteral("Qorvex Vantro"));
    m_applicationMenu->setObjectName(QStringLiteral("applicationMenu"));
    // Made without text, like the quit item; retitleMenu() fills in both titles, at the end of the
    // set-up and after each language change.
    m_aboutItem = m_applicationMenu->addAction(QString(), this, &AppDelegate::aboutItemAction);
    m_aboutItem->setObjectName(QStringLiteral("aboutItem"));
    m_aboutItem->setMenuRole(QAction::AboutRole);
    m_applicationMenu->addSeparator();
    m_quitItem = m_applicationMenu->addAction(QString(), this, [this] {
        // Calling an empty std::function throws, hence the test; with terminateBlock cleared, the
        // item does nothing.
        if (terminateBlock) terminateBlock();
    });
    m_quitItem->setObjectName(QStringLiteral("quitItem"));
    m_quitItem->setMenuRole(QAction::QuitRole);
    m_quitItem->setShortcut(QKeySequence::Quit);
    // Application-wide, so the shortcut also works while another window of the program, such as
    // the login window, has the focus.
    m_quitItem->setShortcutContext(Qt::ApplicationShortcut);
    // Reachable by its shortcut while the bar itself is hidden.
    window->addAction(m_quitItem);
    retitleMenu();
    // Kept apart from addObservers(), so the titles follow the language as soon as the menu
    // exists.
    NotificationCenter::defaultCenter().addObserver(this, NFCK_MeLanguageChange, [this](const Notification&) { retitleMenu(); });

    MenuBarButton::exportMenuBar(bar);
    if (window->topBar) window->topBar->setMenuButton(new MenuBarButton(bar, window->topBar));
}

void AppDelegate::retitleMenu()
{
    // The items belong to the menu and go with it, so each is tested before use.
    if (m_aboutItem) m_aboutItem->setText(lsk("LSK_5_31"));
    if (m_quitItem) m_quitItem->setText(lsk("LSK_990_10"));
}

// ---------------------------------------------------------------- start-up

void AppDelegate::applicationDidFinishLaunching()
{
    TrackManager::track(QStringLiteral("0_2_1"));
    auto& menus = SystemMenuConfig::shareInstance();
    // Null when attachMainWindow() has not run; the remaining steps then go on without a menu.
    if (m_applicationMenu) {
        menus.setMainMenu(m_mainMenu);
        menus.setApplicationMenu(m_applicationMenu);
    }
    DomainConfig::sharedData().reqGetCountryForIp();
    menus.config();
    registerRemoteNotification();
    UserSetManger::fristSettingLines();
    LTUser::reqVersionUpdate();
    RequestCenter::reqFirstInstall();
    auto& hub = LTPublicData::sharedData();
    hub.reqPLSetting();
    // Must come before checkLogin(), which then finds the login ended and shows the login window.
    // A NFCK_Logout posted in here does not reach the observers below, because addObservers() runs
    // last.
    versionCheckLogout();
    hub.startAYUpdate();
    hub.reqIsUK();
    hub.reqTradesInfo();
    checkLogin();
    DrawFileUploader::sharedInstance().setupOSSClient();
    // Drawing changes a failed or interrupted upload left behind go out again.
    DrawLineManager::sharedData().resumeUploads();
    addObservers();
}

void AppDelegate::addObservers()
{
    // A second registration would run every block twice for one notification.
    if (m_observing) return;
    m_observing = true;
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { loginSuccess(); });
    // checkLogin() asks LTUser again and does not rely on the notification, so the stored login
    // has to be ended before NFCK_Logout is posted, as versionCheckLogout() does.
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { checkLogin(); });
    nc.addObserver(this, NFCK_ReOpenApp, [this](const Notification&) { reOpenApp(); });
    nc.addObserver(this, NFCK_TokenTimeOut, [this](const Notification&) { otherLogin(); });
    // What the screens freed as they forgot the user or were rebuilt goes back to the system.
    for (const QString& name : {NFCK_Logout, NFCK_MeLanguageChange, NFCK_ThemeChage})
        nc.addObserver(this, name, [](const Notification&) { FreedMemory::returnSoon(); });
}

void AppDelegate::versionCheckLogout()
{
    const QString key = firstInstallKey(shortVersion);
    // With shortVersion "1.2.4" the key is "1.2.4_FirstIstall": the first start finds it empty and
    // goes on, later starts find "1" and return. Any other version returns here without writing a
    // marker.
    if (NSString_LTABStr::lt_notemptyString(NSUserDefaults_LT::lt_objFoKey(key)) || shortVersion != kLogoutVersion) return;
    // Written before the login test, so a first start with nobody logged in also uses up the
    // one-time logout, and a login made afterwards survives the next start.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), key);
    if (!LTUser::hasLogin()) return;
    qInfo() << "first start of" << shortVersion << ": the stored login ends once";
    LTUser::logout();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
}

// ---------------------------------------------------------------- session

LoginRegisterWindow* AppDelegate::loginWin()
{
    // The QPointer turns null if the window is destroyed, and the next call then makes a new one.
    if (!m_loginWin) m_loginWin = new LoginRegisterWindow;
    return m_loginWin;
}

void AppDelegate::checkLogin()
{
    // Both branches go through loginWin(), so the window is created even when it is only to be
    // hidden; existingLoginWin() looks without creating.
    if (LTUser::hasLogin()) loginWin()->hideWindow();
    else loginWin()->showWindow();
}

void AppDelegate::loginSuccess()
{
    auto& hub = LTPublicData::sharedData();
    hub.reqAccountExpWithFinish();
    // A token that arrived while nobody was logged in was only stored, so its upload is made up
    // for here.
    reqPushTokenInser();
    hub.startAYUpdate();
}

void AppDelegate::otherLogin()
{
    LoginRegisterWindow* win = loginWin();
    win->showWindow();
    win->setIsOtherLogin(true);
    // A lost session the account fetch met has ended the login already.
    if (LTUser::hasLogin()) LTUser::logout();
}

void AppDelegate::reOpenApp()
{
    if (terminateBlock) terminateBlock();
}

void AppDelegate::reqUserInfo()
{
    RequestCenter::reqAccountExp([](const LTResponse& r) {
        // A failed reply leaves the stored user as it was.
        if (r.success()) LTUser::saveUser(r.resDict());
    });
}

// ---------------------------------------------------------------- remote notices

void AppDelegate::registerRemoteNotification()
{
    PushNoticeCenter::install();
    qInfo() << "notifications: local notices authorised (options" << kAuthorisationOptions << ")";
    // The registrar's reply may come after the delegate has gone; the QPointer is then null and
    // the reply is dropped.
    QPointer<AppDelegate> self(this);
    PushRegistrar::registerForRemoteNotifications(
        [self](const QByteArray& token) {
            if (self) self->didRegisterForRemoteNotificationsWithDeviceToken(token);
        },
        [self](const QString& error) {
            if (self) self->didFailToRegisterForRemoteNotificationsWithError(error);
        });
}

void AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray& deviceToken)
{
    // Two lower-case hex digits per byte: the bytes 0A FF become "0aff".
    const QString token = QString::fromLatin1(deviceToken.toHex());
    // An empty token does not overwrite one stored earlier, and that earlier one is still uploaded
    // below when somebody is logged in.
    if (!token.isEmpty()) NSUserDefaults_LT::lt_setObj(token, kPushTokenKey);
    if (LTUser::hasLogin()) reqPushTokenInser();
}

void AppDelegate::didFailToRegisterForRemoteNotificationsWithError(const QString& error)
{
    qInfo().noquote() << "remote notices not registered:" << error;
}

void AppDelegate::reqPushTokenInser()
{
    if (!NSString_LTABStr::lt_notemptyString(NSUserDefaults_LT::lt_objFoKey(kPushTokenKey))) return;
    RequestCenter::reqPushTokenInsert([](const LTResponse& r) {
        if (r.success()) qInfo() << "push token uploaded";
    });
}

void AppDelegate::localPushNotice(const QVariantMap& payload) { PushNoticeCenter::localPushNotice(payload); }

void AppDelegate::removeAllLocPush() { DesktopNotices::shared().removeAll(); }

OSSClient* AppDelegate::client() const { return DrawFileUploader::sharedInstance().client(); }

// ---------------------------------------------------------------- activation and windows

void AppDelegate::applicationDidBecomeActive()
{
    NSView_SaveImg::hideMouseTip();
    OnlykeyManager::sendRTC_UpdateOnlykeys();
}

void AppDelegate::applicationDidHide() { TrackManager::track(QStringLiteral("0_9_1")); }

// Called from aboutToQuit, when the event loop is about to end and can no longer carry a post to
// its end, hence the bounded wait.
void AppDelegate::applicationWillTerminate() { TrackManager::trackAndWait(QStringLiteral("0_9_2"), kTerminateWaitMs); }

bool AppDelegate::hasVisibleWindows()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        const Qt::WindowType type = w->windowType();
        // windowType() leaves out the hint flags, so plain comparison is enough. Without this test
        // an open menu or tooltip would count as a window.
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) continue;
        if (w->isVisible()) return true;
    }
    return false;
}

QWidget* AppDelegate::mainWindow() const
{
    // The hub's window takes precedence; the attached one only fills in while the hub has none.
    QWidget* main = LTPublicData::sharedData().keyWindow;
    return main ? main : m_mainWindow.data();
}

bool AppDelegate::applicationShouldHandleReopen(bool hasVisibleWindows)
{
    QWidget* main = mainWindow();
    if (hasVisibleWindows) {
        // A visible login window with the main window merely hidden gives false and changes
        // nothing; a minimised main window is restored and gives true.
        if (!main || !main->isMinimized()) return false;
        reopenApplication();
        return true;
    }
    reopenApplication();
    return true;
}

void AppDelegate::reopenApplication()
{
    if (!LTUser::hasLogin()) {
        // The main window closes itself while nobody is logged in: the login window comes forward.
        checkLogin();
        if (m_loginWin) {
            m_loginWin->raise();
            m_loginWin->activateWindow();
        }
        return;
    }
    QWidget* main = mainWindow();
    if (!main) return;
    main->setWindowOpacity(1);
    // show() would leave a minimised window minimised, so that state needs showNormal().
    if (main->isMinimized()) main->showNormal();
    else main->show();
    main->raise();
    main->activateWindow();
    LTPublicData::sharedData().makeKeyWindow(main);
}

void AppDelegate::aboutItemAction() { SystemMenuConfig::shareInstance().aboutWinAction(); }

bool AppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mainWindow && event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        // The event arrives after the state has changed, so isMinimized() is the new state and
        // oldState() the previous one. Normal to minimised counts once; a change between two
        // minimised states does not count.
        if (m_mainWindow->isMinimized() && !(change->oldState() & Qt::WindowMinimized)) applicationDidHide();
    }
    // The event is only watched, so it goes on to the window.
    return QObject::eventFilter(watched, event);
}
