#pragma once
#include <QColor>
#include <QRectF>
#include <QStringList>

class QPainter;
class QWheelEvent;

// The list of the order panel's drop-downs: rows 27 high in 36-point slots, inset 8 at both sides,
// painted over the list's `Line_BG`; shared by the lot-count and the product menus.
namespace OrderMenuRows {

struct Look {
    int resting = -1;        // the row with a resting colour of its own
    QColor restingColor;
    int hover = -1;
    double maxFontSize = 0;  // 0: no cap; otherwise also shrunk to fit the row
    double rowWidth = 0;     // the width the rows were built with
};

// The row under p (menu coordinates), or -1 between rows and outside the list.
int rowAt(const QRectF& list, double offset, int rows, const QPointF& p);
// The list's scroll offset after a wheel turn, kept inside the rows.
double scrolled(const QRectF& list, double offset, int rows, const QWheelEvent* event);
void paint(QPainter& p, const QRectF& list, double offset, const QStringList& titles, const Look& look);

} // namespace OrderMenuRows
