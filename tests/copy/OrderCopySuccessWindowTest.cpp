// The window after a copy: where the reward boxes and the positions button sit for each reply, the
// window's height, the buttons' effects, one shown window at a time, and how it looks.
#include "support/TestSupport.h"

#include "copy/OrderCopySuccessWindow.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "order/panel/OrderSuccessMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QPointer>

namespace {

double bottom(const QWidget* w) { return NSView_SaveImg::lt_bottom(w); }

// Tests drive one real window through process-wide singletons (language, theme, notification
// centre), so whatever a test changes there must be put back, or it leaks into the next one.
class CopySuccessWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pinned because a test compares literal English text, "+$5  Credit".
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        DayNightThemeManager::sharedData().setIsDay(true);
    }
    void TearDown() override
    {
        // The QPointer turns null once the window is destroyed, so a test that has already deleted
        // it does not cause a second delete here.
        if (window) delete window.data();
        // Done here rather than in the test that turns recording on, so it also happens when an
        // ASSERT leaves that test early.
        NotificationCenter::defaultCenter().setRecording(false);
        DayNightThemeManager::sharedData().setIsDay(true);
    }
    // Calling this while a window is showing reconfigures that window; a test that needs a fresh
    // one must delete the old one first.
    OrderCopySuccessWindow* show(const QVariantMap& reply)
    {
        window = OrderCopySuccessWindow::showWindow(OrderSuccessMO::objWithDict(reply));
        return window;
    }
    // The content height the window was given, its title bar included.
    double contentHeight() const { return window->contentView()->height(); }

    QPointer<OrderCopySuccessWindow> window;
};

// The base reward; tests copy it and override a single key, so each case differs from this one in
// one value.
const QVariantMap kVoucher{{"voucherNum", "2"}, {"isLimit", false}, {"prizeDescribe", "Two vouchers for your next orders"},
                           {"link", "qorvexvantro://myVoucher"}};

TEST_F(CopySuccessWindow, WithoutRewardsOnlyThePositionsButtonFollowsTheDivider)
{
    show({{"orderId", "1"}});
    ASSERT_NE(window->holdBtn(), nullptr);
    EXPECT_TRUE(window->holdBtn()->isVisibleTo(window));
    EXPECT_EQ(window->quanBg(), nullptr);
    EXPECT_EQ(window->awardBg(), nullptr);
    EXPECT_DOUBLE_EQ(window->holdBtn()->y(), bottom(window->lineView()) + 12);
    // The height is the bottom of the lowest visible item plus 54, whichever item that is; the
    // other layout tests repeat this sum.
    EXPECT_DOUBLE_EQ(contentHeight(), bottom(window->holdBtn()) + 54);
}

TEST_F(CopySuccessWindow, AVoucherCountOfZeroIsAVoucherAndHidesThePositionsButton)
{
    QVariantMap t = kVoucher;
    // Zero must count as a voucher being present, not as an absent reward.
    t.insert("voucherNum", "0");
    show({{"treasure", t}});
    EXPECT_TRUE(window->hasTresure());
    ASSERT_NE(window->quanBg(), nullptr);
    EXPECT_TRUE(window->quanBg()->isVisibleTo(window));
    // Null rather than hidden: a fresh window with a voucher does not build the button at all.
    EXPECT_EQ(window->holdBtn(), nullptr);
    EXPECT_DOUBLE_EQ(window->quanBg()->y(), bottom(window->lineView()) + 12);
    EXPECT_DOUBLE_EQ(window->quanBg()->height(), bottom(window->quanSubLab()) + 19);
    EXPECT_DOUBLE_EQ(contentHeight(), bottom(window->quanBg()) + 54);
}

TEST_F(CopySuccessWindow, VoucherAndCreditStackAndTheHeightEndsAtTheCreditBox)
{
    show({{"treasure", kVoucher}, {"credit", "5"}});
    ASSERT_NE(window->awardBg(), nullptr);
    EXPECT_DOUBLE_EQ(window->awardBg()->y(), bottom(window->quanBg()) + 12);
    EXPECT_DOUBLE_EQ(contentHeight(), bottom(window->awardBg()) + 54);
    EXPECT_EQ(window->awardLab()->attributedTitle()->string(), QStringLiteral("+$5  Credit"));
}

TEST_F(CopySuccessWindow, CreditWithoutVoucherPutsThePositionsButtonBelowTheCreditBox)
{
    show({{"credit", "3.5"}});
    ASSERT_NE(window->awardBg(), nullptr);
    EXPECT_DOUBLE_EQ(window->awardBg()->y(), bottom(window->lineView()) + 12);
    // The gap above the button is 18 under a reward box, but 12 when it directly follows the
    // divider.
    EXPECT_DOUBLE_EQ(window->holdBtn()->y(), bottom(window->awardBg()) + 18);
    EXPECT_DOUBLE_EQ(contentHeight(), bottom(window->holdBtn()) + 54);
}

TEST_F(CopySuccessWindow, ALimitedRewardShowsOnlyTheLimitTextAndAReuseHidesTheVoucherBox)
{
    QVariantMap t = kVoucher;
    t.insert("isLimit", true);
    show({{"treasure", t}});
    EXPECT_EQ(window->quanLab()->attributedTitle()->string(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_176")));
    // A second copy while the window shows reconfigures the same window.
    OrderCopySuccessWindow* again = OrderCopySuccessWindow::showWindow(OrderSuccessMO::objWithDict(QVariantMap{{"orderId", "2"}}));
    EXPECT_EQ(again, window.data());
    // The box was built for the first reply, so after reuse it is checked for being hidden, not
    // for null. The height below must ignore it too.
    EXPECT_FALSE(window->quanBg()->isVisibleTo(window));
    EXPECT_TRUE(window->holdBtn()->isVisibleTo(window));
    EXPECT_DOUBLE_EQ(contentHeight(), bottom(window->holdBtn()) + 54);
}

TEST_F(CopySuccessWindow, ALongPrizeDescriptionGrowsTheVoucherBox)
{
    show({{"treasure", kVoucher}});
    const double shortH = window->quanBg()->height();
    QVariantMap t = kVoucher;
    // Each of the 12 spaces becomes the 11-character "many words ", giving 132 characters; spaces
    // inside the inserted text are not replaced again.
    t.insert("prizeDescribe", QString(12, QLatin1Char(' ')).replace(QLatin1Char(' '), QStringLiteral("many words ")));
    // Set directly on the existing window, so the box has to be laid out again by setMo itself.
    window->setMo(OrderSuccessMO::objWithDict(QVariantMap{{"treasure", t}}));
    EXPECT_GT(window->quanBg()->height(), shortH);
}

TEST_F(CopySuccessWindow, ThePositionsButtonShowsTheTradeViewThenThePositionsAndCloses)
{
    show({});
    auto& nc = NotificationCenter::defaultCenter();
    // Turned on after the window is up, so notifications posted while showing it are not recorded.
    nc.setRecording(true);
    window->pushHold();
    const QStringList names = nc.recordedNames();
    const qsizetype trade = names.indexOf(NFCK_ShowTradeView);
    // indexOf gives -1 when the name is missing, and trade + 1 would then wrongly read the first
    // entry.
    ASSERT_GE(trade, 0);
    // The second name must come immediately after the first; value() yields an empty string past
    // the end, so a missing one fails the comparison instead of crashing.
    EXPECT_EQ(names.value(trade + 1), NFCK_ChangeToHoldListCode);
    // Closing may already have destroyed the window, so the pointer is tested before the flag is
    // read.
    EXPECT_FALSE(window && window->showing);
    // Closed, it is no longer found: the next copy builds a new window.
    EXPECT_EQ(OrderCopySuccessWindow::getTipWindow(), nullptr);
}

TEST_F(CopySuccessWindow, TheVoucherButtonWithoutALinkOnlyCloses)
{
    QVariantMap t = kVoucher;
    // Blank but not empty, so a plain isEmpty() check on the raw text would take it for a link.
    t.insert("link", "  ");
    show({{"treasure", t}});
    window->changeActon();
    EXPECT_EQ(OrderCopySuccessWindow::getTipWindow(), nullptr);
}

TEST_F(CopySuccessWindow, Pictures_ScreenshotsWithAndWithoutRewardsInBothThemes)
{
    for (const bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        const QString suffix = day ? QStringLiteral("day") : QStringLiteral("night");
        show({{"orderId", "1"}});
        window->changeThemeColor();
        TestSupport::spin(50);
        TestSupport::saveScreenshot(window, QStringLiteral("copyordersuccess-plain-") + suffix);
        // Without this delete the next show would reuse the plain window instead of building one
        // for the rewards picture.
        delete window.data();
        show({{"treasure", kVoucher}, {"credit", "5"}});
        window->changeThemeColor();
        TestSupport::spin(50);
        TestSupport::saveScreenshot(window, QStringLiteral("copyordersuccess-rewards-") + suffix);
        delete window.data();
    }
}

} // namespace
