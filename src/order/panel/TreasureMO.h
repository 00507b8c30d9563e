#pragma once
#include "model/LTBaseMO.h"

// The reward part of a filled market order: vouchers granted (or the reward limit reached), the
// in-app link of the voucher button and the prize description.
class TreasureMO final : public LTModel<TreasureMO> {
public:
    static const LTModelFields& fields();

    bool isLimit = false;
    QString voucherNum;
    QString link;
    QString prizeDescribe;
};
