#pragma once
#include "model/LTBaseMO.h"

// One reward line of a sign-in day or of a sign-in result.
class CheckInListRewardMO final : public LTModel<CheckInListRewardMO> {
public:
    static const LTModelFields& fields();

    QString icon;        // image address; empty: the line has no image
    QString rewardText;  // HTML
    double width = 0;
    double height = 0;
};
