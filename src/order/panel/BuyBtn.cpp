/*
 * Paints a sell or buy button entirely by hand from its stored texts and flags, and calls
 * buyBtnBlock on a left press. The setters only store a value and ask for a repaint, except
 * setCanNotDeal, which also enables or disables the widget. A press does not change the selection;
 * the owner does that through selectBtn.
 */
#include "order/panel/BuyBtn.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

BuyBtn::BuyBtn(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_hBgColor = theme().Green_Title();
    setCursor(Qt::PointingHandCursor);
}

void BuyBtn::setTipText(const QString& text)
{
    m_tipText = text;
    update();
}

void BuyBtn::setContentText(const QString& text)
{
    m_contentText = text;
    update();
}

void BuyBtn::setHBgColor(const QColor& color)
{
    m_hBgColor = color;
    update();
}

void BuyBtn::selectBtn(bool selected)
{
    m_isSelected = selected;
    update();
}

void BuyBtn::setCanNotDeal(bool canNotDeal)
{
    m_canNotDeal = canNotDeal;
    setEnabled(!canNotDeal);
    update();
}

void BuyBtn::setIsLimit(bool isLimit)
{
    m_isLimit = isLimit;
    update();
}

// Not dealable wins over selected, here and in textColor, so a selected button turns grey without
// losing its selection and regains its colour once dealing is possible.
QColor BuyBtn::bgColor() const { return (!m_canNotDeal && m_isSelected) ? m_hBgColor : theme().Line_BG(); }
QColor BuyBtn::textColor() const { return (!m_canNotDeal && m_isSelected) ? theme().White_Title() : theme().Medium_Title(); }

void BuyBtn::btnAction()
{
    // btnAction is public, so it checks the state itself and does not rely on Qt holding back the
    // mouse events of a disabled widget.
    if (m_canNotDeal || !isEnabled()) return;
    if (buyBtnBlock) buyBtnBlock();
}

// The side is chosen on the press: the press also scrolls the panel (the form under the button
// takes it on), which would carry the button away from under the pointer before a release.
void BuyBtn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) btnAction();
    LTBaseView::mousePressEvent(event);
}

void BuyBtn::changeThemeColor() { update(); }

void BuyBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), bgColor());
    p.setPen(textColor());
    const double w = width();
    const QFont tipFont = NSFont_LT::lt_autoBoldFontSize(16);
    p.setFont(tipFont);
    if (m_isLimit) {
        p.drawText(rect(), Qt::AlignCenter, m_tipText);
        return;
    }
    p.drawText(QRectF(0, 4, w, 15), Qt::AlignCenter, m_tipText);
    if (m_contentText.isEmpty()) return;
    // The price with its last digit in the smaller font.
    const QFont big = NSFont_LT::lt_autoBoldFontSize(22), small = NSFont_LT::lt_autoBoldFontSize(14);
    // "1.2345" splits into "1.234" and "5"; a single character leaves the head empty. The early
    // return above keeps the size from going below zero here.
    const QString head = m_contentText.left(m_contentText.size() - 1), tail = m_contentText.right(1);
    const QFontMetricsF fb(big);
    const double headW = NSString_LTABStr::lt_advance(head, big);
    const double total = headW + NSString_LTABStr::lt_advance(tail, small);
    const QRectF area(0, 19, w, 21);
    // Both parts are drawn on the baseline of the larger font, so the small digit stands level
    // with the rest. With an ascent of 20 and a descent of 5 it is 19 + (21 + 20 - 5) / 2 = 37.
    const double baseline = area.top() + (area.height() + fb.ascent() - fb.descent()) / 2;
    double x = (w - total) / 2;
    p.setFont(big);
    p.drawText(QPointF(x, baseline), head);
    x += headW;
    p.setFont(small);
    p.drawText(QPointF(x, baseline), tail);
}
