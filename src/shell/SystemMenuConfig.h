#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Completes the menu bar: the web-site item of the application menu, the settings item, the help
// menu and, while a user is logged in, the account menu. Follows login, logout and language changes;
// opens the feedback page when a push notice asks for it.
class SystemMenuConfig final : public QObject {
    Q_OBJECT
public:
    static SystemMenuConfig& shareInstance();

    // The menu bar to complete (the main window's); taken once at start-up. Setting another one
    // forgets every item built for the previous bar.
    void setMainMenu(QMenuBar* menuBar);
    QMenuBar* mainMenu() const { return m_mainMenu; }
    // Stores the application menu and inserts the web-site item at its index 1.
    void setApplicationMenu(QMenu* menu);
    QMenu* applicationMenu() const { return m_applicationMenu; }

    void config();
    void inserAdminMenu();
    void removeAdminMenu();
    void loginSuccess();
    void changeLanguage();
    void reloadAdminMenu();
    // Sets the item's title and its submenu's title; nothing for a missing item or an empty title.
    static void updateMenu(QAction* item, const QString& title);
    // The settings item was opened (its click in the menu bar or the menu button).
    void menuWillOpen();
    QString phoneNumberStr() const;

    bool isInsertAccount = false;

    // Items, created on first use.
    QAction* abountMenu();
    QAction* webMenu();
    QAction* settingMenu();
    QMenu* helpMenu();
    QAction* customerMenu();
    QAction* tradeKnowledgeMenu();
    QAction* optionMenu();
    QMenu* adminMenu();       // null until the account menu is built
    QAction* nickMenu() const { return m_nickMenu; }
    QAction* emailMenu() const { return m_emailMenu; }
    QAction* phoneMenu() const { return m_phoneMenu; }
    QAction* logoutMenu() const { return m_logoutMenu; }
    QAction* signOutMenu() const { return m_signOutMenu; }

    // Actions
    void showSettingWindow();
    void aboutWinAction();
    void pushAboutWeb();
    void pushToCustomer();
    void pushTradeKnowledgeWeb();
    void pushOptionWeb();
    void pushOptionWeb_NFC();
    void logOutAction();
    void signOutAction();
    void unAction() {}

    // The fixed pages: the product's home page and the trade-knowledge page.
    static QString homePageUrl();
    static QString tradeKnowledgeUrl();

signals:
    // The menu bar changed (the application is handed its main menu again).
    void mainMenuChanged();

private:
    SystemMenuConfig();
    QAction* item(QPointer<QAction>& slot, const QString& titleKey, void (SystemMenuConfig::*action)(),
                  const QString& identifier);
    void buildAdminMenu();
    void updateMainMenu();
    void forgetItems();

    QPointer<QMenuBar> m_mainMenu;
    QPointer<QMenu> m_applicationMenu;
    QPointer<QAction> m_abountMenu, m_webMenu, m_settingMenu, m_customerMenu, m_tradeKnowledgeMenu, m_optionMenu;
    QPointer<QAction> m_nickMenu, m_emailMenu, m_phoneMenu, m_logoutMenu, m_signOutMenu;
    QPointer<QMenu> m_helpMenu, m_adminMenu;
};
