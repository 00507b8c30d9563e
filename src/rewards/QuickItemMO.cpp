/*
 * Lists the text members that make up a button record, in a table built once.
 */
#include "rewards/QuickItemMO.h"

const LTModelFields& QuickItemMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(QuickItemMO, title),
        LT_FIELD(QuickItemMO, icon),
        LT_FIELD(QuickItemMO, link),
        LT_FIELD(QuickItemMO, code),
    };
    return table;
}
