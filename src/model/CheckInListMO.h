#pragma once
#include "model/LTBaseMO.h"

// The sign-in calendar.
// The day records keep the server's dictionaries; the sign-in views build their items.
class CheckInListMO final : public LTModel<CheckInListMO> {
public:
    static const LTModelFields& fields();

    QString signRuleProtocol;
    QVariantList signRecordList;
    bool is7Days = false;
    QString recordId;
    qint64 signStatus = 0;
    QString title;
    QString toDayText;
    qint64 status = 0;  // 0 not signed, 1 signed, 2 can make up
    QString creditAmount;
    qint64 continuousDay = 0;
    QVariantList modelList;
    QString remindMessage;  // may hold HTML
};
