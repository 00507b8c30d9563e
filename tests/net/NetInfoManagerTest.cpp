// The reachability monitor: status reports, the backend's states, the change notification.
#include "net/NetInfoManager.h"

#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <gtest/gtest.h>

namespace {

using R = QNetworkInformation::Reachability;
using M = QNetworkInformation::TransportMedium;

struct ReportCase { qint64 status; const char* text; bool hasNet; bool isWifi; const char* curNet; };

TEST(NetInfoManager, StatusReportsSetTextAndFlags)
{
    const ReportCase cases[] = {
        {-1, "Unknown", false, false, ""}, {0, "NotReachable", false, false, ""},
        {1, "4g", true, false, "lan"},     {2, "wifi", true, true, "wifi"},
    };
    for (const ReportCase& c : cases) {
        NetInfoManager net;
        net.reportStatus(c.status);
        EXPECT_EQ(net.netStatus, c.status);
        EXPECT_EQ(net.netStatusStr, QString::fromLatin1(c.text)) << c.status;
        EXPECT_EQ(net.hasNet, c.hasNet) << c.status;
        EXPECT_EQ(net.isWifi, c.isWifi) << c.status;
        EXPECT_EQ(net.curNetStr(), QString::fromLatin1(c.curNet)) << c.status;
    }
    // Another value changes neither text nor flag.
    NetInfoManager net;
    net.reportStatus(2);
    net.reportStatus(7);
    EXPECT_EQ(net.netStatusStr, "wifi");
    EXPECT_TRUE(net.hasNet);
    EXPECT_FALSE(net.isWifi);
}

TEST(NetInfoManager, StartsWithNoReport)
{
    NetInfoManager net;
    EXPECT_EQ(net.netStatus, 0);
    EXPECT_TRUE(net.netStatusStr.isEmpty());
    EXPECT_FALSE(net.hasNet);
    EXPECT_FALSE(net.isWifi);
}

struct BackendCase { R reachability; M medium; std::optional<qint64> status; };

TEST(NetInfoManager, BackendStatesBecomeReports)
{
    const BackendCase cases[] = {
        {R::Unknown, M::Ethernet, std::nullopt}, {R::Disconnected, M::Unknown, 0}, {R::Online, M::Ethernet, 2},
        {R::Online, M::WiFi, 2},                 {R::Online, M::Unknown, 2},       {R::Online, M::Cellular, 1},
        {R::Online, M::Bluetooth, 1},            {R::Local, M::Ethernet, 2},       {R::Site, M::WiFi, 2},
    };
    for (const BackendCase& c : cases)
        EXPECT_EQ(NetInfoManager::statusFor(c.reachability, c.medium), c.status) << int(c.reachability) << "/" << int(c.medium);
}

TEST(NetInfoManager, UnknownFromTheBackendLetsRequestsOutAgain)
{
    NetInfoManager net;
    net.injectReachability(R::Disconnected);
    EXPECT_EQ(net.netStatusStr, "NotReachable");
    net.injectReachability(R::Unknown);
    EXPECT_TRUE(net.netStatusStr.isEmpty());
    EXPECT_FALSE(net.hasNet);
}

TEST(NetInfoManager, EveryReportPostsTheChange)
{
    QObject owner;
    int posts = 0;
    NotificationCenter::defaultCenter().addObserver(&owner, NFCK_NetWorkChange, [&](const Notification&) { ++posts; });
    NetInfoManager net;
    net.injectReachability(R::Online, M::WiFi);
    net.injectReachability(R::Online, M::WiFi);
    net.injectReachability(R::Disconnected);
    net.injectReachability(R::Unknown);
    EXPECT_EQ(posts, 4);
}

} // namespace
