// The quote row: marks and badge, price colours, the star and the clicks.
#include "ProductsFixture.h"

#include "foundation/DayNightThemeManager.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/ProductCell.h"
#include "support/TestSupport.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Sets no closing times, unlike closedRecord, so the market counts as open: a row bound to this
// record shows LV_CanDeal1 or the badge.
std::shared_ptr<ProductCodeMO> openRecord(const QString& code)
{
    auto mo = std::make_shared<ProductCodeMO>();
    mo->code = code;
    return mo;
}

// Needs no broker, so it derives from plain Test. The hub is one object shared by the whole test
// program, hence the reset on both sides of a test.
class ProductCellRow : public ::testing::Test {
protected:
    void SetUp() override { resetProductState(); }
    void TearDown() override { resetProductState(); }
    ProductCell cell{QRectF(0, 0, 278, 48)};
};

// A closed market and a close-only product both outrank open positions. With none of the three,
// the row falls back to LV_CanDeal1.
TEST_F(ProductCellRow, BadgeCountsPositionsAndGivesWayToClosedAndCloseOnlyMarks)
{
    auto& hub = LTPublicData::sharedData();
    hub.codeSysbolCache.insert("EURUSD", openRecord("EURUSD"));
    struct Case {
        qint64 positions;
        bool closed;
        bool closeOnly;
        bool badge;
        const char* title;   // badge title, or the mark's image
    };
    // The count is printed up to 9 and capped above it: 9 gives "9" and 10 gives "9+". The last
    // two cases hold 3 positions and still show no badge.
    const Case cases[] = {{9, false, false, true, "9"},           {10, false, false, true, "9+"},
                          {0, false, false, false, "LV_CanDeal1"}, {3, true, false, false, "LV_CanDeal00"},
                          {3, false, true, false, "LV_Lock"}};
    for (const Case& c : cases) {
        hub.holdNums.insert("EURUSD", c.positions);
        // Inserting under the same key replaces the record, so the closed market of the fourth
        // case does not carry over into the fifth.
        hub.codeSysbolCache.insert("EURUSD", c.closed ? closedRecord("EURUSD") : openRecord("EURUSD"));
        hub.setCloseOnly(c.closeOnly, "EURUSD");
        // The bind comes after the three hub changes because it is the step that makes the row
        // read them.
        cell.bindData(product("EURUSD"));
        EXPECT_EQ(cell.badgeShown(), c.badge) << c.positions << c.closed << c.closeOnly;
        EXPECT_EQ(cell.markShown(), !c.badge);
        EXPECT_EQ(c.badge ? cell.badgeTitle() : cell.markImage(), QString::fromLatin1(c.title));
    }
    // The last case leaves the flag on and resetProductState does not switch it off, so it is
    // undone here for the tests that follow.
    hub.setCloseOnly(false, "EURUSD");
}

// The reset has emptied the symbol cache, so the record's own tradeFlag picks the mark: 0 gives
// LV_CanDeal00 and 1 gives LV_CanDeal1.
TEST_F(ProductCellRow, WithoutATradingRecordTheTradeFlagDecidesAndNoTipIsGiven)
{
    cell.bindData(product("EURUSD", "0", 0));
    EXPECT_EQ(cell.markImage(), "LV_CanDeal00");
    EXPECT_TRUE(cell.stateTip().isEmpty());
    cell.bindData(product("EURUSD", "0", 1));
    EXPECT_EQ(cell.markImage(), "LV_CanDeal1");
}

TEST_F(ProductCellRow, PricesTakeTheColourOfTheDaysChangeAndGreyWhenClosed)
{
    // The expected colours are read from the theme object, so the table holds whether day or night
    // is set.
    auto& t = DayNightThemeManager::sharedData();
    struct Case {
        const char* margin;
        bool closed;
        QColor expected;
    };
    // The sign of the margin picks the colour: "-0.5" red, "0.01" green. An empty margin counts as
    // zero, and a closed market overrides the sign, so "0.01" turns to Light_Title.
    const Case cases[] = {{"0", false, t.Dark_Title()},   {"-0.5", false, t.Red_Title()}, {"0.01", false, t.Green_Title()},
                          {"0.01", true, t.Light_Title()}, {"", false, t.Dark_Title()}};
    for (const Case& c : cases) {
        // The open cases run with no record at all. Without the clear, the closed record of the
        // fourth case would still grey the fifth.
        if (c.closed) LTPublicData::sharedData().codeSysbolCache.insert("EURUSD", closedRecord("EURUSD"));
        else LTPublicData::sharedData().codeSysbolCache.clear();
        cell.bindData(product("EURUSD", QString::fromLatin1(c.margin)));
        EXPECT_EQ(cell.bidColor(), c.expected) << c.margin;
        EXPECT_EQ(cell.askColor(), c.expected) << c.margin;
        EXPECT_EQ(cell.bidText(), "1.08500");
        EXPECT_EQ(cell.askText(), "1.08512");
    }
}

// The row and the caller share one record, so a quote that is applied can be seen both in the
// row's texts and in mo.
TEST_F(ProductCellRow, AQuoteAppliesOnlyWhileShowingAndKeepsANameWhenItHasNone)
{
    auto mo = product("EURUSD");
    cell.bindData(mo);
    auto quote = product("EURUSD", "-0.1");
    // With an empty name in the quote, the row must keep "EURUSD" while still taking the new
    // price.
    quote->name.clear();
    quote->sell = "1.09000";
    cell.updateQuotations(quote);
    EXPECT_EQ(cell.bidText(), "1.08500") << "a hidden row takes no quotes";

    cell.setShowing(true);
    cell.updateQuotations(quote);
    EXPECT_EQ(cell.bidText(), "1.09000");
    EXPECT_EQ(mo->sell, "1.09000") << "the list's record is patched too";
    EXPECT_EQ(cell.nameText(), "EURUSD");
    quote->name = "Euro";
    cell.updateQuotations(quote);
    EXPECT_EQ(mo->name, "Euro");
    EXPECT_EQ(cell.nameText(), "Euro");
}

TEST_F(ProductCellRow, AClickSelectsTheProductOnceAndRightClickAsksForTheMenu)
{
    auto& nc = NotificationCenter::defaultCenter();
    nc.setRecording(true);
    // The centre is shared between tests, so earlier notifications are dropped before the counts
    // below start from zero.
    nc.clearRecorded();
    LTPublicData::sharedData().showProductIdx = 2;
    cell.bindData(product("EURUSD"));
    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(LTPublicData::sharedData().selProductMO, cell.mo);
    // List index 2 is recorded as click source 102.
    EXPECT_EQ(LTPublicData::sharedData().mouseLastClick, 102u);
    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(nc.recordedNames().count(NFCK_ChangeProductMO), 1) << "the selected row posts nothing";

    LTPublicData::sharedData().holdNums.insert("EURUSD", 4);
    // The count was written straight into the hub's map. This call makes the row read it again
    // without a new bind, so that the menu request can carry 4.
    cell.changeHoldNum();
    QTest::mouseClick(&cell, Qt::RightButton, {}, QPoint(60, 20));
    // The assert also guards last() below, which relies on the menu request being the last
    // notification posted by the click.
    ASSERT_EQ(nc.recordedNames().count(NFCK_ShowMenu_PCell), 1);
    const Notification& shown = nc.recorded().last();
    EXPECT_EQ(shown.userInfo.value("code").toString(), "EURUSD");
    EXPECT_EQ(shown.userInfo.value("holdNum_fmt").toLongLong(), 4);

    // A row becomes a header through configHeaderData and is given no product, so a right click
    // has nothing to offer a menu for.
    ProductCell header{QRectF(0, 0, 278, 33)};
    header.configHeaderData();
    QTest::mouseClick(&header, Qt::RightButton, {}, QPoint(60, 20));
    EXPECT_EQ(nc.recordedNames().count(NFCK_ShowMenu_PCell), 1) << "the header opens no menu";
    nc.setRecording(false);
}

// The star uploads the favourites, so these tests need the broker that ProductsTest brings up.
class ProductCellStar : public ProductsTest {};

TEST_F(ProductCellStar, TheStarAddsOrRemovesTheFavouriteOnePressAtATime)
{
    logInDemo();
    ProductCell cell{QRectF(0, 0, 278, 48)};
    cell.bindData(product("GBPUSD"));
    cell.setAlwaysShowAdd(true);
    cell.addFavoriteAction();
    EXPECT_TRUE(cell.favoriteBusy());
    cell.addFavoriteAction();  // a second press while the upload runs does nothing
    // The hub's list changes at the press, before the upload is done. Each code is followed by a
    // comma, so one favourite reads "GBPUSD,".
    EXPECT_EQ(hub().favoriteCodes, "GBPUSD,");
    EXPECT_EQ(posted({NFCK_AddFavorite, NFCK_RemoveFavorite}), QStringList{NFCK_AddFavorite});
    // A press is ignored while the upload runs, so the test must wait here before it can press the
    // star again.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !cell.favoriteBusy(); }));
    // Two presses led to one upload, which shows that the second one was dropped and not queued.
    EXPECT_EQ(requestsTo("api/quotation/favorite/update"), 1);

    // The code is now in the list, so the same action takes it out.
    cell.addFavoriteAction();
    EXPECT_TRUE(hub().favoriteCodes.isEmpty());
    EXPECT_EQ(posted({NFCK_AddFavorite, NFCK_RemoveFavorite}), (QStringList{NFCK_AddFavorite, NFCK_RemoveFavorite}));
    // Lets the second upload finish before the cell and the broker are taken down.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !cell.favoriteBusy(); }));
}

} // namespace
