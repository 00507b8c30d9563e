/*
 * Lists the model fields of an AI list entry and tells from its rate whether it is up.
 */
#include "strategy/recommend/RRVMO.h"

#include <cmath>

const LTModelFields& RRVMO::fields()
{
    static const LTModelFields table{LT_FIELD(RRVMO, contract),      LT_FIELD(RRVMO, name),        LT_FIELD(RRVMO, sell),
                                     LT_FIELD(RRVMO, buy),           LT_FIELD(RRVMO, mp),          LT_FIELD(RRVMO, tradingVolume),
                                     LT_FIELD(RRVMO, upsDownsDay),   LT_FIELD(RRVMO, excode),      LT_FIELD(RRVMO, typeId),
                                     LT_FIELD(RRVMO, holdCount),     LT_FIELD(RRVMO, isOptional)};
    return table;
}

bool RRVMO::rising() const
{
    QString v = mp.trimmed();
    if (v.endsWith(u'%')) v.chop(1);
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) && d > 0;
}
