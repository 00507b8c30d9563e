#pragma once
#include "foundation/NSView_SaveImg.h"
#include "ui/LTAnimation.h"

#include <QPointer>
#include <QWidget>

// Moves a paged strip's content to x = `to`: at once, or sliding there over a quarter of a second.
// A slide under way stops first, so the strip always ends where the last call asked.
inline void slideStripTo(QWidget* doc, double to, bool animate)
{
    LTAnimation::stopAll(doc);
    if (!animate) {
        NSView_SaveImg::setLt_x(doc, to);
        return;
    }
    const double from = doc->x();
    QPointer<QWidget> guard(doc);
    new LTAnimation(doc, 0.25, QEasingCurve::OutCubic, [guard, from, to](double t) {
        if (guard) NSView_SaveImg::setLt_x(guard, from + (to - from) * t);
    });
}
