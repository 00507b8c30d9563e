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
// Data hub and session
NFCK(NFCK_UserCompleteAY)
NFCK(NFCK_UpdateLever)
NFCK(NFCK_HideRP_holdHistory)
NFCK(NFCK_HideRP_orderHistory)
NFCK(NFCK_UpdateFavorite)
NFCK(NFCK_ReloadAccount)
NFCK(NFCK_HoldPLToReloadAccountInfo)
NFCK(NFCK_UserLevelChangeReloadUI)
NFCK(NFCK_Ref_CloseOnly)
NFCK(NFCK_ReloadHoldProductList)
NFCK(NFCK_ShowRP_holdHistory)
NFCK(NFCK_ShowRP_orderHistory)
NFCK(NFCK_ChangedLots)
NFCK(NFCK_ReloadAccountTradeModes)
NFCK(NFCK_reloadCompany)
NFCK(NFCK_UpdatePLValue)
NFCK(NFCK_WalletMo_Reload)
NFCK(NFCK_ReloadNewbie)
NFCK(NFCK_Sign_Update)
NFCK(NFCK_Task_Update)
NFCK(NFCK_CollectCard_Update)
NFCK(NFCK_NoWelfareRefresh)
NFCK(NFCK_ShowDreamPlanMask)
NFCK(NFCK_LoadRemindListSuccess)
NFCK(NFCK_TransFinshReload)
NFCK(NFCK_DeleteRemindSuccessToWindow)
NFCK(NFCK_DeleteRemindSuccess)
NFCK(NFCK_DeleteAllRemindSuccess)
NFCK(NFCK_DeleteAllRemindSuccessToWindow)
NFCK(NFCK_StarUpRequestFinish)

// Application shell: login, push notices and the menu bar
NFCK(NFCK_MG_Recharge)
NFCK(NFCK_Menu_OptionWeb)
NFCK(NFCK_ShowWalletRedPoint)

// Window centre and in-app links
NFCK(NFCK_SelTab_Recharge)
NFCK(NFCK_ShowRechargeView)
NFCK(NFCK_ShowView_CheckIn)
NFCK(NFCK_ChooseLeftTab)
NFCK(NFCK_Task_NewOrder)
NFCK(NFCK_WelfareViewTabUrl)
NFCK(NFCK_RechargeOpenTabUrl)
NFCK(NFCK_AnsweredFinish)
NFCK(NFCK_ShowCopyView)
NFCK(NFCK_ShowTradeNews)
NFCK(NFCK_Task_Trade_Hold)
NFCK(NFCK_ShowAllProductView)
NFCK(NFCK_PushMarketWithSelectType)
NFCK(NFCK_Task_SetRemind)
NFCK(NFCK_ShowView_Task)
