/*
 * Lists the tab's four fields in one table, built on the first call.
 */
#include "model/TabsMo.h"

const LTModelFields& TabsMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(TabsMo, title), LT_FIELD(TabsMo, icon), LT_FIELD(TabsMo, iconSelect), LT_FIELD(TabsMo, link),
    };
    return table;
}
