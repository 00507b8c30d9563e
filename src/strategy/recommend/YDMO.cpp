/*
 * Lists the movement's model fields in a table built on first use, and formats the change time
 * anew on each call without storing the result.
 */
#include "strategy/recommend/YDMO.h"

#include "foundation/NSString_LTABStr_Date.h"

const LTModelFields& YDMO::fields()
{
    static const LTModelFields table{LT_FIELD(YDMO, productName), LT_FIELD(YDMO, productCode), LT_FIELD(YDMO, changeTime),
                                     LT_FIELD(YDMO, changeValue), LT_FIELD(YDMO, changeName),  LT_FIELD(YDMO, direction)};
    return table;
}

QString YDMO::changeTime_fmt() const { return NSString_LTABStr::timeIntervalStringToFMD(changeTime, QStringLiteral("dd/MM HH:mm")); }
