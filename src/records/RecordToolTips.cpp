#include "records/RecordToolTips.h"

#include <QHelpEvent>
#include <QToolTip>

namespace RecordToolTips {

bool handle(QWidget* widget, QEvent* event, const std::function<QString(const QPointF& at)>& tipAt)
{
    if (event->type() != QEvent::ToolTip) return false;
    auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = tipAt(help->pos());
    if (tip.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), tip, widget);
    return true;
}

} // namespace RecordToolTips
