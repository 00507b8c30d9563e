// The welfare banner in the right column: it shows for a logged-in user with welfare offers, stays
// closed through layouts once closed, and comes back with the next login.
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "rewards/WelfareView.h"
#include "shell/RightMainView.h"
#include "ui/LTPushButton.h"
#include "web/BaseWebView.h"

#include <memory>

using namespace NSView_SaveImg;

namespace {

const QString kUser = QStringLiteral("u-banner-1");
const QString kToken = QStringLiteral("tok-banner-1");

class WelfareBanner : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kUser, kToken);
        logIn(kUser, kToken);
        LTPublicData::sharedData().showWelfare = true;
        column = std::make_unique<RightMainView>();
        column->resize(240, 700);
        column->show();
        column->configSubsFrame();
    }
    void TearDown() override
    {
        column.reset();
        DayNightThemeManager::sharedData().changeTheme(true);
        NetTest::TearDown();
    }
    WelfareView* banner() const { return column->welfareView(); }

    std::unique_ptr<RightMainView> column;
};

TEST_F(WelfareBanner, AClosedBannerStaysClosedUntilTheNextLogin)
{
    ASSERT_TRUE(banner()->isVisibleTo(column.get()));
    EXPECT_DOUBLE_EQ(lt_h(banner()), 90);
    EXPECT_TRUE(banner()->web()->url().endsWith(QStringLiteral("vantropcstatic/welfare_center/banner.html?language=") + WQLanguage::curLanguage()))
        << banner()->web()->url().toStdString();
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        TestSupport::saveScreenshot(banner(), QStringLiteral("rewards_welfare_banner") + (day ? QStringLiteral("_day") : QStringLiteral("_night")));
    }
    DayNightThemeManager::sharedData().changeTheme(true);

    banner()->closeBannerBtn()->click();
    EXPECT_FALSE(banner()->isVisibleTo(column.get()));
    EXPECT_FALSE(LTPublicData::sharedData().showWelfare);
    column->configSubsFrame();
    EXPECT_FALSE(banner()->isVisibleTo(column.get())) << "a layout of the column keeps it closed";

    logOut();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    column->configSubsFrame();
    EXPECT_FALSE(banner()->isVisibleTo(column.get()));
    logIn(kUser, kToken);
    NotificationCenter::defaultCenter().post(NFCK_Login);
    column->configSubsFrame();
    EXPECT_TRUE(banner()->isVisibleTo(column.get())) << "the next login brings it back";
    EXPECT_DOUBLE_EQ(lt_h(banner()), 90);
}

TEST_F(WelfareBanner, AUserWithoutWelfareOffersNeverSeesIt)
{
    LTPublicData::sharedData().isNoWelfare = true;
    column->configSubsFrame();
    EXPECT_FALSE(banner()->isVisibleTo(column.get()));
    EXPECT_FALSE(WelfareView::showWelfareView());
    LTPublicData::sharedData().isNoWelfare = false;
    EXPECT_TRUE(WelfareView::showWelfareView());
}

} // namespace
