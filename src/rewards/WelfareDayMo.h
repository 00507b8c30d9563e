#pragma once
#include "model/LTBaseMO.h"

// One gift of the day: a deposit bonus (type 0) or a voucher (any other type).
class WelfareDayMo final : public LTModel<WelfareDayMo> {
public:
    static const LTModelFields& fields();

    QString ID;              // sent back when this gift alone is claimed
    QString rechargeAmount;  // deposit that earns the bonus
    QString giveAmount;
    QString currency;        // written before amounts
    QString voucherName;
    qint64 type = 0;
    QString protocolUrl;
};
