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
#include "model/TextToken.h"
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

Decimal HoldMO::writtenValue(Which which, const QString& now) const
{
    return NSString_LTABStr::lt_sameText(m_written.text[which], now) ? m_written.value[which]
                                                                    : LTDecimalText::valueWithoutGrouping(now);
}

Decimal HoldMO::realTimeProfitLossValue() const { return writtenValue(kGross, realTimeProfitLoss); }

Decimal HoldMO::plFeeAmountValue() const { return writtenValue(kNet, plFeeAmount); }

void HoldMO::prefetchPass(const char* address) const
{
    // From the start of the record to the end of the pass's numbers (the same span in every record).
    const qsizetype span = reinterpret_cast<const char*>(&m_live + 1) - reinterpret_cast<const char*>(this);
    for (qsizetype off = 0; off < span; off += 64) __builtin_prefetch(address + off, 0, 1);
    __builtin_prefetch(address + span - 1, 0, 1);
}

void HoldMO::refreshLive()
{
    Live& live = m_live;
    const QString* now[Live::kTextCount] = {&type, &createPrice, &yk, &orderNumber, &fee, &deferred,
                                            &stopProfitPoint, &stopLossPoint};
    bool changed = !live.known || live.calculatePoint != calculatePoint || live.pointStep != pointStep
                   || live.slType != slType;
    for (int i = 0; i < Live::kTextCount; ++i) {
        if (TextToken::same(*now[i], live.tokens[i])) continue;
        QString& kept = m_liveTexts.texts[i];
        // The same characters at another address read the same; otherwise the numbers are read again.
        if (!live.known || kept != *now[i]) changed = true;
        kept = *now[i];
        live.tokens[i] = TextToken::of(kept);
    }
    if (!changed) return;
    live.selling = isSell();
    live.open = value(createPrice);
    live.fee = value(fee);
    live.deferred = value(deferred);
    m_liveTexts.yk = value(yk);
    m_liveTexts.lots = value(orderNumber);
    refreshPipStep();
    live.pipExact = m_exactInverse.has_value();
    live.pipFactor = live.pipExact ? *m_exactInverse : m_step;
    live.calculatePoint = calculatePoint;
    live.pointStep = pointStep;
    live.slType = slType;
    live.takeKnown = false;
    live.stopsKnown = false;
    live.known = true;
}

const Decimal& HoldMO::liveTake(const ProductCodeMO::PipTakeSource& source, bool selling)
{
    Live& live = m_live;
    if (!live.takeKnown || live.takeStamp != source.stamp || live.takeSell != selling) {
        live.take = ProductCodeMO::onePipTakeAmount(source, m_liveTexts.yk, m_liveTexts.lots, selling);
        live.takeStamp = source.stamp;
        live.takeSell = selling;
        live.takeKnown = true;
    }
    return live.take;
}

void HoldMO::refreshLiveStops(int decimals)
{
    Live& live = m_live;
    if (live.stopsKnown && live.stopDecimals == decimals) return;
    // What stopPriceWithStopType writes from the open price: it reads the bid only for its decimals.
    const QString* pips[2] = {&stopProfitPoint, &stopLossPoint};
    for (int i = 0; i < 2; ++i) {
        QString& kept = m_liveTexts.stops[i];
        kept = pips[i]->isEmpty() ? QString() : stopPriceWithStopType(slType, createPrice, *pips[i], i == 1);
        live.stopTokens[i] = TextToken::of(kept);
    }
    live.stopDecimals = decimals;
    live.stopsKnown = true;
}

void HoldMO::reloadHoldMoWithMo(const QuotationMO& quote)
{
    // The record the last fold took after this one is asked for now, so that it is at hand when
    // its turn comes; a record the previous call did not ask for is asked for itself.
    thread_local quintptr asked = 0;
    if (asked != quintptr(this)) prefetchPass(reinterpret_cast<const char*>(this));
    if (m_nextInPass) prefetchPass(reinterpret_cast<const char*>(m_nextInPass));
    asked = m_nextInPass;
    if (!NSString_LTABStr::lt_sameText(quote.code, code)) return;
    // The texts a pass replaces are released when it does: their counts are asked for now.
    for (QString* replaced : {&realTimeProfitLoss, &plFeeAmount, &changePoint})
        if (const auto* d = replaced->data_ptr().d_ptr()) __builtin_prefetch(d, 1);
    const ProductCodeMO::PipTakeSource source = ProductCodeMO::pipTakeSource(code.isEmpty() ? contract : code);
    // Every position of a product shares the lookups' copy of its code: reading it touches one text.
    if (source.code && !code.isEmpty() && code.constData() != source.code->constData()) code = *source.code;
    buy = quote.buy;
    sell = quote.sell;
    margin = quote.margin;
    mp = quote.mp;
    refreshLive();
    const Live& live = m_live;
    const bool selling = live.selling;
    const QString& closing = selling ? quote.buy : quote.sell;
    if (closing == currentPrice) return;
    currentPrice = closing;

    // The pips from the open price to the closing price (as stopPipWithPrice_isBuy gives them).
    bool anyPips = false;
    Decimal pipValue;  // the pips rounded to one decimal, the value of their text
    if (!isBlank(currentPrice)) {
        thread_local ClosingValues closingValues;
        const Decimal now = closingValues.of(currentPrice);
        const Decimal move = selling ? live.open - now : now - live.open;
        const std::optional<Decimal> exact = live.pipExact ? std::optional<Decimal>(move * live.pipFactor)
                                                           : move.dividedBy(live.pipFactor);
        if (exact && !exact->isNaN()) {
            pipValue = exact->rounded(1, Mode::Bankers);
            anyPips = true;
        }
    }
    // The money profit is taken from the pip profit rounded to one decimal.
    const Decimal money = pipValue * liveTake(source, selling);
    realTimeProfitLoss = LTDecimalText::twoPlaces(money, Mode::Plain);
    const Decimal gross = money.isNaN() ? Decimal() : money.rounded(2, Mode::Plain);  // the value of that text
    m_written.text[kGross] = realTimeProfitLoss;
    m_written.value[kGross] = gross.isNaN() ? Decimal() : gross;
    const Decimal net = gross - live.fee + live.deferred;
    plFeeAmount = LTDecimalText::text(net);
    m_written.text[kNet] = plFeeAmount;
    m_written.value[kNet] = net.isNaN() ? Decimal() : net;  // the value of that text
    // The bid only lends its number of decimals to the stop texts (as LTUtils::decimalFormat reads it).
    if (!stopProfitPoint.isEmpty() || !stopLossPoint.isEmpty()) {
        const qsizetype dot = sell.lastIndexOf(u'.');
        refreshLiveStops(dot < 0 ? -1 : int(sell.size() - dot - 1));
        // A field that already holds the kept text is left as it is.
        if (!stopProfitPoint.isEmpty() && !TextToken::same(stopProfitPrice, live.stopTokens[0]))
            stopProfitPrice = m_liveTexts.stops[0];
        if (!stopLossPoint.isEmpty() && !TextToken::same(stopLossPrice, live.stopTokens[1]))
            stopLossPrice = m_liveTexts.stops[1];
    }
    // The pips shown: their one-decimal text, "+" before a gain, "0.0" when there are none.
    if (anyPips && pipValue.compare(Decimal()).value_or(0) > 0) {
        std::optional<QString> plus = pipValue.fixedText(1, u'+');
        changePoint = plus ? std::move(*plus) : withPlus(oneDecimal(pipValue));
    } else {
        changePoint = oneDecimal(pipValue);
    }
}

std::optional<Decimal> HoldMO::stopPips(const QString& price, const QString& curPrice, bool isLoss) const
{
    if (curPrice.trimmed().isEmpty()) return std::nullopt;
    Decimal v = value(curPrice) - value(price);
    if (isSell() != isLoss) v = -v;
    return pipsOfMove(v);
}

QString HoldMO::stopPipWithPrice_isLoss(const QString& price, const QString& curPrice, bool isLoss) const
{
    const auto pips = stopPips(price, curPrice, isLoss);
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
