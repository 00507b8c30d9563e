#include "net/NetInfoManager.h"
#include "net/TrackManager.h"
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
    nc.setRecording(false);
}

INSTANTIATE_TEST_SUITE_P(Statuses, Reachability, ::testing::Values(
    StatusCase{-1, "Unknown", false, false}, StatusCase{0, "NotReachable", false, false},
    StatusCase{1, "4g", true, false}, StatusCase{2, "wifi", true, true}));

TEST(Reachability, AnUnknownStatusValueKeepsTheLastTextAndFlag)
{
    NetInfoManager info;
    info.reportStatus(2);
    info.reportStatus(7);
    EXPECT_EQ(info.netStatusStr, QStringLiteral("wifi"));
    EXPECT_TRUE(info.hasNet);
    EXPECT_FALSE(info.isWifi);
}

TEST(Tracking, BlankIdsAreIgnored)
{
    TrackManager::clearTrackedEvents();
    TrackManager::track(QStringLiteral("19_5_5"));
    TrackManager::track(QStringLiteral("   "));
    TrackManager::track(QString());
    TrackManager::track(QStringLiteral("(null)"));
    EXPECT_EQ(TrackManager::trackedEvents(), QStringList{QStringLiteral("19_5_5")});
}

} // namespace
