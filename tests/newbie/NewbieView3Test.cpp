// The new-user package panel of the right column against the broker: its height by state, folding,
// the deposit rule and replies from before a logout.
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "newbie/NewbieView3.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "wallet/CouponListMo3.h"

#include <memory>

namespace {

const QString kNewbieView3User = QStringLiteral("u-package-1");
const QString kNewbieView3Token = QStringLiteral("tok-package-1");
const QString kPackages = QStringLiteral("api/trade/main/new/package");

// Every test that needs a session logs in before make(), because the panel asks for the packages
// by itself once it is built with a login present.
class Packages : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kNewbieView3User, kNewbieView3Token);
    }
    void make()
    {
        panel = std::make_unique<NewbieView3>(QRectF(0, 0, 240, 150));
        // The action is set after the constructor has returned, so reloads counts only calls made
        // from then on.
        panel->setReloadCouponAction([this] { ++reloads; });
    }
    bool loaded(int requests)
    {
        // Both halves are needed: isReq() alone can be false before a request has gone out, and
        // the count alone is reached while the reply is still pending. The count runs from the
        // start of the test, so a second load is loaded(2).
        return TestSupport::waitUntil([&] { return int(peer.api().requestsTo(kPackages).size()) >= requests && !panel->isReq(); }, 15000);
    }
    std::unique_ptr<NewbieView3> panel;
    int reloads = 0;
};

TEST_F(Packages, LoggedOutThePanelIsZeroHighAndSendsNothing)
{
    make();
    EXPECT_EQ(panel->height(), 0);
    panel->expendAction();
    EXPECT_EQ(panel->height(), 0);
    EXPECT_GT(reloads, 0);
    EXPECT_TRUE(peer.api().requestsTo(kPackages).isEmpty());
}

TEST_F(Packages, ThreePackagesShowUnfoldedAndFoldToTheHead)
{
    logIn(kNewbieView3User, kNewbieView3Token);
    make();
    ASSERT_TRUE(loaded(1));
    ASSERT_EQ(panel->couponList().size(), 3);
    // A head of 30 plus 234 for the three packages gives 264; folding takes away the 234 and
    // leaves the head.
    EXPECT_EQ(panel->height(), 30 + 234);
    EXPECT_TRUE(panel->isLimit());
    panel->expendAction();
    EXPECT_EQ(panel->height(), 30);
    NotificationCenter::defaultCenter().post(NFCK_ReloadNewbie);
    EXPECT_EQ(panel->height(), 30) << "folding survives a relayout";
    EXPECT_EQ(peer.api().requestsTo(kPackages).size(), 1) << "a relayout sends nothing";
    panel->expendAction();
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        TestSupport::saveScreenshot(panel.get(), day ? QStringLiteral("newbie_packages_day") : QStringLiteral("newbie_packages_night"));
    }
}

TEST_F(Packages, WithoutPackagesThePanelStaysAtZeroAndTheFoldDoesNothing)
{
    // The account exists since SetUp; its count must be zero before make(), whose request the peer
    // answers from it.
    peer.trading().accountOf(kNewbieView3User)->newUserPackages = 0;
    logIn(kNewbieView3User, kNewbieView3Token);
    make();
    ASSERT_TRUE(loaded(1));
    EXPECT_TRUE(panel->couponList().isEmpty());
    EXPECT_FALSE(panel->isLimit());
    EXPECT_EQ(panel->height(), 0);
    panel->expendAction();
    EXPECT_EQ(panel->height(), 0);
}

TEST_F(Packages, ADepositEmptiesThePanelOnlyWhileALimitedPackageShows)
{
    logIn(kNewbieView3User, kNewbieView3Token);
    make();
    ASSERT_TRUE(loaded(1));
    // isLimit() is true here, so the first deposit empties the panel and the request count stays
    // at 1. The same notice then finds isLimit() false and brings the second request.
    NotificationCenter::defaultCenter().post(NFCK_RechargeSuccess);
    EXPECT_EQ(panel->height(), 0);
    EXPECT_FALSE(panel->isLimit()) << "nothing limited is laid out any more";
    EXPECT_EQ(peer.api().requestsTo(kPackages).size(), 1);
    NotificationCenter::defaultCenter().post(NFCK_RechargeSuccess);
    ASSERT_TRUE(loaded(2)) << "without a limited package a deposit asks again";
}

TEST_F(Packages, AReplyFromBeforeALogoutIsDroppedAndALoginAsksAtOnce)
{
    logIn(kNewbieView3User, kNewbieView3Token);
    // The hold comes before make(), otherwise the first reply could arrive before the logout.
    peer.api().holdPath(kPackages, true);
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }, 15000));
    logOut();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    logIn(kNewbieView3User, kNewbieView3Token);
    NotificationCenter::defaultCenter().post(NFCK_LoginSuccess);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }, 15000))
        << "the new session's request goes out while the old one is held";
    ASSERT_TRUE(peer.api().releaseHeld(0));
    // Gives the old reply time to be handled; without the wait the checks below could pass merely
    // because it had not arrived yet.
    TestSupport::spin(200);
    EXPECT_TRUE(panel->isReq()) << "the old session's reply changes nothing";
    EXPECT_EQ(panel->height(), 0);
    // Index 1 still names the second request after the first was released.
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !panel->isReq(); }, 15000));
    EXPECT_EQ(panel->height(), 30 + 234);
}

} // namespace
