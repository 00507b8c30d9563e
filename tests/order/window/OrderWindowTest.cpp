// The order window: its layout in both trade modes, what the opener's setters reach, the tabs and
// the coach mark; and against the simulated broker the product loading, the preset price, one
// order per press on both tabs in both modes, the notifications that end each road, and closing
// the window while an order is on its way.
#include "support/CaseNames.h"
#include "support/CoachMarkCheck.h"
#include "support/Hub.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiReply.h"
#include "ApiServer.h"
#include "PeerMarket.h"
#include "PeerTrading.h"

#include "chart/view/LTChartHead.h"
#include "chart/view/LTChartView.h"
#include "chart/view/RightMouseView.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "order/components/LimitPriceView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketPayTypeView.h"
#include "order/window/CopyOrderPanel.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/panel/MarketCodeView.h"
#include "products/ChooseCodeView1.h"
#include "order/components/MarketStopView1.h"
#include "order/panel/CopyPubView.h"
#include "order/window/CopyLimitOrderNewView.h"
#include "order/window/CopyLimitOrderView.h"
#include "order/window/CopyMarketOrderNewView.h"
#include "order/window/CopyMarketOrderView.h"
#include "order/window/OrderWindow.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "net/TrackManager.h"
#include "order/components/RebateMo.h"
#include "ui/LTBaseView.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include <QApplication>
#include <QJsonArray>
#include <QPointer>
#include <QScrollArea>

#include <memory>

namespace {

// Drives the order window through its setters, tabs, bars and notifications, and checks its
// layout, its panels and the requests that reach a simulated broker. The fixture logs a user in,
// lends a root widget and an account record to the shared hub, and builds windows with make() or,
// with their product loaded, open(). Product overrides, margins and rights are mostly set before a
// window opens, since its panels work from them. Where timing matters, a test holds a broker path,
// acts, and then releases the held replies in a chosen order. A parameterised fixture on top runs
// the order roads for both modes and both tabs.
const QString kUser = QStringLiteral("u-orderwin-1");
const QString kToken = QStringLiteral("tok-orderwin-1");
const QString kBefore = QStringLiteral("api/trade/create/order/before");
const QString kAsk = QStringLiteral("api/trade/ask/price");
// The create path depends on mode and tab: V3 and V2 take market orders of the new and the old
// mode, the two entrust paths below take pending orders of the new and the old mode.
const QString kV3 = QStringLiteral("api/trade/positions/create/V3");
const QString kV2 = QStringLiteral("api/trade/positions/create/V2");
const QString kGdV2 = QStringLiteral("api/trade/entrust/create/v2");
const QString kGd = QStringLiteral("api/trade/entrust/create");
const QString kList = QStringLiteral("api/trade/product/list");


// Each test gets a fresh root widget, account record and list of windows. The hub, the
// notification centre and the list of opened windows are shared by the process, so whatever a test
// changes there has to be put back.
class OrderWindowLive : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        // The broker has to know the user and the token before the login uses them.
        peer.trading().addUser(kUser, kToken);
        logIn(kUser, kToken);
        account = peer.trading().accountOf(kUser);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // rely on an account. TearDown still runs then, possibly with no root made yet.
        ASSERT_NE(account, nullptr);
        root = std::make_unique<QWidget>();
        root->resize(1000, 700);
        // The hub gets a plain pointer while the fixture keeps ownership, so TearDown clears both
        // hub fields before it destroys the root.
        hub().rootView = root.get();
        hub().keyWindow = root.get();
        hub().pmoCache.clear();
        auto info = std::make_shared<AccountInfoMO>();
        info->freeMargin = QStringLiteral("10000");
        info->balance = QStringLiteral("10000");
        // Publishing is off unless a test turns it on. The hub shares this record, so a test can
        // change the margin or the right later through hub().accountInfo.
        info->canPubCopy = false;
        hub().accountInfo = info;
        WindowCenter::clearOpened();
    }
    void TearDown() override
    {
        // A window that has already deleted itself has left a null pointer here, so only the
        // remaining ones are deleted. This happens while the root and the account still exist.
        for (auto& w : windows)
            if (w) delete w.data();
        windows.clear();
        NotificationCenter::defaultCenter().setRecording(false);
        // Without this the prices and lot types one test sets could show up in the next. The
        // product cache is emptied below for the same reason.
        peer.market().clearProductInfoOverrides();
        hub().pmoCache.clear();
        hub().accountInfo.reset();
        hub().rootView = nullptr;
        hub().keyWindow = nullptr;
        hub().isNewTradeMode = false;
        root.reset();
        NetTest::TearDown();
    }
    OrderWindow* make(bool newMode)
    {
        // The window picks its panel classes for the mode while it is built, so the mode has to be
        // set before the constructor runs.
        hub().isNewTradeMode = newMode;
        auto* w = new OrderWindow(QRectF(0, 0, 720, 570));
        // The list keeps a weak pointer, so a window may go by itself during the test and is
        // otherwise deleted in TearDown.
        windows << w;
        return w;
    }
    // A window on the product with its panels loaded.
    OrderWindow* open(bool newMode, const QString& code = QStringLiteral("EURUSD"))
    {
        OrderWindow* w = make(newMode);
        w->setCode(code);
        w->showAction();
        // A lot type alone is not enough, as the panels may still hold the one of an earlier
        // product, so the code is compared too. EXPECT is used because the fatal ASSERT cannot
        // stand in a function that returns a value.
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            return w->marketPanel()->curSpecs() && w->limitPanel()->curSpecs() && w->marketPanel()->code() == code;
        }));
        return w;
    }
    int requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // Hides the test's own order windows first and then the other visible windows of the
    // application, such as the one shown after a published order, so that the next case starts
    // with none of them on screen.
    void closeShownWindows()
    {
        for (auto& w : windows)
            if (w && w->showing) w->hideAction();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<BaseWindow*>(top); b && b->isVisible() && !qobject_cast<OrderWindow*>(b)) b->hideAction();
    }
    // Gives the recorded names from the first appearance of the given one on, itself included, or
    // an empty list if it was not recorded. With A, B, C recorded, asking for B gives B, C.
    QStringList recordedAfter(const QString& first)
    {
        QStringList names = NotificationCenter::defaultCenter().recordedNames();
        const qsizetype at = names.indexOf(first);
        return at < 0 ? QStringList() : names.mid(at);
    }

    // Belongs to the simulated broker; the fixture only borrows it.
    PeerTrading::Account* account = nullptr;
    std::unique_ptr<QWidget> root;
    QList<QPointer<OrderWindow>> windows;
};

// ---------------------------------------------------------------- layout and setters

TEST_F(OrderWindowLive, LayoutOfBothTradeModes)
{
    struct Case { bool newMode; int barH; int scrollH; };
    // The numbers fill the container's 546 points: 32 above the scroll view, the scroll view, the
    // bar and 6 below it. 32 + 434 + 74 + 6 and 32 + 403 + 105 + 6 both give 546.
    for (const Case c : {Case{true, 74, 434}, Case{false, 105, 403}}) {
        OrderWindow* w = make(c.newMode);
        EXPECT_EQ(w->continerView->size(), QSize(720, 546)) << c.newMode;
        EXPECT_EQ(w->scrollView()->geometry(), QRect(0, 32, 248, c.scrollH));
        EXPECT_EQ(w->confirmView()->geometry(), QRect(0, 546 - 6 - c.barH, 248, c.barH));
        // The two bars lie on the same spot, and the chosen tab decides which of them shows.
        EXPECT_EQ(w->gdconfirmView()->geometry(), w->confirmView()->geometry());
        EXPECT_EQ(w->stockView()->geometry(), QRect(254, 8, 460, 536));
        EXPECT_EQ(w->marketBtn()->geometry(), QRect(24, 6, 100, 24));
        EXPECT_EQ(w->limitBtn()->geometry(), QRect(124, 6, 100, 24));
        EXPECT_EQ(w->marketPanel()->width(), 248);
        EXPECT_EQ(w->limitPanel()->width(), 240);
        // The mode is checked by the flag and by the panel classes, so a window that reports one
        // mode and builds the forms of the other is noticed.
        EXPECT_EQ(w->builtNewMode(), c.newMode);
        EXPECT_EQ(qobject_cast<CopyMarketOrderNewView*>(w->marketPanel()) != nullptr, c.newMode);
        EXPECT_EQ(qobject_cast<CopyLimitOrderView*>(w->limitPanel()) != nullptr, !c.newMode);
    }
}

TEST_F(OrderWindowLive, BuildingSendsItsEventOnlyInTheNewModeAndTheTabsFollowTheOpener)
{
    struct Case { bool newMode; int builtEvents; };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        // The event comes from the constructor, so the list has to be emptied before the window is
        // made.
        TrackManager::clearTrackedEvents();
        OrderWindow* w = make(c.newMode);
        EXPECT_EQ(TrackManager::trackedEvents().count(QStringLiteral("2_14_1")), c.builtEvents) << c.newMode;
        EXPECT_FALSE(w->selLimit());
        // The opener's setter switches the tab with no press on a button, and panel and confirm
        // bar have to change together.
        w->setIsGD(true);
        EXPECT_TRUE(w->selLimit());
        EXPECT_TRUE(w->limitPanel()->isVisibleTo(w));
        EXPECT_FALSE(w->marketPanel()->isVisibleTo(w));
        EXPECT_TRUE(w->gdconfirmView()->isVisibleTo(w));
        EXPECT_FALSE(w->confirmView()->isVisibleTo(w));
        EXPECT_TRUE(w->tabImageName().endsWith(QStringLiteral("tab_SelR_s"))) << w->tabImageName().toStdString();
        // A reused window showing the pending-order tab goes back to the market tab.
        w->setIsGD(false);
        EXPECT_FALSE(w->selLimit());
        EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("2_7_3")));
        EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("2_6_3")));
        // Switching tabs must not send the building event again: the count stays 1 in the new mode
        // and 0 in the old.
        EXPECT_EQ(TrackManager::trackedEvents().count(QStringLiteral("2_14_1")), c.builtEvents);
    }
}

TEST_F(OrderWindowLive, VietnameseTabsUseTheEightPointFontCurrentOrNot)
{
    WQLanguage::setLanguage(QStringLiteral("vi"));
    OrderWindow* w = make(true);
    // The pending-order tab comes second, so it is still the current one when the language changes
    // below.
    for (bool limit : {false, true}) {
        limit ? w->limitAction() : w->marketAction();
        EXPECT_EQ(w->marketBtn()->font().pixelSize(), 8);
        EXPECT_EQ(w->limitBtn()->font().pixelSize(), 8);
        EXPECT_FALSE(w->marketBtn()->font().bold());
    }
    // Back in English the current tab (the pending-order one, picked last) is bold again.
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    // The fonts are chosen again in this call, after the language is set; in the other order the
    // tabs would still be set up for Vietnamese.
    w->changeLanguage();
    EXPECT_FALSE(w->marketBtn()->font().bold());
    EXPECT_TRUE(w->limitBtn()->font().bold());
}

TEST_F(OrderWindowLive, DocumentViewEndsBelowTheShownPanelByThePublishRight)
{
    // Without the right to publish the document view leaves 68 points under the panel, with it 12.
    struct Case { bool canPub; int gap; };
    for (const Case c : {Case{true, 12}, Case{false, 68}}) {
        // The right is set before the window opens, so the panels are laid out for it from the
        // start.
        hub().accountInfo->canPubCopy = c.canPub;
        OrderWindow* w = open(true);
        for (bool limit : {false, true}) {
            limit ? w->limitAction() : w->marketAction();
            const CopyOrderPanel* shown = limit ? w->limitPanel() : w->marketPanel();
            // QRect::bottom() is the last row inside the rectangle, hence the + 1. A panel at 0
            // with height 500 has its bottom at 499, so the view is 512 high with the gap of 12.
            EXPECT_EQ(w->orderView()->height(), shown->geometry().bottom() + 1 + c.gap) << c.canPub << limit;
        }
    }
}

TEST_F(OrderWindowLive, VoucherSettingsReachOnlyTheMarketPanel)
{
    // The voucher settings are given to the window, which has to pass them on to the market panel
    // and leave the limit panel alone.
    OrderWindow* w = make(true);
    w->setLimit_contracts(QStringLiteral("EURUSD,GBPUSD"));
    w->setIsQuan(true);
    auto* market = qobject_cast<CopyMarketOrderNewView*>(w->marketPanel());
    ASSERT_NE(market, nullptr);
    EXPECT_TRUE(market->isQuan());
    // The limit panel offers no voucher: its payment row stays on the balance.
    ASSERT_NE(w->limitPanel()->payTypeView, nullptr);
    EXPECT_FALSE(w->limitPanel()->payTypeView->isQuan());
}

TEST_F(OrderWindowLive, TheScrollerLeavesThePanelsRightHandTextsClear)
{
    for (const bool newMode : {false, true}) {
        OrderWindow* w = open(newMode);
        for (const bool limit : {false, true}) {
            limit ? w->limitAction() : w->marketAction();
            // A short run of the event loop lets the tab change reach the layout before the width
            // is read.
            TestSupport::spin(50);
            // The panels keep a 12-point right margin; the scroller must fit inside it.
            EXPECT_GE(w->scrollView()->viewport()->width(), 248 - 12) << newMode << limit;
        }
    }
}

TEST_F(OrderWindowLive, ChartMenuCountAndPeriodGoThroughTheChartHeader)
{
    const QString countKey = QStringLiteral("UDK_SelectChart_Number_Newbie"), periodKey = QStringLiteral("UDK_CTInterval_SelIdx_Newbie");
    // The chart header writes its choice to the user defaults, which outlive the test, so the
    // earlier values are kept for the end.
    const QVariant countWas = NSUserDefaults_LT::lt_objFoKey(countKey), periodWas = NSUserDefaults_LT::lt_objFoKey(periodKey);
    OrderWindow* w = make(true);
    LTChartView* chart = w->stockView();
    ASSERT_NE(chart->chartHead(), nullptr);
    struct Case { int count; int period; };
    // Index 0 appears once as a count and once as a period, so a first entry taken for no choice
    // would be noticed.
    for (const Case c : {Case{1, 5}, Case{2, 0}, Case{0, 7}}) {
        SCOPED_TRACE(c.count);
        // The same index can mean a count or a period; the second argument says which menu it
        // comes from.
        chart->rmv_subItem(c.count, RightMouseView::ChartNum);
        chart->rmv_subItem(c.period, RightMouseView::Period);
        // The header marks and stores the choice, and the chart applies it back from there.
        EXPECT_EQ(chart->chartHead()->chartNum(), c.count);
        EXPECT_EQ(LTChartHead::currentChartNumType(2), c.count);
        EXPECT_EQ(chart->chartNum, c.count);
        EXPECT_EQ(chart->chartHead()->timeInd(), c.period);
        EXPECT_EQ(LTChartHead::currentTimeInd(2), c.period);
        EXPECT_EQ(chart->kLineTypeIdx, c.period);
    }
    // An invalid value means the key was not there before, so it is removed again instead of being
    // stored empty.
    auto restore = [](const QString& key, const QVariant& was) {
        if (was.isValid()) NSUserDefaults_LT::lt_setObj(was, key);
        else NSUserDefaults_LT::lt_removeObjFoKey(key);
    };
    restore(countKey, countWas);
    restore(periodKey, periodWas);
}

TEST_F(OrderWindowLive, CoachMarkPointsByTheTaskAndAnEmptyTextKeepsTheLastOne)
{
    // The link opens the window first, then asks for the mark.
    OrderWindow* w = open(true);
    struct Case { QVariantMap info; int type; };
    // The flag in the notification picks the mark: isGD gives 18, isQuan gives 19, and neither
    // gives 17. The plain order stands last because the check after the loop builds on its type.
    const Case cases[] = {
        {{{"taskName", "Place a pending order"}, {"isGD", true}}, 18},
        {{{"taskName", "Pay with a voucher"}, {"isQuan", true}}, 19},
        {{{"taskName", "Place an order"}}, 17},
    };
    for (const Case& c : cases) {
        NotificationCenter::defaultCenter().post(NFCK_Task_NewOrder, c.info);
        EXPECT_EQ(w->maskType(), c.type);
        EXPECT_EQ(w->maskText(), c.info.value("taskName").toString());
        // The pop-over is on screen in the window, at the pending-order tab, the payment or the confirm bar.
        QWidget* target = c.type == 18 ? static_cast<QWidget*>(w->limitBtn())
                        : c.type == 19 ? static_cast<QWidget*>(w->marketPanel()->payTypeView)
                                       : static_cast<QWidget*>(w->confirmView());
        ASSERT_NE(w->maskView(), nullptr);
        EXPECT_EQ(w->maskView()->typ, quint64(c.type));
        EXPECT_TRUE(coachMarkPointsAt(w->maskView(), target, c.info.value("taskName").toString())) << c.type;
        TestSupport::saveScreenshot(w, QStringLiteral("order_window_task_%1").arg(c.type));
    }
    // A weak pointer, so a pop-over deleted in the meantime compares as null and not as a stale
    // address.
    const QPointer<TaskMaskView> last = w->maskView();
    NotificationCenter::defaultCenter().post(NFCK_Task_NewOrder, QVariantMap{{"taskName", ""}, {"isGD", true}});
    // The isGD flag alone would lead to 18. The type stays 17 because the notification with the
    // empty text changes nothing.
    EXPECT_EQ(w->maskType(), 17);
    EXPECT_EQ(w->maskView(), last.data()) << "an empty task keeps the shown pop-over";
}

TEST_F(OrderWindowLive, NoDealConfigAppliesTheListedPricesOfATradableProduct)
{
    auto q = std::make_shared<QuotationMO>();
    q->code = QStringLiteral("NODEAL");
    q->sell = QStringLiteral("1.5");
    q->buy = QStringLiteral("1.6");
    q->tradeFlag = 1;
    // The product list belongs to the shared hub, so it is kept here and put back at the end of
    // the test.
    const auto saved = hub().products;
    hub().setProducts({q});
    OrderWindow* w = make(true);
    w->setCode(QStringLiteral("OTHER"));
    w->noDealConfig();  // not listed: nothing
    EXPECT_EQ(w->pmo(), nullptr);
    w->setCode(QStringLiteral("NODEAL"));
    // The test does not wait for the broker at this point, so the prices below come from the hub's
    // list.
    w->noDealConfig();
    ASSERT_NE(w->pmo(), nullptr);
    EXPECT_EQ(w->pmo()->sell, "1.5");
    EXPECT_EQ(w->pmo()->buy, "1.6");
    hub().setProducts(saved);
}

// ---------------------------------------------------------------- products against the broker

TEST_F(OrderWindowLive, StaleProductRepliesAreDropped)
{
    OrderWindow* w = make(true);
    // The panels start on the hub's product; those loads end before the window's own are held.
    if (hub().selProductMO) {
        // Both panels have to finish, otherwise a load of theirs would be held too and the count
        // of two below would not hold.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return w->marketPanel()->curSpecs() && w->limitPanel()->curSpecs(); }));
    }
    peer.api().holdPath(kList, true);
    w->setCode(QStringLiteral("EURUSD"));
    w->setCode(QStringLiteral("GBPUSD"));
    // With both loads waiting at the broker, the test alone decides which reply arrives first.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    // Ending the hold lets later requests through but leaves the two held ones waiting for
    // releaseHeld().
    peer.api().holdPath(kList, false);
    // The two loads may reach the broker in either order; held requests are numbered as they came.
    const auto asked = peer.api().requestsTo(kList);
    ASSERT_GE(asked.size(), 2);
    // Held requests count from 0. If the last one asked for GBPUSD, it is number 1 and the stale
    // one number 0; otherwise the other way round, so 1 - newer is the stale one in both cases.
    const int newer = asked.last().params.value("code").toString() == QStringLiteral("GBPUSD") ? 1 : 0;
    ASSERT_TRUE(peer.api().releaseHeld(newer));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->pmo() != nullptr; }));
    ASSERT_TRUE(peer.api().releaseHeld(1 - newer));
    // The late EURUSD reply gets time to arrive. Without the wait the checks could pass before it
    // had a chance to replace the product.
    TestSupport::spin(300);
    EXPECT_EQ(w->pmo()->code, "GBPUSD");
    EXPECT_EQ(w->marketPanel()->code(), "GBPUSD");
    EXPECT_EQ(w->limitPanel()->code(), "GBPUSD");
}

TEST_F(OrderWindowLive, APresetPriceIsKeptAlsoWhenTheProductComesLater)
{
    for (bool newMode : {true, false}) {
        // With the product of the first round still cached, the second round would have nothing to
        // wait for, and the late arrival would go untested.
        hub().pmoCache.clear();
        OrderWindow* w = make(newMode);
        peer.api().holdPath(kList, true);
        w->setCode(QStringLiteral("EURUSD"));
        // The price is set while the panel has no product yet, so it has to survive the proposal
        // made when the product comes.
        w->setGdPrice(QStringLiteral("1.23456"));
        w->setIsGD(true);
        w->showAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() >= 1; }));
        peer.api().holdPath(kList, false);
        // How many loads are held is not fixed, only that there is at least one, so the first
        // eight numbers are tried and the result is ignored.
        for (int i = 0; i < 8; ++i) peer.api().releaseHeld(i);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return w->limitPanel()->curSpecs() != nullptr; })) << newMode;
        TestSupport::spin(100);
        EXPECT_EQ(w->limitPanel()->limitPriceView()->priceTxf->text(), "1.23456") << newMode;
        // A same-side setter and a language change keep it.
        w->setIsSell(true);
        w->limitPanel()->changeLanguage();
        EXPECT_EQ(w->limitPanel()->limitPriceView()->priceTxf->text(), "1.23456") << newMode;
        // Another side proposes again.
        w->setIsSell(false);
        EXPECT_NE(w->limitPanel()->limitPriceView()->priceTxf->text(), "1.23456") << newMode;
        peer.api().clearRequests();
    }
}

TEST_F(OrderWindowLive, APanelPickLoadsTheProductForTheWholeWindowOnce)
{
    OrderWindow* w = open(true);
    // The loads made while opening are forgotten, so the count below covers the pick alone.
    peer.api().clearRequests();
    auto* market = w->marketPanel();
    market->codeView->setCode(QStringLiteral("GBPUSD"));
    market->chooseCode();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->code() == "GBPUSD" && w->limitPanel()->code() == "GBPUSD"; }));
    // A second load made by the other panel would show up during this wait.
    TestSupport::spin(200);
    // None is fine as well, since a product already in the cache needs no request; what must not
    // happen is one load for each panel.
    EXPECT_LE(requestsTo(kList), 1);
    EXPECT_EQ(w->pmo()->code, "GBPUSD");
}

// ---------------------------------------------------------------- proposals and figures

TEST_F(OrderWindowLive, LimitPanelsProposeTwentyPointsBeyondTheMarket)
{
    // The prices are fixed so that the proposals can be worked out by hand. The smallest offset,
    // 8, is above the usual one, 5, which lets the check of the offset field tell the two apart.
    peer.market().overrideProductInfo(QStringLiteral("EURUSD"),
                                      QJsonObject{{"sell", "1.23456"}, {"buy", "1.23466"}, {"pointStep", "0.00001"}, {"calculatePoint", 1},
                                                  {"entrustOffset", "5"}, {"entrustMinOffset", "8"}, {"buyRate", QJsonValue()}});
    struct Case { bool sell; const char* price; const char* rate; };
    for (bool newMode : {true, false}) {
        hub().pmoCache.clear();
        OrderWindow* w = open(newMode);
        // Twenty points of 0.00001 are 0.0002. A sell is proposed above the sell price, 1.23456 +
        // 0.0002 = 1.23476, and a buy below the buy price, 1.23466 - 0.0002 = 1.23446.
        for (const Case c : {Case{true, "1.23476", "50%"}, Case{false, "1.23446", "50%"}}) {
            w->setIsSell(c.sell);
            // The quote feed may have moved the product's prices: the proposal follows the record.
            const auto& pmo = w->limitPanel()->pmo();
            if (pmo->sell != "1.23456" || pmo->buy != "1.23466") continue;
            EXPECT_EQ(w->limitPanel()->limitPriceView()->priceTxf->text(), c.price) << newMode << c.sell;
        }
        // The field starts at the smallest offset allowed, 8, and not at the 5 of entrustOffset.
        EXPECT_EQ(w->limitPanel()->limitPriceView()->floatingTxf->text(), "8") << newMode;
        if (auto* limit = qobject_cast<CopyLimitOrderNewView*>(w->limitPanel())) {
            // The product comes with a null buyRate, and both forms of the new mode then show an
            // even share.
            EXPECT_TRUE(limit->rateText().contains("50%"));
            auto* market = qobject_cast<CopyMarketOrderNewView*>(w->marketPanel());
            EXPECT_TRUE(market->rateText().contains("50%"));
        }
        // Typing an offset below the minimum disables the bar.
        LimitPriceView* price = w->limitPanel()->limitPriceView();
        EXPECT_TRUE(w->gdconfirmView()->isEnable()) << newMode;
        price->floatingTxf->setText(QStringLiteral("7"));
        // The handler is called by hand after the text is set, so the bar is judged by the new
        // offset, 7, one below the limit of 8.
        price->textFieldDidChange(price->floatingTxf);
        EXPECT_FALSE(w->gdconfirmView()->isEnable()) << newMode;
    }
}

// The window's limit panels cut a new order's typed price to five decimals, whatever the product's
// own (the order panel's forms keep the product's).
TEST_F(OrderWindowLive, LimitPanelsCutATypedPriceToFiveDecimals)
{
    // Prices with two decimals show that the cut does not follow the product.
    peer.market().overrideProductInfo(QStringLiteral("XAUUSD"), QJsonObject{{"sell", "2350.10"}, {"buy", "2350.40"}});
    for (bool newMode : {true, false}) {
        hub().pmoCache.clear();
        OrderWindow* w = open(newMode, QStringLiteral("XAUUSD"));
        LimitPriceView* price = w->limitPanel()->limitPriceView();
        price->priceTxf->setText(QStringLiteral("2351.1234567"));
        price->controlTextDidChange(price->priceTxf);
        // The digits are cut, not rounded: 2351.1234567 would round to 2351.12346.
        EXPECT_EQ(price->priceTxf->text(), "2351.12345") << newMode;
        // The field and the price the view keeps must agree, or the form would show one price and
        // hold another.
        EXPECT_EQ(price->priceStr, "2351.12345") << newMode;
    }
}

TEST_F(OrderWindowLive, OldModeAmountsAndTheLotTypeByPriceOrFreeMargin)
{
    // Two lot types that differ only in id and price, so the choice between them can depend on
    // nothing but the price.
    QJsonArray specs;
    for (const auto& [id, price] : {std::pair{"s1", "100"}, std::pair{"s2", "200"}})
        specs.append(QJsonObject{{"id", id}, {"price", price}, {"sxf", "2"}, {"sxfDiscount", "0.5"}, {"yk", "1"},
                                 {"minSl", "5"}, {"maxSl", "5000"}, {"minSp", "5"}, {"maxSp", "5000"}});
    peer.market().overrideProductInfo(QStringLiteral("EURUSD"), QJsonObject{{"specs", specs}});
    // The margin is set before the window opens, because the lot type is chosen when the product
    // arrives.
    hub().accountInfo->freeMargin = QStringLiteral("120");
    OrderWindow* w = open(false);
    auto* market = qobject_cast<CopyMarketOrderView*>(w->marketPanel());
    auto* limit = qobject_cast<CopyLimitOrderView*>(w->limitPanel());
    ASSERT_TRUE(market && limit);
    // 120 of free margin covers the lot type priced 100 with its fee, not the one priced 200.
    EXPECT_EQ(market->curSpecs()->ID, "s1");
    EXPECT_EQ(limit->curSpecs()->ID, "s1");
    market->setLot(3);
    limit->setLot(3);
    // For 3 lots priced 100, the full fee is 3 x 2 = 6, the discount of 0.5 brings it to 3, and
    // the amount is 3 x 100 + 3 = 303. Both tabs have to reach the same figures.
    for (MarketConfirmView* bar : {w->confirmView(), w->gdconfirmView()}) {
        EXPECT_EQ(bar->amount().toString(), "303");
        EXPECT_EQ(bar->fee().toString(), "3");
        EXPECT_EQ(bar->allfee().toString(), "6");
    }
    market->setIsQuan(true);
    // Paying with a voucher drops the fee, which leaves 3 x 100 = 300.
    EXPECT_EQ(w->confirmView()->amount().toString(), "300");
    EXPECT_EQ(w->confirmView()->fee().toString(), "0");
    // A preset lot-type price picks that type; one that matches nothing falls back to free margin.
    w->setType(QStringLiteral("200"));
    EXPECT_EQ(market->curSpecs()->ID, "s2");
    EXPECT_EQ(limit->curSpecs()->ID, "s2");
    // The preset is used up once it has picked a lot type, so it does not decide a later choice.
    EXPECT_TRUE(w->marketPanel()->type().isEmpty());
    // No lot type costs 999, so the choice goes by the free margin of 120 again and leaves s2 for
    // s1.
    w->setType(QStringLiteral("999"));
    EXPECT_EQ(market->curSpecs()->ID, "s1");
}

TEST_F(OrderWindowLive, OldMarketPanelShowsOneRebateLinePerLotType)
{
    QJsonArray specs;
    for (const auto& [id, price] : {std::pair{"s1", "100"}, std::pair{"s2", "200"}})
        specs.append(QJsonObject{{"id", id}, {"price", price}, {"sxf", "2"}, {"yk", "1"}});
    peer.market().overrideProductInfo(QStringLiteral("EURUSD"), QJsonObject{{"specs", specs}});
    OrderWindow* w = open(false);
    auto* market = qobject_cast<CopyMarketOrderView*>(w->marketPanel());
    // open() waits for the lot types only, so the rebates need a wait of their own. Their rows
    // follow the lot types, 100 before 200.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return market->rebates().size() == 2; }));
    EXPECT_EQ(market->rebates().at(0)->price, "100");
    EXPECT_EQ(market->rebates().at(1)->price, "200");
    EXPECT_EQ(market->rebates().at(0)->rebate, "0.5");
}

// ---------------------------------------------------------------- orders against the broker

struct RoadCase {
    // The mode and the tab of the order; together they decide the create path and the
    // notifications expected at the end.
    bool newMode;
    bool limit;
    QString createPath;
    // In the order they must be posted. The first marks where the comparison starts, and the last
    // tells the tests that the road has ended.
    QStringList lastNotifications;
};

// The base is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second testing::Test base.
class OrderWindowRoads : public OrderWindowLive, public ::testing::WithParamInterface<RoadCase> {
protected:
    // Calls the action of the bar that belongs to the case's tab, with the bar's own type, so the
    // tests need no mouse events.
    void press(OrderWindow* w)
    {
        MarketConfirmView* bar = GetParam().limit ? w->gdconfirmView() : w->confirmView();
        bar->createOrderAction(bar->type());
    }
};

TEST_P(OrderWindowRoads, OneOrderPerDoublePressAndTheRoadEndsAsItShould)
{
    const RoadCase c = GetParam();
    OrderWindow* w = open(c.newMode);
    if (c.limit) w->limitAction();
    const QPointer<OrderWindow> guard(w);
    // Holding the pre-order check keeps the first press unfinished for as long as the second one
    // needs.
    peer.api().holdPath(kBefore, true);
    // Recording starts after the window is open, so the list holds no notifications from opening
    // it.
    NotificationCenter::defaultCenter().setRecording(true);
    press(w);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    press(w);  // during the pre-order check
    // A second check sent by mistake would reach the broker during this wait.
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo(kBefore), 1);
    peer.api().holdPath(kBefore, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(c.createPath) == 1; }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return NotificationCenter::defaultCenter().recordedNames().contains(c.lastNotifications.last()); }));
    // Time for a second order to arrive before the requests are counted again.
    TestSupport::spin(200);
    EXPECT_EQ(requestsTo(c.createPath), 1);
    const QStringList names = recordedAfter(c.lastNotifications.first());
    // Only the first names from that point on are compared, so other notifications may follow but
    // none may come in between.
    EXPECT_EQ(names.mid(0, c.lastNotifications.size()), c.lastNotifications);
    // The window hid on its own close notification and goes once the road has ended.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return guard.isNull(); }));
}

TEST_P(OrderWindowRoads, ClosingMidOrderStillEndsTheRoadAndLeavesANewerWindowOpen)
{
    const RoadCase c = GetParam();
    OrderWindow* first = open(c.newMode);
    if (c.limit) first->limitAction();
    const QPointer<OrderWindow> old(first);
    // This time the create request itself is held, so the window is closed after the pre-order
    // check, with the order already sent.
    peer.api().holdPath(c.createPath, true);
    NotificationCenter::defaultCenter().setRecording(true);
    press(first);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    first->hideAction();
    // A deletion put off to the event loop would happen here, which gives the next check its
    // meaning.
    TestSupport::spin(50);
    ASSERT_FALSE(old.isNull());  // kept while its order is on its way
    // Opened before the reply comes, so the close notification of the old order is posted while
    // this window is showing and must leave it alone.
    OrderWindow* newer = open(c.newMode);
    peer.api().holdPath(c.createPath, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return NotificationCenter::defaultCenter().recordedNames().contains(c.lastNotifications.last()); }));
    EXPECT_TRUE(newer->isVisible());
    EXPECT_TRUE(newer->showing);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return old.isNull(); }));
    // The loading view of the closed window's order must not stay on screen.
    EXPECT_EQ(NSView_SaveImg::findLoadingView(), nullptr);
}

// The two tabs end in a different order: a market order reloads the account before the window
// closes, a pending order closes the window before its list is reloaded.
INSTANTIATE_TEST_SUITE_P(BothModesBothTabs, OrderWindowRoads, ::testing::Values(
    RoadCase{true, false, kV3, {NFCK_ReloadAccountInfo, NFCK_CloseOrderWindow}},
    RoadCase{false, false, kV2, {NFCK_ReloadAccountInfo, NFCK_CloseOrderWindow}},
    RoadCase{true, true, kGdV2, {NFCK_CloseOrderWindow, NFCK_ReloadGDList}},
    RoadCase{false, true, kGd, {NFCK_CloseOrderWindow, NFCK_ReloadGDList}}), (TestSupport::CaseBy<&RoadCase::newMode, &RoadCase::limit, &RoadCase::createPath>()));

// ---------------------------------------------------------------- publishing

TEST_F(OrderWindowLive, PublishFieldsGoOnlyWhenTickedAndTheRuleStillHoldsAtSending)
{
    // For each tab: the box left ticked, the box unticked, and the right lost while the order is
    // on its way. Only the first of the three is published.
    struct Case { bool limit; bool untick; bool loseRight; bool published; };
    const Case cases[] = {{false, false, false, true}, {false, true, false, false}, {false, false, true, false},
                          {true, false, false, true},  {true, true, false, false},  {true, false, true, false}};
    for (const Case& c : cases) {
        // Set again for every case, since an earlier one may have taken the right away. The limit
        // of 0 lets the order's margin exceed it.
        hub().accountInfo->canPubCopy = true;
        hub().accountInfo->aCopyLimit = QStringLiteral("0");
        hub().pmoCache.clear();
        peer.api().clearRequests();
        OrderWindow* w = open(true);
        if (c.limit) w->limitAction();
        CopyOrderPanel* panel = c.limit ? w->limitPanel() : w->marketPanel();
        // The panel works out its publish box again, and with the right given the box starts
        // ticked.
        panel->checkPubView();
        ASSERT_NE(panel->pubView, nullptr);
        ASSERT_TRUE(panel->pubView->isSelect());
        if (c.untick) panel->pubView->tapCheeck();
        peer.api().holdPath(kBefore, true);
        MarketConfirmView* bar = c.limit ? w->gdconfirmView() : w->confirmView();
        bar->createOrderAction(bar->type());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
        // The right goes after the press but before the pre-order check is answered, so the create
        // request must go by the rule as it is then and not as it was at the press.
        if (c.loseRight) hub().accountInfo->canPubCopy = false;
        peer.api().holdPath(kBefore, false);
        // Held requests are numbered across the cases.
        for (int i = 0; i < 16; ++i) peer.api().releaseHeld(i);
        const QString path = c.limit ? kGdV2 : kV3;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(path) == 1; }));
        const QJsonObject body = lastParams(peer, path);
        // Unpublished orders leave the fields out altogether, so the check asks whether the key is
        // there and not for a zero.
        EXPECT_EQ(body.contains("copyIsSelf"), c.published) << c.limit << c.untick << c.loseRight;
        if (c.published) {
            EXPECT_EQ(body.value("copyIsSelf").toInt(), 1);
            EXPECT_EQ(body.value("copyId").toInt(), 0);
            EXPECT_EQ(body.value("isCopy").toInt(), 0);
            EXPECT_EQ(body.value("reason").toString(), "");
        } else {
            EXPECT_FALSE(body.contains("isCopy"));
            EXPECT_FALSE(body.contains("reason"));
        }
        // Sending never ticks the box.
        if (c.untick) {
            EXPECT_FALSE(panel->pubView->isSelect());
        }
        if (c.published) {
            // The result of the wait is not used here; the check after the branch reports a window
            // that did not open.
            TestSupport::waitUntil([&] { return WindowCenter::openedNames().contains("CopySuccessWindow"); });
        } else {
            // A success window opened by mistake gets time to appear before its absence is
            // checked.
            TestSupport::spin(200);
        }
        EXPECT_EQ(WindowCenter::openedNames().contains("CopySuccessWindow"), c.published);
        closeShownWindows();
        // The names of opened windows add up, so without this a published case would make the next
        // one find the success window.
        WindowCenter::clearOpened();
    }
}

TEST_F(OrderWindowLive, AMarginEqualToTheCopyLimitCannotPublish)
{
    hub().accountInfo->canPubCopy = true;
    OrderWindow* w = open(true);
    auto* market = qobject_cast<CopyMarketOrderNewView*>(w->marketPanel());
    ASSERT_NE(market, nullptr);
    // The limit is set to exactly the form's total, which is not enough: the total has to be above
    // it. A total of 21.75 would fail at a limit of 21.75 and pass at 21.74.
    hub().accountInfo->aCopyLimit = market->total().toString();
    market->checkPubView();
    EXPECT_FALSE(market->pubView->canPub());
    EXPECT_FALSE(market->pubView->isSelect());
    hub().accountInfo->aCopyLimit = (market->total() - Decimal::fromString(QStringLiteral("0.01"))).toString();
    // The right is worked out only when asked for, so the panel is told again after the limit
    // changes. The box is then ticked again without a tap.
    market->checkPubView();
    EXPECT_TRUE(market->pubView->canPub());
    EXPECT_TRUE(market->pubView->isSelect());
}

// ---------------------------------------------------------------- screenshots

TEST_F(OrderWindowLive, Pictures_WindowScreenshotsBothModesBothTabsBothThemes)
{
    // With the right to publish and a limit of 0, the panels are drawn in the state that allows
    // publishing.
    hub().accountInfo->canPubCopy = true;
    hub().accountInfo->aCopyLimit = QStringLiteral("0");
    for (bool newMode : {true, false}) {
        OrderWindow* w = open(newMode);
        for (bool limit : {false, true}) {
            limit ? w->limitAction() : w->marketAction();
            for (bool day : {true, false}) {
                DayNightThemeManager::sharedData().setIsDay(day);
                // Setting the theme comes first, and the notification then makes the views that
                // are already built take it over.
                NotificationCenter::defaultCenter().post(NFCK_ThemeChage);
                TestSupport::spin(100);
                // Two modes, two tabs and two themes give eight pictures, with names such as
                // orderwindow-new-limit-night.
                TestSupport::saveScreenshot(w, QStringLiteral("orderwindow-%1-%2-%3")
                                                   .arg(newMode ? "new" : "old", limit ? "limit" : "market", day ? "day" : "night"));
            }
        }
        // The theme is shared by the process, so each round leaves it on day, and the tests that
        // follow do not start at night.
        DayNightThemeManager::sharedData().setIsDay(true);
        NotificationCenter::defaultCenter().post(NFCK_ThemeChage);
    }
}

} // namespace
