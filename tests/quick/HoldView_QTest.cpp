// The quick open-orders table against the simulated broker: the account in use, the counts per
// product, the filters, the quote keys, one request at a time with one more after it, and replies
// from another session.
#include "support/NetFixture.h"
#include "support/TestSupport.h"
#include "ApiServer.h"
#include "PeerMarket.h"
#include "PeerTrading.h"
#include "model/HoldMO.h"
#include "model/ProductMO.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/HoldCell_Q.h"
#include "quick/HoldView_Q.h"
#include "quick/QPublicData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kHoldViewQUser = QStringLiteral("u-quick-holds");
const QString kHoldViewQToken = QStringLiteral("tok-quick-holds");
const QString kHolds = QStringLiteral("api/option/hold/list");

// Builds one order as the server sends it. excode is fixed, so the quote keys expected below all
// begin with QORVEX. An order may come without a contract and is then counted under its code.
QVariantMap holdViewQOrder(const char* id, const char* contract, int buyType, int isTest, const char* code = "")
{
    return {{"id", id}, {"contract", contract}, {"buyType", buyType}, {"isTest", isTest}, {"code", code}, {"excode", "QORVEX"}};
}

// The view is built after the login and destroyed before the shared QPublicData is reset, so it
// never outlives the state it writes its lists and counts to.
class QuickHolds : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        QPublicData::sharedData().resetForTests();
        peer.trading().addUser(kHoldViewQUser, kHoldViewQToken);
        logIn(kHoldViewQUser, kHoldViewQToken);
        view = std::make_unique<HoldView_Q>();
        view->configFrame(QRectF(0, 0, 800, 300));
    }
    void TearDown() override
    {
        view.reset();
        QPublicData::sharedData().resetForTests();
        NetTest::TearDown();
    }
    // Requests whose replies are held back count too, so this tells how many were sent, not how
    // many were answered.
    int count() { return int(peer.api().requestsTo(kHolds).size()); }
    // Places the order through RequestCenter, without the panel. A failed assert here leaves only
    // this helper; the test goes on.
    void place(const char* contract, const char* type, bool demo)
    {
        ASSERT_TRUE(completion([=](LTResponseBlock f) {
            RequestCenter::reqOptionCreateOrder({{"contract", contract}, {"type", type}, {"simulation", demo ? "1" : "0"}, {"amount", "10"}}, f);
        }).success());
    }
    std::unique_ptr<HoldView_Q> view;
};

TEST_F(QuickHolds, OnlyTheAccountInUseIsShownAndCounted)
{
    const QVariantList orders{holdViewQOrder("1", "A", 2, 0), holdViewQOrder("2", "B", 1, 1), holdViewQOrder("3", "A", 1, 0), holdViewQOrder("4", "", 2, 0, "C")};
    struct Case { uint account; QStringList ids; QHash<QString, qint64> nums; };
    // Orders 1, 3 and 4 have isTest 0 and belong to account 0: A is counted twice, and order 4,
    // with an empty contract, under its code C. Order 2 alone is left for account 1.
    const Case cases[] = {
        {0, {"1", "3", "4"}, {{"A", 2}, {"C", 1}}},
        {1, {"2"}, {{"B", 1}}},
    };
    for (const Case& c : cases) {
        QPublicData::sharedData().accountMenuType = c.account;
        view->configHoldList(orders);
        QStringList ids;
        for (const auto& h : view->list()) ids << h->ID;
        EXPECT_EQ(ids, c.ids) << c.account;
        EXPECT_EQ(QPublicData::sharedData().holdNums_Q, c.nums) << c.account;
        EXPECT_EQ(QPublicData::sharedData().holds_Q.size(), c.ids.size());
        // holdsAll_Q keeps the orders of both accounts, whichever is in use.
        EXPECT_EQ(QPublicData::sharedData().holdsAll_Q.size(), 4);
    }
}

TEST_F(QuickHolds, FiltersByProductAndDirection)
{
    const QVariantList orders{holdViewQOrder("1", "A", 2, 0), holdViewQOrder("2", "B", 1, 0), holdViewQOrder("3", "A", 1, 0), holdViewQOrder("4", "B", 7, 0)};
    view->configHoldList(orders);
    struct Case { qint64 p; const char* name; qint64 d; QStringList ids; };
    // Product position 0 means all products. buyType 7 passes the filter for direction 2, so that
    // direction gives orders 1 and 4. A direction no order has, such as 5, gives an empty list and
    // does not fall back to all.
    const Case cases[] = {
        {0, "", 0, {"1", "2", "3", "4"}},
        {0, "", 1, {"2", "3"}},
        {0, "", 2, {"1", "4"}},
        {1, "A", 0, {"1", "3"}},
        {2, "B", 2, {"4"}},
        {0, "", 5, {}},
    };
    for (const Case& c : cases) {
        // The last field picks the filter: 0 for the product, 1 for the direction. Both are set in
        // each case, so nothing of the case before remains.
        view->changeRecord_Sel({c.p, c.name, 0, 0});
        view->changeRecord_Sel({c.d, {}, 0, 1});
        QStringList ids;
        for (const auto& h : view->list()) ids << h->ID;
        EXPECT_EQ(ids, c.ids) << c.p << "/" << c.d;
    }
}

TEST_F(QuickHolds, FocusOnAProductWithoutOrdersShowsNone)
{
    view->configHoldList({holdViewQOrder("1", "A", 2, 0), holdViewQOrder("2", "B", 1, 0)});
    auto product = std::make_shared<ProductMO>();
    product->contract = "B";
    view->focusProduct(product);
    ASSERT_EQ(view->list().size(), 1);
    // Position 0 is the entry for all products, so A is 1 and B is 2.
    EXPECT_EQ(view->mo0().idx, 2);
    product->contract = "Z";
    view->focusProduct(product);
    EXPECT_TRUE(view->list().isEmpty()) << "a button naming Z never shows all products";
    // Position 0 would mean all products, so a product without orders needs a value of its own,
    // -1.
    EXPECT_EQ(view->mo0().idx, -1);
}

TEST_F(QuickHolds, HeldKeysAreSubscribedOnceEach)
{
    view->showView(true);
    // Three orders share one key, which is listed once. EUR is also the beginning of EURUSD, so a
    // plain text search for its key would find it in the longer one and leave it out.
    view->configHoldList({holdViewQOrder("1", "EURUSD", 2, 0, "EURUSD"), holdViewQOrder("2", "EURUSD", 1, 0, "EURUSD"),
                          holdViewQOrder("3", "EURUSD", 1, 0, "EURUSD"), holdViewQOrder("4", "EUR", 1, 0, "EUR")});
    EXPECT_EQ(QPublicData::sharedData().onlykeys_hold, "QORVEX|EURUSD,QORVEX|EUR,");
}

TEST_F(QuickHolds, AReloadDuringARequestGivesOneMore)
{
    place("EURUSD", "2", false);
    peer.api().holdPath(kHolds, true);
    view->reqHoldList();
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 1; }));
    // An order is placed while the list is being fetched.
    place("XAUUSD", "1", false);
    // Two reload posts during one running request are merged into a single request after it.
    NotificationCenter::defaultCenter().post(NFCK_ReloadHoldList_Q);
    NotificationCenter::defaultCenter().post(NFCK_ReloadHoldList_Q);
    TestSupport::spin(50);
    EXPECT_EQ(count(), 1) << "nothing is sent while one request runs";
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return count() == 2 && peer.api().heldCount() == 1; }));
    peer.api().holdPath(kHolds, false);
    // Release positions count on over the test: the second request is position 1, although it is
    // the only one waiting.
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return view->holdList().size() == 2; }));
    // Gives a third request time to show itself before the final count.
    TestSupport::spin(50);
    EXPECT_EQ(count(), 2);
}

TEST_F(QuickHolds, RepliesFromBeforeALogoutAreDropped)
{
    place("EURUSD", "2", false);
    peer.api().holdPath(kHolds, true);
    view->reqHoldList();
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 1; }));
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    logOut();
    const QString other = QStringLiteral("u-quick-holds-2");
    peer.trading().addUser(other, "tok-2");
    logIn(other, "tok-2");
    // The reply is let go only after the second user is logged in, so it arrives in a session it
    // was not asked for.
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(100);
    EXPECT_TRUE(view->holdList().isEmpty());
    EXPECT_TRUE(QPublicData::sharedData().holdsAll_Q.isEmpty()) << "the first user's orders never reach the second";
    // A busy mark left over from the dropped reply would hold back the next load.
    EXPECT_FALSE(view->isReq());
    peer.api().holdPath(kHolds, false);
}

TEST_F(QuickHolds, RowWidthAndScroller)
{
    // The rows' least width, grown where a column's title or its account kind's name needs more.
    EXPECT_GE(view->tipCellW(), 1223);
    // The frame is 800 wide here, so the rows keep their own width; at 1400 they stretch to the
    // frame.
    EXPECT_EQ(view->tipCellW(), HoldCell_Q::rowW());
    view->configFrame(QRectF(0, 0, 1400, 286));
    EXPECT_EQ(view->tipCellW(), 1400);
    QVariantList orders;
    // The temporary byte array lives to the end of the statement, long enough for its text to be
    // put into the order.
    for (int i = 0; i < 10; ++i) orders << holdViewQOrder(QByteArray::number(i).constData(), "A", 2, 0);
    view->configHoldList(orders);
    EXPECT_TRUE(view->needsVerticalScroller());
    // In a height of 286 eight rows fit and ten do not.
    view->configHoldList(orders.mid(0, 8));
    EXPECT_FALSE(view->needsVerticalScroller());
}

} // namespace
