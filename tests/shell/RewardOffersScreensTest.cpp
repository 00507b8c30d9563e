// The broker's rewards as the composed window shows them: the task centre lists each task with one
// reward on every tab and as done only when it is; the new-user packages name the welcome voucher's
// one amount and count down to the new-user window's one end; the login's dream-number pop-up shows
// the account's own number of the draw, and none to an account that holds none.
#include "MainWindowFixture.h"

#include "NssTrust.h"
#include "PeerAccount.h"
#include "PeerLedger.h"
#include "PeerOffers.h"
#include "PeerRewards.h"
#include "PeerTrading.h"
#include "PeerWallet.h"

#include "model/LTPublicData.h"
#include "model/NCGiftMO.h"
#include "newbie/NCGiftItem.h"
#include "newbie/NCGiftWinow.h"
#include "newbie/NewbieView3.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "rewards/TaskStepListView.h"
#include "rewards/ReceiveDreamNumAlert.h"
#include "rewards/TaskMo.h"
#include "rewards/TaskView.h"
#include "rewards/TaskViewCell.h"
#include "shell/RightMainView.h"
#include "ui/PopupQueue.h"
#include "shell/TopUserAdminView.h"
#include "support/ShownTexts.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"
#include "shell/ViewController.h"
#include "shell/WindowCenter.h"
#include "wallet/CouponListView3.h"
#include "wallet/RechargeWindow2.h"
#include "wallet/WalletDetailsWindow.h"
#include "wallet/WalletListView.h"

#include <QMap>
#include <QTest>

namespace {

const QString kRewardOffersScreensUser = QStringLiteral("u-reward-offers");
const QString kRewardOffersScreensToken = QStringLiteral("tok-reward-offers");
const QString kProfile = QStringLiteral("Complete your profile");

class RewardOffersScreens : public MainWindowPeerFixture {
protected:
    void TearDown() override
    {
        if (ReceiveDreamNumAlert::getTipWindow()) ReceiveDreamNumAlert::shutWindow();
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }
    void open(const QString& user = kRewardOffersScreensUser, const QString& token = kRewardOffersScreensToken)
    {
        // The right column's pages come over https from the broker's own authority.
        QString error;
        ASSERT_TRUE(NssTrust::importCa(peer.caFile(), QStringLiteral("qvpeer"), QString(), &error)) << error.toStdString();
        // No second-deposit offer stands before the login's prize.
        peer.wallet().user(user).second = PeerWallet::SecondOffer::Empty;
        tradeAs(user, token);
        make(QSize(1600, 1000));
        settle();
    }

    // What one row of the task centre shows: its reward line and its button.
    struct Row {
        QString credit, button;
    };
    // The rows of the task centre's tab `i`, chosen with a click on it, by task title, once every
    // row of that tab is shown.
    QMap<QString, Row> rowsOfTab(int i)
    {
        TaskView* centre = vc->adminView->taskView();
        LTPushButton* tab = centre->tabButton(i);
        EXPECT_NE(tab, nullptr) << i;
        if (!tab) return {};
        const int type = centre->segmentArr.at(i)->tabValue.toInt();
        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
        QMap<QString, Row> rows;
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            rows.clear();
            if (centre->isReq || centre->list.isEmpty() || centre->list.first()->type != type) return false;
            for (TaskViewCell* cell : centre->findChildren<TaskViewCell*>())
                if (cell->isVisible() && cell->mo && cell->mo->type == type)
                    rows.insert(cell->titleLab()->text(), {cell->creditLab()->text(), cell->rightBtn()->title()});
            return rows.size() == centre->list.size();
        }, 15000)) << "tab " << i;
        return rows;
    }
    // The visible row of the task centre's tab `i` with that title.
    TaskViewCell* cellOfTab(int i, const QString& title)
    {
        rowsOfTab(i);
        for (TaskViewCell* cell : vc->adminView->taskView()->findChildren<TaskViewCell*>())
            if (cell->isVisible() && cell->titleLab()->text() == title) return cell;
        return nullptr;
    }
    void openTaskCentre()
    {
        QTest::mouseClick(vc->adminView, Qt::LeftButton, Qt::NoModifier, vc->adminView->taskRect().center().toPoint());
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            TaskView* centre = vc->adminView->taskView();
            return centre && centre->isVisible() && centre->segmentArr.size() == 5 && centre->tabButton(4);
        }, 15000));
    }
    void closeTaskCentre()
    {
        if (TaskView* centre = vc->adminView->taskView()) centre->hide();
        settle();
    }
};

// The fault: "Complete your profile" read +$1 on one tab and +$3 on another, a task shown on
// several tabs read Claim on one and Go on another, and the third row of every tab read Claimed for
// an account that had claimed nothing; the profile task read Claim while the profile was not done.
TEST_F(RewardOffersScreens, TheTaskCentreShowsEachTaskAlikeOnEveryTabAndDoneOnlyWhenItIs)
{
    open();
    openTaskCentre();
    QMap<QString, QStringList> seen;   // title → "credit|button" on each tab that lists it
    for (int i = 0; i < 5; ++i) {
        const QMap<QString, Row> rows = rowsOfTab(i);
        if (i == 0) screenshot(QStringLiteral("task_centre_new_user_tab"));
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            EXPECT_NE(it->button, QStringLiteral("Claimed")) << it.key().toStdString() << " on tab " << i;
            seen[it.key()] << it->credit + u'|' + it->button;
        }
    }
    int listedTwice = 0;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        listedTwice += it->size() > 1;
        EXPECT_EQ(QStringList(*it).removeDuplicates(), it->size() - 1) << it.key().toStdString() << ": " << it->join(u',').toStdString();
    }
    EXPECT_GE(listedTwice, 4);
    ASSERT_TRUE(seen.contains(kProfile));
    EXPECT_EQ(seen.value(kProfile).first(), QStringLiteral("+$1 credit|Go")) << "not done while the profile is not complete";
    closeTaskCentre();

    // The profile completed, the task is done on every tab that lists it.
    peer.ledger().books(kRewardOffersScreensUser).profileComplete = true;
    openTaskCentre();
    for (int i : {0, 3, 4}) {
        const QMap<QString, Row> rows = rowsOfTab(i);
        ASSERT_TRUE(rows.contains(kProfile)) << "tab " << i;
        EXPECT_EQ(rows.value(kProfile).button, QStringLiteral("Claim")) << "tab " << i;
        EXPECT_EQ(rows.value(kProfile).credit, QStringLiteral("+$1 credit")) << "tab " << i;
    }
    screenshot(QStringLiteral("task_centre_profile_done"));
    closeTaskCentre();
}

// The fault: the right column's first-deposit package counted down from 01:59:59 where every other
// package counted down from 167:59:59, and the welcome package named $50 where the gift grid and
// the wallet named a $10 welcome voucher.
TEST_F(RewardOffersScreens, TheNewUserPackagesNameTheWelcomeVoucherAndCountDownToOneEnd)
{
    open();
    NewbieView3* panel = vc->rightView->newbieView3();
    QList<CouponListView3*> cards;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        cards.clear();
        for (CouponListView3* card : panel->findChildren<CouponListView3*>())
            if (card->isVisible() && card->mo() && !card->countdownText().isEmpty()) cards << card;
        return panel->isVisible() && cards.size() == 3;
    }, 15000)) << cards.size();
    TestSupport::saveScreenshot(vc->rightView, QStringLiteral("new_user_packages"));
    const QString welcome = u'$' + PeerOffers::wholeDollars(PeerOffers::kWelcomeCreditCents) + QStringLiteral(" trading credit for 7 days");
    QStringList texts;
    for (CouponListView3* card : cards) {
        texts << card->shownText();
        // Each counts down to the new-user window's end, a week from its first offer.
        const QString count = card->countdownText();
        EXPECT_TRUE(count.startsWith(QStringLiteral("167:")) || count.startsWith(QStringLiteral("168:"))) << card->shownText().toStdString() << ": "
                                                                                                             << count.toStdString();
    }
    EXPECT_TRUE(texts.contains(welcome)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(PeerOffers::firstDepositPackageText())) << texts.join(u'|').toStdString();
}

// The fault: every account met the same dream-number pop-up at login, a newly registered one too,
// with a weekly draw that the draw page called a monthly period.
TEST_F(RewardOffersScreens, TheLoginPopUpShowsTheAccountsOwnNumberOfTheDraw)
{
    peer.rewards().loginDreamPlan = PeerRewards::monthlyDraw(peer.market().nowMs(), QString());
    const QString ticket = peer.rewards().loginDreamPlan.value(u"tickerNo").toString();
    open();
    LTPublicData::sharedData().reqLoginAfterPop();
    ReceiveDreamNumAlert* alert = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return (alert = ReceiveDreamNumAlert::getTipWindow()) && alert->isVisible(); }, 15000))
        << PopupQueue::onScreen().toStdString() << " waiting " << PopupQueue::isWaiting(QStringLiteral("loginPrize")) << " plan " << bool(LTPublicData::sharedData().planPrizeMO);
    settle();
    const QStringList shown = ShownTexts::within(alert);
    const QString grouped = ticket.left(4) + u' ' + ticket.mid(4, 4) + u' ' + ticket.mid(8);
    EXPECT_TRUE(shown.contains(grouped)) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Monthly gold draw"))) << shown.join(u'|').toStdString();
    TestSupport::saveScreenshot(alert, QStringLiteral("login_dream_number_older_account"));
}

TEST_F(RewardOffersScreens, ANewlyRegisteredAccountMeetsNoDreamNumberPopUpUntilItHoldsANumber)
{
    peer.rewards().loginDreamPlan = PeerRewards::monthlyDraw(peer.market().nowMs(), QString());
    const QString uuid = QStringLiteral("40077");
    peer.account()->registered.insert(PeerAccount::accountKey(QString(), QStringLiteral("newcomer@example.com")), {QStringLiteral("newcomer-1"), uuid});
    open(uuid, QStringLiteral("tok-40077"));
    const qsizetype asked = peer.api().requestsTo(QStringLiteral("api/activity/pcTreasure/share/login/after/pop")).size();
    LTPublicData::sharedData().reqLoginAfterPop();
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return peer.api().requestsTo(QStringLiteral("api/activity/pcTreasure/share/login/after/pop")).size() > asked;
    }, 15000));
    settle();
    EXPECT_EQ(ReceiveDreamNumAlert::getTipWindow(), nullptr);
    EXPECT_FALSE(LTPublicData::sharedData().planPrizeMO);

    // A number of its own, earned by a task paid in them: the pop-up shows that number.
    const QStringList earned = peer.rewards().grantDreamNumbers(uuid, 1);
    ASSERT_EQ(earned.size(), 1);
    LTPublicData::sharedData().reqLoginAfterPop();
    ReceiveDreamNumAlert* alert = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return (alert = ReceiveDreamNumAlert::getTipWindow()) && alert->isVisible(); }, 15000));
    settle();
    const QString own = earned.first();
    const QStringList shown = ShownTexts::within(alert);
    EXPECT_TRUE(shown.contains(own.left(4) + u' ' + own.mid(4, 4) + u' ' + own.mid(8))) << shown.join(u'|').toStdString();
    TestSupport::saveScreenshot(alert, QStringLiteral("login_dream_number_new_account"));
}

// The fault: the gift grid's "$20 holding reward" read "Yours with no time limit" over "Trade 1 lot
// within 7 days", and its deposit bonus, which ends with the new-user window, carried no countdown.
TEST_F(RewardOffersScreens, TheGiftGridSaysHowLongEachGiftLastsAsItsCountdownDoes)
{
    open();
    peer.trading().accountOf(kRewardOffersScreensUser)->regGiftCount = 7;
    PopupQueue::reset();
    NotificationCenter::defaultCenter().post(NFCK_ShowRegGiftWin);
    NCGiftWinow* grid = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return (grid = vc->giftWindow()) && grid->isVisible() && grid->items().size() == 7; }, 15000));
    settle();
    TestSupport::spin(1100);   // the countdowns have ticked
    TestSupport::saveScreenshot(grid, QStringLiteral("registration_gifts_new_account"));
    QStringList withCountdown;
    for (NCGiftItem* tile : grid->items()) {
        const QStringList shown = ShownTexts::within(tile);
        const QString title = tile->gmo()->title;
        const bool counts = tile->timeLab() && tile->timeLab()->isVisibleTo(tile);
        const QString what = title + QStringLiteral(": ") + shown.join(u'|');
        if (counts) {
            withCountdown << title;
            EXPECT_TRUE(shown.contains(QStringLiteral("Yours for 7 days"))) << what.toStdString();
            // It counts down to the new-user window's end, a week from the account's first offer.
            const QString left = tile->timeLab()->text();
            EXPECT_TRUE(left.startsWith(QStringLiteral("167:")) || left.startsWith(QStringLiteral("168:"))) << what.toStdString() << " " << left.toStdString();
        } else {
            EXPECT_TRUE(shown.contains(QStringLiteral("Yours with no time limit"))) << what.toStdString();
            for (const QString& line : shown) EXPECT_FALSE(line.contains(QStringLiteral(" days"))) << "a deadline: " << what.toStdString();
        }
    }
    EXPECT_EQ(withCountdown, (QStringList{"Welcome voucher", "holding reward", "deposit bonus"}));
    grid->hideAction();
}

// The fault: the deposit pop-up offered "$500 + $50" with a one-hour countdown where every other
// screen offered the first-deposit bonus of $100 + $20.
TEST_F(RewardOffersScreens, TheDepositPopUpOffersTheFirstDepositBonus)
{
    open();
    peer.wallet().user(kRewardOffersScreensUser).second = PeerWallet::SecondOffer::FromBooks;
    PopupQueue::reset();
    LTPublicData::sharedData().reqSelectRecharge();
    RechargeWindow2* popUp = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return (popUp = RechargeWindow2::current()) && popUp->isVisible() && !popUp->priceText.isEmpty(); }, 15000));
    settle();
    TestSupport::saveScreenshot(popUp, QStringLiteral("deposit_pop_up_new_account"));
    const QStringList shown = ShownTexts::within(popUp);
    EXPECT_TRUE(shown.contains(QStringLiteral("Deposit $100 + Credit $20"))) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Get $120.00"))) << shown.join(u'|').toStdString();
    RechargeWindow2::shutWindow();
}

// The fault: the wallet named a $20 "First trade voucher" and the task centre "Place your first
// trade" +$5 for the same first trade.
TEST_F(RewardOffersScreens, TheWalletAndTheTaskCentreNameTheFirstTradeRewardAlike)
{
    open();
    const QString firstTrade = QStringLiteral("Place your first trade");
    openTaskCentre();
    const QMap<QString, Row> rows = rowsOfTab(0);
    ASSERT_TRUE(rows.contains(firstTrade));
    EXPECT_EQ(rows.value(firstTrade).credit, QStringLiteral("+$5 credit"));
    closeTaskCentre();

    WindowCenter::showWalletInfoWindow();
    WalletDetailsWindow* wallet = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        wallet = qobject_cast<WalletDetailsWindow*>(LTPublicData::sharedData().windowWithStringTag(WalletDetailsWindow::kTag));
        return wallet && wallet->isVisible() && wallet->myWalletView->mo;
    }, 15000));
    wallet->myWalletView->segBtnAction(0);
    settle();
    TestSupport::saveScreenshot(wallet, QStringLiteral("wallet_new_user_vouchers"));
    const QStringList shown = ShownTexts::within(wallet->myWalletView);
    const qsizetype at = shown.indexOf(firstTrade);
    ASSERT_GE(at, 0) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("$5.00"))) << shown.join(u'|').toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("$20.00"))) << shown.join(u'|').toStdString();
    wallet->hideAction();
}

// The fault: the steps of "Get started" showed one done, one to do and one not open whatever the
// account had done.
TEST_F(RewardOffersScreens, TheGetStartedStepsFollowTheAccountsRecords)
{
    peer.ledger().books(kRewardOffersScreensUser).profileComplete = true;
    open();
    openTaskCentre();
    TaskViewCell* cell = cellOfTab(0, QStringLiteral("Get started"));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->hasStepListView());
    TaskStepListView* steps = cell->stepListView();
    TestSupport::saveScreenshot(cell, QStringLiteral("task_centre_get_started"));
    EXPECT_EQ(ShownTexts::within(steps), (QStringList{"Create your account", "Complete your profile", "Make a deposit", "Place a trade"}));
    // Created and profile complete are ticked; the deposit and the trade are still to do.
    const QStringList marks{steps->markNameOfRow(0), steps->markNameOfRow(1), steps->markNameOfRow(2), steps->markNameOfRow(3)};
    EXPECT_EQ(marks, (QStringList{"task_sub_check", "task_sub_check", "P_CBox_Circle", "P_CBox_Circle"}));
    closeTaskCentre();
}

} // namespace
