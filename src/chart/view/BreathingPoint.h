#pragma once
#include "platform/Scheduler.h"
#include "ui/LTBaseView.h"

// A pulsing marker: a fixed inner dot inside a translucent disc that shrinks to 0.7 and grows back
// to 0.9 of the view's width, half a second each way, at most 30 frames a second. The pulse pauses
// while the point is hidden and paints no frame while its window is minimised or not exposed.
class BreathingPoint final : public LTBaseView {
    Q_OBJECT
public:
    explicit BreathingPoint(const QRectF& frame, QWidget* parent = nullptr);

    void startBreathing();
    void stopBreathing();
    // Stops the running half pulse where it is, without changing the schedule.
    void clear();
    bool breathing() const { return m_breathing; }
    // A half pulse runs or is scheduled now.
    bool pulsing() const;

    double bigImgMaxW = 0, bigImgMinW = 0, smallImgMaxW = 0, smallImgMinW = 0;
    bool isToMax = false;
    // The disc's current diameter and frame, in the view's coordinates.
    double discDiameter() const { return m_disc; }
    QRectF discFrame() const;
    QRectF dotFrame() const;
    QColor discColor() const { return m_discColor; }
    QColor dotColor() const { return m_dotColor; }

    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void animationBegin();
    void animateCompelete();
    void tick();
    double target() const { return isToMax ? bigImgMaxW : bigImgMinW; }

    double m_disc = 0;
    QColor m_discColor, m_dotColor;
    bool m_breathing = false;
    bool m_paused = false;
    bool m_frozen = false;  // the half pulse stopped where it is, until its end
    double m_from = 0;
    qint64 m_halfStart = 0;
    RepeatingTimer m_frames;
};
