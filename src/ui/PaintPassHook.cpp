/*
 * Filters the events of the owner's window and runs the callback just before an update request is
 * handled.
 */
#include "ui/PaintPassHook.h"

#include <QEvent>

PaintPassHook::PaintPassHook(QWidget* owner, std::function<void()> beforePass)
    : QObject(owner), m_owner(owner), m_beforePass(std::move(beforePass))
{
}

void PaintPassHook::watchWindow()
{
    QWidget* top = m_owner->window();
    if (top == m_window) return;
    if (m_window) m_window->removeEventFilter(this);
    m_window = top;
    top->installEventFilter(this);
}

bool PaintPassHook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest && watched == m_window) m_beforePass();
    // False lets the update request go on, so the window still paints.
    return false;
}
