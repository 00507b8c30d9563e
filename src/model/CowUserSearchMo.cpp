/*
 * Lists the fields a found master trader is filled from.
 */
#include "model/CowUserSearchMo.h"

const LTModelFields& CowUserSearchMo::fields()
{
    static const LTModelFields table{LT_FIELD(CowUserSearchMo, nick), LT_FIELD(CowUserSearchMo, cowUserId)};
    return table;
}
