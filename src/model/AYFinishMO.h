#pragma once
#include "model/LTBaseMO.h"

// One reward of the finished questionnaire.
class AYFinishMO final : public LTModel<AYFinishMO> {
public:
    static const LTModelFields& fields();

    qint64 giftType = 0;  // 2: an amount, else a product reward
    QString amount;
    QString currencySymbol;
    QString productName;
    bool testPlanType = false;  // set on every entry of a type-7 list
};
