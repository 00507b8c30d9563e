#pragma once
#include "model/LTBaseMO.h"

// A deposit-gift or balance entry of the coupon summary, shown as a gift card.
class CouponListBannerMo final : public LTModel<CouponListBannerMo> {
public:
    static const LTModelFields& fields();

    qint64 type = 0;  // 1 balance, 2 voucher, 3 deposit gift
    QString amount;
    QString remark;
    QString title;
    QString currencySymbol;
    QString link;

    // A deposit gift with an amount above 0.
    bool canShowRightRechargeItem_fmt() const;
};
