// The daily sign-in panel against the broker: signing in unasked once per showing, one sign-in per
// press, the download and rules pages, and the page marker told after a load.
#include "rewards/SignInPanelHost.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerRewards.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "rewards/CheckInListNewMO.h"
#include "rewards/CheckInNewView.h"
#include "rewards/CheckInResultNewWin.h"
#include "rewards/CheckInTaskWin.h"
#include "shell/WindowCenter.h"
#include "ui/BaseWindow.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/WQLabel.h"

#include <QApplication>
#include <QPointer>

#include <memory>

using namespace NSView_SaveImg;

namespace {

// The same user and token go to hostPanelFor, which readies the session the panel loads under. The
// two paths are also the keys for counting and holding requests at the broker, so they must match
// what the panel sends or the waits below time out.
const QString kUser = QStringLiteral("u-sign-1");
const QString kToken = QStringLiteral("tok-sign-1");
const QString kSelect = QStringLiteral("api/user/sign/select/v3");
const QString kInsert = QStringLiteral("api/user/sign/insert/v3");

using SignInTests::window;

// The fixture leaves the panel created but not shown. A test first sets the broker's answers
// through peer.rewards(), then starts the first load with show() or reqSignSelect(). Setting them
// later would race with a request already under way.
class CheckInPanel : public SignInTests::PanelHost {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        hostPanelFor(kUser, kToken);
        panel = CheckInNewView::createView(content.get());
        panel->configViewPoint(QPointF(700, 40));
    }
    int selects() { return int(peer.api().requestsTo(kSelect).size()); }
    int inserts() { return int(peer.api().requestsTo(kInsert).size()); }
    // A request is counted when the broker receives it, before the panel has read the reply, so
    // listMO is checked too. For n of 2 or more listMO may still come from the earlier load, and a
    // test that needs the new content has to wait for that content itself.
    bool loaded(int n) { return TestSupport::waitUntil([&] { return selects() >= n && panel->listMO; }, 15000); }
    void shoot(const QString& name) { shootBothThemes(panel, name); }

    // The panel is created inside content, so it can be deleted along with it. A QPointer then
    // turns null and does not dangle.
    QPointer<CheckInNewView> panel;
};

TEST_F(CheckInPanel, OpenSignInSignsOnceUnclickedOpensTheResultAndCloses)
{
    // Days with pictures on the static host show their placeholders while those load.
    peer.rewards().dayIconBase = peer.staticHostUrl() + QStringLiteral("signin/");
    // The hold is set before show(), because showing is what sends the sign-in. While the reply is
    // held the sign-in stays in progress, which gives time to look at the button and press it
    // again.
    peer.api().holdPath(kInsert, true);
    panel->show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }, 15000)) << "state 2 signs in without a click";
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->checkBtn()->title(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_12_1")));
    EXPECT_EQ(lastParams(peer, kInsert).value(QStringLiteral("recordId")).toString(), QStringLiteral("rec-1"));
    shoot(QStringLiteral("rewards_signin_state2"));
    panel->checkAction();
    panel->checkAction();
    // A request that must not come cannot be waited for, so the test gives a wrong one 200 ms to
    // arrive before counting.
    TestSupport::spin(200);
    EXPECT_EQ(inserts(), 1) << "the button does nothing while the sign-in runs";

    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return window<CheckInResultNewWin>() != nullptr; }, 15000));
    EXPECT_FALSE(panel->isVisible());
    CheckInResultNewWin* result = window<CheckInResultNewWin>();
    // The open result window is drawn once per theme. After each switch it takes the new colours
    // and is then filled again from its own mo, so the picture shows the current theme. The day
    // theme is put back after the loop for the rest of the test.
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        result->changeThemeColor();
        result->setMo(result->mo);
        TestSupport::saveScreenshot(result, QStringLiteral("rewards_signin_state2_result") + (day ? QStringLiteral("_day") : QStringLiteral("_night")));
    }
    DayNightThemeManager::sharedData().changeTheme(true);
    // The calendar is loaded again after the result window and the answer is now state 3.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return selects() >= 2 && panel->listMO && panel->listMO->signStatus == 3; }, 15000));
    EXPECT_EQ(inserts(), 1);
}

TEST_F(CheckInPanel, AServerStillAnsweringOpenGetsOneSignInAndALanguageChangeNone)
{
    // With this set the calendar still says a sign-in is possible after one has succeeded. The
    // calendar state therefore cannot stop a second request, and the count stays at 1 just because
    // the panel signs in unasked once per showing.
    peer.rewards().keepOpenAfterSign = true;
    panel->show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return inserts() == 1 && !panel->isVisible(); }, 15000));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return selects() >= 2 && !panel->signing(); }, 15000));
    TestSupport::spin(300);
    EXPECT_EQ(inserts(), 1) << "the reload after a sign-in never signs in";
    EXPECT_TRUE(panel->listMO->isCanSign());

    // The panel is hidden by now, so the notification causes a third calendar load and no sign-in.
    // The language is set through a static call and not on the panel, so it is put back
    // afterwards; the state 4 test expects en-US in its link.
    WQLanguage::setLanguage(QStringLiteral("de"));
    NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return selects() >= 3; }, 15000));
    TestSupport::spin(300);
    EXPECT_EQ(inserts(), 1) << "a language change with the panel hidden signs nobody in";
    WQLanguage::setLanguage(QStringLiteral("en-US"));

    panel->show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return inserts() == 2; }, 15000)) << "a new showing may sign in again";
}

TEST_F(CheckInPanel, AfterAFailedAutomaticSignInADoubleClickSendsOne)
{
    peer.rewards().signFails = true;
    panel->show();
    // Waiting for signing() to turn false as well shows that the failure has been handled. A click
    // before that would be swallowed as a second press during the first sign-in.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return inserts() == 1 && !panel->signing(); }, 15000));
    EXPECT_TRUE(WindowCenter::openedNames().contains(QStringLiteral("ErrorReqWindow")));
    EXPECT_TRUE(panel->isVisible()) << "a failed sign-in leaves the panel open";
    peer.rewards().signFails = false;
    peer.api().holdPath(kInsert, true);
    panel->checkBtn()->click();
    panel->checkBtn()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }, 15000));
    TestSupport::spin(200);
    // The two are the failed automatic sign-in and the first click. The second click falls while
    // that request is held and sends nothing.
    EXPECT_EQ(inserts(), 2);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !panel->isVisible(); }, 15000));
}

TEST_F(CheckInPanel, ATaskResultOpensTheTaskWindowAndLeavesTheCalendar)
{
    // These two answers make the sign-in reply lead to CheckInTaskWin in place of the plain result
    // window. Unlike the result window, it is not followed by a reload, so the one select made by
    // show() remains the total.
    peer.rewards().middleText = QStringLiteral("Trade or deposit today to double your reward.");
    peer.rewards().buttons = 2;
    panel->show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return window<CheckInTaskWin>() != nullptr; }, 15000));
    TestSupport::spin(300);
    EXPECT_EQ(selects(), 1) << "after the task window the calendar is not loaded again";
    EXPECT_TRUE(peer.api().requestsTo(QStringLiteral("api/user/task/unReceive/credit")).isEmpty());
}

TEST_F(CheckInPanel, StateFourOpensTheBuiltInDownloadPage)
{
    peer.rewards().signStatus = 4;
    // Tracked events and opened windows are kept in static lists, so each is cleared just before
    // the step it should record. Otherwise an entry left from earlier could satisfy the checks.
    TrackManager::clearTrackedEvents();
    panel->show();
    ASSERT_TRUE(loaded(1));
    EXPECT_TRUE(panel->checkBtn()->isVisible());
    EXPECT_EQ(panel->checkBtn()->title(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_12_53")));
    EXPECT_TRUE(panel->descLab()->isHidden());
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("17_6_1")));
    shoot(QStringLiteral("rewards_signin_state4"));
    WindowCenter::clearOpened();
    panel->checkAction();
    ASSERT_FALSE(WindowCenter::opened().isEmpty());
    const QString url = WindowCenter::opened().last().args.value("url").toString();
    EXPECT_TRUE(url.endsWith(QStringLiteral("vantropcstatic/signin.html?language=en-US"))) << url.toStdString();
    EXPECT_TRUE(url.startsWith(peer.staticHostUrl()) || url.startsWith(peer.staticSiteUrl())) << url.toStdString();
    EXPECT_EQ(inserts(), 0);
}

TEST_F(CheckInPanel, StateThreeHidesTheButtonAndItsLineDoesNothing)
{
    // State 3 is a day already signed, so showing loads the calendar without a sign-in. Nine days
    // with two signed and day 5 in another state put differing day cells into one picture.
    peer.rewards().signStatus = 3;
    peer.rewards().days = 9;
    peer.rewards().signedDays = 2;
    peer.rewards().otherStateDay = 5;
    peer.rewards().dayIconBase = peer.staticHostUrl() + QStringLiteral("signin/");
    panel->show();
    ASSERT_TRUE(loaded(1));
    EXPECT_TRUE(panel->checkBtn()->isHidden());
    EXPECT_FALSE(panel->descLab()->isHidden());
    shoot(QStringLiteral("rewards_signin_state3"));
    WindowCenter::clearOpened();
    panel->goAppWeb();
    EXPECT_TRUE(WindowCenter::opened().isEmpty());
    panel->bgBtn()->click();
    EXPECT_FALSE(panel->isVisible()) << "a click beside the card closes the panel";
}

TEST_F(CheckInPanel, APageMarkerIsToldAfterTheNextLoadThenEmpty)
{
    peer.rewards().signStatus = 3;
    auto& nc = NotificationCenter::defaultCenter();
    // Recording starts before the first load, so that the absence of the notification in that load
    // is really observed.
    nc.setRecording(true);
    panel->reqSignSelect();
    ASSERT_TRUE(loaded(1));
    EXPECT_TRUE(nc.recordedNames().indexOf(NFCK_CheckInSuccess) < 0) << "before a page asked, loads post nothing";
    // The marker is used up by one load. The load started by show() posts with \"sign\", and the
    // one after it still posts, but with an empty object. Recorded order matters for the final
    // comparison.
    panel->setEmit_Id(QStringLiteral("sign"));
    panel->show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return nc.recordedNames().count(NFCK_CheckInSuccess) == 1; }, 15000));
    panel->reqSignSelect();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return nc.recordedNames().count(NFCK_CheckInSuccess) == 2; }, 15000));
    QStringList objects;
    for (const auto& n : nc.recorded())
        if (n.name == NFCK_CheckInSuccess) objects.append(n.object.toString());
    EXPECT_EQ(objects, (QStringList{QStringLiteral("sign"), QString()}));
    nc.setRecording(false);
}

TEST_F(CheckInPanel, ASupersededCalendarIsDropped)
{
    peer.rewards().signStatus = 3;
    peer.api().holdPath(kSelect, true);
    panel->reqSignSelect();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }, 15000));
    peer.rewards().title = QStringLiteral("Newer calendar");
    panel->reqSignSelect();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }, 15000));
    // The newer reply goes out first. The older request keeps index 0 in the held list, so it can
    // be released afterwards and arrive late, when the panel already has the newer calendar.
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panel->listMO != nullptr; }, 15000));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(300);
    EXPECT_EQ(panel->listMO->title, QStringLiteral("Newer calendar")) << "the older request's reply changes nothing";
}

} // namespace
