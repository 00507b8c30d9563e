#pragma once

#include <functional>

class LTResponse;
class LTTableView;
class QObject;
class QTimer;
class QWidget;
class WQLabel;

// What the three columns of the Recommend tab do alike: their offline check, failure tips,
// refresh timers, empty-list height and the colours of their frame, head and list.
namespace RecommendColumn {

// Whether the client knows it is offline; the columns then send nothing.
bool netBlocked();

// Shows a failed reply's message on `column`, unless its code is one that stays silent.
void showFailure(QWidget* column, const LTResponse& reply);

// Stops `timer` (if any) and puts a new one in its place that runs `tick` every `ms` on `owner`.
void restartTimer(QTimer*& timer, QObject* owner, int ms, std::function<void()> tick);
// Stops `timer` and lets it go; `timer` is null afterwards.
void stopTimer(QTimer*& timer);

// The height of the lone empty row: the table's visible height, at least one point.
double emptyRowHeight(const LTTableView* table);

// The frame (a thin border by day), the grounds of the column and its list, and the head's colours.
void themeColumn(QWidget* column, LTTableView* table, QWidget* headView, WQLabel* headLab);

} // namespace RecommendColumn
