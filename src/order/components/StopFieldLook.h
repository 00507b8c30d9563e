#pragma once
#include <QColor>

class QRectF;
class QWidget;
class WQLabel;
class WQTextField;

// The looks that the stop editors' rows (the stepper row and the slider row) share.
namespace StopFieldLook {

// The row's title on its left, `titleW` wide.
WQLabel* makeTitleLab(QWidget* row, double titleW);
// Title and text colours for the row's state: an error shows only while the row is enabled, and
// the enabled title takes `titleColor`, the error-free field `fieldBg`.
void paint(WQLabel* titleLab, WQTextField* txf, bool isEnable, bool isError, const QColor& titleColor, const QColor& fieldBg);
// The placeholder in the theme's light title colour.
void paintPlaceholder(WQTextField* txf);

} // namespace StopFieldLook
