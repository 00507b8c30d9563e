// The pop-ups that open by themselves at login (the login prize, the second-deposit offer) and the
// welfare centre's daily gift stand in the same place of the main window: they take turns, the
// next one when the one before closes, each still shown only where and when it shows.
#include "road/RoadFixture.h"

#include "PeerAccount.h"
#include "PeerRewards.h"
#include "PeerWallet.h"

#include "alerts/MarketAlertWindow.h"
#include "newbie/MaskGuide.h"
#include "newbie/TaskMaskView.h"
#include "newbie/NCGiftWinow.h"
#include "rewards/DayWelfareCouponView.h"
#include "rewards/DayWelfareView.h"
#include "rewards/ReceiveDreamNumAlert.h"
#include "rewards/WelfareMainView.h"
#include "rewards/WelfareView.h"
#include "shell/LeftItemView.h"
#include "shell/MainLeftBar.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/PopupQueue.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"
#include "ui/WindowTitltBar.h"
#include "newbie/NCGiftItem.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "records/RecordView.h"
#include "rewards/WelfareView.h"
#include "shell/MidMainView.h"
#include "shell/RightMainView.h"
#include "shell/SystemMenuConfig.h"
#include "wallet/RechargeMainView.h"
#include "wallet/RechargeWindow2.h"

#include <QApplication>
#include <QWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QJsonArray>
#include <QPainter>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTest>

#include <functional>

namespace {

const QString kPrizePop = QStringLiteral("api/activity/pcTreasure/share/login/after/pop");
const QString kSecondOffer = QStringLiteral("api/startup/select/recharge/v2");
const QString kDayClaim = QStringLiteral("api/welfare/receive/every/day/reward");

class LoginPopups : public WindowLoginRoad {
protected:
    void SetUp() override
    {
        WindowLoginRoad::SetUp();
        // What the broker gives at login: a prize with its ticket and draw, a second-deposit offer
        // (made to the demo account although it has deposited), three welfare tabs and the day's gifts.
        peer.wallet().user(PeerAccount::kDemoUuid).second = PeerWallet::SecondOffer::Offer;
        peer.rewards().loginDreamPlan = {{QStringLiteral("prizeName"), QStringLiteral("Weekly gold draw")},
                                         {QStringLiteral("lotteryTime"), QString::number(peer.market().nowMs() + 3 * 86'400'000LL)},
                                         {QStringLiteral("tickerNo"), QStringLiteral("2026121805")},
                                         {QStringLiteral("periodId"), QStringLiteral("P-2026-51")}};
        auto tab = [&](const char* title, const char* page) {
            return QJsonObject{{QStringLiteral("title"), QLatin1String(title)}, {QStringLiteral("canClose"), false},
                               {QStringLiteral("jumpLink"), peer.staticSiteUrl() + QLatin1String(page)}};
        };
        peer.rewards().welfareTitles = {tab("Daily rewards", "activity/welfare/daily.html"), tab("Trading tasks", "activity/welfare/tasks.html"),
                                        tab("Invite friends", "activity/welfare/invite.html")};
    }

    // A login through the window followed by what a new account's sign-up brings: its gift grid
    // beside the login's prize and offer, each asked for.
    void logInAsANewAccount(int gifts = 0, QSize size = QSize())
    {
        // The demo account as one that has neither deposited nor passed its new-user window: every
        // new-user gift is still offered to it.
        offerEveryNewUserGift();
        logInThroughTheWindow(PeerAccount::kDemoUser, PeerAccount::kDemoPassword);
        if (gifts > 0) peer.trading().accountOf(user)->regGiftCount = gifts;
        ASSERT_NO_FATAL_FAILURE(makeWindow(0));
        if (size.isValid()) {
            ASSERT_NO_FATAL_FAILURE(resizeTo(size));
        }
        NotificationCenter::defaultCenter().post(NFCK_ShowRegGiftWin);
        ASSERT_TRUE(waitForRequestsTo(kPrizePop, 1) && waitForRequestsTo(kSecondOffer, 1) &&
                    waitForRequestsTo(QStringLiteral("api/user/voucher/list/v3"), 1));
        settle();
    }

    void offerEveryNewUserGift()
    {
        peer.rewards().hasDeposited = [](const QString&) { return false; };
        peer.rewards().firstDepositOpen = [](const QString&) { return true; };
        peer.rewards().holdingRewardOffered = [](const QString&) { return true; };
    }
    BaseWindow* prize() const { return LTPublicData::sharedData().windowWithClass(QStringLiteral("ReceiveDreamNumAlert")); }
    BaseWindow* offer() const { return LTPublicData::sharedData().windowWithClass(QStringLiteral("RechargeWindow2")); }
    DayWelfareView* gift() const { return vc->welfareView()->welAlertViewIfMade(); }
    static bool shown(const QWidget* w) { return w && w->isVisible(); }
    // The pop-ups on screen, by name.
    QStringList onScreen() const
    {
        QStringList names;
        if (shown(prize())) names << QStringLiteral("prize");
        if (shown(offer())) names << QStringLiteral("offer");
        if (shown(gift())) names << QStringLiteral("gift");
        return names;
    }
    // The main window as a person sees it: with the secondary windows standing over it.
    void screenshot(const QString& name) const
    {
        QPixmap shot = vc->grab();
        QPainter painter(&shot);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != vc.get() && w->isVisible() && qobject_cast<BaseWindow*>(w))
                painter.drawPixmap(w->geometry().topLeft() - vc->geometry().topLeft(), w->grab());
        painter.end();
        const QString path = TestSupport::saveScreenshot(vc.get(), name);
        shot.save(path);
    }
    // A person turns the wheel over a list until the widget's centre lies in the list's room on
    // screen (at most 40 turns); whether it does.
    static bool wheelIntoView(QAbstractScrollArea* list, const QWidget* target)
    {
        QWidget* over = list->viewport();
        const QRect room(over->mapToGlobal(QPoint(0, 0)), over->size());
        auto centre = [&] { return target->mapToGlobal(target->rect().center()); };
        for (int turn = 0; turn < 40 && !room.contains(centre()); ++turn) {
            const bool down = centre().y() > room.bottom();
            const QPoint global = over->mapToGlobal(over->rect().center());
            QWheelEvent e(over->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(over, &e);
            QCoreApplication::processEvents();
        }
        return room.contains(centre());
    }
    // A person closes a window with its title bar's close button.
    static void closeWithItsButton(BaseWindow* w)
    {
        ASSERT_TRUE(w && w->titleBar && w->titleBar->closeBtn);
        QTest::mouseClick(w->titleBar->closeBtn, Qt::LeftButton, Qt::NoModifier, w->titleBar->closeBtn->rect().center());
        QCoreApplication::processEvents();
    }
    // The login's own pop-ups (the prize, the offer) are closed with their buttons until the window
    // wanted is the one on screen.
    void closeLoginPopupsUntilShown(const std::function<const QWidget*()>& wanted)
    {
        for (int step = 0; step < 3 && !shown(wanted()); ++step) {
            ASSERT_TRUE(TestSupport::waitUntil([&] { return shown(wanted()) || shown(prize()) || shown(offer()); }));
            if (shown(wanted())) break;
            BaseWindow* top = shown(prize()) ? prize() : offer();
            closeWithItsButton(top);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !shown(top); }));
        }
    }
};

TEST_F(LoginPopups, TakeTurnsInTheMainWindowTheNextWhenTheOneBeforeCloses)
{
    logInThroughTheWindow(PeerAccount::kDemoUser, PeerAccount::kDemoPassword);
    ASSERT_NO_FATAL_FAILURE(makeWindow(0));
    // Both login pop-ups were answered: one is on screen, the other waits for it.
    ASSERT_TRUE(waitForRequestsTo(kPrizePop, 1) && waitForRequestsTo(kSecondOffer, 1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return PopupQueue::isWaiting(QStringLiteral("secondDeposit")) || PopupQueue::isWaiting(QStringLiteral("loginPrize")); }));
    ASSERT_EQ(onScreen().size(), 1) << onScreen().join(u',').toStdString();
    const QString first = onScreen().constFirst();
    const QString second = first == u"prize" ? QStringLiteral("offer") : QStringLiteral("prize");
    screenshot(QStringLiteral("login_popups_1_") + first);

    // The welfare tab while a login pop-up is on screen: the day's gift waits its turn.
    QTest::mouseClick(vc->leftBar->item(3), Qt::LeftButton);
    WelfareMainView* welfare = vc->welfareView();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return welfare->isVisible() && !welfare->rewardList().isEmpty(); }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return PopupQueue::isWaiting(QStringLiteral("dailyGift")); }));
    EXPECT_EQ(onScreen(), QStringList{first});

    closeWithItsButton(first == u"prize" ? prize() : offer());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return onScreen() == QStringList{second}; })) << onScreen().join(u',').toStdString();
    screenshot(QStringLiteral("login_popups_2_") + second);

    closeWithItsButton(second == u"prize" ? prize() : offer());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return onScreen() == QStringList{QStringLiteral("gift")}; })) << onScreen().join(u',').toStdString();
    screenshot(QStringLiteral("login_popups_3_gift"));

    // The gift still shows only on the welfare tab: the trading tab hides it, coming back shows it.
    QTest::mouseClick(vc->leftBar->item(0), Qt::LeftButton);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return onScreen().isEmpty(); }));
    QTest::mouseClick(vc->leftBar->item(3), Qt::LeftButton);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return onScreen() == QStringList{QStringLiteral("gift")}; })) << onScreen().join(u',').toStdString();
}

// The fault: the broker told every account it had not deposited, so the demo account, which has,
// was shown the deposit bonus at every login.
TEST_F(LoginPopups, AnAccountThatHasDepositedIsNotOfferedTheDepositBonusAtLogin)
{
    peer.wallet().user(PeerAccount::kDemoUuid).second = PeerWallet::SecondOffer::FromBooks;
    qsizetype asked = 0;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        logInThroughTheWindow(PeerAccount::kDemoUser, PeerAccount::kDemoPassword);
        if (!vc) {
            ASSERT_NO_FATAL_FAILURE(makeWindow(0));
        }
        // The login's own pop-ups have been answered: the prize may show, the offer does not.
        ASSERT_TRUE(waitForRequestsTo(kPrizePop, round) && waitForRequestsTo(kSecondOffer, 1));
        ASSERT_TRUE(waitForAnswersTo(kPrizePop) && waitForAnswersTo(kSecondOffer));
        if (round == 1) {
            ASSERT_TRUE(TestSupport::waitUntil([&] { return shown(prize()); })) << onScreen().join(u',').toStdString();
        }
        settle();
        EXPECT_FALSE(onScreen().contains(QStringLiteral("offer"))) << onScreen().join(u',').toStdString();
        EXPECT_FALSE(PopupQueue::isWaiting(QStringLiteral("secondDeposit")));
        EXPECT_EQ(offer(), nullptr);
        if (round == 1) {
            screenshot(QStringLiteral("login_popups_deposited_account"));
            asked = peer.api().requestsTo(kSecondOffer).size();
        }
        if (shown(prize())) closeWithItsButton(prize());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return onScreen().isEmpty(); })) << onScreen().join(u',').toStdString();
        LTUser::logout();
        NotificationCenter::defaultCenter().post(NFCK_Logout);
        login.reset();
    }
    EXPECT_EQ(peer.api().requestsTo(kSecondOffer).size(), asked) << "once answered as deposited, the offer is not asked for again";
}

// Each login pop-up that opens while another window of the client is open stands in front of it,
// the one that comes when the one before closes too: raised over it and made the active window, so
// the trader sees it and its buttons take the clicks.
TEST_F(LoginPopups, EachOpensInFrontOfTheOpenAlertWindow)
{
    ASSERT_NO_FATAL_FAILURE(make(QSize(1400, 900)));
    ASSERT_TRUE(TestSupport::waitUntil([] { return LTPublicData::sharedData().productFromCode(QStringLiteral("EURUSD")) != nullptr; }));
    WindowCenter::showMarketAlertWindow(QStringLiteral("EURUSD"));
    QPointer<MarketAlertWindow> alertWindow = MarketAlertWindow::shown();
    ASSERT_TRUE(alertWindow && alertWindow->isVisible());

    logInThroughTheWindow(PeerAccount::kDemoUser, PeerAccount::kDemoPassword);
    ASSERT_TRUE(waitForRequestsTo(kPrizePop, 1) && waitForRequestsTo(kSecondOffer, 1));
    QStringList seen;
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return onScreen().size() == 1 && !seen.contains(onScreen().constFirst()); }))
            << onScreen().join(u',').toStdString();
        settle();
        TestSupport::spin(50);
        const QString name = onScreen().constFirst();
        seen << name;
        BaseWindow* popup = name == u"prize" ? prize() : offer();
        ASSERT_TRUE(alertWindow && alertWindow->isVisible()) << "the alert window stays open behind it";
        ASSERT_TRUE(alertWindow->geometry().intersects(popup->geometry()));
        screenshot(QStringLiteral("login_popup_over_alert_window_") + name);
        EXPECT_EQ(QApplication::topLevelAt(popup->geometry().center()), popup) << name.toStdString();
        EXPECT_EQ(QGuiApplication::focusWindow(), popup->windowHandle()) << name.toStdString();
        EXPECT_EQ(LTPublicData::sharedData().frontWin(), popup) << name.toStdString();
        closeWithItsButton(popup);
    }
    EXPECT_TRUE(seen.contains(QStringLiteral("prize")));
}

// The gift on screen first (the trader is on the welfare tab when the login pop-ups arrive): they
// wait for it, and leaving the tab hands the place on.
TEST_F(LoginPopups, WaitForTheGiftOnScreenAndComeWhenItsTabIsLeft)
{
    peer.api().holdPath(kPrizePop, true);
    peer.api().holdPath(kSecondOffer, true);
    logInThroughTheWindow(PeerAccount::kDemoUser, PeerAccount::kDemoPassword);
    ASSERT_NO_FATAL_FAILURE(makeWindow(0));
    QTest::mouseClick(vc->leftBar->item(3), Qt::LeftButton);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return onScreen() == QStringList{QStringLiteral("gift")}; })) << onScreen().join(u',').toStdString();

    peer.api().holdPath(kPrizePop, false);
    peer.api().holdPath(kSecondOffer, false);
    releaseAllHeld();
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return PopupQueue::isWaiting(QStringLiteral("loginPrize")) && PopupQueue::isWaiting(QStringLiteral("secondDeposit"));
    }));
    EXPECT_EQ(onScreen(), QStringList{QStringLiteral("gift")});

    QTest::mouseClick(vc->leftBar->item(0), Qt::LeftButton);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return onScreen().size() == 1 && !onScreen().contains(QStringLiteral("gift")); }))
        << onScreen().join(u',').toStdString();
}

} // namespace

// A new account's gift grid holds the whole application while it shows: at login it takes its turn
// with the prize and the offer, and the close button of the one on screen hands the place on.
TEST_F(LoginPopups, TheNewAccountsGiftGridTakesItsTurnAndEachCloseButtonWorks)
{
    ASSERT_NO_FATAL_FAILURE(logInAsANewAccount());
    auto grid = [] { return NCGiftWinow::getTipWindow(); };
    auto visible = [&] {
        QStringList names = onScreen();
        if (shown(grid())) names << QStringLiteral("grid");
        return names;
    };
    QStringList seen;
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !visible().isEmpty(); })) << "the next pop-up shows";
        const QStringList now = visible();
        ASSERT_EQ(now.size(), 1) << now.join(u',').toStdString();
        seen << now.first();
        screenshot(QStringLiteral("login_popups_grid_%1_").arg(step) + now.first());
        BaseWindow* top = now.first() == u"grid" ? grid() : now.first() == u"prize" ? prize() : offer();
        closeWithItsButton(top);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !shown(top) || !visible().contains(now.first()); })) << "its close button closed it";
    }
    seen.sort();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("grid"), QStringLiteral("offer"), QStringLiteral("prize")}));
    TestSupport::spin(50);
    EXPECT_TRUE(visible().isEmpty()) << visible().join(u',').toStdString();
}

// A new account's first login with its coach marks to come: once each of its pop-ups is closed with
// its own button, the first click a person makes on the left bar's Deposit opens the deposit tab;
// no window, mask or coach mark left over the main window takes that click.
TEST_F(LoginPopups, AfterTheNewAccountsPopupsTheFirstClickOnDepositOpensIt)
{
    MaskGuide::clearLocFlag();
    ASSERT_NO_FATAL_FAILURE(logInAsANewAccount());
    auto front = [&]() -> BaseWindow* {
        if (shown(NCGiftWinow::getTipWindow())) return NCGiftWinow::getTipWindow();
        if (shown(prize())) return prize();
        if (shown(offer())) return offer();
        return nullptr;
    };
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return front() != nullptr; })) << "the next pop-up shows";
        BaseWindow* top = front();
        closeWithItsButton(top);
        if (step < 2) {
            ASSERT_TRUE(TestSupport::waitUntil([&] { return front() != top || !shown(top); }));
        }
    }
    ASSERT_EQ(front(), nullptr);
    screenshot(QStringLiteral("login_popups_closed_before_deposit"));

    LeftItemView* deposit = vc->leftBar->item(6);
    const QPoint at = deposit->mapTo(vc.get(), deposit->rect().center());
    EXPECT_EQ(QApplication::topLevelAt(vc->mapToGlobal(at)), vc.get());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QWidget* under = vc->childAt(at);
    EXPECT_TRUE(under == deposit || deposit->isAncestorOf(under)) << (under ? under->metaObject()->className() : "nothing");
    QTest::mouseMove(vc->windowHandle(), at);
    QTest::mouseClick(vc->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return vc->rechargeView()->isVisible(); })) << "the first click opened the deposit tab";
    screenshot(QStringLiteral("login_popups_then_deposit"));
}

// A new account's gift grid at the main window's smallest size and at a large one: it stands inside
// the main window, each gift can be wheeled into view with its button free to click, and the close
// button is within reach. Where the grid fits it keeps its laid-out height and does not scroll.
struct GiftGridCase {
    const char* name;
    QSize size;
    bool fitsWhole;
};
void PrintTo(const GiftGridCase& c, std::ostream* os) { *os << c.name; }

class LoginPopupsGiftGrid : public LoginPopups, public ::testing::WithParamInterface<GiftGridCase> {};

TEST_P(LoginPopupsGiftGrid, StandsInsideTheMainWindowWithEveryGiftAndButtonInReach)
{
    const GiftGridCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(logInAsANewAccount(3, c.size));
    ASSERT_NO_FATAL_FAILURE(closeLoginPopupsUntilShown([] { return NCGiftWinow::getTipWindow(); }));
    QPointer<NCGiftWinow> grid = NCGiftWinow::getTipWindow();
    ASSERT_TRUE(grid && shown(grid));
    settle();
    ASSERT_EQ(grid->items().size(), 3);
    screenshot(QStringLiteral("gift_grid_%1_top").arg(QLatin1String(c.name)));

    const QRect main = vc->geometry();
    EXPECT_TRUE(main.contains(grid->geometry())) << "grid " << grid->geometry().y() << ".." << grid->geometry().bottom() << " in "
                                                 << main.y() << ".." << main.bottom();
    QScrollArea* scroller = grid->scView();
    const QRect room = QRect(scroller->viewport()->mapToGlobal(QPoint(0, 0)), scroller->viewport()->size());
    EXPECT_TRUE(grid->geometry().contains(room));
    if (c.fitsWhole) {
        // The grid as laid out: the whole list without scrolling, the window its height plus the margin.
        EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(scroller->height(), grid->docView()->height());
        EXPECT_EQ(grid->height(), grid->docView()->height() + 24);
    }

    // Each gift, the last first, wheeled into view: its button is on screen, inside the main window,
    // and what the pointer is over there.
    const QList<NCGiftItem*> items = grid->items();
    for (int i = int(items.size()) - 1; i >= 0; --i) {
        SCOPED_TRACE(i);
        LTPushButton* btn = items.at(i)->btn();
        ASSERT_TRUE(btn);
        auto centre = [&] { return btn->mapToGlobal(btn->rect().center()); };
        wheelIntoView(scroller, btn);
        ASSERT_TRUE(room.contains(centre())) << "button at " << centre().y() << ", room " << room.y() << ".." << room.bottom();
        EXPECT_TRUE(main.contains(centre()));
        QWidget* under = grid->childAt(grid->mapFromGlobal(centre()));
        EXPECT_TRUE(under == btn || btn->isAncestorOf(under)) << (under ? under->metaObject()->className() : "nothing");
        if (i == int(items.size()) - 1) screenshot(QStringLiteral("gift_grid_%1_last").arg(QLatin1String(c.name)));
    }

    // The close button, inside the main window and taking its click.
    ASSERT_TRUE(grid->titleBar && grid->titleBar->closeBtn);
    QWidget* close = grid->titleBar->closeBtn;
    EXPECT_TRUE(main.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size())));

    // The first gift's button, back in view, takes the click: the grid closes and its trade opens.
    WindowCenter::clearOpened();
    LTPushButton* first = items.first()->btn();
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->rect().center());
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !grid || !grid->isVisible(); })) << "the gift's button closed the grid";
    EXPECT_TRUE(WindowCenter::openedNames().contains(QStringLiteral("AllProductWinView.showWindow"))) << WindowCenter::openedNames().join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sizes, LoginPopupsGiftGrid,
                         ::testing::Values(GiftGridCase{"Smallest", QSize(860, 481), false}, GiftGridCase{"Large", QSize(1600, 1000), true}),
                         [](const ::testing::TestParamInfo<GiftGridCase>& info) { return std::string(info.param.name); });

// The welfare centre's daily gift at the main window's smallest size and at a large one, its gifts
// claimed one by one or all at once, and shown large before the window is made smallest: the pop-up
// lies inside the page, each gift can be wheeled into view with its button free to click, and the
// close and claim-all buttons are within reach. Where the pop-up fits it stands where and as tall as
// it is laid out, its list whole.
struct DayGiftCase {
    const char* name;
    QSize size;
    bool all;
    QSize shrinkTo;  // the window's size once the pop-up shows; none to keep it
    bool fitsWhole;
};
void PrintTo(const DayGiftCase& c, std::ostream* os) { *os << c.name; }

class LoginPopupsDayGift : public LoginPopups, public ::testing::WithParamInterface<DayGiftCase> {
protected:
    // The scroll view the gift list lies in inside the pop-up; none where the list is laid out bare.
    QAbstractScrollArea* listScroller() const
    {
        for (QWidget* w = gift()->giftView()->parentWidget(); w && w != gift(); w = w->parentWidget())
            if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) return area;
        return nullptr;
    }
    static QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
};

TEST_P(LoginPopupsDayGift, LiesInsideThePageWithEveryGiftAndButtonInReach)
{
    const DayGiftCase& c = GetParam();
    peer.rewards().dayGiftSelectAll = c.all;
    // Every gift, the first deposit's bonus among them, as a user who has not deposited sees them.
    offerEveryNewUserGift();
    logInThroughTheWindow(PeerAccount::kDemoUser, PeerAccount::kDemoPassword);
    ASSERT_NO_FATAL_FAILURE(makeWindow(0));
    ASSERT_NO_FATAL_FAILURE(resizeTo(c.size));
    QTest::mouseClick(vc->leftBar->item(3), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(closeLoginPopupsUntilShown([&] { return gift(); }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shown(gift()); }));
    if (c.shrinkTo.isValid()) {
        ASSERT_NO_FATAL_FAILURE(resizeTo(c.shrinkTo));
    }
    settle();
    DayWelfareView* a = gift();
    ASSERT_EQ(a->isAll, c.all);
    const QList<DayWelfareCouponView*> cards = a->giftView()->findChildren<DayWelfareCouponView*>();
    ASSERT_EQ(cards.size(), 3);
    screenshot(QStringLiteral("day_gift_%1_top").arg(QLatin1String(c.name)));

    const QRect main = vc->geometry();
    const QRect page = globalRect(vc->welfareView());
    EXPECT_TRUE(main.contains(page));
    EXPECT_TRUE(page.contains(globalRect(a))) << "pop-up " << globalRect(a).y() << ".." << globalRect(a).bottom() << " in page " << page.y() << ".."
                                            << page.bottom();
    QAbstractScrollArea* scroller = listScroller();
    const QRect room = scroller ? globalRect(scroller->viewport()) : globalRect(a->giftView());
    EXPECT_TRUE(globalRect(a).contains(room));
    // The cards stand on the body's colour, the list's margin as the body under the hint.
    const QImage look = a->grab().toImage();
    const QPoint listMargin = a->mapFromGlobal(room.topLeft()) + QPoint(4, 4);
    const QPoint bodyFoot = a->contentView()->mapTo(a, QPoint(4, a->contentView()->height() - 4));
    EXPECT_EQ(look.pixelColor(listMargin), look.pixelColor(bodyFoot)) << look.pixelColor(listMargin).name().toStdString() << " against "
                                                                        << look.pixelColor(bodyFoot).name().toStdString();
    if (c.fitsWhole) {
        // As laid out: 60 from the page's top, its centre on the page frame's centre, the list whole
        // above the hint and the claim-all button's room.
        const double gap = c.all ? 9 : 12;
        EXPECT_DOUBLE_EQ(NSView_SaveImg::lt_y(a), 60);
        EXPECT_DOUBLE_EQ(NSView_SaveImg::center(a).x(), NSView_SaveImg::center(vc->welfareView()).x());
        EXPECT_EQ(room.height(), 306);
        EXPECT_EQ(a->giftView()->height(), 306);
        EXPECT_DOUBLE_EQ(NSView_SaveImg::lt_y(a->tipLab()), 306 + gap);
        EXPECT_DOUBLE_EQ(NSView_SaveImg::lt_h(a), 106 + 306 + gap + NSView_SaveImg::lt_h(a->tipLab()) + 18 + 30);
        if (scroller) {
            EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 0);
        }
    }

    // Each gift, the last first, wheeled into view: the card shows in the list's room inside the page,
    // and its own button, when it has one, is what the pointer is over there.
    auto pointedAt = [&](const QWidget* w) {
        const QPoint at = w->mapToGlobal(w->rect().center());
        QWidget* under = vc->childAt(vc->mapFromGlobal(at));
        return under == w || w->isAncestorOf(under);
    };
    QList<LTPushButton*> buttons;
    for (LTPushButton* b : a->giftView()->findChildren<LTPushButton*>())
        if (!NSView_SaveImg::stringTag(b).isNull()) buttons << b;
    ASSERT_EQ(buttons.size(), c.all ? 0 : 3);
    for (int i = int(cards.size()) - 1; i >= 0; --i) {
        SCOPED_TRACE(i);
        QWidget* target = c.all ? static_cast<QWidget*>(cards.at(i)) : buttons.at(i);
        if (scroller) wheelIntoView(scroller, target);
        const QPoint centre = target->mapToGlobal(target->rect().center());
        ASSERT_TRUE(room.contains(centre)) << "gift at " << centre.y() << ", room " << room.y() << ".." << room.bottom();
        EXPECT_TRUE(page.contains(centre));
        EXPECT_TRUE(pointedAt(target)) << "what the pointer is over";
        if (i == int(cards.size()) - 1) screenshot(QStringLiteral("day_gift_%1_last").arg(QLatin1String(c.name)));
    }

    // The close button and the claim-all button, inside the page and taking the pointer.
    EXPECT_TRUE(page.contains(globalRect(a->closeBtn())));
    EXPECT_TRUE(pointedAt(a->closeBtn()));
    if (c.all) {
        EXPECT_TRUE(page.contains(globalRect(a->receiveAllBtn())));
        EXPECT_TRUE(pointedAt(a->receiveAllBtn()));
    }

    // The last gift's button, or the claim-all button, takes the click: the claim is sent for it and
    // the pop-up goes.
    LTPushButton* claim = c.all ? a->receiveAllBtn() : buttons.last();
    if (scroller && !c.all) wheelIntoView(scroller, claim);
    const QString id = c.all ? QString() : NSView_SaveImg::stringTag(claim);
    QTest::mouseClick(claim, Qt::LeftButton, Qt::NoModifier, claim->rect().center());
    ASSERT_TRUE(waitForRequestsTo(kDayClaim, 1));
    EXPECT_EQ(lastParams(peer, kDayClaim).value(QStringLiteral("id")).toString(), id);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !shown(gift()); })) << "the claim closed the pop-up";
}

INSTANTIATE_TEST_SUITE_P(Sizes, LoginPopupsDayGift,
                         ::testing::Values(DayGiftCase{"SmallestOneByOne", QSize(860, 481), false, QSize(), false},
                                           DayGiftCase{"SmallestAllAtOnce", QSize(860, 481), true, QSize(), false},
                                           DayGiftCase{"LargeOneByOne", QSize(1600, 1000), false, QSize(), true},
                                           DayGiftCase{"LargeAllAtOnce", QSize(1600, 1000), true, QSize(), true},
                                           DayGiftCase{"ShownLargeThenSmallest", QSize(1600, 1000), false, QSize(860, 481), false}),
                         [](const ::testing::TestParamInfo<DayGiftCase>& info) { return std::string(info.param.name); });

// Logins one after the other in one run of the client, each through the login window and ended with
// the menu's log out: the demo account, an account of its own, the demo account again.
class LoginsOfARun : public LoginPopups {
protected:
    struct Login {
        const char* name;
        QString email;
        QString password;
    };
    QList<Login> logins() const
    {
        return {{"demo", PeerAccount::kDemoUser, PeerAccount::kDemoPassword},
                {"fresh", QStringLiteral("fresh@qorvexvantro.test"), QStringLiteral("fresh-vantro-1")},
                {"demo_again", PeerAccount::kDemoUser, PeerAccount::kDemoPassword}};
    }
    void SetUp() override
    {
        LoginPopups::SetUp();
        peer.account()->registered.insert(PeerAccount::accountKey(QString(), QStringLiteral("fresh@qorvexvantro.test")),
                                          {QStringLiteral("fresh-vantro-1"), QStringLiteral("40777")});
    }
    // The n-th login of the run (from 0), once its pop-ups were asked for and everything it sent is in.
    void logInAgain(const Login& l, int n)
    {
        if (login && !login->isVisible()) login->showWindow();
        ASSERT_NO_FATAL_FAILURE(logInThroughTheWindow(l.email, l.password));
        ASSERT_TRUE(waitForRequestsTo(kPrizePop, n + 1));
        settle();
    }
    void logOutWithTheMenu()
    {
        SystemMenuConfig::shareInstance().logOutAction();
        settle();
    }
};

// At the client's own start size the right column scrolls, and the welfare banner at its head is in
// view at every login: neither the order forms that the first login of the run builds nor where the
// last user left the column scrolls it away.
TEST_F(LoginsOfARun, TheWelfareBannerIsInViewAtTheHeadOfTheRightColumnAtEachLogin)
{
    ASSERT_NO_FATAL_FAILURE(make(QSize(1280, 800)));
    WelfareView* banner = vc->rightView->welfareView();
    QScrollBar* scroller = vc->rightView->findChild<QScrollBar*>(QStringLiteral("rightScroller"));
    ASSERT_TRUE(banner && scroller);
    auto inView = [&] { return banner->isVisible() && banner->height() == 90 && !banner->visibleRegion().isEmpty(); };
    const QList<Login> all = logins();
    for (int n = 0; n < all.size(); ++n) {
        SCOPED_TRACE(all[n].name);
        ASSERT_NO_FATAL_FAILURE(logInAgain(all[n], n));
        EXPECT_TRUE(TestSupport::waitUntil(inView)) << "the column stands at " << scroller->value() << " of " << scroller->maximum();
        screenshot(QStringLiteral("welfare_banner_login_%1").arg(QLatin1String(all[n].name)));
        // The whole height of the banner shows (the column's scroller may stand over its right edge).
        const QRect shown = banner->visibleRegion().boundingRect();
        EXPECT_EQ(shown.top(), 0);
        EXPECT_EQ(shown.height(), banner->height());

        // The trader scrolls the column to its end and logs out from there.
        ASSERT_GT(scroller->maximum(), 0) << "the column scrolls at this size";
        scroller->setValue(scroller->maximum());
        QCoreApplication::processEvents();
        ASSERT_FALSE(inView());
        ASSERT_NO_FATAL_FAILURE(logOutWithTheMenu());
    }
}

// The login prize shows at a login whose pop-up reply carries a plan, once: the broker tells of a
// number once, so the same account's later login meets none, and neither does a newly registered
// account, which holds no number of the draw; after its close button, opening the records' price
// alerts tab brings it back neither on screen nor into the queue.
TEST_F(LoginsOfARun, TheLoginPrizeShowsOnceAndTheAlertsTabBringsItNotBack)
{
    ASSERT_NO_FATAL_FAILURE(make(QSize(1280, 800)));
    RecordHead* head = vc->midView->records()->recordHead();
    const QList<Login> all = logins();
    int prizes = 0;
    for (int n = 0; n < all.size(); ++n) {
        SCOPED_TRACE(all[n].name);
        ASSERT_NO_FATAL_FAILURE(logInAgain(all[n], n));
        const bool holdsANumber = QLatin1String(all[n].name) == QLatin1String("demo");
        // The login's pop-ups, each closed with its own button as it comes.
        bool prizeSeen = false;
        for (int step = 0; step < (holdsANumber ? 2 : 1) && !prizeSeen; ++step) {
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !onScreen().isEmpty(); })) << "the next pop-up shows";
            const QStringList now = onScreen();
            ASSERT_EQ(now.size(), 1) << now.join(u',').toStdString();
            prizeSeen = now.first() == u"prize";
            if (prizeSeen) screenshot(QStringLiteral("login_prize_%1").arg(QLatin1String(all[n].name)));
            BaseWindow* top = prizeSeen ? prize() : offer();
            closeWithItsButton(top);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !shown(top); }));
        }
        if (holdsANumber) {
            ASSERT_TRUE(prizeSeen);
        } else {
            settle();
            EXPECT_FALSE(prizeSeen);
            EXPECT_FALSE(shown(prize())) << "a prize for an account that holds no number it was not told of";
        }
        prizes += holdsANumber ? 1 : 0;
        EXPECT_EQ(TrackManager::trackedEvents().count(QStringLiteral("9_9_1")), prizes) << "shown once at each login";

        QTest::mouseClick(head, Qt::LeftButton, Qt::NoModifier, head->tabFrame(4).center().toPoint());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return vc->midView->records()->recordView()->shownType() == 4; }));
        settle();
        TestSupport::spin(50);
        screenshot(QStringLiteral("login_prize_then_alerts_%1").arg(QLatin1String(all[n].name)));
        EXPECT_FALSE(shown(prize())) << "the alerts tab brought the prize back";
        EXPECT_FALSE(PopupQueue::isWaiting(QStringLiteral("loginPrize")));
        EXPECT_EQ(TrackManager::trackedEvents().count(QStringLiteral("9_9_1")), prizes);
        QTest::mouseClick(head, Qt::LeftButton, Qt::NoModifier, head->tabFrame(0).center().toPoint());
        ASSERT_NO_FATAL_FAILURE(logOutWithTheMenu());
    }
}

// A new account's gift grid dims the whole main window behind it: the coach marks that come up with
// the login (the sign-in and the order panel's guides) and the welfare banner are dimmed like the rest
// of the page, at the smallest size and at a large one. Read from the window as drawn: each point
// changes when the dimming layer is taken away for a moment.
class LoginPopupsGridDims : public LoginPopups, public ::testing::WithParamInterface<GiftGridCase> {};

TEST_P(LoginPopupsGridDims, CoachMarksAndTheWelfareBannerBehindTheGrid)
{
    const GiftGridCase& c = GetParam();
    MaskGuide::clearLocFlag();
    ASSERT_NO_FATAL_FAILURE(logInAsANewAccount(3, c.size));
    ASSERT_NO_FATAL_FAILURE(closeLoginPopupsUntilShown([] { return NCGiftWinow::getTipWindow(); }));
    ASSERT_TRUE(shown(NCGiftWinow::getTipWindow()));
    QWidget* dim = vc->findChild<QWidget*>(QStringLiteral("giftWindowBg"));
    ASSERT_TRUE(dim && dim->isVisible());
    // The guides a new account's login asks for, while the grid stands.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return std::any_of(vc->findChildren<TaskMaskView*>().cbegin(), vc->findChildren<TaskMaskView*>().cend(),
                           [](TaskMaskView* m) { return m->showing() && m->isVisible(); });
    }, 15000)) << "no coach mark came up";
    settle();
    TestSupport::spin(50);
    screenshot(QStringLiteral("gift_grid_dims_%1").arg(QLatin1String(c.name)));

    struct Spot {
        QString name;
        QPoint at;   // in the main window
    };
    QList<Spot> spots;
    for (TaskMaskView* m : vc->findChildren<TaskMaskView*>())
        if (m->showing() && m->isVisible()) {
            const QWidget* bubble = m->bubble();
            // Inside the bubble, at its lower left corner clear of the text; a bubble outside the
            // window (its target scrolled away) is not drawn.
            const QPoint at = bubble->mapTo(vc.get(), QPoint(4, bubble->height() - 4));
            if (vc->rect().contains(at)) spots << Spot{QStringLiteral("coach mark %1").arg(m->typ), at};
        }
    if (QWidget* banner = vc->rightView->welfareView(); banner && banner->isVisible() && !banner->visibleRegion().isEmpty())
        spots << Spot{QStringLiteral("welfare banner"), banner->mapTo(vc.get(), banner->visibleRegion().boundingRect().center())};
    ASSERT_FALSE(spots.isEmpty());

    const QImage dimmed = vc->grab().toImage();
    dim->hide();
    const QImage plain = vc->grab().toImage();
    dim->show();
    const qreal ratio = dimmed.devicePixelRatio();
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.name.toStdString());
        const QPoint px = (QPointF(s.at) * ratio).toPoint();
        EXPECT_NE(dimmed.pixelColor(px), plain.pixelColor(px)) << "drawn over the dimming layer at " << s.at.x() << "," << s.at.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LoginPopupsGridDims,
                         ::testing::Values(GiftGridCase{"Smallest", QSize(860, 481), false}, GiftGridCase{"Large", QSize(1600, 1000), true}),
                         [](const ::testing::TestParamInfo<GiftGridCase>& info) { return std::string(info.param.name); });
