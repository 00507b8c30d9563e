/*
 * Maps the fields of a gift entry and decides from its type and amount whether the recharge item
 * is shown.
 */
#include "model/CouponListBannerMo.h"

#include "foundation/Decimal.h"

const LTModelFields& CouponListBannerMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(CouponListBannerMo, type),  LT_FIELD(CouponListBannerMo, amount),         LT_FIELD(CouponListBannerMo, remark),
        LT_FIELD(CouponListBannerMo, title), LT_FIELD(CouponListBannerMo, currencySymbol), LT_FIELD(CouponListBannerMo, link),
        LT_FIELD(CouponListBannerMo, rechargeAmount), LT_FIELD(CouponListBannerMo, rechargeSource),
        LT_FIELD(CouponListBannerMo, packageId),      LT_FIELD(CouponListBannerMo, currency),
        LT_FIELD(CouponListBannerMo, rechargeAmountSort), LT_FIELD(CouponListBannerMo, giftCountdownTime),
    };
    return table;
}

bool CouponListBannerMo::canShowRightRechargeItem_fmt() const
{
    // Other types and blank amounts are turned away before anything is parsed.
    if (type != 3 || amount.trimmed().isEmpty()) return false;
    const Decimal a = Decimal::fromString(amount);
    // The amount must be a number above zero: "0.01" passes, while "0", "-5" and "abc" do not.
    return !a.isNaN() && a.compare(Decimal()).value_or(0) > 0;
}
