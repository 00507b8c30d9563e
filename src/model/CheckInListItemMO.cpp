/*
 * Labels a calendar day by comparing formatted dates; monDay asks isToday first, so today's entry
 * shows a word instead of its date.
 */
#include "model/CheckInListItemMO.h"

#include "foundation/NSDate_LT.h"
#include "foundation/NSDateFormatter_LT.h"
#include "foundation/WQLanguage.h"

const LTModelFields& CheckInListItemMO::fields()
{
    static const LTModelFields table{LT_FIELD(CheckInListItemMO, credit), LT_FIELD(CheckInListItemMO, date),
                                     LT_FIELD(CheckInListItemMO, day), LT_FIELD(CheckInListItemMO, detailModelList),
                                     LT_FIELD(CheckInListItemMO, icon), LT_FIELD(CheckInListItemMO, signStatus)};
    return table;
}

bool CheckInListItemMO::isToday() const
{
    // The negated test also treats a NaN date as no date.
    if (!(date > 0)) return false;
    const QString pattern = NSDateFormatter_LT::yMd();
    // date is in milliseconds and is divided down to seconds; comparing day texts leaves the time
    // of day out.
    return NSDate_LT::timeInterval(date / 1000, pattern) == NSDate_LT::timeInterval(NSDate_LT::nowTimeStamp(), pattern);
}

QString CheckInListItemMO::monDay() const
{
    if (!(date > 0)) return QStringLiteral("");
    if (isToday()) return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_12_60"));
    return NSDate_LT::timeInterval(date / 1000, WQLanguage::currentLanguageIsChinese() ? QStringLiteral("MM/dd") : QStringLiteral("dd/MM"));
}
