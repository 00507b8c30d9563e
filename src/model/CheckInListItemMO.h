#pragma once
#include "model/CheckInListRewardMO.h"
#include "model/LTBaseMO.h"

// One day of the sign-in calendar, in both its forms.
class CheckInListItemMO final : public LTModel<CheckInListItemMO> {
public:
    static const LTModelFields& fields();

    QString credit;
    double date = 0;  // ms since 1970; 0 or less: no date
    qint64 day = 0;
    QList<std::shared_ptr<CheckInListRewardMO>> detailModelList;
    QString icon;
    qint64 signStatus = 0;

    bool isToday() const;
    // The label under the day's icon: empty without a date, the "today" text, else MM/dd or dd/MM.
    QString monDay() const;
    // The label uses the normal text colour: a day not signed yet, or today.
    bool showSignGray() const { return signStatus == 0 || isToday(); }
};
