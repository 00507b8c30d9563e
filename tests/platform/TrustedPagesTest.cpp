/*
 * Runs isTrusted over a table of addresses against a short planted list of trusted hosts. A page
 * passes only over https, with the host spelled as in the list apart from letter case, and on the
 * listed port, or 443 where the entry names none. Addresses that different parsers could read in
 * different ways are refused. Each row is a test of its own, and the planted list is discarded by
 * reloading the deploy settings.
 */
#include "support/CaseNames.h"
#include "platform/DeploySettings.h"
#include "platform/TrustedPages.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The address is held as UTF-8 bytes and decoded by the test, which matters for the rows with
// full-width characters.
struct TrustCase { const char* address; bool trusted; };

class TrustedPagesTable : public ::testing::TestWithParam<TrustCase> {
protected:
    void SetUp() override
    {
        DeploySettings::shared().setValue(QStringLiteral("trustedWebHosts"),
                                          QStringList{QStringLiteral("h5.qorvexvantro.com"), QStringLiteral(" 127.0.0.1:4443 ")});
    }
    void TearDown() override { DeploySettings::shared().reload(); }
};

TEST_P(TrustedPagesTable, OnlyStrictHttpsPagesOfATrustedHostAndPortAreTrusted)
{
    const TrustCase& c = GetParam();
    EXPECT_EQ(TrustedPages::isTrusted(QString::fromUtf8(c.address)), c.trusted) << c.address;
}

INSTANTIATE_TEST_SUITE_P(Addresses, TrustedPagesTable, ::testing::Values(
    // Good pages.
    TrustCase{"https://h5.qorvexvantro.com/", true},
    TrustCase{"https://h5.qorvexvantro.com", true},
    TrustCase{"https://h5.qorvexvantro.com/activity/page?a=1&b=2#top", true},
    TrustCase{"https://h5.qorvexvantro.com?x=1", true},
    TrustCase{"  https://h5.qorvexvantro.com/page\n", true},
    TrustCase{"HTTPS://H5.QorvexVantro.COM/page", true},
    TrustCase{"https://h5.qorvexvantro.com:443/page", true},
    TrustCase{"https://127.0.0.1:4443/h5/", true},
    // User info and what a browser reads as user info or as the end of the host.
    TrustCase{"https://evil.example\\@h5.qorvexvantro.com/", false},
    TrustCase{"https://evil.example@h5.qorvexvantro.com/", false},
    TrustCase{"https://user:pw@h5.qorvexvantro.com/", false},
    TrustCase{"https://h5.qorvexvantro.com@evil.example/", false},
    TrustCase{"https://h5.qorvexvantro.com\\.evil.example/", false},
    TrustCase{"https://h5.qorvexvantro.com/\\evil.example", false},
    TrustCase{"https://evil.example%40h5.qorvexvantro.com/", false},
    TrustCase{"https://evil.example%5C@h5.qorvexvantro.com/", false},
    // Encoded or look-alike hosts.
    TrustCase{"https://h5%2Eqorvexvantro.com/", false},
    TrustCase{"https://h5%2eqorvexvantro%2ecom/", false},
    TrustCase{"https://\xef\xbd\x88" "5.qorvexvantro.com/", false},  // full-width h
    TrustCase{"https://h5\xef\xbc\x8eqorvexvantro.com/", false},      // full-width full stop
    TrustCase{"https://h5.qorvexvantro.com./", false},
    TrustCase{"https://sub.h5.qorvexvantro.com/", false},
    TrustCase{"https://h5.qorvexvantro.com.evil.example/", false},
    TrustCase{"https://evil.example/h5.qorvexvantro.com", false},
    TrustCase{"https://0x7f.0.0.1:4443/", false},
    TrustCase{"https://127.1:4443/", false},
    TrustCase{"https://h5.qorvexvantro.com\t.evil.example/", false},
    TrustCase{"https://h5.qorvexvantro.com /", false},
    // Other ports.
    TrustCase{"https://h5.qorvexvantro.com:8443/", false},
    TrustCase{"https://h5.qorvexvantro.com:/", false},
    TrustCase{"https://127.0.0.1/h5/", false},
    TrustCase{"https://127.0.0.1:4444/h5/", false},
    TrustCase{"https://127.0.0.1:443/h5/", false},
    // Other schemes and malformed addresses.
    TrustCase{"http://h5.qorvexvantro.com/", false},
    TrustCase{"wss://h5.qorvexvantro.com/", false},
    TrustCase{"javascript://h5.qorvexvantro.com/%0aalert(1)", false},
    TrustCase{"file://h5.qorvexvantro.com/etc/passwd", false},
    TrustCase{"qorvexvantro://h5.qorvexvantro.com/", false},
    TrustCase{"//h5.qorvexvantro.com/", false},
    TrustCase{"https:h5.qorvexvantro.com/", false},
    TrustCase{"https:///h5.qorvexvantro.com/", false},
    TrustCase{"h5.qorvexvantro.com", false},
    TrustCase{"", false}), TestSupport::CaseByFields());

TEST(TrustedPages, NoPageIsTrustedWithoutTrustedHosts)
{
    // The address tried next is one the table accepts, so only the empty list can make it fail.
    DeploySettings::shared().setValue(QStringLiteral("trustedWebHosts"), QStringList{});
    EXPECT_FALSE(TrustedPages::isTrusted(QStringLiteral("https://h5.qorvexvantro.com/")));
    // This test does not use the fixture, so it has to discard the planted list itself.
    DeploySettings::shared().reload();
}

} // namespace
