/*
 * Checks the chart's overlay widgets with GoogleTest: crosshair boxes, the crosshair menu, line
 * tags, the pulsing point, the small chart base, the price axis and the interval band with its
 * statistics panel. Tests build small model objects through local helpers, hand them to a widget,
 * drive it by direct calls or simulated mouse events, and then read back texts, colours, frames
 * and flags. Callbacks are replaced by counting lambdas, so a test sees how often a widget reports
 * and with what. Where layout matters as drawn, the widget is painted and the placed text or the
 * pixels are measured. Language and day or night theme are shared by the whole process, so tests
 * that depend on them set them first.
 */
#include "chart/kline/LTStockMO.h"
#include "chart/view/BreathingPoint.h"
#include "chart/view/CrossMenu.h"
#include "chart/view/CurPriceLab.h"
#include "chart/view/IntervalMask.h"
#include "chart/view/IntervalView.h"
#include "chart/view/AddSubView.h"
#include "chart/view/CrossTipView2.h"
#include "chart/view/LTLineTip.h"
#include "chart/view/LTStockBaseView.h"
#include "chart/view/LTStockPriceView.h"
#include "foundation/Shorthands.h"
#include "support/CaseNames.h"
#include "support/PixelContrast.h"
#include "support/TestSupport.h"
#include "chart/view/MoveLable.h"
#include "chart/view/QDCrossTipView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/HoldMO.h"
#include "model/RemindMO.h"
#include "ui/LTBaseMenuItem.h"
#include "ui/LTSubBase.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The colour expected for a change of exactly zero; unlike the rise and fall colours it is a fixed
// value and is not read from the theme.
const QColor kFlat(0x88, 0xA0, 0xC2);

// Builds one bar for the tests. The high and low sit 0.001 outside the open and close, so the two
// always bracket them. The text goes into sell, and its number of decimals is what the box is
// expected to use for its prices: "1.2345" gives four, "1.08125" gives five.
std::shared_ptr<LTStockMO> bar(double open, double close, double pre, const char* text)
{
    auto b = std::make_shared<LTStockMO>();
    b->openPrice = open;
    b->closePrice = close;
    b->closePricePre = pre;
    b->highestPrice = std::max(open, close) + 0.001;
    b->lowestPrice = std::min(open, close) - 0.001;
    b->sell = QString::fromLatin1(text);
    return b;
}

// One row of the table. The text plays two parts: it is the bar's sell string and also the close
// expected in the box, so it must be the close written out with the wanted decimals.
struct ChangeCase {
    double open, close, pre;
    const char* text;
    const char* change;
    const char* percent;
    int color;   // 1 rise, 0 flat, -1 fall
};

class CrossTipChange : public ::testing::TestWithParam<ChangeCase> {};

} // namespace

TEST_P(CrossTipChange, ShowsChangeAndPercentageInTheBarsDecimals)
{
    const ChangeCase& c = GetParam();
    const auto values = QDCrossTipView::barValues(*bar(c.open, c.close, c.pre, c.text));
    EXPECT_EQ(values[QDCrossTipView::Change].text, QString::fromLatin1(c.change));
    EXPECT_EQ(values[QDCrossTipView::Percent].text, QString::fromLatin1(c.percent));
    // A rise is expected in Green_Title and a fall in Red_Title. The interval panel further down
    // pairs rise with Red_BG instead, so the two conventions must not be merged.
    const QColor want = c.color > 0 ? theme().Green_Title() : c.color < 0 ? theme().Red_Title() : kFlat;
    EXPECT_EQ(values[QDCrossTipView::Change].color, want);
    EXPECT_EQ(values[QDCrossTipView::Close].text, QString::fromLatin1(c.text));
}

// The change is measured from the previous close: 0.0045 / 1.2300 is 0.366%, shown as +0.37%,
// while -0.0045 / 1.2345 is -0.365%, shown as -0.36%. With a previous close of 0 there is no base,
// so both values read zero although the close is 1.2345. The last row opens at 1.08 and closes at
// 1.08125, yet it is flat because the previous close is also 1.08125. Zero values carry no sign.
INSTANTIATE_TEST_SUITE_P(CrossTip, CrossTipChange, ::testing::Values(
    ChangeCase{1.2300, 1.2345, 1.2300, "1.2345", "+0.0045", "+0.37%", 1},
    ChangeCase{1.2345, 1.2300, 1.2345, "1.2300", "-0.0045", "-0.36%", -1},
    ChangeCase{1.2300, 1.2345, 0, "1.2345", "0.0000", "0.00%", 0},
    ChangeCase{0, 0, 0, "0.00000", "0.00000", "0.00%", 0},
    ChangeCase{1.08, 1.08125, 1.08125, "1.08125", "0.00000", "0.00%", 0}), TestSupport::CaseByFields());

TEST(CrossTip, OpenAndCloseColoursFollowTheirComparisons)
{
    // A rising bar shows its open in the fall colour; an open equal to the close in the rise colour.
    auto v = QDCrossTipView::barValues(*bar(1.1, 1.2, 1.15, "1.2000"));
    EXPECT_EQ(v[QDCrossTipView::Open].color, theme().Red_Title());
    EXPECT_EQ(v[QDCrossTipView::Close].color, theme().Green_Title());
    // With open and close both at 1.2 neither strict comparison holds, so each value falls to its
    // other branch: the open turns green and the close red, the reverse of the rising bar above.
    v = QDCrossTipView::barValues(*bar(1.2, 1.2, 1.2, "1.2000"));
    EXPECT_EQ(v[QDCrossTipView::Open].color, theme().Green_Title());
    EXPECT_EQ(v[QDCrossTipView::Close].color, theme().Red_Title());
    // The open is formatted from the number 1.2, and its trailing zeros come from the four
    // decimals of the sell text.
    EXPECT_EQ(v[QDCrossTipView::Open].text, QStringLiteral("1.2000"));
}

TEST(CrossTip, BoxKeepsItsBarWhenGivenNoneAndTheStripJoinsChangeAndPercentage)
{
    QDCrossTipView box(QRectF(0, 3, 135, 114));
    box.configMO(bar(1.2300, 1.2345, 1.2300, "1.2345"));
    // A null bar must leave the earlier one in place; the change read next still belongs to the
    // bar set one line above.
    box.configMO(nullptr);
    EXPECT_EQ(box.value(QDCrossTipView::Change).text, QStringLiteral("+0.0045"));
    CrossTipView2 strip(QRectF(0, 18, 600, 30));
    strip.configMO(bar(1.2300, 1.2345, 1.2300, "1.2345"));
    // The strip answers the same Change key as the box but with the percentage appended in
    // brackets, so a caller cannot swap one widget's text for the other's.
    EXPECT_EQ(strip.value(QDCrossTipView::Change).text, QStringLiteral("+0.0045(+0.37%)"));
    strip.setTimeText(QStringLiteral("12-17 11:00"));
    strip.show();
    TestSupport::saveScreenshot(&strip, QStringLiteral("chart2_strip"));
    box.setTimeText(QStringLiteral("2026-12-17 11:00"));
    TestSupport::saveScreenshot(&box, QStringLiteral("chart2_box"));
}

// The change value is drawn at 9 and steps down until a long change fits its row; the percentage row
// hangs 1 point under it.
TEST(CrossTip, ChangeValueStepsDownFromNineAndThePercentageHangsUnderIt)
{
    // The captions are looked up by their text below, so the language is fixed to keep the result
    // independent of whatever an earlier test selected.
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    struct Case { const char* name; double close, pre; const char* text; bool shrinks; };
    // The short case changes by 0.0045 and fits at size 9. The long one changes by 9876543.21 -
    // 1.0 = 9876542.21, far too wide for the value column at that size, so its font must come out
    // smaller.
    for (const Case& c : {Case{"short", 1.2345, 1.2300, "1.2345", false}, Case{"long", 9876543.21, 1.0, "9876543.21", true}}) {
        SCOPED_TRACE(c.name);
        QDCrossTipView box(QRectF(0, 3, 135, 114));
        box.setTimeText(QStringLiteral("2026-12-17 11:00"));
        box.configMO(bar(c.pre, c.close, c.pre, c.text));
        box.show();
        TestSupport::saveScreenshot(&box, QStringLiteral("chart_cross_box_%1").arg(QString::fromLatin1(c.name)));
        const auto drawn = PixelContrast::drawnBy(&box);
        // Finds the first drawn piece whose text matches exactly. A miss records a failure and
        // returns an empty piece, so the remaining checks still run instead of the test stopping
        // here.
        auto find = [&](const QString& text) {
            for (const auto& d : drawn)
                if (d.text == text) return d;
            ADD_FAILURE() << text.toStdString() << " not drawn";
            return PlacedTextEngine::Placed{};
        };
        const auto change = find(box.value(QDCrossTipView::Change).text);
        const auto changeCaption = find(box.caption(QDCrossTipView::Change));
        const auto percentCaption = find(box.caption(QDCrossTipView::Percent));
        const auto percent = find(box.value(QDCrossTipView::Percent).text);
        if (c.shrinks) EXPECT_LT(change.font.pixelSize(), 9);
        else EXPECT_EQ(change.font.pixelSize(), 9);
        // The value must stay in its column, from x 66 to 6 points short of the 135 point box,
        // which is 129. Half a point is allowed for fractional text widths.
        EXPECT_GE(change.box.left(), 66 - 0.5);
        EXPECT_LE(change.box.right(), 135 - 6 + 0.5);
        // Captions of the two rows are compared by centre, 15 points apart, and the percentage
        // value must share its caption's centre. This holds in both cases, so shrinking the change
        // value may not shift the row below it.
        EXPECT_NEAR(percentCaption.box.center().y() - changeCaption.box.center().y(), 15, 0.5);
        EXPECT_NEAR(percentCaption.box.left(), 8, 1);
        EXPECT_NEAR(percent.box.center().y(), percentCaption.box.center().y(), 0.5);
        EXPECT_LE(percent.box.right(), 135 - 6 + 0.5);
    }
}

TEST(CrossTip, PriceLabelKeepsItsLeftEdgeAtOneWhateverX)
{
    QWidget axis;
    axis.resize(60, 300);
    MoveLable* lab = MoveLable::initGrayLeft(&axis);
    lab->configIsLeft(false);
    EXPECT_EQ(lab->geometry(), QRect(1, 0, 45, 13));
    // The values reach from left of the 60 point axis to far beyond its right edge. The label must
    // ignore all of them and follow only the second argument, which becomes its vertical centre;
    // the tolerance of 1 covers whole-pixel rounding.
    for (double x : {-50.0, 0.0, 37.0, 400.0}) {
        lab->changeX(x, 100);
        EXPECT_EQ(lab->x(), 1);
        EXPECT_NEAR(lab->geometry().center().y(), 100, 1);
    }
}

TEST(CrossMenuPanel, IsMovedUpToTheBottomButNeverSideways)
{
    CrossMenu menu;
    menu.configFrame(QRectF(0, 0, 500, 300));
    menu.setCvp(QPointF(450, 250));
    // A panel 116 high placed at y 250 would end at 366, below the 300 point menu, so it is moved
    // up until it touches the bottom. At x 450 its 173 point width also passes the right edge at
    // 500, yet x stays as given.
    EXPECT_EQ(menu.cv()->pos(), QPoint(450, int(300 - CrossMenu::kPanelH)));
    menu.setCvp(QPointF(20, 40));
    EXPECT_EQ(menu.cv()->pos(), QPoint(20, 40));
    EXPECT_EQ(menu.cv()->size(), QSize(173, 116));
}

TEST(CrossMenuPanel, AClickOutsideThePanelClosesItAndReportsNothing)
{
    CrossMenu menu;
    menu.configFrame(QRectF(0, 0, 500, 300));
    menu.setCvp(QPointF(20, 40));
    int reported = 0;
    menu.menuItemBlock = [&](int, const QString&) { ++reported; };
    menu.show(true);
    // The panel covers x 20 to 193 and y 40 to 156, so (400, 280) lies on the surrounding menu
    // widget and not on an entry.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, QPoint(400, 280));
    EXPECT_TRUE(menu.isHidden());
    EXPECT_EQ(reported, 0);
}

TEST(CrossMenuPanel, OnlyTheLimitAndAlertEntriesShowTheirPrice)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    CrossMenu menu;
    // Read before any price is set, so that the later comparison proves the first entry does not
    // change when setPrice_sj is called.
    const QString market = menu.itemTitle(0);
    menu.setPrice_sj(QStringLiteral("1.08000"));
    menu.setPrice_xj(QStringLiteral("1.07500"));
    menu.setPrice_hqtx(QStringLiteral("1.07600"));
    EXPECT_EQ(menu.itemTitle(0), market);
    EXPECT_TRUE(menu.itemTitle(1).endsWith(QStringLiteral(" 1.07500")));
    EXPECT_TRUE(menu.itemTitle(2).contains(QStringLiteral("1.07600")));
}

// ---------------------------------------------------------------- line tags

namespace {
// Builds a position whose weight and unit are separate fields; the expanded tag is expected to
// join them as "100oz". The type is a string, and "1" is the value tested to give tipTyp 1.
std::shared_ptr<HoldMO> hold(const char* type = "0")
{
    auto h = std::make_shared<HoldMO>();
    h->orderId = QStringLiteral("77");
    h->type = QString::fromLatin1(type);
    h->createPrice = QStringLiteral("1.08000");
    h->weight = QStringLiteral("100");
    h->unit = QStringLiteral("oz");
    return h;
}
// Builds an alert. Its buyType selects the tag's kind: 1 is expected to give tipTyp 3 and 2 to
// give tipTyp 2.
std::shared_ptr<RemindMO> chartTipsRemind(qint64 buyType)
{
    auto r = std::make_shared<RemindMO>();
    r->pid = QStringLiteral("9");
    r->buyType = buyType;
    r->customizedProfit = QStringLiteral("1.09000");
    return r;
}
} // namespace

TEST(LineTag, CollapsedAlertShowsOnlyItsLineAndAClickExpandsIt)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    LTLineTip tag(QRectF(0, 0, 500, 18));
    tag.setRemindMO(chartTipsRemind(1));
    EXPECT_EQ(tag.tipTyp, 3u);
    // While collapsed the background has no width and the close frame is empty, so there is
    // nothing to close until the tag is expanded.
    EXPECT_EQ(tag.tipBgFrame().width(), 0);
    EXPECT_EQ(tag.lineFrame().x(), 6);
    EXPECT_TRUE(tag.closeFrame().isEmpty());
    tag.clickBg();
    EXPECT_TRUE(tag.showAll);
    EXPECT_TRUE(tag.title().contains(QStringLiteral("1.09000")));
    EXPECT_GT(tag.tipBgFrame().width(), 15);
    EXPECT_EQ(tag.closeFrame().size(), QSizeF(12, 12));
    // The close button is placed relative to the background's right edge, so it moves with the
    // width of the title and its frame must be read again after the text or state changes.
    EXPECT_EQ(tag.closeFrame().x(), tag.tipBgFrame().right() + 3);
    // Giving an existing tag another alert must work out its kind again and not keep the one from
    // the first alert.
    tag.setRemindMO(chartTipsRemind(2));
    EXPECT_EQ(tag.tipTyp, 2u);
}

TEST(LineTag, PositionTagIsAnIconCollapsedAndAsWideAsItsTextExpanded)
{
    LTLineTip tag(QRectF(0, 0, 500, 18));
    tag.setHoldMO(hold("1"));
    EXPECT_EQ(tag.tipTyp, 1u);
    EXPECT_EQ(tag.tipBgFrame(), QRectF(6, 0, 18, 18));
    EXPECT_TRUE(tag.title().isEmpty());
    tag.clickBg();
    EXPECT_TRUE(tag.title().contains(QStringLiteral("100oz")));
    EXPECT_EQ(tag.closeFrame().x(), tag.tipBgFrame().right() + 3);
    // The parts are chained from left to right: background, a gap of 3, close button, then the
    // line. A change in text width therefore moves the start of the line too.
    EXPECT_EQ(tag.lineFrame().x(), tag.closeFrame().right());
    tag.showNormal();
    EXPECT_EQ(tag.tipBgFrame(), QRectF(6, 0, 18, 18));
}

TEST(LineTag, PriceLinesIgnoreClicks)
{
    // These kinds are set directly with setTipTyp and take plain text, with no position or alert
    // behind them, so there is nothing to expand.
    for (uint type : {4u, 5u, 6u}) {
        LTLineTip tag(QRectF(0, 0, 500, 18));
        tag.setTipTyp(type);
        tag.setTipText(QStringLiteral("1.08000"));
        tag.configFrame(QRectF(0, 0, 500, 18));
        tag.clickBg();
        EXPECT_FALSE(tag.showAll) << type;
    }
}

TEST(LineTag, OnePressOfTheCloseButtonClosesOnce)
{
    LTLineTip tag(QRectF(0, 0, 500, 18));
    tag.setHoldMO(hold());
    // Expand first, because the press point is taken from the close frame, which is laid out
    // beside the expanded background.
    tag.clickBg();
    int closes = 0;
    std::shared_ptr<HoldMO> got;
    // Calling closeAction from inside its own callback imitates re-entry. Without a guard in the
    // tag this would call the callback again without end; with it the count stays at 1.
    tag.closeHoldBlock = [&](const std::shared_ptr<HoldMO>& h) {
        ++closes;
        got = h;
        // A press arriving while the owner's chain runs (a notice's event loop) does nothing.
        tag.closeAction();
    };
    tag.show();
    const QPoint at = tag.closeFrame().center().toPoint();
    // The press only arms the button and the release fires it, so the count must still be 0
    // between the two events.
    QTest::mousePress(&tag, Qt::LeftButton, {}, at);
    EXPECT_EQ(closes, 0);
    QTest::mouseRelease(&tag, Qt::LeftButton, {}, at);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(got, tag.holdMO);
    // A release without its press on the button closes nothing.
    QTest::mouseRelease(&tag, Qt::LeftButton, {}, at);
    EXPECT_EQ(closes, 1);
    // Closing reports to the owner but does not collapse the tag; what happens to it next is the
    // owner's decision.
    EXPECT_TRUE(tag.showAll);
}

TEST(LineTag, CloseOfAnAlertGoesToItsOwnCallback)
{
    LTLineTip tag(QRectF(0, 0, 500, 18));
    tag.setRemindMO(chartTipsRemind(2));
    int holds = 0, reminds = 0;
    tag.closeHoldBlock = [&](const std::shared_ptr<HoldMO>&) { ++holds; };
    tag.closeRemindBlock = [&](const std::shared_ptr<RemindMO>&) { ++reminds; };
    // Called directly on a collapsed tag, since this test is only about which of the two callbacks
    // is chosen by the model that was set.
    tag.closeAction();
    EXPECT_EQ(holds, 0);
    EXPECT_EQ(reminds, 1);
}

// ---------------------------------------------------------------- pulsing point

TEST(PulsingPoint, PulsesBetweenItsSizesAroundAFixedDot)
{
    QWidget host;
    host.resize(200, 200);
    // The host owns the point as its Qt parent and deletes it at the end of the test, so there is
    // no delete here.
    auto* point = new BreathingPoint(QRectF(50, 70, 20, 20), &host);
    host.show();
    // The starting size is checked before the event loop is given a chance to run, while the disc
    // is still at its full 18 points.
    EXPECT_DOUBLE_EQ(point->discDiameter(), 18);
    EXPECT_EQ(point->dotFrame(), QRectF(5, 5, 10, 10));
    EXPECT_TRUE(point->pulsing());
    // The first half pulse shrinks the disc to 14 points, then the next one grows it again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return point->isToMax; }, 10000));
    // Growth may already have begun when the wait returns, so only the range is checked. The
    // centre must stay at (10, 10), the middle of the 20 point widget, whatever the diameter.
    EXPECT_GE(point->discDiameter(), 14);
    EXPECT_LE(point->discDiameter(), 18);
    EXPECT_EQ(point->discFrame().center(), QPointF(10, 10));
    point->stopBreathing();
    // Stopping settles the disc on its small size wherever the pulse was, and starting again
    // begins from 18 with the shrinking half, not from where it stopped.
    EXPECT_DOUBLE_EQ(point->discDiameter(), 14);
    EXPECT_FALSE(point->pulsing());
    point->startBreathing();
    EXPECT_DOUBLE_EQ(point->discDiameter(), 18);
    EXPECT_FALSE(point->isToMax);
    EXPECT_TRUE(point->pulsing());
}

TEST(PulsingPoint, PausesWhileHiddenAndResumesWhenShown)
{
    QWidget host;
    host.resize(100, 100);
    auto* point = new BreathingPoint(QRectF(0, 0, 20, 20), &host);
    host.show();
    ASSERT_TRUE(point->pulsing());
    point->hide();
    EXPECT_FALSE(point->pulsing());
    // Two states are kept apart: breathing stays true as the wish to pulse, while pulsing tells
    // whether it runs now. Hiding clears only the second, which is how showing the point knows to
    // resume.
    EXPECT_TRUE(point->breathing());
    point->show();
    EXPECT_TRUE(point->pulsing());
}

// ---------------------------------------------------------------- small chart base

namespace {
// Replaces the scroll hook with a recorder, so the order of calls and the needCheck flag of each
// can be compared in one step.
class CountingChart final : public LTStockBaseView {
public:
    CountingChart() : LTStockBaseView(QRectF(0, 0, 300, 200)) {}
    void kLineScroll(double, bool needCheck) override { calls.push_back(needCheck); }
    std::vector<bool> calls;
};
} // namespace

TEST(SmallChartBase, ScrollingReachesTheHookUnlessEveryBarFitsOnOneScreen)
{
    CountingChart chart;
    chart.scrollViewDidScroll(10);
    chart.scrollViewDidEndDragging(10, true);
    chart.scrollViewDidEndDecelerating(10);
    // A scroll in progress passes false, while the end of a drag and the end of the deceleration
    // pass true.
    EXPECT_EQ(chart.calls, (std::vector<bool>{false, true, true}));
    chart.oneScreenShow = true;
    chart.scrollViewDidScroll(10);
    // The size stays at 3, which shows that the fourth scroll was dropped before it reached the
    // hook.
    EXPECT_EQ(chart.calls.size(), 3u);
}

TEST(SmallChartBase, HidingClearsTheCrosshairAndLandscapeHidesItsButton)
{
    CountingChart chart;
    chart.configShowCrossLine(true);
    chart.show(false);
    EXPECT_FALSE(chart.showCrossLine);
    chart.landscapeAction();
    EXPECT_TRUE(chart.landscape);
    // isHidden reads the button's own flag, so this works although the chart itself is not on
    // screen.
    EXPECT_TRUE(chart.landscapeBtn()->isHidden());
    chart.verticalAction();
    EXPECT_FALSE(chart.landscape);
    EXPECT_FALSE(chart.landscapeBtn()->isHidden());
}

// ---------------------------------------------------------------- price axis

TEST(PriceAxis, RangeCentredAndPercentageModes)
{
    LTStockPriceView axis(QRectF(0, 0, 60, 300));
    axis.setFmtString(QStringLiteral("1.2345"));
    // Seven labels make six steps: (1.2000 - 1.1400) / 6 = 0.0100 per label. Over a height of 300
    // the steps are 50 points apart, hence labelY(1) = 50.
    axis.high(1.2000, 1.1400);
    EXPECT_EQ(axis.labels(), (QStringList{QStringLiteral("1.2000"), QStringLiteral("1.1900"), QStringLiteral("1.1800"), QStringLiteral("1.1700"),
                                          QStringLiteral("1.1600"), QStringLiteral("1.1500"), QStringLiteral("1.1400")}));
    EXPECT_DOUBLE_EQ(axis.labelY(1), 50);
    // The centre goes to label 3 and the range is mirrored around it: 1.2000 is 0.0300 above
    // 1.1700, so the bottom reads 1.1400. The 0 passed last does not widen the range.
    axis.center(1.1700, 1.2000, 0);
    EXPECT_EQ(axis.labels().at(3), QStringLiteral("1.1700"));
    EXPECT_EQ(axis.labels().at(6), QStringLiteral("1.1400"));
    // Labels become distances from the centre in percent: 1.03 against 1.0 is 3.00% at the top,
    // and the mirrored lower half is negative.
    axis.perCenter(1.0, 1.03, 0);
    EXPECT_EQ(axis.labels().at(3), QStringLiteral("0.00%"));
    EXPECT_EQ(axis.labels().at(0), QStringLiteral("3.00%"));
    EXPECT_TRUE(axis.labels().at(6).startsWith(u'-'));
    // No centre to measure from: no infinite percentages.
    axis.perCenter(0, 1.03, 0);
    EXPECT_TRUE(axis.labels().at(0).isEmpty());
    // A pattern without a decimal point shows whole numbers, rounded up.
    axis.setFmtString(QStringLiteral("1234"));
    axis.high(1200.4, 1100.2);
    EXPECT_EQ(axis.labels().front(), QStringLiteral("1201"));
}

TEST(PriceAxis, SellMarkerTakesTheThemesFallHueAgainAfterATypeIsSet)
{
    auto& t = DayNightThemeManager::sharedData();
    // The theme object is shared by the process, so its setting is remembered here and put back at
    // the end of the test.
    const bool wasDay = t.isDay();
    t.setIsDay(false);
    CurPriceLab lab(QRectF(0, 0, 60, 14));
    lab.setTyp(1);
    EXPECT_EQ(lab.tint(), QColor(QStringLiteral("#EA3234")));
    t.setIsDay(true);
    // The type is the same as before and only the theme differs, so setTyp has to look the colour
    // up again even when its argument has not changed.
    lab.setTyp(1);
    EXPECT_EQ(lab.tint(), QColor(QStringLiteral("#FA2B49")));
    lab.setTyp(2);
    EXPECT_EQ(lab.tint(), QColor(QStringLiteral("#00AA65")));
    lab.setTyp(0);
    // Type 0 has no tint at all, expressed as an invalid QColor.
    EXPECT_FALSE(lab.tint().isValid());
    t.setIsDay(wasDay);
}

// ---------------------------------------------------------------- interval band

namespace {
// A band 80 wide at x 80 inside a document 400 wide, which owns the mask as its Qt parent. The
// margin srm and the bar width are set before configFrame, because that call limits the frame
// using the margin.
struct Band {
    QWidget doc;
    IntervalMask* mask;
    Band()
    {
        doc.resize(400, 200);
        mask = new IntervalMask(QRectF(0, 0, 20, 20), &doc);
        mask->srm = 40;
        mask->setStockW(8);
        mask->configFrame(QRectF(80, 10, 80, 100));
    }
};
} // namespace

TEST(IntervalBand, ReleasingTheRightEdgeSnapsToWholeBars)
{
    Band b;
    EXPECT_DOUBLE_EQ(b.mask->minW, 10);
    int moves = 0;
    b.mask->moveBlock = [&] { ++moves; };
    b.mask->mouseDown(78);
    ASSERT_TRUE(b.mask->canMove);
    ASSERT_TRUE(b.mask->moveRight);
    b.mask->sp_mouseDragged(3, 8);
    // Dragging the right edge to 3 would leave a band of 3 points, so it is held at minW, which is
    // 10 here.
    EXPECT_EQ(b.mask->width(), 10);
    // 45 lies between five bars of 8 (40) and six (48), and the release settles on 48. During the
    // drag the width need not be a whole number of bars.
    b.mask->sp_mouseUp(45, 8);
    EXPECT_EQ(b.mask->width(), 48);
    EXPECT_FALSE(b.mask->canMove);
    // The drag and the release each report once; the press reports nothing.
    EXPECT_EQ(moves, 2);
}

TEST(IntervalBand, GrabZonesAndWholeBandLimits)
{
    Band b;
    // The left grab zone ends at 6: a press there takes the edge, and one at 7 takes the whole
    // band.
    b.mask->mouseDown(6);
    EXPECT_TRUE(b.mask->moveLeft);
    EXPECT_FALSE(b.mask->canMoveWhole);
    b.mask->mouseDown(7);
    EXPECT_TRUE(b.mask->canMoveWhole);
    b.mask->sp_mouseDragged(7 + 1000, 8);
    // However far it is dragged, the whole band stops with its right end at 400 - 40 = 360,
    // keeping the margin srm free. On the left it may go all the way to 0.
    EXPECT_EQ(b.mask->x() + b.mask->width(), 400 - 40);
    b.mask->mouseDown(7);
    b.mask->sp_mouseUp(7 - 1000, 8);
    EXPECT_EQ(b.mask->x(), 0);
    b.mask->configFrame(QRectF(-30, 10, 50, 100));
    EXPECT_EQ(b.mask->x(), 0);
    b.mask->configFrame(QRectF(300, 10, 200, 100));
    // A frame from 300 to 500 runs past the limit at 360, so its width is cut to 60.
    EXPECT_EQ(b.mask->width(), 400 - 300 - 40);
}

TEST(IntervalBand, CloseHidesItAndTellsThePanel)
{
    Band b;
    b.mask->show(true);
    int shut = 0;
    b.mask->shutBlock = [&] { ++shut; };
    b.mask->shutAction();
    EXPECT_TRUE(b.mask->isHidden());
    EXPECT_EQ(shut, 1);
}

// ---------------------------------------------------------------- interval statistics

namespace {
// Builds bars one minute apart in which only the first open and the last close vary, and those
// decide the change. The highest high, 1.12, is on bar 2 and the lowest low, 1.07, on bar 3, so a
// calculation that looks only at the ends misses both. At least four bars are needed for that.
LTStockMOList runOfBars(int count, double firstOpen, double lastClose)
{
    LTStockMOList out;
    for (int i = 0; i < count; ++i) {
        auto b = std::make_shared<LTStockMO>();
        b->openPrice = i == 0 ? firstOpen : 1.1;
        b->closePrice = i == count - 1 ? lastClose : 1.1;
        b->highestPrice = 1.1 + (i == 2 ? 0.02 : 0.001);
        b->lowestPrice = 1.1 - (i == 3 ? 0.03 : 0.001);
        b->sell = QStringLiteral("1.1000");
        b->timeSec = 1'700'000'040 + i * 60;
        out.push_back(b);
    }
    return out;
}
} // namespace

TEST(IntervalStats, ChangeIsSignedAndColouredByItsSign)
{
    struct Case { double close; const char* change; bool rise; };
    // From an open of 1.1000, 1.1110 is 0.0110 / 1.1000 = 1.00%. Unlike the crosshair box, a gain
    // has no plus sign here, and an unchanged price takes the same colour as a fall.
    const Case cases[] = {{1.1110, "1.00%", true}, {1.0890, "-1.00%", false}, {1.1000, "0.00%", false}};
    for (const Case& c : cases) {
        IntervalView panel;
        panel.bindDatas(runOfBars(5, 1.1000, c.close), 0, 5);
        EXPECT_EQ(panel.value(IntervalView::Increase), QString::fromLatin1(c.change)) << c.change;
        EXPECT_EQ(panel.valueColor(IntervalView::Increase), c.rise ? theme().Red_BG() : theme().Green_BG()) << c.change;
        // Highest and lowest look at every selected bar.
        EXPECT_EQ(panel.value(IntervalView::HighPrice), QStringLiteral("1.1200"));
        EXPECT_EQ(panel.value(IntervalView::LowPrice), QStringLiteral("1.0700"));
        EXPECT_EQ(panel.value(IntervalView::LineCount), QStringLiteral("5"));
    }
}

TEST(IntervalStats, ZeroBasesGiveZeroPercentAndRangesStayInTheList)
{
    IntervalView panel;
    // The first open and last close are 0 while high and low still differ, so the zero percentages
    // show that a zero base is caught before dividing.
    panel.bindDatas(runOfBars(5, 0, 0), 0, 5);
    EXPECT_EQ(panel.value(IntervalView::Increase), QStringLiteral("0.00%"));
    EXPECT_EQ(panel.value(IntervalView::Amplitude), QStringLiteral("0.00%"));
    // 50 bars are asked for from index 10, but only 40 - 10 = 30 remain, so the length is cut and
    // the start is kept.
    panel.bindDatas(runOfBars(40, 1.1, 1.1), 10, 50);
    EXPECT_EQ(panel.curIdx, 10);
    EXPECT_EQ(panel.len, 30);
    // A range starting past the newest bar holds the newest bar alone.
    panel.configIdx(45, 3);
    EXPECT_EQ(panel.curIdx, 39);
    EXPECT_EQ(panel.len, 1);
}

TEST(IntervalStats, SteppersNeverLeaveTheListNorDropBelowOneBar)
{
    IntervalView panel;
    // Starts at a pair that is no valid range, so a callback that never ran cannot pass as a
    // correct one.
    std::pair<int, int> told{-1, -1};
    panel.changeBlock = [&](int i, int l) { told = {i, l}; };
    panel.bindDatas(runOfBars(10, 1.1, 1.1), 0, 1);
    // At start 0 with one bar, the start cannot go up past the first bar or down past the end, and
    // the end cannot go up past the start. Only moving the end down is possible.
    EXPECT_FALSE(panel.startStepper()->upEnabled());
    EXPECT_FALSE(panel.startStepper()->downEnabled());
    EXPECT_FALSE(panel.endStepper()->upEnabled());
    EXPECT_TRUE(panel.endStepper()->downEnabled());
    panel.endStepper()->downAction();
    EXPECT_EQ(told, std::make_pair(0, 2));
    // Moving the start down keeps the end where it is, so the range goes from (0, 2) to (1, 1)
    // instead of sliding as a whole.
    panel.startStepper()->downAction();
    EXPECT_EQ(told, std::make_pair(1, 1));
    panel.configIdx(9, 1);
    EXPECT_FALSE(panel.endStepper()->downEnabled());
    panel.show(true);
    panel.grab().save(QStringLiteral("/tmp/chart2_interval.png"));
}

TEST(IntervalStats, DraggingStopsClearOfTheMainWindowsBars)
{
    QWidget root;
    root.resize(1000, 700);
    auto* panel = new IntervalView(&root);
    panel->beginPoint = QPointF(10, 10);
    panel->configMove_Window(QPointF(-100, -100));
    // Inside the main window the panel stops at x 42 and y 36. With fromWin set those reserved
    // strips do not apply and it may reach the corner at (0, 0).
    EXPECT_EQ(panel->pos(), QPoint(42, 36));
    panel->fromWin = true;
    panel->configMove_Window(QPointF(-100, -100));
    EXPECT_EQ(panel->pos(), QPoint(0, 0));
    panel->configMove_Window(QPointF(5000, 5000));
    EXPECT_EQ(panel->pos(), QPoint(1000 - 248, 700 - 285));
}

// The axis in its seven-, five- and N-label forms, left- or right-aligned: the labels sit evenly,
// the ends held inside the edges, and the text starts 3 points in or ends 3 points inside.
TEST(PriceAxis, FormsAndAlignmentPlaceEveryLabel)
{
    struct Case {
        const char* name;
        int count;
        bool right;
    };
    const Case cases[] = {{"seven left", 7, false}, {"five right", 5, true}, {"three right", 3, true}, {"nine left", 9, false}};
    DayNightThemeManager::sharedData().setIsDay(true);  // black text on the day background
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both ways of creating the axis hand over a raw pointer that the test owns, so it is held
        // in a unique_ptr.
        std::unique_ptr<LTStockPriceView> axis(c.count == LTStockPriceView::kMuLabelCount
                                                   ? LTStockPriceView::priceView_Mu(QRectF(0, 0, 70, 240), c.right)
                                                   : new LTStockPriceView(QRectF(0, 0, 70, 240), c.count, c.right));
        ASSERT_EQ(axis->count(), c.count);
        axis->setFmtString(QStringLiteral("1.2345"));
        axis->high(1.2, 1.1);
        EXPECT_EQ(axis->labels().front(), QStringLiteral("1.2000"));
        EXPECT_EQ(axis->labels().back(), QStringLiteral("1.1000"));
        const double step = 240.0 / (c.count - 1);
        for (int i = 0; i < c.count; ++i) {
            const QRectF r = axis->labelRect(i);
            // Labels are 12 high and centred on their step, then held inside the edges. With seven
            // labels the step is 40: label 3 sits at 120 - 6 = 114, the first moves from -6 to 0
            // and the last from 234 to 228.
            EXPECT_DOUBLE_EQ(r.y(), std::min(228.0, std::max(0.0, i * step - 6))) << i;
            // A right-aligned label has its whole rectangle shifted 3 points left, which makes its
            // text end 3 points before the edge.
            EXPECT_DOUBLE_EQ(r.x(), c.right ? -3 : 3) << i;
        }
        // What a person sees: the text's ink starts at the left or ends at the right.
        axis->configAllLabColor(Qt::black);
        axis->show();
        const QImage shot = axis->grab().toImage();
        TestSupport::saveScreenshot(axis.get(), QStringLiteral("price_axis_%1").arg(QString::fromLatin1(c.name).replace(u' ', u'_')));
        // The grabbed image is in device pixels, so positions are scaled by this ratio to compare
        // them with the layout's points.
        const double dpr = shot.devicePixelRatio();
        // Both start at impossible values for a minimum and a maximum; right stays at -1 if no
        // dark pixel is found, and the check after the loop relies on that.
        int left = shot.width(), right = -1;
        // Only the top 12 points are scanned, which is the first label's row, and the first 2
        // points of each row are skipped.
        for (int y = 0; y < int(12 * dpr); ++y)
            for (int x = int(2 * dpr); x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) < 100) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, 0) << "the top label is drawn";
        if (c.right) EXPECT_GE(right / dpr, 70 - 3 - 3) << "ends near the right edge";
        else EXPECT_LE(left / dpr, 3 + 2) << "starts near the left edge";
        // The opposite side is checked as well, since text filling the full width would satisfy
        // the edge check under either alignment.
        if (c.right) EXPECT_GT(left / dpr, 10);
        else EXPECT_LT(right / dpr, 60);
    }
}

TEST(PriceAxis, CentreColourSideAndLandscape)
{
    LTStockPriceView axis(QRectF(10, 0, 60, 300), 7, false);
    axis.configCenterLabColor(Qt::gray, Qt::green, Qt::red);
    // Label 3 is the middle of seven; smaller indices lie above it and take the second colour,
    // larger ones lie below and take the third.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(axis.labelColor(i), i == 3 ? QColor(Qt::gray) : i < 3 ? QColor(Qt::green) : QColor(Qt::red)) << i;
    axis.configIsLeft(false, 400);
    EXPECT_TRUE(axis.showRight());
    EXPECT_EQ(axis.geometry().x(), 370);
    EXPECT_DOUBLE_EQ(axis.labelRect(0).x(), -3);
    // Going back to the left side puts the axis at 0, not at the x of 10 it was created with.
    axis.configIsLeft(true, 400);
    EXPECT_FALSE(axis.showRight());
    EXPECT_EQ(axis.geometry().x(), 0);
    axis.swichLandscape(true, QRectF(0, 0, 60, 120));
    EXPECT_TRUE(axis.landscape());
    EXPECT_EQ(axis.geometry(), QRect(0, 0, 60, 120));
    // The last label is held at 120 - 12 = 108, so positions are worked out again from the new
    // frame and not kept from the height of 300.
    EXPECT_DOUBLE_EQ(axis.labelRect(6).y(), 108) << "labels follow the new height";
}
