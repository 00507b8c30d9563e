/*
 * Reads the voucher credit from a server reply and turns its amount into the texts shown.
 */
#include "quick/QuickCreditMO.h"

#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"

const LTModelFields& QuickCreditMO::fields()
{
    // contract is absent from the table because the hub sets it after parsing.
    static const LTModelFields table{
        LT_FIELD(QuickCreditMO, creditMaxTradeAmt),
        LT_FIELD(QuickCreditMO, creditAmt),
        LT_FIELD(QuickCreditMO, creditShowStatus),
    };
    return table;
}

QString QuickCreditMO::voucherAmount_ftm() const
{
    // Rounding goes up, so "12.341" becomes "12.35"; an empty amount shows as zero instead of a
    // blank.
    return NSString_LTABStr::fmtStr_ceil_s2(NSString_LTABStr::lt_emptyString(creditAmt) ? QStringLiteral("0.00") : creditAmt);
}

LTAttributedString QuickCreditMO::voucherAmount_abs() const
{
    LTAttributedString text(u'$' + voucherAmount_ftm() + u'\n');
    LTTextAttributes small;
    small.font = NSFont_LT::lt_autoFont(12);
    text.append(LTAttributedString(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_248")), small));
    return text;
}
