/*
 * Paints a horizontal slider in which the widget fills a rounded background and hands the bar and
 * knob to customCell, while QSlider keeps the value and its range. A theme change picks the
 * background colour again through configBg, whose update() asks for a repaint.
 */
#include "ui/WQSlider.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"

#include <QPainter>
#include <QPainterPath>

WQSlider::WQSlider(const QRectF& frame, QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    NSView_SaveImg::setFrame(this, frame);
    isInt = true;
    configBg();
}

void WQSlider::configBg()
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    m_bg = day ? QColor(0x0C, 0x14, 0x2C) : QColor(0x2E, 0x33, 0x3D);
    m_bg.setAlphaF(day ? 0.8f : 0.9f);
    update();
}

void WQSlider::changeThemeColor()
{
    configBg();
    customCell.changeThemeColor();
}

void WQSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bg;
    bg.addRoundedRect(QRectF(rect()), 2, 2);
    p.fillPath(bg, m_bg);
    // drawBar goes first because it stores the filled rectangle from which drawKnob places the
    // knob.
    customCell.drawBar(p, width(), height(), value(), minimum(), maximum());
    customCell.drawKnob(p);
}

void WQSlider::enterEvent(QEnterEvent* event)
{
    QSlider::enterEvent(event);
    setCursor(Qt::ArrowCursor);
}

void WQSlider::leaveEvent(QEvent* event)
{
    QSlider::leaveEvent(event);
    setCursor(Qt::ArrowCursor);
}
