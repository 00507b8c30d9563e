/*
 * Lays the process-wide hub, notification record and window record over the loopback broker of the
 * base fixture, whose set-up runs first so that the hub initialises with the broker up. These
 * objects outlive a test, so set-up logs out and empties the records before a test acts and asks
 * what was posted or requested.
 */
#include "support/HubFixture.h"

#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "shell/WindowCenter.h"

#include "PeerAccount.h"
#include "support/TestSupport.h"

void HubTest::SetUp()
{
    NetTest::SetUp();
    logOut();
    hub().init();
    NotificationCenter::defaultCenter().setRecording(true);
    NotificationCenter::defaultCenter().clearRecorded();
    WindowCenter::clearOpened();
}

void HubTest::TearDown()
{
    NotificationCenter::defaultCenter().setRecording(false);
    NetTest::TearDown();
}

LTPublicData& HubTest::hub() { return LTPublicData::sharedData(); }

void HubTest::logInDemo()
{
    const LTResponse r = completion([](LTResponseBlock done) {
        RequestCenter::reqLoginWithUserName(PeerAccount::kDemoUser, QStringLiteral("49"), PeerAccount::kDemoPassword, done);
    });
    // A failed ASSERT only leaves this helper: the calling test runs on unless it checks
    // HasFatalFailure().
    ASSERT_TRUE(r.success()) << r.message().toStdString();
    LTUser::saveUser(r.resDict());
    LTUser::resetCachedUserId();
    ASSERT_TRUE(LTUser::hasLogin());
    // The login's notice pop-up arrives on its own; later checks start from an empty record.
    ASSERT_TRUE(TestSupport::waitUntil([] { return WindowCenter::openedNames().contains(QStringLiteral("NFAlertWindow")); }));
    WindowCenter::clearOpened();
}

QStringList HubTest::posted(const QStringList& names)
{
    // Repeats stay: with A, B, A recorded, asking for A gives A, A.
    QStringList out;
    for (const QString& n : NotificationCenter::defaultCenter().recordedNames())
        if (names.contains(n)) out << n;
    return out;
}

int HubTest::requestsTo(const QString& path) const
{
    int n = 0;
    for (const auto& r : peer.requests())
        if (r.path == path) ++n;
    return n;
}

bool HubTest::waitForPath(const QString& path, int count, int timeoutMs)
{
    // Earlier requests count too, so after one to this path, waiting for the next needs a count of
    // 2.
    return TestSupport::waitUntil([&] { return requestsTo(path) >= count; }, timeoutMs);
}
