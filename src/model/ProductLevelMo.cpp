/*
 * Binds the fields of a leverage choice to the model base through one table, built on first use.
 */
#include "model/ProductLevelMo.h"

const LTModelFields& ProductLevelMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(ProductLevelMo, lever),         LT_FIELD(ProductLevelMo, isDefault),
        LT_FIELD(ProductLevelMo, choosed),       LT_FIELD(ProductLevelMo, creditChoosed),
        LT_FIELD(ProductLevelMo, showPrice),
    };
    return table;
}
