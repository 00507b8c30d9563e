/*
 * Paints a table's column titles from left to right above a bottom line, and separately draws the
 * triangle for a sort direction. Titles and widths are read from the table while painting, so a
 * column change shows at the next repaint.
 */
#include "ui/LTBaseTableHeaderView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/LTTableView.h"

#include <QPainter>
#include <QPainterPath>

LTBaseTableHeaderView::LTBaseTableHeaderView(QWidget* parent) : QWidget(parent) {}

void LTBaseTableHeaderView::paintEvent(QPaintEvent*)
{
    // Without a table nothing is painted, not even the bottom line.
    if (!tableView) return;
    const auto& theme = DayNightThemeManager::sharedData();
    QPainter p(this);
    p.setFont(NSFont_LT::lt_autoFont(14));
    p.setPen(theme.Medium_Title());
    double x = 0;
    for (const LTTableView::Column& c : tableView->tableColumns) {
        // Leaves 6 points free on both sides: after a column 100 wide, one 80 wide has its title
        // at 106 with 68 points of room.
        const QRectF r(x + 6, 0, c.width - 12, height());
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   p.fontMetrics().elidedText(c.title, Qt::ElideRight, int(r.width())));
        x += c.width;
    }
    p.fillRect(QRectF(0, height() - 1, width(), 1), theme.Line_BG());
}

void LTBaseTableHeaderCell::drawSortIndicatorWithFrame(QPainter& p, const QRectF& frame, QWidget* inView, bool ascending, int)
{
    const QPointF c = frame.center();
    QPainterPath arrow;
    // Y grows downwards, so the ascending triangle has its tip at the smaller y and points up.
    if (ascending) {
        arrow.moveTo(c.x() - 4, c.y() + 2);
        arrow.lineTo(c.x() + 4, c.y() + 2);
        arrow.lineTo(c.x(), c.y() - 3);
    } else {
        arrow.moveTo(c.x() - 4, c.y() - 2);
        arrow.lineTo(c.x() + 4, c.y() - 2);
        arrow.lineTo(c.x(), c.y() + 3);
    }
    arrow.closeSubpath();
    // Saved and restored so that the caller's painter keeps its render hints.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(arrow, DayNightThemeManager::sharedData().Medium_Title());
    p.restore();
    if (inView) NSView_SaveImg::setLt_layerColor(inView, DayNightThemeManager::sharedData().White_MainBG());
}
