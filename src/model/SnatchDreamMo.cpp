/*
 * Lists the fields of both models and copies one draw period into a new RDNCellMO, whose members
 * have partly different names. The tests and conversions read the fields at each call, so nothing
 * has to be recomputed after a field changes.
 */
#include "model/SnatchDreamMo.h"

#include "foundation/NSString_LTABStr.h"
#include "model/DreamPlanMO.h"

const LTModelFields& SnatchDreamNumMo::fields()
{
    static const LTModelFields table{LT_FIELD(SnatchDreamNumMo, periodImage), LT_FIELD(SnatchDreamNumMo, name),
                                     LT_FIELD(SnatchDreamNumMo, periodId), LT_FIELD(SnatchDreamNumMo, drawTime)};
    return table;
}

std::shared_ptr<RDNCellMO> SnatchDreamNumMo::toRDNCellMO() const
{
    auto row = std::make_shared<RDNCellMO>();
    row->image = periodImage;
    row->name = name;
    // The number's own shortest text: a whole number of milliseconds prints without a decimal point.
    row->time = LTModelValue::shortestText(drawTime);
    // Two members change name on the way: periodId becomes pid, and periodImage becomes image
    // above.
    row->pid = periodId;
    return row;
}

const LTModelFields& SnatchDreamMo::fields()
{
    static const LTModelFields table{LT_FIELD(SnatchDreamMo, newestPeriod), LT_FIELD(SnatchDreamMo, exchangeStatus),
                                     LT_FIELD(SnatchDreamMo, limitAmount),  LT_FIELD(SnatchDreamMo, message),
                                     LT_FIELD(SnatchDreamMo, tickerNos),    LT_FIELD(SnatchDreamMo, periodModels)};
    return table;
}

// Only the message text decides this; limitAmount is not looked at.
bool SnatchDreamMo::numLimit_fmt() const { return NSString_LTABStr::lt_notemptyString(message); }
