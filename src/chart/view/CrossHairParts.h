#pragma once
#include <QString>

#include <initializer_list>
#include <memory>

class CrossTipView2;
class LTStockMO;
class QDCrossTipView;
class QWidget;
class WQLabel;

// The pieces the K-line charts build their crosshair from: the dotted lines, the time label under
// the bar and the two data tips (the box beside the pointer and the strip across the top).
namespace CrossHairParts {

// A hidden dotted line on `parent` drawn with the image `image`; the pointer passes through it.
QWidget* dotLine(QWidget* parent, const char* image);
// The hidden time label of the bar under the crosshair; the pointer passes through it. Its colours
// and frame are the chart's to set.
WQLabel* timeLabel(QWidget* parent);
// The time label's theme colours: a blue border by day, none to be seen at night.
void themeTimeLabel(WQLabel* label);

// Shows or hides every part, raised over the chart when shown.
void showParts(std::initializer_list<QWidget*> parts, bool show);
// Shows the tip the crosshair type asks for (0 the box, 1 the strip) and hides the other; hidden,
// both go. Another type leaves both as they are.
void showTip(QDCrossTipView* box, CrossTipView2* strip, qint64 type, bool show);
// Both tips show `bar`; with a bar the time label and the tips also take its time in `period`'s format.
void showBar(QDCrossTipView* box, CrossTipView2* strip, WQLabel* timeLab, const std::shared_ptr<LTStockMO>& bar,
             const QString& period);

} // namespace CrossHairParts
