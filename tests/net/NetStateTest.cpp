/*
 * Checks how numeric connection codes become a state text and flags, and how tracked ids are kept.
 * The reachability tests feed codes to a fresh NetInfoManager and read back its text, its flags
 * and the notification it posts. The tracking tests use static TrackManager calls, so they clear
 * the recorded ids first and blank the collector's address while they run.
 */
#include "support/CaseNames.h"
#include "net/NetInfoManager.h"
#include "net/TrackManager.h"
#include "platform/DeploySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <gtest/gtest.h>

namespace {

struct StatusCase {
    qint64 status;
    const char* text;
    bool hasNet;
    bool wifi;
};
void PrintTo(const StatusCase& c, std::ostream* os) { *os << "status " << c.status; }

class Reachability : public ::testing::TestWithParam<StatusCase> {};

TEST_P(Reachability, EachReportSetsTheStateAndAnnouncesIt)
{
    NetInfoManager info;
    EXPECT_FALSE(info.hasNet);
    EXPECT_TRUE(info.netStatusStr.isNull());
    auto& nc = NotificationCenter::defaultCenter();
    nc.setRecording(true);
    info.reportStatus(GetParam().status);
    EXPECT_EQ(info.netStatusStr, QString::fromLatin1(GetParam().text));
    EXPECT_EQ(info.hasNet, GetParam().hasNet);
    EXPECT_EQ(info.isWifi, GetParam().wifi);
    EXPECT_EQ(nc.recordedNames(), QStringList{NFCK_NetWorkChange});
    // Recording is a switch on the shared center. The checks above are EXPECTs, which carry on
    // after a mismatch, so this line is still reached.
    nc.setRecording(false);
}

INSTANTIATE_TEST_SUITE_P(Statuses, Reachability, ::testing::Values(
    StatusCase{-1, "Unknown", false, false}, StatusCase{0, "NotReachable", false, false},
    StatusCase{1, "4g", true, false}, StatusCase{2, "wifi", true, true}), TestSupport::CaseByFields());

// Code 7 is outside the known set -1 to 2. After code 2 it leaves "wifi" and hasNet as they were,
// yet isWifi drops to false.
TEST(Reachability, AnUnknownStatusValueKeepsTheLastTextAndFlag)
{
    NetInfoManager info;
    info.reportStatus(2);
    info.reportStatus(7);
    EXPECT_EQ(info.netStatusStr, QStringLiteral("wifi"));
    EXPECT_TRUE(info.hasNet);
    EXPECT_FALSE(info.isWifi);
}

// Sets the collector's address for one test and puts the deployment's back afterwards.
class CollectorAddress {
public:
    // The initializer reads the old address before the body overwrites it.
    explicit CollectorAddress(const QString& url)
        : m_saved(DeploySettings::shared().string(QStringLiteral("analyticsUrl")))
    {
        DeploySettings::shared().setValue(QStringLiteral("analyticsUrl"), url);
    }
    ~CollectorAddress() { DeploySettings::shared().setValue(QStringLiteral("analyticsUrl"), m_saved); }

private:
    QString m_saved;
};

TEST(Tracking, BlankIdsAreIgnored)
{
    const CollectorAddress none{QString()};  // recorded, sent nowhere
    TrackManager::clearTrackedEvents();
    TrackManager::track(QStringLiteral("19_5_5"));
    TrackManager::track(QStringLiteral("   "));
    TrackManager::track(QString());
    TrackManager::track(QStringLiteral("(null)"));
    EXPECT_EQ(TrackManager::trackedEvents(), QStringList{QStringLiteral("19_5_5")});
}

TEST(Tracking, KeepsOnlyTheLatestIdsOfALongRun)
{
    const CollectorAddress none{QString()};
    TrackManager::clearTrackedEvents();
    for (int i = 0; i < 1000; ++i) TrackManager::track(i, 0, 1);
    // Ids 0 to 999 go in and 256 stay, so the oldest one left is 999 - 255 = 744.
    const QStringList ids = TrackManager::trackedEvents();
    ASSERT_EQ(ids.size(), 256);
    EXPECT_EQ(ids.first(), QStringLiteral("744_0_1"));
    EXPECT_EQ(ids.last(), QStringLiteral("999_0_1"));
}

} // namespace
