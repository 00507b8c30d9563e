// The quick chart's pointer layer and order marks: entry points on their bars, the take-profit and
// stop-loss lines and their highlights, the about-to-close check, the crosshair kinds, the area zoom
// by dragging, the show-lines menu, and what they look like.
#include "support/NetFixture.h"
#include "support/TestSupport.h"
#include "PeerTrading.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/AreaZoomFrame.h"
#include "chart/view/CVShowLineMenu.h"
#include "chart/view/CrossTipView2.h"
#include "chart/view/MoveLable.h"
#include "chart/view/QDCrossTipView.h"
#include "foundation/DayNightThemeManager.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductMO.h"
#include "model/UserSetManger.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/ChartBox_Q.h"
#include "quick/ChartHead_Q.h"
#include "quick/ChartView_Q.h"
#include "quick/HoldPoint_Q.h"
#include "quick/LineTip_Q.h"
#include "quick/QPublicData.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QTimeZone>

#include <cmath>
#include <memory>

namespace {

// Drives a ChartView_Q with made-up bars, orders and mouse events, and checks the widgets and
// state that result. The fixture logs a user in, turns the line settings on and builds the chart;
// install() then hands over orders and bars directly, so no test waits for a reply. Tests act
// through clicks, drags, menu calls or notifications and read the outcome at once, because events
// are sent synchronously. Settings, orders, theme and zoom live in singletons, so the fixture and
// the tests that change them put them back.
const QString kUser = QStringLiteral("u-quick-marks");
const QString kToken = QStringLiteral("tok-quick-marks");
constexpr qint64 kMin1 = 2;     // index of "min1" in "sec1,sec15,min1,min5"

// Seconds since the epoch on a fixed UTC day, so bar times do not depend on the machine's clock or
// time zone.
qint64 at(int h, int m, int s = 0) { return QDateTime(QDate(2026, 12, 16), QTime(h, m, s), QTimeZone::utc()).toSecsSinceEpoch(); }

// One-minute bars from 11:00, gently rising and falling around 1.08.
LTStockMOList bars(int count)
{
    LTStockMOList out;
    double price = 1.08;
    for (int i = 0; i < count; ++i) {
        auto b = std::make_shared<LTStockMO>();
        // A repeatable zigzag: the remainder less 5 runs from -5 to 5, so bar 0 moves -0.0010 and
        // bar 1 +0.0010. Eleven bars in a row hit each remainder once and their moves cancel out,
        // which keeps any number of bars close to 1.08.
        const double move = ((i * 7919) % 11 - 5) * 0.0002;
        b->openPrice = price;
        b->closePrice = price + move;
        b->highestPrice = std::max(b->openPrice, b->closePrice) + 0.0003;
        b->lowestPrice = std::min(b->openPrice, b->closePrice) - 0.0003;
        b->sell = QString::number(b->closePrice, 'f', 5);
        b->timeSec = at(11, 0) + i * 60;
        // A bar ends in the second the next one starts, so the bars leave no gap for an order's
        // open time to fall into.
        b->entimeSec = b->timeSec + 60;
        price = b->closePrice;
        out.push_back(b);
    }
    // Runs once the list is complete, as it takes the whole list and not a single bar.
    LTStockMO::updateIndicatorsWithList(out);
    return out;
}

// Builds an open EURUSD order. Type 2 is an up order and type 1 a down order. Prices become text
// with five decimals, and a test that wants an unusable price overwrites the text afterwards.
std::shared_ptr<HoldMO> order(const char* id, qint64 buyType, double entry, double tp, double sl, qint64 openSec)
{
    auto h = std::make_shared<HoldMO>();
    h->ID = QString::fromLatin1(id);
    h->contract = QStringLiteral("EURUSD");
    h->buyType = buyType;
    h->amount = QStringLiteral("50");
    h->createPrice = QString::number(entry, 'f', 5);
    h->stopProfitPrice = QString::number(tp, 'f', 5);
    h->stopLossPrice = QString::number(sl, 'f', 5);
    h->currentPrice = h->createPrice;
    // Callers pass seconds, while the order keeps its open time as text in milliseconds.
    h->createTime = QString::number(openSec * 1000);
    return h;
}

// Holds a logged-in user, a chart 860 by 400 and a product, with the three kinds of order lines on
// and crosshair kind 0. The chart has no bars until a test calls install().
class QuickChartMarks : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        QPublicData::sharedData().resetForTests();
        QPublicData::sharedData().save_QDInfo({{"period", "sec1,sec15,min1,min5"}});
        // The zoom is shared by the whole process; a value left by another test would change the
        // bar width that the positions here are computed from.
        LTPublicData::sharedData().kline_scale = 0;
        peer.trading().addUser(kUser, kToken);
        logIn(kUser, kToken);
        UserSetManger::fristSettingLines_Q();
        // Sets the three switches outright, so that the marks do not hinge on what the first-use
        // settings contain. This comes after the login and before the chart is built.
        for (const char* key : {"UDk_ShowHoldLine_Q", "UDk_ShowTPLine_Q", "UDk_ShowSLLine_Q"}) UserSetManger::usm_setAddUserId(QString::fromLatin1(key), true);
        UserSetManger::usm_setAddUserIdIdx(QStringLiteral("UDk_ShowCrossLineType_Q"), 0);
        chart = std::make_unique<ChartView_Q>();
        chart->configFrame(QRectF(0, 0, 860, 400));
        chart->getLinesSeting();
        mo = std::make_shared<ProductMO>();
        mo->contract = QStringLiteral("EURUSD");
        mo->excode = QStringLiteral("QORVEX");
        mo->sell = QStringLiteral("1.08000");
    }
    void TearDown() override
    {
        // The chart goes first: it must not be alive to react while the shared data and the
        // network fixture are taken down.
        chart.reset();
        QPublicData::sharedData().resetForTests();
        NetTest::TearDown();
    }
    // The orders must be in place before the bars, since installing the bars is what draws the
    // marks. A test that changes holds_Q later has to call reload().
    void install(int count, QList<std::shared_ptr<HoldMO>> holds)
    {
        QPublicData::sharedData().holds_Q = holds;
        chart->installBars(mo, kMin1, bars(count));
    }
    void reload() { NotificationCenter::defaultCenter().post(NFCK_ReloadHoldLines_Q); }
    // Sends one event straight to the chart, so its effect is there on return. As in Qt's own
    // events, a move names no button of its own and carries the held ones in `buttons`; a release
    // therefore has to pass NoButton.
    void mouse(QEvent::Type type, QPointF p, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QMouseEvent e(type, p, chart->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(chart.get(), &e);
    }
    void click(QPointF p)
    {
        mouse(QEvent::MouseButtonPress, p);
        mouse(QEvent::MouseButtonRelease, p, Qt::NoButton);
    }
    // Sends two moves, to the midpoint and to the end, so that the chart sees a drag in progress
    // and not just a jump.
    void drag(QPointF from, QPointF to)
    {
        mouse(QEvent::MouseButtonPress, from);
        mouse(QEvent::MouseMove, (from + to) / 2);
        mouse(QEvent::MouseMove, to);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    // The result depends on the price range in view, which bars and orders both shape, so ask only
    // after install() and again after each change.
    double y(double price) const { return chart->drawMO().yCoordFormPrice(price); }

    std::unique_ptr<ChartView_Q> chart;
    std::shared_ptr<ProductMO> mo;
};

TEST_F(QuickChartMarks, EntryPointsSitOnTheBarTheOrderOpenedIn)
{
    // Bars 11:00 to 11:03 end at 11:01 ... 11:04.
    struct Case { const char* name; qint64 openSec; int bar; };
    // A bar owns its first second but not its end: 11:02:00 belongs to bar 2, although bar 1 ends
    // then. Times outside the loaded bars go to the nearest end, 10:00 to bar 0 and 11:30 to bar
    // 3.
    const Case cases[] = {
        {"inside the second bar", at(11, 1, 30), 1},
        {"on a bar's first second", at(11, 2), 2},
        {"before every loaded bar", at(10, 0), 0},
        {"after the last bar", at(11, 30), 3},
    };
    for (const Case& c : cases) {
        install(4, {order("A", 2, 1.08, 1.09, 1.07, c.openSec)});
        const HoldPoint_Q* mark = chart->lineTip_cz("A");
        ASSERT_NE(mark, nullptr) << c.name;
        const double w = chart->drawMO().stockW();
        // The marker stands in the middle of its bar's slot; for bar 2 that is two and a half bar
        // widths from the left.
        EXPECT_DOUBLE_EQ(mark->centerX(), w * c.bar + w / 2) << c.name;
        EXPECT_EQ(mark->parentWidget(), chart->docView()) << c.name;
    }
}

TEST_F(QuickChartMarks, UpAndDownOrdersShowTheirDirection)
{
    install(30, {order("UP", 2, 1.08, 1.082, 1.078, at(11, 10)), order("DN", 1, 1.08, 1.078, 1.082, at(11, 20))});
    const HoldPoint_Q* up = chart->lineTip_cz("UP");
    const HoldPoint_Q* dn = chart->lineTip_cz("DN");
    ASSERT_TRUE(up && dn);
    const double entry = y(1.08);
    // QRect::center() works in whole pixels and falls short of the true middle, hence the added
    // half. Heights grow downwards, so 2 points above the price is a subtraction.
    EXPECT_NEAR(up->geometry().center().y() + 0.5, entry - 2, 1.0) << "an up order sits 2 points above its price";
    EXPECT_NEAR(dn->geometry().center().y() + 0.5, entry + 2, 1.0) << "a down order sits 2 points below";
    EXPECT_EQ(up->arrowName(), "QD_sj_up");
    EXPECT_EQ(dn->arrowName(), "QD_sj_down");
    const auto& t = DayNightThemeManager::sharedData();
    EXPECT_EQ(up->color(), t.Green_TitleAlpha(0.8));
    EXPECT_EQ(dn->color(), t.Red_TitleAlpha(0.8));
    // Take-profit and stop-loss tags are 15 high, centred on their prices, across the plot.
    const LineTip_Q* tp = chart->lineTip_zy("UP");
    const LineTip_Q* sl = chart->lineTip_zs("UP");
    ASSERT_TRUE(tp && sl);
    EXPECT_NEAR(tp->geometry().y(), y(1.082) - 7.5, 1.0);
    EXPECT_NEAR(sl->geometry().y(), y(1.078) - 7.5, 1.0);
    EXPECT_EQ(tp->width(), int(chart->plotRect().width()));
    EXPECT_EQ(tp->text(), "Take profit");
    EXPECT_EQ(sl->text(), "Stop loss");
    EXPECT_EQ(tp->lineImage(), "dotLine_green");
    EXPECT_EQ(sl->lineImage(), "dotLine_red");
}

TEST_F(QuickChartMarks, AClickHighlightsOneOrderAndDimsTheOthers)
{
    install(30, {order("A", 2, 1.08, 1.082, 1.078, at(11, 10)), order("B", 1, 1.079, 1.077, 1.081, at(11, 20))});
    chart->lineTip_cz("B")->clickPoint();
    EXPECT_TRUE(chart->lineTip_zs("B")->showHighlight()) << "a marker's click lights its order's tags";
    // The highlight moves as a whole: a click on one tag of A lights both its tags and its marker,
    // and takes the light from B, which was lit by its marker.
    chart->lineTip_zy("A")->clickBg();
    for (auto* tip : {chart->lineTip_zy("A"), chart->lineTip_zs("A")}) EXPECT_TRUE(tip->showHighlight());
    EXPECT_TRUE(chart->lineTip_cz("A")->showHighlight());
    EXPECT_FALSE(chart->lineTip_cz("B")->showHighlight()) << "the other order is dimmed";
    EXPECT_FALSE(chart->lineTip_zs("B")->showHighlight());
    // A second click on the lit order switches it off and lights no other; its line is then one
    // pixel high again.
    chart->lineTip_zy("A")->clickBg();
    EXPECT_FALSE(chart->lineTip_cz("A")->showHighlight());
    EXPECT_FALSE(chart->lineTip_zs("A")->showHighlight());
    EXPECT_EQ(chart->lineTip_zy("A")->lineFrame().height(), 1);
}

TEST_F(QuickChartMarks, OnlyTheLastOrderCloseToItsStopsStaysExpanded)
{
    // A and B share their prices and differ in place in the list, so the later one must win. C's
    // take profit lies 0.12 from its entry, so the same quote brings it only 7.5% of the way.
    auto a = order("A", 2, 1.08, 1.09, 1.07, at(11, 10));
    auto b = order("B", 2, 1.08, 1.09, 1.07, at(11, 20));
    auto c = order("C", 2, 1.08, 1.2, 1.0, at(11, 25));
    a->changePoint = b->changePoint = QStringLiteral("+12.5");
    install(30, {a, b, c});
    // 1.089 is 90% of the way to the take profit of A and B, far from C's.
    chart->checkHoldPointClose(QStringLiteral("1.08900"));
    EXPECT_FALSE(chart->lineTip_cz("A")->expandPoint());
    EXPECT_FALSE(chart->lineTip_cz("A")->showHighlight());
    EXPECT_TRUE(chart->lineTip_cz("B")->expandPoint());
    EXPECT_TRUE(chart->lineTip_cz("B")->showHighlight());
    EXPECT_TRUE(chart->lineTip_zy("B")->showHighlight());
    EXPECT_EQ(chart->lineTip_cz("B")->text(), "$50  |  Closing soon");
    EXPECT_GT(chart->lineTip_cz("B")->width(), 18) << "the expanded marker shows its text";
    EXPECT_FALSE(chart->lineTip_cz("C")->expandPoint());
    // Now 0.001 of the 0.01 to the take profit, or 10%: the check also has to undo what an earlier
    // quote expanded.
    chart->checkHoldPointClose(QStringLiteral("1.08100"));
    EXPECT_FALSE(chart->lineTip_cz("B")->expandPoint()) << "moved away from the stop, the marker collapses";
}

TEST_F(QuickChartMarks, MarksFollowTheOrderListLoginAndTheMenu)
{
    install(30, {order("A", 2, 1.08, 1.082, 1.078, at(11, 10)), order("B", 1, 1.08, 1.078, 1.082, at(11, 20))});
    EXPECT_EQ(chart->holdLineIds(), (QStringList{"A", "B"}));
    // Menu rows: 2 is the entry points, 3 the take-profit lines, 4 the stop-loss lines. Each call
    // flips the row's switch.
    chart->clickShowLineMenuIdx(4);
    EXPECT_FALSE(chart->lineTip_zs("A") || chart->lineTip_zs("B")) << "stop-loss lines off: every one goes at once";
    EXPECT_TRUE(chart->lineTip_zy("A") && chart->lineTip_cz("A"));
    // Entry points are the master switch: turning them off takes the take-profit lines along.
    // Turned on again, they bring those back, but not the stop-loss lines, whose own switch is
    // still off.
    chart->clickShowLineMenuIdx(2);
    EXPECT_FALSE(chart->lineTip_cz("A") || chart->lineTip_zy("A"));
    chart->clickShowLineMenuIdx(2);
    EXPECT_TRUE(chart->lineTip_cz("A") && chart->lineTip_zy("A")) << "switched on again, drawn at once";
    EXPECT_FALSE(chart->lineTip_zs("A"));
    chart->clickShowLineMenuIdx(4);
    EXPECT_TRUE(chart->lineTip_zs("A"));

    // Editing the list tells the chart nothing; the marks of A go when the notification makes it
    // compare its marks with the list.
    QPublicData::sharedData().holds_Q.removeFirst();
    reload();
    EXPECT_FALSE(chart->lineTip_cz("A") || chart->lineTip_zy("A") || chart->lineTip_zs("A")) << "a closed order loses its marks";
    EXPECT_TRUE(chart->lineTip_cz("B"));
    // Order B is still in holds_Q, so its marks must go because of the logout and not because the
    // list is empty.
    logOut();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_FALSE(chart->lineTip_cz("B") || chart->lineTip_zy("B") || chart->lineTip_zs("B"));
    // Looks for the widgets themselves: a lookup by id would also return null if a mark were
    // merely forgotten and still sat on the chart.
    EXPECT_TRUE(chart->docView()->findChildren<HoldPoint_Q*>().isEmpty());
    EXPECT_TRUE(chart->findChildren<LineTip_Q*>().isEmpty());
}

TEST_F(QuickChartMarks, AnOrderWithoutPricesDrawsNothingOfThem)
{
    auto h = order("A", 2, 1.08, 1.082, 1.078, at(11, 10));
    // An empty price and one that is no number are treated alike. Each mark depends on its own
    // price alone, so the take-profit line stays.
    h->stopLossPrice = QStringLiteral("");
    h->createPrice = QStringLiteral("n/a");
    install(30, {h});
    EXPECT_FALSE(chart->lineTip_cz("A"));
    EXPECT_FALSE(chart->lineTip_zs("A"));
    EXPECT_TRUE(chart->lineTip_zy("A"));
}

TEST_F(QuickChartMarks, AChartWithoutBarsShowsNoMarks)
{
    install(30, {order("A", 2, 1.08, 1.082, 1.078, at(11, 10))});
    ASSERT_TRUE(chart->lineTip_cz("A"));
    // The first page of another interval failed: no bars, no price range.
    chart->installBars(mo, kMin1, {});
    EXPECT_FALSE(chart->lineTip_cz("A") || chart->lineTip_zy("A") || chart->lineTip_zs("A"));
    // The order is still listed, so this reload would bring its marks back if the chart did not
    // check that it has bars.
    reload();
    EXPECT_FALSE(chart->lineTip_cz("A"));
}

TEST_F(QuickChartMarks, CrosshairKinds)
{
    install(60, {});
    // isVisible() is false for any child of a hidden widget, so without this the checks for
    // visible parts could not pass.
    chart->show();
    struct Case { const char* name; qint64 kind; bool lines, floating, bar; };
    const Case cases[] = {
        {"kind 0: floating tip", 0, true, true, false},
        {"kind 1: tip bar", 1, true, false, true},
        {"kind 2: no crosshair", 2, false, false, false},
    };
    for (const Case& c : cases) {
        // The second argument is the menu row the sub-list belongs to, 1 for the crosshair; the
        // first is the kind chosen in it.
        chart->clickShowLineMenuSubIdx(int(c.kind), 1);
        click(QPointF(100, 150));
        EXPECT_EQ(chart->crossShown(), c.lines) << c.name;
        EXPECT_EQ(chart->crossHLine()->isVisible(), c.lines) << c.name;
        EXPECT_EQ(chart->crossTimeLab()->isVisible(), c.lines) << c.name;
        EXPECT_EQ(chart->crossTipView()->isVisible(), c.floating) << c.name;
        EXPECT_EQ(chart->crossTipView2()->isVisible(), c.bar) << c.name;
        if (c.bar) {
            EXPECT_FALSE(chart->crossTipView2()->value(QDCrossTipView::Close).text.isEmpty()) << c.name;
        }
        // A click toggles the crosshair. Kind 2 never showed one, so there is nothing to click
        // away.
        if (chart->crossShown()) click(QPointF(100, 150));
        EXPECT_FALSE(chart->crossHLine()->isVisible()) << c.name << ": a second click hides it";
    }
}

TEST_F(QuickChartMarks, ChangingTheKindOfAHiddenCrosshairShowsNoTip)
{
    install(60, {});
    chart->show();
    // Choosing a kind while the crosshair is hidden is only remembered: the tip must wait for the
    // click that shows the lines.
    chart->clickShowLineMenuSubIdx(1, 1);
    EXPECT_FALSE(chart->crossTipView()->isVisible());
    EXPECT_FALSE(chart->crossTipView2()->isVisible());
    click(QPointF(100, 150));
    chart->clickShowLineMenuSubIdx(0, 1);
    EXPECT_TRUE(chart->crossTipView()->isVisible()) << "a shown crosshair changes its tip";
    EXPECT_FALSE(chart->crossTipView2()->isVisible());
    EXPECT_TRUE(chart->crossHLine()->isVisible());
}

TEST_F(QuickChartMarks, CrosshairPlacement)
{
    install(200, {});
    chart->show();
    const double w = chart->drawMO().stockW();
    const int n = int(chart->drawMO().currentDisplayList.size());
    click(QPointF(100, 150));
    const double plotRight = chart->plotRect().right();
    EXPECT_EQ(chart->crossTipView()->x(), int(plotRight - 135 - 6)) << "pointer left: tip at the right";
    chart->configCross(plotRight - 10, 150);
    EXPECT_EQ(chart->crossIdx(), n - 1) << "right of the last bar: on the last bar";
    EXPECT_EQ(chart->crossTipView()->x(), 6) << "pointer right: tip at the left";
    // The line stands on the middle of the last bar shown: n bars less half a bar, less the part
    // of the first bar that is scrolled out. With 100 bars 8 wide and 3 points cut off, that is
    // 800 - 4 - 3 = 793.
    EXPECT_NEAR(chart->crossVLine()->x(), n * w - w / 2 - chart->drawMO().ol_ofx, 1.0);
    // One point above the chart's lower edge and so below the plot, where a label centred on the
    // pointer would leave the price axis.
    chart->configCross(100, 399);
    const MoveLable* lab = chart->crossPriceLab();
    EXPECT_LE(lab->geometry().bottom(), chart->plotRect().height()) << "the price label stays on the axis";
    EXPECT_GE(lab->y(), 0);
    chart->configCross(100, 150);
    const int before = chart->crossIdx();
    // The chart takes keys only while the last click is marked 105. The mark is shared, so it goes
    // back to 0 at the end.
    LTPublicData::sharedData().mouseLastClick = 105;
    EXPECT_TRUE(chart->keyUp(Qt::Key_Left));
    EXPECT_EQ(chart->crossIdx(), before - 1);
    // Two steps right after one left end at before + 1, which shows that each press moves exactly
    // one bar.
    EXPECT_TRUE(chart->keyUp(Qt::Key_Right));
    EXPECT_TRUE(chart->keyUp(Qt::Key_Right));
    EXPECT_EQ(chart->crossIdx(), before + 1);
    LTPublicData::sharedData().mouseLastClick = 0;
}

TEST_F(QuickChartMarks, DragZoomFrame)
{
    install(200, {});
    chart->show();
    const QRectF plot = chart->plotRect();
    struct Case { const char* name; QPointF from, to; bool frame, box, cross; };
    // A frame needs a press inside the plot and some height. The second row ends at 1000 by 500,
    // outside the chart both ways, and must still give a frame cut to the plot.
    const Case cases[] = {
        {"inside the plot", {100, 100}, {260, 200}, true, true, false},
        {"dragged past the plot: clamped", {700, 100}, {1000, 500}, true, true, false},
        // No frame: the release is a click and toggles the crosshair.
        {"starting on the price axis", {plot.right() + 10, 100}, {300, 200}, false, false, true},
        {"starting on the time axis", {100, plot.bottom() + 5}, {300, 100}, false, false, true},
        {"one point high: a click", {100, 100}, {260, 101}, false, false, true},
    };
    for (const Case& c : cases) {
        drag(c.from, c.to);
        const auto& z = chart->areaZoom();
        EXPECT_EQ(z.frameShown(), c.frame) << c.name;
        EXPECT_EQ(z.boxShown(), c.box) << c.name;
        EXPECT_EQ(chart->crossShown(), c.cross) << c.name;
        if (c.frame) {
            // QRectF::contains() counts the edges as inside, so a corner clamped exactly onto the
            // plot's edge passes.
            EXPECT_TRUE(plot.contains(z.frame().bottomRight())) << c.name;
            EXPECT_EQ(z.box()->pos(), z.frame().bottomRight().toPoint()) << c.name;
        }
        // Clears the crosshair, since the next row expects to start without one and a click would
        // otherwise hide it instead of showing it.
        if (chart->crossShown()) click(c.to);
    }
    logOut();
    drag(QPointF(100, 100), QPointF(260, 200));
    EXPECT_FALSE(chart->areaZoom().frameShown()) << "no frame without a login";
}

TEST_F(QuickChartMarks, ZoomToTheFrame)
{
    install(300, {});
    chart->show();
    const double w = chart->drawMO().stockW();
    chart->scrollToOffsetX(50 * w);
    const int first = chart->drawMO().idx;
    ASSERT_EQ(first, 50);
    const double shared = LTPublicData::sharedData().kline_scale;
    // A frame over 20 bars starting 10 bars in.
    const double x0 = 10 * w + w / 4;
    drag(QPointF(x0, 100), QPointF(x0 + 20 * w - 1, 200));
    ASSERT_TRUE(chart->areaZoom().boxShown());
    // Worked out before the button is pressed, because the zoom changes both the bar width and the
    // first bar that go into it.
    const auto target = AreaZoomFrame::target(chart->areaZoom().frame(), w, chart->drawMO().realw(), first);
    EXPECT_EQ(target.firstIdx, first + 10);
    // The 20 framed bars are to fill the view, rounded up to whole points: a view 790 wide gives
    // 39.5 and so bars of 40.
    EXPECT_EQ(target.barW, std::ceil(chart->drawMO().realw() / 20));
    chart->areaZoom().boxButton()->sendAction();
    EXPECT_FALSE(chart->areaZoom().frameShown());
    EXPECT_FALSE(chart->areaZoom().boxShown());
    EXPECT_DOUBLE_EQ(chart->drawMO().stockW(), target.barW);
    EXPECT_EQ(chart->drawMO().idx, first + 10) << "the frame's first bar is the first shown";
    EXPECT_EQ(LTPublicData::sharedData().kline_scale, shared) << "the shared zoom stays";
    // The frame zoom bypasses the shared value, so the chart's own rate has to follow it;
    // otherwise the next step would jump back to the old zoom.
    EXPECT_DOUBLE_EQ(chart->rate(), chart->drawMO().scale()) << "the next zoom step starts from the zoom shown";
}

TEST_F(QuickChartMarks, ShowLinesMenuFromTheHeader)
{
    QWidget host;
    host.resize(1200, 700);
    // The menu hangs on the key window and not on the chart, so one has to be set before the
    // header's button is used.
    LTPublicData::sharedData().keyWindow = &host;
    auto* box = new ChartBox_Q(QRectF(0, 0, 900, 500), &host);
    host.show();
    box->chartHead()->showLineAction();
    CVShowLineMenu* menu = box->cv()->showLineMenuIfMade();
    ASSERT_NE(menu, nullptr) << "the header's lines button opens the chart's menu";
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->parentWidget(), &host);
    EXPECT_TRUE(menu->fromQuick);
    ASSERT_EQ(menu->rows().size(), 5);
    EXPECT_EQ(menu->datas, (QStringList{"Chart type", "Crosshair", "Entry points", "Take profit", "Stop loss"}));
    const QRectF button = box->chartHead()->toolBtnRect(2);
    EXPECT_NEAR(menu->listFrame().right(), button.right(), 1.0) << "its right edge on the button's";
    EXPECT_GT(menu->listFrame().top(), button.bottom());
    for (int i : {2, 3, 4}) EXPECT_TRUE(menu->row(i)->checked) << i;
    EXPECT_FALSE(menu->row(0)->checked);
    // The crosshair row's sub-list opens to the left, the current kind checked.
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        box->chartHead()->showLineAction();
        // Stands in for the pointer entering row 1, which opens the crosshair's sub-list.
        menu->lt_mouseEnter(true, 1);
        ASSERT_NE(menu->subMenuIfMade(), nullptr);
        EXPECT_LT(menu->subMenuIfMade()->listFrame().right(), menu->listFrame().left());
        EXPECT_TRUE(menu->subMenuIfMade()->row(0)->checked);
        TestSupport::saveScreenshot(&host, QStringLiteral("quick_chart_lines_menu_%1").arg(day ? "day" : "night"));
    }
    theme.changeTheme(true);
    // Row 3 is the take-profit lines. The choice must reach both the chart's own flag and the
    // stored settings, where the row number is the key.
    menu->selectItem(3);
    EXPECT_FALSE(menu->isVisible()) << "a choice closes the menu";
    EXPECT_FALSE(box->cv()->flag_ShowTPLine());
    EXPECT_FALSE(UserSetManger::getUSM_SetLineDict_Q().value("3").toBool());
    // The host lives on the stack, so the pointer to it must not outlast the test. The box is
    // deleted by hand while its parent still exists, which also takes it off the parent's list of
    // children.
    delete box;
    LTPublicData::sharedData().keyWindow = nullptr;
}

TEST_F(QuickChartMarks, Pictures_Screenshots)
{
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        // The 120 bars run from 11:00 to 13:00, so the orders fall into bars 70 and 85.
        auto a = order("A", 2, 1.0795, 1.0835, 1.0765, at(12, 10));
        auto b = order("B", 1, 1.0805, 1.0770, 1.0840, at(12, 25));
        b->changePoint = QStringLiteral("+3.1");
        install(120, {a, b});
        chart->show();
        // Order B is a down order from 1.0805 to 1.0770, so this quote has covered 0.0032 of
        // 0.0035, about 91% of the way to its take profit.
        chart->checkHoldPointClose(QStringLiteral("1.07730"));
        const QString theme_ = day ? "day" : "night";
        for (int kind : {0, 1}) {
            chart->clickShowLineMenuSubIdx(kind, 1);
            // A click would hide a crosshair that is already up, hence the check; configCross then
            // puts it in the same place for every picture.
            if (!chart->crossShown()) click(QPointF(260, 140));
            chart->configCross(260, 140);
            TestSupport::saveScreenshot(chart.get(), QStringLiteral("quick_chart_marks_cross%1_%2").arg(kind).arg(theme_));
            click(QPointF(260, 140));
        }
        drag(QPointF(300, 80), QPointF(500, 260));
        TestSupport::saveScreenshot(chart.get(), QStringLiteral("quick_chart_drag_frame_%1").arg(theme_));
        chart->areaZoom().frameButton()->sendAction();
    }
    theme.changeTheme(true);
}

} // namespace
