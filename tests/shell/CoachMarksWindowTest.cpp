// The coach marks of the main window as a person sees them: the order panel's two guides at the
// market tab, the records bar's positions guide and task pop-over at the positions tab, and the
// profile panel's questionnaire guide at the verification status; each on screen at its target and
// placed again when the window changes its size.
#include "MainWindowFixture.h"

#include "foundation/Shorthands.h"
#include "support/CoachMarkCheck.h"

#include "account/UserInfoView.h"
#include "model/CouponMo.h"
#include "order/panel/OrderingView.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "records/RecordView.h"
#include "shell/MidMainView.h"
#include "shell/RightMainView.h"
#include "shell/TopUserAdminView.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QPushButton>
#include <QTest>

namespace {


class CoachMarksWindow : public MainWindowFixture {
protected:
    void resizeTo(QSize size)
    {
        vc->resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(vc->size(), size);
    }
};

TEST_F(CoachMarksWindow, TheOrderPanelGuidesPointAtTheMarketTabAndFollowTheWindow)
{
    make(QSize(1280, 800));
    OrderingView* ordering = vc->rightView->orderingView();
    post(NFCK_MG_Order);
    ASSERT_NE(ordering->maskView(), nullptr);
    EXPECT_EQ(ordering->maskView()->typ, 6u);
    EXPECT_TRUE(coachMarkPointsAt(ordering->maskView(), ordering->marketBtn(), lsk("LSK_8_11")));
    EXPECT_FALSE(TestSupport::saveScreenshot(vc.get(), QStringLiteral("coach_mark_order_panel")).isEmpty());

    resizeTo(QSize(1440, 900));
    EXPECT_TRUE(coachMarkPointsAt(ordering->maskView(), ordering->marketBtn(), lsk("LSK_8_11")));
    post(NFCK_AppDidEnterFullScreen);
    EXPECT_TRUE(coachMarkPointsAt(ordering->maskView(), ordering->marketBtn(), lsk("LSK_8_11")));

    // The voucher-stop guide is made anew each time it is asked for.
    post(NFCK_MG_Quan_ShutOrderLoss);
    QPointer<TaskMaskView> first = ordering->maskViewShutOrderLoss();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->typ, 9u);
    EXPECT_TRUE(coachMarkPointsAt(first, ordering->marketBtn(), lsk("LSK_8_14")));
    post(NFCK_MG_Quan_ShutOrderLoss);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(coachMarkPointsAt(ordering->maskViewShutOrderLoss(), ordering->marketBtn(), lsk("LSK_8_14")));
    resizeTo(QSize(1280, 800));
    EXPECT_TRUE(coachMarkPointsAt(ordering->maskViewShutOrderLoss(), ordering->marketBtn(), lsk("LSK_8_14")));
}

TEST_F(CoachMarksWindow, AClosedOrderPanelGuideStaysAwayForTheUser)
{
    make(QSize(1280, 800));
    OrderingView* ordering = vc->rightView->orderingView();
    post(NFCK_MG_Order);
    ASSERT_NE(ordering->maskView(), nullptr);
    ordering->maskView()->btn()->sendAction();
    EXPECT_FALSE(ordering->maskView() && ordering->maskView()->isVisible());
    post(NFCK_MG_Order);
    EXPECT_FALSE(ordering->maskView() && ordering->maskView()->isVisible());
}

TEST_F(CoachMarksWindow, AnOrderPanelGuideShutWithoutItsFlagShowsAgainWhenAskedFor)
{
    make(QSize(1280, 800));
    OrderingView* ordering = vc->rightView->orderingView();
    post(NFCK_MG_Order);
    ASSERT_TRUE(ordering->maskView() && ordering->maskView()->isVisible());
    // A full chart puts it away, and so does a logout; neither sets its flag.
    post(NFCK_MG_Hide);
    ASSERT_FALSE(ordering->maskView() && ordering->maskView()->isVisible());
    post(NFCK_MG_Order);
    EXPECT_TRUE(coachMarkPointsAt(ordering->maskView(), ordering->marketBtn(), lsk("LSK_8_11")));
    logOut();
    post(NFCK_Logout);
    ASSERT_FALSE(ordering->maskView() && ordering->maskView()->isVisible());
    logIn(QStringLiteral("10087"));
    post(NFCK_Login);
    post(NFCK_MG_Order);
    EXPECT_TRUE(coachMarkPointsAt(ordering->maskView(), ordering->marketBtn(), lsk("LSK_8_11")));
    EXPECT_FALSE(TestSupport::saveScreenshot(vc.get(), QStringLiteral("coach_mark_order_panel_next_user")).isEmpty());
}

TEST_F(CoachMarksWindow, TheRecordsBarMarksPointAtThePositionsTab)
{
    make(QSize(1280, 800));
    RecordHead* bar = vc->midView->records()->recordHead();
    ASSERT_NE(bar, nullptr);
    post(NFCK_MG_Hold);
    ASSERT_NE(bar->holdMask(), nullptr);
    EXPECT_EQ(bar->holdMask()->typ, 5u);
    EXPECT_FALSE(bar->holdMask()->isTaskMask);
    EXPECT_TRUE(coachMarkPointsAt(bar->holdMask(), bar->positionsBtn(), lsk("LSK_8_19")));
    EXPECT_FALSE(TestSupport::saveScreenshot(vc.get(), QStringLiteral("coach_mark_positions_tab")).isEmpty());
    resizeTo(QSize(1440, 900));
    EXPECT_TRUE(coachMarkPointsAt(bar->holdMask(), bar->positionsBtn(), lsk("LSK_8_19")));

    // A task link points at the same tab and puts the guide away.
    post(NFCK_Task_Trade_Hold, QStringLiteral("Open your first position"));
    EXPECT_FALSE(bar->holdMaskShowing());
    EXPECT_FALSE(bar->holdMask()->isVisible());
    ASSERT_NE(bar->taskMask(), nullptr);
    EXPECT_EQ(bar->taskMask()->typ, 16u);
    EXPECT_TRUE(coachMarkPointsAt(bar->taskMask(), bar->positionsBtn(), QStringLiteral("Open your first position")));
    resizeTo(QSize(1200, 760));
    EXPECT_TRUE(coachMarkPointsAt(bar->taskMask(), bar->positionsBtn(), QStringLiteral("Open your first position")));
    EXPECT_FALSE(TestSupport::saveScreenshot(vc.get(), QStringLiteral("coach_mark_task_positions")).isEmpty());

    // A full chart gets no positions guide.
    LTPublicData::sharedData().fullChartView = true;
    RecordHead other;
    post(NFCK_MG_Hold);
    EXPECT_EQ(other.holdMask(), nullptr);
    LTPublicData::sharedData().fullChartView = false;
}

// The positions guide points at the tab from above, its dot on the tab's top edge: a click on the
// tab, also under the dot or in the guide's frame beside it, selects the tab; the guide stays until
// its own close button is pressed.
TEST_F(CoachMarksWindow, TheTabUnderThePositionsGuideTakesClicks)
{
    make(QSize(1600, 1000));
    RecordHead* bar = vc->midView->records()->recordHead();
    RecordView* records = vc->midView->records()->recordView();
    post(NFCK_MG_Hold);
    TaskMaskView* mark = bar->holdMask();
    ASSERT_TRUE(mark && mark->showing() && mark->isVisible());
    QWidget* tab = bar->positionsBtn();
    const QRect tabInWindow(tab->mapTo(vc.get(), QPoint(0, 0)), tab->size());
    ASSERT_TRUE(QRect(mark->mapTo(vc.get(), QPoint(0, 0)), mark->size()).intersects(tabInWindow)) << "the guide's frame reaches into the tab";
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("coach_mark_over_positions_tab"));

    const QPoint dotCentre = mark->breathingImg()->mapTo(vc.get(), mark->breathingImg()->rect().center());
    const struct {
        const char* name;
        QPoint at;
    } cases[] = {
        {"under the dot", QPoint(dotCentre.x(), tabInWindow.top() + 3)},
        {"beside the dot, in the guide's frame", QPoint(dotCentre.x() - 40, tabInWindow.top() + 3)},
        {"the tab's middle", QPoint(dotCentre.x(), tabInWindow.center().y())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bar->configSelIdx(1);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return records->shownType() == 1; }));
        ASSERT_TRUE(tabInWindow.contains(c.at));
        QWidget* under = vc->childAt(c.at);
        ASSERT_TRUE(under);
        QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(vc.get(), c.at));
        QCoreApplication::processEvents();
        EXPECT_TRUE(TestSupport::waitUntil([&] { return records->shownType() == 0; }, 2000)) << "shown tab " << records->shownType();
        EXPECT_TRUE(mark->showing());
    }

    // The bubble keeps its own clicks: its close button puts the guide away.
    QTest::mouseClick(mark->btn(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar->holdMaskShowing());
}

TEST_F(CoachMarksWindow, TheQuestionnaireGuidePointsAtTheVerificationStatus)
{
    auto coupon = std::make_shared<CouponMo>();
    coupon->finishAyAmount = QStringLiteral("20");
    LTPublicData::sharedData().couponMo = coupon;
    make(QSize(1280, 800));
    vc->adminView->showInfoView();
    UserInfoView* info = vc->adminView->infoView();
    ASSERT_TRUE(info && info->isVisible());
    ASSERT_NE(info->ayMask(), nullptr);
    EXPECT_EQ(info->ayMask()->typ, 28u);
    EXPECT_FALSE(info->ayMask()->isTaskMask);
    const QString text = WQLanguage::localizedStr(QStringLiteral("LSK_8_17"), {QStringLiteral("20")});
    EXPECT_TRUE(coachMarkPointsAt(info->ayMask(), info->verStatusLab(), text));
    EXPECT_FALSE(TestSupport::saveScreenshot(vc.get(), QStringLiteral("coach_mark_profile_status")).isEmpty());

    // Closing the panel puts the guide away for good.
    vc->adminView->showInfoView();
    EXPECT_FALSE(info->isVisible());
    EXPECT_FALSE(info->ayMask()->isVisible());
    vc->adminView->showInfoView();
    EXPECT_FALSE(info->ayMask()->isVisible());
    LTPublicData::sharedData().couponMo.reset();
}

} // namespace
