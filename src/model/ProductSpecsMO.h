#pragma once
#include "model/LTBaseMO.h"

class Decimal;

// One lot spec of a product (in the old trade mode one lot type).
class ProductSpecsMO final : public LTModel<ProductSpecsMO> {
public:
    static const LTModelFields& fields();

    QString ID;        // product id of this lot type, sent with orders
    QString weight;    // contract quantity per hundredth of a lot
    QString price;     // cost of one lot (old trade mode)
    QString yk;        // money per pip for one lot
    QString sxf;       // fee per lot
    QString minSl, maxSl, minSp, maxSp;  // stop distances in pips
    QString deferred;
    QString vmsl, vmsp;  // largest stop distances of orders paid with a voucher
    QString vdsl, vdsp;
    QString sxfDiscount;
    QString noviceVoucherPointSp, noviceVoucherPointSl;
    QString noviceVoucher4actPointSp;
    QString noviceVoucherMaxAmount, noviceVoucherMaxNumber;
    QString minNumber, maxNumber;

    // The fee discount factor: 1 when none (or no number) is given.
    Decimal sxfRate() const;
};
