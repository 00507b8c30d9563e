/*
 * Sets a widget's opacity through a graphics effect and remembers the clamped value in a dynamic
 * property, from which it is read back.
 */
#include "foundation/NSControl_LT.h"

#include <QGraphicsOpacityEffect>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace NSControl_LT {

void setAlpha(QWidget* control, double alpha)
{
    if (!control) return;
    const double a = std::clamp(alpha, 0.0, 1.0);
    control->setProperty("lt_alpha", a);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(control->graphicsEffect());
    if (a >= 1.0) {
        if (effect) control->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        // A widget holds one graphics effect, so another kind is dropped here, and Qt deletes it.
        if (control->graphicsEffect()) control->setGraphicsEffect(nullptr);
        effect = new QGraphicsOpacityEffect;
        control->setGraphicsEffect(effect);
    }
    effect->setOpacity(a);
}

double alpha(const QWidget* control)
{
    if (!control) return 0;
    const QVariant v = control->property("lt_alpha");
    // A widget never given an alpha counts as opaque.
    return v.isValid() ? v.toDouble() : 1.0;
}

} // namespace NSControl_LT
