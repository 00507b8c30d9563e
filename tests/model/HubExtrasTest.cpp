// The hub's smaller operations: the favourites' order text, trading hours, the multi-chart choice,
// the window a success toast goes over, the rebate day, and the user's stored extras.
#include "support/HubFixture.h"

#include "foundation/NSDate_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/GuadanMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/SecretStore.h"
#include "ui/BaseWindow.h"
#include "ui/LTBaseView.h"
#include "ui/NFAlertWindow.h"
#include "ui/ReqFailedWindow.h"

#include "IpLookupService.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <memory>

namespace {

// Makes a product on the exchange code FX, so its key reads FX|EURUSD for the code EURUSD. A
// tradeFlag of 0 stands for a product that cannot be traded at the moment.
std::shared_ptr<QuotationMO> hubExtrasProduct(const char* code, qint8 tradeFlag = 1)
{
    auto q = std::make_shared<QuotationMO>();
    q->code = QLatin1String(code);
    q->excode = QStringLiteral("FX");
    q->tradeFlag = tradeFlag;
    return q;
}

// Reduces a list to its codes in the same order, so that a comparison checks the choice and the
// order together. The entries must not be null.
QStringList codesOf(const QList<std::shared_ptr<QuotationMO>>& list)
{
    QStringList codes;
    for (const auto& mo : list) codes << mo->code;
    return codes;
}

// Checks the hub's smaller helpers and the values stored per user, mostly by setting hub fields or
// stored defaults by hand and calling one method. The fields that these tests fill are emptied
// after each test, before the base class takes its own part down.
class HubExtras : public HubTest {
protected:
    void TearDown() override
    {
        hub().products.clear();
        hub().favoriteProducts.clear();
        hub().favoriteCodes.clear();
        hub().selProductMO.reset();
        hub().tradeTimes.clear();
        hub().winArr.clear();
        HubTest::TearDown();
    }
};

TEST_F(HubExtras, ACodeMovesToTheFrontOfTheFavouritesTextOnly)
{
    // The code must match a whole entry: XAU leaves EURUSD,XAUUSD, as it is, although XAUUSD
    // begins with it. An empty code or an empty text changes nothing, and the comma at the end is
    // kept.
    struct Case { const char* codes; const char* top; const char* after; };
    const Case cases[] = {{"EURUSD,XAUUSD,GBPUSD,", "GBPUSD", "GBPUSD,EURUSD,XAUUSD,"},
                          {"EURUSD,XAUUSD,", "EURUSD", "EURUSD,XAUUSD,"},
                          {"EURUSD,XAUUSD,", "XAU", "EURUSD,XAUUSD,"},
                          {"EURUSD,", "", "EURUSD,"},
                          {"", "EURUSD", ""}};
    hub().setFavoriteProducts({hubExtrasProduct("EURUSD"), hubExtrasProduct("XAUUSD")});
    for (const Case& c : cases) {
        hub().favoriteCodes = QLatin1String(c.codes);
        hub().favorite_toTopCode(QLatin1String(c.top));
        EXPECT_EQ(hub().favoriteCodes, QLatin1String(c.after)) << c.codes << " " << c.top;
    }
    // Only the text was reordered. The product list still has the order it was given before the
    // loop.
    EXPECT_EQ(codesOf(hub().favoriteProducts), (QStringList{"EURUSD", "XAUUSD"})) << "the products keep their order";
    EXPECT_EQ(requestsTo(QStringLiteral("api/quotation/favorite/update")), 0) << "nothing is uploaded";
}

TEST_F(HubExtras, TradingHoursReadSecondsOrMillisecondsInLocalTime)
{
    // Built from local date and time, so the expected 09:00~17:30 holds in whatever time zone the
    // test runs.
    const QDateTime nine = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    const QDateTime half = QDateTime(QDate(2026, 3, 2), QTime(17, 30));
    // Both entries mean the same two moments, the first in seconds and the second in milliseconds,
    // which are a thousand times larger. The reader has to tell them apart by size to give the
    // same hours.
    hub().tradeTimes = {
        QVariantMap{{"code", "EURUSD"}, {"startTime", nine.toSecsSinceEpoch()}, {"endTime", half.toSecsSinceEpoch()}},
        QVariantMap{{"code", "XAUUSD"}, {"startTime", nine.toMSecsSinceEpoch()}, {"endTime", half.toMSecsSinceEpoch()}},
    };
    struct Case { const char* code; const char* hours; };
    // A code without an entry gives an empty text, and so does an empty code.
    for (const Case& c : {Case{"EURUSD", "09:00~17:30"}, Case{"XAUUSD", "09:00~17:30"}, Case{"GBPUSD", ""}, Case{"", ""}})
        EXPECT_EQ(hub().tradeTime1(QLatin1String(c.code)), QLatin1String(c.hours)) << c.code;
}

// Four places are filled from the selection, then the favourites, then all products. Products with
// tradeFlag 0 and codes already taken are skipped.
TEST_F(HubExtras, MultiChartTakesFourTradableProductsSelectedFavouritesThenTheRest)
{
    hub().selProductMO = hubExtrasProduct("GBPUSD");
    hub().favoriteProducts = {hubExtrasProduct("XAUUSD"), hubExtrasProduct("OIL", 0), hubExtrasProduct("GBPUSD")};
    hub().products = {hubExtrasProduct("EURUSD"), hubExtrasProduct("XAUUSD"), hubExtrasProduct("USDJPY"), hubExtrasProduct("NAS100"), hubExtrasProduct("AUDUSD")};
    // The selected GBPUSD comes first, then XAUUSD. OIL is closed and the favourite GBPUSD is a
    // repeat, so EURUSD and USDJPY fill the last two places, and NAS100 and AUDUSD are not
    // reached.
    EXPECT_EQ(codesOf(hub().multipleProducts()), (QStringList{"GBPUSD", "XAUUSD", "EURUSD", "USDJPY"}));
    // This variant does not put the selection first, so GBPUSD stands where the favourites have
    // it.
    EXPECT_EQ(codesOf(hub().multipleProducts1()), (QStringList{"XAUUSD", "GBPUSD", "EURUSD", "USDJPY"}));
    hub().selProductMO = hubExtrasProduct("OIL", 0);
    EXPECT_EQ(codesOf(hub().multipleProducts()), (QStringList{"XAUUSD", "GBPUSD", "EURUSD", "USDJPY"})) << "a closed selection is left out";

    hub().setSelMultipleChart(true);
    EXPECT_TRUE(hub().selMultipleChart);
    // The choice is kept both as one text, with a comma after each key including the last, and as
    // a list of four keys.
    EXPECT_EQ(hub().onlykeys_mu, QStringLiteral("FX|XAUUSD,FX|GBPUSD,FX|EURUSD,FX|USDJPY,"));
    EXPECT_EQ(hub().onlykeys_mu_list.size(), 4);
    // Each chosen key must also be held by the key manager, and not just by the hub's own list.
    for (const QString& key : hub().onlykeys_mu_list) EXPECT_TRUE(OnlykeyManager::sharedData().containsOnlykey(key)) << key.toStdString();
    // Switching off clears the text and the list together, so that neither is left naming charts
    // that are no longer shown.
    hub().setSelMultipleChart1(false);
    EXPECT_FALSE(hub().selMultipleChart);
    EXPECT_TRUE(hub().onlykeys_mu.isEmpty());
    EXPECT_TRUE(hub().onlykeys_mu_list.isEmpty());
}

TEST_F(HubExtras, SuccessToastsGoOverTheLastWindowThatIsNeitherAConfirmationNorAFailure)
{
    // Declared before the windows, so it is destroyed after them. The hub keeps only its address,
    // which is why keyWindow is reset at the end.
    QWidget main;
    hub().keyWindow = &main;
    EXPECT_EQ(hub().successFrontWin(), &main);
    auto plain = std::make_unique<BaseWindow>(QRectF(0, 0, 300, 200));
    auto notice = std::make_unique<NFAlertWindow>(QRectF(0, 0, 330, 282));
    auto failed = std::make_unique<ReqFailedWindow>(QRectF(0, 0, 300, 200));
    hub().winArr = {plain.get(), notice.get(), failed.get()};
    // The search runs from the newest window back: the failure window is passed over, and the
    // notice is taken before the older plain window.
    EXPECT_EQ(hub().successFrontWin(), notice.get());
    EXPECT_EQ(hub().successFrontWinContinerView(), static_cast<QWidget*>(notice->continerView));
    hub().winArr = {failed.get()};
    // When the list holds nothing but a failure window, the key window is the fallback, just as
    // for an empty list.
    EXPECT_EQ(hub().successFrontWin(), &main);
    // winArr holds bare pointers to windows that this function owns. They are removed before the
    // windows are destroyed on return, since TearDown would come too late for that.
    hub().winArr.clear();
    hub().keyWindow = nullptr;
}

// The answer is true while logged out. For a logged-in user it is true only if the stored day
// equals today, so a missing day and an older one both give false.
TEST_F(HubExtras, TheRebateDayIsTodayForTheUserAndAlwaysWhenLoggedOut)
{
    EXPECT_TRUE(LTPublicData::todayUseRebateArr());
    LTPublicData::saveUseRebateArrDay();
    EXPECT_FALSE(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("todayUseRebateArr_")).isValid()) << "nothing stored logged out";
    logIn(QStringLiteral("u-7"));
    EXPECT_FALSE(LTPublicData::todayUseRebateArr());
    // The key ends in the user id, so each user has a day of their own. This one is in the past
    // and must not count as today.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("2001-01-01"), QStringLiteral("todayUseRebateArr_u-7"));
    EXPECT_FALSE(LTPublicData::todayUseRebateArr());
    LTPublicData::saveUseRebateArrDay();
    EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("todayUseRebateArr_u-7")), NSDate_LT::todayYMD());
    EXPECT_TRUE(LTPublicData::todayUseRebateArr());
    logOut();
}

// Orders ask for their product only when pmoCache lacks it, and one request at a time is allowed
// across all orders, not per order.
TEST_F(HubExtras, APendingOrderFetchesItsProductOnceWhenTheCacheLacksIt)
{
    hub().pmoCache.clear();
    GuadanMO order, other;
    order.code = QStringLiteral("EURUSD");
    other.code = QStringLiteral("XAUUSD");
    order.reqProductInfoMO();
    other.reqProductInfoMO();  // one request of any order at a time
    ASSERT_TRUE(waitForPath(QStringLiteral("api/trade/product/list"), 1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return hub().pmoCache.contains(QStringLiteral("EURUSD")); }));
    // The cache already holds the first product here. The extra time lets a request for the second
    // one show up if the refused call had been queued.
    TestSupport::spin(50);
    EXPECT_EQ(requestsTo(QStringLiteral("api/trade/product/list")), 1);
    // The refused call is lost and not made up for later, so the second order has to ask again
    // below.
    EXPECT_FALSE(hub().pmoCache.contains(QStringLiteral("XAUUSD")));

    order.reqProductInfoMO();  // cached: nothing is sent
    other.reqProductInfoMO();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return hub().pmoCache.contains(QStringLiteral("XAUUSD")); }));
    // Two calls but only one more request: the first order is served from the cache and the second
    // one is sent.
    EXPECT_EQ(requestsTo(QStringLiteral("api/trade/product/list")), 2);

    // A failed request lets the next one go.
    peer.api().route(QStringLiteral("api/trade/product/list"), [](const ApiCall&) { return ApiReply::error(QStringLiteral("500"), QStringLiteral("busy")); });
    GuadanMO third;
    third.code = QStringLiteral("GBPUSD");
    third.reqProductInfoMO();
    ASSERT_TRUE(waitForPath(QStringLiteral("api/trade/product/list"), 3));
    // waitForPath returns when the request has reached the peer, which is before its error is
    // handled here. The pause lets that reply release the block on further requests.
    TestSupport::spin(50);
    third.reqProductInfoMO();
    // A fourth request proves both that the failure cached nothing for GBPUSD and that it ended
    // the one in flight.
    ASSERT_TRUE(waitForPath(QStringLiteral("api/trade/product/list"), 4));
    hub().pmoCache.clear();
}

// ---- the user's stored extras

TEST_F(HubExtras, PerUserFiguresAreKeptOnlyWhileLoggedIn)
{
    // Nobody is logged in, so these three writes must have no effect, and the getters give 0, an
    // empty text and 0.
    LTUser::setUserVipLv(3);
    LTUser::setUserVipLvDiscount(QStringLiteral("0.85"));
    LTUser::setUserGuaDanCount(4);
    EXPECT_EQ(LTUser::userVipLv(), 0);
    EXPECT_TRUE(LTUser::userVipLvDiscount().isEmpty());
    EXPECT_EQ(LTUser::userGuaDanCount(), 0);
    logIn(QStringLiteral("u-1"));
    EXPECT_EQ(LTUser::userVipLv(), 0) << "nothing was written while logged out";
    LTUser::setUserVipLv(3);
    LTUser::setUserVipLvDiscount(QStringLiteral("0.85"));
    LTUser::setUserGuaDanCount(4);
    // The stored key is the fixed name with the user id joined on, which keeps the figures of two
    // users apart.
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("userVipLvKeyu-1")).toInt(), 3);
    EXPECT_EQ(LTUser::userVipLv(), 3);
    EXPECT_EQ(LTUser::userVipLvDiscount(), QStringLiteral("0.85"));
    EXPECT_EQ(LTUser::userGuaDanCount(), 4);
    logOut();
    logIn(QStringLiteral("u-2"));
    // Another id means another key, so the 3 stored for the first user is not found and the level
    // falls back to 0.
    EXPECT_EQ(LTUser::userVipLv(), 0) << "another user's figures are not read";
    EXPECT_EQ(LTUser::userGuaDanCount(), 0);
    logOut();
    EXPECT_EQ(LTUser::userVipLv(), 0);
}

TEST_F(HubExtras, TheCountryPassesWhenTheRiskListIsEmptyOrNamesIt)
{
    struct Case { QVariant list; const char* country; bool passes; };
    // No list and an empty list both let the country pass. Otherwise an entry must equal it: DE is
    // not found in DEU, and an empty country fails against a list that names one.
    const Case cases[] = {{QVariant(), "DE", true},
                          {QVariantList{}, "DE", true},
                          {QVariantList{"DE", "FR"}, "DE", true},
                          {QVariantList{"DEU", "FR"}, "DE", false},
                          {QVariantList{"FR"}, "", false}};
    for (const Case& c : cases) {
        // An invalid value stands for no stored list, so the key is removed. That is a different
        // state from an empty list, which is stored.
        if (c.list.isValid()) NSUserDefaults_LT::lt_setObj(c.list, QStringLiteral("kShowRiskCCKey"));
        else NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("kShowRiskCCKey"));
        // This is the key under which the address lookup stores its country.
        NSUserDefaults_LT::lt_setObj(QLatin1String(c.country), QStringLiteral("FBShareCountryCodeKey"));
        EXPECT_EQ(LTUser::hasCountryCode(), c.passes) << c.country << " in " << c.list.toStringList().join(u',').toStdString();
    }
}

TEST_F(HubExtras, TheAddressLookupKeepsANonEmptyCountry)
{
    // The order of the two codes matters: FR is stored by the first round, and the second checks
    // that an empty answer does not overwrite it.
    for (const char* code : {"FR", ""}) {
        // Taken anew in each round, so the wait below is for exactly one more lookup.
        const int before = peer.ipLookup().lookupCount();
        peer.ipLookup().setCountryCode(QLatin1String(code));
        LTUser::reqIPApi();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.ipLookup().lookupCount() == before + 1; }));
        // The count goes up at the peer, which can be before the client has handled the answer.
        // The pause gives it time to store the country.
        TestSupport::spin(50);
        EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("FBShareCountryCodeKey")), QStringLiteral("FR")) << code;
    }
}

TEST_F(HubExtras, StartUpValuesAreStoredTheKeyAsASecretAndTheGamePageOnlyWhenTrusted)
{
    // Removed first, so that the key read back below can only come from this start-up data.
    SecretStore::shared().removeSecret(QStringLiteral("kKey"));
    // A page under the peer's own site address, in contrast to the other host tried in the loop
    // below.
    const QString trustedGame = peer.staticSiteUrl() + QStringLiteral("game");
    QVariantMap d{{"ip", "10.0.0.8"}, {"port", 7000}, {"k", "socket-key-1"}, {"showImage", true},
                  {"image", "https://cdn.example/banner.png"}, {"link", "https://example/promo"}, {"title", "Promo"},
                  {"show", 1}, {"recommendAppUrl", ""}, {"gameUrl", trustedGame}};
    LTUser::saveStartUpData(d);
    EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("kHost")), QStringLiteral("10.0.0.8"));
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("kPort")).toInt(), 7000);
    EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("kHomeImageLinkTitle")), QStringLiteral("Promo"));
    // The empty recommendAppUrl is stored as a real false and not left out, so the type is checked
    // as well as the value.
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("hasRecommendAppUrl")).typeId(), QMetaType::Bool);
    EXPECT_FALSE(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("hasRecommendAppUrl")).toBool());
    EXPECT_FALSE(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("kKey")).isValid()) << "the key is not in the defaults";
    EXPECT_EQ(LTUser::quoteKey(), QStringLiteral("socket-key-1"));
    EXPECT_TRUE(posted({UDK_StartUpDataFinish}).contains(UDK_StartUpDataFinish));
    // The final game address needs a user id, so start-up data that arrives before a login does
    // not produce one.
    EXPECT_FALSE(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("kGameUrl")).isValid()) << "nobody logged in";

    logIn(QStringLiteral("u-5"));
    struct Case { QString game; QString stored; };
    // For user u-5 the accepted address is stored with ?userId=u-5 added. Another host or an empty
    // address stores nothing, which reads back as an empty text.
    const Case cases[] = {{trustedGame, trustedGame + QStringLiteral("?userId=u-5")},
                          {QStringLiteral("https://games.example.net/play"), QString()},
                          {QString(), QString()}};
    for (const Case& c : cases) {
        // Cleared in each round, otherwise a rejected address would still read back the one that
        // the first row stored.
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("kGameUrl"));
        NSUserDefaults_LT::lt_setObj(c.game, QStringLiteral("kGameUrlSimple"));
        LTUser::saveGameUrl();
        EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("kGameUrl")), c.stored) << c.game.toStdString();
    }
    // The address names the user: it goes with the logout.
    NSUserDefaults_LT::lt_setObj(trustedGame, QStringLiteral("kGameUrlSimple"));
    LTUser::saveGameUrl();
    // Asserted before the logout, so that a missing value afterwards proves its removal and not
    // that it was never stored.
    ASSERT_TRUE(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("kGameUrl")).isValid());
    LTUser::logout();
    EXPECT_FALSE(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("kGameUrl")).isValid());
    logOut();
}

} // namespace
