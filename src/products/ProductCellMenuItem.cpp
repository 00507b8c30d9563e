#include "products/ProductCellMenuItem.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"

#include <QMouseEvent>
#include <QPainter>

ProductCellMenuItem::ProductCellMenuItem(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent) {}

void ProductCellMenuItem::setTitle(const QString& title)
{
    m_title = title;
    update();
}

void ProductCellMenuItem::paintEvent(QPaintEvent*)
{
    auto& t = DayNightThemeManager::sharedData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), t.White_MainBG());
    p.setPen(Qt::NoPen);
    p.setBrush(m_hover && isEnabled() ? t.Light_BG() : t.White_MainBG());
    p.drawRoundedRect(QRectF(6, 1, width() - 12, height() - 2), 3, 3);
    QColor color = t.Dark_Title();
    if (!isEnabled()) color.setAlphaF(0.4f);
    p.setPen(color);
    p.setFont(NSFont_LT::lt_fontSize(11));
    p.drawText(QRectF(12, 2, width() - 24, height() - 4), Qt::AlignLeft | Qt::AlignVCenter, m_title);
}

void ProductCellMenuItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()) && clickAction) clickAction();
}

void ProductCellMenuItem::enterEvent(QEnterEvent*)
{
    m_hover = true;
    update();
}

void ProductCellMenuItem::leaveEvent(QEvent*)
{
    m_hover = false;
    update();
}
