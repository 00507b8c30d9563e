#include "model/MsgUnReadMO.h"

const LTModelFields& MsgUnReadMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(MsgUnReadMO, totalCount),
        LT_FIELD(MsgUnReadMO, quotationCount),
        LT_FIELD(MsgUnReadMO, tradeCount),
        LT_FIELD(MsgUnReadMO, ggCount),
        LT_FIELD(MsgUnReadMO, emailCount),
        LT_FIELD(MsgUnReadMO, systemCount),
    };
    return table;
}
