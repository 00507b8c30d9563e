#pragma once
#include <QRectF>
#include <QString>

class LTChartBaseView;
class QWidget;

// Screens that a lower subsystem places inside its own views but may not include by name.
namespace ScreenFactory {

// The deposit hint of the account panel, hidden until showRechargeMask.
QWidget* rechargeMaskView(const QRectF& frame, QWidget* parent);
// Shows the hint for the cached gift offer's amount and bonus, unless it was closed today.
void showRechargeMask(QWidget* mask, const QString& amount, const QString& credit, const QString& currency);

// The price alerts' list: the records panel's own tab (hidden until its tab is chosen, its count
// loaded), or, `inWindow`, the enlarged records window's content framed to `frame` and shown.
LTChartBaseView* remindView(QWidget* parent, bool inWindow, const QRectF& frame = QRectF());

} // namespace ScreenFactory
