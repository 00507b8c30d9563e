// The main window's chart as a trader meets it against the broker: the crosshair across a product
// switch, the lines of the charted product's positions and alerts, and the header's menus.
#include "MainWindowFixture.h"
#include "support/Pictures.h"
#include "alerts/MarketAlertWindow.h"
#include "ProductSwitchSteps.h"

#include "PeerAccount.h"
#include "PeerAlerts.h"
#include "PeerMarket.h"
#include "PeerTrading.h"

#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/CVShowLineMenu.h"
#include "chart/view/CurPriceLab.h"
#include "chart/view/KLineMenu.h"
#include "chart/view/LTChartHead.h"
#include "chart/view/LTChartTool.h"
#include "chart/view/LTLineTip.h"
#include "chart/view/LTStockPriceView.h"
#include "chart/view/MoveLable.h"
#include "chart/view/QDCrossTipView.h"
#include "model/UserSetManger.h"
#include "support/PixelContrast.h"
#include "support/PlacedTexts.h"
#include "support/ShownTexts.h"
#include "ui/LTBaseScView.h"
#include "ui/TolTipButton.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>

namespace {

const QString kMainWindowChartUser = QStringLiteral("10086");

class MainWindowChart : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        tradeAsKnownUser();
        account = peer.trading().accountOf(kMainWindowChartUser);
        ASSERT_NE(account, nullptr);
        // The display switches as a first login sets them: crosshair with the floating box, lines on.
        UserSetManger::usm_setAllFlag(true);
        UserSetManger::usm_setAddUserIdIdx(QStringLiteral("UDk_ShowCrossLineType"), 0);
    }

    void open()
    {
        make(QSize(1600, 1000));
        auto& hub = LTPublicData::sharedData();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return hub.products.size() >= 12 && hub.selProductMO; }));
    }
    LTChartView* chart() const { return vc->midView->chartBox()->cv(); }
    LTChartHead* head() const { return vc->midView->chartBox()->chartHead(); }
    bool loaded(const QString& code) const
    {
        LTChartView* cv = chart();
        return cv->mo && cv->mo->code == code && cv->lastChartCode == code && cv->canReceiveData && !cv->list.empty()
               && !cv->redrawPending();
    }
    void showProduct(const QString& code)
    {
        ProductSwitchSteps(vc.get()).startFrom(code);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return loaded(code); })) << code.toStdString();
    }
    // The window opened on a product's chart of the period at the header's index.
    void showPeriod(const QString& code, int periodIdx, const QString& period)
    {
        open();
        showProduct(code);
        head()->changeTimeInd(periodIdx);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return loaded(code) && chart()->kLineTypeStr == period; }));
    }
    // The plot, where the chart takes the pointer.
    QWidget* plot() const { return chart()->scView()->viewport(); }
    // Moves the pointer to a point of the plot's coordinates, inside or out, as a mouse does.
    void pointTo(QPoint at)
    {
        QWindow* window = vc->windowHandle();
        const QPoint global = plot()->mapToGlobal(at);
        QCursor::setPos(global);
        QTest::mouseMove(window, window->mapFromGlobal(global));
        QCoreApplication::processEvents();
    }
    void clickPlot(QPoint at)
    {
        QTest::mouseClick(plot(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
    void typeEscape()
    {
        QTest::keyClick(vc->windowHandle(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    // The price plot of the chart, in the window's coordinates: above the time axis, left of the price axis.
    QRect pricePlot() const
    {
        LTChartView* cv = chart();
        return QRect(cv->mapTo(vc.get(), QPoint(0, int(cv->toolBarH))),
                     QSize(int(cv->priceViewRect().left()), int(cv->mainH - cv->timeH - cv->toolBarH)));
    }
    // The widget a person sees at a point of a widget.
    QWidget* seenAt(QWidget* w, QPoint at) const { return vc->childAt(w->mapTo(vc.get(), at)); }

    const PeerMarket::Product& product(const char* code) { return *peer.market().product(QString::fromLatin1(code)); }

    PeerTrading::Account* account = nullptr;
};

// The texts a widget and its children show, when it shows, one a line (pieces drawn one under the
// other, as a caption and its value, may come joined).
QString shownBy(QWidget* w) { return w->isVisible() ? ShownTexts::within(w).join(u'\n') : QString(); }

// The bar the crosshair's vertical line stands on (-1 when none).
qint64 barUnderCrossLine(LTChartView* cv)
{
    const auto& visible = cv->drawMO()->currentDisplayList;
    const int i = int(std::floor((cv->crossVLine()->x() + cv->ol_ofx) / cv->drawMO()->stockW()));
    return i >= 0 && i < int(visible.size()) ? visible[size_t(i)]->timeSec : -1;
}

// After a change with the crosshair up on `bar`: when that bar has left the view the crosshair is
// taken down, every part of it hidden (false); else it stays on that bar, its time under the line
// and in the box (true, and the caller checks the rest).
bool crosshairStaysOnItsBar(LTChartView* cv, qint64 bar)
{
    const auto& visible = cv->drawMO()->currentDisplayList;
    if (std::none_of(visible.begin(), visible.end(), [&](const auto& b) { return b->timeSec == bar; })) {
        EXPECT_FALSE(cv->showFlag_CL) << "its bar left the view: the crosshair is taken down";
        for (QWidget* part : std::initializer_list<QWidget*>{cv->crossHLine(), cv->crossVLine(), cv->crossTimeLab(),
                                                              cv->crossPriceLab(), cv->crossTipView()}) {
            EXPECT_FALSE(part->isVisible());
        }
        return false;
    }
    const bool up = cv->showFlag_CL && cv->crossTipView()->isVisible();
    EXPECT_TRUE(up) << "its bar is in view: the crosshair stays";
    if (!up) return false;
    EXPECT_EQ(barUnderCrossLine(cv), bar) << "the line stands on the bar it stood on";
    const QString time = LTStockMO::fmtCrossTime(double(bar), cv->kLineTypeStr);
    EXPECT_EQ(cv->crossTimeLab()->text(), time);
    EXPECT_EQ(cv->crossTipView()->timeText(), time);
    EXPECT_TRUE(shownBy(cv).contains(time)) << shownBy(cv).toStdString();
    return true;
}

} // namespace

// A crosshair left up over GBPUSD while the trader picks EURUSD shows nothing of GBPUSD over
// EURUSD's chart: neither its bar in the data box nor its price in the axis tag.
TEST_F(MainWindowChart, TheCrosshairShowsNoValueOfThePreviousProductAfterASwitch)
{
    open();
    showProduct(QStringLiteral("GBPUSD"));
    LTChartView* cv = chart();
    clickPlot(QPoint(plot()->width() / 3, plot()->height() / 3));
    ASSERT_TRUE(cv->showFlag_CL) << "a click puts the crosshair up";
    ASSERT_TRUE(cv->crossTipView()->isVisible());
    ASSERT_TRUE(cv->crossPriceLab()->isVisible());
    QStringList gbp;
    for (int row = 0; row < QDCrossTipView::RowCount; ++row) gbp << cv->crossTipView()->value(row).text;
    gbp << cv->crossPriceLab()->tit;
    gbp.removeAll(QString());
    gbp.removeIf([](const QString& t) { return t.startsWith(u'+') || t.startsWith(u'-') || t.endsWith(u'%') || t == QStringLiteral("0.00000"); });
    ASSERT_GE(gbp.size(), 4) << gbp.join(u' ').toStdString();
    for (const QString& t : gbp) EXPECT_TRUE(shownBy(cv).contains(t)) << "shown over GBPUSD: " << t.toStdString();
    TestSupport::saveScreenshot(vc->midView, QStringLiteral("chart_crosshair_gbpusd"));

    ProductSwitchSteps steps(vc.get());
    ASSERT_EQ(steps.allProductsRow(QStringLiteral("EURUSD")), QStringLiteral("EURUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return loaded(QStringLiteral("EURUSD")); }));
    TestSupport::spin(50);
    TestSupport::saveScreenshot(vc->midView, QStringLiteral("chart_crosshair_after_switch"));
    const QString shown = shownBy(cv);
    for (const QString& t : gbp) EXPECT_FALSE(shown.contains(t)) << "GBPUSD's " << t.toStdString() << " over EURUSD's chart";
    // Whatever of the crosshair still shows reads EURUSD's bars.
    if (cv->crossPriceLab()->isVisible()) {
        const double price = cv->crossPriceLab()->tit.toDouble();
        EXPECT_GE(price, cv->drawMO()->lowest);
        EXPECT_LE(price, cv->drawMO()->highest);
    }
}

// A period chosen while the crosshair is up: the data box shows a bar of the new bars.
TEST_F(MainWindowChart, ACrosshairLeftUpOverANewPeriodReadsItsBars)
{
    ASSERT_NO_FATAL_FAILURE(showPeriod(QStringLiteral("EURUSD"), 6, QStringLiteral("day")));
    LTChartView* cv = chart();
    clickPlot(QPoint(plot()->width() / 2, plot()->height() / 3));
    ASSERT_TRUE(cv->crossTipView()->isVisible());
    const QString dayTime = cv->crossTipView()->timeText();
    head()->changeTimeInd(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return loaded(QStringLiteral("EURUSD")) && cv->kLineTypeStr == QStringLiteral("min1"); }));
    TestSupport::spin(50);
    ASSERT_TRUE(cv->crossTipView()->isVisible()) << "the period changed outside the chart: the crosshair stays";
    const auto& visible = cv->drawMO()->currentDisplayList;
    ASSERT_GT(int(visible.size()), cv->crossIdx);
    const auto& bar = visible[size_t(cv->crossIdx)];
    EXPECT_NE(cv->crossTipView()->timeText(), dayTime);
    EXPECT_EQ(cv->crossTipView()->timeText(), LTStockMO::fmtCrossTime(double(bar->timeSec), cv->kLineTypeStr));
    EXPECT_TRUE(shownBy(cv->crossTipView()).contains(cv->crossTipView()->timeText()));
}

// The pointer of a trader leaves the chart to either side with the crosshair up, the chart at its
// newest bars or scrolled back with the wheel: the line stays on the first or last bar in view, on
// the plot and not under the price axis, and the data box and the time label show the bar the line
// stands on, not the bar of the pointer's last place inside nor one off the screen.
TEST_F(MainWindowChart, ACrosshairLeftToEitherSideShowsTheEdgeBarUnderItsLine)
{
    ASSERT_NO_FATAL_FAILURE(showPeriod(QStringLiteral("EURUSD"), 6, QStringLiteral("day")));
    LTChartView* cv = chart();
    // Wheel notches over the plot, rolled away from the trader: back in time.
    const auto rollBack = [&](int notches) {
        const QPoint at(plot()->width() / 2, plot()->height() / 3);
        QWheelEvent wheel(QPointF(at), QPointF(plot()->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(plot(), &wheel);
        QCoreApplication::processEvents();
    };
    struct Case {
        const char* name;
        bool right;
        int notches;   // wheel notches back before the crosshair goes up
    };
    const Case cases[] = {
        {"left, newest bars", false, 0},
        {"right, newest bars", true, 0},
        {"left, scrolled back", false, 6},
        {"right, scrolled back", true, 0},   // still scrolled back from the case before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.notches) {
            const qint64 newest = cv->drawMO()->currentDisplayList.back()->timeSec;
            rollBack(c.notches);
            ASSERT_LT(cv->drawMO()->currentDisplayList.back()->timeSec, newest) << "the wheel scrolls the chart back";
        }
        const QPoint inside(plot()->width() / 3, plot()->height() / 3);
        pointTo(inside);
        if (!cv->crossTipView()->isVisible()) clickPlot(inside);
        ASSERT_TRUE(cv->crossTipView()->isVisible()) << "a click puts the crosshair up";
        pointTo(QPoint(c.right ? plot()->width() / 2 : inside.x() / 2, inside.y()));
        const QString insideTime = cv->crossTipView()->timeText();
        pointTo(QPoint(c.right ? plot()->width() + 120 : -120, inside.y()));
        TestSupport::spin(50);
        TestSupport::saveScreenshot(vc->midView, QStringLiteral("chart_crosshair_%1_%2").arg(c.right ? u"right" : u"left").arg(c.notches));

        ASSERT_TRUE(cv->crossTipView()->isVisible()) << "a click takes the crosshair down, leaving does not";
        const double w = cv->drawMO()->stockW();
        const double plotRight = cv->priceViewRect().left();
        const auto& visible = cv->drawMO()->currentDisplayList;
        const double lineX = cv->crossVLine()->x();
        EXPECT_GE(lineX, 0) << "the line is off the plot to the left";
        EXPECT_LE(lineX, plotRight) << "the line is under the price axis";
        const int under = int(std::floor((lineX + cv->ol_ofx) / w));
        ASSERT_GE(under, 0);
        ASSERT_LT(under, int(visible.size()));
        if (c.right) EXPECT_TRUE(lineX + w > plotRight || under == int(visible.size()) - 1) << "a bar further right is in view";
        else EXPECT_LT(lineX - w, 0) << "a bar further left is in view";
        const QString lineTime = LTStockMO::fmtCrossTime(double(visible[size_t(under)]->timeSec), cv->kLineTypeStr);
        EXPECT_NE(lineTime, insideTime) << "the pointer left from well inside";
        EXPECT_EQ(cv->crossTipView()->timeText(), lineTime);
        EXPECT_TRUE(shownBy(cv->crossTipView()).contains(lineTime)) << shownBy(cv->crossTipView()).toStdString();
        EXPECT_EQ(cv->crossTimeLab()->text(), lineTime);
        EXPECT_TRUE(cv->crossTimeLab()->isVisible());
        EXPECT_LE(cv->crossTimeLab()->geometry().left(), plotRight) << "the time label stands under the line";
    }
}

// The crosshair's data box and the one-click sell/buy bar stand at the top of the plot; where the
// chart is too narrow for both side by side the box goes below the bar, so the bar hides none of
// its lines, and where there is room it stays level with the bar. The box never leaves the price
// plot: on a plot too low for it below the bar it keeps its own place at the top, under the bar.
TEST_F(MainWindowChart, TheCrosshairBoxKeepsClearOfTheSellBuyBar)
{
    ASSERT_NO_FATAL_FAILURE(showPeriod(QStringLiteral("EURUSD"), 6, QStringLiteral("day")));
    LTChartView* cv = chart();
    const auto onWindow = [&](QWidget* w) { return QRect(w->mapTo(vc.get(), QPoint(0, 0)), w->size()); };
    struct Case {
        QSize size;
        bool roomForBoth;
        bool roomBelowTheBar;
    };
    const int fullBoxH = cv->crossTipView()->height();
    for (const Case& c : {Case{QSize(860, 481), false, false}, Case{QSize(1000, 700), false, true}, Case{QSize(1600, 1000), true, true}}) {
        ASSERT_NO_FATAL_FAILURE(resizeTo(c.size));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !cv->redrawPending(); }));
        TestSupport::spin(50);
        QWidget* bar = cv->bsView();
        ASSERT_TRUE(bar && bar->isVisible());
        for (const bool pointerLeft : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1x%2, pointer %3").arg(c.size.width()).arg(c.size.height())
                             .arg(pointerLeft ? u"left" : u"right").toStdString());
            const QPoint at(plot()->width() * (pointerLeft ? 1 : 3) / 4 - 20, plot()->height() * 2 / 3);
            pointTo(at);
            if (!cv->crossTipView()->isVisible()) clickPlot(at);
            ASSERT_TRUE(cv->crossTipView()->isVisible());
            TestSupport::saveScreenshot(vc->midView, QStringLiteral("chart_crosshair_box_%1x%2_%3")
                                                         .arg(c.size.width()).arg(c.size.height()).arg(pointerLeft ? u"left" : u"right"));
            const QRect box = onWindow(cv->crossTipView()), ticket = onWindow(bar);
            const QRect plotArea = pricePlot();
            EXPECT_TRUE(plotArea.contains(box)) << "box " << box.y() << "+" << box.height() << " passes the price plot, "
                                                << plotArea.y() << "+" << plotArea.height();
            if (!c.roomBelowTheBar) {
                // A plot lower than the box below the bar: the box takes its own place at the plot's
                // top, under the bar, cut to the rows that fit; the bar shows whole over it.
                EXPECT_EQ(box.top(), plotArea.top());
                EXPECT_LT(box.height(), fullBoxH);
                EXPECT_TRUE(shownBy(cv->crossTipView()).contains(cv->crossTipView()->value(QDCrossTipView::Close).text));
                QWidget* seen = seenAt(bar, QPoint(bar->width() / 2, bar->height() / 2));
                EXPECT_TRUE(seen == bar || bar->isAncestorOf(seen)) << "the box hides the bar";
            } else {
                EXPECT_FALSE(box.intersects(ticket)) << "box " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height()
                                                     << ", bar " << ticket.x() << "," << ticket.y() << " " << ticket.width() << "x" << ticket.height();
                if (c.roomForBoth) {
                    EXPECT_EQ(box.top(), ticket.top()) << "with room for both the box stays level with the bar";
                }
            }
            const QString time = cv->crossTipView()->timeText();
            EXPECT_FALSE(time.isEmpty());
            EXPECT_TRUE(shownBy(cv->crossTipView()).contains(time)) << shownBy(cv->crossTipView()).toStdString();
        }
    }
}

// The trader puts the crosshair up and then resizes the main window: at each new size the open
// crosshair is laid out again for the new geometry, on the bar it stood on (or taken down when that
// bar left the view): the time label under its line on the time axis, the price tag at its line's
// height, the data box showing that bar, clear of the sell/buy bar and inside the price plot.
TEST_F(MainWindowChart, AnOpenCrosshairIsLaidOutAgainWhenTheWindowIsResized)
{
    ASSERT_NO_FATAL_FAILURE(showPeriod(QStringLiteral("EURUSD"), 6, QStringLiteral("day")));
    LTChartView* cv = chart();
    const auto onWindow = [&](QWidget* w) { return QRect(w->mapTo(vc.get(), QPoint(0, 0)), w->size()); };
    const int fullBoxH = cv->crossTipView()->height();
    const auto barUnderLine = [cv] { return barUnderCrossLine(cv); };
    // A crosshair near the newest bars, whose bar stays in view at every size, and one far back,
    // whose bar leaves the view when the window narrows.
    struct Case {
        const char* name;
        double atShare;   // the pointer's place across the plot, as a share of its width
        QSize from, to;
    };
    const Case cases[] = {
        {"newest bars, narrower", 0.85, QSize(1600, 1000), QSize(1000, 700)},
        {"newest bars, smallest", 0.85, QSize(1600, 1000), QSize(860, 481)},
        {"newest bars, lower", 0.85, QSize(1600, 1000), QSize(1600, 900)},
        {"newest bars, from the smallest", 0.85, QSize(860, 481), QSize(1600, 900)},
        {"newest bars, wider", 0.85, QSize(1000, 700), QSize(1600, 1000)},
        {"oldest bars, narrower", 0.05, QSize(1600, 1000), QSize(860, 481)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(resizeTo(c.from));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !cv->redrawPending(); }));
        TestSupport::spin(50);
        const QPoint at(int(plot()->width() * c.atShare), plot()->height() / 4);
        pointTo(at);
        if (!cv->showFlag_CL) clickPlot(at);
        ASSERT_TRUE(cv->showFlag_CL && cv->crossTipView()->isVisible()) << "a click puts the crosshair up";
        const qint64 bar = barUnderLine();
        ASSERT_GE(bar, 0);
        const QString price = cv->crossPriceLab()->tit;

        ASSERT_NO_FATAL_FAILURE(resizeTo(c.to));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !cv->redrawPending(); }));
        TestSupport::spin(50);
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("chart_crosshair_resized_%1x%2_to_%3x%4_%5")
                                                  .arg(c.from.width()).arg(c.from.height()).arg(c.to.width()).arg(c.to.height())
                                                  .arg(c.atShare < 0.5 ? u"back" : u"newest"));
        if (!crosshairStaysOnItsBar(cv, bar)) continue;
        const double oldPrice = price.toDouble(), newPrice = cv->crossPriceLab()->tit.toDouble();
        if (oldPrice >= cv->drawMO()->lowest && oldPrice <= cv->drawMO()->highest) {
            EXPECT_LE(std::abs(newPrice - oldPrice), 1.5 * cv->drawMO()->onePxPerPrice)
                << "the line stands on the price it stood on: " << price.toStdString() << " then " << newPrice;
        }

        const QRect vLine = onWindow(cv->crossVLine()), hLine = onWindow(cv->crossHLine());
        const QRect timeLab = onWindow(cv->crossTimeLab()), priceLab = onWindow(cv->crossPriceLab());
        const QRect box = onWindow(cv->crossTipView()), sellBuy = onWindow(cv->bsView());
        const QRect plotArea = pricePlot();
        EXPECT_TRUE(plotArea.contains(QPoint(vLine.x(), hLine.y()))) << "the lines cross on the price plot";
        EXPECT_LE(std::abs(timeLab.center().x() - vLine.x()), 1) << "the time label stands under the line";
        EXPECT_EQ(timeLab.top(), plotArea.bottom() + 1) << "the time label sits on the time axis";
        EXPECT_TRUE(priceLab.top() <= hLine.y() && priceLab.bottom() >= hLine.y()) << "the price tag stands at the line's height";
        EXPECT_GE(priceLab.left(), plotArea.right()) << "the price tag is on the price axis";
        if (sellBuy.bottom() + 5 + fullBoxH <= plotArea.bottom() + 1) {
            EXPECT_FALSE(box.intersects(sellBuy)) << "box " << box.y() << "+" << box.height() << ", sell/buy bar " << sellBuy.y();
            EXPECT_EQ(box.height(), fullBoxH);
        }
        EXPECT_TRUE(plotArea.contains(box)) << "box " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height()
                                            << ", plot " << plotArea.x() << "," << plotArea.y() << " " << plotArea.width() << "x"
                                            << plotArea.height();
        EXPECT_NE(box.center().x() < vLine.x(), vLine.x() < cv->mapTo(vc.get(), QPoint(cv->width() / 2, 0)).x()) << "the box stands on the other side of the line";
    }
}

// The trader puts the crosshair up near the newest bars and takes the chart into its full screen
// and out again: after each toggle the crosshair stands on the bar it stood on, its time label
// under its line and its box showing that bar.
TEST_F(MainWindowChart, AnOpenCrosshairStaysOnItsBarThroughTheChartsFullScreen)
{
    ASSERT_NO_FATAL_FAILURE(showPeriod(QStringLiteral("EURUSD"), 6, QStringLiteral("day")));
    LTChartView* cv = chart();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !cv->redrawPending(); }));
    const auto barUnderLine = [cv] { return barUnderCrossLine(cv); };
    const QPoint at(int(plot()->width() * 0.8), plot()->height() / 4);
    pointTo(at);
    clickPlot(at);
    ASSERT_TRUE(cv->showFlag_CL && cv->crossTipView()->isVisible()) << "a click puts the crosshair up";
    const qint64 bar = barUnderLine();
    ASSERT_GE(bar, 0);
    const QString time = LTStockMO::fmtCrossTime(double(bar), cv->kLineTypeStr);
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "into the full screen" : "out of the full screen");
        const int widthBefore = cv->width();
        QTest::mouseClick(head()->fullBtn(), Qt::LeftButton);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return cv->width() != widthBefore && !cv->redrawPending(); }));
        TestSupport::spin(50);
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("chart_crosshair_%1_full_screen").arg(full ? u"into" : u"out_of"));
        ASSERT_EQ(LTPublicData::sharedData().fullChartView, full);
        ASSERT_TRUE(cv->showFlag_CL && cv->crossTipView()->isVisible());
        EXPECT_EQ(barUnderLine(), bar) << "the line stands on the bar it stood on";
        EXPECT_EQ(cv->crossTimeLab()->text(), time);
        EXPECT_EQ(cv->crossTipView()->timeText(), time);
        EXPECT_LE(std::abs(cv->crossTimeLab()->mapTo(cv, QPoint(cv->crossTimeLab()->width() / 2, 0)).x()
                           - cv->crossVLine()->mapTo(cv, QPoint(0, 0)).x()), 1)
            << "the time label stands under the line";
    }
}

// The trader leaves a crosshair up far back on the chart, logs out and logs in again: the chart of
// the new login shows no crosshair, neither its lines, labels nor box, and the pane captions are
// those of the newest bar, not of the bar the crosshair stood on.
TEST_F(MainWindowChart, ACrosshairLeftUpIsTakenDownAtLogout)
{
    ASSERT_NO_FATAL_FAILURE(showPeriod(QStringLiteral("EURUSD"), 6, QStringLiteral("day")));
    LTChartView* cv = chart();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !cv->redrawPending(); }));
    const QPoint at(plot()->width() / 5, plot()->height() / 3);
    pointTo(at);
    clickPlot(at);
    ASSERT_TRUE(cv->showFlag_CL && cv->crossTipView()->isVisible()) << "a click puts the crosshair up";
    const QString crossTime = cv->crossTimeLab()->text();
    const QString crossCaptions = cv->mainTool()->tipShownText();
    ASSERT_TRUE(shownBy(cv).contains(crossTime)) << shownBy(cv).toStdString();
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("chart_crosshair_before_logout"));

    LTUser::logout();
    post(NFCK_Logout);
    QCoreApplication::processEvents();
    logIn();
    LTUser::setTradeToken(QStringLiteral("tok-10086"));
    post(NFCK_Login);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return loaded(QStringLiteral("EURUSD")) && cv->kLineTypeStr == QStringLiteral("day"); }, 10000));
    TestSupport::spin(50);
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("chart_crosshair_after_relogin"));

    EXPECT_FALSE(cv->showFlag_CL);
    for (QWidget* part : std::initializer_list<QWidget*>{cv->crossHLine(), cv->crossVLine(), cv->crossTimeLab(),
                                                          cv->crossPriceLab(), cv->crossTipView()}) {
        EXPECT_FALSE(part->isVisible()) << part->metaObject()->className();
    }
    EXPECT_FALSE(shownBy(cv).contains(crossTime)) << "the crosshair's time is still shown: " << shownBy(cv).toStdString();
    const auto& visible = cv->drawMO()->currentDisplayList;
    ASSERT_FALSE(visible.empty());
    EXPECT_NE(cv->mainTool()->tipShownText().toStdString(), crossCaptions.toStdString()) << "the captions still show the crosshair's bar";
}

// The tags on the price axis, the crosshair's price and the live prices' markers: at the smallest
// window and a large one, with the crosshair's line at a label's height or held at the plot's
// bottom, no price label is drawn under a shown tag, and every label clear of the tags is.
TEST_F(MainWindowChart, ThePriceAxisLabelsKeepClearOfThePriceTags)
{
    ASSERT_NO_FATAL_FAILURE(showPeriod(QStringLiteral("EURUSD"), 6, QStringLiteral("day")));
    LTChartView* cv = chart();
    LTStockPriceView* axis = cv->priceView();
    struct Case {
        QSize size;
        int label;   // the label at whose height the pointer stands; -1: below the plot
    };
    for (const Case& c : {Case{QSize(860, 481), 3}, Case{QSize(860, 481), -1}, Case{QSize(1600, 1000), 2}, Case{QSize(1600, 1000), -1}}) {
        SCOPED_TRACE(QStringLiteral("%1x%2, label %3").arg(c.size.width()).arg(c.size.height()).arg(c.label).toStdString());
        ASSERT_NO_FATAL_FAILURE(resizeTo(c.size));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !cv->redrawPending(); }));
        TestSupport::spin(50);
        const int y = c.label < 0 ? plot()->height() - 2
                                  : axis->mapTo(plot(), axis->labelRect(c.label).center().toPoint()).y();
        const QPoint at(plot()->width() / 3, y);
        pointTo(at);
        if (!cv->showFlag_CL) clickPlot(at);
        ASSERT_TRUE(cv->crossPriceLab()->isVisible()) << "a click puts the crosshair up";
        pointTo(at);
        TestSupport::saveScreenshot(vc->midView, QStringLiteral("chart_axis_tags_%1x%2_%3").arg(c.size.width()).arg(c.size.height())
                                                     .arg(c.label < 0 ? u"bottom" : u"label"));
        QList<QRectF> tags{QRectF(cv->crossPriceLab()->geometry())};
        for (const LTChartView::PriceMarker* m : {&cv->curMarker(), &cv->buyMarker(), &cv->sellMarker()}) {
            if (m->lab && m->lab->isVisible()) tags << QRectF(m->lab->geometry()).translated(-QPointF(axis->pos()));
        }
        PlacedTextDevice device(axis->size());
        axis->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
        QStringList drawn;
        for (const auto& placed : device.engine.placed) {
            drawn << placed.text;
            // The ink of the digits, inside the text's ascent and above its descent.
            const QRectF ink = placed.box.adjusted(0, 2, 0, -3);
            for (const QRectF& tag : tags) {
                EXPECT_FALSE(ink.intersects(tag)) << "\"" << placed.text.toStdString() << "\" at " << ink.y() << "+" << ink.height()
                                                  << " under the tag at " << tag.y() << "+" << tag.height();
            }
        }
        int leftOut = 0;
        for (int i = 0; i < axis->count(); ++i) {
            const bool covered = std::any_of(tags.begin(), tags.end(), [&](const QRectF& t) { return t.intersects(axis->labelRect(i)); });
            if (covered) {
                ++leftOut;
            } else {
                EXPECT_TRUE(drawn.contains(axis->labels().at(i))) << "label " << i << " is clear of the tags and drawn";
            }
        }
        EXPECT_GT(leftOut, 0) << "the crosshair's tag lies over a label's place";
        if (c.label < 0) {
            EXPECT_FALSE(drawn.contains(axis->labels().back())) << "the bottom label under the tag at the plot's bottom";
        }
    }
}

// With "Position lines" and "Alert lines" on, the chart of the product draws a line at the open
// price of each of its positions (stops set or not) and at each of its alerts' prices, and only
// for that product; switched off in the show-lines menu, they go.
TEST_F(MainWindowChart, PositionsAndAlertsOfTheChartedProductShowTheirLines)
{
    const auto opened = peer.trading().open(*account, product("EURUSD").id, "2", "0.1", "", "", false, false, "100");
    ASSERT_TRUE(opened.ok()) << opened.error.toStdString();
    ASSERT_TRUE(peer.trading().updateStops(*account, opened.orderId, "40", "60", "").ok());
    const auto other = peer.trading().open(*account, product("GBPUSD").id, "2", "0.1", "", "", false, false, "100");
    ASSERT_TRUE(other.ok());
    const auto& eur = product("EURUSD");
    const auto pending = peer.trading().placePending(*account, eur.id, "2", "0.1", PeerMarket::priceText(eur, peer.market().quote(eur).ask * 999 / 1000),
                                                     "", "", "100");
    ASSERT_TRUE(pending.ok()) << pending.error.toStdString();
    // The alert stands well away from the position's price, so neither tag covers the other's line:
    // most of the way from the price to the far end of the last month's bars, inside the chart.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QJsonArray month = peer.market().bars(eur, 86'400, now, 30);
    double high = 0, low = 1e9;
    for (const QJsonValue& bar : month) {
        high = std::max(high, bar[QStringLiteral("h")].toString().toDouble());
        low = std::min(low, bar[QStringLiteral("l")].toString().toDouble());
    }
    const double price = PeerMarket::priceText(eur, peer.market().quote(eur).ask).toDouble();
    const double farEnd = high - price > price - low ? high : low;
    peer.account()->alerts->fill(kMainWindowChartUser, QStringLiteral("EURUSD"), 1);
    QJsonObject alertRecord = peer.account()->alerts->list(kMainWindowChartUser, QStringLiteral("EURUSD")).first().toObject();
    peer.account()->alerts->clear(kMainWindowChartUser);
    alertRecord[QStringLiteral("customizedProfit")] = QString::number(price + 0.7 * (farEnd - price), 'f', 5);
    peer.account()->alerts->insert(kMainWindowChartUser, alertRecord);

    open();
    showProduct(QStringLiteral("EURUSD"));
    LTChartView* cv = chart();
    const QString holdId = QStringLiteral("Hold_") + opened.orderId;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return cv->lineTip(holdId) && !cv->remindLineIds.isEmpty(); }))
        << "position lines " << cv->holdLineIds.join(u' ').toStdString() << ", alert lines " << cv->remindLineIds.join(u' ').toStdString();
    TestSupport::spin(100);
    TestSupport::saveScreenshot(vc->midView, QStringLiteral("chart_position_and_alert_lines"));
    EXPECT_EQ(cv->holdLineIds, QStringList{holdId}) << "GBPUSD's position has no line on EURUSD's chart";
    LTLineTip* hold = cv->lineTip(holdId);
    LTLineTip* alert = cv->lineTip(cv->remindLineIds.first());
    for (LTLineTip* tag : {hold, alert}) {
        ASSERT_TRUE(tag);
        EXPECT_TRUE(tag->isVisible());
        // What a person sees along the line, right of the tag, is the line. The chart's own sell/buy
        // buttons may lie over a stretch of it where the price stands near the top: of three points a
        // quarter of the line apart (farther apart than those buttons are wide) two at least show it.
        const QRectF line = tag->lineFrame();
        int shown = 0;
        std::string under;
        for (double at : {0.25, 0.5, 0.75}) {
            const QPoint p(int(line.left() + at * line.width()), int(line.center().y()));
            closeCoachMarksOver(vc.get(), tag->mapTo(vc.get(), p));
            QWidget* seen = seenAt(tag, p);
            if (seen == tag) ++shown;
            else under += std::string(" ") + (seen ? seen->metaObject()->className() : "nothing");
        }
        EXPECT_GE(shown, 2) << NSView_SaveImg::stringTag(tag).toStdString() << " under" << under;
    }
    EXPECT_NEAR(hold->y(), cv->lineTipYFormPrice(hold->holdMO->createPrice), 1);

    // Off in the show-lines menu: the position line goes, the alert line stays.
    cv->showLineMenuAction_Normal(head()->showLineBtn()->mapTo(vc.get(), QPoint()).x(), head()->showLineBtn()->mapTo(vc.get(), QPoint()).y());
    CVShowLineMenu* menu = cv->showLineMenuIfMade();
    ASSERT_TRUE(menu && menu->isVisible());
    ASSERT_TRUE(menu->row(3));
    QTest::mouseClick(menu->row(3), Qt::LeftButton, Qt::NoModifier, menu->row(3)->rect().center());
    QCoreApplication::processEvents();
    EXPECT_FALSE(cv->lineTip(holdId));
    EXPECT_TRUE(cv->lineTip(cv->remindLineIds.first()) && cv->lineTip(cv->remindLineIds.first())->isVisible());
}

// The header's chart-count list and the show-lines menu close on Escape, whatever has the focus,
// and choose nothing; the list they came from keeps its choice.
TEST_F(MainWindowChart, TheHeadersMenusCloseOnEscape)
{
    open();
    showProduct(QStringLiteral("EURUSD"));
    LTChartView* cv = chart();
    const int count = head()->currentChartNumType();
    TolTipButton* numBtn = head()->chartNumBtn();
    QTest::mouseClick(numBtn, Qt::LeftButton, Qt::NoModifier, numBtn->rect().center());
    QCoreApplication::processEvents();
    QPointer<KLineMenu> list;
    for (KLineMenu* m : vc->findChildren<KLineMenu*>())
        if (m->isVisible()) list = m;
    ASSERT_TRUE(list) << "the chart-count list opens";
    const QPoint listCentre = list->listRect().center().toPoint();
    EXPECT_TRUE(list->isAncestorOf(seenAt(list, listCentre)) || seenAt(list, listCentre) == list);
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("chart_count_list_open"));
    typeEscape();
    EXPECT_TRUE(list.isNull() || !list->isVisible()) << "Escape closes the chart-count list";
    EXPECT_EQ(head()->currentChartNumType(), count);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(list.isNull());

    TolTipButton* linesBtn = head()->showLineBtn();
    QTest::mouseClick(linesBtn, Qt::LeftButton, Qt::NoModifier, linesBtn->rect().center());
    QCoreApplication::processEvents();
    CVShowLineMenu* menu = cv->showLineMenuIfMade();
    ASSERT_TRUE(menu && menu->isVisible()) << "the show-lines menu opens";
    // With the crosshair row's sub-list open too.
    menu->lt_mouseEnter(true, 2);
    ASSERT_TRUE(menu->subMenuIfMade() && menu->subMenuIfMade()->isVisible());
    const bool holdLines = cv->flag_ShowHoldLine;
    typeEscape();
    EXPECT_FALSE(menu->isVisible()) << "Escape closes the show-lines menu";
    EXPECT_FALSE(menu->subMenuIfMade()->isVisible());
    EXPECT_EQ(cv->flag_ShowHoldLine, holdLines);
    TestSupport::saveScreenshot(vc->midView, QStringLiteral("chart_menus_closed_by_escape"));
    // And it opens again.
    QTest::mouseClick(linesBtn, Qt::LeftButton, Qt::NoModifier, linesBtn->rect().center());
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu->isVisible());
    typeEscape();
    EXPECT_FALSE(menu->isVisible());
}

// The trader has the crosshair up and opens the price-alert window from the header; the window
// stands over the chart and the pointer moves over it, in and out of the chart's place, and the
// chart is told the pointer left it. The box keeps showing a bar of the chart, every row with its
// figure, never captions with blank values.
TEST_F(MainWindowChart, TheCrosshairBoxKeepsItsFiguresUnderAWindowOverTheChart)
{
    ASSERT_NO_FATAL_FAILURE(showPeriod(QStringLiteral("EURUSD"), 6, QStringLiteral("day")));
    LTChartView* cv = chart();
    const auto figuresShown = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(cv->showFlag_CL && cv->crossTipView()->isVisible());
        const QString shown = shownBy(cv->crossTipView());
        for (int row = 0; row < QDCrossTipView::RowCount; ++row) {
            const QString value = cv->crossTipView()->value(row).text;
            EXPECT_FALSE(value.isEmpty()) << "row " << row << " has no figure: " << shown.toStdString();
            EXPECT_TRUE(shown.contains(value)) << value.toStdString() << " not drawn: " << shown.toStdString();
        }
        EXPECT_FALSE(cv->crossTipView()->timeText().isEmpty());
        EXPECT_TRUE(shown.contains(cv->crossTipView()->timeText())) << shown.toStdString();
    };
    const QPoint inside(plot()->width() / 3, plot()->height() / 3);
    pointTo(inside);
    clickPlot(inside);
    ASSERT_NO_FATAL_FAILURE(figuresShown("crosshair up"));

    TolTipButton* remind = head()->remindBtn();
    QTest::mouseClick(remind, Qt::LeftButton, Qt::NoModifier, remind->rect().center());
    QCoreApplication::processEvents();
    MarketAlertWindow* alert = MarketAlertWindow::shown();
    ASSERT_TRUE(alert && alert->isVisible()) << "the header's alert button opens the price-alert window";
    // The window over the chart's plot.
    alert->move(plot()->mapToGlobal(QPoint(plot()->width() / 4, 0)));
    QCoreApplication::processEvents();
    TestSupport::spin(50);
    ASSERT_NO_FATAL_FAILURE(figuresShown("window opened"));
    QWindow* over = alert->windowHandle();
    ASSERT_NE(over, nullptr);
    const QPoint overAt[] = {QPoint(10, 10), QPoint(alert->width() / 2, alert->height() / 2), QPoint(alert->width() - 5, alert->height() - 5),
                             QPoint(alert->width() / 3, alert->height() - 5)};
    for (const QPoint& at : overAt) {
        QCursor::setPos(alert->mapToGlobal(at));
        QTest::mouseMove(over, at);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(plot(), &leave);
        QCoreApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(figuresShown("pointer over the window"));
    }
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("chart_crosshair_under_alert_window"));
    alert->hideAction();
}

// The trader puts the crosshair up on the chart, takes the pointer to the left bar in one jump (as
// a quick hand or a tablet does) and goes to other pages and back, changes the language and the
// theme. Leaving, the crosshair stays where the pointer's way crossed the plot's edge, not at the
// corner nearest the far place the pointer is first seen at; then every page, language and theme
// change leaves it there: its line on that bar and price, its time and price tags and the box
// reading that bar.
TEST_F(MainWindowChart, AnOpenCrosshairStaysWhereItStoodThroughPagesLanguageAndTheme)
{
    ASSERT_NO_FATAL_FAILURE(showPeriod(QStringLiteral("EURUSD"), 1, QStringLiteral("min5")));
    LTChartView* cv = chart();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !cv->redrawPending(); }));
    TestSupport::spin(50);
    const auto onWindow = [&](QWidget* w) { return QRect(w->mapTo(vc.get(), QPoint(0, 0)), w->size()); };
    const auto barUnderLine = [cv] { return barUnderCrossLine(cv); };
    const QPoint at(int(plot()->width() * 0.6), plot()->height() / 2);
    pointTo(at);
    clickPlot(at);
    ASSERT_TRUE(cv->showFlag_CL && cv->crossTipView()->isVisible()) << "a click puts the crosshair up";
    qint64 bar = barUnderLine();
    double price = cv->crossPriceLab()->tit.toDouble();
    ASSERT_GE(bar, 0);

    // The pointer comes back to its place on the plot (the crosshair follows it there) and jumps to
    // a point of the window outside the chart, clicking there when given a tab to click: on the way
    // it left the plot through its left edge, at the height it had there.
    const auto jumpTo = [&](QPoint onWindowAt, QWidget* tab) {
        pointTo(at);
        const QPoint to = plot()->mapFrom(vc.get(), onWindowAt);
        ASSERT_LT(to.x(), 0);
        const double edgeY = at.y() + double(to.y() - at.y()) * at.x() / double(at.x() - to.x());
        ASSERT_GT(edgeY, cv->toolBarH + 20) << "the way leaves through the plot's left edge";
        pointTo(to);
        TestSupport::spin(20);
        ASSERT_TRUE(cv->showFlag_CL) << "leaving does not take the crosshair down";
        EXPECT_LE(std::abs(cv->crossHLine()->y() - edgeY), 2) << "the line is held at " << cv->crossHLine()->y() << ", not where the pointer left at " << edgeY;
        EXPECT_LT(cv->crossVLine()->x(), cv->drawMO()->stockW() * 1.5) << "the line stands on the bar at the plot's left edge";
        bar = barUnderLine();
        price = cv->crossPriceLab()->tit.toDouble();
        if (tab) QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
        settle();
    };
    const auto jumpToTab = [&](int index) {
        QWidget* tab = vc->leftBar->item(index);
        jumpTo(tab->mapTo(vc.get(), tab->rect().center()), tab);
    };
    const auto clickTab = [&](int tab) {
        QWidget* target = vc->leftBar->item(tab);
        pointTo(plot()->mapFromGlobal(target->mapToGlobal(target->rect().center())));
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        settle();
    };
    const auto language = [&](const char* code) {
        WQLanguage::setLanguage(QLatin1String(code));
        post(NFCK_MeLanguageChange);
        settle();
    };
    const auto theme = [&](bool day) {
        DayNightThemeManager::sharedData().changeTheme(day);
        settle();
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        bool onTradePage;   // the chart is on screen after the step
    };
    const Step steps[] = {
        // Above the chart's top, over the product list's head: no closer to the plot's corner.
        {"pointer up over the product list", [&] { jumpTo(pricePlot().topLeft() - QPoint(260, 40), nullptr); }, true},
        {"pointer to the left bar, another page", [&] { jumpToTab(1); }, false},
        {"language changed away", [&] { language("de-DE"); }, false},
        {"back to the trade page", [&] { clickTab(0); }, true},
        {"language changed on the page", [&] { language("vi-VN"); }, true},
        {"theme changed", [&] { theme(true); }, true},
        {"away to a third page and back", [&] { clickTab(2); clickTab(0); }, true},
        {"language and theme back", [&] { language("en-US"); theme(false); }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_NO_FATAL_FAILURE(s.act());
        if (!s.onTradePage) continue;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return cv->isVisible() && !cv->redrawPending(); }));
        TestSupport::spin(50);
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("chart_crosshair_pages_%1").arg(QString::fromLatin1(s.name).replace(u' ', u'_')));
        if (!crosshairStaysOnItsBar(cv, bar)) continue;
        const QString shown = shownBy(cv);
        EXPECT_TRUE(shown.contains(cv->crossPriceLab()->tit)) << shown.toStdString();
        if (price >= cv->drawMO()->lowest && price <= cv->drawMO()->highest) {
            EXPECT_LE(std::abs(cv->crossPriceLab()->tit.toDouble() - price), 1.5 * cv->drawMO()->onePxPerPrice)
                << "the line stands on the price it stood on: " << price << " then " << cv->crossPriceLab()->tit.toStdString();
        }
        const QRect plotArea = pricePlot(), hLine = onWindow(cv->crossHLine()), vLine = onWindow(cv->crossVLine());
        EXPECT_GT(hLine.y(), plotArea.top() + 20) << "the line is held at the plot's top";
        const QRect timeLab = onWindow(cv->crossTimeLab());
        EXPECT_TRUE(timeLab.left() <= vLine.x() && timeLab.right() >= vLine.x()) << "the time tag stands under the line";
        const QRect priceLab = onWindow(cv->crossPriceLab());
        EXPECT_TRUE(priceLab.top() <= hLine.y() && priceLab.bottom() >= hLine.y()) << "the price tag stands at the line's height";
    }
}

// Every text of the crosshair box but its direction-coloured values (the rise and fall colours of the
// whole client) reads on the box, by day and at night: the time and the captions, measured on the
// screen's pixels against the box's own background.
TEST_F(MainWindowChart, TheCrosshairBoxsCaptionsReadOnTheBoxInEitherTheme)
{
    open();
    showProduct(QStringLiteral("EURUSD"));
    LTChartView* cv = chart();
    QDCrossTipView* box = cv->crossTipView();
    for (bool day : {true, false}) {
        SCOPED_TRACE(day ? "day" : "night");
        DayNightThemeManager::sharedData().changeTheme(day);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !cv->redrawPending(); }));
        if (!box->isVisible()) clickPlot(QPoint(plot()->width() / 3, plot()->height() / 3));
        ASSERT_TRUE(box->isVisible()) << "a click puts the crosshair up";
        QCoreApplication::processEvents();
        const QImage shot = vc->grab().toImage();
        TestSupport::savePicture(shot, QStringLiteral("chart_crosshair_box_%1").arg(day ? u"day" : u"night"));
        QStringList labels{box->timeText()};
        for (int row = 0; row < QDCrossTipView::RowCount; ++row) labels << box->caption(row);
        int checked = 0;
        // Left of the captions, inside the border: the box's own fill.
        for (const PixelContrast::Measured& m : PixelContrast::measure(vc.get(), shot, box, QPoint(3, box->height() / 2))) {
            if (!labels.contains(m.text)) continue;
            ++checked;
            EXPECT_GE(m.ratio, 4.5) << PixelContrast::describe(m);
        }
        EXPECT_EQ(checked, labels.size()) << "the time and every caption are drawn";
    }
}

// The values the indicator headers draw in their lines' colours read on the header strip by day and
// at night: each text of the price pane's and both sub panes' headers, measured on the screen's
// pixels against the strip's background.
TEST_F(MainWindowChart, TheIndicatorHeadersValuesReadOnTheirStripInEitherTheme)
{
    open();
    showProduct(QStringLiteral("EURUSD"));
    LTChartView* cv = chart();
    for (bool day : {true, false}) {
        SCOPED_TRACE(day ? "day" : "night");
        DayNightThemeManager::sharedData().changeTheme(day);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !cv->redrawPending(); }));
        QCoreApplication::processEvents();
        const QImage shot = vc->grab().toImage();
        TestSupport::savePicture(shot, QStringLiteral("chart_indicator_headers_%1").arg(day ? u"day" : u"night"));
        for (LTChartTool* header : {cv->mainTool(), cv->viceTool(), cv->viceTool2()}) {
            ASSERT_TRUE(header->isVisible());
            SCOPED_TRACE(header->curKey.toStdString());
            ASSERT_NE(header->tipShownText(), QStringLiteral("-")) << "the header shows the last bar's values";
            int values = 0;
            // In the gap between the picker and the tip: the strip's own fill.
            const QPoint gap(int(header->menuBtnFrame().right()) + 3, 2);
            for (const PixelContrast::Measured& m : PixelContrast::measure(vc.get(), shot, header, gap)) {
                if (m.text == header->curKey) continue;
                ++values;
                EXPECT_GE(m.ratio, 4.5) << PixelContrast::describe(m);
            }
            EXPECT_GE(values, 1) << "the values are drawn";
        }
    }
}
