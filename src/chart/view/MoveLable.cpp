/*
 * Paints a small bordered tag and positions it by setting its own frame. The margins lm and rm
 * give the left edge and the width, 47 - 1 - 1 = 45. configIsLeft puts the top back to 0, so
 * changeX has to follow it to bring the tag to a height again, while setTyp keeps the position.
 */
#include "chart/view/MoveLable.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"

#include <QPainter>

namespace {
constexpr double kW = 47, kH = 13;
} // namespace

MoveLable::MoveLable(uint type, bool left, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    NSView_SaveImg::setFrame(this, QRectF(-200, -200, kW, kH));
    configIsLeft(left);
    setTyp(type);
}

void MoveLable::configIsLeft(bool left)
{
    isLeft = left;
    lm = rm = 1;
    NSView_SaveImg::setFrame(this, QRectF(lm, 0, kW - lm - rm, kH));
    update();
}

void MoveLable::setTyp(uint type)
{
    typ = type;
    NSView_SaveImg::setFrame(this, QRectF(x(), y(), kW - lm - rm, kH));
}

void MoveLable::changeX(double, double centerY)
{
    NSView_SaveImg::setFrame(this, QRectF(1, centerY - height() / 2.0, width(), height()));
}

void MoveLable::changeText(const QString& text)
{
    tit = text;
    update();
}

void MoveLable::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor border = theme().isDay() ? theme().Blue_Title() : theme().CrossTime_BG();
    p.setPen(QPen(border, 1));
    p.setBrush(theme().CrossTime_BG());
    // The half-point inset keeps the whole 1-point border inside the widget, where its outer half
    // would otherwise be clipped.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p.setFont(NSFont_LT::lt_autoFont(9));
    p.setPen(theme().Dark_Title());
    p.drawText(rect(), Qt::AlignCenter, tit);
}
