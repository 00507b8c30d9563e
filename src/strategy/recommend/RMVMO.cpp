/*
 * Lists the model fields of a recommendation and formats its price line, with the sign taken from
 * the rate in mp.
 */
#include "strategy/recommend/RMVMO.h"

#include <cmath>

const LTModelFields& RMVMO::fields()
{
    static const LTModelFields table{LT_FIELD(RMVMO, productCode), LT_FIELD(RMVMO, productName), LT_FIELD(RMVMO, title),
                                     LT_FIELD(RMVMO, link),        LT_FIELD(RMVMO, heatLevelStr), LT_FIELD(RMVMO, heatLevel),
                                     LT_FIELD(RMVMO, sell),        LT_FIELD(RMVMO, margin),      LT_FIELD(RMVMO, mp),
                                     LT_FIELD(RMVMO, lastPrices)};
    return table;
}

bool RMVMO::rising() const
{
    QString rate = mp.trimmed();
    if (rate.endsWith(u'%')) rate.chop(1);
    bool ok = false;
    const double v = rate.toDouble(&ok);
    return ok && std::isfinite(v) && v > 0;
}

QString RMVMO::price_fmt() const
{
    // For example "1.10   +0.02   +1.5%". The three-argument arg() replaces all places in one
    // pass, so a percent sign inside a value is not taken for a placeholder.
    if (rising()) return QStringLiteral("%1   +%2   +%3").arg(sell, margin, mp);
    return QStringLiteral("%1   %2   %3").arg(sell, margin, mp);
}
