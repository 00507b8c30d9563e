/*
 * Lists the gift's members in the field table of its model.
 */
#include "rewards/WelfareDayMo.h"

const LTModelFields& WelfareDayMo::fields()
{
    // Built once, on the first call; later calls return the same table.
    static const LTModelFields table{
        LT_FIELD(WelfareDayMo, ID),          LT_FIELD(WelfareDayMo, rechargeAmount), LT_FIELD(WelfareDayMo, giveAmount),
        LT_FIELD(WelfareDayMo, currency),    LT_FIELD(WelfareDayMo, voucherName),    LT_FIELD(WelfareDayMo, type),
        LT_FIELD(WelfareDayMo, protocolUrl),
    };
    return table;
}
