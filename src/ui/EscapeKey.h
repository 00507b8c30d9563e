#pragma once
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace EscapeKey {

// True when `event`, seen by an application event filter on `watched`, is a press of Escape meant
// for the window of `popup` while `popup` shows. The pop-up closes on it and takes the press, so
// its window (a dialog that closes on Escape) keeps still.
inline bool closes(const QWidget* popup, QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
    const bool ours = watched->isWidgetType() ? static_cast<QWidget*>(watched)->window() == popup->window()
                                              : watched == popup->window()->windowHandle();
    return ours && popup->isVisible();
}

} // namespace EscapeKey
