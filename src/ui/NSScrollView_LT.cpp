#include "ui/NSScrollView_LT.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/LTBaseScroller.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace NSScrollView_LT {

void lt_scroll(QAbstractScrollArea* view, const QPointF& point)
{
    if (!view) return;
    view->horizontalScrollBar()->setValue(int(std::lround(point.x())));
    view->verticalScrollBar()->setValue(int(std::lround(point.y())));
}

void setContentOffset(QAbstractScrollArea* view, const QPointF& point) { lt_scroll(view, point); }
void setContentOffset(QAbstractScrollArea* view, const QPointF& point, bool) { lt_scroll(view, point); }

QPointF getContentOffset(const QAbstractScrollArea* view)
{
    if (!view) return {};
    return QPointF(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
}

void setLt_contentOffset(QAbstractScrollArea* view, const QPointF& point)
{
    if (!view) return;
    view->setProperty("lt_contentOffset", QPointF(float(point.x()), float(point.y())));
    lt_scroll(view, point);
}

QPointF getLt_contentOffset(const QAbstractScrollArea* view)
{
    return view ? view->property("lt_contentOffset").toPointF() : QPointF();
}

void lt_scrollToEndV(QAbstractScrollArea* view)
{
    if (view) lt_scroll(view, QPointF(0, view->verticalScrollBar()->maximum()));
}

void lt_scrollToEndH(QAbstractScrollArea* view)
{
    if (view) lt_scroll(view, QPointF(view->horizontalScrollBar()->maximum(), 0));
}

void lt_scrollToTop(QAbstractScrollArea* view) { lt_scroll(view, QPointF(0, 0)); }

void lt_customScrollerV(QAbstractScrollArea* view, const QColor& color)
{
    if (!view) return;
    auto* s = new LTBaseScroller(Qt::Vertical);
    NSView_SaveImg::setLt_bgColor(s, color);
    view->setVerticalScrollBar(s);
}

void lt_customScrollerH(QAbstractScrollArea* view, const QColor& color)
{
    if (!view) return;
    auto* s = new LTBaseScroller(Qt::Horizontal);
    NSView_SaveImg::setLt_bgColor(s, color);
    view->setHorizontalScrollBar(s);
}

void lt_customScrollerAll(QAbstractScrollArea* view, const QColor& color)
{
    lt_customScrollerH(view, color);
    lt_customScrollerV(view, color);
}

void lt_customScrollerV(QAbstractScrollArea* view) { lt_customScrollerV(view, DayNightThemeManager::sharedData().White_MainBG()); }
void lt_customScrollerH(QAbstractScrollArea* view) { lt_customScrollerH(view, DayNightThemeManager::sharedData().White_MainBG()); }
void lt_customScrollerAll(QAbstractScrollArea* view) { lt_customScrollerAll(view, DayNightThemeManager::sharedData().White_MainBG()); }

void lt_changeColor_Scroller(QAbstractScrollArea* view, const QColor& color)
{
    if (!view) return;
    NSView_SaveImg::setLt_bgColor(view->verticalScrollBar(), color);
    NSView_SaveImg::setLt_bgColor(view->horizontalScrollBar(), color);
}

} // namespace NSScrollView_LT
