/*
 * Picks the API host for the user's country and hands out the base URLs that requests start with.
 * Control runs through asynchronous replies: the country code comes first, then the region list
 * and its match, and the start-up request last, once the hosts are set. These steps share the
 * object's host fields, which the getters fill from the settings when empty, so a URL can be asked
 * for before any reply has come.
 */
#include "net/DomainConfig.h"

#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"
#include "net/RequestCenter.h"
#include "platform/DeploySettings.h"

#include <QUrl>

using NSDictionary_SafeObject::arrayFoKey;
using NSDictionary_SafeObject::stringFoKey;

namespace {

const QString kCountryCodeKey = QStringLiteral("FBShareCountryCodeKey");
const QString kDefaultDomainKey = QStringLiteral("defaultDomain");
const QString kDefaultRegion = QStringLiteral("DEFAULT");

QString setting(const char* key) { return DeploySettings::shared().string(QLatin1String(key)); }

QString withSlash(const QString& url) { return url.endsWith(u'/') ? url : url + u'/'; }

// The getters' rule: an empty property takes the built-in value first.
QString filled(QString& property, const char* settingKey)
{
    // The property keeps the setting as it is written; only the returned text gains the slash.
    // Once filled, it is not read from the settings again while it stays non-empty.
    if (NSString_LTABStr::lt_emptyString(property)) property = setting(settingKey);
    return withSlash(property);
}

} // namespace

DomainConfig& DomainConfig::sharedData()
{
    static DomainConfig config;
    return config;
}

void DomainConfig::reqGetCountryForIp()
{
    const QString stored = NSUserDefaults_LT::lt_objFoKey(kCountryCodeKey).toString();
    // A stored code skips the lookup, so the IP service is asked only while none is saved.
    if (NSString_LTABStr::lt_notemptyString(stored)) {
        countryCode = stored;
        reqDomainConfig();
        return;
    }
    RequestCenter::reqIPApi([this](const LTResponse& response) {
        // A failed lookup stores the empty code, so the next launch asks again.
        const QString code = stringFoKey(response.rawDict(), QStringLiteral("countryCode"));
        NSUserDefaults_LT::lt_setObj(code, kCountryCodeKey);
        countryCode = code;
        reqDomainConfig();
    });
}

void DomainConfig::reqDomainConfig()
{
    if (m_fetches >= kMaxRegionListFetches) return;
    // Counted when the request is sent, so a fetch that fails uses up one of the four too.
    ++m_fetches;
    RequestCenter::reqDomain([this](const LTResponse& response) {
        const QVariantMap list = response.rawDict();
        const QString defaultDomain = stringFoKey(list, QStringLiteral("default"));
        // A reply without a default leaves the value saved earlier in place.
        if (NSString_LTABStr::lt_notemptyString(defaultDomain)) NSUserDefaults_LT::lt_setObj(defaultDomain, kDefaultDomainKey);
        configDomainData(arrayFoKey(list, QStringLiteral("regions")));
        // Sent even when the list is empty or matches nothing; the hosts then stay as they were.
        LTUser::reqStartup();
    });
}

void DomainConfig::configDomainData(const QVariantList& regions)
{
    const QString code = NSString_LTABStr::lt_notemptyString(countryCode) ? countryCode : kDefaultRegion;
    for (const QVariant& item : regions) {
        const QVariantMap region = item.toMap();
        if (regionListsCountry(stringFoKey(region, QStringLiteral("country")), code)) {
            configDomain(region);
            return;
        }
    }
}

void DomainConfig::configDomain(const QVariantMap& region)
{
    const QString apiHost = stringFoKey(region, QStringLiteral("apiHost")).trimmed();
    // An address that is not https (or the deployment's own scheme) keeps the built-in host.
    mobile_domain = isAcceptableApiHost(apiHost) ? apiHost : QString();
    // The region decides the API host alone; these three come from the settings whatever it holds.
    market_domain = setting("marketBaseUrl");
    static_domain = setting("staticSiteUrl");
    mpush_domain = setting("mpushBaseUrl");
}

QString DomainConfig::mobile_domain_url() { return filled(mobile_domain, "apiBaseUrl"); }
QString DomainConfig::static_domain_url() { return filled(static_domain, "staticSiteUrl"); }
QString DomainConfig::static_domain_url_iOS() const { return withSlash(setting("staticHostUrl")); }
QString DomainConfig::market_domain_url() { return filled(market_domain, "marketBaseUrl"); }
QString DomainConfig::mpush_domain_url() { return filled(mpush_domain, "mpushBaseUrl"); }

bool DomainConfig::regionListsCountry(const QString& countries, const QString& code)
{
    const QString wanted = code.trimmed();
    if (wanted.isEmpty()) return false;
    QString entry;
    auto matches = [&] { return !entry.isEmpty() && entry.compare(wanted, Qt::CaseInsensitive) == 0; };
    // With "US, CA" and "ca", the comma ends "US", which does not match, the space finds an empty
    // entry, and "CA" is left for the last return because no separator follows it. "US" does not
    // match inside "AUS".
    for (const QChar c : countries) {
        if (c.isLetter()) {
            entry += c;
            continue;
        }
        if (matches()) return true;
        entry.clear();
    }
    return matches();
}

bool DomainConfig::isAcceptableApiHost(const QString& apiHost)
{
    const QUrl url(apiHost, QUrl::StrictMode);
    // A bare host name without a scheme parses as a path, so its host is empty and it is refused.
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https") return true;
    const QString deployed = QUrl(setting("apiBaseUrl")).scheme().toLower();
    return scheme == u"http" && deployed == u"http";
}
