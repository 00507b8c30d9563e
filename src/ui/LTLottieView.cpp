#include "ui/LTLottieView.h"

#include "platform/Clock.h"
#include "platform/Resources.h"
#include "ui/AnimationGate.h"
#include "ui/PaintPassHook.h"

#include <QHash>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>

#include <rlottie.h>

// One parsed animation and its frames rendered at one pixel size.
struct LTLottieView::Frames {
    std::unique_ptr<rlottie::Animation> animation;
    double frameRate = 30;
    int count = 0;
    QSize pixelSize;
    std::vector<QImage> images;
};

namespace {

// Parsed animations by name; every player of a name shares its rendered frames.
QHash<QString, std::shared_ptr<LTLottieView::Frames>>& cache()
{
    static QHash<QString, std::shared_ptr<LTLottieView::Frames>> c;
    return c;
}

} // namespace

LTLottieView::LTLottieView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

LTLottieView::~LTLottieView() = default;

bool LTLottieView::setAnimationNamed(const QString& name)
{
    if (name == m_name && m_frames) return true;
    m_name = name;
    m_frame = 0;
    auto& c = cache();
    auto it = c.find(name);
    if (it != c.end()) {
        m_frames = it.value();
        update();
        return true;
    }
    m_frames.reset();
    const QByteArray json = Resources::data(QStringLiteral("animations/%1.json").arg(name));
    if (json.isEmpty()) return false;
    auto anim = rlottie::Animation::loadFromData(json.toStdString(), name.toStdString(), std::string(), false);
    if (!anim || anim->totalFrame() == 0) return false;
    auto frames = std::make_shared<Frames>();
    frames->frameRate = anim->frameRate() > 0 ? anim->frameRate() : 30;
    frames->count = int(anim->totalFrame());
    frames->animation = std::move(anim);
    c.insert(name, frames);
    m_frames = frames;
    update();
    return true;
}

int LTLottieView::frameCount() const { return m_frames ? m_frames->count : 0; }

QImage LTLottieView::renderedFrame(int frame)
{
    if (!m_frames || m_frames->count <= 0 || width() <= 0 || height() <= 0) return {};
    const qreal dpr = devicePixelRatioF();
    const QSize px(qMax(1, qRound(width() * dpr)), qMax(1, qRound(height() * dpr)));
    Frames& f = *m_frames;
    if (f.pixelSize != px) {
        f.pixelSize = px;
        f.images.assign(size_t(f.count), QImage());
    }
    frame = qBound(0, frame, f.count - 1);
    QImage& img = f.images[size_t(frame)];
    if (img.isNull()) {
        img = QImage(px, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        rlottie::Surface surface(reinterpret_cast<uint32_t*>(img.bits()), size_t(px.width()), size_t(px.height()),
                                 size_t(img.bytesPerLine()));
        f.animation->renderSync(size_t(frame), surface, true);
        img.setDevicePixelRatio(dpr);
    }
    return img;
}

void LTLottieView::play(std::function<void(bool finished)> completion)
{
    if (m_completion) std::exchange(m_completion, {})(false);
    m_completion = std::move(completion);
    m_frame = 0;
    if (!m_frames) return;
    const double frame = frameMs();
    m_playStart = std::floor(double(Clock::monotonicMs()) / frame) * frame;
    m_playing = true;
    scheduleTick();
    if (AnimationGate::canPaint(this)) update();
}

void LTLottieView::stop()
{
    m_playing = false;
    Scheduler::shared().cancel(m_pendingTick);
    m_pendingTick = 0;
    if (m_completion) std::exchange(m_completion, {})(false);
}

double LTLottieView::frameMs() const
{
    const double own = m_frames ? 1.0 / m_frames->frameRate : 0.0;
    return 1000.0 * std::max({own, AnimationGate::kFrameSeconds, maxFrameRate > 0 ? 1.0 / maxFrameRate : 0.0});
}

void LTLottieView::scheduleTick(qint64 from)
{
    Scheduler::shared().cancel(m_pendingTick);
    // The next point of the grid, in whole milliseconds, as every player of this rate computes it.
    const double frame = frameMs();
    const qint64 now = Clock::monotonicMs();
    const qint64 after = std::max(now, from);
    double k = std::floor(double(after) / frame) + 1;
    while (std::llround(k * frame) <= after) ++k;
    const qint64 due = std::llround(k * frame);
    m_nextDue = due;
    m_pendingTick = Scheduler::shared().after(this, double(due - now) / 1000.0, [this] {
        m_pendingTick = 0;
        tick();
        if (m_playing) scheduleTick();
    });
    if (!m_passHook) m_passHook = new PaintPassHook(this, [this] { frameInPass(); });
    m_passHook->watchWindow();
}

void LTLottieView::frameInPass()
{
    // Something else repaints the window now (a quote): the frame due within half a frame is shown
    // in this pass, not in one of its own a moment later. Every player of the grid does the same.
    if (!m_playing || !m_pendingTick || double(m_nextDue - Clock::monotonicMs()) > frameMs() / 2) return;
    const qint64 due = m_nextDue;
    Scheduler::shared().cancel(m_pendingTick);
    m_pendingTick = 0;
    tickAt(due);
    if (m_playing) scheduleTick(due);
}

void LTLottieView::tick() { tickAt(Clock::monotonicMs()); }

void LTLottieView::tickAt(qint64 ms)
{
    if (!m_frames) return stop();
    // The frame follows the clock: at a rate above 30 frames a second frames are skipped, and one
    // played unseen shows the right frame when it is seen again. Grid points fall on whole
    // milliseconds, up to half a millisecond early.
    const qint64 played = qint64((double(ms) - m_playStart + 0.5) * m_frames->frameRate / 1000.0);
    const int count = m_frames->count;
    int next = m_frame;
    if (played < count) {
        next = int(played);
    } else if (loop) {
        next = int(played % count);
    } else {
        next = count - 1;
        m_playing = false;
        if (m_completion) std::exchange(m_completion, {})(true);
    }
    if (next == m_frame) return;
    m_frame = next;
    if (AnimationGate::canPaint(this)) update();
}

void LTLottieView::paintEvent(QPaintEvent*)
{
    const QImage img = renderedFrame(m_frame);
    if (img.isNull()) return;
    QPainter(this).drawImage(QPointF(0, 0), img);
}
