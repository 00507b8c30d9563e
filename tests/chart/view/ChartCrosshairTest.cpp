/*
 * Feeds pointer, key, wheel and price input to a chart of 300 generated bars and checks where the
 * crosshair, its labels, the tip, the price buttons and the menu end up. A click raises or lowers
 * the crosshair; while it is up, the bar index held by the chart decides the snapped line, the
 * time, the tip and the captions, and the height of the horizontal line decides the price. Some
 * tests call the chart's handlers directly, while the wheel test sends real Qt events to the plot
 * and reads the text that the widgets paint. The user settings have to be stored before the chart
 * is built, and the theme is shared between tests.
 */
#include "ChartViewTestUtil.h"

#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/AskBidView.h"
#include "chart/view/CrossMenu.h"
#include "chart/view/CrossTipView2.h"
#include "chart/view/CurPriceLab.h"
#include "chart/view/LTChartTool.h"
#include "chart/view/MoveLable.h"
#include "chart/view/QDCrossTipView.h"
#include "foundation/DayNightThemeManager.h"
#include "model/LTUser.h"
#include "model/LTUtils.h"
#include "model/UserSetManger.h"
#include "shell/WindowCenter.h"
#include "support/PlacedTexts.h"
#include "support/TestSupport.h"
#include "ui/LTBaseScView.h"
#include "ui/WQLabel.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace ChartViewTest;

namespace {

// A normal chart 800 x 500 with the crosshair switched on in the given tip style.
std::unique_ptr<LTChartView> crossChart(qint64 tipStyle = 0, uint style = 0)
{
    // These settings are stored per user and come before the constructor, so that the new chart
    // starts with them.
    UserSetManger::usm_setAddUserIdIdx(QStringLiteral("UDk_ShowCrossLine"), 1);
    UserSetManger::usm_setAddUserIdIdx(QStringLiteral("UDk_ShowCrossLineType"), tipStyle);
    // The main pane's lines are on, as a login turns them on.
    UserSetManger::usm_setAddUserId(QStringLiteral("UDk_ShowMainInd"), true);
    // style is the kind of chart and not the tip style: 2 gives the newbie chart, which has no add
    // button or menu.
    auto cv = std::make_unique<LTChartView>(style);
    cv->configFrame(QRectF(0, 0, 800, 500));
    install(*cv, bars(300));
    return cv;
}

// 30 visible bars of width 10 with the first one 4 points cut off at the left.
void thirtyBarsOfTen(LTChartView& cv)
{
    auto& d = *cv.drawMO();
    // changeScale() takes a zoom factor, not a width, so the wanted 10 is divided by the width at
    // zoom 1.
    d.changeScale(10 / d.baseStockW());
    // A failure here returns only from this helper; the calling test goes on.
    ASSERT_DOUBLE_EQ(d.stockW(), 10);
    d.currentDisplayList.resize(30);
    // With this offset bar i starts at x = 10 * i - 4, so bar 0 starts at -4 and bar 29 spans 286
    // to 296.
    cv.ol_ofx = 4;
}

} // namespace

TEST(ChartCrosshair, PointerRightOfTheLastBarHoldsAtItsEdgeAndSnapsToItsCentre)
{
    auto cv = crossChart();
    thirtyBarsOfTen(*cv);
    // x = 500 lies far right of the last bar's edge at 296. The index is held at 29 and the line
    // goes to that bar's centre, 29.5 * 10 - 4 = 291.
    cv->configCross(500, 100);
    EXPECT_EQ(cv->crossIdx, 29);
    EXPECT_EQ(cv->crossVLine()->x(), 291);
    // The time label is placed from the held edge at 296, not from the snapped line at 291.
    EXPECT_EQ(cv->crossTimeLab()->x(), 296 - 30);
    EXPECT_EQ(cv->crossTipView()->timeText(), LTStockMO::fmtCrossTime(double(cv->drawMO()->currentDisplayList[29]->timeSec), cv->kLineTypeStr));
}

TEST(ChartCrosshair, HorizontalLineStaysOnThePricePlot)
{
    auto cv = crossChart();
    // y = 2 lies within the tool bar, so the line is held at the tool bar's lower edge.
    cv->configCross(100, 2);
    EXPECT_EQ(cv->crossHLine()->y(), int(cv->toolBarH));
    EXPECT_EQ(cv->crossHLine()->width(), int(cv->vw - cv->priceW));
    // This point is below the main pane. The line stops above the time axis, which belongs to the
    // pane's height but not to its price plot.
    cv->configCross(100, cv->mainH + 40);
    const double bottom = cv->mainH - cv->timeH;
    EXPECT_EQ(cv->crossHLine()->y(), int(bottom));
    EXPECT_EQ(cv->crossAddBtn()->y(), int(bottom - 14));
    // QRect::right() is the last pixel inside the rectangle, one less than x + width, hence the +
    // 1. The button ends exactly where the price axis begins.
    EXPECT_EQ(cv->crossAddBtn()->geometry().right() + 1, int(cv->vw - cv->priceW));
    // The price label follows, inside the price axis.
    EXPECT_EQ(cv->crossPriceLab()->x(), 1);
    EXPECT_FALSE(cv->crossPriceLab()->tit.isEmpty());
}

TEST(ChartCrosshair, TipAndPriceButtonsGetOutOfThePointersWay)
{
    auto cv = crossChart();
    // With the pointer on the left, the tip (135 wide) goes to the right of the plot and the price
    // buttons to the left, each with a gap of 6. At x = 600 below, they change sides.
    cv->configCross(100, 100);
    EXPECT_EQ(cv->crossTipView()->x(), int(cv->vw - cv->priceW - 135 - 6));
    EXPECT_EQ(cv->sellBuyView()->x(), 6);
    cv->configCross(600, 100);
    EXPECT_EQ(cv->crossTipView()->x(), 6);
    EXPECT_EQ(cv->sellBuyView()->x(), int(cv->vw - cv->priceW - 120 - 6));
    EXPECT_EQ(cv->crossTipView()->y(), int(cv->toolBarH + 6));
}

TEST(ChartCrosshair, AClickTogglesItAndTheSwitchOffKeepsItDown)
{
    auto cv = crossChart();
    int clicks = 0;
    // Called on each click, whether it raises or lowers the crosshair, so two clicks count 2.
    cv->clickChartView = [&] { ++clicks; };
    cv->configMouseUp_CrossLine(QPointF(200, 120));
    EXPECT_TRUE(cv->showFlag_CL);
    EXPECT_FALSE(cv->crossHLine()->isHidden());
    EXPECT_FALSE(cv->crossTipView()->isHidden());
    // With tip style 0 only the box is shown; the strip, crossTipView2, is for style 1.
    EXPECT_TRUE(cv->crossTipView2()->isHidden());
    cv->configMouseUp_CrossLine(QPointF(200, 120));
    EXPECT_FALSE(cv->showFlag_CL);
    EXPECT_TRUE(cv->crossHLine()->isHidden());
    EXPECT_TRUE(cv->crossTipView()->isHidden());
    EXPECT_EQ(clicks, 2);

    // Switched off, a click no longer raises the crosshair, although the handler is called as
    // before.
    cv->flag_ShowCrossLine = false;
    cv->configMouseUp_CrossLine(QPointF(200, 120));
    EXPECT_FALSE(cv->showFlag_CL);
    EXPECT_TRUE(cv->crossVLine()->isHidden());
}

TEST(ChartCrosshair, StripStyleMovesThePriceButtonsDownByItsHeight)
{
    // Here 1 is the tip style, which puts the strip across the top of the plot where the price
    // buttons would be.
    auto cv = crossChart(1);
    const int y0 = cv->sellBuyView()->y();
    cv->configMouseUp_CrossLine(QPointF(200, 120));
    EXPECT_FALSE(cv->crossTipView2()->isHidden());
    EXPECT_TRUE(cv->crossTipView()->isHidden());
    EXPECT_EQ(cv->sellBuyView()->y(), y0 + 30);
    EXPECT_EQ(cv->crossTipView2()->width(), int(cv->vw - cv->priceW));
    cv->configMouseUp_CrossLine(QPointF(200, 120));
    // The buttons come back to their first position, so repeated clicks do not push them further
    // down each time.
    EXPECT_EQ(cv->sellBuyView()->y(), y0);
}

TEST(ChartCrosshair, ArrowKeysStepOneBarOnlyWhileItIsUp)
{
    auto cv = crossChart();
    // The crosshair is down, so the key leaves the index at -1, the value for no bar.
    cv->changeCross(false);
    EXPECT_EQ(cv->crossIdx, -1);
    cv->configMouseUp_CrossLine(QPointF(200, 120));
    const int idx = cv->crossIdx;
    // false steps to the next bar and true to the previous one. One step forward and two back end
    // at idx - 1.
    cv->changeCross(false);
    EXPECT_EQ(cv->crossIdx, idx + 1);
    cv->changeCross(true);
    cv->changeCross(true);
    EXPECT_EQ(cv->crossIdx, idx - 1);
}

TEST(ChartCrosshair, CaptionsFollowTheBarUnderItAndStayWhenNoneIsGiven)
{
    auto cv = crossChart();
    cv->configMouseUp_CrossLine(QPointF(200, 120));
    // crossIdx counts within the displayed bars, not within the chart's whole list.
    const auto& bar = cv->drawMO()->currentDisplayList[size_t(cv->crossIdx)];
    EXPECT_EQ(cv->mainTool()->tipString(), bar->mainTipText(101).string());
    // With no bar given the captions keep their last text instead of going blank.
    cv->configIndicators(nullptr);
    EXPECT_EQ(cv->mainTool()->tipString(), bar->mainTipText(101).string());
}

TEST(ChartCrosshair, NewbieChartHasNoAddButtonNorMenu)
{
    auto cv = crossChart(0, 2);
    cv->configMouseUp_CrossLine(QPointF(200, 120));
    EXPECT_FALSE(cv->crossHLine()->isHidden());
    EXPECT_TRUE(cv->crossAddBtn()->isHidden());
    // Asking for the menu must do nothing here: the pointer read below stays null because no menu
    // was ever made.
    cv->showCrossMenu();
    EXPECT_EQ(cv->crossMenuIfMade(), nullptr);
}

TEST(ChartCrosshair, MenuEntriesOpenTheOrderAndAlertWindowsAtTheCrosshairPrice)
{
    // Declared before the chart, so the chart is destroyed first and takes itself off its parent.
    // In the opposite order root would delete a child that the unique_ptr still owns.
    QWidget root;
    root.resize(1000, 700);
    auto cv = crossChart();
    cv->setParent(&root);
    cv->configMouseUp_CrossLine(QPointF(200, 120));
    cv->showCrossMenu();
    CrossMenu* menu = cv->crossMenuIfMade();
    ASSERT_NE(menu, nullptr);
    // Opening the menu lowers the crosshair, but the price label keeps its text, from which the
    // menu's two prices are checked.
    EXPECT_FALSE(cv->showFlag_CL);
    EXPECT_TRUE(cv->crossHLine()->isHidden());
    EXPECT_FALSE(menu->isHidden());
    const QString price = cv->crossPriceLab()->tit;
    EXPECT_EQ(menu->price_xj, price);
    EXPECT_EQ(menu->price_hqtx, price);
    // The panel's top-right corner sits 2 points below the add button's bottom-right corner.
    const QPoint btn = cv->crossAddBtn()->mapTo(&root, QPoint(cv->crossAddBtn()->width(), cv->crossAddBtn()->height()));
    // cvp() is the panel's top-left corner, so the panel's width is taken off the button's right
    // edge to line up the right-hand sides.
    EXPECT_EQ(menu->cvp(), QPointF(btn.x() - CrossMenu::cvw, btn.y() + 2));

    // One row per menu entry: the window it opens and one argument that tells it apart. Entries 0
    // and 1 open the same window and differ only by this argument.
    struct Case { int idx; const char* name; const char* key; QVariant value; };
    const Case cases[] = {{0, "OrderWindow", "isSell", true}, {1, "OrderWindow", "gdPrice", price}, {2, "MarketAlertWindow", "addPrice", price}};
    for (const Case& c : cases) {
        // Clears the record of opened windows, so that back() can only be the window opened by
        // this entry.
        WindowCenter::clearOpened();
        // Choosing an entry hides the menu, so it is shown again for each round.
        menu->show(true);
        menu->selectItem(c.idx);
        EXPECT_TRUE(menu->isHidden()) << c.idx;
        ASSERT_FALSE(WindowCenter::opened().isEmpty()) << c.idx;
        const auto& opened = WindowCenter::opened().back();
        EXPECT_EQ(opened.name, QString::fromLatin1(c.name)) << c.idx;
        EXPECT_EQ(opened.args.value(QStringLiteral("code")).toString(), QStringLiteral("EURUSD")) << c.idx;
        EXPECT_EQ(opened.args.value(QString::fromLatin1(c.key)), c.value) << c.idx;
    }
}

namespace {

// The texts a widget's own painting draws.
QStringList drawnTexts(QWidget* w)
{
    PlacedTextDevice device(w->size());
    // Without DrawChildren the render leaves out child widgets, so only text painted by the widget
    // itself is collected.
    w->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    QStringList out;
    for (const auto& t : device.engine.placed) out << t.text;
    return out;
}

} // namespace

// The mouse stays still while the wheel scrolls or zooms the bars under an open crosshair: the box
// shows the bar now under its vertical line and the price label the price at its height.
TEST(ChartCrosshair, WheelScrollAndZoomShowTheBarAndPriceNowUnderIt)
{
    struct Case {
        const char* name;
        int notches;
        Qt::KeyboardModifiers modifiers;
        int barsBack; // bars the wheel moves the history by, or -1 for a zoom
    };
    const Case cases[] = {
        {"one notch back", 1, Qt::NoModifier, 3},
        {"two notches back", 2, Qt::NoModifier, 6},
        {"zoom in", 1, Qt::ControlModifier, -1},
        {"zoom out", -1, Qt::ControlModifier, -1},
    };
    for (const Case& c : cases) {
        auto cv = crossChart();
        // A rising history, so the price axis moves with the visible bars.
        LTStockMOList rising = bars(300);
        for (size_t i = 0; i < rising.size(); ++i) {
            auto& b = *rising[i];
            // Each bar lies 0.0004 above the one before, which adds 0.1196 at the last of the 300.
            // A scroll by a few bars thus changes the price range, and with it the price at a
            // fixed height.
            const double up = double(i) * 0.0004;
            b.openPrice += up;
            b.closePrice += up;
            b.highestPrice += up;
            b.lowestPrice += up;
            // The sell text is kept equal to the raised close, to five decimals, since it is
            // stored apart from the number.
            b.sell = QString::number(b.closePrice, 'f', 5);
        }
        // The prices have changed since the bars were made, so indicators computed from the old
        // ones would no longer fit.
        LTStockMO::updateIndicatorsWithList(rising);
        install(*cv, rising);
        cv->rate = 1;
        // A click raises the crosshair only for a logged-in user.
        LTUser::setUserId(QStringLiteral("u1"));
        cv->show();
        QApplication::processEvents();
        // The events go to the scroll view's viewport, the widget that gets mouse input in real
        // use, so the whole path from event to crosshair is covered.
        QWidget* plot = cv->scView()->viewport();
        const QPointF at(300, 150);
        QMouseEvent press(QEvent::MouseButtonPress, at, plot->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plot, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, plot->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plot, &release);
        ASSERT_TRUE(cv->showFlag_CL) << c.name;
        // A reference to the live list: after the wheel event it shows the bars displayed then,
        // which is why the index is checked against its size again.
        const auto& visible = cv->drawMO()->currentDisplayList;
        ASSERT_GE(cv->crossIdx, 0) << c.name;
        // A copy of the pointer, so the bar can still be identified after the displayed list has
        // changed.
        const std::shared_ptr<LTStockMO> before = visible[size_t(cv->crossIdx)];
        const QString tagBefore = cv->crossPriceLab()->tit;
        const int lineX = cv->crossVLine()->x();

        // The pointer position is the same as for the click. Qt reports one wheel notch as an
        // angle of 120, so two notches are 240.
        QWheelEvent wheel(at, plot->mapToGlobal(at), QPoint(), QPoint(0, 120 * c.notches), Qt::NoButton, c.modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(plot, &wheel);

        ASSERT_GE(cv->crossIdx, 0) << c.name;
        ASSERT_LT(cv->crossIdx, int(visible.size())) << c.name;
        const std::shared_ptr<LTStockMO> under = visible[size_t(cv->crossIdx)];
        const double w = cv->drawMO()->stockW();
        if (c.barsBack > 0) {
            // Finds the old bar by identity in the whole history, since its place in the displayed
            // list has shifted.
            const auto at0 = std::find(cv->list.begin(), cv->list.end(), before) - cv->list.begin();
            // Guards the subtraction below, which would otherwise give a negative index.
            ASSERT_GE(at0, c.barsBack) << c.name;
            // Scrolling back by three bars under a resting pointer puts the bar three places
            // earlier under the line: from entry 290, say, to entry 287.
            EXPECT_EQ(under, cv->list[size_t(at0 - c.barsBack)]) << c.name;
        } else {
            EXPECT_NE(w, cv->drawMO()->baseStockW()) << c.name;
        }
        // The line stays where it was, snapped to the bar it is now over.
        EXPECT_LE(std::abs(cv->crossVLine()->x() - lineX), w) << c.name;
        // The line runs through the middle of that bar.
        EXPECT_LE(std::abs(cv->crossVLine()->x() - ((cv->crossIdx + 0.5) * w - cv->ol_ofx)), 1.0) << c.name;
        // If the bar had not changed, the text checks below would also pass for a tip that was
        // never updated.
        ASSERT_NE(under, before) << c.name;

        const QStringList box = drawnTexts(cv->crossTipView());
        // The expected texts come from the same function for the new bar, and the row names index
        // into them.
        const auto values = QDCrossTipView::barValues(*under);
        for (int row : {QDCrossTipView::Open, QDCrossTipView::High, QDCrossTipView::Low, QDCrossTipView::Close})
            EXPECT_TRUE(box.contains(values[size_t(row)].text)) << c.name << " row " << row << ": " << box.join(u' ').toStdString();
        EXPECT_TRUE(box.contains(LTStockMO::fmtCrossTime(double(under->timeSec), cv->kLineTypeStr))) << c.name;

        // The line's y is in chart coordinates. The price scale starts below the tool bar, so its
        // height comes off first.
        const QString tag = LTUtils::decimalFormat(cv->drawMO()->priceFormYCoord(cv->crossHLine()->y() - cv->toolBarH), cv->mo->sell);
        EXPECT_NE(tag, tagBefore) << c.name;
        // Reads the painted text and not the stored one, and expects it to be the label's only
        // text.
        EXPECT_EQ(drawnTexts(cv->crossPriceLab()), QStringList{tag}) << c.name;
        if (c.barsBack == 3) TestSupport::saveScreenshot(cv.get(), QStringLiteral("chart_crosshair_after_wheel"));
    }
}

TEST(ChartCrosshair, ScreenshotWithTwoSubPanesAndTheCrosshair)
{
    UserSetManger::usm_setAddUserId(QStringLiteral("UDk_ShowMainInd"), true);
    auto cv = crossChart();
    // Two sub panes below the main one, so that the picture shows the vertical line with panes
    // beneath the price plot.
    cv->changeNumberType(2);
    cv->show();
    cv->configMouseUp_CrossLine(QPointF(420, 160));
    QApplication::processEvents();
    const QImage shot = cv->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    TestSupport::saveScreenshot(cv.get(), QStringLiteral("chart2_crosshair"));
    EXPECT_TRUE(cv->crossVLine()->isVisible());
    EXPECT_TRUE(cv->crossTipView()->isVisible());
}

// The time label under the crosshair has a blue border by day; at night its border is its own fill.
TEST(ChartCrosshair, TimeLabelsBorderFollowsTheTheme)
{
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        SCOPED_TRACE(day ? "day" : "night");
        // The theme changes before the chart is made, so the chart starts in the right colours and
        // needs no later update.
        theme.changeTheme(day);
        auto cv = crossChart();
        cv->show();
        cv->configMouseUp_CrossLine(QPointF(420, 160));
        QApplication::processEvents();
        WQLabel* lab = cv->crossTimeLab();
        ASSERT_TRUE(lab->isVisible());
        const QImage shot = cv->grab().toImage();
        TestSupport::saveScreenshot(cv.get(), day ? QStringLiteral("chart_cross_time_day") : QStringLiteral("chart_cross_time_night"));
        const double dpr = shot.devicePixelRatio();
        // The middle of the label's left edge in chart coordinates, a point on its border.
        const QPoint at = lab->mapTo(cv.get(), QPoint(0, lab->height() / 2));
        const QColor border = shot.pixelColor(int(at.x() * dpr), int(at.y() * dpr));
        // Four points in from the left and two down from the top: past the border and above the
        // text, so only the fill is read.
        const QColor fill = shot.pixelColor(int((at.x() + 4) * dpr), int((at.y() - lab->height() / 2 + 2) * dpr));
        EXPECT_EQ(fill.rgb(), theme.CrossTime_BG().rgb()) << fill.name().toStdString();
        EXPECT_EQ(border.rgb(), (day ? theme.Blue_Title() : theme.CrossTime_BG()).rgb()) << border.name().toStdString();
    }
    // Puts the shared day theme back for later tests.
    theme.changeTheme(true);
}

TEST(ChartPriceMarkers, CurrentPriceShowsOnlyForOnePriceProductsInsideThePane)
{
    auto cv = crossChart();
    auto one = product();
    // Equal buy and sell make this a one-price product. The price is the middle of the visible
    // range, so the marker has to fall inside the pane.
    one->buy = one->sell = QString::number((cv->drawMO()->highest + cv->drawMO()->lowest) / 2, 'f', 5);
    cv->mo = one;
    cv->configCurPirce(one->sell);
    ASSERT_NE(cv->curMarker().lab, nullptr);
    EXPECT_FALSE(cv->curMarker().lab->isHidden());
    EXPECT_EQ(cv->curMarker().lab->price(), one->sell);
    // yCoordFormPrice() counts from the top of the price plot, so the tool bar's height is added
    // to get the line's place in the chart.
    EXPECT_EQ(cv->curMarker().line->y(), int(cv->drawMO()->yCoordFormPrice(one->sell.toDouble()) + cv->toolBarH));
    // Far above the visible range: hidden.
    cv->configCurPirce(QString::number(cv->drawMO()->highest * 2, 'f', 5));
    EXPECT_TRUE(cv->curMarker().lab->isHidden());
    // A product quoted with a spread shows no current-price marker.
    auto spread = product();
    cv->mo = spread;
    cv->configCurPirce(spread->sell);
    EXPECT_TRUE(cv->curMarker().lab->isHidden());
}
