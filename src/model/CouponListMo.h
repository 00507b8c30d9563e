#pragma once
#include "model/LTBaseMO.h"

class CouponListBannerMo;

// One voucher of the user: its amount sizes a voucher-paid order, its status and type pick what
// using it does.
class CouponListMo final : public LTModel<CouponListMo> {
public:
    static const LTModelFields& fields();

    QString amount;
    QString voucherId;
    qint64 voucherType = 0;  // 0 new-user, 1 loss compensation, 2 activity, 3 deposit gift
    qint64 status = 0;       // 1 usable, 4 follows its link; 0, 3 and 6 are not shown
    QString link;
    bool isNewIcon = false;
    QString remark;
    QString title;
    double startTime = 0;    // epoch ms
    double endTime = 0;
    qint64 type = 0;
    QString rechargeAmount;
    QString currencySymbol;
    QString rechargeSource;
    QString packageId;

    bool showCoupon() const { return status != 0 && status != 3 && status != 6; }
    bool isUnUse() const { return status == 1 || status == 5; }
    // "LSK_7_7" with the end of validity as "dd/MM HH:mm:ss".
    QString expired_ftm() const;
    // The validity period for statuses 3, 5 and 6, "LSK_7_8" for 100, else empty.
    QString tip_ftm() const;
    // The voucher as a gift card: its remark, title and amount, "$", and type 2 for a deposit-gift voucher.
    std::shared_ptr<CouponListBannerMo> bannerMo() const;
};
