#include "model/RemindMO.h"

#include "foundation/NSDate_LT.h"

const LTModelFields& RemindMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(RemindMO, pid),
        LT_FIELD(RemindMO, productCode),
        LT_FIELD(RemindMO, productExcode),
        LT_FIELD(RemindMO, productName),
        LT_FIELD(RemindMO, exchangeName),
        LT_FIELD(RemindMO, customizedProfit),
        LT_FIELD(RemindMO, floatUpProfit),
        LT_FIELD(RemindMO, floatDownProfit),
        LT_FIELD(RemindMO, pip),
        LT_FIELD(RemindMO, buyType),
        LT_FIELD(RemindMO, cycleType),
        LT_FIELD(RemindMO, expirationTime),
        LT_FIELD(RemindMO, createTime),
        LT_FIELD(RemindMO, updateTime),
        LT_FIELD(RemindMO, status),
        LT_FIELD(RemindMO, userId),
        LT_FIELD(RemindMO, userName),
    };
    return table;
}

QString RemindMO::expirationTime_ftm() const
{
    return NSDate_LT::timeInterval(expirationTime / 1000.0, QStringLiteral("dd/MM/yyyy HH:mm"));
}
