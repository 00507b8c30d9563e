#include "chart/view/MenuEscape.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

MenuEscape::MenuEscape(QWidget* menu, std::function<void()> close) : QObject(menu), m_menu(menu), m_close(std::move(close))
{
    if (qApp) qApp->installEventFilter(this);
}

bool MenuEscape::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
    // A key reaches its window first and then each widget up the focus chain: the window's delivery
    // names the window it was typed in.
    auto* typedIn = qobject_cast<QWindow*>(watched);
    if (!typedIn || !m_menu || !m_menu->isVisible() || m_menu->window()->windowHandle() != typedIn) return false;
    if (type == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat() && m_close) {
        const auto close = m_close;
        close();
    }
    return true;
}
