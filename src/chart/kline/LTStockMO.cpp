#include "chart/kline/LTStockMO.h"

#include "chart/kline/LTStockCalculator.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSDateFormatter_LT.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"

#include <QDebug>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFltMax = 3.4028234663852886e38;

// A raw bar price: a number or a plain-number text; anything else, and any value that is not
// finite, reads as 0.
double rawNumber(const QVariantMap& dict, const QString& key)
{
    const double d = NSDictionary_SafeObject::doubleFoKey(dict, key);
    return std::isfinite(d) ? d : 0;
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
    bar->sell = NSDictionary_SafeObject::stringFoKey(dict, QStringLiteral("c"));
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

// ---------------------------------------------------------------- time and number texts

QString LTStockMO::dateFMT(double seconds, const QString& fmt)
{
    const QDateTime date = NSDate_LT::lt_dateWithSeconds(seconds);
    if (!date.isValid()) return QString();
    return NSDateFormatter_LT::systemDateFormatter(fmt).stringFromDate(date);
}

QString LTStockMO::fmtTime(double seconds, const QString& klineType)
{
    if (klineType.startsWith(u"min")) return dateFMT(seconds, QStringLiteral("HH:mm"));
    if (klineType.startsWith(u"day") || klineType.startsWith(u"week") || klineType.startsWith(u"mon"))
        return dateFMT(seconds, QStringLiteral("dd/MM/yyyy"));
    if (klineType.startsWith(u"sec")) return dateFMT(seconds, QStringLiteral("HH:mm:ss"));
    return dateFMT(seconds, QStringLiteral("dd/MM HH:mm"));
}

QString LTStockMO::fmtCrossTime(double seconds, const QString& klineType)
{
    if (klineType.startsWith(u"min")) return dateFMT(seconds, QStringLiteral("dd/MM HH:mm"));
    if (klineType.startsWith(u"day") || klineType.startsWith(u"week") || klineType.startsWith(u"mon"))
        return dateFMT(seconds, QStringLiteral("dd/MM/yyyy"));
    if (klineType.startsWith(u"sec")) return dateFMT(seconds, QStringLiteral("HH:mm:ss"));
    return dateFMT(seconds, QStringLiteral("dd/MM HH:mm"));
}

QString LTStockMO::fmtTime(double seconds, int typ)
{
    switch (typ) {
    case 2: case 3: case 4: case 10: return dateFMT(seconds, QStringLiteral("HH:mm"));
    case 5: case 9: return dateFMT(seconds, QStringLiteral("MM-dd HH:mm"));
    case 11: case 12: case 13: case 14: case 15: case 16: return dateFMT(seconds, QStringLiteral("HH:mm:ss"));
    default: return dateFMT(seconds, QStringLiteral("dd/MM/yyyy"));
    }
}

QString LTStockMO::fmtTime(double) { return QString(); }

QString LTStockMO::today_ymd() { return dateFMT(NSDate_LT::nowTimeStamp(), QStringLiteral("dd/MM/yyyy")); }

QString LTStockMO::time_fmt() const { return fmtTime(double(timeSec)); }
QString LTStockMO::optiontime_fmt() const { return dateFMT(double(timeSec), QStringLiteral("HH:mm:ss")); }
QString LTStockMO::pricetime_fmt() const { return dateFMT(double(timeSec), QStringLiteral("dd/MM/yyyy HH:mm")); }
QString LTStockMO::pricetime_ymd() const { return dateFMT(double(timeSec), QStringLiteral("dd/MM/yyyy")); }

QString LTStockMO::time_fmt_interval() const
{
    static const qint64 kLengths[] = {60, 300, 900, 1800, 3600, 14400, 86400, 604800};
    const int index = NSUserDefaults_LT::lt_objFoKey(QStringLiteral("UDK_CTInterval_SelIdx")).toInt();
    const qint64 length = index >= 0 && index < 8 ? kLengths[index] : 0;
    return dateFMT(double(timeSec), length < 86400 ? QStringLiteral("MM/dd HH:mm") : QStringLiteral("yyyy/MM/dd"));
}

QString LTStockMO::toNumFmtChinese(const QString& number) const
{
    const double v = NSString_LTABStr::lt_toNumber(number.trimmed()).toDouble();
    if (v >= 100000000) return QString::number(v / 100000000, 'f', 2) + QStringLiteral("亿");
    if (v >= 10000) return QString::number(v / 10000, 'f', 2) + QStringLiteral("万");
    return number;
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
