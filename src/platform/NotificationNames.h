#pragma once
#include <QString>

// The names of the app-wide notifications, each spelled exactly as the notification is named.
// Add a name with NFCK(...), one per line, in the group of the subsystem that posts it.
#define NFCK(name) inline const QString name = QStringLiteral(#name);

// Theme and language
NFCK(NFCK_ThemeChage)
NFCK(NFCK_MeLanguageChange)

// Session
NFCK(NFCK_Logout)

// Network
NFCK(NFCK_NetWorkChange)

// Quote feed
NFCK(NFCK_SocketUpdateQuotations)

// Application shell: login, push notices and the menu bar
NFCK(NFCK_Login)
NFCK(NFCK_ReloadNewbie)
NFCK(NFCK_MG_Recharge)
NFCK(NFCK_Menu_OptionWeb)
NFCK(NFCK_ShowWalletRedPoint)
