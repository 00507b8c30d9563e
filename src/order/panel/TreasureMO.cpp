/*
 * Builds a table of the four reward members once, on first use.
 */
#include "order/panel/TreasureMO.h"

const LTModelFields& TreasureMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(TreasureMO, isLimit), LT_FIELD(TreasureMO, voucherNum), LT_FIELD(TreasureMO, link),
        LT_FIELD(TreasureMO, prizeDescribe),
    };
    return table;
}
