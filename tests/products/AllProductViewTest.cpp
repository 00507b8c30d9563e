// The all-products list against the broker: catalogue, closed-last order, first selection, the tab
// strip and the visible-row subscription.
#include "ProductsFixture.h"

#include "foundation/WQLanguage.h"
#include "model/ExchangeMO.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/AllProductView.h"
#include "products/ProductCell.h"
#include "products/ProductSubHead.h"
#include "support/TestSupport.h"
#include "ui/LTTableView.h"

#include "support/QuoteFeedFixture.h"

#include "QuoteTcpFeed.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// Keeps the order of the list, so a comparison with the result checks the sorting as well as the
// content. The entries must not be null.
QStringList codes(const QList<std::shared_ptr<QuotationMO>>& list)
{
    QStringList out;
    for (const auto& p : list) out << p->code;
    return out;
}

class AllProducts : public ProductsTest {};

TEST_F(AllProducts, LoadsTheCatalogueClosedLastAndSelectsTheFirstTradableOnce)
{
    // EURUSD's market is closed now: it goes last in its group, and the first open product is chosen.
    hub().codeSysbolCache.insert("EURUSD", closedRecord("EURUSD"));
    // Built after the closed record is cached, so that the record is already there when the
    // catalogue arrives and is sorted.
    AllProductView view;
    view.resize(278, 500);
    // The catalogue comes from the broker asynchronously, so both the rows and the selection are
    // waited for.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view.datas.isEmpty() && hub().selProductMO; }));
    // Gives an unwanted second selection time to show up, which is what makes the count of one
    // below meaningful.
    TestSupport::spin(50);
    // The first five rows are the Forex group with EURUSD moved to its end; XAUUSD already belongs
    // to the next group. Closed products therefore sink within their group, not to the end of the
    // whole list.
    EXPECT_EQ(codes(view.datas).mid(0, 6), (QStringList{"GBPUSD", "USDJPY", "AUDUSD", "USDX", "EURUSD", "XAUUSD"}));
    EXPECT_EQ(view.subTitles, (QStringList{"All", "Forex", "Metals", "Energy", "Crypto", "US stocks"}));
    EXPECT_EQ(hub().selProductMO->code, "GBPUSD");
    EXPECT_EQ(posted({NFCK_ChangeProductMO}).size(), 1);
    ASSERT_TRUE(hub().quoCache.value("XAUUSD"));
    EXPECT_EQ(hub().quoCache.value("XAUUSD")->code, "XAUUSD");
    EXPECT_EQ(hub().typeNameCache.value("BTCUSD"), "Crypto");
    // Keys have the form excode|code, and each one is followed by a comma, the last included.
    EXPECT_EQ(hub().stockOnlykeys, "QORVEX|AAPL,QORVEX|TSLA,");
    EXPECT_EQ(hub().products.size(), 12);

    // A login with a product selected posts no selection; the cached catalogue is not asked again.
    const int asked = requestsTo("api/quotation/symbol/list");
    NotificationCenter::defaultCenter().post(NFCK_Login);
    TestSupport::spin(50);
    EXPECT_EQ(posted({NFCK_ChangeProductMO}).size(), 1);
    EXPECT_EQ(requestsTo("api/quotation/symbol/list"), asked);

    // Tab indexes leave out the "All" title: index 0 is Forex, so 1 is Metals, although "Metals"
    // stands at position 2 in subTitles.
    view.subHead()->selIdx(1);
    EXPECT_EQ(codes(view.datas), QStringList{"XAUUSD"});
    view.nfc_changeProductSelectType(QString("3"));  // 3 means type 4
    EXPECT_EQ(view.subIdx, 3);
    view.nfc_changeProductSelectType(QString("9"));  // no such type: past the groups, no rows
    // The five groups have indexes 0 to 4, so an unknown type lands on 5, one past the last.
    EXPECT_EQ(view.subIdx, 5);
    EXPECT_TRUE(view.datas.isEmpty());
    EXPECT_EQ(view.tableView()->numberOfRows(), 1) << "the empty row";
    // An empty type is ignored and leaves the index where the previous call put it.
    view.nfc_changeProductSelectType(QString());
    EXPECT_EQ(view.subIdx, 5);
}

TEST_F(AllProducts, TwentyExchangeTabsWrapAndTheTableStartsBelowTheLastRow)
{
    ProductSubHead head(QRectF(0, 0, 278, 30));
    QStringList titles{"All"};
    for (int i = 0; i < 20; ++i) titles << QStringLiteral("Exchange %1").arg(i);
    head.configDatas(titles);
    double lastY = 0;
    for (const QRectF& r : head.tabFrames()) {
        // The 6 stands on both sides, so this asks that the right edge of a tab stays within vw.
        // The 0.001 absorbs rounding in the summed floating-point widths.
        EXPECT_LE(r.x() + 6 + r.width(), head.vw + 6 + 0.001);
        EXPECT_EQ(r.height(), 24);
        // After the loop this holds the row of the last tab, which relies on the frames being in
        // layout order.
        lastY = r.y();
    }
    EXPECT_GT(lastY, 6) << "the tabs wrap onto more rows";
    // The header ends 30 below the top of the last row: the tab height of 24 and 6 more.
    EXPECT_EQ(head.vh, lastY + 30);
    EXPECT_EQ(head.idx(), -1) << "the first build selects all exchanges";

    AllProductView view;
    view.resize(278, 600);
    QVariantList list;
    for (int i = 0; i < 20; ++i) list << group(QStringLiteral("Exchange %1").arg(i), 1, {{QStringLiteral("P%1").arg(i), 1}});
    view.configCodeList(list, false);
    EXPECT_EQ(view.tableView()->y(), int(view.subHead()->vh));
    // A single row at y 6 would give 6 + 30 = 36, so a larger value shows that the tabs wrapped
    // here too.
    EXPECT_GT(view.subHead()->vh, 36);
}

TEST_F(AllProducts, KeyboardMovesWithinTheShownExchangeAndClampsAtTheEnds)
{
    AllProductView view;
    view.configCodeList({group("A", 1, {{"A1", 1}, {"A2", 1}, {"A3", 1}})}, false);
    hub().selProductMO = view.datas.at(0);
    // The list answers the keyboard only while this shared value is 102; with 101 below the same
    // key changes nothing.
    hub().mouseLastClick = 102;
    view.keyUp(Qt::Key_Up);
    EXPECT_EQ(hub().selProductMO->code, "A1");
    view.keyUp(Qt::Key_Down);
    EXPECT_EQ(hub().selProductMO->code, "A2");
    hub().mouseLastClick = 101;  // another list took the last click
    view.keyUp(Qt::Key_Down);
    EXPECT_EQ(hub().selProductMO->code, "A2");
    // With 2 the list takes the next and previous commands; with 0, set further down,
    // changeProductLess leaves A3 selected.
    hub().showProductIdx = 2;
    view.changeProductGreater();
    view.changeProductGreater();
    EXPECT_EQ(hub().selProductMO->code, "A3");
    // Four accepted moves: up held at A1, down to A2, on to A3, and once more held at A3. The key
    // press made under 101 and the command made under 0 are not among them.
    EXPECT_EQ(posted({NFCK_ChangeProductMO}).size(), 4) << "the clamped move still announces";
    hub().showProductIdx = 0;
    view.changeProductLess();
    EXPECT_EQ(hub().selProductMO->code, "A3");
}

class VisibleRows : public ProductsTest {};

TEST_F(VisibleRows, SubscribesTheRowsOnScreenPlusOne)
{
    AllProductView view;
    QList<std::pair<QString, int>> list;
    for (int i = 0; i < 12; ++i) list.append({QStringLiteral("P%1").arg(i), 1});
    view.configCodeList({group("A", 1, list)}, false);
    struct Case {
        double y, h;
        const char* keys;
    };
    // Rows are 48 high. For y 100 and height 300 the first row is 100 / 48 = 2 and the count is
    // ceil(300 / 48) + 1 = 8, giving P2 to P9. For y 400 the first is 8 and only four rows remain.
    // The order matters: the last case expects the keys left by the one before it.
    const Case cases[] = {
        {100, 300, "QORVEX|P2,QORVEX|P3,QORVEX|P4,QORVEX|P5,QORVEX|P6,QORVEX|P7,QORVEX|P8,QORVEX|P9,"},
        {400, 300, "QORVEX|P8,QORVEX|P9,QORVEX|P10,QORVEX|P11,"},  // near the end only the remaining rows
        {1000, 300, "QORVEX|P8,QORVEX|P9,QORVEX|P10,QORVEX|P11,"}, // past the end nothing changes
    };
    for (const Case& c : cases) {
        view.getVisibleCells(c.y, c.h);
        EXPECT_EQ(LTPublicData::sharedData().visibleOnlykeys, QString::fromLatin1(c.keys)) << c.y;
    }
}

// Live: the broker's quote feed, the manual clock and real rows.
class LiveRows : public QuoteFeedTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the steps after it use the peer. The tests start
        // only once the feed has one authenticated connection, so subscriptions have somewhere to
        // go.
        QuoteFeedTest::SetUp();
        resetProductState();
        useTransports({tcpEntry()});
        ASSERT_TRUE(waitFor([&] { return peer.quoteTcp().authenticatedCount() == 1; }));
    }
    void TearDown() override
    {
        // Product state is reset while the base fixture still stands, in the reverse order of the
        // set-up.
        resetProductState();
        QuoteFeedTest::TearDown();
    }
    // Counts the subscription messages that reached the broker's side, not the calls made by the
    // client.
    int rtcSent() { return int(peer.quoteTcp().receivedOfType("rtc").size()); }
};

TEST_F(LiveRows, ABurstOfScrollingSendsOneSubscriptionHalfASecondAfterTheLast)
{
    LTPublicData::sharedData().showProductIdx = 2;
    AllProductView view;
    view.resize(278, 36 + 33 + 200);
    view.setShowing(true);
    ASSERT_TRUE(waitFor([&] { return view.datas.size() == 12; }));
    // Time here moves only when the test advances the clock. This lets the first subscription go
    // out before the count below is taken as the starting point.
    Clock::advanceSeconds(1);
    ASSERT_TRUE(waitFor([&] { return !peer.quoteTcp().subscribedKeys().isEmpty(); }));
    TestSupport::spin(50);
    const int before = rtcSent();

    auto* bar = view.tableView()->verticalScrollBar();
    // A scroll bar limits its value to its maximum, so a shorter range would make the later scroll
    // positions untrue.
    ASSERT_GE(bar->maximum(), 100);
    // The scrolls are 100 ms apart, less than the half second of delay, so each one must restart
    // the wait instead of sending.
    for (int y : {40, 60, 80, 100}) {
        bar->setValue(y);
        Clock::advance(100);
    }
    EXPECT_TRUE(view.subscriptionPending());
    Clock::advance(300);  // 0.4 s after the last scroll
    TestSupport::spin(50);
    EXPECT_EQ(rtcSent(), before);
    // 100 + 300 + 150 = 550 ms have now passed since the last scroll, just beyond the delay.
    Clock::advance(150);
    const double h = view.tableView()->viewport()->height();
    QStringList expected;
    const int first = 100 / 48;
    // The same rule as for the visible rows above, limited to the rows left after the first. A
    // viewport 200 high would give ceil(200 / 48) + 1 = 6 rows, starting at index 2.
    const int n = std::min<int>(int(std::ceil(h / 48)) + 1, 12 - first);
    for (int i = first; i < first + n; ++i) expected << view.datas.at(i)->onlyKey();
    EXPECT_EQ(LTPublicData::sharedData().visibleOnlykeys, expected.join(u',') + u',');
    ASSERT_TRUE(waitFor([&] { return rtcSent() == before + 1; }));
    // Waits again so that a second, surplus message would be counted.
    TestSupport::spin(50);
    EXPECT_EQ(rtcSent(), before + 1);
    for (const QString& key : expected) EXPECT_TRUE(peer.quoteTcp().subscribedKeys().contains(key)) << key.toStdString();
}

TEST_F(LiveRows, AQuoteUpdatesOnlyTheRowsOfItsProduct)
{
    // Makes a separate record on each call, so the two EURUSD rows share no object and can change
    // only through the feed. The "0" price shows later which rows were left alone.
    auto mo = [](const QString& code) {
        auto p = std::make_shared<QuotationMO>();
        p->excode = "QORVEX";
        p->code = code;
        p->sell = "0";
        return p;
    };
    ProductCell eur{QRectF(0, 0, 278, 48)}, gbp{QRectF(0, 0, 278, 48)}, hiddenEur{QRectF(0, 0, 278, 48)};
    eur.bindData(mo("EURUSD"));
    gbp.bindData(mo("GBPUSD"));
    hiddenEur.bindData(mo("EURUSD"));
    eur.setShowing(true);
    gbp.setShowing(true);
    // No list is involved here, so the subscription is made by hand.
    OnlykeyManager::insertRTC("QORVEX|EURUSD,");
    ASSERT_TRUE(waitFor([&] { return peer.quoteTcp().subscribedKeys() == QStringList{"QORVEX|EURUSD"}; }));
    peer.quoteTcp().pushQuotes(3);
    ASSERT_TRUE(waitFor([&] { return delivered.size() == 3; }));
    // Compared with the last of the three quotes, since each new one replaces the text. The bid
    // text shows sell and the ask text shows buy.
    EXPECT_EQ(eur.bidText(), delivered.last()->sell);
    EXPECT_EQ(eur.askText(), delivered.last()->buy);
    EXPECT_EQ(gbp.bidText(), "0");
    EXPECT_EQ(hiddenEur.bidText(), "0") << "a row of a hidden list takes no quotes";
}

} // namespace

namespace {

class StockGroups : public ProductsTest {};

TEST_F(StockGroups, SplitBySubTypeInOrderOfFirstAppearanceLeavingOutProductsWithoutDetails)
{
    QVariantList list;
    // S1 has sub-type 2 and comes first, so the group for 2 must precede the group for 1; sorting
    // by number would turn them round.
    for (const auto& [code, subType] : QList<std::pair<QString, int>>{{"S1", 2}, {"S2", 1}, {"S3", 2}, {"S4", 1}})
        list << QVariantMap{{"code", code}, {"excode", "QORVEX"}, {"subType", subType}};
    const auto groups = ExchangeMO::objsWithList(QVariantList{QVariantMap{{"exchangeName", "Stocks"}, {"excode", "QORVEX"}, {"type", 6}, {"codeList", list}}});
    // Only three of the four products get details. S4 has none and must drop out of the split.
    for (const char* code : {"S1", "S2", "S3"}) hub().pmoCache.insert(code, std::make_shared<ProductInfoMO>());
    const auto split = groups.first()->subStockArr();
    ASSERT_EQ(split.size(), 2);
    EXPECT_EQ(split.at(0)->exchangeName, WQLanguage::ltLocalizedStr("LSK_2_200"));
    EXPECT_EQ(split.at(0)->stockSubType, 2);
    EXPECT_EQ(codes(split.at(0)->codeList), (QStringList{"S1", "S3"}));
    EXPECT_EQ(split.at(1)->exchangeName, WQLanguage::ltLocalizedStr("LSK_3_238"));
    EXPECT_EQ(codes(split.at(1)->codeList), QStringList{"S2"}) << "S4 has no product details";
    EXPECT_EQ(split.at(1)->type, 6);
    EXPECT_TRUE(ExchangeMO().subStockArr().isEmpty()) << "not a stock group";
    // Removes the bare records again, so that they do not stay behind in the shared cache.
    hub().pmoCache.clear();
}

} // namespace
