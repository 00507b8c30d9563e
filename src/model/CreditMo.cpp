#include "model/CreditMo.h"

const LTModelFields& CreditMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(CreditMo, voucherId),     LT_FIELD(CreditMo, amount),
        LT_FIELD(CreditMo, normalAmount),  LT_FIELD(CreditMo, waitReceiveAmount),
        LT_FIELD(CreditMo, recentExpireAmount), LT_FIELD(CreditMo, recentExpire),
        LT_FIELD(CreditMo, expireDate),    LT_FIELD(CreditMo, beginDate),
        LT_FIELD(CreditMo, inUseTime),     LT_FIELD(CreditMo, contracts),
        LT_FIELD(CreditMo, title),         LT_FIELD(CreditMo, remark),
        LT_FIELD(CreditMo, isNormal),      LT_FIELD(CreditMo, canUse),
        LT_FIELD(CreditMo, isCheck),
    };
    return table;
}
