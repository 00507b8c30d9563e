/*
 * Turns a received time string into display text; a string that is not a number is formatted as
 * time 0 instead of being rejected.
 */
#include "alerts/MsgMoTime.h"

#include "foundation/NSString_LTABStr_Date.h"
#include "foundation/WQLanguage.h"

QString MsgMoTime::fmt(const QString& createTime)
{
    const QString pattern = WQLanguage::currentLanguageIsChinese() ? QStringLiteral("MM/dd HH:mm") : QStringLiteral("dd/MM HH:mm");
    bool ok = false;
    const double value = createTime.trimmed().toDouble(&ok);
    return NSString_LTABStr::stringFMD(pattern, ok ? value : 0.0);
}
