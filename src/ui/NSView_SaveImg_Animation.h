#pragma once
#include <QByteArray>
#include <QRectF>

#include <functional>
#include <memory>
#include <type_traits>

class QWidget;

// Frame moves, the endless spin of loading icons, the progress sweep of submit buttons and a PNG
// snapshot, on any widget. Animations run on Clock.
namespace NSView_SaveImg {

// A completion with an identity: ending a sweep twice with the same one within 0.2 s runs it once.
class LTCompletion {
public:
    LTCompletion() = default;
    LTCompletion(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, LTCompletion> && std::is_invocable_v<F&>>>
    LTCompletion(F fn) : m_fn(std::make_shared<std::function<void()>>(std::move(fn)))
    {
        if (!*m_fn) m_fn.reset();
    }
    explicit operator bool() const { return m_fn && *m_fn; }
    void operator()() const { if (*this) (*m_fn)(); }
    quintptr identity() const { return quintptr(m_fn.get()); }

private:
    std::shared_ptr<std::function<void()>> m_fn;
};

constexpr long long kProgressSweepTag = 9831;

// Moves and resizes the view to the rectangle over the time, eased in and out.
void moveAnimationFrame(QWidget* view, const QRectF& frame, double seconds);
// On a later turn of the main loop: the view turns about its centre, 2 turns a second, without end.
// A second start keeps the running spin.
void LT_startRotationAnimation(QWidget* view);
// On a later turn of the main loop: every animation of the view stops, the spin included.
void LT_endAnimation(QWidget* view);
// Whether the view spins now, and its angle in degrees.
bool isRotating(const QWidget* view);
double rotationAngle(const QWidget* view);

// Darkens the view from its left edge toward nine tenths of its width over 1 s, easing out;
// a second start goes on from the current width with the same sweep view.
void wq_progressAnimationStart(QWidget* view);
// Completes the sweep in 0.1 s, removes it 0.2 s later and then calls the completion; without a
// sweep the completion runs at once.
void wq_progressAnimationEnd(QWidget* view, const LTCompletion& completion);
void wq_animationComplete(QWidget* view, const LTCompletion& completion);

// The view's bounds drawn as a PNG, cut to the rectangle (origin at the bottom left, in points);
// what lies outside the view is transparent.
QByteArray save2Img(QWidget* view, const QRectF& rect);
QByteArray save2Img(QWidget* view);

} // namespace NSView_SaveImg
