/*
 * Sets up windows that close on Escape and lets subclasses delete a view's direct child widgets.
 */
#include "rewards/CheckInResultBaseWin.h"

CheckInResultBaseWin::CheckInResultBaseWin(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    closeOnEscape();
}

void CheckInResultBaseWin::clearChildren(QWidget* view)
{
    for (QWidget* child : view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
}
