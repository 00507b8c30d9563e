// The quick chart against the simulated broker: first pages and older pages, replies that come
// after a product or interval switch, live ticks on the server's bar grid, zoom steps, the time axis
// spacing, the price range with the product's open orders, and what it looks like.
#include "support/NetFixture.h"
#include "support/QuoteFeedFixture.h"
#include "support/PixelContrast.h"
#include "support/TestSupport.h"
#include "ApiReply.h"
#include "ApiServer.h"
#include "PeerMarket.h"
#include "PeerTrading.h"
#include "QuoteTcpFeed.h"
#include "chart/kline/LTStockDrawMO.h"
#include "support/ShownTexts.h"
#include "model/LTUtils.h"
#include "chart/view/LTStockPriceView.h"
#include "chart/view/CurPriceLab.h"
#include "chart/view/CVShowLineMenu.h"
#include "chart/kline/LTStockManager.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/ProductMO.h"
#include "model/QuotationMO.h"
#include "model/QuoteObserver.h"
#include "model/UserSetManger.h"
#include "net/SocketServer.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/ChartView_Q.h"
#include "quick/QPublicData.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QCoreApplication>
#include <QImage>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const QString kFirst = QStringLiteral("api/quotation/kChart/v2");
const QString kMore = QStringLiteral("api/quotation/kChart/more/v2");
const QString kChartViewQUser = QStringLiteral("u-quick-chart");
const QString kChartViewQToken = QStringLiteral("tok-quick-chart");

// 12:00:00 UTC of a working day.
qint64 noon() { return QDateTime(QDate(2026, 12, 16), QTime(12, 0), QTimeZone::utc()).toSecsSinceEpoch(); }

std::shared_ptr<ProductMO> product(const char* contract)
{
    auto p = std::make_shared<ProductMO>();
    p->contract = QString::fromLatin1(contract);
    p->excode = QStringLiteral("QORVEX");
    return p;
}

std::shared_ptr<QuotationMO> tick(const char* code, double ms, const char* price)
{
    auto q = std::make_shared<QuotationMO>();
    q->excode = QStringLiteral("QORVEX");
    q->code = QString::fromLatin1(code);
    q->sell = QString::fromLatin1(price);
    q->updatetime = QString::number(ms, 'f', 0);
    return q;
}

class QuickChart : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        QPublicData::sharedData().resetForTests();
        QPublicData::sharedData().save_QDInfo({{"period", "sec1,sec15,min1,min5"}});
        LTPublicData::sharedData().kline_scale = 0;
        NSUserDefaults_LT::lt_setObj(2, QStringLiteral("UDK_CTInterval_SelIdx_Q"));
        nowMs = (noon() + 30) * 1000;
        peer.market().setClock([this] { return nowMs; });
        chart = std::make_unique<ChartView_Q>();
        chart->configFrame(QRectF(0, 0, 860, 400));
    }
    void TearDown() override
    {
        chart.reset();
        QPublicData::sharedData().resetForTests();
        NetTest::TearDown();
    }
    int count(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // Shows the product on the interval and waits for its first page.
    void show(const char* contract, qint64 interval)
    {
        const int before = count(kFirst);
        chart->configMO(product(contract));
        chart->changeTimeIndicator(interval);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return count(kFirst) >= before + 1 && chart->canReceiveData(); }));
        // The product and the interval each ask for a first page: the later one is answered too,
        // so that it is not caught by what the test holds next.
        ASSERT_TRUE(waitForAnswersTo(kFirst));
    }

    qint64 nowMs = 0;
    std::unique_ptr<ChartView_Q> chart;
};

TEST_F(QuickChart, TimeLabelSpacing)
{
    EXPECT_EQ(ChartView_Q::labelColumns(560), 5);
    struct Case { double realw; double barW; int step; };
    const Case cases[] = {{560, 8, 14}, {560, 40, 4}, {560, 24, 4}, {860, 8, 21}};
    for (const Case& c : cases) EXPECT_EQ(ChartView_Q::labelStep(c.realw, ChartView_Q::labelColumns(560), c.barW), c.step) << c.barW;
}

TEST_F(QuickChart, TicksOpenTheBarOfTheirOwnPeriod)
{
    show("EURUSD", 2);
    ASSERT_EQ(chart->kLineTypeStr(), "min1");
    const auto& bars = chart->list();
    ASSERT_FALSE(bars.empty());
    ASSERT_EQ(bars.back()->timeSec, noon());
    ASSERT_EQ(bars.back()->entimeSec, noon() + 60);
    const size_t n = bars.size();

    struct Step { double ms; const char* price; size_t size; qint64 open, end; };
    const Step steps[] = {
        {(noon() + 59) * 1000.0 + 999, "1.20001", n, noon(), noon() + 60},
        {(noon() + 60) * 1000.0, "1.20002", n + 1, noon() + 60, noon() + 120},
        {(noon() + 330) * 1000.0, "1.20003", n + 2, noon() + 300, noon() + 360},
    };
    for (const Step& s : steps) {
        chart->socketReceiveData(tick("EURUSD", s.ms, s.price));
        ASSERT_EQ(chart->list().size(), s.size) << s.price;
        EXPECT_EQ(chart->list().back()->timeSec, s.open) << s.price;
        EXPECT_EQ(chart->list().back()->entimeSec, s.end) << s.price;
        EXPECT_DOUBLE_EQ(chart->list().back()->closePrice, QString::fromLatin1(s.price).toDouble());
    }
    // A tick below the low lowers it and keeps the open.
    const double open = chart->list().back()->openPrice;
    chart->socketReceiveData(tick("EURUSD", (noon() + 331) * 1000.0, "1.10000"));
    EXPECT_DOUBLE_EQ(chart->list().back()->lowestPrice, 1.1);
    EXPECT_DOUBLE_EQ(chart->list().back()->openPrice, open);
    // Another product's quote changes nothing.
    chart->socketReceiveData(tick("XAUUSD", (noon() + 400) * 1000.0, "2000"));
    EXPECT_EQ(chart->list().size(), n + 2);
}

// Ticks that come while a first page loads are replayed onto it: a buffered bar opens at the first
// price of its period, not at the highest.
TEST_F(QuickChart, BufferedTicksOpenTheirBarAtTheFirstPrice)
{
    peer.api().holdPath(kFirst, true);
    chart->configMO(product("EURUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 1; }));
    ASSERT_EQ(chart->kLineTypeStr(), "min1");
    const char* prices[] = {"1.30000", "1.40000", "1.10000", "1.25000"};
    for (int i = 0; i < 4; ++i) chart->socketReceiveData(tick("EURUSD", (noon() + 61 + i) * 1000.0, prices[i]));
    EXPECT_TRUE(chart->list().empty()) << "buffered while the page loads";
    peer.api().holdPath(kFirst, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return chart->canReceiveData() && chart->list().back()->timeSec == noon() + 60; }));
    const auto& bar = *chart->list().back();
    EXPECT_DOUBLE_EQ(bar.openPrice, 1.3);
    EXPECT_DOUBLE_EQ(bar.highestPrice, 1.4);
    EXPECT_DOUBLE_EQ(bar.lowestPrice, 1.1);
    EXPECT_DOUBLE_EQ(bar.closePrice, 1.25);
    EXPECT_EQ(bar.sell, QStringLiteral("1.25000"));
}

TEST_F(QuickChart, LateFirstPagesAreDropped)
{
    struct Case { const char* name; std::function<void(ChartView_Q&)> change; const char* contract; const char* key; };
    const Case cases[] = {
        {"product switch", [](ChartView_Q& c) { c.configMO(product("XAUUSD")); }, "XAUUSD", "min1"},
        {"interval switch", [](ChartView_Q& c) { c.changeTimeIndicator(3); }, "EURUSD", "min5"},
    };
    int base = 0;   // held requests are numbered across the cases
    for (const Case& c : cases) {
        chart = std::make_unique<ChartView_Q>();
        chart->configFrame(QRectF(0, 0, 860, 400));
        peer.api().holdPath(kFirst, true);
        chart->configMO(product("EURUSD"));
        ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 1; })) << c.name;
        c.change(*chart);
        ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 2; })) << c.name;
        // The newer reply first, then the superseded one.
        ASSERT_TRUE(peer.api().releaseHeld(base + 1));
        ASSERT_TRUE(TestSupport::waitUntil([this] { return chart->canReceiveData(); })) << c.name;
        const qint64 period = c.key == QStringLiteral("min5") ? 300 : 60;
        const size_t shown = chart->list().size();
        const qint64 lastOpen = chart->list().back()->timeSec;
        ASSERT_TRUE(peer.api().releaseHeld(base));
        base += 2;
        TestSupport::spin(100);
        EXPECT_EQ(chart->list().size(), shown) << c.name;
        EXPECT_EQ(chart->list().back()->timeSec, lastOpen) << c.name;
        EXPECT_EQ(chart->list().back()->entimeSec - chart->list().back()->timeSec, period) << c.name;
        EXPECT_EQ(chart->kLineTypeStr(), QString::fromLatin1(c.key)) << c.name;
        EXPECT_EQ(lastParams(peer, kFirst).value("code").toString(), QString::fromLatin1(c.contract)) << c.name;
        peer.api().holdPath(kFirst, false);
    }
}

TEST_F(QuickChart, AFailedFirstPageForAnotherIntervalEmptiesTheChart)
{
    // The stored interval alone, so one first page is asked: a second one still on its way would
    // reach the broker together with the reload below and the counts would skip past it.
    const int shown = count(kFirst);
    chart->configMO(product("EURUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return count(kFirst) == shown + 1 && chart->canReceiveData(); }));
    ASSERT_FALSE(chart->list().empty());
    // The same interval failing keeps its bars.
    peer.api().route(kFirst, [](const ApiCall&) { return ApiReply::error("30009", "no bars now"); });
    const int failed = count(kFirst);
    chart->reloadChart();
    // At least the reload's own request; a loaded machine may add one from the chart's start.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return count(kFirst) >= failed + 1; }, 30000));
    TestSupport::spin(100);
    EXPECT_FALSE(chart->list().empty());
    EXPECT_TRUE(chart->canReceiveData());
    const int before = count(kFirst);
    chart->changeTimeIndicator(3);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return count(kFirst) >= before + 1; }, 30000));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return chart->list().empty(); }, 30000));
    EXPECT_FALSE(chart->canReceiveData());
}

TEST_F(QuickChart, IntervalsWithoutServerBarsAreNeverAsked)
{
    chart->configMO(product("EURUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return count(kFirst) == 1; }));
    const int before = count(kFirst);
    // Index 1 is "sec15": the first offered interval is asked instead.
    chart->changeTimeIndicator(1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return count(kFirst) == before + 1; }));
    EXPECT_EQ(chart->kLineTypeStr(), "sec1");
    EXPECT_TRUE(chart->showCloseLineView());
    EXPECT_EQ(lastParams(peer, kFirst).value("type").toString(), "11");
}

TEST_F(QuickChart, OlderPagesComeOnceAndLatePagesAreDropped)
{
    // The older page is built off the main thread, with the indicator settings taken before.
    const int offMain = LTStockManager::currentParamsOffMainThread();
    show("EURUSD", 2);
    const size_t first = chart->list().size();
    peer.api().holdPath(kMore, true);
    chart->scrollToOffsetX(0);
    chart->scrollToOffsetX(0);
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 1; }));
    TestSupport::spin(50);
    EXPECT_EQ(count(kMore), 1) << "scrolling to the left end twice sends one request";
    EXPECT_EQ(lastParams(peer, kMore).value("count").toInt(), 300);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return chart->list().size() == first + 300; }));
    EXPECT_FALSE(chart->loadingMore());
    EXPECT_TRUE(chart->canReceiveData());
    for (size_t i = 1; i < chart->list().size(); ++i) ASSERT_LT(chart->list()[i - 1]->timeSec, chart->list()[i]->timeSec);
    EXPECT_EQ(LTStockManager::currentParamsOffMainThread(), offMain) << "the settings snapshot was read off the main thread";

    // A page that arrives after the product changed is dropped.
    chart->scrollToOffsetX(0);
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 1; }));
    peer.api().holdPath(kMore, false);
    chart->configMO(product("XAUUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return chart->canReceiveData(); }));
    const size_t shown = chart->list().size();
    ASSERT_TRUE(peer.api().releaseHeld(1));
    TestSupport::spin(150);
    EXPECT_EQ(chart->list().size(), shown);
}

TEST_F(QuickChart, ZoomSteps)
{
    struct Case { double rate, in, out; };
    const Case cases[] = {{3.0, 3.1, 2.9}, {3.5, 4.5, 2.5}, {0.35, 0.45, 0.3}, {0.3, 0.4, 0.3}, {1.0, 1.1, 0.9}};
    ASSERT_DOUBLE_EQ(chart->drawMO().dynamicScale(), 50);
    for (const Case& c : cases) {
        chart->setRate(c.rate);
        chart->zoomAction(true);
        EXPECT_NEAR(chart->rate(), c.in, 1e-9) << c.rate;
        chart->setRate(c.rate);
        chart->zoomAction(false);
        EXPECT_NEAR(chart->rate(), c.out, 1e-9) << c.rate;
        EXPECT_NEAR(LTPublicData::sharedData().kline_scale, c.out, 1e-9);
    }
    struct Pinch { double rate, m, after; };
    const Pinch pinches[] = {{1.0, 0.05, 1.05}, {4, 0.01, 5}, {4, -0.01, 3}, {0.32, -0.1, 0.3}};
    for (const Pinch& p : pinches) {
        chart->setRate(p.rate);
        chart->magnify(p.m);
        EXPECT_NEAR(chart->rate(), p.after, 1e-9) << p.rate << " " << p.m;
    }
}

// Zooming while the newest bar is off screen keeps the centre bar: the view goes to the slot centre of
// the new first bar, and the part of a bar cut off at the left follows the new offset.
TEST_F(QuickChart, ZoomAwayFromTheNewestBarScrollsToTheFirstBarsSlotCentre)
{
    show("EURUSD", 2);
    const double w0 = chart->drawMO().stockW();
    ASSERT_GT(double(chart->list().size()) * w0, 2 * 860.0);
    chart->scrollToOffsetX(std::trunc(chart->offsetX() / 2 / w0) * w0 + 3);
    const double x = chart->offsetX();
    const double realw = chart->drawMO().realw();
    const double oldOfx = chart->drawMO().ol_ofx;
    ASSERT_NEAR(oldOfx, 3, 1e-9);
    const int centre = int(std::trunc((x + realw / 2) / w0));
    chart->setRate(1.0);
    chart->zoomAction(true);
    const double w = chart->drawMO().stockW();
    ASSERT_GT(w, w0);
    const int first = std::max(0, centre - int(std::trunc(realw / 2 / w)));
    EXPECT_NEAR(chart->offsetX(), first * w + w / 2 - oldOfx, 1e-9);
    EXPECT_NEAR(chart->drawMO().ol_ofx, chart->offsetX() - chart->drawMO().idx * w, 1e-9);
}

TEST_F(QuickChart, FewBarsStartAtTheLeftEdge)
{
    peer.api().route(kFirst, [this](const ApiCall&) { return ApiReply::ok(peer.market().bars(*peer.market().product("EURUSD"), 60, noon() + 31, 40)); });
    show("EURUSD", 2);
    EXPECT_EQ(chart->list().size(), 40u);
    EXPECT_EQ(chart->drawMO().idx, 0);
    EXPECT_EQ(chart->documentWidth(), 860);
    // Fewer than five bars show no time labels.
    peer.api().route(kFirst, [this](const ApiCall&) { return ApiReply::ok(peer.market().bars(*peer.market().product("EURUSD"), 60, noon() + 31, 4)); });
    chart->reloadChart();
    ASSERT_TRUE(TestSupport::waitUntil([this] { return chart->list().size() == 4; }));
    EXPECT_TRUE(chart->timeLabelsInView().isEmpty());
}

TEST_F(QuickChart, OpenOrdersWidenThePriceRange)
{
    peer.trading().addUser(kChartViewQUser, kChartViewQToken);
    logIn(kChartViewQUser, kChartViewQToken);
    show("EURUSD", 2);
    const double high = chart->drawMO().highest, low = chart->drawMO().lowest;
    auto h = std::make_shared<HoldMO>();
    h->contract = "EURUSD";
    h->ID = "Q1";
    h->buyType = 2;
    h->createPrice = QString::number(low, 'f', 5);
    h->stopProfitPrice = QString::number(high + 0.0123456789, 'f', 10);
    h->stopLossPrice = QString::number(low - 0.0100000001, 'f', 10);
    h->createTime = QString::number((noon() - 60 + 30) * 1000);
    QPublicData::sharedData().holds_Q = {h};
    NotificationCenter::defaultCenter().post(NFCK_ReloadHoldLines_Q);
    const double d = (chart->drawMO().highest - chart->drawMO().lowest);
    EXPECT_GT(chart->drawMO().highest, h->stopProfitPrice.toDouble());
    EXPECT_LT(chart->drawMO().lowest, h->stopLossPrice.toDouble());
    EXPECT_GT(d, 0);
    EXPECT_EQ(chart->holdsShown().size(), 1);
    logOut();
    EXPECT_TRUE(chart->holdsShown().isEmpty()) << "marks are drawn only for a logged-in user";
}

// A trackpad pinch over the chart, or over one of its marks, zooms it as magnify does; the zoom
// notice zooms it one step.
TEST_F(QuickChart, APinchAndTheZoomNoticeZoomTheChart)
{
    show("EURUSD", 2);
    for (QWidget* target : {static_cast<QWidget*>(chart.get()), chart->docView()}) {
        chart->setRate(1.0);
        QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, QPointF(100, 100),
                                  QPointF(100, 100), QPointF(100, 100), 0.05, QPointF());
        QCoreApplication::sendEvent(target, &pinch);
        EXPECT_NEAR(chart->rate(), 1.05, 1e-9) << (target == chart.get() ? "the chart" : "its mark layer");
        EXPECT_NEAR(LTPublicData::sharedData().kline_scale, 1.05, 1e-9);
    }
    // Another gesture does not zoom.
    QNativeGestureEvent rotate(Qt::RotateNativeGesture, QPointingDevice::primaryPointingDevice(), 2, QPointF(100, 100),
                               QPointF(100, 100), QPointF(100, 100), 0.5, QPointF());
    QCoreApplication::sendEvent(chart.get(), &rotate);
    EXPECT_NEAR(chart->rate(), 1.05, 1e-9);
    chart->setRate(1.0);
    NotificationCenter::defaultCenter().post(NFCK_Fast_KChart_Zoom, true);
    EXPECT_NEAR(chart->rate(), 1.1, 1e-9);
    NotificationCenter::defaultCenter().post(NFCK_Fast_KChart_Zoom, false);
    EXPECT_NEAR(chart->rate(), 1.0, 1e-9);
}

// The rows of `area` in which some pixel stands out from the background, as runs of adjacent rows.
QList<std::pair<int, int>> inkRows(const QImage& image, const QRect& area, const QColor& background)
{
    QList<std::pair<int, int>> runs;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x) {
            const QColor c = image.pixelColor(x, y);
            ink = std::max({std::abs(c.red() - background.red()), std::abs(c.green() - background.green()),
                            std::abs(c.blue() - background.blue())}) > 40;
        }
        if (!ink) continue;
        if (!runs.isEmpty() && runs.back().second == y - 1) runs.back().second = y;
        else runs.append({y, y});
    }
    return runs;
}

// Each price label stands whole inside the axis, the top one clear of the plot's top edge and the
// bottom one clear of the time axis, by day and by night, at heights that space them differently.
TEST_F(QuickChart, PriceLabelsStandWholeInsideTheAxis)
{
    show("EURUSD", 2);
    auto& theme = DayNightThemeManager::sharedData();
    for (const double height : {400.0, 301.0, 160.0}) {
        for (const bool day : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 points high, %2").arg(height).arg(day ? "day" : "night").toStdString());
            theme.changeTheme(day);
            chart->configFrame(QRectF(0, 0, 860, height));
            // The current-price tag, which sits on the axis over the labels, far above the pane.
            chart->configCurPirce(QStringLiteral("100.00000"));
            chart->show();
            const QRectF axis = chart->priceAxisRect();
            for (int i = 0; i < ChartView_Q::kPriceLabelCount; ++i)
                EXPECT_TRUE(axis.contains(chart->priceLabelRect(i))) << "label " << i;
            // What is on screen: every label's text is there in its place, and none is cut.
            const QImage image = chart->grab().toImage();
            const auto runs = inkRows(image, axis.toAlignedRect().intersected(image.rect()), theme.White_MainBG());
            ASSERT_EQ(runs.size(), ChartView_Q::kPriceLabelCount);
            for (int i = 0; i < ChartView_Q::kPriceLabelCount; ++i) {
                const QRectF label = chart->priceLabelRect(i);
                EXPECT_GT(runs[i].first, axis.top()) << "label " << i << " is cut at the top";
                EXPECT_LT(runs[i].second, axis.bottom() - 1) << "label " << i << " runs into the time axis";
                EXPECT_GE(runs[i].first, label.top()) << "label " << i;
                EXPECT_LE(runs[i].second, label.bottom()) << "label " << i;
            }
            if (height == 400) TestSupport::saveScreenshot(chart.get(), QStringLiteral("quick_chart_price_axis_%1").arg(day ? "day" : "night"));
        }
    }
    theme.changeTheme(true);
}

// The price axis is the chart's price view: seven labels of the range in view with the decimals of
// the price text; the current price is the price tag with its dotted line, centred on the price.
TEST_F(QuickChart, ThePriceAxisAndTheCurrentPriceTagAreTheirOwnViews)
{
    show("EURUSD", 2);
    chart->configFrame(QRectF(0, 0, 860, 400));
    chart->show();
    LTStockPriceView* axis = chart->priceView();
    ASSERT_NE(axis, nullptr);
    EXPECT_TRUE(axis->isVisible());
    EXPECT_EQ(NSView_SaveImg::frame(axis), chart->priceAxisRect());
    const auto& d = chart->drawMO();
    const QString fmt = chart->list().back()->sell;
    ASSERT_EQ(axis->count(), 7);
    QStringList expected;
    for (int i = 0; i < 7; ++i) expected << LTUtils::decimalFormat(d.highest - (d.highest - d.lowest) * i / 6, fmt);
    EXPECT_EQ(axis->labels(), expected);
    EXPECT_EQ(ShownTexts::within(axis), expected) << "the labels on screen";

    CurPriceLab* tag = chart->curPriceLab();
    ASSERT_NE(tag, nullptr);
    ASSERT_TRUE(tag->isVisible());
    EXPECT_EQ(tag->price(), chart->curPirce());
    EXPECT_EQ(ShownTexts::within(tag), QStringList{chart->curPirce()});
    const double y = d.yCoordFormPrice(chart->curPirce().toDouble());
    EXPECT_EQ(NSView_SaveImg::frame(tag), QRectF(860 - 60 - 6, y - 7, 60, 14));
    EXPECT_TRUE(chart->curPriceLine()->isVisible());
    EXPECT_EQ(chart->curPriceLine()->geometry().width(), 860 - int(ChartView_Q::priceW));
    // The tag's picture is under the price, not the page's background.
    const QImage image = chart->grab().toImage();
    const QColor under = image.pixelColor(tag->geometry().left() + 4, tag->geometry().center().y());
    EXPECT_NE(under, DayNightThemeManager::sharedData().White_MainBG());
    TestSupport::saveScreenshot(chart.get(), QStringLiteral("quick_chart_price_tag"));

    // Without bars there is no axis and no tag.
    chart->installBars(product("EURUSD"), 2, {});
    EXPECT_FALSE(axis->isVisible());
    EXPECT_FALSE(tag->isVisible());
}

// A product switch hides the current-price marker until the new product's bars are in: the old
// price stays off the old bars, and so does a quote of the new product on the old bars' scale.
TEST_F(QuickChart, AProductSwitchHidesThePriceMarkerUntilItsOwnBarsCome)
{
    show("EURUSD", 2);
    chart->show();
    CurPriceLab* tag = chart->curPriceLab();
    ASSERT_TRUE(tag->isVisible());
    const int before = count(kFirst);
    peer.api().holdPath(kFirst, true);
    chart->configMO(product("GBPUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    EXPECT_FALSE(tag->isVisible()) << "the old price over the old bars";
    QuoteObserver::dispatch(tick("GBPUSD", double(nowMs), "1.27000"));
    EXPECT_FALSE(tag->isVisible()) << "a quote of the new product on the old bars";
    peer.api().holdPath(kFirst, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return count(kFirst) > before && chart->canReceiveData(); }, 5000))
        << count(kFirst) - before << " " << chart->canReceiveData() << " held " << peer.api().heldCount();
    ASSERT_TRUE(tag->isVisible());
    EXPECT_EQ(tag->price(), chart->curPirce());
    const double y = chart->drawMO().yCoordFormPrice(chart->curPirce().toDouble());
    EXPECT_NEAR(NSView_SaveImg::frame(tag).center().y(), y, 1) << "on the new bars' scale";
}

// A login runs the language change: among other things it closes the show-lines menu.
TEST_F(QuickChart, ALoginRunsTheLanguageChange)
{
    QWidget host;
    host.resize(1200, 700);
    LTPublicData::sharedData().keyWindow = &host;
    host.show();
    show("EURUSD", 2);
    chart->showLineMenuAction(QPointF(800, 40));
    CVShowLineMenu* menu = chart->showLineMenuIfMade();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    NotificationCenter::defaultCenter().post(NFCK_Login);
    EXPECT_FALSE(menu->isVisible());
    LTPublicData::sharedData().keyWindow = nullptr;
}

// The market-closed bar: each product asks for the symbol list while the list lacks it (a failed
// request does not silence the bar), and the reopening time stands in blue.
TEST_F(QuickChart, EachProductAsksForAMissingSymbolAndTheReopeningTimeIsBlue)
{
    const QString kSymbols = QStringLiteral("api/quotation/trade/symbols");
    peer.trading().addUser(kChartViewQUser, kChartViewQToken);
    logIn(kChartViewQUser, kChartViewQToken);
    LTPublicData::sharedData().codeSysbolCache.clear();
    peer.api().route(kSymbols, [](const ApiCall&) { return ApiReply::error(QStringLiteral("50001"), QStringLiteral("busy")); });
    show("EURUSD", 2);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return count(kSymbols) >= 1; }));
    TestSupport::spin(50);
    const int failed = count(kSymbols);

    const qint64 now = Clock::nowMs();
    peer.api().route(kSymbols, [now](const ApiCall&) {
        const QJsonObject hour{{QStringLiteral("start"), double(now - 3600000)}, {QStringLiteral("end"), double(now + 3600000)}};
        return ApiReply::ok(QJsonArray{QJsonObject{{QStringLiteral("code"), QStringLiteral("GBPUSD")}, {QStringLiteral("closeTimes"), QJsonArray{hour}}}});
    });
    show("GBPUSD", 2);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return count(kSymbols) > failed; })) << "the next product asks again";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return chart->closedBarShown(); }));
    const auto record = LTPublicData::sharedData().codeMoWitCode(QStringLiteral("GBPUSD"));
    ASSERT_TRUE(record);
    const QString time = record->closeOpenTimeStr();
    const QString whole = WQLanguage::localizedStr(QStringLiteral("LSK_2_49"), {time});
    chart->show();
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        SCOPED_TRACE(day ? "day" : "night");
        theme.changeTheme(day);
        chart->update();
        TestSupport::saveScreenshot(chart.get(), day ? QStringLiteral("quick_chart_closed_day") : QStringLiteral("quick_chart_closed_night"));
        QString drawn;
        QRectF timeBox, barText;
        const int barFont = NSFont_LT::lt_autoFont(14).pixelSize();
        for (const auto& d : PixelContrast::drawnBy(chart.get())) {
            // The bar's own text, over the time axis it covers.
            if (d.box.top() < chart->height() - 24 || d.font.pixelSize() != barFont) continue;
            drawn += d.text;
            barText |= d.box;
            if (d.text == time) timeBox = d.box;
        }
        EXPECT_EQ(drawn, whole) << "the bar's text whole and in order";
        ASSERT_FALSE(timeBox.isEmpty());
        EXPECT_NEAR(barText.center().x(), chart->width() / 2.0, 2) << "centred";
        const QImage shot = chart->grab().toImage();
        const double dpr = shot.devicePixelRatio();
        auto hasColour = [&](const QRectF& box, const QColor& want) {
            for (int y = int(box.top() * dpr); y < int(box.bottom() * dpr); ++y)
                for (int x = int(box.left() * dpr); x < int(box.right() * dpr); ++x)
                    if (shot.pixelColor(x, y).rgb() == want.rgb()) return true;
            return false;
        };
        EXPECT_TRUE(hasColour(timeBox, theme.Blue_Title())) << "the time in blue";
        EXPECT_FALSE(hasColour(QRectF(barText.left(), barText.top(), timeBox.left() - barText.left(), barText.height()), theme.Blue_Title()))
            << "the words before it are not";
    }
    theme.changeTheme(true);
}

TEST_F(QuickChart, Pictures_Screenshots)
{
    peer.trading().addUser(kChartViewQUser, kChartViewQToken);
    logIn(kChartViewQUser, kChartViewQToken);
    // The user's first-use line settings: entry points, take-profit and stop-loss lines on.
    UserSetManger::fristSettingLines_Q();
    chart->getLinesSeting();
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        for (qint64 interval : {2, 0}) {
            show("EURUSD", interval);
            if (interval == 2) {
                auto h = std::make_shared<HoldMO>();
                h->contract = "EURUSD";
                h->ID = "Q1";
                h->buyType = 2;
                const auto& last = *chart->list()[chart->list().size() - 20];
                h->createPrice = last.sell;
                h->createTime = QString::number(last.timeSec * 1000 + 1500);
                h->stopProfitPrice = QString::number(chart->drawMO().highest, 'f', 5);
                h->stopLossPrice = QString::number(chart->drawMO().lowest, 'f', 5);
                QPublicData::sharedData().holds_Q = {h};
                NotificationCenter::defaultCenter().post(NFCK_ReloadHoldLines_Q);
            }
            chart->show();
            TestSupport::saveScreenshot(chart.get(), QStringLiteral("quick_chart_%1_%2").arg(interval == 2 ? "candles" : "sec1_line", day ? "day" : "night"));
            QPublicData::sharedData().holds_Q.clear();
        }
    }
    theme.changeTheme(true);
}

} // namespace

namespace {

// The chart fed by the broker's quote feed over loopback, one quote a second on the market's clock,
// which is the client's manual clock.
class QuickChartLive : public QuoteFeedTest {
protected:
    void SetUp() override
    {
        QuoteFeedTest::SetUp();
        QPublicData::sharedData().resetForTests();
        QPublicData::sharedData().save_QDInfo({{"period", "sec1,sec5,min1"}});
        LTPublicData::sharedData().kline_scale = 0;
        peer.market().setClock([] { return Clock::nowMs(); });
        useTransports({tcpEntry()});
        ASSERT_TRUE(waitFor([&] { return peer.quoteTcp().authenticatedCount() == 1 && SocketServer::sharedSocketServe().hasHeartbeat(); }));
        chart = std::make_unique<ChartView_Q>();
        chart->configFrame(QRectF(0, 0, 860, 400));
        chart->configMO(product("EURUSD"));
        chart->changeTimeIndicator(0);
        ASSERT_TRUE(waitFor([&] { return chart->canReceiveData(); }));
        ASSERT_EQ(chart->kLineTypeStr(), "sec1");
        ASSERT_TRUE(waitFor([&] { return peer.quoteTcp().subscribedKeys().contains(QStringLiteral("QORVEX|EURUSD")); }));
    }
    void TearDown() override
    {
        chart.reset();
        QPublicData::sharedData().resetForTests();
        QuoteFeedTest::TearDown();
    }
    // The newest bar's right edge in the view.
    double newestRight() const { return double(chart->list().size()) * chart->drawMO().stockW() - chart->offsetX(); }

    std::unique_ptr<ChartView_Q> chart;
};

TEST_F(QuickChartLive, TheTimeAxisFollowsTheNewestBarForAMinuteOfTicks)
{
    // Zoom factors whose bar widths are not exact in binary as well as the first one.
    for (const double zoom : {1.0, 1.7, 2.3}) {
        chart->configStockRate(zoom);
        const double w = chart->drawMO().stockW();
        const double right = newestRight();
        ASSERT_NEAR(right, 860 - ChartView_Q::srm, w) << zoom;
        const int step = ChartView_Q::labelStep(chart->drawMO().realw(), ChartView_Q::labelColumns(860), w);
        const QString firstLabel = chart->timeLabelsInView().constFirst().second;
        for (int s = 1; s <= 60; ++s) {
            Clock::advance(1000);
            const qint64 now = Clock::nowMs() / 1000;
            ASSERT_EQ(peer.quoteTcp().pushQuotes(1), 1);
            ASSERT_TRUE(waitFor([&] { return chart->list().back()->timeSec == now; })) << zoom << " at " << s << " s";
            // The newest bar stays where it was, so no blank grows after it, and it stays in view.
            ASSERT_NEAR(newestRight(), right, w + 1e-6) << zoom << " at " << s << " s";
            // The labels keep up: the newest one is at most one label step behind the newest bar.
            const auto labels = chart->timeLabelsInView();
            ASSERT_FALSE(labels.isEmpty());
            const double newestCentre = (double(chart->list().size()) - 0.5) * w;
            EXPECT_GE(labels.constLast().first, newestCentre - step * w - 1e-6) << zoom << " at " << s << " s";
        }
        EXPECT_NE(chart->timeLabelsInView().constFirst().second, firstLabel) << zoom;
        EXPECT_TRUE(chart->autoForwardMoveAUnit()) << zoom;
        if (zoom == 1.0) {
            chart->show();
            auto& theme = DayNightThemeManager::sharedData();
            theme.changeTheme(true);
            TestSupport::saveScreenshot(chart.get(), QStringLiteral("quick_chart_sec1_after_a_minute_day"));
            theme.changeTheme(false);
            TestSupport::saveScreenshot(chart.get(), QStringLiteral("quick_chart_sec1_after_a_minute_night"));
            theme.changeTheme(true);
            chart->hide();
        }
    }
}

TEST(QuickChartKeys, KeysActOnlyOnTheQuickChartOnScreen)
{
    QPublicData::sharedData().resetForTests();
    ChartView_Q chart;
    chart.configFrame(QRectF(0, 0, 860, 400));
    struct Case { const char* name; bool visible; uint focus; bool repeat; bool acts; };
    const Case cases[] = {
        {"on screen, clicked", true, 105, false, true},
        {"hidden: the main chart's key", false, 105, false, false},
        {"another list clicked", true, 115, false, false},
        {"auto-repeat release", true, 105, true, false},
    };
    for (const Case& c : cases) {
        chart.setVisible(c.visible);
        LTPublicData::sharedData().mouseLastClick = c.focus;
        chart.setRate(1.0);
        EXPECT_EQ(chart.keyUp(Qt::Key_Up, c.repeat), c.acts) << c.name;
        EXPECT_NEAR(chart.rate(), c.acts ? 1.1 : 1.0, 1e-9) << c.name;
    }
    chart.setVisible(true);
    LTPublicData::sharedData().mouseLastClick = 105;
    NotificationCenter::defaultCenter().setRecording(true);
    EXPECT_TRUE(chart.keyUp(Qt::Key_Period));
    EXPECT_TRUE(chart.keyUp(Qt::Key_Comma));
    EXPECT_EQ(NotificationCenter::defaultCenter().recordedNames(), (QStringList{NFCK_ChangeProductGreater_Q, NFCK_ChangeProductLess_Q}));
    NotificationCenter::defaultCenter().setRecording(false);
    LTPublicData::sharedData().mouseLastClick = 0;
}

} // namespace
