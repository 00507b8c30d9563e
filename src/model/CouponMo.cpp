#include "model/CouponMo.h"

const LTModelFields& CouponMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(CouponMo, amount),   LT_FIELD(CouponMo, message),        LT_FIELD(CouponMo, voucherList),
        LT_FIELD(CouponMo, balances), LT_FIELD(CouponMo, finishAyAmount),
    };
    return table;
}

CouponMo::Ptr CouponMo::objWithList(const QVariantList& list)
{
    auto mo = std::make_shared<CouponMo>();
    for (const QVariant& v : list)
        if (v.typeId() == QMetaType::QVariantMap) mo->balances.append(v);
    return mo;
}
