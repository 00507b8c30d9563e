/*
 * Lists the model's three fields in one table that all instances share.
 */
#include "model/WebTabsMo.h"

const LTModelFields& WebTabsMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(WebTabsMo, jumpLink),
        LT_FIELD(WebTabsMo, title),
        LT_FIELD(WebTabsMo, canClose),
    };
    return table;
}
