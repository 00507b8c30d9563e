#include "ui/TolTipView.h"

#include "foundation/NSView_SaveImg.h"

TolTipView::TolTipView(QWidget* parent) : QWidget(parent), TolTipHover(this)
{
    lt_addTrackingArea();
    createView();
}

void TolTipView::setFrame(const QRectF& frame)
{
    NSView_SaveImg::setFrame(this, frame);
    frameChanged(true);
}

void TolTipView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    sizeChanged();
}
