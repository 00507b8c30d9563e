// Wrappers of the endpoints whose replies the data hub and the session store: login and start-up
// pop-ups, product lists and favourites, account settings, wallet and vouchers, rewards, alerts.
#include "net/RequestCenter.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "net/RequestCatalogue.h"

namespace {

using Row = RequestCatalogue::Row;
using RC = RequestCatalogue;
constexpr auto Login = RequestCatalogue::LoginGuard;
constexpr auto Plain = RequestCatalogue::PlainPost;

const Row kLogin{"api/user/login", "username password telCode firebaseToken pushToken?"};
const Row kVersionUpdate{"api/startup/auto/update/version", "", RequestCatalogue::NoGuard, Plain};
const Row kNFCanShowAlert{"api/user/voucher/popup/v2", "type='14'"};
const Row kNFAlertClickSure{"/api/user/voucher/popup/insert", "code type='14'"};
const Row kSymbols{"api/quotation/trade/symbols", "", Login};
const Row kFavoriteList{"api/quotation/favorite/list", "", Login};
const Row kFavoriteUpdate{"api/quotation/favorite/update", "products", Login};
const Row kProductList{"api/trade/product/list", "code"};
const Row kTradeStatus{"api/quotation/symbol/trade/status/list", ""};
const Row kTradeTime{"api/trade/product/tradetime", ""};
const Row kTradeModes{"api/trade/model/list", ""};
const Row kTradeSetup{"api/trade/select/trade/setup", ""};
const Row kSpread{"api/user/spread/info", ""};
const Row kWallet{"api/user/voucher/wallet/v2", ""};
const Row kPoints{"api/user/account/point/select", ""};
const Row kAYStatus{"api/user/ay/status/select", "rechargeVersionNo=3"};
const Row kCouponList{"api/user/voucher/gift/recharge/list", ""};
const Row kRegCoupons{"api/user/voucher/list/v3", ""};
const Row kFinishAY{"api/user/voucher/select/about/you/frame", ""};
const Row kGiftCycle{"api/recharge/pop/gift/cycle", "* versionNo=5"};
const Row kSelectRecharge{"api/startup/select/recharge/v2", "rechargeSource='pc_dialog_deposit_2ndopen'"};
const Row kUnReceiveCredit{"api/user/task/unReceive/credit", ""};
const Row kSignSelect{"api/user/sign/select/v3", "theme"};
const Row kLoginAfterPop{"api/activity/pcTreasure/share/login/after/pop", "", RequestCatalogue::NoGuard, Plain};
const Row kRemindList{"api/quotation/reminder/list", "page pageSize latestTime code excode"};
const Row kRemindSetList{"api/quotation/reminder/product/setting/list", ""};
const Row kRemindDelete{"api/quotation/reminder/delete", "pid"};
const Row kRemindDeleteAll{"api/quotation/reminder/batch/delete", "pids"};
const Row kMsgUnread{"api/mc/select/unread", ""};
const Row kCountries{"api/dict/login/country", "", RequestCatalogue::NoGuard, Plain};


} // namespace

void RequestCenter::reqLoginWithUserName(const QString& userName, const QString& telCode, const QString& pwd,
                                         LTResponseBlock finish)
{
    const QVariant firebase = NSUserDefaults_LT::lt_objFoKey(QStringLiteral("FCMTokenKey"));
    RC::send(kLogin, {userName, pwd, telCode, firebase, NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("pushToken"))}, std::move(finish));
}

void RequestCenter::reqAppVersionUpdate(LTResponseBlock finish) { RC::send(kVersionUpdate, {}, std::move(finish)); }
void RequestCenter::reqNFCanShowAlert(LTResponseBlock finish) { RC::send(kNFCanShowAlert, {}, std::move(finish)); }

void RequestCenter::reqNFAlertClickSure(const QString& code, LTResponseBlock finish)
{
    RC::send(kNFAlertClickSure, {code}, std::move(finish));
}

void RequestCenter::reqProductSysbolList(LTResponseBlock finish) { RC::send(kSymbols, {}, std::move(finish)); }
void RequestCenter::reqFavoriteList(LTResponseBlock finish) { RC::send(kFavoriteList, {}, std::move(finish)); }

void RequestCenter::reqUpdateFavoriteProducts(const QString& products, LTResponseBlock finish)
{
    RC::send(kFavoriteUpdate, {products}, std::move(finish));
}

void RequestCenter::reqProductListWithCode(const QString& code, LTResponseBlock finish)
{
    RC::send(kProductList, {code}, std::move(finish));
}

void RequestCenter::reqQuotationTradeStatus(LTResponseBlock finish) { RC::send(kTradeStatus, {}, std::move(finish)); }
void RequestCenter::reqProductTradetime(LTResponseBlock finish) { RC::send(kTradeTime, {}, std::move(finish)); }
void RequestCenter::reqAccountTradesInfo(LTResponseBlock finish) { RC::send(kTradeModes, {}, std::move(finish)); }
void RequestCenter::reqAccountPLValueSetting(LTResponseBlock finish) { RC::send(kTradeSetup, {}, std::move(finish)); }
void RequestCenter::reqUserSpreadInfo(LTResponseBlock finish) { RC::send(kSpread, {}, std::move(finish)); }
void RequestCenter::reqWalletInfo(LTResponseBlock finish) { RC::send(kWallet, {}, std::move(finish)); }
void RequestCenter::reqAccountPoint(LTResponseBlock finish) { RC::send(kPoints, {}, std::move(finish)); }
void RequestCenter::reqRechargeAYStatus(LTResponseBlock finish) { RC::send(kAYStatus, {}, std::move(finish)); }
void RequestCenter::reqCouponList(LTResponseBlock finish) { RC::send(kCouponList, {}, std::move(finish)); }
void RequestCenter::reqRegCoupons(LTResponseBlock finish) { RC::send(kRegCoupons, {}, std::move(finish)); }
void RequestCenter::reqRegCouponsRechargeFinishAY(LTResponseBlock finish) { RC::send(kFinishAY, {}, std::move(finish)); }

void RequestCenter::reqRechargeGiftCycle(const QVariantMap& dict, LTResponseBlock finish)
{
    RC::sendDict(kGiftCycle, dict, std::move(finish));
}

void RequestCenter::reqSelectRecharge(LTResponseBlock finish) { RC::send(kSelectRecharge, {}, std::move(finish)); }
void RequestCenter::reqTaskUnReceiveCredit(LTResponseBlock finish) { RC::send(kUnReceiveCredit, {}, std::move(finish)); }

void RequestCenter::reqSignSelect(LTResponseBlock finish)
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    RC::send(kSignSelect, {day ? QStringLiteral("0") : QStringLiteral("1")}, std::move(finish));
}

void RequestCenter::reqLoginAfterPop(LTResponseBlock finish) { RC::send(kLoginAfterPop, {}, std::move(finish)); }

void RequestCenter::reqRemindRecords(qint64 page, qint64 pageSize, const QString& code, const QString& excode,
                                     double latestTime, LTResponseBlock finish)
{
    RC::send(kRemindList, {page, pageSize, latestTime, code, excode}, std::move(finish));
}

void RequestCenter::reqRemindSetList(LTResponseBlock finish) { RC::send(kRemindSetList, {}, std::move(finish)); }
void RequestCenter::reqRemindDelete(const QString& pid, LTResponseBlock finish) { RC::send(kRemindDelete, {pid}, std::move(finish)); }
void RequestCenter::reqRemindDeleteAll(const QVariant& pids, LTResponseBlock finish) { RC::send(kRemindDeleteAll, {pids}, std::move(finish)); }
void RequestCenter::reqMsgUnread(LTResponseBlock finish) { RC::send(kMsgUnread, {}, std::move(finish)); }
void RequestCenter::reqLoginCountryCodeSelect(LTResponseBlock finish) { RC::send(kCountries, {}, std::move(finish)); }
