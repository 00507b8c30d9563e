/*
 * Turns a closed position's record into the texts, colours and icon names shown for it. Net or
 * gross is chosen by DisplaySettings::isNetValue() on each call, so profitLossStr() and
 * profitCor() match only when asked under the same setting. The two helpers judge signs
 * differently: signedMoney() looks at the amount after rounding, signOf() at the amount as given.
 * Nothing is cached or written back.
 */
#include "model/HoldHisMO.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"
#include "platform/DisplaySettings.h"

namespace {

// "+$", "-$" or "$" before the amount rounded to two decimals, half away from zero.
QString signedMoney(const QString& value, bool* negative = nullptr)
{
    // Rounding comes before the sign is judged, so "0.004" becomes 0.00 and gets no plus.
    const QString r = NSString_LTABStr::fmtStr_round_s2(value);
    const Decimal d = Decimal::fromString(r);
    const bool neg = r.startsWith(u'-');
    // A loss that rounds to zero is not reported as negative, which keeps the flag in line with
    // the text returned.
    if (negative) *negative = neg && !d.isZero();
    if (neg) {
        // A value that rounds to zero ("-0.00") shows as plain zero.
        if (d.isZero()) return QStringLiteral("$0.00");
        // The minus is taken off the digits so that it can stand before the dollar sign: "-12.345"
        // gives "-$12.35".
        return QStringLiteral("-$") + r.mid(1);
    }
    // A text that is not a number gets no plus either, only the dollar sign.
    const bool positive = !d.isNaN() && !d.isZero();
    return (positive ? QStringLiteral("+$") : QStringLiteral("$")) + r;
}

int signOf(const QString& value)
{
    const Decimal d = Decimal::fromString(value);
    // Zero also stands for a text that is not a number, so callers treat such an amount as
    // neutral.
    if (d.isNaN() || d.isZero()) return 0;
    return d.isNegative() ? -1 : 1;
}
} // namespace

const LTModelFields& HoldHisMO::fields()
{
    // isSell and isFollow are entered as derived: they are computed from type and copyId and have
    // no member of their own.
    static const LTModelFields table{
        LT_FIELD(HoldHisMO, excode),      LT_FIELD(HoldHisMO, code),          LT_FIELD(HoldHisMO, orderId),
        LT_FIELD(HoldHisMO, productId),   LT_FIELD(HoldHisMO, productName),   LT_FIELD(HoldHisMO, createPrice),
        LT_FIELD(HoldHisMO, createTime),  LT_FIELD(HoldHisMO, closeTime),     LT_FIELD(HoldHisMO, closePrice),
        LT_FIELD(HoldHisMO, fee),         LT_FIELD(HoldHisMO, amount),        LT_FIELD(HoldHisMO, type),
        LT_DERIVED(HoldHisMO, isSell),    LT_FIELD(HoldHisMO, orderNumber),   LT_FIELD(HoldHisMO, stopProfit),
        LT_FIELD(HoldHisMO, stopLoss),    LT_FIELD(HoldHisMO, isJuan),        LT_FIELD(HoldHisMO, closeType),
        LT_FIELD(HoldHisMO, openType),    LT_FIELD(HoldHisMO, plFeeAmount),   LT_FIELD(HoldHisMO, profitLoss),
        LT_FIELD(HoldHisMO, isProfit),    LT_FIELD(HoldHisMO, unit),          LT_FIELD(HoldHisMO, weight),
        LT_FIELD(HoldHisMO, productPrice), LT_FIELD(HoldHisMO, deferred),     LT_FIELD(HoldHisMO, days),
        LT_FIELD(HoldHisMO, regVoucher),  LT_FIELD(HoldHisMO, isEntrust),     LT_FIELD(HoldHisMO, orderNum),
        LT_FIELD(HoldHisMO, buyType),     LT_FIELD(HoldHisMO, compensateStatus), LT_FIELD(HoldHisMO, contract),
        LT_FIELD(HoldHisMO, compensateAmount),
        LT_FIELD(HoldHisMO, ID),          LT_FIELD(HoldHisMO, isTest),        LT_FIELD(HoldHisMO, isSelf),
        LT_FIELD(HoldHisMO, copyId),      LT_DERIVED(HoldHisMO, isFollow),    LT_FIELD(HoldHisMO, copyIsClose),
        LT_FIELD(HoldHisMO, lever),       LT_FIELD(HoldHisMO, stopProfitPrice), LT_FIELD(HoldHisMO, stopLossPrice),
        // Carried as the server sends them.
        LT_FIELD(HoldHisMO, exchangeId),  LT_FIELD(HoldHisMO, stopLossPoint), LT_FIELD(HoldHisMO, stopProfitPoint),
        LT_FIELD(HoldHisMO, onePoint),    LT_FIELD(HoldHisMO, buyMethod),     LT_FIELD(HoldHisMO, typeName),
        LT_FIELD(HoldHisMO, contractName), LT_FIELD(HoldHisMO, icon),         LT_FIELD(HoldHisMO, realProfitLoss),
    };
    return table;
}

QString HoldHisMO::profitLossStr() const
{
    bool negative = false;
    const QString text = signedMoney(DisplaySettings::isNetValue() ? plFeeAmount : profitLoss, &negative);
    // Only the loss of a voucher position is hidden: "-5" shows as "$0.00", while a gain of "5"
    // keeps its plus.
    if (useJuan() && negative) return QStringLiteral("$0.00");
    return text;
}

// Reads the gross amount whatever the net setting, so it can differ from profitLossStr() for the
// same record.
QString HoldHisMO::profitLoss_fmt() const { return signedMoney(profitLoss); }

QColor HoldHisMO::profitCor() const
{
    auto& theme = DayNightThemeManager::sharedData();
    QColor colour = theme.Dark_Title2();
    const QString value = DisplaySettings::isNetValue() ? plFeeAmount : profitLoss;
    // In the net view the sign of the amount decides. The gross view goes by isProfit instead, and
    // a value below 1 keeps the neutral colour.
    if (DisplaySettings::isNetValue()) colour = signOf(plFeeAmount) > 0 ? theme.Green_Title() : theme.Red_Title();
    else if (isProfit == 1) colour = theme.Green_Title();
    else if (isProfit >= 2) colour = theme.Red_Title();
    // Has to come last: the net branch above turns everything not positive red, including zero and
    // unreadable amounts, and this sets those back to neutral.
    if (signOf(value) == 0) colour = theme.Dark_Title2();
    return colour;
}

// The fee is not rounded or padded: "1.5" gives "$1.5".
QString HoldHisMO::fee_ftm() const { return NSString_LTABStr::lt_notemptyString(fee) ? u'$' + fee : QStringLiteral("$0"); }

QString HoldHisMO::amount_ftm() const
{
    // Both results end in a space. The amount is floored, so "10.999" gives "10.99 ".
    return NSString_LTABStr::lt_notemptyString(amount) ? NSString_LTABStr::fmtStr_floor_s2(amount) + u' ' : QStringLiteral("0 ");
}

QString HoldHisMO::deferred_ftm() const
{
    if (!NSString_LTABStr::lt_notemptyString(deferred)) return QStringLiteral("$0.00");
    // The minus is removed here and put back before the dollar sign below, with the decimals left
    // as they are: "-1.20" gives "-$1.20" and "0.8" gives "+$0.8".
    const QString s = u'$' + QString(deferred).remove(u'-');
    const int sign = signOf(deferred);
    return sign > 0 ? u'+' + s : sign < 0 ? u'-' + s : s;
}

QString HoldHisMO::closeType_fmt() const
{
    // toInt() gives 0 for a text that is not a number, so such a text matches neither code and is
    // returned unchanged.
    const int t = closeType.toInt();
    if (t == 5) return lsk("LSK_3_11");
    if (t == 4) return lsk("LSK_3_12");
    return closeType;
}

QString HoldHisMO::copyIconStr() const
{
    if (copyId < 1 && !isSelf) return QString();
    // Checked before isSelf, so a closed copy shows the closed icon whether or not isSelf is set.
    if (copyIsClose) return QStringLiteral("cy_closed");
    return isSelf ? QStringLiteral("cy_pub") : QStringLiteral("cy_hold");
}

QString HoldHisMO::copyIconTip() const
{
    // The cases follow copyIconStr(), except that a position without an icon still gets a tip when
    // isJuan is not empty.
    if (copyId < 1 && !isSelf) return isJuan.isEmpty() ? QString() : lsk("LSK_3_25");
    if (copyIsClose) return lsk("LSK_9_12");
    return isSelf ? lsk("LSK_9_11") : lsk("LSK_9_9");
}
