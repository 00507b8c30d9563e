#include "wallet/CouponListMo.h"

const LTModelFields& CouponListMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(CouponListMo, amount),     LT_FIELD(CouponListMo, voucherId), LT_FIELD(CouponListMo, voucherType),
        LT_FIELD(CouponListMo, status),     LT_FIELD(CouponListMo, link),      LT_FIELD(CouponListMo, isNewIcon),
        LT_FIELD(CouponListMo, remark),     LT_FIELD(CouponListMo, title),
    };
    return table;
}
