/*
 * Paints a table row in up to three layers through overridable hooks that do nothing in the base:
 * background, then the selection mark when the row is selected, then the content on top. Changing
 * the selection only schedules a repaint, so the hooks run inside paintEvent and share its
 * painter.
 */
#include "ui/LTBaseTableRow.h"

#include "foundation/DayNightThemeManager.h"
#include "platform/NotificationCenter.h"

#include <QPaintEvent>
#include <QPainter>

LTBaseTableRow::LTBaseTableRow(QWidget* parent) : QWidget(parent) {}
LTBaseTableRow::~LTBaseTableRow() { NotificationCenter::defaultCenter().removeObserver(this); }

void LTBaseTableRow::setSelected(bool selected)
{
    if (m_selected == selected) return;
    m_selected = selected;
    update();
}

void LTBaseTableRow::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRectF r(event->rect());
    drawBackgroundInRect(p, r);
    // The selection gets the whole row, not the exposed part, because its shape follows the
    // bounds: a partial repaint would otherwise draw a small box round the dirty area.
    if (m_selected) drawSelectionInRect(p, QRectF(rect()));
    drawRect(p, r);
}

void LTBaseTableRow::drawBackgroundInRect(QPainter&, const QRectF&) {}
void LTBaseTableRow::drawSelectionInRect(QPainter&, const QRectF&) {}
void LTBaseTableRow::drawRect(QPainter&, const QRectF&) {}

LTBaseTableCell::LTBaseTableCell(QWidget* parent) : QWidget(parent) {}
LTBaseTableCell::~LTBaseTableCell() { NotificationCenter::defaultCenter().removeObserver(this); }

TableRow::TableRow(QWidget* parent) : LTBaseTableRow(parent) {}

void TableRow::drawSelectionInRect(QPainter& p, const QRectF& rect)
{
    // A 200 by 40 row gives a box at 5.5, 5.5 of 189 by 29. The half point centres the 1-point
    // outline on a pixel.
    const QRectF box = rect.adjusted(5.5, 5.5, -5.5, -5.5);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromRgbF(0.82f, 0.82f, 0.82f));
    p.setPen(QPen(QColor::fromRgbF(0.72f, 0.72f, 0.72f), 1));
    p.drawRoundedRect(box, 10, 10);
    p.restore();
}

void TableRow::drawBackgroundInRect(QPainter& p, const QRectF& rect)
{
    p.fillRect(rect, DayNightThemeManager::sharedData().Blue_Title());
}
