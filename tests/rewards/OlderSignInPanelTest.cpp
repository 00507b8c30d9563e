// The older sign-in panel and its make-up quiz against the broker, opened directly: nothing in the
// client opens them. Signing in unasked once per showing, the make-up status, the quiz's one
// answer, its task rows and its failures.
#include "foundation/Shorthands.h"
#include "rewards/SignInPanelHost.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerRewards.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CheckInListMO.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "rewards/AnswerItemView.h"
#include "rewards/AnswerMO.h"
#include "rewards/CheckInResultWin.h"
#include "rewards/CheckInView.h"
#include "rewards/DPNAlertView.h"
#include "rewards/ReSignAnswerWindow.h"
#include "rewards/ReceiveDreamNumAlert.h"
#include "rewards/SignIconsView.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/BaseWindow.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/WQLabel.h"

#include <QApplication>
#include <QPointer>

#include <memory>

using namespace NSView_SaveImg;

namespace {

// The older panel uses the same select and insert paths as the newer one. The make-up adds its
// own: kMakeUp is asked when the button is pressed on a missed day, and kAnswer takes the chosen
// option.
const QString kOlderSignInPanelUser = QStringLiteral("u-older-1");
const QString kOlderSignInPanelToken = QStringLiteral("tok-older-1");
const QString kOlderSignInPanelSelect = QStringLiteral("api/user/sign/select/v3");
const QString kOlderSignInPanelInsert = QStringLiteral("api/user/sign/insert/v3");
const QString kMakeUp = QStringLiteral("api/user/sign/endorsement/dream/info");
const QString kOffer = QStringLiteral("api/user/sign/endorsement/status");
const QString kAnswer = QStringLiteral("api/user/sign/insert/answer/v3");


using SignInTests::closeAllWindows;
using SignInTests::window;

// The broker's olderStatus decides what this panel does, and it arrives as listMO->status: 0 signs
// in on showing, 1 is signed, and 2 is a day to make up through the quiz. The fixture starts at 0,
// so a test for another state must change it before the first load.
class OlderPanel : public SignInTests::PanelHost {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        peer.rewards().olderStatus = 0;
        peer.rewards().signStatus = 3;
        hostPanelFor(kOlderSignInPanelUser, kOlderSignInPanelToken);
        panel = CheckInView::createView(content.get());
        panel->configViewPoint(QPointF(700, 40));
        TrackManager::clearTrackedEvents();
    }
    int count(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // As the count rises before the reply is read, listMO is required too. On a reload it may
    // still be the previous calendar, which is why the first test waits separately for status 1.
    bool loaded(int n) { return TestSupport::waitUntil([&] { return count(kOlderSignInPanelSelect) >= n && panel->listMO; }, 15000); }
    void shoot(const QString& name) { shootBothThemes(panel, name); }

    QPointer<CheckInView> panel;
};

TEST_F(OlderPanel, AnUnsignedDaySignsInOnceUnclickedAndShowsTheResult)
{
    // Holding the reply keeps the automatic sign-in unfinished, so the extra checkAction() below
    // meets one already in progress and must send nothing.
    peer.api().holdPath(kOlderSignInPanelInsert, true);
    panel->show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }, 15000)) << "status 0 signs in without a click";
    EXPECT_EQ(lastParams(peer, kOlderSignInPanelInsert).value(QStringLiteral("recordId")).toString(), QStringLiteral("0"))
        << "sign type 1 sends the receive type 0";
    EXPECT_EQ(panel->checkBtn()->title(), lsk("LSK_12_1"));
    shoot(QStringLiteral("rewards_older_signin_open"));
    panel->checkAction();
    TestSupport::spin(200);
    EXPECT_EQ(count(kOlderSignInPanelInsert), 1) << "one sign-in at a time";
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([] { return window<CheckInResultWin>() != nullptr; }, 15000));
    ASSERT_TRUE(loaded(2));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panel->listMO->status == 1; }, 15000));
    EXPECT_TRUE(panel->checkBtn()->isHidden()) << "signed in: no button";
    EXPECT_FALSE(panel->descLab()->isHidden());
    // Without the button the card ends 42 below the note. If lt_yh gives 300 for the note, the
    // content height must be 342.
    EXPECT_EQ(lt_h(panel->contentView()), lt_yh(panel->descLab()) + 42);
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("17_4_12")));
    shoot(QStringLiteral("rewards_older_signin_signed"));
}

TEST_F(OlderPanel, ReloadsAfterAMakeUpOrALanguageChangeNeverSignIn)
{
    peer.rewards().olderStatus = 0;
    auto& nc = NotificationCenter::defaultCenter();
    // The calendar is loaded directly, without show(), so no showing has begun that would allow an
    // automatic sign-in. Status stays 0 through all three loads, which means the day could be
    // signed each time and the zero count comes from the panel holding back.
    panel->reqSignSelect();
    ASSERT_TRUE(loaded(1));
    nc.post(NFCK_AnsweredFinish);
    ASSERT_TRUE(loaded(2));
    panel->changeLanguage();
    ASSERT_TRUE(loaded(3));
    TestSupport::spin(300);
    EXPECT_EQ(count(kOlderSignInPanelInsert), 0);
    EXPECT_EQ(panel->listMO->status, 0);
}

TEST_F(OlderPanel, AMissedDayLeadsThroughTheStatusToTheQuiz)
{
    // Status 2 turns the button into the way to the quiz: the press asks kMakeUp and opens
    // ReSignAnswerWindow, and sends no sign-in.
    peer.rewards().olderStatus = 2;
    peer.rewards().signedDays = 3;
    panel->show();
    ASSERT_TRUE(loaded(1));
    TestSupport::spin(200);
    EXPECT_EQ(count(kOlderSignInPanelInsert), 0) << "a day to make up is never signed unasked";
    EXPECT_EQ(panel->checkBtn()->title(), lsk("LSK_12_5"));
    // The icon is created when first needed, so the pointer is checked before it is used.
    ASSERT_TRUE(panel->signIconsView()->bqIconIfMade());
    EXPECT_FALSE(panel->signIconsView()->bqIconIfMade()->isHidden());
    EXPECT_FALSE(panel->descLab()->isHidden()) << "a make-up state shows the note";
    shoot(QStringLiteral("rewards_older_signin_makeup"));

    panel->checkAction();
    ASSERT_TRUE(TestSupport::waitUntil([] { return window<ReSignAnswerWindow>() != nullptr; }, 15000));
    EXPECT_EQ(count(kMakeUp), 1);
    EXPECT_FALSE(panel->isVisible()) << "the quiz replaces the panel";
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("17_1_3")));
}

TEST_F(OlderPanel, AClosedMakeUpShowsItsMessageAndReloads)
{
    peer.rewards().olderStatus = 2;
    peer.rewards().signedDays = 3;
    peer.rewards().makeUpClosed = true;
    panel->show();
    ASSERT_TRUE(loaded(1));
    panel->checkAction();
    // The second load is caused by the refused make-up itself. The refusal is kept in answerMO
    // with status 100 and its message, and no quiz window opens for it.
    ASSERT_TRUE(loaded(2));
    ASSERT_TRUE(panel->answerMO);
    EXPECT_EQ(panel->answerMO->status, 100);
    EXPECT_EQ(panel->answerMO->msg, QStringLiteral("No day to make up this week"));
    EXPECT_FALSE(window<ReSignAnswerWindow>());
}

// ---------------------------------------------------------------- the quiz

class MakeUpQuiz : public NetTest {
protected:
    // The quiz is tested without the panel, so the session is set up here. The user is added to
    // the broker before logging in with the same token, and status 2 gives a day to make up. The
    // static lists are cleared so each test sees just its own events, windows and links.
    void SetUp() override
    {
        NetTest::SetUp();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        peer.trading().addUser(kOlderSignInPanelUser, kOlderSignInPanelToken);
        logIn(kOlderSignInPanelUser, kOlderSignInPanelToken);
        peer.rewards().olderStatus = 2;
        peer.rewards().signedDays = 3;
        TrackManager::clearTrackedEvents();
        WindowCenter::clearOpened();
        SchemeCenter::clearReceived();
    }
    void TearDown() override
    {
        // Windows are closed before the base class tears down, while the broker and session they
        // use still exist. The theme is shared as well, so day is put back for the next test.
        closeAllWindows();
        DayNightThemeManager::sharedData().changeTheme(true);
        NetTest::TearDown();
    }
    // Opens the quiz and waits for its offer. With releasedWhenClosed set the window can be gone
    // after closing, so callers hold a QPointer and test it for null before reading showing. The
    // wait uses EXPECT because an ASSERT cannot be used in a function that returns a value;
    // callers make their own ASSERT on the result. It suits offers that succeed, since a failed
    // one sets no answerMO.
    QPointer<ReSignAnswerWindow> open()
    {
        QPointer<ReSignAnswerWindow> win = new ReSignAnswerWindow(QRectF(0, 0, 360, 270));
        win->releasedWhenClosed = true;
        win->showAction();
        EXPECT_TRUE(TestSupport::waitUntil([&] { return win && win->answerMO; }, 15000));
        return win;
    }
    void shoot(ReSignAnswerWindow* win, const QString& name)
    {
        for (bool day : {true, false}) {
            DayNightThemeManager::sharedData().changeTheme(day);
            win->changeThemeColor();
            TestSupport::saveScreenshot(win, name + (day ? QStringLiteral("_day") : QStringLiteral("_night")));
        }
        DayNightThemeManager::sharedData().changeTheme(true);
    }
};

TEST_F(MakeUpQuiz, AWrongChoiceMarksBothLocksTheOptionsAndTheRightAnswerGrantsNumbers)
{
    // A reply closes the quiz, so the answer is held until the marks and the locked options have
    // been checked.
    peer.api().holdPath(kAnswer, true);
    QPointer<ReSignAnswerWindow> win = open();
    ASSERT_TRUE(win);
    ASSERT_TRUE(win->answerV1() && win->answerV2());
    EXPECT_TRUE(win->showAnswerTopTip);
    EXPECT_EQ(win->topTipLab()->text(), lsk("LSK_12_13"));
    // The heights follow from the content. If lt_yh gives 150 for the second option, the box is
    // 167 high, and the window ends 48 below the box.
    EXPECT_DOUBLE_EQ(lt_h(win->answerBox()), lt_yh(win->answerV2()) + 17);
    EXPECT_DOUBLE_EQ(win->height(), lt_yh(win->answerBox()) + 48);
    shoot(win, QStringLiteral("rewards_makeup_quiz"));

    // Option 1 is wrong: it turns red, the right one shows.
    win->answerV1()->clickAction();
    // The marks appear at once, while the broker's reply is still held, so right and wrong are
    // decided from the offer already loaded. A wrong choice also reveals the right option.
    EXPECT_EQ(win->answerV1()->iconName(), QStringLiteral("answer_error"));
    EXPECT_EQ(win->answerV2()->iconName(), QStringLiteral("answer_right"));
    EXPECT_FALSE(win->answeredRight);
    // One click tries to change the choice and the other repeats it. Both must be ignored, so one
    // request goes out and it carries \"1\", the first option clicked.
    win->answerV2()->clickAction();
    win->answerV1()->clickAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }, 15000));
    TestSupport::spin(200);
    EXPECT_EQ(peer.api().requestsTo(kAnswer).size(), 1) << "one answer per quiz";
    EXPECT_EQ(win->answerV1()->iconName(), QStringLiteral("answer_error")) << "the choice cannot change";
    const QJsonObject sent = lastParams(peer, kAnswer);
    EXPECT_EQ(sent.value(QStringLiteral("answer")).toString(), QStringLiteral("1"));
    EXPECT_EQ(sent.value(QStringLiteral("sort")).toString(), QStringLiteral("3"));
    shoot(win, QStringLiteral("rewards_makeup_quiz_answered"));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !win || !win->showing; }, 15000)) << "a reply with keys closes the quiz";
    // A wrong answer brings no numbers: the message shows as the generic notice.
    ASSERT_TRUE(TestSupport::waitUntil([] { return DPNAlertView::getTipWindow() != nullptr; }, 15000));
    EXPECT_FALSE(ReceiveDreamNumAlert::getTipWindow());
}

TEST_F(MakeUpQuiz, TheRightAnswerOpensTheDreamNumberAlert)
{
    QPointer<ReSignAnswerWindow> win = open();
    ASSERT_TRUE(win && win->answerV2());
    win->answerV2()->clickAction();
    EXPECT_TRUE(win->answeredRight);
    EXPECT_EQ(win->answerV2()->iconName(), QStringLiteral("answer_right"));
    // A right choice marks itself alone and leaves the other option normal, unlike a wrong one,
    // which marks both.
    EXPECT_EQ(win->answerV1()->iconName(), QStringLiteral("answer_normal"));
    ASSERT_TRUE(TestSupport::waitUntil([] { return ReceiveDreamNumAlert::getTipWindow() != nullptr; }, 15000));
    ReceiveDreamNumAlert* alert = ReceiveDreamNumAlert::getTipWindow();
    EXPECT_EQ(alert->rdnTyp, 2u);
    EXPECT_EQ(alert->pid, QStringLiteral("3021"));
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("17_4_1")));
    EXPECT_TRUE(!win || !win->showing);
}

TEST_F(MakeUpQuiz, AFailedAnswerShowsTheErrorAndKeepsTheOptionsLocked)
{
    peer.rewards().answerFails = true;
    QPointer<ReSignAnswerWindow> win = open();
    ASSERT_TRUE(win && win->answerV1());
    win->answerV2()->clickAction();
    // Once committing() is false the failed request is over, but the lock on the options remains.
    // The next click therefore shows that the lock does not depend on a request being in progress:
    // no second answer is sent and the mark stays where it was.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return win && !win->committing(); }, 15000));
    ASSERT_TRUE(TestSupport::waitUntil([] { return WindowCenter::openedNames().contains(QStringLiteral("ErrorReqWindow")); }, 15000));
    EXPECT_TRUE(win->showing) << "the quiz stays";
    win->answerV1()->clickAction();
    TestSupport::spin(200);
    EXPECT_EQ(peer.api().requestsTo(kAnswer).size(), 1);
    EXPECT_EQ(win->answerV2()->iconName(), QStringLiteral("answer_right"));
}

TEST_F(MakeUpQuiz, TasksReplaceTheQuestionAndLeadThroughTheirLinks)
{
    // With tasks in the offer the window builds taskBox, and answerBox stays null, so the option
    // getters have nothing to show here.
    peer.rewards().makeUpTasks = true;
    QPointer<ReSignAnswerWindow> win = open();
    ASSERT_TRUE(win && win->taskBox());
    EXPECT_FALSE(win->showAnswerTopTip);
    EXPECT_EQ(win->topTipLab()->text(), lsk("LSK_12_14"));
    EXPECT_FALSE(win->answerBox());
    // Just the direct children of the box are taken, so that views nested inside a row cannot be
    // counted as rows.
    const auto rows = win->taskBox()->findChildren<AnswerItemTaskView*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_DOUBLE_EQ(lt_y(rows.at(1)), 66);
    EXPECT_DOUBLE_EQ(lt_h(win->taskBox()), 153) << "two rows still make a 153 box";
    EXPECT_DOUBLE_EQ(win->height(), lt_yh(win->taskBox()) + 24);
    shoot(win, QStringLiteral("rewards_makeup_tasks"));
    // The row's own mo is passed as a click on it would do. SchemeCenter records the link it is
    // given, which lets the test read where the task leads, and following the link also closes the
    // quiz.
    win->clickTaskAction(rows.at(0)->mo);
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("17_3_4")));
    EXPECT_EQ(SchemeCenter::receivedLinks(), QStringList{QStringLiteral("qorvexvantro://trade")});
    EXPECT_TRUE(!win || !win->showing);
}

TEST_F(MakeUpQuiz, AFailedOfferShowsTheEmptyViewWhichRetries)
{
    peer.rewards().makeUpFails = true;
    // The window is made by hand because open() expects an offer to arrive, and here the first one
    // fails.
    QPointer<ReSignAnswerWindow> win = new ReSignAnswerWindow(QRectF(0, 0, 360, 270));
    win->releasedWhenClosed = true;
    win->showAction();
    // The empty view does not exist until a load fails, so the pointer is tested before its
    // visibility.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return win->emptyViewIfMade() && win->emptyViewIfMade()->isVisible(); }, 15000));
    EXPECT_TRUE(win->topTipLab()->isHidden());
    // The broker is set to succeed before the click, since the click sends the new request. After
    // that reply the empty view still exists but is hidden, and the options are built as in a
    // first successful load.
    peer.rewards().makeUpFails = false;
    win->emptyViewIfMade()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return win->answerMO != nullptr; }, 15000));
    EXPECT_FALSE(win->emptyViewIfMade()->isVisible());
    EXPECT_TRUE(win->answerV1());
}

} // namespace
