// An open position in the composed main window against the simulated broker, as the quotes move:
// the positions row draws the closing price the chart header draws for its side, and the row and
// the account panel draw the profit of that price, lots x points x value per pip, once the quotes
// have come in; what the window has put on screen for both is what they draw. The gross profit is
// the pips times the lot's value per pip.
#include "MainWindowFixture.h"
#include "ProductSwitchSteps.h"

#include "PeerMarket.h"
#include "PeerTrading.h"
#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"

#include "chart/view/AskBidView2.h"
#include "chart/view/LTChartHead.h"
#include "records/AccountView.h"
#include "support/PaintWatch.h"
#include "support/ShownTexts.h"

namespace {

const QString kPositionLivePriceUser = QStringLiteral("u-live-price");
const QString kPositionLivePriceToken = QStringLiteral("tok-live-price");

class PositionLivePrice : public MainWindowTraderFixture {
protected:
    PositionLivePrice() : MainWindowTraderFixture(kPositionLivePriceUser, kPositionLivePriceToken) {}

    void TearDown() override
    {
        // The broker reads the test's clock until it stops.
        MainWindowTraderFixture::TearDown();
        peer.market().setClock({});
    }

    // "+$1.23", "-$0.70"; a profit of exactly 0 is "-" in a positions row and "$0.00" in the
    // account panel.
    static QString moneyText(qint64 cents, bool inRow)
    {
        if (cents == 0) return inRow ? QStringLiteral("-") : QStringLiteral("$0.00");
        const qint64 a = cents < 0 ? -cents : cents;
        return QString(cents < 0 ? u'-' : u'+') + QStringLiteral("$%1.%2").arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
    }

    // The pixels the window last put on screen where `w` is equal those of a fresh painting of it.
    bool onScreenAsPainted(const QWidget* w) const
    {
        QCoreApplication::processEvents();
        const QRect place(w->mapTo(vc.get(), QPoint(0, 0)), w->size());
        const QImage flushed = TestSupport::flushedPixels(*vc).copy(place);
        const QImage painted = vc->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
        return !flushed.isNull() && flushed == painted;
    }

    // Where the two views stand, for a failure's message.
    std::string placesOf(const QWidget* row, const QWidget* panel) const
    {
        QStringList out{QStringLiteral("main tab %1").arg(LTPublicData::sharedData().mainTabType)};
        for (const QWidget* w : {static_cast<const QWidget*>(vc.get()), row, panel}) {
            if (!w) {
                out << QStringLiteral("no row");
                continue;
            }
            const QRect g(w->mapTo(vc.get(), QPoint(0, 0)), w->size());
            out << QStringLiteral("%1 %2 at %3,%4 %5x%6")
                       .arg(QLatin1String(w->metaObject()->className()), w->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
                       .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
        }
        return out.join(QStringLiteral("; ")).toStdString();
    }

    qint64 now = 0;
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
    now = peer.market().nowMs();
    peer.market().setClock([this] { return now; });
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        now += 700 * step;
        peer.quoteTcp().pushQuotes(int(peer.quoteTcp().subscribedKeys().size()));
        peer.quoteWs().pushQuotes(int(peer.quoteWs().subscribedKeys().size()));
        const PeerMarket::Quote quote = peer.market().quote(*product);
        // A buy closes at the sell (bid) price, a sell at the buy (ask) price.
        const qint64 closePoints = position.sell ? quote.ask : quote.bid;
        const QString price = PeerMarket::priceText(*product, closePoints);
        const qint64 profitCents = peer.trading().profitCentsAt(position, closePoints);
        const QString rowProfit = moneyText(profitCents, true), panelProfit = moneyText(profitCents, false);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return (position.sell ? header->buy() : header->sell()) == price; }, 10000))
            << "the header shows " << header->sell().toStdString() << " / " << header->buy().toStdString() << ", the market " << price.toStdString();

        QStringList row, panel;
        const bool agree = TestSupport::waitUntil([&] {
            LTBaseTableRow* cell = steps.holdRow(position.code);
            row = cell ? ShownTexts::within(cell) : QStringList();
            panel = ShownTexts::within(accountPanel);
            return row.contains(price) && row.contains(rowProfit) && panel.contains(panelProfit);
        }, 5000);
        if (!agree) screenshot(QStringLiteral("position_live_price"));
        ASSERT_TRUE(agree) << "header " << price.toStdString() << ", profit " << rowProfit.toStdString() << " / "
                           << panelProfit.toStdString() << "; row draws:\n" << row.join(u'|').toStdString()
                           << "\naccount panel draws:\n" << panel.join(u'|').toStdString() << "\n"
                           << placesOf(steps.holdRow(position.code), accountPanel);
        LTBaseTableRow* cell = steps.holdRow(position.code);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(TestSupport::waitUntil([&] { return onScreenAsPainted(cell) && onScreenAsPainted(accountPanel); }, 5000))
            << "the window still shows earlier figures; " << placesOf(cell, accountPanel);
    }
    screenshot(QStringLiteral("position_live_price"));
}

} // namespace
