#pragma once
#include "model/LTBaseMO.h"

// One hot category of the strategy page's strip, in the server's display order.
class HotMO final : public LTModel<HotMO> {
public:
    static const LTModelFields& fields();

    QString categoryName;
    QString score;        // heat 0 to 100, shown as sent
    qint64 isClosed = 0;  // 2: the category's market is closed
    qint64 productType = 0;
    qint64 subType = 0;
    qint64 isDefault = 0;

    bool closed() const { return isClosed == 2; }
    // The score as a gauge value: 0 to 100, 0 for a text that is not a number.
    double gaugeValue() const;
    bool sameCategory(const HotMO& other) const { return productType == other.productType && subType == other.subType; }
};
