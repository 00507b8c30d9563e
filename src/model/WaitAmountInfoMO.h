#pragma once
#include "model/LTBaseMO.h"
#include "model/WaitAmountMoreMO.h"

// The pending-cash summary: the amounts held, claimable, claimed and expired, the special
// programme the user may be in, and the trading goals that release the cash.
class WaitAmountInfoMO final : public LTModel<WaitAmountInfoMO> {
public:
    static const LTModelFields& fields();

    QString pendingActiveAmount;
    QString claimedAmount;
    QString receivedAmount;
    QString expiredAmount;
    QString specialWelfareId;
    QString moreDesc;
    QString rechargeAgreement;
    QString buryPointKey;
    QString specialWelfareUrl;
    WaitAmountMoreMO::List itemList;
    qint64 tabType = 0;

    bool hasSpecialWelfare() const;
    bool showSpecialWelfare() const;
    bool tabSpecial() const { return tabType == 1; }
    // At least one dollar claimable.
    bool canClaimed() const;
    bool showTrade() const;
};
