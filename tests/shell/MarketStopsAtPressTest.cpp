// Stop prices typed into the order panel's market form while quotes keep arriving: the points the
// order carries are those of the quote the press prices the order at, on both sides, so a broker
// filling at that quote opens the position with the typed stop loss and take profit, as the
// positions list then shows them.
#include "MainWindowFixture.h"

#include "PeerMarket.h"
#include "PeerTrading.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"
#include "order/components/MarketStopView1.h"
#include "order/components/StopTextFiled.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/OrderingView.h"
#include "records/HoldCell.h"
#include "records/HoldView.h"
#include "records/RecordView.h"
#include "shell/MainLeftBar.h"
#include "shell/RightMainView.h"
#include "ui/LTPushButton.h"
#include "ui/LTTableView.h"
#include "ui/WQSlider.h"
#include "ui/WQTextField.h"

#include "ProductSwitchSteps.h"

#include <QTest>

#include <cstdlib>
#include <optional>

namespace {

class MarketStopsAtPress : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        // The broker's quotes stand still, so its fill is the quote the client last shows, until
        // a test moves the broker's time on.
        peer.market().setClock([this] { return m_now; });
    }
    void TearDown() override
    {
        MainWindowPeerFixture::TearDown();
        peer.market().setClock({});
    }
    // A quote of `p` reaching the client, `shift` points of the price away from the broker's.
    void pushQuote(const PeerMarket::Product& p, qint64 shift)
    {
        const auto q = peer.market().quote(p);
        auto mo = std::make_shared<QuotationMO>();
        mo->code = p.code;
        mo->sell = PeerMarket::priceText(p, q.bid + shift);
        mo->buy = PeerMarket::priceText(p, q.ask + shift);
        LTPublicData::sharedData().deliverQuote(mo);
        QCoreApplication::processEvents();
    }
    // A click into `field` and the price typed over what it held.
    static void typeInto(StopTextFiled* field, const QString& text)
    {
        QTest::mouseClick(field->txf, Qt::LeftButton);
        field->txf->selectAll();
        QTest::keyClicks(field->txf, text);
        QCoreApplication::processEvents();
    }
    // The order panel's market form of a logged-in window, ready, with both stop sides on.
    MarketOrderNewView* readyFormWithStops()
    {
        LTPublicData::sharedData().isNewTradeMode = true;
        tradeAsKnownUser();
        make(QSize(1600, 1000));
        MarketOrderNewView* form = readyMarketFormNew();
        if (!form) return nullptr;
        for (LTPushButton* toggle : {form->stopView->lossSwitchBtn, form->stopView->profitSwitchBtn}) {
            toggle->setChecked(true);
            form->stopView->imgTitleBtnAction(toggle);
        }
        return form;
    }
    // The stop loss and take profit texts of the position `orderId` as the positions list draws them.
    std::optional<std::pair<QString, QString>> listedStops(const QString& orderId)
    {
        LTTableView* rows = ProductSwitchSteps(vc.get()).records()->holdView()->tableView();
        std::optional<std::pair<QString, QString>> found;
        TestSupport::waitUntil([&] {
            for (int r = 0; r < rows->numberOfRowsCached(); ++r) {
                rows->scrollRowToVisible(r);   // only the rows in view are drawn
                QCoreApplication::processEvents();
                if (auto* row = qobject_cast<HoldCell*>(rows->rowViewAtRow(r)); row && row->text(HoldCell::OrderID) == orderId)
                    found = std::pair{row->text(HoldCell::SL), row->text(HoldCell::TP)};
            }
            return found.has_value();
        }, 15000);
        return found;
    }
    qint64 m_now = 1798000000000;
};

} // namespace

TEST_F(MarketStopsAtPress, BothStopsLandOnTheTypedPricesOfTheQuoteThePressPricesTheOrderAt)
{
    LTPublicData::sharedData().isNewTradeMode = true;
    tradeAsKnownUser();
    PeerTrading::Account* account = peer.trading().accountOf(QStringLiteral("10086"));
    ASSERT_NE(account, nullptr);
    make(QSize(1600, 1000));
    MarketOrderNewView* form = readyMarketFormNew();
    ASSERT_NE(form, nullptr) << "the order form is not ready";
    const PeerMarket::Product* product = peer.market().product(form->pmo()->code);
    ASSERT_NE(product, nullptr);
    MarketStopView1* stops = form->stopView;
    for (LTPushButton* toggle : {stops->lossSwitchBtn, stops->profitSwitchBtn}) {
        toggle->setChecked(true);
        stops->imgTitleBtnAction(toggle);
    }
    const qint64 pip = product->pipPoints;
    for (const bool buy : {true, false}) {
        SCOPED_TRACE(buy ? "buy" : "sell");
        form->buyAction(buy);
        const auto q = peer.market().quote(*product);
        const qint64 at = buy ? q.ask : q.bid;
        const qint64 side = buy ? -1 : 1;   // a buy's stop loss lies below, a sell's above
        const qint64 loss = at + side * 30 * pip, profit = at - side * 50 * pip;
        // Typed while the quotes stand elsewhere, with more of them, off the whole points, after.
        pushQuote(*product, 37);
        typeInto(stops->loss_pricetxf, PeerMarket::priceText(*product, loss));
        pushQuote(*product, -23);
        typeInto(stops->profit_pricetxf, PeerMarket::priceText(*product, profit));
        for (const qint64 shift : {14, -6, 51, 0}) pushQuote(*product, shift);
        const qsizetype before = account->positions.size();
        form->sureAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.size() == before + 1 && !form->isReq(); }, 15000));
        const PeerTrading::Position& opened = account->positions.last();
        EXPECT_EQ(opened.openPoints, at);
        EXPECT_EQ(opened.stopLoss, loss) << PeerMarket::priceText(*product, opened.stopLoss).toStdString();
        EXPECT_EQ(opened.stopProfit, profit) << PeerMarket::priceText(*product, opened.stopProfit).toStdString();
        // The positions list draws them so.
        HoldView* holds = ProductSwitchSteps(vc.get()).records()->holdView();
        LTTableView* rows = holds->tableView();
        const QString orderId = opened.orderId;
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            for (int r = 0; r < rows->numberOfRowsCached(); ++r)
                if (auto* row = qobject_cast<HoldCell*>(rows->rowViewAtRow(r)); row && row->text(HoldCell::OrderID) == orderId) {
                    EXPECT_EQ(row->text(HoldCell::SL), PeerMarket::priceText(*product, loss));
                    EXPECT_EQ(row->text(HoldCell::TP), PeerMarket::priceText(*product, profit));
                    return true;
                }
            return false;
        }, 15000)) << "the new position is not listed";
    }
    screenshot(QStringLiteral("market_stops_at_press"));
}

// The market moves between the last quote the panel shows and the press: the broker prices the
// order at its own newer quote and fills there. Stops typed as prices are measured from that
// executable price, not from the older quote on screen, so the position carries the typed prices;
// stops typed as points stay those points from the fill.
TEST_F(MarketStopsAtPress, TypedStopsLandWhereTypedWhenThePressIsPricedAtANewerQuote)
{
    MarketOrderNewView* form = readyFormWithStops();
    ASSERT_NE(form, nullptr) << "the order form is not ready";
    PeerTrading::Account* account = peer.trading().accountOf(QStringLiteral("10086"));
    ASSERT_NE(account, nullptr);
    const PeerMarket::Product* product = peer.market().product(form->pmo()->code);
    ASSERT_NE(product, nullptr);
    MarketStopView1* stops = form->stopView;
    const qint64 pip = product->pipPoints;
    struct TypedCase { const char* name; bool buy; bool asPrice; };
    for (const TypedCase& c : {TypedCase{"buy, stops typed as prices", true, true}, TypedCase{"sell, stops typed as prices", false, true},
                               TypedCase{"buy, stops typed as points", true, false}, TypedCase{"sell, stops typed as points", false, false}}) {
        SCOPED_TRACE(c.name);
        const bool buy = c.buy;
        form->buyAction(buy);
        // A later moment at which the broker's price of the side lies at least two points away.
        const auto shownQuote = peer.market().quote(*product);
        const qint64 shown = buy ? shownQuote.ask : shownQuote.bid;
        const qint64 pressAt = [&] {
            for (qint64 t = m_now + 1000;; t += 1000) {
                const auto q = peer.market().quoteAt(*product, t);
                if (std::llabs((buy ? q.ask : q.bid) - shown) >= 2 * pip) return t;
            }
        }();
        const auto pressQuote = peer.market().quoteAt(*product, pressAt);
        const qint64 at = buy ? pressQuote.ask : pressQuote.bid;
        const qint64 side = buy ? -1 : 1;   // a buy's stop loss lies below, a sell's above
        const qint64 loss = at + side * 30 * pip, profit = at - side * 50 * pip;
        pushQuote(*product, 0);
        if (c.asPrice) {
            typeInto(stops->loss_pricetxf, PeerMarket::priceText(*product, loss));
            typeInto(stops->profit_pricetxf, PeerMarket::priceText(*product, profit));
        } else {
            typeInto(stops->loss_pipstxf, QStringLiteral("30"));
            typeInto(stops->profit_pipstxf, QStringLiteral("50"));
        }
        const qsizetype before = account->positions.size();
        m_now = pressAt;
        form->sureAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.size() == before + 1 && !form->isReq(); }, 15000));
        const PeerTrading::Position& opened = account->positions.last();
        EXPECT_EQ(opened.openPoints, at);
        const std::string typedLoss = PeerMarket::priceText(*product, loss).toStdString();
        const std::string typedProfit = PeerMarket::priceText(*product, profit).toStdString();
        EXPECT_EQ(PeerMarket::priceText(*product, opened.stopLoss).toStdString(), typedLoss);
        EXPECT_EQ(PeerMarket::priceText(*product, opened.stopProfit).toStdString(), typedProfit);
        const auto listed = listedStops(opened.orderId);
        ASSERT_TRUE(listed) << "the new position is not listed";
        EXPECT_EQ(listed->first.toStdString(), typedLoss);
        EXPECT_EQ(listed->second.toStdString(), typedProfit);
    }
    screenshot(QStringLiteral("market_stops_at_executable_price"));
}

// The market moves toward a stop loss typed as a price between the quote on screen and the press:
// at the price the order would get, the stop lies under the product's least distance. Nothing is
// sent, the form is free for another press, and the typed field stays marked in error.
TEST_F(MarketStopsAtPress, StopsOutOfRangeAtTheExecutablePriceSendNothingAndStayMarked)
{
    MarketOrderNewView* form = readyFormWithStops();
    ASSERT_NE(form, nullptr) << "the order form is not ready";
    const PeerMarket::Product* product = peer.market().product(form->pmo()->code);
    ASSERT_NE(product, nullptr);
    MarketStopView1* stops = form->stopView;
    const qint64 pip = product->pipPoints;
    const QString create = QStringLiteral("api/trade/positions/create/V3");
    const QString ask = QStringLiteral("api/trade/ask/price");
    for (const bool buy : {true, false}) {
        SCOPED_TRACE(buy ? "buy" : "sell");
        form->buyAction(buy);
        const auto shownQuote = peer.market().quote(*product);
        const qint64 shown = buy ? shownQuote.ask : shownQuote.bid;
        const qint64 toLoss = buy ? -1 : 1;   // a buy's stop loss lies below, a sell's above
        // A later moment at which the side's price has come at least three pips nearer the stop.
        const qint64 pressAt = [&] {
            for (qint64 t = m_now + 1000;; t += 1000) {
                const auto q = peer.market().quoteAt(*product, t);
                if (((buy ? q.ask : q.bid) - shown) * toLoss >= 3 * pip) return t;
            }
        }();
        pushQuote(*product, 0);
        // Seven pips away on screen: in range at the press, under the least five at the fill price.
        typeInto(stops->loss_pricetxf, PeerMarket::priceText(*product, shown + toLoss * 7 * pip));
        ASSERT_FALSE(stops->isErrorStop());
        const int asked = requestsTo(ask), created = requestsTo(create);
        m_now = pressAt;
        form->sureAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(ask) == asked + 1 && !form->isReq(); }, 15000));
        settle();
        EXPECT_EQ(requestsTo(create), created) << "an order went out";
        EXPECT_TRUE(stops->isErrorStop());
        EXPECT_TRUE(stops->loss_pricetxf->isError());
        screenshot(buy ? QStringLiteral("market_stops_out_of_range_at_fill_buy") : QStringLiteral("market_stops_out_of_range_at_fill_sell"));
        // Back in range, the next press goes out.
        m_now = pressAt;
        typeInto(stops->loss_pipstxf, QStringLiteral("30"));
        ASSERT_FALSE(stops->isErrorStop());
        form->sureAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(create) == created + 1 && !form->isReq(); }, 15000));
        m_now += 60000;
    }
}
