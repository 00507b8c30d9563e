// What the product list's quote row and the balance chooser's row do alike: the click that chooses
// the product, the position badge that follows the hold count and opens the positions, the row's
// menu, and the live quotes of the row's own product only.
#include "ProductsFixture.h"

#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/ProductBalanceCell.h"
#include "products/ProductCell.h"

#include "support/PaintWatch.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// How each row is made and readied to take live quotes.
template <class Row> struct RowKind;
// This row ignores quotes until it is switched to showing.
template <> struct RowKind<ProductCell> {
    static constexpr double kWidth = 278;
    static void takeQuotes(ProductCell& row) { row.setShowing(true); }
};
// This row has no such switch, so there is nothing to do.
template <> struct RowKind<ProductBalanceCell> {
    static constexpr double kWidth = 400;
    static void takeQuotes(ProductBalanceCell&) {}
};

// The row is a member of a class template, which is why the tests reach it and the helpers through
// this->.
template <class Row>
class QuoteRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProductState();
        auto& nc = NotificationCenter::defaultCenter();
        // Recording is switched on before the list is emptied, so the counts in a test start from
        // zero.
        nc.setRecording(true);
        nc.clearRecorded();
    }
    void TearDown() override
    {
        NotificationCenter::defaultCenter().setRecording(false);
        resetProductState();
    }
    static qsizetype count(const QString& name) { return NotificationCenter::defaultCenter().recordedNames().count(name); }
    // Takes a QPointF so that the centre of a badge rectangle can be passed as it is.
    static void click(QWidget* w, Qt::MouseButton button, const QPointF& at) { QTest::mouseClick(w, button, {}, at.toPoint()); }

    Row row{QRectF(0, 0, RowKind<Row>::kWidth, 48)};
};

using Rows = ::testing::Types<ProductCell, ProductBalanceCell>;
// Each test below runs once per row type, so a rule written here binds both rows.
TYPED_TEST_SUITE(QuoteRows, Rows);

TYPED_TEST(QuoteRows, AClickRecordsTheListAndChoosesTheProductOnlyOnce)
{
    struct Case { qint64 list; quint64 click; };
    // The click source is not the index plus a constant: list 0 gives 101 and list 2 gives 102,
    // but list 1 gives 118.
    const Case cases[] = {{2, 102}, {1, 118}, {0, 101}};
    auto& hub = LTPublicData::sharedData();
    this->row.bindData(product("EURUSD"));
    // The recorded notifications are not cleared between the cases, so the expected number grows
    // by one with each case.
    qsizetype chosen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Without this the product would still be chosen from the case before, and the click would
        // post nothing.
        hub.selProductMO = nullptr;
        hub.showProductIdx = c.list;
        this->click(&this->row, Qt::LeftButton, {60, 20});
        EXPECT_EQ(hub.mouseLastClick, c.click);
        EXPECT_EQ(hub.selProductMO, this->row.mo);
        ++chosen;
        EXPECT_EQ(this->count(NFCK_ChangeProductMO), chosen);
        EXPECT_EQ(this->count(NFCK_HideChooseAction), chosen);
        this->click(&this->row, Qt::LeftButton, {60, 20});
        EXPECT_EQ(this->count(NFCK_ChangeProductMO), chosen) << "the chosen product is not chosen again";
    }
}

TYPED_TEST(QuoteRows, TheBadgeFollowsTheHoldCountAndOpensThePositions)
{
    auto& hub = LTPublicData::sharedData();
    auto record = std::make_shared<ProductCodeMO>();
    record->code = "EURUSD";
    // With an open market on record and no positions the row shows LV_CanDeal1, the state to which
    // it must return at the end.
    hub.codeSysbolCache.insert("EURUSD", record);
    this->row.bindData(product("EURUSD"));
    EXPECT_FALSE(this->row.badgeShown());
    EXPECT_EQ(this->row.markImage(), "LV_CanDeal1");

    hub.holdNums.insert("EURUSD", 4);
    // Writing the hub's map does not tell the rows. This notification makes them read their count
    // again.
    NotificationCenter::defaultCenter().post(NFCK_ReSingleHoldNum);
    ASSERT_TRUE(this->row.badgeShown());
    EXPECT_EQ(this->row.badgeTitle(), "4");
    EXPECT_FALSE(this->row.markShown());

    // The same left click does more on the badge than elsewhere on the row: it asks for the
    // positions of this code as well as choosing the product.
    this->click(&this->row, Qt::LeftButton, TypeParam::badgeRect().center());
    ASSERT_EQ(this->count(NFCK_ChangeToHoldListCode), 1);
    // Reads the last notification, so the request for the positions must be posted after those of
    // the selection.
    EXPECT_EQ(NotificationCenter::defaultCenter().recorded().last().object.toString(), "EURUSD");
    // The count is also written into the row's record, which goes along with the selection.
    EXPECT_EQ(this->row.mo->holdNum_fmt, 4);
    EXPECT_EQ(hub.selProductMO, this->row.mo);

    // A count of zero, with the key still in the map, must hide the badge just as a missing key
    // does.
    hub.holdNums.insert("EURUSD", 0);
    NotificationCenter::defaultCenter().post(NFCK_ReSingleHoldNum);
    EXPECT_FALSE(this->row.badgeShown());
    EXPECT_TRUE(this->row.markShown());
}

TYPED_TEST(QuoteRows, RightClickAsksForTheMenuWithThePositionCountButNotOnTheHeader)
{
    // Set before the bind, which reads the count, so no notification is needed here.
    LTPublicData::sharedData().holdNums.insert("EURUSD", 2);
    this->row.bindData(product("EURUSD"));
    this->click(&this->row, Qt::RightButton, {60, 20});
    ASSERT_EQ(this->count(NFCK_ShowMenu_PCell), 1);
    EXPECT_EQ(NotificationCenter::defaultCenter().recorded().last().userInfo.value("holdNum_fmt").toLongLong(), 2);

    TypeParam header{QRectF(0, 0, RowKind<TypeParam>::kWidth, 33)};
    header.configHeaderData();
    this->click(&header, Qt::RightButton, {60, 20});
    this->click(&header, Qt::LeftButton, {60, 20});
    EXPECT_EQ(this->count(NFCK_ShowMenu_PCell), 1);
    // Covers the right click on the row too: asking for the menu does not choose the product.
    EXPECT_EQ(this->count(NFCK_ChangeProductMO), 0);
}

TYPED_TEST(QuoteRows, ALiveQuoteReachesOnlyTheRowOfItsProduct)
{
    RowKind<TypeParam>::takeQuotes(this->row);
    this->row.bindData(product("EURUSD"));
    // A separate record from the one that is bound, so the row's texts can change through the
    // delivery alone.
    auto quote = product("EURUSD");
    quote->sell = "1.09000";
    quote->buy = "1.09012";
    LTPublicData::sharedData().deliverQuote(quote);
    EXPECT_EQ(this->row.bidText(), "1.09000");
    EXPECT_EQ(this->row.askText(), "1.09012");

    // A reused row watches its new product and no longer the old one.
    this->row.bindData(product("GBPUSD"));
    quote = product("EURUSD");
    quote->sell = "1.10000";
    LTPublicData::sharedData().deliverQuote(quote);
    // 1.08500 is the price that GBPUSD was bound with; 1.10000 here would mean that the row still
    // listens to EURUSD.
    EXPECT_EQ(this->row.bidText(), "1.08500");
    quote = product("GBPUSD");
    quote->sell = "1.27000";
    LTPublicData::sharedData().deliverQuote(quote);
    // Without this check a row that had stopped listening altogether would pass the one above.
    EXPECT_EQ(this->row.bidText(), "1.27000");
}


// What a row repaints for a quote: only where the prices stand when only they moved, the whole row
// when more changed; either way the row shows what a whole repaint shows.
TYPED_TEST(QuoteRows, AQuoteRepaintsWhatItChangedAndTheRowShowsWhatAWholeRepaintShows)
{
    struct Case {
        const char* what;
        const char* name;  // the quote's product name: empty keeps the row's
        const char* sell;
        const char* margin;
        bool whole;
    };
    // The cases build on each other on one row. The second repeats the price of the first and
    // turns the margin from 0.4 to -0.4, so just the colour changes; the third brings a name and
    // must repaint everything.
    const Case cases[] = {
        {"a new price", "", "1.09001", "0.4", false},
        {"the same price in another colour", "", "1.09001", "-0.4", false},
        {"a new name", "Euro Dollar", "1.09002", "-0.4", true},
    };
    TestSupport::PaintRegions watch;
    RowKind<TypeParam>::takeQuotes(this->row);
    this->row.bindData(product("EURUSD"));
    this->row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&this->row));
    // Lets the paints of the first showing pass before the watch is installed, or they would count
    // as part of the first case.
    QTest::qWait(50);
    this->row.installEventFilter(&watch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that the region holds the paints of one quote.
        watch.painted = QRegion();
        auto quote = product("EURUSD", c.margin);
        quote->name = QString::fromLatin1(c.name);
        quote->sell = QString::fromLatin1(c.sell);
        quote->buy = "1.09020";
        LTPublicData::sharedData().deliverQuote(quote);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !watch.painted.isEmpty(); }, 2000));
        // The wait above ends at the first paint. This leaves time for a second one, which could
        // widen the region.
        QTest::qWait(20);
        EXPECT_EQ(this->row.bidText(), QString::fromLatin1(c.sell));
        // The outer bounds of what was painted. For a price they must begin right of 60 and end
        // above 28, which leaves out both names.
        const QRect bounds = watch.painted.boundingRect();
        if (c.whole) {
            EXPECT_EQ(bounds, this->row.rect());
        } else {
            // The name, the full name and the state stay as they were painted.
            EXPECT_GT(bounds.left(), 60) << "a price moved: the name is not painted again";
            EXPECT_LT(bounds.bottom(), 28) << "a price moved: the full name is not painted again";
        }
        // The picture is taken before the forced repaint. Had the partial repaint left something
        // old on the row, the two pictures would differ.
        const QImage shown = TestSupport::flushedPixels(this->row);
        this->row.repaint();
        EXPECT_EQ(shown, TestSupport::flushedPixels(this->row)) << "the row shows what a whole repaint shows";
    }
    // The row belongs to the fixture and outlives the watch, which is local to this test.
    this->row.removeEventFilter(&watch);
}

} // namespace
