#include "chart/view/BreathingPoint.h"

#include "foundation/DayNightThemeManager.h"

#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

namespace {
constexpr int kHalfPulseMs = 500;
} // namespace

BreathingPoint::BreathingPoint(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const double w = frame.width();
    bigImgMaxW = 0.9 * w;
    bigImgMinW = 0.7 * w;
    smallImgMaxW = 0.5 * w;
    smallImgMinW = 0.5 * w;
    isToMax = false;
    m_disc = bigImgMaxW;
    m_anim = new QVariantAnimation(this);
    m_anim->setDuration(kHalfPulseMs);
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_disc = v.toDouble();
        update();
    });
    m_next = new QTimer(this);
    m_next->setSingleShot(true);
    m_next->setInterval(kHalfPulseMs);
    connect(m_next, &QTimer::timeout, this, &BreathingPoint::animateCompelete);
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
    m_next->stop();
    m_anim->stop();
    if (m_paused || (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide))) {
        // Hidden: the pulse waits for the next show.
        m_paused = true;
        return;
    }
    m_anim->setStartValue(m_disc);
    m_anim->setEndValue(target());
    m_anim->start();
    m_next->start();
}

void BreathingPoint::animateCompelete()
{
    m_anim->stop();
    m_disc = target();
    isToMax = !isToMax;
    update();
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
    m_anim->stop();
    m_next->stop();
    m_disc = bigImgMinW;
    m_breathing = false;
    m_paused = false;
    update();
}

bool BreathingPoint::pulsing() const { return m_next->isActive() || m_anim->state() == QAbstractAnimation::Running; }

void BreathingPoint::clear() { m_anim->stop(); }

void BreathingPoint::showEvent(QShowEvent*)
{
    if (m_breathing && m_paused) {
        m_paused = false;
        m_anim->stop();
        animationBegin();
    }
}

void BreathingPoint::hideEvent(QHideEvent*)
{
    if (!m_breathing) return;
    // No timers run for a point nobody sees.
    m_anim->stop();
    m_next->stop();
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
