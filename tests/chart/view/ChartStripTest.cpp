// A live tick that changes only the newest bar repaints the strip of the document under the last
// two bars: after any run of ticks the kept image is, pixel for pixel, what a whole render of the
// same state paints, and the document view on screen shows it.
#include "ChartViewTestUtil.h"

#include "chart/kline/LTStockDrawMO.h"
#include "foundation/DayNightThemeManager.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/UserSetManger.h"
#include "support/PaintWatch.h"
#include "support/TestSupport.h"
#include "ui/LTBaseScView.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QWindow>

#include <array>
#include <vector>

using namespace ChartViewTest;

namespace {

// What a tick does to the chart.
enum class Move {
    Inside,   // a price within the newest bar's own range: only the newest bar's close moves
    NewHigh,  // above every visible bar: the price pane's range grows
    NewLow,   // below every visible bar
    NewBar,   // the next period's first tick
};
// What the redraw of a tick must be.
enum class Render { Strip, Full, Either };

struct Tick {
    Move move;
    Render render;
};

struct StripCase {
    const char* name = "";
    int panes = 2;
    int vice = 200, vice2 = 202;
    int mainTyp = 101;
    bool day = true;
    int bars = 500;
    double width = 600;
    bool closeLine = false, barLine = false;
    std::vector<Tick> ticks;
    int minStrips = 1;  // of the ticks' redraws at least this many painted only the strip
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

constexpr Tick kInside{Move::Inside, Render::Strip};
constexpr Tick kInsideAny{Move::Inside, Render::Either};
constexpr Tick kHigh{Move::NewHigh, Render::Full};
constexpr Tick kLow{Move::NewLow, Render::Full};
constexpr Tick kBar{Move::NewBar, Render::Full};

// The range of the price pane and of each sub pane shown, with the window on the bars: what decides
// whether a frame stayed as it was.
std::vector<double> ranges(const LTChartView& cv)
{
    LTStockDrawMO& d = *cv.drawMO();
    std::vector<double> out{d.highest, d.lowest, d.onePxPerPrice, double(d.idx), double(d.currentDisplayList.size()),
                            double(cv.list.size()), cv.contentOffsetX()};
    std::vector<int> shown;
    if (cv.chartNum >= 1) shown.push_back(cv.viceTypeOfPane(1));
    if (cv.chartNum == 2) shown.push_back(cv.viceTyp2);
    for (const int type : shown) {
        const auto r = d.viceRange(type);
        out.insert(out.end(), {*r.highest, *r.lowest, *r.onePxPerPrice});
    }
    return out;
}

std::unique_ptr<LTChartView> makeChart(const StripCase& c)
{
    auto cv = std::make_unique<LTChartView>(0);
    cv->changeThemeColor();
    cv->changeNumberType(c.panes);
    cv->configFrame(QRectF(0, 0, c.width, 420));
    cv->selectMainIndicator(c.mainTyp);
    cv->selectViceIndicator(c.vice);
    cv->selectViceIndicator2(c.vice2);
    cv->showCloseLineView = c.closeLine;
    install(*cv, bars(c.bars));
    return cv;
}

// The quote that makes the move on the chart's newest bar; `n` counts the ticks.
std::shared_ptr<QuotationMO> quoteFor(const LTChartView& cv, Move move, int n)
{
    const LTStockMO& last = *cv.list.back();
    double high = 0, low = 1e9;
    for (const auto& bar : cv.drawMO()->currentDisplayList) {
        high = std::max(high, bar->highestPrice);
        low = std::min(low, bar->lowestPrice);
    }
    double price = last.closePrice;
    double seconds = double(last.timeSec) + 1 + n % 50;
    switch (move) {
    case Move::Inside: {
        const double f = (n % 3 == 0) ? 0.2 : (n % 3 == 1) ? 0.85 : 0.5;
        price = last.lowestPrice + (last.highestPrice - last.lowestPrice) * f;
        break;
    }
    case Move::NewHigh: price = high + 0.002; break;
    case Move::NewLow: price = low - 0.002; break;
    case Move::NewBar:
        seconds = double(last.entimeSec) + 2;
        break;
    }
    return quote(QStringLiteral("EURUSD"), QString::number(price, 'f', 5), seconds);
}

class ChartStrip : public ::testing::TestWithParam<StripCase> {
protected:
    void SetUp() override
    {
        DayNightThemeManager::sharedData().changeTheme(GetParam().day);
        UserSetManger::usm_setAddUserId(QStringLiteral("UDK_ShowBarLine"), GetParam().barLine);
    }
    void TearDown() override
    {
        UserSetManger::usm_setAddUserId(QStringLiteral("UDK_ShowBarLine"), false);
        DayNightThemeManager::sharedData().changeTheme(true);
    }
};

TEST_P(ChartStrip, TicksPaintWhatAWholeRenderPaints)
{
    const StripCase& c = GetParam();
    // The chart under test redraws its ticks as the redraw timer does; its twin paints every tick whole.
    auto cv = makeChart(c);
    auto twin = makeChart(c);
    ASSERT_FALSE(cv->documentImage().isNull());
    ASSERT_EQ(cv->documentImage(), twin->documentImage());
    int strips = 0;
    for (size_t i = 0; i < c.ticks.size(); ++i) {
        const Tick& t = c.ticks[i];
        const auto q = quoteFor(*cv, t.move, int(i));
        const std::vector<double> before = ranges(*cv);
        const int stripsBefore = cv->stripRenderCount(), fullBefore = cv->fullRenderCount();
        cv->socketReceiveData(q);
        cv->redrawTicks();
        twin->socketReceiveData(q);
        twin->reloadKLine();
        const bool strip = cv->stripRenderCount() > stripsBefore;
        SCOPED_TRACE(std::string(c.name) + ", tick " + std::to_string(i));
        // A strip exactly when the frame stayed as it was, and then no whole render.
        EXPECT_EQ(strip, ranges(*cv) == before);
        EXPECT_EQ(cv->stripRenderCount() - stripsBefore, strip ? 1 : 0);
        if (strip) {
            EXPECT_EQ(cv->fullRenderCount(), fullBefore);
        }
        if (t.render == Render::Strip) {
            EXPECT_TRUE(strip);
        }
        if (t.render == Render::Full) {
            EXPECT_FALSE(strip);
        }
        if (strip) {
            ++strips;
            // The strip covers the last two bars' slots, full height.
            const QRect r = cv->lastStripRect();
            const double w = cv->drawMO()->stockW();
            const double newestRight = double(cv->list.size()) * w - cv->contentOffsetX();
            EXPECT_EQ(r.top(), 0);
            EXPECT_EQ(r.height(), cv->documentImage().deviceIndependentSize().toSize().height());
            EXPECT_LE(r.left(), newestRight - 2 * w);
            EXPECT_GE(r.right() + 1, newestRight);
            EXPECT_LE(r.width(), 2 * w + 8);
        }
        if (cv->documentImage() != twin->documentImage()) {
            const QImage a = cv->documentImage(), b = twin->documentImage();
            QRect diff;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    if (a.pixel(x, y) != b.pixel(x, y)) diff |= QRect(x, y, 1, 1);
            ADD_FAILURE() << "the strips differ from a whole render in " << diff.x() << "," << diff.y() << " " << diff.width()
                          << "x" << diff.height() << " (strip " << cv->lastStripRect().x() << "+" << cv->lastStripRect().width() << ")";
            const QString dir = QFileInfo(TestSupport::saveScreenshot(cv.get(), QStringLiteral("chart_strip_failed"))).absolutePath();
            a.save(dir + QStringLiteral("/chart_strip_failed_strips.png"));
            b.save(dir + QStringLiteral("/chart_strip_failed_whole.png"));
            return;
        }
        EXPECT_EQ(cv->list.size(), twin->list.size());
    }
    EXPECT_GE(strips, c.minStrips);
    // And a whole render of the state the strips left changes nothing.
    const QImage afterTicks = cv->documentImage().copy();
    cv->renderDocument();
    EXPECT_EQ(cv->documentImage(), afterTicks);
}

const std::vector<Tick> kRun = {kInside, kInside, kInside, kHigh, kInside, kInside, kLow, kInside, kBar, kInside, kInside};
const std::vector<Tick> kRunAny = {kInsideAny, kInsideAny, kInsideAny, kHigh, kInsideAny, kInsideAny, kLow,
                                   kInsideAny, kBar, kInsideAny, kInsideAny};

INSTANTIATE_TEST_SUITE_P(Chart, ChartStrip, ::testing::Values(
    // RSI and WR keep their sub pane at 0-100: only the price pane's range decides.
    StripCase{"emaRsiAndWrDay", 2, 202, 206, 101, true, 500, 600, false, false, kRun, 6},
    StripCase{"emaRsiAndWrNight", 2, 202, 206, 101, false, 500, 600, false, false, kRun, 6},
    // MACD and KDJ take their range from the visible values, the newest bar's among them: a tick may
    // move it (a whole render) or not (a strip).
    StripCase{"macdAndKdjDay", 2, 200, 201, 100, true, 500, 600, false, false, kRunAny, 3},
    StripCase{"macdAndKdjNight", 2, 200, 201, 102, false, 500, 600, false, false, kRunAny, 3},
    StripCase{"cciAndOscNight", 2, 204, 209, 105, false, 500, 600, false, false, kRunAny, 1},
    StripCase{"onePaneKdj", 1, 201, 202, 106, true, 500, 600, false, false, kRunAny, 1},
    StripCase{"pricePaneOnly", 0, 200, 202, 101, true, 500, 600, false, false, kRun, 6},
    // The bands of KC and BOLL may pass the bars' highs and lows, the newest bar's among them.
    StripCase{"keltnerPricePaneOnly", 0, 200, 202, 107, true, 500, 600, false, false, kRunAny, 1},
    // A short history ends under the watermark, in the middle of the plot.
    StripCase{"fewBarsUnderTheWatermark", 2, 202, 206, 100, true, 40, 600, false, false, kRun, 6},
    StripCase{"closeLine", 2, 202, 206, 101, true, 500, 600, true, false, kRun, 6},
    StripCase{"ohlcBarsNight", 2, 202, 206, 101, false, 500, 600, false, true, kRun, 6},
    StripCase{"wideChart", 2, 202, 200, 104, true, 3000, 1500, false, false, kRunAny, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// A tick of a view scrolled back into history, whose newest bar is out of sight, paints nothing.
TEST(ChartStripTicks, NewestBarOutOfViewPaintsNothing)
{
    StripCase c;
    c.name = "scrolledBack";
    auto cv = makeChart(c);
    cv->scrollToOffsetX(400);
    ASSERT_LT(cv->drawMO()->idx + int(cv->drawMO()->currentDisplayList.size()), int(cv->list.size()));
    cv->renderDocument();
    const QImage before = cv->documentImage().copy();
    const int strips = cv->stripRenderCount(), full = cv->fullRenderCount();
    cv->socketReceiveData(quoteFor(*cv, Move::NewHigh, 0));  // out of view, it moves no range
    cv->redrawTicks();
    EXPECT_EQ(cv->stripRenderCount(), strips + 1);
    EXPECT_EQ(cv->fullRenderCount(), full);
    EXPECT_TRUE(cv->lastStripRect().isEmpty());
    EXPECT_EQ(cv->documentImage(), before);
}

// What is not a tick paints the whole document, even with the frame as it was.
TEST(ChartStripTicks, OtherRedrawsPaintEverything)
{
    StripCase c;
    c.name = "others";
    auto cv = makeChart(c);
    const int strips = cv->stripRenderCount();
    cv->reloadKLine();
    cv->updateChart();
    cv->renderDocument();
    cv->changeThemeColor();
    cv->changeLanguage();
    EXPECT_EQ(cv->stripRenderCount(), strips);
    // Each of them painted everything itself: the next tick finds the frame as they left it.
    cv->socketReceiveData(quoteFor(*cv, Move::Inside, 0));
    cv->redrawTicks();
    EXPECT_EQ(cv->stripRenderCount(), strips + 1);
    const int full = cv->fullRenderCount();
    cv->changeLanguage();
    cv->socketReceiveData(quoteFor(*cv, Move::Inside, 1));
    cv->redrawTicks();
    EXPECT_EQ(cv->stripRenderCount(), strips + 2);
    EXPECT_EQ(cv->fullRenderCount(), full + 1);  // the language change's own
    // While drawing a shape every tick paints everything.
    cv->drawMode = true;
    cv->socketReceiveData(quoteFor(*cv, Move::Inside, 2));
    cv->redrawTicks();
    EXPECT_EQ(cv->stripRenderCount(), strips + 2);
    EXPECT_EQ(cv->fullRenderCount(), full + 2);
    cv->drawMode = false;
}

// The document view on screen after strip repaints: the paint events of a tick ask for the strip,
// not the whole view, and what the window shows is what a whole repaint shows.
using TestSupport::PaintRegions;
using TestSupport::flushedPixels;

// Over the document, in both themes: the sell and buy price lines (which follow every quote), a
// position's tag, the EMA lines and the crosshair on the newest bar.
TEST(ChartStripTicks, DocumentViewShowsTheStripsOnScreen)
{
    auto& hub = LTPublicData::sharedData();
    hub.isNewTradeMode = true;
    LTUser::setUserId(QStringLiteral("u1"));
    UserSetManger::usm_setAddUserId(QStringLiteral("UDk_ShowHoldLine"), true);
    UserSetManger::usm_setAddUserId(QStringLiteral("UDk_ShowMainInd"), true);
    UserSetManger::usm_setAddUserIdIdx(QStringLiteral("UDk_ShowCrossLine"), 1);
    for (const bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        QWidget window;
        window.resize(640, 440);
        auto* cv = new LTChartView(0, &window);
        cv->changeThemeColor();
        cv->changeNumberType(2);
        cv->configFrame(QRectF(10, 10, 600, 420));
        cv->selectViceIndicator(200);
        cv->selectViceIndicator2(202);
        install(*cv, bars(500));
        const LTStockDrawMO& d = *cv->drawMO();
        hub.holds = {hold(QStringLiteral("1"), QString::number(d.lowest + (d.highest - d.lowest) * 0.55, 'f', 5))};
        cv->reloadKLine();
        ASSERT_FALSE(cv->holdLineIds.isEmpty());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        TestSupport::spin(50);
        // The crosshair on the newest bar, under the strips to come.
        const double newest = (double(cv->list.size()) - 0.5) * d.stockW() - cv->contentOffsetX();
        cv->configMouseUp_CrossLine(QPointF(newest, 120));
        ASSERT_TRUE(cv->showFlag_CL);
        TestSupport::spin(30);
        QWidget* doc = cv->scView()->viewport();
        PaintRegions regions;
        doc->installEventFilter(&regions);
        TestSupport::PaintPasses passes;
        window.installEventFilter(&passes);

        // Ticks through the quote path and the redraw timer, as the feed delivers them.
        int strips = 0;
        for (int i = 0; i < 6; ++i) {
            regions.painted = QRegion();
            passes.count = 0;
            const int before = cv->stripRenderCount();
            cv->socketReceiveData(quoteFor(*cv, Move::Inside, i));
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !cv->redrawPending(); }));
            if (cv->stripRenderCount() == before) continue;
            ++strips;
            // (QRegion::contains only asks for an overlap.)
            ASSERT_TRUE(TestSupport::waitUntil([&] { return (QRegion(cv->lastStripRect()) - regions.painted).isEmpty(); }));
            TestSupport::spin(20);
            EXPECT_FALSE((QRegion(doc->rect()) - regions.painted).isEmpty()) << "tick " << i;
            // The price tags the tick moved and the bar's strip are painted in one pass.
            EXPECT_EQ(passes.count, 1) << "tick " << i;
        }
        window.removeEventFilter(&passes);
        ASSERT_GE(strips, 3);
        TestSupport::spin(30);
        const QImage shown = flushedPixels(window);
        const QString dir = QFileInfo(TestSupport::saveScreenshot(&window, day ? "chart_strip_ticks_day" : "chart_strip_ticks_night"))
                                .absolutePath();
        shown.save(dir + (day ? "/chart_strip_ticks_day_window.png" : "/chart_strip_ticks_night_window.png"));

        // The same state painted whole, and the whole window repainted.
        cv->renderDocument();
        window.repaint();
        TestSupport::spin(30);
        const QImage whole = flushedPixels(window);
        ASSERT_EQ(shown.size(), whole.size());
        EXPECT_EQ(shown, whole) << (day ? "day" : "night");
    }
    hub.holds.clear();
    hub.isNewTradeMode = false;
    UserSetManger::usm_setAddUserIdIdx(QStringLiteral("UDk_ShowCrossLine"), 0);
    DayNightThemeManager::sharedData().changeTheme(true);
}

} // namespace
