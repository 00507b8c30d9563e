// The quick-access activity bar against the broker: its buttons, badges and coach marks, folding,
// and the five-second credit poll with replies that arrive late.
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerRewards.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "newbie/TaskMaskView.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "rewards/QuickItem.h"
#include "rewards/QuickItemMO.h"
#include "rewards/QuickView.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/WQLabel.h"
#include "web/WebWindow.h"

#include <QApplication>
#include <QPointer>

#include <memory>

using namespace NSView_SaveImg;

namespace {

const QString kQuickBarUser = QStringLiteral("u-quick-1");
const QString kQuickBarToken = QStringLiteral("tok-quick-1");
const QString kButtons = QStringLiteral("api/startup/select/buttons");
// The path of the credit poll. Both the request count and the holding of replies are keyed on it.
const QString kCredit = QStringLiteral("api/user/task/unReceive/credit");

// Each test runs a real bar against the broker peer with a logged-in user. The host widget stands
// in for the product view, and tests set up the peer's answers before calling make(), because the
// bar starts loading when it is made.
class QuickBar : public NetTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the peer is used right after it, and the user has to
        // be known to the broker before the login.
        NetTest::SetUp();
        peer.trading().addUser(kQuickBarUser, kQuickBarToken);
        logIn(kQuickBarUser, kQuickBarToken);
        host = std::make_unique<QWidget>();
        host->resize(520, 460);
        host->show();
        LTPublicData::sharedData().productView = host.get();
    }
    void TearDown() override
    {
        // The bar goes before its host. It is a guarded pointer, so this is harmless in a test
        // that never made one.
        delete bar;
        host.reset();
        // Web windows are top-level and don't die with the host. They are held through guarded
        // pointers, because deleting one may take another with it.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<WebWindow*>(w)) windows << w;
        for (const QPointer<QWidget>& w : windows) delete w.data();
        DayNightThemeManager::sharedData().changeTheme(true);
        // The manual clock is global state as well. Left on, it would stop time for the tests that
        // follow.
        Clock::useSystemClock();
        NetTest::TearDown();
    }
    void make()
    {
        bar = new QuickView(QRectF(0, 240, 278, 191), host.get());
        // The bar calls this when its height may have changed and its surroundings need a new
        // layout; the tests just count the calls.
        bar->setTopShowAction([this] { ++relayouts; });
        bar->show();
    }
    // Counts the records received and not the cells: the broker sends six buttons by default,
    // while the grid has four cells.
    bool buttonsLoaded(int n) { return TestSupport::waitUntil([&] { return bar->mos().size() == n; }, 15000); }
    int credits() { return int(peer.api().requestsTo(kCredit).size()); }
    // Shoots the host rather than the bar, so coach marks placed on the host are in the picture.
    // It ends in the day theme.
    void shoot(const QString& name)
    {
        for (bool day : {true, false}) {
            DayNightThemeManager::sharedData().changeTheme(day);
            TestSupport::saveScreenshot(host.get(), name + (day ? QStringLiteral("_day") : QStringLiteral("_night")));
        }
        DayNightThemeManager::sharedData().changeTheme(true);
    }

    std::unique_ptr<QWidget> host;
    // The host owns the bar as its Qt parent; this pointer merely watches it and turns null when
    // it is deleted.
    QPointer<QuickView> bar;
    int relayouts = 0;
};

TEST_F(QuickBar, FourButtonsFillTheGridWithTheirRolesAndBadges)
{
    peer.rewards().taskAmount = QStringLiteral("3");
    peer.rewards().signRewradType = 1;
    TrackManager::clearTrackedEvents();
    make();
    ASSERT_TRUE(buttonsLoaded(6));
    // The badges come with the credit reply, which is separate from the button list, so having the
    // buttons isn't enough to check them.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return LTPublicData::sharedData().showRedPoint_Task; }, 15000));
    EXPECT_EQ(bar->quickItem_Sign(), bar->item(0));
    EXPECT_EQ(bar->quickItem_Task(), bar->item(1));
    EXPECT_EQ(bar->quickItem_Card(), bar->item(2));
    EXPECT_EQ(bar->quickItem_DreamPlan(), bar->item(3));
    EXPECT_EQ(bar->quickItem_Fee(), nullptr) << "the fifth button has no cell";
    // The last of four cells in a two-by-two grid. The bar is 278 wide, so a cell takes 139. The
    // 30-high header leaves 161 of the 191, so a cell is 80.5 high.
    EXPECT_EQ(frame(bar->item(3)), QRectF(139, 80.5, 139, 80.5));
    EXPECT_EQ(bar->item(0)->lab()->text(), QStringLiteral("Daily sign-in"));
    EXPECT_EQ(bar->item(0)->redTip(), QStringLiteral("$?")) << "a sign-in reward that is not money";
    EXPECT_FALSE(bar->item(0)->redTipLab()->isHidden());
    EXPECT_EQ(bar->item(1)->redTip(), QStringLiteral("$3"));
    EXPECT_EQ(bar->item(2)->redTip(), QStringLiteral("$2.5"));
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("16_0_4")));
    ASSERT_TRUE(bar->mask1() && bar->mask1()->showing()) << "the task guide follows a task red point";
    EXPECT_EQ(bar->mask1()->parentWidget(), host.get());
    shoot(QStringLiteral("rewards_quickbar_unfolded"));
}

TEST_F(QuickBar, FewerButtonsLeaveEmptyCellsAndAMissingKindBadgesNothing)
{
    peer.rewards().quickButtonCount = 3;
    make();
    ASSERT_TRUE(buttonsLoaded(3));
    // The fourth cell still exists but has no record, so callers must allow for a null mo() on a
    // valid item.
    EXPECT_EQ(bar->item(3)->mo(), nullptr);
    EXPECT_TRUE(bar->item(3)->lab()->text().isEmpty());
    EXPECT_TRUE(bar->item(3)->iv()->image().isNull());
    EXPECT_EQ(bar->quickItem_DreamPlan(), nullptr);
    bar->item(3)->bgBtn()->click();  // an empty cell does nothing

    // A list without the sign-in button: its old cell no longer answers to sign-in updates.
    auto plain = std::make_shared<QuickItemMO>();
    // The record gets a title and a link but no kind, so it can't take over any of the special
    // roles.
    plain->title = QStringLiteral("Contest");
    plain->link = QStringLiteral("https://example.test/contest");
    bar->configButtonsData({plain});
    EXPECT_EQ(bar->quickItem_Sign(), nullptr);
    EXPECT_EQ(bar->quickItem_Task(), nullptr);
    auto& hub = LTPublicData::sharedData();
    // The counts go straight into the shared data without the broker. Amounts of 1 and 4 would
    // give badges if a sign-in or task cell were still remembered from the earlier list.
    hub.configUnReceiveCredit({{"todaySign", 0}, {"signRewradType", 0}, {"signAmount", "1"}, {"taskAmount", "4"}});
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(bar->item(i)->redTipLab()->isHidden()) << i;
}

TEST_F(QuickBar, FoldingShutsTheMarksAndLogoutUnfolds)
{
    peer.rewards().taskAmount = QStringLiteral("1");
    make();
    ASSERT_TRUE(buttonsLoaded(6));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return bar->mask1() && bar->mask1()->showing(); }, 15000));
    // Loading may already have asked for a layout, so the fold is checked against this starting
    // value and not against zero.
    const int before = relayouts;
    bar->topShowBtn()->click();
    EXPECT_FALSE(bar->topShow());
    EXPECT_DOUBLE_EQ(bar->viewHeight(), 30);
    EXPECT_DOUBLE_EQ(bar->height(), 30);
    EXPECT_TRUE(bar->contentView()->isHidden());
    EXPECT_FALSE(bar->mask1()->showing()) << "folding shuts the coach marks";
    EXPECT_GT(relayouts, before);
    shoot(QStringLiteral("rewards_quickbar_folded"));
    bar->topShowBtn()->click();
    EXPECT_DOUBLE_EQ(bar->viewHeight(), 191);
    // The mask is asked for again instead of being kept from before, since unfolding may make a
    // new one.
    EXPECT_TRUE(bar->mask1() && bar->mask1()->showing()) << "unfolding shows a guide still due";

    // Folded once more first, so that the open state checked below can come from nothing but the
    // logout.
    bar->topShowBtn()->click();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_TRUE(bar->topShow());
    EXPECT_DOUBLE_EQ(bar->viewHeight(), 191);
}

TEST_F(QuickBar, ClicksOpenInAppLinksAndWebPagesOnly)
{
    make();
    ASSERT_TRUE(buttonsLoaded(6));
    TrackManager::clearTrackedEvents();
    bar->item(0)->bgBtn()->click();
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("17_0_3")));
    bar->item(2)->bgBtn()->click();
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("15_3_17")));
    // A web window is registered under its full address, so finding it by that tag also proves
    // which page was opened.
    auto* web = qobject_cast<WebWindow*>(LTPublicData::sharedData().windowWithStringTag(peer.staticSiteUrl() + QStringLiteral("activity/cards.html")));
    ASSERT_NE(web, nullptr) << "a web link opens its page";

    auto odd = std::make_shared<QuickItemMO>();
    odd->link = QStringLiteral("file:///etc/passwd");
    bar->configButtonsData({odd});
    bar->item(0)->bgBtn()->click();
    EXPECT_EQ(LTPublicData::sharedData().windowWithStringTag(odd->link), nullptr) << "any other scheme is dropped";
}

// A link that is not an in-app link opens a web window, also one written without its scheme.
TEST_F(QuickBar, ALinkWithoutItsSchemeOpensItsPageInAWebWindow)
{
    make();
    ASSERT_TRUE(buttonsLoaded(6));
    auto bare = std::make_shared<QuickItemMO>();
    bare->link = QStringLiteral("www.example.test/dream.html");
    bare->title = QStringLiteral("Dream plan");
    bar->configButtonsData({bare});
    bar->item(0)->bgBtn()->click();
    auto* web = qobject_cast<WebWindow*>(LTPublicData::sharedData().windowWithStringTag(QStringLiteral("https://www.example.test/dream.html")));
    ASSERT_NE(web, nullptr) << "the page opens as an https page";
    EXPECT_TRUE(web->isVisible());
}

// The dream-plan button leads somewhere: the broker's link opens the welfare centre's tab on the
// prize-draw page, the page the client's own dream-number links open.
TEST_F(QuickBar, TheDreamPlanButtonOpensThePrizeDrawInTheWelfareCentre)
{
    make();
    ASSERT_TRUE(buttonsLoaded(6));
    ASSERT_NE(bar->quickItem_DreamPlan(), nullptr);
    auto& center = NotificationCenter::defaultCenter();
    // Recording starts just before the click, so notifications from login and loading stay out of
    // the lists.
    center.setRecording(true);
    bar->quickItem_DreamPlan()->bgBtn()->click();
    QStringList pages;
    QList<uint> tabs;
    for (const Notification& n : center.recorded()) {
        if (n.name == NFCK_WelfareViewTabUrl) pages << n.object.toString();
        if (n.name == NFCK_ChooseLeftTab) tabs << n.object.toUInt();
    }
    center.setRecording(false);
    // Comparing whole lists also checks the number: one tab choice and one page, with no repeats.
    EXPECT_EQ(tabs, QList<uint>{3}) << "the welfare centre's tab is chosen";
    EXPECT_EQ(pages, QStringList{peer.staticSiteUrl() + QStringLiteral("vantropcstatic/pc_activity/tradeloot/index.html#/")});
}

TEST_F(QuickBar, ThePollRunsEveryFiveSecondsWhileLoggedInAndOneAtATime)
{
    // The manual clock has to be in place before the bar is made, so that its poll timer runs on
    // it and five seconds pass when the test says so.
    Clock::useManualClock();
    make();
    ASSERT_TRUE(buttonsLoaded(6));
    // The broker counts a request before the bar has handled the reply. Waiting for the poll to be
    // over as well matters, because a tick that falls into an open poll is skipped and the next
    // count would be one short.
    const auto answered = [&](int n) { return TestSupport::waitUntil([&] { return credits() == n && !bar->pollInFlight(); }, 15000); };
    ASSERT_TRUE(answered(1)) << "fired at once";
    const int first = credits();
    Clock::advanceSeconds(5);
    ASSERT_TRUE(answered(first + 1));
    Clock::advanceSeconds(5);
    ASSERT_TRUE(answered(first + 2));
    // The red point is on before the logout, which gives the later check for false its meaning.
    ASSERT_TRUE(LTPublicData::sharedData().showRedPoint_Sign);

    // A reply held across two ticks: the second sends nothing.
    peer.api().holdPath(kCredit, true);
    Clock::advanceSeconds(5);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }, 15000));
    Clock::advanceSeconds(5);
    // A request that must not happen can't be waited for, so the event loop runs for 400 ms to
    // give a wrong one time to reach the broker.
    TestSupport::spin(400);
    // first is 1, so the count stands at 4: the three answered polls and the held one.
    EXPECT_EQ(credits(), first + 3) << "a tick while a poll is out sends nothing";

    // Logged out while it is held: the late reply must not badge the next session.
    logOut();
    // The badges go and polling stops at once, while the reply is still held by the broker.
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_FALSE(bar->polling());
    EXPECT_TRUE(bar->item(0)->redTipLab()->isHidden());
    peer.api().holdPath(kCredit, false);
    // Holding is switched off before the release, so just this one old reply is in play when it
    // reaches the logged-out bar.
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(600);
    EXPECT_FALSE(LTPublicData::sharedData().showRedPoint_Sign);
    EXPECT_TRUE(bar->item(0)->redTipLab()->isHidden());
    // Fifteen seconds would be three ticks; the count stays at 4.
    Clock::advanceSeconds(15);
    TestSupport::spin(300);
    EXPECT_EQ(credits(), first + 3) << "no poll while logged out";
}

} // namespace
