#include "model/ExchangeMO.h"

#include "model/QuotationMO.h"

const LTModelFields& ExchangeMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(ExchangeMO, exchangeName), LT_FIELD(ExchangeMO, excode), LT_FIELD(ExchangeMO, type),
        LT_FIELD(ExchangeMO, codeList),
    };
    return table;
}
