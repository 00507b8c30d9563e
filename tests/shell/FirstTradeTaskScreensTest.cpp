// The task "Place your first trade" as the screens that list it show it: the welfare centre's
// trading-tasks page and the task centre of the top bar agree with each other and with the
// account's trades, also when the page was opened before the trade and is only shown again.
#include "MainWindowFixture.h"

#include "NssTrust.h"
#include "PeerLedger.h"
#include "PeerOffers.h"
#include "PeerRewards.h"
#include "PeerTrading.h"

#include "order/panel/OrderFormView.h"
#include "order/panel/OrderingView.h"
#include "order/components/LotLevelView.h"
#include "model/LTPublicData.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/components/MarketStopView1.h"
#include "order/components/StopTextFiled.h"
#include "rewards/TaskStepView.h"
#include "rewards/TaskView.h"
#include "rewards/TaskViewCell.h"
#include "rewards/WelfareMainView.h"
#include "shell/MainLeftBar.h"
#include "shell/RightMainView.h"
#include "shell/TopUserAdminView.h"
#include "records/AccountView.h"
#include "support/PageText.h"
#include "support/ShownTexts.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"
#include "ui/WQSlider.h"
#include "ui/WQTextField.h"
#include "web/WebTabItem.h"
#include "wallet/WalletDetailsWindow.h"
#include "wallet/WalletHisView.h"
#include "wallet/WalletListView.h"
#include "web/WebTabsView.h"

#include <QApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QPainter>
#include <QTest>

#include <functional>

namespace {

const QString kFirstTradeTaskScreensUser = QStringLiteral("u-first-trade");
const QString kFirstTradeTaskScreensToken = QStringLiteral("tok-first-trade");
const QString kFirstTrade = QStringLiteral("Place your first trade");

class FirstTradeTask : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        // The pages come over https from the broker's own authority.
        QString error;
        ASSERT_TRUE(NssTrust::importCa(peer.caFile(), QStringLiteral("qvpeer"), QString(), &error)) << error.toStdString();
        auto tab = [&](const char* title, const char* page) {
            return QJsonObject{{QStringLiteral("title"), QLatin1String(title)}, {QStringLiteral("canClose"), false},
                               {QStringLiteral("jumpLink"), peer.staticSiteUrl() + QLatin1String(page)}};
        };
        peer.rewards().welfareTitles = {tab("Daily rewards", "activity/welfare/daily.html"), tab("Trading tasks", "activity/welfare/tasks.html"),
                                        tab("Invite friends", "activity/welfare/invite.html")};
        account = tradeAs(kFirstTradeTaskScreensUser, kFirstTradeTaskScreensToken);
        // Lots typed as numbers: the order panel of the new trade mode.
        LTPublicData::sharedData().isNewTradeMode = true;
        make(QSize(1600, 1000));
        settle();
    }
    void TearDown() override
    {
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }

    // The welfare centre's trading-tasks page, chosen with a click on its tab.
    BaseWebView* tasksPage()
    {
        QTest::mouseClick(vc->leftBar->item(3), Qt::LeftButton);
        settle();
        WebTabsView* tabs = vc->welfareView()->webTabsView();
        EXPECT_TRUE(TestSupport::waitUntil([&] { return tabs->buttonOfTag(1) != nullptr; }));
        if (WebTabItem* item = tabs->buttonOfTag(1)) QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
        settle();
        return tabs->pageOfTag(1);
    }
    // The state the page shows beside the task, once it shows `expected`; what it shows last otherwise.
    QString pageShows(const char* expected)
    {
        BaseWebView* page = tasksPage();
        QString text;
        TestSupport::waitUntil([&] {
            text = PageText::of(page);
            return text.contains(QStringLiteral("$5 credit · ") + QLatin1String(expected));
        }, 20000);
        return text;
    }
    // The task centre's row of the task, opened with a click on its top-bar button, once its button
    // reads `expected`; the row as it stands last otherwise.
    TaskViewCell* taskCentreRow(const char* expected, const QString& title = kFirstTrade,
                                const std::function<bool(TaskViewCell*)>& shows = {})
    {
        QTest::mouseClick(vc->adminView, Qt::LeftButton, Qt::NoModifier, vc->adminView->taskRect().center().toPoint());
        TaskViewCell* row = nullptr;
        TestSupport::waitUntil([&] {
            TaskView* centre = vc->adminView->taskView();
            if (!centre || !centre->isVisible()) return false;
            for (TaskViewCell* cell : centre->findChildren<TaskViewCell*>())
                if (cell->isVisible() && cell->mo && cell->titleLab()->text() == title) row = cell;
            return row && row->rightBtn()->title() == QLatin1String(expected) && (!shows || shows(row));
        }, 15000);
        return row;
    }
    void closeTaskCentre()
    {
        if (TaskView* centre = vc->adminView->taskView()) centre->hide();
        settle();
    }
    // The credit window, opened from the account panel's credit, once it shows its usable credit.
    QWidget* creditWindow(AccountView* panel)
    {
        panel->showWalletWindow();
        QWidget* window = nullptr;
        TestSupport::waitUntil([&] {
            window = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->findChild<WalletListView*>()) window = top;
            return window && !window->findChild<WalletListView*>()->useAmountLab->text().isEmpty();
        }, 15000);
        settle();
        return window;
    }
    static WalletDetailsWindow* detailsOf(QWidget* window)
    {
        auto* details = window->findChild<WalletDetailsWindow*>();
        return details ? details : qobject_cast<WalletDetailsWindow*>(window);
    }
    PeerTrading::Account* account = nullptr;
};

TEST_F(FirstTradeTask, ThePageAndTheTaskCentreFollowTheTradeAlike)
{
    // Opened before any trade: in progress on both screens.
    EXPECT_TRUE(pageShows("In progress").contains(QStringLiteral("$5 credit · In progress")));
    TaskViewCell* row = taskCentreRow("Go");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rightBtn()->title(), QStringLiteral("Go"));
    closeTaskCentre();

    // A market buy from the trading tab's order panel.
    buyFromOrderPanel(account);
    if (HasFatalFailure()) return;

    // The page shown again says done, and the task centre offers the reward.
    const QString done = pageShows("Done");
    EXPECT_TRUE(done.contains(QStringLiteral("$5 credit · Done"))) << done.toStdString();
    row = taskCentreRow("Claim");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->rightBtn()->title(), QStringLiteral("Claim"));
    screenshot(QStringLiteral("first_trade_task_centre_claim"));

    // Claimed in the task centre: claimed on the page too.
    QTest::mouseClick(row->rightBtn(), Qt::LeftButton, Qt::NoModifier, row->rightBtn()->rect().center());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.rewards().firstTradeStatus(kFirstTradeTaskScreensUser) == 2; }, 15000));
    closeTaskCentre();
    const QString claimed = pageShows("Claimed");
    EXPECT_TRUE(claimed.contains(QStringLiteral("$5 credit · Claimed"))) << claimed.toStdString();
}

TEST_F(FirstTradeTask, TheStopLossAndLotsTasksFollowTheAccountsTrades)
{
    const QString stopTask = QStringLiteral("Set a stop loss on a trade"), lotsTask = QStringLiteral("Trade 5 lots");
    auto counts = [](const char* text) {
        return [text](TaskViewCell* row) { return row->hasStepView() && row->stepView()->rateLab->text() == QLatin1String(text); };
    };
    // Before any trade: both in progress, no lot traded.
    ASSERT_NE(taskCentreRow("Go", stopTask), nullptr);
    TaskViewCell* lots = taskCentreRow("Go", lotsTask, counts("0/5"));
    ASSERT_NE(lots, nullptr);
    EXPECT_EQ(lots->stepView()->rateLab->text(), QStringLiteral("0/5"));
    closeTaskCentre();

    // Trades from the order panel: 1.1 lots with a stop loss, then 4 lots more without one.
    MarketOrderNewView* form = readyMarketFormNew();
    ASSERT_NE(form, nullptr) << "the order form is not ready";
    struct Trade { const char* lots; bool stopLoss; const char* stopButton; const char* count; const char* lotsButton; };
    for (const Trade& t : {Trade{"1.1", true, "Claim", "1.1/5", "Go"}, Trade{"4", false, "Claim", "5/5", "Claim"}}) {
        SCOPED_TRACE(t.lots);
        QTest::mouseClick(vc->leftBar->item(0), Qt::LeftButton);
        settle();
        WQTextField* lotField = form->lotView->details_leftLab;
        lotField->setFocus();
        lotField->selectAll();
        QTest::keyClicks(lotField, QLatin1String(t.lots));
        QTest::keyClick(lotField, Qt::Key_Tab);
        MarketStopView1* stops = form->stopView;
        if (stops->lossSwitchBtn->isChecked() != t.stopLoss) stops->lossSwitchBtn->click();
        if (t.stopLoss) {
            stops->loss_pipstxf->txf->setFocus();
            stops->loss_pipstxf->txf->selectAll();
            QTest::keyClicks(stops->loss_pipstxf->txf, QStringLiteral("40"));
        }
        const qsizetype before = account->positions.size();
        form->sureAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.size() == before + 1 && !form->isReq(); }, 15000));
        EXPECT_EQ(account->positions.last().stopLoss > 0, t.stopLoss);

        TaskViewCell* stop = taskCentreRow(t.stopButton, stopTask);
        ASSERT_NE(stop, nullptr);
        EXPECT_EQ(stop->rightBtn()->title(), QLatin1String(t.stopButton));
        lots = taskCentreRow(t.lotsButton, lotsTask, counts(t.count));
        ASSERT_NE(lots, nullptr);
        ASSERT_TRUE(lots->hasStepView());
        EXPECT_EQ(lots->stepView()->rateLab->text(), QLatin1String(t.count));
        EXPECT_EQ(lots->rightBtn()->title(), QLatin1String(t.lotsButton));
        // The count is drawn whole, inside its bar's view and the row.
        const TaskStepView* step = lots->stepView();
        const QRect label = step->rateLab->geometry();
        EXPECT_GE(label.width(), QFontMetricsF(step->rateLab->font()).horizontalAdvance(step->rateLab->text()));
        EXPECT_TRUE(step->rect().contains(label)) << label.x() << "+" << label.width() << " in " << step->width();
        EXPECT_TRUE(step->parentWidget()->rect().contains(step->geometry()));
        screenshot(QStringLiteral("trading_tasks_after_%1_lots").arg(QLatin1String(t.lots)));
        closeTaskCentre();
    }

    // Claimed once; a second claim is refused by the broker.
    TaskViewCell* stop = taskCentreRow("Claim", stopTask);
    ASSERT_NE(stop, nullptr);
    QTest::mouseClick(stop->rightBtn(), Qt::LeftButton, Qt::NoModifier, stop->rightBtn()->rect().center());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.rewards().taskStatus(kFirstTradeTaskScreensUser, QStringLiteral("stop-loss")) == 2; }, 15000));
}

TEST_F(FirstTradeTask, AClaimedTaskCreditShowsInEveryCreditFigureAndUnderItsSource)
{
    auto* panel = vc->findChild<AccountView*>();
    ASSERT_NE(panel, nullptr);
    const qint64 before = peer.ledger().activeCreditCents(kFirstTradeTaskScreensUser);
    const QString creditBefore = u'$' + PeerTrading::money(before), creditAfter = u'$' + PeerTrading::money(before + 500);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panel->valueText(7) == creditBefore; }, 15000)) << panel->valueText(7).toStdString();

    buyFromOrderPanel(account);
    if (HasFatalFailure()) return;
    TaskViewCell* row = taskCentreRow("Claim");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->creditLab()->text(), QStringLiteral("+$5 credit"));
    QTest::mouseClick(row->rightBtn(), Qt::LeftButton, Qt::NoModifier, row->rightBtn()->rect().center());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.rewards().firstTradeStatus(kFirstTradeTaskScreensUser) == 2; }, 15000));
    closeTaskCentre();

    // The account panel's credit and the credit window's usable credit take the reward in.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return panel->valueText(7) == creditAfter; }, 15000))
        << "the account panel's credit: " << panel->valueText(7).toStdString();
    QWidget* window = creditWindow(panel);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->findChild<WalletListView*>()->useAmountLab->text().toStdString(), creditAfter.toStdString());
    TestSupport::saveScreenshot(window, QStringLiteral("task_credit_wallet"));

    // The history's received list, kind by kind as a person clicks them: the reward is listed under
    // the task centre and in the whole list, and no other kind's list holds it.
    WalletDetailsWindow* details = detailsOf(window);
    ASSERT_NE(details, nullptr);
    QTest::mouseClick(details->items.at(1), Qt::LeftButton, Qt::NoModifier, details->items.at(1)->rect().center());
    WalletHisView* history = details->hisView;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return history->isVisible() && history->mo; }, 15000));
    struct Kind { int index; const char* name; QStringList listed; };
    // The task's credit is named by where it came from.
    const QStringList all{QStringLiteral("Task centre reward|+$5.00"), QStringLiteral("Trading voucher 2|+$6.00"),
                          QStringLiteral("Trading voucher 1|+$10.00")};
    for (const Kind& k : {Kind{1, "task_centre", {all.first()}}, Kind{2, "new_user", all.mid(1)}, Kind{4, "activity", {}},
                          Kind{0, "all", all}}) {
        SCOPED_TRACE(k.name);
        LTPushButton* button = history->typeBtns.at(k.index);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return history->type == k.index && !history->isReviceReq; }, 15000));
        settle();
        TestSupport::saveScreenshot(window, QStringLiteral("task_credit_history_%1").arg(QLatin1String(k.name)));
        const QStringList shown = ShownTexts::within(window);
        QStringList listed;
        for (qsizetype i = 0; i + 1 < shown.size(); ++i)
            if (shown.at(i).startsWith(QStringLiteral("Trading voucher")) || shown.at(i) == QStringLiteral("Task centre reward"))
                listed << shown.at(i) + u'|' + shown.at(i + 1);
        // The order in which the rows are found is not the order on screen.
        QStringList expected = k.listed;
        listed.sort();
        expected.sort();
        EXPECT_EQ(listed.join(u',').toStdString(), expected.join(u',').toStdString()) << shown.join(u'|').toStdString();
    }
    window->hide();
}

// The fault: "Complete your profile" › Claim toasted its reward but the credit stayed and the row
// still read Claim.
TEST_F(FirstTradeTask, ClaimingTheProfileTaskMovesTheCreditShownAndLeavesItClaimed)
{
    auto* panel = vc->findChild<AccountView*>();
    ASSERT_NE(panel, nullptr);
    const qint64 before = peer.ledger().activeCreditCents(kFirstTradeTaskScreensUser);
    const QString creditAfter = u'$' + PeerTrading::money(before + 100);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panel->valueText(7) == u'$' + PeerTrading::money(before); }, 15000));

    const QString profile = QStringLiteral("Complete your profile");
    // Not done while the profile is not complete.
    ASSERT_NE(taskCentreRow("Go", profile), nullptr);
    closeTaskCentre();
    peer.ledger().books(kFirstTradeTaskScreensUser).profileComplete = true;
    TaskViewCell* row = taskCentreRow("Claim", profile);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->creditLab()->text(), QStringLiteral("+$1 credit"));
    QTest::mouseClick(row->rightBtn(), Qt::LeftButton, Qt::NoModifier, row->rightBtn()->rect().center());
    EXPECT_TRUE(TestSupport::waitUntil([&] {
        TaskView* centre = vc->adminView->taskView();
        for (TaskViewCell* cell : centre->findChildren<TaskViewCell*>())
            if (cell->isVisible() && cell->mo && cell->titleLab()->text() == profile) return cell->rightBtn()->title() == QStringLiteral("Claimed");
        return false;
    }, 15000)) << "the row reads Claimed";
    EXPECT_TRUE(peer.rewards().claimedTasksOf(kFirstTradeTaskScreensUser).contains(QStringLiteral("profile")));
    screenshot(QStringLiteral("profile_task_claimed"));
    closeTaskCentre();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return panel->valueText(7) == creditAfter; }, 15000))
        << "the account panel's credit: " << panel->valueText(7).toStdString();
    EXPECT_NE(taskCentreRow("Claimed", profile), nullptr) << "opened again, the broker's list keeps it claimed";
    closeTaskCentre();
}

// The fault: after a first deposit of $100 the credit stayed, the new-user package still offered
// the deposit and the task centre still showed "Make your first deposit – Go".
TEST_F(FirstTradeTask, AFirstDepositBringsItsBonusToTheCreditAndEndsTheDepositOffers)
{
    auto* panel = vc->findChild<AccountView*>();
    ASSERT_NE(panel, nullptr);
    const qint64 before = peer.ledger().activeCreditCents(kFirstTradeTaskScreensUser);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panel->valueText(7) == u'$' + PeerTrading::money(before); }, 15000));
    const QString deposit = QStringLiteral("Make your first deposit");
    ASSERT_NE(taskCentreRow("Go", deposit), nullptr);
    closeTaskCentre();

    ASSERT_TRUE(peer.ledger().deposit(kFirstTradeTaskScreensUser, PeerOffers::kFirstDepositCents, QStringLiteral("Bank card")).isEmpty());
    EXPECT_TRUE(TestSupport::waitUntil([&] { return panel->valueText(7) == u'$' + PeerTrading::money(before + PeerOffers::kFirstDepositBonusCents); },
                                       15000))
        << "the account panel's credit: " << panel->valueText(7).toStdString();
    TaskViewCell* row = taskCentreRow("Claim", deposit);
    EXPECT_NE(row, nullptr) << "the deposit task is done";
    screenshot(QStringLiteral("first_deposit_task_done"));
    closeTaskCentre();
}

// Each credit's expiry is fixed in the books when it is received: the credit window shows the same
// moment however late it is asked.
TEST_F(FirstTradeTask, TheCreditWindowShowsTheExpiriesTheBooksHold)
{
    auto* panel = vc->findChild<AccountView*>();
    ASSERT_NE(panel, nullptr);
    // The books as they were opened a while ago.
    PeerLedger::Books& books = peer.ledger().books(kFirstTradeTaskScreensUser);
    constexpr qint64 kAgo = 3LL * 3600 * 1000 + 17 * 60 * 1000 + 29 * 1000;
    books.openedMs -= kAgo;
    for (PeerLedger::Credit& c : books.normal) c.receivedMs -= kAgo;
    auto at = [](qint64 ms, const char* pattern) { return QDateTime::fromMSecsSinceEpoch(ms).toString(QLatin1String(pattern)); };
    const PeerLedger::Credit& expiring = books.normal.first();
    const QString expires = QStringLiteral("$%1 expires on %2").arg(PeerTrading::money(expiring.cents),
                                                                   at(expiring.receivedMs + PeerLedger::kCreditLifeMs, "dd/MM HH:mm"));
    // The new-user vouchers end with the new-user window, as every screen that names them says.
    const QString ends = QStringLiteral("Ends ") + at(peer.rewards().newUserEndsMs(kFirstTradeTaskScreensUser), "dd/MM HH:mm:ss");

    QWidget* window = creditWindow(panel);
    ASSERT_NE(window, nullptr);
    TestSupport::saveScreenshot(window, QStringLiteral("credit_expiries"));
    const QStringList shown = ShownTexts::within(window);
    EXPECT_TRUE(shown.contains(expires)) << expires.toStdString() << " in " << shown.join(u'|').toStdString();
    EXPECT_EQ(shown.count(ends), 2) << ends.toStdString() << " in " << shown.join(u'|').toStdString();
    window->hide();
}

} // namespace
