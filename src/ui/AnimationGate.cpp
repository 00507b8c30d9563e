/*
 * Checks the widget first, then its top-level window; a null widget or a window without a native
 * handle gives false.
 */
#include "ui/AnimationGate.h"

#include <QWidget>
#include <QWindow>

namespace AnimationGate {

bool canPaint(const QWidget* widget)
{
    if (!widget || !widget->isVisible()) return false;
    const QWidget* window = widget->window();
    if (window->isMinimized()) return false;
    const QWindow* handle = window->windowHandle();
    return handle && handle->isExposed();
}

} // namespace AnimationGate
