#include "chart/view/BreathingPoint.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/AnimationGate.h"
#include "ui/LTAnimation.h"
#include "ui/LTBaseIV.h"
#include "ui/LTLottieView.h"
#include "ui/NSView_SaveImg_Animation.h"
#include "foundation/QtPrinters.h"
#include "platform/Clock.h"
#include "support/CaseNames.h"
#include "support/PaintWatch.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QTest>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QWindow>

using namespace NSView_SaveImg;

namespace {

class Animations : public ::testing::Test {
protected:
    QWidget view;
    void SetUp() override
    {
        Clock::useManualClock();
        setFrame(&view, QRectF(0, 0, 200, 40));
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));  // frames are drawn for a window on screen
    }
    QWidget* sweep() { return viewWithATag(&view, kProgressSweepTag); }
};

TEST_F(Animations, FrameMoveEndsAtTheTargetAndTimeZeroLandsAtOnce)
{
    QWidget child(&view);
    setFrame(&child, QRectF(0, 0, 10, 10));
    moveAnimationFrame(&child, QRectF(50, 10, 40, 20), 0);
    EXPECT_EQ(frame(&child), QRectF(50, 10, 40, 20));
    moveAnimationFrame(&child, QRectF(100, 0, 10, 10), 0.5);
    Clock::advance(250);
    EXPECT_GT(lt_x(&child), 50);
    EXPECT_LT(lt_x(&child), 100);
    Clock::advance(300);
    EXPECT_EQ(frame(&child), QRectF(100, 0, 10, 10));
}

TEST_F(Animations, SweepGrowsToNineTenthsThenEndsAndRunsTheCompletionOnce)
{
    wq_progressAnimationStart(&view);
    ASSERT_NE(sweep(), nullptr);
    EXPECT_DOUBLE_EQ(lt_w(sweep()), 0);
    Clock::advance(1100);
    EXPECT_NEAR(lt_w(sweep()), 180, 0.5);
    int runs = 0;
    const LTCompletion done([&] { ++runs; });
    wq_progressAnimationEnd(&view, done);
    wq_progressAnimationEnd(&view, done);
    Clock::advance(150);
    EXPECT_NEAR(lt_w(sweep()), 200, 0.5);
    EXPECT_EQ(runs, 0);
    Clock::advance(100);
    EXPECT_EQ(runs, 1);
    TestSupport::spin(5);
    EXPECT_EQ(sweep(), nullptr);
}

TEST_F(Animations, TwoDifferentCompletionsBothRunAndEndWithoutSweepRunsAtOnce)
{
    int runs = 0;
    wq_progressAnimationEnd(&view, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(sweep(), nullptr);
    wq_progressAnimationStart(&view);
    wq_progressAnimationEnd(&view, [&] { ++runs; });
    wq_progressAnimationEnd(&view, [&] { ++runs; });
    Clock::advance(250);
    EXPECT_EQ(runs, 3);
}

TEST_F(Animations, ASecondStartReusesTheSweepFromItsCurrentWidth)
{
    wq_progressAnimationStart(&view);
    Clock::advance(400);
    QWidget* first = sweep();
    const double width = lt_w(first);
    EXPECT_GT(width, 0);
    wq_progressAnimationStart(&view);
    EXPECT_EQ(sweep(), first);
    EXPECT_NEAR(lt_w(first), width, 0.5);
    EXPECT_EQ(view.findChildren<QWidget*>().size(), 1);
}

TEST_F(Animations, SweepCompletionAfterTheViewIsGoneDoesNotRun)
{
    auto* v = new QWidget;
    v->resize(100, 20);
    wq_progressAnimationStart(v);
    int runs = 0;
    wq_progressAnimationEnd(v, [&] { ++runs; });
    delete v;
    Clock::advance(500);
    EXPECT_EQ(runs, 0);
}

TEST_F(Animations, SpinStartsLaterTurnsTwiceASecondAndAStopRightAfterLeavesNone)
{
    LT_startRotationAnimation(&view);
    EXPECT_FALSE(isRotating(&view));
    TestSupport::spin(5);
    ASSERT_TRUE(isRotating(&view));
    Clock::advance(125);
    EXPECT_NEAR(rotationAngle(&view), 90, 12);
    LT_startRotationAnimation(&view);
    TestSupport::spin(5);
    EXPECT_TRUE(isRotating(&view));
    EXPECT_EQ(lt_s(&view), QSizeF(200, 40));
    LT_endAnimation(&view);
    LT_startRotationAnimation(&view);
    LT_endAnimation(&view);
    TestSupport::spin(5);
    EXPECT_FALSE(isRotating(&view));
}

// The start that comes after its view is gone touches nothing: the view started beside it spins,
// the parent they shared gets no spin, and only the living view's start is logged.
TEST_F(Animations, SpinOfAViewDestroyedBeforeItStartsDoesNothing)
{
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (text.startsWith(QLatin1String("loading frame"))) logged << text;
    });
    auto* gone = new QWidget(&view);
    setFrame(gone, QRectF(0, 0, 10, 10));
    QWidget kept(&view);
    setFrame(&kept, QRectF(20, 0, 30, 30));
    LT_startRotationAnimation(gone);
    LT_startRotationAnimation(&kept);
    delete gone;
    TestSupport::spin(5);
    qInstallMessageHandler(previous);

    EXPECT_TRUE(isRotating(&kept));
    EXPECT_FALSE(isRotating(&view));
    EXPECT_EQ(logged, QStringList{QStringLiteral("loading frame = QRectF(20,0 30x30)")});
}

TEST_F(Animations, SnapshotAsksForThreeHundredSquareWhateverTheSize)
{
    QWidget small;
    small.resize(100, 100);
    const QImage img = QImage::fromData(save2Img(&small), "PNG");
    EXPECT_EQ(img.size(), QSize(300, 300));
}


// ---- animations nobody sees

// One animated widget of the kit, started on a 200 × 120 host; paints are counted on `watched`.
struct AnimatedCase {
    const char* name;
    QWidget* (*start)(QWidget* host);
    int framesPerSecond;  // what it asks for at most
    bool seenOnItsHost;   // a move repaints the host under the widget, not the widget itself
    int endsPerSecond;    // a move's last step lands even unseen
};
void PrintTo(const AnimatedCase& c, std::ostream* os) { *os << c.name; }

QWidget* startSpin(QWidget* host)
{
    auto* icon = new QWidget(host);
    setFrame(icon, QRectF(10, 10, 24, 24));
    setLt_bgColor(icon, Qt::blue);
    icon->show();
    LT_startRotationAnimation(icon);
    return icon;
}

QWidget* startPulse(QWidget* host)
{
    auto* point = new BreathingPoint(QRectF(10, 10, 20, 20), host);
    point->show();
    return point;
}

QWidget* startLottie(QWidget* host)
{
    auto* player = new LTLottieView(host);
    player->setGeometry(10, 10, 24, 24);
    player->show();
    player->setAnimationNamed(QStringLiteral("breathing"));
    player->play();
    return player;
}

// Back and forth across the host, half a second each way, for as long as the test runs.
void moveAcross(QPointer<QWidget> box, bool right)
{
    if (!box) return;
    new LTAnimation(box, 0.5, QEasingCurve::Linear,
                    [box, right](double t) { if (box) setLt_x(box, 180 * (right ? t : 1 - t)); },
                    [box, right] { moveAcross(box, !right); });
}

QWidget* startFrameMove(QWidget* host)
{
    auto* box = new QWidget(host);
    setFrame(box, QRectF(0, 0, 20, 20));
    setLt_bgColor(box, Qt::red);
    box->show();
    moveAcross(box, true);
    return box;
}

struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class AnimationFrames : public ::testing::TestWithParam<AnimatedCase> {
protected:
    void SetUp() override
    {
        Clock::useManualClock();
        host.resize(200, 120);
        setLt_bgColor(&host, Qt::white);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        watched = GetParam().start(&host);
        settle();
        watched->installEventFilter(&counter);
        host.installEventFilter(&hostCounter);
    }
    void TearDown() override { Clock::useSystemClock(); }
    // The repaints a show, hide or state change asks for itself are done before paints are counted.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // Paints over one second of the clock, stepped every 5 ms with the events delivered after each step.
    std::pair<int, int> paintsOverASecond()
    {
        counter.paints = hostCounter.paints = 0;
        for (int i = 0; i < 200; ++i) {
            Clock::advance(5);
            QCoreApplication::processEvents();
        }
        return {counter.paints, hostCounter.paints};
    }
    QWidget host;
    QWidget* watched = nullptr;
    PaintCounter counter, hostCounter;
};

TEST_P(AnimationFrames, PaintAtMostThirtyTimesASecondAndNothingWhileUnseen)
{
    auto drawn = [](const std::pair<int, int>& paints) { return GetParam().seenOnItsHost ? paints.second : paints.first; };
    const auto shown = paintsOverASecond();
    EXPECT_GT(drawn(shown), 5) << "it animates";
    EXPECT_LE(shown.first, GetParam().framesPerSecond + 1);
    EXPECT_LE(shown.second, GetParam().framesPerSecond + 1) << "nor does it repaint its host more often";

    watched->hide();
    settle();
    EXPECT_EQ(paintsOverASecond(), std::make_pair(0, 0)) << "hidden";
    watched->show();

    host.showMinimized();
    settle();
    const auto minimised = paintsOverASecond();
    EXPECT_LE(minimised.first, GetParam().endsPerSecond) << "its window minimised";
    EXPECT_LE(minimised.second, GetParam().endsPerSecond);
    host.showNormal();
    settle();
    EXPECT_GT(drawn(paintsOverASecond()), 5) << "and it goes on when seen again";
}

INSTANTIATE_TEST_SUITE_P(Kit, AnimationFrames, ::testing::Values(
    AnimatedCase{"LoadingSpin", startSpin, 30, false, 0},
    AnimatedCase{"BreathingPoint", startPulse, 30, false, 0},
    AnimatedCase{"CoachMarkDot", startLottie, 24, false, 0},
    AnimatedCase{"FrameMove", startFrameMove, 30, true, 2}), TestSupport::CaseByName());

// Coach marks show several breathing dots at once; started at different moments, they still
// change frames together, so the window draws one pass per frame rather than one per dot. A cap on
// the frame rate (the coach marks' twelve a second) skips frames and keeps them together.
TEST_F(Animations, PlayersStartedApartRepaintTheirWindowInOnePassPerFrame)
{
    for (const double cap : {0.0, 12.0}) {
        SCOPED_TRACE(cap);
        const int rate = cap > 0 ? int(cap) : 24;
        TestSupport::PaintPasses passes;
        QList<LTLottieView*> players;
        for (int i = 0; i < 3; ++i) {
            auto* player = new LTLottieView(&view);
            player->maxFrameRate = cap;
            player->setGeometry(10 + 40 * i, 8, 24, 24);
            player->show();
            ASSERT_TRUE(player->setAnimationNamed(QStringLiteral("breathing")));
            player->play();
            players << player;
            Clock::advance(13 + 4 * i);
            QCoreApplication::processEvents();
        }
        view.installEventFilter(&passes);
        QList<int> frames;
        for (auto* p : players) frames << p->currentFrame();
        QList<int> changes(players.size(), 0);
        for (int ms = 0; ms < 1000; ++ms) {
            Clock::advance(1);
            QCoreApplication::processEvents();
            for (int i = 0; i < players.size(); ++i) {
                changes[i] += players[i]->currentFrame() != frames[i];
                frames[i] = players[i]->currentFrame();
            }
        }
        for (int c : changes) EXPECT_NEAR(c, rate, 1) << "each plays at its own 24 frames a second, or its cap";
        EXPECT_LE(passes.count, rate + 1) << "the three dots repaint in the same passes";
        view.removeEventFilter(&passes);
        qDeleteAll(players);
    }
}

// A window that repaints for its own reasons (a row taking quotes twenty times a second): a dot's
// frame due within half a frame of such a pass is shown in it, so the dot adds few passes of its
// own; it still changes twelve times a second, and the window shows its current frame.
TEST_F(Animations, ADotsFramesJoinTheWindowsOtherPaintPasses)
{
    setLt_bgColor(&view, Qt::white);
    auto* player = new LTLottieView(&view);
    player->maxFrameRate = 12;
    player->setGeometry(10, 8, 24, 24);
    player->show();
    ASSERT_TRUE(player->setAnimationNamed(QStringLiteral("breathing")));
    auto* row = new QWidget(&view);
    row->setGeometry(100, 8, 60, 24);
    row->show();
    player->play();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    TestSupport::PaintPasses passes;
    view.installEventFilter(&passes);
    int changes = 0, previous = player->currentFrame();
    for (int ms = 1; ms <= 1000; ++ms) {
        Clock::advance(1);
        if (ms % 50 == 0) row->update();
        QCoreApplication::processEvents();
        if (player->currentFrame() == previous) continue;
        ++changes;
        previous = player->currentFrame();
        const QImage shown = TestSupport::flushedPixels(view).copy(player->geometry());
        QImage look(player->size(), QImage::Format_RGB32);
        look.fill(Qt::white);
        QPainter(&look).drawImage(QRectF(QPointF(0, 0), QSizeF(player->size())), player->renderedFrame(previous));
        ASSERT_EQ(shown, look) << "at " << ms << " ms";
    }
    view.removeEventFilter(&passes);
    EXPECT_NEAR(changes, 12, 1);
    EXPECT_LE(passes.count, 20 + 3) << "the row's twenty passes, and a few of the dot's own";
    delete row;
    delete player;
}

TEST(AnimationGate, OnlyAShownWidgetOfAnExposedWindowThatIsNotMinimisedCanPaint)
{
    QWidget window;
    auto* child = new QWidget(&window);
    EXPECT_FALSE(AnimationGate::canPaint(child)) << "never shown";
    window.show();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    EXPECT_TRUE(AnimationGate::canPaint(child));
    child->hide();
    EXPECT_FALSE(AnimationGate::canPaint(child));
    child->show();
    window.showMinimized();
    EXPECT_FALSE(AnimationGate::canPaint(child));
    window.showNormal();
    EXPECT_TRUE(AnimationGate::canPaint(child));
    EXPECT_FALSE(AnimationGate::canPaint(nullptr));
}

// A spinning image view shows its image turned about the view's centre, clockwise, and nothing
// else changes in the picture: a quarter of a turn takes the top left quadrant to the top right.
TEST_F(Animations, SpinningImageViewShowsItsImageTurnedAboutItsCentre)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(0, 0, 20, 20, Qt::red);
    auto* icon = new LTBaseIV(&view);
    icon->setImage(image);
    icon->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    setFrame(icon, QRectF(100, 0, 40, 40));
    icon->show();
    const QImage still = view.grab().toImage();
    LT_startRotationAnimation(icon);
    TestSupport::spin(5);
    ASSERT_TRUE(isRotating(icon));
    Clock::advance(125 - qint64(rotationAngle(icon) / 0.72));
    ASSERT_NEAR(rotationAngle(icon), 90, 0.01);
    const QImage turned = view.grab().toImage();
    const QColor background = still.pixelColor(10, 10);
    struct Probe { int x, y; bool red; };
    for (const Probe& p : {Probe{130, 10, true}, Probe{110, 10, false}, Probe{110, 30, false}, Probe{130, 30, false}})
        EXPECT_EQ(turned.pixelColor(p.x, p.y), p.red ? QColor(Qt::red) : background) << p.x << "," << p.y;
    EXPECT_EQ(turned.copy(0, 0, 100, 40), still.copy(0, 0, 100, 40)) << "the spin draws only inside its view";
    EXPECT_EQ(turned.copy(140, 0, 60, 40), still.copy(140, 0, 60, 40));
    Clock::advance(63);  // about 45 degrees more
    TestSupport::saveScreenshot(&view, QStringLiteral("spin-image-view"));
}

TEST_F(Animations, ASpinUnseenShowsTheAngleOfItsScheduleWhenSeenAgain)
{
    LT_startRotationAnimation(&view);
    TestSupport::spin(5);
    ASSERT_TRUE(isRotating(&view));
    view.showMinimized();
    Clock::advance(1000 + 125);  // two turns and a quarter
    view.showNormal();
    Clock::advance(40);
    EXPECT_NEAR(rotationAngle(&view), 90 + 40 * 0.72, 12);
}

} // namespace
