/*
 * Binds the fields of a lot spec to the model base and turns its fee discount text into a number.
 * The table is built once and shared; the values stay text until a caller converts them.
 */
#include "model/ProductSpecsMO.h"

#include "foundation/Decimal.h"

const LTModelFields& ProductSpecsMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(ProductSpecsMO, ID),
        LT_FIELD(ProductSpecsMO, weight),
        LT_FIELD(ProductSpecsMO, price),
        LT_FIELD(ProductSpecsMO, yk),
        LT_FIELD(ProductSpecsMO, sxf),
        LT_FIELD(ProductSpecsMO, minSl),
        LT_FIELD(ProductSpecsMO, maxSl),
        LT_FIELD(ProductSpecsMO, minSp),
        LT_FIELD(ProductSpecsMO, maxSp),
        LT_FIELD(ProductSpecsMO, deferred),
        LT_FIELD(ProductSpecsMO, vmsl),
        LT_FIELD(ProductSpecsMO, vmsp),
        LT_FIELD(ProductSpecsMO, vdsl),
        LT_FIELD(ProductSpecsMO, vdsp),
        LT_FIELD(ProductSpecsMO, sxfDiscount),
        LT_FIELD(ProductSpecsMO, noviceVoucherPointSp),
        LT_FIELD(ProductSpecsMO, noviceVoucherPointSl),
        LT_FIELD(ProductSpecsMO, noviceVoucher4actPointSp),
        LT_FIELD(ProductSpecsMO, noviceVoucherMaxAmount),
        LT_FIELD(ProductSpecsMO, noviceVoucherMaxNumber),
        LT_FIELD(ProductSpecsMO, minNumber),
        LT_FIELD(ProductSpecsMO, maxNumber),
    };
    return table;
}

Decimal ProductSpecsMO::sxfRate() const
{
    // Text that doesn't parse as a number gives the neutral rate 1, so a fee multiplied by it
    // stays unchanged. A readable "0.8" gives 0.8, and "0" stays 0 instead of falling back to 1.
    const Decimal rate = Decimal::fromString(sxfDiscount);
    return rate.isNaN() ? Decimal(1) : rate;
}
