/*
 * Fills the voucher summary and decides whether it has something to show, with offers taking
 * precedence over single vouchers.
 */
#include "model/CouponMo.h"

#include "model/CouponListBannerMo.h"
#include "model/CouponListMo.h"

#include <algorithm>

const LTModelFields& CouponMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(CouponMo, amount),   LT_FIELD(CouponMo, message),        LT_FIELD(CouponMo, voucherList),
        LT_FIELD(CouponMo, balances), LT_FIELD(CouponMo, finishAyAmount),
    };
    return table;
}

// voucherList stays empty here, so showCoupon depends on the offers alone.
CouponMo::Ptr CouponMo::objWithList(const QVariantList& list)
{
    auto mo = std::make_shared<CouponMo>();
    mo->balances = CouponListBannerMo::objsWithList(list);
    return mo;
}

bool CouponMo::showCoupon() const
{
    if (isNone()) return false;
    if (!isNew()) return !voucherList.isEmpty();
    // Once there are offers the vouchers no longer count: two vouchers beside a single type 1
    // offer give false.
    return std::any_of(balances.cbegin(), balances.cend(), [](const auto& b) { return b && b->type == 3; });
}
