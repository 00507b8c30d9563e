#include "model/WalletMo.h"

const LTModelFields& WalletMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(WalletMo, normalCredit),
        LT_FIELD(WalletMo, regVouchers),
        LT_FIELD(WalletMo, limitCredits),
        LT_FIELD(WalletMo, activityCredits),
        LT_FIELD(WalletMo, moreCredits),
        LT_FIELD(WalletMo, useCreditLink),
        LT_FIELD(WalletMo, regVoucher),
        LT_FIELD(WalletMo, isNewbie),
        LT_FIELD(WalletMo, isCheck),
    };
    return table;
}
