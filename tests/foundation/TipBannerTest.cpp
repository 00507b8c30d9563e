// The tip banner: one for the whole client, centred over its host, removed 3 s after the last show.
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/LTTipView.h"
#include "model/LTPublicData.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <QLabel>
#include <QWidget>

namespace {

// Searches the host's whole subtree by object name, so a banner placed deeper is found as well. A
// null result means the banner is not under this host, though it may be under another.
QWidget* bannerIn(const QWidget& host) { return host.findChild<QWidget*>(QStringLiteral("LTTipView")); }
// Gives an empty string when the banner or its label is missing, so a comparison fails with a
// readable message instead of crashing on a null pointer.
QString bannerText(const QWidget& host)
{
    const QWidget* banner = bannerIn(host);
    const auto* label = banner ? banner->findChild<QLabel*>(QStringLiteral("msgLable")) : nullptr;
    return label ? label->text() : QString();
}

// Supplies two hosts of different size and a clock that moves only by Clock::advance, so the
// removal times can be checked to the millisecond without waiting.
class TipBanner : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::useManualClock();
        first.resize(600, 400);
        second.resize(300, 200);
    }
    // Runs before the two host members are destroyed. The banner is shared by the whole client, so
    // one left showing would carry over into the next test.
    void TearDown() override { NSView_SaveImg::lt_hideTips(); }
    QWidget first, second;
};

// In clock time: shown at 0, shown again at 2000, still there at 4999 and gone at 5000. The first
// show's own deadline at 3000 passes in between and must have no effect.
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
    // The hosts are not shown on screen here, so isVisible() would be false regardless.
    // isVisibleTo asks whether the banner would show if its host did.
    EXPECT_TRUE(banner->isVisibleTo(&second));
    Clock::advance(1);
    EXPECT_EQ(bannerIn(second), nullptr);
}

// Blank text counts as empty. The second host is ignored and the old text stays on the first one,
// but the countdown starts again at 2000, so the banner leaves at 5000 instead of 3000.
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
    // No host and no front window: the call has to do nothing.
    NSView_SaveImg::lt_showTips(nullptr, QStringLiteral("Nowhere"));
    EXPECT_EQ(bannerIn(first), nullptr);
    LTPublicData::sharedData().keyWindow = &first;
    NSView_SaveImg::lt_showTips(nullptr, QStringLiteral("Front"));
    EXPECT_EQ(bannerText(first), QStringLiteral("Front"));
    // The shared data outlives this test's widgets, so the pointer must be cleared before first is
    // destroyed.
    LTPublicData::sharedData().keyWindow = nullptr;
}

// The host is deleted while it still shows the banner. The next show must work without touching a
// widget that went away with it.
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

// A host inside a window, under a panel that floats over it: the banner is centred over the host on
// the window's top layer, and still leaves with its host.
TEST_F(TipBanner, AHostInAWindowShowsItAboveEverythingAndTakesItAlong)
{
    // childAt skips hidden widgets, so the window and its children have to be shown for the check
    // of what lies on top.
    first.show();
    auto* column = new QWidget(&first);
    column->setGeometry(100, 50, 400, 300);
    auto* host = new QWidget(column);
    host->setGeometry(20, 10, 300, 200);
    // Created after column, so it is stacked above it, and it covers the whole window.
    auto* panel = new QWidget(&first);
    panel->setGeometry(0, 0, 600, 400);
    column->show();
    host->show();
    panel->show();
    NSView_SaveImg::lt_showTips(host, QStringLiteral("Saved"));
    QWidget* banner = bannerIn(first);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->parentWidget(), &first);
    // The host's origin in the window is (100 + 20, 50 + 10) = (120, 60). With a size of 300 by
    // 200, the centre is at (269, 159).
    EXPECT_EQ(banner->geometry().center(), QRect(host->mapTo(&first, QPoint(0, 0)), host->size()).center());
    EXPECT_EQ(first.childAt(banner->geometry().center()), banner->findChild<QLabel*>(QStringLiteral("msgLable")));
    // Deletes the host through its parent. The banner is a child of the window and survives, so it
    // has to be hidden in response to the host's end.
    delete column;
    EXPECT_FALSE(LTTipView::sharedInstance()->showed);
    EXPECT_FALSE(banner->isVisibleTo(&first));
    // A later banner of another host is not taken along by the host before it.
    auto* other = new QWidget(&first);
    other->setGeometry(0, 0, 200, 100);
    other->show();
    NSView_SaveImg::lt_showTips(other, QStringLiteral("Again"));
    NSView_SaveImg::lt_showTips(&second, QStringLiteral("Elsewhere"));
    delete other;
    EXPECT_EQ(bannerText(second), QStringLiteral("Elsewhere"));
    first.hide();
}

TEST_F(TipBanner, TextWidthIsCappedByTheHostAndByThreeHundredSeventyFive)
{
    const QString longText = QStringLiteral("Your order could not be placed because the market for this product is closed "
                                            "until the next trading session opens.");
    const QFont font = NSFont_LT::lt_autoFont(16);
    // 240 is 0.8 of 300. The same share of 1000 would be 800, so there the fixed limit of 375
    // applies.
    const struct { int hostW; double cap; } cases[] = {{300, 240}, {1000, 375}};
    for (const auto& c : cases) {
        QWidget host;
        host.resize(c.hostW, 600);
        NSView_SaveImg::lt_showTips(&host, longText);
        const QWidget* banner = bannerIn(host);
        ASSERT_NE(banner, nullptr) << c.hostW;
        // The huge height leaves the width as the only limit. The banner adds 64 to the measured
        // width and 24 to the height, rounded up to whole pixels.
        const QSizeF text = NSString_LTABStr::lt_boundingSize(longText, QSizeF(c.cap, 1e9), font);
        EXPECT_EQ(banner->width(), qCeil(text.width() + 64)) << c.hostW;
        EXPECT_LE(text.width(), c.cap) << c.hostW;
        EXPECT_EQ(banner->height(), qCeil(text.height() + 24)) << c.hostW;
        // Takes the banner off before host is destroyed at the end of this pass.
        NSView_SaveImg::lt_hideTips();
    }
}

TEST_F(TipBanner, SizedForTheWholeTextButShowsFiveLines)
{
    QString sevenLines;
    for (int i = 0; i < 7; ++i) sevenLines += QStringLiteral("Line %1\n").arg(i);
    // Removes the last line break, which would otherwise add an empty eighth line.
    sevenLines.chop(1);
    NSView_SaveImg::lt_showTips(&first, sevenLines);
    const QWidget* banner = bannerIn(first);
    ASSERT_NE(banner, nullptr);
    const auto* label = banner->findChild<QLabel*>(QStringLiteral("msgLable"));
    const QFont font = NSFont_LT::lt_autoFont(16);
    const double line = QFontMetricsF(font).lineSpacing();
    // The 1 taken off here and added in the next check allows for rounding to whole pixels.
    EXPECT_GE(banner->height(), 7 * line + 24 - 1) << "sized for seven lines";
    EXPECT_LE(label->height(), qCeil(5 * line) + 1) << "shows five";
}

TEST_F(TipBanner, ZeroDelayRemovesOnTheNextTurnAndEachShowTakesTheCurrentTheme)
{
    auto& theme = DayNightThemeManager::sharedData();
    theme.setIsDay(true);
    NSView_SaveImg::lt_showTips(&first, QStringLiteral("Day"));
    const QColor day = LTTipView::backgroundColor();
    theme.setIsDay(false);
    EXPECT_NE(LTTipView::backgroundColor(), day);
    theme.setIsDay(true);
    LTTipView::hideTip();
    EXPECT_FALSE(LTTipView::sharedInstance()->showed);
    LTTipView::hideTip();  // nothing shown: nothing happens
    LTTipView::showTips(QStringLiteral("Gone soon"), &first, 0);
    // A delay of 0 does not mean an immediate removal: the banner is up when the call returns and
    // goes when the clock next runs, even by 0 ms.
    EXPECT_TRUE(LTTipView::sharedInstance()->showed);
    Clock::advance(0);
    EXPECT_EQ(bannerIn(first), nullptr);
}

} // namespace

namespace {

TEST_F(TipBanner, TheTestShowsHaveAHideOfTheirOwn)
{
    // The test show's hide comes 3 s after its last call, whatever the ordinary shows scheduled.
    NSView_SaveImg::lt_showTips(&first, QStringLiteral("Saved"), 10);
    // The test show comes at 1000, so its hide is due at 4000.
    Clock::advance(1000);
    LTTipView::test_showTips(QStringLiteral("Checked"), &second);
    ASSERT_NE(bannerIn(second), nullptr);
    EXPECT_EQ(bannerText(second), QStringLiteral("Checked"));
    Clock::advance(2999);
    EXPECT_NE(bannerIn(second), nullptr);
    Clock::advance(1);
    EXPECT_EQ(bannerIn(second), nullptr);

    NSView_SaveImg::lt_showTips(&first, QStringLiteral("Saved"));
    NSView_SaveImg::onlytest_hideTips(&first);
    EXPECT_EQ(bannerIn(first), nullptr) << "onlytest_hideTips removes the banner at once";
}

} // namespace
