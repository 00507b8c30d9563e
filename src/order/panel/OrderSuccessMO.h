#pragma once
#include "model/LTBaseMO.h"
#include "order/panel/TreasureMO.h"

// The reply of a market order's create request as a record, for the order success window.
class OrderSuccessMO final : public LTModel<OrderSuccessMO> {
public:
    static const LTModelFields& fields();

    QString code;
    QString buyMoney;
    QString createPrice;
    QString fee;
    QString msg;
    QString orderId;
    QString credit;
    std::shared_ptr<TreasureMO> treasure;
};
