#include "order/components/RebateMo.h"

const LTModelFields& RebateMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(RebateMo, code), LT_FIELD(RebateMo, price), LT_FIELD(RebateMo, rebate), LT_FIELD(RebateMo, text),
    };
    return table;
}
