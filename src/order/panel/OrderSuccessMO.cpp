/*
 * Builds the field table of OrderSuccessMO once, on the first call, and hands out a reference to
 * that same table afterwards.
 */
#include "order/panel/OrderSuccessMO.h"

const LTModelFields& OrderSuccessMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(OrderSuccessMO, code),    LT_FIELD(OrderSuccessMO, buyMoney), LT_FIELD(OrderSuccessMO, createPrice),
        LT_FIELD(OrderSuccessMO, fee),     LT_FIELD(OrderSuccessMO, msg),      LT_FIELD(OrderSuccessMO, orderId),
        LT_FIELD(OrderSuccessMO, credit),  LT_FIELD(OrderSuccessMO, treasure),
    };
    return table;
}
