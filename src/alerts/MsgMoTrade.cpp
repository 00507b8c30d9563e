/*
 * Builds the field table of a trade message and derives its display texts, the time through the
 * shared formatter and the amount from the sign isLoss finds.
 */
#include "alerts/MsgMoTrade.h"

#include "alerts/MsgMoTime.h"

#include "foundation/NSString_LTABStr.h"

const LTModelFields& MsgMoTrade::fields()
{
    static const LTModelFields table{
        LT_FIELD(MsgMoTrade, weight),
        LT_FIELD(MsgMoTrade, userId),
        LT_FIELD(MsgMoTrade, unit),
        LT_FIELD(MsgMoTrade, profitLoss),
        LT_FIELD(MsgMoTrade, productName),
        LT_FIELD(MsgMoTrade, productCode),
        LT_FIELD(MsgMoTrade, orderType),
        LT_FIELD(MsgMoTrade, orderId),
        LT_FIELD(MsgMoTrade, ID),
        LT_FIELD(MsgMoTrade, excode),
        LT_FIELD(MsgMoTrade, createTime),
        LT_FIELD(MsgMoTrade, content),
    };
    return table;
}

QString MsgMoTrade::time_fmt() const { return MsgMoTime::fmt(createTime); }

bool MsgMoTrade::isLoss() const
{
    bool ok = false;
    // The number serves only for the sign. Text that does not parse counts as no loss.
    const float value = profitLoss.trimmed().toFloat(&ok);
    return ok && value < 0;
}

QString MsgMoTrade::pl_fmt() const
{
    if (NSString_LTABStr::lt_emptyString(profitLoss)) return QString();
    if (!isLoss()) return QStringLiteral("+$") + profitLoss;
    QString out = profitLoss;
    // Works on a copy, so the record keeps its value: "-12.50" is shown as "-$12.50".
    return out.replace(QStringLiteral("-"), QStringLiteral("-$"));
}
