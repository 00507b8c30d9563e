#pragma once
#include "model/LTBaseMO.h"

// One entry of the new-user package: its text, the link of its button and its end.
class CouponListMo3 final : public LTModel<CouponListMo3> {
public:
    static const LTModelFields& fields();

    QString content;
    QString btnLink;
    bool limited = false;
    QString pcNewPackageExpireDate;  // epoch ms
    QString addAmountEndTime;        // epoch ms; ends the entry before the package expiry does

    // Whole seconds from now to the end (the added-amount end, else the package expiry), truncated
    // toward zero, so negative once it has passed; 0 without an end.
    qint64 countDownSecNum() const;
};
