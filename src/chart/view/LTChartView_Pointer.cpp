// The chart view's pointer handling: each press decides whether it edits a drawing, draws an
// interval selection, toggles the crosshair or places a drawing point; and the interval selection
// with its menu, its statistics panel and the handles over the selected bars.
#include "chart/view/LTChartView.h"

#include "chart/drawing/DrawEditWindow.h"
#include "chart/drawing/DrawLineSubView.h"
#include "chart/drawing/DrawLineView.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/IntervalMask.h"
#include "chart/view/IntervalMenu.h"
#include "chart/view/IntervalView.h"
#include "chart/view/LTKLineDocumentView.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseScView.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"

#include <QDebug>
#include <QEvent>

#include <cmath>

namespace {
// The handles' layer: as wide as the document and moved with the scroll offset. Only the handles
// take the pointer; everywhere else it reaches the chart under the layer.
class IntervalLayer final : public QWidget {
public:
    // Leaves the background unpainted, so the chart shows through the layer.
    explicit IntervalLayer(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_NoSystemBackground); }
    // The handles are children of the layer, so their geometry serves as its mask unchanged. For
    // hidden handles the old mask stays, which does no harm because syncIntervalLayer hides the
    // layer as well.
    void syncMask(const QWidget* handles)
    {
        if (handles && !handles->isHidden() && !handles->geometry().isEmpty()) setMask(QRegion(handles->geometry()));
    }
};
} // namespace

// Turns a point of the document view into one of the drawing canvas: with the canvas at (0, 30),
// the point (200, 130) becomes (200, 100). Without a canvas the point is returned as it is.
QPointF LTChartView::toCanvas(const QPointF& p) const
{
    if (!m_drawLineView) return p;
    return p - QPointF(m_drawLineView->pos());
}

// ---------------------------------------------------------------- press, drag, release

void LTChartView::mouseDown(const QPointF& p)
{
    LTPublicData::sharedData().mouseLastClick = 105;
    takeKeys();
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
    shutMouseMask();
    // Comes before the editing test below, because this call is what selects or releases a
    // drawing.
    if (!drawMode) checkEditLayerWithPoint(p);
    const bool editing = m_drawLineView && m_drawLineView->isEditing();
    if (LTUser::hasLogin() && !editing) {
        // The start point of a possible selection. In drawing mode it is set to a place that
        // checkLastPoint_CanShow rejects, so dragging out a drawing cannot open a selection.
        mouseMaskLastPoint = drawMode ? QPointF(-100, -100) : p;
        return;
    }
    shutMouseMask();
}

void LTChartView::mouseDragged(const QPointF& p)
{
    const QPointF canvasPoint = toCanvas(p);
    // The handles expect x counted from their own left edge: with that edge at 300 in the document
    // view, a pointer at 340 is passed as 40.
    if (m_intervalMask && m_intervalMask->isVisible())
        m_intervalMask->sp_mouseDragged(p.x() - m_intervalMask->mapTo(m_docView, QPoint(0, 0)).x(), m_drawMO->stockW());
    if (!drawMode) checkEditLayerWithPoint(p);
    // A drawing being edited takes the drag; otherwise the same movement stretches the selection
    // rectangle.
    if (m_drawLineView && m_drawLineView->isEditing()) m_drawLineView->drawWithEditPoint(canvasPoint);
    else showMouseMask(p);
}

void LTChartView::mouseUp(const QPointF& p, int clickCount)
{
    if (m_intervalMask && m_intervalMask->isVisible())
        m_intervalMask->sp_mouseUp(p.x() - m_intervalMask->mapTo(m_docView, QPoint(0, 0)).x(), m_drawMO->stockW());
    if (!drawMode) {
        checkEditLayerWithPoint(p);
        // A double click on a selected text drawing starts typing into it.
        if (clickCount >= 2 && m_drawLineView && m_drawLineView->isEditing()) m_drawLineView->beginTextEditing();
    } else {
        endEditLayer();
    }
    if (m_drawLineView && m_drawLineView->isEditing()) {
        m_drawLineView->drawWithEditEnd();
    } else {
        showMouseMask(p);
        configMouseUp(p, clickCount);
    }
    // Ends the gesture. While this point is set, checkEditLayerWithPoint returns at once, so it
    // has to be cleared last for the next press to be tested afresh.
    mouseDownLastPoint.reset();
}

// Decides once per gesture whether the press hit a drawing. The first call records the point, and
// the later calls from drag and release return on the first line. A hit opens the editor for that
// drawing.
void LTChartView::checkEditLayerWithPoint(const QPointF& p)
{
    if (mouseDownLastPoint) return;
    mouseDownLastPoint = toCanvas(p);
    if (drawMode) return;
    DrawLineView* canvas = drawLineView();
    if (canvas->isEditLayerWithPoint(*mouseDownLastPoint)) {
        if (const DrawLineSubView* layer = canvas->curEditlayer(); layer && layer->mo) {
            DrawEditWindow* editor = editWin();
            editor->setMo(layer->mo);
            editor->showAction();
        }
        return;
    }
    // A press beside the drawings releases the selected one, and its editor and right-click panel
    // close with it.
    canvas->setIsEditing(false);
    if (m_editWin) m_editWin->hideAction();
    if (m_drawRightMouseView) m_drawRightMouseView->hide();
}

void LTChartView::configMouseUp(const QPointF& p, int clickCount)
{
    if (!LTUser::hasLogin()) {
        shutMouseMask();
        return;
    }
    const QWidget* mask = m_mouseMask;
    // Tells a drag from a click: a rectangle of 40 by 25 stays with its menu and the crosshair
    // goes, while one no more than a pixel wide or high is discarded and the release counts as a
    // click.
    if (mask && mask->width() > 1 && mask->height() > 1 && !mask->isHidden() && checkLastPoint_CanShow()) {
        canShowCross_MouseMask = false;
        showFlag_CL = false;
        showCrossLine(false);
    } else {
        if (m_mouseMask) m_mouseMask->setGeometry(QRect());
        shutMouseMask();
        canShowCross_MouseMask = true;
    }
    if (drawMode) configMouseUp_CrossLine(p);
    else if (canShowCross_MouseMask && clickCount < 2) configMouseUp_CrossLine(p);
}

// Tests whether a selection may start at the recorded press: inside the main pane, left of the
// price axis, with data loaded. With toolBarH 30 and mainLayerH 370, y must lie between 30 and
// 400. Requiring x above 0 also rejects the negative values that mark a press as unusable.
bool LTChartView::checkLastPoint_CanShow() const
{
    const double x = mouseMaskLastPoint.x(), y = mouseMaskLastPoint.y();
    return canReceiveData && !list.empty() && x > 0 && x < vw - priceW && y > toolBarH && y < toolBarH + mainLayerH && !drawMode;
}

// ---------------------------------------------------------------- the selection rectangle and its menu

QWidget* LTChartView::mouseMask()
{
    if (m_mouseMask) return m_mouseMask;
    auto* mask = new LTPushButton(m_docView);
    mask->setObjectName(QStringLiteral("mouseMask"));
    mask->setBordered(false);
    // The rectangle is itself a button, so a click on it closes the selection.
    mask->setAction([this](QWidget*) { shutMouseMask(); });
    mask->hide();
    m_mouseMask = mask;
    return mask;
}

IntervalMenu* LTChartView::intervalMenu()
{
    if (!m_intervalMenu) {
        auto* menu = new IntervalMenu(m_docView);
        menu->hide();
        QPointer<LTChartView> self(this);
        menu->itemClickBlock = [self](int idx) {
            if (!self) return;
            if (idx == 0) self->zoomFull();
            else self->tjAction();
        };
        m_intervalMenu = menu;
    }
    // Set on each call and not only at creation, so the menu follows the present chart style.
    m_intervalMenu->setOnlyZoom(chartStyle != 0);
    return m_intervalMenu;
}

// Moves x up to the next bar edge, so a selection covers whole bars. With a bar width of 8 and
// ol_ofx 2, x 21 gives ceil(19 / 8) = 3 and so 26. Without a positive bar width x is returned
// unchanged.
double LTChartView::adjustX(double x) const
{
    const double w = m_drawMO->stockW();
    if (!(w > 0)) return x;
    return w * std::ceil((x - ol_ofx) / w) + ol_ofx;
}

void LTChartView::config_mouseMask_DashLine()
{
    if (m_mouseMask) NSView_SaveImg::lt_dashedBorder(m_mouseMask, 3, 3, QColor(0xFF, 0x8D, 0x00));
}

void LTChartView::showMouseMask(const QPointF& p)
{
    if (!LTUser::hasLogin()) return;
    if (!(checkLastPoint_CanShow() && !drawMode && mouseMaskLastPoint.x() >= 0)) {
        shutMouseMask();
        return;
    }
    QWidget* mask = mouseMask();
    mask->show();
    mask->raise();
    const QPointF a(adjustX(mouseMaskLastPoint.x()), mouseMaskLastPoint.y());
    QPointF b(adjustX(p.x()), p.y());
    // The inner max keeps the upper limit from falling below 0 in a very narrow view; std::clamp
    // requires limits in order.
    b.setX(std::clamp(b.x(), 0.0, std::max(0.0, vw - priceW)));
    b.setY(std::clamp(b.y(), toolBarH, toolBarH + mainLayerH));
    // The drag may go in any direction: from (100, 200) to (60, 150) gives a rectangle at (60,
    // 150), 40 wide and 50 high.
    const QRectF r(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()), std::abs(a.y() - b.y()));
    NSView_SaveImg::setFrame(mask, r);
    config_mouseMask_DashLine();
    IntervalMenu* menu = intervalMenu();
    // Before the drag has opened a real area there is nothing to act on, so the menu waits.
    if (r.width() < 1 || r.height() < 1) {
        menu->hide();
        return;
    }
    menu->move(int(std::lround(r.right())), int(std::lround(r.bottom())));
    menu->show();
    menu->raise();
}

void LTChartView::shutMouseMask()
{
    if (m_mouseMask) m_mouseMask->hide();
    if (m_intervalMenu) m_intervalMenu->hide();
}

// Also spoils the start point. Otherwise the drag that moves the handles would go on to open a
// selection rectangle through showMouseMask.
void LTChartView::shutMouseMask_intervalMaskMove()
{
    mouseMaskLastPoint.setX(-1);
    shutMouseMask();
}

// Widens the bars until the selected ones fill the view. A selection 80 wide with bars of 8 holds
// 10; with 800 to fill, each should be 80 wide, and with a base width of 8 the factor is 10. The
// factor does not go below 0.3.
void LTChartView::zoomFull()
{
    if (!m_mouseMask) return;
    LTStockDrawMO& d = *m_drawMO;
    const double w = d.stockW();
    if (!(w > 0)) return;
    const QRectF r = NSView_SaveImg::frame(m_mouseMask);
    // Narrowing to float before ceil absorbs tiny rounding errors, so a quotient a hair above 10
    // does not become 11 bars.
    const int n = std::max(1, int(std::ceil(float(r.width() / w))));
    const int target = int(std::ceil(float(d.realw() / n)));
    // Worked out with the old bar width and the old first index, so it has to precede the change
    // of scale.
    const int first = int(std::trunc(r.x() / w)) + d.idx;
    d.idx = first;
    const double baseW = d.baseStockW();
    const double factor = std::max(0.3, baseW > 0 ? target / baseW : 0.3);
    rate = factor;
    d.changeScale(factor);
    // Takes over the scale the model reports after the change, so that chart and model agree.
    rate = d.scale();
    reloadKLine();
    // Follows the reload, since the bar's x is now measured in the new bar width.
    scrollToOffsetX(d.xCoordWithIdx(first));
    shutMouseMask();
}

// ---------------------------------------------------------------- statistics panel and handles

QWidget* LTChartView::floatingHost() const
{
    auto& hub = LTPublicData::sharedData();
    // Style 2 floats its panels in the front window's container, the other styles in the shared
    // root view. If that view does not exist, the chart's own window serves.
    QWidget* host = chartStyle == 2 ? hub.frontWinContinerView() : hub.rootView.data();
    return host ? host : window();
}

IntervalView* LTChartView::intervalView()
{
    if (!m_intervalView) {
        QWidget* host = floatingHost();
        auto* panel = new IntervalView(host);
        panel->setObjectName(QStringLiteral("IntervalView"));
        panel->hide();
        m_intervalView = panel;
    }
    // The callbacks and the product code are set at each call, so a panel made earlier follows the
    // product shown now.
    QPointer<LTChartView> self(this);
    // Closing the panel hides the handles, and the handles' own shutBlock hides the panel, so
    // neither is left on screen alone.
    m_intervalView->shutBlock = [self] {
        if (!self) return;
        if (self->m_intervalView) self->m_intervalView->reset();
        if (self->m_intervalMask) self->m_intervalMask->show(false);
        self->syncIntervalLayer();
    };
    m_intervalView->changeBlock = [self](int start, int len) {
        if (self) self->configFrame_intervalMask(start, len);
    };
    m_intervalView->fromWin = chartStyle == 2;
    m_intervalView->setCode(mo ? mo->code : QString());
    return m_intervalView;
}

IntervalMask* LTChartView::intervalMask()
{
    if (!m_intervalMask) {
        auto* layer = new IntervalLayer(m_docView);
        m_intervalLayer = layer;
        auto* handles = new IntervalMask(QRectF(0, 0, 20, 20), layer);
        handles->installEventFilter(this);
        handles->hide();
        QPointer<LTChartView> self(this);
        handles->shutBlock = [self] {
            if (!self) return;
            if (self->m_intervalView) {
                self->m_intervalView->reset();
                self->m_intervalView->show(false);
            }
            self->syncIntervalLayer();
        };
        handles->moveBlock = [self] {
            if (self) self->intervalMaskMove_configDatas();
        };
        handles->moveWholeBlock = [self] {
            if (self) self->intervalMaskMove_configDatas(true);
        };
        // Must be set before the sync, which reads the handles from the member to shape and show
        // the layer.
        m_intervalMask = handles;
        syncIntervalLayer();
    }
    config_intervalMask_srm();
    return m_intervalMask;
}

// Moves the layer against the scroll offset, so the handles can keep document coordinates: at
// offset 500 the layer stands at -500 and handles at 620 appear at 120. It has to run after each
// change of the offset, the document width or the handles' frame or visibility.
void LTChartView::syncIntervalLayer()
{
    auto* layer = static_cast<IntervalLayer*>(m_intervalLayer.data());
    if (!layer || !m_docView) return;
    const QRect g(int(std::lround(-m_offsetX)), 0, int(std::ceil(std::max(m_documentW, double(m_docView->width())))), m_docView->height());
    if (layer->geometry() != g) layer->setGeometry(g);
    layer->syncMask(m_intervalMask);
    layer->setVisible(m_intervalMask && !m_intervalMask->isHidden());
    if (layer->isVisible()) layer->raise();
}

QRectF LTChartView::intervalMaskDocFrame() const { return m_intervalMask ? NSView_SaveImg::frame(m_intervalMask) : QRectF(); }

// Opens the statistics panel for the bars under the selection rectangle and swaps the rectangle
// for handles over the same bars.
void LTChartView::tjAction()
{
    TrackManager::track(QStringLiteral("1_41_3"));
    if (!m_mouseMask || list.empty()) return;
    const double w = m_drawMO->stockW();
    if (!(w > 0)) return;
    IntervalView* panel = intervalView();
    QWidget* S = panel->parentWidget();
    IntervalMenu* menu = intervalMenu();
    QPointF place;
    // The place is taken from the menu while it is still open. In style 2 the panel goes under the
    // menu and is held inside its host; otherwise it takes the menu's own corner.
    if (chartStyle == 2) {
        const QPoint bl = menu->mapTo(this, QPoint(0, menu->height()));
        QPointF q = S ? QPointF(S->mapFromGlobal(this->mapToGlobal(bl))) : QPointF(bl);
        const double sw = S ? S->width() : width(), sh = S ? S->height() : height();
        q.setX(std::clamp(q.x(), 0.0, std::max(0.0, sw - panel->width())));
        q.setY(std::clamp(q.y(), 0.0, std::max(0.0, sh - panel->height())));
        place = q;
    } else {
        const QPoint o = menu->mapTo(this, QPoint(0, 0));
        place = S ? QPointF(S->mapFromGlobal(this->mapToGlobal(o))) : QPointF(o);
    }
    const QRectF r = NSView_SaveImg::frame(m_mouseMask);
    const int count = int(list.size());
    // The rectangle is measured from the visible edge, so the first visible index is added: with
    // bars of 8, ol_ofx 0 and idx 100, a rectangle at x 80 and 40 wide gives start 110 and 5 bars.
    int start = int(std::trunc((r.x() + ol_ofx) / w)) + m_drawMO->idx;
    int len = int(std::ceil(float((r.width() + ol_ofx) / w)));
    qDebug("intervalView0 - %d, %d", start, len);
    // A selection in the empty room right of the newest bar holds no bar: nothing to count.
    if (start >= count || len <= 0) {
        shutMouseMask();
        return;
    }
    start = std::max(0, start);
    // Cuts off the part beyond the newest bar: start 110 with 5 bars in a list of 112 leaves 2.
    len = std::min(len, count - start);
    panel->bindDatas(list, start, len);
    panel->move(place.toPoint());
    shutMouseMask();
    panel->show(true);
    panel->raise();
    configFrame_intervalView();
    // Uses the range the panel holds after binding, so handles and figures describe the same bars.
    configFrame_intervalMask(panel->curIdx, panel->len);
    intervalMask()->show(true);
    syncIntervalLayer();
}

void LTChartView::configFrame_intervalView()
{
    if (!m_intervalView || !m_intervalView->parentWidget()) return;
    const int sw = m_intervalView->parentWidget()->width();
    // Pulls the panel back by what sticks out on the right: 300 wide at x 750 in a host of 1000,
    // it moves to 700.
    if (m_intervalView->geometry().right() + 1 > sw) m_intervalView->move(sw - m_intervalView->width(), m_intervalView->y());
}

void LTChartView::clear_intervalView()
{
    if (m_intervalView) m_intervalView->deleteLater();
    // Cleared at once although the deletion comes later, so the next intervalView() builds a new
    // panel.
    m_intervalView = nullptr;
}

void LTChartView::intervalMaskMove_configDatas(bool)
{
    config_intervalMask_srm();
    showFlag_CL = false;
    crossAllSubViewShow(false);
    const double w = m_drawMO->stockW();
    if (m_intervalView && m_intervalMask && w > 0) {
        const QRectF f = intervalMaskDocFrame();
        // Turns the handles' frame back into bars. It is in document coordinates, so no first
        // visible index is added: with bars of 8, x 880 and width 40 give bar 110 and 5 bars.
        m_intervalView->configIdx(int(std::trunc(f.x() / w)), int(std::trunc(f.width() / w)));
    }
    shutMouseMask_intervalMaskMove();
    syncIntervalLayer();
}

// The reverse of intervalMaskMove_configDatas: bar 110 with 5 bars of width 8 becomes x 880 and
// width 40, over the full height of the main pane.
void LTChartView::configFrame_intervalMask(int start, int len)
{
    config_intervalMask_srm();
    const double w = m_drawMO->stockW();
    intervalMask()->configFrame(QRectF(start * w, mainRect.y(), len * w, mainRect.height()));
    shutMouseMask_intervalMaskMove();
    syncIntervalLayer();
}

// After a zoom the bars stay the same and their pixels change, so the frame is computed again from
// the panel's range, not from the old frame.
void LTChartView::zoom_frame_intervalMask()
{
    if (!m_intervalView || !m_intervalMask || m_intervalMask->isHidden()) return;
    configFrame_intervalMask(m_intervalView->curIdx, m_intervalView->len);
}

// For a change in the main pane's height: x and width are kept, while top and height are taken
// anew.
void LTChartView::configFrame_intervalMask()
{
    if (!m_intervalMask || m_intervalMask->isHidden()) return;
    const QRectF f = intervalMaskDocFrame();
    config_intervalMask_srm();
    m_intervalMask->configFrame(QRectF(f.x(), mainRect.y(), f.width(), mainRect.height()));
    shutMouseMask_intervalMaskMove();
    syncIntervalLayer();
}

void LTChartView::config_intervalMask_srm()
{
    if (!m_intervalMask) return;
    const double w = m_drawMO->stockW();
    m_intervalMask->setStockW(w);
    const double sw = m_scView ? m_scView->width() : vw;
    const double bars = double(list.size()) * w;
    // The free room right of the bars. A view 800 wide with 60 bars of 8 leaves 320; when the bars
    // fill the view, or it is narrower than 100, the usual srm applies.
    intervalMask_srm = sw >= 100 && sw > bars ? sw - bars : srm;
    m_intervalMask->srm = intervalMask_srm;
}

// Hides the panel and handles without resetting their range, so checkShow_intervalView can bring
// the same selection back.
void LTChartView::shutAll_interval()
{
    if (m_intervalView) m_intervalView->show(false);
    if (m_intervalMask) m_intervalMask->show(false);
    shutMouseMask();
    syncIntervalLayer();
}

void LTChartView::checkShow_intervalView()
{
    if (!needShow_intervalView) return;
    // The request counts once; a second call does nothing until the flag is set again.
    needShow_intervalView = false;
    if (m_intervalView) m_intervalView->show(true);
    if (m_intervalMask) m_intervalMask->show(true);
    // Has to follow the show, because it returns early while the handles are hidden.
    zoom_frame_intervalMask();
}
