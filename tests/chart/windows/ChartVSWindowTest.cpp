/*
 * Sends Qt mouse, wheel, pinch and key input to a three-pane chart window, and to the chart view
 * and info column that a pane holds, then reads their public state back. A product goes in through
 * configMO and its bars arrive later as a network reply, so the tests wait for canReceiveData or
 * for the column's smo before they look at bars. Quotes take a shorter way: LTPublicData hands
 * them over during the call, and the effect is checked at once. Where exact geometry matters, the
 * fetched bars are replaced through configDatas. The scale, theme and favourites are shared by the
 * whole process, so the tests that switch the theme or fill the favourites reset them at their
 * end.
 */
#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/KLineMenu.h"
#include "chart/view/LTStockPriceView.h"
#include "chart/view/MoveLable.h"
#include "chart/view/QDCrossTipView.h"
#include "chart/windows/LTChartVSBar.h"
#include "chart/windows/LTChartVSLeftView.h"
#include "chart/windows/LTChartVSView.h"
#include "chart/windows/LTChartVSWindow.h"
#include "chart/windows/LTChartViewVS.h"
#include "foundation/DayNightThemeManager.h"
#include "model/LTPublicData.h"
#include "model/LTUtils.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "products/ChooseCodeView1.h"
#include "products/CodeViewCell.h"
#include "products/SearchResultView.h"
#include "ui/LTTableView.h"
#include "ui/WQSearchBar.h"
#include "net/OnlykeyManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Both the chart's bars and the info column's day bar are requested on this path, so holding it
// back stalls either of them.
const QString kBars = QStringLiteral("api/quotation/kChart/v2");

// Sell and buy get the same text. It stays a string because the tests later hand the same
// "1.08512" to decimalFormat as the pattern for the expected labels.
std::shared_ptr<QuotationMO> chartVSWindowProduct(const char* code, const char* sell = "1.08512")
{
    auto mo = std::make_shared<QuotationMO>();
    mo->code = QString::fromLatin1(code);
    // Forms the first half of the subscription key, as in "QORVEX|EURUSD", which the subscription
    // test looks up.
    mo->excode = QStringLiteral("QORVEX");
    mo->name = mo->code;
    mo->webName = mo->code + QStringLiteral(" full name");
    mo->sell = mo->buy = QString::fromLatin1(sell);
    return mo;
}

// The "0" given to the product is overwritten by the next line. The time is in milliseconds while
// bar times are in seconds, which is why callers multiply by 1000.
std::shared_ptr<QuotationMO> tick(const char* code, const QString& sell, qint64 ms)
{
    auto q = chartVSWindowProduct(code, "0");
    q->sell = q->buy = sell;
    q->updatetime = QString::number(ms);
    return q;
}

// n daily bars rising from 1.1, one point per bar.
LTStockMOList bars(int n)
{
    LTStockMOList out;
    for (int i = 0; i < n; ++i) {
        auto b = std::make_shared<LTStockMO>();
        // Bar 0 opens at 1.10000, closes at 1.10005 and reaches from 1.09980 to 1.10025; each
        // later bar lies 0.0001 higher. The highest bar is therefore the newest one, and no two
        // bars share a close.
        b->openPrice = 1.1 + i * 0.0001;
        b->closePrice = b->openPrice + 0.00005;
        b->highestPrice = b->closePrice + 0.0002;
        b->lowestPrice = b->openPrice - 0.0002;
        b->sell = QString::number(b->closePrice, 'f', 5);
        b->timeSec = 1700000000 + qint64(i) * 86400;
        // A bar ends in the very second the next one starts, so the series has no gaps and no
        // overlaps.
        b->entimeSec = b->timeSec + 86400;
        out.push_back(b);
    }
    return out;
}

void mouse(QWidget* w, QEvent::Type type, QPointF p)
{
    // Follows Qt's own convention: the released button is no longer among the held ones, and a
    // move names no button of its own while the left one is still held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, p, w->mapToGlobal(p), button, held, Qt::NoModifier);
    // sendEvent runs the handler before it returns and does no hit testing, so results can be
    // checked on the next line and a point outside the widget is delivered as well.
    QCoreApplication::sendEvent(w, &e);
}
void click(QWidget* w, QPointF p)
{
    mouse(w, QEvent::MouseButtonPress, p);
    mouse(w, QEvent::MouseButtonRelease, p);
}
// The pointer jumps from start to end in a single move with the left button held. The release
// comes at the end point, so the handler sees the final rectangle twice.
void drag(QWidget* w, QPointF from, QPointF to)
{
    mouse(w, QEvent::MouseButtonPress, from);
    QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    mouse(w, QEvent::MouseButtonRelease, to);
}
// No button is held, which sets this apart from the move inside drag: it moves a crosshair and
// cannot start a rectangle.
void hover(QWidget* w, QPointF p)
{
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

// Logs a user in before each test and owns whatever the test opens: either a whole window or a
// chart view standing alone.
class ChartVSTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        logIn(QStringLiteral("u42"), QStringLiteral("tok42"));
    }
    void TearDown() override
    {
        // Replies still held back are discarded first, while the widgets that asked for them
        // exist.
        peer.api().dropHeld();
        if (window) window->hideAction();
        // The pointer is null if the test closed the window itself and its deletion has run;
        // deleting null does nothing.
        delete window.data();
        // The chart goes before the base class takes down the network fixture that served it.
        chart.reset();
        NetTest::TearDown();
    }
    int requests(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // Gives a chart of 750 by 180 that already has its bars. The fixture keeps ownership, so the
    // pointer is good until TearDown or a second call.
    LTChartViewVS* loadedChart(const char* code)
    {
        chart = std::make_unique<LTChartViewVS>();
        chart->configFrame(QRectF(0, 0, 750, 180));
        chart->configMO(chartVSWindowProduct(code));
        // An ASSERT macro returns void and cannot stand in a function that returns a pointer. A
        // timeout is therefore recorded as a failure and the test runs on.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return chart->canReceiveData; }));
        return chart.get();
    }

    // Clears itself when the window is destroyed, which lets a test prove that closing really
    // deletes it.
    QPointer<LTChartVSWindow> window;
    std::unique_ptr<LTChartViewVS> chart;
};

TEST_F(ChartVSTest, UnfoldedPanesShareTheHeightLeftByTheThreeBars)
{
    window = LTChartVSWindow::showWindow(chartVSWindowProduct("EURUSD"));
    const double vh = window->continerView->height();
    // The 90 is three title bars of 30. With a height of 690, for example, two open panes get 300
    // each and three get 200 each; the tolerance of 1 allows for rounding to whole pixels.
    EXPECT_NEAR(window->view(0)->height(), (vh - 90) / 2, 1.0) << "panes 1 and 2 open, 3 folded";
    EXPECT_FALSE(window->view(2)->isVisible());
    // Unfolding a pane also moves the focus to it, as the checks on focusedPane and the frames
    // show.
    window->bar(2)->upDownAction();
    EXPECT_NEAR(window->view(0)->height(), (vh - 90) / 3, 1.0);
    EXPECT_TRUE(window->view(2)->isVisible());
    EXPECT_EQ(window->focusedPane(), 2);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(window->focusFrame(n)->isVisible(), n == 2) << "only the focused pane is framed, " << n;
    // All three panes are open by now, so toggling each one folds them all.
    for (int n = 0; n < 3; ++n) window->bar(n)->upDownAction();
    for (int n = 0; n < 3; ++n) {
        // A folded pane shrinks to its own bar, and the bars stack without gaps at 0, 30 and 60.
        EXPECT_EQ(window->container(n)->height(), 30) << n;
        EXPECT_EQ(window->container(n)->y(), 30 * n) << n;
        EXPECT_FALSE(window->view(n)->isVisible()) << n;
    }
    EXPECT_GE(window->minimumWidth(), 960);
    EXPECT_GE(window->minimumHeight(), 660);
}

TEST_F(ChartVSTest, ReopeningAfterACloseShowsPanesTwoAndThreeEmpty)
{
    window = LTChartVSWindow::showWindow(chartVSWindowProduct("EURUSD"));
    window->view(1)->configMO(chartVSWindowProduct("GBPUSD"));
    // A second call while the window is open returns the same object and changes pane 1 alone, so
    // the GBPUSD put into pane 2 survives.
    EXPECT_EQ(LTChartVSWindow::showWindow(chartVSWindowProduct("USDJPY")), window.data()) << "an open window is reused";
    EXPECT_EQ(window->view(0)->mo->code, QStringLiteral("USDJPY"));
    EXPECT_EQ(window->view(1)->mo->code, QStringLiteral("GBPUSD")) << "only pane 1 takes the new product";
    window->closeAction();
    // Closing only schedules the deletion. Flushing the deferred deletes here carries it out
    // without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window.isNull()) << "the closed window stays alive";
    window = LTChartVSWindow::showWindow(chartVSWindowProduct("EURUSD"));
    // The new window must start from nothing: panes 2 and 3 have no product, the bar's title ends
    // after its separator, and values read "--".
    EXPECT_EQ(window->view(1)->mo, nullptr);
    EXPECT_EQ(window->view(2)->mo, nullptr);
    EXPECT_TRUE(window->bar(1)->title().endsWith(QStringLiteral(" - ")));
    EXPECT_EQ(window->view(1)->leftView()->valueText(0), QStringLiteral("--"));
}

// A starting scale, a direction (true zooms in) and the scale expected afterwards. The button-step
// and pinch tests both use it.
struct ZoomCase { double from; bool in; double to; };
TEST_F(ChartVSTest, ZoomStepsByATenthUpToThreeAndByOneAbove)
{
    LTChartViewVS* c = loadedChart("EURUSD");
    // The limit of 3.0 still belongs to the fine steps, so it gives 3.1, while 3.5 moves by a
    // whole 1. From 0.35 a tenth down would be 0.25, which is held at the floor of 0.3.
    for (const ZoomCase& z : {ZoomCase{3.0, true, 3.1}, ZoomCase{3.5, true, 4.5}, ZoomCase{0.35, false, 0.3}, ZoomCase{1.0, false, 0.9}}) {
        c->rate = z.from;
        c->zoomAction(z.in);
        EXPECT_NEAR(c->rate, z.to, 1e-9) << z.from;
        // A step zoom also writes the new scale to the shared hub, unlike the area zoom tested
        // further down.
        EXPECT_NEAR(LTPublicData::sharedData().kline_scale, z.to, 1e-9) << z.from;
    }
}

// Zooming while the newest bar is off screen keeps the centre bar: the view goes to the slot centre of
// the new first bar, and the part of a bar cut off at the left follows the new offset.
TEST_F(ChartVSTest, ZoomAwayFromTheNewestBarScrollsToTheFirstBarsSlotCentre)
{
    LTChartViewVS* c = loadedChart("EURUSD");
    const double w0 = c->drawMO().stockW();
    // More than three view widths of bars are needed, so that the middle of the history is far
    // from both ends.
    ASSERT_GT(double(c->list.size()) * w0, 3 * 750.0);
    // Roll back to about the middle, off the whole bar pitches.
    const double target = std::trunc(c->offsetX() / 2 / w0) * w0 + 3;
    // The view is expected to scroll by half the wheel angle, so the distance is doubled: going
    // back 500 points takes an angle of 1000. The pixel delta is left empty so that the angle is
    // what counts.
    QWheelEvent roll(QPointF(300, 90), QPointF(300, 90), QPoint(), QPoint(0, int(std::lround(2 * (c->offsetX() - target)))),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(c, &roll);
    ASSERT_NEAR(c->offsetX(), target, 1);
    const double x = c->offsetX();
    const double realw = c->drawMO().realw();
    const double oldOfx = c->drawMO().ol_ofx;
    // Without a bar cut off at the left edge, the correction for it would be zero and the check
    // below would prove nothing.
    ASSERT_GT(oldOfx, 0);
    // The bar under the middle of the plot. With an offset of 3203, a plot 690 wide and a pitch of
    // 8, this is (3203 + 345) / 8 = 443.5, so bar 443.
    const int centre = int(std::trunc((x + realw / 2) / w0));
    c->rate = 1.0;
    c->zoomAction(true);
    const double w = c->drawMO().stockW();
    ASSERT_GT(w, w0);
    // Steps back from the centre bar by the whole bars that fit in half the plot, and never before
    // bar 0. Continuing the example with a new pitch of 8.8: 345 / 8.8 gives 39, so the first bar
    // is 404. With 3 points cut off before, the offset becomes 404 * 8.8 + 4.4 - 3 = 3556.6.
    const int first = std::max(0, centre - int(std::trunc(realw / 2 / w)));
    EXPECT_NEAR(c->offsetX(), first * w + w / 2 - oldOfx, 1e-9);
    // The cut-off part must be worked out again from the new offset and pitch; keeping the old one
    // would shift the bars against the crosshair and the scroll position.
    EXPECT_NEAR(c->drawMO().ol_ofx, c->offsetX() - c->drawMO().idx * w, 1e-9);
}

// A trackpad pinch over a pane's plot zooms that pane: by the magnification up to 3, by whole steps
// above, never under 0.3.
TEST_F(ChartVSTest, APinchOverAPaneZoomsItsChart)
{
    window = LTChartVSWindow::showWindow(chartVSWindowProduct("EURUSD"));
    auto* c = window->view(0)->chart();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c->canReceiveData && !c->list.empty(); }));
    const QPoint inPlot(c->width() / 3, c->height() / 2);
    QWidget* under = c->childAt(inPlot);
    // The gesture goes to the child lying under the point, if there is one, so the zoom must also
    // work when the chart itself is not the first receiver.
    QWidget* receiver = under ? under : c;
    // A magnification of 0.5 takes 1.0 to 1.5. From 3.5 the same 0.5 counts as one whole step, up
    // to 4.5 or down to 2.5, and pinching in from 0.5 stops at 0.3.
    for (const ZoomCase& z : {ZoomCase{1.0, true, 1.5}, ZoomCase{3.5, true, 4.5}, ZoomCase{3.5, false, 2.5}, ZoomCase{0.5, false, 0.3}}) {
        c->rate = z.from;
        const QPointF local = receiver->mapFrom(c, QPointF(inPlot));
        QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, local, receiver->mapTo(receiver->window(), local),
                                  receiver->mapToGlobal(local), z.in ? 0.5 : -0.5, QPointF(), 0);
        QCoreApplication::sendEvent(receiver, &pinch);
        EXPECT_NEAR(c->rate, z.to, 1e-9) << z.from;
        EXPECT_NEAR(LTPublicData::sharedData().kline_scale, z.to, 1e-9) << z.from;
        // The drawn pitch is the base pitch times the scale, but capped by dynamicScale, so rate
        // may be larger than what is actually drawn.
        EXPECT_NEAR(c->drawMO().stockW(), c->drawMO().baseStockW() * std::min(z.to, c->drawMO().dynamicScale()), 1e-9) << z.from;
    }
}

// A reply for an earlier product or period must not replace the newer bars.
TEST_F(ChartVSTest, AStalePaneReplyIsDropped)
{
    chart = std::make_unique<LTChartViewVS>();
    chart->configFrame(QRectF(0, 0, 750, 180));
    // The hold must be in place before configMO, or the first reply could slip through.
    peer.api().holdPath(kBars, true);
    chart->configMO(chartVSWindowProduct("EURUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // Switching the period sends a second request while the first is still unanswered.
    chart->configMenu(4);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    // Releases the older reply first. Held replies keep their index, so the newer one is still
    // number 1 afterwards.
    ASSERT_TRUE(peer.api().releaseHeld(0));
    // That nothing happens cannot be waited for, so the old reply gets a fixed 300 ms in which it
    // could do harm.
    TestSupport::spin(300);
    EXPECT_FALSE(chart->canReceiveData) << "the D1 reply was applied to the H1 chart";
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return chart->canReceiveData; }));
    ASSERT_GE(chart->list.size(), 2u);
    // The spacing tells whose bars were loaded: 3600 seconds for H1, 86400 for D1.
    EXPECT_EQ(chart->list[1]->timeSec - chart->list[0]->timeSec, 3600);
}

TEST_F(ChartVSTest, AStaleDayReplyIsDropped)
{
    // The column stands alone here, without a window or chart, so the held requests are its own.
    LTChartVSLeftView left(QRectF(0, 0, 204, 300));
    peer.api().holdPath(kBars, true);
    left.configMO(chartVSWindowProduct("EURUSD", "1.08512"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    left.configMO(chartVSWindowProduct("USDJPY", "151.234"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(300);
    EXPECT_EQ(left.smo, nullptr) << "EURUSD's day bar reached the USDJPY column";
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return left.smo != nullptr; }));
    // The price level identifies the product: EURUSD trades near 1 and USDJPY far above 50.
    EXPECT_GT(left.smo->closePrice, 50);
}

TEST_F(ChartVSTest, TicksAreReadAtDoublePrecisionAndOpenTheBarOfTheServerGrid)
{
    LTChartViewVS* c = loadedChart("EURUSD");
    c->configMenu(0);
    // The period index is checked along with the flag, and the minute bars must be there before
    // their end time is read.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c->canReceiveData && c->kLineTypeIdx == 0; }));
    ASSERT_FALSE(c->list.empty());
    const qint64 end = c->list.back()->entimeSec;
    const size_t before = c->list.size();
    auto& hub = LTPublicData::sharedData();
    // One second before the end still belongs to the last bar, so its close changes and the count
    // does not.
    hub.deliverQuote(tick("EURUSD", QStringLiteral("1.0851234567"), (end - 1) * 1000));
    EXPECT_EQ(c->list.size(), before);
    // The comparison is exact on purpose. A 32-bit float holds about seven significant digits and
    // could not give back these eleven.
    EXPECT_EQ(c->list.back()->closePrice, 1.0851234567) << "not read as a 32-bit float";
    // A bar includes its start and excludes its end, so a tick exactly at the end opens the next
    // bar, 60 seconds long.
    hub.deliverQuote(tick("EURUSD", QStringLiteral("1.0852"), end * 1000));
    ASSERT_EQ(c->list.size(), before + 1);
    EXPECT_EQ(c->list.back()->timeSec, end);
    EXPECT_EQ(c->list.back()->entimeSec, end + 60);
    // After a gap the new bar is the one of the grid that holds the tick, not the one after the last.
    hub.deliverQuote(tick("EURUSD", QStringLiteral("1.0853"), (end + 60 + 5 * 60 + 7) * 1000));
    // One bar is added for the tick, and the empty minutes in between are not filled.
    ASSERT_EQ(c->list.size(), before + 2);
    // The tick came 60 + 300 + 7 = 367 seconds after the old end. Rounded down to whole minutes
    // that is 360, so the bar starts at end + 6 * 60 and not at the tick's own second.
    EXPECT_EQ(c->list.back()->timeSec, end + 6 * 60);
    hub.deliverQuote(tick("GBPUSD", QStringLiteral("1.2"), (end + 3600) * 1000));
    EXPECT_EQ(c->list.size(), before + 2) << "another product's quote changes nothing";
}

TEST_F(ChartVSTest, DayValuesFollowTheTickPriceOnlyWithADayBar)
{
    LTChartVSLeftView left(QRectF(0, 0, 204, 300));
    auto bar = std::make_shared<LTStockMO>();
    bar->closePrice = 1.5;
    bar->highestPrice = 9.0;   // a week bar's extremes
    bar->lowestPrice = 0.1;
    // With no day bar loaded, a bar passed in from the chart has nothing to update and must leave
    // the column alone.
    left.configStockMO(bar);
    EXPECT_EQ(left.valueText(1), QStringLiteral("--")) << "no day bar: nothing changes";
    left.configMO(chartVSWindowProduct("EURUSD", "1.08512"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return left.smo != nullptr; }));
    // The extremes that came over the network are replaced by known ones, so the next update has a
    // predictable result.
    left.smo->highestPrice = 1.2;
    left.smo->lowestPrice = 1.0;
    left.configStockMO(bar);
    // Only the close of 1.5 is taken from the bar. It lies above the day's high of 1.2 and becomes
    // the new high; it does not lie below 1.0, so the low stays. The bar's own 9.0 and 0.1 are
    // ignored.
    EXPECT_DOUBLE_EQ(left.smo->highestPrice, 1.5);
    EXPECT_DOUBLE_EQ(left.smo->lowestPrice, 1.0) << "the week's low is not the day's";
    EXPECT_EQ(left.valueText(3), QStringLiteral("1.50000"));
}

TEST_F(ChartVSTest, EachPaneActsOnItsOwnKeysOnce)
{
    window = LTChartVSWindow::showWindow(chartVSWindowProduct("EURUSD"));
    window->view(1)->configMO(chartVSWindowProduct("GBPUSD"));
    auto* c1 = window->view(0)->chart();
    auto* c2 = window->view(1)->chart();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c1->canReceiveData && c2->canReceiveData; }));
    c1->rate = c2->rate = 1.0;
    // The hub remembers which chart was clicked last by its lastClickTyp, and a chart acts on a
    // key only if that value is its own. Both charts get the key below, but just the second zooms.
    LTPublicData::sharedData().mouseLastClick = c2->lastClickTyp;
    c1->keyUp(Qt::Key_Up);
    c2->keyUp(Qt::Key_Up);
    EXPECT_DOUBLE_EQ(c1->rate, 1.0);
    EXPECT_NEAR(c2->rate, 1.1, 1e-9);
    // Two panes with the same value would both react to one key press.
    EXPECT_NE(c1->lastClickTyp, c2->lastClickTyp);
}

TEST_F(ChartVSTest, APaneKeepsItsQuotesWhenTheSubscriptionIsRebuilt)
{
    window = LTChartVSWindow::showWindow(chartVSWindowProduct("EURUSD"));
    window->view(1)->leftView()->changeMoBlock(chartVSWindowProduct("GBPUSD"));
    // Rebuilding collects the wanted products anew, so a pane that did not report its product
    // would drop out here and stop receiving quotes.
    OnlykeyManager::sendRTC_UpdateOnlykeys();
    EXPECT_TRUE(OnlykeyManager::sharedData().containsOnlykey(u"QORVEX|EURUSD"));
    EXPECT_TRUE(OnlykeyManager::sharedData().containsOnlykey(u"QORVEX|GBPUSD"));
    window->closeAction();
    OnlykeyManager::sendRTC_UpdateOnlykeys();
    // No deferred deletes are flushed after closeAction, so the close itself has to withdraw the
    // pane's product.
    EXPECT_FALSE(OnlykeyManager::sharedData().containsOnlykey(u"QORVEX|GBPUSD"));
}

TEST_F(ChartVSTest, FiftyTicksBetweenTwoFramesRepaintThePaneOnce)
{
    window = LTChartVSWindow::showWindow(chartVSWindowProduct("EURUSD"));
    auto* c = window->view(0)->chart();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c->canReceiveData && !c->list.empty(); }));
    // Lets the repaints left over from loading finish, so that they are not counted below.
    TestSupport::spin(100);
    const int before = c->paintCount();
    const qint64 end = c->list.back()->entimeSec;
    // The ticks fall within 50 ms, one minute before the last bar ends, so none of them opens a
    // new bar.
    for (int i = 0; i < 50; ++i)
        LTPublicData::sharedData().deliverQuote(tick("EURUSD", QString::number(1.08 + i * 1e-5, 'f', 5), (end - 60) * 1000 + i));
    TestSupport::spin(100);
    // The event loop does not turn while the quotes are delivered, so their update requests have
    // to merge into a single paint.
    EXPECT_EQ(c->paintCount() - before, 1);
}

TEST_F(ChartVSTest, ScreenshotsWithOnePaneFolded)
{
    window = LTChartVSWindow::showWindow(chartVSWindowProduct("EURUSD"));
    // The info column and the pane are given the product separately, so that both show USDJPY in
    // the picture. Pane 3 is left folded, as the window opens it.
    window->view(1)->leftView()->changeMoBlock(chartVSWindowProduct("USDJPY", "151.234"));
    window->view(1)->configMO(chartVSWindowProduct("USDJPY", "151.234"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return window->view(0)->chart()->canReceiveData && window->view(1)->chart()->canReceiveData; }));
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        // Changing the theme does not recolour an open window by itself here; the window is told
        // to do it before the picture is taken.
        window->changeThemeColor();
        TestSupport::spin(100);
        TestSupport::saveScreenshot(window.data(), QStringLiteral("chart-vs-%1").arg(QLatin1String(day ? "day" : "night")));
    }
    theme.changeTheme(true);
}

// ---------------------------------------------------------------- crosshair, area zoom, axis and period list

TEST_F(ChartVSTest, AClickTogglesTheCrosshairWithItsPriceTimeAndTipAndTheTipAvoidsThePointer)
{
    LTChartViewVS* c = loadedChart("EURUSD");
    c->configDatas(bars(300));
    const double w = c->drawMO().stockW();
    click(c, QPointF(100, 50));
    ASSERT_TRUE(c->showFlag_CL);
    EXPECT_FALSE(c->crossTipView()->isHidden());
    EXPECT_FALSE(c->crossTimeLab()->isHidden());
    EXPECT_FALSE(c->crossPriceLab()->isHidden());
    // The bar under x = 100, counting the part of the first bar that is cut off at the left. With
    // a pitch of 8 and 3 points cut off, 103 / 8 gives bar 12.
    const int i = int(std::trunc((100 + c->drawMO().ol_ofx) / w));
    EXPECT_EQ(c->crossIdx, i);
    // Continuing the example, bar 12 has its centre at 8 * 13 - 4 - 3 = 97, so the line moves from
    // the pointer at 100 to 97.
    EXPECT_NEAR(c->crossPoint().x(), w * (i + 1) - w / 2 - c->drawMO().ol_ofx, 1e-9) << "through the bar's centre";
    // The price label follows the pointer's height and not the bar's close, and has as many
    // decimals as the product's price.
    EXPECT_EQ(c->crossPriceLab()->tit, LTUtils::decimalFormat(c->drawMO().priceFormYCoord(50), QStringLiteral("1.08512")));
    const auto& bar = c->drawMO().currentDisplayList[size_t(i)];
    EXPECT_EQ(c->crossTipView()->value(QDCrossTipView::Close).text, QDCrossTipView::barValues(*bar)[QDCrossTipView::Close].text);
    EXPECT_EQ(c->crossTimeLab()->text(), LTStockMO::fmtCrossTime(double(bar->timeSec), c->kLineTypeStr));
    EXPECT_EQ(c->crossTipView()->timeText(), c->crossTimeLab()->text());
    // The tip keeps 6 points away from the price axis, which is 60 wide: 750 - 60 - 135 - 6 = 549.
    EXPECT_EQ(c->crossTipView()->geometry(), QRect(750 - 60 - 135 - 6, 6, 135, 114)) << "pointer left: tip right";
    EXPECT_EQ(c->crossTimeLab()->geometry().y(), 180 - 16);
    // The point lies far below the widget. The line must stop at 164, the height of 180 less the
    // time strip of 16.
    hover(c, QPointF(600, 500));
    EXPECT_EQ(c->crossTipView()->geometry(), QRect(6, 6, 135, 114)) << "pointer right: tip left";
    EXPECT_DOUBLE_EQ(c->crossPoint().y(), 164) << "the line stays on the plot";
    EXPECT_LE(c->crossPriceLab()->geometry().bottom(), 164);
    click(c, QPointF(300, 50));
    EXPECT_FALSE(c->showFlag_CL);
    EXPECT_TRUE(c->crossTipView()->isHidden());
    EXPECT_TRUE(c->crossTimeLab()->isHidden());
    EXPECT_TRUE(c->crossPriceLab()->isHidden());
}

TEST_F(ChartVSTest, TheSecondClickOfADoubleClickTogglesNothing)
{
    LTChartViewVS* c = loadedChart("EURUSD");
    c->configDatas(bars(300));
    click(c, QPointF(100, 50));
    // Qt sends a double click as press, release, double-click, release, with no second press. The
    // last release must not count as another click, or the crosshair would vanish at once.
    mouse(c, QEvent::MouseButtonDblClick, QPointF(100, 50));
    mouse(c, QEvent::MouseButtonRelease, QPointF(100, 50));
    EXPECT_TRUE(c->showFlag_CL);
}

TEST_F(ChartVSTest, TheCrosshairSnapsToTheNewestBarAndTheArrowsStopAtTheEnds)
{
    LTChartViewVS* c = loadedChart("EURUSD");
    // Three bars fill only the left part of the plot, so x = 400 is past the newest one.
    c->configDatas(bars(3));
    const double w = c->drawMO().stockW();
    click(c, QPointF(400, 50));
    EXPECT_EQ(c->crossIdx, 2) << "right of the newest bar";
    // Nothing is scrolled off with so few bars, so the centre of bar 2 is simply two and a half
    // pitches from the left.
    EXPECT_NEAR(c->crossPoint().x(), w * 2.5, 1e-9);
    LTPublicData::sharedData().mouseLastClick = c->lastClickTyp;
    c->keyUp(Qt::Key_Right);
    EXPECT_EQ(c->crossIdx, 2);
    c->keyUp(Qt::Key_Left);
    EXPECT_EQ(c->crossIdx, 1);
    // The first of these two presses reaches bar 0 and the second has nowhere to go.
    c->keyUp(Qt::Key_Left);
    c->keyUp(Qt::Key_Left);
    EXPECT_EQ(c->crossIdx, 0) << "the first visible bar keeps it";
    // A tick on the bar under the crosshair reaches the tip.
    const qint64 end = c->list.back()->entimeSec;
    // The first click takes the crosshair down and the second sets it again, which brings it back
    // from bar 0 to the newest bar.
    click(c, QPointF(400, 50));
    click(c, QPointF(400, 50));
    ASSERT_EQ(c->crossIdx, 2);
    LTPublicData::sharedData().deliverQuote(tick("EURUSD", QStringLiteral("1.20000"), (end - 10) * 1000));
    EXPECT_EQ(c->crossTipView()->value(QDCrossTipView::Close).text, QDCrossTipView::barValues(*c->list.back())[QDCrossTipView::Close].text);
    EXPECT_DOUBLE_EQ(c->list.back()->closePrice, 1.2);
}

TEST_F(ChartVSTest, ADraggedRectangleWaitsForItsButtonWhichFitsThoseBarsToTheWidth)
{
    LTChartViewVS* c = loadedChart("EURUSD");
    c->configDatas(bars(300));
    const double shared = LTPublicData::sharedData().kline_scale;
    click(c, QPointF(50, 50));
    ASSERT_TRUE(c->showFlag_CL);
    const double w = c->drawMO().stockW();
    // Position in the whole list, not on screen: the full pitches in 100 points plus the index of
    // the first visible bar.
    const int first = int(std::trunc(100 / w)) + c->drawMO().idx;
    // Dragged from lower right to upper left, so the mask has to be normalised to a top left
    // corner of (100, 40) and a size of 200 by 80.
    drag(c, QPointF(300, 120), QPointF(100, 40));
    EXPECT_FALSE(c->mouseMask()->isHidden());
    EXPECT_EQ(c->mouseMask()->geometry(), QRect(100, 40, 200, 80));
    EXPECT_FALSE(c->showFlag_CL) << "a rectangle turns the crosshair off";
    EXPECT_TRUE(c->crossTipView()->isHidden());
    EXPECT_FALSE(c->canShowCross_MouseMask);
    ASSERT_NE(c->mouseMaskBtnBg(), nullptr);
    EXPECT_FALSE(c->mouseMaskBtnBg()->isHidden());
    EXPECT_EQ(c->mouseMaskBtnBg()->geometry().topLeft(), QPoint(300, 120)) << "at the rectangle's lower right corner";
    EXPECT_EQ(c->mouseMaskBtnBg()->height(), 42);
    // The button sits in its holder with 6 points on every side, hence 30 + 12 = 42 in height and
    // 12 more in width.
    const QRect btn = c->mouseMaskBtn()->geometry();
    EXPECT_EQ(btn.topLeft(), QPoint(6, 6));
    EXPECT_EQ(btn.height(), 30);
    EXPECT_GE(btn.width(), 90);
    EXPECT_EQ(c->mouseMaskBtnBg()->width(), btn.width() + 12);
    ASSERT_FALSE(c->mouseMaskBtn()->title().isEmpty());
    EXPECT_GE(btn.width(), QFontMetricsF(c->mouseMaskBtn()->font()).horizontalAdvance(c->mouseMaskBtn()->title())) << "the title is not cut";

    // Nothing is zoomed until this action; the drag by itself only leaves the rectangle and its
    // button standing.
    c->mouseMaskBtn()->sendAction();
    const int n = int(std::ceil(200 / w));
    // With a pitch of 8 the 200 points hold 25 bars. Over a plot of 690 that is 27.6 each, rounded
    // up to 28, and the scale is 28 / 8 = 3.5.
    const double pitch = std::ceil(c->drawMO().realw() / n);
    EXPECT_NEAR(c->drawMO().stockW(), pitch, 1e-6) << "those bars now span the width";
    EXPECT_NEAR(c->rate, pitch / 8, 1e-9);
    EXPECT_EQ(c->drawMO().idx, first);
    // An area zoom belongs to this chart alone, so other charts do not pick up its scale.
    EXPECT_DOUBLE_EQ(LTPublicData::sharedData().kline_scale, shared) << "the shared scale stays";
    EXPECT_TRUE(c->mouseMask()->isHidden());
    EXPECT_TRUE(c->mouseMaskBtnBg()->isHidden());
    EXPECT_TRUE(c->canShowCross_MouseMask);
}

TEST_F(ChartVSTest, SmallDragsAndDragsFromTheAxisOrTheTimeStripDrawNoRectangle)
{
    LTChartViewVS* c = loadedChart("EURUSD");
    c->configDatas(bars(300));
    // The width decides: this drag is 40 points tall but one point wide, so its release toggles
    // the crosshair as a click does.
    drag(c, QPointF(100, 50), QPointF(101, 90));
    EXPECT_TRUE(c->mouseMask()->isHidden()) << "one point wide counts as a click";
    EXPECT_TRUE(c->showFlag_CL);
    click(c, QPointF(100, 50));
    ASSERT_FALSE(c->showFlag_CL);
    // The first start point is on the price axis, which begins at x = 690, and the second in the
    // time strip below y = 164. Both drags end inside the plot, so it is the start that rules them
    // out.
    for (const QPointF from : {QPointF(720, 50), QPointF(100, 170)}) {
        drag(c, from, QPointF(200, 100));
        EXPECT_TRUE(c->mouseMask()->isHidden()) << from.x() << "," << from.y();
        // No rectangle has been drawn yet, so the button's holder may not exist; null counts as
        // hidden.
        EXPECT_TRUE(c->mouseMaskBtnBg() == nullptr || c->mouseMaskBtnBg()->isHidden());
    }
}

TEST_F(ChartVSTest, ACrosshairLeftUpIsTakenDownAtLogout)
{
    LTChartViewVS* c = loadedChart("EURUSD");
    c->configDatas(bars(300));
    click(c, QPointF(100, 50));
    ASSERT_TRUE(c->showFlag_CL);
    ASSERT_FALSE(c->crossTipView()->isHidden());
    logOut();
    // The notification is what the chart reacts to, and the events are processed afterwards in
    // case its handling is queued.
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    QCoreApplication::processEvents();
    EXPECT_FALSE(c->showFlag_CL);
    EXPECT_TRUE(c->crossTipView()->isHidden());
    EXPECT_TRUE(c->crossTimeLab()->isHidden());
    EXPECT_TRUE(c->crossPriceLab()->isHidden());
}

TEST_F(ChartVSTest, LoggedOutAClickFocusesButDrawsNothingAndTheArrowsStillZoom)
{
    LTChartViewVS* c = loadedChart("EURUSD");
    c->configDatas(bars(300));
    int focus = 0;
    c->showBorderBlock = [&](bool) { ++focus; };
    logOut();
    auto& nc = NotificationCenter::defaultCenter();
    // Names are recorded only around the two gestures, and recording is switched off once they
    // have been read.
    nc.setRecording(true);
    click(c, QPointF(100, 50));
    drag(c, QPointF(100, 40), QPointF(300, 120));
    // The click and the drag each have to report focus, although neither draws anything without a
    // login.
    EXPECT_GE(focus, 2);
    EXPECT_TRUE(nc.recordedNames().contains(NFCK_HideChooseAction));
    nc.setRecording(false);
    EXPECT_FALSE(c->showFlag_CL);
    EXPECT_TRUE(c->mouseMask()->isHidden());
    c->rate = 1.0;
    c->keyUp(Qt::Key_Up);
    EXPECT_NEAR(c->rate, 1.1, 1e-9);
}

TEST_F(ChartVSTest, ThePriceAxisLabelsTheVisibleRangeAndGoesWithTheBars)
{
    LTChartViewVS* c = loadedChart("EURUSD");
    c->configDatas(bars(300));
    LTStockPriceView* axis = c->priceView();
    EXPECT_FALSE(axis->isHidden());
    // The axis takes the right 60 points and ends above the time strip of 16: 750 - 60 = 690 and
    // 180 - 16 = 164. At 600 by 200 the same sums give 540 and 184.
    EXPECT_EQ(axis->geometry(), QRect(690, 0, 60, 164));
    EXPECT_EQ(axis->labels().first(), LTUtils::decimalFormat(c->drawMO().highest, QStringLiteral("1.08512")));
    EXPECT_EQ(axis->labels().last(), LTUtils::decimalFormat(c->drawMO().lowest, QStringLiteral("1.08512")));
    c->configFrame(QRectF(0, 0, 600, 200));
    EXPECT_EQ(axis->geometry(), QRect(540, 0, 60, 184));
    c->configDatas({});
    EXPECT_TRUE(axis->isHidden()) << "no bars, no axis";
}

TEST_F(ChartVSTest, ThePeriodListShowsThreeRowsAtATimeAndAChoiceLoadsThatPeriod)
{
    LTChartViewVS* c = loadedChart("EURUSD");
    click(c, QPointF(100, 50));
    ASSERT_TRUE(c->showFlag_CL);
    c->menuBtn()->sendAction();
    QPointer<KLineMenu> menu = c->menuCycle();
    ASSERT_NE(menu, nullptr);
    // The list is three rows tall, however many periods it offers.
    EXPECT_EQ(menu->listRect(), QRectF(12, 35, 75, 3 * menu->cellH()));
    // Index 6 is the daily period a new chart starts with.
    EXPECT_EQ(menu->idx(), 6);
    EXPECT_TRUE(c->crossTipView()->isHidden()) << "the list hides the crosshair's parts";
    EXPECT_TRUE(c->showFlag_CL);
    c->menuBtn()->sendAction();
    // The first list is deleted later, not during the press, so the deferred deletes are flushed
    // before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu.isNull()) << "a second opening replaces the first list";
    ASSERT_NE(c->menuCycle(), nullptr);
    menu = c->menuCycle();
    menu->selectItem(4);
    EXPECT_EQ(c->kLineTypeIdx, 4);
    EXPECT_EQ(c->menuBtn()->title(), QStringLiteral("H1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu.isNull());
    // Polls the spacing of the bars, because the daily bars, 86400 seconds apart, may still be in
    // the list just after the choice.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return c->list.size() >= 2 && c->list[1]->timeSec - c->list[0]->timeSec == 3600; }))
        << "the H1 bars arrive";
}

TEST_F(ChartVSTest, Pictures_CrosshairAndAreaZoomScreenshots)
{
    LTChartViewVS* c = loadedChart("EURUSD");
    c->configDatas(bars(120));
    c->show();
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        c->changeThemeColor();
        click(c, QPointF(200, 60));
        // A click toggles, so if the crosshair was still up from before, the first click took it
        // down and a second one is needed for the picture.
        if (!c->showFlag_CL) click(c, QPointF(200, 60));
        TestSupport::spin(50);
        TestSupport::saveScreenshot(c, QStringLiteral("chart-vs-cross-%1").arg(QLatin1String(day ? "day" : "night")));
        drag(c, QPointF(300, 30), QPointF(450, 110));
        TestSupport::spin(50);
        TestSupport::saveScreenshot(c, QStringLiteral("chart-vs-zoom-%1").arg(QLatin1String(day ? "day" : "night")));
        // Removes the rectangle without zooming, so the next pictures keep the same bars.
        c->shutMouseMask();
        c->menuBtn()->sendAction();
        TestSupport::spin(50);
        TestSupport::saveScreenshot(c, QStringLiteral("chart-vs-periods-%1").arg(QLatin1String(day ? "day" : "night")));
        // Takes the period list away so that it does not cover the chart in the night pictures.
        if (c->menuCycle()) c->menuCycle()->show(false);
    }
    theme.changeTheme(true);
    c->changeThemeColor();
}

} // namespace

// The second pane's product button opens the chooser over its info column: the search bar over the
// favourites under their heading, in both themes; a click on a favourite loads it in that pane.
TEST_F(ChartVSTest, TheSecondPanesChooserListsTheFavouritesAndAClickLoadsOne)
{
    auto& hub = LTPublicData::sharedData();
    const auto favourite = [](const char* code, const char* name) {
        auto mo = std::make_shared<ProductCodeMO>();
        mo->code = QString::fromLatin1(code);
        mo->name = mo->code;
        mo->webName = QString::fromLatin1(name);
        return mo;
    };
    // The order matters: XAUUSD is row 0, the row examined and clicked below.
    hub.favoriteMos = {favourite("XAUUSD", "Gold / US Dollar"), favourite("GBPUSD", "Pound / US Dollar")};
    window = LTChartVSWindow::showWindow(chartVSWindowProduct("EURUSD"));
    LTChartVSLeftView* left = window->view(1)->leftView();
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        SCOPED_TRACE(day ? "day" : "night");
        theme.changeTheme(day);
        window->changeThemeColor();
        left->showMenu();
        ChooseCodeView1* chooser = left->codeView();
        ASSERT_TRUE(chooser && chooser->isVisible());
        SearchResultView* list = chooser->searchResultView();
        // The chooser fills its list on the next turns of the event loop.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return list->headShown() && list->resultList.size() == 2; }));
        // Gives the new rows time to be laid out and painted before pixels are compared.
        TestSupport::spin(50);
        EXPECT_TRUE(chooser->searchBar()->isVisible());
        EXPECT_TRUE(list->isVisible());
        EXPECT_TRUE(list->headShown()) << "the favourites' heading";
        ASSERT_EQ(list->resultList.size(), 2);
        auto* row = qobject_cast<CodeViewCell*>(list->table()->rowViewAtRow(0));
        ASSERT_TRUE(row && row->isVisible());
        EXPECT_TRUE(chooser->geometry().intersects(left->rect())) << "over the info column";
        // What a person sees at the first row is that row, not a box over it.
        const QPoint centre = row->mapTo(window.data(), row->rect().center());
        // childAt gives the innermost visible child at the point, so a widget lying over the row
        // would be returned in its place; its class name is then printed.
        EXPECT_EQ(window->childAt(centre), row) << (window->childAt(centre) ? window->childAt(centre)->metaObject()->className() : "nothing");
        // ...and the window shows the row as the row paints itself, not the column under it.
        const QImage shot = window->grab().toImage();
        // Both pictures need the same pixel format, or equal colours could compare as different.
        const QImage own = row->grab().toImage().convertToFormat(shot.format());
        // Converts the row's position to device pixels, since a grabbed image is larger than the
        // widget on a high-density screen.
        const QPoint at = row->mapTo(window.data(), QPoint(0, 0)) * shot.devicePixelRatio();
        int differing = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) differing += shot.pixel(at.x() + x, at.y() + y) != own.pixel(x, y);
        // Up to a twentieth of the pixels may differ. For a row of 200 by 40 that means fewer than
        // 400 of 8000.
        EXPECT_LT(differing, own.width() * own.height() / 20) << "the favourite's row painted in the window";
        TestSupport::saveScreenshot(window.data(), QStringLiteral("chart-vs-chooser-%1").arg(QLatin1String(day ? "day" : "night")));
        // The night turn leaves the chooser open for the click below, while the day turn closes it
        // so that it opens afresh in the other theme.
        if (!day) break;
        left->hideCodeAction();
    }
    theme.changeTheme(true);
    auto* gold = qobject_cast<CodeViewCell*>(left->codeView()->searchResultView()->table()->rowViewAtRow(0));
    click(gold, QPointF(20, 20));
    EXPECT_FALSE(left->menuShown());
    // The choice has to pass from the chooser through the column to the pane's chart. The product
    // is awaited first, because the ready flag alone would not say whose bars they are.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return window->view(1)->chart()->mo && window->view(1)->chart()->mo->code == QStringLiteral("XAUUSD"); }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return window->view(1)->chart()->canReceiveData; }));
    // The favourites live in the shared hub and would otherwise show up in later tests.
    hub.favoriteMos.clear();
}
