#pragma once

class QWidget;

namespace NSControl_LT {
// The widget's opacity, 0 to 1; 1 removes the opacity effect.
void setAlpha(QWidget* control, double alpha);
double alpha(const QWidget* control);
} // namespace NSControl_LT
