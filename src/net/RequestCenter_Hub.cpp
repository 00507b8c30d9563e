// Wrappers of the endpoints whose replies the data hub and the session store: login and start-up
// pop-ups, product lists and favourites, account settings, wallet and vouchers, rewards, alerts.
#include "net/RequestCenter.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "net/RequestEndpoint.h"

namespace {

using E = RequestEndpoint;
constexpr auto Login = RequestEndpoint::LoginGuard;
constexpr auto Plain = RequestEndpoint::PlainPost;

const E kLogin{"api/user/login"};
const E kVersionUpdate{"api/startup/auto/update/version", E::NoGuard, Plain};
const E kNFCanShowAlert{"api/user/voucher/popup/v2"};
const E kNFAlertClickSure{"/api/user/voucher/popup/insert"};
const E kSymbols{"api/quotation/trade/symbols", Login};
const E kFavoriteList{"api/quotation/favorite/list", Login};
const E kFavoriteUpdate{"api/quotation/favorite/update", Login};
const E kProductList{"api/trade/product/list"};
const E kTradeStatus{"api/quotation/symbol/trade/status/list"};
const E kTradeTime{"api/trade/product/tradetime"};
const E kTradeModes{"api/trade/model/list"};
const E kTradeSetup{"api/trade/select/trade/setup"};
const E kSpread{"api/user/spread/info"};
const E kWallet{"api/user/voucher/wallet/v2"};
const E kPoints{"api/user/account/point/select"};
const E kAYStatus{"api/user/ay/status/select"};
const E kCouponList{"api/user/voucher/gift/recharge/list"};
const E kRegCoupons{"api/user/voucher/list/v3"};
const E kFinishAY{"api/user/voucher/select/about/you/frame"};
const E kGiftCycle{"api/recharge/pop/gift/cycle"};
const E kSelectRecharge{"api/startup/select/recharge/v2"};
const E kUnReceiveCredit{"api/user/task/unReceive/credit"};
const E kSignSelect{"api/user/sign/select/v3"};
const E kLoginAfterPop{"api/activity/pcTreasure/share/login/after/pop", E::NoGuard, Plain};
const E kRemindList{"api/quotation/reminder/list"};
const E kRemindSetList{"api/quotation/reminder/product/setting/list"};
const E kRemindDelete{"api/quotation/reminder/delete"};
const E kRemindDeleteAll{"api/quotation/reminder/batch/delete"};
const E kMsgUnread{"api/mc/select/unread"};
const E kCountries{"api/dict/login/country", E::NoGuard, Plain};

const QString kNoticeType = QStringLiteral("14");

// A stored text, or a null text when nothing (or no text) is stored.
QString storedText(const char* key)
{
    const QVariant v = NSUserDefaults_LT::lt_objFoKey(QLatin1String(key));
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

} // namespace

void RequestCenter::reqLoginWithUserName(const QString& userName, const QString& telCode, const QString& pwd,
                                         LTResponseBlock finish)
{
    const QVariant firebase = NSUserDefaults_LT::lt_objFoKey(QStringLiteral("FCMTokenKey"));
    QVariantMap p = E::fixedList({{"username", userName}, {"password", pwd}, {"telCode", telCode}, {"firebaseToken", firebase}});
    const QString pushToken = storedText("pushToken");
    if (NSString_LTABStr::lt_notemptyString(pushToken)) p.insert(QStringLiteral("pushToken"), pushToken);
    kLogin.send(p, std::move(finish));
}

void RequestCenter::reqAppVersionUpdate(LTResponseBlock finish) { kVersionUpdate.send({}, std::move(finish)); }

void RequestCenter::reqNFCanShowAlert(LTResponseBlock finish)
{
    kNFCanShowAlert.send({{QStringLiteral("type"), kNoticeType}}, std::move(finish));
}

void RequestCenter::reqNFAlertClickSure(const QString& code, LTResponseBlock finish)
{
    kNFAlertClickSure.send(E::fixedList({{"code", code}, {"type", kNoticeType}}), std::move(finish));
}

void RequestCenter::reqProductSysbolList(LTResponseBlock finish) { kSymbols.send({}, std::move(finish)); }
void RequestCenter::reqFavoriteList(LTResponseBlock finish) { kFavoriteList.send({}, std::move(finish)); }

void RequestCenter::reqUpdateFavoriteProducts(const QString& products, LTResponseBlock finish)
{
    kFavoriteUpdate.send(E::fixedList({{"products", products}}), std::move(finish));
}

void RequestCenter::reqProductListWithCode(const QString& code, LTResponseBlock finish)
{
    kProductList.send(E::fixedList({{"code", code}}), std::move(finish));
}

void RequestCenter::reqQuotationTradeStatus(LTResponseBlock finish) { kTradeStatus.send({}, std::move(finish)); }
void RequestCenter::reqProductTradetime(LTResponseBlock finish) { kTradeTime.send({}, std::move(finish)); }
void RequestCenter::reqAccountTradesInfo(LTResponseBlock finish) { kTradeModes.send({}, std::move(finish)); }
void RequestCenter::reqAccountPLValueSetting(LTResponseBlock finish) { kTradeSetup.send({}, std::move(finish)); }
void RequestCenter::reqUserSpreadInfo(LTResponseBlock finish) { kSpread.send({}, std::move(finish)); }
void RequestCenter::reqWalletInfo(LTResponseBlock finish) { kWallet.send({}, std::move(finish)); }
void RequestCenter::reqAccountPoint(LTResponseBlock finish) { kPoints.send({}, std::move(finish)); }

void RequestCenter::reqRechargeAYStatus(LTResponseBlock finish)
{
    kAYStatus.send({{QStringLiteral("rechargeVersionNo"), qint64(3)}}, std::move(finish));
}

void RequestCenter::reqCouponList(LTResponseBlock finish) { kCouponList.send({}, std::move(finish)); }
void RequestCenter::reqRegCoupons(LTResponseBlock finish) { kRegCoupons.send({}, std::move(finish)); }
void RequestCenter::reqRegCouponsRechargeFinishAY(LTResponseBlock finish) { kFinishAY.send({}, std::move(finish)); }

void RequestCenter::reqRechargeGiftCycle(const QVariantMap& dict, LTResponseBlock finish)
{
    QVariantMap p = dict;
    p.insert(QStringLiteral("versionNo"), qint64(5));
    kGiftCycle.send(p, std::move(finish));
}

void RequestCenter::reqSelectRecharge(LTResponseBlock finish)
{
    kSelectRecharge.send({{QStringLiteral("rechargeSource"), QStringLiteral("pc_dialog_deposit_2ndopen")}}, std::move(finish));
}

void RequestCenter::reqTaskUnReceiveCredit(LTResponseBlock finish) { kUnReceiveCredit.send({}, std::move(finish)); }

void RequestCenter::reqSignSelect(LTResponseBlock finish)
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    kSignSelect.send({{QStringLiteral("theme"), day ? QStringLiteral("0") : QStringLiteral("1")}}, std::move(finish));
}

void RequestCenter::reqLoginAfterPop(LTResponseBlock finish) { kLoginAfterPop.send({}, std::move(finish)); }

void RequestCenter::reqRemindRecords(qint64 page, qint64 pageSize, const QString& code, const QString& excode,
                                     double latestTime, LTResponseBlock finish)
{
    kRemindList.send(E::fixedList({{"page", page}, {"pageSize", pageSize}, {"latestTime", latestTime},
                                   {"code", code}, {"excode", excode}}),
                     std::move(finish));
}

void RequestCenter::reqRemindSetList(LTResponseBlock finish) { kRemindSetList.send({}, std::move(finish)); }

void RequestCenter::reqRemindDelete(const QString& pid, LTResponseBlock finish)
{
    kRemindDelete.send(E::fixedList({{"pid", pid}}), std::move(finish));
}

void RequestCenter::reqRemindDeleteAll(const QVariant& pids, LTResponseBlock finish)
{
    kRemindDeleteAll.send(E::fixedList({{"pids", pids}}), std::move(finish));
}

void RequestCenter::reqMsgUnread(LTResponseBlock finish) { kMsgUnread.send({}, std::move(finish)); }
void RequestCenter::reqLoginCountryCodeSelect(LTResponseBlock finish) { kCountries.send({}, std::move(finish)); }
