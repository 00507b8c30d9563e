/*
 * The pulse is a chain of half pulses driven by elapsed time. animationBegin records the starting
 * diameter and the time, tick works out the diameter in between, and animateCompelete lands on the
 * target, flips the direction and begins the next half. m_paused links this chain to the show and
 * hide events: a half that may not run sets it, and the next show clears it and begins again.
 */
#include "chart/view/BreathingPoint.h"

#include "foundation/DayNightThemeManager.h"
#include "platform/Clock.h"
#include "ui/AnimationGate.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr double kHalfPulseMs = 500;
} // namespace

BreathingPoint::BreathingPoint(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const double w = frame.width();
    bigImgMaxW = 0.9 * w;
    bigImgMinW = 0.7 * w;
    smallImgMaxW = 0.5 * w;
    smallImgMinW = 0.5 * w;
    // The disc starts at its largest with isToMax false, so the first half pulse shrinks it. Both
    // must be set before animationBegin, which takes m_disc as its starting point.
    isToMax = false;
    m_disc = bigImgMaxW;
    changeThemeColor();
    m_breathing = true;
    animationBegin();
}

QRectF BreathingPoint::discFrame() const
{
    return QRectF((width() - m_disc) / 2, (height() - m_disc) / 2, m_disc, m_disc);
}

QRectF BreathingPoint::dotFrame() const
{
    const double d = smallImgMinW;
    return QRectF((width() - d) / 2, (height() - d) / 2, d, d);
}

void BreathingPoint::animationBegin()
{
    m_frames.stop();
    m_frozen = false;
    // A child widget counts as hidden until it is first shown, so isHidden() alone would also
    // pause a point still under construction. The attribute is set only once show or hide was
    // called on the point itself.
    if (m_paused || (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide))) {
        // Hidden: the pulse waits for the next show.
        m_paused = true;
        return;
    }
    m_from = m_disc;
    m_halfStart = Clock::monotonicMs();
    m_frames.start(this, AnimationGate::kFrameSeconds, [this] { tick(); });
}

void BreathingPoint::tick()
{
    // Progress comes from the clock and not from a count of ticks, so late or dropped frames do
    // not slow the pulse. In a view 100 wide, 250 ms into a shrinking half gives t = 0.5 and a
    // disc of 90 + (70 - 90) * 0.5 = 80.
    const double t = (Clock::monotonicMs() - m_halfStart) / kHalfPulseMs;
    if (t >= 1) return animateCompelete();
    // The end of the half is tested before the freeze, so a frozen disc stands still only until
    // its half pulse is over. It then jumps to the target, and animationBegin lifts the freeze.
    if (m_frozen) return;
    m_disc = m_from + (target() - m_from) * std::clamp(t, 0.0, 1.0);
    if (AnimationGate::canPaint(this)) update();
}

void BreathingPoint::animateCompelete()
{
    m_frames.stop();
    m_disc = target();
    isToMax = !isToMax;
    if (AnimationGate::canPaint(this)) update();
    animationBegin();
}

void BreathingPoint::startBreathing()
{
    m_disc = bigImgMaxW;
    isToMax = false;
    m_breathing = true;
    m_paused = false;
    update();
    animationBegin();
}

void BreathingPoint::stopBreathing()
{
    // The disc rests at its small size. With m_breathing false, neither a hide nor a later show
    // sets the pulse going again.
    m_frames.stop();
    m_disc = bigImgMinW;
    m_breathing = false;
    m_paused = false;
    update();
}

bool BreathingPoint::pulsing() const { return m_frames.isActive(); }

void BreathingPoint::clear() { m_frozen = true; }

void BreathingPoint::showEvent(QShowEvent*)
{
    // A resumed pulse heads for the same target from the diameter it was paused at, and takes a
    // full half period to get there.
    if (m_breathing && m_paused) {
        m_paused = false;
        animationBegin();
    }
}

void BreathingPoint::hideEvent(QHideEvent*)
{
    if (!m_breathing) return;
    // No timers run for a point nobody sees.
    m_frames.stop();
    m_paused = true;
}

void BreathingPoint::changeThemeColor()
{
    auto& theme = DayNightThemeManager::sharedData();
    m_discColor = theme.isDay() ? QColor(0x2B, 0x6B, 0xFF) : QColor(0x41, 0x47, 0x53);
    m_discColor.setAlphaF(theme.isDay() ? 0.3f : 0.6f);
    m_dotColor = theme.ArrowMask_BG();
    update();
}

void BreathingPoint::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_discColor);
    p.drawEllipse(discFrame());
    p.setBrush(m_dotColor);
    p.drawEllipse(dotFrame());
}
