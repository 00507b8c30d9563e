// Wherever a product is chosen in the main window (a product list, the search, a record row, the
// arrow keys in the records), the chart, the order panel and the data hub's selected product end on
// that product, against the broker.
#include "MainWindowFixture.h"

#include "alerts/RemindCell.h"
#include "alerts/RemindView.h"
#include "chart/view/LTChartBox.h"
#include "chart/view/LTChartView.h"
#include "model/HoldMO.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/MarketOrderView.h"
#include "order/panel/OrderingView.h"
#include "products/AllProductView.h"
#include "products/CodeViewCell.h"
#include "products/FavouriteView.h"
#include "products/ProductRowBase.h"
#include "products/ProductView.h"
#include "products/SearchResultView.h"
#include "records/GDHisView.h"
#include "records/GuadanCell.h"
#include "records/GuadanView.h"
#include "records/HoldHisCell.h"
#include "records/HoldHisView.h"
#include "records/HoldCell.h"
#include "records/HoldView.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "records/RecordView.h"
#include "shell/LeftMainView.h"
#include "shell/MidMainView.h"
#include "shell/RightMainView.h"
#include "shell/TopUserAdminView.h"
#include "ui/LTBaseTableRow.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/LTTableView.h"
#include "ui/WQSearchBar.h"
#include "ui/WQTextField.h"

#include "PeerAccount.h"
#include "PeerMarket.h"
#include "PeerTrading.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

const QString kUser = QStringLiteral("10086");
const QString kToken = QStringLiteral("tok-10086");

class MainWindowProductSwitch : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        peer.trading().addUser(kUser, kToken);
        LTUser::setTradeToken(kToken);
        account = peer.trading().accountOf(kUser);
        ASSERT_NE(account, nullptr);
        account->balanceCents = 10'000'000'00;
    }

    const PeerMarket::Product& product(const char* code) { return *peer.market().product(QString::fromLatin1(code)); }
    // A buy limit far under the market, so it never fills during the test.
    void placePending(const char* code)
    {
        const auto& p = product(code);
        const auto r = peer.trading().placePending(*account, p.id, "2", "0.1", PeerMarket::priceText(p, peer.market().quote(p).ask * 9 / 10), "", "", "100");
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
    }

    LTChartBox* chartBox() const { return vc->midView->chartBox(); }
    RecordView* records() const { return vc->midView->records()->recordView(); }
    const OrderFormView* orderForm() const
    {
        OrderingView* panel = vc->rightView->orderingView();
        if (panel->marketView_new() && panel->marketView_new()->isVisibleTo(panel)) return panel->marketView_new();
        return panel->marketView();
    }

    // The code each of the three shows, or "-" for none.
    struct Shown {
        QString chart, chartView, panel, selected;
    };
    Shown shown() const
    {
        auto code = [](const std::shared_ptr<QuotationMO>& mo) { return mo ? mo->code : QStringLiteral("-"); };
        return {code(chartBox()->selMo()), code(chartBox()->cv()->mo), orderForm() ? orderForm()->selCode() : QStringLiteral("-"),
                code(LTPublicData::sharedData().selProductMO)};
    }
    bool allOn(const QString& code) const
    {
        const Shown s = shown();
        return s.chart == code && s.chartView == code && s.panel == code && s.selected == code;
    }
    static std::string describe(const Shown& s)
    {
        return QStringLiteral("chart %1, chart view %2, order panel %3, selected %4").arg(s.chart, s.chartView, s.panel, s.selected).toStdString();
    }

    // The visible row of a table that shows `code`, found through the row's own test.
    static LTBaseTableRow* rowWhere(LTTableView* table, const std::function<bool(LTBaseTableRow*)>& test)
    {
        const auto [first, last] = table->visibleRows();
        for (int r = first; r < last; ++r)
            if (LTBaseTableRow* row = table->rowViewAtRow(r); row && row->isVisible() && test(row)) return row;
        return nullptr;
    }
    static LTBaseTableRow* productRow(LTTableView* table, const QString& code)
    {
        return rowWhere(table, [&](LTBaseTableRow* row) {
            auto* p = qobject_cast<ProductRowBase*>(row);
            return p && p->mo && p->mo->code == code;
        });
    }
    // The first visible record row of its kind (not the empty row).
    template <class Cell>
    static LTBaseTableRow* recordRow(LTTableView* table)
    {
        return rowWhere(table, [](LTBaseTableRow* row) { return dynamic_cast<Cell*>(row) != nullptr; });
    }
    static void click(QWidget* w, QPoint at = QPoint(-1, -1))
    {
        if (at == QPoint(-1, -1)) at = QPoint(w->width() / 3, w->height() / 2);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }

    // Starts every case from a product no record is on.
    void startFrom(const QString& code)
    {
        post(NFCK_CL_SelCode, code);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return allOn(code); })) << describe(shown());
    }
    void showRecords(qint64 type)
    {
        vc->midView->records()->recordHead()->configSelIdx(type);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return records()->shownType() == type; }));
    }

    PeerTrading::Account* account = nullptr;
};

} // namespace

TEST_F(MainWindowProductSwitch, EveryListAndRecordRowSwitchesChartPanelAndSelectionAlike)
{
    // Positions on GBPUSD and USDJPY, a pending order on BTCUSD, a closed trade on AUDUSD and a
    // price alert on UKOIL; the account's favourites hold EURUSD and XAUUSD.
    for (const char* code : {"GBPUSD", "USDJPY"})
        {
        const auto r = peer.trading().open(*account, product(code).id, "2", "0.1", "", "", false, false, "100");
        ASSERT_TRUE(r.ok()) << code << " " << r.error.toStdString();
    }
    placePending("BTCUSD");
    const auto closed = peer.trading().open(*account, product("AUDUSD").id, "2", "0.1", "", "", false, false, "100");
    ASSERT_TRUE(closed.ok());
    ASSERT_TRUE(peer.trading().close(*account, closed.orderId).ok());
    peer.account()->alerts->fill(kUser, QStringLiteral("UKOIL"), 1);

    make(QSize(1600, 1000));
    auto& hub = LTPublicData::sharedData();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return hub.products.size() >= 12 && hub.selProductMO; }));
    ProductView* products = vc->leftView->productView();

    struct Case {
        const char* name;
        const char* code;
        std::function<void()> choose;
    };
    const Case cases[] = {
        {"all-products row", "XAUUSD", [&] {
             products->otherAction();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return productRow(products->allProductView->tableView(), "XAUUSD"); }));
             click(productRow(products->allProductView->tableView(), "XAUUSD"));
         }},
        {"favourites row", "XAUUSD", [&] {
             products->favouritesAction();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return productRow(products->favouriteView->tableView(), "XAUUSD"); }));
             click(productRow(products->favouriteView->tableView(), "XAUUSD"));
         }},
        {"search result clicked", "ETHUSD", [&] {
             WQSearchBar* field = vc->adminView->searchField();
             field->txf->setFocus();
             field->txf->selectAll();
             QTest::keyClicks(field->txf, QStringLiteral("eth"));
             SearchResultView* list = vc->adminView->searchResultView();
             ASSERT_TRUE(list && list->isVisible());
             ASSERT_TRUE(TestSupport::waitUntil([&] { return !list->resultList.isEmpty(); }));
             LTTableView* table = list->findChild<LTTableView*>(QStringLiteral("SearchResultTable"));
             ASSERT_TRUE(table && table->rowViewAtRow(0));
             // Through the window, as a person clicks: whatever lies over the row takes the click.
             QWidget* row = table->rowViewAtRow(0);
             const QPoint inWindow = row->mapTo(vc.get(), QPoint(row->width() / 3, row->height() / 2));
             QWidget* target = vc->childAt(inWindow);
             ASSERT_TRUE(target);
             click(target, target->mapFrom(vc.get(), inWindow));
         }},
        {"search result by Return", "AUDUSD", [&] {
             WQSearchBar* field = vc->adminView->searchField();
             field->txf->setFocus();
             // The field still reads the product chosen before: typed over, as a person selects it first.
             field->txf->selectAll();
             QTest::keyClicks(field->txf, QStringLiteral("aud"));
             SearchResultView* list = vc->adminView->searchResultView();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return !list->resultList.isEmpty(); }));
             QTest::keyClick(field->txf, Qt::Key_Return);
             QCoreApplication::processEvents();
         }},
        {"search result by arrows and Return", "USDX", [&] {
             WQSearchBar* field = vc->adminView->searchField();
             field->txf->setFocus();
             field->txf->selectAll();
             // "usd": USDJPY and USDX first (names that begin with it), then the other dollar pairs.
             QTest::keyClicks(field->txf, QStringLiteral("usd"));
             SearchResultView* list = vc->adminView->searchResultView();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return list->resultList.size() > 2; }));
             ASSERT_EQ(list->resultList.at(1)->code, QStringLiteral("USDX"));
             for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) QTest::keyClick(field->txf, key);
             LTTableView* table = list->findChild<LTTableView*>(QStringLiteral("SearchResultTable"));
             auto* marked = qobject_cast<CodeViewCell*>(table->rowViewAtRow(1));
             ASSERT_TRUE(marked);
             EXPECT_TRUE(marked->isSelect()) << "the arrows mark the row Return takes";
             EXPECT_FALSE(qobject_cast<CodeViewCell*>(table->rowViewAtRow(0))->isSelect());
             QTest::keyClick(field->txf, Qt::Key_Return);
             QCoreApplication::processEvents();
         }},
        {"position row", "GBPUSD", [&] {
             showRecords(0);
             auto gbp = [&] {
                 return rowWhere(records()->holdView()->tableView(), [](LTBaseTableRow* row) {
                     auto* cell = dynamic_cast<HoldCell*>(row);
                     return cell && cell->mo() && cell->mo()->code == QStringLiteral("GBPUSD");
                 });
             };
             ASSERT_TRUE(TestSupport::waitUntil([&] { return gbp(); }));
             click(gbp());
         }},
        {"pending-order row", "BTCUSD", [&] {
             showRecords(1);
             ASSERT_TRUE(TestSupport::waitUntil([&] { return recordRow<GuadanCell>(records()->guadanView()->tableView()); }));
             click(recordRow<GuadanCell>(records()->guadanView()->tableView()));
         }},
        {"position-history row", "AUDUSD", [&] {
             showRecords(2);
             ASSERT_TRUE(TestSupport::waitUntil([&] { return recordRow<HoldHisCell>(records()->holdHisView()->tableView()); }));
             click(recordRow<HoldHisCell>(records()->holdHisView()->tableView()));
         }},
        {"price-alert row", "UKOIL", [&] {
             showRecords(4);
             auto* alerts = qobject_cast<RemindView*>(records()->viewOfType(4));
             ASSERT_TRUE(alerts);
             ASSERT_TRUE(TestSupport::waitUntil([&] { return recordRow<RemindCell>(alerts->tableView()); }));
             click(recordRow<RemindCell>(alerts->tableView()));
         }},
        {"arrow key in the positions", "USDJPY", [&] {
             // A click on the GBPUSD position, then the arrow towards the USDJPY one, sent to the
             // window as a key typed there.
             showRecords(0);
             HoldView* holds = records()->holdView();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return holds->list().size() == 2; }));
             const auto& list = holds->list();
             ASSERT_EQ(list.size(), 2);
             const bool gbpFirst = list.at(0)->code == QStringLiteral("GBPUSD");
             LTBaseTableRow* gbp = rowWhere(holds->tableView(), [&](LTBaseTableRow* row) {
                 auto* cell = qobject_cast<HoldCell*>(row);
                 return cell && cell->mo() && cell->mo()->code == QStringLiteral("GBPUSD");
             });
             ASSERT_TRUE(gbp);
             click(gbp);
             ASSERT_TRUE(TestSupport::waitUntil([&] { return allOn(QStringLiteral("GBPUSD")); })) << describe(shown());
             QTest::keyRelease(vc->windowHandle(), gbpFirst ? Qt::Key_Down : Qt::Key_Up);
             QCoreApplication::processEvents();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFrom(QStringLiteral("EURUSD"));
        c.choose();
        const QString code = QString::fromLatin1(c.code);
        EXPECT_TRUE(TestSupport::waitUntil([&] { return allOn(code); }, 5000)) << c.name << ": " << describe(shown());
    }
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
