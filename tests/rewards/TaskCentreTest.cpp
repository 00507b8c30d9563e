// The task centre against the broker: tabs and their lists, the cache per user, a tab chosen while
// a list is on its way, replies from an earlier session, claims and their four kinds of result,
// the new-user reward coach mark and the logout reset.
#include "support/CaseNames.h"
#include "support/ScrollBars.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerLedger.h"
#include "PeerRewards.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/TrackManager.h"
#include "newbie/TaskMaskView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "rewards/DPNAlertView.h"
#include "rewards/ReceiveDreamNumAlert.h"
#include "rewards/TaskMo.h"
#include "rewards/TaskView.h"
#include "shell/WindowCenter.h"
#include "ui/BaseWindow.h"
#include "ui/LTPushButton.h"
#include "ui/LTTableView.h"
#include "ui/WQLabel.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QPointer>
#include <QScrollBar>

#include <memory>

using namespace NSView_SaveImg;

namespace {

// Drives a task panel from broker reply to screen: a test shapes the broker's answers where it
// needs to, calls make, which already asks for the tabs, and then show, after which the chosen
// tab's list is requested. Replies fill segmentArr and taskAllData, list holds the rows of the tab
// on show, and tabs and lists are also written to user defaults for a later panel. Some tests hold
// and release replies to fix the order of events. Language and theme are shared between tests, so
// a test that changes them puts them back.
const QString kTaskCentreUser = QStringLiteral("u-task-1");
const QString kTaskCentreToken = QStringLiteral("tok-task-1");
const QString kOther = QStringLiteral("u-task-2");
const QString kOtherToken = QStringLiteral("tok-task-2");
const QString kTabs = QStringLiteral("api/user/task/taskNewTab");
const QString kList = QStringLiteral("api/user/task/taskNewList");
const QString kClaim = QStringLiteral("api/user/task/task/receive/reward");

// Changes the identity directly and posts no notification itself, so a panel that already exists
// is not told by this function. The cached id is dropped after the new one is stored, so a later
// read cannot bring the earlier user back.
void switchUser(const QString& uuid, const QString& token)
{
    LTUser::setUserId(uuid);
    LTUser::resetCachedUserId();
    LTUser::setTradeToken(token);
}

class TaskCentre : public NetTest {
protected:
    // No panel is made here: the tab request goes out on creation, so a test has to set its broker
    // answers or hold a path before it calls make.
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kTaskCentreUser, kTaskCentreToken);
        peer.trading().addUser(kOther, kOtherToken);
        // The user's profile is complete, so its task is done and its reward may be claimed.
        peer.ledger().books(kTaskCentreUser).profileComplete = true;
        switchUser(kTaskCentreUser, kTaskCentreToken);
        content = std::make_unique<QWidget>();
        content->resize(900, 640);
        content->show();
    }
    void TearDown() override
    {
        content.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<BaseWindow*>(w)) delete b;
        DayNightThemeManager::sharedData().setIsDay(true);
        NetTest::TearDown();
    }
    // Builds a further panel over the same content view. Assigning the guarded pointer does not
    // delete the panel it pointed to, so a test that wants a second one deletes the first itself.
    void make()
    {
        panel = TaskView::createView(content.get());
        panel->configViewPoint(QPointF(880, 20));
    }
    QStringList listTypes()
    {
        QStringList out;
        for (const auto& r : peer.api().requestsTo(kList)) out.append(r.params.value(QStringLiteral("type")).toString());
        return out;
    }
    bool shownAndLoaded(const QString& tab)
    {
        // All three conditions are needed: the first button is null until there are tabs, isReq is
        // false before a request as well as after one, and taskAllData can already hold the tab
        // from an earlier panel's stored lists. After 15 seconds the result is false.
        return TestSupport::waitUntil([&] { return panel->tabButton(0) && !panel->isReq && panel->taskAllData.contains(tab); }, 15000);
    }
    std::shared_ptr<TaskMo> row(const QString& id) const
    {
        // Searches the tab on show, not taskAllData. The shared pointer keeps the row alive for
        // the test, and the panel changes that same object, so a claim's new taskStatus can be
        // read through it.
        for (const auto& r : panel->list)
            if (r && r->ID == id) return r;
        return nullptr;
    }
    void shoot(const QString& name)
    {
        for (bool day : {true, false}) {
            DayNightThemeManager::sharedData().changeTheme(day);
            panel->changeThemeColor();
            TestSupport::spin(50);
            TestSupport::saveScreenshot(content.get(), name + (day ? QStringLiteral("_day") : QStringLiteral("_night")));
        }
        DayNightThemeManager::sharedData().changeTheme(true);
    }

    std::unique_ptr<QWidget> content;
    QPointer<TaskView> panel;
};

TEST_F(TaskCentre, ATabTitleTooWideIsCutWithATooltipAndLeavesItsRedPointClear)
{
    WQLanguage::setLanguage(QStringLiteral("de-DE"));
    QJsonArray tabs = PeerRewards::defaultTabs(QStringLiteral("de-DE"));
    QJsonObject longTab = tabs.at(1).toObject();
    longTab.insert(QStringLiteral("tabName"), QStringLiteral("Tägliche Aufgaben und Prämien"));
    longTab.insert(QStringLiteral("isRed"), true);
    tabs.replace(1, longTab);
    peer.rewards().tabs = tabs;
    make();
    panel->show();
    ASSERT_TRUE(shownAndLoaded(QStringLiteral("0")));
    for (int i = 0; LTPushButton* b = panel->tabButton(i); ++i) {
        const QString full = tabs.at(i).toObject().value(u"tabName").toString();
        // Measured on the title as shown, after any cut, because the red point has to clear the
        // drawn text and not the full name.
        const double titleW = QFontMetricsF(b->font()).horizontalAdvance(b->title());
        if (b->title() == full) {
            EXPECT_TRUE(b->toolTip().isEmpty()) << i;
        } else {
            EXPECT_TRUE(b->title().endsWith(QChar(0x2026))) << b->title().toStdString();
            EXPECT_EQ(b->toolTip(), full);
        }
        QWidget* red = panel->redpointWithTaskType(tabs.at(i).toObject().value(u"tabValue").toString());
        ASSERT_TRUE(red);
        if (!red->isVisibleTo(panel)) continue;
        // The title stands centred, or left of centre where its point needs the room.
        EXPECT_GE(red->x(), b->titleRect().x() + titleW + 2) << "tab " << i << ": the point stands clear of \"" << b->title().toStdString() << '"';
        // QRect::right is x + width - 1, hence the added 1: a point at x 100 and 8 wide gives 107
        // + 1 = 108, which fits a button of width 108 but not one of 107.
        EXPECT_LE(red->geometry().right() + 1, b->width()) << "tab " << i;
    }
    EXPECT_NE(panel->tabButton(1)->title(), tabs.at(1).toObject().value(u"tabName").toString()) << "the long title is cut";
    shoot(QStringLiteral("rewards_task_centre_de"));
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

TEST_F(TaskCentre, TabsListsRedPointsAndTheCoachMarkShow)
{
    // The daily tab comes flagged by the server itself.
    QJsonArray tabs = PeerRewards::defaultTabs();
    QJsonObject daily = tabs.at(1).toObject();
    daily.insert(QStringLiteral("isRed"), true);
    tabs.replace(1, daily);
    peer.rewards().tabs = tabs;
    make();
    panel->show();
    ASSERT_TRUE(shownAndLoaded(QStringLiteral("0")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !panel->list.isEmpty(); }, 15000));
    EXPECT_EQ(panel->taskTypeArr, (QStringList{"0", "1", "2", "3", "4"}));
    EXPECT_TRUE(panel->redpointWithTaskType(QStringLiteral("0"))->isVisibleTo(panel)) << "a row done but not claimed";
    EXPECT_TRUE(panel->redpointWithTaskType(QStringLiteral("1"))->isVisibleTo(panel)) << "the tab's own flag";
    EXPECT_FALSE(panel->redpointWithTaskType(QStringLiteral("2"))->isVisibleTo(panel));
    ASSERT_TRUE(panel->mask) << "tab 0 with a credit amount makes the new-user reward mark";
    EXPECT_EQ(panel->mask->typ, 12u);
    EXPECT_FALSE(panel->mask->isTaskMask);
    EXPECT_TRUE(panel->mask->showing());
    // The mark names what the new-user tab's tasks still give and when the user's new-user window ends.
    const QJsonObject newUser = peer.rewards().listOf(kTaskCentreUser, QStringLiteral("0"), QString());
    EXPECT_EQ(panel->mask_amount, newUser.value(u"creditAmount").toString());
    // The fixed amount keeps the comparison above from passing on two empty strings.
    EXPECT_EQ(panel->mask_amount, QStringLiteral("$21"));
    EXPECT_EQ(panel->mask_time, TaskView::maskTimeText(newUser.value(u"expireDate").toDouble()));
    EXPECT_FALSE(panel->timeLab()->text().isEmpty()) << "tab 0 has a deadline";
    shoot(QStringLiteral("rewards_task_centre"));

    // The main-task tab reads its own line; a cached tab shows at once.
    panel->segmentBtnClick(panel->tabButton(4));
    EXPECT_EQ(panel->timeLab()->text(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_11_35")));
    ASSERT_TRUE(shownAndLoaded(QStringLiteral("4")));
    EXPECT_TRUE(NSUserDefaults_LT::lt_objFoKey(TaskView::dataKey()).toMap().contains(QStringLiteral("4")));
    EXPECT_TRUE(NSUserDefaults_LT::lt_objFoKey(TaskView::segmentKey()).isValid());

    TrackManager::clearTrackedEvents();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->mask);
    EXPECT_TRUE(panel->taskAllData.isEmpty());
    EXPECT_TRUE(panel->list.isEmpty());
    EXPECT_EQ(panel->segmentArr.size(), 5) << "the tabs stay until the next tab reply";
    EXPECT_EQ(panel->curSegmentIdx, 0);
}

// The fault: the broker flagged the daily tab always and no other, so a red point stood on a tab
// with nothing to claim and the deposit tab, whose profile task waits, had none.
TEST_F(TaskCentre, RedPointsStandOnTheTabsWithARewardToClaimAndLeaveOnceItIsClaimed)
{
    auto redTabs = [&] {
        QStringList out;
        for (const QString& value : panel->taskTypeArr)
            if (QWidget* red = panel->redpointWithTaskType(value); red && red->isVisibleTo(panel)) out.append(value);
        return out;
    };
    make();
    panel->show();
    ASSERT_TRUE(shownAndLoaded(QStringLiteral("0")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return row(QStringLiteral("t0-0-profile")) != nullptr; }, 15000));
    // The complete profile's task waits in the new-user, the deposit and the main tabs; nothing
    // waits in the daily and the trading tabs.
    EXPECT_EQ(redTabs(), (QStringList{"0", "3", "4"}));
    shoot(QStringLiteral("rewards_task_centre_red_points"));

    const auto done = row(QStringLiteral("t0-0-profile"));
    // A taskStatus of 0 is a finished task whose reward waits; a successful claim turns it to 2.
    ASSERT_EQ(done->taskStatus, 0);
    panel->reqCompleteTask(done);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return done->taskStatus == 2 && !panel->claiming(done->ID) && !panel->isReq; }, 15000));
    // Only the shown tab is checked here, since its list is at hand; the deposit and main tabs are
    // judged after the next tab reply.
    EXPECT_FALSE(redTabs().contains(QStringLiteral("0"))) << "the tab shown follows its list at once";
    // Opened again, the panel asks for its tabs: none has anything left to claim.
    panel->hide();
    // Counts requests, despite its name. The count grows once the broker has the request, before
    // the panel has used the reply, so the wait also asks for isReq to be false and a further 200
    // milliseconds follow.
    const qsizetype tabReplies = peer.api().requestsTo(kTabs).size();
    panel->show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().requestsTo(kTabs).size() > tabReplies && !panel->isReq; }, 15000));
    TestSupport::spin(200);
    // One claim empties three tabs: 0, 3 and 4 were red because of the same profile task.
    EXPECT_EQ(redTabs(), QStringList());
}

// The fault: a tab's list opened where the previous tab's list had been scrolled to.
TEST_F(TaskCentre, AnotherTabsListOpensAtItsTop)
{
    make();
    panel->show();
    ASSERT_TRUE(shownAndLoaded(QStringLiteral("0")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !panel->list.isEmpty(); }, 15000));
    QScrollBar* bar = panel->table()->verticalScrollBar();
    // A list that fits the card could not be scrolled, and the checks for 0 below would then prove
    // nothing.
    ASSERT_GT(bar->maximum(), 0) << "the new-user list is longer than the card";
    bar->setValue(bar->maximum());
    // Tab 0 comes last, so the round ends on a list that was already loaded and is known to
    // scroll, which the check after the loop needs.
    for (const int tab : {1, 3, 0}) {
        SCOPED_TRACE(tab);
        panel->segmentBtnClick(panel->tabButton(tab));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !panel->isReq && panel->taskAllData.contains(QString::number(tab)); }, 15000));
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->value(), 0);
        if (tab == 1) shoot(QStringLiteral("rewards_task_centre_next_tab"));
        bar->setValue(bar->maximum());
    }
    // The same tab chosen again keeps its place.
    const int kept = bar->value();
    ASSERT_GT(kept, 0);
    panel->segmentBtnClick(panel->tabButton(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !panel->isReq; }, 15000));
    EXPECT_EQ(bar->value(), kept);
}

TEST_F(TaskCentre, NightScrollBarIsInTheThemesColours)
{
    make();
    panel->show();
    ASSERT_TRUE(shownAndLoaded(QStringLiteral("0")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !panel->list.isEmpty(); }, 15000));
    DayNightThemeManager::sharedData().changeTheme(false);
    panel->changeThemeColor();
    QCoreApplication::processEvents();
    const auto walk = TestSupport::walkScrollBars(content.get());
    // An empty list of light bars also results when no bar was looked at, so the walk must have
    // checked at least one.
    EXPECT_GT(walk.checked, 0) << "the task list scrolls";
    EXPECT_TRUE(walk.light.isEmpty()) << walk.light.join(u'\n').toStdString();
    DayNightThemeManager::sharedData().changeTheme(true);
}

TEST_F(TaskCentre, AnEmptyTabShowsTheEmptyRow)
{
    QJsonObject lists;
    // Gives all five tabs an empty infoList and no creditAmount, which is what leaves the new-user
    // tab without its mark.
    for (int v = 0; v < 5; ++v)
        lists.insert(QString::number(v), QJsonObject{{"type", v}, {"taskType", v}, {"infoList", QJsonArray()}});
    peer.rewards().lists = lists;
    make();
    panel->show();
    ASSERT_TRUE(shownAndLoaded(QStringLiteral("0")));
    EXPECT_TRUE(panel->list.isEmpty());
    // The list is empty yet the table has one row: the placeholder takes it, so row count and list
    // size differ here, 1 against 0.
    EXPECT_EQ(panel->table()->numberOfRowsCached(), 1);
    EXPECT_FALSE(panel->mask) << "an empty credit amount never makes the mark";
    shoot(QStringLiteral("rewards_task_centre_empty"));
}

TEST_F(TaskCentre, ATabChosenDuringAListRequestLoadsAfterTheReply)
{
    make();
    peer.api().holdPath(kList, true);
    panel->show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panel->tabButton(2) && peer.api().heldCount() == 1; }, 15000));
    panel->segmentBtnClick(panel->tabButton(2));
    // No change is expected, so there is no condition to wait for; the 200 milliseconds give an
    // unwanted second request time to reach the broker.
    TestSupport::spin(200);
    EXPECT_EQ(listTypes(), QStringList{QStringLiteral("0")}) << "one list request at a time";
    // The hold ends before the release, so the request for tab 2 that follows the first reply goes
    // straight through; the one already held still waits for releaseHeld. The recorded types go
    // from 0 alone to 0 and 2.
    peer.api().holdPath(kList, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return listTypes().contains(QStringLiteral("2")) && !panel->isReq; }, 15000));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panel->taskAllData.contains(QStringLiteral("2")) && !panel->list.isEmpty(); }, 15000));
    EXPECT_TRUE(panel->taskAllData.contains(QStringLiteral("0"))) << "the earlier reply is stored under its own tab";
    EXPECT_EQ(panel->list.first()->type, 2) << "and not shown";
}

TEST_F(TaskCentre, ATabReplyFromBeforeALoginIsNotStoredForTheNextUser)
{
    peer.api().holdPath(kTabs, true);
    make();
    // The request has to be with the broker under the first user before the switch; otherwise the
    // reply would not belong to an earlier session and the test would show nothing.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }, 15000));
    switchUser(kOther, kOtherToken);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(400);
    EXPECT_FALSE(NSUserDefaults_LT::lt_objFoKey(TaskView::segmentKey()).isValid()) << "no key of the next user is written";
    EXPECT_TRUE(panel->segmentArr.isEmpty());
    EXPECT_TRUE(peer.api().requestsTo(kList).isEmpty());
}

// kind is the result the broker is told to give for a claim; event is the tracking name expected
// for it, and a case without one skips that check.
struct ClaimCase { int kind; const char* event; };
class TaskClaims : public TaskCentre, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(TaskClaims, EachKindShowsItsResultOnce)
{
    peer.rewards().claimKind = GetParam().kind;
    make();
    panel->show();
    ASSERT_TRUE(shownAndLoaded(QStringLiteral("0")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return row(QStringLiteral("t0-0-profile")) != nullptr; }, 15000));
    const auto done = row(QStringLiteral("t0-0-profile"));
    ASSERT_EQ(done->taskStatus, 0);
    // Holding the reply keeps the first claim open while the second call is made, so the panel's
    // own record of running claims, read through claiming, is what has to stop it.
    peer.api().holdPath(kClaim, true);
    TrackManager::clearTrackedEvents();
    panel->reqCompleteTask(done);
    panel->reqCompleteTask(done);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }, 15000));
    TestSupport::spin(200);
    EXPECT_EQ(peer.api().requestsTo(kClaim).size(), 1) << "a claim in flight takes no second press";
    EXPECT_EQ(lastParams(peer, kClaim).value(QStringLiteral("taskId")).toString(), QStringLiteral("t0-0-profile"));
    // QJsonValue compares type as well as value, so the number 0 is required and a string holding
    // 0 would fail.
    EXPECT_EQ(lastParams(peer, kClaim).value(QStringLiteral("receiveType")), QJsonValue(0));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return done->taskStatus == 2 && !panel->claiming(done->ID); }, 15000));
    LTPublicData& hub = LTPublicData::sharedData();
    // The lookups run only after the claim has ended. A tip window with the tag and one without
    // are told apart, so kind 1 must not turn up as plain, nor kind 3 as tagged.
    auto* tagged = DPNAlertView::getTipWindow(QStringLiteral("tag_task_ay"));
    auto* plain = DPNAlertView::getTipWindow();
    auto* alert = ReceiveDreamNumAlert::getTipWindow();
    switch (GetParam().kind) {
    case 0: EXPECT_TRUE(!tagged && !plain && !alert); break;
    case 1:
        ASSERT_TRUE(tagged);
        EXPECT_EQ(hub.AYPreWin_StringTag, QStringLiteral("tag_task_ay"));
        EXPECT_FALSE(plain);
        break;
    case 2:
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->rdnTyp, 1u);
        EXPECT_EQ(alert->pid, QStringLiteral("p-t0-0-profile"));
        break;
    case 3:
        ASSERT_TRUE(plain);
        EXPECT_TRUE(plain->msg.contains(QStringLiteral("500")));
        EXPECT_FALSE(tagged);
        break;
    }
    if (*GetParam().event) {
        EXPECT_EQ(TrackManager::trackedEvents().count(QLatin1String(GetParam().event)), 1);
    }
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !peer.api().requestsTo(QStringLiteral("api/user/task/unReceive/credit")).isEmpty(); }, 15000));
    // The hub is one shared object and kind 1 leaves its tag there, so it is cleared before the
    // next case.
    hub.AYPreWin_StringTag.clear();
}
INSTANTIATE_TEST_SUITE_P(Kinds, TaskClaims,
                         ::testing::Values(ClaimCase{0, ""}, ClaimCase{1, "16_7_5"}, ClaimCase{2, "16_7_1"}, ClaimCase{3, "16_7_12"}), TestSupport::CaseByFields());

TEST_F(TaskCentre, AFailedClaimKeepsTheRowAndShowsTheError)
{
    peer.rewards().claimFails = true;
    make();
    panel->show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return row(QStringLiteral("t0-0-profile")) != nullptr && !panel->isReq; }, 15000));
    const auto done = row(QStringLiteral("t0-0-profile"));
    // Cleared first, so that an error window found later was opened by this claim.
    WindowCenter::clearOpened();
    panel->reqCompleteTask(done);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return WindowCenter::openedNames().contains(QStringLiteral("ErrorReqWindow")); }, 15000));
    EXPECT_EQ(done->taskStatus, 0);
    // reqCompleteTask turns away a task that is still being claimed, so a failure has to clear
    // that mark or the reward could not be claimed again from this panel.
    EXPECT_FALSE(panel->claiming(done->ID)) << "the row may be claimed again";
}

TEST_F(TaskCentre, ACachedListOfTheUserShowsBeforeTheReply)
{
    make();
    panel->show();
    ASSERT_TRUE(shownAndLoaded(QStringLiteral("0")));
    delete panel.data();
    // With list replies held and the first panel gone, the rows checked at the end can only come
    // from user defaults.
    peer.api().holdPath(kList, true);
    make();
    EXPECT_TRUE(panel->taskAllData.contains(QStringLiteral("0"))) << "a new panel reads the stored lists";
    EXPECT_EQ(panel->segmentArr.size(), 5) << "and the stored tabs";
    panel->show();
    EXPECT_FALSE(panel->list.isEmpty()) << "the cached rows show at once";
}

} // namespace
