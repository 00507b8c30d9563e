#include "model/HoldMO.h"

#include "foundation/Decimal.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/HoldMOFieldList.h"
#include "model/LTDecimalText.h"
#include "foundation/NSDate_LT.h"
#include "model/LTPublicData.h"
#include "model/LTUtils.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "platform/DisplaySettings.h"

#include <array>

using LTDecimalText::value;
using Mode = Decimal::RoundingMode;

namespace {

// One decimal as "%.1f" prints it (an exact half goes to the even digit), without "-0.0".
QString oneDecimal(const Decimal& pips)
{
    return LTDecimalText::places(pips, 1, Mode::Bankers);
}

QString text(const char* s) { return QString::fromLatin1(s); }

// "+" and the text, in one allocation.
QString withPlus(const QString& s)
{
    QString out(s.size() + 1, Qt::Uninitialized);
    QChar* o = out.data();
    o[0] = u'+';
    std::copy(s.cbegin(), s.cend(), o + 1);
    return out;
}

// Empty or only white space (what trimmed().isEmpty() tells), without a copy.
bool isBlank(const QString& s)
{
    for (QChar c : s)
        if (!c.isSpace()) return false;
    return true;
}


// The numbers of the last few closing prices read. A quote's price text is shared by every
// position of its product, so one pass reads each only once; an entry holds its text, so a text
// at the same address is the same text.
class ClosingValues {
public:
    Decimal of(const QString& price)
    {
        const auto* d = price.data_ptr().data();
        for (const Entry& e : m_entries)
            if (e.text.data_ptr().data() == d && e.text.size() == price.size() && d) return e.value;
        Entry& e = m_entries[m_next];
        m_next = (m_next + 1) % m_entries.size();
        e = Entry{price, value(price)};
        return e.value;
    }

private:
    struct Entry {
        QString text;
        Decimal value;
    };
    std::array<Entry, 4> m_entries;
    size_t m_next = 0;
};

} // namespace

const LTModelFields& HoldMO::fields()
{
#define QV_HOLD_FIELD(name) LT_FIELD(HoldMO, name),
#define QV_HOLD_DERIVED(name) LT_DERIVED(HoldMO, name),
    static const LTModelFields table{QV_HOLD_MO_FIELDS(QV_HOLD_FIELD, QV_HOLD_DERIVED)};
#undef QV_HOLD_FIELD
#undef QV_HOLD_DERIVED
    return table;
}

QString HoldMO::showPrice() const { return LTPublicData::sharedData().buyLineTyp ? buy : sell; }

QString HoldMO::copyIconStr() const
{
    if (copyId < 1 && !isSelf) return QString(QLatin1String(""));
    if (copyIsClose) return text("cy_closed");
    return isSelf ? text("cy_pub") : text("cy_hold");
}

QString HoldMO::copyIconTip() const
{
    if (copyId < 1 && !isSelf) {
        if (isEntrust != 0) return WQLanguage::ltLocalizedStr(text("LSK_9_10"));
        if (isJuan) return WQLanguage::ltLocalizedStr(text("LSK_3_25"));
        return QString(QLatin1String(""));
    }
    if (copyIsClose) return WQLanguage::ltLocalizedStr(text("LSK_9_12"));
    return WQLanguage::ltLocalizedStr(isSelf ? text("LSK_9_11") : text("LSK_9_9"));
}

QString HoldMO::createTime_fmt() const
{
    if (createTime.trimmed().isEmpty()) return text("-");
    return NSDate_LT::timeInterval(NSDate_LT::lt_seconds(createTime.toDouble() / 1000.0), text("dd/MM/yyyy HH:mm:ss"));
}

QString HoldMO::deferred_ftm() const
{
    if (deferred.trimmed().isEmpty()) return text("$0.00");
    const Decimal v = value(deferred);
    const QString digits = QString(deferred).remove(u'-');
    if (v.isZero()) return u'$' + digits;
    return (v.isNegative() ? text("-$") : text("+$")) + digits;
}

QString HoldMO::buyMoney_ftm() const
{
    if (buyMoney.trimmed().isEmpty()) return text("0.00");
    return LTDecimalText::twoPlaces(LTDecimalText::valueWithoutGrouping(buyMoney), Mode::Down);
}

Decimal HoldMO::profitLossValue() const
{
    return value(DisplaySettings::isNetValue() ? plFeeAmount : realTimeProfitLoss);
}

QString HoldMO::profitLossStr() const
{
    const Decimal rounded = profitLossValue().rounded(2, Mode::Plain);
    const QString digits = LTDecimalText::twoPlaces(rounded, Mode::Plain).remove(u'-');
    if (rounded.isZero()) return u'$' + digits;
    if (rounded.isNegative()) return isJuan ? text("$0.00") : text("-$") + digits;
    return text("+$") + digits;
}

void HoldMO::refreshPipStep() const
{
    if (m_stepKnown && m_stepCalculatePoint == calculatePoint && m_stepPointStep == pointStep) return;
    m_step = Decimal::fromDouble(calculatePoint) * Decimal::fromDouble(pointStep);
    m_exactInverse = Decimal(1).dividedBy(m_step);
    if (m_exactInverse && !(*m_exactInverse * m_step == Decimal(1))) m_exactInverse.reset();
    m_stepCalculatePoint = calculatePoint;
    m_stepPointStep = pointStep;
    m_stepKnown = true;
}

Decimal HoldMO::onePriceStep() const
{
    refreshPipStep();
    return m_step;
}

std::optional<Decimal> HoldMO::pipsOfMove(const Decimal& move) const
{
    refreshPipStep();
    const std::optional<Decimal> pips = m_exactInverse ? std::optional<Decimal>(move * *m_exactInverse)
                                                       : move.dividedBy(m_step);
    if (!pips || pips->isNaN()) return std::nullopt;
    return pips;
}

Decimal HoldMO::oneTakeStep() const
{
    return ProductCodeMO::onePipTakeAmount(code.isEmpty() ? contract : code, value(yk), value(orderNumber), isSell());
}

qint64 HoldMO::slTypeUIIdx() const
{
    if (slType == 2) return 2;
    if (slType == 3) return 1;
    return 0;
}

qint64 HoldMO::slTypeWithIdx(qint64 idx)
{
    if (idx == 1) return 3;
    if (idx == 2) return 2;
    return 1;
}

const Decimal& HoldMO::ReadOnce::of(const QString& now)
{
    if (!known || !NSString_LTABStr::lt_sameText(text, now)) {
        text = now;
        value = LTDecimalText::value(now);
        known = true;
    }
    return value;
}

const QString& HoldMO::memoStopPrice(StopMemo& memo, const QString& pip, bool isLoss, int decimals,
                                     bool selling) const
{
    if (!memo.known || memo.decimals != decimals || memo.stopType != slType || memo.sell != selling
        || memo.calculatePoint != calculatePoint || memo.pointStep != pointStep || !NSString_LTABStr::lt_sameText(memo.pip, pip)
        || !NSString_LTABStr::lt_sameText(memo.createPrice, createPrice)) {
        memo.result = stopPriceWithStopType(slType, createPrice, pip, isLoss);
        memo.createPrice = createPrice;
        memo.pip = pip;
        memo.stopType = slType;
        memo.decimals = decimals;
        memo.calculatePoint = calculatePoint;
        memo.pointStep = pointStep;
        memo.sell = selling;
        memo.known = true;
    }
    return memo.result;
}

Decimal HoldMO::valueOf(const Written& written, const QString& now)
{
    return NSString_LTABStr::lt_sameText(written.text, now) ? written.value : LTDecimalText::valueWithoutGrouping(now);
}

Decimal HoldMO::realTimeProfitLossValue() const { return valueOf(m_writtenGross, realTimeProfitLoss); }

Decimal HoldMO::plFeeAmountValue() const { return valueOf(m_writtenNet, plFeeAmount); }

bool HoldMO::sellingOfType() const
{
    // The kept text holds its characters, so the same address and length are the same text.
    if (!m_sideKnown || type.constData() != m_sideText.constData() || type.size() != m_sideText.size()) {
        m_sideText = type;
        m_sideSell = isSell();
        m_sideKnown = true;
    }
    return m_sideSell;
}

void HoldMO::reloadHoldMoWithMo(const QuotationMO& quote)
{
    // What the pass reads and writes lies from `code` to the end of the record: asking for all of
    // it at once lets the lines arrive together rather than one after the other.
    for (const char* p = reinterpret_cast<const char*>(&code); p < reinterpret_cast<const char*>(this + 1); p += 64)
        __builtin_prefetch(p, 1);
    if (quote.code != code) return;
    buy = quote.buy;
    sell = quote.sell;
    margin = quote.margin;
    mp = quote.mp;
    const bool selling = sellingOfType();
    const QString& closing = selling ? quote.buy : quote.sell;
    if (closing == currentPrice) return;
    currentPrice = closing;

    // The pips from the open price to the closing price (as stopPipWithPrice_isBuy gives them),
    // with the position's fixed inputs read once.
    bool anyPips = false;
    Decimal pipValue;  // the pips rounded to one decimal, the value of their text
    if (!isBlank(currentPrice)) {
        const Decimal& open = m_createValue.of(createPrice);
        thread_local ClosingValues closingValues;
        const Decimal now = closingValues.of(currentPrice);
        if (const auto exact = pipsOfMove(selling ? open - now : now - open)) {
            pipValue = exact->rounded(1, Mode::Bankers);
            anyPips = true;
        }
    }
    // The money profit is taken from the pip profit rounded to one decimal.
    const Decimal take = ProductCodeMO::onePipTakeAmount(code.isEmpty() ? contract : code, m_ykValue.of(yk),
                                                         m_lotsValue.of(orderNumber), selling, m_pipTakeMemo);
    const Decimal money = pipValue * take;
    realTimeProfitLoss = LTDecimalText::twoPlaces(money, Mode::Plain);
    const Decimal gross = money.isNaN() ? Decimal() : money.rounded(2, Mode::Plain);  // the value of that text
    m_writtenGross = Written{realTimeProfitLoss, gross.isNaN() ? Decimal() : gross};
    const Decimal net = gross - m_feeValue.of(fee) + m_deferredValue.of(deferred);
    plFeeAmount = LTDecimalText::text(net);
    m_writtenNet = Written{plFeeAmount, net.isNaN() ? Decimal() : net};  // the value of that text
    // The bid only lends its number of decimals to the stop texts (as LTUtils::decimalFormat reads it).
    if (!stopProfitPoint.isEmpty() || !stopLossPoint.isEmpty()) {
        const qsizetype dot = sell.lastIndexOf(u'.');
        const int decimals = dot < 0 ? -1 : int(sell.size() - dot - 1);
        // A field that already shares the kept text's characters is that text.
        auto keep = [](QString& field, const QString& memo) {
            if (field.data_ptr().data() != memo.data_ptr().data() || field.size() != memo.size()) field = memo;
        };
        if (!stopProfitPoint.isEmpty())
            keep(stopProfitPrice, memoStopPrice(m_stopProfitMemo, stopProfitPoint, false, decimals, selling));
        if (!stopLossPoint.isEmpty())
            keep(stopLossPrice, memoStopPrice(m_stopLossMemo, stopLossPoint, true, decimals, selling));
    }
    // The pips shown: their one-decimal text, "+" before a gain, "0.0" when there are none.
    if (anyPips && pipValue.compare(Decimal()).value_or(0) > 0) {
        std::optional<QString> plus = pipValue.fixedText(1, u'+');
        changePoint = plus ? std::move(*plus) : withPlus(oneDecimal(pipValue));
    } else {
        changePoint = oneDecimal(pipValue);
    }
}

QString HoldMO::stopPipWithPrice_isLoss(const QString& price, const QString& curPrice, bool isLoss) const
{
    if (curPrice.trimmed().isEmpty()) return QString(QLatin1String(""));
    Decimal v = value(curPrice) - value(price);
    if (isSell() != isLoss) v = -v;
    const auto pips = pipsOfMove(v);
    return pips ? oneDecimal(*pips) : QString(QLatin1String(""));
}

QString HoldMO::stopPipWithPrice_isBuy(const QString& price, const QString& curPrice, bool isBuy) const
{
    if (curPrice.trimmed().isEmpty()) return QString(QLatin1String(""));
    const Decimal move = isBuy ? value(curPrice) - value(price) : value(price) - value(curPrice);
    const auto pips = pipsOfMove(move);
    return pips ? oneDecimal(*pips) : QString(QLatin1String(""));
}

QString HoldMO::stopPriceWithStopType(qint64 stopType, const QString& curPrice, const QString& pip, bool isLoss) const
{
    const Decimal n = value(pip).rounded(0, Mode::Plain);
    const Decimal d = n * onePriceStep();
    const qint64 effective = isLoss ? stopType : 1;
    QString baseText;
    if (effective == 1) baseText = createPrice;
    else if (effective == 2 || effective == 3) baseText = curPrice;
    else return QString(QLatin1String(""));
    // A base that is no price (none yet, or not a number) places no stop.
    if (!LTDecimalText::isNumber(baseText)) return QString(QLatin1String(""));
    const Decimal base = value(baseText);
    const bool below = isSell() != isLoss;  // a buy's stop loss, a sell's take profit
    const Decimal stop = below ? base - d : base + d;
    return LTUtils::decimalFormat(stop.toDouble(), sell);
}

QString HoldMO::stopTakeMoneyWithStopType(qint64 stopType, const QString& pip, bool isLoss) const
{
    Decimal p = value(pip);
    // From a current price the distance counts on top of the pips already gained or lost.
    if (isLoss && (stopType == 2 || stopType == 3)) p = p + value(QString(changePoint).remove(u'+'));
    const Decimal money = (oneTakeStep() * p).rounded(4, Mode::Bankers);
    return LTDecimalText::twoPlaces(money, Mode::Down);
}

bool HoldMO::willClose(const QString& price, const HoldMO& mo)
{
    if (price.trimmed().isEmpty()) return false;
    const Decimal p = value(price), o = value(mo.createPrice);
    const int side = p.compare(o).value_or(0);
    const bool losing = mo.buyType == 1 ? side > 0 : side < 0;
    const Decimal target = value(losing ? mo.stopLossPrice : mo.stopProfitPrice);
    auto abs = [](const Decimal& d) { return d.isNegative() ? -d : d; };
    const Decimal moved = abs(p - o);
    const Decimal limit = abs((target - o) * Decimal::fromString(u"0.8"));
    return moved.compare(limit).value_or(0) > 0;
}

QList<HoldMO::List> HoldMO::configHoldList(const List& list)
{
    QList<List> groups;
    QHash<QString, qsizetype> groupOf;
    for (const auto& mo : list) {
        if (!mo) continue;
        auto it = groupOf.find(mo->code);
        if (it == groupOf.end()) {
            it = groupOf.insert(mo->code, groups.size());
            groups.append(List());
        }
        groups[it.value()].append(mo);
    }
    return groups;
}
