// A client that does not trust the broker's certificate authority says so instead of the plain failure.
#include "support/NetFixture.h"

#include "net/LTHttpSession.h"
#include "net/RequestCenter.h"
#include "platform/DeploySettings.h"

#include "PeerAccount.h"

namespace {

class CertificateTrust : public NetTest {};

TEST_F(CertificateTrust, AnUntrustedServerCertificateFailsTheLoginSayingSo)
{
    // The broker's own authority is no longer added to what the client trusts.
    DeploySettings::shared().setValue(QStringLiteral("caFile"), QString());
    const LTResponse r = completion([](LTResponseBlock done) {
        RequestCenter::reqLoginWithUserName(PeerAccount::kDemoUser, QStringLiteral("49"), PeerAccount::kDemoPassword, done);
    });
    EXPECT_FALSE(r.success());
    EXPECT_EQ(r.code(), QString::number(LTHttpSession::kErrorServerCertificateUntrusted));
    EXPECT_EQ(r.message(), QStringLiteral("the server's certificate could not be verified"));
    EXPECT_TRUE(peer.api().requestsTo(QStringLiteral("api/user/login")).isEmpty()) << "nothing was sent over the unverified connection";

    // Trusting the authority again, the same login goes through.
    DeploySettings::shared().setValue(QStringLiteral("caFile"), peer.caFile());
    const LTResponse again = completion([](LTResponseBlock done) {
        RequestCenter::reqLoginWithUserName(PeerAccount::kDemoUser, QStringLiteral("49"), PeerAccount::kDemoPassword, done);
    });
    EXPECT_TRUE(again.success()) << again.code().toStdString();
}

} // namespace
