#pragma once
#include "model/LTBaseMO.h"

class CouponListBannerMo;
class CouponListMo;

// The user's voucher summary that the new-user screens show: single vouchers and deposit-gift offers,
// both read into records from the server's arrays.
class CouponMo final : public LTModel<CouponMo> {
public:
    static const LTModelFields& fields();

    QString amount;
    QString message;
    QList<std::shared_ptr<CouponListMo>> voucherList;
    QList<std::shared_ptr<CouponListBannerMo>> balances;  // deposit-gift offers
    QString finishAyAmount;                               // reward for finishing the questionnaire

    // A summary whose offers are the reply list of the voucher-summary request.
    static Ptr objWithList(const QVariantList& list);
    bool isNew() const { return !balances.isEmpty(); }
    bool isNone() const { return balances.isEmpty() && voucherList.isEmpty(); }
    // With offers, whether one of them is a deposit offer; without, whether there is any voucher.
    bool showCoupon() const;
};
