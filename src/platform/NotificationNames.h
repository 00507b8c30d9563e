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

// Main window: panels, columns, bars and their menus
NFCK(NFCK_Login)
NFCK(NFCK_Register)
NFCK(NFCK_TokenTimeOut)
NFCK(NFCK_ShowTradeView)
NFCK(NFCK_ShowQuickView)
NFCK(NFCK_ShowTabQuickDeal)
NFCK(NFCK_ShowTacticsView)
NFCK(NFCK_ShowWelfareView)
NFCK(NFCK_ShowWaitAmoutView)
NFCK(NFCK_ShowRechargeView)
NFCK(NFCK_Tabs_Activity)
NFCK(NFCK_HideRightView)
NFCK(NFCK_ShowRightView)
NFCK(NFCK_FullChartView)
NFCK(NFCK_NotFullChartView)
NFCK(NFCK_FullChartView_Q)
NFCK(NFCK_NotFullChartView_Q)
NFCK(NFCK_ShowRegGiftWin)
NFCK(NFCK_CL_SelCode)
NFCK(NFCK_ChangeProductMO)
NFCK(NFCK_ReqTopBanner)
NFCK(NFCK_NoWelfareRefresh)
NFCK(NFCK_TopSuspendBarShow)
NFCK(NFCK_SocketUpdateQuotationsFailure)
NFCK(NFCK_SocketConnectSuccess)
NFCK(NFCK_MG_Hide)
NFCK(NFCK_HideChooseAction)
NFCK(NFCK_AppDidEnterFullScreen)
NFCK(NFCK_AppDidExitFullScreen)
NFCK(NFCK_FirstLoadRemindSets)
NFCK(NFCK_ChooseLeftTab)
NFCK(NFCK_SelTab_Recharge)
NFCK(NFCK_ReceivedUnreadMsg)
NFCK(NFCK_WaitAmountRed)
NFCK(NFCK_MG_Recharge)
NFCK(NFCK_ChangeCowUser)
NFCK(NFCK_Option_TypeRefresh)
NFCK(NFCK_ReqNoWelfareRefresh)
NFCK(NFCK_RechargeSuccess)
NFCK(NFCK_showUserInfo)
NFCK(NFCK_ReloadAccount)
NFCK(NFCK_HideBottomView)
NFCK(NFCK_ShowBottomView)
NFCK(NFCK_ShowMenu_Proudct)
NFCK(NFCK_ShowMenu_Direction)
NFCK(NFCK_ShowMenu_Cycle)
NFCK(NFCK_ShowMenu_State)
NFCK(NFCK_ShowMenu_TradeType)
NFCK(NFCK_ShowMenu_PCell)
NFCK(NFCK_HideVCBg_PCellMenu)
NFCK(NFCK_ShowMenu_Market)
NFCK(NFCK_ShowMenu_Limit)
NFCK(NFCK_HideVCBg_OCodeMenu)
NFCK(NFCK_ShowMenu_OType)
NFCK(NFCK_HideVCBg_OType)
NFCK(NFCK_ShowMenu_ONum)
NFCK(NFCK_HideVCBg_ONum)
NFCK(NFCK_HideMenu_PCell)
NFCK(NFCK_HideMenu_OCode)
NFCK(NFCK_HideMenu_OType)
NFCK(NFCK_HideMenu_ONum)
NFCK(NFCK_WelfareViewReload)
