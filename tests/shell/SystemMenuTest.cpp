// The menu bar: its items logged out and logged in, the account menu following login and logout,
// re-titling on a language change, the settings item, and the menu button for desktops without a
// global menu.
#include "ShellFixture.h"

#include "foundation/QtPrinters.h"

#include "ApiServer.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/MenuBarButton.h"
#include "shell/SystemMenuConfig.h"
#include "shell/WindowCenter.h"
#include "support/TestSupport.h"
#include "ui/BaseWindow.h"

#include <QAction>
#include <QImage>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <memory>

namespace {

void store(const char* key, const QString& value) { NSUserDefaults_LT::lt_setObj(value, QLatin1String(key)); }

// Hands a real window's menu bar to the shared SystemMenuConfig, which outlives the single test.
// The window owns the bar and the application menu, so both raw pointers are valid only while it
// lives. SetUp stops short of config(): a test first stores the session it wants, then calls it.
class MenuBar : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        window = std::make_unique<QMainWindow>();
        bar = window->menuBar();
        appMenu = bar->addMenu(QStringLiteral("Qorvex Vantro"));
        appMenu->addAction(QStringLiteral("About Qorvex Vantro"))->setObjectName(QStringLiteral("aboutItem"));
        appMenu->addAction(QStringLiteral("Quit"))->setObjectName(QStringLiteral("quitItem"));
        menus().setMainMenu(bar);
        menus().setApplicationMenu(appMenu);
    }
    void TearDown() override
    {
        // The bar dies with the window, so the shared instance has to let go of it before the
        // reset. The base teardown comes last, mirroring SetUp.
        menus().setMainMenu(nullptr);
        window.reset();
        ShellTest::TearDown();
    }
    static SystemMenuConfig& menus() { return SystemMenuConfig::shareInstance(); }
    static void post(const QString& name) { NotificationCenter::defaultCenter().post(name); }
    // The top-level items by identifier (the application menu by its title).
    QStringList topLevel() const
    {
        QStringList names;
        // The application menu gets no object name in SetUp, so it appears as "Qorvex Vantro"
        // among identifiers such as "showSetting".
        for (QAction* a : bar->actions()) names << (a->objectName().isEmpty() ? a->text() : a->objectName());
        return names;
    }
    static QStringList titles(QMenu* menu)
    {
        QStringList out;
        // A null menu gives an empty list, so a missing account menu fails the comparison instead
        // of crashing the test.
        if (menu)
            for (QAction* a : menu->actions()) out << a->text();
        return out;
    }
    // Changes stored values only; the bar follows at the next config() or NFCK_Login. All four
    // profile keys are written on each call, blank ones included, so one user's details do not
    // carry over to the next.
    void logInAs(const QString& uuid, const QString& nick, const QString& email, const QString& telCode, const QString& mobile)
    {
        logIn(uuid);
        store("nickName", nick);
        store("email", email);
        store("telCode", telCode);
        store("mobileNum", mobile);
    }

    std::unique_ptr<QMainWindow> window;
    QMenuBar* bar = nullptr;
    QMenu* appMenu = nullptr;
};

TEST_F(MenuBar, LoggedOutHasSettingsAndHelpAndTheWebSiteItem)
{
    menus().config();
    EXPECT_EQ(topLevel(), (QStringList{"Qorvex Vantro", "showSetting", "helpMenu"}));
    QStringList appItems;
    for (QAction* a : appMenu->actions()) appItems << a->objectName();
    // config() also reaches into the application menu: its web-site item has to land between the
    // two that SetUp added, keeping Quit last.
    EXPECT_EQ(appItems, (QStringList{"aboutItem", "aboutWebMenu", "quitItem"}));
    EXPECT_EQ(titles(menus().helpMenu()), (QStringList{"Customer service", "Trading knowledge", "Feedback"}));
    EXPECT_EQ(menus().adminMenu(), nullptr);
    for (QAction* a : menus().helpMenu()->actions()) EXPECT_TRUE(a->shortcut().isEmpty());
}

TEST_F(MenuBar, AccountMenuFollowsLoginAndLogout)
{
    menus().config();
    logInAs(QStringLiteral("u-1"), QStringLiteral("Ada"), QStringLiteral("ada@example.com"), QStringLiteral("44"),
            QStringLiteral("7700900123"));
    // The menu was configured while logged out, so the account menu can only arrive through this
    // notification. It is expected ahead of the settings item, not at the end of the bar.
    post(NFCK_Login);
    EXPECT_EQ(topLevel(), (QStringList{"Qorvex Vantro", "adminMenu", "showSetting", "helpMenu"}));
    EXPECT_TRUE(menus().isInsertAccount);
    EXPECT_EQ(titles(menus().adminMenu()), (QStringList{"Ada", "E-mail: ada@example.com", "Phone: 44-7700900123",
                                                         "Log out", "Close account"}));
    post(NFCK_Login);
    EXPECT_EQ(topLevel().count(QStringLiteral("adminMenu")), 1) << "a second login adds no second account menu";

    // The stored id goes before the post, so whatever handles the notification already finds the
    // user logged out.
    logOut();
    post(NFCK_Logout);
    EXPECT_EQ(topLevel(), (QStringList{"Qorvex Vantro", "showSetting", "helpMenu"}));
    EXPECT_FALSE(menus().isInsertAccount);

    logInAs(QStringLiteral("u-2"), QStringLiteral("Grace"), QString(), QString(), QString());
    post(NFCK_Login);
    EXPECT_EQ(titles(menus().adminMenu()).value(0), QStringLiteral("Grace")) << "rebuilt with the new user's values";
}

TEST_F(MenuBar, MissingStoredValuesShowDashes)
{
    struct Case { const char* nick; const char* email; const char* telCode; const char* mobile; QStringList shown; };
    const Case cases[] = {
        {"", "", "", "", {"NickName:-", "E-mail: -", "Phone: --"}},
        {"Lin", "", "86", "", {"Lin", "E-mail: -", "Phone: 86--"}},
        {"", "l@x.cn", "", "139", {"NickName:-", "E-mail: l@x.cn", "Phone: -139"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.join(u',').toStdString());
        // The same bar is taken away and handed back in each round, so that config() builds the
        // account menu from this row's values and not on top of the previous row's menu.
        menus().setMainMenu(nullptr);
        menus().setMainMenu(bar);
        logInAs(QStringLiteral("u-3"), QLatin1String(c.nick), QLatin1String(c.email), QLatin1String(c.telCode),
                QLatin1String(c.mobile));
        menus().config();
        // The first three entries are the profile lines; the log-out and close-account items after
        // them do not depend on the case.
        EXPECT_EQ(titles(menus().adminMenu()).mid(0, 3), c.shown);
    }
}

// The web-site item too: left in the language of the start, it showed English in a French menu.
TEST_F(MenuBar, LanguageChangeRetitlesEveryItemAndReportsOnlyWhenLoggedIn)
{
    menus().config();
    // The language is switched before the post, since the handler takes its titles from the
    // language current at that moment.
    WQLanguage::setLanguage(QStringLiteral("de-DE"));
    post(NFCK_MeLanguageChange);
    EXPECT_EQ(menus().settingMenu()->text(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(menus().helpMenu()->title(), QStringLiteral("Hilfe"));
    EXPECT_EQ(titles(menus().helpMenu()), (QStringList{"Kundenservice", "Handelswissen", "Feedback"}));
    EXPECT_EQ(menus().webMenu()->text(), QStringLiteral("Offizielle Website"));
    // A request would arrive asynchronously, so a count of zero means something only after the
    // event loop has had time to deliver one.
    TestSupport::spin(300);
    EXPECT_EQ(requestsTo(QStringLiteral("api/user/update/language")), 0);

    logInAs(QStringLiteral("u-4"), QStringLiteral("Kim"), QString(), QString(), QString());
    post(NFCK_Login);
    WQLanguage::setLanguage(QStringLiteral("fr-FR"));
    post(NFCK_MeLanguageChange);
    EXPECT_EQ(menus().adminMenu()->title(), QStringLiteral("Compte"));
    EXPECT_EQ(titles(menus().adminMenu()), (QStringList{"Kim", "E-mail : -", "Téléphone : --", "Se déconnecter",
                                                         "Fermer le compte"}));
    EXPECT_EQ(menus().webMenu()->text(), QStringLiteral("Site officiel"));
    // The count covers the whole test, so exactly one also shows that the German change, made
    // while logged out, was not reported after the login.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(QStringLiteral("api/user/update/language")) == 1; }));
    EXPECT_EQ(lastParams(QStringLiteral("api/user/update/language")).value("language").toString(), QStringLiteral("fr-FR"));
}

TEST_F(MenuBar, SettingsItemOpensTheSettingsWindowEveryTime)
{
    menus().config();
    menus().settingMenu()->trigger();
    QPointer<BaseWindow> first = LTPublicData::sharedData().windowWithStringTag(QStringLiteral("SettingWindow"));
    ASSERT_TRUE(first) << "the settings window is open";
    menus().settingMenu()->trigger();
    EXPECT_EQ(TrackManager::trackedEvents(), (QStringList{"27_0_1", "27_0_1"}));
    // The recorder notes openings, not windows: two triggers leave two entries although the same
    // window is shown both times.
    EXPECT_EQ(WindowCenter::openedNames(), (QStringList{"SettingWindow", "SettingWindow"}));
    EXPECT_EQ(LTPublicData::sharedData().windowWithStringTag(QStringLiteral("SettingWindow")), first.data())
        << "the second opening shows the same window";
    first->hideAction();
}

TEST_F(MenuBar, CustomerServiceItemOpensTheChat)
{
    QWidget main;
    main.resize(800, 600);
    LTPublicData::sharedData().keyWindow = &main;
    logIn(QStringLiteral("u-7"));
    const QString path = QStringLiteral("api/helpline/click/V2");
    const QString chat = peer.staticSiteUrl() + QStringLiteral("chat");
    // The route must be in place before the item is triggered. Its reply points the chat at the
    // peer's own static site, which keeps the page load on loopback.
    peer.api().route(path, [chat](const ApiCall&) { return ApiReply::ok(QJsonObject{{QStringLiteral("url"), chat}}); });
    menus().config();
    menus().customerMenu()->trigger();
    EXPECT_EQ(TrackManager::trackedEvents(), QStringList{"5_8_8"});
    // The chat window depends on the API's reply, so it is awaited rather than expected straight
    // after the trigger.
    ASSERT_TRUE(TestSupport::waitUntil([] { return LTPublicData::sharedData().windowWithStringTag(QStringLiteral("EchatWindow")); }));
    EXPECT_TRUE(LTPublicData::sharedData().windowWithStringTag(QStringLiteral("EchatWindow"))->isVisible());
    EXPECT_EQ(requestsTo(path), 1);
    EXPECT_EQ(lastParams(path).value("source").toString(), QString()) << "the menu names no source";
    EXPECT_TRUE(WindowCenter::openedNames().contains(QStringLiteral("WebWindow")));
    // keyWindow holds the address of a local widget, so it is cleared before that widget goes out
    // of scope.
    LTPublicData::sharedData().keyWindow = nullptr;
}

TEST_F(MenuBar, LogOutItemEndsTheSessionAndRemovesTheAccountMenu)
{
    // Here the login precedes config(), so the account menu is built at once, with no NFCK_Login
    // posted.
    logInAs(QStringLiteral("u-5"), QStringLiteral("Max"), QString(), QString(), QString());
    menus().config();
    ASSERT_NE(menus().logoutMenu(), nullptr);
    // The checks below follow without a wait: the session, the notification and the menu must all
    // be settled by the time trigger() returns.
    menus().logoutMenu()->trigger();
    EXPECT_FALSE(LTUser::hasLogin());
    EXPECT_TRUE(NotificationCenter::defaultCenter().recordedNames().contains(QStringLiteral("NFCK_Logout")));
    EXPECT_EQ(menus().adminMenu(), nullptr);
    EXPECT_FALSE(topLevel().contains(QStringLiteral("adminMenu")));
}

TEST_F(MenuBar, FeedbackFromTheMenuIsTrackedAndFromAPushNoticeOpensItsTab)
{
    const QString feedback = peer.staticSiteUrl() + QStringLiteral("commentsandsuggestions");
    store("feedbackUrl", feedback);
    menus().config();
    // Two ways to the same page: the menu item opens the plain address and is tracked, while the
    // notification adds "?tab=2" and is not. Hence two opened windows but a single event.
    menus().optionMenu()->trigger();
    post(NFCK_Menu_OptionWeb);
    const auto& opened = WindowCenter::opened();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].args.value("url").toString(), feedback);
    EXPECT_EQ(opened[1].args.value("url").toString(), feedback + QStringLiteral("?tab=2"));
    EXPECT_EQ(opened[1].args.value("title").toString(), QStringLiteral("Feedback"));
    EXPECT_TRUE(opened[1].args.value("bridge").toBool());
    EXPECT_EQ(TrackManager::trackedEvents(), QStringList{"5_8_3"});
}

TEST_F(MenuBar, WithoutAGlobalMenuTheButtonCarriesTheBar)
{
    logInAs(QStringLiteral("u-6"), QStringLiteral("Noor"), QStringLiteral("noor@example.com"), QStringLiteral("971"),
            QStringLiteral("501234567"));
    menus().config();
    // The result decides what the test can check: with a global menu the button must stay hidden
    // and the rest is skipped, otherwise the button stands in for the hidden bar.
    const bool global = MenuBarButton::exportMenuBar(bar);
    auto* topBar = new QWidget(window.get());
    topBar->setObjectName(QStringLiteral("topBar"));
    // A plain child widget does not paint its palette's window colour unless this is set, and the
    // colour would be absent from the screenshot.
    topBar->setAutoFillBackground(true);
    QPalette barPalette = topBar->palette();
    barPalette.setColor(QPalette::Window, DayNightThemeManager::sharedData().Top_BG());
    topBar->setPalette(barPalette);
    auto* button = new MenuBarButton(bar, topBar);
    button->move(8, 8);
    window->setCentralWidget(topBar);
    window->resize(420, 120);
    window->show();
    EXPECT_EQ(button->isVisible(), !global);
    if (global) GTEST_SKIP() << "this desktop offers a global menu";
    EXPECT_FALSE(bar->isVisible());

    QMenu* popup = button->popupMenu();
    QStringList items;
    for (QAction* a : popup->actions()) items << (a->objectName().isEmpty() ? a->text() : a->objectName());
    EXPECT_EQ(items, (QStringList{"Qorvex Vantro", "adminMenu", "showSetting", "helpMenu"}));

    // The bar opened from the button, with the account menu beside it.
    button->openMenu();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return popup->isVisible(); }));
    // popup() returns at once, unlike exec(), so the test can go on to wait for the menu and grab
    // it while it is open.
    menus().adminMenu()->popup(popup->geometry().topRight());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return menus().adminMenu()->isVisible(); }));
    TestSupport::spin(100);
    // Menus are top-level windows of their own and do not appear in a grab of the main window, so
    // three grabs are joined into one picture.
    const QPixmap shotWindow = window->grab(), shotPopup = popup->grab(), shotAccount = menus().adminMenu()->grab();
    QWidget canvas;
    // The 40 is four 10-pixel gaps: left, right and two between the pictures. At a scale of 1 the
    // 420-wide window spans 10 to 430 and the popup starts at 440.
    canvas.resize(shotWindow.width() + shotPopup.width() + shotAccount.width() + 40,
                  qMax(shotWindow.height(), qMax(shotPopup.height(), shotAccount.height())) + 20);
    QPixmap composed(canvas.size());
    composed.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixmap is used as a brush; a pixmap should
        // not be copied while it is still being painted on.
        QPainter p(&composed);
        p.drawPixmap(10, 10, shotWindow);
        p.drawPixmap(shotWindow.width() + 20, 10, shotPopup);
        p.drawPixmap(shotWindow.width() + shotPopup.width() + 30, 10, shotAccount);
    }
    // saveScreenshot is given a widget, so the joined picture becomes the background of a blank
    // one.
    canvas.setAutoFillBackground(true);
    QPalette pal = canvas.palette();
    pal.setBrush(QPalette::Window, composed);
    canvas.setPalette(pal);
    const QString path = TestSupport::saveScreenshot(&canvas, QStringLiteral("shell_menu_bar_button"));
    // QImage is null when the file is missing or unreadable, so this proves that the picture was
    // really written.
    EXPECT_FALSE(QImage(path).isNull());
    menus().adminMenu()->close();
    popup->close();
}

} // namespace
