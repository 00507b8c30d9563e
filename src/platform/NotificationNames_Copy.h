#pragma once
#include "platform/NotificationNames.h"

// Names of the copy-trading broadcasts, kept apart so that adding one rebuilds only their users.
NFCK(NFCK_CopySuccess)
