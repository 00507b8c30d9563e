#include "ui/NSView_SaveImg_Animation.h"

#include "foundation/NSView_SaveImg.h"
#include "platform/Scheduler.h"
#include "ui/AnimationGate.h"
#include "ui/LTAnimation.h"
#include "ui/LTBaseIV.h"

#include <QBuffer>
#include <QDebug>
#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <cmath>

#include "platform/Clock.h"

namespace {
const QString kRotationKey = QStringLiteral("rotationAnimation");
const QString kCompleteKey = QStringLiteral("wq_animationComplete");

// Draws the widget turned about its centre: the spin of loading icons.
class RotationEffect final : public QGraphicsEffect {
public:
    explicit RotationEffect(QWidget* view) : m_view(view)
    {
        setObjectName(kRotationKey);
        m_start = Clock::monotonicMs();
        m_timer.start(this, AnimationGate::kFrameSeconds, [this] { tick(); });
    }
    // The angle now: it follows the clock, whether or not a frame was painted since.
    double angle() const { return std::fmod((Clock::monotonicMs() - m_start) * 0.72, 360.0); }

protected:
    void draw(QPainter* painter) override
    {
        if (LTBaseIV* icon = plainImageView()) {
            // Only the image turns: a picture of the widget (sourcePixmap) would first bring every
            // widget of its window up to date, on each frame.
            const QPointF centre = QRectF(icon->rect()).center();
            painter->save();
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->translate(centre);
            painter->rotate(angle());
            painter->translate(-centre);
            icon->paintImage(*painter);
            painter->restore();
            return;
        }
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
        if (source.isNull()) return;
        const QSizeF size = QSizeF(source.size()) / source.devicePixelRatio();
        const QPointF centre = QPointF(offset) + QPointF(size.width() / 2, size.height() / 2);
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->translate(centre);
        painter->rotate(angle());
        painter->translate(-centre);
        painter->drawPixmap(offset, source);
        painter->restore();
    }

private:
    // An image view that draws nothing but its image: no children, no styling layer.
    LTBaseIV* plainImageView() const
    {
        auto* icon = qobject_cast<LTBaseIV*>(m_view.data());
        if (!icon || NSView_SaveImg::layer(icon)) return nullptr;
        for (const QObject* child : icon->children())
            if (child->isWidgetType()) return nullptr;
        return icon;
    }

    // 2 turns a second, 20 turns per 10 s cycle, cumulative; a spin nobody sees paints no frame
    // and shows the angle of its schedule when seen again.
    void tick()
    {
        if (AnimationGate::canPaint(m_view)) update();
    }
    QPointer<QWidget> m_view;
    qint64 m_start;
    RepeatingTimer m_timer;
};

QRectF lerp(const QRectF& a, const QRectF& b, double t)
{
    return QRectF(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t, a.width() + (b.width() - a.width()) * t,
                  a.height() + (b.height() - a.height()) * t);
}

void animateFrame(QWidget* view, const QRectF& to, double seconds, QEasingCurve::Type easing)
{
    const QRectF from = NSView_SaveImg::frame(view);
    QPointer<QWidget> v(view);
    new LTAnimation(view, seconds, easing, [v, from, to](double t) {
        if (v) NSView_SaveImg::setFrame(v, lerp(from, to, t));
    });
}
} // namespace

namespace NSView_SaveImg {

void moveAnimationFrame(QWidget* view, const QRectF& frame, double seconds)
{
    if (!view) return;
    animateFrame(view, frame, seconds, QEasingCurve::InOutQuad);
}

void LT_startRotationAnimation(QWidget* view)
{
    QPointer<QWidget> v(view);
    MainQueue::async([v] {
        if (!v) return;
        qDebug().noquote() << "loading frame =" << NSView_SaveImg::frame(v);
        if (dynamic_cast<RotationEffect*>(v->graphicsEffect())) return;
        v->setGraphicsEffect(new RotationEffect(v));
    });
}

void LT_endAnimation(QWidget* view)
{
    QPointer<QWidget> v(view);
    MainQueue::async([v] {
        if (!v) return;
        if (dynamic_cast<RotationEffect*>(v->graphicsEffect())) v->setGraphicsEffect(nullptr);
        LTAnimation::stopAll(v);
    });
}

bool isRotating(const QWidget* view) { return view && dynamic_cast<RotationEffect*>(view->graphicsEffect()); }

double rotationAngle(const QWidget* view)
{
    const auto* e = view ? dynamic_cast<RotationEffect*>(view->graphicsEffect()) : nullptr;
    return e ? e->angle() : 0;
}

void wq_progressAnimationStart(QWidget* view)
{
    if (!view) return;
    const double W = view->width(), H = view->height();
    QWidget* sweep = viewWithATag(view, kProgressSweepTag);
    if (!sweep || sweep->parentWidget() != view) {
        sweep = new QWidget(view);
        lt_makeLayer(sweep);
        setFrame(sweep, QRectF(0, 0, 0, H));
        setATag(sweep, kProgressSweepTag);
        sweep->setAttribute(Qt::WA_TransparentForMouseEvents);
        sweep->show();
    }
    sweep->raise();
    LTAnimation::stopAll(sweep);
    setLt_layerColor(sweep, QColor::fromRgbF(0, 0, 0, 0.2));
    animateFrame(sweep, QRectF(0, 0, 0.9 * W, H), 1.0, QEasingCurve::OutQuad);
}

void wq_progressAnimationEnd(QWidget* view, const LTCompletion& completion)
{
    if (!view) return;
    auto& scheduler = Scheduler::shared();
    const QVariant identity = QVariant::fromValue<quintptr>(completion.identity());
    if (completion) scheduler.cancelPrevious(view, kCompleteKey, identity);
    QWidget* sweep = viewWithATag(view, kProgressSweepTag);
    if (!sweep) {
        completion();
        return;
    }
    LTAnimation::stopAll(sweep);
    animateFrame(sweep, QRectF(0, 0, view->width(), view->height()), 0.1, QEasingCurve::Linear);
    QPointer<QWidget> v(view);
    scheduler.performAfterDelay(view, kCompleteKey, identity, 0.2, [v, completion] {
        if (v) wq_animationComplete(v, completion);
    });
}

void wq_animationComplete(QWidget* view, const LTCompletion& completion)
{
    if (view) {
        if (QWidget* sweep = viewWithATag(view, kProgressSweepTag)) {
            LTAnimation::stopAll(sweep);
            lt_removeFromSuperview(sweep);
        }
    }
    completion();
}

QByteArray save2Img(QWidget* view, const QRectF& rect)
{
    if (!view) return {};
    QImage whole(view->size(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    view->render(&whole, QPoint(), QRegion(), QWidget::DrawChildren);
    QImage out(rect.size().toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        // The rectangle's origin is the bottom left of the view's image.
        const double top = view->height() - rect.y() - rect.height();
        p.drawImage(QPointF(-rect.x(), -top), whole);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    out.save(&buffer, "PNG");
    return bytes;
}

QByteArray save2Img(QWidget* view) { return save2Img(view, QRectF(0, 0, 300, 300)); }

} // namespace NSView_SaveImg
