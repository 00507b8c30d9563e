// The trade-now chooser against the broker: the products the free margin or a credit amount can
// trade, the exchange tabs in their fixed order, one parameter request per load, the mode switches,
// and the sell and buy buttons that open the order window on their side and close the chooser.
#include "ProductsFixture.h"

#include "foundation/Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/ExchangeMO.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/AllProductBalanceView.h"
#include "products/AllProductWinView.h"
#include "products/ProductBalanceCell.h"
#include "products/ProductSubHead.h"
#include "shell/WindowCenter.h"
#include "support/TestSupport.h"
#include "ui/EmptyCell.h"
#include "ui/LTTableView.h"
#include "ui/TolTipButton.h"

#include "PeerMarket.h"

#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList balanceChooserCodes(const QList<std::shared_ptr<QuotationMO>>& list)
{
    QStringList out;
    for (const auto& p : list) out << p->code;
    return out;
}

// Builds a stock entry in the shape of the broker's catalogue reply. The sub-type decides which
// stock tab it goes to, and the trade flag is set to 1 for all of them.
QVariantMap stockProduct(const QString& code, qint64 subType)
{
    return {{"code", code}, {"excode", "QORVEX"}, {"name", code}, {"tradeFlag", 1}, {"subType", subType}};
}

// Opens the chooser on a main window owned by the fixture. Tests first load parameters and
// catalogue, then set the free margin, then open, because the rows are worked out from all three.
class BalanceChooser : public ProductsTest {
protected:
    void SetUp() override
    {
        ProductsTest::SetUp();
        // Each test starts without product parameters, so that it decides itself whether they are
        // loaded beforehand or by the chooser.
        hub().pmoCache.clear();
        hub().accountInfo = nullptr;
        hub().visibleOnlykeys_3.clear();
        main.resize(1000, 700);
        hub().keyWindow = &main;
        // Tracked events and opened windows are recorded outside the fixture, so they are cleared
        // for the counts to start at zero.
        TrackManager::clearTrackedEvents();
        WindowCenter::clearOpened();
    }
    void TearDown() override
    {
        // A chooser left open by a test is closed while the main window is still registered.
        // Pending events then run before the pointer is dropped.
        if (auto* open = AllProductWinView::getTipWindow()) open->hideAction();
        TestSupport::spin(0);
        hub().keyWindow = nullptr;
        hub().pmoCache.clear();
        hub().accountInfo = nullptr;
        ProductsTest::TearDown();
    }
    void loadParameters()
    {
        ASSERT_TRUE(completion([this](LTResponseBlock f) { hub().reqProductInfoWithCode(QString(), f); }).success());
        // At least ten entries are needed, the size that the small-catalogue test below stays
        // under on purpose.
        ASSERT_GT(hub().pmoCache.size(), 9);
    }
    void loadCatalogue()
    {
        const LTResponse r = completion([](LTResponseBlock f) { RequestCenter::reqQuotationList(f); });
        ASSERT_TRUE(r.success());
        // Keeps the raw reply; it is turned into groups later with ExchangeMO::objsWithList.
        hub().allExchangeList = r.resArr();
    }
    // Replaces the whole account record without announcing it. An open chooser learns of the new
    // amount when it is opened again or when NFCK_ReloadAccount is posted.
    void setFreeMargin(const QString& amount)
    {
        auto account = std::make_shared<AccountInfoMO>();
        account->freeMargin = amount;
        hub().accountInfo = account;
    }
    // The parameters must be loaded and contain the code, because a missing key gives a null
    // pointer here.
    static QString minMargin(const QString& code)
    {
        return LTPublicData::sharedData().pmoCache.value(code)->minMargin().toString();
    }
    static int count(const QString& event) { return int(TrackManager::trackedEvents().count(event)); }

    QWidget main;
};

TEST_F(BalanceChooser, AProductWhoseMinimumMarginEqualsTheFreeMarginIsListed)
{
    loadParameters();
    loadCatalogue();
    // Taken from the loaded parameters, so the test sits exactly on the limit whatever margin the
    // broker reports.
    const QString exact = minMargin("EURUSD");
    // A default Decimal would make the comparison with the limit meaningless, so the test stops
    // here in that case.
    ASSERT_NE(Decimal::fromString(exact), Decimal());
    setFreeMargin(exact);
    auto* chooser = AllProductWinView::showWindow();
    ASSERT_TRUE(chooser);
    auto* list = chooser->allProductView();
    EXPECT_TRUE(balanceChooserCodes(list->allProducts).contains("EURUSD"));
    for (const auto& p : list->allProducts)
        EXPECT_LE(*Decimal::fromString(minMargin(p->code)).compare(Decimal::fromString(exact)), 0) << p->code.toStdString();
    EXPECT_EQ(list->tipText(), WQLanguage::localizedStr("LSK_7_36", {"$" + hub().accountInfo->freeMargin_ftm()}));
    chooser->hideAction();

    // One cent below the limit the product must disappear. Together with the check above, this
    // fixes the comparison as "less than or equal".
    setFreeMargin((Decimal::fromString(exact) - Decimal::fromString("0.01")).toString());
    list = AllProductWinView::showWindow()->allProductView();
    EXPECT_FALSE(balanceChooserCodes(list->allProducts).contains("EURUSD"));
}

TEST_F(BalanceChooser, TabsFollowTheFixedTypeOrderAndOtherGroupsStayInTheFirstTab)
{
    loadParameters();
    // The groups are deliberately out of tab order. The tabs must come out as type 4, type 6 split
    // by sub-type, then type 1.
    hub().allExchangeList = QVariantList{
        group("Forex", 1, {{"EURUSD", 1}}),
        group("Crypto", 4, {{"BTCUSD", 1}}),
        QVariantMap{{"exchangeName", "Stocks"}, {"excode", "QORVEX"}, {"type", 6},
                    {"codeList", QVariantList{stockProduct("AAPL", 2), stockProduct("TSLA", 1)}}},
        group("Forex 2", 1, {{"GBPUSD", 1}}),
        group("Metals", 2, {{"XAUUSD", 1}}),
        group("", 3, {{"USOIL", 1}}),
    };
    // The credit is large enough for all seven products, so no row is missing because of its
    // margin.
    auto* list = AllProductWinView::showCreditWindow("100000000")->allProductView();
    ASSERT_EQ(list->sectionList.size(), 4);
    EXPECT_EQ(list->sectionList.at(0)->exchangeName, "Crypto");
    EXPECT_EQ(balanceChooserCodes(list->sectionList.at(1)->codeList), QStringList{"TSLA"}) << "stock sub-type 1 before 2";
    EXPECT_EQ(balanceChooserCodes(list->sectionList.at(2)->codeList), QStringList{"AAPL"});
    EXPECT_EQ(list->sectionList.at(3)->exchangeName, "Forex");
    EXPECT_EQ(list->subTitles.first(), WQLanguage::ltLocalizedStr("LSK_2_47"));
    // The four sections and the first tab, which shows everything.
    EXPECT_EQ(list->subTitles.size(), 5);
    // The first tab keeps the order of the catalogue, so AAPL stays before TSLA here although
    // their tabs are the other way round.
    EXPECT_EQ(balanceChooserCodes(list->datas), (QStringList{"EURUSD", "BTCUSD", "AAPL", "TSLA", "GBPUSD", "XAUUSD", "USOIL"}));
    // Index 3 refers to sectionList, where the first tab is not counted, so it selects Forex.
    list->subHead()->selIdx(3);
    EXPECT_EQ(balanceChooserCodes(list->datas), QStringList{"EURUSD"}) << "the second Forex group has no tab";
}

TEST_F(BalanceChooser, ASmallCatalogueSendsOneParameterRequestPerLoad)
{
    // A broker with three products: the cache stays below ten entries however often it is asked.
    const QString path = "api/trade/product/list";
    // Replaces the broker's answer with three products only, so the parameter cache can never look
    // full.
    peer.api().route(path, [this](const ApiCall&) {
        QJsonArray list;
        for (const auto& p : peer.market().products())
            if (p.code == "EURUSD" || p.code == "GBPUSD" || p.code == "XAUUSD") list.append(peer.market().productInfo(p, p.defaultLever));
        return ApiReply::ok(list);
    });
    loadCatalogue();
    // Only requests made after this point count, so the result is a difference and not a total.
    const int before = requestsTo(path);
    auto* list = AllProductWinView::showCreditWindow("100000000")->allProductView();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return list->allProducts.size() == 3; }));
    // The rows are already there; the extra time is for a repeated request to show itself.
    TestSupport::spin(300);
    EXPECT_EQ(requestsTo(path) - before, 1);
    const auto asked = peer.api().requestsTo(path).last().params;
    EXPECT_TRUE(asked.contains("code")) << "all products are asked for with an empty code, not without one";
    EXPECT_EQ(asked.value("code").toString(), QString());
    EXPECT_EQ(balanceChooserCodes(list->datas), (QStringList{"EURUSD", "GBPUSD", "XAUUSD"}));
}

TEST_F(BalanceChooser, CreditAndBalanceOpeningsSwitchTheOneChooserAndRebuildItsRows)
{
    loadParameters();
    loadCatalogue();
    // With no free margin nothing can be traded, so the empty state is expected although catalogue
    // and parameters are loaded.
    setFreeMargin("0");
    auto* chooser = AllProductWinView::showWindow();
    auto* list = chooser->allProductView();
    EXPECT_TRUE(list->datas.isEmpty());
    EXPECT_TRUE(list->emptyShown());
    EXPECT_GE(count("8_13_5"), 1);

    // The second opening returns the same object and only changes its mode, so the list pointer
    // taken above stays valid throughout this test.
    EXPECT_EQ(AllProductWinView::showCreditWindow("25"), chooser) << "one chooser at a time";
    EXPECT_TRUE(list->isCredit());
    EXPECT_EQ(list->tipText(), WQLanguage::localizedStr("LSK_7_39", {"$25"}));
    const Decimal limit = Decimal::fromString("25");
    for (const auto& p : list->datas) EXPECT_TRUE(AllProductBalanceView::affordable(*p, limit));
    AllProductWinView::showCreditWindow("100000000");
    qsizetype catalogue = 0;
    // Adds up the products of all groups. With the huge credit each of them is affordable, so the
    // list must have exactly this length.
    for (const auto& g : ExchangeMO::objsWithList(hub().allExchangeList)) catalogue += g->codeList.size();
    EXPECT_EQ(list->datas.size(), catalogue) << "a new amount rebuilds the rows at once";
    EXPECT_FALSE(list->emptyShown());

    // An account refresh with rows on screen changes only the limit line.
    setFreeMargin("1234.567");
    AllProductWinView::showWindow();
    EXPECT_FALSE(list->isCredit()) << "the balance opening switches back to balance mode";
    EXPECT_EQ(list->tipText(), WQLanguage::localizedStr("LSK_7_36", {"$1234.56"}));
    const auto rows = balanceChooserCodes(list->datas);
    setFreeMargin("0");
    // The margin is now zero, yet the rows worked out for 1234.567 must stay; only the line with
    // the limit follows the account.
    NotificationCenter::defaultCenter().post(NFCK_ReloadAccount);
    EXPECT_EQ(list->tipText(), WQLanguage::localizedStr("LSK_7_36", {"$0.00"}));
    EXPECT_EQ(balanceChooserCodes(list->datas), rows);

    int views = 0;
    // Each comparison adds 0 or 1, so this is the number of widgets under the main window that
    // carry the chooser's tag.
    for (QWidget* w : main.findChildren<QWidget*>()) views += w->objectName() == AllProductWinView::kTag;
    EXPECT_EQ(views, 1);
}

TEST_F(BalanceChooser, ARowButtonOpensTheOrderWindowOnItsSideAndClosesTheChooser)
{
    loadParameters();
    loadCatalogue();
    struct Case { bool buy; bool credit; const char* event; bool isSell; };
    // The first case buys from the credit chooser, the second sells from the balance chooser, so
    // both sides and both modes are covered in two runs.
    const Case cases[] = {{true, true, "8_13_3", false}, {false, false, "8_13_4", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Both records are cleared on each pass, since the counts of one below would otherwise
        // include the pass before.
        WindowCenter::clearOpened();
        TrackManager::clearTrackedEvents();
        setFreeMargin("100000000");
        auto* chooser = c.credit ? AllProductWinView::showCreditWindow("100000000") : AllProductWinView::showWindow();
        main.show();
        auto* list = chooser->allProductView();
        ASSERT_FALSE(list->datas.isEmpty());
        // The row views must exist before they are searched, so the table is rebuilt and its
        // pending events are run first.
        list->tableView()->reloadData();
        TestSupport::spin(0);
        // The first tradable row.
        ProductBalanceCell* row = nullptr;
        for (int i = 0; i < list->tableView()->numberOfRowsCached() && !row; ++i) {
            // The cast gives null for a row of another kind, which the check below it skips. The
            // loop ends at the first row that can be traded.
            auto* cell = qobject_cast<ProductBalanceCell*>(list->tableView()->rowViewAtRow(i));
            if (cell && cell->tradeEnabled()) row = cell;
        }
        ASSERT_TRUE(row);
        // Copied before the click, because the click closes the chooser that the row belongs to.
        const QString code = row->mo->code;
        // The buy side is pressed through bidBtnRect and the sell side through askBtnRect.
        QTest::mouseClick(row, Qt::LeftButton, {}, (c.buy ? row->bidBtnRect() : row->askBtnRect()).center().toPoint());
        ASSERT_FALSE(WindowCenter::opened().isEmpty());
        const auto& opened = WindowCenter::opened().last();
        EXPECT_EQ(opened.name, "OrderWindow");
        EXPECT_EQ(opened.args.value("code").toString(), code);
        EXPECT_EQ(opened.args.value("isSell").toBool(), c.isSell);
        // The flag tells the order window which mode it was opened from: true from the credit
        // chooser, false from the balance one.
        EXPECT_EQ(opened.args.value("isQuan").toBool(), c.credit);
        EXPECT_FALSE(opened.args.value("isGD").toBool());
        EXPECT_EQ(count(c.event), 1);
        EXPECT_EQ(count("8_13_2"), 1);
        EXPECT_FALSE(AllProductWinView::getTipWindow());
        // Closing must also give up the chooser's own subscription keys.
        EXPECT_TRUE(hub().visibleOnlykeys_3.isEmpty());
        main.hide();
    }
}

TEST_F(BalanceChooser, ClosingWithNothingOpenOnlyPostsTheNoticeAndTheCloseButtonSendsNoEvent)
{
    // Nothing is open, yet both the closing event and the notice are expected.
    AllProductWinView::shutWindow();
    EXPECT_EQ(count("8_13_2"), 1);
    EXPECT_EQ(posted({NFCK_Shut_AllProductWinView}).size(), 1);

    loadParameters();
    loadCatalogue();
    setFreeMargin("100000000");
    auto* chooser = AllProductWinView::showWindow();
    EXPECT_FALSE(hub().visibleOnlykeys_3.isEmpty());
    // The button closes the chooser by another route: the event count stays at the one left by the
    // call above.
    chooser->closeBtn()->click();
    EXPECT_FALSE(AllProductWinView::getTipWindow());
    EXPECT_EQ(count("8_13_2"), 1);
    EXPECT_TRUE(hub().visibleOnlykeys_3.isEmpty());

    // The empty state's deposit button closes the chooser and opens the deposit tab.
    setFreeMargin("0");
    auto* empty = AllProductWinView::showWindow()->allProductView()->emptyView();
    ASSERT_TRUE(empty && empty->emptyBtnAction);
    // Calls the button's action directly instead of clicking it, which is why it is first checked
    // to be set.
    empty->emptyBtnAction();
    EXPECT_FALSE(AllProductWinView::getTipWindow());
    EXPECT_EQ(count("8_13_2"), 2);
    // Still the single notice from the start of the test: closing an open chooser adds an event
    // but no notice.
    EXPECT_EQ(posted({NFCK_Shut_AllProductWinView}).size(), 1);
}

TEST_F(BalanceChooser, Pictures_ScreenshotOfTheCreditChooser)
{
    loadParameters();
    loadCatalogue();
    // Puts held positions on one product, so that the picture also has a row with a position
    // badge.
    hub().holdNums.insert("XAUUSD", 3);
    main.show();
    AllProductWinView::showCreditWindow("2500");
    // Lets layout and painting finish before the picture is taken.
    TestSupport::spin(50);
    TestSupport::saveScreenshot(&main, "trade_now_chooser");
    setFreeMargin("0");
    AllProductWinView::showWindow();
    TestSupport::spin(50);
    TestSupport::saveScreenshot(&main, "trade_now_chooser_empty");
}

} // namespace

namespace {

struct StateCase {
    const char* name;
    bool closedRecord;
    bool closeOnly;
    // Decides the state when no trading record is cached: the two NoRecord cases differ only in
    // this flag, 0 against 1.
    qint64 tradeFlag;
    qint64 positions;
    // Name of the expected mark image.
    const char* mark;   // "" for the position badge
    bool enabled;
};

// ProductsTest is already a test class, so only the parameter interface is added. TestWithParam
// would bring in the test base class a second time.
class BalanceRowState : public ProductsTest, public ::testing::WithParamInterface<StateCase> {
protected:
    void TearDown() override
    {
        // The close-only mark is set on shared state for one product, so it is taken back before
        // other tests use EURUSD.
        hub().setCloseOnly(false, "EURUSD");
        ProductsTest::TearDown();
    }
};

TEST_P(BalanceRowState, TheTradingStateEnablesOrDisablesBothTradeButtons)
{
    const StateCase& c = GetParam();
    if (c.closedRecord) hub().codeSysbolCache.insert("EURUSD", closedRecord("EURUSD"));
    // All the state is set before the row is bound, so that bindData finds it in place.
    hub().setCloseOnly(c.closeOnly, "EURUSD");
    if (c.positions) hub().holdNums.insert("EURUSD", c.positions);
    auto product = std::make_shared<QuotationMO>();
    product->code = "EURUSD";
    product->name = "EURUSD";
    product->tradeFlag = c.tradeFlag;
    ProductBalanceCell row(QRectF(0, 0, 420, ProductBalanceCell::cellH()));
    row.bindData(product);
    EXPECT_EQ(row.tradeEnabled(), c.enabled);
    // True when the string is not empty. An empty mark leads to the badge branch, which expects
    // the number of positions, 3 in the one such case.
    if (*c.mark) {
        EXPECT_TRUE(row.markShown());
        EXPECT_EQ(row.markImage(), QLatin1String(c.mark));
    } else {
        EXPECT_TRUE(row.badgeShown());
        EXPECT_EQ(row.badgeTitle(), QString::number(c.positions));
    }
    // A disabled row's buttons open nothing.
    WindowCenter::clearOpened();
    // Calls the method behind the buttons directly, so the method itself must refuse when the row
    // is disabled.
    row.pushNewOrderWin(true);
    EXPECT_EQ(WindowCenter::openedNames().contains("OrderWindow"), c.enabled);
}

// The last case combines a closed market with three positions and is still enabled: held positions
// outweigh the closed record. The names become parts of test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Rows, BalanceRowState, ::testing::Values(
    StateCase{"ClosedMarket", true, false, 1, 0, "LV_CanDeal00", false},
    StateCase{"CloseOnly", false, true, 1, 0, "LV_Lock", false},
    StateCase{"NoRecordNotTradable", false, false, 0, 0, "LV_CanDeal00", false},
    StateCase{"NoRecordTradable", false, false, 1, 0, "LV_CanDeal1", true},
    StateCase{"PositionsInAClosedMarket", true, false, 1, 3, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
