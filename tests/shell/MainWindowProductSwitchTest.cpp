// Wherever a product is chosen in the main window (a product list, the search, a record row, a
// strategy-page row, the arrow keys in the records), the chart, the order panel and the data hub's
// selected product end on that product, against the broker.
#include "MainWindowFixture.h"
#include "ProductSwitchSteps.h"

#include "PeerAccount.h"
#include "PeerAlerts.h"
#include "PeerMarket.h"
#include "PeerTrading.h"

#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QScrollBar>

namespace {

const QString kMainWindowProductSwitchUser = QStringLiteral("10086");
const QString kMainWindowProductSwitchToken = QStringLiteral("tok-10086");

class MainWindowProductSwitch : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        peer.trading().addUser(kMainWindowProductSwitchUser, kMainWindowProductSwitchToken);
        LTUser::setTradeToken(kMainWindowProductSwitchToken);
        account = peer.trading().accountOf(kMainWindowProductSwitchUser);
        ASSERT_NE(account, nullptr);
        account->balanceCents = 10'000'000'00;
    }

    const PeerMarket::Product& product(const char* code) { return *peer.market().product(QString::fromLatin1(code)); }
    // A buy limit far under the market, so it never fills during the test.
    QString placePending(const char* code)
    {
        const auto& p = product(code);
        const auto r = peer.trading().placePending(*account, p.id, "2", "0.1", PeerMarket::priceText(p, peer.market().quote(p).ask * 9 / 10), "", "", "100");
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        return r.orderId;
    }
    void startFrom(const QString& code) { ProductSwitchSteps(vc.get()).startFrom(code); }
    LTChartBox* chartBox() const { return vc->midView->chartBox(); }

    PeerTrading::Account* account = nullptr;
};

} // namespace

TEST_F(MainWindowProductSwitch, EveryListAndRecordRowSwitchesChartPanelAndSelectionAlike)
{
    // Positions on GBPUSD and USDJPY, a pending order on BTCUSD, a closed trade on AUDUSD, a
    // cancelled pending order on USOIL and a price alert on UKOIL; the account's favourites hold
    // EURUSD and XAUUSD.
    for (const char* code : {"GBPUSD", "USDJPY"}) {
        const auto r = peer.trading().open(*account, product(code).id, "2", "0.1", "", "", false, false, "100");
        ASSERT_TRUE(r.ok()) << code << " " << r.error.toStdString();
    }
    placePending("BTCUSD");
    const auto closed = peer.trading().open(*account, product("AUDUSD").id, "2", "0.1", "", "", false, false, "100");
    ASSERT_TRUE(closed.ok());
    ASSERT_TRUE(peer.trading().close(*account, closed.orderId).ok());
    ASSERT_TRUE(peer.trading().cancelPending(*account, placePending("USOIL"), QString()).ok());
    peer.account()->alerts->fill(kMainWindowProductSwitchUser, QStringLiteral("UKOIL"), 1);

    make(QSize(1600, 1000));
    auto& hub = LTPublicData::sharedData();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return hub.products.size() >= 12 && hub.selProductMO; }));

    ProductSwitchSteps steps(vc.get());
    steps.walk(steps.everyWay(QStringLiteral("GBPUSD"), QStringLiteral("USDJPY")), QStringLiteral("EURUSD"));
}

// The all-products tab and each exchange filter show every product in its own row, also the
// products the favourites list shows, while the lists reload on product switches.
TEST_F(MainWindowProductSwitch, AllProductsTabAndItsFiltersShowEveryRowsProduct)
{
    make(QSize(1600, 1000));
    auto& hub = LTPublicData::sharedData();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return hub.products.size() >= 12 && hub.selProductMO; }));
    ProductView* products = vc->leftView->productView();
    products->otherAction();
    AllProductView* all = products->allProductView;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return all->sectionList.size() >= 3 && !all->datas.isEmpty(); }));
    for (qint64 filter = -1; filter < all->sectionList.size(); ++filter) {
        SCOPED_TRACE(filter);
        all->selSubIdx(filter);
        // A switch reloads the lists, as a person's clicks do between two looks.
        post(NFCK_CL_SelCode, QStringLiteral("XAUUSD"));
        TestSupport::spin(50);
        ASSERT_FALSE(all->datas.isEmpty());
        LTTableView* table = all->tableView();
        const auto [first, last] = table->visibleRows();
        ASSERT_GT(last, first);
        for (int r = first; r < last; ++r) {
            auto* row = qobject_cast<ProductRowBase*>(table->rowViewAtRow(r));
            ASSERT_TRUE(row) << r;
            EXPECT_TRUE(row->isVisible()) << r;
            ASSERT_TRUE(row->mo) << r;
            EXPECT_EQ(row->mo->code, all->datas.at(r)->code) << r;
            EXPECT_EQ(row->nameText(), all->datas.at(r)->name) << r;
            EXPECT_FALSE(row->nameText().isEmpty()) << r;
            EXPECT_EQ(row->geometry().top(), int(table->rectOfRow(r).top()) - table->verticalScrollBar()->value()) << r;
        }
        TestSupport::saveScreenshot(vc->leftView, QStringLiteral("all_products_filter_%1").arg(filter + 1));
    }
}

// From the switch until the new product's bars arrive, the chart shows its loading sign on top of
// the old bars; the bars that arrive take it away.
TEST_F(MainWindowProductSwitch, TheChartShowsItsLoadingSignFromTheSwitchUntilTheBarsArrive)
{
    make(QSize(1600, 1000));
    auto& hub = LTPublicData::sharedData();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return hub.products.size() >= 12 && hub.selProductMO; }));
    startFrom(QStringLiteral("EURUSD"));
    LTChartView* chart = chartBox()->cv();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return chart->canReceiveData && !chart->list.empty(); }));
    ASSERT_FALSE(NSView_SaveImg::viewWithTag(chart, NSView_SaveImg::kSpinnerIconTag));

    const QString kChart = QStringLiteral("api/quotation/kChart/v2");
    peer.api().holdPath(kChart, true);
    const int held = peer.api().heldCount();
    post(NFCK_CL_SelCode, QStringLiteral("XAUUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() > held; }));
    TestSupport::spin(100);
    QWidget* sign = NSView_SaveImg::viewWithTag(chart, NSView_SaveImg::kSpinnerIconTag);
    ASSERT_TRUE(sign) << "no loading sign while the bars load";
    EXPECT_TRUE(sign->isVisible());
    // On top where it stands: what a person sees at its centre is the sign.
    const QPoint centre = sign->mapTo(vc.get(), sign->rect().center());
    EXPECT_EQ(vc->childAt(centre), sign);
    EXPECT_TRUE(chart->rect().contains(sign->geometry())) << "inside the chart";
    TestSupport::saveScreenshot(vc->midView, QStringLiteral("chart_loading_after_switch"));

    peer.api().holdPath(kChart, false);
    for (int i = 0; peer.api().heldCount() > 0 && i < 100; ++i) peer.api().releaseHeld(i);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return chart->lastChartCode == QStringLiteral("XAUUSD") && !chart->list.empty(); }));
    EXPECT_FALSE(NSView_SaveImg::viewWithTag(chart, NSView_SaveImg::kSpinnerIconTag));
}
