// Coach marks of the main window keep their pointer on their target when the target moves or
// changes its size: after a theme change at run time, a window resize and full screen.
#include "MainWindowFixture.h"

#include "foundation/Shorthands.h"
#include "support/CoachMarkCheck.h"

#include "PeerTrading.h"

#include "account/UserInfoView.h"
#include "model/CouponMo.h"
#include "order/panel/OrderingView.h"
#include "platform/NotificationNames.h"
#include "products/ProductView.h"
#include "records/AccountView.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "rewards/QuickItem.h"
#include "rewards/QuickView.h"
#include "shell/LeftMainView.h"
#include "shell/MainLeftBar.h"
#include "shell/MidMainView.h"
#include "shell/RightMainView.h"
#include "shell/TopUserAdminView.h"
#include "strategy/TacticsView.h"
#include "ui/LTLottieView.h"
#include "ui/WQLabel.h"

#include <QPushButton>
#include <QRegion>

#include <functional>

namespace {


struct ShownMark {
    TaskMaskView* mask = nullptr;
    QWidget* target = nullptr;
    QString text;
};

class CoachMarksFollow : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        tradeAsKnownUser();
    }
    void TearDown() override
    {
        if (vc && vc->isFullScreen()) vc->showNormal();
        DayNightThemeManager::sharedData().changeTheme(true);
        LTPublicData::sharedData().couponMo.reset();
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }
    // A guide the window shows by type (the left bar keeps its own).
    TaskMaskView* shownOfType(quint64 type) const { return shownCoachMarkOfType(vc.get(), type); }

    // Shows the mark at night, then changes the theme, the size and full screen in turn: after each
    // the dot stands where it first stood from its target, and the bubble inside the window.
    void followThroughChanges(const std::function<ShownMark()>& show, const QString& shotName)
    {
        DayNightThemeManager::sharedData().changeTheme(false);
        make(QSize(1600, 1000));
        const ShownMark shown = show();
        ASSERT_NE(shown.mask, nullptr);
        ASSERT_TRUE(coachMarkPointsAt(shown.mask, shown.target, shown.text));
        const QPoint tip = coachMarkTipFromTarget(shown.mask, shown.target);
        TestSupport::saveScreenshot(vc.get(), shotName + QStringLiteral("_night"));

        struct Step { const char* name; std::function<void()> run; };
        const Step steps[] = {
            {"smaller window", [&] { resizeTo(QSize(1280, 800)); }},
            {"day theme", [] { DayNightThemeManager::sharedData().changeTheme(true); }},
            {"full screen", [&] { fullScreen(true); }},
            {"night theme", [] { DayNightThemeManager::sharedData().changeTheme(false); }},
            {"back from full screen", [&] { fullScreen(false); }},
            {"larger window", [&] { resizeTo(QSize(1600, 1000)); }},
            {"day theme again", [] { DayNightThemeManager::sharedData().changeTheme(true); }},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            s.run();
            QCoreApplication::processEvents();
            EXPECT_TRUE(coachMarkPointsAt(shown.mask, shown.target, shown.text));
            EXPECT_EQ(coachMarkTipFromTarget(shown.mask, shown.target), tip);
        }
        TestSupport::saveScreenshot(vc.get(), shotName + QStringLiteral("_day_after_changes"));
    }
};

TEST_F(CoachMarksFollow, SignInGuideStaysOnItsButton)
{
    followThroughChanges([this] {
        QuickView* bar = vc->leftView->productView()->quickView;
        EXPECT_TRUE(TestSupport::waitUntil([&] { return bar->mask0() && bar->mask0()->showing(); }, 15000));
        return ShownMark{bar->mask0(), bar->quickItem_Sign(), lsk("LSK_12_2")};
    }, QStringLiteral("coach_follow_sign_in"));
}

TEST_F(CoachMarksFollow, OrderPanelGuideStaysOnTheMarketTab)
{
    followThroughChanges([this] {
        post(NFCK_MG_Order);
        OrderingView* ordering = vc->rightView->orderingView();
        return ShownMark{ordering->maskView(), ordering->marketBtn(), lsk("LSK_8_11")};
    }, QStringLiteral("coach_follow_order_panel"));
}

TEST_F(CoachMarksFollow, PositionsGuideStaysOnThePositionsTab)
{
    followThroughChanges([this] {
        post(NFCK_MG_Hold);
        RecordHead* head = vc->midView->records()->recordHead();
        return ShownMark{head->holdMask(), head->positionsBtn(), lsk("LSK_8_19")};
    }, QStringLiteral("coach_follow_positions"));
}

// The profit guide of the account summary points at the floating profit caption as painted (under
// the summary's header bar), and stays there.
TEST_F(CoachMarksFollow, ProfitGuideStaysOnTheFloatingProfitCaption)
{
    followThroughChanges([this] {
        EXPECT_TRUE(TestSupport::waitUntil([&] { return shownOfType(29) != nullptr; }, 15000));
        TaskMaskView* mask = shownOfType(29);
        if (!mask) return ShownMark{};
        AccountView* account = vc->rightView->accountView();
        const QPoint dot = account->mapFromGlobal(mask->breathingImg()->mapToGlobal(mask->breathingImg()->rect().center()));
        EXPECT_TRUE(account->captionBox(0).adjusted(-2, 0, 0, 0).contains(dot))
            << "the dot at " << dot.x() << "," << dot.y() << " is off the caption";
        return ShownMark{mask, mask->target(), lsk("LSK_8_20")};
    }, QStringLiteral("coach_follow_profit"));
}

// Guides of the trading view go away while another tab of the left bar is shown, and come back at
// their targets with the trading view.
TEST_F(CoachMarksFollow, TradingViewGuidesLeaveAndComeBackWithTheTradingView)
{
    DayNightThemeManager::sharedData().changeTheme(false);
    make(QSize(1600, 1000));
    post(NFCK_MG_Order);
    post(NFCK_MG_Hold);
    OrderingView* ordering = vc->rightView->orderingView();
    RecordHead* head = vc->midView->records()->recordHead();
    const ShownMark marks[] = {{ordering->maskView(), ordering->marketBtn(), lsk("LSK_8_11")},
                               {head->holdMask(), head->positionsBtn(), lsk("LSK_8_19")}};
    for (const ShownMark& m : marks) ASSERT_TRUE(coachMarkPointsAt(m.mask, m.target, m.text));

    vc->leftBar->tapIdxBtnWithIdx(2);
    ASSERT_TRUE(vc->tacticsView->isVisible());
    for (const ShownMark& m : marks) {
        EXPECT_TRUE(TestSupport::waitUntil([&] { return !m.mask->isVisible(); }, 2000)) << m.text.toStdString();
        EXPECT_TRUE(m.mask->showing()) << "it waits for its target";
    }
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("coach_follow_strategy_tab"));
    resizeTo(QSize(1280, 800));

    vc->leftBar->tapIdxBtnWithIdx(0);
    for (const ShownMark& m : marks) {
        EXPECT_TRUE(TestSupport::waitUntil([&] { return m.mask->isVisible(); }, 2000)) << m.text.toStdString();
        EXPECT_TRUE(coachMarkPointsAt(m.mask, m.target, m.text));
    }
}

TEST_F(CoachMarksFollow, LeftBarGuidesStayOnTheirItems)
{
    struct Case { QString notice; quint64 type; int item; const char* text; };
    const Case cases[] = {{NFCK_MG_Recharge, 7, 6, "LSK_8_12"}, {NFCK_ChangeCowUser, 10, 2, "LSK_9_37"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        followThroughChanges([&] {
            post(c.notice);
            return ShownMark{shownOfType(c.type), vc->leftBar->item(c.item), lsk(c.text)};
        }, QStringLiteral("coach_follow_left_bar_%1").arg(c.type));
        vc.reset();
    }
}

// The dream-plan mark points at a cell on the bottom row of the product panel: its bubble is drawn
// whole, in the window's picture, beside its dot on the cell, in both themes.
TEST_F(CoachMarksFollow, DreamPlanMarkShowsItsBubbleWithItsDot)
{
    for (bool day : {false, true}) {
        SCOPED_TRACE(day ? "day" : "night");
        DayNightThemeManager::sharedData().changeTheme(day);
        make(QSize(1600, 1000));
        QuickView* bar = vc->leftView->productView()->quickView;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return bar->quickItem_DreamPlan() != nullptr; }, 15000));
        post(NFCK_ShowDreamPlanMask);
        TaskMaskView* mask = bar->mask_DreamPlan();
        ASSERT_NE(mask, nullptr);
        ASSERT_TRUE(mask->showing());
        QCoreApplication::processEvents();
        EXPECT_TRUE(coachMarkPointsAt(mask, bar->quickItem_DreamPlan(), lsk("LSK_15_25")));
        const QImage shot = vc->grab().toImage();
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("coach_dream_plan_%1").arg(day ? "day" : "night"));
        const QWidget* bubble = mask->bubble();
        EXPECT_EQ(bubble->visibleRegion(), QRegion(bubble->rect())) << "the bubble is cut off";
        const double dpr = shot.devicePixelRatio();
        const QColor want = DayNightThemeManager::sharedData().ArrowMask_BG();
        // The bubble's four inner corners, clear of its texts, show the bubble's colour.
        const QRect r = bubble->rect().adjusted(6, 4, -6, -4);
        for (const QPoint& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            const QPoint at = bubble->mapTo(vc.get(), corner);
            const QColor got = shot.pixelColor(int(at.x() * dpr), int(at.y() * dpr));
            EXPECT_LE(std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()) + std::abs(got.blue() - want.blue()), 12)
                << "at " << at.x() << "," << at.y() << ": " << got.name().toStdString() << " for " << want.name().toStdString();
        }
        vc.reset();
    }
}

TEST_F(CoachMarksFollow, QuestionnaireGuideStaysOnTheVerificationStatus)
{
    auto coupon = std::make_shared<CouponMo>();
    coupon->finishAyAmount = QStringLiteral("20");
    LTPublicData::sharedData().couponMo = coupon;
    followThroughChanges([this] {
        vc->adminView->showInfoView();
        UserInfoView* info = vc->adminView->infoView();
        return ShownMark{info->ayMask(), info->verStatusLab(),
                         WQLanguage::localizedStr(QStringLiteral("LSK_8_17"), {QStringLiteral("20")})};
    }, QStringLiteral("coach_follow_profile"));
}

// The profile menu stands over the account summary: a guide of the summary that comes up while the
// menu's own guide is shown waits beneath the menu, whichever was asked for last, and comes up once
// the menu is closed.
TEST_F(CoachMarksFollow, APageGuideComingUpUnderTheOpenProfileMenuWaitsForIt)
{
    auto coupon = std::make_shared<CouponMo>();
    coupon->finishAyAmount = QStringLiteral("20");
    LTPublicData::sharedData().couponMo = coupon;
    DayNightThemeManager::sharedData().changeTheme(false);
    make(QSize(1600, 1000));
    AccountView* account = vc->rightView->accountView();
    // The summary's guide first comes up on its own, then the menu opens over it with its guide.
    account->showNetMask();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shownOfType(29) != nullptr; }, 15000));
    TaskMaskView* profit = shownOfType(29);
    vc->adminView->showInfoView();
    UserInfoView* info = vc->adminView->infoView();
    const ShownMark menu{info->ayMask(), info->verStatusLab(), WQLanguage::localizedStr(QStringLiteral("LSK_8_17"), {QStringLiteral("20")})};
    ASSERT_NE(menu.mask, nullptr);
    QCoreApplication::processEvents();
    ASSERT_TRUE(coachMarkPointsAt(menu.mask, menu.target, menu.text));

    // Asked for again while the menu shows (as a reload of the summary does), it still waits.
    profit->show();
    QCoreApplication::processEvents();
    resizeTo(QSize(1280, 800));
    resizeTo(QSize(1600, 1000));
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("coach_profile_menu_over_summary"));
    EXPECT_TRUE(coachMarkPointsAt(menu.mask, menu.target, menu.text));
    EXPECT_FALSE(profit->isVisible()) << "the summary's guide stands over the open menu";
    EXPECT_TRUE(profit->showing()) << "it waits";

    vc->adminView->showInfoView();
    ASSERT_FALSE(info->isVisible());
    EXPECT_TRUE(TestSupport::waitUntil([&] { return profit->isVisible(); }, 2000)) << "the summary's guide comes back with the menu closed";
}

} // namespace
