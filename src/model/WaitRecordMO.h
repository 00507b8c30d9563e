#pragma once
#include "model/LTBaseMO.h"

// One row of the pending-cash history: what for, how much, when.
class WaitRecordMO final : public LTModel<WaitRecordMO> {
public:
    static const LTModelFields& fields();

    QString desc;
    QString amount;
    double createTime = 0;  // milliseconds since 1970

    // The time in the interface's day-and-time pattern, in the system time zone.
    QString createTime_fmt() const;
};
