// The favourites list against the broker, and the held-products list.
#include "ProductsFixture.h"

#include "model/HoldMO.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/FavouriteView.h"
#include "products/HoldProductView.h"
#include "products/ProductCell.h"
#include "support/TestSupport.h"
#include "ui/LTTableView.h"

#include <gtest/gtest.h>

namespace {

// Sets no more than the two parts of the subscription key, which becomes "QORVEX|" and the code.
std::shared_ptr<QuotationMO> quote(const QString& code)
{
    auto p = std::make_shared<QuotationMO>();
    p->excode = "QORVEX";
    p->code = code;
    return p;
}

class Favourites : public ProductsTest {
protected:
    // Filters the notifications recorded so far, so the sizes checked in the tests are running
    // totals and not the number since the last check.
    QList<Notification> firstLoads() const
    {
        QList<Notification> out;
        for (const auto& n : NotificationCenter::defaultCenter().recorded())
            if (n.name == NFCK_FirstLoadingProducts) out << n;
        return out;
    }
    // The code of the product record an announcement carries ("" for none).
    static QString announcedCode(const Notification& n)
    {
        // A notification without a product converts to a null pointer, which is turned into the
        // empty string.
        const auto product = n.object.value<std::shared_ptr<QuotationMO>>();
        return product ? product->code : QString();
    }
};

TEST_F(Favourites, LoadAnnounceTheFirstOnceAndSubscribeEveryFavourite)
{
    // The login comes before the view, because without one the list sends no request.
    logInDemo();
    FavouriteView view;
    view.resize(278, 500);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return hub().favoriteProducts.size() == 2; }));
    EXPECT_EQ(hub().favoriteCodes, "EURUSD,XAUUSD,");
    EXPECT_EQ(hub().visibleOnlykeys_Fav, "QORVEX|EURUSD,QORVEX|XAUUSD,");
    ASSERT_EQ(firstLoads().size(), 1);
    // The record itself, so a chart can show it before the catalogue is in.
    EXPECT_EQ(announcedCode(firstLoads().first()), "EURUSD");
    // Compares pointers: the announcement must carry the very record held in the favourites, not
    // an equal copy.
    EXPECT_EQ(firstLoads().first().object.value<std::shared_ptr<QuotationMO>>(), hub().favoriteProducts.first());
    EXPECT_EQ(view.tableView()->numberOfRows(), 3) << "two favourites and the footer";
    EXPECT_TRUE(view.productFootCell(2));
    EXPECT_EQ(view.tableView()->heightOfRow(2), 90);

    // A selected product that is not a favourite is added; one whose key merely prefixes a
    // favourite's key ("QORVEX|EUR" in "QORVEX|EURUSD,") is added too.
    hub().selProductMO = quote("EUR");
    view.reqFavoriteList();
    // The reply is asynchronous, so the test waits for the new key to appear at the end.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return hub().visibleOnlykeys_Fav.endsWith("QORVEX|EUR,"); }));
    EXPECT_EQ(hub().visibleOnlykeys_Fav, "QORVEX|EURUSD,QORVEX|XAUUSD,QORVEX|EUR,");
    // EURUSD is already a favourite, so selecting it must drop the extra key and not list EURUSD
    // twice.
    hub().selProductMO = hub().favoriteProducts.first();
    view.reqFavoriteList();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !hub().visibleOnlykeys_Fav.contains("QORVEX|EUR,"); }));
    EXPECT_EQ(hub().visibleOnlykeys_Fav, "QORVEX|EURUSD,QORVEX|XAUUSD,");
    EXPECT_EQ(firstLoads().size(), 1) << "a second load announces nothing";

    // A login allows one more announcement, unlike the plain reload above, so the total rises to
    // two.
    NotificationCenter::defaultCenter().post(NFCK_Login);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return firstLoads().size() == 2; }));
}

TEST_F(Favourites, ANewFavouriteIsSubscribedAtOnce)
{
    logInDemo();
    hub().showProductIdx = 0;
    FavouriteView view;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return hub().favoriteProducts.size() == 2; }));
    // Either notification must lead to the same result. The checks follow the post without
    // waiting, so the keys have to be updated while the post is handled.
    for (const QString& name : {NFCK_AddFavorite, NFCK_UpdateFavorite}) {
        const QString code = name == NFCK_AddFavorite ? "USDJPY" : "GBPUSD";
        hub().favoriteList_Add(quote(code));
        NotificationCenter::defaultCenter().post(name);
        EXPECT_TRUE(hub().visibleOnlykeys_Fav.startsWith("QORVEX|" + code + ",")) << name.toStdString();
        EXPECT_TRUE(OnlykeyManager::sharedData().containsOnlykey(QString("QORVEX|" + code))) << name.toStdString();
        EXPECT_EQ(hub().favoriteProducts.first()->code, code) << "the new favourite is at the top";
    }
    // The last pass put GBPUSD at the top, so this removes GBPUSD.
    hub().favoriteList_Remove(hub().favoriteProducts.first());
    NotificationCenter::defaultCenter().post(NFCK_RemoveFavorite);
    EXPECT_FALSE(hub().visibleOnlykeys_Fav.contains("QORVEX|GBPUSD,"));
}

TEST_F(Favourites, NobodyLoggedInSendsNothingAndShowsTheEmptyRowAndFooter)
{
    FavouriteView view;
    view.setShowing(true);
    TestSupport::spin(50);
    EXPECT_EQ(requestsTo("api/quotation/favorite/list"), 0);
    // The empty row, 200 high, and the footer, 90 high.
    EXPECT_EQ(view.tableView()->numberOfRows(), 2);
    EXPECT_EQ(view.tableView()->heightOfRow(0), 200);
    EXPECT_EQ(view.tableView()->heightOfRow(1), 90);
}

TEST_F(Favourites, AnEmptyReplyAnnouncesWithNoProductAndOnlyTheFirstGroupCounts)
{
    FavouriteView view;
    // Hands the groups to the view directly, so this test needs neither a login nor a reply.
    view.configFavouritList({});
    ASSERT_EQ(firstLoads().size(), 1);
    EXPECT_FALSE(firstLoads().first().object.isValid());
    view.configFavouritList({group("one", 0, {{"C", 0}, {"D", 0}}), group("two", 0, {{"E", 1}})});
    EXPECT_EQ(hub().favoriteCodes, "C,D,");

    // Not tradable C, tradable D: the announcement carries D.
    view.needUpdateFristMO = true;
    view.configFavouritList({group("one", 0, {{"C", 0}, {"D", 1}})});
    EXPECT_EQ(announcedCode(firstLoads().last()), "D");
    view.needUpdateFristMO = true;
    view.configFavouritList({group("one", 0, {{"C", 0}, {"D", 0}})});
    // When no product can be traded, the choice falls back to the first one.
    EXPECT_EQ(announcedCode(firstLoads().last()), "C");
}

class HeldProducts : public ProductsTest {};

TEST_F(HeldProducts, OneRowPerHeldProductInPositionOrder)
{
    logInDemo();
    // Only these two have a cached quote. A held product without one gets no row, as XAUUSD shows
    // below.
    for (const char* code : {"EURUSD", "GBPUSD"}) hub().quoCache.insert(code, quote(code));
    HoldProductView view;
    view.resize(278, 400);
    view.show();
    view.setShowing(true);
    EXPECT_EQ(view.tableView()->numberOfRows(), 1) << "the empty row";
    EXPECT_EQ(view.tableView()->heightOfRow(0), 200);

    QList<std::shared_ptr<HoldMO>> holds;
    for (const char* code : {"EURUSD", "GBPUSD", "EURUSD", "XAUUSD"}) {  // XAUUSD is not in the quote cache
        auto h = std::make_shared<HoldMO>();
        h->code = code;
        holds << h;
    }
    // Four positions give two rows: the second EURUSD joins the first and XAUUSD is left out. The
    // list must rebuild itself, as the test asks for no reload.
    hub().config_holds(holds);
    ASSERT_EQ(view.tableView()->numberOfRows(), 2);
    QStringList shown;
    for (int row = 0; row < 2; ++row)
        if (auto* cell = qobject_cast<ProductCell*>(view.tableView()->rowViewAtRow(row))) shown << cell->mo->code;
    EXPECT_EQ(shown, (QStringList{"EURUSD", "GBPUSD"}));

    hub().selProductMO = hub().holdProducts.first();
    // This list answers the keyboard at 118, where the all-products list expects 102.
    hub().mouseLastClick = 118;
    view.keyUp(Qt::Key_Down);
    EXPECT_EQ(hub().selProductMO->code, "GBPUSD");
}

} // namespace
