#pragma once
#include "model/LTBaseMO.h"

// The second-deposit offer.
class RechargeMO2 final : public LTModel<RechargeMO2> {
public:
    static const LTModelFields& fields();

    bool recharge = false;  // the deposit was made
    bool aboutu = false;  // the questionnaire is done
    QString rechargeAmount;
    QString giveAmount;
    QString countdown;  // ms left
    QString packageId;
    QString currencySymbol;
    QString currency;

    bool canShowRecharge() const { return !recharge; }
    bool needShowAY() const { return !aboutu; }
};
