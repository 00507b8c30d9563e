/*
 * Supplies the field table of a product page: its time range and its two product lists.
 */
#include "strategy/recommend/HotProductListMO.h"

const LTModelFields& HotProductListMO::fields()
{
    static const LTModelFields table{LT_FIELD(HotProductListMO, startTime), LT_FIELD(HotProductListMO, endTime),
                                     LT_FIELD(HotProductListMO, popularSections), LT_FIELD(HotProductListMO, productList)};
    return table;
}
