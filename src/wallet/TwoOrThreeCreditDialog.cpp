/*
 * Lists the six members of the credit offer in one static table, built on the first call and
 * returned by reference afterwards.
 */
#include "wallet/TwoOrThreeCreditDialog.h"

const LTModelFields& TwoOrThreeCreditDialog::fields()
{
    static const LTModelFields table{
        LT_FIELD(TwoOrThreeCreditDialog, title),   LT_FIELD(TwoOrThreeCreditDialog, content),
        LT_FIELD(TwoOrThreeCreditDialog, bottomText), LT_FIELD(TwoOrThreeCreditDialog, btnText),
        LT_FIELD(TwoOrThreeCreditDialog, btnLink), LT_FIELD(TwoOrThreeCreditDialog, isThreeDoall),
    };
    return table;
}
