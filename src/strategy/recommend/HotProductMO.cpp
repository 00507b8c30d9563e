/*
 * Lists the model fields of a hot product and derives the direction of its change from the margin
 * text alone.
 */
#include "strategy/recommend/HotProductMO.h"

#include <cmath>

const LTModelFields& HotProductMO::fields()
{
    static const LTModelFields table{LT_FIELD(HotProductMO, contract),  LT_FIELD(HotProductMO, buy),       LT_FIELD(HotProductMO, excode),
                                     LT_FIELD(HotProductMO, sell),      LT_FIELD(HotProductMO, typeId),    LT_FIELD(HotProductMO, startTime),
                                     LT_FIELD(HotProductMO, endTime),   LT_FIELD(HotProductMO, name),      LT_FIELD(HotProductMO, isClosed),
                                     LT_FIELD(HotProductMO, mp),        LT_FIELD(HotProductMO, margin),    LT_FIELD(HotProductMO, isOptional),
                                     LT_FIELD(HotProductMO, holdCount)};
    return table;
}

bool HotProductMO::rising() const
{
    bool ok = false;
    const double v = margin.trimmed().toDouble(&ok);
    // The change must be above 0: "0.5" is rising, while "0", "-0.5", an empty text and "inf" are
    // not.
    return ok && std::isfinite(v) && v > 0;
}
