// Right clicks in the chart: the chart's context menu, which pane it addresses and what its
// choices do, and the small panel of a selected drawing.
#include "ChartViewTestUtil.h"

#include "foundation/Shorthands.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"
#include "PeerAccount.h"
#include "chart/drawing/DrawEditWindow.h"
#include "chart/drawing/DrawLineMo.h"
#include "chart/drawing/DrawLineView.h"
#include "chart/drawing/DrawNewWindow.h"
#include "chart/view/LTChartTool.h"
#include "chart/view/RightMouseMenu.h"
#include "chart/view/RightMouseView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/UserSetManger.h"
#include "net/TrackManager.h"
#include "platform/CurrentUser.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/TolTipButton.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace ChartViewTest;

namespace {

// Puts a chart in a plain window and drives its right-click code without real mouse events: tests
// call the chart's mouse handlers or the menu's item handlers, then read back the menu, the
// chart's fields, the opened windows and the tracked events. ClickHost sets the user and the
// shared root view before it builds the chart, then frames it, sets the pane count and loads bars.
// User and root view are process-wide, so the destructor clears them for the next test. The
// favourites test also runs against a network peer and waits for it between steps.
struct ClickHost {
    QWidget window;
    LTChartView* cv = nullptr;
    explicit ClickHost(uint style = 0, bool login = true, int panes = 2)
    {
        LTUser::setUserId(login ? QStringLiteral("u1") : QString());
        if (!login) CurrentUser::forgetUserId();
        UserSetManger::fristSettingLines();
        window.resize(1100, 700);
        LTPublicData::sharedData().rootView = &window;
        cv = new LTChartView(style, &window);
        cv->configFrame(QRectF(0, 0, 1000, 640));
        cv->changeNumberType(panes);
        install(*cv, bars(200));
    }
    // This body runs before the window member is destroyed, and the window deletes the chart as
    // its Qt child. The chart's own destructor therefore already finds no root view and no user.
    ~ClickHost()
    {
        LTPublicData::sharedData().rootView = nullptr;
        LTUser::setUserId(QString());
        CurrentUser::forgetUserId();
    }
    // Draws as a user would, with one press and release at each of two points, and returns the
    // newest drawing, or null when the clicks made none. Callers must check for null.
    DrawLineMoPtr selectedDrawing()
    {
        cv->drawWin()->setCurDrawType(31);
        cv->configStockDraw();
        for (const QPointF p : {QPointF(300, 100), QPointF(420, 160)}) {
            cv->mouseDown(p);
            cv->mouseUp(p, 1);
        }
        return cv->drawLineView()->drawInfos().isEmpty() ? nullptr : cv->drawLineView()->drawInfos().back();
    }
};


} // namespace

TEST(ChartRightClick, OpensOnlyLoggedInAndOnlyInTheMainChart)
{
    struct Case { uint style; bool login; bool opens; };
    // One passing case and one for each condition that fails: style 0 without a user, and style 2
    // with one.
    for (const Case c : {Case{0, true, true}, Case{0, false, false}, Case{2, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.style << c.login);
        ClickHost h(c.style, c.login);
        // Puts the crosshair up first, so that the check that the menu takes it down has something
        // to prove.
        h.cv->configMouseUp_CrossLine(QPointF(200, 120));
        h.cv->rightMouseDown(QPointF(200, 120));
        RightMouseView* menu = h.cv->rightMouseViewIfMade();
        // A refused click may leave the menu unmade, so the pointer is tested before its
        // visibility.
        EXPECT_EQ(menu && !menu->isHidden(), c.opens);
        if (c.opens) {
            EXPECT_EQ(menu->parentWidget(), &h.window);
            // The chart's frame starts at the window's origin, so the clicked chart point and the
            // menu's position have the same numbers.
            EXPECT_EQ(menu->rMenu()->pos(), QPoint(200, 120));
            EXPECT_FALSE(h.cv->showFlag_CL) << "the crosshair goes down";
        }
    }
}

TEST(ChartRightClick, OverASelectedDrawingItOpensTheDrawingsPanelInBothStyles)
{
    for (const uint style : {0u, 2u}) {
        SCOPED_TRACE(style);
        ClickHost h(style);
        const DrawLineMoPtr drawing = h.selectedDrawing();
        ASSERT_TRUE(drawing);
        ASSERT_TRUE(h.cv->editWinIfMade() && !h.cv->editWinIfMade()->isHidden());
        // This point lies on the straight line through the two drawn points: the slope is 60 / 120
        // = 0.5, and 100 + (500 - 300) * 0.5 = 200.
        h.cv->rightMouseDown(QPointF(500, 200));
        LTBaseView* panel = h.cv->drawRightMouseViewIfMade();
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->isHidden());
        EXPECT_EQ(panel->height(), 150);
        EXPECT_TRUE(!h.cv->rightMouseViewIfMade() || h.cv->rightMouseViewIfMade()->isHidden());
        QStringList titles;
        // The outer loop runs over the tags 900 to 903, so the titles come out in tag order
        // whatever order findChildren returns the buttons in.
        for (int k = 0; k < 4; ++k)
            for (auto* b : panel->findChildren<TolTipButton*>())
                if (b->property("aTag").toInt() == 900 + k) titles << b->title().trimmed();
        EXPECT_EQ(titles, (QStringList{lsk("LSK_2_193"), lsk("LSK_2_152"), lsk("LSK_2_55"), lsk("LSK_5_115")}));
        h.cv->drawRightMouseAction(901);
        EXPECT_TRUE(drawing->isLock);
        EXPECT_TRUE(panel->isHidden()) << "any choice closes the panel";
        // Opens the panel again after the lock. The earlier panel pointer is used again, and
        // button 901 must now carry the title LSK_2_153 in place of LSK_2_152.
        h.cv->rightMouseDown(QPointF(500, 200));
        for (auto* b : panel->findChildren<TolTipButton*>())
            if (b->property("aTag").toInt() == 901) { EXPECT_EQ(b->title().trimmed(), lsk("LSK_2_153")); }
        // The drawing is still locked here, so this also shows that a lock does not stop the
        // panel's delete.
        h.cv->drawRightMouseAction(903);
        EXPECT_TRUE(h.cv->drawLineView()->drawInfos().isEmpty()) << "delete removes the drawing";
    }
}

TEST(ChartRightClick, ThePaneUnderThePointerIsAddressed)
{
    struct Case { int panes; bool firstClosed; double y; int pane; };
    ClickHost probe;
    // The expected boundaries are measured on a chart with two sub panes, not written as
    // constants. The last point of the main pane is mainH - 1; mainH + 30 is already in pane 1.
    const double mainH = [&] { probe.cv->changeNumberType(2); return probe.cv->mainH; }();
    // Pane 0 is the main chart, 1 and 2 are the sub panes. The last two cases click the same spot
    // with one sub pane shown: it counts as pane 1, but as pane 2 once the first was closed, so
    // the index names the pane and not its position.
    for (const Case c : {Case{0, false, 500, 0}, Case{2, false, 100, 0}, Case{2, false, mainH - 1, 0}, Case{2, false, mainH + 30, 1},
                         Case{2, false, mainH + 73 + 30, 2}, Case{1, false, 600, 1}, Case{1, true, 600, 2}}) {
        SCOPED_TRACE(testing::Message() << c.panes << " y " << c.y);
        ClickHost h(0, true, 2);
        if (c.firstClosed) {
            // Closing needs both sub panes open, which is why the host starts with two and takes
            // the case's count only afterwards.
            h.cv->viceTool()->closeAction();
        }
        h.cv->changeNumberType(c.panes);
        EXPECT_EQ(h.cv->toolIdx(QPointF(200, c.y)), c.pane);
        h.cv->rightMouseDown(QPointF(200, c.y));
        // The chart and the menu each keep the pane index, and both must agree with toolIdx for
        // the same point.
        EXPECT_EQ(h.cv->rightMouseChartIdx, c.pane);
        EXPECT_EQ(h.cv->rightMouseViewIfMade()->chartIdx, c.pane);
    }
}

TEST(ChartRightClick, IndicatorSwitchAndSettingsAddressThePaneClicked)
{
    ClickHost h(0, true, 2);
    struct Case { int pane; int type; };
    for (const Case c : {Case{0, h.cv->mainTyp}, Case{1, h.cv->viceTyp}, Case{2, h.cv->viceTyp2}}) {
        SCOPED_TRACE(c.pane);
        // Sets the index a right click would have stored, so the choice is tested apart from the
        // hit test.
        h.cv->rightMouseChartIdx = c.pane;
        // The switch is compared with its earlier value, not with a fixed one. The second choice
        // puts it back, so the next pane and later tests start unchanged.
        const bool before = WindowCenter::StockSettingWindow_allEnableFlagWithType(c.type);
        h.cv->rmv_subItem(1, RightMouseView::Indicator);
        EXPECT_EQ(WindowCenter::StockSettingWindow_allEnableFlagWithType(c.type), !before);
        h.cv->rmv_subItem(1, RightMouseView::Indicator);
        EXPECT_EQ(WindowCenter::StockSettingWindow_allEnableFlagWithType(c.type), before);
    }
}

TEST(ChartRightClick, CountPeriodAndPriceChoicesGoThroughTheOwnerWhenItListens)
{
    ClickHost h;
    QList<int> counts, periods;
    h.cv->rmv_subItem(1, RightMouseView::ChartNum);
    EXPECT_EQ(h.cv->chartNum, 1) << "without an owner the chart changes itself";
    // From here on the chart only reports a choice. Choosing 2 reaches the callback, while
    // chartNum stays at the 1 set before.
    h.cv->rmMenuBlock_changeChartNum = [&](int n) { counts << n; };
    h.cv->rmMenuBlock_changeTimeInd = [&](int n) { periods << n; };
    h.cv->rmv_subItem(2, RightMouseView::ChartNum);
    h.cv->rmv_subItem(5, RightMouseView::Period);
    EXPECT_EQ(counts, (QList<int>{2}));
    EXPECT_EQ(periods, (QList<int>{5}));
    EXPECT_EQ(h.cv->chartNum, 1);
    // The price choice has no callback here and writes the shared flag itself; choosing 0 last
    // leaves that flag off for later tests.
    h.cv->rmv_subItem(1, RightMouseView::BuyPrice);
    EXPECT_TRUE(LTPublicData::sharedData().buyLineTyp);
    h.cv->rmv_subItem(0, RightMouseView::BuyPrice);
    EXPECT_FALSE(LTPublicData::sharedData().buyLineTyp);
}

TEST(ChartRightClick, OrderAndAlertItemsOpenTheirWindowsForTheProduct)
{
    ClickHost h;
    LTPublicData::sharedData().products.append(h.cv->mo);
    struct Opens { int item; const char* event; const char* window; };
    // New and pending orders open the same window, so only the tracked event, 1_24_18 or 1_24_19,
    // tells the two items apart.
    for (const Opens c : {Opens{RightMouseView::NewOrder, "1_24_18", "OrderWindow"}, Opens{RightMouseView::PendingOrder, "1_24_19", "OrderWindow"},
                          Opens{RightMouseView::Alerts, "1_24_17", "MarketAlertWindow"}}) {
        SCOPED_TRACE(c.item);
        // Emptied on each pass, so that last() can only be a window this item opened.
        WindowCenter::clearOpened();
        h.cv->rmv_mainItem(c.item);
        ASSERT_FALSE(WindowCenter::opened().isEmpty()) << c.window;
        EXPECT_EQ(WindowCenter::opened().last().name, QString::fromLatin1(c.window));
        EXPECT_EQ(WindowCenter::opened().last().args.value(QStringLiteral("code")).toString(), QStringLiteral("EURUSD"));
        EXPECT_TRUE(TrackManager::trackedEvents().contains(QString::fromLatin1(c.event)));
    }
    LTPublicData::sharedData().products.clear();
}

namespace {
// GoogleTest does not allow TEST and TEST_F in one suite, so the test that needs the network
// fixture gets a suite name of its own.
class ChartRightClickFavourites : public NetTest {};
} // namespace

TEST_F(ChartRightClickFavourites, AddingThenRemovingReachesTheBrokerAndTellsTheLists)
{
    logIn(QStringLiteral("u1"), QStringLiteral("t1"));
    peer.account()->favorites = {QStringLiteral("XAUUSD")};
    auto& hub = LTPublicData::sharedData();
    hub.favoriteProducts.clear();
    // Held by pointer because the chart has to be destroyed in the middle of the test.
    auto host = std::make_unique<ClickHost>();
    // GBPUSD is in neither the peer's list nor the emptied local one, so the first choice adds and
    // the second removes.
    host->cv->mo = product(QStringLiteral("GBPUSD"));
    auto& nc = NotificationCenter::defaultCenter();
    nc.setRecording(true);
    host->cv->rmv_mainItem(RightMouseView::Favorite);
    EXPECT_TRUE(nc.recordedNames().contains(NFCK_AddFavorite)) << "at once, before the broker answers";
    EXPECT_TRUE(hub.isFavoriteWithCode(QStringLiteral("GBPUSD")));
    // The add must have arrived before the removal is sent. Otherwise the last wait could succeed
    // simply because the peer had not yet heard of GBPUSD.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.account()->favoritesOf(QStringLiteral("u1")).contains(QStringLiteral("GBPUSD")); }));
    host->cv->rightMouseView()->show(true);
    EXPECT_EQ(host->cv->rightMouseView()->datas.value(RightMouseView::Favorite).toString(), lsk("LSK_2_41"));
    host->cv->rmv_mainItem(RightMouseView::Favorite);
    EXPECT_TRUE(nc.recordedNames().contains(NFCK_RemoveFavorite));
    EXPECT_FALSE(hub.isFavoriteWithCode(QStringLiteral("GBPUSD")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !peer.account()->favoritesOf(QStringLiteral("u1")).contains(QStringLiteral("GBPUSD")); }));
    nc.setRecording(false);
    // The tips come half a second later; a chart gone by then shows nothing and nothing breaks.
    host.reset();
    TestSupport::spin(600);
    hub.favoriteProducts.clear();
}

TEST(ChartRightClick, ScreenshotsOfTheMenuWithASubListInBothThemes)
{
    auto& theme = DayNightThemeManager::sharedData();
    const bool wasDay = theme.isDay();
    for (const bool day : {true, false}) {
        // The theme is shared, so it is set before the chart is built, and the earlier one is
        // restored after the loop.
        theme.setIsDay(day);
        ClickHost h;
        h.cv->changeThemeColor();
        h.window.show();
        h.cv->rightMouseDown(QPointF(300, 80));
        RightMouseView* menu = h.cv->rightMouseViewIfMade();
        ASSERT_TRUE(menu);
        menu->changeThemeColor();
        menu->menuEnter(RightMouseView::Period, true);
        // No reference picture is compared; an empty result means that no screenshot was saved.
        EXPECT_FALSE(TestSupport::saveScreenshot(&h.window, QStringLiteral("chart_right_menu_%1").arg(day ? QStringLiteral("day") : QStringLiteral("night"))).isEmpty());
    }
    theme.setIsDay(wasDay);
}
