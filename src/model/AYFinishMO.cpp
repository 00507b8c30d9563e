/*
 * Builds one static table of the reward's five fields on first use and returns it by reference.
 */
#include "model/AYFinishMO.h"

const LTModelFields& AYFinishMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(AYFinishMO, giftType),
        LT_FIELD(AYFinishMO, amount),
        LT_FIELD(AYFinishMO, currencySymbol),
        LT_FIELD(AYFinishMO, productName),
        LT_FIELD(AYFinishMO, testPlanType),
    };
    return table;
}
