#pragma once
#include "account/LoginRegisterWindow.h"

#include <QAction>
#include <QByteArray>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

class OSSClient;
class ViewController;

// The application's delegate: builds the main menu, runs the start-up steps in their fixed order, owns
// the login window and follows login, logout and a lost session, registers for remote notices, and
// handles activation, minimising, a later launch asking to come forward, and the end of the run. One
// lives for the whole run; its observers stay until it goes.
class AppDelegate final : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(QObject* parent = nullptr);
    ~AppDelegate() override;

    // The live delegate; null before one is made.
    static AppDelegate* sharedInstance();

    // What the main interface provides before the start-up steps: the main menu with the application
    // menu (its about item first, quitting last) on the main window, exported as the desktop's global
    // menu where one is offered and otherwise behind a button in the top bar. Watches the window for
    // being minimised.
    void attachMainWindow(ViewController* window);
    QMenuBar* mainMenu() const { return m_mainMenu; }
    QMenu* applicationMenu() const { return m_applicationMenu; }

    // The start-up steps; no step waits for another's reply.
    void applicationDidFinishLaunching();

    // Shows the login window while nobody is logged in, hides it otherwise.
    void checkLogin();
    // Made at the first use and kept for the run.
    LoginRegisterWindow* loginWin();
    LoginRegisterWindow* existingLoginWin() const { return m_loginWin; }
    // The one-time logout at the first start of version "1.2.4".
    void versionCheckLogout();

    void loginSuccess();
    void otherLogin();
    void reOpenApp();

    void registerRemoteNotification();
    void didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray& deviceToken);
    void didFailToRegisterForRemoteNotificationsWithError(const QString& error);
    // Uploads the stored device token; nothing while none is stored.
    void reqPushTokenInser();
    // The account experience record, stored as the user on success.
    void reqUserInfo();

    void applicationDidBecomeActive();
    void applicationDidHide();
    // Sends "0_9_2" and lets its post end, for at most a second.
    void applicationWillTerminate();
    // A later launch asked to come forward; `hasVisibleWindows` counts minimised windows as visible.
    bool applicationShouldHandleReopen(bool hasVisibleWindows);
    // Whether any window of the client is on screen or minimised (pop-ups and tooltips aside).
    static bool hasVisibleWindows();
    // Brings the main window to the front; while nobody is logged in, the login window.
    void reopenApplication();
    void aboutItemAction();

    // The notices and the drawing files' store the delegate owns.
    void localPushNotice(const QVariantMap& payload);
    // Takes the desktop notices the client has posted off the desktop.
    static void removeAllLocPush();
    OSSClient* client() const;

    // The short version the first-start logout compares; the application's by default.
    QString shortVersion;
    static QString firstInstallKey(const QString& version) { return version + QStringLiteral("_FirstIstall"); }
    static inline const QString kPushTokenKey = QStringLiteral("pushToken");
    static constexpr int kTerminateWaitMs = 1000;

    // Ends the run; the application's quit by default.
    std::function<void()> terminateBlock;

    // The observers of the start-up's last step, on their own for windows made without the whole start.
    void addObservers();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retitleMenu();
    // The hub's key window, or the window given to attachMainWindow before it has appeared.
    QWidget* mainWindow() const;

    QPointer<QMenuBar> m_mainMenu;
    QPointer<QMenu> m_applicationMenu;
    QPointer<QAction> m_aboutItem;
    QPointer<QAction> m_quitItem;
    QPointer<QWidget> m_mainWindow;
    QPointer<LoginRegisterWindow> m_loginWin;
    bool m_observing = false;
};
