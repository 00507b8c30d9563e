#include "strategy/recommend/StripSwipe.h"

#include "foundation/NSView_SaveImg.h"
#include "ui/LTAnimation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

StripSwipe::StripSwipe(QWidget* scView, QWidget* docView, std::function<double()> maxOffset, std::function<void()> scrollEnd)
    : QObject(scView), m_sc(scView), m_doc(docView), m_maxOffset(std::move(maxOffset)), m_scrollEnd(std::move(scrollEnd))
{
    watch(scView);
}

void StripSwipe::watch(QWidget* widget)
{
    // Every widget of the strip is watched, tiles and buttons added later included: a press or a
    // wheel gesture goes to the widget under the pointer and need not reach the strip itself.
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

double StripSwipe::offset() const { return m_doc ? -m_doc->x() : 0.0; }

int StripSwipe::pageTurn(double offset, qint64 currentPage, double pageWidth)
{
    const double d = offset - double(currentPage) * pageWidth;
    if (std::abs(d) <= pageWidth * 0.25) return 0;
    return d > 0 ? 1 : -1;
}

void StripSwipe::settle(double offset, qint64 currentPage, double pageWidth, const std::function<void()>& right,
                        const std::function<void()>& left, const std::function<void()>& back)
{
    switch (pageTurn(offset, currentPage, pageWidth)) {
    case 1: right(); break;
    case -1: left(); break;
    default: back(); break;
    }
}

bool StripSwipe::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child && child->isWidgetType())
            watch(static_cast<QWidget*>(child));
        return false;
    case QEvent::Wheel:
        return wheel(static_cast<QWheelEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return mouse(watched, static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

bool StripSwipe::wheel(QWheelEvent* event)
{
    if (m_dragging) {
        event->accept();
        return true;
    }
    // A touchpad reports points; a wheel reports eighths of a degree, 120 to a notch, and a notch
    // moves the strip by one of its three tiles.
    QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / 120.0 * (m_sc ? m_sc->width() / 3.0 : 0.0)
                                                 : QPointF(event->pixelDelta());
    if ((event->modifiers() & Qt::ShiftModifier) && delta.x() == 0) delta = QPointF(delta.y(), 0);
    const bool horizontal = std::abs(delta.x()) > std::abs(delta.y());
    if (!m_wheelLive && !horizontal) return false;
    if (!m_wheelLive) begin();
    m_wheelLive = true;
    // Positive deltas scroll towards the start, as in every scroll view.
    moveTo(offset() - delta.x());
    event->accept();
    switch (event->phase()) {
    case Qt::ScrollEnd:
        finish();
        break;
    case Qt::NoScrollPhase:
        endAfter(kWheelPauseSeconds);
        break;
    default:
        endAfter(kPhasedPauseSeconds);
        break;
    }
    return true;
}

bool StripSwipe::mouse(QObject* watched, QMouseEvent* event)
{
    const double x = event->globalPosition().x();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() != Qt::LeftButton) return false;
        m_pressed = true;
        m_dragging = false;
        m_pressX = x;
        m_pressTarget = watched;
        // The strip's own ground takes the press, so that nothing behind it reacts to a drag.
        return watched == m_sc || watched == m_doc;
    case QEvent::MouseMove:
        if (!m_pressed || !(event->buttons() & Qt::LeftButton)) return false;
        if (!m_dragging) {
            if (std::abs(x - m_pressX) < QApplication::startDragDistance()) return false;
            begin();
            m_dragging = true;
            // The content follows the pointer from where it was pressed.
            m_dragBaseOffset = offset();
            // The pressed button lets go, so its release does not click.
            if (auto* button = qobject_cast<QAbstractButton*>(m_pressTarget)) button->setDown(false);
        }
        moveTo(m_dragBaseOffset - (x - m_pressX));
        return true;
    case QEvent::MouseButtonRelease:
        if (event->button() != Qt::LeftButton) return false;
        m_pressed = false;
        if (!m_dragging) return false;
        finish();
        // A button that is no longer down takes its release without clicking and forgets the press.
        return !qobject_cast<QAbstractButton*>(watched);
    default:
        return false;
    }
}

void StripSwipe::begin()
{
    // The user takes the strip where it is, also in the middle of a slide to a page.
    if (m_doc) LTAnimation::stopAll(m_doc);
}

void StripSwipe::moveTo(double to)
{
    if (!m_doc) return;
    const double furthest = std::max(0.0, m_maxOffset ? m_maxOffset() : 0.0);
    NSView_SaveImg::setLt_x(m_doc, -std::clamp(to, 0.0, furthest));
}

void StripSwipe::endAfter(double seconds)
{
    if (m_pendingEnd) Scheduler::shared().cancel(m_pendingEnd);
    m_pendingEnd = Scheduler::shared().after(this, seconds, [this] {
        m_pendingEnd = 0;
        finish();
    });
}

void StripSwipe::finish()
{
    if (m_pendingEnd) Scheduler::shared().cancel(m_pendingEnd);
    m_pendingEnd = 0;
    m_wheelLive = false;
    m_dragging = false;
    if (m_scrollEnd) m_scrollEnd();
}
