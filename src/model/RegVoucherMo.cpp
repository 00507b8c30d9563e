#include "model/RegVoucherMo.h"

#include "foundation/NSString_LTABStr_Date.h"
#include "foundation/WQLanguage.h"

const LTModelFields& RegVoucherMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(RegVoucherMo, amount), LT_FIELD(RegVoucherMo, voucherId),         LT_FIELD(RegVoucherMo, recentExpire),
        LT_FIELD(RegVoucherMo, count),  LT_FIELD(RegVoucherMo, recentExpireCount), LT_FIELD(RegVoucherMo, isCheck),
    };
    return table;
}

QString RegVoucherMo::newbieTimeStr() const
{
    const QString pattern = WQLanguage::currentLanguageIsChinese() ? QStringLiteral("MM-dd HH:mm") : QStringLiteral("dd/MM HH:mm");
    // Always milliseconds, also for an early moment that reads like a count of seconds.
    return NSString_LTABStr::stringFMD(pattern, recentExpire.toDouble() / 1000.0);
}
