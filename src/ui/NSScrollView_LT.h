#pragma once
#include <QColor>
#include <QPointF>

class QAbstractScrollArea;

// Scrolling helpers and the client's fading scrollers on any scroll view. Offsets are the origin
// of the visible part of the document, in points.
namespace NSScrollView_LT {

void lt_scroll(QAbstractScrollArea* view, const QPointF& point);
void setContentOffset(QAbstractScrollArea* view, const QPointF& point);
// Jumps without animation whatever the flag.
void setContentOffset(QAbstractScrollArea* view, const QPointF& point, bool animated);
QPointF getContentOffset(const QAbstractScrollArea* view);
// Stores the offset with the view, then scrolls to it.
void setLt_contentOffset(QAbstractScrollArea* view, const QPointF& point);
QPointF getLt_contentOffset(const QAbstractScrollArea* view);
void lt_scrollToEndV(QAbstractScrollArea* view);
void lt_scrollToEndH(QAbstractScrollArea* view);
void lt_scrollToTop(QAbstractScrollArea* view);

// Installs a new LTBaseScroller with that background.
void lt_customScrollerV(QAbstractScrollArea* view, const QColor& color);
void lt_customScrollerH(QAbstractScrollArea* view, const QColor& color);
void lt_customScrollerAll(QAbstractScrollArea* view, const QColor& color);
// The same in White_MainBG.
void lt_customScrollerV(QAbstractScrollArea* view);
void lt_customScrollerH(QAbstractScrollArea* view);
void lt_customScrollerAll(QAbstractScrollArea* view);
// New background for the current scrollers (lists call it from their theme hook).
void lt_changeColor_Scroller(QAbstractScrollArea* view, const QColor& color);

} // namespace NSScrollView_LT
