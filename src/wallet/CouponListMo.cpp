/*
 * Gives a voucher its field table and converts it into a banner entry.
 */
#include "wallet/CouponListMo.h"

#include "wallet/CouponListBannerMo.h"

const LTModelFields& CouponListMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(CouponListMo, amount),     LT_FIELD(CouponListMo, voucherId), LT_FIELD(CouponListMo, voucherType),
        LT_FIELD(CouponListMo, status),     LT_FIELD(CouponListMo, link),      LT_FIELD(CouponListMo, isNewIcon),
        LT_FIELD(CouponListMo, remark),     LT_FIELD(CouponListMo, title),
    };
    return table;
}

std::shared_ptr<CouponListBannerMo> CouponListMo::bannerMo() const
{
    // A fresh object per call, so changing it leaves the voucher alone. Only voucherType 3 sets a
    // type, 2; otherwise the default stays.
    auto b = std::make_shared<CouponListBannerMo>();
    b->remark = remark;
    b->title = title;
    b->amount = amount;
    b->currencySymbol = QStringLiteral("$");
    if (voucherType == 3) b->type = 2;
    return b;
}
