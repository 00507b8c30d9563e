// Layout of the main window: the worked 1000 × 700 frames, the banner band, the right column and
// full-chart states, the minimum size and the centre column's pane sizing.
#include "MainWindowFixture.h"

#include "rewards/WelfareMainView.h"

#include "shell/LeftItemView.h"
#include "shell/LeftMainView.h"
#include "shell/MainBottomBar.h"
#include "shell/MainLeftBar.h"
#include "shell/MainTopBar.h"
#include "shell/MainWindowButton.h"
#include "chart/view/LTChartBox.h"
#include "shell/MidMainView.h"
#include "shell/RightMainView.h"
#include "shell/TopContentBar.h"
#include "shell/TopUserAdminView.h"
#include "ui/LTSubBase.h"
#include "quick/LeftView_Q.h"
#include "quick/MidView_Q.h"
#include "quick/QuickDealView.h"
#include "quick/TopView_Q.h"
#include "support/AppState.h"

#include <QCursor>
#include <QPushButton>
#include <QScrollArea>

namespace {
QVariantMap bannerReply(long long type, long long status = 1)
{
    return {{QStringLiteral("type"), type}, {QStringLiteral("status"), status}, {QStringLiteral("url"), QStringLiteral("https://h5.qorvexvantro.com/task")}};
}
} // namespace

using MainWindowLayout = MainWindowFixture;

TEST_F(MainWindowLayout, RootViewOf1000By700LaysOutTheWorkedFrames)
{
    make(QSize(1000, 700));
    EXPECT_EQ(frame(vc->contentBox), QRectF(42, 36, 958, 640));
    EXPECT_EQ(frame(vc->leftView), QRectF(0, 0, 278, 640));
    EXPECT_EQ(frame(vc->midView), QRectF(278, 0, 440, 640));
    EXPECT_EQ(frame(vc->rightView), QRectF(718, 0, 240, 640));
    EXPECT_EQ(frame(vc->btmBar), QRectF(42, 676, 958, 24));
    EXPECT_EQ(frame(vc->leftBar), QRectF(0, 36, 42, 664));
    EXPECT_EQ(frame(vc->topBar), QRectF(0, 0, 1000, 36));
    EXPECT_EQ(frame(vc->adminView), QRectF(625, 0, 375, 36));
    EXPECT_EQ(frame(vc->topLine), QRectF(0, 35, 1000, 1));
    EXPECT_EQ(frame(vc->netConnectView), QRectF(820, 634, 150, 30));
    EXPECT_EQ(LTPublicData::sharedData().sw, 1000);
    EXPECT_EQ(LTPublicData::sharedData().sh, 700);
    // The window buttons sit in the top band from x 12, 6 points apart.
    EXPECT_EQ(vc->topBar->closeButton()->mapTo(vc->topBar, QPoint(0, 0)).x(), 12);
    EXPECT_EQ(vc->topBar->minimiseButton()->mapTo(vc->topBar, QPoint(0, 0)).x(), 30);
    EXPECT_EQ(vc->topBar->zoomButton()->mapTo(vc->topBar, QPoint(0, 0)).x(), 48);
}

// A test that leaves the pointer over the left bar does not open the next test's bar wide: the
// fresh start before each test takes the pointer out of every window.
TEST_F(MainWindowLayout, APointerLeftOverTheLeftBarIsGoneBeforeTheNextTest)
{
    make();
    const QWidget* tab = vc->leftBar->item(1);
    QCursor::setPos(tab->mapToGlobal(tab->rect().center()));
    QCoreApplication::processEvents();
    ASSERT_EQ(frame(vc->leftBar).width(), 60) << "the pointer over the bar opens it wide";

    vc.reset();
    TestSupport::resetAppState();
    SetUp();
    make();
    EXPECT_EQ(frame(vc->leftBar).width(), 42);
    EXPECT_EQ(frame(vc->leftBar->item(1)).width(), 42);
}

TEST_F(MainWindowLayout, BannerMovesTheContentAndThePinnedPanelsDownBy35)
{
    make();
    post(NFCK_ShowWelfareView);
    vc->configTopBanner(bannerReply(2));
    EXPECT_TRUE(vc->showTCB);
    EXPECT_TRUE(vc->topContentBar()->isVisible());
    EXPECT_EQ(frame(vc->topContentBar()), QRectF(42, 36, 958, 35));
    EXPECT_EQ(frame(vc->contentBox), QRectF(42, 71, 958, 605));
    EXPECT_EQ(frame(vc->quickView), frame(vc->contentBox));
    EXPECT_EQ(frame(vc->welfareView()), frame(vc->contentBox));
    EXPECT_EQ(frame(vc->leftView), QRectF(0, 0, 278, 605));

    vc->configTopBanner(bannerReply(0));
    EXPECT_FALSE(vc->topContentBar()->isVisible());
    EXPECT_EQ(frame(vc->contentBox), QRectF(42, 36, 958, 640));
    EXPECT_EQ(frame(vc->welfareView()), frame(vc->contentBox));
}

TEST_F(MainWindowLayout, SecondBannerOfTheSameVisibilityDoesNotMoveTheContentButStillAnnounces)
{
    make();
    vc->configTopBanner(bannerReply(3));
    EXPECT_TRUE(vc->topBannerUpdate);
    NotificationCenter::defaultCenter().clearRecorded();
    vc->configTopBanner(bannerReply(3, 4));
    EXPECT_FALSE(vc->topBannerUpdate);
    EXPECT_EQ(frame(vc->contentBox), QRectF(42, 71, 958, 605));
    ASSERT_EQ(posted(NFCK_TopSuspendBarShow), 1);
    EXPECT_EQ(NotificationCenter::defaultCenter().recorded().last().object, QVariant(true));
}

TEST_F(MainWindowLayout, RightColumnAndFullChartStates)
{
    make();
    post(NFCK_HideRightView);
    EXPECT_TRUE(vc->rightView->isHidden());
    EXPECT_TRUE(LTPublicData::sharedData().hideRightView);
    EXPECT_EQ(frame(vc->midView), QRectF(278, 0, 680, 640));
    EXPECT_EQ(posted(NFCK_MG_Hide), 1);

    LTPublicData::sharedData().fullChartView = true;
    post(NFCK_FullChartView);
    EXPECT_EQ(frame(vc->midView), QRectF(0, 0, 958, 640));
    EXPECT_TRUE(vc->leftView->isHidden());
    EXPECT_TRUE(vc->midView->recordBox()->isHidden());

    LTPublicData::sharedData().fullChartView = false;
    post(NFCK_NotFullChartView);
    EXPECT_FALSE(vc->leftView->isHidden());
    EXPECT_TRUE(vc->rightView->isHidden()) << "the chart's own hiding of the right column survives the full chart";
    post(NFCK_ShowRightView);
    EXPECT_FALSE(vc->rightView->isHidden());
    EXPECT_EQ(frame(vc->midView), QRectF(278, 0, 440, 640));
}

TEST_F(MainWindowLayout, LoggingInDuringAFullChartReturnsToThreeColumns)
{
    make();
    LTPublicData::sharedData().fullChartView = true;
    post(NFCK_FullChartView);
    post(NFCK_Login);
    EXPECT_FALSE(LTPublicData::sharedData().fullChartView);
    EXPECT_EQ(frame(vc->midView), QRectF(278, 0, 440, 640));
    EXPECT_FALSE(vc->leftView->isHidden());
}

TEST_F(MainWindowLayout, MinimumSizeKeepsEveryPanePositiveWithTheBannerShown)
{
    make(QSize(1000, 700));
    EXPECT_GT(vc->minimumWidth(), 560);
    EXPECT_GE(vc->minimumHeight(), 445);
    vc->configTopBanner(bannerReply(1));
    vc->resize(vc->minimumSize());
    QCoreApplication::processEvents();
    EXPECT_GT(vc->midView->width(), 0);
    EXPECT_GE(vc->contentBox->height(), 350);
    EXPECT_GE(vc->midView->chartBox()->height(), MidMainView::kChartHMin);
    EXPECT_GE(vc->midView->recordBox()->height(), MidMainView::kOvHMin) << "the records keep their tab bar";
}

TEST_F(MainWindowLayout, TheQuickTabFillsTheContentBoxAfterTheWindowGrows)
{
    make(QSize(1000, 700));
    vc->resize(QSize(1400, 900));
    QCoreApplication::processEvents();
    post(NFCK_ShowQuickView);
    QCoreApplication::processEvents();
    const QuickDealView* quick = vc->quickView;
    EXPECT_EQ(frame(quick), frame(vc->contentBox));
    EXPECT_EQ(quick->topView()->width(), quick->width());
    EXPECT_EQ(quick->leftView()->geometry().bottom(), quick->height() - 1);
    EXPECT_EQ(quick->midView()->geometry().right(), quick->width() - 6 - 1) << "the middle region runs to 6 points from the edge";
    EXPECT_EQ(quick->midView()->geometry().bottom(), quick->height() - 1);
}

struct PaneCase {
    int columnH;
    bool folded;
    QRectF records;
    QRectF chart;
};

TEST_F(MainWindowLayout, CentreColumnSizesChartAndRecords)
{
    const PaneCase cases[] = {
        {600, false, QRectF(6, 409, 428, 185), QRectF(6, 0, 428, 403)},
        {500, false, QRectF(6, 344, 428, 150), QRectF(6, 0, 428, 338)},
        {600, true, QRectF(6, 558, 428, 36), QRectF(6, 0, 428, 552)},
    };
    for (const auto& c : cases) {
        MidMainView mid;
        mid.resize(440, c.columnH);
        if (c.folded) mid.hideBottomView();
        else mid.configSubsFrame();
        EXPECT_EQ(frame(mid.recordBox()), c.records) << c.columnH << (c.folded ? " folded" : "");
        EXPECT_EQ(frame(mid.chartBox()), c.chart) << c.columnH;
        EXPECT_EQ(LTPublicData::sharedData().mainMidBtmY, c.records.y());
    }
}

TEST_F(MainWindowLayout, DividerDragKeepsItsHeightWithinLimitsAndReportsTheDirection)
{
    MidMainView mid;
    mid.resize(440, 700);
    mid.configSubsFrame();
    mid.dividerMovedTo(250);
    EXPECT_EQ(mid.ovH(), 250);
    mid.dividerMovedTo(200);
    EXPECT_EQ(mid.ovH(), 200);
    EXPECT_EQ(events(), (QStringList{"3_21_2", "3_21_1"}));
    mid.dividerMovedTo(1000);
    EXPECT_EQ(frame(mid.chartBox()).height(), MidMainView::kChartHMin);
    mid.dividerMovedTo(10);
    EXPECT_EQ(mid.ovH(), MidMainView::kOvHDef);
}

TEST_F(MainWindowLayout, RightColumnArrowKeysStepBy50WithinTheDocument)
{
    make(QSize(1000, 560));
    RightMainView* right = vc->rightView;
    const int max = right->docView()->height() - right->rightContentView()->viewport()->height() - 1;
    ASSERT_GT(max, 60);
    right->key_up(true);
    EXPECT_EQ(right->scrollTop(), 0);
    right->key_up(false);
    EXPECT_EQ(right->scrollTop(), 50);
    for (int i = 0; i < 40; ++i) right->key_up(false);
    EXPECT_EQ(right->scrollTop(), max);
    right->key_up(true);
    EXPECT_EQ(right->scrollTop(), max - 50);
}
