// The reward notices: the questionnaire's reward window (against the broker's reward frames), the
// loss-compensation window from the push channel, and the image notice.
#include "foundation/Shorthands.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerRewards.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/AYFinishMO.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "rewards/AYFQuanItem.h"
#include "rewards/AYFinishWindow.h"
#include "rewards/CloseLossWindow.h"
#include "rewards/DNAYAlert.h"
#include "rewards/SnatchOrderSuccessWindow.h"
#include "rewards/OverImgAlert.h"
#include "platform/NotificationCenter.h"
#include "records/AccountView.h"
#include "records/HoldView.h"
#include "settings/SettingWindow.h"
#include "platform/NotificationNames.h"
#include "shell/PushNoticeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/WQLabel.h"

#include <QApplication>
#include <QPointer>

#include <memory>

using namespace NSView_SaveImg;

namespace {

const QString kRewardNoticesUser = QStringLiteral("u-notice-1");
const QString kRewardNoticesToken = QStringLiteral("tok-notice-1");


// Lists the visible top-level windows of one kind. Hidden ones are left out because a window that
// was closed may still exist for a while before it is deleted. W has to be a Q_OBJECT class for
// the cast to tell kinds apart.
template <class W> QList<W*> shownWindows()
{
    QList<W*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<W*>(w); win && win->isVisible()) out << win;
    return out;
}

// Deleting a window may delete the windows attached to it, so each is looked at only while it lives.
void rewardNoticesCloseAllWindows()
{
    // The pointers are gathered before the first deletion, and one whose window has died in the
    // meantime reads as null, which delete ignores. Top-level widgets that are not a BaseWindow
    // are left to their owners.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<BaseWindow*>(w)) windows << w;
    for (const QPointer<QWidget>& w : windows) delete w.data();
}

// Takes the recolouring as a function because the windows share no common call for it here. The
// theme ends on day, but recolour isn't called again for it, so the window may keep its night
// colours afterwards.
void shootBoth(QWidget* w, const QString& name, const std::function<void()>& recolour)
{
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        recolour();
        TestSupport::saveScreenshot(w, name + (day ? QStringLiteral("_day") : QStringLiteral("_night")));
    }
    DayNightThemeManager::sharedData().changeTheme(true);
}

// The broker peer supplies the rewards and positions, and the windows under test are top-level
// ones found through their static getters or by type. Several tests leave theirs open and rely on
// the tear-down to close them.
class RewardNotices : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kRewardNoticesUser, kRewardNoticesToken);
        logIn(kRewardNoticesUser, kRewardNoticesToken);
        // Cleared after the login so that events sent while logging in can't satisfy or spoil a
        // test's checks.
        TrackManager::clearTrackedEvents();
        WindowCenter::clearOpened();
    }
    void TearDown() override
    {
        // Windows go while the broker and the session still exist; the base tear-down comes last.
        rewardNoticesCloseAllWindows();
        DayNightThemeManager::sharedData().changeTheme(true);
        NetTest::TearDown();
    }
    // Asks the broker for the given number of rewards, reports the questionnaire as finished and
    // returns the window that this opened, or null if there is none. The type chooses the mode:
    // the tests use 6 for the ordinary list and 7 for the test plan.
    AYFinishWindow* finishAY(int frames, qint64 type)
    {
        peer.rewards().ayFrames = frames;
        completion([type](LTResponseBlock d) { LTPublicData::sharedData().webFinishAY(type, QString(), d); });
        return AYFinishWindow::getTipWindow();
    }
    static bool tracked(const char* id) { return TrackManager::trackedEvents().contains(QLatin1String(id)); }
};

TEST_F(RewardNotices, AnEmptyRewardListFitsTheWindowToHeadingAndSubtitle)
{
    AYFinishWindow* win = finishAY(0, 6);
    ASSERT_NE(win, nullptr);
    // The window opens even with no rewards. Its reward area then shrinks to nothing and the lines
    // below move up.
    EXPECT_TRUE(win->bgView()->findChildren<AYFQuanItem*>().isEmpty());
    EXPECT_DOUBLE_EQ(lt_h(win->bgView()), 0);
    EXPECT_DOUBLE_EQ(lt_y(win->btn()), lt_yh(win->hline()) + 18);
    // The label heights depend on the font and are therefore read from the window. The rest is
    // fixed: 139 for the content, and 24 more for the window around it.
    EXPECT_DOUBLE_EQ(win->contentHeight(), 139 + lt_h(win->titLab()) + lt_h(win->subLab()));
    EXPECT_DOUBLE_EQ(win->height(), win->contentHeight() + 24);
    EXPECT_EQ(win->btn()->title(), lsk("LSK_5_44"));
    EXPECT_TRUE(tracked("8_8_1"));
}

TEST_F(RewardNotices, ThreeRewardsKeepTheCreationHeightAndRoundTheirAmountsByKind)
{
    AYFinishWindow* win = finishAY(3, 6);
    ASSERT_NE(win, nullptr);
    const auto tiles = win->bgView()->findChildren<AYFQuanItem*>();
    ASSERT_EQ(tiles.size(), 3);
    // With three rewards the window stays at its creation height of 593, unlike the empty list,
    // where it shrinks to its content.
    EXPECT_DOUBLE_EQ(win->height(), 593);
    EXPECT_GE(win->contentHeight(), 450);
    EXPECT_DOUBLE_EQ(lt_y(tiles[1]), 95);
    // The two kinds also differ in their sign: the product reward shows a bare amount, the amount
    // reward a leading plus.
    EXPECT_EQ(tiles[1]->amountText(), QStringLiteral("$5.00")) << "a product reward is rounded";
    EXPECT_EQ(tiles[2]->amountText(), QStringLiteral("+$5.01")) << "an amount reward is rounded up";
    shootBoth(win, QStringLiteral("rewards_aboutyou_three"), [win] { win->changeThemeColor(); });

    WindowCenter::clearOpened();
    win->btn()->click();
    EXPECT_TRUE(tracked("7_3_1")) << "the deposit tab opens";
    EXPECT_TRUE(tracked("8_8_2"));
    EXPECT_EQ(AYFinishWindow::getTipWindow(), nullptr) << "the button closes the window";
}

TEST_F(RewardNotices, ATestPlanListOnlyTracksItsButtonAndClose)
{
    AYFinishWindow* win = finishAY(1, 7);
    ASSERT_NE(win, nullptr);
    // Type 7 alone switches the mode; the reward list comes from the broker in the same way as for
    // type 6.
    EXPECT_TRUE(win->testPlanType);
    EXPECT_EQ(win->btn()->title(), lsk("LSK_16_16"));
    WindowCenter::clearOpened();
    win->btn()->click();
    EXPECT_TRUE(tracked("8_6_2"));
    EXPECT_TRUE(tracked("8_7_2"));
    EXPECT_TRUE(tracked("10_2_47"));
    // This holds because the events were cleared in the set-up and nothing before the click opens
    // the deposit tab.
    EXPECT_FALSE(tracked("7_3_1")) << "no deposit tab in test-plan mode";
}

TEST_F(RewardNotices, TheShowClosureRunsOnceWhenTheWindowCloses)
{
    int runs = 0;
    // The record is built by hand and shown directly, so this test needs no reply from the broker.
    auto mo = std::make_shared<AYFinishMO>();
    mo->giftType = 2;
    mo->amount = QStringLiteral("3");
    mo->currencySymbol = QStringLiteral("$");
    AYFinishWindow::showWindow({mo}, 4, QString(), [&runs] { ++runs; });
    AYFinishWindow* win = AYFinishWindow::getTipWindow();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(runs, 0);
    win->hideAction();
    EXPECT_EQ(runs, 1);
    // The pointer is used again after the first close, so hideAction() must not destroy the window
    // on the spot. Closing twice, or shutting with nothing open, must not run the closure again.
    win->hideAction();
    AYFinishWindow::shutWindow();
    EXPECT_EQ(runs, 1);
}

// One row holds a grant and what its window should show. amounts has one entry for a voucher,
// three in label order for a statement, and none for a kind without a panel. showEvents lists what
// is tracked on opening, before any click.
struct LossCase {
    QVariantMap grant;
    bool voucher, statement;
    const char* message;
    const char* button;
    QStringList amounts;
    QStringList showEvents;
};

TEST_F(RewardNotices, EachCompensationKindShowsItsPanelAndTracksOnlyCash)
{
    // Amounts get a dollar sign only if they lack one: "12.5" becomes "+$12.5" and "100" becomes
    // "$100", while "$3" stays as it is. The plus belongs to the voucher amount and to the first
    // statement line.
    const LossCase cases[] = {
        {{{"type", 0}, {"sendAmount", "20"}}, true, false, "LSK_3_163", "LSK_5_113", {"+$20"}, {}},
        {{{"type", 1}, {"totalCashBack", "12.5"}, {"remainAmount", "$3"}, {"rechargeAmount", "100"}, {"tips", "Within 7 days"}},
         false, true, "LSK_3_164", "LSK_5_114", {"+$12.5", "$3", "$100"}, {"2_10_7"}},
        {{{"type", 2}, {"tips", "Ask the service desk"}}, false, false, "LSK_3_164", "LSK_5_114", {}, {"2_10_7"}},
    };
    for (const LossCase& c : cases) {
        const qint64 type = c.grant.value("type").toLongLong();
        SCOPED_TRACE(type);
        // Leftovers of the previous row are removed first, so that the count of one below is this
        // row's window.
        rewardNoticesCloseAllWindows();
        TrackManager::clearTrackedEvents();
        WindowCenter::showCloseLossWindow(c.grant);
        const auto wins = shownWindows<CloseLossWindow>();
        ASSERT_EQ(wins.size(), 1);
        CloseLossWindow* win = wins.first();
        EXPECT_EQ(win->quanView()->isVisible(), c.voucher);
        EXPECT_EQ(win->detailView()->isVisible(), c.statement);
        EXPECT_EQ(win->msgLab()->text(), lsk(c.message));
        EXPECT_EQ(win->sureBtn()->title(), lsk(c.button));
        if (c.voucher) {
            // A voucher's hint is a fixed text. The other kinds show the tips sent with the grant.
            EXPECT_EQ(win->creditLab()->text(), c.amounts.first());
            EXPECT_EQ(win->tipLab()->text(), lsk("LSK_13_31"));
        }
        // The statement flag is part of the loop condition because amounts is empty for type 2 and
        // indexing it would run out of range.
        for (int i = 0; c.statement && i < 3; ++i) EXPECT_EQ(win->amountLabAt(i)->text(), c.amounts[i]);
        if (!c.voucher) {
            EXPECT_EQ(win->tipLab()->text(), c.grant.value("tips").toString());
        }
        // The whole list is compared, so an extra event fails too. For type 0 it has to be empty.
        EXPECT_EQ(TrackManager::trackedEvents(), c.showEvents);
        shootBoth(win, QStringLiteral("rewards_closeloss_type%1").arg(type), [win] { win->changeThemeColor(); });
        // The events from opening are dropped, so what is found after the click was sent by the
        // click.
        TrackManager::clearTrackedEvents();
        win->sureBtn()->click();
        // Both events are expected for types 1 and 2, and neither for type 0. The window closes in
        // all three cases.
        for (const char* id : {"2_10_9", "2_10_8"}) EXPECT_EQ(tracked(id), type != 0) << id;
        EXPECT_TRUE(shownWindows<CloseLossWindow>().isEmpty());
    }
}

TEST_F(RewardNotices, EveryCompensationPushOpensItsOwnWindow)
{
    // The grant sits one level down, under "data"; the type inside it is the kind of compensation,
    // not the push type 91.
    const QVariantMap push{{"sendType", 91}, {"data", QVariantMap{{"type", 1}, {"totalCashBack", "4"}}}};
    PushNoticeCenter::fireBasePushType(91, push, false);
    EXPECT_EQ(shownWindows<CloseLossWindow>().size(), 1);
    PushNoticeCenter::fireBasePushType(91, push, false);
    // The second push adds a window and leaves the first one open, even though the grant is the
    // same.
    EXPECT_EQ(shownWindows<CloseLossWindow>().size(), 2);
    PushNoticeCenter::fireBasePushType(91, QVariantMap{{"sendType", 91}, {"data", QVariantMap{}}}, false);
    EXPECT_EQ(shownWindows<CloseLossWindow>().size(), 2) << "a push without a grant opens nothing";
}

// A close whose reply carries the broker's compensation opens its window with the grant; a close
// without one shows the usual success toast and no window.
TEST_F(RewardNotices, ACloseReplyWithACompensationOpensItsWindow)
{
    // Points at the broker's own account record, so the test can see the positions there and
    // choose what the next close will answer.
    PeerTrading::Account* account = peer.trading().accountOf(kRewardNoticesUser);
    ASSERT_NE(account, nullptr);
    const auto* product = peer.market().product(QStringLiteral("EURUSD"));
    ASSERT_NE(product, nullptr);
    auto openPosition = [&] {
        const auto r = peer.trading().open(*account, product->id, QStringLiteral("2"), "0.1", "", "", false, false, "100");
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
    };
    // Two positions, because the test closes twice: once without a grant and once with one.
    openPosition();
    openPosition();
    // The setting is static and outlives the views, so it is put back to false at the end.
    SettingWindow::setYjjy_jd(true);
    // The account summary has to exist too, since it takes part in the refresh and its fetch is
    // awaited below.
    auto summary = std::make_unique<AccountView>();
    auto view = std::make_unique<HoldView>();
    view->configFrame(QRectF(0, 0, 1200, 300));
    view->showView(true);
    view->show();
    NotificationCenter::defaultCenter().post(NFCK_ReloadAccountInfo);
    // Waits for both the positions and the summary, so the first close doesn't start in the middle
    // of a running refresh.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->list().size() == 2 && !summary->fetchInFlight(); }, 15000));

    // The first close: no grant.
    view->closeItem(view->list().first());
    // Both ends are checked: the broker has dropped the position, and the view has finished
    // handling the close.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.size() == 1 && !view->closing(); }, 15000));
    // Gives a window that shouldn't open 200 ms to show itself before its absence is checked.
    TestSupport::spin(200);
    EXPECT_TRUE(shownWindows<CloseLossWindow>().isEmpty());

    // The second: a cash-back statement.
    account->closeCompensation = QJsonObject{{"type", 1}, {"totalCashBack", "12.5"}, {"remainAmount", "3"},
                                             {"rechargeAmount", "100"}, {"tips", "Deposit to receive the rest"}};
    // The positions are read again, as the account's own refresh does.
    NotificationCenter::defaultCenter().post(NFCK_ReloadAccountInfo);
    // Until the list has shrunk to one, first() could still be the position that was closed
    // before, and the second close would name a ticket that is gone.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->list().size() == 1; }, 15000));
    view->closeItem(view->list().first());
    ASSERT_TRUE(TestSupport::waitUntil([] { return shownWindows<CloseLossWindow>().size() == 1; }, 15000));
    CloseLossWindow* win = shownWindows<CloseLossWindow>().first();
    EXPECT_EQ(win->type, 1);
    // The broker sends bare numbers here, and the window adds the signs, just as it does for a
    // pushed grant.
    EXPECT_EQ(win->amountLabAt(0)->text(), QStringLiteral("+$12.5"));
    EXPECT_EQ(win->amountLabAt(1)->text(), QStringLiteral("$3"));
    EXPECT_EQ(win->amountLabAt(2)->text(), QStringLiteral("$100"));
    EXPECT_EQ(win->tipLab()->text(), QStringLiteral("Deposit to receive the rest"));
    EXPECT_TRUE(account->positions.isEmpty());
    SettingWindow::setYjjy_jd(false);
    // The view goes before the summary, the reverse of the order in which they were made.
    view.reset();
    summary.reset();
}

TEST_F(RewardNotices, AnImageNoticeWithoutTextsIsOneHundredSixtyEightHigh)
{
    int pressed = 0, shut = 0;
    // Title and message are empty, which gives the window its least height. The two closures count
    // separately which way it was left.
    OverImgAlert::alertTitle(QString(), QString(), QStringLiteral("OK"), QStringLiteral("alert_amount"), QStringLiteral("alert_amount_b"),
                             [&pressed] { ++pressed; }, [&shut] { ++shut; });
    OverImgAlert* win = OverImgAlert::getTipWindow();
    ASSERT_NE(win, nullptr);
    EXPECT_DOUBLE_EQ(win->height(), 168);
    // The button starts at 108, which leaves 60 of the 168 for itself and the space below it.
    EXPECT_DOUBLE_EQ(lt_y(win->sureBtn()), 60 + 48);
    win->sureBtn()->click();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(OverImgAlert::getTipWindow(), nullptr);

    // No closure is given for the main button this time; this window is left by its close button.
    OverImgAlert::alertTitle(QStringLiteral("You got $5"), QStringLiteral("Your reward is in your account. Trade now to use it."),
                             QStringLiteral("Trade now"), QStringLiteral("alert_amount"), QStringLiteral("alert_amount_b"), nullptr,
                             [&shut] { ++shut; });
    win = OverImgAlert::getTipWindow();
    ASSERT_NE(win, nullptr);
    EXPECT_GT(win->height(), 168);
    EXPECT_DOUBLE_EQ(lt_y(win->msgLab()), lt_yh(win->titLab()) + 12);
    shootBoth(win, QStringLiteral("rewards_image_notice"), [win] { win->changeThemeColor(); });
    win->shutBtn()->click();
    // The counter is shared by both windows, so a total of 1 also shows that pressing the first
    // window's main button did not run its shut closure.
    EXPECT_EQ(shut, 1);
}

TEST_F(RewardNotices, TheAwardAlertSetsOnlyTheCreditWordSmallAndItsVariantsClickAsTheySay)
{
    int runs = 0;
    DNAYAlert::showWindowTask(QStringLiteral("5"));
    DNAYAlert* win = DNAYAlert::getTipWindow();
    ASSERT_NE(win, nullptr);
    const auto title = win->awardLab()->attributedTitle();
    ASSERT_TRUE(title.has_value());
    const QString credit = lsk("LSK_3_25");
    EXPECT_EQ(title->string(), QStringLiteral("+$5  ") + credit);
    // The last character belongs to the credit word and has the 14 font. The prefix "+$5  " takes
    // the indices 0 to 4, so index 4 is its second space and the small font starts at 5.
    EXPECT_EQ(title->attributesAt(title->length() - 1).font->pixelSize(), NSFont_LT::lt_autoFont(14).pixelSize());
    EXPECT_EQ(title->attributesAt(0).font->pixelSize(), NSFont_LT::lt_autoBoldFontSize(24).pixelSize());
    EXPECT_EQ(title->attributesAt(4).font->pixelSize(), NSFont_LT::lt_autoBoldFontSize(24).pixelSize()) << "the two spaces keep the big font";
    shootBoth(win, QStringLiteral("rewards_award_alert"), [win] { win->changeThemeColor(); });
    // In this variant a click on the message neither closes nor replaces the alert.
    win->msgLab()->click();
    EXPECT_EQ(DNAYAlert::getTipWindow(), win) << "the task variant's message is plain";
    TrackManager::clearTrackedEvents();
    // This call closes the task alert without sending the event; the next call finds no alert and
    // sends it.
    DNAYAlert::shutWindow();
    EXPECT_FALSE(tracked("17_4_9"));
    EXPECT_EQ(DNAYAlert::getTipWindow(), nullptr);
    DNAYAlert::shutWindow();
    EXPECT_TRUE(tracked("17_4_9")) << "sent with no alert open as well";

    DNAYAlert::showWindowSignIn(QStringLiteral("2"), [&runs] { ++runs; });
    ASSERT_NE(DNAYAlert::getTipWindow(), nullptr);
    // In the sign-in variant the message acts as a button: it runs the closure once and closes the
    // alert.
    DNAYAlert::getTipWindow()->msgLab()->click();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(DNAYAlert::getTipWindow(), nullptr);
}

TEST_F(RewardNotices, TheGrabOrderWindowShowsWhatItsOpenerWritesAndLeadsToTheWelfareTab)
{
    auto* win = new SnatchOrderSuccessWindow(QRectF(0, 0, 330, 260));
    // The three labels are public and filled in by the opener. The button's title is the one text
    // checked here that the window sets by itself.
    win->titleLab->setText(QStringLiteral("Grabbed!"));
    win->tipLab->setText(QStringLiteral("XAUUSD 2034.12"));
    win->ticketLab->setText(QStringLiteral("Ticket 0042"));
    win->showAction();
    EXPECT_EQ(win->exchangeBtn->title(), lsk("LSK_3_174"));
    shootBoth(win, QStringLiteral("rewards_grab_order"), [win] { win->changeThemeColor(); });
    auto& nc = NotificationCenter::defaultCenter();
    // Recording starts after the screenshots, so notifications caused by switching the theme can't
    // get into the list.
    nc.setRecording(true);
    win->exchangeBtn->click();
    // The list has to match exactly, so the click posts this one notification and no other. Its
    // object, 3, is the tab to choose.
    ASSERT_EQ(nc.recordedNames(), QStringList{NFCK_ChooseLeftTab});
    EXPECT_EQ(nc.recorded().first().object.toInt(), 3);
    nc.setRecording(false);
    EXPECT_TRUE(win->showing) << "the window stays open";
}

} // namespace
