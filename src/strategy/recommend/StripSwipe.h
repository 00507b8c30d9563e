#pragma once
#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QMouseEvent;
class QWheelEvent;
class QWidget;

// The user's own horizontal scrolling of a paged strip. Touchpad and tilt-wheel scrolls, the wheel
// with Shift held, and drags with the left button move the strip's document view between offset 0
// and maxOffset(); when the gesture ends, scrollEnd runs once so that the strip settles on a page.
//
// Qt says nothing when a scroll gesture is over, so the end is decided here: the end phase of a
// touchpad gesture, the release of a drag, or, for a wheel that reports no phases, a short pause
// after its last step. A drag that starts on a tile's button takes the press from it, so the
// button does not click. A mostly vertical wheel without Shift is left to the views around.
class StripSwipe final : public QObject {
    Q_OBJECT
public:
    StripSwipe(QWidget* scView, QWidget* docView, std::function<double()> maxOffset, std::function<void()> scrollEnd);

    // A plain wheel ends its scroll after this pause.
    static constexpr double kWheelPauseSeconds = 0.2;
    // A touchpad gesture whose end phase never comes (its window lost the pointer) ends after this.
    static constexpr double kPhasedPauseSeconds = 1.0;

    // Whether a wheel or drag gesture of the user is under way.
    bool isScrolling() const { return m_wheelLive || m_dragging; }
    // The horizontal offset the strip shows.
    double offset() const;

    // Where a strip goes once its gesture ended: +1 a page right, -1 a page left, 0 back to its
    // page. The strip turns when it was moved more than a quarter of its width off its page.
    static int pageTurn(double offset, qint64 currentPage, double pageWidth);
    // Runs the step pageTurn chooses: a page right, a page left, or back to the current page.
    static void settle(double offset, qint64 currentPage, double pageWidth, const std::function<void()>& right,
                       const std::function<void()>& left, const std::function<void()>& back);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* widget);
    bool wheel(QWheelEvent* event);
    bool mouse(QObject* watched, QMouseEvent* event);
    void begin();
    void moveTo(double offset);
    void endAfter(double seconds);
    void finish();

    QPointer<QWidget> m_sc;
    QPointer<QWidget> m_doc;
    std::function<double()> m_maxOffset;
    std::function<void()> m_scrollEnd;
    bool m_wheelLive = false;
    Scheduler::Id m_pendingEnd = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    double m_pressX = 0;
    double m_dragBaseOffset = 0;
    QPointer<QObject> m_pressTarget;
};
