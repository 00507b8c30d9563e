#include "shell/ScreenFactory.h"

#include "wallet/RechargeMaskView.h"

namespace ScreenFactory {

QWidget* rechargeMaskView(const QRectF& frame, QWidget* parent) { return new RechargeMaskView(frame, parent); }

void showRechargeMask(QWidget* mask, const QString& amount, const QString& credit, const QString& currency)
{
    if (auto* view = qobject_cast<RechargeMaskView*>(mask)) view->showMaskWithAmount(amount, credit, currency);
}

} // namespace ScreenFactory
