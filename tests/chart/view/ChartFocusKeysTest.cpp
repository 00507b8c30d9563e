// The keys every K-line chart shares once it has the focus: each key does one thing, with its
// analytics id, and a chart without product steps leaves period and comma alone.
#include "chart/view/ChartFocusKeys.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* name;
    int key;
    bool withProductSteps;
    bool used;
    QString did;     // what the key did: "zoom in", "zoom out", "cross left", "cross right", or nothing
    QString posted;  // the notification it posted, if any
    QString tracked; // the analytics id it sent, if any
};

class ChartFocusKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ChartFocusKey, DoesOneThingPerKey)
{
    const KeyCase& c = GetParam();
    QStringList did;
    const ChartFocusKeys keys{[&](bool zoomIn) { did << (zoomIn ? "zoom in" : "zoom out"); },
                              [&](bool toLeft) { did << (toLeft ? "cross left" : "cross right"); },
                              c.withProductSteps ? QStringLiteral("next") : QString(),
                              c.withProductSteps ? QStringLiteral("previous") : QString()};
    auto& nc = NotificationCenter::defaultCenter();
    nc.setRecording(true);
    TrackManager::clearTrackedEvents();

    EXPECT_EQ(keys.handle(c.key), c.used);
    EXPECT_EQ(did, c.did.isEmpty() ? QStringList() : QStringList{c.did});
    EXPECT_EQ(nc.recordedNames(), c.posted.isEmpty() ? QStringList() : QStringList{c.posted});
    EXPECT_EQ(TrackManager::trackedEvents(), c.tracked.isEmpty() ? QStringList() : QStringList{c.tracked});
    nc.setRecording(false);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ChartFocusKey,
    ::testing::Values(KeyCase{"UpZoomsIn", Qt::Key_Up, true, true, "zoom in", {}, "5_12_1"},
                      KeyCase{"DownZoomsOut", Qt::Key_Down, true, true, "zoom out", {}, "5_12_2"},
                      KeyCase{"LeftMovesCross", Qt::Key_Left, true, true, "cross left", {}, {}},
                      KeyCase{"RightMovesCross", Qt::Key_Right, true, true, "cross right", {}, {}},
                      KeyCase{"PeriodStepsToNext", Qt::Key_Period, true, true, {}, "next", {}},
                      KeyCase{"CommaStepsToPrevious", Qt::Key_Comma, true, true, {}, "previous", {}},
                      KeyCase{"PeriodWithoutStepsUnused", Qt::Key_Period, false, false, {}, {}, {}},
                      KeyCase{"CommaWithoutStepsUnused", Qt::Key_Comma, false, false, {}, {}, {}},
                      KeyCase{"UpWithoutStepsStillZooms", Qt::Key_Up, false, true, "zoom in", {}, "5_12_1"},
                      KeyCase{"OtherKeyUnused", Qt::Key_A, true, false, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
