#pragma once
#include <QString>

#include <functional>

class QEvent;
class QPointF;
class QWidget;

// The records widgets' own tooltips: the text for the pointer's place comes from the widget.
namespace RecordToolTips {

// For a tooltip event: shows `tipAt`'s text at the pointer (hides any tooltip when it is empty) and
// returns true; any other event is left to the widget (false).
bool handle(QWidget* widget, QEvent* event, const std::function<QString(const QPointF& at)>& tipAt);

} // namespace RecordToolTips
