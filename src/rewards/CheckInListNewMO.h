#pragma once
#include "foundation/LTAttributedString.h"
#include "model/CheckInListItemMO.h"
#include "model/LTBaseMO.h"

#include <optional>

// The records of the daily sign-in: the calendar ("api/user/sign/select/v3"), the result of signing
// in ("api/user/sign/insert/v3") and one follow-up button; a day of the calendar and its reward
// lines are model/CheckInListItemMO.h, shared with the older calendar.

class CheckInListNewMO final : public LTModel<CheckInListNewMO> {
public:
    static const LTModelFields& fields();

    QString signRuleProtocol;
    QString downloadLink;
    QList<std::shared_ptr<CheckInListItemMO>> signRecordList;
    bool is7Days = false;
    QString recordId;
    qint64 signStatus = 0;  // 2 open, 4 done through the download page, else nothing to do
    QString title;
    QString toDayText;

    bool isCanSign() const { return signStatus == 2; }
    bool isShowBtmBtn() const { return signStatus == 2 || signStatus == 4; }
    // The line under the calendar in the current theme; none for a blank text.
    std::optional<LTAttributedString> btmTomorrowAbs() const;
};

class CheckInBtnsMo final : public LTModel<CheckInBtnsMo> {
public:
    static const LTModelFields& fields();

    QString buttonText;
    qint64 buttonType = 0;  // 4 and 5: trading tasks in the task window
    QString protocol;       // a web address or an in-app link
};

class CheckInResultNewMo final : public LTModel<CheckInResultNewMo> {
public:
    static const LTModelFields& fields();

    QList<std::shared_ptr<CheckInBtnsMo>> buttonList;
    QList<std::shared_ptr<CheckInListRewardMO>> detailModelList;
    bool isReward = false;
    QString title;
    QString middleText;
    QString toDayText;

    std::optional<LTAttributedString> topAbs() const;
    std::optional<LTAttributedString> btmTomorrowAbs() const;
};

namespace CheckInText {
// A server note (may hold HTML) as centred styled text in the theme's default colour; none when blank.
std::optional<LTAttributedString> richLine(const QString& text, double fontSize);
} // namespace CheckInText
