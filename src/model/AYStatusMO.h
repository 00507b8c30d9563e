#pragma once
#include "model/LTBaseMO.h"

// The user's questionnaire status.
class AYStatusMO final : public LTModel<AYStatusMO> {
public:
    static const LTModelFields& fields();

    QString countryId;
    QString currency;
    QString continent;
    qint64 aboutYouStatus = 0;  // 0: not done

    // The questionnaire is not done yet.
    bool showAY() const { return aboutYouStatus == 0; }
};
