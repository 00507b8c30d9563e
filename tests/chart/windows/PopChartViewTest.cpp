// The compact chart: its stored period, its bars from the broker (stale and failed replies), the
// live ticks it merges, its price tags and its grid.
#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/LTLineTip.h"
#include "chart/windows/PopChartView.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/CopyMo.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include "support/CaseNames.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include <QFontMetricsF>
#include <QJsonObject>

#include <memory>

namespace {

// Used both to hold back the broker's bar replies and to count the requests the chart sent.
const QString kPopChartViewBars = QStringLiteral("api/quotation/kChart/v2");
// The setting that holds the index of the chosen period. TearDown clears it, so one test's period
// does not reach the next.
const QString kKey = QStringLiteral("UDK_CTInterval_SelIdx");

// Without a buy price the product gets its sell price on both sides. That matters to the price
// tags: equal sides give one current tag, different sides a buy and a sell tag.
std::shared_ptr<QuotationMO> popChartViewProduct(const char* code, const char* sell = "1.08512", const char* buy = nullptr)
{
    auto mo = std::make_shared<QuotationMO>();
    mo->code = QString::fromLatin1(code);
    mo->excode = QStringLiteral("QORVEX");
    mo->name = mo->code;
    mo->sell = QString::fromLatin1(sell);
    mo->buy = QString::fromLatin1(buy ? buy : sell);
    return mo;
}

// A quote with the same price on both sides, stamped in milliseconds, while the bars count in
// seconds. Callers therefore multiply a bar's time by 1000.
std::shared_ptr<QuotationMO> popChartViewTick(const char* code, const QString& sell, qint64 ms)
{
    auto q = popChartViewProduct(code, "0");
    q->sell = q->buy = sell;
    q->updatetime = QString::number(ms);
    return q;
}

// n one-minute bars around 1.1.
LTStockMOList popChartViewBars(int n, double base = 1.1)
{
    LTStockMOList out;
    // Prices repeat after seven bars, which keeps the range small: with the default base it runs
    // from 1.0998 (lowest of bar 0) to 1.10085 (highest of bar 6). The tag tests rely on 1.10030
    // lying inside it and 1.30000 outside.
    for (int i = 0; i < n; ++i) {
        auto b = std::make_shared<LTStockMO>();
        b->openPrice = base + (i % 7) * 0.0001;
        b->closePrice = b->openPrice + 0.00005;
        b->highestPrice = b->closePrice + 0.0002;
        b->lowestPrice = b->openPrice - 0.0002;
        b->sell = QString::number(b->closePrice, 'f', 5);
        // The start is a whole multiple of 60, so the bars lie on full minutes and one bar's end
        // is the next one's start.
        b->timeSec = 1700000040 + qint64(i) * 60;
        b->entimeSec = b->timeSec + 60;
        out.push_back(b);
    }
    return out;
}

// Looks the overlay up by its tag among the widget's views, so it reports that an overlay exists,
// not that it is visible.
bool hasOverlay(QWidget* w) { return NSView_SaveImg::viewWithTag(w, NSView_SaveImg::kSpinnerIconTag) != nullptr; }

class PopChartTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        chart = std::make_unique<PopChartView>();
        chart->configFrame(QRectF(0, 0, 234, 201));
    }
    void TearDown() override
    {
        // Held replies go first, while the chart they were meant for still exists. The chart goes
        // before the base class takes the network fixture down.
        peer.api().dropHeld();
        chart.reset();
        NSUserDefaults_LT::lt_setObj(QVariant(), kKey);
        NetTest::TearDown();
    }
    int requests() { return int(peer.api().requestsTo(kPopChartViewBars).size()); }

    std::unique_ptr<PopChartView> chart;
};

// The stored value is a QVariant so that a case can hold a number, a text or nothing. The index is
// what must come out after clamping, and it also selects the expected bar length in the test.
struct PeriodCase {
    const char* name;
    QVariant stored;
    int idx;
    const char* period;
};
class PopChartPeriod : public PopChartTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(PopChartPeriod, TheStoredPeriodIsClampedAndLoaded)
{
    const PeriodCase c = GetParam();
    // SetUp has already built the chart, so the case also requires that a period stored after
    // construction is still picked up by configMO.
    NSUserDefaults_LT::lt_setObj(c.stored, kKey);
    EXPECT_EQ(PopChartView::storedPeriod(), c.idx);
    chart->configMO(popChartViewProduct("EURUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return chart->canReceiveData(); }));
    EXPECT_EQ(chart->kLineTypeStr(), QString::fromLatin1(c.period));
    ASSERT_GE(chart->list().size(), 2u);
    // Bar lengths by period index. A stored 5 expects 14400 seconds, and a stored 12 is clamped to
    // 7 and expects 604800. Comparing the spacing of the loaded bars shows that the request used
    // the period, not just the label.
    const qint64 seconds[] = {60, 300, 900, 1800, 3600, 14400, 86400, 604800};
    EXPECT_EQ(chart->list()[1]->timeSec - chart->list()[0]->timeSec, seconds[c.idx]);
}
INSTANTIATE_TEST_SUITE_P(Stored, PopChartPeriod,
                         ::testing::Values(PeriodCase{"Missing", QVariant(), 0, "min1"}, PeriodCase{"FourHours", 5, 5, "hr4"},
                                           PeriodCase{"AboveRange", 12, 7, "week"}, PeriodCase{"BelowRange", -3, 0, "min1"},
                                           PeriodCase{"NotANumber", QStringLiteral("abc"), 0, "min1"}),
                         [](const ::testing::TestParamInfo<PeriodCase>& i) { return std::string(i.param.name); });

TEST_F(PopChartTest, AReplyForAnEarlierProductOrPeriodIsDropped)
{
    // The hold has to be in place before the product is set, otherwise the first reply could
    // arrive before the period changes.
    peer.api().holdPath(kPopChartViewBars, true);
    chart->configMO(popChartViewProduct("EURUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // Index 4 is the one-hour period. Held reply 0 now belongs to the one-minute request and held
    // reply 1 to the one-hour request.
    chart->changeTimeIndicator(4);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    // That nothing happens cannot be waited for as a condition, so the event loop runs for a fixed
    // time in which the stale reply could arrive.
    TestSupport::spin(300);
    EXPECT_FALSE(chart->canReceiveData()) << "the one-minute reply reached the one-hour chart";
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return chart->canReceiveData(); }));
    ASSERT_GE(chart->list().size(), 2u);
    EXPECT_EQ(chart->list()[1]->timeSec - chart->list()[0]->timeSec, 3600);
}

TEST_F(PopChartTest, AFailedRequestLeavesItEmptyWithoutOverlayAndTicksChangeNothing)
{
    // A successful load comes first, so that the empty list further down can only be the result of
    // the failed request.
    chart->configMO(popChartViewProduct("EURUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return chart->canReceiveData(); }));
    ASSERT_FALSE(chart->list().empty());
    peer.api().holdPath(kPopChartViewBars, true);
    chart->changeTimeIndicator(1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // The overlay must be up while the request is pending. This also gives meaning to the later
    // check that it is gone.
    EXPECT_TRUE(hasOverlay(chart.get()));
    ASSERT_TRUE(peer.api().answerHeld(0, ApiReply::error(500, QStringLiteral("no bars"))));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return chart->list().empty(); }));
    EXPECT_FALSE(hasOverlay(chart.get()));
    EXPECT_TRUE(chart->drawMO().currentDisplayList.empty());
    // With no bars there is nothing to merge into, and a tick must not start a list of its own
    // after a failure.
    LTPublicData::sharedData().deliverQuote(popChartViewTick("EURUSD", QStringLiteral("1.2"), 1700000000000));
    EXPECT_TRUE(chart->list().empty());
}

TEST_F(PopChartTest, ARefreshWithoutAProductSendsNothingAndShowsNoOverlay)
{
    // Only a code is set, never a product, so mo() stays null and the reload has nothing to ask
    // for.
    chart->setCode(QStringLiteral("NOSUCH"));
    chart->reloadChart();
    // Gives a wrongly sent request time to reach the broker before the count is taken.
    TestSupport::spin(200);
    EXPECT_EQ(requests(), 0);
    EXPECT_FALSE(hasOverlay(chart.get()));
    EXPECT_EQ(chart->mo(), nullptr);
}

TEST_F(PopChartTest, TicksOfItsProductMergeOnTheServerGridAtDoublePrecision)
{
    chart->configMO(popChartViewProduct("EURUSD"));
    chart->changeTimeIndicator(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return chart->canReceiveData() && chart->kLineTypeIdx() == 0; }));
    ASSERT_FALSE(chart->list().empty());
    const qint64 end = chart->list().back()->entimeSec;
    const size_t before = chart->list().size();
    auto& hub = LTPublicData::sharedData();
    // One second before the end still belongs to the last bar: a bar includes its start and
    // excludes its end, so the count stays and only the prices change.
    hub.deliverQuote(popChartViewTick("EURUSD", QStringLiteral("1.0851234567"), (end - 1) * 1000));
    EXPECT_EQ(chart->list().size(), before);
    // Compared exactly on purpose. A price that passed through single precision would lose its
    // last digits and differ here.
    EXPECT_EQ(chart->list().back()->closePrice, 1.0851234567);
    // A tick at the last bar's end opens the next bar there.
    hub.deliverQuote(popChartViewTick("EURUSD", QStringLiteral("1.0852"), end * 1000));
    ASSERT_EQ(chart->list().size(), before + 1);
    EXPECT_EQ(chart->list().back()->timeSec, end);
    EXPECT_EQ(chart->list().back()->entimeSec, end + 60);
    // After a gap: the bar of the grid holding the tick, not the one right after the last.
    hub.deliverQuote(popChartViewTick("EURUSD", QStringLiteral("1.0853"), (end + 60 + 5 * 60 + 7) * 1000));
    // The tick lies 367 seconds after the old end. On the 60-second grid that falls into the bar
    // starting at 360, and the skipped minutes get no bars, so the list grows by one.
    ASSERT_EQ(chart->list().size(), before + 2);
    EXPECT_EQ(chart->list().back()->timeSec, end + 6 * 60);
    hub.deliverQuote(popChartViewTick("GBPUSD", QStringLiteral("1.2"), (end + 3600) * 1000));
    EXPECT_EQ(chart->list().size(), before + 2) << "another product's quote changed the bars";
    // Same code but another excode: matching the code alone is not enough for a quote to be
    // merged.
    auto other = popChartViewTick("EURUSD", QStringLiteral("1.3"), (end + 3600) * 1000);
    other->excode = QStringLiteral("OTHER");
    hub.deliverQuote(other);
    EXPECT_EQ(chart->list().size(), before + 2) << "a quote of another key changed the bars";
}

// A short history, where the window shows more than half of the list: each new bar still moves it on,
// so the newest bar stays where it stood and is drawn.
class PopChartShortHistory : public PopChartTest, public ::testing::WithParamInterface<int> {};

TEST_P(PopChartShortHistory, TheNewestBarStaysInViewAsBarsAreAdded)
{
    chart->configMO(popChartViewProduct("EURUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return chart->canReceiveData() && chart->kLineTypeIdx() == 0; }));
    // Replaces the broker's bars with a known number of them, while the product set above remains,
    // so ticks are still matched.
    chart->configDatas(popChartViewBars(GetParam()));
    ASSERT_GT(int(chart->list().size()), chart->drawMO().maxCount());
    const double w = chart->drawMO().stockW();
    // Where the newest bar's right edge stands in the window: its position in the document less
    // the scroll offset.
    auto newestRight = [&] { return double(chart->list().size()) * w - chart->offsetX(); };
    const double right = newestRight();
    for (int bar = 1; bar <= 6; ++bar) {
        const qint64 end = chart->list().back()->entimeSec;
        LTPublicData::sharedData().deliverQuote(popChartViewTick("EURUSD", QStringLiteral("1.1002"), end * 1000));
        ASSERT_EQ(int(chart->list().size()), GetParam() + bar);
        // Measured against the position before the loop, so drift adds up. If the offset stood
        // still, the edge would be two bar widths off after the second bar and fail the tolerance
        // of one.
        EXPECT_NEAR(newestRight(), right, w) << "bar " << bar;
        EXPECT_EQ(chart->drawMO().currentDisplayList.back(), chart->list().back()) << "bar " << bar;
    }
}
// The counts are all above the window's maximum, which the test asserts before it adds bars.
INSTANTIATE_TEST_SUITE_P(Bars, PopChartShortHistory, ::testing::Values(31, 45, 59), TestSupport::CaseByFields());

// Needs no broker: bars go in through configDatas and prices through the setters, so results can
// be checked at once without waiting.
class PopChartLocal : public ::testing::Test {
protected:
    void SetUp() override { chart.configFrame(QRectF(0, 0, 234, 201)); }
    PopChartView chart;
};

TEST_F(PopChartLocal, FewBarsStartAtTheFirstAndTheDocumentIsTheViewsWidth)
{
    chart.configDatas(popChartViewBars(10));
    EXPECT_EQ(chart.drawMO().idx, 0);
    EXPECT_EQ(chart.drawMO().currentDisplayList.size(), 10u);
    // Ten bars of 8 points need only 80, less than the view's 234, so the document takes the
    // view's width and there is nothing to scroll.
    EXPECT_EQ(chart.documentWidth(), 234);
    EXPECT_EQ(chart.offsetX(), 0);
    EXPECT_TRUE(chart.hLineYs().isEmpty()) << "no horizontal lines below 500 points";
    // The first vertical line stands at index 4, the fifth bar, which is why four bars give none.
    EXPECT_EQ(chart.vLineIndices().first(), 4);
    chart.configDatas(popChartViewBars(4));
    EXPECT_TRUE(chart.vLineIndices().isEmpty()) << "no vertical lines with fewer than 5 bars";
}

TEST_F(PopChartLocal, ManyBarsShowTheNewestAndTheGridSpansTheDocument)
{
    chart.configDatas(popChartViewBars(200));
    const double w = chart.drawMO().stockW();
    EXPECT_EQ(w, 8);
    // 200 bars of 8 points plus 15 make 1615. The initial offset is the furthest possible one,
    // which brings the newest bars into view.
    EXPECT_EQ(chart.documentWidth(), 200 * 8 + 15);
    EXPECT_EQ(chart.offsetX(), chart.documentWidth() - chart.realw());
    EXPECT_EQ(chart.hLineYs().size(), 7);
    EXPECT_EQ(chart.hLineYs().last(), 201);
    // First shown index plus number of shown bars. Reaching 200 means that the last bar of the
    // list is among those drawn.
    const int last = chart.drawMO().idx + int(chart.drawMO().currentDisplayList.size());
    EXPECT_EQ(last, 200);
    chart.scrollToOffsetX(0);
    EXPECT_EQ(chart.drawMO().idx, 0);
}

TEST_F(PopChartLocal, EqualBidAndAskGiveOneCurrentTagAndDifferentOnesABuyAndASellTag)
{
    chart.configMO(popChartViewProduct("EURUSD", "1.10030"));
    chart.configDatas(popChartViewBars(30));
    chart.setCurPric(QStringLiteral("1.10030"));
    ASSERT_NE(chart.tipWithTag("Current_line"), nullptr);
    EXPECT_EQ(chart.tipWithTag("Current_line")->tipText, "1.10030");
    EXPECT_TRUE(chart.tipWithTag("Current_line")->isVisibleTo(&chart));
    // The prices set here differ, yet no buy or sell tag appears, because the product itself still
    // has equal sides.
    chart.setBuyPirce(QStringLiteral("1.10040"));
    chart.setSellPirce(QStringLiteral("1.10030"));
    EXPECT_EQ(chart.tipWithTag("Buy_line"), nullptr);
    EXPECT_EQ(chart.tipWithTag("Sell_line"), nullptr);

    chart.configMO(popChartViewProduct("EURUSD", "1.10030", "1.10045"));
    chart.configDatas(popChartViewBars(30));
    chart.setBuyPirce(QStringLiteral("1.10045"));
    chart.setSellPirce(QStringLiteral("1.10030"));
    ASSERT_NE(chart.tipWithTag("Buy_line"), nullptr);
    ASSERT_NE(chart.tipWithTag("Sell_line"), nullptr);
    EXPECT_EQ(chart.tipWithTag("Buy_line")->tipTyp, 6u);
    EXPECT_EQ(chart.tipWithTag("Sell_line")->tipTyp, 5u);
    // Each tag is as wide as its price needs, and its line starts where the tag ends.
    for (const char* tag : {"Buy_line", "Sell_line"}) {
        const LTLineTip* tip = chart.tipWithTag(QLatin1String(tag));
        const QFontMetricsF fm(NSFont_LT::lt_autoFont(12));
        EXPECT_GE(tip->tipBgFrame().width(), fm.horizontalAdvance(tip->tipText) + 4) << tag;
        EXPECT_DOUBLE_EQ(tip->lineFrame().left(), tip->tipBgFrame().right()) << tag;
    }
    // With different sides a current price creates no tag, and the one made for the earlier
    // product is gone as well.
    chart.setCurPric(QStringLiteral("1.10030"));
    EXPECT_EQ(chart.tipWithTag("Current_line"), nullptr);
}

TEST_F(PopChartLocal, APriceOutsideTheRangeHidesItsTagAndAnEmptyPriceLeavesItWhereItWas)
{
    chart.configMO(popChartViewProduct("EURUSD", "1.10030", "1.10045"));
    chart.configDatas(popChartViewBars(30));
    chart.setSellPirce(QStringLiteral("1.10030"));
    LTLineTip* sell = chart.tipWithTag("Sell_line");
    ASSERT_NE(sell, nullptr);
    // Remembered so that the empty price can be shown to leave the tag untouched rather than move
    // it to a position for zero.
    const QRect placed = sell->geometry();
    EXPECT_TRUE(sell->isVisibleTo(&chart));
    chart.setSellPirce(QString());
    EXPECT_EQ(sell->geometry(), placed);
    chart.setSellPirce(QStringLiteral("1.30000"));
    EXPECT_FALSE(sell->isVisibleTo(&chart));
}

TEST_F(PopChartLocal, TheOpenPriceTagShowsTheOrdersDirectionAndPrice)
{
    auto cmo = CopyMo::objWithDict(QVariantMap{{"code", "EURUSD"}, {"price", "1.10020"}, {"buyType", 1}});
    // The order is set before the bars, and the tag is looked up only after they have given the
    // chart a price range to place it in.
    chart.setCmo(cmo);
    chart.configDatas(popChartViewBars(30));
    LTLineTip* open = chart.tipWithTag("Create_line");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->tipTyp, 1u);
    EXPECT_TRUE(open->title().endsWith("1.10020"));
    EXPECT_TRUE(open->closeFrame().isEmpty());
}

} // namespace
