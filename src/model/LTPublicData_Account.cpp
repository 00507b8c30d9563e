// Account trading settings, wallet, vouchers, deposit offers and the windows of a refused order.
#include "model/LTPublicData.h"

#include "foundation/Decimal.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/AYFinishMO.h"
#include "model/AYStatusMO.h"
#include "model/CouponMo.h"
#include "model/LTModelFields.h"
#include "model/LTUser.h"
#include "model/NCGiftMO.h"
#include "model/RechargeGiftMO.h"
#include "model/RechargeMO2.h"
#include "model/UserVipExInfoMo.h"
#include "model/WalletMo.h"
#include "model/ZeroSpreadMo.h"
#include "net/LTRequest.h"
#include "net/RequestCenter.h"
#include "net/SocketManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/BaseWindow.h"
#include "ui/PopupQueue.h"

#include <QPointer>

namespace {

using NSDictionary_SafeObject::stringFoKey;

void callBack(const std::function<void(const LTResponse&)>& finish, const LTResponse& r)
{
    if (finish) finish(r);
}

// The session a request was sent in: its reply applies only while that user's same login lasts.
struct SessionStamp {
    QString userId;
    quint64 generation = 0;

    static SessionStamp now() { return {LTUser::userId(), LTUser::sessionGeneration()}; }
    bool current() const
    {
        return LTUser::hasLogin() && LTUser::sessionGeneration() == generation && LTUser::userId() == userId;
    }
};
// The session of the wallet and account requests last sent; the in-flight flags belong to them.
quint64 g_walletSession = 0;
quint64 g_accountSession = 0;

QString zeroSpreadKey() { return QStringLiteral("ZeroSpreadKey_%1").arg(LTUser::userId()); }

QVariantList toVariantList(const QList<std::shared_ptr<AYFinishMO>>& list)
{
    QVariantList out;
    for (const auto& mo : list)
        if (mo) out.append(mo->objToDict());
    return out;
}

} // namespace

// ---------------------------------------------------------------- trade modes, profit display, spread, company

void LTPublicData::reqTradesInfo()
{
    if (!LTUser::hasLogin()) return;
    RequestCenter::reqAccountTradesInfo([this](const LTResponse& r) {
        if (r.success()) config_tradeModes(r.resArr());
        NotificationCenter::defaultCenter().post(NFCK_ReloadAccountTradeModes);
    });
}

void LTPublicData::config_tradeModes(const QVariant& list)
{
    if (!list.isValid() || list.isNull()) {
        tradeModes.clear();
        return;
    }
    tradeModes = LTModelValue::listValue(list);
    tradeModes_names.clear();
    tradeModes_types.clear();
    for (const QVariant& v : tradeModes) {
        const QVariantMap entry = v.toMap();
        tradeModes_names.append(stringFoKey(entry, QStringLiteral("desc")));
        tradeModes_types.append(stringFoKey(entry, QStringLiteral("type")));
    }
    NSUserDefaults_LT::lt_setObj(tradeModes, QStringLiteral("accountTrades"));
}

void LTPublicData::reqPLSetting() { reqAccountTradeSetting(); }

void LTPublicData::reqAccountTradeSetting(std::function<void(const LTResponse&)> finish)
{
    RequestCenter::reqAccountPLValueSetting([this, finish = std::move(finish)](const LTResponse& r) {
        if (r.success()) {
            isNet = stringFoKey(r.resDict(), QStringLiteral("profitOption")) == u"2";
            WindowCenter::SettingWindow_setIsNetValue(isNet);
        }
        callBack(finish, r);
    });
}

void LTPublicData::reqSpreadInfo()
{
    RequestCenter::reqUserSpreadInfo([this](const LTResponse& r) {
        if (!r.success()) return;
        const QVariantMap spread = NSDictionary_SafeObject::dictionaryFoKey(r.resDict(), QStringLiteral("spread"));
        spreadType = stringFoKey(spread, QStringLiteral("type"));
        excludeCodes = stringFoKey(spread, QStringLiteral("excludeCodes"));
        specialCodes = stringFoKey(spread, QStringLiteral("specialCodes"));
        if (zeroSpread) {
            if (!spreadType.isEmpty()) zeroSpread->type = LTModelValue::int64(spreadType);
            if (!excludeCodes.isEmpty()) zeroSpread->excludeCodes = excludeCodes;
            if (!specialCodes.isEmpty()) zeroSpread->specialCodes = specialCodes;
        }
        saveLocalZeroSpread();
        SocketManager::sendLastRTC();
    });
}

void LTPublicData::saveLocalZeroSpread()
{
    if (!LTUser::hasLogin() || !zeroSpread) return;
    NSUserDefaults_LT::lt_setObj(zeroSpread->objToDict(), zeroSpreadKey());
}

void LTPublicData::configLocalZeroSpread()
{
    if (!LTUser::hasLogin()) return;
    const QVariant stored = NSUserDefaults_LT::lt_objFoKey(zeroSpreadKey());
    if (stored.typeId() != QMetaType::QVariantMap) return;
    zeroSpread = ZeroSpreadMo::objWithDict(stored.toMap());
}

void LTPublicData::reqIsUK()
{
    RequestCenter::reqIsUK([this](const LTResponse& r) {
        if (r.success()) isuk = NSDictionary_SafeObject::boolFoKey(r.resDict(), QStringLiteral("ifUk"));
        NotificationCenter::defaultCenter().post(NFCK_reloadCompany);
    });
}

// ---------------------------------------------------------------- wallet, experience, questionnaire, vouchers

QString LTPublicData::userHasRechargeKey() { return QStringLiteral("kUserHasRecharge_%1").arg(LTUser::userId()); }

void LTPublicData::reqWalletInfo(std::function<void(const LTResponse&)> finish)
{
    // A call made while one of the same session runs is refused ("-90001"), so every caller hears back once.
    if (isReqWallet && g_walletSession == LTUser::sessionGeneration()) return LTRequest::refuse(std::move(finish));
    isReqWallet = true;
    const SessionStamp asked = SessionStamp::now();
    g_walletSession = asked.generation;
    RequestCenter::reqWalletInfo([this, asked, finish = std::move(finish)](const LTResponse& r) {
        if (g_walletSession == asked.generation) isReqWallet = false;
        // A reply for a user who has logged out since, or for an earlier login, is dropped.
        if (!asked.current()) return callBack(finish, LTResponse::responseRefused());
        if (r.success()) {
            walletMo = WalletMo::objWithDict(r.resDict());
            NotificationCenter::defaultCenter().post(NFCK_WalletMo_Reload);
        }
        callBack(finish, r);
    });
}

void LTPublicData::reqAccountExpWithFinish(std::function<void(const LTResponse&)> finish)
{
    if (isReqAccount && g_accountSession == LTUser::sessionGeneration()) return LTRequest::refuse(std::move(finish));
    isReqAccount = true;
    const SessionStamp asked = SessionStamp::now();
    g_accountSession = asked.generation;
    RequestCenter::reqAccountPoint([this, asked, finish = std::move(finish)](const LTResponse& r) {
        if (g_accountSession == asked.generation) isReqAccount = false;
        if (!asked.current()) return callBack(finish, LTResponse::responseRefused());
        if (r.success()) vipInfoMo = UserVipExInfoMo::objWithDict(r.resDict());
        callBack(finish, r);
    });
}

void LTPublicData::reqAYStatusMO(std::function<void(const LTResponse&)> finish)
{
    RequestCenter::reqRechargeAYStatus([this, finish = std::move(finish)](const LTResponse& r) {
        if (r.success()) ayStatusMO = AYStatusMO::objWithDict(r.resDict());
        callBack(finish, r);
    });
}

void LTPublicData::reqCouponList(std::function<void(const LTResponse&)> finish)
{
    if (!LTUser::hasLogin() || !needLoadCoupon) return LTRequest::refuse(std::move(finish));
    RequestCenter::reqCouponList([this, finish = std::move(finish)](const LTResponse& r) {
        // A summary that arrives after logout is not stored.
        if (r.success() && LTUser::hasLogin()) {
            couponMo = CouponMo::objWithList(r.resArr());
            NotificationCenter::defaultCenter().post(NFCK_ReloadNewbie);
        }
        callBack(finish, r);
    });
}

void LTPublicData::reqRegCoupons(std::function<void(const LTResponse&)> finish)
{
    if (!LTUser::hasLogin()) return LTRequest::refuse(std::move(finish));
    RequestCenter::reqRegCoupons([this, finish = std::move(finish)](const LTResponse& r) {
        if (r.success() && LTUser::hasLogin()) regCoupons = NCGiftMO::objsWithList(r.resArr());
        callBack(finish, r);
    });
}

void LTPublicData::webFinishAY(qint64 type, const QString& url, std::function<void(const LTResponse&)> finish)
{
    if (!LTUser::hasLogin()) return LTRequest::refuse(std::move(finish));
    RequestCenter::reqRegCouponsRechargeFinishAY([this, type, url, finish = std::move(finish)](const LTResponse& r) {
        if (r.success()) {
            ayLimitCountry = NSDictionary_SafeObject::boolFoKey(r.resDict(), QStringLiteral("limitCountry"));
            ayFinishMos = AYFinishMO::objsWithList(NSDictionary_SafeObject::arrayFoKey(r.resDict(), QStringLiteral("frameList")));
            if (!ayFinishMos.isEmpty() && type == 7)
                for (const auto& mo : ayFinishMos) mo->testPlanType = true;
            WindowCenter::AYFinishWindow_showWindow(toVariantList(ayFinishMos), type, url);
        }
        callBack(finish, r);
    });
}

void LTPublicData::reqRechargeGiftCycle(std::function<void(const LTResponse&)> finish)
{
    RequestCenter::reqRechargeGiftCycle({{QStringLiteral("type"), qint64(2)}}, [this, finish = std::move(finish)](const LTResponse& r) {
        if (r.success()) rechargeGiftMo = RechargeGiftMO::objWithDict(r.resDict());
        callBack(finish, r);
    });
}

void LTPublicData::reqSelectRecharge(bool fromWeb)
{
    if (!LTUser::hasLogin() || LTModelValue::flag(NSUserDefaults_LT::lt_objFoKey(userHasRechargeKey()))) return;
    rechargeMo2 = nullptr;
    RequestCenter::reqSelectRecharge([this, fromWeb](const LTResponse& r) {
        if (!r.success() || r.resDict().isEmpty()) return;
        const auto offer = RechargeMO2::objWithDict(r.resDict());
        if (offer->recharge) {
            NSUserDefaults_LT::lt_setObj(true, userHasRechargeKey());
            return;
        }
        const Decimal amount = Decimal::fromString(offer->rechargeAmount);
        const bool hasAmount = !amount.isNaN() && !amount.isZero();
        if (!hasAmount || !offer->canShowRecharge() || isNoWelfare) return;
        // The prompt takes its turn among the pop-ups that open by themselves after a login.
        const QVariantMap shown = offer->objToDict();
        QPointer<LTPublicData> weak(this);
        PopupQueue::present(QStringLiteral("secondDeposit"), [weak, shown, fromWeb]() -> QWidget* {
            if (!weak) return nullptr;
            WindowCenter::RechargeWindow2_showWindow(shown, fromWeb);
            return weak->windowWithClass(QStringLiteral("RechargeWindow2"));
        });
    });
}

// ---------------------------------------------------------------- refused orders

void LTPublicData::balanceIsNotEnough(const LTResponse& response, const QString& title, bool fromQuick)
{
    const QString code = response.code();
    const bool quickCredit = WindowCenter::QuickCreditNoEnoughWindow_canShowWithResult(response);
    const bool creditCase = code == u"30026" || code == u"30018" || code == u"640019" || quickCredit;
    if (!creditCase) {
        WindowCenter::errorReqWindow(response, response.link().isEmpty() ? title : QStringLiteral(""));
        return;
    }
    const qint64 giftType = rechargeGiftMo ? rechargeGiftMo->rechargeType : -1;
    if (ayStatusMO && ayStatusMO->showAY()) {
        QString source = QStringLiteral("");
        if (giftType >= 1 && giftType <= 3) {
            const Decimal balance = accountInfo ? Decimal::fromString(accountInfo->balance) : Decimal(0);
            const bool below6 = !balance.isNaN() && balance.compare(Decimal(6)).value_or(0) < 0;
            source = below6 ? QStringLiteral("sourceOfEntry=ay_less5_dialog_pc") : QStringLiteral("sourceOfEntry=ay_more5_dialog_pc");
        }
        WindowCenter::webWindowWithUrl(LTUser::profileUrl() + QStringLiteral("?dialogtype=%1&%2").arg(6).arg(source),
                                       WQLanguage::ltLocalizedStr(QStringLiteral("LSK_1_21")));
        return;
    }
    if (rechargeGiftMo) {
        if (giftType == 2 || giftType == 3) return WindowCenter::RechargeGiftWindow_showWindow_23C(rechargeGiftMo->rechargeAmount, fromQuick);
        if (giftType == 1) return WindowCenter::RechargeGiftWindow_showWindow_1C(rechargeGiftMo->rechargeAmount, fromQuick);
    }
    if (quickCredit) WindowCenter::QuickCreditNoEnoughWindow_showWinWithResult(response);
    else WindowCenter::errorReqWindow(response, title);
}
