// Every wrapper of the endpoint catalogue against the broker: the path as it arrives (doubled
// slashes included), the deciphered parameters with their JSON kinds, the dropping of keys after an
// absent value, version numbers that replace the caller's, and the guards that refuse to send.
#include "support/NetFixture.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/ZeroSpreadMo.h"
#include "net/DomainConfig.h"
#include "net/RequestCenter.h"

#include "support/TestSupport.h"

#include <QJsonDocument>

namespace {

using F = LTResponseBlock;
using RC = RequestCenter;

// These names are taken out before a comparison, so a case lists only what its wrapper adds. A
// wrapper's own parameter under one of these names would vanish from the comparison too. Version
// fields such as versionNo, rechargeVersionNo and methodVersion are not in this list and must
// appear in the expected set.
const QStringList kDefaultKeys{"device", "sourceId", "language", "market", "v", "deviceId", "timeZoneOffset", "uuid", "tradeToken"};
// Answers of the broker that mean it did not understand the request.
const QStringList kNotUnderstood{"9001", "9002", "9003", "9004", "9005", "9006", "10001"};

// The object is taken by value, so the recorded request keeps its defaults and uuid can still be
// read from it afterwards. Removing a key that is not there does nothing, which lets this work for
// any mix of defaults.
QJsonObject withoutDefaults(QJsonObject params)
{
    for (const QString& k : kDefaultKeys) params.remove(k);
    return params;
}

// QJsonObject keeps its keys sorted, so the "got" and "want" texts of a failure line up key by key
// whatever order a case lists them in.
std::string dump(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

// One wrapper call with the request it must produce. A wrapper whose only argument is the
// completion block fits `send` by name. One with more arguments is wrapped in a lambda that fixes
// them, and so is the overloaded reqOptionHolds, whose bare name would be ambiguous.
struct WireCase {
    const char* target;                    // the URL path after the base URL's own path, as it arrives
    std::function<void(F)> send;
    // Comparison is strict in both directions: an extra key fails just like a missing one, and a
    // number never equals its text. For example, the email registration code sends `type` as the
    // number 2, while a "min5" chart sends it as the string "2".
    QJsonObject params;                    // every parameter beyond the defaults, with its kind
};

class Catalogue : public NetTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the lines after it already use `peer` and the login
        // helper.
        NetTest::SetUp();
        // An API base URL with a path of its own, so that a path listed with a leading "/" shows
        // its doubled slash on the wire (Qt folds a "//" at the very start of the request target).
        peer.api().setBasePath(QStringLiteral("gw/"));
        DomainConfig::sharedData().mobile_domain = peer.apiBaseUrl() + QStringLiteral("gw/");
        // The user id is what expectWire looks for in uuid. The login also lets the wrappers with
        // a login guard through, such as the favourites, the voucher order and the quick orders.
        logIn(QStringLiteral("u-7"), QStringLiteral("tt-7"));
        // Registration sends the first value as pushToken; login sends it too and adds the second
        // as firebaseToken. Both sit in the user defaults, outside the fixture object, so TearDown
        // has to remove them or they would reach later tests.
        NSUserDefaults_LT::lt_setObj(QStringLiteral("ptok"), QStringLiteral("pushToken"));
        NSUserDefaults_LT::lt_setObj(QStringLiteral("fcm-1"), QStringLiteral("FCMTokenKey"));
        // The theme goes out as text in the check-in requests: "0" by day and "1" by night. It
        // belongs to a singleton and is set here so that a night theme left by another test cannot
        // leak in.
        DayNightThemeManager::sharedData().setIsDay(true);
        // Chart requests read these two: buyLineTyp becomes the boolean priceType, and a
        // zeroSpread object adds spreadType and perhaps spreadCodes. The main table expects false
        // and no spread keys, so both start out neutral.
        LTPublicData::sharedData().buyLineTyp = false;
        LTPublicData::sharedData().zeroSpread.reset();
    }
    void TearDown() override
    {
        // Cleaning up works whatever a test did to the stored values; some cases below remove or
        // overwrite these keys themselves. The base fixture is torn down last, in the reverse
        // order of SetUp.
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("pushToken"));
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("FCMTokenKey"));
        LTPublicData::sharedData().zeroSpread.reset();
        DomainConfig::sharedData().mobile_domain.clear();
        NetTest::TearDown();
    }

    // Sends one case and checks what the broker received.
    void expectWire(const WireCase& c)
    {
        // Counting before and after shows that the call sent one request, no more and no fewer,
        // and that last() belongs to this case and not to an earlier one. The assertion leaves
        // only this helper, so the caller's loop still goes on with its next case.
        const qsizetype before = peer.requests().size();
        const LTResponse r = completion(c.send);
        ASSERT_EQ(peer.requests().size(), before + 1) << c.target << ": expected exactly one request";
        const RecordedRequest& rec = peer.requests().last();
        EXPECT_EQ(rec.method, u"POST") << c.target;
        // The raw target is compared and not a cleaned path, because only the raw form still shows
        // a doubled slash. It also proves that nothing was appended to the URL, such as a query
        // string.
        EXPECT_EQ(QString::fromLatin1(rec.target), QStringLiteral("/gw") + QString::fromLatin1(c.target));
        // Parameters travel enciphered in the body. This flag tells a failure to decipher apart
        // from a wrapper that sent the wrong parameters, which would otherwise both show up as a
        // difference in the next check.
        EXPECT_TRUE(rec.deciphered) << c.target;
        EXPECT_EQ(withoutDefaults(rec.params), c.params) << c.target << "\n got " << dump(withoutDefaults(rec.params))
                                                        << "\n want " << dump(c.params);
        // uuid was stripped for the comparison above, so the logged-in user is checked separately,
        // against the id given in SetUp.
        EXPECT_EQ(rec.params.value(u"uuid"), QJsonValue("u-7")) << c.target;
        // Only the code is judged, not success. A broker that understands a request may still turn
        // it down for reasons of its own, and that says nothing about the wire format.
        EXPECT_FALSE(kNotUnderstood.contains(r.code())) << c.target << ": the broker answered " << r.code().toStdString() << " "
                                                        << r.message().toStdString();
    }
};

// The pair type turns each key into a QString but keeps the kind of each value: text becomes a
// string, `false` stays a boolean and 1 stays a number. These kinds reach the JSON unchanged, so
// quoting a number in a case changes what is tested. If a key is listed twice, the later value
// wins.
QVariantMap map(std::initializer_list<std::pair<QString, QVariant>> items)
{
    QVariantMap m;
    for (const auto& [k, v] : items) m.insert(k, v);
    return m;
}

TEST_F(Catalogue, EveryWrapperSendsItsPathAndParameters)
{
    // Order wrappers pass the caller's map on as it is, so the same map, converted to JSON, is
    // also the expected set. Empty stopProfit and stopLoss are sent as empty strings; empty is not
    // the same as absent.
    const QVariantMap v3Order = map({{"number", "0.01"}, {"type", "2"}, {"deferred", "0"}, {"price", "1.1"}, {"isJuan", false},
                                     {"requestTime", "1765000000000"}, {"productId", "101"}, {"stopProfit", ""}, {"stopLoss", ""},
                                     {"lever", "100"}});
    // The V2 order names its quantity orderNumber and carries rebate, where V3 uses number and
    // lever. The two maps are not interchangeable, although most of the other keys agree.
    const QVariantMap v2Order = map({{"orderNumber", "0.01"}, {"type", "1"}, {"deferred", "0"}, {"price", "1.1"}, {"isJuan", false},
                                     {"requestTime", "1765000000000"}, {"productId", "101"}, {"stopProfit", ""}, {"stopLoss", ""},
                                     {"rebate", "0"}});
    // reqGuaDanOrderV3 sends this to a path ending in "create/v2", so the number in a wrapper's
    // name does not tell the version of its endpoint. Price is text, which keeps "1000.00" with
    // its trailing zeros.
    const QVariantMap entrust = map({{"productId", "102"}, {"number", "0.02"}, {"price", "1000.00"}, {"offset", "20"}, {"type", "2"},
                                     {"stopProfit", ""}, {"stopLoss", ""}, {"lever", "50"}});
    // This map serves both the add and the update case; the update takes a copy and adds only pid.
    const QVariantMap alert = map({{"code", "EURUSD"}, {"excode", "QORVEX"}, {"buyType", "1"}, {"cycleType", "0"},
                                   {"floatPoint", "1.2"}, {"customizedProfit", ""}});
    // The settings are JSON text inside a string. They must arrive in optData as that same string
    // and not as a nested object, so quotes and brackets have to survive the encoding of the outer
    // parameters.
    const QString indicator = QStringLiteral(R"({"name":"MACD","OS":"mac","params":[12,26,9],"styles":[]})");

    // Some arguments never show in the request. reqOrderCloseWithOrderId gives the same parameters
    // for true and false, and the 9 passed to reqGDHisListPage is not sent. Other values come from
    // the wrapper: a page size of 100 for histories and copy orders but 20 for wallet histories,
    // news and messages, the exchangeId 7, and methodVersion 1. Quick-trading history even
    // replaces what it is given, so page 3 with size 10 arrives as page 1 with size 1000.
    const WireCase cases[] = {
        // Market orders, positions and closing
        {"/api/trade/create/order/before", RC::reqOrderCreateBefore, {}},
        {"/api/trade/ask/price",
         [](F f) { RC::reqBuySellPrice(map({{"code", "EURUSD"}, {"buyType", "2"}, {"createPrice", "1.1"}, {"tradeType", "1"}, {"productId", "101"}}), f); },
         {{"code", "EURUSD"}, {"buyType", "2"}, {"createPrice", "1.1"}, {"tradeType", "1"}, {"productId", "101"}}},
        {"/api/trade/positions/create/V3", [&](F f) { RC::reqOrderCreateV3(v3Order, f); }, QJsonObject::fromVariantMap(v3Order)},
        {"/api/trade/positions/create/V2", [&](F f) { RC::reqOrderCreate(v2Order, f); }, QJsonObject::fromVariantMap(v2Order)},
        {"/api/trade/positions/close/V2", [](F f) { RC::reqOrderCloseWithOrderId("90001", "1.10000", "1765000000000", true, f); },
         {{"orderId", "90001"}, {"price", "1.10000"}, {"requestTime", "1765000000000"}, {"methodVersion", 1}}},
        {"/api/trade/positions/close/V2", [](F f) { RC::reqOrderCloseWithOrderId("90001", "1.10000", "1765000000000", false, f); },
         {{"orderId", "90001"}, {"price", "1.10000"}, {"requestTime", "1765000000000"}, {"methodVersion", 1}}},
        {"/api/trade/batch/positions/close", [](F f) { RC::reqOrderCloseWithOrderIds({"11", "12"}, "1765000000000", 0, f); },
         {{"orderIds", "11,12"}, {"requestTime", "1765000000000"}, {"orderSource", 0}}},
        {"/api/trade/positions/update",
         [](F f) { RC::reqHoldUpdateNew(map({{"orderId", "11"}, {"deferred", "0"}, {"stopProfit", ""}, {"stopLoss", ""}, {"slType", "1"}, {"updateType", "1"}}), f); },
         {{"orderId", "11"}, {"deferred", "0"}, {"stopProfit", ""}, {"stopLoss", ""}, {"slType", "1"}, {"updateType", "1"}}},
        {"/api/trade/product/lever/change", [](F f) { RC::reqUpdateLever("200", "EURUSD", true, f); },
         {{"lever", "200"}, {"productCode", "EURUSD"}, {"isJuan", true}}},
        // Pending orders
        {"/api/trade/entrust/create/v2", [&](F f) { RC::reqGuaDanOrderV3(entrust, f); }, QJsonObject::fromVariantMap(entrust)},
        {"/api/trade/entrust/create",
         [](F f) { RC::reqGuaDanOrder(map({{"productId", "102"}, {"orderNumber", "1"}, {"price", "1000.00"}, {"offset", "20"}, {"type", "2"}}), f); },
         {{"productId", "102"}, {"orderNumber", "1"}, {"price", "1000.00"}, {"offset", "20"}, {"type", "2"}}},
        {"/api/trade/entrust/update/v2",
         [](F f) { RC::reqGuaDanOrderUpdateV2(map({{"productId", "102"}, {"orderId", "5"}, {"number", "0.02"}, {"price", "999.00"}, {"isJuan", false}}), f); },
         {{"productId", "102"}, {"orderId", "5"}, {"number", "0.02"}, {"price", "999.00"}, {"isJuan", false}}},
        {"/api/trade/entrust/update",
         [](F f) { RC::reqGuaDanOrderUpdate(map({{"productId", "102"}, {"orderId", "5"}, {"orderNumber", "2"}, {"price", "999.00"}}), f); },
         {{"productId", "102"}, {"orderId", "5"}, {"orderNumber", "2"}, {"price", "999.00"}}},
        {"/api/trade/entrust/delete", [](F f) { RC::reqGuaDanOrderDeleteWithOrderID("5", "changed my mind", f); },
         {{"orderId", "5"}, {"reason", "changed my mind"}}},
        // Lists, histories and account
        {"/api/trade/positions/hold/list/v2", RC::reqHoldList, {}},
        {"/api/trade/entrust/hold/list/v2", RC::reqGDList, {}},
        {"/api/trade/positions/history/list", [](F f) { RC::reqHoldHisListPage(2, 1, "EURUSD", "500", 0, 1, f); },
         {{"page", 2}, {"pageSize", 100}, {"listType", 1}, {"startType", 0}, {"modelType", 1}, {"startId", "500"}, {"code", "EURUSD"}}},
        {"/api/trade/entrust/history/list/v2", [](F f) { RC::reqGDHisListPage(1, 2, 3, "XAUUSD", 9, 1, "r1", "1765", "1700", 0, f); },
         {{"page", 1}, {"pageSize", 100}, {"startId", "1700"}, {"listType", 2}, {"status", 3}, {"modelType", 1}, {"startType", 0},
          {"code", "XAUUSD"}, {"reqId", "r1"}, {"reqTime", "1765"}}},
        {"/api/user/account/exp", RC::reqAccountExp, {}},
        {"/api/user/account/info/V2", RC::reqAccountInfo, {}},
        // Products and charts
        {"/api/quotation/kChart/v2", [](F f) { RC::reqKLineCharts("QORVEX", "EURUSD", "min5", f); },
         {{"excode", "QORVEX"}, {"code", "EURUSD"}, {"type", "2"}, {"priceType", false}}},
        {"/api/quotation/kChart/more/v2",
         [](F f) { RC::reqKLineChartMore(map({{"count", 300}, {"type", "10"}, {"code", "EURUSD"}, {"excode", "QORVEX"}, {"ut", qint64(1765000020)}}), f); },
         {{"count", 300}, {"type", "10"}, {"code", "EURUSD"}, {"excode", "QORVEX"}, {"ut", 1765000020}}},
        {"/api/product/des/stockpk", [](F f) { RC::reqDesStockpk("EURUSD", f); }, {{"code", "EURUSD"}}},
        {"/api/product/des/info", [](F f) { RC::reqDesStockInfo("EURUSD", f); }, {{"code", "EURUSD"}}},
        // Chart drawings
        {"/api/drawtool/add", [](F f) { RC::reqKLineDrawAddWithDrawKey("dk1", "EURUSD", "https://bucket.local/d.json", f); },
         {{"drawKey", "dk1"}, {"drawData", "https://bucket.local/d.json"}, {"code", "EURUSD"}}},
        {"/api/drawtool/list", [](F f) { RC::reqKLineDrawListWithDrawKey("dk1", "EURUSD", f); }, {{"drawKey", "dk1"}, {"code", "EURUSD"}}},
        // Price alerts
        {"/api/quotation/reminder/product/setting", [](F f) { RC::reqRemindSetting("EURUSD", "QORVEX", f); },
         {{"code", "EURUSD"}, {"excode", "QORVEX"}}},
        {"/api/quotation/reminder/add", [&](F f) { RC::reqRemindAdd(alert, f); }, QJsonObject::fromVariantMap(alert)},
        {"/api/quotation/reminder/update",
         [&](F f) {
             // The shared map is const and captured by reference, so the new key goes into a copy.
             // Adding pid to the original would break the plain add case.
             QVariantMap changed = alert;
             changed.insert("pid", "501");
             RC::reqRemindUpdate(changed, f);
         },
         [&] {
             // The expected set is built by a lambda that is called on the spot, because it needs
             // a statement to add pid. It starts from the same alert map, so a field added there
             // is covered in both cases.
             QJsonObject o = QJsonObject::fromVariantMap(alert);
             o.insert("pid", "501");
             return o;
         }()},
        // Wallet
        {"/api/user/voucher/amounts", RC::reqWalletAmountInfo, {{"exchangeId", 7}}},
        {"/api/user/voucher/receive/history", [](F f) { RC::reqWalletReceiveHisListPage(3, 1, f); },
         {{"page", 3}, {"type", 1}, {"exchangeId", 7}, {"pageSize", 20}}},
        {"/api/user/voucher/used/history", [](F f) { RC::reqWalletUsedHisListPage(2, f); }, {{"page", 2}, {"exchangeId", 7}, {"pageSize", 20}}},
        {"/api/activity/redeem/code/set", [](F f) { RC::reqActivityRedeemCode("WELCOME10", f); }, {{"code", "WELCOME10"}}},

        // User account
        {"/api/user/register", [](F f) { RC::reqRegisterWithUserName("kim@example.com", "secret1", "44", "9876", f); },
         {{"username", "kim@example.com"}, {"password", "secret1"}, {"telCode", "44"}, {"code", "9876"}, {"pushToken", "ptok"}}},
        {"/api/user/register/smscode", [](F f) { RC::reqRegisterSendSMSWithTelCode("44", "7700900123", true, f); },
         {{"telCode", "44"}, {"telNum", "7700900123"}, {"type", 2}}},
        {"/api/user/register/emailEnable", RC::reqEmailRegisterEnable, {}},
        {"/api/startup/oauth/list", RC::reqOtherLoginAuthList, {}},
        {"/api/user/info/update/nick", [](F f) { RC::reqUpdateNick("Kim", f); }, {{"nickName", "Kim"}}},
        {"/api/user/info/update/avatar", [](F f) { RC::reqUpdateAvatar("iVBORw0KGgo=", f); }, {{"baseStr", "iVBORw0KGgo="}}},
        {"/api/user/info/smscode", [](F f) { RC::reqSendSmsCode("44", "7700900123", 3, true, f); },
         {{"telCode", "44"}, {"mobile", "7700900123"}, {"type", 3}, {"smsType", 2}}},
        {"/api/user/info/bind/phone", [](F f) { RC::reqBindPhone("44", "7700900123", "1234", f); },
         {{"telCode", "44"}, {"mobile", "7700900123"}, {"code", "1234"}}},
        {"/api/user/info/update/phone", [](F f) { RC::reqUpdatePhone("44", "7700900123", "1234", "pw", f); },
         {{"telCode", "44"}, {"mobile", "7700900123"}, {"code", "1234"}, {"password", "pw"}}},
        {"/api/user/info/bind/email/vali", [](F f) { RC::reqBindEmailVali("kim@example.com", f); }, {{"email", "kim@example.com"}}},
        {"/api/user/info/bind/email", [](F f) { RC::reqBindEmail("kim@example.com", f); }, {{"email", "kim@example.com"}}},
        {"/api/user/info/update/email", [](F f) { RC::reqUpdateEmail("kim@example.com", "pw", f); },
         {{"email", "kim@example.com"}, {"password", "pw"}}},
        {"/api/user/linkEmail/sendCode", [](F f) { RC::reqVerifyEmailSendCode("kim@example.com", 1, f); },
         {{"email", "kim@example.com"}, {"type", 1}}},
        {"/api/user/linkEmail/update", [](F f) { RC::reqVerifyEmail("kim@example.com", "1234", 2, f); },
         {{"email", "kim@example.com"}, {"code", "1234"}, {"type", 2}}},
        {"/api/user/linkEmail/update", [](F f) { RC::reqChangeEmail("kim@example.com", "1234", "pw", 3, f); },
         {{"email", "kim@example.com"}, {"code", "1234"}, {"password", "pw"}, {"type", 3}}},
        {"/api/trade/update/trade/setup", [](F f) { RC::reqAccountUpdatePLValueSetting(true, f); }, {{"profitOption", "2"}}},
        {"/api/trade/update/trade/setup", [](F f) { RC::reqAccountUpdatePLValueSetting(false, f); }, {{"profitOption", "1"}}},
        {"/api/trade/insert/one/click/trade/record", [](F f) { RC::reqSetYJJY(true, 2, f); }, {{"openType", 1}, {"mode", 2}}},
        {"/api/user/value/list", [](F f) { RC::reqUserSettingWithKey("MACD", f); }, {{"optKey", "MACD"}}},
        {"/api/user/value/add", [&](F f) { RC::reqUserSaveSettingWithKey("MACD", indicator, f); }, {{"optKey", "MACD"}, {"optData", indicator}}},
        {"/api/push/insert/token", RC::reqPushTokenInsert, {{"pushToken", "ptok"}}},
        {"/api/user/voucher/popup", RC::reqVoucherPopUp, {}},
        {"/api/user/voucher/popup/insert", [](F f) { RC::reqVoucherPopUpInsert("terms-1", f); }, {{"code", "terms-1"}}},

        // Market lists, copy trading, check-in and messages
        {"/api/quotation/symbol/list", RC::reqQuotationList, {}},
        {"/api/trade/product/buyRate", [](F f) { RC::reqBuyRateWithCodes("EURUSD,XAUUSD", f); }, {{"code", "EURUSD,XAUUSD"}}},
        {"/api/startup/switch", RC::reqTabs, {}},
        {"/api/activity/banner/list", RC::reqNewsBanner, {{"callType", 1}}},
        {"/api/information/analysis", [](F f) { RC::reqNewsListWithPage(2, f); }, {{"page", 2}, {"pageSize", 20}}},
        {"/api/startup/select/buttons", RC::reqQuickButtons, {}},
        {"/api/trade/copyorder/banner", RC::reqCopyBanner, {}},
        {"/api/trade/copyorder/list", [](F f) { RC::reqCopyListWithPage(1, 1, 2, 0, "EURUSD", "cow-1", f); },
         {{"page", 1}, {"pageSize", 100}, {"contract", "EURUSD"}, {"cowUserId", "cow-1"}, {"filterType", 2}, {"sortType", 0}, {"status", 1}}},
        {"/api/trade/copyorder/list/ids", [](F f) { RC::reqCopyListWithids("8001,8002", f); }, {{"ids", "8001,8002"}}},
        {"/api/trade/copyorder/latest/check", [](F f) { RC::reqCopyListHasNewWithStatus(1, "EURUSD", 2, "cow-1", "1765000000000", f); },
         {{"contract", "EURUSD"}, {"cowUserId", "cow-1"}, {"status", 1}, {"productType", 2}, {"orderLastTime", "1765000000000"}}},
        {"/api/trade/copyorder/select/cowuser", [](F f) { RC::reqSearchCowUserWithKey("Trader", f); }, {{"key", "Trader"}}},
        {"/api/trade/entrust/update/reason", [](F f) { RC::reqEntrustUpdateReson("breakout", "77", f); }, {{"reason", "breakout"}, {"entrustId", "77"}}},
        {"/api/trade/copyorder/update/reason", [](F f) { RC::reqCopyOrderUpdateReson("breakout", "78", f); }, {{"reason", "breakout"}, {"orderId", "78"}}},
        {"/api/trade/cowuser/select/redpoint", RC::reqCowUserRedPoint, {}},
        {"/trade/copyorder/banner/v2", RC::reqCopyIsCowUser, {}},
        {"/api/user/sign/insert/v3", [](F f) { RC::reqSignInsertWithReceiveType("1", f); }, {{"recordId", "1"}, {"theme", "0"}}},
        {"/api/user/sign/insert/answer/v3", [](F f) { RC::reqSignInsertAnswer("B", "2", f); }, {{"sort", "2"}, {"answer", "B"}}},
        {"/api/user/sign/endorsement/status", RC::reqSignEndorsementStatus, {}},
        {"/api/user/sign/endorsement/dream/info", RC::reqSignDreamEndorsementStatus, {}},
        {"/api/welfare/select/every/day/gift", RC::reqDayWelfareInfo, {}},
        {"/api/welfare/receive/every/day/reward", [](F f) { RC::reqDayWelfareRewardWithWelfareKey("day-u-7", "61", f); },
         {{"welfareKey", "day-u-7"}, {"id", "61"}}},
        {"/api/mc/select/quo", [](F f) { RC::reqMsgListMarket(2, f); }, {{"page", 2}, {"pageSize", 20}}},
        {"/api/mc/select/trade", [](F f) { RC::reqMsgListTrade(1, f); }, {{"page", 1}, {"pageSize", 20}}},
        {"/api/mc/select/gg", [](F f) { RC::reqMsgListNotice(1, f); }, {{"page", 1}, {"pageSize", 20}}},
        {"/api/mc/select/mail", [](F f) { RC::reqMsgListMail(3, f); }, {{"page", 3}, {"pageSize", 20}}},
        {"/api/mc/select/sysnews", [](F f) { RC::reqMsgListMessage(1, f); }, {{"page", 1}, {"pageSize", 20}}},

        // Deposits, vouchers, tasks, pending cash, notices; three paths keep their leading "/"
        {"/api/recharge/type/list",
         [](F f) { RC::reqRechargeTypeList(map({{"amount", "100"}, {"currency", "USD"}, {"countryId", "44"}, {"versionNo", 1}}), f); },
         {{"amount", "100"}, {"currency", "USD"}, {"countryId", "44"}, {"versionNo", 5}}},
        {"//api/recharge/type/before/check", RC::reqPayBeforeCheck, {}},
        {"//api/recharge/pay",
         [](F f) {
             // The caller's rechargeVersionNo of 1 is overwritten and arrives as 3. The versionNo
             // of the other recharge calls is replaced by 5 in the same way. A caller therefore
             // cannot choose an older version, and raising the number in the wrapper means
             // changing these cases too.
             RC::reqRechargePay(map({{"amount", "100"}, {"methodId", "2"}, {"currency", "USD"}, {"packageId", "p1"},
                                     {"rechargeSource", "wallet"}, {"rechargeVersionNo", 1}}), f);
         },
         {{"amount", "100"}, {"methodId", "2"}, {"currency", "USD"}, {"packageId", "p1"}, {"rechargeSource", "wallet"}, {"rechargeVersionNo", 3}}},
        {"/api/recharge/pop/gift", [](F f) { RC::reqRechargeGift(map({{"type", "1"}, {"amount", "100"}, {"currency", "USD"}, {"countryId", "44"}}), f); },
         {{"type", "1"}, {"amount", "100"}, {"currency", "USD"}, {"countryId", "44"}, {"versionNo", 5}}},
        {"//api/recharge/pop/second/dlg/btnclick", RC::reqRechargeCheckBtn, {}},
        {"/api/trade/main/new/package", RC::reqCouponList3, {}},
        {"/api/trade/positions/regvoucher/create",
         [](F f) {
             // Quantities and types are numbers here and text in the other order maps; the wrapper
             // converts neither. This call refuses to send when nobody is logged in, so it depends
             // on the login made in SetUp.
             RC::reqCouponCreate(map({{"orderNumber", 1}, {"productId", "101"}, {"type", 2}, {"isJuan", 1},
                                      {"voucherIds", "v1"}, {"voucherType", 1}}), f);
         },
         {{"orderNumber", 1}, {"productId", "101"}, {"type", 2}, {"isJuan", 1}, {"voucherIds", "v1"}, {"voucherType", 1}}},
        {"/api/trade/product/select/rebate", [](F f) { RC::reqProductRebateWithCode("EURUSD", f); }, {{"code", "EURUSD"}}},
        {"/api/user/profile/flow/path", RC::reqNewbieGift3, {}},
        {"/api/user/task/taskNewTab", RC::reqTaskTitle, {}},
        {"/api/user/task/taskNewList", [](F f) { RC::reqTaskListWithtaskType("1", f); }, {{"type", "1"}}},
        {"/api/user/task/task/receive/reward", [](F f) { RC::reqTaskRewardWithTaskId("t1-0", 1, f); }, {{"taskId", "t1-0"}, {"receiveType", 1}}},
        {"/api/information/watch", [](F f) { RC::reqNewsWatchWithId("3001", f); }, {{"id", "3001"}}},
        {"/api/welfare/select/regular/index", RC::reqWaitMainInfo, {}},
        {"/api/welfare/regular/record", [](F f) { RC::reqWaitRecordWithType(1, 2, f); }, {{"type", 1}, {"page", 2}}},
        {"/api/welfare/regular/receive/amount", RC::reqWaitRevice, {}},
        {"/api/startup/home/frame", RC::reqWaitStartAlert, {}},
        {"/api/notice/list", RC::reqNoticeList, {}},
        {"/api/user/get/profile/banner", RC::reqTopBanner, {}},

        // Login, start-up pop-ups and housekeeping
        {"/api/user/login", [](F f) { RC::reqLoginWithUserName("kim@example.com", "44", "secret1", f); },
         {{"username", "kim@example.com"}, {"password", "secret1"}, {"telCode", "44"}, {"firebaseToken", "fcm-1"}, {"pushToken", "ptok"}}},
        {"/api/startup/auto/update/version", RC::reqAppVersionUpdate, {}},
        {"/api/user/voucher/popup/v2", RC::reqNFCanShowAlert, {{"type", "14"}}},
        {"//api/user/voucher/popup/insert", [](F f) { RC::reqNFAlertClickSure("NF-1", f); }, {{"code", "NF-1"}, {"type", "14"}}},
        {"/api/activity/pcTreasure/share/login/after/pop", RC::reqLoginAfterPop, {}},
        {"/api/dict/login/country", RC::reqLoginCountryCodeSelect, {}},
        {"/api/startup/init", RC::reqStartup, {}},
        {"/api/user/get/update/info", RC::reqAYUpdate, {}},
        {"/api/dict/is/uk", RC::reqIsUK, {}},
        {"/api/user/update/language", RC::updateLanguage, {}},
        {"/news/api/barrage/get", RC::reqBulletScreen, {}},
        {"/user/popup/list/v2", [](F f) { RC::reqPoplistType(3, f); }, {{"type", 3}}},
        {"/user/popup/voucher/v2", [](F f) { RC::reqCouponPoplistType(0, f); }, {{"type", 0}}},
        {"/user/gift/package/dialog/close", RC::reqRechargeAwardAlertClose, {}},
        // Products, favourites and account settings kept by the data hub
        {"/api/quotation/trade/symbols", RC::reqProductSysbolList, {}},
        {"/api/quotation/favorite/list", RC::reqFavoriteList, {}},
        {"/api/quotation/favorite/update", [](F f) { RC::reqUpdateFavoriteProducts("EURUSD,XAUUSD", f); }, {{"products", "EURUSD,XAUUSD"}}},
        {"/api/trade/product/list", [](F f) { RC::reqProductListWithCode("EURUSD", f); }, {{"code", "EURUSD"}}},
        {"/api/trade/product/list", [](F f) { RC::reqProductListWithCode("", f); }, {{"code", ""}}},
        {"/api/quotation/symbol/trade/status/list", RC::reqQuotationTradeStatus, {}},
        {"/api/trade/product/tradetime", RC::reqProductTradetime, {}},
        {"/api/trade/model/list", RC::reqAccountTradesInfo, {}},
        {"/api/trade/select/trade/setup", RC::reqAccountPLValueSetting, {}},
        {"/api/user/spread/info", RC::reqUserSpreadInfo, {}},
        // Wallet, vouchers, deposits and rewards kept by the data hub
        {"/api/user/voucher/wallet/v2", RC::reqWalletInfo, {}},
        {"/api/user/account/point/select", RC::reqAccountPoint, {}},
        {"/api/user/ay/status/select", RC::reqRechargeAYStatus, {{"rechargeVersionNo", 3}}},
        {"/api/user/voucher/gift/recharge/list", RC::reqCouponList, {}},
        {"/api/user/voucher/list/v3", RC::reqRegCoupons, {}},
        {"/api/user/voucher/select/about/you/frame", RC::reqRegCouponsRechargeFinishAY, {}},
        {"/api/recharge/pop/gift/cycle", [](F f) { RC::reqRechargeGiftCycle(map({{"type", 2}, {"versionNo", 1}}), f); },
         {{"type", 2}, {"versionNo", 5}}},
        {"/api/startup/select/recharge/v2", RC::reqSelectRecharge, {{"rechargeSource", "pc_dialog_deposit_2ndopen"}}},
        {"/api/user/task/unReceive/credit", RC::reqTaskUnReceiveCredit, {}},
        {"/api/user/sign/select/v3", RC::reqSignSelect, {{"theme", "0"}}},
        // Price alerts and messages kept by the data hub
        {"/api/quotation/reminder/list", [](F f) { RC::reqRemindRecords(2, 50, "EURUSD", "QORVEX", 1765000000000.5, f); },
         {{"page", 2}, {"pageSize", 50}, {"latestTime", 1765000000000.5}, {"code", "EURUSD"}, {"excode", "QORVEX"}}},
        {"/api/quotation/reminder/product/setting/list", RC::reqRemindSetList, {}},
        {"/api/quotation/reminder/delete", [](F f) { RC::reqRemindDelete("501", f); }, {{"pid", "501"}}},
        {"/api/quotation/reminder/batch/delete", [](F f) { RC::reqRemindDeleteAll("501,502", f); }, {{"pids", "501,502"}}},
        {"/api/mc/select/unread", RC::reqMsgUnread, {}},

        // Quick trading
        {"/api/option/init", RC::reqOptionInit, {}},
        {"/api/option/user/simulation", RC::reqOptionSimulation, {}},
        {"/api/option/product/list", RC::reqOptionProducts, {}},
        {"/api/option/hold/list", [](F f) { RC::reqOptionHolds(f); }, {}},
        {"/api/option/hold/list", [](F f) { RC::reqOptionHolds("EURUSD", f); }, {{"contract", "EURUSD"}}},
        {"/api/option/create/order/before", RC::reqOptionCreateOrderBefore, {}},
        {"/api/option/order/create",
         [](F f) { RC::reqOptionCreateOrder(map({{"contract", "EURUSD"}, {"type", "2"}, {"simulation", "1"}, {"amount", "10"}}), f); },
         {{"contract", "EURUSD"}, {"type", "2"}, {"simulation", "1"}, {"amount", "10"}}},
        {"/api/option/history/list",
         [](F f) { RC::reqOptionHistorys(map({{"contract", "EURUSD"}, {"startType", "0"}, {"simulation", "1"}, {"page", 3}, {"pageSize", 10}}), f); },
         {{"contract", "EURUSD"}, {"startType", "0"}, {"simulation", "1"}, {"page", 1}, {"pageSize", 1000}}},
        {"/api/option/notify/list", RC::reqOptionNotifyList, {}},
        {"/api/option/notify/show", [](F f) { RC::reqOptionNotifyShowWithOrderId("Q1", f); }, {{"orderId", "Q1"}}},
        {"/api/option/voucher", [](F f) { RC::reqQuickShowCreditWithCode("EURUSD", f); }, {{"contract", "EURUSD"}}},
        {"/api/option/sim/balance/list", RC::reqSimBalanceList, {}},
        {"/api/option/add/sim/balance", [](F f) { RC::reqSimAddBalance("1000", f); }, {{"amount", "1000"}, {"simulation", 1}}},

        // Strategy page
        {"/api/strategy/popular/sections", RC::reqHotList, {}},
        {"/api/strategy/product/list", [](F f) { RC::reqHotProducts(2, 1, 3, 0, f); },
         {{"page", 2}, {"pageSize", 20}, {"productType", 1}, {"subType", 3}, {"sortType", 0}}},
        {"/api/strategy/editor/recommend/list", [](F f) { RC::reqEditorRecommends(4, f); }, {{"page", 4}, {"pageSize", 20}}},
        {"/api/strategy/ai/list", [](F f) { RC::reqAIList(2, f); }, {{"subType", 2}}},
        {"/api/strategy/market/changes", [](F f) { RC::reqMarketChanges(1, 0.0, 1765000000000.5, f); },
         {{"page", 1}, {"lastUpdateTime", 0}, {"pageLastTime", 1765000000000.5}}},
    };
    // All cases share one login and one set of stored values, and none of them changes what a
    // later one reads, so their order does not matter. A failed case is reported with its target,
    // and the loop carries on with the rest.
    for (const WireCase& c : cases) expectWire(c);
}

// Absent values end their key list; conditional keys stand alone; a night theme, a buy-price chart
// and a zero-spread offer change what is sent.
TEST_F(Catalogue, AbsentValuesDropTheKeysAfterThem)
{
    // Builds an offer of type 2 from two code lists. The special codes go out if there are any,
    // otherwise the excluded ones, and in both cases under the same key, spreadCodes. With a blank
    // special list and an empty excluded list that key is left out, while spreadType 2 is still
    // sent.
    auto spread = [](const char* special, const char* exclude) {
        auto mo = std::make_shared<ZeroSpreadMo>();
        mo->type = 2;
        mo->specialCodes = QString::fromLatin1(special);
        mo->excludeCodes = QString::fromLatin1(exclude);
        return mo;
    };
    // Like WireCase, with a step that changes shared state before the call. A nullptr there makes
    // an empty function, which the loop tests for, since calling it would throw.
    struct Case {
        const char* target;
        std::function<void()> prepare;
        std::function<void(F)> send;
        QJsonObject params;
    };
    // Parameters are listed in a fixed order, and a null value ends the list even if later values
    // are present. In the pending-order history a null start id leaves only page and pageSize,
    // while a null product code loses just code, reqId and reqTime. An empty string is not null,
    // so reqProductListWithCode("") sends an empty code where QString() sends none. An unknown
    // period such as "min2" counts as null and takes priceType with it, but an empty period is
    // sent as "". Reordering the keys in a wrapper therefore changes what is dropped.
    const Case cases[] = {
        {"/api/trade/entrust/history/list/v2", nullptr,
         [](F f) { RC::reqGDHisListPage(1, 2, 3, "XAUUSD", 9, 1, "r1", "1765", QVariant(), 0, f); }, {{"page", 1}, {"pageSize", 100}}},
        {"/api/trade/entrust/history/list/v2", nullptr,
         [](F f) { RC::reqGDHisListPage(1, 2, 3, QString(), 9, 1, "r1", "1765", "1700", 0, f); },
         {{"page", 1}, {"pageSize", 100}, {"startId", "1700"}, {"listType", 2}, {"status", 3}, {"modelType", 1}, {"startType", 0}}},
        {"/api/trade/positions/history/list", nullptr, [](F f) { RC::reqHoldHisListPage(1, 0, "EURUSD", QVariant(), 0, 0, f); },
         {{"page", 1}, {"pageSize", 100}, {"listType", 0}, {"startType", 0}, {"modelType", 0}}},
        {"/api/quotation/kChart/v2", nullptr, [](F f) { RC::reqKLineCharts("QORVEX", "EURUSD", "min2", f); },
         {{"excode", "QORVEX"}, {"code", "EURUSD"}}},
        {"/api/quotation/kChart/v2", nullptr, [](F f) { RC::reqKLineCharts("QORVEX", "EURUSD", "", f); },
         {{"excode", "QORVEX"}, {"code", "EURUSD"}, {"type", ""}, {"priceType", false}}},
        {"/api/quotation/kChart/v2", [] { LTPublicData::sharedData().buyLineTyp = true; }, [](F f) { RC::reqKLineCharts("QORVEX", "EURUSD", "day", f); },
         {{"excode", "QORVEX"}, {"code", "EURUSD"}, {"type", "6"}, {"priceType", true}}},
        {"/api/quotation/kChart/v2", [&] { LTPublicData::sharedData().zeroSpread = spread("QORVEX|EURUSD|2", "QORVEX|XAUUSD"); },
         [](F f) { RC::reqKLineCharts("QORVEX", "EURUSD", "hr4", f); },
         {{"excode", "QORVEX"}, {"code", "EURUSD"}, {"type", "9"}, {"priceType", false}, {"spreadType", 2}, {"spreadCodes", "QORVEX|EURUSD|2"}}},
        {"/api/quotation/kChart/v2", [&] { LTPublicData::sharedData().zeroSpread = spread("", "QORVEX|XAUUSD"); },
         [](F f) { RC::reqKLineCharts("QORVEX", "EURUSD", "week", f); },
         {{"excode", "QORVEX"}, {"code", "EURUSD"}, {"type", "7"}, {"priceType", false}, {"spreadType", 2}, {"spreadCodes", "QORVEX|XAUUSD"}}},
        {"/api/quotation/kChart/v2", [&] { LTPublicData::sharedData().zeroSpread = spread(" ", ""); },
         [](F f) { RC::reqKLineCharts("QORVEX", "EURUSD", "sec1", f); },
         {{"excode", "QORVEX"}, {"code", "EURUSD"}, {"type", "11"}, {"priceType", false}, {"spreadType", 2}}},
        {"/api/trade/copyorder/list", nullptr, [](F f) { RC::reqCopyListWithPage(3, -1, -1, -1, "", QString(), f); }, {{"page", 3}, {"pageSize", 100}}},
        {"/api/trade/copyorder/list", nullptr, [](F f) { RC::reqCopyListWithPage(1, 0, -1, -1, " ", "", f); },
         {{"page", 1}, {"pageSize", 100}, {"status", 0}}},
        {"/api/trade/copyorder/latest/check", nullptr, [](F f) { RC::reqCopyListHasNewWithStatus(1, QString(), 2, "cow-1", "17", f); }, {}},
        {"/api/trade/copyorder/latest/check", nullptr, [](F f) { RC::reqCopyListHasNewWithStatus(1, "", 2, "cow-1", "17", f); },
         {{"contract", ""}, {"cowUserId", "cow-1"}, {"status", 1}, {"productType", 2}, {"orderLastTime", "17"}}},
        {"/api/trade/copyorder/latest/check", nullptr, [](F f) { RC::reqCopyListHasNewWithStatus(1, "EURUSD", 2, QString(), "17", f); },
         {{"contract", "EURUSD"}}},
        {"/api/option/add/sim/balance", nullptr, [](F f) { RC::reqSimAddBalance(QVariant(), f); }, {}},
        {"/api/user/register/smscode", nullptr, [](F f) { RC::reqRegisterSendSMSWithTelCode("44", "7700900123", false, f); },
         {{"telCode", "44"}, {"telNum", "7700900123"}}},
        {"/api/user/info/smscode", nullptr, [](F f) { RC::reqSendSmsCode("44", "7700900123", 0, false, f); },
         {{"telCode", "44"}, {"mobile", "7700900123"}, {"type", 0}}},
        {"/api/user/register", [] { NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("pushToken")); },
         [](F f) { RC::reqRegisterWithUserName("kim@example.com", "secret1", "", "", f); }, {{"username", "kim@example.com"}, {"password", "secret1"}}},
        {"/api/user/register", [] { NSUserDefaults_LT::lt_setObj(QStringLiteral("  "), QStringLiteral("pushToken")); },
         [](F f) { RC::reqRegisterWithUserName("kim2@example.com", "secret1", QString(), "12", f); },
         {{"username", "kim2@example.com"}, {"password", "secret1"}, {"code", "12"}}},
        {"/api/trade/positions/close/V2", nullptr, [](F f) { RC::reqOrderCloseWithOrderId("90001", QVariant(), "1765", false, f); },
         {{"orderId", "90001"}}},
        {"/api/recharge/type/list", nullptr, [](F f) { RC::reqRechargeTypeList({}, f); }, {{"versionNo", 5}}},
        {"//api/recharge/pay", nullptr, [](F f) { RC::reqRechargePay({}, f); }, {{"rechargeVersionNo", 3}}},
        {"/api/user/login",
         [] {
             // The device tokens stand outside the ordered list: without the Firebase token,
             // pushToken is still sent. The removal also lasts for the login cases after this one,
             // which is why neither of them expects firebaseToken.
             NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("FCMTokenKey"));
             // The push token has to be put back because a registration case above left only
             // spaces in it. Blank text counts as no token, just like a removed key.
             NSUserDefaults_LT::lt_setObj(QStringLiteral("ptok"), QStringLiteral("pushToken"));
         },
         [](F f) { RC::reqLoginWithUserName("kim@example.com", "44", "secret1", f); },
         {{"username", "kim@example.com"}, {"password", "secret1"}, {"telCode", "44"}, {"pushToken", "ptok"}}},
        {"/api/user/login", [] { NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("pushToken")); },
         [](F f) { RC::reqLoginWithUserName("kim@example.com", QString(), "secret1", f); },
         {{"username", "kim@example.com"}, {"password", "secret1"}}},
        {"/api/user/login", [] { NSUserDefaults_LT::lt_setObj(QStringLiteral(" "), QStringLiteral("pushToken")); },
         [](F f) { RC::reqLoginWithUserName(QString(), "44", "secret1", f); }, {}},
        {"/api/quotation/reminder/list", nullptr, [](F f) { RC::reqRemindRecords(1, 100, QString(), "QORVEX", 0, f); },
         {{"page", 1}, {"pageSize", 100}, {"latestTime", 0}}},
        {"/api/quotation/reminder/list", nullptr, [](F f) { RC::reqRemindRecords(1, 100, "", QString(), 0, f); },
         {{"page", 1}, {"pageSize", 100}, {"latestTime", 0}, {"code", ""}}},
        {"/api/quotation/reminder/batch/delete", nullptr, [](F f) { RC::reqRemindDeleteAll(QVariant(), f); }, {}},
        {"/api/trade/product/list", nullptr, [](F f) { RC::reqProductListWithCode(QString(), f); }, {}},
        {"//api/user/voucher/popup/insert", nullptr, [](F f) { RC::reqNFAlertClickSure(QString(), f); }, {}},
        {"/api/recharge/pop/gift/cycle", nullptr, [](F f) { RC::reqRechargeGiftCycle({}, f); }, {{"versionNo", 5}}},
        {"/api/user/sign/select/v3", [] { DayNightThemeManager::sharedData().setIsDay(false); }, RC::reqSignSelect, {{"theme", "1"}}},
        {"/api/user/sign/insert/v3", [] { DayNightThemeManager::sharedData().setIsDay(false); },
         [](F f) { RC::reqSignInsertWithReceiveType("0", f); }, {{"recordId", "0"}, {"theme", "1"}}},
    };
    // Only the two chart settings are reset for each case. Changes to the user defaults and the
    // theme carry over to the cases that follow, so order matters in this table: the night-theme
    // cases stand last, and the login cases build on each other.
    for (const Case& c : cases) {
        LTPublicData::sharedData().buyLineTyp = false;
        LTPublicData::sharedData().zeroSpread.reset();
        // Runs after the reset, so what it sets is in force for this one call.
        if (c.prepare) c.prepare();
        const qsizetype before = peer.requests().size();
        // The answer is ignored on purpose. Many of these requests lack keys and the broker may
        // well reject them; what counts is what was sent.
        completion(c.send);
        // Here the assertion sits in the test body itself, so a request that is missing or sent
        // twice ends the whole table, unlike in expectWire.
        ASSERT_EQ(peer.requests().size(), before + 1) << c.target;
        const RecordedRequest& rec = peer.requests().last();
        EXPECT_EQ(QString::fromLatin1(rec.target), QStringLiteral("/gw") + QString::fromLatin1(c.target));
        // An empty expected set means that nothing but the defaults went out. The request is still
        // sent in that case, which separates a dropped key from a guard that refuses.
        EXPECT_EQ(withoutDefaults(rec.params), c.params) << c.target << "\n got " << dump(withoutDefaults(rec.params))
                                                        << "\n want " << dump(c.params);
    }
}

TEST_F(Catalogue, EveryPeriodNameMapsToItsServerCode)
{
    // The codes follow no order of length: one minute is "10" and four hours is "9", while five
    // minutes is "2". They cannot be computed from the period, so a new one needs its own entry in
    // the mapping and in this list.
    const std::pair<const char*, const char*> periods[] = {{"sec1", "11"}, {"sec5", "12"}, {"min1", "10"},  {"min5", "2"},
                                                           {"min15", "3"}, {"min30", "4"}, {"min60", "5"}, {"hr4", "9"},
                                                           {"day", "6"},   {"week", "7"}};
    for (const auto& [name, code] : periods) {
        const LTResponse r = completion([name](F f) { RC::reqKLineCharts("QORVEX", "XAUUSD", QString::fromLatin1(name), f); });
        // The code is compared as a JSON string, so a numeric 10 would fail. The parameters are
        // looked up by path without a leading slash, the form in which the broker records it.
        EXPECT_EQ(lastParams(peer, "api/quotation/kChart/v2").value(u"type"), QJsonValue(QString::fromLatin1(code))) << name;
        // Success and a filled array show that the broker knows the code and has bars for it,
        // which the comparison of the text alone would not prove.
        EXPECT_TRUE(r.success()) << name << " " << r.message().toStdString();
        EXPECT_FALSE(r.resArr().isEmpty()) << name;
    }
}

// At a base URL that is a bare host, base plus a path listed with a leading "/" gives a URL path
// that begins with "//". Qt's HTTP stack formats the request target with normalised path segments,
// which folds a leading "//" into "/" (a "//" further in is kept, as the case above shows). These
// requests still reach their endpoints with their parameters.
TEST_F(Catalogue, LeadingSlashPathsAtABareHostReachTheirEndpoints)
{
    // Undoes the "gw/" prefix from SetUp on both sides, the broker's and the client's. Changing
    // only one would make the paths disagree.
    peer.api().setBasePath(QString());
    DomainConfig::sharedData().mobile_domain = peer.apiBaseUrl();
    // The first two cases reach the same endpoint through different wrappers. reqNFAlertClickSure
    // lists its path with a leading "/" and adds a type, while reqVoucherPopUpInsert lists it
    // without the slash and sends only the code. Both arrive with a single slash here, though the
    // first table shows them as different targets.
    const WireCase cases[] = {
        {"/api/user/voucher/popup/insert", [](F f) { RC::reqNFAlertClickSure("NF-2", f); }, {{"code", "NF-2"}, {"type", "14"}}},
        {"/api/user/voucher/popup/insert", [](F f) { RC::reqVoucherPopUpInsert("terms-2", f); }, {{"code", "terms-2"}}},
        {"/api/recharge/type/before/check", RC::reqPayBeforeCheck, {}},
        {"/api/recharge/pay", [](F f) { RC::reqRechargePay(map({{"amount", "50"}, {"methodId", "2"}, {"currency", "USD"}}), f); },
         {{"amount", "50"}, {"methodId", "2"}, {"currency", "USD"}, {"rechargeVersionNo", 3}}},
        {"/api/recharge/pop/second/dlg/btnclick", RC::reqRechargeCheckBtn, {}},
    };
    for (const WireCase& c : cases) {
        // The checks are written out because expectWire puts "/gw" in front of each target, a
        // prefix that does not exist at this base URL.
        const qsizetype before = peer.requests().size();
        const LTResponse r = completion(c.send);
        ASSERT_EQ(peer.requests().size(), before + 1) << c.target;
        const RecordedRequest& rec = peer.requests().last();
        EXPECT_EQ(QString::fromLatin1(rec.target), QString::fromLatin1(c.target));
        // The broker's path has no leading slash, so the first character is cut off:
        // "/api/recharge/pay" becomes "api/recharge/pay". If the doubled slash had survived, one
        // would still stand at the front and the broker's lookup would miss.
        EXPECT_EQ(rec.path, QString::fromLatin1(c.target).mid(1));
        EXPECT_EQ(withoutDefaults(rec.params), c.params) << c.target << "\n got " << dump(withoutDefaults(rec.params));
        EXPECT_FALSE(kNotUnderstood.contains(r.code())) << c.target << ": the broker answered " << r.code().toStdString();
    }
}

// Refused requests send nothing and complete once with the silent code.
TEST_F(Catalogue, GuardsRefuseWithTheSilentCode)
{
    // The text names the case in failure messages, as there is no target to print for a request
    // that never leaves.
    struct Case {
        const char* what;
        bool loggedIn;
        std::function<void(F)> send;
    };
    // Three kinds of guard are covered. Some wrappers need a login. Charts and drawings need
    // usable codes or keys: an empty, blank or null one is refused, and so is the literal text
    // "(null)" as a chart's product code. The two chart price line calls refuse even when logged
    // in and given a valid argument. Compare the chart's period, which may be empty without
    // stopping the request.
    const Case cases[] = {
        {"voucher order logged out", false, [](F f) { RC::reqCouponCreate(map({{"orderNumber", "0.01"}}), f); }},
        {"quick pre-check logged out", false, RC::reqOptionCreateOrderBefore},
        {"quick order logged out", false, [](F f) { RC::reqOptionCreateOrder(map({{"contract", "EURUSD"}}), f); }},
        {"quick history logged out", false, [](F f) { RC::reqOptionHistorys({}, f); }},
        {"bars without a product code", true, [](F f) { RC::reqKLineCharts("QORVEX", "", "min1", f); }},
        {"bars with a blank product code", true, [](F f) { RC::reqKLineCharts("QORVEX", "  ", "min1", f); }},
        {"bars with the text (null)", true, [](F f) { RC::reqKLineCharts("QORVEX", "(null)", "min1", f); }},
        {"bars without an exchange code", true, [](F f) { RC::reqKLineCharts(QString(), "EURUSD", "min1", f); }},
        {"drawings without a product code", true, [](F f) { RC::reqKLineDrawListWithDrawKey("dk", QString(), f); }},
        {"drawings without a drawing key", true, [](F f) { RC::reqKLineDrawListWithDrawKey(QString(), "EURUSD", f); }},
        {"drawing upload without a product code", true, [](F f) { RC::reqKLineDrawAddWithDrawKey("dk", "", "https://b/d.json", f); }},
        {"drawing upload without an address", true, [](F f) { RC::reqKLineDrawAddWithDrawKey("dk", "EURUSD", QString(), f); }},
        {"symbol list logged out", false, RC::reqProductSysbolList},
        {"favourites logged out", false, RC::reqFavoriteList},
        {"favourite update logged out", false, [](F f) { RC::reqUpdateFavoriteProducts("EURUSD", f); }},
        {"chart price line setting", true, [](F f) { RC::reqSetBuySellLineType(1, f); }},
        {"chart price line query", true, RC::reqSelectBuySellLineType},
    };
    for (const Case& c : cases) {
        // The login state is set for each case in both directions, because the case before may
        // have left the opposite one. Without this, a parameter guard could seem to work only
        // because nobody was logged in.
        if (c.loggedIn) logIn(QStringLiteral("u-7"), QStringLiteral("tt-7"));
        else logOut();
        // The count is taken after the login state is settled, so it covers the wrapper's call
        // alone.
        const qsizetype before = peer.requests().size();
        // A refusal still has to call the completion block. A wrapper that simply returned would
        // leave its caller waiting for an answer that never comes.
        const LTResponse r = completion(c.send);
        // Refusal has a code of its own, and that code is also a silent one. Callers can tell it
        // from a broker error and need not show the user a message.
        EXPECT_EQ(r.code(), LTResponse::kRefusedCode) << c.what;
        EXPECT_FALSE(r.success()) << c.what;
        EXPECT_TRUE(LTResponse::isSilentCode(r.code())) << c.what;
        // The refusal may complete before a request sent by mistake would reach the broker.
        // Running the event loop for a moment gives such a request time to arrive and be counted;
        // comparing at once could pass too early.
        TestSupport::spin(50);
        EXPECT_EQ(peer.requests().size(), before) << c.what << ": nothing may be sent";
    }
    // Without a login guard the quick tab's lists still go out.
    logOut();
    // This confirms that the guards above belong to single wrappers and not to the request layer
    // as a whole. With nobody logged in, the default uuid is left out entirely and not sent as an
    // empty value.
    completion(RC::reqOptionProducts);
    EXPECT_EQ(peer.requests().last().path, u"api/option/product/list");
    EXPECT_FALSE(peer.requests().last().params.contains(u"uuid"));
}

// A client mistake shows as an error from the broker, not as silence.
TEST_F(Catalogue, BrokerAnswersKeysItDoesNotKnowWithAnError)
{
    // Each set breaks one rule: a key the endpoint does not have, a number where text is expected,
    // and a set without the product code. The codes differ, so the cause can be read from the
    // answer.
    const std::tuple<QVariantMap, const char*> cases[] = {
        {map({{"code", "EURUSD"}, {"bogus", "1"}}), "9005"},
        {map({{"code", 5}}), "9006"},
        {map({{"buyType", "2"}}), "10001"},
    };
    for (const auto& [dict, code] : cases) {
        // reqBuySellPrice is a good carrier because it hands the map on unchanged and does not
        // check it, so the faulty keys really reach the broker. The lambda holds the map by
        // reference, which works because the array outlives each call.
        const LTResponse r = completion([&dict](F f) { RC::reqBuySellPrice(dict, f); });
        EXPECT_FALSE(r.success());
        EXPECT_EQ(r.code(), QString::fromLatin1(code));
        // The text matters as well as the code: these errors are meant to be seen, unlike the
        // silent refusals in the test before.
        EXPECT_FALSE(r.message().isEmpty());
    }
}

} // namespace
