#pragma once
#include "model/LTBaseMO.h"

// The user's voucher summary. The voucher and offer entries keep the server's dictionaries; the
// voucher screens build their rows from them.
class CouponMo final : public LTModel<CouponMo> {
public:
    static const LTModelFields& fields();

    QString amount;
    QString message;
    QVariantList voucherList;
    QVariantList balances;       // deposit-gift offers
    QString finishAyAmount;      // reward for finishing the questionnaire

    // A summary whose offers are the reply list of the voucher-summary request.
    static Ptr objWithList(const QVariantList& list);
    bool isNew() const { return !balances.isEmpty(); }
};
