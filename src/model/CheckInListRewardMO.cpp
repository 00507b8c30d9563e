/*
 * Registers a reward line's image, text and size members in one table shared by all instances.
 */
#include "model/CheckInListRewardMO.h"

const LTModelFields& CheckInListRewardMO::fields()
{
    static const LTModelFields table{LT_FIELD(CheckInListRewardMO, icon), LT_FIELD(CheckInListRewardMO, rewardText),
                                     LT_FIELD(CheckInListRewardMO, width), LT_FIELD(CheckInListRewardMO, height)};
    return table;
}
