#pragma once
#include "platform/NotificationNames.h"

// Names of the wallet window's broadcasts, with the others' in NotificationNames.h's wallet group.
// Kept here for now so that adding them does not rebuild every file that posts a notification.
// The wallet window: its redeem-code tab, and a redeemed credit used at once
NFCK(NFCK_showWalletExchange)
NFCK(NFCK_ExchangeSuccessAndUse)
