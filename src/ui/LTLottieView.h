#pragma once
#include "platform/Scheduler.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class PaintPassHook;

// The vector-animation player: plays a named animation of the bundle (resources/animations/<name>.json)
// in its bounds, scaled to fill them with the aspect kept. Frames are rendered once per animation
// and pixel size and shared by every player of that animation. It paints at most 30 frames a second
// and none while nobody can see it; players of one frame rate change frames at the same moments, so
// several on screen repaint in one pass.
class LTLottieView final : public QWidget {
    Q_OBJECT
public:
    explicit LTLottieView(QWidget* parent = nullptr);
    ~LTLottieView() override;

    // Loads the animation; false when the bundle has no such animation or it does not parse.
    bool setAnimationNamed(const QString& name);
    const QString& animationName() const { return m_name; }
    bool loop = true;
    // At most this many frames a second (0: the animation's own rate, capped at 30); frames
    // between are skipped, so the animation keeps its speed.
    double maxFrameRate = 0;

    // Plays from the first frame; `completion` runs when a non-looping animation ends, or on stop.
    void play(std::function<void(bool finished)> completion = {});
    void stop();
    bool isAnimationPlaying() const { return m_playing; }
    int currentFrame() const { return m_frame; }
    int frameCount() const;

    // The frame as painted (for tests and screenshots).
    QImage renderedFrame(int frame);

    // One parsed animation and its frames at one pixel size, shared by the players of a name.
    struct Frames;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tick();
    // Shows the frame of the clock at `ms`.
    void tickAt(qint64 ms);
    // The next tick at the first grid point after `from` (or after now, when later).
    void scheduleTick(qint64 from = 0);
    // A paint pass of the window within half a frame of the next grid point takes that frame now.
    void frameInPass();
    double frameMs() const;

    QString m_name;
    std::shared_ptr<Frames> m_frames;
    int m_frame = 0;
    double m_playStart = 0;  // on the frame grid of the monotonic clock
    bool m_playing = false;
    Scheduler::Id m_pendingTick = 0;
    qint64 m_nextDue = 0;  // the grid point of the pending tick
    PaintPassHook* m_passHook = nullptr;
    std::function<void(bool)> m_completion;
};
