/*
 * Lists the summary's fields and answers what may be shown or claimed. The amounts stay as text
 * and are parsed at each question, after a test that the text is not empty.
 */
#include "model/WaitAmountInfoMO.h"

#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Decimal.h"

using NSString_LTABStr::lt_notemptyString;

const LTModelFields& WaitAmountInfoMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(WaitAmountInfoMO, pendingActiveAmount),
        LT_FIELD(WaitAmountInfoMO, claimedAmount),
        LT_FIELD(WaitAmountInfoMO, receivedAmount),
        LT_FIELD(WaitAmountInfoMO, expiredAmount),
        LT_FIELD(WaitAmountInfoMO, specialWelfareId),
        LT_FIELD(WaitAmountInfoMO, moreDesc),
        LT_FIELD(WaitAmountInfoMO, rechargeAgreement),
        LT_FIELD(WaitAmountInfoMO, buryPointKey),
        LT_FIELD(WaitAmountInfoMO, specialWelfareUrl),
        LT_FIELD(WaitAmountInfoMO, itemList),
        LT_FIELD(WaitAmountInfoMO, tabType),
    };
    return table;
}

bool WaitAmountInfoMO::hasSpecialWelfare() const { return lt_notemptyString(specialWelfareId); }
bool WaitAmountInfoMO::showSpecialWelfare() const { return lt_notemptyString(specialWelfareUrl); }

bool WaitAmountInfoMO::canClaimed() const
{
    // The limit is inclusive: "1.00" can be claimed, "0.99" cannot.
    return lt_notemptyString(claimedAmount) && NSString_LTABStr::lt_doubleValue(claimedAmount) >= 1.0;
}

bool WaitAmountInfoMO::showTrade() const
{
    // A pending amount above 0 is not enough: a user with a special welfare id does not get the
    // trade entry. The id decides this, while showSpecialWelfare looks at the address, so the two
    // can differ.
    return lt_notemptyString(pendingActiveAmount) && NSString_LTABStr::lt_doubleValue(pendingActiveAmount) > 0 && !hasSpecialWelfare();
}
