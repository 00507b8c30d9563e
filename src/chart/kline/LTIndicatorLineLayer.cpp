/*
 * Draws indicator lines, and a histogram where a row names one, from the table kRows, which holds
 * what differs between the type codes. The constructor picks the row, setFrame makes one layer per
 * line, and plan works out scale, starts and visibility for a given drawing. configData turns the
 * result of walk into layer paths; paintVisible turns it into point buffers and paints them at
 * once, over a span that lineSpan has widened. Because both routes share plan and walk, a change
 * there affects both. Neither draws before setFrame has run.
 */
#include "chart/kline/LTIndicatorLineLayer.h"

#include "chart/kline/CAShapeLayer_LTStock.h"
#include "chart/kline/KLineBatch.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"
#include "chart/kline/PixelLine.h"
#include "foundation/CAShapeLayer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

using P = LTStockParams;
using M = LTStockManager;
using V = LTStockValues;

// An absolute bar index worked out from the periods (and, for CDP, the first visible bar).
using Index = int (*)(const LTStockParams& params, int firstVisible);

// Gives an absolute bar index and ignores the first visible bar. With Offset -1 it is the bar that
// completes the first window: a period of 5 gives bar 4.
template <int LTStockParams::* N, int Offset = 0>
int period(const LTStockParams& p, int)
{
    return p.*N + Offset;
}

template <int I>
int fixedAt(const LTStockParams&, int)
{
    return I;
}

// Depends on scrolling: with first visible bar 40 it gives 41, and plan subtracts 40 again, so the
// line begins at position 1 of the visible list.
int afterFirstVisible(const LTStockParams&, int firstVisible) { return firstVisible + 1; }
// BBI_MaxN is a function, not a data member, so period cannot take it as a template argument.
int bbiStart(const LTStockParams& p, int) { return p.BBI_MaxN() - 1; }

} // namespace

// The fixed description of one indicator. Colours, switches and indexes are held as functions, so
// they are read when used: switches and periods on each plan, but colours only in setFrame, so a
// new colour shows after the next setFrame.
struct LTIndicatorLineLayer::Row {
    struct Line {
        double LTStockValues::* field;
        QColor (*colour)();
        bool (*shown)();
        Index start;      // the first bar drawn (the first visible bar when earlier)
        // The start bar itself is exempt, so a bound of start + 1 leaves out no bar: start 25 with
        // bound 26 still gives points at 25, 26 and on.
        Index skipBound;  // later bars below this index leave the line as it is
        // With threshold 59 and a maxCount of 50, the line is attached from idx 10 on, when bar 59
        // takes the last of the 50 slots.
        Index threshold;  // attached once idx > threshold - maxCount; nullptr: always attached
    };
    // What a pane range of zero units per point does.
    enum class ZeroScale {
        Middle,   // every value on the pane's middle line
        Nothing,  // nothing is drawn (MACD)
        One,      // one unit per point, and a negative scale counts as positive (OSC)
    };

    int type;
    bool mainPane;  // over the price plot (topMargin, realh), else in a sub pane (0, viceH)
    double LTStockDrawMO::* highest;
    // Data units per point, so values are divided by it; it must belong to the same scale as
    // highest.
    double LTStockDrawMO::* onePxPerPrice;
    ZeroScale zeroScale;
    bool offHides;  // a switched-off line stays attached but hidden; otherwise it is not attached
    double LTStockValues::* histogram;  // a bar per visible bar from the zero level; nullptr: none
    bool (*histogramShown)();
    // A view of one of the static tables below, not a copy. A table may hold at most kMaxLines
    // lines, because the per-line arrays have that size.
    std::span<const Line> lines;
};

// A Row worked out for one drawing: its scroll position, parameters and switches. It is computed
// anew for each draw and not stored in the layer.
struct LTIndicatorLineLayer::Plan {
    struct Line {
        bool attached = false;
        bool hidden = false;
        int start = 0;  // position in the visible list
        // An absolute bar index, unlike start, so walk compares it with mo.idx + i.
        int skipBound = 0;
    };
    Scale scale{};
    bool drawn = true;
    bool histogram = false;
    std::array<Line, kMaxLines> lines{};
};

namespace {

const LTIndicatorLineLayer::Row::Line kMA[] = {
    {&V::MA5, M::StockColor_MA_N1, M::enable_numMAN1, period<&P::numMAN1, -1>, period<&P::numMAN1, -1>, period<&P::numMAN1, -1>},
    {&V::MA10, M::StockColor_MA_N2, M::enable_numMAN2, period<&P::numMAN2, -1>, period<&P::numMAN2, -1>, period<&P::numMAN2, -1>},
    {&V::MA20, M::StockColor_MA_N3, M::enable_numMAN3, period<&P::numMAN3, -1>, period<&P::numMAN3, -1>, period<&P::numMAN3, -1>},
    {&V::MA60, M::StockColor_MA_N4, M::enable_numMAN4, period<&P::numMAN4, -1>, period<&P::numMAN4, -1>, period<&P::numMAN4, -1>},
    {&V::MA120, M::StockColor_MA_N5, M::enable_numMAN5, period<&P::numMAN5, -1>, period<&P::numMAN5, -1>, period<&P::numMAN5, -1>},
    {&V::MA250, M::StockColor_MA_N6, M::enable_numMAN6, period<&P::numMAN6, -1>, period<&P::numMAN6, -1>, period<&P::numMAN6, -1>},
};
const LTIndicatorLineLayer::Row::Line kEMA[] = {
    {&V::EMA, M::StockColor_EMAN1, M::enable_numEMAN1, period<&P::numEMAN1, -1>, period<&P::numEMAN1, -1>, period<&P::numEMAN1, -1>},
    {&V::EMA2, M::StockColor_EMAN2, M::enable_numEMAN2, period<&P::numEMAN2, -1>, period<&P::numEMAN2, -1>, period<&P::numEMAN2, -1>},
    {&V::EMA3, M::StockColor_EMAN3, M::enable_numEMAN3, period<&P::numEMAN3, -1>, period<&P::numEMAN3, -1>, period<&P::numEMAN3, -1>},
    {&V::EMA4, M::StockColor_EMAN4, M::enable_numEMAN4, period<&P::numEMAN4, -1>, period<&P::numEMAN4, -1>, period<&P::numEMAN4, -1>},
};
// The bands start one bar after the first bar that has band values.
const LTIndicatorLineLayer::Row::Line kBOLL[] = {
    {&V::UP, M::StockColor_BOLL_UP, M::enable_numBollUp, period<&P::numBollN>, period<&P::numBollN>, period<&P::numBollN>},
    {&V::MB, M::StockColor_BOLL_MB, M::enable_numBollMid, period<&P::numBollN>, period<&P::numBollN>, period<&P::numBollN>},
    {&V::DN, M::StockColor_BOLL_DN, M::enable_numBollLower, period<&P::numBollN>, period<&P::numBollN>, period<&P::numBollN>},
};
const LTIndicatorLineLayer::Row::Line kBBI[] = {
    {&V::BBI, M::StockColor_BBI, M::enable_BBI, bbiStart, bbiStart, bbiStart},
};
const LTIndicatorLineLayer::Row::Line kENE[] = {
    {&V::ENE, M::StockColor_ENE, M::enable_ENEN, period<&P::numENE, -1>, period<&P::numENE, -1>, period<&P::numENE, -1>},
    {&V::ENE_Upper, M::StockColor_ENE1, M::enable_ENEN1, period<&P::numENE, -1>, period<&P::numENE, -1>, period<&P::numENE1, -1>},
    {&V::ENE_Lower, M::StockColor_ENE2, M::enable_ENEN2, period<&P::numENE, -1>, period<&P::numENE, -1>, period<&P::numENE2, -1>},
};
// Each level comes from the bar before, so the first visible bar is never part of a line.
const LTIndicatorLineLayer::Row::Line kCDP[] = {
    {&V::CDP, M::StockColor_CDP, M::enable_CDP, afterFirstVisible, afterFirstVisible, nullptr},
    {&V::AH, M::StockColor_CDP1, M::enable_CDP1, afterFirstVisible, afterFirstVisible, nullptr},
    {&V::AL, M::StockColor_CDP2, M::enable_CDP2, afterFirstVisible, afterFirstVisible, nullptr},
    {&V::NH, M::StockColor_CDP3, M::enable_CDP3, afterFirstVisible, afterFirstVisible, nullptr},
    {&V::NL, M::StockColor_CDP4, M::enable_CDP4, afterFirstVisible, afterFirstVisible, nullptr},
};
// The starts are fixed at bars 0 and 1, while attachment still waits for a period: with numKC at
// 20, the middle line appears once bar 19 fits in the window, and then includes the earlier bars.
const LTIndicatorLineLayer::Row::Line kKC[] = {
    {&V::KC_ML, M::StockColor_KC, M::enable_KCN, fixedAt<0>, fixedAt<0>, period<&P::numKC, -1>},
    {&V::KC_UB, M::StockColor_KC1, M::enable_KCN1, fixedAt<1>, fixedAt<1>, period<&P::numKC1, -1>},
    {&V::KC_LB, M::StockColor_KC2, M::enable_KCN2, fixedAt<1>, fixedAt<1>, period<&P::numKC1, -1>},
};
// Both lines wait for numMACDN2 bars, so 26 starts them at bar 26. The histogram has no such start
// and covers every visible bar with a finite value.
const LTIndicatorLineLayer::Row::Line kMACD[] = {
    {&V::DIF, M::StockColor_MACD_DIF, M::enable_numMACDN1, period<&P::numMACDN2>, period<&P::numMACDN2>, period<&P::numMACDN2>},
    {&V::DEA, M::StockColor_MACD_DEA, M::enable_numMACDN3, period<&P::numMACDN2>, period<&P::numMACDN2>, period<&P::numMACDN2>},
};
const LTIndicatorLineLayer::Row::Line kKDJ[] = {
    {&V::K, M::StockColor_KDJ_K, M::numKDJN1_enable, period<&P::numKDJN1, -1>, period<&P::numKDJN1, -1>, period<&P::numKDJN1, -1>},
    {&V::D, M::StockColor_KDJ_D, M::numKDJN2_enable, period<&P::numKDJN1, -1>, period<&P::numKDJN1, -1>, period<&P::numKDJN1, -1>},
    {&V::J, M::StockColor_KDJ_J, M::numKDJN3_enable, period<&P::numKDJN1, -1>, period<&P::numKDJN1, -1>, period<&P::numKDJN1, -1>},
};
// The period is used without the -1, so a period of 6 starts at bar 6, not at bar 5.
const LTIndicatorLineLayer::Row::Line kRSI[] = {
    {&V::RSI1, M::StockColor_RSI1, M::enable_numRSIN1, period<&P::numRSIN1>, period<&P::numRSIN1>, period<&P::numRSIN1>},
    {&V::RSI2, M::StockColor_RSI2, M::enable_numRSIN2, period<&P::numRSIN2>, period<&P::numRSIN2>, period<&P::numRSIN2>},
    {&V::RSI3, M::StockColor_RSI3, M::enable_numRSIN3, period<&P::numRSIN3>, period<&P::numRSIN3>, period<&P::numRSIN3>},
};
const LTIndicatorLineLayer::Row::Line kATR[] = {
    {&V::ATR, M::StockColor_ATR, M::numATRN_enable, period<&P::numATRN, -1>, period<&P::numATRN, -1>, period<&P::numATRN, -1>},
};
const LTIndicatorLineLayer::Row::Line kCCI[] = {
    {&V::CCI, M::StockColor_CCI, M::numCCIN_enable, period<&P::numCCIN, -1>, period<&P::numCCIN, -1>, period<&P::numCCIN, -1>},
};
const LTIndicatorLineLayer::Row::Line kBIAS[] = {
    {&V::BIAS_6, M::StockColor_numBIASN1, M::enable_numBIASN1, period<&P::numBIASN1, -1>, period<&P::numBIASN1, -1>, period<&P::numBIASN1, -1>},
    {&V::BIAS_12, M::StockColor_numBIASN2, M::enable_numBIASN2, period<&P::numBIASN2, -1>, period<&P::numBIASN2, -1>, period<&P::numBIASN2, -1>},
    {&V::BIAS_24, M::StockColor_numBIASN3, M::enable_numBIASN3, period<&P::numBIASN3, -1>, period<&P::numBIASN3, -1>, period<&P::numBIASN3, -1>},
};
const LTIndicatorLineLayer::Row::Line kWR[] = {
    {&V::WR, M::StockColor_WR, M::enable_numWRN, period<&P::numWRN, -1>, period<&P::numWRN, -1>, period<&P::numWRN, -1>},
    {&V::WR2, M::StockColor_WR2, M::enable_numWRN2, period<&P::numWRN2, -1>, period<&P::numWRN2, -1>, period<&P::numWRN2, -1>},
};
// The threshold lies one bar after the start: with numARBR at 26 the line starts at bar 25 but is
// attached only once bar 26 fits in the window.
const LTIndicatorLineLayer::Row::Line kARBR[] = {
    {&V::AR, M::StockColor_ARBR, M::enable_ARBR, period<&P::numARBR, -1>, period<&P::numARBR>, period<&P::numARBR>},
    {&V::BR, M::StockColor_ARBR1, M::enable_ARBR1, period<&P::numARBR, -1>, period<&P::numARBR>, period<&P::numARBR>},
};
const LTIndicatorLineLayer::Row::Line kCR[] = {
    {&V::CR, M::StockColor_CR, M::enable_CR, period<&P::numCR, -1>, period<&P::numCR>, period<&P::numCR>},
    {&V::CR_M1, M::StockColor_CR1, M::enable_CR1, period<&P::numCR1, -1>, period<&P::numCR1>, period<&P::numCR1>},
    {&V::CR_M2, M::StockColor_CR2, M::enable_CR2, period<&P::numCR2, -1>, period<&P::numCR2>, period<&P::numCR2>},
    {&V::CR_M3, M::StockColor_CR3, M::enable_CR3, period<&P::numCR3, -1>, period<&P::numCR3>, period<&P::numCR3>},
    {&V::CR_M4, M::StockColor_CR4, M::enable_CR4, period<&P::numCR4, -1>, period<&P::numCR4>, period<&P::numCR4>},
};
// The average starts at its first value, one bar after the oscillator's.
const LTIndicatorLineLayer::Row::Line kOSC[] = {
    {&V::OSC, M::StockColor_OSC, M::enable_OSC, period<&P::numOSC, -1>, period<&P::numOSC>, period<&P::numOSC>},
    {&V::OSCEMA, M::StockColor_OSC1, M::enable_OSC1, period<&P::numOSC>, period<&P::numOSC>, period<&P::numOSC>},
};

using D = LTStockDrawMO;
using Row = LTIndicatorLineLayer::Row;
using ZeroScale = Row::ZeroScale;

// One row per type code; the lookup takes the first match, so codes must stay unique. The first
// row is also the fallback for an unknown code. In each row, highest and the units per point must
// come from the same indicator.
const Row kRows[] = {
    {100, true, &D::highest, &D::onePxPerPrice, ZeroScale::Middle, true, nullptr, nullptr, kMA},
    {101, true, &D::highest, &D::onePxPerPrice, ZeroScale::Middle, false, nullptr, nullptr, kEMA},
    {102, true, &D::highest, &D::onePxPerPrice, ZeroScale::Middle, false, nullptr, nullptr, kBOLL},
    {104, true, &D::highest, &D::onePxPerPrice, ZeroScale::Middle, false, nullptr, nullptr, kBBI},
    {105, true, &D::highest, &D::onePxPerPrice, ZeroScale::Middle, false, nullptr, nullptr, kENE},
    {106, true, &D::highest, &D::onePxPerPrice, ZeroScale::Middle, true, nullptr, nullptr, kCDP},
    {107, true, &D::highest, &D::onePxPerPrice, ZeroScale::Middle, false, nullptr, nullptr, kKC},
    {200, false, &D::highestMACD, &D::MACDOnePxPerPrice, ZeroScale::Nothing, false, &V::MACD, M::enable_numMACDN2, kMACD},
    {201, false, &D::highestKDJ, &D::KDJOnePxPerPrice, ZeroScale::Middle, false, nullptr, nullptr, kKDJ},
    {202, false, &D::highestRSI, &D::RSIOnePxPerPrice, ZeroScale::Middle, false, nullptr, nullptr, kRSI},
    {203, false, &D::highestATR, &D::ATROnePxPerPrice, ZeroScale::Middle, false, nullptr, nullptr, kATR},
    {204, false, &D::highestCCI, &D::CCIOnePxPerPrice, ZeroScale::Middle, false, nullptr, nullptr, kCCI},
    {205, false, &D::highestBIAS, &D::BIASOnePxPerPrice, ZeroScale::Middle, false, nullptr, nullptr, kBIAS},
    {206, false, &D::highestWR, &D::WROnePxPerPrice, ZeroScale::Middle, false, nullptr, nullptr, kWR},
    {207, false, &D::highestARBR, &D::ARBROnePxPerPrice, ZeroScale::Middle, false, nullptr, nullptr, kARBR},
    {208, false, &D::highestCR, &D::CROnePxPerPrice, ZeroScale::Middle, false, nullptr, nullptr, kCR},
    {209, false, &D::highestOSC, &D::OSCOnePxPerPrice, ZeroScale::One, false, nullptr, nullptr, kOSC},
};

const Row& rowOf(int type)
{
    // An unknown code stops a debug build at the assertion; with assertions off it gets the first
    // row, so the reference returned is valid either way.
    const auto it = std::find_if(std::begin(kRows), std::end(kRows), [type](const Row& r) { return r.type == type; });
    Q_ASSERT(it != std::end(kRows));
    return it != std::end(kRows) ? *it : kRows[0];
}

// The histogram bar of one value in its slot's own coordinates: from the zero level, up for a
// positive value and down for a negative one.
QRectF columnRect(const LTStockDrawMO& mo, double top, double unitsPerPoint, double value)
{
    // The negative height makes a positive value rise. With top 2 and 0.05 units per point the
    // zero level is y = 40; a value of 1 gives height -20, covering 20 to 40, and -1 covers 40 to
    // 60.
    const double w = mo.stockW(), e = mo.stockEntityW();
    return QRectF((w - e) / 2, top / unitsPerPoint, e, -value / unitsPerPoint);
}

} // namespace

// The row is static, so the pointer stays valid for the life of the layer.
LTIndicatorLineLayer::LTIndicatorLineLayer(int type) : m_row(&rowOf(type)) {}

void LTIndicatorLineLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    // The drawing objects of an earlier frame go with it, so only the new ones are ever shown.
    for (auto& line : m_lines)
        if (line) line->removeFromSuperlayer();
    for (const auto& bar : m_histogram) bar->removeFromSuperlayer();
    m_histogram.clear();
    // Only as many entries are filled as the row has lines. The first one doubles as the sign that
    // setFrame has run, which configData and paintVisible check.
    for (size_t k = 0; k < m_row->lines.size(); ++k) m_lines[k] = createLayer(m_row->lines[k].colour());
}

// Reads the switches and parameters as they are now, so both drawing routes follow a changed
// setting on their next call without a new setFrame.
LTIndicatorLineLayer::Plan LTIndicatorLineLayer::plan(const LTStockDrawMO& mo) const
{
    const Row& row = *m_row;
    Plan plan;
    double units = mo.*row.onePxPerPrice;
    // Histogram bars are divided by the units, so a zero or non-finite range has to stop here. The
    // plan returned has no line attached and no histogram.
    if (row.zeroScale == Row::ZeroScale::Nothing && (units == 0 || !std::isfinite(units))) {
        plan.drawn = false;
        return plan;
    }
    // Keeps the division defined and the direction upright: 0 becomes 1 and -0.5 becomes 0.5.
    if (row.zeroScale == Row::ZeroScale::One) units = units == 0 ? 1.0 : std::fabs(units);
    // The third value is the pane's middle, used for rows whose zero range puts every value there;
    // their zero units are passed on unchanged.
    plan.scale = Scale{mo.*row.highest, units, row.mainPane ? mo.realh() / 2 : mo.viceH / 2};
    // The pointer is tested first, because rows without a histogram have no switch function to
    // call.
    plan.histogram = row.histogram && row.histogramShown();

    const LTStockParams& p = LTStockManager::currentParams();
    for (size_t k = 0; k < row.lines.size(); ++k) {
        const Row::Line& line = row.lines[k];
        const bool shown = line.shown();
        const bool reached = !line.threshold || reaches(mo, line.threshold(p, mo.idx));
        Plan::Line& out = plan.lines[k];
        // A switched-off line with offHides is attached and hidden; without offHides it is not
        // attached. Either way it must have reached its threshold.
        out.attached = (shown || row.offHides) && reached;
        out.hidden = row.offHides && !shown;
        // Turns the absolute index into a list position: start 59 with idx 40 gives 19, while idx
        // 100 would give -41 and is raised to 0.
        out.start = std::max(0, line.start(p, mo.idx) - mo.idx);
        out.skipBound = line.skipBound(p, mo.idx);
    }
    return plan;
}

// A polyline cut exactly at the span would lose the segments that cross its edges. The span is
// therefore widened until each attached line has a point on both sides, or there are no more bars
// to look at.
LTBaseLineLayer::BarSpan LTIndicatorLineLayer::lineSpan(const LTStockDrawMO& mo, const Plan& plan, BarSpan span) const
{
    const Row& row = *m_row;
    const auto& visible = mo.currentDisplayList;
    const int count = int(visible.size());
    const BarSpan asked = span.clamped(count);
    if (asked.empty() || asked.whole(count)) return asked;
    BarSpan out = asked.widened(2, count);
    // The lines share one span that only grows, so a line with a long gap widens it for all the
    // others too.
    for (size_t k = 0; k < row.lines.size(); ++k) {
        const Plan::Line& line = plan.lines[k];
        if (!line.attached) continue;
        // The walk's own rule for whether bar i gives line k a point.
        auto hasPoint = [&](int i) {
            // Must stay the same test as in walk; if the two differ, the search can stop at a bar
            // that gives the line no point.
            if (i < line.start || (i != line.start && mo.idx + i < line.skipBound)) return false;
            return std::isfinite(plan.scale.y((*visible[size_t(i)]).*row.lines[k].field));
        };
        // Before the span: the line's last point there (none lies before the line's start).
        bool found = false;
        // Any point in the widened part will do. With the span at 50 and out.from at 48, a line
        // without finite values from 45 to 49 moves out.from down to 44.
        for (int i = out.from; i < asked.from && !found; ++i) found = hasPoint(i);
        while (!found && out.from > std::max(0, line.start)) found = hasPoint(--out.from);
        // After the span: its first point there.
        found = false;
        for (int i = asked.to; i < out.to && !found; ++i) found = hasPoint(i);
        while (!found && out.to < count) found = hasPoint(out.to++);
    }
    return out;
}

// One pass over the bars of the span for every line and the histogram. A line gets its points from
// its start on, skipping later bars below its skip bound; a value that maps to no number is left out.
template <class OnPoint, class OnColumn>
void LTIndicatorLineLayer::walk(const LTStockDrawMO& mo, const Plan& plan, BarSpan span, OnPoint&& onPoint,
                                OnColumn&& onColumn) const
{
    const Row& row = *m_row;
    // The attached lines are gathered once, so that the inner loop does not test the others again
    // at each bar.
    std::array<size_t, kMaxLines> active{};
    size_t count = 0;
    for (size_t k = 0; k < row.lines.size(); ++k)
        if (plan.lines[k].attached) active[count++] = k;
    const double w = mo.stockW();
    const auto& visible = mo.currentDisplayList;
    span = span.clamped(int(visible.size()));
    for (int i = span.from; i < span.to; ++i) {
        const LTStockMO& bar = *visible[size_t(i)];
        const int n = mo.idx + i;
        // The histogram is handled before the line rules, so it depends on no line's start or
        // switch.
        if (plan.histogram) {
            const double value = bar.*row.histogram;
            if (std::isfinite(value)) onColumn(n, value);
        }
        // The centre of the slot, counted from bar 0 and not from the first visible bar: bar 100
        // with 8-point slots gives 804. Scrolling is not taken off here.
        const double x = n * w + w / 2;
        for (size_t j = 0; j < count; ++j) {
            const size_t k = active[j];
            const Plan::Line& line = plan.lines[k];
            if (i < line.start || (i != line.start && n < line.skipBound)) continue;
            const double y = plan.scale.y(bar.*row.lines[k].field);
            if (std::isfinite(y)) onPoint(k, QPointF(x, y));
        }
    }
}

// Rebuilds the layers for a new drawing. Old lines and bars are detached before the plan is known,
// so a plan that draws nothing leaves no earlier picture behind.
void LTIndicatorLineLayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !m_lines[0]) return;
    const LTStockDrawMO& mo = *drawMO;
    const Row& row = *m_row;
    const QRectF plot = row.mainPane ? QRectF(0, mo.topMargin, frame().width(), mo.realh())
                                     : QRectF(0, 0, frame().width(), mo.viceH);
    for (size_t k = 0; k < row.lines.size(); ++k) {
        m_lines[k]->setFrame(plot);
        m_lines[k]->removeFromSuperlayer();
    }
    list = mo.currentDisplayList;
    for (const auto& bar : m_histogram) bar->removeFromSuperlayer();
    m_histogram.clear();
    // The this-> is needed: a plain plan(mo) would refer to the variable being declared.
    const Plan plan = this->plan(mo);
    if (!plan.drawn) return;

    std::array<QPainterPath, kMaxLines> paths;
    const KLineBatch::Palette tones = plan.histogram ? KLineBatch::palette() : KLineBatch::Palette{};
    std::vector<std::shared_ptr<CAShapeLayer>> bars;
    if (plan.histogram) bars.reserve(mo.currentDisplayList.size());
    walk(
        mo, plan, {},
        [&](size_t k, const QPointF& point) {
            // An empty QPainterPath starts lines at the origin, so the first point has to be a
            // move. A value left out by walk makes no gap; the line joins its neighbours directly.
            if (paths[k].elementCount() == 0) paths[k].moveTo(point);
            else paths[k].lineTo(point);
        },
        [&](int n, double value) {
            QPainterPath path;
            path.addRect(columnRect(mo, plan.scale.top, plan.scale.unitsPerPoint, value));
            // The rectangle is in slot coordinates and the layer's frame moves it into place: bar
            // 100 with 8-point slots puts the frame at x = 800.
            auto bar = CAShapeLayer_LTStock::KLineLayer(QRectF(n * mo.stockW(), 0, mo.stockW(), mo.viceH), path,
                                                        value > 0 ? tones[KLineBatch::Rise] : tones[KLineBatch::Fall]);
            insertSublayer(bar, 0);  // below the lines
            bars.push_back(std::move(bar));
        });
    // Kept so that the next configData or setFrame can detach these bars.
    m_histogram = std::move(bars);
    for (size_t k = 0; k < row.lines.size(); ++k) {
        // Set in both directions, so a line that was hidden comes back when its switch is turned
        // on. Other rows leave the hidden state alone.
        if (row.offHides) m_lines[k]->setHidden(plan.lines[k].hidden);
        if (plan.lines[k].attached) addLayer(m_lines[k], paths[k]);
    }
}

// Paints straight from the data and changes no layer; the line layers serve only as the source of
// colour, width and join. It therefore needs setFrame but not configData.
void LTIndicatorLineLayer::paintVisible(QPainter& painter, const LTStockDrawMO& mo, BarSpan span) const
{
    if (!m_lines[0]) return;
    Plan plan = this->plan(mo);
    if (!plan.drawn) return;
    for (size_t k = 0; k < m_row->lines.size(); ++k) {
        Plan::Line& line = plan.lines[k];
        // There is no layer tree to honour the hidden flag here, so hidden lines are dropped
        // before lineSpan and walk spend time on them.
        line.attached = line.attached && !line.hidden;
    }
    const BarSpan walked = lineSpan(mo, plan, span);
    // The widened length is the most points one line can get, so the buffers need not grow during
    // the walk.
    const size_t visible = size_t(walked.to - walked.from);
    std::array<std::vector<QPointF>, kMaxLines> points;
    for (size_t k = 0; k < m_row->lines.size(); ++k)
        if (plan.lines[k].attached) points[k].reserve(visible);
    KLineBatch columns;
    if (plan.histogram) columns.reserve(visible);
    walk(
        mo, plan, walked, [&](size_t k, const QPointF& point) { points[k].push_back(point); },
        [&](int n, double value) {
            const QRectF rect = columnRect(mo, plan.scale.top, plan.scale.unitsPerPoint, value);
            // Filled and outlined in one colour: it all fills.
            columns.addFilledRect(value > 0 ? KLineBatch::Rise : KLineBatch::Fall,
                                  KLineBatch::withOutline(rect.translated(n * mo.stockW(), 0), 1));
        });

    painter.save();
    // Painted first, so the lines lie on top, and before the shift by topMargin, so a row with a
    // histogram has to be a sub-pane row, as the MACD row is.
    if (plan.histogram) columns.paint(painter, KLineBatch::palette(), 1);
    if (m_row->mainPane) painter.translate(0, mo.topMargin);
    painter.setBrush(Qt::NoBrush);
    // One-point polylines are drawn aliased: an antialiased line of a few thousand points costs
    // Qt's raster engine several times as much (it blends every other pixel on its own), which a
    // chart repainted on every tick cannot afford.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (size_t k = 0; k < m_row->lines.size(); ++k) {
        const CAShapeLayer& line = *m_lines[k];
        const QColor colour = line.strokeColor();
        // A single point makes no segment, and an invalid or fully transparent colour would leave
        // no mark.
        if (points[k].size() < 2 || !colour.isValid() || colour.alpha() == 0) continue;
        const QPen pen(colour, line.lineWidth(), Qt::SolidLine, Qt::FlatCap, line.lineJoin());
        // Straight into the image where that is safe (see PixelLine), else through Qt.
        PixelLine::drawPolyline(painter, pen, points[k].data(), int(points[k].size()));
    }
    // Undoes the shift, the brush and the render hint, so the caller's painter is as it was.
    painter.restore();
}
