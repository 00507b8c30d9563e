#include "model/RechargeGiftMO.h"

const LTModelFields& RechargeGiftMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(RechargeGiftMO, rechargeType),
        LT_FIELD(RechargeGiftMO, rechargeAmount),
        LT_FIELD(RechargeGiftMO, giveAmount),
        LT_FIELD(RechargeGiftMO, currency),
        LT_FIELD(RechargeGiftMO, currencySymbol),
        LT_FIELD(RechargeGiftMO, expireTime),
        LT_FIELD(RechargeGiftMO, giveRate),
        LT_FIELD(RechargeGiftMO, packageId),
        LT_FIELD(RechargeGiftMO, credit),
    };
    return table;
}
