#pragma once
#include "model/LTBaseMO.h"

// A deposit-gift or balance entry of the coupon summary, shown as a gift card.
class CouponListBannerMo final : public LTModel<CouponListBannerMo> {
public:
    static const LTModelFields& fields();

    qint64 type = 0;  // 1 leads to a new order, 2 its own button text, 3 a deposit offer
    QString amount;
    QString remark;
    QString title;
    QString currencySymbol;
    QString link;
    QString rechargeAmount;
    QString rechargeSource;
    QString packageId;
    QString currency;
    QString rechargeAmountSort;   // the amount the payment window is opened with
    QString giftCountdownTime;

    // A deposit gift with an amount above 0.
    bool canShowRightRechargeItem_fmt() const;
};
