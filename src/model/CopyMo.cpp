/*
 * Turns the received texts of a copy order into display strings, row heights and the answer
 * whether it may be copied. An amount is parsed by asNumber, rounded by round2 and put together by
 * signedDollars, which takes the sign apart from the digits, so each profit text can choose where
 * its sign comes from. The measuring methods share one wrap width and one font size. setBuyType
 * and markCopied are the methods that change the record, and each keeps two members in step.
 */
#include "model/CopyMo.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "settings/SettingWindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// A text read as a number; what is empty or no number is nothing.
std::optional<Decimal> asNumber(const QString& text)
{
    const Decimal d = Decimal::fromString(text.trimmed());
    // NaN becomes an empty optional so that each caller picks its own fallback: sign 0, "0.00", or
    // a margin of 1.
    if (d.isNaN()) return std::nullopt;
    return d;
}

// A missing number gives 0, the same as a true zero, so neither gets a plus or a minus.
int signOf(const std::optional<Decimal>& d)
{
    if (!d) return 0;
    return d->compare(Decimal()).value_or(0);
}

// Two places, half away from zero, exactly two decimals; no number reads as 0.
QString round2(const QString& text)
{
    if (!asNumber(text)) return QStringLiteral("0.00");
    return NSString_LTABStr::fmtStr_round_s2(text.trimmed());
}

QString withoutMinus(QString s)
{
    if (s.startsWith(QLatin1Char('-'))) s.remove(0, 1);
    return s;
}

// The sign, "$" and the amount without its own minus: +$12.35, -$3.10, $0.00.
QString signedDollars(int sign, const QString& amount)
{
    const QString s = sign > 0 ? QStringLiteral("+") : (sign < 0 ? QStringLiteral("-") : QString());
    return s + QStringLiteral("$") + withoutMinus(amount);
}

// The width the reason blocks wrap at: the main screen's visible width less the card's insets.
double reasonWidth()
{
    // Qt returns null here when no screen is available, so the pointer is tested before its
    // geometry is read.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? screen->availableGeometry().width() : 0) - 45.0;
}

// The order of day and month follows the interface language: 5 March 14:30 is "03/05 14:30" in
// Chinese and "05/03 14:30" in any other.
QString dateShortPattern()
{
    return WQLanguage::currentLanguageIsChinese() ? QStringLiteral("MM/dd HH:mm") : QStringLiteral("dd/MM HH:mm");
}
} // namespace

// The table is built on the first call and shared after that. buyType is listed with its getter
// and setter, not as a plain field, because its member is private and storing it must also update
// m_buyDown.
const LTModelFields& CopyMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(CopyMo, fee),          LT_FIELD(CopyMo, reason),         LT_FIELD(CopyMo, isCopy),
        LT_FIELD(CopyMo, avatarPic),    LT_FIELD(CopyMo, sell),           LT_FIELD(CopyMo, buy),
        LT_ACCESSOR(CopyMo, buyType, setBuyType),
        LT_FIELD(CopyMo, code),         LT_FIELD(CopyMo, aCopyCount),     LT_FIELD(CopyMo, createTime),
        LT_FIELD(CopyMo, currentPrice), LT_FIELD(CopyMo, margin),         LT_FIELD(CopyMo, nickName),
        LT_FIELD(CopyMo, number),       LT_FIELD(CopyMo, orderId),        LT_FIELD(CopyMo, point),
        LT_FIELD(CopyMo, price),        LT_FIELD(CopyMo, productId),      LT_FIELD(CopyMo, productName),
        LT_FIELD(CopyMo, realTimeProfitLoss), LT_FIELD(CopyMo, unitPrice), LT_FIELD(CopyMo, unit),
        LT_FIELD(CopyMo, weight),       LT_FIELD(CopyMo, uuid),           LT_FIELD(CopyMo, weekProfit),
        LT_FIELD(CopyMo, totalResults), LT_FIELD(CopyMo, feeBackRate),    LT_FIELD(CopyMo, levelNum),
        LT_FIELD(CopyMo, vipType),      LT_FIELD(CopyMo, copyEntrustId),  LT_FIELD(CopyMo, isFollow),
        LT_FIELD(CopyMo, tradeWeek),    LT_FIELD(CopyMo, deferredFee),    LT_FIELD(CopyMo, orderProfitNoFee),
        LT_FIELD(CopyMo, orderNetProfit), LT_FIELD(CopyMo, isTrans),      LT_FIELD(CopyMo, dealCount),
        LT_FIELD(CopyMo, createReason), LT_FIELD(CopyMo, cancelReason),   LT_FIELD(CopyMo, historyTime),
        LT_FIELD(CopyMo, status),       LT_FIELD(CopyMo, closePrice),     LT_FIELD(CopyMo, closeTime),
        LT_FIELD(CopyMo, createPrice),  LT_FIELD(CopyMo, dayDeferred),    LT_FIELD(CopyMo, days),
        LT_FIELD(CopyMo, stopProfit),   LT_FIELD(CopyMo, stopLoss),       LT_FIELD(CopyMo, lever),
        LT_FIELD(CopyMo, orderNumber),  LT_FIELD(CopyMo, orderProfitRate),
    };
    return table;
}

// Both members have to change together: 1 sets m_buyDown and every other value clears it. Writing
// m_buyType alone would let buyDown() and isSell() disagree.
void CopyMo::setBuyType(qint64 type)
{
    m_buyType = type;
    m_buyDown = type == 1;
}

// Hands the number on unscaled, whereas date_fmt cuts it to seconds first.
QString CopyMo::createTime_fmt() const
{
    return NSString_LTABStr::stringFMD(dateShortPattern(), NSString_LTABStr::lt_doubleValue(createTime));
}

QString CopyMo::createTime_fmt1() const { return NSString_LTABStr::timeFormatter1(NSString_LTABStr::lt_doubleValue(createTime)); }

QString CopyMo::date_fmt() const
{
    if (createTime.isEmpty()) return QString();
    // A text of 12 or more characters is taken as milliseconds and cut to its first ten digits,
    // the seconds: "1700000000123" becomes "1700000000". A shorter text is used as seconds
    // unchanged.
    const QString seconds = createTime.size() >= 12 ? createTime.left(10) : createTime;
    return NSDate_LT::timeInterval(NSString_LTABStr::lt_doubleValue(seconds), dateShortPattern());
}

// Names of up to 16 UTF-16 units stay whole; from 17 on the first 15 are kept and three dots
// added, so 20 units become 18.
QString CopyMo::nickName_fmt() const
{
    if (nickName.size() < 17) return nickName;
    return nickName.left(15) + QStringLiteral("...");
}

// "%g" drops trailing zeros and keeps six significant digits: 12.50 shows "12.5%", and 1234567
// shows "1.23457e+06%".
QString CopyMo::weekProfit_Fmt() const { return QString::asprintf("%g%%", weekProfit); }

// The fee is not rounded or padded: "2.5" shows "$2.5", and only an empty text gets the two zeros.
QString CopyMo::fee_Fmt() const { return fee.isEmpty() ? QStringLiteral("$0.00") : QStringLiteral("$") + fee; }

QString CopyMo::deferred_ftm() const { return deferredFee.isEmpty() ? QStringLiteral("$0.00") : QStringLiteral("$") + deferredFee; }

QString CopyMo::buyTypeStr() const { return isSell() ? lsk("LSK_3_5") : lsk("LSK_3_4"); }

QString CopyMo::profit_Fmt() const
{
    // The sign comes from the raw value, so 0.001 shows +$0.00.
    return signedDollars(signOf(asNumber(realTimeProfitLoss)), round2(realTimeProfitLoss));
}

QString CopyMo::profitNet_Fmt() const
{
    // The sign comes from the rounded value, so 0.001 shows $0.00.
    const QString a = round2(orderProfitNoFee);
    // -0.004 rounds to zero and so has sign 0; withoutMinus then drops any minus the rounded text
    // kept, which leaves "$0.00".
    return signedDollars(signOf(asNumber(a)), a);
}

// The rate is the profit in percent of the margin. A profit of "12.5" on a margin of "200" gives
// 12.5 / 200 * 100 = 6.25, shown as "+$12.50(+6.25%)".
QString CopyMo::profitAndRate_Fmt() const
{
    const QString a = round2(realTimeProfitLoss);
    // The rate starts from the rounded amount, so amount, sign and rate agree: 0.004 counts as 0
    // and shows "$0.00(0.00%)".
    const Decimal f = asNumber(a).value_or(Decimal());
    // A margin that is empty, zero or no number counts as 1: the rate always has a finite value.
    Decimal m = asNumber(margin).value_or(Decimal(1));
    if (m.isZero()) m = Decimal(1);
    const int sign = signOf(f);
    // Scaling to percent comes before rounding; a quotient of 0.0625 rounded first would turn
    // 6.25% into 6%. A division without a result counts as 0.
    const Decimal r = (f.dividedBy(m).value_or(Decimal()) * Decimal(100)).rounded(2, Decimal::RoundingMode::Plain);
    const QString rate = NSString_LTABStr::fmtStr_round_s2(r.toString());
    // A negative rate already carries its minus, so only the plus has to be written.
    const QString ratePart = sign > 0 ? QStringLiteral("(+%1%)").arg(rate) : QStringLiteral("(%1%)").arg(rate);
    return signedDollars(sign, a) + ratePart;
}

// The two parts have separate sources and signs: the amount comes from orderProfitNoFee, the rate
// from orderNetProfit. The rate is shown as received, without rounding, so "3.1" and "1.5" give
// "+$3.10(+1.5%)".
QString CopyMo::netProfitAndRate_Fmt() const
{
    const QString q = orderNetProfit.isEmpty() ? QStringLiteral("0") : orderNetProfit;
    const bool up = signOf(asNumber(q)) > 0;
    return profitNet_Fmt() + (up ? QStringLiteral("(+%1%)").arg(q) : QStringLiteral("(%1%)").arg(q));
}

bool CopyMo::isClosed() const { return LTPublicData::sharedData().isClosedWitCode(code); }

bool CopyMo::isSelfPub() const { return uuid == LTUser::userId(); }

// The market is looked up only for orders of other users, because the first test ends the
// expression. isCopy plays no part, so an order already copied can still pass.
bool CopyMo::canCopy() const { return !isSelfPub() && !isClosed(); }

// The caption is measured along with the reason because reasonAbs shows both in one text; without
// it the height could miss a line.
double CopyMo::contentHeight() const
{
    const QString t = reason + lsk("LSK_9_23");
    return NSString_LTABStr::lt_boundingH(t, reasonWidth(), NSFont_LT::lt_autoFont(14)) + 18;
}

double CopyMo::transHeight() const
{
    QString source = reason;
    // Line breaks go before the key is made, so reasons that differ only in their breaks share one
    // cached translation.
    source.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    const QString t = LTPublicData::sharedData().transCache.value(LTPublicData::transKey(source));
    // The fixed part added to the measured height is 51 while there is no translated text and 47
    // once there is one.
    return NSString_LTABStr::lt_boundingH(t, reasonWidth(), NSFont_LT::lt_autoFont(14)) + (t.isEmpty() ? 51 : 47);
}

LTAttributedString CopyMo::reasonAbs() const
{
    const QString head = lsk("LSK_9_23");
    LTAttributedString s(head + reason);
    LTTextAttributes c;
    c.foregroundColor = DayNightThemeManager::sharedData().Dark_Title();
    // The range starts behind the caption, so only the reason gets the title colour: a caption of
    // 4 and a reason of 10 units colour positions 4 to 13. The colour is fixed at the time of the
    // call, so a theme change needs a new text.
    s.addAttributes({head.size(), reason.size()}, c);
    return s;
}

QString CopyMo::levelsImgStr() const
{
    // vipType 1 always uses image 0, whatever levelNum holds; for other types level 3 gives
    // "chat_vip_3".
    if (vipType == 1) return QStringLiteral("chat_vip_0");
    return QStringLiteral("chat_vip_%1").arg(levelNum);
}

QString CopyMo::status_String() const
{
    if (status == 1) return lsk("LSK_3_104");
    if (status == 2) return lsk("LSK_3_107");
    // Every other status ends here, including 3 and the default 0.
    return lsk("LSK_3_103");
}

QString CopyMo::option_String() const { return lsk("LSK_9_23"); }

QString CopyMo::historyReason() const { return status == 3 ? cancelReason : createReason; }

QString CopyMo::shownProfitAndRate() const { return SettingWindow::isNetValue() ? netProfitAndRate_Fmt() : profitAndRate_Fmt(); }

void CopyMo::markCopied()
{
    // Any non-zero isCopy ends the call, so a repeated call, or an order received as already
    // copied, does not raise the count again.
    if (isCopy != 0) return;
    isCopy = 1;
    // The count is kept as text, so it is read, raised and written back: "12" becomes "13". The
    // cast to qint64 keeps the result a whole number.
    aCopyCount = QString::number(qint64(NSString_LTABStr::lt_doubleValue(aCopyCount)) + 1);
}
