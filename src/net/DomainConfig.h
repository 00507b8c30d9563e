#pragma once
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Which API host serves this user: the stored country code or an IP geolocation lookup, then the
// region list "pcdomain.json", then the start-up request to the chosen host. Hands out the base
// URLs every request wrapper puts in front of its endpoint path; the built-in hosts are deployment
// settings.
class DomainConfig final {
public:
    static DomainConfig& sharedData();

    static constexpr int kMaxRegionListFetches = 4;

    QString countryCode;
    QString mobile_domain;     // API base URL
    QString market_domain;
    QString static_domain;     // the main web site
    QString mpush_domain;

    // Starts the selection (once at launch).
    void reqGetCountryForIp();
    // Fetches the region list, at most four times per run; its reply chooses the region and sends
    // the start-up request.
    void reqDomainConfig();
    // Applies the first region whose "country" lists the user's code ("DEFAULT" without one).
    void configDomainData(const QVariantList& regions);
    void configDomain(const QVariantMap& region);

    // Each ends in "/"; an empty property is first filled with its built-in value.
    QString mobile_domain_url();
    QString static_domain_url();
    QString static_domain_url_iOS() const;
    QString market_domain_url();
    QString mpush_domain_url();

    // Whether a region's "country" text lists the code: split at every non-letter, whole codes
    // compared without case.
    static bool regionListsCountry(const QString& countries, const QString& code);
    // Whether a region's "apiHost" may carry API requests: an https address with a host, or one of
    // the deployment's own scheme (plain http in local runs).
    static bool isAcceptableApiHost(const QString& apiHost);

    int regionListFetches() const { return m_fetches; }
    // Tests only: a test program runs many launches in one process, each with its own four fetches.
    void resetRegionListFetchesForTests() { m_fetches = 0; }

private:
    DomainConfig() = default;
    int m_fetches = 0;
};
