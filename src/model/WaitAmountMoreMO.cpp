/*
 * Lists one goal's fields and derives its texts and progress from amounts kept as text. The
 * dollars helper puts "$" before an amount and lets each caller choose what an empty one becomes,
 * so the goal line can show nothing where the progress line shows "$0".
 */
#include "model/WaitAmountMoreMO.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"

#include <cmath>

namespace {
// The value is neither parsed nor rounded: "12.50" gives "$12.50". The fallback is returned as it
// is, so it must carry its own "$" if it needs one.
QString dollars(const QString& value, const QString& whenEmpty)
{
    return NSString_LTABStr::lt_notemptyString(value) ? QStringLiteral("$") + value : whenEmpty;
}
} // namespace

const LTModelFields& WaitAmountMoreMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(WaitAmountMoreMO, title),
        LT_FIELD(WaitAmountMoreMO, askTradeAmount),
        LT_FIELD(WaitAmountMoreMO, askSendAmount),
        LT_FIELD(WaitAmountMoreMO, tradeAmount),
        LT_FIELD(WaitAmountMoreMO, taskTradeAmount),
        LT_FIELD(WaitAmountMoreMO, sendAmount),
        LT_FIELD(WaitAmountMoreMO, completedCount),
        LT_FIELD(WaitAmountMoreMO, nowTradeAmount),
        LT_FIELD(WaitAmountMoreMO, nowGetAmount),
        LT_FIELD(WaitAmountMoreMO, link),
    };
    return table;
}

QString WaitAmountMoreMO::tradeSendAmount_ftm() const
{
    // The goal comes from taskTradeAmount, the same field taskCompleRate divides by, and not from
    // askTradeAmount.
    return WQLanguage::localizedStr(QStringLiteral("LSK_18_12"), {dollars(taskTradeAmount, QString()), dollars(askSendAmount, QString())});
}

double WaitAmountMoreMO::taskCompleRate() const
{
    if (!NSString_LTABStr::lt_notemptyString(taskTradeAmount)) return 0;
    const double goal = NSString_LTABStr::lt_doubleValue(taskTradeAmount);
    // A goal of 0 (or not a number) would divide by zero: no progress to show.
    if (!(goal > 0) || !std::isfinite(goal)) return 0;
    // With 50 traded of a goal of 200 this is 0.25, and with 300 it is 1.5, so a caller drawing a
    // bar has to limit it.
    const double rate = NSString_LTABStr::lt_doubleValue(tradeAmount) / goal;
    // The goal is known to be finite and positive here, but the traded amount is not checked, and
    // a tiny goal can make the quotient overflow. Either way the caller gets 0 and not infinity or
    // NaN.
    return std::isfinite(rate) ? rate : 0;
}

LTAttributedString WaitAmountMoreMO::taskProssAbs() const
{
    const QString traded = WQLanguage::localizedStr(QStringLiteral("LSK_18_13"), {dollars(tradeAmount, QStringLiteral("$0"))});
    const QString released = WQLanguage::localizedStr(QStringLiteral("LSK_18_27"), {dollars(sendAmount, QStringLiteral("$0"))});
    const QString all = traded + released;
    LTAttributedString text(all);
    const qsizetype at = all.indexOf(released);
    // An empty string is found at position 0, so the test on released is what keeps an empty range
    // from being styled.
    if (at >= 0 && !released.isEmpty()) {
        LTTextAttributes colour;
        colour.foregroundColor = DayNightThemeManager::sharedData().Light_Title();
        text.addAttributes({at, released.size()}, colour);
    }
    return text;
}
