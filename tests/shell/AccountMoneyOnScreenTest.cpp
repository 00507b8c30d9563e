// The money of the account on screen, in the composed main window against the simulated broker:
// an order of the trading tab's panel, a quick order and a copied order show no credit line of
// nothing after they are placed, and the credit the broker gives, when it gives one; the account
// panel's credit is the usable credit at the top of the credit window; after a stop loss closed a
// position the panel's balance is the start, less the commission, plus the history's profit.
#include "MainWindowFixture.h"
#include "OrderSteps.h"

#include "PeerLedger.h"
#include "PeerOffers.h"
#include "PeerRewards.h"
#include "PeerTrading.h"

#include "alerts/MsgListView.h"
#include "alerts/MsgWindow.h"
#include "copy/CopyCoItem.h"
#include "copy/CopyOrderWindow2.h"
#include "copy/CopyView.h"
#include "foundation/Shorthands.h"
#include "model/CopyMo.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "order/components/MarketConfirmView.h"
#include "order/window/CopySuccessWindow.h"
#include "records/AccountView.h"
#include "settings/SettingWindow.h"
#include "shell/MainLeftBar.h"
#include "shell/RightMainView.h"
#include "shell/TopUserAdminView.h"
#include "strategy/TacticsView.h"
#include "support/ShownTexts.h"
#include "ui/LTBaseTableRow.h"
#include "ui/LTTableView.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/TolTipButton.h"
#include "wallet/WalletListView.h"

#include <QPointer>
#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

const QString kUser = QStringLiteral("u-credit-1");
const QString kToken = QStringLiteral("tok-credit-1");


class OrderCredit;
using Place = std::function<void(OrderCredit&)>;

struct CreditCase {
    const char* name;
    Place place;
    const char* credit;   // what the broker says the order gave; "" none
};

void PrintTo(const CreditCase& c, std::ostream* os) { *os << c.name; }

class OrderCredit : public MainWindowPeerFixture {
public:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        account = tradeAs(kUser, kToken);
        ASSERT_NE(account, nullptr);
    }
    void TearDown() override
    {
        peer.market().setClock(nullptr);
        NSView_SaveImg::lt_hideSuccessView();
        LTPublicData::sharedData().isNewTradeMode = false;
        MainWindowPeerFixture::TearDown();
        LTUser::setTradeToken(QString());
    }

    void tab(int index)
    {
        vc->leftBar->tapIdxBtnWithIdx(index);
        settle();
    }
    ViewController* window() const { return vc.get(); }
    using MainWindowPeerFixture::settle;
    using MainWindowPeerFixture::post;

    // Every text the open windows show, one a line.
    static QString shownEverywhere()
    {
        QString text;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible()) text += ShownTexts::within(top).join(u'\n') + u'\n';
        return text;
    }

    PeerTrading::Account* account = nullptr;
    qint64 clockMs = 1'790'000'000'000;
};

// A market order of the trading tab's panel, bought from the balance.
const Place kPanelOrder = [](OrderCredit& t) {
    t.tab(0);
    OrderSteps::panelMarketBuy(t.window());
    ASSERT_EQ(t.account->positions.size(), 1);
};

// A quick order, the one-click notice answered before, so the press orders at once.
const Place kQuickOrder = [](OrderCredit& t) {
    SettingWindow::setShowed_yjjy_kj(true);
    SettingWindow::setYjjy_kj(true);
    t.tab(1);
    OrderSteps::quickBuy(t.window());
};

// A master's published gold order copied from the strategy page's feed, in the new trade mode.
const Place kCopyOrder = [](OrderCredit& t) {
    OrderCredit::post(NFCK_ShowTacticsView);
    OrderCredit::post(NFCK_ShowCopyView);
    CopyView* feed = t.window()->tacticsView->followView;
    CopyCoItem* card = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        for (CopyCoItem* c : feed->cards())
            if (c->isVisible() && c->mo() && c->mo()->code == u"XAUUSD" && c->followBtn->isEnabled()) card = c;
        return card != nullptr;
    }, 15000)) << "no gold order in the feed";
    LTPublicData::sharedData().isNewTradeMode = true;
    card->followAction();
    // The window closes itself once the copy is placed: held by a guarded pointer.
    QPointer<CopyOrderWindow2> w = qobject_cast<CopyOrderWindow2*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("CopyOrderWindow2")));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w && w->pmo() && w->pmo()->code == u"XAUUSD" && w->curSpecs(); }, 15000));
    w->confirmView->createOrderAction(6);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !w || !w->isReq(); }, 15000));
    ASSERT_EQ(t.account->positions.size(), 1) << "the copy was not placed";
    ASSERT_NE(LTPublicData::sharedData().windowWithClass(QStringLiteral("OrderCopySuccessWindow")), nullptr);
};

class OrderCreditNotice : public OrderCredit, public ::testing::WithParamInterface<CreditCase> {};

// The fault: the broker named a credit of "0" in every order reply, and the screens, which show
// any credit named, told the trader "+$0 Credit – Credit added to your account".
TEST_P(OrderCreditNotice, ShowsTheCreditTheOrderGaveAndNoneOfNothing)
{
    const CreditCase& c = GetParam();
    // The broker gives the trader's orders a credit only where the case says so.
    if (*c.credit) account->createCredit = QString::fromLatin1(c.credit);
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    make(QSize(1600, 1000));
    settle();
    ASSERT_NO_FATAL_FAILURE(c.place(*this));
    settle();
    const QString screen = shownEverywhere();
    int shot = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            TestSupport::saveScreenshot(top, QStringLiteral("order_credit_%1_%2").arg(QLatin1String(c.name)).arg(shot++));
    const QString creditWord = lsk("LSK_3_25");
    if (*c.credit) {
        EXPECT_TRUE(screen.contains(QStringLiteral("+$%1").arg(QLatin1String(c.credit)))) << screen.toStdString();
    } else {
        EXPECT_FALSE(screen.contains(QStringLiteral("+$0"))) << screen.toStdString();
        EXPECT_FALSE(screen.contains(lsk("LSK_3_181"))) << screen.toStdString();
        EXPECT_FALSE(screen.contains(QStringLiteral("$ ") + creditWord)) << screen.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, OrderCreditNotice,
                         ::testing::Values(CreditCase{"PanelOrder", kPanelOrder, ""}, CreditCase{"PanelOrderGivingCredit", kPanelOrder, "1.5"},
                                           CreditCase{"QuickOrder", kQuickOrder, ""}, CreditCase{"CopyOrder", kCopyOrder, ""},
                                           CreditCase{"CopyOrderGivingCredit", kCopyOrder, "2"}),
                         [](const ::testing::TestParamInfo<CreditCase>& info) { return std::string(info.param.name); });

// The fault: the broker served every account a master voucher of "0.00", so the window of an order
// published for copying told the trader that followers could earn them "up to $0.00" in master
// vouchers, and the publish box offered "Master voucher: $0.00".
TEST_F(OrderCredit, APublishedOrderNamesTheMasterVoucherTheBrokerOffers)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    make(QSize(1600, 1000));
    settle();
    const QString voucher = PeerTrading::money(PeerOffers::kMasterVoucherCents);
    ASSERT_NE(voucher, QStringLiteral("0.00"));
    tab(0);
    OrderSteps::panelMarketBuy(vc.get());
    ASSERT_EQ(account->positions.size(), 1);
    // The window closes and deletes itself once the reason is shared: held by a guarded pointer.
    QPointer<QWidget> published;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        published = LTPublicData::sharedData().windowWithClass(QStringLiteral("CopySuccessWindow"));
        return published && published->isVisible();
    }, 15000)) << "the order was not published";
    settle();
    TestSupport::saveScreenshot(published, QStringLiteral("published_order_master_voucher"));
    const QStringList shown = ShownTexts::within(published);
    const QString tip = WQLanguage::localizedStr(QStringLiteral("LSK_9_6"), {voucher});
    EXPECT_TRUE(shown.contains(tip)) << shown.join(u'|').toStdString();
    EXPECT_FALSE(shown.join(u'\n').contains(QStringLiteral("$0.00"))) << shown.join(u'|').toStdString();

    // Sharing a reason closes the window and says on the main window that it was shared.
    auto* window = qobject_cast<CopySuccessWindow*>(published.data());
    ASSERT_NE(window, nullptr);
    window->reasonTxf->setText(QStringLiteral("EMA bounce"));
    QTest::mouseClick(window->shareBtn, Qt::LeftButton);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !published || !published->isVisible(); }, 15000)) << "the reason was not shared";
    EXPECT_EQ(lastParams(peer, QStringLiteral("api/trade/copyorder/update/reason")).value(u"reason").toString(), QStringLiteral("EMA bounce"));
    const QString said = lsk("LSK_9_31");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return ShownTexts::within(vc.get()).contains(said); }, 2000))
        << ShownTexts::within(vc.get()).join(u'|').toStdString();
    screenshot(QStringLiteral("published_order_reason_shared"));
    // The word stands whole inside the window, over everything else.
    QLabel* word = nullptr;
    for (QLabel* l : vc->window()->findChildren<QLabel*>())
        if (l->isVisible() && l->text() == said) word = l;
    ASSERT_NE(word, nullptr);
    const QRect inWindow(word->mapTo(vc->window(), QPoint(0, 0)), word->size());
    EXPECT_TRUE(vc->window()->rect().contains(inWindow));
    EXPECT_GE(word->width(), word->fontMetrics().horizontalAdvance(said));
}

// The fault: the credit window's usable credit added the part still to be activated, so it read
// $20.00 while the account panel's credit, the credit the account holds, read $12.50.
TEST_F(OrderCredit, ThePanelsCreditIsTheUsableCreditOfTheCreditWindow)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    make(QSize(1600, 1000));
    settle();
    const QString held = u'$' + PeerTrading::money(peer.ledger().activeCreditCents(kUser));
    AccountView* panel = vc->rightView->accountView();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panel->valueText(7) == held; }, 15000)) << panel->valueText(7).toStdString();
    EXPECT_TRUE(ShownTexts::within(panel).contains(held)) << ShownTexts::within(panel).join(u'|').toStdString();

    panel->showWalletWindow();
    WalletListView* list = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                for (WalletListView* l : top->findChildren<WalletListView*>())
                    if (l->useAmountLab && !l->useAmountLab->text().isEmpty()) list = l;
        return list != nullptr;
    }, 15000)) << "the credit window shows no usable credit";
    settle();
    QWidget* creditWindow = list->window();
    TestSupport::saveScreenshot(creditWindow, QStringLiteral("order_credit_window"));
    const QStringList shown = ShownTexts::within(creditWindow);
    ASSERT_TRUE(shown.contains(lsk("LSK_14_2"))) << shown.join(u'|').toStdString();
    EXPECT_EQ(list->useAmountLab->text().toStdString(), held.toStdString());
    EXPECT_TRUE(shown.contains(held)) << shown.join(u'|').toStdString();
    creditWindow->hide();
}

// The fault: the daily sign-in's credit was shown on the rewards page but never reached the
// account, so the panel's credit stayed as it was before the sign-in.
TEST_F(OrderCredit, TheDailySignInsCreditReachesThePanelsCredit)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    make(QSize(1600, 1000));
    settle();
    AccountView* panel = vc->rightView->accountView();
    ASSERT_NE(panel, nullptr);
    const qint64 before = peer.ledger().activeCreditCents(kUser);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panel->valueText(7) == u'$' + PeerTrading::money(before); }, 15000))
        << panel->valueText(7).toStdString();

    // The top bar's sign-in button opens the sign-in panel, which signs in by itself.
    QTest::mouseClick(vc->adminView, Qt::LeftButton, Qt::NoModifier, vc->adminView->checkInRect().center().toPoint());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.rewards().signedTodayOf(kUser); }, 15000)) << "no sign-in reached the broker";
    settle();
    const QString after = u'$' + PeerTrading::money(before + 50);
    EXPECT_EQ(u'$' + PeerTrading::money(peer.ledger().activeCreditCents(kUser)), after);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return panel->valueText(7) == after; }, 15000)) << panel->valueText(7).toStdString();
    TestSupport::saveScreenshot(panel, QStringLiteral("sign_in_credit_panel"));
    EXPECT_TRUE(ShownTexts::within(panel).contains(after)) << ShownTexts::within(panel).join(u'|').toStdString();
}

// The fault: the message centre listed the trading tab's opens and closes but no quick trade.
TEST_F(OrderCredit, AQuickTradeIsListedInTheMessageCentre)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    make(QSize(1600, 1000));
    settle();
    ASSERT_NO_FATAL_FAILURE(kQuickOrder(*this));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.trading().quickTrades(kUser).size() == 1; }, 15000)) << "no quick order placed";
    const QString id = peer.trading().quickTrades(kUser).first().id;

    vc->leftBar->tapIdxBtnWithIdx(5);
    MsgWindow* centre = MsgWindow::shown();
    ASSERT_TRUE(centre);
    centre->setCurIdx(1);
    MsgListView* trades = centre->tabView(1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !trades->requesting() && trades->count() == 1; }, 15000)) << "the quick trade is not listed";
    QWidget* row = trades->tableView()->rowViewAtRow(0);
    ASSERT_TRUE(row);
    TestSupport::spin(20);
    const QString shown = ShownTexts::within(row).join(u' ').simplified();
    EXPECT_TRUE(shown.contains(QStringLiteral("quick trade ") + id)) << shown.toStdString();
    EXPECT_FALSE(TestSupport::saveScreenshot(centre, QStringLiteral("quick_trade_message")).isEmpty());
    MsgWindow::shutWindow();
    TestSupport::spin(10);
}

TEST_F(OrderCredit, AfterAStopLossThePanelsBalanceIsTheStartLessTheCommissionPlusTheHistorysProfit)
{
    // The market moves on every reading of it, as between the ticks of a live one.
    peer.market().setClock([this] { return clockMs += 1000; });
    const qint64 start = account->balanceCents;
    const auto* gold = peer.market().product(QStringLiteral("XAUUSD"));
    const auto sold = peer.trading().open(*account, gold->id, QStringLiteral("1"), QStringLiteral("0.10"),
                                          QString::number(PeerTrading::kMinStopPips), QString(), false, false, QStringLiteral("50"));
    ASSERT_TRUE(sold.ok()) << sold.error.toStdString();
    for (int i = 0; i < 24 * 60 && !account->positions.isEmpty(); ++i) {
        clockMs += 60'000;
        peer.settleAccounts();
    }
    ASSERT_TRUE(account->positions.isEmpty()) << "the stop loss was not reached";
    ASSERT_EQ(account->history.size(), 1);
    const QJsonObject row = peer.trading().closedJson(account->history.first());
    EXPECT_EQ(row.value(u"closeType").toInt(), 2);
    const qint64 profit = PeerTrading::centsOf(row.value(u"profitLoss").toString()).value_or(0);
    const qint64 fee = PeerTrading::centsOf(row.value(u"fee").toString()).value_or(0);
    EXPECT_GT(fee, 0);
    const QString balance = u'$' + PeerTrading::money(start - fee + profit);

    WQLanguage::setLanguage(QStringLiteral("en-US"));
    make(QSize(1600, 1000));
    settle();
    AccountView* panel = vc->rightView->accountView();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panel->valueText(4) == balance; }, 15000))
        << panel->valueText(4).toStdString() << " for " << balance.toStdString();
    EXPECT_EQ(panel->valueText(2).toStdString(), balance.toStdString()) << "the equity of an account without positions";
    const QStringList shown = ShownTexts::within(panel);
    EXPECT_TRUE(shown.contains(balance)) << shown.join(u'|').toStdString();
    TestSupport::saveScreenshot(panel, QStringLiteral("account_balance_after_stop_loss"));
}

} // namespace
