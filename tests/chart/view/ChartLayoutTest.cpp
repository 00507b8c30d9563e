/*
 * Pins down in exact numbers how a chart view divides its frame into price pane, sub panes and
 * time axis, and how scrolling and zooming move the bars in it. The chart helper builds a view
 * with its pane count and frame set, install then gives it bars, and the tests read the layout
 * fields and child widgets directly. Many expected values rest on the same sizes: a bar is 8 wide
 * at scale 1, and the document is the bar count times 8 plus a right margin of 75. Each test
 * builds its own view, but the theme, the language and the product cache are shared by the whole
 * process.
 */
#include "support/CaseNames.h"
#include "ChartViewTestUtil.h"

#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/AskBidView.h"
#include "chart/view/LTChartTool.h"
#include "chart/view/LTStockPriceView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "platform/Clock.h"
#include "ui/LTBaseScView.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QRectF>
#include <QWheelEvent>

using namespace ChartViewTest;

namespace {

// Widget geometry is in whole pixels; as a QRectF it compares directly with the view's own
// floating-point rectangles.
QRectF frameOf(const QWidget* w) { return QRectF(w->geometry()); }

// The pane count is set before the frame, so the first layout already has the right number of sub
// panes. The view is returned hidden; a test that needs it on screen calls show itself.
std::unique_ptr<LTChartView> chart(uint style, double w, double h, int panes)
{
    auto cv = std::make_unique<LTChartView>(style);
    cv->changeNumberType(panes);
    cv->configFrame(QRectF(0, 0, w, h));
    return cv;
}

} // namespace

TEST(ChartLayout, NormalChartWithTwoSubPanesPlacesPanesAndHeaders)
{
    auto cv = chart(0, 600, 400, 2);
    // Each sub pane takes 73 off the height: an 18 header, a gap of 4, a 45 plot and a gap of 6.
    // Two of them leave 400 - 146 = 254, and the main plot loses another 34 to its 18 header and
    // the 16 time axis, which gives 220.
    EXPECT_EQ(cv->mainH, 254);
    EXPECT_EQ(cv->mainLayerH, 220);
    EXPECT_EQ(cv->mainRect, QRectF(0, 18, 600, 220));
    EXPECT_EQ(frameOf(cv->viceTool()), QRectF(0, 254, 600, 18));
    EXPECT_EQ(cv->viceRect, QRectF(0, 276, 600, 45));
    EXPECT_EQ(frameOf(cv->viceTool2()), QRectF(0, 327, 600, 18));
    EXPECT_EQ(cv->viceRect2, QRectF(0, 349, 600, 45));
    // The chart itself is never shown here, so isVisible would be false for every child.
    // isVisibleTo asks whether the child would appear once the chart does.
    EXPECT_TRUE(cv->viceTool()->isVisibleTo(cv.get()));
    EXPECT_TRUE(cv->viceTool2()->isVisibleTo(cv.get()));
    EXPECT_EQ(frameOf(cv->scView()), QRectF(0, 0, 600, 400));
    // The price axis covers the rightmost 60 of the main plot and shares its top and height.
    EXPECT_EQ(frameOf(cv->priceView()), QRectF(540, 18, 60, 220));
    // The sell/buy box keeps its corner of the price pane; nothing sets it hovering, so it is hidden.
    EXPECT_EQ(frameOf(cv->sellBuyView()), QRectF(6, 24, 120, 36));
    EXPECT_FALSE(cv->sellBuyView()->isVisibleTo(cv.get()));
    EXPECT_TRUE(cv->sellBuyView()->canClick());
    ASSERT_NE(cv->bsView(), nullptr);
    EXPECT_EQ(frameOf(cv->bsView()), QRectF((600 - 192) / 2, 24, 192, 21));
}

TEST(ChartLayout, NewbieChartKeepsItsHeaderStripAndHasNoBar)
{
    // Style 2 gives the top 64 to its header strip, so the scroll view has 400 - 64 = 336 left and
    // the main pane 336 - 146 = 190. Children placed in the price pane move down by the same 64.
    auto cv = chart(2, 600, 400, 2);
    EXPECT_EQ(cv->scvY, 64);
    EXPECT_EQ(cv->scvH, 336);
    EXPECT_EQ(cv->mainH, 190);
    EXPECT_EQ(frameOf(cv->scView()), QRectF(0, 64, 600, 336));
    EXPECT_EQ(cv->bsView(), nullptr);
    EXPECT_FALSE(cv->sellBuyView()->canClick());
    EXPECT_EQ(frameOf(cv->sellBuyView()).y(), 64 + 18 + 6);
}

TEST(ChartLayout, PaneCountDecidesWhichSubPaneHeadersShow)
{
    auto cv = chart(0, 600, 400, 0);
    EXPECT_EQ(cv->mainRect, QRectF(0, 18, 600, 400 - 34));
    EXPECT_FALSE(cv->viceTool()->isVisibleTo(cv.get()));
    EXPECT_FALSE(cv->viceTool2()->isVisibleTo(cv.get()));
    EXPECT_TRUE(cv->viceRect.isEmpty());

    // Changing the count on a view that already has a frame must lay it out again at once;
    // configFrame is not called a second time.
    cv->changeNumberType(1);
    EXPECT_EQ(cv->mainH, 400 - 73);
    EXPECT_TRUE(cv->viceTool()->isVisibleTo(cv.get()));
    EXPECT_FALSE(cv->viceTool2()->isVisibleTo(cv.get()));
    EXPECT_EQ(cv->viceRect, QRectF(0, 400 - 73 + 22, 600, 45));

    // After the first sub pane was closed, its place shows the second pane's header.
    cv->closeViceIdx = 2;
    cv->changeNumberType(1);
    EXPECT_FALSE(cv->viceTool()->isVisibleTo(cv.get()));
    EXPECT_TRUE(cv->viceTool2()->isVisibleTo(cv.get()));
}

// Closing a pane only records which one went and reports the wanted count. closeViceIdx becomes 3
// when the second pane is closed and 2 when the first is, and changeNumberType reads it to choose
// the header that stays.
TEST(ChartLayout, ClosingASubPaneAsksTheOwnerForOneFewer)
{
    auto cv = chart(0, 600, 400, 2);
    int asked = -1;
    cv->rmMenuBlock_changeChartNum = [&](int n) { asked = n; };
    cv->viceTool2()->closeAction();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(cv->closeViceIdx, 3);
    EXPECT_EQ(cv->chartNum, 2);  // the owner applies it through its header
    cv->viceTool()->closeAction();
    EXPECT_EQ(cv->closeViceIdx, 2);
}

TEST(ChartLayout, NewChartStartsWithEmaMacdAndRsi)
{
    auto cv = chart(0, 600, 400, 2);
    install(*cv, bars(200));
    EXPECT_EQ(cv->mainTyp, 101);
    EXPECT_EQ(cv->viceTyp, 200);
    EXPECT_EQ(cv->viceTyp2, 202);
    EXPECT_EQ(cv->mainTool()->curKey, QStringLiteral("EMA"));
    ASSERT_NE(cv->mainLayer(), nullptr);
    ASSERT_NE(cv->viceLayer(), nullptr);
    ASSERT_NE(cv->viceLayer2(), nullptr);
    EXPECT_EQ(cv->viceLayer2()->frame(), cv->viceRect2);
}

TEST(ChartLayout, WatermarkSitsInTheMiddleOfThePricePlot)
{
    auto cv = chart(0, 600, 400, 2);
    // 32 high outside full-chart mode, 900:120 wide; centred left of the kept right margin.
    EXPECT_EQ(cv->syivFrame, QRectF((600 - 75 - 240) / 2.0, (254 - 16 - 18 - 32) / 2.0 + 18, 240, 32));
}

struct LabelCase {
    double scale;
    int step;
};
class TimeLabelSpacing : public ::testing::TestWithParam<LabelCase> {};

TEST_P(TimeLabelSpacing, StepFollowsTheBarWidth)
{
    // No sub panes are needed, since the label step depends on the plot width and the bar width.
    auto cv = chart(0, 600, 400, 0);
    install(*cv, bars(600));
    cv->drawMO()->changeScale(GetParam().scale);
    cv->reloadKLine();
    EXPECT_EQ(cv->timeLabelStep(), GetParam().step) << GetParam().scale;
    ASSERT_FALSE(cv->timeLabels().empty());
    for (const auto& label : cv->timeLabels()) {
        // Labels start at bar 4 and repeat by the step, so a step of 15 gives bars 4, 19, 34 and
        // so on. Subtracting 4 leaves a multiple of the step.
        EXPECT_EQ((label.bar - 4) % GetParam().step, 0) << label.bar;
        EXPECT_FALSE(label.text.isEmpty());
    }
}
// 8 wide: trunc(600 / 5 / 8) = 15; 40 wide: 3 becomes 4; 16 wide: 7; 4 wide: 30.
INSTANTIATE_TEST_SUITE_P(Chart, TimeLabelSpacing,
                         ::testing::Values(LabelCase{1, 15}, LabelCase{5, 4}, LabelCase{2, 7}, LabelCase{0.5, 30}), TestSupport::CaseByFields());

TEST(ChartLayout, TimeLabelsAreMadeOnlyForTheBarsInView)
{
    auto cv = chart(0, 600, 400, 0);
    install(*cv, bars(3000));
    const double w = cv->drawMO()->stockW();
    const double left = cv->contentOffsetX(), right = left + 600;
    ASSERT_FALSE(cv->timeLabels().empty());
    // At 8 wide and a step of 15, labels are 120 apart: 600 / 120 = 5, plus 2 for those partly in
    // view at the ends. Labels made for the whole history would number about 200.
    EXPECT_LE(cv->timeLabels().size(), size_t(600 / (15 * w) + 2));
    for (const auto& label : cv->timeLabels()) {
        EXPECT_GE(label.x + 98, left);
        EXPECT_LE(label.x, right);
        // A label is 98 wide and centred on its bar, so its left edge lies 49 before the middle of
        // the bar. Bar 19 at 8 wide gives 152 + 4 - 49 = 107.
        EXPECT_EQ(label.x, label.bar * w + w / 2 - 49);
    }
    // The first label of the history is not cut at the left edge.
    cv->scrollToOffsetX(0);
    ASSERT_FALSE(cv->timeLabels().empty());
    EXPECT_EQ(cv->timeLabels().front().bar, 4);
    // Centred, the label of bar 4 would start at 32 + 4 - 49 = -13; it is moved right to 0
    // instead.
    EXPECT_EQ(cv->timeLabels().front().x, 0);
}

// Whatever the scroll, the time axis draws each label whole or leaves it out: no text runs into
// either end of the axis, where the view would cut it.
TEST(ChartLayout, TimeAxisEndsShowNoCutLabel)
{
    auto cv = chart(0, 600, 400, 0);
    install(*cv, bars(3000, 1'700'000'040, 86400));
    cv->show();
    const double w = cv->drawMO()->stockW();
    const double start = cv->contentOffsetX();
    // The strip's outermost rows are left out of the scan, so that anything drawn along its edges
    // is not taken for label text.
    const int axisTop = int(cv->mainH - cv->timeH), axisRows = int(cv->timeH) - 2;
    const QColor bg = DayNightThemeManager::sharedData().White_MainBG();
    // A pixel counts as ink when its three channel differences from the background add up to more
    // than 60, which lets faint shades pass. The colour is read from the theme in force.
    auto ink = [&](const QImage& shot, int x) {
        for (int y = axisTop + 1; y < axisTop + axisRows; ++y) {
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - bg.red()) + std::abs(c.green() - bg.green()) + std::abs(c.blue() - bg.blue()) > 60) return true;
        }
        return false;
    };
    // One label step of scroll, three pixels at a time, brings a label across each end.
    QStringList cut;
    bool saved = false;
    for (double back = 0; back < cv->timeLabelStep() * w; back += 3) {
        cv->scrollToOffsetX(start - back);
        // On a high-density screen the grabbed image has more pixels than the widget has points.
        // Scaling it to the widget's size keeps the column and row numbers valid.
        const QImage shot = cv->grab().toImage().scaled(cv->size());
        // Two columns at each end are enough: a label cut by the edge leaves ink there, while a
        // whole one stays clear of it.
        for (int x : {0, 1, shot.width() - 2, shot.width() - 1}) {
            if (!ink(shot, x)) continue;
            cut << QStringLiteral("offset %1, column %2").arg(cv->contentOffsetX()).arg(x);
            // Only the first failing picture is kept, while every failing offset and column goes
            // into the message.
            if (!saved) saved = shot.save(QStringLiteral("/tmp/qv-time-axis-cut.png"));
        }
        if (back == 0) shot.save(QStringLiteral("/tmp/qv-time-axis.png"));
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

TEST(ChartLayout, FourBarsGetNoTimeLabels)
{
    // Bars count from 0 and the first label belongs to bar 4, so four bars, 0 to 3, have none.
    auto cv = chart(0, 600, 400, 0);
    install(*cv, bars(4));
    EXPECT_TRUE(cv->timeLabels().empty());
}

TEST(ChartLayout, NarrowPlotStillSpacesLabels)
{
    auto cv = chart(0, 100, 300, 0);
    install(*cv, bars(40));
    // (100 - 60) / 98 holds no whole column: one column is used.
    EXPECT_EQ(cv->timeLabelStep(), 12);
    // Neither the view nor the document (40 x 8 + 75) is 500 wide: no horizontal grid.
    EXPECT_FALSE(cv->hasHGrid());
}

TEST(ChartLayout, EmptyListHidesThePriceAxis)
{
    auto cv = chart(0, 600, 400, 2);
    // The empty list comes first, so the second install also proves that the axis returns when
    // bars arrive.
    install(*cv, {});
    EXPECT_TRUE(cv->noDataHideSubView);
    EXPECT_FALSE(cv->priceView()->isVisibleTo(cv.get()));
    install(*cv, bars(10));
    EXPECT_TRUE(cv->priceView()->isVisibleTo(cv.get()));
}

TEST(ChartLayout, FlatVisibleRangeLeavesThePriceAxisEmpty)
{
    auto cv = chart(0, 600, 400, 0);
    auto list = bars(20);
    for (auto& b : list) b->openPrice = b->closePrice = b->highestPrice = b->lowestPrice = 1.5;
    // The prices were overwritten after the bars were made, so the indicators have to be worked
    // out again from the new values before the list is installed.
    LTStockMO::updateIndicatorsWithList(list);
    install(*cv, list);
    for (const QString& label : cv->priceView()->labels()) EXPECT_TRUE(label.isEmpty());
    install(*cv, bars(20));
    EXPECT_FALSE(cv->priceView()->labels().front().isEmpty());
}

// ---------------------------------------------------------------- zoom and scroll

TEST(ChartScroll, FiveHundredBarsInstallAtTheNewestBar)
{
    auto cv = chart(0, 600, 400, 2);
    install(*cv, bars(500));
    // 500 x 8 + 75 = 4075, and the newest end is 4075 - 600 = 3475. The first bar in view is 3475
    // / 8 = 434.375, cut to 434.
    EXPECT_EQ(cv->documentWidth(), 4075);
    EXPECT_EQ(cv->drawMO()->idx, 434);
    EXPECT_EQ(cv->contentOffsetX(), 3475);
    EXPECT_EQ(cv->drawMO()->currentDisplayList.back(), cv->list.back());
}

TEST(ChartScroll, FewBarsAllShowFromTheFirst)
{
    auto cv = chart(0, 800, 400, 2);
    // 800 / 8 = 100 whole bars plus one for a partly visible slot. Fifty bars are fewer than that,
    // so the first index stays 0.
    ASSERT_EQ(cv->drawMO()->maxCount(), 101);
    install(*cv, bars(50));
    EXPECT_EQ(cv->drawMO()->idx, 0);
    EXPECT_EQ(cv->drawMO()->currentDisplayList.size(), 50u);
}

TEST(ChartScroll, ScrollingSetsThePartialSlotAndTheFirstBar)
{
    auto cv = chart(0, 600, 400, 2);
    install(*cv, bars(500));
    cv->kLineScroll(20.5);
    // 20.5 is two whole bars of 8 and 4.5 over: the index takes the whole bars and ol_ofx the
    // rest. The view and its drawing model must agree on that rest, and a scroll to 0 must clear
    // both.
    EXPECT_DOUBLE_EQ(cv->ol_ofx, 4.5);
    EXPECT_DOUBLE_EQ(cv->drawMO()->ol_ofx, 4.5);
    EXPECT_EQ(cv->drawMO()->idx, 2);
    cv->kLineScroll(0);
    EXPECT_EQ(cv->ol_ofx, 0);
    EXPECT_EQ(cv->drawMO()->ol_ofx, 0);
    EXPECT_EQ(cv->drawMO()->idx, 0);
}

struct ZoomCase {
    double from;
    bool in;
    double to;
};
class ZoomStep : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomStep, StepsByATenthUpToThreeAndByOneAbove)
{
    auto cv = chart(0, 600, 400, 2);
    install(*cv, bars(500));
    // Set directly as the starting point; zoomAction works from rate and must bring the drawing
    // model's scale to the same value.
    cv->rate = GetParam().from;
    cv->zoomAction(GetParam().in);
    EXPECT_NEAR(cv->rate, GetParam().to, 1e-9);
    EXPECT_NEAR(cv->drawMO()->scale(), GetParam().to, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Chart, ZoomStep,
                         ::testing::Values(ZoomCase{2.95, true, 3.05}, ZoomCase{3.0, true, 3.1}, ZoomCase{3.1, true, 4.1},
                                           ZoomCase{3.1, false, 2.1}, ZoomCase{0.35, false, 0.3}, ZoomCase{0.3, false, 0.3},
                                           ZoomCase{33.5, true, 33.75}), TestSupport::CaseByFields());

struct PinchCase {
    double from;
    double m;
    double to;
};
class PinchZoom : public ::testing::TestWithParam<PinchCase> {};

// At a rate of 1 the magnification is added as it is. At 4 only its sign counts, so 0.05 gives 5
// and -0.02 gives 3. The lower limit still holds: 0.32 - 0.1 ends at 0.3.
TEST_P(PinchZoom, AddsTheMagnificationOrWholeSteps)
{
    auto cv = chart(0, 600, 400, 2);
    install(*cv, bars(500));
    cv->rate = GetParam().from;
    cv->magnify(GetParam().m);
    EXPECT_NEAR(cv->rate, GetParam().to, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Chart, PinchZoom,
                         ::testing::Values(PinchCase{1, 0.05, 1.05}, PinchCase{4, 0.05, 5}, PinchCase{4, -0.02, 3},
                                           PinchCase{0.32, -0.1, 0.3}), TestSupport::CaseByFields());

TEST(ChartScroll, ZoomLimitFollowsThePlotWidth)
{
    auto cv = chart(0, 600, 400, 2);
    // At this scale one bar is 33.75 x 8 = 270 wide, so two fit in the 600 wide frame beside the
    // 60 wide price axis.
    EXPECT_DOUBLE_EQ(cv->drawMO()->dynamicScale(), 33.75);
}

TEST(ChartScroll, ZoomWhileOlderBarsShowKeepsTheCentreBar)
{
    auto cv = chart(0, 600, 400, 2);
    install(*cv, bars(500));
    cv->scrollToOffsetX(1000);
    // 300 is half the frame width, so this is the bar under the middle: (1000 + 300) / 8 = 162.
    // The same sum after zooming uses the new bar width, and one bar of difference is allowed for
    // rounding.
    const int centre = int((cv->contentOffsetX() + 300) / cv->drawMO()->stockW());
    cv->zoomAction(true);
    const int after = int((cv->contentOffsetX() + 300) / cv->drawMO()->stockW());
    EXPECT_NEAR(after, centre, 1);
    EXPECT_LT(cv->contentOffsetX(), 3000);  // not thrown to the newest bars
}

TEST(ChartScroll, ZoomWhileBarsDoNotFillThePlotJumpsToTheNewest)
{
    auto cv = chart(0, 600, 400, 2);
    // 60 bars x 8 = 480 is less than the 600 frame, so there is no centre to keep and the newest
    // bar must stay in view.
    install(*cv, bars(60));
    cv->rate = 1;
    cv->zoomAction(false);
    EXPECT_EQ(cv->drawMO()->currentDisplayList.back(), cv->list.back());
}

TEST(ChartScroll, WheelScrollsSidewaysAndCtrlWheelZooms)
{
    auto cv = chart(0, 600, 400, 2);
    install(*cv, bars(500));
    const double start = cv->contentOffsetX();
    // An angle delta of 120 is one wheel notch. Turned up, it moves the view three bars, 24,
    // towards the older ones.
    QWheelEvent up(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    // A scroll area gets its wheel events through the viewport, so they are sent there. sendEvent
    // delivers at once, so the offset can be read on the next line.
    QCoreApplication::sendEvent(cv->scView()->viewport(), &up);
    EXPECT_DOUBLE_EQ(cv->contentOffsetX(), start - 3 * 8);
    cv->rate = 1;
    QWheelEvent zoom(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(cv->scView()->viewport(), &zoom);
    EXPECT_NEAR(cv->rate, 1.1, 1e-9);
}

TEST(ChartLayout, ClosedProductShowsTheBannerAndAnOpenOneHidesIt)
{
    auto& hub = LTPublicData::sharedData();
    auto closed = std::make_shared<ProductCodeMO>();
    closed->code = QStringLiteral("EURUSD");
    const qint64 now = Clock::nowMs();
    // The closed period runs from an hour before now to an hour after, in milliseconds, so the
    // product is closed however long the test takes to get here. The other product has no closed
    // periods.
    closed->closeTimes = QVariantList{QVariantMap{{"start", now - 3'600'000}, {"end", now + 3'600'000}}};
    auto open = std::make_shared<ProductCodeMO>();
    open->code = QStringLiteral("XAUUSD");
    hub.codeSysbolCache.insert(closed->code, closed);
    hub.codeSysbolCache.insert(open->code, open);

    WQLanguage::setLanguage(QStringLiteral("en-US"));
    auto cv = chart(0, 600, 400, 2);
    cv->configMO(product());
    ASSERT_NE(cv->xsLab(), nullptr);
    EXPECT_TRUE(cv->xsLab()->isVisibleTo(cv.get()));
    // The banner spans the full width and the bottom 24 of the frame: 400 - 24 = 376.
    EXPECT_EQ(QRectF(cv->xsLab()->geometry()), QRectF(0, 376, 600, 24));
    // The label holds HTML, so the time text has to be escaped the same way before it can be found
    // in it.
    EXPECT_TRUE(cv->xsLab()->text().contains(closed->closeOpenTimeStr().toHtmlEscaped())) << cv->xsLab()->text().toStdString();
    cv->configMO(product(QStringLiteral("XAUUSD")));
    EXPECT_FALSE(cv->xsLab()->isVisibleTo(cv.get()));
    // The cache outlives this test, and products left in it would be found by charts built later
    // in the same process.
    hub.codeSysbolCache.clear();
}
