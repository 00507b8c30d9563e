/*
 * Drives the settings switches through the static functions of SettingWindow, with u42 logged in
 * first because the confirmation keys end in the user id. One-click and confirm-first are two
 * readings of one stored string, so the tests write through one side and read through the other.
 * In the gate tests a false answer means the notice has just come up, and a true one that it was
 * shown before and the action may go on. The remaining tests follow a change outward to the hub,
 * the store, the notifications and the broker.
 */
#include "settings/SettingWindow.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/DefaultsStore.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "support/NetFixture.h"

#include <gtest/gtest.h>

namespace {

class SettingSwitchesTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // Comes after the base set-up and before the first read, since reads and writes go to the
        // keys of the user logged in.
        logIn(QStringLiteral("u42"));
    }
};

TEST_F(SettingSwitchesTest, AFreshUserReadsTheDefaults)
{
    EXPECT_FALSE(SettingWindow::redUpValue());
    EXPECT_FALSE(SettingWindow::isNetValue());
    EXPECT_FALSE(SettingWindow::yjjy_jd()) << "normal-entry actions ask first";
    // With nothing stored, this and yjjy_kj below are both false. The two are opposites only once
    // a value is there.
    EXPECT_FALSE(SettingWindow::quickDealConfirmSwitch()) << "quick orders go out at once";
    EXPECT_FALSE(SettingWindow::yjjy_kj());
    EXPECT_FALSE(SettingWindow::showed_yjjy_jd());
    EXPECT_FALSE(SettingWindow::showed_yjjy_kj());
    // The exact key names are held fixed, because a choice already stored under a key would no
    // longer be found after a rename.
    EXPECT_EQ(SettingWindow::norDealConfirmKey(), QStringLiteral("norDealConfirmKey_u42"));
    EXPECT_EQ(SettingWindow::Key_YJJY_KJ(), QStringLiteral("quickDealConfirmKey_u42"));
}

// Both writers of a confirmation key share one encoding: "0" one-click, "1" confirm first.
TEST_F(SettingSwitchesTest, ConfirmationAndOneClickWritersShareTheEncoding)
{
    struct Case {
        const char* name;
        std::function<void()> write;
        const char* stored;
        bool oneClick;
        bool confirm;
    };
    // The expected strings run "0", "1", "0", "1", so each write has to change the value and none
    // can pass on what the row before left behind.
    const Case cases[] = {
        {"confirm off", [] { SettingWindow::setNorDealConfirmValue(false); }, "0", true, false},
        {"confirm on", [] { SettingWindow::setNorDealConfirmValue(true); }, "1", false, true},
        {"one-click on", [] { SettingWindow::setYjjy_jd(true); }, "0", true, false},
        {"one-click off", [] { SettingWindow::setYjjy_jd(false); }, "1", false, true},
    };
    for (const Case& c : cases) {
        c.write();
        EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey(SettingWindow::Key_YJJY_JD()), QString::fromLatin1(c.stored)) << c.name;
        EXPECT_EQ(SettingWindow::yjjy_jd(), c.oneClick) << c.name;
        EXPECT_EQ(SettingWindow::norDealConfirmSwitch(), c.confirm) << c.name;
    }
    // Anything else stored reads as nothing stored.
    NSUserDefaults_LT::lt_setObj(QStringLiteral(" "), SettingWindow::Key_YJJY_JD());
    // A blank is neither "0" nor "1", so both readers say false, just as for a fresh user.
    EXPECT_FALSE(SettingWindow::yjjy_jd());
    EXPECT_FALSE(SettingWindow::norDealConfirmSwitch());
}

TEST_F(SettingSwitchesTest, EachUserKeepsASetOfItsOwn)
{
    SettingWindow::setYjjy_kj(true);
    // Logging in as u43 switches to other keys without touching those of u42, which the return to
    // u42 then shows.
    logIn(QStringLiteral("u43"));
    EXPECT_FALSE(SettingWindow::yjjy_kj());
    logIn(QStringLiteral("u42"));
    EXPECT_TRUE(SettingWindow::yjjy_kj());
}

// The normal-entry notice shows once per user and trade mode; the answer sets the switch, tells
// the settings window and records the change on the server with the mode of the moment.
TEST_F(SettingSwitchesTest, NormalEntryGateShowsTheNoticeOncePerTradeMode)
{
    auto& hub = LTPublicData::sharedData();
    hub.isNewTradeMode = true;
    // Emptied so that first() below is the notice of this test.
    WindowCenter::clearOpened();
    EXPECT_FALSE(SettingWindow::checkShowAlert_jd()) << "the click that asked is dropped";
    ASSERT_EQ(WindowCenter::openedNames(), QStringList{QStringLiteral("SettingConfirmView")});
    // The new trade mode asks with type 2, the old one with type 0.
    EXPECT_EQ(WindowCenter::opened().first().args.value(QStringLiteral("type")).toInt(), 2);
    EXPECT_TRUE(SettingWindow::checkShowAlert_jd()) << "shown once";

    // The mark that the notice was shown is kept for each trade mode, so changing the mode makes
    // the gate ask again.
    hub.isNewTradeMode = false;
    EXPECT_FALSE(SettingWindow::checkShowAlert_jd()) << "due again in the other trade mode";
    EXPECT_EQ(WindowCenter::opened().last().args.value(QStringLiteral("type")).toInt(), 0);
    hub.isNewTradeMode = false;
}

TEST_F(SettingSwitchesTest, QuickGateShowsTheNoticeOnce)
{
    EXPECT_FALSE(SettingWindow::checkShowAlert_kj());
    // True although the first notice was never answered: showing it is enough.
    EXPECT_TRUE(SettingWindow::checkShowAlert_kj());
    EXPECT_FALSE(SettingWindow::yjjy_kj()) << "closing the quick notice leaves one-click off";
    // A fresh user reads false here, so the gate itself has turned confirm-first on, without
    // waiting for an answer.
    EXPECT_TRUE(SettingWindow::quickDealConfirmSwitch()) << "so quick orders ask first";
}

TEST_F(SettingSwitchesTest, QuickGateKeepsAConfirmationChoiceMadeBefore)
{
    // A choice is stored before the gate runs, so the gate may show its notice but must not
    // replace the value with confirm-first.
    SettingWindow::setYjjy_kj(true);
    EXPECT_FALSE(SettingWindow::checkShowAlert_kj());
    EXPECT_TRUE(SettingWindow::yjjy_kj()) << "the stored one-click choice stays";
}

TEST_F(SettingSwitchesTest, NetValueReachesTheHubTheStoreAndTheViews)
{
    auto& centre = NotificationCenter::defaultCenter();
    // Switched on before the change, since the notification is looked for among the recorded names
    // afterwards.
    centre.setRecording(true);
    SettingWindow::setIsNetValue(true);
    EXPECT_TRUE(LTPublicData::sharedData().isNet);
    EXPECT_TRUE(SettingWindow::isNetValue());
    EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey(SettingWindow::PLKey()), QStringLiteral("1"));
    EXPECT_TRUE(centre.recordedNames().contains(QString(NFCK_UpdatePLValue)));
    // Also puts the choice back, as the hub is shared between tests.
    SettingWindow::setIsNetValue(false);
    EXPECT_FALSE(SettingWindow::isNetValue());
    centre.setRecording(false);
}

TEST_F(SettingSwitchesTest, OneClickChangeIsRecordedOnTheServer)
{
    SettingWindow::reqSetYJJY(true, 2);
    // The request goes out asynchronously, so its parameters can be read only after the broker has
    // it.
    ASSERT_TRUE(waitForRequests(1));
    const QJsonObject p = lastParams(peer, QStringLiteral("api/trade/insert/one/click/trade/record"));
    // Compared as a JSON value, because a JSON true would not equal the number 1.
    EXPECT_EQ(p.value(QStringLiteral("openType")), QJsonValue(1)) << "the number 1, not a boolean";
    // The default of -1 makes an absent mode fail instead of reading as mode 0, which is a real
    // one.
    EXPECT_EQ(p.value(QStringLiteral("mode")).toInt(-1), 2);
}

} // namespace
