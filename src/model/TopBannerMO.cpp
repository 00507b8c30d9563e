/*
 * Gives the model base one shared table of the banner's five fields, built on the first call.
 */
#include "model/TopBannerMO.h"

const LTModelFields& TopBannerMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(TopBannerMO, type),
        LT_FIELD(TopBannerMO, status),
        LT_FIELD(TopBannerMO, profileTaskAmount),
        LT_FIELD(TopBannerMO, url),
        LT_FIELD(TopBannerMO, auditDay),
    };
    return table;
}
