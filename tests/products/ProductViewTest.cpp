// The product panel: tabs, showing, the quick bar's height, the row menu; and a screenshot.
#include "ProductsFixture.h"

#include "foundation/DayNightThemeManager.h"
#include "model/HoldMO.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/AllProductView.h"
#include "products/FavouriteView.h"
#include "products/HoldProductView.h"
#include "products/ProductCellMenu.h"
#include "products/ProductCellMenuItem.h"
#include "products/ProductView.h"
#include "rewards/QuickView.h"
#include "shell/WindowCenter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a shown panel of 278 by 640; the expected geometries below are worked out from
// that size.
class Panel : public ProductsTest {
protected:
    void SetUp() override
    {
        // The base comes first, so that the panel is built against an empty hub and a running
        // broker.
        ProductsTest::SetUp();
        panel = std::make_unique<ProductView>();
        panel->resize(278, 640);
        // The visibility checks need this, since a child widget is not visible until its parent is
        // shown.
        panel->show();
    }
    void TearDown() override
    {
        // The panel goes before the base cleans up, so that its views are gone when the hub is
        // emptied and the broker stops.
        panel.reset();
        ProductsTest::TearDown();
    }
    // Posts the notification that a row sends on a right click, so the menu can be tested without
    // any rows. The point is given in panel coordinates and sent in global ones.
    void rightClick(double x, double y, const QString& code = "EURUSD", qint64 holdNum = 0)
    {
        QuotationMO mo;
        mo.excode = "QORVEX";
        mo.code = code;
        mo.holdNum_fmt = holdNum;
        NotificationCenter::defaultCenter().post(NFCK_ShowMenu_PCell, QPointF(panel->mapToGlobal(QPointF(x, y))), mo.objToDict());
    }
    std::unique_ptr<ProductView> panel;
};

TEST_F(Panel, StartsOnFavouritesAndShowsOnlyTheSelectedList)
{
    EXPECT_EQ(hub().showProductIdx, 0);
    // The reset leaves 0 here, so 101 comes from building the panel on its first tab.
    EXPECT_EQ(hub().mouseLastClick, 101u);
    EXPECT_TRUE(panel->favouriteView->isVisible());
    EXPECT_FALSE(panel->holdProductView->isVisible());
    EXPECT_FALSE(panel->allProductView->isVisible());

    // Visible and showing are separate states: a list can be the chosen tab and still be switched
    // off because the whole panel is not showing.
    panel->setShowing(false);
    EXPECT_FALSE(panel->favouriteView->showing());
    EXPECT_FALSE(panel->holdProductView->showing());
    EXPECT_FALSE(panel->allProductView->showing());
    // The tab is changed while the panel is off. Switching it on again must reach the newly chosen
    // list and not the one that was showing before.
    panel->holdProductAction();
    panel->setShowing(true);
    EXPECT_FALSE(panel->favouriteView->showing());
    EXPECT_TRUE(panel->holdProductView->showing());
    EXPECT_FALSE(panel->allProductView->showing());

    // The notification must do what a press on the tab does: move the index, record the click
    // source and switch the list on.
    NotificationCenter::defaultCenter().post(NFCK_ShowAllProductView);
    EXPECT_EQ(panel->selIdx, 2);
    EXPECT_EQ(hub().showProductIdx, 2);
    EXPECT_EQ(hub().mouseLastClick, 102u);
    EXPECT_TRUE(panel->allProductView->isVisible());
    EXPECT_TRUE(panel->allProductView->showing());
    // The image name ends in the tab's index and gets the prefix "b_" at night.
    EXPECT_EQ(panel->tabImageName(), DayNightThemeManager::sharedData().isDay() ? "tab_Sel2" : "b_tab_Sel2");
}

// The first two events are the same in both rounds; the third is 1_54_3 with positions and 1_54_4
// without.
TEST_F(Panel, HeldTabSendsItsEventsByWhetherPositionsAreOpen)
{
    for (bool positions : {false, true}) {
        hub().holds.clear();
        // A blank record is enough, since what counts is whether the list has an entry.
        if (positions) hub().holds << std::make_shared<HoldMO>();
        // Cleared in both rounds, because the check compares the full list of events.
        TrackManager::clearTrackedEvents();
        panel->holdProductAction();
        EXPECT_EQ(TrackManager::trackedEvents(), (QStringList{"1_54_1", "1_54_2", positions ? "1_54_3" : "1_54_4"}));
    }
    hub().holds.clear();
}

TEST_F(Panel, TheListAreaFollowsTheQuickBarsHeight)
{
    panel->configSubsFrame();
    // The list gets what is left under the 32 pixel tab bar and above the quick bar with its 6
    // pixel gap: 640 - 32 - 191 - 6 = 411.
    EXPECT_EQ(panel->favouriteView->geometry(), QRect(0, 32, 278, 640 - 32 - 191 - 6));
    // A new height must lay out the panel by itself; configSubsFrame is not called again. The list
    // grows to 640 - 32 - 120 - 6 = 482.
    panel->quickView->setViewHeight(120);
    EXPECT_EQ(panel->favouriteView->height(), 640 - 32 - 120 - 6);
    // QRect::bottom() is the last row inside the rectangle, here 32 + 482 - 1 = 513, hence the +
    // 1. The quick bar starts at 520 and ends at the panel's edge, 640.
    EXPECT_EQ(panel->quickView->y(), panel->favouriteView->geometry().bottom() + 1 + 6);
    EXPECT_EQ(panel->quickView->height(), 120);
}

TEST_F(Panel, TheRowMenuOpensAtTheClickClampedAndSizedByTab)
{
    struct Case {
        qint64 tab;
        double x;
        double expectedX;
        double height;
    };
    // The left edge is kept between 23 and 113: 5 becomes 23, 200 becomes 113 and 60 stays. The
    // favourites tab has one more entry of 36 pixels, which makes 228 out of 192.
    const Case cases[] = {{0, 5, 23, 228}, {0, 200, 113, 228}, {2, 60, 60, 192}, {1, 113.5, 113, 192}};
    for (const Case& c : cases) {
        if (c.tab == 0) panel->favouritesAction();
        else if (c.tab == 1) panel->holdProductAction();
        else panel->otherAction();
        rightClick(c.x, 300);
        ProductCellMenu* menu = panel->productCellMenu();
        ASSERT_TRUE(menu->isVisible());
        // The menu widget covers the whole panel; the box that is seen and placed at the click is
        // cv.
        EXPECT_EQ(menu->geometry(), panel->rect());
        EXPECT_EQ(menu->cv->geometry(), QRectF(c.expectedX, 300, 123, c.height).toRect()) << c.x;
        EXPECT_EQ(menu->isOther(), c.tab != 0);
        EXPECT_EQ(menu->toTopBtn->isVisible(), c.tab == 0);
        // The add button is the last entry. On favourites it starts at 6 + 5 * 36 = 186, and 186 +
        // 36 + 6 gives the box height of 228. On the other tabs the top entry is hidden and it
        // moves up to 150.
        EXPECT_EQ(menu->addBtn->y(), c.tab == 0 ? 6 + 5 * 36 : 6 + 4 * 36);
        NotificationCenter::defaultCenter().post(NFCK_HideMenu_PCell);
        EXPECT_FALSE(menu->isVisible());
    }
}

TEST_F(Panel, MenuItemsFollowThePositionsTheFavouritesAndCloseOnEveryAction)
{
    struct Case {
        qint64 positions;
        const char* title;
        bool enabled;
    };
    // The count is capped above 9, as on the row's badge, and without positions the entry is
    // disabled.
    for (const Case& c : {Case{0, "Positions (0)", false}, Case{12, "Positions (9+)", true}, Case{9, "Positions (9)", true}}) {
        rightClick(60, 100, "EURUSD", c.positions);
        ProductCellMenu* menu = panel->productCellMenu();
        EXPECT_EQ(menu->holdBtn->title(), c.title);
        EXPECT_EQ(menu->holdBtn->isEnabled(), c.enabled);
        EXPECT_EQ(menu->addBtn->title(), "Add to favourites");
    }
    // This pointer is used until the end of the test, across further right clicks, so it relies on
    // the panel reusing one menu.
    ProductCellMenu* menu = panel->productCellMenu();
    // Drops what the right clicks posted, so that the single hide notification below belongs to
    // orderAction.
    NotificationCenter::defaultCenter().clearRecorded();
    menu->orderAction();
    EXPECT_FALSE(menu->isVisible());
    ASSERT_FALSE(WindowCenter::opened().isEmpty());
    EXPECT_EQ(WindowCenter::opened().last().name, "OrderWindow");
    EXPECT_EQ(WindowCenter::opened().last().args.value("code").toString(), "EURUSD");
    EXPECT_TRUE(WindowCenter::opened().last().args.value("isSell").toBool());
    EXPECT_EQ(posted({NFCK_HideVCBg_PCellMenu}).size(), 1);

    // The alert window opens only for a product the hub lists; this panel's EURUSD row comes from
    // quotes alone, so the entry closes the menu and opens nothing.
    rightClick(60, 100);
    // The list of opened windows already holds the order window, so the sizes before and after are
    // compared.
    const qsizetype openedBefore = WindowCenter::opened().size();
    menu->toAlertAction();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(WindowCenter::opened().size(), openedBefore);

    rightClick(60, 100);
    menu->showChartAction();
    // Choosing the chart also makes the row's product the selected one in the hub. The assert
    // guards the access below.
    ASSERT_TRUE(hub().selProductMO);
    EXPECT_EQ(hub().selProductMO->code, "EURUSD");
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(Panel, ScreenshotOfTheLeftColumnWithLiveRowsInBothThemes)
{
    auto& theme = DayNightThemeManager::sharedData();
    // The theme is not part of the product reset, so the test must put it back itself.
    const bool wasDay = theme.isDay();
    panel->otherAction();
    // The rows come from the broker's catalogue, and the code below reads rows 0 and 1.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panel->allProductView->datas.size() == 12; }));
    hub().selProductMO = panel->allProductView->datas.at(1);
    // A position badge and a closed market among the rows, then a live quote through the feeds' entry.
    for (const char* code : {"USDJPY", "AUDUSD"}) {
        auto record = std::make_shared<ProductCodeMO>();
        record->code = code;
        hub().codeSysbolCache.insert(code, record);
    }
    hub().codeSysbolCache.insert("USDX", closedRecord("USDX"));
    // The two counts give both forms of the badge, "3" and "9+".
    hub().holdNums.insert("USDJPY", 3);
    hub().holdNums.insert("AUDUSD", 12);
    // The selection and the maps were written directly into the hub, so the change has to be
    // announced.
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO);
    // A copy, so that the list's own record changes through the delivery alone. Editing the record
    // itself would make the wait below pass at once.
    auto live = std::make_shared<QuotationMO>(*panel->allProductView->datas.at(0));
    live->sell = "1.10101";
    live->buy = "1.10113";
    live->margin = "-0.00020";
    hub().deliverQuote(live);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panel->allProductView->datas.at(0)->sell == "1.10101"; }));
    for (bool day : {true, false}) {
        theme.setIsDay(day);
        NotificationCenter::defaultCenter().post(NFCK_ThemeChage);
        // Gives the views time to repaint in the new theme before the picture is taken.
        TestSupport::spin(50);
        const QString path = TestSupport::saveScreenshot(panel.get(), day ? "products_panel_day" : "products_panel_night");
        EXPECT_FALSE(path.isEmpty());
    }
    theme.setIsDay(wasDay);
    NotificationCenter::defaultCenter().post(NFCK_ThemeChage);
}

} // namespace
