/*
 * Holds the field tables of the two task-centre models and works out a few values from their
 * fields. A tab tells from its value whether it is the main-task tab, and words its deadline. A
 * task words its reward in one of two ways, chosen by receiveType.
 */
#include "rewards/TaskMo.h"

#include "foundation/NSDate_LT.h"
#include "foundation/NSDateFormatter_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"

const LTModelFields& TaskTabMo::fields()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const LTModelFields table{LT_FIELD(TaskTabMo, tabName),    LT_FIELD(TaskTabMo, tabValue),
                                     LT_FIELD(TaskTabMo, expireDate), LT_FIELD(TaskTabMo, isRed),
                                     LT_FIELD(TaskTabMo, rechargeStatus), LT_FIELD(TaskTabMo, reminder),
                                     LT_FIELD(TaskTabMo, frameMark)};
    return table;
}

bool TaskTabMo::isMainTask() const { return tabValue.trimmed().toLongLong() == 4; }

QString TaskTabMo::timeFtm() const
{
    // The negated test turns away NaN as well as 0 and negative values.
    if (!(expireDate > 0)) return QString();
    return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_11_8"))
         + NSDate_LT::timeInterval(expireDate / 1000, NSDateFormatter_LT::yMd_Hms());
}

const LTModelFields& TaskMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(TaskMo, ID),           LT_FIELD(TaskMo, type),          LT_FIELD(TaskMo, taskType),
        LT_FIELD(TaskMo, expireDate),   LT_FIELD(TaskMo, creditAmount),  LT_FIELD(TaskMo, infoList),
        LT_FIELD(TaskMo, taskStatus),   LT_FIELD(TaskMo, taskName),      LT_FIELD(TaskMo, rewardValue),
        LT_FIELD(TaskMo, receiveType),  LT_FIELD(TaskMo, receiveBuryingPoint),
        LT_FIELD(TaskMo, clickBuryingPoint), LT_FIELD(TaskMo, pcLinkUrl), LT_FIELD(TaskMo, h5Title),
        LT_FIELD(TaskMo, iconImages),   LT_FIELD(TaskMo, completeValue), LT_FIELD(TaskMo, completedValue),
        LT_FIELD(TaskMo, showBarFlag),  LT_FIELD(TaskMo, showType),      LT_FIELD(TaskMo, combinationList),
        LT_FIELD(TaskMo, linkUrl),      LT_FIELD(TaskMo, linkType),      LT_FIELD(TaskMo, taskCategory),
        LT_FIELD(TaskMo, taskCode),     LT_FIELD(TaskMo, lastLevelFlag),
    };
    return table;
}

QString TaskMo::creditFtm() const
{
    const QString reward = NSString_LTABStr::lt_notemptyString(rewardValue) ? rewardValue : QString();
    if (dreamNumType()) return WQLanguage::localizedStr(QStringLiteral("LSK_11_17"), {reward});
    // Both arguments go in at one pass, so a percent sign in the reward is not taken for a
    // placeholder. A reward of 5 gives +$5 and then the text of LSK_11_12.
    return QStringLiteral("+$%1%2").arg(reward, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_11_12")));
}
