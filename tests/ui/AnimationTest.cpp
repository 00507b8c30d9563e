#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Animation.h"
#include "foundation/QtPrinters.h"
#include "platform/Clock.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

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

} // namespace
