// Pointer handling of the chart: which of editing a drawing, an interval selection, the crosshair
// and placing a drawing point a press turns into; the interval selection with its menu, statistics
// panel and handles.
#include "ChartViewTestUtil.h"

#include "support/TestSupport.h"
#include "chart/drawing/DrawEditWindow.h"
#include "chart/drawing/DrawLineMo.h"
#include "chart/drawing/DrawLineView.h"
#include "chart/drawing/DrawNewWindow.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/IntervalMask.h"
#include "chart/view/IntervalMenu.h"
#include "chart/view/IntervalView.h"
#include "foundation/DayNightThemeManager.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/UserSetManger.h"
#include "platform/CurrentUser.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/TolTipButton.h"

#include <QWidget>

#include <cmath>

#include <gtest/gtest.h>

using namespace ChartViewTest;

namespace {

// Bars that open at 1.0000 and close at 1.0100: any run of them rises by 1.00%.
LTStockMOList flatBars(int count)
{
    LTStockMOList out = bars(count);
    for (auto& b : out) {
        b->openPrice = 1.0;
        b->closePrice = 1.01;
        b->highestPrice = 1.02;
        b->lowestPrice = 0.99;
    }
    // The prices were overwritten after bars() made the list, so the indicators are computed again
    // to match them.
    LTStockMO::updateIndicatorsWithList(out);
    return out;
}

// A chart in a window with the shared state that pointer handling reads: the user id, the
// crosshair setting, the scale and the root view. The constructor sets the user id before it
// writes settings and installs the bars after the frame, so tests start from a laid-out chart. The
// window is the parent passed to cv.
struct PointerHost {
    QWidget window;
    LTChartView* cv = nullptr;
    explicit PointerHost(bool login = true, uint style = 0, int count = 200)
    {
        LTUser::setUserId(login ? QStringLiteral("u1") : QString());
        if (!login) CurrentUser::forgetUserId();
        UserSetManger::fristSettingLines();
        UserSetManger::usm_setAddUserIdIdx(QStringLiteral("UDk_ShowCrossLine"), 1);
        LTPublicData::sharedData().kline_scale = 1;
        window.resize(1000, 640);
        LTPublicData::sharedData().rootView = &window;
        cv = new LTChartView(style, &window);
        cv->configFrame(QRectF(0, 0, 1000, 600));
        install(*cv, flatBars(count));
        cv->getLinesSeting();
    }
    ~PointerHost()
    {
        // The destructor body runs before the window member is destroyed, so the shared root view
        // never points at a dead widget. The user id is cleared so that the next host starts
        // logged out.
        LTPublicData::sharedData().rootView = nullptr;
        LTUser::setUserId(QString());
        CurrentUser::forgetUserId();
    }
    // The click count travels with the release, not the press, so a double click is made of two
    // calls with counts 1 and 2.
    void click(QPointF p, int clicks = 1)
    {
        cv->mouseDown(p);
        cv->mouseUp(p, clicks);
    }
    void drag(QPointF from, QPointF to)
    {
        cv->mouseDown(from);
        // The stop halfway gives the chart two drag events, as a real pointer would. The release
        // carries a count of 1 just like a click, so only the movement tells the two apart.
        cv->mouseDragged((from + to) / 2);
        cv->mouseDragged(to);
        cv->mouseUp(to, 1);
    }
    // The IfMade accessors may return null when the widget was never needed. Both helpers count
    // that as not shown and do not create anything by asking.
    bool selectionShown() const { return cv->mouseMaskIfMade() && !cv->mouseMaskIfMade()->isHidden(); }
    bool editorShown() const { return cv->editWinIfMade() && !cv->editWinIfMade()->isHidden(); }
    // A two-point segment placed with the drawing tool from a to b.
    DrawLineMoPtr placeSegment(QPointF a, QPointF b)
    {
        cv->drawWin()->setCurDrawType(31);
        cv->configStockDraw();
        click(a);
        // The pointer moves to b between the two clicks, so the second point is placed after a
        // move, as it is by hand. The result is null if no drawing was stored, which callers
        // should assert.
        cv->mouseMoved(b);
        click(b);
        const auto& infos = cv->drawLineView()->drawInfos();
        return infos.empty() ? nullptr : infos.back();
    }
};

const QPointF kInPane(200, 120);

} // namespace

TEST(ChartPointer, DecisionTable)
{
    enum Act { Click, DoubleClick, Drag, DragOnDrawing, DrawModeClicks, SubPaneDrag };
    struct Case { const char* name; bool login; Act act; bool crosshair, selection, editor, drawingAdded; };
    // Each row gives one gesture and the state it must leave: crosshair, selection, editor, and
    // whether a drawing was added. Each case gets a fresh host, so no gesture depends on the one
    // before.
    for (const Case c : {
             Case{"click toggles the crosshair", true, Click, true, false, false, false},
             Case{"a double click toggles it once", true, DoubleClick, true, false, false, false},
             Case{"a drag over the price pane leaves a selection", true, Drag, false, true, false, false},
             Case{"a drag over a sub pane is a click", true, SubPaneDrag, true, false, false, false},
             Case{"a drag on a drawing moves it", true, DragOnDrawing, false, false, true, false},
             Case{"clicks in drawing mode place the points", true, DrawModeClicks, false, false, true, true},
             Case{"logged out a click does nothing", false, Click, false, false, false, false},
             Case{"logged out a drag selects nothing", false, Drag, false, false, false, false},
         }) {
        SCOPED_TRACE(c.name);
        PointerHost h(c.login);
        // The count is taken as a baseline because the view may already hold drawings; only the
        // growth is compared.
        const qsizetype before = h.cv->drawLineView()->drawInfos().size();
        DrawLineMoPtr drawing;
        double startTime = 0;
        switch (c.act) {
        case Click: h.click(kInPane); break;
        case DoubleClick:
            // Two clicks would switch the crosshair on and off again if both counted. The release
            // with count 2 must be ignored, which leaves it on.
            h.click(kInPane, 1);
            h.click(kInPane, 2);
            break;
        case Drag: h.drag(QPointF(200, 60), QPointF(400, 200)); break;
        // Both points lie below mainH and so outside the price pane, where no selection can start.
        // The press then counts as a click and shows the crosshair.
        case SubPaneDrag: h.drag(QPointF(200, h.cv->mainH + 30), QPointF(400, h.cv->mainH + 40)); break;
        case DragOnDrawing:
            drawing = h.placeSegment(QPointF(300, 100), QPointF(420, 160));
            ASSERT_TRUE(drawing);
            h.click(QPointF(600, 250));   // ends the editing of the new drawing and toggles the crosshair
            h.click(QPointF(600, 250));   // and back down
            ASSERT_FALSE(h.editorShown());
            ASSERT_FALSE(h.cv->showFlag_CL);
            startTime = drawing->startTime;
            // The press lands on the segment's first point, so the drag grabs the drawing instead
            // of starting a selection. Moving 40 points to the right must make its start time
            // later.
            h.drag(QPointF(300, 100), QPointF(340, 100));
            break;
        case DrawModeClicks: drawing = h.placeSegment(QPointF(300, 100), QPointF(420, 160)); break;
        }
        EXPECT_EQ(h.cv->showFlag_CL, c.crosshair);
        EXPECT_EQ(h.selectionShown(), c.selection);
        EXPECT_EQ(h.editorShown(), c.editor);
        // DragOnDrawing also expects one more drawing, because its segment was placed during the
        // set-up; the drag itself adds none.
        EXPECT_EQ(h.cv->drawLineView()->drawInfos().size(), before + (c.drawingAdded || c.act == DragOnDrawing ? 1 : 0));
        if (c.act == DragOnDrawing) {
            EXPECT_GT(drawing->startTime, startTime) << "the drag moved the drawing to later bars";
            EXPECT_EQ(h.cv->editWinIfMade()->mo(), drawing);
        }
        if (c.selection) { EXPECT_FALSE(h.cv->intervalMenuIfMade()->isHidden()); }
        EXPECT_EQ(LTPublicData::sharedData().mouseLastClick, 105u);
    }
}

TEST(ChartPointer, AClickAfterASelectionClosesItAndBringsTheCrosshairBack)
{
    PointerHost h;
    h.click(kInPane);
    ASSERT_TRUE(h.cv->showFlag_CL);
    h.drag(QPointF(200, 60), QPointF(400, 200));
    ASSERT_TRUE(h.selectionShown());
    EXPECT_FALSE(h.cv->showFlag_CL) << "a standing selection takes the crosshair down";
    EXPECT_FALSE(h.cv->crossHLine()->isVisible());
    // This click has two effects: it closes the selection and restores the crosshair that the
    // selection took down. Closing alone would leave showFlag_CL false.
    h.click(kInPane);
    EXPECT_FALSE(h.selectionShown());
    EXPECT_TRUE(h.cv->showFlag_CL);
}

// ---------------------------------------------------------------- the selection

TEST(ChartInterval, SelectionSnapsToBarsAndStopsAtThePaneEdges)
{
    PointerHost h;
    const double w = h.cv->drawMO()->stockW();
    ASSERT_DOUBLE_EQ(w, 8);
    // Scrolling by a whole number of bars puts a bar boundary at the pane's left edge, so
    // boundaries are at multiples of 8 and the expected positions are exact.
    h.cv->scrollToOffsetX(50 * w);
    ASSERT_DOUBLE_EQ(h.cv->ol_ofx, 0);
    const double x0 = 10 * w - 0.5;   // a press just left of a bar boundary snaps onto it
    struct Case { QPointF to; double width; double left, top, right, bottom; };
    const double paneBottom = h.cv->toolBarH + h.cv->mainLayerH;
    const double a = 10 * w;
    // The press at 79.5 snaps to 80, and the release at 124.5 to the next boundary, 128, so the
    // width is 48. The other rows leave the pane to the right, upwards and downwards and must stop
    // at 940, 18 and paneBottom. A width of -1 means it is not compared.
    for (const Case c : {Case{QPointF(x0 + 45, 150), 48, a, 60, a + 48, 150},
                         Case{QPointF(990, 150), -1, a, 60, 940, 150},
                         Case{QPointF(x0 + 45, -30), 48, a, 18, a + 48, 60},
                         Case{QPointF(x0 + 45, 5000), 48, a, 60, a + 48, paneBottom}}) {
        SCOPED_TRACE(testing::Message() << c.to.x() << "," << c.to.y());
        h.drag(QPointF(x0, 60), c.to);
        ASSERT_TRUE(h.selectionShown());
        const QRect r = h.cv->mouseMaskIfMade()->geometry();
        if (c.width > 0) { EXPECT_EQ(r.width(), int(c.width)); }
        // The edges are allowed one point of rounding, as the selection is kept in whole pixels
        // while the limits are doubles.
        EXPECT_NEAR(r.left(), c.left, 1);
        EXPECT_NEAR(r.top(), c.top, 1);
        EXPECT_NEAR(r.left() + r.width(), c.right, 1);
        EXPECT_NEAR(r.top() + r.height(), c.bottom, 1);
        const QRect menu = h.cv->intervalMenuIfMade()->geometry();
        EXPECT_NEAR(menu.x(), r.left() + r.width(), 1) << "the menu hangs at the selection's corner";
        EXPECT_NEAR(menu.y(), r.top() + r.height(), 1);
    }
}

TEST(ChartInterval, BeginnerChartOffersOnlyZooming)
{
    // Style 2 is the chart whose selection menu has only the zoom entry: the statistics button is
    // hidden and the menu shrinks to 42 points.
    PointerHost h(true, 2);
    h.drag(QPointF(200, 140), QPointF(400, 240));
    ASSERT_TRUE(h.selectionShown());
    IntervalMenu* menu = h.cv->intervalMenuIfMade();
    EXPECT_TRUE(menu->onlyZoom());
    EXPECT_EQ(menu->height(), 42);
    EXPECT_TRUE(menu->tjBtn->isHidden());
}

TEST(ChartInterval, ZoomingToTheSelectionFillsThePaneAndNeverGoesBelowTheLeastZoom)
{
    struct Case { double from, to; double startRate, minRate; };
    // The 200-point drag covers a small part of the pane, so fitting it must not lower the rate of
    // 1. The 936-point drag starts at the least rate, 0.3, and must not push it further down.
    for (const Case c : {Case{100, 300, 1.0, 1.0}, Case{2, 938, 0.3, 0.3}}) {
        SCOPED_TRACE(c.to - c.from);
        // The 2000 bars give the chart enough content to scroll the first selected bar to the left
        // edge after zooming.
        PointerHost h(true, 0, 2000);
        h.cv->configStockRate(c.startRate);
        h.drag(QPointF(c.from, 60), QPointF(c.to, 200));
        ASSERT_TRUE(h.selectionShown());
        const double w = h.cv->drawMO()->stockW();
        // The selection's x divided by the bar width gives a position on screen, and adding idx
        // makes it an index into all bars. It is worked out before the zoom, which changes the
        // width and closes the selection.
        const int first = int(std::trunc(h.cv->mouseMaskIfMade()->x() / w)) + h.cv->drawMO()->idx;
        h.cv->intervalMenuIfMade()->zoomBtn->sendAction();
        EXPECT_GE(h.cv->rate, 0.3);
        EXPECT_GE(h.cv->rate, c.minRate) << "a narrow selection zooms in";
        EXPECT_FALSE(h.selectionShown());
        EXPECT_NEAR(h.cv->drawMO()->idx, first, 1) << "the first selected bar is the first shown";
    }
}

TEST(ChartInterval, StatisticsOfTheSelectedBarsWithHandlesOverThem)
{
    PointerHost h;
    h.window.show();
    const double w = h.cv->drawMO()->stockW();
    h.cv->scrollToOffsetX(50 * w);
    ASSERT_DOUBLE_EQ(h.cv->ol_ofx, 0);
    const double x0 = 10 * w;
    h.drag(QPointF(x0, 60), QPointF(x0 + 45, 200));
    ASSERT_TRUE(h.selectionShown());
    // idx is the first bar on screen, so the selected bar, tenth from the left edge counting from
    // 0, has the absolute index 10 + firstVisible.
    const int firstVisible = h.cv->drawMO()->idx;
    h.cv->intervalMenuIfMade()->tjBtn->sendAction();
    IntervalView* panel = h.cv->intervalViewIfMade();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    // The panel belongs to the shared root view and not to the chart, so it can lie over the whole
    // window. That is why the host sets rootView first.
    EXPECT_EQ(panel->parentWidget(), &h.window);
    EXPECT_FALSE(h.selectionShown());
    EXPECT_EQ(panel->len, 6) << "the 45-point drag snapped to 48 points, six bars";
    EXPECT_EQ(panel->curIdx, 10 + firstVisible);
    // flatBars makes any run of bars go from 1.0 to 1.01, so the rise is 1.00% whichever six bars
    // were taken.
    EXPECT_EQ(panel->value(IntervalView::Increase), QStringLiteral("1.00%"));
    IntervalMask* handles = h.cv->intervalMaskIfMade();
    ASSERT_TRUE(handles && !handles->isHidden());
    // The handles are placed in document coordinates, absolute bar index times bar width, which is
    // why they move along with the bars when the chart scrolls.
    EXPECT_DOUBLE_EQ(h.cv->intervalMaskDocFrame().x(), panel->curIdx * w);
    EXPECT_DOUBLE_EQ(h.cv->intervalMaskDocFrame().width(), panel->len * w);
    // The handles scroll with the bars.
    const double shown = handles->mapTo(h.cv, QPoint(0, 0)).x();
    h.cv->scrollToOffsetX(h.cv->contentOffsetX() - 80);
    // Lowering the offset by 80 moves the content 80 points to the right, and the handles with it.
    EXPECT_NEAR(handles->mapTo(h.cv, QPoint(0, 0)).x(), shown + 80, 1);
    // Moving the handles keeps the panel in step and suppresses the selection until the next press.
    handles->configFrame(QRectF(handles->x() + 2 * w, handles->y(), 3 * w, handles->height()));
    h.cv->intervalMaskMove_configDatas();
    EXPECT_EQ(panel->len, 3);
    // A negative x marks that no press point is held. The drag that follows comes without a
    // mouseDown, so it has no start and must not open a selection.
    EXPECT_LT(h.cv->mouseMaskLastPoint.x(), 0);
    h.cv->mouseDragged(QPointF(500, 100));
    EXPECT_FALSE(h.selectionShown());
    // A period change takes the statistics down.
    h.cv->changeTimeIndicator(3);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(handles->isHidden());
}

TEST(ChartInterval, ASelectionRightOfTheNewestBarOffersNoStatistics)
{
    PointerHost h(true, 0, 20);
    // With 20 bars the drawn part ends far left of the pane's right edge, so a selection can lie
    // entirely in the empty space after the newest bar.
    const double barsEnd = 20 * h.cv->drawMO()->stockW();
    h.drag(QPointF(barsEnd + 100, 60), QPointF(barsEnd + 300, 200));
    ASSERT_TRUE(h.selectionShown());
    h.cv->tjAction();
    // Either outcome is right: the panel was never made, or it exists and is hidden. The same
    // holds for the handles.
    EXPECT_TRUE(!h.cv->intervalViewIfMade() || h.cv->intervalViewIfMade()->isHidden());
    EXPECT_TRUE(!h.cv->intervalMaskIfMade() || h.cv->intervalMaskIfMade()->isHidden());
    // One straddling the newest bar counts only the bars it holds.
    h.drag(QPointF(barsEnd - 24, 60), QPointF(barsEnd + 200, 200));
    h.cv->tjAction();
    ASSERT_TRUE(h.cv->intervalViewIfMade());
    EXPECT_EQ(h.cv->intervalViewIfMade()->curIdx + h.cv->intervalViewIfMade()->len, 20);
}

TEST(ChartInterval, ScreenshotsOfThePanelInBothThemes)
{
    auto& theme = DayNightThemeManager::sharedData();
    // The theme is shared by the whole process, so it is remembered here and put back after the
    // loop.
    const bool wasDay = theme.isDay();
    for (const bool day : {true, false}) {
        // The theme is chosen before the host is built, so the chart and its pop-ups are created
        // under it; changeThemeColor then applies the colours.
        theme.setIsDay(day);
        PointerHost h;
        h.cv->changeThemeColor();
        h.window.show();
        h.drag(QPointF(300, 60), QPointF(420, 200));
        h.cv->tjAction();
        ASSERT_TRUE(h.cv->intervalViewIfMade());
        h.cv->intervalViewIfMade()->changeThemeColor();
        // An empty result means that no picture was saved, so the expectation catches a failed
        // write as well as an empty grab.
        EXPECT_FALSE(TestSupport::saveScreenshot(&h.window, QStringLiteral("chart_interval_%1").arg(day ? QStringLiteral("day") : QStringLiteral("night"))).isEmpty());
        // And the selection with its menu.
        h.drag(QPointF(500, 60), QPointF(640, 220));
        h.cv->intervalMenuIfMade()->changeThemeColor();
        EXPECT_FALSE(TestSupport::saveScreenshot(&h.window, QStringLiteral("chart_selection_%1").arg(day ? QStringLiteral("day") : QStringLiteral("night"))).isEmpty());
    }
    theme.setIsDay(wasDay);
}
