#include "model/RechargeMO2.h"

const LTModelFields& RechargeMO2::fields()
{
    static const LTModelFields table{
        LT_FIELD(RechargeMO2, recharge),
        LT_FIELD(RechargeMO2, aboutu),
        LT_FIELD(RechargeMO2, rechargeAmount),
        LT_FIELD(RechargeMO2, giveAmount),
        LT_FIELD(RechargeMO2, countdown),
        LT_FIELD(RechargeMO2, packageId),
        LT_FIELD(RechargeMO2, currencySymbol),
        LT_FIELD(RechargeMO2, currency),
    };
    return table;
}
