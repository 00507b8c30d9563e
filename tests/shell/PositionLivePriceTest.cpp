// An open position in the composed main window against the simulated broker, as the quotes move:
// the positions row draws the closing price the chart header draws for its side, and the row and
// the account panel draw the profit of that price, lots x points x value per pip, once the quotes
// have come in. The gross profit is the pips times the lot's value per pip.
#include "MainWindowFixture.h"
#include "ProductSwitchSteps.h"

#include "PeerMarket.h"
#include "PeerTrading.h"
#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"

#include "chart/view/AskBidView2.h"
#include "chart/view/LTChartHead.h"
#include "records/AccountView.h"
#include "support/ShownTexts.h"

namespace {

const QString kUser = QStringLiteral("u-live-price");
const QString kToken = QStringLiteral("tok-live-price");

class PositionLivePrice : public MainWindowTraderFixture {
protected:
    PositionLivePrice() : MainWindowTraderFixture(kUser, kToken) {}

    // "+$1.23", "-$0.70"; "-" for no profit at all.
    static QString moneyText(qint64 cents)
    {
        if (cents == 0) return QStringLiteral("-");
        const qint64 a = cents < 0 ? -cents : cents;
        return QString(cents < 0 ? u'-' : u'+') + QStringLiteral("$%1.%2").arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
    }
};

TEST_F(PositionLivePrice, TheRowAndTheAccountDrawTheHeadersPrice)
{
    buyFromOrderPanel(account);
    if (HasFatalFailure()) return;
    settle();
    ProductSwitchSteps steps(vc.get());
    steps.showRecords(0);
    const PeerTrading::Position position = account->positions.first();
    const PeerMarket::Product* product = peer.market().product(position.code);
    ASSERT_NE(product, nullptr);
    AskBidView2* header = steps.chartBox()->chartHead()->sellBuyView2();
    AccountView* accountPanel = vc->rightView->accountView();

    // The market's clock moves on in steps; each step's quotes of the subscribed
    // products reach the client at once.
    qint64 now = peer.market().nowMs();
    peer.market().setClock([&now] { return now; });
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        now += 700 * step;
        peer.quoteTcp().pushQuotes(int(peer.quoteTcp().subscribedKeys().size()));
        peer.quoteWs().pushQuotes(int(peer.quoteWs().subscribedKeys().size()));
        const PeerMarket::Quote quote = peer.market().quote(*product);
        // A buy closes at the sell (bid) price, a sell at the buy (ask) price.
        const qint64 closePoints = position.sell ? quote.ask : quote.bid;
        const QString price = PeerMarket::priceText(*product, closePoints);
        const QString profit = moneyText(peer.trading().profitCentsAt(position, closePoints));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return (position.sell ? header->buy() : header->sell()) == price; }, 10000))
            << "the header shows " << header->sell().toStdString() << " / " << header->buy().toStdString() << ", the market " << price.toStdString();

        QStringList row, panel;
        const bool agree = TestSupport::waitUntil([&] {
            LTBaseTableRow* cell = steps.holdRow(position.code);
            row = cell ? ShownTexts::within(cell) : QStringList();
            panel = ShownTexts::within(accountPanel);
            return row.contains(price) && row.contains(profit) && panel.contains(profit);
        }, 5000);
        if (!agree) screenshot(QStringLiteral("position_live_price"));
        ASSERT_TRUE(agree) << "header " << price.toStdString() << " " << profit.toStdString() << "; row draws:\n"
                           << row.join(u'|').toStdString() << "\naccount panel draws:\n" << panel.join(u'|').toStdString();
    }
    screenshot(QStringLiteral("position_live_price"));
}

} // namespace
