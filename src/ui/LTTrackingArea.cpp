/*
 * Filters the events of the owner widget and turns them into the entered, moved, exited and
 * cursorUpdate callbacks. Enter and MouseMove go through track, which compares the position with
 * the active rectangle; Leave and Hide go through leave. Both share m_inside, so an exit is
 * reported only after an entry.
 */
#include "ui/LTTrackingArea.h"

#include "model/LTPublicData.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

LTTrackingArea::LTTrackingArea(QWidget* owner, const QRectF& rect, unsigned options)
    : QObject(owner), m_owner(owner), m_rect(rect), m_options(options)
{
    if (!owner) return;
    owner->setMouseTracking(true);
    owner->installEventFilter(this);
}

LTTrackingArea::~LTTrackingArea()
{
    if (m_owner) m_owner->removeEventFilter(this);
}

void LTTrackingArea::retire()
{
    if (m_owner) m_owner->removeEventFilter(this);
    // With m_inside cleared, retiring reports no exit.
    m_inside = false;
    deleteLater();
}

QRectF LTTrackingArea::activeRect() const
{
    if (!m_owner) return {};
    // Follows the owner's present size, while m_rect stays as given at construction.
    if (m_options & InVisibleRect) return QRectF(m_owner->rect());
    return m_rect;
}

bool LTTrackingArea::gateOpen() const
{
    if (!m_owner) return false;
    // ActiveAlways wins when both flags are set; with neither, the gate is open.
    if ((m_options & ActiveInKeyWindow) && !(m_options & ActiveAlways))
        return LTPublicData::sharedData().isKeyWindow(m_owner->window());
    return true;
}

void LTTrackingArea::track(const QPointF& local, const QPointF& scene, const QPointF& global, Qt::KeyboardModifiers mods)
{
    // Stored even when the gate is closed, because leave has no position of its own to report.
    m_lastLocal = local;
    m_lastScene = scene;
    m_lastGlobal = global;
    if (!gateOpen()) return;
    const bool inside = activeRect().contains(local);
    const QMouseEvent ev(QEvent::MouseMove, local, scene, global, Qt::NoButton, Qt::NoButton, mods);
    // The cursorUpdate handler may delete this area, so the guard is tested before members are
    // read again.
    QPointer<LTTrackingArea> alive(this);
    if (inside && !m_inside) {
        m_inside = true;
        if ((m_options & CursorUpdate) && cursorUpdate) cursorUpdate(ev);
        if (alive && (m_options & MouseEnteredAndExited) && entered) entered(ev);
    } else if (inside && m_inside) {
        if ((m_options & MouseMoved) && moved) moved(ev);
    } else if (!inside && m_inside) {
        m_inside = false;
        if ((m_options & MouseEnteredAndExited) && exited) exited(ev);
    }
}

void LTTrackingArea::leave()
{
    if (!m_inside) return;
    m_inside = false;
    const QMouseEvent ev(QEvent::MouseMove, m_lastLocal, m_lastScene, m_lastGlobal, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    if ((m_options & MouseEnteredAndExited) && exited) exited(ev);
}

bool LTTrackingArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_owner) return false;
    switch (event->type()) {
    case QEvent::Enter: {
        auto* e = static_cast<QEnterEvent*>(event);
        track(e->position(), e->scenePosition(), e->globalPosition(), e->modifiers());
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        track(e->position(), e->scenePosition(), e->globalPosition(), e->modifiers());
        break;
    }
    case QEvent::Leave:
    case QEvent::Hide:
        leave();
        break;
    default:
        break;
    }
    // The event is never consumed, so the owner still handles it.
    return false;
}
