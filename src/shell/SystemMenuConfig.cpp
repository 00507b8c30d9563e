/*
 * Builds the menu items on demand, places them in the bar it is given and routes their clicks to
 * windows, web pages or logout. Notifications drive it after start-up: login inserts the account
 * menu, logout drops it, and a language change retitles the items in place. The bar has to be set
 * before config(), which does nothing without one. Long-lived items belong to this object, while
 * the account items belong to their menu and go with it. Changes to the bar's account part end in
 * mainMenuChanged.
 */
#include "shell/SystemMenuConfig.h"

#include "foundation/NSURL_Action.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTUser.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/DeploySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"

#include <QAction>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>

namespace {

Q_LOGGING_CATEGORY(lcMenu, "qv.shell.menu")

QString localized(const char* key) { return WQLanguage::ltLocalizedStr(QLatin1String(key)); }


QString orDash(const QString& text) { return text.isEmpty() ? QStringLiteral("-") : text; }

// The index of an action among the bar's top-level items, after which a new one goes.
void insertAt(QMenuBar* bar, int index, QAction* action)
{
    const QList<QAction*> items = bar->actions();
    // A null "before" action makes Qt append. With index 1, a bar of three items gets the new one
    // before its second, and a bar of one item gets it at the end.
    bar->insertAction(index < items.size() ? items.at(index) : nullptr, action);
}

} // namespace

SystemMenuConfig& SystemMenuConfig::shareInstance()
{
    // Never deleted, so the observers that capture this object stay valid until the process ends.
    static SystemMenuConfig* instance = new SystemMenuConfig();
    return *instance;
}

SystemMenuConfig::SystemMenuConfig()
{
    NotificationCenter& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { loginSuccess(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { removeAdminMenu(); });
    nc.addObserver(this, NFCK_MeLanguageChange, [this](const Notification&) { changeLanguage(); });
    nc.addObserver(this, NFCK_Menu_OptionWeb, [this](const Notification&) { pushOptionWeb_NFC(); });
}

void SystemMenuConfig::forgetItems()
{
    // These items are children of this object or of the account menu, so deleting the help menu
    // alone would leave its items alive. Deleting an empty slot does nothing.
    for (QPointer<QAction>* slot : {&m_abountMenu, &m_webMenu, &m_settingMenu, &m_customerMenu, &m_tradeKnowledgeMenu,
                                    &m_optionMenu, &m_nickMenu, &m_emailMenu, &m_phoneMenu, &m_logoutMenu, &m_signOutMenu}) {
        delete slot->data();
        *slot = nullptr;
    }
    // Both pointers are QPointers and turn null when their menus die, which is what makes
    // helpMenu() and inserAdminMenu() build new ones.
    delete m_helpMenu.data();
    delete m_adminMenu.data();
    isInsertAccount = false;
}

void SystemMenuConfig::setMainMenu(QMenuBar* menuBar)
{
    // Setting the same bar again keeps the items already built and placed.
    if (menuBar == m_mainMenu) return;
    forgetItems();
    m_mainMenu = menuBar;
    // The web-site item was deleted along with the others, so setApplicationMenu has to be called
    // after this to put a new one in place.
    m_applicationMenu = nullptr;
}

void SystemMenuConfig::setApplicationMenu(QMenu* menu)
{
    m_applicationMenu = menu;
    if (!menu) return;
    const QList<QAction*> items = menu->actions();
    // Index 1 is the place after the first entry; a menu with one entry or none gets the item at
    // its end.
    menu->insertAction(items.size() > 1 ? items.at(1) : nullptr, webMenu());
}

// Returns the slot's action, creating it if the slot is empty, including when the earlier action
// has been deleted. The identifier becomes the object name, which stays the same when the title
// changes with the language.
QAction* SystemMenuConfig::item(QPointer<QAction>& slot, const QString& titleKey, void (SystemMenuConfig::*action)(),
                                const QString& identifier)
{
    if (!slot) {
        // The parent is this object, not a menu, so the action outlives any menu it is added to.
        slot = new QAction(WQLanguage::ltLocalizedStr(titleKey), this);
        slot->setObjectName(identifier);
        // The member pointer is captured by value because the parameter is gone by the time the
        // item is clicked.
        connect(slot.data(), &QAction::triggered, this, [this, action] { (this->*action)(); });
    }
    return slot;
}

QAction* SystemMenuConfig::abountMenu()
{
    return item(m_abountMenu, QStringLiteral("LSK_5_31"), &SystemMenuConfig::aboutWinAction, QStringLiteral("aboutMenu"));
}

QAction* SystemMenuConfig::webMenu()
{
    return item(m_webMenu, QStringLiteral("LSK_5_32"), &SystemMenuConfig::pushAboutWeb, QStringLiteral("aboutWebMenu"));
}

// A top-level item of its own: choosing it opens the settings window at once.
QAction* SystemMenuConfig::settingMenu()
{
    return item(m_settingMenu, QStringLiteral("LSK_5_43"), &SystemMenuConfig::menuWillOpen, QStringLiteral("showSetting"));
}

QAction* SystemMenuConfig::customerMenu()
{
    return item(m_customerMenu, QStringLiteral("LSK_5_17"), &SystemMenuConfig::pushToCustomer, QStringLiteral("customerMenu"));
}

QAction* SystemMenuConfig::tradeKnowledgeMenu()
{
    return item(m_tradeKnowledgeMenu, QStringLiteral("LSK_5_28"), &SystemMenuConfig::pushTradeKnowledgeWeb,
                QStringLiteral("tradeKnowledgeMenu"));
}

QAction* SystemMenuConfig::optionMenu()
{
    return item(m_optionMenu, QStringLiteral("LSK_1_74"), &SystemMenuConfig::pushOptionWeb, QStringLiteral("optionMenu"));
}

QMenu* SystemMenuConfig::helpMenu()
{
    if (!m_helpMenu) {
        m_helpMenu = new QMenu(localized("LSK_5_29"), m_mainMenu);
        m_helpMenu->menuAction()->setObjectName(QStringLiteral("helpMenu"));
        m_helpMenu->addAction(customerMenu());
        m_helpMenu->addAction(tradeKnowledgeMenu());
        m_helpMenu->addAction(optionMenu());
    }
    return m_helpMenu;
}

QMenu* SystemMenuConfig::adminMenu() { return m_adminMenu; }

QString SystemMenuConfig::phoneNumberStr() const
{
    // Both values go in with one arg() call, so a percent sign in the first is not taken for a
    // placeholder. Code 86 without a number gives "86--": the separator, then the dash for the
    // empty value.
    return QStringLiteral("%1-%2").arg(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("telCode")), orDash(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("mobileNum"))));
}

void SystemMenuConfig::buildAdminMenu()
{
    m_adminMenu = new QMenu(localized("LSK_3_78"), m_mainMenu);
    m_adminMenu->menuAction()->setObjectName(QStringLiteral("adminMenu"));
    const QString nick = NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("nickName"));
    // The slots are cleared, not deleted: earlier actions are children of the former menu, which
    // may still be waiting for its deferred deletion and takes them with it.
    m_nickMenu = nullptr;
    m_emailMenu = nullptr;
    m_phoneMenu = nullptr;
    m_logoutMenu = nullptr;
    m_signOutMenu = nullptr;
    auto add = [this](QPointer<QAction>& slot, const QString& title, void (SystemMenuConfig::*action)(), const char* id) {
        // The menu is the parent here, unlike in item(), so the account entries disappear together
        // with it.
        slot = new QAction(title, m_adminMenu);
        slot->setObjectName(QLatin1String(id));
        connect(slot.data(), &QAction::triggered, this, [this, action] { (this->*action)(); });
        m_adminMenu->addAction(slot);
    };
    // The nickname, e-mail and phone entries only show stored values; their action is empty.
    add(m_nickMenu, nick.isEmpty() ? QStringLiteral("NickName:-") : nick, &SystemMenuConfig::unAction, "nickMenu");
    add(m_emailMenu, WQLanguage::localizedStr(QStringLiteral("LSK_1_7"), {orDash(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("email")))}),
        &SystemMenuConfig::unAction, "emailMenu");
    add(m_phoneMenu, WQLanguage::localizedStr(QStringLiteral("LSK_1_8"), {phoneNumberStr()}), &SystemMenuConfig::unAction,
        "phoneMenu");
    add(m_logoutMenu, localized("LSK_1_10"), &SystemMenuConfig::logOutAction, "logoutMenu");
    add(m_signOutMenu, localized("LSK_5_128"), &SystemMenuConfig::signOutAction, "signOutMenu");
}

void SystemMenuConfig::updateMainMenu() { emit mainMenuChanged(); }

void SystemMenuConfig::config()
{
    if (!m_mainMenu) return;
    // The account menu also goes in at index 1, later, and so pushes the settings item to index 2:
    // first item, account, settings, help.
    insertAt(m_mainMenu, 1, settingMenu());
    m_mainMenu->addMenu(helpMenu());
    // inserAdminMenu announces the change itself, so either branch emits mainMenuChanged once.
    if (!LTUser::hasLogin()) updateMainMenu();
    else inserAdminMenu();
}

void SystemMenuConfig::inserAdminMenu()
{
    if (!m_mainMenu) return;
    // Set only once a bar exists. A login that arrives earlier leaves the flag false, and config()
    // then inserts the menu because the user is logged in.
    isInsertAccount = true;
    if (!m_adminMenu) buildAdminMenu();
    insertAt(m_mainMenu, 1, m_adminMenu->menuAction());
    updateMenu(m_adminMenu->menuAction(), localized("LSK_3_78"));
    updateMainMenu();
}

void SystemMenuConfig::loginSuccess()
{
    // A repeated login while the menu is in place only announces the bar again and does not insert
    // a second time.
    if (!isInsertAccount) inserAdminMenu();
    else updateMainMenu();
}

void SystemMenuConfig::removeAdminMenu()
{
    if (!m_adminMenu) return;
    // Taken out of the bar at once, since the menu itself lives on until the event loop handles
    // the deferred deletion.
    if (m_mainMenu) m_mainMenu->removeAction(m_adminMenu->menuAction());
    // The next login builds the menu anew, with that user's stored values.
    m_adminMenu->deleteLater();
    // Cleared now and not when the deletion runs, so a login in between builds a new menu instead
    // of reusing the one about to go.
    m_adminMenu = nullptr;
    isInsertAccount = false;
    updateMainMenu();
}

void SystemMenuConfig::updateMenu(QAction* item, const QString& title)
{
    // An empty translation keeps the old title, so an entry never goes blank.
    if (!item || title.isEmpty()) return;
    item->setText(title);
    if (QMenu* submenu = item->menu()) submenu->setTitle(title);
}

void SystemMenuConfig::changeLanguage()
{
    // The getters create items that do not exist yet, so a language change before config() builds
    // them already titled in the new language.
    updateMenu(abountMenu(), localized("LSK_5_31"));
    updateMenu(webMenu(), localized("LSK_5_32"));
    updateMenu(settingMenu(), localized("LSK_5_43"));
    updateMenu(helpMenu()->menuAction(), localized("LSK_5_29"));
    updateMenu(customerMenu(), localized("LSK_5_17"));
    updateMenu(tradeKnowledgeMenu(), localized("LSK_5_28"));
    updateMenu(optionMenu(), localized("LSK_1_74"));
    // Without a login the language is not reported to the server either, as that happens in
    // reloadAdminMenu.
    if (!LTUser::hasLogin()) return;
    if (m_adminMenu) updateMenu(m_adminMenu->menuAction(), localized("LSK_3_78"));
    reloadAdminMenu();
}

void SystemMenuConfig::reloadAdminMenu()
{
    // Retitles the existing entries from the stored user values, so changed details show without
    // building the menu again.
    if (LTUser::hasLogin() && m_adminMenu) {
        updateMenu(m_adminMenu->menuAction(), localized("LSK_3_78"));
        const QString nick = NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("nickName"));
        updateMenu(m_nickMenu, nick.isEmpty() ? QStringLiteral("NickName:-") : nick);
        updateMenu(m_emailMenu, WQLanguage::localizedStr(QStringLiteral("LSK_1_7"), {orDash(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("email")))}));
        updateMenu(m_phoneMenu, WQLanguage::localizedStr(QStringLiteral("LSK_1_8"), {phoneNumberStr()}));
        updateMenu(m_logoutMenu, localized("LSK_1_10"));
        updateMenu(m_signOutMenu, localized("LSK_5_128"));
    }
    // Sent outside the condition above, so the report goes out even if there is no account menu. A
    // failure changes nothing here; only success is logged.
    RequestCenter::updateLanguage([](const LTResponse& r) {
        if (r.success()) qCDebug(lcMenu) << "interface language reported";
    });
}

void SystemMenuConfig::menuWillOpen()
{
    TrackManager::track(QStringLiteral("27_0_1"));
    showSettingWindow();
}

// ---------------------------------------------------------------- actions

QString SystemMenuConfig::homePageUrl() { return DeploySettings::shared().string(QStringLiteral("marketBaseUrl")); }

// The path is joined without a separator, so the configured base address has to end with a slash.
QString SystemMenuConfig::tradeKnowledgeUrl() { return homePageUrl() + QStringLiteral("en-US/analyze/tradeknowledge/id0"); }

void SystemMenuConfig::showSettingWindow() { WindowCenter::SettingWindow_showView(); }

void SystemMenuConfig::aboutWinAction()
{
    TrackManager::track(QStringLiteral("5_8_5"));
    WindowCenter::AboutAppWindow_showView();
}

void SystemMenuConfig::pushAboutWeb()
{
    TrackManager::track(QStringLiteral("5_8_6"));
    NSURL_Action::openUrl(homePageUrl());
}

void SystemMenuConfig::pushToCustomer()
{
    TrackManager::track(QStringLiteral("5_8_8"));
    WindowCenter::showCustomerWindow();
}

void SystemMenuConfig::pushTradeKnowledgeWeb()
{
    NSURL_Action::openUrl(tradeKnowledgeUrl());
    TrackManager::track(QStringLiteral("5_8_1"));
}

void SystemMenuConfig::pushOptionWeb()
{
    TrackManager::track(QStringLiteral("5_8_3"));
    WindowCenter::webWindowWithUrl(LTUser::feedbackUrl(), localized("LSK_1_74"));
}

void SystemMenuConfig::pushOptionWeb_NFC()
{
    // The suffix starts a query, so it relies on a feedback address that has none. Unlike the menu
    // click, this route records no tracking event.
    WindowCenter::webWindowWithUrl(LTUser::feedbackUrl() + QStringLiteral("?tab=2"), localized("LSK_1_74"));
}

void SystemMenuConfig::logOutAction()
{
    // The user is logged out before the notice is posted, so observers run after that step; this
    // object's own observer then removes the account menu.
    LTUser::logout();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
}

void SystemMenuConfig::signOutAction() { WindowCenter::SignOutWindow_showView(); }
