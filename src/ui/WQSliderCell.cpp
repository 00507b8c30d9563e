/*
 * Turns a slider value into a thin bar, a filled part and a knob. drawBar saves the filled part in
 * leftBarRect and knobRect reads it, so the knob follows the last drawn bar.
 */
#include "ui/WQSliderCell.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

WQSliderCell::WQSliderCell() { configColors(); }

void WQSliderCell::configColors()
{
    sliderBackgroundColor = QColor(0x0F, 0x17, 0x2B);
    sliderProgressColor = QColor(0x22, 0x7A, 0xFF);
    sliderKnobColor = QColor(0x28, 0xA2, 0xFF);
}

QRectF WQSliderCell::barRect(double w, double h) const
{
    return QRectF(horMargin, (h - sliderHeight) / 2, w - 2 * horMargin, sliderHeight);
}

QRectF WQSliderCell::filledRect(double w, double h, double value, double minimum, double maximum) const
{
    const QRectF bar = barRect(w, h);
    double range = maximum - minimum;
    // An empty range would divide by zero; with 1 instead, a value equal to the minimum gives a
    // fill of 0.
    if (range == 0) range = 1;
    const double filled = (value - minimum) / range * bar.width();
    return QRectF(horMargin, bar.y(), filled, sliderHeight);
}

QRectF WQSliderCell::knobRect() const
{
    const double r = sliderKnobWidth / 2;
    const QRectF& b = leftBarRect;
    // Centres the knob on the filled end but never left of the bar's start: a fill of 25 from x 8
    // gives 8 + 25 - 4.5 = 28.5, an empty one 3.5.
    const double x = std::max(b.x() + b.width() - r, b.x() - r);
    return QRectF(x, b.y() + b.height() / 2 - r, sliderKnobWidth, sliderKnobHeight);
}

void WQSliderCell::drawBar(QPainter& p, double w, double h, double value, double minimum, double maximum)
{
    leftBarRect = filledRect(w, h, value, minimum, maximum);
    QPainterPath full;
    full.addRoundedRect(barRect(w, h), sliderBarRadius, sliderBarRadius);
    p.fillPath(full, sliderBackgroundColor);
    QPainterPath filled;
    filled.addRoundedRect(leftBarRect, sliderBarRadius, sliderBarRadius);
    p.fillPath(filled, sliderProgressColor);
}

void WQSliderCell::drawKnob(QPainter& p)
{
    const double r = sliderKnobWidth / 2;
    QPainterPath knob;
    knob.addRoundedRect(knobRect(), r, r);
    p.fillPath(knob, sliderKnobColor);
}
