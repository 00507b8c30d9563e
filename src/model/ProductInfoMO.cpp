/*
 * Answers an order form's questions about one product: allowed lots, the volume and margin they
 * stand for, leverage choices and stop prices. Prices and sizes arrive as text and mostly go
 * through Decimal for the arithmetic. Volume and margin start from the first lot spec, so an empty
 * spec list leads to empty volume text and zero margin. saveLeverWithIdx writes the picked
 * leverage to lever or m_creditLever, which minMargin and creditLever read later. The shared
 * LTPublicData hub supplies the trade mode and stands in for prices this record lacks.
 */
#include "model/ProductInfoMO.h"

#include "foundation/Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "model/LTUtils.h"
#include "model/QuotationMO.h"

#include <QDebug>

#include <cstdio>

namespace {

QVariantMap row(const QString& left, const QString& right)
{
    return {{QStringLiteral("DKStr_Left"), left}, {QStringLiteral("DKStr_Right"), right}};
}

// "%g" of a double, as the volume's first factor is printed.
QString gText(double v)
{
    // "%g" keeps six significant digits and drops trailing zeros, so the text stays far shorter
    // than the buffer and n is its full length. It also hides binary noise: 0.07 * 100 is
    // 7.000000000000001 as a double but prints as "7".
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%g", v);
    return QString::fromLatin1(buf, n);
}

QString leverRow(const QString& lever) { return QStringLiteral("1 : ") + lever; }

Decimal divideOrZero(const Decimal& a, const Decimal& b)
{
    // A quotient that is absent and one that is NaN both become zero, so callers can chain
    // divisions without testing the divisor first.
    const Decimal r = a.dividedBy(b).value_or(Decimal());
    return r.isNaN() ? Decimal() : r;
}

} // namespace

const LTModelFields& ProductInfoMO::fields()
{
    // Built once, on the first call, and shared by all instances. creditLever needs accessors
    // because its member is private; it is bound to storedCreditLever, not creditLever(), so
    // reading the field never runs the fallback search or changes the object.
    static const LTModelFields table{
        LT_FIELD(ProductInfoMO, webName),
        LT_FIELD(ProductInfoMO, code),
        LT_FIELD(ProductInfoMO, name),
        LT_FIELD(ProductInfoMO, unit),
        LT_FIELD(ProductInfoMO, ykUnit),
        LT_FIELD(ProductInfoMO, buyRate),
        LT_FIELD(ProductInfoMO, isClosed),
        LT_FIELD(ProductInfoMO, minMovePoint),
        LT_FIELD(ProductInfoMO, calculatePoint),
        LT_FIELD(ProductInfoMO, entrustOffset),
        LT_FIELD(ProductInfoMO, entrustMinOffset),
        LT_FIELD(ProductInfoMO, pointStep),
        LT_FIELD(ProductInfoMO, typeName),
        LT_FIELD(ProductInfoMO, typeId),
        LT_FIELD(ProductInfoMO, mp),
        LT_FIELD(ProductInfoMO, sell),
        LT_FIELD(ProductInfoMO, buy),
        LT_FIELD(ProductInfoMO, margin),
        LT_FIELD(ProductInfoMO, specs),
        LT_FIELD(ProductInfoMO, visible),
        LT_FIELD(ProductInfoMO, lever),
        LTFieldMaker::accessor<&ProductInfoMO::storedCreditLever, &ProductInfoMO::setCreditLever>("creditLever"),
        LT_FIELD(ProductInfoMO, levers),
        LT_FIELD(ProductInfoMO, marginFormula),
        LT_FIELD(ProductInfoMO, minNumbers),
    };
    return table;
}

QString ProductInfoMO::showPrice() const { return LTPublicData::sharedData().buyLineTyp ? buy : sell; }

QString ProductInfoMO::onlyKey() const { return QStringLiteral("QORVEX|") + code; }

std::shared_ptr<QuotationMO> ProductInfoMO::quoMo() const
{
    auto mo = std::make_shared<QuotationMO>();
    mo->excode = QStringLiteral("QORVEX");
    mo->code = code;
    mo->name = name;
    mo->margin = margin;
    mo->mp = mp;
    // Both sides must be present before the product's own prices are used, so the quote never
    // pairs one own price with one from the hub. If the hub doesn't list the code either, buy and
    // sell stay as QuotationMO initialises them.
    if (!buy.isEmpty() && !sell.isEmpty()) {
        mo->buy = buy;
        mo->sell = sell;
    } else if (const auto listed = LTPublicData::sharedData().productFromCode(code)) {
        mo->buy = listed->buy;
        mo->sell = listed->sell;
    }
    return mo;
}

QString ProductInfoMO::minLot() const
{
    if (const auto s = firstSpecs()) return s->minNumber;
    return LTPublicData::sharedData().isNewTradeMode ? QStringLiteral("0.01") : QStringLiteral("1");
}

QString ProductInfoMO::maxLot() const
{
    if (const auto s = firstSpecs()) return s->maxNumber;
    return QStringLiteral("10000");
}

bool ProductInfoMO::isErrorLot(double lot) const
{
    const QString minText = minLot(), maxText = maxLot();
    // Both limits are inclusive: with "0.01" and "10000", a lot of 0.01 or 10000 passes and 0.001
    // is an error.
    const bool error = lot < LTUtils::leadingNumber(minText) || lot > LTUtils::leadingNumber(maxText);
    if (error) {
        qDebug().noquote() << "[self minLot]=" + minText;
        qDebug().noquote() << "[self maxLot]=" + maxText;
    }
    return error;
}

double ProductInfoMO::curLotWithIdx(qsizetype idx) const
{
    const double least = LTUtils::leadingNumber(minLot());
    if (minNumbers.isEmpty()) return least;
    // An index outside the list counts as 0, which the maximum below lifts to the minimum lot.
    // With a minimum of 0.1 and choices "0.01" and "0.5", index 0 gives 0.1, index 1 gives 0.5 and
    // index 9 gives 0.1.
    const double choice = (idx >= 0 && idx < minNumbers.size()) ? LTUtils::leadingNumber(minNumbers.at(idx)) : 0.0;
    return qMax(choice, least);
}

QString ProductInfoMO::volumeWithLot(double lot) const
{
    const auto s = firstSpecs();
    if (!s) return QString(QLatin1String(""));
    // Going through gText keeps binary noise of the double product out of the Decimal. For 0.5
    // lots at weight "10" this is 50 × 10 = 500.
    const Decimal volume = LTDecimalText::value(gText(lot * 100)) * LTDecimalText::value(s->weight);
    return WQLanguage::localizedStr(QStringLiteral("LSK_3_188"), {LTDecimalText::text(volume), unit});
}

QString ProductInfoMO::curVolumeWithIdx(qsizetype idx) const { return volumeWithLot(curLotWithIdx(idx)); }

double ProductInfoMO::curVolumeValueWithIdx(qsizetype idx) const
{
    const auto s = firstSpecs();
    if (!s) return 0;
    // Lots × weight, without the factor 100 that volumeWithLot applies: 0.5 lots at weight 10 give
    // 5 here and 500 there.
    return (Decimal::fromDouble(curLotWithIdx(idx)) * LTDecimalText::value(s->weight)).toDouble();
}

QVariantList ProductInfoMO::lotsLRList() const
{
    QVariantList rows;
    for (const QString& entry : minNumbers) {
        // Blank choices get no row, so a row's position equals its index in minNumbers only while
        // no blank precedes it.
        if (entry.trimmed().isEmpty()) continue;
        rows.append(row(entry, volumeWithLot(LTUtils::leadingNumber(entry))));
    }
    return rows;
}

QVariantList ProductInfoMO::specsLRList() const
{
    QVariantList rows;
    const QString perLot = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_7"));
    for (const auto& s : specs)
        rows.append(row(s->price + u' ' + perLot,
                        WQLanguage::localizedStr(QStringLiteral("LSK_3_113"), {s->weight + u' ' + unit})));
    return rows;
}

QVariantList ProductInfoMO::specsLRList_old() const
{
    QVariantList rows;
    const QString perLot = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_7"));
    for (const auto& s : specs) rows.append(row(s->price + u' ' + perLot, s->weight + u' ' + unit));
    return rows;
}

QVariantList ProductInfoMO::levelLRList() const
{
    // Without choices the list still has one row, showing the leverage in use.
    if (levers.isEmpty()) return {row(leverRow(lever), QString(QLatin1String("")))};
    const QString defaultMark = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_261"));
    QVariantList rows;
    for (const auto& l : levers)
        rows.append(row(leverRow(l->lever) + (l->isDefault ? defaultMark : QString()), QString(QLatin1String(""))));
    return rows;
}

QVariantList ProductInfoMO::levelLRList_credit() const
{
    if (levers.isEmpty()) return levelLRList();
    const QString defaultMark = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_261"));
    QVariantList rows;
    for (const auto& l : levers) {
        // Unlike levelLRList, choices without leverage text are left out, so the result can have
        // fewer rows than levers, or none.
        if (l->lever.isEmpty()) continue;
        rows.append(row(leverRow(l->lever) + (l->isDefault ? defaultMark : QString()), QString(QLatin1String(""))));
    }
    return rows;
}

std::shared_ptr<ProductSpecsMO> ProductInfoMO::specsMoWithProductId(const QString& productId) const
{
    for (const auto& s : specs)
        if (s->ID == productId) return s;
    // An unknown id falls back to the first spec, so the result is null only when there are no
    // specs.
    return firstSpecs();
}

qsizetype ProductInfoMO::specsMoIdxWithProductId(const QString& productId) const
{
    // 0 stands for an empty or unknown id as well as for a match on the first spec; callers can't
    // tell these apart.
    if (productId.isEmpty()) return 0;
    for (qsizetype i = 0; i < specs.size(); ++i)
        if (specs[i]->ID == productId) return i;
    return 0;
}

std::shared_ptr<ProductSpecsMO> ProductInfoMO::specsMoWithPrice(const QString& price) const
{
    if (!price.isEmpty())
        for (qsizetype i = specs.size() - 1; i >= 0; --i)
            if (specs[i]->price == price) return specs[i];
    return firstSpecs();
}

qsizetype ProductInfoMO::specsMoIdxWithPrice(const QString& price) const
{
    if (price.isEmpty()) return 0;
    for (qsizetype i = 0; i < specs.size(); ++i)
        if (specs[i]->price == price) return i;
    return 0;
}

std::shared_ptr<ProductSpecsMO> ProductInfoMO::specsMoWithAmount(const QString& amount) const
{
    if (amount.trimmed().isEmpty()) return firstSpecs();
    const Decimal have = LTDecimalText::value(amount);
    // The first affordable spec from the end wins, which is the dearest only if specs ascend by
    // cost. With price plus fee of 8.6, 86 and 216, an amount of 100 skips 216 and takes 86. A
    // comparison without a result counts as too dear.
    for (qsizetype i = specs.size() - 1; i >= 0; --i) {
        const Decimal cost = LTDecimalText::value(specs[i]->price) + LTDecimalText::value(specs[i]->sxf);
        if (cost.compare(have).value_or(1) <= 0) return specs[i];
    }
    return firstSpecs();
}

QString ProductInfoMO::creditLever()
{
    if (!m_creditLever.isEmpty()) return m_creditLever;
    QString fallback;
    for (const auto& l : levers) {
        // A voucher choice is stored, so later calls return it at once. The default is only
        // remembered as a fallback and never stored, so a choice flagged later can still take
        // over. With several defaults the last one seen counts.
        if (l->creditChoosed) {
            m_creditLever = l->lever;
            break;
        }
        if (l->isDefault) fallback = l->lever;
    }
    if (!m_creditLever.isEmpty()) return m_creditLever;
    return fallback.isNull() ? QString(QLatin1String("")) : fallback;
}

qsizetype ProductInfoMO::curLeverWithIdx(const QString& value) const
{
    for (qsizetype i = 0; i < levers.size(); ++i)
        if (levers[i]->lever == value) return i;
    return 0;
}

qsizetype ProductInfoMO::defaultCreditLeverIdx() const
{
    for (qsizetype i = 0; i < levers.size(); ++i)
        if (levers[i]->isDefault) return i;
    // One past the end means no default. leverWithIdx answers "" for that index and
    // saveLeverWithIdx selects nothing.
    return levers.size();
}

QString ProductInfoMO::leverWithIdx(qsizetype idx) const
{
    return (idx >= 0 && idx < levers.size()) ? levers[idx]->lever : QString(QLatin1String(""));
}

void ProductInfoMO::saveLeverWithIdx(qsizetype idx, bool isCredit)
{
    // Every entry is rewritten, so at most one keeps the flag. Normal and voucher orders have
    // separate flags, and saving one kind leaves the other alone.
    for (qsizetype i = 0; i < levers.size(); ++i) {
        if (isCredit) levers[i]->creditChoosed = (i == idx);
        else levers[i]->choosed = (i == idx);
    }
    // An index past the list chooses nothing and keeps the leverage in use.
    if (idx < 0 || idx >= levers.size()) return;
    // The text has to follow the flag: creditLever() returns a stored value before it looks at any
    // flag, so a stale one would hide the new choice.
    if (isCredit) m_creditLever = levers[idx]->lever;
    else lever = levers[idx]->lever;
}

Decimal ProductInfoMO::marginWithLot(const Decimal& lot, const Decimal& leverage, bool isSell,
                                     const QString& curPrice) const
{
    // Text that is no number can carry NaN through the products; it ends here as a zero margin,
    // for both overloads.
    const Decimal m = convertedMargin(lot, leverage, isSell, curPrice);
    return m.isNaN() ? Decimal() : m;
}

Decimal ProductInfoMO::convertedMargin(const Decimal& lot, const Decimal& leverage, bool isSell,
                                       const QString& curPrice) const
{
    const auto s = firstSpecs();
    if (!s) return Decimal();
    // Volume divided by leverage: 0.5 lots at weight 1000 and leverage 100 give 0.5 × 100 × 1000 /
    // 100 = 500. Leverage 0 gives 0.
    const Decimal base = divideOrZero(lot * Decimal(100) * LTDecimalText::value(s->weight), leverage);
    const QString symbol = LTModelValue::text(marginFormula.value(QStringLiteral("marginSymbol")));
    if (symbol.isEmpty()) return base;
    const bool reverse = LTModelValue::real(marginFormula.value(QStringLiteral("marginReverse"))) != 0.0;
    const Decimal price = LTDecimalText::value(curPrice);
    // The product's own price is the conversion rate here, so no second quote is looked up and
    // marginIsMultiply plays no part. A base of 500 at price 1.25 becomes 625, or 400 when
    // reversed.
    if (symbol == code) return reverse ? divideOrZero(base, price) : base * price;

    QString rateText;
    // The cached live quote takes precedence; the prices that came with the formula serve only
    // when the symbol isn't cached. A sell uses the sell price, a buy the buy price.
    if (const auto quote = LTPublicData::sharedData().quoCache.value(symbol))
        rateText = isSell ? quote->sell : quote->buy;
    else
        rateText = LTModelValue::text(marginFormula.value(isSell ? QStringLiteral("sell") : QStringLiteral("buy")));
    const Decimal rate = LTDecimalText::value(rateText);
    const bool multiply = LTModelValue::real(marginFormula.value(QStringLiteral("marginIsMultiply"))) == 1.0;
    // The product's price is applied before the conversion rate. With base 500, price 1.2 and rate
    // 1.5, multiplying gives 600, then 900, or 400 when reversed. Without marginIsMultiply the
    // price is ignored and the results are 750 and 333.33.
    const Decimal m = multiply ? base * price : base;
    return reverse ? divideOrZero(m, rate) : m * rate;
}

double ProductInfoMO::marginWithLot(double lot, double leverage, bool isSell, const QString& curPrice) const
{
    return marginWithLot(Decimal::fromDouble(lot), Decimal::fromDouble(leverage), isSell, curPrice).toDouble();
}

Decimal ProductInfoMO::minMargin() const
{
    qDebug().noquote() << QStringLiteral("code = %1 ,minMargin lever = %2").arg(code, lever);
    // Uses the leverage of normal orders, so saving a voucher leverage doesn't change this figure.
    return marginWithLot(LTDecimalText::value(minLot()), LTDecimalText::value(lever), true, sell);
}

QString ProductInfoMO::stopPriceCaculate(const QString& price, const ProductInfoMO& pmo, double stopPoint,
                                         bool isSell, bool isLoss)
{
    // The distance in price units: a step of "0.01", 10 steps per pip and 20 pips give 2. From a
    // reference of 100, a buy then gets its stop loss at 98 and its take profit at 102; a sell
    // gets them the other way round.
    const Decimal d = LTDecimalText::value(pmo.pointStep) * Decimal::fromDouble(pmo.calculatePoint)
        * Decimal::fromDouble(stopPoint);
    if (price == u"-") return price;
    // No stop can be placed from a reference that is no price (none yet, or not a number).
    if (!LTDecimalText::isNumber(price)) return QString(QLatin1String(""));
    if (d.isZero() || d.isNaN()) return price;
    const Decimal ref = LTDecimalText::value(price);
    const bool below = isSell != isLoss;  // a buy's stop loss, a sell's take profit
    const Decimal stop = below ? ref - d : ref + d;
    QString text = LTUtils::decimalFormat(stop.toDouble(), pmo.sell);
    return text.remove(u'-');
}

double ProductInfoMO::stopPointCaculate(const QString& stopPrice, double curPrice, const ProductInfoMO& pmo,
                                        bool isSell, bool isLoss)
{
    const Decimal diff = LTDecimalText::value(stopPrice) - Decimal::fromDouble(curPrice);
    // The same side test as in stopPriceCaculate, so this reverses it: a buy's stop loss at 98
    // against 100 gives 2, and a pip of 0.1 makes that 20 pips. A stop on the wrong side comes out
    // negative, and a pip size of zero gives 0.
    const Decimal v = (isSell != isLoss) ? -diff : diff;
    const Decimal onePip = Decimal::fromDouble(pmo.calculatePoint) * LTDecimalText::value(pmo.pointStep);
    const Decimal pips = divideOrZero(v, onePip);
    return LTUtils::leadingNumber(LTUtils::decimalFormat(pips.toDouble(), QStringLiteral("0.1")));
}
