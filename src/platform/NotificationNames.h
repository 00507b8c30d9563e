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

// Profile questionnaire
NFCK(NFCK_ShutAY_PreWin)
