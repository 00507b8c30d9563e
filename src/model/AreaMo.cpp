/*
 * Registers the country-code entry's members in one table shared by all instances.
 */
#include "model/AreaMo.h"

const LTModelFields& AreaMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(AreaMo, areaCode), LT_FIELD(AreaMo, countryId), LT_FIELD(AreaMo, countryName),
        LT_FIELD(AreaMo, telCode),
    };
    return table;
}
