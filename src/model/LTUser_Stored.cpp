// The user's stored extras: the country of the client's address, VIP and pending-order figures,
// the start-up values and the game page.
#include "model/LTUser.h"

#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/TrustedPages.h"

namespace {
const QString kCountryCodeKey = QStringLiteral("FBShareCountryCodeKey");
const QString kGameUrlSimpleKey = QStringLiteral("kGameUrlSimple");

QString userKey(const char* prefix) { return QLatin1String(prefix) + LTUser::userId(); }

void setForUser(const char* prefix, const QVariant& value)
{
    if (LTUser::hasLogin()) NSUserDefaults_LT::lt_setObj(value, userKey(prefix));
}

QVariant forUser(const char* prefix) { return LTUser::hasLogin() ? NSUserDefaults_LT::lt_objFoKey(userKey(prefix)) : QVariant(); }
} // namespace

void LTUser::reqIPApi()
{
    RequestCenter::reqIPApi([](const LTResponse& r) {
        const QString code = NSDictionary_SafeObject::stringFoKey(r.rawDict(), QStringLiteral("countryCode"));
        if (NSString_LTABStr::lt_notemptyString(code)) NSUserDefaults_LT::lt_setObj(code, kCountryCodeKey);
    });
}

bool LTUser::hasCountryCode()
{
    const QStringList risky = NSUserDefaults_LT::lt_objFoKey(QStringLiteral("kShowRiskCCKey")).toStringList();
    return risky.isEmpty() || risky.contains(NSUserDefaults_LT::lt_stringFoKey(kCountryCodeKey));
}

void LTUser::setUserVipLv(int level) { setForUser("userVipLvKey", level); }
int LTUser::userVipLv() { return forUser("userVipLvKey").toInt(); }

void LTUser::setUserVipLvDiscount(const QString& discount) { setForUser("userVipLvDiscountKey", discount); }
QString LTUser::userVipLvDiscount() { return forUser("userVipLvDiscountKey").toString(); }

void LTUser::setUserGuaDanCount(int count) { setForUser("userGuaDanCountKey", count); }
int LTUser::userGuaDanCount() { return forUser("userGuaDanCountKey").toInt(); }

void LTUser::saveStartUpData(const QVariantMap& d)
{
    struct Stored { const char* field; const char* key; };
    static constexpr Stored kStored[] = {
        {"ip", "kHost"},           {"port", "kPort"},                 {"showImage", "kShowImage"},
        {"image", "kHomeImageUrl"}, {"link", "kHomeImageLink"},        {"title", "kHomeImageLinkTitle"},
        {"show", "kShowHomeImage"}, {"recommendAppUrl", "kRecommendAppUrl"}, {"gameUrl", "kGameUrlSimple"},
    };
    for (const Stored& s : kStored) NSUserDefaults_LT::lt_setObj(d.value(QLatin1String(s.field)), QLatin1String(s.key));
    // The socket's key is a credential: it goes to the secret store as the quote key, not the defaults.
    const QString k = NSDictionary_SafeObject::stringFoKey(d, QStringLiteral("k"));
    if (NSString_LTABStr::lt_notemptyString(k)) setQuoteKey(k);
    NSUserDefaults_LT::lt_setObj(
        NSString_LTABStr::lt_notemptyString(NSDictionary_SafeObject::stringFoKey(d, QStringLiteral("recommendAppUrl"))),
        QStringLiteral("hasRecommendAppUrl"));
    saveGameUrl();
    NotificationCenter::defaultCenter().post(UDK_StartUpDataFinish);
}

void LTUser::saveGameUrl()
{
    const QString game = NSUserDefaults_LT::lt_stringFoKey(kGameUrlSimpleKey);
    const QString uuid = userId();
    if (!NSString_LTABStr::lt_notemptyString(game) || !NSString_LTABStr::lt_notemptyString(uuid)) return;
    // The user's id goes only to a page of our own.
    if (!TrustedPages::isTrusted(game)) return;
    NSUserDefaults_LT::lt_setObj(QStringLiteral("%1?userId=%2").arg(game, uuid), QStringLiteral("kGameUrl"));
}
