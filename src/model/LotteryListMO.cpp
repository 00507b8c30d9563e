#include "model/LotteryListMO.h"

#include "foundation/NSString_LTABStr.h"
#include "model/DreamPlanMO.h"

const LTModelFields& LotteryMO::fields()
{
    static const LTModelFields table{LT_FIELD(LotteryMO, periodImage), LT_FIELD(LotteryMO, name),
                                     LT_FIELD(LotteryMO, drawTime), LT_FIELD(LotteryMO, periodId)};
    return table;
}

std::shared_ptr<RDNCellMO> LotteryMO::toRDNCellMO() const
{
    auto row = std::make_shared<RDNCellMO>();
    row->image = periodImage;
    row->name = name;
    row->time = drawTime;
    row->pid = periodId;
    return row;
}

const LTModelFields& LotteryListMO::fields()
{
    static const LTModelFields table{LT_FIELD(LotteryListMO, type),        LT_FIELD(LotteryListMO, totalNumber),
                                     LT_FIELD(LotteryListMO, message),     LT_FIELD(LotteryListMO, limitAmount),
                                     LT_FIELD(LotteryListMO, numberList),  LT_FIELD(LotteryListMO, lotteryTicketList)};
    return table;
}

bool LotteryListMO::numLimit_fmt() const { return NSString_LTABStr::lt_notemptyString(message); }
