#pragma once
#include "model/LTBaseMO.h"

// A deposit-gift offer: deposit so much, receive a bonus.
class RechargeGiftMO final : public LTModel<RechargeGiftMO> {
public:
    static const LTModelFields& fields();

    qint64 rechargeType = 0;  // 1 first, 2 second, 3 third deposit
    QString rechargeAmount;
    QString giveAmount;
    QString currency;
    QString currencySymbol;
    QString expireTime;  // a duration in ms
    QString giveRate;
    QString packageId;
    QString credit;
};
