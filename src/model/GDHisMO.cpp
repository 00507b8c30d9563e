/*
 * Lists the members of a history record in one field table and turns its margin into display text.
 * Formatting happens on each call and writes nothing back, so the stored texts stay as they were
 * set.
 */
#include "model/GDHisMO.h"

#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Decimal.h"

const LTModelFields& GDHisMO::fields()
{
    // Built on the first call and shared by all later ones. isSell is entered as derived because
    // it is computed from type and has no member to store into.
    static const LTModelFields table{
        LT_FIELD(GDHisMO, orderId),      LT_FIELD(GDHisMO, orderNum),    LT_FIELD(GDHisMO, code),
        LT_FIELD(GDHisMO, productId),    LT_FIELD(GDHisMO, productName), LT_FIELD(GDHisMO, excode),
        LT_FIELD(GDHisMO, type),         LT_DERIVED(GDHisMO, isSell),    LT_FIELD(GDHisMO, entrustPrice),
        LT_FIELD(GDHisMO, offset),       LT_FIELD(GDHisMO, orderNumber), LT_FIELD(GDHisMO, lever),
        LT_FIELD(GDHisMO, unitPrice),    LT_FIELD(GDHisMO, buyMoney),    LT_FIELD(GDHisMO, stopLoss),
        LT_FIELD(GDHisMO, stopProfit),   LT_FIELD(GDHisMO, fee),         LT_FIELD(GDHisMO, deferred),
        LT_FIELD(GDHisMO, entrustTime),  LT_FIELD(GDHisMO, expireTime),  LT_FIELD(GDHisMO, openTime),
        LT_FIELD(GDHisMO, status),       LT_FIELD(GDHisMO, statusStr),   LT_FIELD(GDHisMO, failReason),
        LT_FIELD(GDHisMO, isJuan),       LT_FIELD(GDHisMO, copyId),      LT_FIELD(GDHisMO, isSelf),
        LT_FIELD(GDHisMO, historyTime),  LT_FIELD(GDHisMO, unit),        LT_FIELD(GDHisMO, weight),
        LT_FIELD(GDHisMO, insuranceType), LT_FIELD(GDHisMO, orderMode),  LT_FIELD(GDHisMO, typeName),
        LT_FIELD(GDHisMO, openPrice),    LT_FIELD(GDHisMO, stopLossPoint), LT_FIELD(GDHisMO, stopProfitPoint),
        LT_FIELD(GDHisMO, isBuyinsurance), LT_FIELD(GDHisMO, orderType),
    };
    return table;
}

QString GDHisMO::buyMoney_ftm() const
{
    // The empty check comes first, so the formatter is not handed an empty text. A positive margin
    // is cut, not rounded up: "12.349" gives 12.34.
    return NSString_LTABStr::lt_notemptyString(buyMoney) ? NSString_LTABStr::fmtStr_floor_s2(buyMoney) : QStringLiteral("0.00");
}
