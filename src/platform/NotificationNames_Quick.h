#pragma once
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Newbie.h"

// Names of the quick trading tab's broadcasts, kept apart so that adding one rebuilds only the tab.
NFCK(NFCK_ShowRP_holdHistory_Q)
NFCK(NFCK_HideRP_holdHistory_Q)
NFCK(NFCK_ShowHoldClosePop_Q)
NFCK(NFCK_ReloadHoldLines_Q)
NFCK(NFCK_ReSingleHoldNum_Q)
NFCK(NFCK_ChangeNum_CZ_Q)
NFCK(NFCK_ChangeProductMO_Q)
NFCK(NFCK_ChangeProductGreater_Q)
NFCK(NFCK_ChangeProductLess_Q)
NFCK(NFCK_ChangeToHoldListCode_Q)
NFCK(NFCK_RecordReload_Cz_Q)
NFCK(NFCK_ChangeAccountMenuType_Q)
NFCK(NFCK_AccountMenuShowing)
NFCK(NFCK_UpdateFullName_Q)
NFCK(NFCK_ShowMenu_PCell_Q)
NFCK(NFCK_SwithRecord_ShutMenu_Q)
NFCK(NFCK_SelectRecordType_Q)
NFCK(NFCK_ChangeRecord_Sel_Q)
NFCK(NFCK_HideBottomView_Q)
NFCK(NFCK_ShowBottomView_Q)
NFCK(NFCK_ReloadDatas_CzHis_Q)
NFCK(NFCK_ShowHideMaskView)
NFCK(NFCK_QuickOrderMove)
