// The compare window's pane chart and copy trading's compact chart on a live one-minute chart fed by
// the broker's quote feed, bars added on the manual clock: at each zoom a person reaches, a view
// showing the newest bar keeps it where it stands while bars are added, and a view scrolled back
// into history stays where the user put it.
#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/KLineMenu.h"
#include "chart/windows/LTChartVSView.h"
#include "chart/windows/LTChartVSWindow.h"
#include "chart/windows/LTChartViewVS.h"
#include "chart/windows/PopChartView.h"
#include "copy/CopySmaillStockView.h"
#include "model/CopyMo.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/SocketServer.h"
#include "platform/Clock.h"
#include "ui/LTPushButton.h"

#include "support/QuoteFeedFixture.h"
#include "support/TestSupport.h"

#include "PeerMarket.h"
#include "PeerQuoteBook.h"
#include "QuoteTcpFeed.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace {

std::shared_ptr<QuotationMO> product(const char* code)
{
    auto mo = std::make_shared<QuotationMO>();
    mo->code = QString::fromLatin1(code);
    mo->excode = QStringLiteral("QORVEX");
    mo->name = mo->code;
    mo->webName = mo->code + QStringLiteral(" full name");
    mo->sell = mo->buy = QStringLiteral("1.08512");
    return mo;
}

bool oneMinuteBars(const LTStockMOList& bars) { return !bars.empty() && bars.back()->entimeSec - bars.back()->timeSec == 60; }

// One chart as a person drives it: loaded with one-minute bars of EURUSD, zoomed by its own controls
// and scrolled by the wheel over it.
class FollowedChart {
public:
    virtual ~FollowedChart() = default;
    virtual QWidget* plot() const = 0;  // takes the wheel
    virtual QWidget* screen() const = 0;  // what a screenshot shows
    virtual const LTStockMOList& bars() const = 0;
    virtual const LTStockDrawMO& viewport() const = 0;
    virtual double offset() const = 0;
    // The width in which a bar can be seen: the price axis covers the rest.
    virtual double visibleW() const = 0;
    virtual bool loaded() const = 0;
    virtual bool canZoom() const { return true; }
    virtual void zoom(bool in) = 0;

    double barW() const { return viewport().stockW(); }
    // Where the newest bar's right edge stands in the chart.
    double newestRight() const { return double(bars().size()) * barW() - offset(); }
    bool newestInView() const { return newestRight() > 0 && newestRight() <= visibleW() + 1e-6; }
};

// Pane 1 of the compare window, on M1 chosen in its period list; zoomed by the arrow keys after a
// press in the pane.
class ComparePane final : public FollowedChart {
public:
    ComparePane()
    {
        m_window = LTChartVSWindow::showWindow(product("EURUSD"));
        m_chart = m_window->view(0)->chart();
    }
    ~ComparePane() override
    {
        if (m_window) {
            m_window->hideAction();
            delete m_window.data();
        }
    }
    void choosePeriodM1()
    {
        QTest::mouseClick(m_chart->menuBtn(), Qt::LeftButton);
        ASSERT_NE(m_chart->menuCycle(), nullptr);
        m_chart->menuCycle()->selectItem(0);
        ASSERT_EQ(m_chart->kLineTypeStr, QStringLiteral("min1"));
    }
    QWidget* plot() const override { return m_chart; }
    QWidget* screen() const override { return m_window.data(); }
    const LTStockMOList& bars() const override { return m_chart->list; }
    const LTStockDrawMO& viewport() const override { return m_chart->drawMO(); }
    double offset() const override { return m_chart->offsetX(); }
    double visibleW() const override { return m_chart->width() - LTChartViewVS::priceW; }
    bool loaded() const override { return m_chart->canReceiveData && oneMinuteBars(m_chart->list); }
    void zoom(bool in) override
    {
        // A press in the plot (no release, so no crosshair) makes the arrow keys this pane's.
        const QPointF at(100, 60);
        QMouseEvent press(QEvent::MouseButtonPress, at, m_chart->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_chart, &press);
        m_chart->keyUp(in ? Qt::Key_Up : Qt::Key_Down);
    }
    LTChartViewVS* chart() const { return m_chart; }

private:
    QPointer<LTChartVSWindow> m_window;
    LTChartViewVS* m_chart = nullptr;
};

// The mini chart pop-up of a published order, on M1 chosen in its period list. It has no zoom.
class CompactChart final : public FollowedChart {
public:
    CompactChart() : m_pop(std::make_unique<CopySmaillStockView>())
    {
        m_pop->showMenu();
        m_pop->kmenu()->selectItem(0);
        m_pop->setCmo(CopyMo::objWithDict({{"orderId", "8001"}, {"code", "EURUSD"}, {"price", "1.08500"}, {"buyType", 2}}));
        m_pop->setCode(QStringLiteral("EURUSD"));
        m_pop->show();
    }
    QWidget* plot() const override { return m_pop->chart(); }
    QWidget* screen() const override { return m_pop.get(); }
    const LTStockMOList& bars() const override { return m_pop->chart()->list(); }
    const LTStockDrawMO& viewport() const override { return m_pop->chart()->drawMO(); }
    double offset() const override { return m_pop->chart()->offsetX(); }
    double visibleW() const override { return m_pop->chart()->realw(); }
    bool loaded() const override { return m_pop->chart()->canReceiveData() && oneMinuteBars(m_pop->chart()->list()); }
    bool canZoom() const override { return false; }
    void zoom(bool) override { FAIL() << "the compact chart has no zoom"; }

private:
    std::unique_ptr<CopySmaillStockView> m_pop;
};

enum class Kind { ComparePane, CompactChart };

struct FollowCase {
    const char* name;
    Kind kind;
    int zoomSteps;  // > 0 in, < 0 out, from the first zoom of a run (1.0)
    double zoom;    // the scale they reach
};

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class ChartFollow : public QuoteFeedTest, public ::testing::WithParamInterface<FollowCase> {
protected:
    void SetUp() override
    {
        QuoteFeedTest::SetUp();
        LTPublicData::sharedData().kline_scale = 0;
        LTPublicData::sharedData().products = {product("EURUSD")};
        peer.market().setClock([] { return Clock::nowMs(); });
        useTransports({tcpEntry()});
        ASSERT_TRUE(waitFor([&] { return peer.quoteTcp().authenticatedCount() == 1 && SocketServer::sharedSocketServe().hasHeartbeat(); }));
        if (GetParam().kind == Kind::ComparePane) {
            auto pane = std::make_unique<ComparePane>();
            ASSERT_TRUE(waitFor([&] { return pane->chart()->canReceiveData; }));
            pane->choosePeriodM1();
            // The pane subscribes its product's quotes itself.
            ASSERT_TRUE(waitFor([&] { return peer.quoteTcp().subscribedKeys().contains(QStringLiteral("QORVEX|EURUSD")); }));
            chart = std::move(pane);
        } else {
            chart = std::make_unique<CompactChart>();
        }
        ASSERT_TRUE(waitFor([&] { return chart->loaded(); }));
        for (int i = 0; i < std::abs(GetParam().zoomSteps); ++i) chart->zoom(GetParam().zoomSteps > 0);
        ASSERT_NEAR(chart->viewport().scale(), GetParam().zoom, 1e-9);
        // A zoom keeps the centre bar, which may leave the newest bar part beyond the right edge.
        scrollToTheNewestBar();
    }
    void TearDown() override
    {
        chart.reset();
        LTPublicData::sharedData().kline_scale = 0;
        LTPublicData::sharedData().products.clear();
        QuoteFeedTest::TearDown();
    }

    // One quote of EURUSD at the market's time, merged.
    void tick()
    {
        const qsizetype before = delivered.size();
        peer.quoteTcp().sendRaw(peer.quoteBook().nextLine(QStringLiteral("EURUSD")) + QByteArrayLiteral("$_"));
        ASSERT_TRUE(waitFor([&] { return delivered.size() > before; }));
    }
    // The next minute's first quote: a new bar.
    void nextBar()
    {
        const size_t bars = chart->bars().size();
        Clock::advance(60'000 - Clock::nowMs() % 60'000 + 1'000);
        tick();
        ASSERT_EQ(chart->bars().size(), bars + 1);
    }
    // The wheel over the plot, 120 units a notch: > 0 back into history, < 0 towards the newest bar.
    void wheel(int units)
    {
        QWidget* plot = chart->plot();
        const QPointF at(plot->width() / 2.0, plot->height() / 2.0);
        QWheelEvent e(at, plot->mapToGlobal(at), QPoint(), QPoint(0, units), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(plot, &e);
    }
    // A person who lost the newest bar rolls a touchpad towards it, in fine steps, until it shows.
    void scrollToTheNewestBar()
    {
        for (int i = 0; i < 2000 && !chart->newestInView(); ++i) wheel(-12);
        ASSERT_TRUE(chart->newestInView());
    }

    std::unique_ptr<FollowedChart> chart;
};

TEST_P(ChartFollow, TheNewestBarStaysWhereItStandsWhileBarsAreAdded)
{
    // A look back two notches, during which a bar is added; a chart that zooms is zoomed out there a
    // step, which keeps the bar at the centre and may bring the newest bar back into view; then back
    // to the newest bar.
    wheel(2 * 120);
    ASSERT_FALSE(chart->newestInView());
    nextBar();
    if (chart->canZoom()) chart->zoom(false);
    scrollToTheNewestBar();
    const double w = chart->barW();
    const double right = chart->newestRight();
    for (int bar = 1; bar <= 4; ++bar) {
        nextBar();
        // A tick inside the bar changes nothing of the window.
        Clock::advanceSeconds(20);
        tick();
        ASSERT_NEAR(chart->newestRight(), right, w + 1e-6) << "bar " << bar << ", bar width " << w;
        ASSERT_EQ(chart->viewport().currentDisplayList.back(), chart->bars().back()) << "bar " << bar << ", bar width " << w;
    }
    if (GetParam().zoomSteps == 0 || GetParam().zoomSteps == 13) {
        chart->screen()->show();
        TestSupport::saveScreenshot(chart->screen(), QStringLiteral("chart_follows_newest_bar_%1").arg(QString::fromLatin1(GetParam().name)));
    }
}

TEST_P(ChartFollow, AViewScrolledBackIntoHistoryStaysWhereTheUserPutIt)
{
    nextBar();
    wheel(8 * 120);
    ASSERT_FALSE(chart->newestInView());
    const double offset = chart->offset();
    const qint64 firstShown = chart->viewport().currentDisplayList.front()->timeSec;
    for (int bar = 1; bar <= 4; ++bar) {
        nextBar();
        EXPECT_DOUBLE_EQ(chart->offset(), offset) << "bar " << bar;
        EXPECT_EQ(chart->viewport().currentDisplayList.front()->timeSec, firstShown) << "bar " << bar;
        EXPECT_FALSE(chart->newestInView()) << "bar " << bar;
    }
}

// Zoom factors reached by the arrow keys at the newest bar, whose bar widths are not exact in binary:
// in and out, the least (where the slots would nearly hold the whole list), past 3 where the step
// grows to 1, and bars wider than the room left after the newest bar.
INSTANTIATE_TEST_SUITE_P(Charts, ChartFollow,
                         ::testing::Values(FollowCase{"compare_pane_zoom_1", Kind::ComparePane, 0, 1.0},
                                           FollowCase{"compare_pane_zoom_1_3", Kind::ComparePane, 3, 1.3},
                                           FollowCase{"compare_pane_zoom_0_7", Kind::ComparePane, -3, 0.7},
                                           FollowCase{"compare_pane_zoom_0_3", Kind::ComparePane, -7, 0.3},
                                           FollowCase{"compare_pane_zoom_1_7", Kind::ComparePane, 7, 1.7},
                                           FollowCase{"compare_pane_zoom_2_3", Kind::ComparePane, 13, 2.3},
                                           FollowCase{"compare_pane_zoom_4", Kind::ComparePane, 21, 4.0},
                                           FollowCase{"compare_pane_zoom_14", Kind::ComparePane, 31, 14.0},
                                           FollowCase{"compact_chart", Kind::CompactChart, 0, 1.0}),
                         [](const ::testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

} // namespace
