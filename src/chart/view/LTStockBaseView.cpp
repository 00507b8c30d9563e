/*
 * Routes touch and scroll input to the hooks that a concrete chart overrides, and owns the
 * grid-line view and the landscape button as child widgets. The three scroll handlers all end in
 * kLineScroll, with false while the view is still moving and true once a drag or a deceleration
 * has ended.
 */
#include "chart/view/LTStockBaseView.h"

#include "ui/LTBaseView.h"

#include <QPushButton>
#include <QTouchEvent>

LTStockBaseView::LTStockBaseView(const QRectF& frame, QWidget* parent) : LTChartBaseView(frame, parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    m_bgHLineView = new LTBaseView(QRectF(QPointF(0, 0), frame.size()), this);
    m_landscapeBtn = new QPushButton(this);
    connect(m_landscapeBtn, &QPushButton::clicked, this, [this] { landscapeAction(); });
}

void LTStockBaseView::configBgHLines()
{
    // Only direct children are listed: a deeper one dies with its parent and would otherwise be
    // deleted twice.
    const auto children = m_bgHLineView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) delete child;
}

void LTStockBaseView::scrollViewDidScroll(double x)
{
    if (!oneScreenShow) kLineScroll(x, false);
}

void LTStockBaseView::scrollViewDidEndDragging(double x, bool)
{
    if (!oneScreenShow) kLineScroll(x, true);
}

void LTStockBaseView::scrollViewDidEndDecelerating(double x)
{
    if (!oneScreenShow) kLineScroll(x, true);
}

void LTStockBaseView::show(bool visible)
{
    setVisible(visible);
    if (!visible) showCrossLine = false;
}

void LTStockBaseView::landscapeAction()
{
    landscape = true;
    m_landscapeBtn->hide();
}

void LTStockBaseView::verticalAction()
{
    landscape = false;
    m_landscapeBtn->show();
}

bool LTStockBaseView::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Accepting the TouchBegin is what makes Qt deliver the updates and the end of the same
        // touch here.
        configTouches(static_cast<QTouchEvent*>(e)->points());
        e->accept();
        return true;
    default:
        return LTChartBaseView::event(e);
    }
}
