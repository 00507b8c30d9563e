// The application delegate: the login window following login (against the simulated broker),
// logout and a lost session, the one-time logout of version 1.2.4, the main menu, minimising, coming
// forward on a later launch, and the single-instance socket.
#include "MainWindowFixture.h"
#include "support/Pictures.h"

#include "account/LoginField.h"
#include "account/LoginRegisterWindow.h"
#include "shell/AppDelegate.h"
#include "shell/AppInstanceGuard.h"
#include "shell/MainLeftBar.h"
#include "shell/MainTopBar.h"
#include "shell/MainWindowButton.h"
#include "shell/MenuBarButton.h"
#include "shell/SystemMenuConfig.h"
#include "shell/TopUserAdminView.h"

#include "net/NetInfoManager.h"

#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Offline (requests fail at once) or against the broker.
template <class Window>
class AppDelegateFixture : public Window {
protected:
    // Tears down in reverse order of start(): the delegate first, then the menu pointer the shared
    // menu configuration may hold, and the base fixture's own teardown last.
    void TearDown() override
    {
        delegate.reset();
        // The menu configuration is one shared instance that lives on after the test, and the main
        // menu test hands it a menu obtained from the delegate. Clearing the pointer keeps a later
        // test from finding that menu after its delegate is gone.
        SystemMenuConfig::shareInstance().setMainMenu(nullptr);
        Window::TearDown();
    }
    // The main window with the delegate's observers and its first login check, as at start-up.
    void start(QSize size = QSize(1000, 700))
    {
        // The base class depends on the template parameter, so its members are found only through
        // this->.
        this->make(size);
        delegate = std::make_unique<AppDelegate>();
        // The window is attached before checkLogin(), because that check can already close it when
        // no login was kept.
        delegate->attachMainWindow(this->vc.get());
        delegate->addObservers();
        delegate->checkLogin();
        QCoreApplication::processEvents();
    }
    // Can be null until the first login check has made the window, so tests assert on the pointer
    // before they use it.
    LoginRegisterWindow* login() const { return delegate->existingLoginWin(); }
    // Turns a menu into a list of object names with "-" for each separator, so one comparison
    // covers the items, their order and the separators between them.
    static QStringList names(const QList<QAction*>& actions)
    {
        QStringList out;
        for (QAction* a : actions) out << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return out;
    }

    // Empty until start() runs. A test may also destroy it early, as the shared instance test
    // does, and TearDown() then resets an empty pointer, which does nothing.
    std::unique_ptr<AppDelegate> delegate;
};

using AppDelegateTest = AppDelegateFixture<MainWindowFixture>;
using AppDelegatePeerTest = AppDelegateFixture<MainWindowPeerFixture>;

// The same path is used to script the broker's answer, to count the requests and to read their
// parameters, so the three cannot drift apart.
const QString kLoginPath = QStringLiteral("api/user/login");

// The fixture begins with a user logged in. Clearing the keep flag before start() is what makes
// the first login check end that session, so the flag has to be written first.
TEST_F(AppDelegateTest, StartWithoutAKeptLoginLogsOutAndShowsOnlyTheLoginWindow)
{
    NSUserDefaults_LT::lt_setObj(false, QStringLiteral("Key_LoginIsKeep"));
    start();
    EXPECT_FALSE(LTUser::hasLogin());
    ASSERT_TRUE(login() && login()->isVisible());
    EXPECT_EQ(login()->size(), QSize(630, 390));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return !vc->isVisible(); })) << "the main window closes";
    EXPECT_EQ(vc->windowOpacity(), 0.0);
}

// The second checkLogin() must neither replace the window nor build another one, which comparing
// the pointers shows.
TEST_F(AppDelegateTest, LoggedInStartMakesTheLoginWindowOnceAndKeepsItHidden)
{
    start();
    ASSERT_NE(login(), nullptr) << "made by the first check";
    EXPECT_FALSE(login()->isVisible());
    EXPECT_TRUE(vc->isVisible());
    LoginRegisterWindow* first = login();
    delegate->checkLogin();
    EXPECT_EQ(delegate->loginWin(), first) << "kept for the whole run";
}

// Follows one session round: logout closes the main window, two presses send a single request, and
// the broker's held answer then stores the user and swaps the windows back.
TEST_F(AppDelegatePeerTest, LoginAndLogoutThroughTheLoginWindow)
{
    start();
    // The broker holds the login until the test has pressed twice.
    peer.api().route(kLoginPath, [](const ApiCall&) { return ApiReply::held(); });

    logOut();
    // logOut() only changes the stored session here; the posted notification is what the
    // delegate's observers react to by exchanging the windows.
    post(NFCK_Logout);
    EXPECT_FALSE(vc->isVisible()) << "with nobody logged in the main window closes";
    EXPECT_FALSE(vc->adminView->isVisible());
    LoginRegisterWindow* win = login();
    ASSERT_TRUE(win && win->isVisible());

    win->accountField()->setText("demo@qorvexvantro.com");
    win->passwordField()->setText("secret");
    // The click and the direct call follow each other without the event loop running in between,
    // so the window has to be marked busy within the first press for the second to be dropped.
    win->loginButton()->click();
    win->loginAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // Leaves time for a wrongly sent second request to arrive. Without the pause, the count of 1
    // could be read before that request reached the broker.
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo(kLoginPath), 1) << "a second press while the first is under way sends nothing";
    EXPECT_TRUE(win->busy());
    const QJsonObject params = peer.api().requestsTo(kLoginPath).value(0).params;
    EXPECT_EQ(params.value("username").toString(), QString("demo@qorvexvantro.com"));
    EXPECT_EQ(params.value("password").toString(), QString("secret"));

    // Forgets the notifications recorded so far, so the count below comes from this login alone.
    NotificationCenter::defaultCenter().clearRecorded();
    // Releases the one held request, at index 0. Until then the window stays busy, which is what
    // the checks above rely on.
    ASSERT_TRUE(peer.api().answerHeld(0, ApiReply::ok(QJsonObject{{"uuid", "20001"}, {"tradeToken", "t-20001"},
                                                                   {"nickName", "Demo trader"}})));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return posted(NFCK_Login) == 1; }));
    EXPECT_EQ(LTUser::userId(), QString("20001")) << "the login window stored the user";
    EXPECT_FALSE(win->isVisible());
    EXPECT_TRUE(vc->isVisible()) << "hiding the login window brings the main window back";
    EXPECT_EQ(vc->windowOpacity(), 1.0);
    EXPECT_TRUE(vc->adminView->isVisible());
    // This is the flag that the start without a kept login sets to false, so a successful login is
    // what lets the next start keep the session.
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey("Key_LoginIsKeep"), QVariant(true));
    EXPECT_EQ(vc->leftBar->idx(), 0) << "login returns the bar to the trade tab";
}

// Compares two kinds of failure: an answer from the server, whose message is shown, and a request
// refused while offline, which leaves no error, tip or login notification.
TEST_F(AppDelegatePeerTest, FailedLoginShowsTheServerMessageAndStaysSilentForRefusals)
{
    logOut();
    start();
    LoginRegisterWindow* win = login();
    ASSERT_TRUE(win && win->isVisible());
    win->accountField()->setText("kim@example.com");
    win->passwordField()->setText("secret1");
    peer.api().route(kLoginPath, [](const ApiCall&) { return ApiReply::error(QStringLiteral("1001"), QStringLiteral("Wrong password")); });
    win->loginAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !win->busy(); }));
    EXPECT_EQ(win->errorLabel()->text(), QString("Wrong password"));
    // Removes the first attempt's message, so that an error seen later could only come from the
    // refused request.
    win->clearError();
    // Known to be offline: the request is refused before it is sent.
    NetInfoManager net;
    LTPublicData::sharedData().netInfo = &net;
    // Status 0 stands for no connection here, and the 2 reported further down puts the client back
    // online.
    net.reportStatus(0);
    win->loginAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !win->busy(); }));
    net.reportStatus(2);  // back online before the monitor goes, so the feeds do not wait for it
    LTPublicData::sharedData().netInfo = nullptr;
    // The count is still 1 from the wrong password attempt, which shows that the second press
    // never reached the broker.
    EXPECT_EQ(requestsTo(kLoginPath), 1);
    EXPECT_FALSE(win->errorLabel()->isVisible()) << "a refused request shows no error";
    EXPECT_TRUE(win->lastTip().isEmpty()) << "nor a tip";
    EXPECT_EQ(posted(NFCK_Login), 0);
    EXPECT_TRUE(win->isVisible());
}

// An empty server message is replaced by the built-in English sentence, while any other text is
// shown unchanged, as the phone example with its time shows.
TEST_F(AppDelegateTest, SignedInElsewhereShowsTheLoginWindowWithItsMessageAndEndsTheSession)
{
    struct Case { const char* serverMessage; const char* shown; };
    const Case cases[] = {
        {"", "Your account was signed in on another device. Please log in again."},
        {"Logged in on a phone at 10:02", "Logged in on a phone at 10:02"},
    };
    start();
    ASSERT_FALSE(login()->isVisible()) << "hidden before the time-out";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverMessage);
        // The time-out of the previous round ended the session, so each round has to log in again
        // for the check on hasLogin() to mean something.
        logIn();
        // Set before the notification is posted, since the login window takes its text while that
        // notification is being handled.
        LTPublicData::sharedData().otherLoginErrorMsg = QString::fromUtf8(c.serverMessage);
        NotificationCenter::defaultCenter().clearRecorded();
        post(NFCK_TokenTimeOut);
        EXPECT_FALSE(vc->adminView->isVisible());
        EXPECT_FALSE(vc->isVisible());
        ASSERT_TRUE(login()->isVisible());
        EXPECT_TRUE(login()->isOtherLogin());
        EXPECT_EQ(login()->otherErrorLabel()->text(), QString::fromUtf8(c.shown));
        EXPECT_FALSE(LTUser::hasLogin()) << "the stored session ends";
        EXPECT_EQ(posted(NFCK_Logout), 0) << "the delegate posts nothing itself";
    }
    TestSupport::saveScreenshot(login(), QStringLiteral("app_login_signed_in_elsewhere"));
    // Hiding through hideWindow() also drops the signed-in-elsewhere state and its text, so a
    // later ordinary logout does not show the old message.
    login()->hideWindow();
    EXPECT_FALSE(login()->isOtherLogin());
    EXPECT_TRUE(login()->otherErrorLabel()->text().isEmpty());
}

// One start of a given version: the state before it and what the version check must leave behind.
struct FirstStartCase {
    const char* name;
    const char* version;
    bool loggedIn;
    bool loggedOutAfter;       // the stored login was ended
    // The flag is written for 1.2.4 even when nobody was logged in, so a user who logs in
    // afterwards is not logged out at the next start.
    bool flagWritten;
};
// Lets GoogleTest print a failing case by its name instead of by its raw bytes.
void PrintTo(const FirstStartCase& c, std::ostream* os) { *os << c.name; }

class FirstStartLogout : public AppDelegateTest, public ::testing::WithParamInterface<FirstStartCase> {};

TEST_P(FirstStartLogout, HappensOnceAtTheFirstStartOfVersion124)
{
    const FirstStartCase& c = GetParam();
    if (!c.loggedIn) logOut();
    start();
    // start() runs its own login check and may post notifications, so the record is emptied to
    // count only what versionCheckLogout() posts.
    NotificationCenter::defaultCenter().clearRecorded();
    // Overrides the version the delegate works with, so one build can play the start of several
    // versions.
    delegate->shortVersion = QString::fromLatin1(c.version);
    delegate->versionCheckLogout();
    // For 1.2.4 the key is "1.2.4_FirstIstall". The spelling is part of the stored key and has to
    // match the delegate's letter for letter.
    const QString key = QString::fromLatin1(c.version) + QStringLiteral("_FirstIstall");
    // LoggedIn124 gives true && !true, so no login remains. LoggedIn125 gives true && !false and
    // the login stays, and LoggedOut124 is false from the start.
    EXPECT_EQ(LTUser::hasLogin(), c.loggedIn && !c.loggedOutAfter);
    EXPECT_EQ(posted(NFCK_Logout), c.loggedOutAfter ? 1 : 0);
    // The flag is the string "1", not a boolean. An invalid QVariant means the key was not written
    // at all.
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(key), c.flagWritten ? QVariant(QStringLiteral("1")) : QVariant());
    if (c.loggedOutAfter) {
        EXPECT_TRUE(login()->isVisible()) << "the logout brings the login window";
    }

    // The second start does nothing.
    logIn();
    NotificationCenter::defaultCenter().clearRecorded();
    // For 1.2.4 the flag from the first call now stops the logout, although a user is logged in
    // again. For the other versions there was nothing to do either time.
    delegate->versionCheckLogout();
    EXPECT_TRUE(LTUser::hasLogin());
    EXPECT_EQ(posted(NFCK_Logout), 0);
}

// The 1.2.40 row guards against comparing by prefix: it begins with "1.2.4", yet it must neither
// log out nor write a flag.
INSTANTIATE_TEST_SUITE_P(Versions, FirstStartLogout, ::testing::Values(
    FirstStartCase{"LoggedIn124", "1.2.4", true, true, true},
    FirstStartCase{"LoggedOut124", "1.2.4", false, false, true},
    FirstStartCase{"LoggedIn125", "1.2.5", true, false, false},
    FirstStartCase{"LoggedIn1240", "1.2.40", true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The theme a user chose while logged in stays on after the logout, whatever the logged-out choice
// stored from before says: the login window's input boxes take that theme's colour.
struct LoginThemeCase {
    const char* name;
    bool userDay;            // chosen while logged in
    int loggedOutStored;     // the logged-out choice: -1 none, else day (1) or night (0)
    QRgb fieldColour;        // the boxes' background: Medium_BG by day, AreaBg at night
};
void PrintTo(const LoginThemeCase& c, std::ostream* os) { *os << c.name; }

class LoginWindowAfterLogout : public AppDelegateTest, public ::testing::WithParamInterface<LoginThemeCase> {};

// The theme is chosen while logged in and must survive the logout. The colours are read from a
// picture of the login window, so the test covers what is painted and not just a stored setting.
TEST_P(LoginWindowAfterLogout, InputBoxesTakeTheThemeInForce)
{
    const LoginThemeCase& c = GetParam();
    start();
    // With -1 nothing is written, which leaves the case where no logged-out choice exists.
    if (c.loggedOutStored >= 0) {
        logOut();
        // Written between logOut() and logIn(), so the value counts as the choice of the
        // logged-out state and not as the user's own.
        NSUserDefaults_LT::lt_setObj(c.loggedOutStored == 1, QStringLiteral("DayNightThemeKey"));
        logIn();
    }
    DayNightThemeManager::sharedData().changeTheme(c.userDay);
    logOut();
    post(NFCK_Logout);
    LoginRegisterWindow* win = login();
    ASSERT_TRUE(win && win->isVisible());
    // Lets pending style changes and repaints finish before the window is grabbed.
    QCoreApplication::processEvents();
    const QImage shot = win->grab().toImage();
    TestSupport::savePng(shot, QStringLiteral("/tmp/qv-login-after-logout-%1.png").arg(QLatin1String(c.name)));
    // Inside each box, above its text and away from its icons.
    const QWidget* boxes[] = {win->emailField(), win->passWordTxf()};
    for (const QWidget* box : boxes) {
        // Half the width across and 4 points down from the box's top edge, converted into the
        // login window's coordinates because the picture is of the whole window.
        const QPoint at = box->mapTo(win, QPoint(box->width() / 2, 4));
        // name() leaves out the alpha part, so 0xEEF0F5 is compared as "#eef0f5" whatever the
        // alpha of the picture.
        EXPECT_EQ(QColor(shot.pixel(at)).name().toStdString(), QColor(c.fieldColour).name().toStdString()) << box->metaObject()->className();
    }
}

// In the second case the two choices disagree: night while logged in, day stored for the
// logged-out state. Only the night colour shows that the user's choice won.
INSTANTIATE_TEST_SUITE_P(Themes, LoginWindowAfterLogout, ::testing::Values(
    LoginThemeCase{"DayNothingStoredLoggedOut", true, -1, 0xEEF0F5},
    LoginThemeCase{"NightDayStoredLoggedOut", false, 1, 0x454B57}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the menu in two stages, as the delegate builds it and after the shared configuration has
// added its item, then the button that stands in where the menu bar is not native.
TEST_F(AppDelegateTest, MainMenuHasAboutFirstAndTheMenuButtonSitsBesideTheWindowButtons)
{
    start(QSize(1100, 700));
    ASSERT_NE(delegate->mainMenu(), nullptr);
    ASSERT_NE(delegate->applicationMenu(), nullptr);
    EXPECT_EQ(names(delegate->applicationMenu()->actions()), (QStringList{"aboutItem", "-", "quitItem"}));

    // The start-up steps put the web-site item at index 1 and complete the bar.
    auto& menus = SystemMenuConfig::shareInstance();
    // Both menus are handed over before config(), which inserts into the application menu it was
    // given.
    menus.setMainMenu(delegate->mainMenu());
    menus.setApplicationMenu(delegate->applicationMenu());
    menus.config();
    EXPECT_EQ(names(delegate->applicationMenu()->actions()), (QStringList{"aboutItem", "aboutWebMenu", "-", "quitItem"}));
    EXPECT_EQ(delegate->applicationMenu()->actions().first()->text(), QStringLiteral("About Qorvex Vantro"));

    // The item texts follow the notification, not the call alone, so every change of language is
    // followed by a post. English is restored the same way.
    WQLanguage::setLanguage(QStringLiteral("de-DE"));
    post(NFCK_MeLanguageChange);
    EXPECT_EQ(delegate->applicationMenu()->actions().last()->text(), QStringLiteral("Qorvex Vantro beenden"));
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    post(NFCK_MeLanguageChange);

    QWidget* button = vc->topBar->menuButton();
    ASSERT_NE(button, nullptr);
    // With a native menu bar the button is hidden; otherwise the button shows and the bar itself
    // must stay hidden. Both expectations are derived from this one value, so the test fits either
    // platform.
    const bool global = delegate->mainMenu()->isNativeMenuBar();
    EXPECT_EQ(button->isVisible(), !global);
    EXPECT_FALSE(delegate->mainMenu()->isVisible() && !global) << "a hidden bar takes no space from the window";
    const QRect zoom = vc->topBar->zoomButton()->geometry();
    EXPECT_GT(button->x(), zoom.right()) << "after the window buttons";
    EXPECT_LT(button->geometry().right(), vc->adminView->x()) << "clear of the user area";
    // 18 is half of the 36-point band: a button 20 points high, for example, has to start at y 8,
    // since 8 + 10 = 18.
    EXPECT_EQ(button->y() + button->height() / 2, 18) << "centred in the 36-point band";
    TestSupport::saveScreenshot(vc->topBar, QStringLiteral("app_menu_button_top_bar"));
}

// The event belongs to the change into the minimised state, not to the call. Minimising a
// minimised window adds nothing, while restoring and minimising again brings the count to 2.
TEST_F(AppDelegateTest, MinimisingTheMainWindowSendsHiddenOnce)
{
    start();
    TrackManager::clearTrackedEvents();
    vc->showMinimized();
    QCoreApplication::processEvents();
    if (!vc->isMinimized()) GTEST_SKIP() << "this platform does not minimise windows";
    vc->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_EQ(events().count(QStringLiteral("0_9_1")), 1);
    vc->showNormal();
    QCoreApplication::processEvents();
    vc->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_EQ(events().count(QStringLiteral("0_9_1")), 2);
}

// Walks through the states a later launch can find: window visible, minimised, hidden, and nobody
// logged in. The return value is false only where nothing had to be brought forward.
TEST_F(AppDelegateTest, LaterLaunchFollowsTheReopenRules)
{
    start();
    // Offline, the pending-cash summary asked at start-up fails and its error window shows; the user
    // closes it first.
    ASSERT_TRUE(TestSupport::waitUntil([] { return WindowCenter::openedNames().contains(QStringLiteral("ErrorReqWindow")) && unfinishedRequests().isEmpty(); }))
        << WindowCenter::openedNames().join(u' ').toStdString();
    // Loops over a copy, so a window that leaves the shared list while it is being hidden does not
    // disturb the loop. The QPointer turns null if a window is deleted meanwhile.
    const QList<QPointer<BaseWindow>> windows = LTPublicData::sharedData().winArr;
    for (const auto& w : windows)
        if (w && w->isVisible()) w->hideAction();
    ASSERT_TRUE(vc->isVisible());
    EXPECT_FALSE(delegate->applicationShouldHandleReopen(true)) << "visible and not minimised: nothing changes";
    EXPECT_TRUE(vc->isVisible());

    vc->showMinimized();
    QCoreApplication::processEvents();
    // Where the platform does not minimise windows only this step is left out, and the remaining
    // rules are still checked.
    if (vc->isMinimized()) {
        EXPECT_TRUE(delegate->applicationShouldHandleReopen(AppDelegate::hasVisibleWindows()));
        QCoreApplication::processEvents();
        EXPECT_FALSE(vc->isMinimized()) << "restored";
        EXPECT_TRUE(vc->isVisible());
    }

    vc->hide();
    EXPECT_FALSE(AppDelegate::hasVisibleWindows());
    EXPECT_TRUE(delegate->applicationShouldHandleReopen(false));
    EXPECT_TRUE(vc->isVisible()) << "without visible windows the main window comes to the front";

    // While nobody is logged in the login window comes forward instead of a main window that closes itself.
    logOut();
    post(NFCK_Logout);
    // After the logout the login window is the one on screen, so it is hidden as well to reach a
    // state with no visible window at all.
    login()->hide();
    ASSERT_FALSE(AppDelegate::hasVisibleWindows());
    EXPECT_TRUE(delegate->applicationShouldHandleReopen(false));
    EXPECT_TRUE(login()->isVisible());
    EXPECT_FALSE(vc->isVisible());
}

TEST_F(AppDelegateTest, RestartRequestEndsTheRun)
{
    start();
    int ended = 0;
    // Takes the place of ending the process, so the test survives both ways out, the restart
    // notification and the quit item, and can count them.
    delegate->terminateBlock = [&ended] { ++ended; };
    post(NFCK_ReOpenApp);
    EXPECT_EQ(ended, 1);
    // The quit item is the last entry, after the separator, which the main menu test checks by
    // name.
    QAction* quit = delegate->applicationMenu()->actions().last();
    quit->trigger();
    EXPECT_EQ(ended, 2);
}

// The shared pointer follows the delegate's lifetime: null before one is made and null again once
// it is destroyed. The first check also needs earlier tests to have released theirs, which
// TearDown() does.
TEST_F(AppDelegateTest, SharedInstanceIsTheLiveDelegate)
{
    EXPECT_EQ(AppDelegate::sharedInstance(), nullptr);
    start();
    EXPECT_EQ(AppDelegate::sharedInstance(), delegate.get());
    delegate.reset();
    EXPECT_EQ(AppDelegate::sharedInstance(), nullptr);
}

// ---------------------------------------------------------------- single instance

class SingleInstance : public ::testing::Test {
protected:
    // Fresh folders for each test give socket names of their own, so tests do not meet each
    // other's sockets or that of a client running on the same machine.
    QTemporaryDir configA, configB;
};

TEST_F(SingleInstance, SecondLaunchOfTheSameUserAndFolderAsksTheFirstToComeForward)
{
    const QString name = AppInstanceGuard::serverName(QStringLiteral("ada"), configA.path());
    AppInstanceGuard first;
    int reopened = 0;
    QObject::connect(&first, &AppInstanceGuard::reopenRequested, [&reopened] { ++reopened; });
    ASSERT_TRUE(first.claim(name));
    EXPECT_TRUE(first.isListening());

    AppInstanceGuard second;
    EXPECT_FALSE(second.claim(name)) << "the running client answers";
    EXPECT_FALSE(second.isListening());
    // The guards share one process, so the first receives the request only while the event loop
    // runs. Waiting for exactly 1, and later for 2, ties each signal to one launch.
    EXPECT_TRUE(TestSupport::waitUntil([&reopened] { return reopened == 1; }));

    AppInstanceGuard third;
    EXPECT_FALSE(third.claim(name));
    EXPECT_TRUE(TestSupport::waitUntil([&reopened] { return reopened == 2; }));
}

// The folder is compared by meaning and not by spelling: a trailing "/./" gives the same name,
// while another folder or another user gives a different one.
TEST_F(SingleInstance, NamesDependOnUserAndFolder)
{
    const QString a = AppInstanceGuard::serverName(QStringLiteral("ada"), configA.path());
    EXPECT_EQ(a, AppInstanceGuard::serverName(QStringLiteral("ada"), configA.path() + QStringLiteral("/./")));
    EXPECT_NE(a, AppInstanceGuard::serverName(QStringLiteral("ada"), configB.path()));
    EXPECT_NE(a, AppInstanceGuard::serverName(QStringLiteral("grace"), configA.path()));

    AppInstanceGuard first, other;
    ASSERT_TRUE(first.claim(a));
    EXPECT_TRUE(other.claim(AppInstanceGuard::serverName(QStringLiteral("ada"), configB.path())))
        << "another config folder runs a client of its own";
}

TEST_F(SingleInstance, SocketLeftByAClientThatDidNotEndIsTakenOver)
{
    const QString name = AppInstanceGuard::serverName(QStringLiteral("ada"), configA.path());
    // Only a name that is an absolute path has a file that can be left behind.
    if (!name.startsWith(u'/')) GTEST_SKIP() << "no runtime folder: the socket has no file";
    {
        // What a client that did not end leaves: a file at the socket's path, nobody behind it.
        QFile stale(name);
        // Opening for writing creates the file. The QFile closes at the end of the block but
        // leaves the file on disk, so claim() finds a path that nobody answers.
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    AppInstanceGuard guard;
    EXPECT_TRUE(guard.claim(name));
    EXPECT_TRUE(guard.isListening());
}

TEST_F(SingleInstance, OtherMessagesOnTheSocketAreIgnored)
{
    const QString name = AppInstanceGuard::serverName(QStringLiteral("ada"), configA.path());
    AppInstanceGuard first;
    int reopened = 0;
    QObject::connect(&first, &AppInstanceGuard::reopenRequested, [&reopened] { ++reopened; });
    ASSERT_TRUE(first.claim(name));
    QLocalSocket other;
    other.connectToServer(name);
    ASSERT_TRUE(other.waitForConnected(2000));
    other.write("open /etc/passwd\n");
    other.flush();
    // The first guard ends the connection once it has dealt with the message. Waiting for that
    // matters, because a count of 0 read earlier would hold simply because nothing had been read
    // yet.
    ASSERT_TRUE(TestSupport::waitUntil([&other] { return other.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(reopened, 0);
}

} // namespace
