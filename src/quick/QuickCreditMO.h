#pragma once
#include "foundation/LTAttributedString.h"
#include "model/LTBaseMO.h"

// The voucher-credit configuration of one quick product. Amounts stay the texts received.
class QuickCreditMO final : public LTModel<QuickCreditMO> {
public:
    static const LTModelFields& fields();

    QString creditMaxTradeAmt;
    QString creditAmt;
    bool creditShowStatus = false;
    // Set by the hub: the contract the configuration was asked for.
    QString contract;

    // creditAmt ("0.00" when empty) rounded up to two decimals.
    QString voucherAmount_ftm() const;
    // "$" + voucherAmount_ftm, a line break, then the localised "LSK_3_248" in the small font.
    LTAttributedString voucherAmount_abs() const;
};
