// The chart header: the product line with its badge and window buttons, and the second line with
// the period, the pane count and the tool buttons, in both header styles.
#include "ChartViewTestUtil.h"

#include "support/TestSupport.h"
#include "chart/view/LTChartHead.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/TolTipButton.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace ChartViewTest;

namespace {

// Hands back the raw QVariant, so a key that was never written (null) can be told from a stored 0,
// a difference the pane count test relies on.
QVariant stored(const char* key) { return NSUserDefaults_LT::lt_objFoKey(QString::fromLatin1(key)); }

// A header of that style in a window of its own; `main` makes that window the main window.
struct HeadHost {
    // The window is the parent of the raw `head` pointer and deletes it when the host is
    // destroyed, so a test must not delete the header itself.
    QWidget window;
    LTChartHead* head = nullptr;
    QList<int> periods, counts;
    explicit HeadHost(uint style, bool main = true, bool callbacksFirst = false)
    {
        window.resize(1000, 200);
        // This has to come before the header is created: the tests below expect its creation to
        // write the daily default and leave full screen only when its window is the main one. With
        // `main` false, keyWindow keeps whatever value it had.
        if (main) LTPublicData::sharedData().keyWindow = &window;
        head = new LTChartHead(&window);
        auto wire = [this] {
            head->changeChartTimeInd = [this](int i) { periods << i; };
            head->changeChartNum = [this](int n) { counts << n; };
        };
        // setChartStyle can report a period straight away. With the callbacks wired first that
        // report lands in `periods`; wired afterwards it goes unrecorded, and the lists hold only
        // what came after the style was set.
        if (callbacksFirst) wire();
        head->setChartStyle(style);
        if (!callbacksFirst) wire();
        head->configFrame(QRectF(0, 0, 1000, LTChartHead::kHeight));
    }
    // Runs before the members are destroyed, so the shared pointer no longer names the window
    // while that window is being torn down. It clears the pointer even if this host did not set
    // it, so a host that dies while another one is alive takes the main window away from that one
    // too.
    ~HeadHost() { LTPublicData::sharedData().keyWindow = nullptr; }
};

} // namespace

TEST(ChartHeadBadge, CountsShowUpToNineThenNinePlusAndNeverInTheBeginnerStyle)
{
    // `title` is compared only when `shown` is true; the empty strings in the hidden rows are
    // placeholders. The rows 9 and 10 sit on either side of the limit: 9 still reads "9", while 10
    // already reads "9+".
    struct Case { qint64 count; uint style; bool shown; const char* title; };
    for (const Case c : {Case{0, 0, false, ""}, Case{1, 0, true, "1"}, Case{9, 0, true, "9"}, Case{10, 0, true, "9+"},
                         Case{37, 0, true, "9+"}, Case{5, 2, false, ""}, Case{12, 2, false, ""}}) {
        SCOPED_TRACE(testing::Message() << c.count << " style " << c.style);
        // The count goes into the shared table before changeMO, because the header looks up its
        // product's count there when it gets the product.
        LTPublicData::sharedData().holdNums.insert(QStringLiteral("EURUSD"), c.count);
        HeadHost h(c.style);
        h.head->changeMO(product());
        // The window is not shown here, so isVisible() would be false for every child. isHidden()
        // tells whether the badge itself was switched off.
        EXPECT_EQ(!h.head->holdLab()->isHidden(), c.shown);
        if (c.shown) { EXPECT_EQ(h.head->holdLab()->title(), QString::fromLatin1(c.title)); }
    }
    LTPublicData::sharedData().holdNums.clear();
}

// Follows the count 2, 0, 11 through one header. The table is plain data, so each change takes
// effect only once NFCK_ReSingleHoldNum is posted and the header reads its product's count again.
TEST(ChartHeadBadge, AHiddenBadgeMovesTheFullNameLeftAndARecountShowsItAgain)
{
    auto& hub = LTPublicData::sharedData();
    hub.holdNums.insert(QStringLiteral("EURUSD"), 2);
    HeadHost h(0);
    h.head->changeMO(product());
    const int withBadge = h.head->fullNameLab()->x();
    hub.holdNums.insert(QStringLiteral("EURUSD"), 0);
    NotificationCenter::defaultCenter().post(NFCK_ReSingleHoldNum);
    EXPECT_TRUE(h.head->holdLab()->isHidden());
    // The name gives up exactly the 25 points that the badge took: if it started at x = 125 with
    // the badge, it has to start at 100 without it. No configFrame is called in between, so the
    // recount itself has to move the label.
    EXPECT_EQ(h.head->fullNameLab()->x(), withBadge - 25);
    hub.holdNums.insert(QStringLiteral("EURUSD"), 11);
    NotificationCenter::defaultCenter().post(NFCK_ReSingleHoldNum);
    EXPECT_EQ(h.head->holdLab()->title(), QStringLiteral("9+"));
    hub.holdNums.clear();
}

TEST(ChartHeadBadge, AClickSelectsTheProductBeforeShowingItsPositions)
{
    LTPublicData::sharedData().holdNums.insert(QStringLiteral("EURUSD"), 3);
    HeadHost h(0);
    auto mo = product();
    h.head->changeMO(mo);
    auto& nc = NotificationCenter::defaultCenter();
    // Recording starts after changeMO, which keeps anything posted while the product was being set
    // out of the list.
    nc.setRecording(true);
    h.head->holdLab()->sendAction();
    QStringList names = nc.recordedNames();
    // Drops every name but these two, so other notifications sent by the click do not matter while
    // the order of the two is still compared.
    names.removeIf([](const QString& n) { return n != NFCK_ChangeProductMO && n != NFCK_ChangeToHoldListCode; });
    EXPECT_EQ(names, (QStringList{NFCK_ChangeProductMO, NFCK_ChangeToHoldListCode}));
    EXPECT_EQ(mo->holdNum_fmt, 3);
    nc.setRecording(false);
    LTPublicData::sharedData().holdNums.clear();
}

TEST(ChartHeadButtons, DetailsOnlyForAStockInTheMainWindowAndOrderOnlyInTheMainWindow)
{
    auto& hub = LTPublicData::sharedData();
    const auto stock = product(QStringLiteral("AAPL"));
    // What makes a product a stock is that its onlyKey is found in this shared value, not a
    // property of the product object. It is cleared at the end so that later tests do not see AAPL
    // as a stock.
    hub.stockOnlykeys = stock->onlyKey();
    struct Case { bool main; bool isStock; bool f10; bool order; };
    for (const Case c : {Case{true, true, true, true}, Case{true, false, false, true}, Case{false, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.main << c.isStock);
        HeadHost h(0, c.main);
        h.window.show();
        h.head->changeMO(c.isStock ? stock : product());
        // The host laid the header out before it had a product, and the details button depends on
        // the product, so the layout is run again before visibility and positions are read.
        h.head->configFrame(QRectF(0, 0, 1000, LTChartHead::kHeight));
        EXPECT_EQ(!h.head->f10Btn()->isHidden(), c.f10);
        EXPECT_EQ(!h.head->orderBtn()->isHidden(), c.order);
        // The order button ends 9 points left of the details button when shown, else of "VS".
        const QWidget* anchor = c.f10 ? static_cast<QWidget*>(h.head->f10Btn()) : h.head->vsBtn();
        // QRect::right() is x + width - 1, hence the + 1 to get the real edge. With the anchor at
        // x = 900, the order button has to end at 891. The position is also checked in the window
        // where the button is hidden.
        EXPECT_EQ(h.head->orderBtn()->geometry().right() + 1, anchor->x() - 9);
    }
    hub.stockOnlykeys.clear();
}

TEST(ChartHeadButtons, FullScreenTakesTheRightColumnButtonsPlaceAndLeavingRestoresIt)
{
    HeadHost h(0);
    auto& nc = NotificationCenter::defaultCenter();
    nc.setRecording(true);
    const QRect hideRight = h.head->hideRightBtn()->geometry();
    const QRect full = h.head->fullBtn()->geometry();
    // With a width of 1000 this puts the button at x = 973. The full screen button then has to end
    // 6 points before it, at 967.
    EXPECT_EQ(hideRight, QRect(1000 - 9 - 18, 9, 18, 18));
    EXPECT_EQ(full.right() + 1 + 6, hideRight.x());
    h.head->fullBtn()->sendAction();
    EXPECT_TRUE(LTPublicData::sharedData().fullChartView);
    EXPECT_TRUE(nc.recordedNames().contains(NFCK_FullChartView));
    EXPECT_TRUE(nc.recordedNames().contains(NFCK_MG_Hide));
    // The click only switches the state as far as this test is concerned; it lays the header out
    // itself before it compares positions.
    h.head->configFrame(QRectF(0, 0, 1000, LTChartHead::kHeight));
    EXPECT_TRUE(h.head->hideRightBtn()->isHidden());
    EXPECT_EQ(h.head->fullBtn()->geometry(), hideRight);
    EXPECT_EQ(h.head->fullImage(), DayNightThemeManager::sharedData().isDay() ? QStringLiteral("screen_nor") : QStringLiteral("b_screen_nor"));
    // The click above has already recorded NFCK_MG_Hide, so without this the next check would pass
    // even if changeLanguage posted nothing.
    nc.clearRecorded();
    h.head->changeLanguage();
    EXPECT_TRUE(nc.recordedNames().contains(NFCK_MG_Hide)) << "a language change in full screen closes coach marks again";
    h.head->fullBtn()->sendAction();
    EXPECT_TRUE(nc.recordedNames().contains(NFCK_NotFullChartView));
    h.head->configFrame(QRectF(0, 0, 1000, LTChartHead::kHeight));
    EXPECT_FALSE(h.head->hideRightBtn()->isHidden());
    EXPECT_EQ(h.head->fullBtn()->geometry(), full);
    nc.setRecording(false);
    LTPublicData::sharedData().fullChartView = false;
}

// The click sets `hideRS`. The first logout finds it set, asks for the column and clears it; the
// second finds it cleared and posts nothing, which leaves a count of 1.
TEST(ChartHeadButtons, LogoutShowsAHiddenRightColumnOnce)
{
    HeadHost h(0);
    h.head->hideRightBtn()->sendAction();
    EXPECT_TRUE(h.head->hideRS);
    auto& nc = NotificationCenter::defaultCenter();
    nc.setRecording(true);
    nc.post(NFCK_Logout);
    nc.post(NFCK_Logout);
    EXPECT_EQ(nc.recordedNames().count(NFCK_ShowRightView), 1);
    EXPECT_FALSE(h.head->hideRS);
    nc.setRecording(false);
}

TEST(ChartHeadButtons, WindowsOpenForTheHeadersProduct)
{
    HeadHost h(0);
    h.head->changeMO(product(QStringLiteral("XAUUSD")));
    WindowCenter::clearOpened();
    h.head->vsBtn()->sendAction();
    h.head->remindBtn()->sendAction();
    h.head->orderBtn()->sendAction();
    const auto& opened = WindowCenter::opened();
    EXPECT_TRUE(WindowCenter::openedNames().contains(QStringLiteral("LTChartVSWindow")));
    EXPECT_TRUE(WindowCenter::openedNames().contains(QStringLiteral("OrderWindow")));
    // Checks every window opened since clearOpened, so the reminder's window is covered as well
    // although its name is not looked up above.
    for (const auto& o : opened) { EXPECT_EQ(o.args.value(QStringLiteral("code")).toString(), QStringLiteral("XAUUSD")) << o.name.toStdString(); }
}

// ---------------------------------------------------------------- period and pane count

TEST(ChartHeadPeriod, OnlyTheMainWindowsHeaderWritesTheDailyDefaultAtCreation)
{
    // The two keys start with different values, neither of them the daily 6, so each check below
    // can tell which key was read and which was written.
    NSUserDefaults_LT::lt_setObj(qint64(2), QStringLiteral("UDK_CTInterval_SelIdx"));
    NSUserDefaults_LT::lt_setObj(qint64(3), QStringLiteral("UDK_CTInterval_SelIdx_Newbie"));
    {
        // The inner scope destroys this header before the main one is created. Otherwise its
        // destructor would reset keyWindow while `normal` still needs it.
        HeadHost beginner(2, false, true);
        EXPECT_EQ(stored("UDK_CTInterval_SelIdx").toLongLong(), 2) << "a beginner header leaves the main chart's period alone";
        EXPECT_EQ(beginner.head->timeInd(), 3);
        EXPECT_EQ(beginner.periods, (QList<int>{3})) << "its style hands the chart the stored beginner period";
        EXPECT_EQ(beginner.head->menuBtn()->title(), QStringLiteral("M30"));
    }
    HeadHost normal(0);
    EXPECT_EQ(stored("UDK_CTInterval_SelIdx").toLongLong(), 6);
    EXPECT_EQ(normal.head->timeInd(), 6);
    EXPECT_EQ(stored("UDK_CTInterval_SelIdx_Newbie").toLongLong(), 3);
}

TEST(ChartHeadPeriod, OnlyTheMainWindowsHeaderLeavesFullScreenAtCreation)
{
    LTPublicData::sharedData().fullChartView = true;
    { HeadHost orderWindow(2, false, true); }
    EXPECT_TRUE(LTPublicData::sharedData().fullChartView) << "an order window's chart keeps the main chart full screen";
    { HeadHost main(0); }
    EXPECT_FALSE(LTPublicData::sharedData().fullChartView);
}

TEST(ChartHeadPeriod, ChoicesWriteOnlyTheirStylesKeyAndLoginGoesBackToDaily)
{
    struct Case { uint style; const char* own; const char* other; };
    for (const Case c : {Case{0, "UDK_CTInterval_SelIdx", "UDK_CTInterval_SelIdx_Newbie"},
                         Case{2, "UDK_CTInterval_SelIdx_Newbie", "UDK_CTInterval_SelIdx"}}) {
        SCOPED_TRACE(c.style);
        // 1 is neither the choice made below (4) nor daily (6), so a write to the wrong key would
        // show up.
        NSUserDefaults_LT::lt_setObj(qint64(1), QString::fromLatin1(c.other));
        HeadHost h(c.style, c.style == 0, c.style == 2);
        // The beginner host has its callbacks wired before the style is set and so has already
        // recorded a period. Clearing leaves only the choice and the login.
        h.periods.clear();
        h.head->changeTimeInd(4);
        EXPECT_EQ(stored(c.own).toLongLong(), 4);
        EXPECT_EQ(stored(c.other).toLongLong(), 1);
        EXPECT_EQ(h.periods, (QList<int>{4}));
        // Login goes through the same callback as a choice, which is why `periods` grows from {4}
        // to {4, 6}.
        NotificationCenter::defaultCenter().post(NFCK_Login);
        EXPECT_EQ(h.head->timeInd(), 6);
        EXPECT_EQ(h.periods, (QList<int>{4, 6}));
    }
}

// The period itself does not change here: the header calls changeChartTimeInd with the current
// value, 2, and must do so once, not once per restyled part.
TEST(ChartHeadPeriod, AThemeChangeHasTheOwnerReapplyThePeriodOnce)
{
    HeadHost h(0);
    h.head->changeTimeInd(2);
    h.periods.clear();
    h.head->changeThemeColor();
    EXPECT_EQ(h.periods, (QList<int>{2}));
}

// The order of the reads matters. The beginner read comes first because it must leave the defaults
// untouched; the read for style 0 then stores 2 for itself and 0 for the beginner style. Reading
// style 0 first would hide whether the beginner read seeds anything.
TEST(ChartHeadCount, FirstReadSeedsBothStylesAndLaterReadsKeepTheChoice)
{
    EXPECT_EQ(LTChartHead::currentChartNumType(2), 0) << "a beginner header on a fresh install reads 0";
    EXPECT_TRUE(stored("UDK_CNNum_DefSet").isNull()) << "the beginner read seeds nothing";
    EXPECT_EQ(LTChartHead::currentChartNumType(0), 2);
    EXPECT_EQ(stored("UDK_SelectChart_Number").toLongLong(), 2);
    EXPECT_EQ(stored("UDK_SelectChart_Number_Newbie").toLongLong(), 0);
    HeadHost h(0);
    h.head->changeChartNumType(1);
    EXPECT_EQ(LTChartHead::currentChartNumType(0), 1);
    EXPECT_EQ(stored("UDK_SelectChart_Number_Newbie").toLongLong(), 0) << "a count choice writes only its style's key";
    EXPECT_EQ(h.counts.last(), 1);
    EXPECT_TRUE(h.head->chartNumImage().endsWith(QStringLiteral("CV_ChartNum3j_2")));
}

TEST(ChartHeadLayout, SecondLineFollowsThePriceViewAndTheStyle)
{
    struct Case { uint style; bool prices; };
    for (const Case c : {Case{0, true}, Case{0, false}, Case{2, true}, Case{2, false}}) {
        SCOPED_TRACE(testing::Message() << c.style << c.prices);
        HeadHost h(c.style, c.style == 0, c.style == 2);
        // The geometry is read right after this call, so setShowPrice has to lay the line out
        // again by itself.
        h.head->setShowPrice(c.prices);
        const QRect menu = h.head->menuBtn()->geometry();
        const QRect tools = h.head->toolView()->geometry();
        EXPECT_EQ(tools.width(), c.style == 0 ? 120 : 72);
        // Widget positions are whole numbers, so 37.5 can end up as 37 or 38; the tolerance
        // accepts both.
        EXPECT_NEAR(menu.y(), 37.5, 1);
        EXPECT_EQ(!h.head->showLineBtn()->isHidden(), c.style == 0);
        if (c.prices) {
            // With prices the line is packed from the right. In style 2 the tools end at 991 and
            // are 72 wide, so they start at 919 and the period button ends at 910. In style 0 the
            // show lines button comes first and the tools end where it begins.
            const int right = c.style == 0 ? h.head->showLineBtn()->x() : 1000 - 9;
            EXPECT_EQ(tools.right() + 1, right);
            EXPECT_EQ(menu.right() + 1, tools.x() - 9);
        } else {
            // Without prices the same parts are packed from the left edge, period button first,
            // with the same gap of 9.
            EXPECT_EQ(menu.x(), 9);
            EXPECT_EQ(tools.x(), menu.right() + 1 + 9);
            if (c.style == 0) { EXPECT_EQ(h.head->showLineBtn()->x(), tools.right() + 1); }
        }
        EXPECT_EQ(h.head->remindBtn()->isHidden(), c.style == 2);
        EXPECT_EQ(h.head->drawLineBtn()->isHidden(), c.style == 2);
    }
}

TEST(ChartHeadLayout, ShowLinesButtonReportsTheStyleAndWhereTheMenuOpens)
{
    HeadHost h(0);
    QList<std::pair<uint, QPointF>> calls;
    h.head->showLineMenuBlock = [&](uint style, QPointF p) { calls.push_back({style, p}); };
    h.head->showLineBtn()->sendAction();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].first, 0u);
    // pos() is relative to the button's parent, so the owner gets a point in that widget's
    // coordinates, not on the screen.
    EXPECT_EQ(calls[0].second, QPointF(h.head->showLineBtn()->pos()));
}

// Compares nothing; it only saves four pictures to look at. The theme is shared, so it is put back
// at the end.
TEST(ChartHeadLayout, Pictures_ScreenshotsOfBothStylesInBothThemes)
{
    auto& theme = DayNightThemeManager::sharedData();
    const bool wasDay = theme.isDay();
    LTPublicData::sharedData().holdNums.insert(QStringLiteral("EURUSD"), 12);
    for (const bool day : {true, false}) {
        theme.setIsDay(day);
        for (const uint style : {0u, 2u}) {
            HeadHost h(style, style == 0, style == 2);
            auto mo = product();
            mo->webName = QStringLiteral("Euro / US Dollar");
            h.head->changeMO(mo);
            h.head->changeThemeColor();
            h.head->configFrame(QRectF(0, 0, 1000, LTChartHead::kHeight));
            // The host window is 200 high; cutting it to the header's height keeps the empty area
            // below out of the picture.
            h.window.resize(1000, int(LTChartHead::kHeight));
            h.window.show();
            const QString name = QStringLiteral("chart_head_style%1_%2").arg(style).arg(day ? QStringLiteral("day") : QStringLiteral("night"));
            TestSupport::saveScreenshot(&h.window, name);
        }
    }
    theme.setIsDay(wasDay);
    LTPublicData::sharedData().holdNums.clear();
}
