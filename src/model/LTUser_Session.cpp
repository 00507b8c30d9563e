// The stored session: the login reply, logout, the start-up reply's values and the notice pop-up.
#include "model/LTUser.h"

#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AYStatusMO.h"
#include "model/LTPublicData.h"
#include "model/RechargeGiftMO.h"
#include "model/UserSetManger.h"
#include "model/ZeroSpreadMo.h"
#include "net/DomainConfig.h"
#include "net/RequestCenter.h"
#include "net/SocketManager.h"
#include "platform/CurrentUser.h"
#include "platform/DeploySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"

#include <QDebug>

namespace {

using NSDictionary_SafeObject::stringFoKey;

const QString kUuid = QStringLiteral("uuid");
const QString kLanguage = QStringLiteral("language");
const QString kTraditionModel = QStringLiteral("isTraditionModel");
const QString kAccountTrades = QStringLiteral("accountTrades");
const QString kCanPubCopy = QStringLiteral("kuserCanPubCopy_");
const QString kTradeToken = QStringLiteral("tradeToken");
const QString kBuiltInBucket = QStringLiteral("qorvexvantro");

// The user fields stored as texts, in the order they are written.
const QStringList kUserFields{QStringLiteral("accountNum"), QStringLiteral("username"), QStringLiteral("email"),
                              QStringLiteral("mobileNum"),  QStringLiteral("telCode"),  QStringLiteral("avatar"),
                              QStringLiteral("nickName"),   QStringLiteral("showVip")};
// Removed by logout.
const QStringList kSessionKeys{kUuid,
                               QStringLiteral("accountNum"),
                               QStringLiteral("username"),
                               QStringLiteral("email"),
                               QStringLiteral("mobileNum"),
                               QStringLiteral("telCode"),
                               QStringLiteral("avatar"),
                               QStringLiteral("helpUrl"),
                               QStringLiteral("nickName"),
                               QStringLiteral("regTime"),
                               kTradeToken,
                               QStringLiteral("showVip"),
                               kTraditionModel,
                               kAccountTrades,
                               // The game page's address carries the user's id.
                               QStringLiteral("kGameUrl")};


QString pageOrFallback(const QString& key)
{
    const QString stored = NSUserDefaults_LT::lt_stringFoKey(key);
    if (NSString_LTABStr::lt_notemptyString(stored)) return stored;
    return DomainConfig::sharedData().static_domain_url() + QStringLiteral("commentsandsuggestions");
}

} // namespace

void LTUser::setUserId(const QString& uuid)
{
    NSUserDefaults_LT::lt_setObj(uuid, kUuid);
    CurrentUser::forgetUserId();
    // The session's own user stored again (a refreshed profile) goes on in that session, so the
    // replies still under way are kept; another user, or a login after a logout, begins one.
    if (CurrentUser::userId() != CurrentUser::sessionUser()) beginSession();
}

void LTUser::saveUser(const QVariantMap& d)
{
    UserSetManger::fristSettingLines();
    setUserId(stringFoKey(d, kUuid));
    for (const QString& key : kUserFields) NSUserDefaults_LT::lt_setObj(stringFoKey(d, key), key);
    // The token goes to the secret store only; a stale copy in the defaults store is dropped.
    setTradeToken(stringFoKey(d, kTradeToken));
    NSUserDefaults_LT::lt_removeObjFoKey(kTradeToken);
    if (!NSUserDefaults_LT::lt_objFoKey(kLanguage).isValid()) NSUserDefaults_LT::lt_setObj(stringFoKey(d, kLanguage), kLanguage);
    NSUserDefaults_LT::lt_setObj(stringFoKey(d, kTraditionModel), kTraditionModel);

    LTPublicData& hub = LTPublicData::sharedData();
    hub.setTradeModes(NSDictionary_SafeObject::arrayFoKey(d, kAccountTrades));
    NSUserDefaults_LT::lt_setObj(hub.tradeModes, kAccountTrades);
    NSUserDefaults_LT::lt_setObj(stringFoKey(d, QStringLiteral("helpUrl")), QStringLiteral("helpUrl"));
    NSUserDefaults_LT::lt_setObj(stringFoKey(d, QStringLiteral("regTime")), QStringLiteral("regTime"));
    hub.setZeroSpread(ZeroSpreadMo::objWithDict(NSDictionary_SafeObject::dictionaryFoKey(d, QStringLiteral("zeroSpread"))));
    hub.isNewTradeMode = isTraditionModel();
    hub.buyLineTyp = UserSetManger::usm_getAddUserIdFlag(UserSetManger::buyPriceKey());
    NFCanShowAlert();
}

bool LTUser::isTraditionModel()
{
    const QString v = NSUserDefaults_LT::lt_stringFoKey(kTraditionModel);
    return NSString_LTABStr::lt_notemptyString(v) && v == u"0";
}

void LTUser::removeCanPubCopy()
{
    if (hasLogin()) NSUserDefaults_LT::lt_removeObjFoKey(kCanPubCopy + userId());
}

void LTUser::logout()
{
    removeCanPubCopy();
    for (const QString& key : kSessionKeys) NSUserDefaults_LT::lt_removeObjFoKey(key);
    setTradeToken(QString());
    // The session ends here, whatever was cached meanwhile: a reply to what it sent is dropped.
    CurrentUser::forgetUserId();
    beginSession();
    reqStartup();
    NIMLogout();
    LTPublicData& hub = LTPublicData::sharedData();
    hub.ayStatusMO = nullptr;
    hub.rechargeGiftMo = nullptr;
    hub.walletMo = nullptr;
    hub.vipInfoMo = nullptr;
    SocketManager::stopRTC();
}

void LTUser::saveSocketWithConfig(const QVariantMap& config, bool isPushConfig)
{
    const QString k = stringFoKey(config, QStringLiteral("k"));
    const QVariantList ipList = NSDictionary_SafeObject::arrayFoKey(config, QStringLiteral("ipList"));
    const QVariantMap first = ipList.isEmpty() ? QVariantMap() : ipList.first().toMap();
    const QString address = stringFoKey(first, QStringLiteral("ip")) + u':' + stringFoKey(first, QStringLiteral("port"));
    if (NSString_LTABStr::lt_notemptyString(k)) {
        if (isPushConfig) setPushKey(k);
        else setQuoteKey(k);
    }
    NSUserDefaults_LT::lt_setObj(address, isPushConfig ? QStringLiteral("kPushSocketUrl") : QStringLiteral("socketUrl"));
}

void LTUser::applyStartupReply(const QVariantMap& payload)
{
    SocketManager::sharedSocketServe().setQuoConnMethod(NSDictionary_SafeObject::arrayFoKey(payload, QStringLiteral("quoConnMethod")));
    saveSocketWithConfig(NSDictionary_SafeObject::dictionaryFoKey(payload, QStringLiteral("config")), false);
    saveSocketWithConfig(NSDictionary_SafeObject::dictionaryFoKey(payload, QStringLiteral("winPushConfig")), true);
    NSUserDefaults_LT::lt_setObj(stringFoKey(payload, QStringLiteral("feedbackUrl")), QStringLiteral("feedbackUrl"));
    NSUserDefaults_LT::lt_setObj(stringFoKey(payload, QStringLiteral("profileUrl")), QStringLiteral("profileUrl"));
    const QString bucket = stringFoKey(NSDictionary_SafeObject::dictionaryFoKey(payload, QStringLiteral("wsConfig")),
                                       QStringLiteral("ossBucketName"));
    if (NSString_LTABStr::lt_notemptyString(bucket)) NSUserDefaults_LT::lt_setObj(bucket, QStringLiteral("ossBucketName"));
    NotificationCenter::defaultCenter().post(NFCK_StarUpRequestFinish);
}

void LTUser::reqVersionUpdate()
{
    RequestCenter::reqAppVersionUpdate([](const LTResponse& r) {
        if (r.success()) WindowCenter::showUpdateWindow(r.resDict());
    });
}

void LTUser::NFCanShowAlert()
{
    RequestCenter::reqNFCanShowAlert([](const LTResponse& r) {
        if (!r.success() || r.resDict().isEmpty()) return;
        const QString content = stringFoKey(r.resDict(), QStringLiteral("content"));
        const QString code = stringFoKey(r.resDict(), QStringLiteral("code"));
        WindowCenter::NFAlertWindow_alert(QString(), content, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_1_101")),
                                          [code] { NFAlertClickSure(code); }, [] { WindowCenter::NFAlertWindow_shutWindow(); });
    });
}

void LTUser::NFAlertClickSure(const QString& code)
{
    RequestCenter::reqNFAlertClickSure(code, [](const LTResponse& r) {
        if (r.success()) WindowCenter::NFAlertWindow_shutWindow();
    });
}

QString LTUser::feedbackUrl() { return pageOrFallback(QStringLiteral("feedbackUrl")); }
QString LTUser::profileUrl() { return pageOrFallback(QStringLiteral("profileUrl")); }

QString LTUser::ossBucketNameValue()
{
    const QString stored = NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("ossBucketName"));
    if (NSString_LTABStr::lt_notemptyString(stored)) return stored;
    const QString deployed = DeploySettings::shared().string(QStringLiteral("ossBucketName"));
    return deployed.isEmpty() ? kBuiltInBucket : deployed;
}

QString LTUser::homeProductListString() { return NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("HomeProductListKey")); }

QStringList LTUser::homeProductListSimple()
{
    const QString list = homeProductListString();
    return list.isEmpty() ? QStringList() : list.split(u',');
}

bool LTUser::userCanPubCopy() { return hasLogin() && NSUserDefaults_LT::lt_stringFoKey(kCanPubCopy + userId()) == u"1"; }

void LTUser::setUserCanPubCopy(bool canPub)
{
    if (hasLogin()) NSUserDefaults_LT::lt_setObj(canPub ? QStringLiteral("1") : QStringLiteral("0"), kCanPubCopy + userId());
}

QString LTUser::phoneNumMid4Star()
{
    const QString name = NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("username"));
    if (name.size() < 7) return name;
    return name.left(3) + QStringLiteral("****") + name.mid(7);
}

QString LTUser::addShareParameters(const QString& url, const QString& af_c, const QString& channel, const QString& adset)
{
    if (url.isEmpty()) return url;
    QString out = url + (url.contains(u'?') ? QStringLiteral("&af_c=%1") : QStringLiteral("?af_c=%1")).arg(af_c);
    out += QStringLiteral("&af_channel=%1").arg(channel);
    if (!adset.isEmpty()) out += QStringLiteral("&af_adset=%1").arg(adset);
    return out;
}
