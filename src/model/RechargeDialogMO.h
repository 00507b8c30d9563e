#pragma once
#include "model/LTBaseMO.h"

// One gift tier of the new-user deposit dialog.
class DepositGiftListMO final : public LTModel<DepositGiftListMO> {
public:
    static const LTModelFields& fields();

    QString rechargeAmount;
    QString extraCredit;
    QString minAmount;
    QString cashRate;
    QString credit;
    QString creditStatus;
    QString extraCreditStatus;
    bool isDefault = false;
};

// The deposit dialog of the new-user flow reply, with its gift tiers.
class RechargeDialogMO final : public LTModel<RechargeDialogMO> {
public:
    static const LTModelFields& fields();

    bool isLimit = false;
    bool onlyCashDialog = false;
    QString currency;
    QString symbol;
    QString cashRate;
    QString firstRechargeAmount;
    QString maxCredit;
    QString extraCredit;
    double extraCreditCountdown = 0;
    qint64 moneyType = 0;
    QList<std::shared_ptr<DepositGiftListMO>> gifts;
};
