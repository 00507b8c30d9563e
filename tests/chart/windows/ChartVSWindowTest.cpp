#include "chart/kline/LTStockDrawMO.h"
#include "chart/windows/LTChartVSBar.h"
#include "chart/windows/LTChartVSLeftView.h"
#include "chart/windows/LTChartVSView.h"
#include "chart/windows/LTChartVSWindow.h"
#include "chart/windows/LTChartViewVS.h"
#include "foundation/DayNightThemeManager.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"

#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QPointer>

#include <cmath>
#include <memory>

namespace {

const QString kBars = QStringLiteral("api/quotation/kChart/v2");

std::shared_ptr<QuotationMO> product(const char* code, const char* sell = "1.08512")
{
    auto mo = std::make_shared<QuotationMO>();
    mo->code = QString::fromLatin1(code);
    mo->excode = QStringLiteral("QORVEX");
    mo->name = mo->code;
    mo->webName = mo->code + QStringLiteral(" full name");
    mo->sell = mo->buy = QString::fromLatin1(sell);
    return mo;
}

std::shared_ptr<QuotationMO> tick(const char* code, const QString& sell, qint64 ms)
{
    auto q = product(code, "0");
    q->sell = q->buy = sell;
    q->updatetime = QString::number(ms);
    return q;
}

class ChartVSTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        logIn(QStringLiteral("u42"), QStringLiteral("tok42"));
    }
    void TearDown() override
    {
        peer.api().dropHeld();
        if (window) window->hideAction();
        delete window.data();
        chart.reset();
        NetTest::TearDown();
    }
    int requests(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    LTChartViewVS* loadedChart(const char* code)
    {
        chart = std::make_unique<LTChartViewVS>();
        chart->configFrame(QRectF(0, 0, 750, 180));
        chart->configMO(product(code));
        EXPECT_TRUE(TestSupport::waitUntil([&] { return chart->canReceiveData; }));
        return chart.get();
    }

    QPointer<LTChartVSWindow> window;
    std::unique_ptr<LTChartViewVS> chart;
};

TEST_F(ChartVSTest, UnfoldedPanesShareTheHeightLeftByTheThreeBars)
{
    window = LTChartVSWindow::showWindow(product("EURUSD"));
    const double vh = window->continerView->height();
    EXPECT_NEAR(window->view(0)->height(), (vh - 90) / 2, 1.0) << "panes 1 and 2 open, 3 folded";
    EXPECT_FALSE(window->view(2)->isVisible());
    window->bar(2)->upDownAction();
    EXPECT_NEAR(window->view(0)->height(), (vh - 90) / 3, 1.0);
    EXPECT_TRUE(window->view(2)->isVisible());
    EXPECT_EQ(window->focusedPane(), 2);
    for (int n = 0; n < 3; ++n) window->bar(n)->upDownAction();
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(window->container(n)->height(), 30) << n;
        EXPECT_EQ(window->container(n)->y(), 30 * n) << n;
        EXPECT_FALSE(window->view(n)->isVisible()) << n;
    }
    EXPECT_GE(window->minimumWidth(), 960);
    EXPECT_GE(window->minimumHeight(), 660);
}

TEST_F(ChartVSTest, ReopeningAfterACloseShowsPanesTwoAndThreeEmpty)
{
    window = LTChartVSWindow::showWindow(product("EURUSD"));
    window->view(1)->configMO(product("GBPUSD"));
    EXPECT_EQ(LTChartVSWindow::showWindow(product("USDJPY")), window.data()) << "an open window is reused";
    EXPECT_EQ(window->view(0)->mo->code, QStringLiteral("USDJPY"));
    EXPECT_EQ(window->view(1)->mo->code, QStringLiteral("GBPUSD")) << "only pane 1 takes the new product";
    window->closeAction();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window.isNull()) << "the closed window stays alive";
    window = LTChartVSWindow::showWindow(product("EURUSD"));
    EXPECT_EQ(window->view(1)->mo, nullptr);
    EXPECT_EQ(window->view(2)->mo, nullptr);
    EXPECT_TRUE(window->bar(1)->title().endsWith(QStringLiteral(" - ")));
    EXPECT_EQ(window->view(1)->leftView()->valueText(0), QStringLiteral("--"));
}

struct ZoomCase { double from; bool in; double to; };
TEST_F(ChartVSTest, ZoomStepsByATenthUpToThreeAndByOneAbove)
{
    LTChartViewVS* c = loadedChart("EURUSD");
    for (const ZoomCase& z : {ZoomCase{3.0, true, 3.1}, ZoomCase{3.5, true, 4.5}, ZoomCase{0.35, false, 0.3}, ZoomCase{1.0, false, 0.9}}) {
        c->rate = z.from;
        c->zoomAction(z.in);
        EXPECT_NEAR(c->rate, z.to, 1e-9) << z.from;
        EXPECT_NEAR(LTPublicData::sharedData().kline_scale, z.to, 1e-9) << z.from;
    }
}

// A reply for an earlier product or period must not replace the newer bars.
TEST_F(ChartVSTest, AStalePaneReplyIsDropped)
{
    chart = std::make_unique<LTChartViewVS>();
    chart->configFrame(QRectF(0, 0, 750, 180));
    peer.api().holdPath(kBars, true);
    chart->configMO(product("EURUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    chart->configMenu(4);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(300);
    EXPECT_FALSE(chart->canReceiveData) << "the D1 reply was applied to the H1 chart";
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return chart->canReceiveData; }));
    ASSERT_GE(chart->list.size(), 2u);
    EXPECT_EQ(chart->list[1]->timeSec - chart->list[0]->timeSec, 3600);
}

TEST_F(ChartVSTest, AStaleDayReplyIsDropped)
{
    LTChartVSLeftView left(QRectF(0, 0, 204, 300));
    peer.api().holdPath(kBars, true);
    left.configMO(product("EURUSD", "1.08512"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    left.configMO(product("USDJPY", "151.234"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(300);
    EXPECT_EQ(left.smo, nullptr) << "EURUSD's day bar reached the USDJPY column";
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return left.smo != nullptr; }));
    EXPECT_GT(left.smo->closePrice, 50);
}

TEST_F(ChartVSTest, TicksAreReadAtDoublePrecisionAndOpenTheBarOfTheServerGrid)
{
    LTChartViewVS* c = loadedChart("EURUSD");
    c->configMenu(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c->canReceiveData && c->kLineTypeIdx == 0; }));
    ASSERT_FALSE(c->list.empty());
    const qint64 end = c->list.back()->entimeSec;
    const size_t before = c->list.size();
    auto& hub = LTPublicData::sharedData();
    hub.deliverQuote(tick("EURUSD", QStringLiteral("1.0851234567"), (end - 1) * 1000));
    EXPECT_EQ(c->list.size(), before);
    EXPECT_EQ(c->list.back()->closePrice, 1.0851234567) << "not read as a 32-bit float";
    hub.deliverQuote(tick("EURUSD", QStringLiteral("1.0852"), end * 1000));
    ASSERT_EQ(c->list.size(), before + 1);
    EXPECT_EQ(c->list.back()->timeSec, end);
    EXPECT_EQ(c->list.back()->entimeSec, end + 60);
    // After a gap the new bar is the one of the grid that holds the tick, not the one after the last.
    hub.deliverQuote(tick("EURUSD", QStringLiteral("1.0853"), (end + 60 + 5 * 60 + 7) * 1000));
    ASSERT_EQ(c->list.size(), before + 2);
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
    left.configStockMO(bar);
    EXPECT_EQ(left.valueText(1), QStringLiteral("--")) << "no day bar: nothing changes";
    left.configMO(product("EURUSD", "1.08512"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return left.smo != nullptr; }));
    left.smo->highestPrice = 1.2;
    left.smo->lowestPrice = 1.0;
    left.configStockMO(bar);
    EXPECT_DOUBLE_EQ(left.smo->highestPrice, 1.5);
    EXPECT_DOUBLE_EQ(left.smo->lowestPrice, 1.0) << "the week's low is not the day's";
    EXPECT_EQ(left.valueText(3), QStringLiteral("1.50000"));
}

TEST_F(ChartVSTest, EachPaneActsOnItsOwnKeysOnce)
{
    window = LTChartVSWindow::showWindow(product("EURUSD"));
    window->view(1)->configMO(product("GBPUSD"));
    auto* c1 = window->view(0)->chart();
    auto* c2 = window->view(1)->chart();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c1->canReceiveData && c2->canReceiveData; }));
    c1->rate = c2->rate = 1.0;
    LTPublicData::sharedData().mouseLastClick = c2->lastClickTyp;
    c1->keyUp(Qt::Key_Up);
    c2->keyUp(Qt::Key_Up);
    EXPECT_DOUBLE_EQ(c1->rate, 1.0);
    EXPECT_NEAR(c2->rate, 1.1, 1e-9);
    EXPECT_NE(c1->lastClickTyp, c2->lastClickTyp);
}

TEST_F(ChartVSTest, APaneKeepsItsQuotesWhenTheSubscriptionIsRebuilt)
{
    window = LTChartVSWindow::showWindow(product("EURUSD"));
    window->view(1)->leftView()->changeMoBlock(product("GBPUSD"));
    OnlykeyManager::sendRTC_UpdateOnlykeys();
    EXPECT_TRUE(OnlykeyManager::sharedData().containsOnlykey(u"QORVEX|EURUSD"));
    EXPECT_TRUE(OnlykeyManager::sharedData().containsOnlykey(u"QORVEX|GBPUSD"));
    window->closeAction();
    OnlykeyManager::sendRTC_UpdateOnlykeys();
    EXPECT_FALSE(OnlykeyManager::sharedData().containsOnlykey(u"QORVEX|GBPUSD"));
}

TEST_F(ChartVSTest, FiftyTicksBetweenTwoFramesRepaintThePaneOnce)
{
    window = LTChartVSWindow::showWindow(product("EURUSD"));
    auto* c = window->view(0)->chart();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c->canReceiveData && !c->list.empty(); }));
    TestSupport::spin(100);
    const int before = c->paintCount();
    const qint64 end = c->list.back()->entimeSec;
    for (int i = 0; i < 50; ++i)
        LTPublicData::sharedData().deliverQuote(tick("EURUSD", QString::number(1.08 + i * 1e-5, 'f', 5), (end - 60) * 1000 + i));
    TestSupport::spin(100);
    EXPECT_EQ(c->paintCount() - before, 1);
}

TEST_F(ChartVSTest, ScreenshotsWithOnePaneFolded)
{
    window = LTChartVSWindow::showWindow(product("EURUSD"));
    window->view(1)->leftView()->changeMoBlock(product("USDJPY", "151.234"));
    window->view(1)->configMO(product("USDJPY", "151.234"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return window->view(0)->chart()->canReceiveData && window->view(1)->chart()->canReceiveData; }));
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        window->changeThemeColor();
        TestSupport::spin(100);
        TestSupport::saveScreenshot(window.data(), QStringLiteral("chart-vs-%1").arg(QLatin1String(day ? "day" : "night")));
    }
    theme.changeTheme(true);
}

} // namespace
