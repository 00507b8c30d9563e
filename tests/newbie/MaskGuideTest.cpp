// The coach-mark registry (keys, flags, the reset after a registration) and its step view.
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/TrackManager.h"
#include "newbie/MaskGuide.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Newbie.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Checks how guides remember, per user, that they were seen, and how their views show, close and
// hand over to the next step. A guide's key joins its type and the current user id; showing a view
// sets the flag under that key, notShow() reads it and clearLocFlag() resets part of the flags.
// The tests switch users through this helper, which must store the id first and then drop LTUser's
// cached one, or keys would still be built for the previous user.
void logInAs(const QString& uuid)
{
    NSUserDefaults_LT::lt_setObj(uuid, QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
}

// Some types have a named base, others fall back to their number: type 9 has a name, type 10
// becomes `MaskGuideType_10_1001`.
TEST(MaskGuide, KeyIsTheNamedOrNumberedBaseAndTheUserId)
{
    logInAs(QStringLiteral("1001"));
    struct Case { quint64 type; const char* key; };
    const Case cases[] = {{0, "UDK_MG_QuanTip_1001"}, {5, "UDK_MG_Hold_1001"}, {6, "UDK_MG_Order_1001"},
                          {9, "UDK_MG_Quan_ShutOrderLoss_1001"}, {10, "MaskGuideType_10_1001"}, {28, "MaskGuideType_28_1001"}};
    for (const Case& c : cases) EXPECT_EQ(MaskGuide::keyWithType(c.type), QString::fromLatin1(c.key)) << c.type;
}

// notShow() returns true while the guide is still due, that is, not yet shown. User 1001's flag
// doesn't count for 2002, and with no user the guide is due whatever has been stored.
TEST(MaskGuide, NotShownUntilTheUsersFlagIsSetAndAlwaysWhileLoggedOut)
{
    logInAs(QStringLiteral("1001"));
    EXPECT_TRUE(MaskGuide::notShow(27));
    NSUserDefaults_LT::lt_setObj(true, MaskGuide::keyWithType(27));
    EXPECT_FALSE(MaskGuide::notShow(27));
    logInAs(QStringLiteral("2002"));
    EXPECT_TRUE(MaskGuide::notShow(27));
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
    EXPECT_TRUE(MaskGuide::notShow(27));
}

TEST(MaskGuide, ClearLocFlagBringsBackOnlyTheNewUserGuides)
{
    logInAs(QStringLiteral("1001"));
    for (quint64 t = 0; t <= 30; ++t) NSUserDefaults_LT::lt_setObj(true, MaskGuide::keyWithType(t));
    MaskGuide::clearLocFlag();
    for (quint64 t = 0; t <= 30; ++t) {
        // All 31 flags are set first, so a guide that is due again was reset. Types 0 to 9, 21 to
        // 25 and 30 come back; 10 to 20 and 26 to 29 keep their flags.
        const bool due = t <= 9 || (t >= 21 && t <= 25) || t == 30;
        EXPECT_EQ(MaskGuide::notShow(t), due) << t;
    }
    EXPECT_FALSE(MaskGuide::notShow(12));
    EXPECT_FALSE(MaskGuide::notShow(28));
}

TEST(MaskGuideView, HideNoticeShutsOnlyItsTypeAndWithoutObjectEveryView)
{
    logInAs(QStringLiteral("1001"));
    QWidget host;
    host.resize(1200, 800);
    auto* hold = new MaskGuide(5, &host);
    auto* recharge = new MaskGuide(7, &host);
    hold->show();
    recharge->show();
    // The host is never shown, so QWidget's own visibility would be false here; showing() reports
    // the guide's own state.
    ASSERT_TRUE(hold->showing());
    ASSERT_TRUE(recharge->showing());
    EXPECT_FALSE(MaskGuide::notShow(5)) << "showing sets the flag";
    // The notice's object selects the type: 5 shuts the first view and leaves type 7 open. Posted
    // without an object, it shuts whatever is still open.
    NotificationCenter::defaultCenter().post(NFCK_MG_Hide, 5);
    EXPECT_FALSE(hold->showing());
    EXPECT_TRUE(recharge->showing());
    NotificationCenter::defaultCenter().post(NFCK_MG_Hide);
    EXPECT_FALSE(recharge->showing());
    delete hold;
    delete recharge;
}

TEST(MaskGuideView, ClosingStepsOneAndTwoAsksForTheNextStep)
{
    logInAs(QStringLiteral("1001"));
    auto& nc = NotificationCenter::defaultCenter();
    nc.setRecording(true);
    for (quint64 step = 1; step <= 4; ++step) {
        // The test takes ownership of the view that showType() returns.
        std::unique_ptr<MaskGuide> view(MaskGuide::showType(step));
        EXPECT_TRUE(view->showing());
        EXPECT_FALSE(MaskGuide::notShow(step));
        // Cleared after showing, so what is recorded below comes from the click alone.
        nc.clearRecorded();
        view->btn()->click();
        EXPECT_FALSE(view->showing());
        QStringList objects;
        for (const Notification& n : nc.recorded())
            if (n.name == NFCK_ShowMaskNext) objects << n.object.toString();
        // Steps 1 and 2 announce their own number, not that of the step to follow; 3 and 4
        // announce nothing.
        EXPECT_EQ(objects, step <= 2 ? QStringList{QString::number(step)} : QStringList{}) << step;
        // The event id ends in twice the step, so step 3 gives `9_2_6`.
        EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("9_2_%1").arg(step * 2)));
    }
}

TEST(MaskGuideView, StepsAndPlacementsFollowTheirTable)
{
    logInAs(QStringLiteral("1001"));
    // Placement is worked out from these shared sizes, so they are set before the views are built.
    // For type 6 the x is 1200 - 240 - 182 = 778.
    auto& hub = LTPublicData::sharedData();
    hub.sw = 1200;
    hub.sh = 800;
    hub.righSelCodeY = 90;
    struct Case { quint64 type; uint arrow; double x; };
    const Case cases[] = {{1, 0, 100}, {4, 0, 300}, {6, 1, 1200 - 240 - 182}, {7, 0, 42}, {10, 0, 42}};
    for (const Case& c : cases) {
        MaskGuide view(c.type, nullptr);
        EXPECT_EQ(view.arrowType(), c.arrow) << c.type;
        EXPECT_EQ(view.x(), c.x) << c.type;
        EXPECT_FALSE(view.labText().isEmpty()) << c.type;
        // The button sits 6 pixels below the label. Qt's bottom() is top + height - 1, hence the
        // added 1.
        EXPECT_NEAR(view.btn()->y(), view.lab()->geometry().bottom() + 1 + 6, 1) << c.type;
    }
    // Right-column guides stay away while the right column is hidden.
    hub.hideRightView = true;
    MaskGuide order(6, nullptr);
    order.show();
    // A refused show() must not use up the guide: its flag stays unset, so it can still appear
    // once the column is back.
    EXPECT_FALSE(order.showing());
    EXPECT_TRUE(MaskGuide::notShow(6));
}

TEST(MaskGuideView, StepViewScreenshot)
{
    logInAs(QStringLiteral("1001"));
    QWidget host;
    host.setStyleSheet(QStringLiteral("background: #EEF1F6;"));
    host.resize(520, 560);
    for (quint64 step = 1; step <= 4; ++step) {
        auto* v = new MaskGuide(step, &host);
        // Lays the steps out two by two: odd ones left, even ones right, so step 3 lands at (20,
        // 300).
        v->move(step % 2 ? 20 : 270, step <= 2 ? 20 : 300);
        v->show();
    }
    host.show();
    const QString path = TestSupport::saveScreenshot(&host, QStringLiteral("newbie_step_view"));
    EXPECT_FALSE(path.isEmpty());
}

} // namespace
