// The chart's show-lines menu and display switches, and the teardown of a chart that is let go.
#include "ChartViewTestUtil.h"

#include "support/TestSupport.h"
#include "chart/drawing/DrawNewWindow.h"
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/view/CVShowLineMenu.h"
#include "chart/view/LTChartTool.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/UserSetManger.h"
#include "net/TrackManager.h"
#include "platform/CurrentUser.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

using namespace ChartViewTest;

namespace {

// A main window 1000 wide holding a chart of that style with bars, a user logged in.
struct LinesHost {
    QWidget window;
    // Not owned here: the window is its Qt parent and deletes it, after the destructor's body has
    // already cleared the user and the key window.
    LTChartView* cv = nullptr;
    explicit LinesHost(uint style = 0)
    {
        LTUser::setUserId(QStringLiteral("u1"));
        // Comes after the user ID is set, because the switches are stored per user; without the ID
        // the defaults would not land under the keys the tests read.
        UserSetManger::fristSettingLines();
        // Tests ask for exact event counts, so events left by an earlier test must go.
        TrackManager::clearTrackedEvents();
        // The zoom is shared data and outlives a chart, so each host starts again from 1.
        LTPublicData::sharedData().kline_scale = 1;
        window.resize(1000, 640);
        LTPublicData::sharedData().keyWindow = &window;
        cv = new LTChartView(style, &window);
        cv->configFrame(QRectF(0, 0, 1000, 600));
        install(*cv, bars(200));
    }
    ~LinesHost()
    {
        LTPublicData::sharedData().keyWindow = nullptr;
        LTUser::setUserId(QString());
        CurrentUser::forgetUserId();
    }
    // Counts occurrences instead of asking whether the event is there, so an action reported twice
    // fails a check for 1.
    int tracked(const char* event) const { return int(TrackManager::trackedEvents().count(QString::fromLatin1(event))); }
};

// Reads the stored switch, not the chart's own copy; tests compare both, since a choice has to
// update the two together.
bool flagOf(const char* key) { return UserSetManger::usm_getAddUserIdFlag(QString::fromLatin1(key)); }
qint64 idxOf(const char* key) { return UserSetManger::usm_getAddUserIdIdx(QString::fromLatin1(key)); }

} // namespace

TEST(ChartShowLines, NormalMenuOpensUnderTheButtonOrFurtherLeftNearTheRightEdge)
{
    struct Case { double x; double listX; bool left; };
    // The list is 135 wide and the window 1000. At 730 the list and a second one beside it just
    // fit, 730 + 2 * 135 = 1000; at 731 they would pass the edge by one. The list then moves left
    // to 731 + 18 - 135 = 614 and its sub lists open on the left.
    for (const Case c : {Case{100, 100, false}, Case{730, 730, false}, Case{731, 731 + 18 - 135, true}, Case{900, 900 + 18 - 135, true}}) {
        SCOPED_TRACE(c.x);
        LinesHost h;
        h.cv->showLineMenuAction_Normal(c.x, 40);
        CVShowLineMenu* menu = h.cv->showLineMenuIfMade();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->parentWidget(), &h.window);
        EXPECT_EQ(menu->geometry(), h.window.rect()) << "the menu covers the window, so a click outside closes it";
        EXPECT_DOUBLE_EQ(menu->listFrame().x(), c.listX);
        EXPECT_DOUBLE_EQ(menu->listFrame().y(), 63);
        EXPECT_DOUBLE_EQ(menu->listFrame().width(), 135);
        EXPECT_EQ(menu->showLeftSubs, c.left);
        EXPECT_EQ(menu->datas.size(), 7);
        EXPECT_FALSE(menu->isHidden());
    }
}

TEST(ChartShowLines, BeginnerMenuHasFourPlainRowsAndEndsAtTheButtonsRightEdge)
{
    LinesHost h(2);
    h.cv->showLineMenuAction(2, QPointF(500, 60));
    CVShowLineMenu* menu = h.cv->showLineMenuIfMade();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->datas.size(), 4);
    for (int i = 0; i < 4; ++i) { EXPECT_FALSE(menu->hasSubList(i)); }
    // Here the given point is the list's right end, not its left as in the normal menu, and the
    // list starts 5 below it instead of 23.
    EXPECT_DOUBLE_EQ(menu->listFrame().right(), 500);
    EXPECT_DOUBLE_EQ(menu->listFrame().y(), 65);
}

TEST(ChartShowLines, CrosshairChoiceStoresItsStyleAndTheThirdSwitchesItOff)
{
    struct Case { int sub; bool on; };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.sub);
        LinesHost h;
        // The crosshair has to be up beforehand, or the third choice would have nothing to take
        // down.
        h.cv->configMouseUp_CrossLine(QPointF(200, 120));
        ASSERT_TRUE(h.cv->showFlag_CL);
        // Calls the menu's own callback, which takes the row first and the choice second.
        h.cv->showLineMenu()->menuSubItemBlock(2, c.sub);
        EXPECT_EQ(idxOf("UDk_ShowCrossLineType"), c.sub);
        EXPECT_EQ(h.cv->flag_ShowCrossLineType, c.sub);
        // Style and on/off are stored under separate keys: choice 2 stores style 2 and also clears
        // the on/off value, while 0 and 1 set it.
        EXPECT_EQ(idxOf("UDk_ShowCrossLine") != 0, c.on);
        EXPECT_EQ(h.cv->flag_ShowCrossLine, c.on);
        EXPECT_EQ(h.cv->showFlag_CL, c.on) << "switching it off takes the crosshair down";
        if (!c.on) { EXPECT_TRUE(h.cv->crossHLine()->isHidden()); }
        EXPECT_EQ(h.tracked(c.on ? "1_26_3" : "1_26_4"), 1);
        // The two visible styles report an event of their own besides the one for switching on;
        // the off choice has none.
        if (c.sub < 2) { EXPECT_EQ(h.tracked(c.sub == 0 ? "1_26_13" : "1_26_14"), 1); }
    }
}

TEST(ChartShowLines, BarsAreASettingNotAToggle)
{
    LinesHost h;
    TrackManager::clearTrackedEvents();
    // The choice comes first and the row second, the reverse of menuSubItemBlock. Choosing bars
    // twice must leave them on, where a toggle would end up off, and both clicks are still
    // tracked.
    h.cv->clickShowLineMenuSubIdx(1, 1);
    h.cv->clickShowLineMenuSubIdx(1, 1);
    EXPECT_TRUE(flagOf("UDK_ShowBarLine"));
    EXPECT_TRUE(h.cv->showBarLine) << "the bars are redrawn as bars";
    EXPECT_EQ(h.tracked("1_26_12"), 2);
    h.cv->clickShowLineMenuSubIdx(0, 1);
    EXPECT_FALSE(flagOf("UDK_ShowBarLine"));
    EXPECT_FALSE(h.cv->showBarLine);
}

TEST(ChartShowLines, PriceTypeIsStoredUnderTheDoubledUserIdAndEveryChartIsTold)
{
    LinesHost h;
    auto& nc = NotificationCenter::defaultCenter();
    nc.setRecording(true);
    h.cv->clickShowLineMenuSubIdx(1, 0);
    EXPECT_TRUE(LTPublicData::sharedData().buyLineTyp);
    EXPECT_TRUE(h.cv->flag_BuyPrice);
    // Reads the store directly to pin the exact key, which ends in the user ID twice, u1 and u1.
    // Under any other key, choices already saved would not be found.
    EXPECT_TRUE(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("UDk_ShowBuyPrice_u1u1")).toBool());
    EXPECT_TRUE(nc.recordedNames().contains(NFCK_ChangeBuySellLine));
    // Besides testing the way back, this leaves the shared price flag off for later tests.
    h.cv->clickShowLineMenuSubIdx(0, 0);
    EXPECT_FALSE(LTPublicData::sharedData().buyLineTyp);
    nc.setRecording(false);
}

TEST(ChartShowLines, TopLevelRowsToggleTheirSwitchAndAnnounceItWithoutTheOtherStyleRepeatingIt)
{
    struct Case { uint style; int row; const char* key; const char* offEvent; };
    // The same switch sits in different rows: UDk_ShowHoldLine is row 3 in style 0 and row 1 in
    // style 2. In style 2 the crosshair is a plain toggle in row 0, without a list of styles.
    for (const Case c : {Case{0, 3, "UDk_ShowHoldLine", "1_26_6"}, Case{0, 4, "UDk_ShowRemindLine", "1_26_10"},
                         Case{0, 5, "UDk_ShowMainInd", "1_26_8"}, Case{2, 0, "UDk_ShowCrossLine", "1_26_4"},
                         Case{2, 1, "UDk_ShowHoldLine", "1_26_6"}, Case{2, 2, "UDk_ShowRemindLine", "1_26_10"},
                         Case{2, 3, "UDk_ShowMainInd", "1_26_8"}}) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " row " << c.row);
        LinesHost h(c.style);
        // A chart of the other style shares the stored switches and must not flip them back.
        LTChartView other(c.style == 0 ? 2 : 0);
        // The switches must start on, because each case expects the first click to turn its switch
        // off and to track the off event.
        ASSERT_TRUE(flagOf(c.key));
        auto& nc = NotificationCenter::defaultCenter();
        nc.setRecording(true);
        h.cv->configShowLineMenuDatas();
        h.cv->showLineMenu()->menuItemBlock(c.row, QString());
        // If the other chart also toggled on the announcement, the stored switch would go from on
        // to off and back to on, and this would fail.
        EXPECT_FALSE(flagOf(c.key));
        EXPECT_EQ(h.tracked(c.offEvent), 1);
        EXPECT_FALSE(h.cv->showLineMenu()->row(c.row)->checked) << "the mark follows at once";
        const auto it = std::find_if(nc.recorded().begin(), nc.recorded().end(), [](const Notification& n) { return n.name == NFCK_SetShowLines; });
        ASSERT_NE(it, nc.recorded().end());
        EXPECT_EQ(it->userInfo.value(QStringLiteral("idx")).toInt(), c.row);
        // A row number means nothing without the style: row 3 is the hold line in style 0 but the
        // main indicator in style 2. The announcement therefore has to carry both.
        EXPECT_EQ(it->userInfo.value(QStringLiteral("sender")).toUInt(), c.style);
        nc.setRecording(false);
        // The second click proves the way back and restores the stored switch for the next case.
        h.cv->showLineMenu()->menuItemBlock(c.row, QString());
        EXPECT_TRUE(flagOf(c.key));
    }
}

TEST(ChartShowLines, MainIndicatorOffHidesItsLayerAndCaptions)
{
    LinesHost h;
    ASSERT_TRUE(h.cv->mainLayer());
    ASSERT_FALSE(h.cv->mainLayer()->isHidden());
    h.cv->clickShowLineMenuIdx(5);
    EXPECT_FALSE(h.cv->flag_ShowMainInd);
    // The layer is fetched again after the click instead of being kept from before, and it must
    // still exist: switching off hides it and does not remove it.
    ASSERT_TRUE(h.cv->mainLayer());
    EXPECT_TRUE(h.cv->mainLayer()->isHidden());
    // This index tells the right-click choices which pane to act on, and the row must leave it at
    // the main pane.
    EXPECT_EQ(h.cv->rightMouseChartIdx, 0);
    h.cv->clickShowLineMenuIdx(5);
    EXPECT_FALSE(h.cv->mainLayer()->isHidden());
}

TEST(ChartShowLines, DrawingsRowShowsOrHidesEveryDrawingThroughThePalette)
{
    LinesHost h;
    auto& hub = LTPublicData::sharedData();
    // The flag is shared by all charts, so it is set before the rows are filled; the check mark is
    // taken from it at that moment.
    hub.canShowDrawLine = true;
    h.cv->configShowLineMenuDatas();
    EXPECT_TRUE(h.cv->showLineMenu()->row(6)->checked);
    h.cv->clickShowLineMenuIdx(6);
    EXPECT_FALSE(hub.canShowDrawLine);
    EXPECT_FALSE(h.cv->showLineMenu()->row(6)->checked);
    h.cv->clickShowLineMenuIdx(6);
    EXPECT_TRUE(hub.canShowDrawLine);
}

TEST(ChartShowLines, ALanguageChangeClosesTheMenu)
{
    LinesHost h;
    h.cv->showLineMenuAction_Normal(100, 40);
    ASSERT_FALSE(h.cv->showLineMenuIfMade()->isHidden());
    h.cv->changeLanguage();
    // The menu is hidden, not deleted, so the getter still returns it.
    EXPECT_TRUE(h.cv->showLineMenuIfMade()->isHidden());
}

TEST(ChartShowLines, ScreenshotsWithTheCrosshairSubListOpenInBothThemes)
{
    auto& theme = DayNightThemeManager::sharedData();
    const bool wasDay = theme.isDay();
    for (const bool day : {true, false}) {
        theme.setIsDay(day);
        LinesHost h;
        h.cv->changeThemeColor();
        h.window.show();
        h.cv->showLineMenuAction_Normal(600, 20);
        CVShowLineMenu* menu = h.cv->showLineMenuIfMade();
        menu->changeThemeColor();
        h.cv->configShowLineMenuDatas();
        // Stands in for the pointer entering the crosshair row, which opens its sub list without a
        // real mouse.
        menu->row(2)->mouseEntered();
        ASSERT_TRUE(menu->subMenuIfMade() && menu->subMenuIfMade()->isVisible());
        EXPECT_FALSE(TestSupport::saveScreenshot(&h.window, QStringLiteral("chart_show_lines_%1").arg(day ? QStringLiteral("day") : QStringLiteral("night"))).isEmpty());
    }
    theme.setIsDay(wasDay);
}

// ---------------------------------------------------------------- teardown

TEST(ChartTeardown, AClearedChartHasNoSubviewsAndIgnoresLaterEvents)
{
    auto host = std::make_unique<LinesHost>();
    LTChartView* cv = host->cv;
    cv->showLineMenuAction_Normal(100, 40);
    // The menu's parent is the window, so it is not among the chart's children checked below. A
    // QPointer turns null when the menu is deleted, which makes that deletion visible.
    QPointer<CVShowLineMenu> menu = cv->showLineMenuIfMade();
    cv->clearChart();
    EXPECT_FALSE(cv->showing());
    EXPECT_TRUE(cv->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
    // Objects released with deleteLater go only when their deferred-delete event is handled. No
    // event loop runs here, so those events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu.isNull()) << "the menu in the main window goes with the chart";
    auto& nc = NotificationCenter::defaultCenter();
    // These reach a chart that no longer has subviews. A handler still connected and using one of
    // them would crash here.
    for (const QString& name : {NFCK_Login, NFCK_Logout, NFCK_ChangeBuySellLine, NFCK_MeLanguageChange, NFCK_SetShowLines}) nc.post(name);
    cv->configFrame(QRectF(0, 0, 700, 400));
    cv->resize(640, 380);
    cv->configMO(product(QStringLiteral("XAUUSD")));
    // Showing cannot be switched on again after clearing; the check at the end expects it to be
    // still false.
    cv->setShowing(true);
    cv->changeThemeColor();
    EXPECT_FALSE(cv->showing());
    // Destroys the window and with it the cleared chart, so the destructor must cope with a
    // teardown that has already been done.
    host.reset();
}
