/*
 * Lists the record's fields and formats its creation time for display.
 */
#include "model/WaitRecordMO.h"

#include "foundation/NSDateFormatter_LT.h"
#include "foundation/NSDate_LT.h"

const LTModelFields& WaitRecordMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(WaitRecordMO, desc),
        LT_FIELD(WaitRecordMO, amount),
        LT_FIELD(WaitRecordMO, createTime),
    };
    return table;
}

// Dividing by 1000.0 gives seconds and keeps the fraction: 1500 becomes 1.5.
QString WaitRecordMO::createTime_fmt() const { return NSDate_LT::timeInterval(createTime / 1000.0, NSDateFormatter_LT::yMd_Hms()); }
