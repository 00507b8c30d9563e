#include "model/CheckInListMO.h"

const LTModelFields& CheckInListMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(CheckInListMO, signRuleProtocol),
        LT_FIELD(CheckInListMO, signRecordList),
        LT_FIELD(CheckInListMO, is7Days),
        LT_FIELD(CheckInListMO, recordId),
        LT_FIELD(CheckInListMO, signStatus),
        LT_FIELD(CheckInListMO, title),
        LT_FIELD(CheckInListMO, toDayText),
        LT_FIELD(CheckInListMO, status),
        LT_FIELD(CheckInListMO, creditAmount),
        LT_FIELD(CheckInListMO, continuousDay),
        LT_FIELD(CheckInListMO, modelList),
        LT_FIELD(CheckInListMO, remindMessage),
    };
    return table;
}
