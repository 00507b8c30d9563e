/*
 * Lists the page's model fields in a table built on first use.
 */
#include "strategy/recommend/YDListMO.h"

const LTModelFields& YDListMO::fields()
{
    static const LTModelFields table{LT_FIELD(YDListMO, isOptional), LT_FIELD(YDListMO, updateType), LT_FIELD(YDListMO, marketChanges)};
    return table;
}
