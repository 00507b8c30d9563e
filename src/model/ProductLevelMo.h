#pragma once
#include "model/LTBaseMO.h"

// One leverage choice of a product.
class ProductLevelMo final : public LTModel<ProductLevelMo> {
public:
    static const LTModelFields& fields();

    QString lever;          // "100" means 1:100
    bool isDefault = false;
    bool choosed = false;        // chosen for normal orders
    bool creditChoosed = false;  // chosen for voucher orders
    QString showPrice;
};
