// The quick order panel and its menus in the middle view, the account menu of the top bar and the
// compensation window: what is offered and selected, the geometry the user sees, and screenshots.
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerMarket.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/HoldHisMO.h"
#include "model/LTPublicData.h"
#include "model/ProductMO.h"
#include "model/WalletMo.h"
#include "model/QuotationMO.h"
#include "model/QuoteObserver.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Newbie.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/ChartBox_Q.h"
#include "quick/CreateOrderView_Q.h"
#include "quick/LeftView_Q.h"
#include "quick/MidView_Q.h"
#include "quick/QPublicData.h"
#include "quick/QuickCreditMO.h"
#include "quick/QuickDealView.h"
#include "quick/QuickWalletWindow.h"
#include "quick/SwithAccountMenu.h"
#include "quick/SwithAccountMenuItem.h"
#include "quick/TopView_Q.h"
#include "ui/TolTipButton.h"
#include "ui/LTBaseScView.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseMenu.h"
#include "ui/LTPushButton.h"

#include <QApplication>
#include <QTest>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>

#include <memory>

namespace {

// The same user is registered at the peer and logged in by SetUp, and the compensation test names
// it again when it asks the peer when this user's orders end.
const QString kQuickPanelViewsUser = QStringLiteral("u-quick-panel");
const QString kQuickPanelViewsToken = QStringLiteral("tok-quick-panel");

std::shared_ptr<ProductMO> quickPanelViewsProduct(const char* contract, QStringList amounts, const char* def)
{
    auto mo = std::make_shared<ProductMO>();
    mo->contract = contract;
    mo->excode = QStringLiteral("QORVEX");
    mo->sell = QStringLiteral("1.2345");
    mo->amounts = std::move(amounts);
    mo->defaultAmount = def;
    mo->profitRate = QStringLiteral("0.8");
    mo->calculatePoint = QStringLiteral("1");
    mo->pointStep = QStringLiteral("0.0001");
    mo->stopProfitPoint = QStringLiteral("100");
    mo->stopLossPoint = QStringLiteral("50");
    return mo;
}

// The server switches "option" (real) and "optionDemo" (demo) as the left bar stores them.
void offer(bool real, bool demo)
{
    // The switches are stored as the strings "1" and "0", not as booleans. They outlive the test
    // that sets them, so TearDown removes both keys.
    NSUserDefaults_LT::lt_setObj(real ? "1" : "0", QStringLiteral("option"));
    NSUserDefaults_LT::lt_setObj(demo ? "1" : "0", QStringLiteral("optionDemo"));
}

// A typ of 0 marks a real row and 1 a demo row, the same numbering as accountMenuType. The other
// texts are fixed, so rows differ only in kind and name.
QVariantMap row(int typ, const char* name)
{
    return {{"typ", typ}, {"accountTip", name}, {"investTip", "Stake"}, {"invest", "$1.00"}, {"priceTip", "Free"}, {"price", "$2.00"}};
}

class QuickPanelViews : public NetTest {
protected:
    // The base fixture comes first, and the peer must know the user before logIn uses the token.
    // The hub, the language, the theme and the tracked events are shared by the whole process, so
    // each is put into a known state here instead of relying on what the previous test left.
    void SetUp() override
    {
        NetTest::SetUp();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        hub().resetForTests();
        peer.trading().addUser(kQuickPanelViewsUser, kQuickPanelViewsToken);
        logIn(kQuickPanelViewsUser, kQuickPanelViewsToken);
        TrackManager::clearTrackedEvents();
        DayNightThemeManager::sharedData().changeTheme(true);
    }
    // Undoes the shared state a test may have touched, and runs after the test's own local objects
    // are destroyed. The base fixture is torn down last, once the views' shared data has been
    // reset.
    void TearDown() override
    {
        WindowCenter::clearOpened();
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("option"));
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("optionDemo"));
        LTPublicData::sharedData().accountInfo.reset();
        // Tests point this at widgets of their own, which no longer exist by now, so the pointer
        // must not reach the next test.
        LTPublicData::sharedData().keyWindow = nullptr;
        peer.trading().quick.compensateAmount.clear();
        hub().resetForTests();
        DayNightThemeManager::sharedData().changeTheme(true);
        TestSupport::spin(0);
        NetTest::TearDown();
    }
    static QPublicData& hub() { return QPublicData::sharedData(); }
    // Selects a product in two steps: the hub is updated first, so that an observer reading
    // selProductMO_Q during the post finds the new product. Callers check the panel straight
    // afterwards without waiting, so they rely on the notification being handled within the call.
    static void select(const std::shared_ptr<ProductMO>& mo)
    {
        hub().selProductMO_Q = mo;
        NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO_Q, QVariant::fromValue(mo));
    }
};

TEST_F(QuickPanelViews, TheDefaultStakeIsAppliedOnceAfterLoginAndThePositionCarriesOver)
{
    MidView_Q mid(QRectF(0, 0, 900, 700));
    CreateOrderView_Q* panel = mid.createOrderView();
    // shown is the stake text expected on the panel and kept is the list position expected in the
    // hub. The two are separate because a short list can show another entry than the remembered
    // position.
    struct Step { QStringList amounts; const char* def; const char* shown; qint64 kept; };
    const Step steps[] = {
        {{"10", "50", "100"}, "50", "$50", 1},       // the first default: the second of three
        {{"10", "50", "100"}, "100", "$50", 1},      // a later default changes nothing
        {{"5"}, "5", "$5", 1},                        // a shorter list shows its last stake, the position stays
        {{"20", "40", "60"}, "", "$40", 1},
    };
    // The steps share one panel and one hub, so their order matters. Step one finds "50" at
    // position 1 and sets userHasSetAmount. Step two would be position 2, but the flag is already
    // set. In step three position 1 lies past the only entry, so the last is shown while the hub
    // keeps 1. Step four uses that 1 again and shows $40.
    for (const Step& s : steps) {
        select(quickPanelViewsProduct("EURUSD", s.amounts, s.def));
        EXPECT_EQ(panel->selText(), QString::fromLatin1(s.shown)) << s.def;
        EXPECT_EQ(hub().amount_defIdx, s.kept) << s.def;
        EXPECT_TRUE(hub().userHasSetAmount);
    }
    // These figures belong to the last step: stake 40 at rate 0.8 gives 32.00, and the stop prices
    // are 1.2345 + 100 × 0.0001 and 1.2345 - 50 × 0.0001.
    EXPECT_EQ(panel->selPrice(), "40");
    EXPECT_EQ(panel->profitsText(), "+$32.00");
    EXPECT_EQ(panel->closeText(), "1.2445/1.2295");

    // Without any stake the panel shows none and orders nothing.
    select(quickPanelViewsProduct("EURUSD", {}, ""));
    EXPECT_TRUE(panel->selText().isEmpty());
    EXPECT_TRUE(panel->selPrice().isEmpty());
}

TEST_F(QuickPanelViews, ADefaultNotInTheListKeepsTheRememberedPosition)
{
    MidView_Q mid(QRectF(0, 0, 900, 700));
    // "70" matches neither stake, so the position left by the hub's reset stands and the first
    // entry shows. The flag stays false because no default was applied.
    select(quickPanelViewsProduct("EURUSD", {"10", "50"}, "70"));
    EXPECT_EQ(mid.createOrderView()->selText(), "$10");
    EXPECT_FALSE(hub().userHasSetAmount);
}

TEST_F(QuickPanelViews, TheAmountMenuOpensUnderItsButtonAndItsChoiceIsRemembered)
{
    MidView_Q mid(QRectF(0, 0, 900, 700));
    CreateOrderView_Q* panel = mid.createOrderView();
    select(quickPanelViewsProduct("EURUSD", {"10", "50", "100"}, "50"));
    // The panel sits centred on the chart's bottom edge.
    EXPECT_EQ(panel->geometry().center().x(), QRect(0, 0, 900, 700).center().x());
    // Both rectangles are in the middle view's coordinates, so they can be compared without
    // mapping.
    EXPECT_EQ(panel->geometry().bottom(), mid.chartBox()->geometry().bottom());
    panel->showPriceMenu();
    LTBaseMenu* menu = mid.priceMenu();
    ASSERT_FALSE(menu->isHidden());
    EXPECT_EQ(menu->datas.size(), 3);
    // The menu opens with the position the default stake set, "50" at index 1, already marked.
    EXPECT_EQ(menu->selIdx, 1);
    // The list is placed in the middle view while priceBtnRect is relative to the panel, so the
    // panel's own position has to be added. Vertically the list starts 6 pixels below the button.
    EXPECT_EQ(menu->listFrame().x(), panel->x() + panel->priceBtnRect().x());
    EXPECT_EQ(menu->listFrame().y(), panel->y() + panel->priceBtnRect().bottom() + 6);
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("19_1_1")));
    // One choice has three effects: the menu hides, the panel shows the new stake, and the hub
    // stores the position for the next product.
    menu->selectItem(2);
    EXPECT_TRUE(menu->isHidden());
    EXPECT_EQ(panel->selText(), "$100");
    EXPECT_EQ(hub().amount_defIdx, 2);
}

TEST_F(QuickPanelViews, ThePayTypeMenuOffersTheDemoBalanceOrTheFreeMarginAndTheVoucher)
{
    auto info = std::make_shared<AccountInfoMO>();
    info->freeMargin = QStringLiteral("1234.5");
    LTPublicData::sharedData().accountInfo = info;
    MidView_Q mid(QRectF(0, 0, 900, 700));
    CreateOrderView_Q* panel = mid.createOrderView();
    select(quickPanelViewsProduct("EURUSD", {"10"}, "10"));

    // 1 stands for the demo account and 0 for the real one. The type and the balance are set
    // before update_payTypeMenu, which builds the rows from them.
    hub().accountMenuType = 1;
    hub().simulation_balance = QStringLiteral("5000");
    mid.update_payTypeMenu();
    EXPECT_EQ(mid.payTypeMenuTitles().size(), 1) << "demo: one row, the demo balance";
    EXPECT_TRUE(panel->payTypeText().startsWith("$5000"));
    // A remembered position of 1 has no row in the one-row demo menu, so the panel must fall back
    // to row 0.
    hub().payType_defIdx = 1;
    mid.update_payTypeMenu();
    EXPECT_EQ(panel->selPayTypeIdx(), 0);

    // Opening it on the demo account leaves the voucher coach mark alone.
    NotificationCenter::defaultCenter().setRecording(true);
    panel->showPayTypeMenu();
    EXPECT_FALSE(NotificationCenter::defaultCenter().recordedNames().contains(NFCK_ShowHideMaskView));
    NotificationCenter::defaultCenter().setRecording(false);
    mid.hideMenu();

    // Real, voucher chosen, then no longer offered: the free margin shows and the choice is forgotten.
    hub().accountMenuType = 0;
    hub().creditConfigMo = QuickCreditMO::objWithDict(QVariantMap{{"creditAmt", "5"}, {"creditShowStatus", true}});
    // The voucher row takes its figure from the wallet's normalAmount: -2.5 becomes "-$2.50", with
    // the sign before the currency mark and two decimals, and the caption follows on a second
    // line.
    LTPublicData::sharedData().walletMo = WalletMo::objWithDict(QVariantMap{{"normalCredit", QVariantMap{{"normalAmount", "-2.5"}}}});
    mid.update_payTypeMenu();
    ASSERT_EQ(mid.payTypeMenuTitles().size(), 2) << "real: the free margin and the voucher";
    EXPECT_EQ(mid.payTypeMenuTitles().at(1).value<LTAttributedString>().string(), "-$2.50\nCredit balance");
    // TearDown does not reset walletMo, so the test clears it itself.
    LTPublicData::sharedData().walletMo = nullptr;
    // Choosing row 1 through the panel writes the choice to the hub, which gives the next step a
    // remembered voucher to forget.
    panel->configPayTypeMenuIdx(1, LTAttributedString(QStringLiteral("$5.00")));
    EXPECT_EQ(hub().payType_defIdx, 1);
    hub().creditConfigMo = QuickCreditMO::objWithDict(QVariantMap{{"creditAmt", "5"}, {"creditShowStatus", false}});
    // Position 1 is asked for although creditShowStatus is now false. The request ends at position
    // 0 in the hub as well as on the panel, so the hub does not keep a row that is no longer
    // there.
    mid.configPayTypeMenuIdx(1);
    EXPECT_EQ(hub().payType_defIdx, 0);
    // The menu's text for the free margin spans two lines, while the panel shows it on one, so the
    // line break is compared as a space.
    EXPECT_EQ(panel->payTypeText(), QString(info->freeMargin_abs().string()).replace(u'\n', u' '));
    mid.update_payTypeMenu();
    EXPECT_EQ(mid.payTypeMenu()->selIdx, 0);
}

TEST_F(QuickPanelViews, ExpandingPostsTheCoachMarksAndDraggingStaysInside)
{
    MidView_Q mid(QRectF(0, 0, 900, 700));
    CreateOrderView_Q* panel = mid.createOrderView();
    // Keeps name and number of each post in the order of arrival. It is declared before owner and
    // so outlives it, which matters because the observers hold a reference to it.
    std::vector<std::pair<QString, int>> posts;
    QObject owner;
    // name is captured by value: the list it refers to ends with the loop, while the observers are
    // called later.
    for (const QString& name : {NFCK_ShowHideMaskView, NFCK_ShowQuickMaskView})
        NotificationCenter::defaultCenter().addObserver(&owner, name, [&posts, name](const Notification& n) { posts.emplace_back(name, n.object.toInt()); });
    // The first call expands the panel from 60 to 120 pixels, the second folds it back.
    panel->showBigAction();
    EXPECT_EQ(panel->height(), 120);
    panel->showBigAction();
    EXPECT_EQ(panel->height(), 60);
    // The whole sequence over both calls is compared, so an extra, missing or reordered post fails
    // the test.
    const std::vector<std::pair<QString, int>> want{{NFCK_ShowHideMaskView, 25}, {NFCK_ShowQuickMaskView, 24}, {NFCK_ShowHideMaskView, 24}};
    EXPECT_EQ(posts, want);
    const QStringList events = TrackManager::trackedEvents();
    EXPECT_LT(events.indexOf("19_1_3"), events.indexOf("19_1_4"));

    // The first target lies beyond the top left corner and the second beyond the bottom right, so
    // both must be clamped. The last lies inside and is taken exactly; it comes last because the
    // position checks below depend on it.
    for (const QPointF& to : {QPointF(-80, -80), QPointF(5000, 5000), QPointF(300, 200)}) {
        panel->dragTo(to);
        EXPECT_TRUE(QRect(0, 0, 900, 700).contains(panel->geometry())) << to.x();
    }
    EXPECT_EQ(panel->pos(), QPoint(300, 200));
    // A panel still centred on the chart would shift by 10 pixels when the width drops from 900 to
    // 880, so an unchanged position shows that the drag took precedence.
    mid.resize(880, 690);
    EXPECT_EQ(panel->pos(), QPoint(300, 200)) << "a moved panel stays where the user put it";
}

TEST_F(QuickPanelViews, AQuoteOfTheSelectedProductMovesTheStopPricesOnly)
{
    MidView_Q mid(QRectF(0, 0, 900, 700));
    CreateOrderView_Q* panel = mid.createOrderView();
    select(quickPanelViewsProduct("EURUSD", {"10"}, "10"));
    auto other = std::make_shared<QuotationMO>();
    other->code = QStringLiteral("GOLD");
    other->sell = QStringLiteral("9.9999");
    // The code "GOLD" differs from the selected contract, so the stop prices remain those computed
    // from 1.2345.
    QuoteObserver::dispatch(other);
    EXPECT_EQ(panel->closeText(), "1.2445/1.2295");
    auto own = std::make_shared<QuotationMO>();
    own->code = QStringLiteral("EURUSD");
    own->sell = QStringLiteral("1.3000");
    // With the new price the stops become 1.3000 + 0.0100 = 1.3100 and 1.3000 - 0.0050 = 1.2950.
    // The quote is also written into the selected product itself, where other readers of the hub
    // see it.
    QuoteObserver::dispatch(own);
    EXPECT_EQ(panel->closeText(), "1.3100/1.2950");
    EXPECT_EQ(hub().selProductMO_Q->sell, "1.3000");
}

// ---------------------------------------------------------------- account menu

TEST_F(QuickPanelViews, AccountMenuRowsAndTheirButtons)
{
    QWidget host;
    host.resize(1200, 800);
    // deposit and topUp say whether rechargeBtn and customerBtn are expected to show; they follow
    // the real and demo switches. listH is 4 pixels plus 50 for a row, counted for two rows at
    // most: 4, 54, 104, and still 104 with three rows.
    struct Case { const char* name; bool real, demo; QVariantList rows; bool deposit, topUp; double listH; };
    const Case cases[] = {
        {"both", true, true, {row(0, "Real"), row(1, "Demo")}, true, true, 104},
        {"demo only", false, true, {row(1, "Demo")}, false, true, 54},
        {"real only", true, false, {row(0, "Real")}, true, false, 54},
        {"three", true, true, {row(0, "A"), row(1, "B"), row(1, "C")}, true, true, 104},
        {"none", false, false, {}, false, false, 4},
    };
    for (const Case& c : cases) {
        // The switches are stored before the menu is built, and a new menu is made for each case,
        // so nothing carries over from the previous one.
        offer(c.real, c.demo);
        SwithAccountMenu menu(&host);
        menu.configContentRect(QRectF(10, 40, 593, 0));
        menu.configDatas(c.rows);
        menu.show(true);
        EXPECT_EQ(menu.listFrame().height(), c.listH) << c.name;
        // The host is never shown, so isVisible would be false for both buttons. isVisibleTo asks
        // only whether the button would show if the menu did.
        EXPECT_EQ(menu.rechargeBtn()->isVisibleTo(&menu), c.deposit) << c.name;
        EXPECT_EQ(menu.customerBtn()->isVisibleTo(&menu), c.topUp) << c.name;
        // Without rows there is no row geometry to place a button against.
        if (c.rows.isEmpty()) continue;
        const QRectF r0 = menu.row(0)->geometry();
        // The top row carries the deposit button if the real account is offered; with the demo
        // account alone, its top-up button moves up to that row.
        LTPushButton* first = c.deposit ? menu.rechargeBtn() : menu.customerBtn();
        // The button is 96 by 24, ends 12 pixels before the row's right edge and starts 7 below
        // its top.
        EXPECT_EQ(menu.btnFrame(first), QRectF(r0.x() + r0.width() - 12 - 96, r0.top() + 7, 96, 24)) << c.name;
        if (c.rows.size() >= 2) {
            const QRectF r1 = menu.row(1)->geometry();
            // With two or more rows the top-up button belongs to the second, also in the three-row
            // case where the third row is a demo row too.
            EXPECT_EQ(menu.btnFrame(menu.customerBtn()), QRectF(r1.x() + r1.width() - 12 - 96, r1.top() + 7, 96, 24)) << c.name;
        }
    }
}

TEST_F(QuickPanelViews, AccountMenuPicksReportsAndClosesAndAPressOutsideOnlyCloses)
{
    offer(true, true);
    QWidget host;
    host.resize(1200, 800);
    SwithAccountMenu menu(&host);
    QList<qint64> reports;
    // Packs row and kind into one number: row 1 with typ 1 is reported as 1 × 10 + 1 = 11, so a
    // single value checks both.
    menu.menuItemBlock = [&](qint64 idx, const QVariantMap& dict) { reports << idx * 10 + dict.value("typ").toLongLong(); };
    menu.configContentRect(QRectF(10, 40, 593, 0));
    menu.configDatas({row(0, "Real"), row(1, "Demo")});
    menu.show(true);
    EXPECT_TRUE(hub().accountMenuShowing);
    // The list starts at (10, 40), so (5, 5) hits the menu beside it. The event is sent directly
    // because the host is not on screen.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), menu.mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &press);
    EXPECT_FALSE(menu.showing());
    EXPECT_FALSE(hub().accountMenuShowing);
    EXPECT_TRUE(reports.isEmpty());

    menu.show(true);
    SwithAccountMenuItem* demo = menu.row(1);
    QMouseEvent rowPress(QEvent::MouseButtonPress, QPointF(5, 5), demo->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The press goes to the row widget, which has to pass it on to the menu: exactly one report,
    // then the menu closes and the row stays selected.
    QCoreApplication::sendEvent(demo, &rowPress);
    EXPECT_EQ(reports, QList<qint64>{11});
    EXPECT_FALSE(menu.showing());
    EXPECT_TRUE(menu.row(1)->isSelected());

    // Hovering paints the hover colour; leaving restores the row's own.
    SwithAccountMenuItem* real = menu.row(0);
    // A colour set by hand can be told apart from the row's usual background.
    real->mouseColor = QColor(1, 2, 3);
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QCoreApplication::sendEvent(real, &enter);
    EXPECT_EQ(real->currentBG(), QColor(1, 2, 3));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(real, &leave);
    // The resting colour depends on selection: row 0 returns to bgColor, while row 1, picked
    // above, holds selColor.
    EXPECT_EQ(real->currentBG(), real->bgColor);
    EXPECT_EQ(menu.row(1)->currentBG(), menu.row(1)->selColor);
}

TEST_F(QuickPanelViews, AccountMenuNearTheBottomOpensUpward)
{
    QWidget host;
    host.resize(1200, 300);
    SwithAccountMenu menu(&host);
    menu.configContentRect(QRectF(10, 250, 593, 0));
    menu.configDatas({row(0, "Real"), row(1, "Demo")});
    // Opening downward would end at 250 + 104 = 354, past the host's 300 pixels, so the list ends
    // at the anchor and starts at 146.
    EXPECT_EQ(menu.listFrame().top(), 250 - 104);
}

TEST_F(QuickPanelViews, TheTopBarsMenuHighlightsTheKindInUseAndShowsItsFigures)
{
    offer(true, true);
    QWidget window;
    window.resize(1300, 800);
    // The menu becomes a child of the key window rather than of the 36-pixel bar, which leaves it
    // room to hang below. It has to be set before showMenu.
    LTPublicData::sharedData().keyWindow = &window;
    auto* bar = new TopView_Q(QRectF(0, 0, 1300, 36), &window);
    hub().simulation_balance = QStringLiteral("8000");
    hub().simulation_margin = QStringLiteral("-20");
    bar->setSelMenuIdx(1);
    bar->showMenu();
    SwithAccountMenu* menu = bar->accountMenu();
    ASSERT_TRUE(menu->showing());
    EXPECT_EQ(menu->parentWidget(), &window);
    EXPECT_GE(menu->listFrame().width(), 593) << "at least its usual width";
    ASSERT_NE(menu->row(1), nullptr);
    EXPECT_TRUE(menu->row(1)->isSelected());
    EXPECT_FALSE(menu->row(0)->isSelected());
    // The demo row takes its figures from the hub: the balance as "$8000", and the margin of -20
    // with the sign before the currency mark.
    EXPECT_EQ(menu->row(1)->priceText(), WQLanguage::ltLocalizedStr("LSK_13_5") + "  $8000");
    EXPECT_EQ(menu->row(1)->investText(), WQLanguage::ltLocalizedStr("LSK_13_4") + "  -$20");
    menu->selectItem(0);
    EXPECT_EQ(bar->selMenuIdx(), 0);
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("18_2_2")));
    // Since the menu's parent is the window, deleting the bar does not remove it through Qt's
    // ownership; the bar has to see to it. The window is still alive here, so a menu left behind
    // would be found.
    delete bar;
    EXPECT_TRUE(window.findChildren<SwithAccountMenu*>().isEmpty()) << "the menu goes with the bar";
}

TEST_F(QuickPanelViews, TheTopBarShowsEachAccountsFiguresInItsOwnOrder)
{
    offer(true, true);
    QWidget window;
    window.resize(1300, 800);
    LTPublicData::sharedData().keyWindow = &window;
    auto info = std::make_shared<AccountInfoMO>();
    info->freeMargin = QStringLiteral("9800.5");
    info->balance = QStringLiteral("10000");
    info->equity = QStringLiteral("10012.345");
    info->useMargin = QStringLiteral("200");
    info->marginRatio = QStringLiteral("5006.17");
    LTPublicData::sharedData().accountInfo = info;
    hub().simulation_balance = QStringLiteral("8000");
    hub().simulation_margin = QStringLiteral("20");
    hub().creditConfigMo = std::make_shared<QuickCreditMO>();
    hub().creditConfigMo->creditShowStatus = true;
    auto* bar = new TopView_Q(QRectF(0, 0, 1300, 36), &window);
    window.show();
    TestSupport::spin(0);
    const auto& t = DayNightThemeManager::sharedData();

    bar->setSelMenuIdx(0);
    ASSERT_TRUE(bar->creditShown()) << "real, with the voucher balance offered";
    // No wallet data is set, so the voucher balance reads as zero with two decimals.
    EXPECT_EQ(bar->creditText(), WQLanguage::ltLocalizedStr("LSK_3_249") + "  $0.00");
    EXPECT_EQ(bar->creditRect().left(), bar->balanceRect().right());
    // The figures are laid out from left to right, each placed by the right edge of the one
    // before. The voucher balance sits between balance and divider, so hiding it moves everything
    // after it to the left.
    EXPECT_EQ(bar->vlineRect().left(), bar->creditRect().right() + 9);
    EXPECT_EQ(bar->investRect().left(), bar->creditRect().right() + 27);
    EXPECT_EQ(bar->investCaptionColor(), t.Blue_Title());
    EXPECT_TRUE(bar->investText().startsWith(WQLanguage::ltLocalizedStr("LSK_13_4") + "  $"));
    EXPECT_TRUE(bar->summaryText().contains(WQLanguage::ltLocalizedStr("LSK_3_43")));
    // Money is rounded to two decimals: 10012.345 shows as 10012.35.
    EXPECT_TRUE(bar->summaryText().contains("$10012.35")) << bar->summaryText().toStdString();
    EXPECT_EQ(bar->scView()->geometry().left(), int(bar->investRect().right()));
    // QRect::right() is left + width - 1, hence the added 1. The scroll area fills the space
    // between the margin figure and the 36-pixel help button.
    EXPECT_EQ(bar->scView()->geometry().right() + 1, 1300 - 36);
    EXPECT_EQ(bar->descBtn()->geometry(), QRect(1300 - 36, 0, 36, 36));
    TestSupport::saveScreenshot(bar, QStringLiteral("quick_top_bar_real"));

    hub().creditConfigMo->creditShowStatus = false;
    // The config object is changed in place, and the reload makes the bar read it again and lay
    // itself out anew.
    bar->nfc_ReloadAccount();
    EXPECT_FALSE(bar->creditShown());
    EXPECT_EQ(bar->vlineRect().left(), bar->balanceRect().right() + 9);
    EXPECT_EQ(bar->investRect().left(), bar->vlineRect().right() + 12);

    bar->setSelMenuIdx(1);
    EXPECT_FALSE(bar->creditShown()) << "never on the demo account";
    EXPECT_EQ(bar->investCaptionColor(), QColor(0xFF, 0x76, 0x00));
    EXPECT_EQ(bar->investText(), WQLanguage::ltLocalizedStr("LSK_13_4") + "  $20");
    EXPECT_EQ(bar->investRect().left(), bar->balanceRect().right() + 27);
    EXPECT_TRUE(bar->summaryText().isEmpty());
    // The demo account has no summary, so its content shrinks to zero width instead of keeping the
    // real one's.
    EXPECT_EQ(bar->scView()->widget()->width(), 0);
    TestSupport::saveScreenshot(bar, QStringLiteral("quick_top_bar_demo"));

    // Only the title, the balance and the voucher balance open the account menu.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->investRect().center().toPoint());
    // hasAccountMenu is asked first because the bar may not have a menu yet.
    EXPECT_FALSE(bar->hasAccountMenu() && bar->accountMenu()->showing());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->balanceRect().center().toPoint());
    ASSERT_TRUE(bar->hasAccountMenu());
    EXPECT_TRUE(bar->accountMenu()->showing());
    bar->accountMenu()->shut();

    // A narrow bar scrolls the real summary sideways; a wide one shows no scroller.
    bar->setSelMenuIdx(0);
    EXPECT_EQ(bar->scView()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // At 1300 pixels the summary needs no scroller; at 700 the policy changes, and it does so on
    // resize alone, without a reload.
    bar->resize(700, 36);
    EXPECT_EQ(bar->scView()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    // Help and safety open their pages.
    WindowCenter::clearOpened();
    TrackManager::clearTrackedEvents();
    bar->descBtn()->click();
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("18_2_3")));
    EXPECT_EQ(bar->safeBtn()->tolTip, WQLanguage::ltLocalizedStr("LSK_3_138"));
    delete bar;
    LTPublicData::sharedData().accountInfo = nullptr;
}

// ---------------------------------------------------------------- compensation window

TEST_F(QuickPanelViews, TheCompensationWindowShowsTheOrderAndIsOnePerOrder)
{
    const QVariantMap order{{"id", "Q7"}, {"contract", "EURUSD"}, {"compensateStatus", true}, {"compensateAmount", "12.5"},
                            {"amount", "10"}, {"profitLoss", "-10.00"}, {"closePrice", "1.08500"}, {"fee", "0.10"}};
    WindowCenter::showQuickWalletWindow(order);
    // The second call for the same order must reuse the open window, which the count of visible
    // top-level windows checks.
    WindowCenter::showQuickWalletWindow(order);
    auto* w = qobject_cast<QuickWalletWindow*>(LTPublicData::sharedData().windowWithStringTag(QuickWalletWindow::tagFor("Q7")));
    ASSERT_NE(w, nullptr);
    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QuickWalletWindow*>(top) && top->isVisible()) ++windows;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(w->titleText(), WQLanguage::localizedStr("LSK_13_32", {"EURUSD", "12.5"}));
    EXPECT_EQ(w->creditText(), "$12.5 " + WQLanguage::ltLocalizedStr("LSK_3_25"));
    // Amount and fee are formatted with two decimals, the closing price is shown as delivered. The
    // trailing space is part of the amount's text.
    EXPECT_EQ(w->valueText(0), "$10.00 ");
    EXPECT_EQ(w->valueText(2), "1.08500");
    EXPECT_EQ(w->valueText(3), "$0.10");
    WQLanguage::setLanguage(QStringLiteral("de"));
    // The window rebuilds its texts on this call. The title is compared with the text looked up in
    // the language now set, so the check holds no German wording of its own.
    w->changeLanguage();
    EXPECT_EQ(w->titleText(), WQLanguage::localizedStr("LSK_13_32", {"EURUSD", "12.5"}));
    // The language is shared by the process, and the second window below is to be built in English
    // again.
    WQLanguage::setLanguage(QStringLiteral("en-US"));

    // An order without figures shows "$0" rather than an empty text or "$0.00".
    const QVariantMap bare{{"id", "Q8"}, {"contract", "GOLD"}, {"compensateStatus", true}};
    WindowCenter::showQuickWalletWindow(bare);
    auto* w2 = qobject_cast<QuickWalletWindow*>(LTPublicData::sharedData().windowWithStringTag(QuickWalletWindow::tagFor("Q8")));
    ASSERT_NE(w2, nullptr);
    EXPECT_EQ(w2->creditText(), "$0 " + WQLanguage::ltLocalizedStr("LSK_3_25"));
    EXPECT_EQ(w2->valueText(0), "$0 ");
    EXPECT_EQ(w2->valueText(3), "$0");
    w->hideAction();
    w2->hideAction();
    TestSupport::spin(0);
}

TEST_F(QuickPanelViews, ACompensatedOrderOpensOneWindowAndIsNotListedAgainOnceClosed)
{
    qint64 clock = 1'700'000'000'000;
    // The peer reads the local variable through this reference, so assigning to clock later moves
    // its time.
    peer.market().setClock([&clock] { return clock; });
    peer.trading().quick.compensateAmount = QStringLiteral("9.5");
    ASSERT_TRUE(completion([](LTResponseBlock f) {
        RequestCenter::reqOptionCreateOrder({{"contract", "EURUSD"}, {"type", 2}, {"simulation", true}, {"amount", "10"}}, f);
    }).success());
    // Moves the peer's time to when the user's orders have ended, so that the list request can
    // return the order just made as a finished one with compensation.
    clock = quickOrdersEndedMs(peer, kQuickPanelViewsUser);
    const QString show = QStringLiteral("api/option/notify/show");
    QuickDealView tab(QRectF(0, 0, 1400, 860));
    WindowCenter::clearOpened();
    tab.reqOptionNotifyList();
    ASSERT_TRUE(TestSupport::waitUntil([] { return WindowCenter::openedNames().contains("QuickWalletWindow"); }));
    // A QPointer turns null when the window is deleted, so it never refers to one that is gone.
    QPointer<QuickWalletWindow> w;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* q = qobject_cast<QuickWalletWindow*>(top); q && q->isVisible()) w = q;
    ASSERT_TRUE(w);
    EXPECT_EQ(w->data()->compensateAmount, "9.5");
    // Closed, the window is released: its order is read before.
    const QString orderId = w->data()->ID;
    w->hideAction();
    // Closing the window must send exactly one request, carrying the order's id, which tells the
    // server that this order has been seen.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().requestsTo(show).size() == 1; }));
    EXPECT_EQ(lastParams(peer, show).value("orderId").toVariant().toString(), orderId);
    TestSupport::spin(30);
    WindowCenter::clearOpened();
    // Counted before the second request, so that the wait below ends on the new request and not on
    // the earlier one.
    const int lists = int(peer.api().requestsTo(QStringLiteral("api/option/notify/list")).size());
    tab.reqOptionNotifyList();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().requestsTo(QStringLiteral("api/option/notify/list")).size() > lists; }));
    // The count only proves that the request arrived. The extra time lets the reply be handled,
    // since a window opened too late would otherwise go unnoticed.
    TestSupport::spin(100);
    EXPECT_FALSE(WindowCenter::openedNames().contains("QuickWalletWindow"));
    // The clock refers to a local variable, so it is taken from the peer before that variable
    // ends.
    peer.market().setClock(nullptr);
}

// ---------------------------------------------------------------- screenshots

TEST_F(QuickPanelViews, ScreenshotsOfThePanelTheMenusAndTheWindow)
{
    offer(true, true);
    auto& theme = DayNightThemeManager::sharedData();
    auto info = std::make_shared<AccountInfoMO>();
    info->freeMargin = QStringLiteral("1234.5");
    LTPublicData::sharedData().accountInfo = info;
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        QuickDealView tab(QRectF(0, 0, 1400, 860));
        tab.resize(1400, 860);
        // The account menu takes the key window as its parent, so this makes it appear inside the
        // tab and in the tab's screenshot.
        LTPublicData::sharedData().keyWindow = &tab;
        tab.configSubsFrame();
        tab.showView(true);
        // The left view's list arrives from the peer. Without it no product would be selected and
        // the panel would have no stake to show.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !tab.leftView()->datas().isEmpty(); }));
        tab.show();
        CreateOrderView_Q* panel = tab.midView()->createOrderView();
        ASSERT_FALSE(panel->selText().isEmpty());
        TestSupport::spin(300);
        const QString suffix = day ? "_day" : "_night";
        TestSupport::saveScreenshot(&tab, "quick_panel_collapsed" + suffix);
        panel->showBigAction();
        panel->showPriceMenu();
        TestSupport::saveScreenshot(&tab, "quick_panel_amount_menu" + suffix);
        // Closed before the next menu opens, so that each picture holds one menu.
        tab.midView()->hideMenu();
        panel->showPayTypeMenu();
        TestSupport::saveScreenshot(&tab, "quick_panel_paytype_menu" + suffix);
        tab.midView()->hideMenu();
        tab.topView()->showMenu();
        TestSupport::saveScreenshot(&tab, "quick_account_menu" + suffix);
        tab.topView()->accountMenu()->shut();
        tab.showView(false);

        WindowCenter::showQuickWalletWindow({{"id", "S1"}, {"contract", "EURUSD"}, {"compensateStatus", true}, {"compensateAmount", "12.5"},
                                             {"amount", "10"}, {"profitLoss", "-10.00"}, {"closePrice", "1.08500"}, {"fee", "0.10"}});
        auto* w = qobject_cast<QuickWalletWindow*>(LTPublicData::sharedData().windowWithStringTag(QuickWalletWindow::tagFor("S1")));
        ASSERT_NE(w, nullptr);
        TestSupport::saveScreenshot(w, "quick_wallet_window" + suffix);
        // Both passes use order S1 and an order has a single window, so the day window is closed
        // before the night pass opens its own.
        w->hideAction();
        // The tab is destroyed at the end of this pass, so the shared pointer is cleared while it
        // is still alive.
        LTPublicData::sharedData().keyWindow = nullptr;
        TestSupport::spin(0);
    }
}

} // namespace
