// Favourites, the symbol list, the order panel's product menu, the parameter cache and the
// close-only flags of the hub, against the broker where requests flow.
#include "support/HubFixture.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include "PeerAccount.h"
#include "PeerMarket.h"
#include "support/TestSupport.h"

namespace {

// Builds a quote record with just a code and a trade flag. The default flag of 1 makes it
// tradable; OrderMenuNeighboursWrapAtBothEnds passes 0 to get one that the order menu must leave
// out.
std::shared_ptr<QuotationMO> hubProductsProduct(const char* code, qint8 tradeFlag = 1)
{
    auto q = std::make_shared<QuotationMO>();
    q->code = QLatin1String(code);
    q->tradeFlag = tradeFlag;
    return q;
}

class HubProducts : public HubTest {
protected:
    // Reads the product list from the latest favourites upload. A missing parameter and an empty
    // one both come back as an empty string, so a test that expects an emptied list must also
    // check that the parameter was there.
    QString favouritesSent()
    {
        return lastParams(peer, QStringLiteral("api/quotation/favorite/update")).value(QStringLiteral("products")).toString();
    }
};

TEST_F(HubProducts, FavouriteChangesUploadTheListAndRemovingTheLastOneClearsItOnTheServer)
{
    logInDemo();
    const auto eur = hubProductsProduct("EURUSD"), gold = hubProductsProduct("XAUUSD");
    // The favourites live in two forms, the record list and a code string with a comma after each
    // code. Both are set here so that they agree before the first change.
    hub().setFavoriteProducts({gold});
    hub().favoriteCodes = QStringLiteral("XAUUSD,");
    EXPECT_EQ(hub().favoriteMos.size(), 1);

    // A new favourite goes to the front, so XAUUSD becomes EURUSD,XAUUSD. The upload joins the
    // codes without a closing comma, while favoriteCodes keeps one.
    hub().favoriteList_Add(eur);
    ASSERT_TRUE(waitForPath(QStringLiteral("api/quotation/favorite/update"), 1));
    EXPECT_EQ(favouritesSent(), QStringLiteral("EURUSD,XAUUSD"));
    EXPECT_EQ(hub().favoriteCodes, QStringLiteral("EURUSD,XAUUSD,"));

    hub().favoriteList_Add(eur);  // already a favourite: nothing moves, nothing is sent
    hub().favoriteList_Top(gold);
    ASSERT_TRUE(waitForPath(QStringLiteral("api/quotation/favorite/update"), 2));
    EXPECT_EQ(favouritesSent(), QStringLiteral("XAUUSD,EURUSD"));

    hub().favoriteList_Remove(gold);
    hub().favoriteList_Remove(eur);
    ASSERT_TRUE(waitForPath(QStringLiteral("api/quotation/favorite/update"), 4));
    // One add, one move to the top and two removals make four uploads. A fifth would mean that
    // adding EURUSD a second time had sent the list again.
    EXPECT_EQ(requestsTo(QStringLiteral("api/quotation/favorite/update")), 4);
    // The parameter must be present even when the list is empty; favouritesSent() alone could not
    // tell an empty value from an absent one.
    EXPECT_TRUE(lastParams(peer, QStringLiteral("api/quotation/favorite/update")).contains(QStringLiteral("products")));
    EXPECT_EQ(favouritesSent(), QStringLiteral(""));
    EXPECT_TRUE(hub().favoriteCodes.isEmpty());

    // Reads the favourites back from the broker, since the uploads seen so far show what was sent
    // but not what was stored.
    const LTResponse list = completion([](LTResponseBlock done) { RequestCenter::reqFavoriteList(done); });
    ASSERT_TRUE(list.success());
    EXPECT_TRUE(list.resArr().first().toMap().value(QStringLiteral("codeList")).toList().isEmpty())
        << "the server no longer has the removed favourites";
}

// Every upload carries the whole list, and two in flight may reach the server in either order (the
// broker here answers the newest first): one goes at a time, so the server keeps the last change.
TEST_F(HubProducts, FavouriteUploadsGoOneAtATimeSoTheServerKeepsTheLastChange)
{
    const QString update = QStringLiteral("api/quotation/favorite/update");
    logInDemo();
    const auto eur = hubProductsProduct("EURUSD"), gold = hubProductsProduct("XAUUSD");
    hub().setFavoriteProducts({eur, gold});
    hub().favoriteCodes = QStringLiteral("EURUSD,XAUUSD,");
    // With this path held, an upload stays unfinished until the test releases it, which gives a
    // second one the chance to overtake.
    peer.api().holdPath(update, true);
    int finished = 0;
    // A success adds 1 and a failure adds 100, so the total is 2 only when both changes succeeded.
    // One failure gives at least 100, which ends the loop below and fails the check after it.
    hub().favoriteList_Remove(gold, [&finished](const LTResponse& r) { finished += r.success() ? 1 : 100; });
    hub().favoriteList_Remove(eur, [&finished](const LTResponse& r) { finished += r.success() ? 1 : 100; });
    EXPECT_TRUE(hub().favoriteCodes.isEmpty()) << "the list changes at once, before any upload ends";
    ASSERT_TRUE(waitForPath(update, 1));
    // A second upload sent now would be held too; give it the time loopback takes many times over.
    TestSupport::waitUntil([this] { return peer.api().heldCount() > 1; }, 1000);
    // The result of the wait above is ignored because running out of time is the good outcome
    // there; this count is the real check.
    EXPECT_EQ(peer.api().heldCount(), 1) << "a second upload went out while the first was under way";
    // The second upload appears only after the first has ended, so the uploads have to be released
    // in rounds. Each round waits for a held one or for both callbacks to be done.
    while (finished < 2) {
        ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() > 0 || finished >= 2; }));
        // Counts down so that the highest held index, the newest upload, is released first, and
        // stops at the first index that releases something.
        for (int i = 255; i >= 0; --i)
            if (peer.api().releaseHeld(i)) break;
        TestSupport::spin(0);
    }
    EXPECT_EQ(finished, 2) << "each change heard back once, with success";
    peer.api().holdPath(update, false);
    EXPECT_EQ(requestsTo(update), 2);
    EXPECT_EQ(favouritesSent(), QStringLiteral(""));
    const LTResponse list = completion([](LTResponseBlock done) { RequestCenter::reqFavoriteList(done); });
    ASSERT_TRUE(list.success());
    EXPECT_TRUE(list.resArr().first().toMap().value(QStringLiteral("codeList")).toList().isEmpty())
        << "an older list overwrote the last change on the server";
}

TEST_F(HubProducts, SymbolListIsStoredAndSortedWithFavouritesFirst)
{
    logInDemo();
    // These favourites are deliberately not in alphabetical order: the sorted list has to follow
    // the order in this string, XAUUSD and then GBPUSD.
    hub().favoriteCodes = QStringLiteral("XAUUSD,GBPUSD,");
    const LTResponse r = completion([this](LTResponseBlock done) { hub().reqProductSysbolList(done); });
    ASSERT_TRUE(r.success());
    // The raw list must also reach the user defaults, because the reload at the end of this test
    // reads it from there.
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("productCodeMOListKey")).toList().size(), peer.market().products().size());
    ASSERT_EQ(hub().codeSysbols.size(), peer.market().products().size());
    EXPECT_EQ(hub().codeSysbols.first()->code, QStringLiteral("EURUSD")) << "server order";
    QStringList sorted;
    for (const auto& mo : hub().codeSortSysbols) sorted << mo->code;
    QStringList expected{"XAUUSD", "GBPUSD"};   // the favourites, then the rest in server order
    for (const auto& p : peer.market().products())
        if (!expected.contains(p.code)) expected << p.code;
    EXPECT_EQ(sorted, expected);
    EXPECT_TRUE(hub().codeMoWitCode(QStringLiteral("USDJPY")));

    // A fresh hub finds the stored list before any request returns.
    hub().codeSysbols.clear();
    // Both the list and the lookup cache are emptied, so whatever the hub holds after init() was
    // put there by init(). The size is checked without waiting for any reply.
    hub().codeSysbolCache.clear();
    hub().init();
    EXPECT_EQ(hub().codeSysbols.size(), peer.market().products().size());
}

TEST_F(HubProducts, SymbolRequestWhileLoggedOutIsRefusedAndStillCompletes)
{
    // No login comes first here. The completion still has to run with the refusal code, or a
    // caller waiting on it would never hear back.
    const LTResponse r = completion([this](LTResponseBlock done) { hub().reqProductSysbolList(done); });
    EXPECT_EQ(r.code(), LTResponse::kRefusedCode);
    // No request reaches the broker, so the refusal is made on the client side.
    EXPECT_EQ(requestsTo(QStringLiteral("api/quotation/trade/symbols")), 0);
}

TEST_F(HubProducts, DuplicateSymbolCodesKeepTheLaterRecordInTheCache)
{
    // The list keeps both records, while the cache has one slot per code and the later record
    // overwrites the earlier one: size 2, but the lookup gives "second".
    hub().configProductCodeMoList({QVariantMap{{"code", "EURUSD"}, {"name", "first"}}, QVariantMap{{"code", "EURUSD"}, {"name", "second"}}});
    EXPECT_EQ(hub().codeSysbols.size(), 2);
    EXPECT_EQ(hub().codeMoWitCode(QStringLiteral("EURUSD"))->name, QStringLiteral("second"));
}

// One step through the order menu: the code to start from, the direction, and the code that must
// come out.
struct NeighbourCase {
    const char* code;
    bool forward;
    const char* expected;
};

TEST_F(HubProducts, OrderMenuNeighboursWrapAtBothEnds)
{
    hub().setProducts({hubProductsProduct("EURUSD"), hubProductsProduct("EUR"), hubProductsProduct("GBPUSD", 0), hubProductsProduct("XAUUSD"), hubProductsProduct("USDJPY")});
    hub().favoriteCodes = QStringLiteral("USDJPY,");
    EXPECT_EQ(hub().orderCodes(), (QStringList{"USDJPY", "EURUSD", "EUR", "XAUUSD"}))
        << "favourites first, untradable left out, and a code inside a favourite's code is not a favourite";
    // The menu is USDJPY, EURUSD, EUR, XAUUSD. Forward from index 3 wraps to 0 and backward from 0
    // wraps to 3. An unknown code is treated as if it stood first, so forward from NOPE gives
    // index 1, EURUSD.
    const NeighbourCase cases[] = {
        {"XAUUSD", true, "USDJPY"}, {"USDJPY", false, "XAUUSD"}, {"NOPE", true, "EURUSD"}, {"EURUSD", false, "USDJPY"},
    };
    for (const auto& c : cases) EXPECT_EQ(hub().orderCodes(QLatin1String(c.code), c.forward), QLatin1String(c.expected)) << c.code;
    hub().setProducts({});
    hub().favoriteCodes.clear();
    // With no products there is no neighbour, and the answer must be a null string; isNull() is
    // stricter than isEmpty() and would reject an empty but non-null one.
    EXPECT_TRUE(hub().orderCodes(QStringLiteral("EURUSD"), true).isNull());
}

TEST_F(HubProducts, UnknownCodesAreTradableOpenAndWithoutHours)
{
    EXPECT_TRUE(hub().productCanDealWithCode(QStringLiteral("NOPE")));
    EXPECT_FALSE(hub().isClosedWitCode(QStringLiteral("NOPE")));
    EXPECT_EQ(hub().tradeTime(QStringLiteral("NOPE")), QStringLiteral(""));
    EXPECT_FALSE(hub().closeOnly_code(QStringLiteral("NOPE")));
    hub().favoriteCodes = QStringLiteral("EURUSD,");
    EXPECT_EQ(hub().favoriteCodesToArray(), QStringList{QStringLiteral("EURUSD")});
    // EUR is part of the text "EURUSD," but is not one of its codes, so membership has to compare
    // whole codes and not search for a substring.
    EXPECT_FALSE(hub().isFavoriteWithCode(QStringLiteral("EUR")));
}

TEST_F(HubProducts, ParameterCacheStoresUnderTheRecordsOwnCodeAndTheLanguageChainFetchesOneAtATime)
{
    // An empty code asks for the parameters of every product, which fills the cache with one entry
    // per product of the broker's market.
    completion([this](LTResponseBlock done) { hub().reqProductInfoWithCode(QString(), done); });
    EXPECT_EQ(hub().pmoCache.size(), peer.market().products().size());
    ASSERT_TRUE(hub().pmoCache.value(QStringLiteral("XAUUSD")));

    // The broker answers another product than the one asked for: it is filed under its own code.
    peer.api().route(QStringLiteral("api/trade/product/list"), [](const ApiCall&) {
        return ApiReply::ok(QJsonArray{QJsonObject{{"code", "GBPUSD"}, {"name", "renamed"}}, QJsonObject{{"code", "XAUUSD"}}});
    });
    completion([this](LTResponseBlock done) { hub().reqProductInfoWithCode(QStringLiteral("EURUSD"), done); });
    EXPECT_EQ(hub().pmoCache.value(QStringLiteral("GBPUSD"))->name, QStringLiteral("renamed"));

    // Refetch of three cached products after a language change: one after the other, failures included.
    hub().pmoCache.clear();
    // The cached records are blank and only their keys carry a code, so the codes requested below
    // must come from the cache keys.
    for (const char* code : {"EURUSD", "GBPUSD", "XAUUSD"}) hub().pmoCache.insert(QLatin1String(code), std::make_shared<ProductInfoMO>());
    int answered = 0;
    // The first answer is an error and the later ones are empty lists. The chain has to move on
    // after both, or the third request would never arrive.
    peer.api().route(QStringLiteral("api/trade/product/list"), [&answered](const ApiCall&) {
        ++answered;
        return answered == 1 ? ApiReply::error(QStringLiteral("500"), QStringLiteral("busy")) : ApiReply::ok(QJsonArray());
    });
    // Drops the requests made earlier in this test, so that the codes collected below belong to
    // the refetch alone.
    peer.api().clearRequests();
    hub().configWaitReloadPmos();
    EXPECT_EQ(hub().waitReloadPmos.size(), 3);
    hub().reloadCachePmo();
    ASSERT_TRUE(waitForPath(QStringLiteral("api/trade/product/list"), 3));
    EXPECT_TRUE(hub().waitReloadPmos.isEmpty());
    QStringList asked;
    for (const auto& r : peer.requests()) asked << r.params.value(QStringLiteral("code")).toString();
    // Sorted before comparing, so the check covers which products were asked for and not in what
    // order.
    asked.sort();
    EXPECT_EQ(asked, (QStringList{"EURUSD", "GBPUSD", "XAUUSD"}));
}

TEST_F(HubProducts, LevelChangeStoresTheFirstCodedRecordAndAlwaysTellsTheForms)
{
    // The first record has no code and cannot be filed, so the hub has to skip it and take the
    // second, with lever 200.
    peer.api().route(QStringLiteral("api/trade/product/list"), [](const ApiCall&) {
        return ApiReply::ok(QJsonArray{QJsonObject{{"name", "no code"}}, QJsonObject{{"code", "EURUSD"}, {"lever", "200"}}});
    });
    NotificationCenter::defaultCenter().post(NFCK_Req_User_LevelChange, QStringLiteral("EURUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([] { return !HubTest::posted({NFCK_UserLevelChangeReloadUI}).isEmpty(); }));
    EXPECT_EQ(hub().pmoCache.value(QStringLiteral("EURUSD"))->lever, QStringLiteral("200"));

    auto lever = std::make_shared<ProductInfoMO>();
    lever->code = QStringLiteral("XAUUSD");
    // This notification carries the record itself. It is in the cache as soon as post() returns,
    // with no request or wait, and it is the same object and not a copy.
    NotificationCenter::defaultCenter().post(NFCK_UpdateLever, QVariant::fromValue(lever));
    EXPECT_EQ(hub().pmoCache.value(QStringLiteral("XAUUSD")), lever);
}

TEST_F(HubProducts, TradeStatusSendsOneRequestAtATimeAndSetsCloseOnly)
{
    // The second call comes while the first request is still under way and must be dropped, which
    // is why the broker counts one request below.
    hub().reqQuotationTradeStatus();
    hub().reqQuotationTradeStatus();
    ASSERT_TRUE(TestSupport::waitUntil([] { return !HubTest::posted({NFCK_Ref_CloseOnly}).isEmpty(); }));
    EXPECT_EQ(requestsTo(QStringLiteral("api/quotation/symbol/trade/status/list")), 1);
    EXPECT_TRUE(hub().closeOnly_code(QStringLiteral("USOIL")));
    EXPECT_FALSE(hub().closeOnly_code(QStringLiteral("EURUSD")));

    // Offline completions clear the in-flight flag too: a failed request lets the next one go out.
    peer.api().route(QStringLiteral("api/quotation/symbol/trade/status/list"),
                     [](const ApiCall&) { return ApiReply::error(QStringLiteral("500"), QStringLiteral("down")); });
    hub().reqQuotationTradeStatus();
    ASSERT_TRUE(waitForPath(QStringLiteral("api/quotation/symbol/trade/status/list"), 2));
    // The wait above ends when the broker has the request, not when the hub has its answer. This
    // pause lets the failure arrive and clear the flag; otherwise the next call could be dropped
    // as a duplicate.
    TestSupport::spin(50);
    hub().reqQuotationTradeStatus();
    EXPECT_TRUE(waitForPath(QStringLiteral("api/quotation/symbol/trade/status/list"), 3));

    // Trading hours are loaded by a request of their own and end up with one entry per product in
    // the market.
    hub().reqProductTradetime();
    EXPECT_TRUE(TestSupport::waitUntil([this] { return hub().tradeTimes.size() == peer.market().products().size(); }));
}

} // namespace
