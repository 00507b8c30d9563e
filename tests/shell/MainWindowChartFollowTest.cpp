// The main window's K-line chart on a live one-minute chart fed by the broker's quote feed: at every
// zoom the header's buttons and the wheel reach, a view at the newest bar keeps the newest bar at the
// right while bars are added, and a view scrolled back into history stays where the user put it.
#include "MainWindowFixture.h"

#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/LTChartBox.h"
#include "chart/view/LTChartHead.h"
#include "chart/view/LTChartView.h"
#include "ui/TolTipButton.h"
#include "model/QuotationMO.h"
#include "net/RequestCenter.h"
#include "net/SocketServer.h"
#include "shell/MidMainView.h"
#include "ui/LTBaseScView.h"

#include "PeerMarket.h"
#include "PeerQuoteBook.h"
#include "QuoteTcpFeed.h"

#include <QTest>
#include <QWheelEvent>

#include <cmath>

namespace {

const QString kChartPath = QStringLiteral("api/quotation/kChart/v2");

class MainWindowChartFollow : public QuoteFeedTest {
protected:
    void SetUp() override
    {
        QuoteFeedTest::SetUp();
        resetMainWindowState();
        NSUserDefaults_LT::lt_setObj(true, QStringLiteral("Key_LoginIsKeep"));
        // The first zoom of a run.
        LTPublicData::sharedData().kline_scale = 0;
        peer.market().setClock([] { return Clock::nowMs(); });
        vc = std::make_unique<ViewController>();
        vc->resize(1600, 1000);
        vc->show();
        ASSERT_TRUE(waitFor([&] { return count(NFCK_StarUpRequestFinish) > 0; }));
        useTransports({tcpEntry()});
        ASSERT_TRUE(waitFor([&] { return peer.quoteTcp().authenticatedCount() == 1 && SocketServer::sharedSocketServe().hasHeartbeat(); }));
        post(NFCK_CL_SelCode, QStringLiteral("EURUSD"));
        chart = vc->midView->chartBox()->cv();
        auto loaded = [&] {
            return chart->mo && chart->mo->code == QStringLiteral("EURUSD") && chart->lastChartCode == chart->mo->code && chart->canReceiveData
                   && !chart->list.empty() && !chart->redrawPending();
        };
        ASSERT_TRUE(waitFor(loaded));
        // One-minute bars, chosen in the header's period list.
        vc->midView->chartBox()->chartHead()->changeTimeInd(0);
        ASSERT_EQ(chart->kLineTypeStr, QStringLiteral("min1"));
        ASSERT_TRUE(waitFor(loaded));
        ASSERT_EQ(chart->list.back()->entimeSec - chart->list.back()->timeSec, 60);
        ASSERT_TRUE(waitFor([&] { return peer.quoteTcp().subscribedKeys().contains(chart->onlyKey); }));
    }
    void TearDown() override
    {
        vc.reset();
        LTPublicData::sharedData().kline_scale = 0;
        QuoteFeedTest::TearDown();
    }

    static void post(const QString& name, const QVariant& object = QVariant()) { NotificationCenter::defaultCenter().post(name, object); }

    // Loads of the main chart's product and period. The window's other charts (the quick tab's, the
    // compare pane's day chart) load theirs too, also late on a busy machine, after a reconnection.
    int chartLoads()
    {
        const QString type = RequestCenter::kLinePeriodCode(chart->kLineTypeStr);
        int n = 0;
        for (const auto& r : peer.api().requestsTo(kChartPath))
            n += r.params.value(QStringLiteral("type")).toString() == type && r.params.value(QStringLiteral("code")).toString() == chart->mo->code;
        return n;
    }
    double barW() const { return chart->drawMO()->stockW(); }
    double plotW() const { return chart->scView()->width(); }
    // Where the newest bar's right edge stands in the plot.
    double newestRight() const { return double(chart->list.size()) * barW() - chart->contentOffsetX(); }
    bool newestInPlot() const { return newestRight() > 0 && newestRight() <= plotW() + 1e-6; }
    QWidget* plotArea() const { return chart->scView()->viewport(); }

    // One quote of the chart's product at the market's time, merged and drawn.
    void tick()
    {
        const qsizetype before = delivered.size();
        peer.quoteTcp().sendRaw(peer.quoteBook().nextLine(chart->mo->code) + QByteArrayLiteral("$_"));
        ASSERT_TRUE(waitFor([&] { return delivered.size() > before; }));
        ASSERT_TRUE(waitFor([&] { return !chart->redrawPending(); }));
    }
    // The next minute's first quote: a new bar.
    void nextBar()
    {
        const size_t bars = chart->list.size();
        // A second into the next minute.
        Clock::advance(60'000 - Clock::nowMs() % 60'000 + 1'000);
        tick();
        ASSERT_EQ(chart->list.size(), bars + 1);
    }
    void wheel(int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF at(plotW() / 2, 100);
        QWheelEvent e(at, plotArea()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(plotArea(), &e);
        ASSERT_TRUE(waitFor([&] { return !chart->redrawPending(); }));
    }
    void press(TolTipButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        ASSERT_TRUE(waitFor([&] { return !chart->redrawPending(); }));
    }
    // A person who lost the newest bar by zooming rolls the wheel towards them until it shows.
    void scrollToTheNewestBar()
    {
        for (int i = 0; i < 200 && !newestInPlot(); ++i) wheel(-1);
        ASSERT_TRUE(newestInPlot());
    }

    std::unique_ptr<ViewController> vc;
    LTChartView* chart = nullptr;
};

struct ZoomStep {
    const char* name;
    int buttonSteps;   // > 0 zoom in, < 0 zoom out, by the header's buttons
    int wheelNotches;  // the same by Ctrl+wheel
};

TEST_F(MainWindowChartFollow, TheNewestBarStaysAtTheRightAtEveryZoomWhileBarsAreAdded)
{
    LTChartHead* head = vc->midView->chartBox()->chartHead();
    const int loads = chartLoads();
    // Zoom factors whose bar widths are not exact in binary, reached by both kinds of step, in
    // and out, below and above the factor 3 where the step grows to 1.
    const ZoomStep steps[] = {
        {"as loaded", 0, 0},
        {"buttons in, 3 steps (1.3)", 3, 0},
        {"wheel out, 6 notches (0.7)", 0, -6},
        {"wheel in, 10 notches (1.7)", 0, 10},
        {"buttons in, 6 steps (2.3)", 6, 0},
        {"buttons in, 9 steps (past 3, by whole steps)", 9, 0},
        {"buttons out, 2 steps", -2, 0},
        {"wheel out, 8 notches", 0, -8},
    };
    bool savedShot = false;
    for (const ZoomStep& s : steps) {
        SCOPED_TRACE(s.name);
        for (int i = 0; i < std::abs(s.buttonSteps); ++i) press(s.buttonSteps > 0 ? head->zoomInBtn() : head->zoomOutBtn());
        for (int i = 0; i < std::abs(s.wheelNotches); ++i) wheel(s.wheelNotches > 0 ? 1 : -1, Qt::ControlModifier);
        scrollToTheNewestBar();
        const double w = barW();
        const double right = newestRight();
        for (int bar = 1; bar <= 4; ++bar) {
            nextBar();
            // A tick inside the bar changes nothing of the window.
            Clock::advanceSeconds(20);
            tick();
            ASSERT_NEAR(newestRight(), right, w + 1e-6) << "bar " << bar << " at zoom " << chart->rate << ", bar width " << w;
            ASSERT_EQ(chart->drawMO()->currentDisplayList.back(), chart->list.back()) << "bar " << bar << " at zoom " << chart->rate;
        }
        if (!savedShot && std::abs(chart->rate - 2.3) < 1e-9) {
            TestSupport::saveScreenshot(vc->midView, QStringLiteral("main_chart_follows_newest_bar_zoom_2_3"));
            savedShot = true;
        }
    }
    EXPECT_TRUE(savedShot);
    // The chart was never loaded again, which would have put the view back at the newest bar.
    EXPECT_EQ(chartLoads(), loads);
}

TEST_F(MainWindowChartFollow, AViewScrolledBackIntoHistoryStaysWhereTheUserPutIt)
{
    LTChartHead* head = vc->midView->chartBox()->chartHead();
    const int loads = chartLoads();
    for (int i = 0; i < 3; ++i) press(head->zoomInBtn());
    // Back from the newest bar by wheel, a few bars at a time.
    scrollToTheNewestBar();
    nextBar();
    wheel(8);
    ASSERT_FALSE(newestInPlot());
    const double offset = chart->contentOffsetX();
    const qint64 firstShown = chart->drawMO()->currentDisplayList.front()->timeSec;
    const qint64 lastShown = chart->drawMO()->currentDisplayList.back()->timeSec;
    for (int bar = 1; bar <= 4; ++bar) {
        nextBar();
        EXPECT_DOUBLE_EQ(chart->contentOffsetX(), offset) << "bar " << bar;
        EXPECT_EQ(chart->drawMO()->currentDisplayList.front()->timeSec, firstShown) << "bar " << bar;
        EXPECT_EQ(chart->drawMO()->currentDisplayList.back()->timeSec, lastShown) << "bar " << bar;
        EXPECT_FALSE(chart->autoForwardMoveAUnit) << "bar " << bar;
    }
    EXPECT_EQ(chartLoads(), loads);
}

} // namespace
