/*
 * Builds the banner's field table on the first call and returns that same table afterwards.
 */
#include "strategy/NewsBannerMo.h"

const LTModelFields& NewsBannerMo::fields()
{
    static const LTModelFields table{LT_FIELD(NewsBannerMo, title), LT_FIELD(NewsBannerMo, imageUrl), LT_FIELD(NewsBannerMo, url),
                                     LT_FIELD(NewsBannerMo, jumpType)};
    return table;
}
