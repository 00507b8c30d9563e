#include "model/MAlertSetMO.h"

const LTModelFields& MAlertSetMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(MAlertSetMO, code),
        LT_FIELD(MAlertSetMO, excode),
        LT_FIELD(MAlertSetMO, exname),
        LT_FIELD(MAlertSetMO, name),
        LT_FIELD(MAlertSetMO, pointListStr),
        LT_FIELD(MAlertSetMO, status),
        LT_FIELD(MAlertSetMO, limitSize),
        LT_FIELD(MAlertSetMO, pointStep),
        LT_FIELD(MAlertSetMO, calculatePoint),
        LT_FIELD(MAlertSetMO, maxSlidPoint),
        LT_FIELD(MAlertSetMO, minSlidPoint),
    };
    return table;
}
