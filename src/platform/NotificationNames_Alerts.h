#pragma once
#include "platform/NotificationNames.h"

// Names of the alert records' broadcasts, with the others' in NotificationNames.h's records group.
// Kept here for now so that adding them does not rebuild every file that posts a notification.
NFCK(NFCK_ShowRightMenu_HQTX)
NFCK(NFCK_RecordReload_Hqtx)
