#pragma once
#include <QScrollBar>

#include "platform/Scheduler.h"

// The thin fading scroller: knob only, no track, 15 points wide, its background the owner's layer
// colour. It shows on pointer entry, movement and scrolling, and fades out over 0.3 s when the
// pointer leaves or 1.5 s after the last scroll unless the pointer is over it. Runs on Clock, at
// most 30 frames a second, and paints no frame while nobody can see it.
class LTBaseScroller : public QScrollBar {
    Q_OBJECT
public:
    explicit LTBaseScroller(Qt::Orientation orientation, QWidget* parent = nullptr);

    static double scrollerWidthForControlSize(int controlSize = 0, int scrollerStyle = 0) { Q_UNUSED(controlSize); Q_UNUSED(scrollerStyle); return 15; }
    // True for this class itself, false for a subclass.
    virtual bool isCompatibleWithOverlayScrollers() const { return metaObject() == &LTBaseScroller::staticMetaObject; }

    double alphaValue() const { return m_alpha; }
    double targetAlpha() const { return m_target; }
    void fadeOut();
    void mouseEntered();
    void mouseMoved();
    void mouseExited();
    // The knob moved (scrolling).
    void setFloatValue();
    // Kept shown, never fading: for a scroller that tells there is more to see beside the view.
    void setStaysShown(bool staysShown);
    bool staysShown() const { return m_staysShown; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void animateTo(double alpha, double seconds);
    void nextFrame();
    void stopAnimation();
    void applyAlpha(double alpha);
    void cancelPendingFade();

    double m_alpha = 0;
    double m_from = 0;
    double m_target = 0;
    double m_duration = 0;
    qint64 m_start = 0;
    Scheduler::Id m_frameCall = 0;
    Scheduler::Id m_pendingFade = 0;
    bool m_pointerInside = false;
    bool m_staysShown = false;
};
