/*
 * Turns mouse, wheel and paint events into rows through OrderMenuRows. Hit test and painting share
 * the same rectangle, offset and row count, so the row drawn under the mouse is the row picked.
 * Subclasses set the row count and supply the titles, the resting row and what a pick does.
 */
#include "order/panel/OrderDropMenu.h"

#include "order/panel/OrderMenuRows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

OrderDropMenu::OrderDropMenu(const QString& name, QWidget* parent) : LTBaseView(parent)
{
    setObjectName(name);
    setMouseTracking(true);
    QWidget::hide();
}

void OrderDropMenu::configContentRect(const QRectF& rect)
{
    m_rect = rect;
    // The first rectangle alone fixes the row width and lets the subclass build its rows: 100 px
    // gives rows of 84. Later rectangles move the list but keep that width.
    if (!m_hasConfigRect) {
        m_hasConfigRect = true;
        m_btnw = rect.width() - 2 * btnx;
        rectConfigured();
    }
    update();
}

int OrderDropMenu::rowAt(const QPointF& p) const { return OrderMenuRows::rowAt(m_rect, m_offset, m_rows, p); }

void OrderDropMenu::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    if (!m_rect.contains(p)) return shutAction();
    const int row = rowAt(p);
    if (row >= 0) selAction(row);
}

void OrderDropMenu::mouseMoveEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position());
    if (row == m_hover) return;
    m_hover = row;
    update();
}

void OrderDropMenu::leaveEvent(QEvent*)
{
    m_hover = -1;
    update();
}

void OrderDropMenu::wheelEvent(QWheelEvent* event)
{
    m_offset = OrderMenuRows::scrolled(m_rect, m_offset, m_rows, event);
    update();
}

void OrderDropMenu::paintEvent(QPaintEvent*)
{
    QStringList titles;
    for (int i = 0; i < m_rows; ++i) titles << rowTitle(i);
    OrderMenuRows::Look look;
    look.resting = restingRow();
    look.restingColor = restingColor();
    look.hover = m_hover;
    look.maxFontSize = maxFontSize();
    look.rowWidth = m_btnw;
    QPainter p(this);
    OrderMenuRows::paint(p, m_rect, m_offset, titles, look);
}
