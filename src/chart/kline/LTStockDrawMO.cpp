/*
 * Keeps the viewport arithmetic of a chart: zoom and size give the slot width and slot count, the
 * visible bars give the value ranges, and the conversions map between slots, times, prices and
 * points. calculateMaxAndMin stores its bars in currentDisplayList and sets the range fields that
 * the conversions and sub-pane labels read afterwards. It divides by m_realh and viceH, so sizes,
 * margins and indicator codes have to be set before it runs. A range without any span gives zero
 * units per point, which yCoordFormPrice and yCoordUIFormPrice answer with 0.
 */
#include "chart/kline/LTStockDrawMO.h"

#include "foundation/CALayer.h"
#include "foundation/CALayer_LTLine.h"
#include "foundation/DayNightThemeManager.h"
#include "model/LTUtils.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFltMax = 3.4028234663852886e38;  // start of every range: the first value replaces it
constexpr double kMinScale = 0.3;

// Value units per point of a span drawn over `points`; 0 when there is nothing to divide by.
double unitsPerPoint(double span, double points)
{
    // Written as a negation so that a NaN height is turned away too, along with zero and negative
    // ones.
    if (!(points > 0)) return 0;
    const double v = span / points;
    return std::isfinite(v) ? v : 0;
}

// Slots that a width holds: one more than the whole slots that fit.
int slotCount(double width, double slotW)
{
    if (!(slotW > 0)) return 1;
    // A width of 100 with slots of 8 gives trunc(13.5) = 13, and an exact 96 gives 13 as well. The
    // clamp comes before the conversion to int, which is undefined for values outside int's range.
    return int(std::clamp(std::trunc(width / slotW + 1), -1e9, 1e9));
}

} // namespace

LTStockDrawMO::LTStockDrawMO() { reset(); }

// Returns to the first bar without margins at scale 1, or at m_dynamicScale where that is lower.
// The view width and the base slot width survive.
void LTStockDrawMO::reset()
{
    idx = 0;
    topMargin = 0;
    bottomMargin = 0;
    changeScale(1.0);
    // changeScale has just counted the slots from this same width, so the count does not change
    // here and idx stays 0.
    setViewWidth(m_viewWidth);
}

void LTStockDrawMO::setBaseStockW(double w)
{
    m_baseStockW = w;
    reset();
}

void LTStockDrawMO::setViewWidth(double w)
{
    m_viewWidth = w;
    m_realw = w;
    const int n = slotCount(w, m_stockW);
    if (n != m_maxCount) {
        idx = std::max(0, idx + n - m_maxCount);
        m_maxCount = n;
    }
}

void LTStockDrawMO::setViewHeight(double h)
{
    // m_realh is worked out here alone, with the margins of this moment, so a changed margin takes
    // effect at the next call.
    m_viewHeight = h;
    m_realh = h - topMargin - bottomMargin;
}

void LTStockDrawMO::changeScale(double s)
{
    // The upper limit is applied last, so an m_dynamicScale below kMinScale wins over it.
    m_scale = std::min(m_dynamicScale, std::max(kMinScale, s));
    double f = 0.9;
    if (m_scale < 1)
        f = 0.3;
    else if (m_scale <= 2)
        f = 0.6;
    else if (m_scale <= 3)
        f = 0.8;
    // The body and its two margins always add up to the slot. With a base of 8 and scale 1, f is
    // 0.6: slot 8, body 4.8, margin (8 - 4.8) / 2 = 1.6 on either side.
    m_stockW = m_baseStockW * m_scale;
    m_stockEntityW = m_scale * m_baseStockW * f;
    m_stockEntityMargin = (m_baseStockW - m_baseStockW * f) * 0.5 * m_scale;
    m_maxCount = slotCount(m_realw, m_stockW);
}

// Sets the widest slot zooming may reach: a base of 8 and a maximum of 24 allow scale 3. The
// current scale is not touched; the new limit counts from the next changeScale.
void LTStockDrawMO::setDynamicMaxStockW(double w)
{
    m_dynamicMaxStockW = w;
    m_dynamicScale = m_baseStockW > 0 ? w / m_baseStockW : 1;
}

// ---------------------------------------------------------------- ranges

LTStockDrawMO::ViceRange LTStockDrawMO::viceRange(int type)
{
    // The pointers lead into this object's own fields, so they must not outlive it. They are null
    // together, which is why callers test only the first.
    switch (type) {
    case 200: return {&highestMACD, &lowestMACD, &MACDOnePxPerPrice};
    case 201: return {&highestKDJ, &lowestKDJ, &KDJOnePxPerPrice};
    case 202: return {&highestRSI, &lowestRSI, &RSIOnePxPerPrice};
    case 203: return {&highestATR, &lowestATR, &ATROnePxPerPrice};
    case 204: return {&highestCCI, &lowestCCI, &CCIOnePxPerPrice};
    case 205: return {&highestBIAS, &lowestBIAS, &BIASOnePxPerPrice};
    case 206: return {&highestWR, &lowestWR, &WROnePxPerPrice};
    case 207: return {&highestARBR, &lowestARBR, &ARBROnePxPerPrice};
    case 208: return {&highestCR, &lowestCR, &CROnePxPerPrice};
    case 209: return {&highestOSC, &lowestOSC, &OSCOnePxPerPrice};
    default: return {nullptr, nullptr, nullptr};
    }
}

void LTStockDrawMO::foldMain(double v)
{
    if (!(v > 0) || !std::isfinite(v)) return;  // not yet defined for this bar
    highest = std::max(highest, v);
    lowest = std::min(lowest, v);
}

void LTStockDrawMO::foldVice(int type, double v)
{
    const ViceRange r = viceRange(type);
    // Zero and negative values count here, unlike in foldMain, because indicators such as MACD and
    // CCI swing around zero.
    if (!r.highest || !std::isfinite(v)) return;
    *r.highest = std::max(*r.highest, v);
    *r.lowest = std::min(*r.lowest, v);
}

// Widens the range of one indicator by the values of one bar. The range must have been put back to
// its starting limits before the first bar, and a code without an indicator changes nothing.
void LTStockDrawMO::compareWithType(int type, const LTStockMO& b)
{
    switch (type) {
    case 100:
        for (double v : {b.MA5, b.MA10, b.MA20, b.MA60, b.MA120, b.MA250}) foldMain(v);
        break;
    case 101:
        for (double v : {b.EMA, b.EMA2, b.EMA3, b.EMA4}) foldMain(v);
        break;
    case 102:
        for (double v : {b.MB, b.UP, b.DN}) foldMain(v);
        break;
    case 103: foldMain(b.SAR); break;
    case 104: foldMain(b.BBI); break;
    case 105:
        for (double v : {b.ENE, b.ENE_Upper, b.ENE_Lower}) foldMain(v);
        break;
    case 106:
        for (double v : {b.CDP, b.AL, b.NL, b.AH, b.NH}) foldMain(v);
        break;
    case 107:
        for (double v : {b.KC_ML, b.KC_LB, b.KC_UB}) foldMain(v);
        break;
    case 200:
        for (double v : {b.DEA, b.DIF, b.MACD}) foldVice(type, v);
        break;
    case 201:
        for (double v : {b.K, b.D, b.J}) foldVice(type, v);
        break;
    case 202:
        // RSI lies between 0 and 100 by definition, so its pane has a fixed scale that does not
        // follow the visible values. WR below is handled likewise.
        highestRSI = 100;
        lowestRSI = 0;
        break;
    case 203: foldVice(type, b.ATR); break;
    case 204: foldVice(type, b.CCI); break;
    case 205:
        for (double v : {b.BIAS_6, b.BIAS_12, b.BIAS_24}) foldVice(type, v);
        break;
    case 206:
        highestWR = 100;
        lowestWR = 0;
        break;
    case 207:
        for (double v : {b.AR, b.BR}) foldVice(type, v);
        break;
    case 208:
        for (double v : {b.CR, b.CR_M1, b.CR_M2, b.CR_M3, b.CR_M4}) foldVice(type, v);
        break;
    case 209:
        for (double v : {b.OSC, b.OSCEMA}) foldVice(type, v);
        break;
    default: break;
    }
}

void LTStockDrawMO::calculateMaxAndMin(LTStockMOSpan visible)
{
    // The time conversions index this copy later, so slot 0 there is the first bar passed here.
    currentDisplayList.assign(visible.begin(), visible.end());
    highest = -kFltMax;
    lowest = kFltMax;
    for (int type = 200; type <= 209; ++type) {
        const ViceRange r = viceRange(type);
        *r.highest = -kFltMax;
        *r.lowest = kFltMax;
    }

    for (const auto& bar : currentDisplayList) {
        if (std::isfinite(bar->highestPrice)) highest = std::max(highest, bar->highestPrice);
        if (std::isfinite(bar->lowestPrice)) lowest = std::min(lowest, bar->lowestPrice);
        compareWithType(mainTyp, *bar);
        compareWithType(viceType, *bar);
        compareWithType(viceType2, *bar);
    }
    if (highest < lowest) highest = lowest = 0;  // nothing was seen

    // Taken before the widening. A flat range has d = 0 and stays flat, so onePxPerPrice becomes
    // 0.
    unusualData = lowest == highest;
    // A tenth of the span is added at each end: 90 to 110 becomes 88 to 112, and over 240 points
    // that is 0.1 per point. d is computed once, so both ends move equally.
    const double d = (highest - lowest) * 0.1;
    highest += d;
    lowest -= d;
    onePxPerPrice = unitsPerPoint(highest - lowest, m_realh);

    for (int type = 200; type <= 209; ++type) {
        // An indicator in neither pane keeps its starting limits, so its range and labels mean
        // something only while its code is in viceType or viceType2.
        if (type != viceType && type != viceType2) continue;
        const ViceRange r = viceRange(type);
        if (*r.highest < *r.lowest) *r.highest = *r.lowest = 0;
        if (type == 200) {
            // The range is made symmetric to put zero at mid-height: values from -0.5 to 0.3 give
            // -0.5 to 0.5.
            const double m = std::max(std::fabs(highestMACD), std::fabs(lowestMACD));
            highestMACD = m;
            lowestMACD = -m;
            MACDOnePxPerPrice = unitsPerPoint(2 * m, viceH);
        } else {
            *r.onePxPerPrice = unitsPerPoint(*r.highest - *r.lowest, viceH);
        }
    }
}

// ---------------------------------------------------------------- conversions

double LTStockDrawMO::xCoordWithIdx(int i) const { return i * m_stockW + m_stockW / 2 - ol_ofx; }

int LTStockDrawMO::idxFormXCoord(double x) const
{
    // Undoes xCoordWithIdx and adds idx: x = 17 in that example gives (17 - 4 + 3) / 8 = 2, hence
    // bar idx + 2. The result is not limited to existing bars.
    return idx + int(std::trunc((x - m_stockW / 2 + ol_ofx) / m_stockW));
}

double LTStockDrawMO::timeFormXCoord(double x) const
{
    const int count = int(currentDisplayList.size());
    const int i = int(std::trunc((x - m_stockW / 2 + ol_ofx) / m_stockW));
    // Positions left of the first bar take its time, while those beyond the last visible bar land
    // on count and yield 0.
    const int j = std::min(std::max(i, 0), count);
    return j < count ? double(currentDisplayList[size_t(j)]->timeSec) : 0;
}

// Finds the visible bar that starts at the given time and returns its slot centre; -1 means no
// bars or a time before the first one.
double LTStockDrawMO::xCoordWithTime(double t, qint64 p) const
{
    const int count = int(currentDisplayList.size());
    if (count == 0) return -1;
    if (t > 1e10) t /= 1000;  // milliseconds
    const double first = double(currentDisplayList.front()->timeSec);
    if (t < first) return -1;
    int k = count - 1;
    // A first guess that assumes evenly spaced bars; without a usable period the search starts at
    // the last bar.
    if (p >= 1) k = int(std::min<double>(std::ceil((t - first) / double(p)), count - 1));
    auto timeOf = [&](int j) { return double(currentDisplayList[size_t(j)]->timeSec); };
    // Gaps between bars make the guess too high. With bars at offsets 0, 60, 180 and 240, offset
    // 180 guesses index 3 and the walk steps back to 2. If no bar is within a second, the guess
    // stands.
    if (timeOf(k) != t) {
        const int stepDir = t < timeOf(k) ? -1 : 1;
        for (int j = k; j >= 0 && j < count; j += stepDir) {
            if (std::fabs(timeOf(j) - t) < 1) {
                k = j;
                break;
            }
        }
    }
    return xCoordWithIdx(k);
}

double LTStockDrawMO::yCoordFormPrice(double p) const
{
    return onePxPerPrice == 0 ? 0 : (highest - p) / onePxPerPrice + topMargin;
}

double LTStockDrawMO::yCoordUIFormPrice(double p) const
{
    return onePxPerPrice == 0 ? 0 : (highest - p) / onePxPerPrice;
}

// The inverse of yCoordUIFormPrice, so y is measured without topMargin.
double LTStockDrawMO::priceFormYCoord(double y) const { return highest - y * onePxPerPrice; }

std::shared_ptr<CALayer> LTStockDrawMO::lineLayer(const QRectF& frame)
{
    return lineLayer(frame, DayNightThemeManager::sharedData().Line_BG());
}

std::shared_ptr<CALayer> LTStockDrawMO::lineLayer(const QRectF& frame, const QColor& color)
{
    return CALayer_LTLine::lt_lineFrame(frame, color);
}

// Rounds toward minus infinity, so -1.234 becomes -1.24.
double LTStockDrawMO::decimal2point(double v) { return double(std::floor(float(v) * 100.0f) / 100.0f); }

// ---------------------------------------------------------------- sub-pane axis labels

QString LTStockDrawMO::viceText(int type, double value) const
{
    const char* pattern = nullptr;
    switch (type) {
    case 200: case 201: case 205: case 208: pattern = "0.000"; break;
    case 202: pattern = "0"; break;
    case 203: return viceText_ATR(value);
    case 204: case 206: case 207: case 209: pattern = "0.00"; break;
    default: return QString();
    }
    return LTUtils::decimalFormat(value, QLatin1String(pattern));
}

QString LTStockDrawMO::viceText_ATR(double value) const
{
    // The choice depends on the pane's top and not on the value, so all labels of the pane show
    // the same number of decimals.
    return LTUtils::decimalFormat(value, highestATR <= 1 ? QStringLiteral("0.00000") : QStringLiteral("0.000"));
}

QString LTStockDrawMO::viceMaxText(int type, const QString&) const
{
    const std::optional<std::pair<double, double>> r = viceBounds(type);
    return r ? viceText(type, r->first) : QString();
}

QString LTStockDrawMO::viceMidText(int type, const QString&) const
{
    const std::optional<std::pair<double, double>> r = viceBounds(type);
    // For MACD the two bounds cancel out, so the middle label is zero.
    return r ? viceText(type, (r->first + r->second) / 2) : QString();
}

QString LTStockDrawMO::viceMinText(int type, const QString&) const
{
    const std::optional<std::pair<double, double>> r = viceBounds(type);
    return r ? viceText(type, r->second) : QString();
}

std::optional<std::pair<double, double>> LTStockDrawMO::viceBounds(int type) const
{
    // viceRange only hands out the addresses; nothing is written through them here.
    const ViceRange r = const_cast<LTStockDrawMO*>(this)->viceRange(type);
    if (!r.highest) return std::nullopt;
    return std::pair{*r.highest, *r.lowest};
}
