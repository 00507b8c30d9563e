// Server-domain selection against the broker: stored or looked-up country code, the region list,
// the API host, and the start-up request going to the chosen host.
#include "support/NetFixture.h"

#include "foundation/NSUserDefaults_LT.h"
#include "net/DomainConfig.h"
#include "platform/DeploySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include "IpLookupService.h"
#include "StaticSite.h"

#include "support/TestSupport.h"

#include <QJsonArray>

namespace {

// Each network test here seeds the user defaults, the region list and the lookup service of the
// peer, drives `DomainConfig`, and judges the choice mainly by the path the peer recorded for the
// start-up request. A distinct path prefix per region makes that path reveal which entry won.
// `DomainConfig` and `DeploySettings` are shared objects, so seeding has to come before the call
// that starts the selection. The country matching is also checked directly, without the fixture,
// at the end.
const QString kCountryKey = QStringLiteral("FBShareCountryCodeKey");

class DomainSelection : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // The fetch limit counts per run; each case is a run of its own.
        DomainConfig::sharedData().resetRegionListFetchesForTests();
        // The callback captures the fixture, so this registration must not outlive it; `TearDown`
        // removes it before the base class takes the rest down.
        NotificationCenter::defaultCenter().addObserver(&owner, NFCK_StarUpRequestFinish, [this](const Notification&) { ++finished; });
    }
    void TearDown() override
    {
        NotificationCenter::defaultCenter().removeObserver(&owner);
        NetTest::TearDown();
    }
    // Serves as the key that ties the registration to its removal; both calls must pass the same
    // object.
    QObject owner;
    // Counts start-up completions since `SetUp` and is not reset in between, so the wait in
    // `startupPath()` tells only the first selection of a test apart.
    int finished = 0;
    // An API host of the peer under a path prefix, so each region's requests can be told apart.
    QString host(const QString& prefix) const { return peer.apiBaseUrl() + prefix + u'/'; }
    void serveStartupUnder(const QString& prefix)
    {
        peer.api().route(prefix + QStringLiteral("/api/startup/init"), [](const ApiCall&) { return ApiReply::ok(QJsonObject()); });
    }
    // An empty `apiHost` stays in the entry as an empty string instead of being left out, which is
    // how a region without a host is served.
    static QJsonObject region(const QString& countries, const QString& apiHost)
    {
        return QJsonObject{{"country", countries}, {"apiHost", apiHost}};
    }
    // Runs the selection and answers the path the start-up request went to.
    QString startupPath()
    {
        DomainConfig::sharedData().reqGetCountryForIp();
        const bool sent = TestSupport::waitUntil([&] {
            // Matching the end of the path finds the request under any prefix: both
            // `api/startup/init` and `eu/api/startup/init` count.
            for (const auto& r : peer.requests())
                if (r.path.endsWith(u"api/startup/init")) return true;
            return false;
        });
        // A timeout yields text that equals no expected path, so the caller's comparison fails
        // with a readable value.
        if (!sent) return QStringLiteral("(none)");
        // The reply is applied before the case ends: a reply landing in a later test would set that
        // test's quote transports to this peer's.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return finished > 0; })) << "the start-up reply was never applied";
        for (const auto& r : peer.requests())
            if (r.path.endsWith(u"api/startup/init")) return r.path;
        return QString();
    }
};

struct SelectionCase {
    const char* name;
    const char* storedCode;     // null: nothing stored
    const char* lookupCode;     // what the geolocation service answers; null: the lookup fails
    QList<QPair<QString, QString>> regions;   // country text, prefix ("" = the built-in host)
    const char* expectedPath;
    // Is 1 only in rows where the stored code is missing or blank and the service answers; rows
    // with a null `lookupCode` expect 0 too.
    int expectedLookups;
    // Compared exactly as stored: `de` must stay lower case even though it matches `DE`. An empty
    // string here calls for a string value, not an invalid QVariant.
    const char* expectedStoredCode;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class SelectionOrder : public DomainSelection, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionOrder, FollowsStoredCodeThenLookupThenDefaultThenBuiltIn)
{
    const SelectionCase& c = GetParam();
    if (c.storedCode) NSUserDefaults_LT::lt_setObj(QString::fromLatin1(c.storedCode), kCountryKey);
    if (c.lookupCode) peer.ipLookup().setCountryCode(QString::fromLatin1(c.lookupCode));
    else DeploySettings::shared().setValue(QStringLiteral("ipLookupKey"), QStringLiteral("not-the-access-key"));
    QJsonArray regions;
    for (const auto& [countries, prefix] : c.regions) {
        // List order is kept, since several cases depend on which matching entry comes first.
        regions.append(region(countries, prefix.isEmpty() ? QString() : host(prefix)));
        if (!prefix.isEmpty()) serveStartupUnder(prefix);
    }
    peer.setRegionList(QJsonObject{{"regions", regions}, {"default", peer.apiBaseUrl()}});

    // Must come before the other checks: this call runs the selection whose lookups and stored
    // values they read.
    EXPECT_EQ(startupPath(), QString::fromLatin1(c.expectedPath));
    EXPECT_EQ(peer.ipLookup().lookupCount(), c.expectedLookups);
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(kCountryKey), QVariant(QString::fromLatin1(c.expectedStoredCode)));
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("defaultDomain")), QVariant(peer.apiBaseUrl()));
}

// Where a stored code is usable, `lookupCode` may differ as a decoy: with `DE` stored and `AT` on
// offer, a needless lookup would lead to `alps` instead of `eu`. The first matching entry decides
// even when its host is empty, so `{"DE", ""}` ahead of `{"DE,FR", "eu"}` gives the built-in host
// and `eu` is not tried. Names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Domains, SelectionOrder, ::testing::Values(
    SelectionCase{"StoredCode", "DE", "AT", {{"AT,CH", "alps"}, {"DE,FR", "eu"}}, "eu/api/startup/init", 0, "DE"},
    SelectionCase{"StoredCodeAnyCase", "de", "AT", {{"AT,CH", "alps"}, {"FR | DE", "eu"}}, "eu/api/startup/init", 0, "de"},
    SelectionCase{"LookedUpCode", nullptr, "AT", {{"AT,CH", "alps"}, {"DE,FR", "eu"}}, "alps/api/startup/init", 1, "AT"},
    SelectionCase{"BlankStoredCodeIsLookedUp", " ", "CH", {{"AT,CH", "alps"}}, "alps/api/startup/init", 1, "CH"},
    SelectionCase{"FailedLookupUsesDefault", nullptr, nullptr, {{"DE", "eu"}, {"DEFAULT", "world"}}, "world/api/startup/init", 0, ""},
    SelectionCase{"FailedLookupWithoutDefault", nullptr, nullptr, {{"DE", "eu"}}, "api/startup/init", 0, ""},
    SelectionCase{"MissingRegion", "JP", "JP", {{"DE,FR", "eu"}, {"AT", "alps"}}, "api/startup/init", 0, "JP"},
    // "DEFAULT" holds the letters of DE, AU and LT: whole codes only.
    SelectionCase{"DefaultFirstIsNotDe", "DE", "DE", {{"DEFAULT", "world"}, {"DE,FR", "eu"}}, "eu/api/startup/init", 0, "DE"},
    SelectionCase{"DefaultFirstIsNotLt", "LT", "LT", {{"DEFAULT", "world"}, {"LT,LV", "baltic"}}, "baltic/api/startup/init", 0, "LT"},
    SelectionCase{"RegionWithoutHostUsesBuiltIn", "DE", "DE", {{"DE", ""}, {"DE,FR", "eu"}}, "api/startup/init", 0, "DE"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DomainSelection, RegionListFailureKeepsTheBuiltInHostAndStillStartsUp)
{
    NSUserDefaults_LT::lt_setObj(QStringLiteral("DE"), kCountryKey);
    peer.staticSite().removeFile(QStringLiteral("static/config/pcdomain.json"));
    EXPECT_EQ(startupPath(), "api/startup/init");
    EXPECT_EQ(DomainConfig::sharedData().mobile_domain_url(), peer.apiBaseUrl());
}

TEST_F(DomainSelection, OnlyHttpsApiHostsAreTaken)
{
    NSUserDefaults_LT::lt_setObj(QStringLiteral("DE"), kCountryKey);
    // Only the scheme changes; address, port and prefix stay those of a host that would be taken,
    // so a refusal can come only from `http`.
    const QString plain = QString(host(QStringLiteral("eu"))).replace(QStringLiteral("https://"), QStringLiteral("http://"));
    peer.setRegionList(QJsonObject{{"regions", QJsonArray{region(QStringLiteral("DE"), plain)}}});
    serveStartupUnder(QStringLiteral("eu"));
    EXPECT_EQ(startupPath(), "api/startup/init");
    EXPECT_EQ(DomainConfig::sharedData().mobile_domain_url(), peer.apiBaseUrl());

    for (const QString& bad : {QStringLiteral("ftp://127.0.0.1/"), QStringLiteral("javascript:alert(1)"),
                               QStringLiteral("file:///etc/"), QStringLiteral("https://"), QStringLiteral("api.example.com/")})
        EXPECT_FALSE(DomainConfig::isAcceptableApiHost(bad)) << bad.toStdString();
    EXPECT_TRUE(DomainConfig::isAcceptableApiHost(QStringLiteral("https://eu.api.example.com")));
    // A local run on plain http keeps its own scheme.
    DeploySettings::shared().setValue(QStringLiteral("apiBaseUrl"), QStringLiteral("http://127.0.0.1:9/"));
    EXPECT_TRUE(DomainConfig::isAcceptableApiHost(QStringLiteral("http://127.0.0.1:9/eu/")));
}

TEST_F(DomainSelection, RegionListIsFetchedAtMostFourTimesPerRun)
{
    // Six calls go past the limit by two; the count starts at zero because `SetUp` reset it.
    for (int i = 0; i < 6; ++i) DomainConfig::sharedData().reqDomainConfig();
    const auto fetched = [&] { return peer.staticSite().requestedPaths().count(QStringLiteral("static/config/pcdomain.json")); };
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().requestsTo(QStringLiteral("api/startup/init")).size() == 4; }));
    // Leaves time for a fifth fetch to arrive; without the pause, the count could be read before
    // an excess request reached the peer.
    TestSupport::spin(100);
    EXPECT_EQ(fetched(), 4);
    EXPECT_EQ(DomainConfig::sharedData().regionListFetches(), 4);
}

TEST_F(DomainSelection, GettersFillTheBuiltInValuesAndEndInASlash)
{
    DomainConfig& d = DomainConfig::sharedData();
    // Dropping the last character turns `.../eu/` into `.../eu`, so the next check passes only if
    // the slash is put back.
    d.configDomain(QVariantMap{{"apiHost", host(QStringLiteral("eu")).chopped(1)}});
    EXPECT_EQ(d.mobile_domain_url(), host(QStringLiteral("eu")));
    // Emptying the field makes the getter fall back, and the check on the field itself shows that
    // the fallback is also written back.
    d.mobile_domain.clear();
    EXPECT_EQ(d.mobile_domain_url(), peer.apiBaseUrl());
    EXPECT_EQ(d.mobile_domain, peer.apiBaseUrl());
    EXPECT_EQ(d.static_domain_url(), peer.staticSiteUrl());
    EXPECT_EQ(d.static_domain_url_iOS(), peer.staticHostUrl());
    d.market_domain.clear();
    d.mpush_domain.clear();
    EXPECT_TRUE(d.market_domain_url().endsWith(u'/'));
    EXPECT_TRUE(d.mpush_domain_url().startsWith(u"https://"));
}

struct CountryCase { const char* countries; const char* code; bool listed; };

TEST(RegionCountries, WholeCodesWithoutCase)
{
    // Codes are compared whole, without case or surrounding blanks: `" de ; fr "` splits into `de`
    // and `fr`, so `FR` matches, while `C` does not match `CN`. In `DE2FR` the digit acts as a
    // separator. An empty list or an empty code matches nothing.
    const CountryCase cases[] = {
        {"DE,FR", "DE", true},      {"DE,FR", "fr", true},       {" de ; fr ", "FR", true},  {"AT|CH", "CH", true},
        {"DEFAULT", "DE", false},   {"DEFAULT", "AU", false},    {"DEFAULT", "LT", false},   {"DEFAULT", "DEFAULT", true},
        {"CN,HK,MO,TW", "TW", true}, {"CN,HK", "C", false},      {"", "DE", false},          {"DE", "", false},
        {"DE2FR", "FR", true},
    };
    for (const CountryCase& c : cases)
        EXPECT_EQ(DomainConfig::regionListsCountry(QString::fromLatin1(c.countries), QString::fromLatin1(c.code)), c.listed)
            << c.countries << " / " << c.code;
}

} // namespace
