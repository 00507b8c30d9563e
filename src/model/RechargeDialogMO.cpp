#include "model/RechargeDialogMO.h"

const LTModelFields& DepositGiftListMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(DepositGiftListMO, rechargeAmount), LT_FIELD(DepositGiftListMO, extraCredit),
        LT_FIELD(DepositGiftListMO, minAmount),      LT_FIELD(DepositGiftListMO, cashRate),
        LT_FIELD(DepositGiftListMO, credit),         LT_FIELD(DepositGiftListMO, creditStatus),
        LT_FIELD(DepositGiftListMO, extraCreditStatus), LT_FIELD(DepositGiftListMO, isDefault),
    };
    return table;
}

const LTModelFields& RechargeDialogMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(RechargeDialogMO, isLimit),       LT_FIELD(RechargeDialogMO, onlyCashDialog),
        LT_FIELD(RechargeDialogMO, currency),      LT_FIELD(RechargeDialogMO, symbol),
        LT_FIELD(RechargeDialogMO, cashRate),      LT_FIELD(RechargeDialogMO, firstRechargeAmount),
        LT_FIELD(RechargeDialogMO, maxCredit),     LT_FIELD(RechargeDialogMO, extraCredit),
        LT_FIELD(RechargeDialogMO, extraCreditCountdown), LT_FIELD(RechargeDialogMO, moneyType),
        LT_FIELD(RechargeDialogMO, gifts),
    };
    return table;
}
