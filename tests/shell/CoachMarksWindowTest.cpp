// The coach marks of the main window as a person sees them: the order panel's two guides at the
// market tab, the records bar's positions guide and task pop-over at the positions tab, and the
// profile panel's questionnaire guide at the verification status; each on screen at its target and
// placed again when the window changes its size.
#include "MainWindowFixture.h"

#include "support/CoachMarkCheck.h"

#include "account/UserInfoView.h"
#include "model/CouponMo.h"
#include "order/panel/OrderingView.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "shell/MidMainView.h"
#include "shell/RightMainView.h"
#include "shell/TopUserAdminView.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QPushButton>

namespace {

QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }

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
