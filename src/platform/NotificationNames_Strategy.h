#pragma once
#include "platform/NotificationNames.h"

// Names of the strategy page's broadcasts, kept apart so that adding one rebuilds only the page.
NFCK(NFCK_CL_ReloadTableLeft)
NFCK(NFCK_CL_ReloadTableRight)
