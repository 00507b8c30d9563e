#pragma once
#include "platform/NotificationNames.h"

// Names of the new-user programme and its coach marks.
// Kept here for now so that adding them does not rebuild every file that posts a notification.
NFCK(NFCK_MG_QuanTip)
NFCK(NFCK_MG_QuanUse1)
NFCK(NFCK_MG_QuanUse2)
NFCK(NFCK_MG_QuanUse3)
NFCK(NFCK_MG_QuanUse4)
NFCK(NFCK_MG_Quan_NewUser)
NFCK(NFCK_ShowMaskNext)
NFCK(NFCK_ShowQuickMaskView)
NFCK(NFCK_Agree_NewNewbie)
NFCK(NFCK_Mask_NewNewbie)
