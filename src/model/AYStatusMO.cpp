/*
 * Binds the questionnaire status members to the model base through one table built on first use.
 */
#include "model/AYStatusMO.h"

const LTModelFields& AYStatusMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(AYStatusMO, countryId),
        LT_FIELD(AYStatusMO, currency),
        LT_FIELD(AYStatusMO, continent),
        LT_FIELD(AYStatusMO, aboutYouStatus),
    };
    return table;
}
