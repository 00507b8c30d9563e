/*
 * Creates two concrete views and hands them out under base types, so callers need not include
 * their classes.
 */
#include "shell/ScreenFactory.h"

#include "alerts/RemindView.h"
#include "wallet/RechargeMaskView.h"

namespace ScreenFactory {

QWidget* rechargeMaskView(const QRectF& frame, QWidget* parent) { return new RechargeMaskView(frame, parent); }

void showRechargeMask(QWidget* mask, const QString& amount, const QString& credit, const QString& currency)
{
    // A null mask, or a widget of another class, fails the cast and nothing is shown.
    if (auto* view = qobject_cast<RechargeMaskView*>(mask)) view->showMaskWithAmount(amount, credit, currency);
}

LTChartBaseView* remindView(QWidget* parent, bool inWindow, const QRectF& frame)
{
    auto* view = new RemindView(parent);
    if (!inWindow) {
        view->loadNum();
        return view;
    }
    view->setShowInWindow(true);
    view->configFrame(frame);
    view->showView(true);
    return view;
}

} // namespace ScreenFactory
