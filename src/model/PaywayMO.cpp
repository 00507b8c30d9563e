#include "model/PaywayMO.h"

const LTModelFields& PaywayMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(PaywayMO, methodId), LT_FIELD(PaywayMO, payName),   LT_FIELD(PaywayMO, pic),
        LT_FIELD(PaywayMO, prompt),   LT_FIELD(PaywayMO, isDefault),
    };
    return table;
}
