#include "wallet/CouponListMo3.h"

const LTModelFields& CouponListMo3::fields()
{
    static const LTModelFields table{
        LT_FIELD(CouponListMo3, ID),      LT_FIELD(CouponListMo3, title), LT_FIELD(CouponListMo3, amount),
        LT_FIELD(CouponListMo3, content), LT_FIELD(CouponListMo3, btnText), LT_FIELD(CouponListMo3, link),
        LT_FIELD(CouponListMo3, expireTime), LT_FIELD(CouponListMo3, limited),
    };
    return table;
}
