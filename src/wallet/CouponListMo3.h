#pragma once
#include "model/LTBaseMO.h"

// One new-user package of the right column: a server-written offer with a link and an expiry.
class CouponListMo3 final : public LTModel<CouponListMo3> {
public:
    static const LTModelFields& fields();

    QString ID;
    QString title;
    QString amount;
    QString content;
    QString btnText;
    QString link;
    QString expireTime;  // epoch ms; empty: no countdown
    bool limited = false;
};
