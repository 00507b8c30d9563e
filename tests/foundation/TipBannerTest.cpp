// The tip banner: one for the whole client, centred over its host, removed 3 s after the last show.
#include "foundation/NSView_SaveImg_Overlays.h"
#include "model/LTPublicData.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <QLabel>
#include <QWidget>

namespace {

QWidget* bannerIn(const QWidget& host) { return host.findChild<QWidget*>(QStringLiteral("LTTipView")); }
QString bannerText(const QWidget& host)
{
    const QWidget* banner = bannerIn(host);
    const auto* label = banner ? banner->findChild<QLabel*>(QStringLiteral("msgLable")) : nullptr;
    return label ? label->text() : QString();
}

class TipBanner : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::useManualClock();
        first.resize(600, 400);
        second.resize(300, 200);
    }
    void TearDown() override { NSView_SaveImg::lt_hideTips(); }
    QWidget first, second;
};

TEST_F(TipBanner, MovesToTheLatestHostAndLeavesThreeSecondsAfterTheLastShow)
{
    NSView_SaveImg::lt_showTips(&first, QStringLiteral("Saved"));
    ASSERT_NE(bannerIn(first), nullptr);
    const QWidget* banner = bannerIn(first);
    EXPECT_EQ(banner->geometry().center(), first.rect().center());
    Clock::advance(2000);
    NSView_SaveImg::lt_showTips(&second, QStringLiteral("The network is unavailable. Please check your connection."));
    EXPECT_EQ(bannerIn(first), nullptr);
    ASSERT_EQ(bannerIn(second), banner) << "one banner for the whole client";
    EXPECT_EQ(bannerText(second), QStringLiteral("The network is unavailable. Please check your connection."));
    // A 300-point host limits the text to 240 points.
    EXPECT_LE(banner->width(), 240 + 64);
    EXPECT_GT(banner->height(), 24 + 20) << "the long text wraps";
    TestSupport::saveScreenshot(&second, QStringLiteral("tip_banner"));

    Clock::advance(2999);
    EXPECT_TRUE(banner->isVisibleTo(&second));
    Clock::advance(1);
    EXPECT_EQ(bannerIn(second), nullptr);
}

TEST_F(TipBanner, EmptyTextKeepsTheBannerAndRestartsItsRemoval)
{
    NSView_SaveImg::lt_showTips(&first, QStringLiteral("Saved"));
    Clock::advance(2000);
    NSView_SaveImg::lt_showTips(&second, QStringLiteral("  "));
    EXPECT_EQ(bannerText(first), QStringLiteral("Saved"));
    EXPECT_EQ(bannerIn(second), nullptr);
    Clock::advance(2999);
    EXPECT_NE(bannerIn(first), nullptr);
    Clock::advance(1);
    EXPECT_EQ(bannerIn(first), nullptr);
}

TEST_F(TipBanner, WithoutAHostItUsesTheFrontWindow)
{
    NSView_SaveImg::lt_showTips(nullptr, QStringLiteral("Nowhere"));
    EXPECT_EQ(bannerIn(first), nullptr);
    LTPublicData::sharedData().keyWindow = &first;
    NSView_SaveImg::lt_showTips(nullptr, QStringLiteral("Front"));
    EXPECT_EQ(bannerText(first), QStringLiteral("Front"));
    LTPublicData::sharedData().keyWindow = nullptr;
}

TEST_F(TipBanner, HostThatGoesAwayTakesTheBannerAlong)
{
    auto* host = new QWidget;
    host->resize(400, 300);
    NSView_SaveImg::lt_showTips(host, QStringLiteral("Gone"));
    delete host;
    NSView_SaveImg::lt_showTips(&first, QStringLiteral("Back"));
    EXPECT_EQ(bannerText(first), QStringLiteral("Back"));
    Clock::advance(3000);
    EXPECT_EQ(bannerIn(first), nullptr);
}

} // namespace
