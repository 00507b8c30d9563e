#pragma once
#include "model/LTBaseMO.h"

// One payment method of the deposit method list.
class PaywayMO final : public LTModel<PaywayMO> {
public:
    static const LTModelFields& fields();

    QString methodId;   // sent back as "methodId" with the pay request
    QString payName;    // row title and title of the payment page
    QString pic;
    QString prompt;     // one-line note under the name
    bool isDefault = false;
};
