#pragma once
#include "foundation/LTAttributedString.h"
#include "model/LTBaseMO.h"

// One reward of a day or of a sign-in in the older sign-in form.
class CheckInRewardMo final : public LTModel<CheckInRewardMo> {
public:
    static const LTModelFields& fields();

    qint64 rewardType = 0;  // 0 credit, 1 loss cover, 2 double profit
    qint64 rewardCount = 0;
    QString rewardValue;
    QString rewardContent;  // may hold HTML; replaces the built text

    QString icon() const;
    LTAttributedString contentAbs() const;
};

// One day of the older sign-in form.
class CheckInMO final : public LTModel<CheckInMO> {
public:
    static const LTModelFields& fields();

    qint64 sort = 0;  // day number, from 1
    QString day;
    QString credit;
    qint64 type = 0;  // 1 and 2 are gift boxes
    qint64 status = 0;  // 0 not signed, 1 signed, 2 missed and can be made up
    bool highlightStatus = false;
    qint64 dreamNumberType = 0;
    bool todaySign = false;
    bool makeUpStatus = false;
    QString tomorrowMessage;  // may hold HTML
    QList<std::shared_ptr<CheckInRewardMo>> rewardJson;

    bool isBQ() const { return status == 2; }
    bool isSignedBox() const { return type == 1 || type == 2; }
    LTAttributedString btmTomorrowAbs() const;
};

// The reply of a sign-in in the older form.
class CheckInResultMo final : public LTModel<CheckInResultMo> {
public:
    static const LTModelFields& fields();

    QString todayCredit;
    qint64 todayType = 0;
    QString tomorrowCredit;
    qint64 tomorrowType = 0;
    double sendCount = 0;
    qint64 cardType = 0;
    qint64 rewardType = 0;
    QString remindMessage;  // may hold HTML
    QList<std::shared_ptr<CheckInRewardMo>> rewardJson;

    LTAttributedString remindMessageAbs() const;
};

namespace CheckInTexts {
// A server note (HTML allowed) in the theme's text colour, centred.
LTAttributedString renderNote(const QString& html, double fontSize);
} // namespace CheckInTexts
