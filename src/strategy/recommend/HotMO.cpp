/*
 * Lists the model fields of a hot category and turns its score text into a bounded gauge value.
 */
#include "strategy/recommend/HotMO.h"

#include <algorithm>
#include <cmath>

const LTModelFields& HotMO::fields()
{
    static const LTModelFields table{LT_FIELD(HotMO, categoryName), LT_FIELD(HotMO, score),       LT_FIELD(HotMO, isClosed),
                                     LT_FIELD(HotMO, productType),  LT_FIELD(HotMO, subType),     LT_FIELD(HotMO, isDefault)};
    return table;
}

double HotMO::gaugeValue() const
{
    bool ok = false;
    const double v = score.trimmed().toDouble(&ok);
    // "nan" parses successfully and clamp() would let it through, so it is caught here.
    if (!ok || !std::isfinite(v)) return 0;
    return std::clamp(v, 0.0, 100.0);
}
