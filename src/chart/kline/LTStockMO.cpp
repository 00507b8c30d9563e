#include "chart/kline/LTStockMO.h"

#include "chart/kline/LTStockCalculator.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"
#include "foundation/DayNightThemeManager.h"

#include <QDebug>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFltMax = 3.4028234663852886e38;

// A raw bar value as a finite double: numbers as they are, numeric texts read in full; anything else 0.
double rawNumber(const QVariantMap& dict, const QString& key)
{
    const QVariant v = dict.value(key);
    double d = 0;
    bool ok = false;
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Bool:
        d = v.toDouble(&ok);
        break;
    case QMetaType::QString:
        d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
        break;
    default:
        break;
    }
    return ok && std::isfinite(d) ? d : 0;
}

QString rawText(const QVariantMap& dict, const QString& key)
{
    const QVariant v = dict.value(key);
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString();
    case QMetaType::Double: case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Long: case QMetaType::ULong:
        return v.toString();
    default: return QString();
    }
}

// Seconds truncated toward zero; values outside the 64-bit range read as 0.
qint64 rawSeconds(const QVariantMap& dict, const QString& key)
{
    const double d = rawNumber(dict, key);
    return std::fabs(d) < 9.0e18 ? qint64(std::trunc(d)) : 0;
}

QString priceText(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

} // namespace

// ---------------------------------------------------------------- raw bars

std::shared_ptr<LTStockMO> LTStockMO::objWithDict(const QVariantMap& dict)
{
    auto bar = std::make_shared<LTStockMO>();
    bar->highestPrice = rawNumber(dict, QStringLiteral("h"));
    bar->lowestPrice = rawNumber(dict, QStringLiteral("l"));
    bar->openPrice = rawNumber(dict, QStringLiteral("o"));
    bar->closePrice = rawNumber(dict, QStringLiteral("c"));
    bar->sell = rawText(dict, QStringLiteral("c"));
    bar->timeSec = rawSeconds(dict, QStringLiteral("u"));
    bar->entimeSec = rawSeconds(dict, QStringLiteral("e"));
    bar->comparePriceOpenAndClose();
    return bar;
}

QVariantMap LTStockMO::toRawDict() const
{
    return {
        {QStringLiteral("h"), priceText(highestPrice)},
        {QStringLiteral("l"), priceText(lowestPrice)},
        {QStringLiteral("o"), priceText(openPrice)},
        {QStringLiteral("c"), sell},
        {QStringLiteral("u"), QString::number(timeSec)},
        {QStringLiteral("e"), QString::number(entimeSec)},
    };
}

qint64 LTStockMO::endSecond(qint64 period) const
{
    if (period == 0) return timeSec;
    return timeSec + period - (timeSec % period);
}

void LTStockMO::comparePriceOpenAndClose()
{
    higherPrice = std::max(openPrice, closePrice);
    lowerPrice = std::min(openPrice, closePrice);
}

QColor LTStockMO::KLineColor() const
{
    const DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    if (closePrice > openPrice) return theme.Green_Title();
    if (closePrice < openPrice) return theme.Red_Title();
    return LTStockManager::StockColor_Flat();
}

QColor LTStockMO::volColor() const
{
    const DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    return closePrice < openPrice ? theme.Red_Title() : theme.Green_Title();
}

// ---------------------------------------------------------------- passes

LTStockMOList LTStockMO::objsWithList(const QVariantList& list)
{
    return updateIndicatorsWithList(list, LTStockManager::currentParams());
}

LTStockMOList LTStockMO::objsWithList(const QVariantList& list, const LTStockParams& params)
{
    return updateIndicatorsWithList(list, params);
}

LTStockMOList LTStockMO::updateIndicatorsWithList(const QVariantList& list, const LTStockParams& params)
{
    LTStockMOList bars;
    bars.reserve(size_t(list.size()));
    int skipped = 0;
    for (const QVariant& item : list) {
        if (item.typeId() == QMetaType::QVariantMap)
            bars.push_back(objWithDict(item.toMap()));
        else
            ++skipped;
    }
    if (skipped) qWarning() << "K-line: skipped" << skipped << "bar entries that are not dictionaries";
    LTStockCalculator::fullPass(bars, params);
    return bars;
}

void LTStockMO::updateIndicatorsWithList(LTStockMOList& bars)
{
    LTStockCalculator::fullPass(bars, LTStockManager::currentParams());
}

void LTStockMO::updateIndicatorsWithList(LTStockMOList& bars, const LTStockParams& params)
{
    LTStockCalculator::fullPass(bars, params);
}

void LTStockMO::calculateLastObjValue(const std::shared_ptr<LTStockMO>& last, LTStockMOList& array)
{
    calculateLastObjValue(last, array, LTStockManager::currentParams());
}

void LTStockMO::calculateLastObjValue(const std::shared_ptr<LTStockMO>& last, LTStockMOList& array,
                                      const LTStockParams& params)
{
    if (!last || array.empty() || array.back() != last) {
        qWarning() << "K-line: the bar to update is not the last of its list; nothing computed";
        return;
    }
    LTStockCalculator::lastBar(array, params);
}

std::shared_ptr<LTStockMO> LTStockMO::calculateLastObjSAR(int idx, const LTStockMOList& list,
                                                          const LTStockParams& params)
{
    if (idx < 0 || idx >= int(list.size())) return nullptr;
    LTStockMO& bar = *list[size_t(idx)];
    static const LTStockMO kNone;
    const LTStockMO& prev = idx > 0 ? *list[size_t(idx - 1)] : kNone;
    bar.closePricePre = prev.closePrice;
    bar.openPricePre = prev.openPrice;
    bar.highestPricePre = prev.highestPrice;
    bar.lowestPricePre = prev.lowestPrice;
    LTStockCalculator::sarAt(list, idx, params);
    return list[size_t(idx)];
}

// ---------------------------------------------------------------- formula operations

double LTStockMO::calculateMA(int n, int i, const LTStockMO& mo, LTStockMOSpan mos)
{
    if (n <= 0) return 0;
    if (i >= n) return (mo.sumClosePrice - mos[size_t(i - n)]->sumClosePrice) / n;
    return i == n - 1 ? mo.sumClosePrice / n : 0;
}

double LTStockMO::calculateMA_Close(LTStockMOSpan list)
{
    if (list.empty()) return 0;
    double sum = 0;
    for (const auto& bar : list) sum += bar->closePrice;
    return sum / double(list.size());
}

double LTStockMO::calculateMD(int n, int i, LTStockMOSpan array)
{
    if (n <= 0 || i < n - 1 || i >= int(array.size())) return 0;
    const double m = array[size_t(i)]->MA;
    double squares = 0;
    for (int j = i - n + 1; j <= i; ++j) {
        const double d = array[size_t(j)]->closePrice - m;
        squares += d * d;
    }
    return double(std::sqrt(float(squares / n)));
}

double LTStockMO::calculateMA_KDJ_RSV(int n, LTStockMOSpan array)
{
    double sum = 0;
    for (const auto& bar : array) sum += bar->RSV;
    return n ? sum / n : 0;
}

double LTStockMO::calculateMA_KDJ_K(int n, LTStockMOSpan array)
{
    double sum = 0;
    for (const auto& bar : array) sum += bar->K;
    return n ? sum / n : 0;
}

double LTStockMO::calculateMA_CR(LTStockMOSpan list)
{
    if (list.empty()) return 0;
    double sum = 0;
    for (const auto& bar : list) sum += bar->CR;
    return sum / double(list.size());
}

double LTStockMO::calculateWR(LTStockMOSpan list)
{
    if (list.empty()) return 0;
    double hh = -kFltMax, ll = kFltMax;
    for (const auto& bar : list) {
        hh = std::max(hh, bar->highestPrice);
        ll = std::min(ll, bar->lowestPrice);
    }
    if (hh == ll) return 0;
    return 100 * (hh - list.back()->closePrice) / (hh - ll);
}

QVariantMap LTStockMO::calculateExtreme(int n, int i, LTStockMOSpan array)
{
    if (n <= 0 || i < n - 1 || i >= int(array.size()))
        return {{QStringLiteral("KDJ_MinKey"), 0}, {QStringLiteral("KDJ_MaxKey"), 0}};
    double hh = -kFltMax, ll = kFltMax;
    for (int j = i - n + 1; j <= i; ++j) {
        hh = std::max(hh, array[size_t(j)]->highestPrice);
        ll = std::min(ll, array[size_t(j)]->lowestPrice);
    }
    return {{QStringLiteral("KDJ_MinKey"), ll}, {QStringLiteral("KDJ_MaxKey"), hh}};
}
