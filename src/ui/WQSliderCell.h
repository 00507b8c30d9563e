#pragma once
#include <QColor>
#include <QRectF>

class QPainter;

// The drawing of the client's slider: a thin bar filled left of the knob, and a round knob centred
// on the filled end.
class WQSliderCell final {
public:
    WQSliderCell();

    double sliderHeight = 4;
    double sliderBarRadius = 2;
    double sliderKnobWidth = 9;
    double sliderKnobHeight = 9;
    double horMargin = 8;
    QColor sliderBackgroundColor;
    QColor sliderProgressColor;
    QColor sliderKnobColor;
    // The filled part as last drawn; the knob is placed from it.
    QRectF leftBarRect;

    void configColors();
    void changeThemeColor() {}
    // The whole bar for a control of the size, and the filled part for the value in its range.
    QRectF barRect(double w, double h) const;
    QRectF filledRect(double w, double h, double value, double minimum, double maximum) const;
    QRectF knobRect() const;
    void drawBar(QPainter& p, double w, double h, double value, double minimum, double maximum);
    void drawKnob(QPainter& p);
};
