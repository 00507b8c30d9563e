// A quick order placed in the composed main window against the simulated broker stays open until
// the price reaches its take profit or its stop loss, however long that takes, and is then listed
// among the closed orders with that close reason, the stop's price and the fixed amount won or lost,
// as the row draws them.
#include "MainWindowFixture.h"

#include "model/HoldMO.h"
#include "model/ProductMO.h"
#include "quick/CreateOrderView_Q.h"
#include "quick/HoldHisCell_Q.h"
#include "quick/HoldHisView_Q.h"
#include "quick/HoldView_Q.h"
#include "quick/MidView_Q.h"
#include "quick/QPublicData.h"
#include "quick/QuickDealView.h"
#include "quick/RecordBox_Q.h"
#include "quick/RecordHead_Q.h"
#include "quick/RecordTable_Q.h"
#include "quick/RecordView_Q.h"
#include "quick/TopView_Q.h"
#include "settings/SettingWindow.h"
#include "shell/MainLeftBar.h"
#include "support/ShownTexts.h"
#include "ui/LTTableView.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include "PeerMarket.h"
#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"
#include "SocketSessions.h"

#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace {

const QString kQuickOrderStopsUser = QStringLiteral("10086");
const QString kQuickOrderStopsCreate = QStringLiteral("api/option/order/create");
const QString kHolds = QStringLiteral("api/option/hold/list");

class QuickOrderStops : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        peer.market().setClock([this] { return now; });
    }
    void TearDown() override
    {
        NSView_SaveImg::lt_hideLoadingView();
        MainWindowPeerFixture::TearDown();
        peer.market().setClock({});
    }
    CreateOrderView_Q* panel() const { return vc->quickView->midView()->createOrderView(); }
    RecordBox_Q* records() const { return vc->quickView->midView()->recordBox(); }
    static QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }

    // The broker's clock moves to `ms`; its pass over the orders runs, and the quick tab's open
    // orders are asked for again and have arrived.
    void moveClockTo(qint64 ms)
    {
        now = ms;
        peer.settleAccounts();
        const int asked = requestsTo(kHolds);
        post(NFCK_ReloadHoldList_Q);
        ASSERT_TRUE(waitForRequestsTo(kHolds, asked + 1)) << unfinishedReplies();
        settle();
    }


    // The known trader's window with the quick tab on the demo account shows EURUSD; a press on the
    // down or the up button (the one-click notice answered before) has placed one order.
    void placeDemoOrder(bool sell)
    {
        tradeAsKnownUser();
        SettingWindow::setShowed_yjjy_kj(true);
        SettingWindow::setYjjy_kj(true);
        make(QSize(1600, 1000));
        vc->leftBar->tapIdxBtnWithIdx(1);
        auto& hub = QPublicData::sharedData();
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return posted(NFCK_Option_TypeRefresh) >= 1 && hub.selProductMO_Q && !panel()->selPrice().isEmpty();
        }, 10000)) << unfinishedReplies();
        vc->quickView->topView()->changeMenu_toDemo();
        settle();
        ASSERT_TRUE(hub.demoAccount());
        ASSERT_EQ(hub.selProductMO_Q->contract, QStringLiteral("EURUSD")) << "the clock is chosen for its price";
        ASSERT_NE(peer.market().product(hub.selProductMO_Q->contract), nullptr);
        const int before = requestsTo(kQuickOrderStopsCreate);
        const QPoint button = (sell ? panel()->sellBtnRect() : panel()->buyBtnRect()).center().toPoint();
        QTest::mouseClick(panel(), Qt::LeftButton, {}, button);
        ASSERT_TRUE(waitForRequestsTo(kQuickOrderStopsCreate, before + 1)) << unfinishedReplies();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !panel()->busy() && hub.holdsAll_Q.size() == 1; })) << unfinishedReplies();
    }

    qint64 now = 0;
};

struct StopCase {
    const char* name;
    bool sell;         // the down button, else the up one
    bool reachesProfit;
};

// The first whole hour from a fixed day on at which an order of the side opened at the bid, with
// the stops the broker's product list serves (100 pips of profit, 50 of loss), reaches the stop
// wanted, later than a minute after it opened.
qint64 startReaching(const PeerMarket& market, const PeerMarket::Product& p, bool sell, bool profit)
{
    const qint64 day = 1'800'000'000'000;
    for (qint64 start = day; start < day + 30LL * 86'400'000; start += 3'600'000) {
        const qint64 open = market.quoteAt(p, start).bid;
        const qint64 up = sell ? -1 : 1;
        const qint64 profitStop = open + up * 100 * p.pipPoints, lossStop = open - up * 50 * p.pipPoints;
        const auto end = market.firstBidOutside(p, start, start + 86'400'000, std::min(profitStop, lossStop), std::max(profitStop, lossStop));
        if (!end || *end <= start + 61'000) continue;
        const qint64 bid = market.quoteAt(p, *end).bid;
        if ((sell ? bid <= profitStop : bid >= profitStop) == profit) return start;
    }
    ADD_FAILURE() << "no order reaches that stop";
    return day;
}

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class QuickOrderStopsCases : public QuickOrderStops, public ::testing::WithParamInterface<StopCase> {};

TEST_P(QuickOrderStopsCases, TheOrderEndsAtAStopAndTheHistoryShowsWhichAndTheFixedAmount)
{
    const StopCase& c = GetParam();
    const qint64 start = startReaching(peer.market(), *peer.market().product(QStringLiteral("EURUSD")), c.sell, c.reachesProfit);
    now = start;
    ASSERT_NO_FATAL_FAILURE(placeDemoOrder(c.sell));
    auto& hub = QPublicData::sharedData();
    const PeerMarket::Product* product = peer.market().product(hub.selProductMO_Q->contract);
    const auto held = hub.holdsAll_Q.first();
    const QString stake = held->amount;
    const qint64 profitStop = PeerMarket::pointsOf(*product, held->stopProfitPrice).value_or(0);
    const qint64 lossStop = PeerMarket::pointsOf(*product, held->stopLossPrice).value_or(0);
    ASSERT_GT(profitStop, 0);
    ASSERT_GT(lossStop, 0);

    // A minute, and a second before a stop is reached: the order is still open.
    const qint64 end = quickOrdersEndedMs(peer, kQuickOrderStopsUser);
    ASSERT_GT(end, start + 61'000) << "the stops lie further than a minute's move";
    for (qint64 at : {start + 61'000, end - 2000}) {
        ASSERT_NO_FATAL_FAILURE(moveClockTo(at));
        EXPECT_EQ(hub.holdsAll_Q.size(), 1) << "closed " << (end - at) / 1000 << " s before a stop was reached";
    }
    const qint64 reached = peer.market().quoteAt(*product, end - 1000).bid;
    const bool atProfit = c.sell ? reached <= profitStop : reached >= profitStop;
    ASSERT_EQ(atProfit, c.reachesProfit) << "the order reached the other stop";

    ASSERT_NO_FATAL_FAILURE(moveClockTo(end));
    EXPECT_TRUE(hub.holdsAll_Q.isEmpty());

    // The closed orders, scrolled to their far columns as a trader does.
    HoldHisView_Q* closed = records()->recordView()->holdHisView();
    records()->recordHead()->configSelIdx(1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !closed->loading() && closed->list().size() == 1; })) << unfinishedReplies();
    settle();
    auto* row = qobject_cast<HoldHisCell_Q*>(closed->table()->tableView()->rowViewAtRow(0));
    ASSERT_NE(row, nullptr);
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("quick_order_stops_%1_left").arg(QLatin1String(c.name)));
    if (QScrollBar* scroller = closed->table()->hScroll()) scroller->setValue(scroller->maximum());
    settle();
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("quick_order_stops_%1_right").arg(QLatin1String(c.name)));
    QStringList shown;
    for (const QString& text : ShownTexts::within(row)) shown << text.trimmed();
    const std::string all = shown.join(QStringLiteral(" | ")).toStdString();
    const QString reason = lsk(c.reachesProfit ? "LSK_3_12" : "LSK_3_11");
    const QString other = lsk(c.reachesProfit ? "LSK_3_11" : "LSK_3_12");
    EXPECT_TRUE(shown.contains(reason)) << "the close reason: " << all;
    EXPECT_FALSE(shown.contains(other)) << all;
    const QString closePrice = PeerMarket::priceText(*product, c.reachesProfit ? profitStop : lossStop);
    EXPECT_EQ(shown.count(closePrice), 2) << "the close price is the stop's, shown beside the stop: " << all;
    // The stake of $50 won at the payout rate of 0.85, or lost whole.
    ASSERT_EQ(stake, QStringLiteral("50.00"));
    EXPECT_TRUE(shown.contains(c.reachesProfit ? QStringLiteral("+$42.50") : QStringLiteral("-$50.00"))) << all;
}

const StopCase kStopCases[] = {
    {"UpToItsTakeProfit", false, true},
    {"UpToItsStopLoss", false, false},
    {"DownToItsTakeProfit", true, true},
    {"DownToItsStopLoss", true, false},
};

INSTANTIATE_TEST_SUITE_P(Orders, QuickOrderStopsCases, ::testing::ValuesIn(kStopCases),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// Moments after an up order opens at the bid, before either stop is reached: twice with the bid at
// two prices above the open price, once below it.
struct SidesOfOpen {
    qint64 start = 0;
    std::vector<qint64> above, below;
};

SidesOfOpen momentsOnBothSides(const PeerMarket& market, const PeerMarket::Product& p)
{
    const qint64 day = 1'800'000'000'000;
    for (qint64 start = day; start < day + 30LL * 86'400'000; start += 3'600'000) {
        const qint64 open = market.quoteAt(p, start).bid;
        const qint64 profitStop = open + 100 * p.pipPoints, lossStop = open - 50 * p.pipPoints;
        const qint64 end = market.firstBidOutside(p, start, start + 600'000, lossStop, profitStop).value_or(start + 600'000);
        SidesOfOpen found{start, {}, {}};
        qint64 firstAbove = 0;
        for (qint64 at = start + 2000; at < end - 1000 && (found.above.size() < 2 || found.below.empty()); at += 1000) {
            const qint64 bid = market.quoteAt(p, at).bid;
            if (bid < open && found.below.empty()) found.below.push_back(at);
            if (bid > open && found.above.empty()) {
                found.above.push_back(at);
                firstAbove = bid;
            } else if (bid > open && found.above.size() == 1 && bid != firstAbove) {
                found.above.push_back(at);
            }
        }
        if (found.above.size() == 2 && !found.below.empty()) return found;
    }
    ADD_FAILURE() << "no hour has the bid on both sides of the open price";
    return {};
}

// A quick order pays a fixed amount: its open row's fixed P/L column is the amount it wins while
// the price stands on its winning side, however far the price moves there, and the amount it loses
// while the price stands on the other side; the column's title says the amount is fixed.
TEST_F(QuickOrderStops, AnOpenOrdersFixedPLIsTheAmountOfTheSideThePriceStandsOn)
{
    const PeerMarket::Product* product = peer.market().product(QStringLiteral("EURUSD"));
    ASSERT_NE(product, nullptr);
    const SidesOfOpen moments = momentsOnBothSides(peer.market(), *product);
    if (HasFailure()) return;
    now = moments.start;
    // The trader's quote feed is let in, so the quotes reach the row.
    peer.socketSessions().add(kQuickOrderStopsUser, QStringLiteral("tok-10086"));
    ASSERT_NO_FATAL_FAILURE(placeDemoOrder(false));
    auto& hub = QPublicData::sharedData();
    const auto held = hub.holdsAll_Q.first();
    ASSERT_EQ(held->amount, QStringLiteral("50.00"));
    HoldView_Q* open = records()->recordView()->holdView();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return open->list().size() == 1; })) << unfinishedReplies();

    QStringList title;
    for (const QString& text : ShownTexts::within(open->table()->header())) title << text.trimmed();
    EXPECT_TRUE(title.contains(lsk("LSK_13_23"))) << title.join(u'|').toStdString();
    EXPECT_TRUE(lsk("LSK_13_23").contains(QStringLiteral("Fixed"))) << "the title says the amount does not follow the price";

    struct Step { qint64 at; const char* fixedPL; const char* side; };
    const Step steps[] = {{moments.above[0], "$42.50", "above"}, {moments.above[1], "$42.50", "further above"}, {moments.below[0], "-$50.00", "below"}};
    QStringList pointsSeen;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.side);
        now = step.at;
        const QString price = PeerMarket::priceText(*product, peer.market().quote(*product).bid);
        QStringList shown;
        const bool drawn = TestSupport::waitUntil([&] {
            peer.quoteTcp().pushQuotes(int(peer.quoteTcp().subscribedKeys().size()));
            peer.quoteWs().pushQuotes(int(peer.quoteWs().subscribedKeys().size()));
            QCoreApplication::processEvents();
            QWidget* row = open->table()->tableView()->rowViewAtRow(0);
            shown.clear();
            if (row)
                for (const QString& text : ShownTexts::within(row)) shown << text.trimmed();
            return shown.contains(price);
        }, 10000);
        ASSERT_TRUE(drawn) << "the row never showed the price " << price.toStdString() << ": " << shown.join(u'|').toStdString();
        EXPECT_TRUE(shown.contains(QLatin1String(step.fixedPL))) << shown.join(u'|').toStdString();
        EXPECT_FALSE(shown.contains(QLatin1String(step.fixedPL[0] == '-' ? "$42.50" : "-$50.00"))) << shown.join(u'|').toStdString();
        pointsSeen << open->list().first()->changePoint;
    }
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("quick_open_fixed_pl"));
    EXPECT_NE(pointsSeen[0], pointsSeen[1]) << "the points column follows the price while the fixed P/L stays";
}

} // namespace
