// The chart view's window onto its history: zoom, scrolling, following the newest bar and the
// redraw of the visible slice.
#include "chart/view/LTChartView.h"

#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/ChartScroll.h"
#include "chart/view/IntervalMask.h"
#include "chart/view/LTKLineDocumentView.h"
#include "chart/view/LTStockPriceView.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "ui/LTBaseScView.h"

#include <QCursor>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {
// The lowest zoom rate, shared by the zoom steps, the pinch and configStockRate.
constexpr double kMinRate = 0.3;
// One notch of a mouse wheel (120 units) scrolls this many bars sideways.
constexpr double kBarsPerNotch = 3;
using ChartScroll::wholeBars;
} // namespace

void LTChartView::zoomAction(bool zoomIn)
{
    // The step is picked from the rate before the change: 3.5 goes out to 2.5, while 2.5 goes out
    // to 2.4.
    const double step = rate > 3 ? 1.0 : 0.1;
    if (zoomIn) {
        rate = std::min(rate + step, m_drawMO->dynamicScale());
        configStockRate(rate);
        TrackManager::track(QStringLiteral("1_2_12"));
    } else {
        rate = std::max(kMinRate, rate - step);
        configStockRate(rate);
        TrackManager::track(QStringLiteral("1_2_13"));
    }
}

// Pinch gestures and Ctrl+wheel both end here, with m as the change in magnification.
void LTChartView::magnify(double m)
{
    rate = ChartScroll::pinchedScale(rate, m, kMinRate, m_drawMO->dynamicScale());
    configStockRate(rate);
}

void LTChartView::configStockRate(double r)
{
    // For chart style 2 the direction is told from r against the scale still held by m_drawMO, so
    // this has to come before calculateScale changes it. An r equal to that scale counts as
    // zooming out, except at 3.0.
    if (chartStyle == 2) {
        const double s = m_drawMO->scale();
        const bool in = r > s || (r == s && s == 3.0);
        TrackManager::track(in ? QStringLiteral("8_2_13") : QStringLiteral("8_2_14"));
    }
    // Sets the member as well as the argument, so that the next zoom step starts from the limit.
    if (r < kMinRate) rate = r = kMinRate;
    LTPublicData::sharedData().kline_scale = r;
    calculateScale(r);
}

bool LTChartView::check_kline_showingEndList() const
{
    // The view is at the end when the last slice has fewer bars than the width could hold. With vw
    // 800 and bars 8 wide the limit is 101, so 100 bars or fewer count as the end. A bar width
    // that is not positive also counts as the end.
    const double w = m_drawMO->stockW();
    if (!(w > 0)) return true;
    return double(m_drawMO->currentDisplayList.size()) < std::trunc(vw / w + 1);
}

void LTChartView::calculateScale(double r)
{
    // At the end of the list the zoom keeps the newest bar in view: reloadKLine sees
    // needScrollToEnd and works out the offset.
    if (check_kline_showingEndList()) {
        m_drawMO->changeScale(r);
        needScrollToEnd = true;
    } else {
        // Elsewhere the bar at the middle stays in the middle. The middle bar must be read with
        // the old bar width, before changeScale. With offset 1000, realw 800 and width 10 it is
        // bar 140; at width 20 half the view holds 20 bars, so idx becomes 120.
        const double o = m_offsetX;
        const double half = m_drawMO->realw() / 2;
        const int c = int(wholeBars(o + half, m_drawMO->stockW()));
        m_drawMO->changeScale(r);
        m_drawMO->idx = std::max(0, c - int(std::trunc(half / m_drawMO->stockW())));
        // The document is resized first so that the new offset is within it.
        m_documentW = std::max(vw, double(list.size()) * m_drawMO->stockW() + srm);
        scrollToOffsetX(m_drawMO->xCoordWithIdx(m_drawMO->idx));
    }
    reloadKLine();
    zoom_frame_intervalMask();
    reloadCross();
}

void LTChartView::scrollBoundsDidChange(double x)
{
    kLineScroll(x);
    // The left edge is the oldest loaded bar, so arriving there asks for more history.
    if (x <= 0) checkLoadMore();
}

void LTChartView::calculate_ol_ofx(double x)
{
    const double w = m_drawMO->stockW();
    // The part of the first visible bar that is scrolled off to the left: offset 25 with bars 10
    // wide gives 5. The result is kept from going below zero should wholeBars round up.
    ol_ofx = x <= 0 || !(w > 0) ? 0 : std::max(0.0, x - wholeBars(x, w) * w);
    m_drawMO->ol_ofx = ol_ofx;
}

void LTChartView::kLineScroll(double x)
{
    calculate_ol_ofx(x);
    const double w = m_drawMO->stockW();
    // The clamp comes before the cast because a double beyond the range of int has no defined
    // conversion. An index outside the list then falls back to 0.
    int i = w > 0 ? int(std::clamp(x > 0 ? wholeBars(x, w) : std::trunc(x / w), -1.0, 1e9)) : 0;
    if (i < 0 || i >= listCount) i = 0;
    m_drawMO->idx = i;
    showCurrentDisplayList(m_drawMO->maxCount());
}

// Moves the window and redraws it through scrollBoundsDidChange. An offset that clamps to the
// current one returns early, so nothing is redrawn and no history is requested.
void LTChartView::applyContentOffset(double x)
{
    const double viewW = m_docView ? m_docView->width() : vw;
    const double clamped = std::clamp(x, 0.0, std::max(0.0, m_documentW - viewW));
    if (clamped == m_offsetX) return;
    m_offsetX = clamped;
    QScrollBar* bar = m_scView->horizontalScrollBar();
    // Signals are blocked so that the bar does not report this change as a scroll of its own. The
    // bar holds whole pixels, while m_offsetX keeps the fraction.
    const QSignalBlocker block(bar);
    bar->setRange(0, int(std::max(0.0, std::ceil(m_documentW - viewW))));
    bar->setValue(int(std::lround(m_offsetX)));
    scrollBoundsDidChange(m_offsetX);
}

void LTChartView::scrollToOffsetX(double x)
{
    const double w = m_drawMO->stockW();
    // While autoForwardMoveAUnit is set, the offset snaps down to a bar's left edge: 127 with bars
    // 10 wide becomes 120.
    if (autoForwardMoveAUnit && w > 0) x = w * wholeBars(std::max(0.0, x), w);
    applyContentOffset(x);
}

int LTChartView::maxIdx() const
{
    // The first index that still fills the window: 500 bars with room for 80 give 420.
    const int m = listCount - m_drawMO->maxCount();
    return m < 0 ? listCount : m;
}

void LTChartView::reloadKLine()
{
    // This pass redraws the slice itself, so a redraw waiting on the timer is dropped.
    m_redrawTimer->stop();
    const double w = m_drawMO->stockW();
    listCount = int(list.size());
    m_documentW = std::max(vw, listCount * w + srm);
    QScrollBar* bar = m_scView->horizontalScrollBar();
    {
        const QSignalBlocker block(bar);
        bar->setRange(0, int(std::max(0.0, std::ceil(m_documentW - m_scView->width()))));
    }
    // A shorter document can leave the offset past its end. It is set directly, not through
    // applyContentOffset, so nothing is drawn before the index is chosen below.
    if (m_offsetX > std::max(0.0, m_documentW - m_scView->width())) m_offsetX = std::max(0.0, m_documentW - m_scView->width());
    configBGVLineAndTime();
    LTStockDrawMO& d = *m_drawMO;
    int n = 0;
    // Read once and cleared, so one added bar moves the window at most once.
    const bool barAdded = addOneLine;
    addOneLine = false;
    // The whole list fits. needScrollToEnd is not cleared here and stays set until a reload in
    // which the list is longer than the window.
    if (listCount <= d.maxCount()) {
        d.idx = 0;
        n = listCount;
    } else if (d.idx > listCount) {
        d.idx = maxIdx();
        scrollToOffsetX(d.idx * w);
        n = d.maxCount();
    } else {
        n = d.maxCount();
        if (needScrollToEnd) {
            d.idx = int(std::trunc(listCount - (d.realw() - srm) / w));
            scrollToOffsetX(m_documentW - m_scView->width());
            // The scroll runs kLineScroll, which rewrites idx from the offset, so the end index is
            // set again. With 500 bars, realw 800, srm 40 and width 10 it is 500 - 76 = 424.
            d.idx = int(std::trunc(listCount - (d.realw() - srm) / w));
            needScrollToEnd = false;
        } else if (d.idx + d.maxCount() >= listCount && barAdded) {
            // Following: the window moves on by the new bar, whatever share of the list it shows.
            autoForwardMoveAUnit = true;
            scrollToOffsetX(m_offsetX + w);
        } else {
            autoForwardMoveAUnit = false;
        }
    }
    // A scroll above may already have drawn a slice; this call draws it with the final idx and n,
    // and also covers an unchanged offset.
    showCurrentDisplayList(n);
    settleCrossRelay();
}

void LTChartView::showCurrentDisplayList(int n)
{
    LTStockDrawMO& d = *m_drawMO;
    // With nothing to show, the layers and the slice are dropped, and the document is still
    // rendered so the old image does not stay.
    if (list.empty() || n < 1 || d.idx > int(list.size())) {
        m_priceLayer.reset();
        m_mainLayer.reset();
        m_viceLayer.reset();
        m_viceLayer2.reset();
        d.currentDisplayList.clear();
        renderDocument();
        return;
    }
    // The slice stops at the end of the list: 500 bars from index 424 with n 80 give 76.
    const int len = std::min(n, int(list.size()) - d.idx);
    // This comes before the layers and the price view, which need the extremes of the new slice.
    d.calculateMaxAndMin(LTStockMOSpan(list).subspan(size_t(d.idx), size_t(std::max(0, len))));
    addKLineLayer();
    cofingViceIndicator();
    if (d.unusualData) {
        m_priceView->unusualPrice(d.highest);
    } else {
        cofingMainIndicator();
        m_priceView->setFmtString(mo ? mo->sell : QString());
        m_priceView->high(d.highest, d.lowest);
    }
    configRightTipViceText();
    renderDocument();
    czx_showHoldLines();
    czx_showRemindLines();
    // A tick that left the frame as it was left every drawing's place as it was.
    if (!m_keptFrame) refreshDrawView();
    configPriceMarkersFrame();
}

// ---------------------------------------------------------------- wheel and pinch

bool LTChartView::eventFilter(QObject* watched, QEvent* event)
{
    drawPanelsEvent(watched, event);
    if (watched == m_intervalMask && m_intervalMask) {
        const auto t = event->type();
        if (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show || t == QEvent::Hide) syncIntervalLayer();
    }
    if (watched == m_docView) {
        // The scroll view takes its viewport's paint events for itself; the viewport paints the kept image.
        if (event->type() == QEvent::Paint) {
            m_docView->paintImage(static_cast<QPaintEvent*>(event)->region());
            return true;
        }
        if (event->type() == QEvent::Wheel) {
            wheel(static_cast<QWheelEvent*>(event));
            return true;
        }
        if (event->type() == QEvent::NativeGesture) {
            auto* g = static_cast<QNativeGestureEvent*>(event);
            if (g->gestureType() == Qt::ZoomNativeGesture) {
                magnify(g->value());
                return true;
            }
        }
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            const auto* e = static_cast<QMouseEvent*>(event);
            // Called for a press of any button, before the button is looked at.
            if (clickChartView) clickChartView();
            if (e->button() == Qt::LeftButton) {
                // The second press of a double click arrives as its own event type.
                m_clickCount = event->type() == QEvent::MouseButtonDblClick ? 2 : 1;
                mouseDown(e->position());
            } else if (e->button() == Qt::RightButton) {
                LTPublicData::sharedData().mouseLastClick = 105;
                takeKeys();
                rightMouseDown(e->position());
            }
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) mouseUp(e->position(), m_clickCount);
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            const auto* e = static_cast<QMouseEvent*>(event);
            // A drag can carry the pointer outside the view, so the last position inside is kept
            // apart. Moves are not consumed and go on to the base class.
            if (QRectF(m_docView->rect()).contains(e->position())) m_pointerIn = e->position();
            if (e->buttons() & Qt::LeftButton) mouseDragged(e->position());
            else mouseMoved(e->position());
        }
        if (event->type() == QEvent::Enter) mouseEntered(m_docView->mapFromGlobal(QCursor::pos()));
        if (event->type() == QEvent::Leave) mouseExited(m_docView->mapFromGlobal(QCursor::pos()));
    }
    return LTChartBaseView::eventFilter(watched, event);
}

void LTChartView::wheel(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl+wheel zooms: one notch is a magnification of 0.1.
        const double m = angle.y() / 120.0 * 0.1;
        if (m != 0) magnify(m);
        event->accept();
        return;
    }
    double dx = 0;
    const QPoint pixels = event->pixelDelta();
    // Pixel deltas, where the device sends them, are used as they are. Otherwise notches are
    // turned into bars: one notch with bars 8 wide is 3 * 8 = 24 pixels. The axis with the larger
    // movement wins.
    if (!pixels.isNull()) dx = std::abs(pixels.x()) > std::abs(pixels.y()) ? pixels.x() : pixels.y();
    else dx = (std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y()) / 120.0 * kBarsPerNotch * m_drawMO->stockW();
    // Rolling away from the user (positive) goes back in time.
    if (dx != 0) {
        const double target = m_offsetX - dx;
        // At the left edge applyContentOffset would return early because the offset does not
        // change, so more history is requested here.
        if (target <= 0 && m_offsetX <= 0) checkLoadMore();
        else applyContentOffset(target);
        // The bars have moved under a pointer that stood still, so the crosshair is brought up to
        // date.
        reloadCross();
    }
    event->accept();
}
