/*
 * Holds the field table of a package entry and turns its end time into a countdown.
 */
#include "wallet/CouponListMo3.h"

#include "foundation/NSString_LTABStr.h"
#include "platform/Clock.h"

const LTModelFields& CouponListMo3::fields()
{
    static const LTModelFields f{
        LT_FIELD(CouponListMo3, content),
        LT_FIELD(CouponListMo3, btnLink),
        LT_FIELD(CouponListMo3, limited),
        LT_FIELD(CouponListMo3, pcNewPackageExpireDate),
        LT_FIELD(CouponListMo3, addAmountEndTime),
    };
    return f;
}

qint64 CouponListMo3::countDownSecNum() const
{
    const QString& end = !NSString_LTABStr::lt_emptyString(addAmountEndTime) ? addAmountEndTime : pcNewPackageExpireDate;
    if (NSString_LTABStr::lt_emptyString(end)) return 0;
    bool ok = false;
    // Text that is not a whole number, such as "12.5", gives 0 just as a missing end does. An end
    // 10,500 ms ahead gives 10; one 900 ms past gives 0.
    const qint64 endMs = end.trimmed().toLongLong(&ok);
    if (!ok) return 0;
    return (endMs - Clock::nowMs()) / 1000;   // C++ division truncates toward zero
}
