/*
 * Keeps a list of drawing records and one view per shown record, keyed by ID, and runs their
 * placement, selection and storage. Changes end in requestRedraw, which marks the layout stale;
 * the next paint or hit test runs the layout pass, which turns stored times and prices into canvas
 * points and creates or drops views. While m_isNewDraw is false, the last record of m_drawInfos is
 * the one being placed, and clicks, pointer moves, reloads and cancel all rely on that position. A
 * record goes to DrawLineManager when its last click lands or a drag ends.
 */
#include "chart/drawing/DrawLineView.h"

#include "chart/drawing/DrawLineManager.h"
#include "chart/drawing/DrawLineSubView.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockMO.h"
#include "foundation/DayNightThemeManager.h"
#include "model/LTModelFields.h"
#include "model/LTPublicData.h"

#include <QPainter>
#include <QSet>

DrawLineView::DrawLineView(QWidget* parent) : LTBaseView(parent)
{
    // The chart keeps the pointer: it forwards what the canvas needs.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing fills the background, so the chart beneath stays visible between the drawings.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    m_norColor = DayNightThemeManager::sharedData().Orange_Title();
}

DrawLineView::~DrawLineView() = default;

void DrawLineView::setFrame(const QRectF& frame)
{
    // Rounds outwards to whole pixels: a left edge of 0.4 and a width of 10.2 become 0 and 11, so
    // no part of the plot area is cut off.
    setGeometry(frame.toAlignedRect());
    requestRedraw();
}

int DrawLineView::endNeedPointNum(uint type)
{
    // Types not listed take two clicks. That includes 0, no tool, so isOnlyPoint is false for it.
    switch (type) {
    case 12: return 3;
    case 23: case 100: case 101: return 1;
    case 60: return 4;
    case 61: return 6;
    case 62: return 9;
    case 64: return 7;
    case 65: return 5;
    default: return 2;
    }
}

// ---------------------------------------------------------------- drawings and viewport

void DrawLineView::setDrawInfos(const DrawLineMoList& drawInfos)
{
    // A placement of the old list must not continue on a drawing of the new one.
    cancel();
    takeDrawInfos(drawInfos, nullptr);
}

void DrawLineView::reloadDrawInfos(const DrawLineMoList& drawInfos)
{
    // The drawing being placed is not stored yet, so the stored set does not hold it.
    DrawLineMoPtr unfinished;
    // Taken out before the merge, so it is neither matched against the stored records nor dropped
    // for being absent from them.
    if (!m_isNewDraw && !m_drawInfos.isEmpty()) unfinished = m_drawInfos.takeLast();
    takeDrawInfos(drawInfos, unfinished);
}

void DrawLineView::takeDrawInfos(const DrawLineMoList& drawInfos, const DrawLineMoPtr& unfinished)
{
    // Finds the record on screen by ID, so a reload can update that object instead of replacing
    // it.
    QHash<QString, DrawLineMoPtr> shown;
    for (const DrawLineMoPtr& d : std::as_const(m_drawInfos))
        if (d) shown.insert(d->ID, d);
    DrawLineMoList next;
    QSet<QString> ids;
    for (const DrawLineMoPtr& d : drawInfos) {
        // A stored record with the unfinished drawing's ID is skipped, or that ID would be listed
        // twice.
        if (!d || (unfinished && d->ID == unfinished->ID)) continue;
        // The record already on screen (and in the editor) takes the stored values in place.
        DrawLineMoPtr kept = shown.value(d->ID);
        // Keeping the old object matters: the views hold a pointer to it and paint skips a view
        // whose record is not the listed one. When both pointers are the same there is nothing to
        // copy.
        if (kept && kept != d) {
            *kept = *d;
            next.append(kept);
        } else {
            next.append(d);
        }
        ids.insert(d->ID);
    }
    // Last in the list, where the next click of the placement looks for it.
    if (unfinished) {
        next.append(unfinished);
        ids.insert(unfinished->ID);
    }
    // keys() returns a separate list, so removeSubView can change the hash during the loop.
    const QStringList viewIDs = m_subViews.keys();
    for (const QString& ID : viewIDs)
        if (!ids.contains(ID)) removeSubView(ID);
    m_drawInfos = next;
    requestRedraw();
}

void DrawLineView::setDrawMO(const LTStockDrawMO* viewport)
{
    // A null viewport is accepted; layout and painting then return early.
    m_drawMO = viewport;
    if (m_drawMO) requestRedraw();
}

void DrawLineView::setNeedsLayout() { requestRedraw(); }

void DrawLineView::requestRedraw()
{
    // The flag covers hit tests, update() covers a canvas that paints itself, and the callback
    // covers a chart that paints the drawings in its own picture.
    m_needsLayout = true;
    update();
    if (m_redrawRequest) m_redrawRequest();
}

void DrawLineView::ensureLayout()
{
    // A press can arrive after a scroll but before the next paint; without this it would be tested
    // against the old points.
    if (m_needsLayout) layoutDrawings();
}

void DrawLineView::setIsEditing(bool editing)
{
    m_isEditing = editing;
    // The view stays current after editing ends; only its edit state is switched off.
    if (!editing && m_curEditlayer) {
        m_curEditlayer->setShowEditBtn(false);
        // Typing ends with the selection; an empty text then goes at the next pass.
        if (m_curEditlayer->drawType == 23) m_curFontLayerId.clear();
        requestRedraw();
    }
}

void DrawLineView::setCurFontLayerId(const QString& ID)
{
    m_curFontLayerId = ID;
    requestRedraw();
}

DrawLineSubView* DrawLineView::subViewForID(const QString& ID) const { return m_subViews.value(ID).get(); }

std::shared_ptr<DrawLineSubView> DrawLineView::makeSubView(const DrawLineMoPtr& mo)
{
    auto view = std::make_shared<DrawLineSubView>(QRectF(rect()));
    view->stringTag = mo->ID;
    view->setCanvasWidget(this);
    // m_endDraw is read when typing ends, not when the view is made, so a callback set later is
    // still the one called.
    if (mo->drawType == 23) view->setEditEnd([this](const DrawLineMoPtr&) {
        if (m_endDraw) m_endDraw();
    });
    m_subViews.insert(mo->ID, view);
    return view;
}

void DrawLineView::removeSubView(const QString& ID)
{
    // The local pointer keeps the view alive while its edit state is switched off. The record in
    // m_drawInfos is not touched, so a later pass can make the view again.
    auto view = m_subViews.take(ID);
    if (!view) return;
    view->setShowEditBtn(false);
    if (view == m_curEditlayer) {
        m_curEditlayer.reset();
        m_isEditing = false;
    }
}

void DrawLineView::makeCurrent(const std::shared_ptr<DrawLineSubView>& view)
{
    if (view != m_curEditlayer) {
        if (m_curEditlayer) m_curEditlayer->setShowEditBtn(false);
        view->setShowEditBtn(true);
    }
    m_curEditlayer = view;
    // The layout pass closes every text whose ID is not this one, so the ID has to follow the
    // selection. Selecting another kind of drawing clears it and so closes an open text.
    m_curFontLayerId = view->drawType == 23 && view->mo ? view->mo->ID : QString();
}

// ---------------------------------------------------------------- layout pass

void DrawLineView::layoutDrawings()
{
    // Cleared first, so a redraw requested during the pass still marks the layout stale for the
    // next one.
    m_needsLayout = false;
    if (!m_drawMO || m_drawMO->currentDisplayList.empty()) return;
    const bool canShow = LTPublicData::sharedData().canShowDrawLine;
    const QRectF bounds(rect());
    // Looping over a copy keeps the iteration valid if m_drawInfos changes during the pass.
    const DrawLineMoList drawings = m_drawInfos;
    for (const DrawLineMoPtr& d : drawings) {
        std::shared_ptr<DrawLineSubView> v = m_subViews.value(d->ID);
        // Dropping the view of a hidden drawing also ends its selection when it was the current
        // one.
        if (d->isHide || !canShow) {
            if (v) removeSubView(d->ID);
            continue;
        }
        if (d->isNewDrawType()) {
            if (d->tpDatas.isEmpty()) continue;
            // Points are rebuilt from the time and price anchors at each pass, which is what makes
            // the drawing follow scrolling and zooming.
            d->tpPoints.clear();
            for (const QVariant& a : std::as_const(d->tpDatas)) {
                const QVariantMap anchor = LTModelValue::mapValue(a);
                d->tpPoints.append(QPointF(m_drawMO->xCoordWithTime(LTModelValue::real(anchor.value(QStringLiteral("t"))), m_timeSpc),
                                           m_drawMO->yCoordFormPrice(LTModelValue::real(anchor.value(QStringLiteral("p"))))));
            }
            // During placement the pointer stands in for the next anchor: a four-point drawing
            // with two clicks gets a third point at the pointer, or on the second anchor before
            // the first move.
            if (d->tpPoints.size() < endNeedPointNum(d->drawType))
                d->tpPoints.append(d->linePoints.isEmpty() ? d->tpPoints.last() : d->linePoints.first());
        } else {
            const double x = m_drawMO->xCoordWithTime(d->startTime, m_timeSpc);
            // A drawing whose first bar scrolled out on the left is not shown (Fibonacci levels stay).
            if (x == -1 && d->drawType != 36) {
                if (v) removeSubView(d->ID);
                continue;
            }
            d->setStartPoint(QPointF(x, m_drawMO->yCoordFormPrice(d->startPrice)));
            // A price of 0 or less means the point has not been placed yet.
            if (d->midPrice > 0)
                d->setMidPoint(QPointF(m_drawMO->xCoordWithTime(d->midTime, m_timeSpc), m_drawMO->yCoordFormPrice(d->midPrice)));
            // Until the last click sets endPrice, the end follows the pointer, or sits on the
            // start point if the pointer has not moved.
            if (d->endPrice > 0)
                d->setLastPoint(QPointF(m_drawMO->xCoordWithTime(d->endTime, m_timeSpc), m_drawMO->yCoordFormPrice(d->endPrice)));
            else
                d->setLastPoint(d->linePoints.isEmpty() ? d->startPoint : d->linePoints.first());
        }
        if (!v) v = makeSubView(d);
        v->setFrame(bounds);
        v->setDrawMO(m_drawMO);
        v->setMo(d);
        if (d->drawType == 23) {
            // One text at most is open for typing. An empty text keeps its view only while it is
            // that one.
            if (d->ID == m_curFontLayerId) {
                v->setShowEditBtn(true);
                m_curEditlayer = v;
            } else {
                v->setShowEditBtn(false);
                if (d->text.isEmpty()) removeSubView(d->ID);
            }
        }
    }
    // The drawing being placed takes the selection from whichever view had it.
    if (!m_isNewDraw && !m_drawInfos.isEmpty()) {
        auto last = m_subViews.value(m_drawInfos.last()->ID);
        if (last) {
            if (m_curEditlayer && m_curEditlayer != last) m_curEditlayer->setShowEditBtn(false);
            last->setShowEditBtn(true);
            m_curEditlayer = last;
        }
    }
}

void DrawLineView::paint(QPainter& painter)
{
    // Runs at every paint, whether or not the layout is marked stale.
    layoutDrawings();
    if (!m_drawMO || m_drawMO->currentDisplayList.empty()) return;
    // List order is paint order, so later drawings lie on top.
    for (const DrawLineMoPtr& d : std::as_const(m_drawInfos)) {
        const auto v = m_subViews.value(d->ID);
        if (v && v->mo == d) v->paint(painter);
    }
}

void DrawLineView::paintEvent(QPaintEvent*)
{
    if (!m_paintsItself) return;
    QPainter painter(this);
    paint(painter);
}

void DrawLineView::setPaintsItself(bool paintsItself)
{
    m_paintsItself = paintsItself;
    requestRedraw();
}

void DrawLineView::changeThemeColor() { requestRedraw(); }

// ---------------------------------------------------------------- placing

void DrawLineView::drawWithPoint(const QPointF& p, qint64 goods, const LTStockMO& bar, const QString& price)
{
    if (m_currentType == 0) return;
    // The same keys are read back by the layout pass; the price stays text here and is converted
    // there.
    const QVariantMap anchor{{QStringLiteral("t"), bar.timeSec}, {QStringLiteral("p"), price}};
    if (m_isNewDraw) {
        QColor color = m_norColor;
        if (m_currentType == 100) color = DayNightThemeManager::sharedData().Green_Title();
        if (m_currentType == 101) color = DayNightThemeManager::sharedData().Red_Title();
        auto mo = std::make_shared<DrawLineMo>(color, m_norWidth);
        mo->drawType = m_currentType;
        mo->lineType = 0;
        mo->code = m_code;
        mo->klineType = m_klineType;
        mo->setDrawSize(QSizeF(size()));
        mo->setStartPoint(p);
        mo->setLastPoint(p);
        m_drawInfos.append(mo);
        m_isNewDraw = false;
        mo->goods = goods;
        mo->startPrice = price.toDouble();
        mo->startTime = double(bar.timeSec);
        if (mo->isNewDrawType()) mo->tpDatas.append(anchor);
        // A one-click type is finished already, so the flag goes back to true and the next click
        // starts another drawing.
        m_isNewDraw = isOnlyPoint();
        if (m_isNewDraw) {
            if (mo->drawType != 23) {
                m_curFontLayerId.clear();
                saveDrawing(mo);
            } else {
                // A text is stored as it is typed.
                m_curFontLayerId = mo->ID;
            }
            // Runs after m_curFontLayerId is set; otherwise a new text, still empty, would lose
            // its view in this pass.
            layoutDrawings();
            requestRedraw();
            if (m_endDraw) m_endDraw();
        } else {
            m_curFontLayerId.clear();
            requestRedraw();
        }
        m_curTapIdx = 1;
        return;
    }
    if (m_drawInfos.isEmpty()) return;
    const DrawLineMoPtr d = m_drawInfos.last();
    // m_curTapIdx counts the clicks made so far. Type 12 needs 3: the first click sets 1, the
    // second gives k = 2 and stores the middle point, the third gives k = 3 and finishes.
    const int k = m_curTapIdx + 1;
    const int n = endNeedPointNum(m_currentType);
    if (d->isNewDrawType()) d->tpDatas.append(anchor);
    if (k != n) {
        if (d->drawType == 12) {
            d->setMidPoint(p);
            d->midPrice = price.toDouble();
            d->midTime = double(bar.timeSec);
        }
        m_curTapIdx = k;
        drawWithMovedPoint(p);
        return;
    }
    // Must come before m_isNewDraw turns true, since drawWithMovedPoint returns at once when no
    // placement is running.
    drawWithMovedPoint(p);
    d->endPrice = price.toDouble();
    d->endTime = double(bar.timeSec);
    m_isNewDraw = true;
    saveDrawing(d);
    requestRedraw();
    if (m_endDraw) m_endDraw();
}

void DrawLineView::drawWithMovedPoint(const QPointF& p)
{
    if (m_currentType == 0 || m_isNewDraw || m_drawInfos.isEmpty()) return;
    const DrawLineMoPtr& d = m_drawInfos.last();
    // Slot 0 holds the pointer's canvas position, which the layout pass uses for the point not yet
    // placed.
    if (d->linePoints.isEmpty()) d->linePoints.append(p);
    else d->linePoints[0] = p;
    d->setLastPoint(p);
    if (m_drawMO) requestRedraw();
}

// ---------------------------------------------------------------- selection and dragging

bool DrawLineView::isEditLayerWithPoint(const QPointF& p)
{
    ensureLayout();
    // Where drawings overlap, the first in the list is selected. A miss leaves the current
    // selection as it was.
    for (const DrawLineMoPtr& d : std::as_const(m_drawInfos)) {
        const auto v = m_subViews.value(d->ID);
        if (v && v->checkSelectWithPoint(p)) {
            makeCurrent(v);
            m_isEditing = true;
            requestRedraw();
            return true;
        }
    }
    return false;
}

void DrawLineView::drawWithEditPoint(const QPointF& p)
{
    // A locked drawing can be selected but not dragged.
    if (!m_curEditlayer || !m_curEditlayer->mo || m_curEditlayer->mo->isLock) return;
    m_curEditlayer->dragEditWithPoint(p);
    requestRedraw();
}

void DrawLineView::drawWithEditEnd()
{
    // Drag steps change the record in memory; it is written once, on release.
    if (m_curEditlayer && m_curEditlayer->mo) saveDrawing(m_curEditlayer->mo);
}

void DrawLineView::beginTextEditing()
{
    if (!m_curEditlayer || !m_curEditlayer->mo || m_curEditlayer->drawType != 23) return;
    m_curFontLayerId = m_curEditlayer->mo->ID;
    m_curEditlayer->setShowEditBtn(true);
    requestRedraw();
}

void DrawLineView::selectForDrawInfo(const DrawLineMoPtr& mo)
{
    if (!mo) return;
    auto v = m_subViews.value(mo->ID);
    // A drawing picked from a list may have no view, for instance when hidden. The layout pass
    // below drops the view again if the listed drawing still may not show.
    if (!v) v = makeSubView(mo);
    v->setFrame(QRectF(rect()));
    v->setDrawMO(m_drawMO);
    v->setMo(mo);
    makeCurrent(v);
    layoutDrawings();
    requestRedraw();
}

void DrawLineView::removeForDrawInfo(const DrawLineMoPtr& mo)
{
    if (!mo) return;
    removeSubView(mo->ID);
    for (qsizetype i = 0; i < m_drawInfos.size(); ++i) {
        // Matched by ID, so another copy of the record works too. The stored record is not deleted
        // here.
        if (m_drawInfos[i]->ID == mo->ID) {
            m_drawInfos.removeAt(i);
            break;
        }
    }
    requestRedraw();
}

void DrawLineView::showHideAllLayer(bool show)
{
    if (!show) {
        setIsEditing(false);
        requestRedraw();
        return;
    }
    // Collects just the records whose flag changes, so nothing is written when none was hidden.
    DrawLineMoList unhidden;
    for (const DrawLineMoPtr& d : std::as_const(m_drawInfos)) {
        if (d->isHide) {
            d->isHide = false;
            unhidden.append(d);
        }
    }
    if (!unhidden.isEmpty()) DrawLineManager::sharedData().saveCurDraws(unhidden);
    requestRedraw();
}

void DrawLineView::cancel()
{
    // Without a placement running, the last record is a finished drawing and must stay.
    if (m_isNewDraw) return;
    m_isNewDraw = true;
    if (!m_drawInfos.isEmpty()) {
        removeSubView(m_drawInfos.last()->ID);
        m_drawInfos.removeLast();
    }
    requestRedraw();
}

void DrawLineView::clear()
{
    m_isNewDraw = true;
    m_drawInfos.clear();
    const QStringList ids = m_subViews.keys();
    for (const QString& ID : ids) removeSubView(ID);
    requestRedraw();
}

void DrawLineView::saveDrawing(const DrawLineMoPtr& mo)
{
    if (mo) DrawLineManager::sharedData().saveCurDraw(*mo);
}
