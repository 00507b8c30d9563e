// The quick chart's order marks: the entry point of every open order of the shown product on the
// bar it was opened in, and its take-profit and stop-loss lines across the plot.
#include "quick/ChartView_Q.h"

#include "chart/kline/LTStockDrawMO.h"
#include "model/HoldMO.h"
#include "model/LTUser.h"
#include "model/ProductMO.h"
#include "quick/HoldPoint_Q.h"
#include "quick/LineTip_Q.h"
#include "quick/QPublicData.h"

#include <QSet>

#include <algorithm>

namespace {
constexpr double kPointH = 18, kTipH = 15;
} // namespace

bool ChartView_Q::canDrawSetLines() const { return m_drawMO->highest > 0.00001 && !m_drawMO->currentDisplayList.empty(); }

HoldPoint_Q* ChartView_Q::lineTip_cz(const QString& id) const { return m_czMarks.value(id).data(); }
LineTip_Q* ChartView_Q::lineTip_zy(const QString& id) const { return m_zyMarks.value(id).data(); }
LineTip_Q* ChartView_Q::lineTip_zs(const QString& id) const { return m_zsMarks.value(id).data(); }

// Returns the centre of the bar holding the order's opening moment, counted from the oldest bar.
// createTime is in milliseconds, while s and the bar times are in seconds. With 60 s bars ending
// at 60, 120 and 180 and t = 75, the first start after t is 120 (index 2), so i = 1 and a bar
// width of 8 gives x = 12. An empty list yields index 0.
double ChartView_Q::linePointXFormMO(const HoldMO& hold) const
{
    const double w = m_drawMO->stockW();
    const qint64 s = intervalSeconds().toLongLong();
    const qint64 t = qint64(hold.createTime.toDouble() / 1000);
    // The newest bar whose period started at or before the opening time (bars are oldest first);
    // an order older than every loaded bar sits on the oldest one.
    const auto it = std::upper_bound(m_list.begin(), m_list.end(), t,
                                     [s](qint64 v, const std::shared_ptr<LTStockMO>& b) { return v < b->entimeSec - s; });
    const int i = std::max(0, int(it - m_list.begin()) - 1);
    return w * i + w / 2;
}

void ChartView_Q::czx_showHoldLines()
{
    // Without bars there is no price scale to place anything on, so marks already standing are
    // left as they are.
    if (!LTUser::hasLogin() || !canDrawSetLines()) return;
    const auto holds = holdsShown();
    QSet<QString> open;
    for (const auto& h : holds) open.insert(h->ID);
    // m_holdLineIds still holds the ids of the previous pass. Comparing it with the open orders
    // finds the closed ones, so this must run before the list is cleared and refilled.
    for (const QString& id : std::as_const(m_holdLineIds))
        if (!open.contains(id)) removeMarks(id);
    m_holdLineIds.clear();
    if (!m_showHold && !m_showTP && !m_showSL) return;
    for (const auto& h : holds) {
        m_holdLineIds << h->ID;
        if (m_showHold) configShowLine_CZ(h);
        if (m_showTP) configShowLine_ZY(h, true);
        if (m_showSL) configShowLine_ZY(h, false);
    }
}

void ChartView_Q::configShowLine_CZ(const std::shared_ptr<HoldMO>& h)
{
    const double price = priceValue(h->createPrice);
    if (price <= 0) {
        // An entry price that is no number has no place on the chart.
        if (HoldPoint_Q* mark = lineTip_cz(h->ID)) delete mark;
        return;
    }
    // Centres the mark on its price, then shifts it by 2 either way, so two orders of opposite
    // type at one price stand 4 apart. For a price at y = 100 the top edge is toolBarH + 93 for
    // buyType 1 and toolBarH + 89 otherwise.
    const double y = toolBarH + m_drawMO->yCoordFormPrice(price) - kPointH / 2 + (h->buyType == 1 ? 2 : -2);
    const double x = linePointXFormMO(*h);
    HoldPoint_Q* mark = lineTip_cz(h->ID);
    if (!mark) {
        mark = new HoldPoint_Q(QRectF(x, y, kPointH, kPointH), m_docView);
        mark->setObjectName(h->oid_fmt_cz());
        // The mark keeps this callback, so it holds a guarded pointer and does nothing once the
        // chart is gone.
        QPointer<ChartView_Q> self(this);
        auto block = [self](bool state, const std::shared_ptr<HoldMO>& hold, uint) {
            if (self) self->changeState(state, hold);
        };
        mark->setClickLineBlock(block);
        mark->setExpandBlock(block);
        m_czMarks.insert(h->ID, mark);
        mark->show();
    }
    // Runs for new and reused marks alike: the scale and the bar index can change between passes,
    // and so can the order's data.
    mark->configFrame(QRectF(x, y, kPointH, kPointH));
    mark->setHoldMO(h);
}

void ChartView_Q::configShowLine_ZY(const std::shared_ptr<HoldMO>& h, bool profit)
{
    // A reference, so that the insert below reaches the member map and not a copy.
    auto& marks = profit ? m_zyMarks : m_zsMarks;
    const double price = priceValue(profit ? h->stopProfitPrice : h->stopLossPrice);
    if (price <= 0) {
        // No stop of this kind set (or no number): no line.
        if (LineTip_Q* tip = marks.value(h->ID)) delete tip;
        return;
    }
    // Spans the whole plot from its left edge, since a stop price belongs to no particular bar;
    // only y depends on the order.
    const QRectF frame(0, toolBarH + m_drawMO->yCoordFormPrice(price) - kTipH / 2, plotWidth(), kTipH);
    LineTip_Q* tip = marks.value(h->ID);
    if (!tip) {
        tip = new LineTip_Q(frame, this);
        tip->setObjectName(profit ? h->oid_fmt_zy() : h->oid_fmt_zs());
        // Behind the floating data tip and the crosshair.
        tip->stackUnder(m_crossHLine);
        QPointer<ChartView_Q> self(this);
        tip->setClickLineBlock([self](bool state, const std::shared_ptr<HoldMO>& hold, uint) {
            if (self) self->changeState(state, hold);
        });
        marks.insert(h->ID, tip);
        tip->show();
    }
    tip->configFrame(frame);
    tip->setTipTyp(profit ? 0 : 1);
    tip->setHoldMO(h);
}

void ChartView_Q::removeMarks(const QString& id)
{
    // take() gives a null pointer for an id with no entry and deleting null does nothing, so an
    // order may lack some of its three marks.
    delete m_czMarks.take(id).data();
    delete m_zyMarks.take(id).data();
    delete m_zsMarks.take(id).data();
}

void ChartView_Q::czx_removeHoldLines()
{
    // Deletes the widgets first and clears the maps afterwards; the loops read the maps without
    // changing them.
    for (auto* marks : {&m_zyMarks, &m_zsMarks})
        for (const auto& tip : std::as_const(*marks)) delete tip.data();
    for (const auto& mark : std::as_const(m_czMarks)) delete mark.data();
    m_czMarks.clear();
    m_zyMarks.clear();
    m_zsMarks.clear();
    m_holdLineIds.clear();
}

// Takes down one kind of line only. The id list stays, because the same orders may still have
// other marks.
void ChartView_Q::czx_removeLines_zy()
{
    for (const auto& tip : std::as_const(m_zyMarks)) delete tip.data();
    m_zyMarks.clear();
}

void ChartView_Q::czx_removeLines_zs()
{
    for (const auto& tip : std::as_const(m_zsMarks)) delete tip.data();
    m_zsMarks.clear();
}

// The click callbacks of an order's entry mark and both its lines end here, so touching one lights
// or dims all three. Turning an order on dims the others; turning it off leaves them alone.
void ChartView_Q::changeState(bool state, const std::shared_ptr<HoldMO>& hold)
{
    if (!hold) return;
    if (HoldPoint_Q* mark = lineTip_cz(hold->ID)) mark->setShowHighlight(state);
    if (LineTip_Q* tip = lineTip_zy(hold->ID)) tip->setShowHighlight(state);
    if (LineTip_Q* tip = lineTip_zs(hold->ID)) tip->setShowHighlight(state);
    if (state) showNoramlHoldLinesExcept(hold->ID);
}

void ChartView_Q::showNoramlHoldLinesExcept(const QString& id)
{
    if (!LTUser::hasLogin()) return;
    for (const auto& h : holdsShown()) {
        if (h->ID == id) continue;
        if (HoldPoint_Q* mark = lineTip_cz(h->ID)) mark->setShowHighlight(false);
        if (LineTip_Q* tip = lineTip_zy(h->ID)) tip->setShowHighlight(false);
        if (LineTip_Q* tip = lineTip_zs(h->ID)) tip->setShowHighlight(false);
    }
}

void ChartView_Q::showNoramlHoldLines() { showNoramlHoldLinesExcept(QString()); }

// First expands each marked order by its own willClose result, then lets one of the closing orders
// win. With closing orders A, B and C whose changes are 5, -3 and 0, the loop ends on B: A and C
// collapse and lose their highlight. If each change is 0, none stays expanded.
void ChartView_Q::checkHoldPointClose(const QString& price)
{
    QList<std::shared_ptr<HoldMO>> closing;
    for (const auto& h : QPublicData::sharedData().holds_Q) {
        HoldPoint_Q* mark = h ? lineTip_cz(h->ID) : nullptr;
        // holds_Q may contain orders with no entry mark on this chart; they must not compete for
        // the selection.
        if (!mark) continue;
        const bool c = h->willClose(price);
        mark->setExpandPoint(c);
        if (c) closing << h;
    }
    // Of the orders close to their stops only the last one with a change stays expanded.
    QString sel;
    for (const auto& h : std::as_const(closing))
        if (h->changePoint.toDouble() != 0) sel = h->ID;
    for (const auto& h : std::as_const(closing)) {
        const bool s = h->ID == sel;
        if (HoldPoint_Q* mark = lineTip_cz(h->ID)) {
            mark->setExpandPoint(s);
            mark->setShowHighlight(s);
        }
        if (LineTip_Q* tip = lineTip_zy(h->ID)) tip->setShowHighlight(s);
        if (LineTip_Q* tip = lineTip_zs(h->ID)) tip->setShowHighlight(s);
    }
}

// Judges each order by its own current price and picks no winner, so several marks can be expanded
// at once.
void ChartView_Q::checkHoldPointClose()
{
    for (const auto& h : QPublicData::sharedData().holds_Q)
        if (HoldPoint_Q* mark = h ? lineTip_cz(h->ID) : nullptr) mark->setExpandPoint(h->willClose(h->currentPrice));
}
