#pragma once
#include "model/LTBaseMO.h"

// One editor recommendation: the product, its heat, its price snapshot and recent prices, and the
// article it links to.
class RMVMO final : public LTModel<RMVMO> {
public:
    static const LTModelFields& fields();

    QString productCode;
    QString productName;
    QString title;
    QString link;
    QString heatLevelStr;
    qint64 heatLevel = 0;
    QString sell;
    QString margin;
    QString mp;
    QVariantList lastPrices;

    // "sell   margin   mp", with "+" before the change and the rate when the rate is above 0.
    QString price_fmt() const;
    bool rising() const;
};
