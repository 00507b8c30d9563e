#include "rewards/CheckInResultBaseWin.h"

CheckInResultBaseWin::CheckInResultBaseWin(const QRectF& contentRect) : BaseWindow(contentRect) { releasedWhenClosed = true; }

void CheckInResultBaseWin::clearChildren(QWidget* view)
{
    for (QWidget* child : view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
}
