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
NFCK(NFCK_SocketConnectSuccess)
NFCK(NFCK_SocketUpdateQuotationsFailure)

// Session (quote feed and push channel observers)
NFCK(NFCK_Login)
NFCK(NFCK_TokenTimeOut)

// Account push channel
NFCK(NFCK_ReqNoWelfareRefresh)
NFCK(NFCK_ReloadAccountInfo)
NFCK(NFCK_ReloadCoupons)
NFCK(NFCK_Update_RecreditModule)
NFCK(NFCK_RechargeSuccess)
NFCK(NFCK_ReloadHoldList_Q)
NFCK(NFCK_ReloadGDList)
NFCK(NFCK_ReloadRemindList)
NFCK(NFCK_ChangeRemindSuccess)
NFCK(NFCK_ReqTopBanner)
NFCK(NFCK_UserInfo_Change)
NFCK(NFCK_User_SpreadChange)
NFCK(NFCK_ReqPLSettingValue)
NFCK(NFCK_Req_User_LevelChange)

// Profile questionnaire
NFCK(NFCK_ShutAY_PreWin)
