/*
 * Checks what the price pane and the two sub panes show: the indicator layer drawn, the header
 * caption, the value tips and the axis line colour. Most tests get a ready chart from paneChart,
 * change it through a header's menu or changeNumberType, and compare it with texts computed from
 * the chart's own draw model. The switch for the price pane's overlay is a stored setting that
 * outlives a chart, so paneChart turns it on each time, and the test that needs it off builds its
 * chart by hand.
 */
#include "ChartViewTestUtil.h"

#include "chart/kline/LTCRLayer.h"
#include "chart/kline/LTMACDLayer.h"
#include "chart/kline/LTRSILayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/LTChartTool.h"
#include "foundation/DayNightThemeManager.h"
#include "model/UserSetManger.h"
#include "support/TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace ChartViewTest;

namespace {

// The overlay switch is stored before the chart exists, and the pane count and frame are set
// before the bars are installed, so the bars arrive in a finished layout. The caller owns the
// chart.
std::unique_ptr<LTChartView> paneChart(int panes)
{
    UserSetManger::usm_setAddUserId(QStringLiteral("UDk_ShowMainInd"), true);
    auto cv = std::make_unique<LTChartView>(0);
    cv->getLinesSeting();
    cv->changeNumberType(panes);
    cv->configFrame(QRectF(0, 0, 600, 400));
    install(*cv, bars(300));
    return cv;
}

// True only when the layer's dynamic type is Layer or derives from it. An empty pointer gives
// false, so a missing layer fails the expectation instead of crashing.
template <class Layer>
bool is(const std::shared_ptr<LTBaseLineLayer>& layer) { return dynamic_cast<Layer*>(layer.get()) != nullptr; }

} // namespace

TEST(ChartPanes, HeadersCaptionTheNewestVisibleBar)
{
    auto cv = paneChart(2);
    // The last entry of the display list is the newest bar on screen. The captions are computed
    // from it with the starting choices: 101 for the price pane, 200 and 202 for the sub panes.
    const auto& last = cv->drawMO()->currentDisplayList.back();
    EXPECT_EQ(cv->mainTool()->tipString(), last->mainTipText(101).string());
    EXPECT_EQ(cv->viceTool()->tipString(), last->viceTipText(200)->string());
    EXPECT_EQ(cv->viceTool2()->tipString(), last->viceTipText(202)->string());
    EXPECT_FALSE(cv->mainTool()->hideTip);
}

TEST(ChartPanes, OverlaySwitchedOffIsBuiltHiddenAndItsHeaderShowsNoCaption)
{
    UserSetManger::usm_setAddUserId(QStringLiteral("UDk_ShowMainInd"), false);
    auto cv = std::make_unique<LTChartView>(0);
    cv->configFrame(QRectF(0, 0, 600, 400));
    install(*cv, bars(300));
    // Switching the overlay off hides the layer but does not skip building it, so code that uses
    // mainLayer() still finds an object.
    ASSERT_NE(cv->mainLayer(), nullptr);
    EXPECT_TRUE(cv->mainLayer()->isHidden());
    EXPECT_TRUE(cv->mainTool()->hideTip);
}

TEST(ChartPanes, PickingTheNinthEntryDrawsCr)
{
    auto cv = paneChart(2);
    // The menu index counts from 0 and is added to the tag base: entry 8 is the ninth and becomes
    // 200 + 8 = 208. The second pane must keep its own indicator.
    cv->viceTool()->configMenu(8);
    EXPECT_EQ(cv->viceTool()->curType, 208);
    EXPECT_EQ(cv->viceTyp, 208);
    EXPECT_TRUE(is<LTCRLayer>(cv->viceLayer()));
    EXPECT_TRUE(is<LTRSILayer>(cv->viceLayer2()));
}

TEST(ChartPanes, SinglePaneAfterTheFirstWasClosedDrawsTheSecondPanesChoice)
{
    auto cv = paneChart(2);
    cv->viceTool2()->configMenu(8);   // the second pane shows CR, the first MACD
    // closeViceIdx tells which sub pane was closed, 2 for the first and 3 for the second. It is
    // set before changeNumberType, which uses it to pick the header that survives.
    cv->closeViceIdx = 2;
    cv->changeNumberType(1);
    EXPECT_TRUE(cv->viceTool2()->isVisibleTo(cv.get()));
    EXPECT_FALSE(cv->viceTool()->isVisibleTo(cv.get()));
    // The remaining pane is drawn by viceLayer() in viceRect although its indicator was chosen in
    // the second pane. Captions and value tips must follow that choice, 208, and not viceTyp,
    // which stays 200.
    EXPECT_TRUE(is<LTCRLayer>(cv->viceLayer()));
    EXPECT_EQ(cv->viceLayer()->frame(), cv->viceRect);
    EXPECT_EQ(cv->viceTyp, 200);      // the first pane's choice is kept
    const auto& last = cv->drawMO()->currentDisplayList.back();
    EXPECT_EQ(cv->viceTool2()->tipString(), last->viceTipText(208)->string());
    EXPECT_EQ(cv->viceTipTexts(1).front(), cv->drawMO()->viceMaxText(208));

    // Closing the second pane instead leaves the first pane's header and indicator.
    cv->closeViceIdx = 3;
    cv->changeNumberType(1);
    EXPECT_TRUE(cv->viceTool()->isVisibleTo(cv.get()));
    EXPECT_TRUE(is<LTMACDLayer>(cv->viceLayer()));
}

TEST(ChartPanes, ValueTipsShowOnlyBesideShownSubPanes)
{
    auto cv = paneChart(2);
    ASSERT_TRUE(cv->priceViewVice(1)->isVisibleTo(cv.get()));
    ASSERT_TRUE(cv->priceViewVice(2)->isVisibleTo(cv.get()));
    // A tip is 60 wide and ends at the chart's right edge, 600 - 60 = 540. It starts 18 + 4 points
    // below its pane's top, so the panes at 254 and 327 give 276 and 349.
    EXPECT_EQ(QRectF(cv->priceViewVice(1)->geometry()), QRectF(540, 254 + 18 + 4, 60, 45));
    EXPECT_EQ(QRectF(cv->priceViewVice(2)->geometry()), QRectF(540, 327 + 18 + 4, 60, 45));
    const QStringList macd = cv->viceTipTexts(1);
    EXPECT_EQ(macd, (QStringList{cv->drawMO()->viceMaxText(200), cv->drawMO()->viceMidText(200), cv->drawMO()->viceMinText(200)}));
    EXPECT_FALSE(macd.front().isEmpty());
    cv->changeNumberType(0);
    EXPECT_FALSE(cv->priceViewVice(1)->isVisibleTo(cv.get()));
    EXPECT_FALSE(cv->priceViewVice(2)->isVisibleTo(cv.get()));
}

TEST(ChartPanes, EmptyChartHidesEveryCaption)
{
    auto cv = paneChart(2);
    // The empty list replaces 300 bars already shown, so captions that were visible have to
    // disappear again.
    install(*cv, {});
    EXPECT_TRUE(cv->mainTool()->hideTip);
    EXPECT_TRUE(cv->viceTool()->hideTip);
    EXPECT_TRUE(cv->viceTool2()->hideTip);
}

// The left edge of each sub pane's axis takes the new theme's line colour on a theme change, as a
// person sees it in the chart's picture.
TEST(ChartPanes, SubPaneAxisLinesTakeTheThemesLineColour)
{
    auto& theme = DayNightThemeManager::sharedData();
    // The chart is built in the day theme and the loop begins with night, so each pass is a real
    // change of colours and not a repeat of the current one.
    theme.changeTheme(true);
    auto cv = paneChart(2);
    cv->resize(600, 400);
    for (bool day : {false, true}) {
        theme.changeTheme(day);
        cv->changeThemeColor();
        const QImage shown = cv->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal dpr = shown.devicePixelRatio();
        for (int pane = 1; pane <= 2; ++pane) {
            QWidget* axis = cv->priceViewVice(pane);
            auto* line = axis->findChild<QWidget*>(pane == 1 ? QStringLiteral("pvvLine") : QStringLiteral("pvvLine2"));
            ASSERT_TRUE(line) << pane;
            // The point is the line's left edge at half height, in chart coordinates. Multiplying
            // by the device pixel ratio turns it into an image pixel; without that a high-density
            // screen would sample the wrong spot.
            const QPoint at = line->mapTo(cv.get(), QPoint(0, line->height() / 2)) * dpr;
            EXPECT_EQ(QColor(shown.pixel(at)), theme.Line_BG()) << (day ? "day, pane " : "night, pane ") << pane;
        }
        TestSupport::saveScreenshot(cv.get(), day ? QStringLiteral("chart_sub_axis_lines_day") : QStringLiteral("chart_sub_axis_lines_night"));
    }
}
