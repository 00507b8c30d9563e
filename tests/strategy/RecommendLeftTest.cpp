// The Recommend tab's left column: the hot-category strip and its tiles, the hot product list against
// the simulated broker (sections, pages, failures, replies out of order) and its rows.
#include "support/ScrollBars.h"
#include "support/NetFixture.h"
#include "support/QuoteFeedFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerMarket.h"
#include "PeerStrategy.h"
#include "QuoteTcpFeed.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "model/SectionMO.h"
#include "net/OnlykeyManager.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Strategy.h"
#include "strategy/recommend/HotHeadItem.h"
#include "strategy/recommend/HotHeadView.h"
#include "strategy/recommend/HotProgressView.h"
#include "strategy/recommend/RecommendLCell.h"
#include "strategy/recommend/RecommendLV.h"
#include "strategy/recommend/RecommendSectionBar.h"
#include "ui/LTBaseIV.h"
#include "ui/LTSubBase.h"
#include "ui/LTTableView.h"
#include "ui/MoreCell.h"
#include "ui/WQLabel.h"
#include "ui/WQLabel2.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPair>
#include <QSet>

#include <memory>

namespace {

const QString kSections = QStringLiteral("api/strategy/popular/sections");
// The column must request this exact path: the same string counts requests, reads their
// parameters, holds replies back and makes them fail, so a changed path breaks many tests at once.
const QString kProducts = QStringLiteral("api/strategy/product/list");

// closed is 1 for an open category and 2 for a closed one. A score is text, as HotMO keeps it, and
// becomes a number only in gaugeValue().
HotMO::Ptr category(const char* name, const char* score, qint64 type, qint64 sub, qint64 closed = 1)
{
    auto mo = std::make_shared<HotMO>();
    mo->categoryName = QString::fromUtf8(name);
    mo->score = QString::fromUtf8(score);
    mo->productType = type;
    mo->subType = sub;
    mo->isClosed = closed;
    return mo;
}

// Each call builds new objects, so two lists with the same content share no pointers. A strip that
// keeps its selection across two calls must therefore match categories by their values. The pairs
// of productType and subType are all different, and D is the closed one.
HotMO::List seven()
{
    return {category("A", "72", 1, 1), category("B", "50", 1, 2), category("C", "35", 2, 1), category("D", "88", 2, 2, 2),
            category("E", "96", 3, 1), category("F", "12", 3, 2),  category("G", "100", 4, 1)};
}

// A strip laid out at 390 points, the width of a column on a 1266-point page.
struct Strip {
    Strip()
    {
        view.resize(390, 102);
        view.show();
        // The block is set before any list is bound because the first full list already reports
        // its selection. It captures this, so a Strip has to stay where it was built.
        view.selIdxBlock = [this](qint64 i, const HotMO::Ptr& mo) { reports.append({i, mo}); };
    }
    HotHeadView view;
    QList<QPair<qint64, HotMO::Ptr>> reports;
};

} // namespace

// ---------------------------------------------------------------- the strip

TEST(HotStrip, SevenCategoriesMakeThreePagesAndTheFirstIsReportedOnce)
{
    Strip s;
    s.view.bindDatas(seven());
    // Page numbers start at 0. Seven tiles at three to a page need three pages, so the last page
    // is 2.
    EXPECT_EQ(s.view.maxPage(), 2);
    EXPECT_EQ(s.view.leftImageName(), QStringLiteral("TRL_L0"));
    EXPECT_EQ(s.view.rightImageName(), QStringLiteral("TRL_R"));
    ASSERT_EQ(s.reports.size(), 1);
    EXPECT_EQ(s.reports.first().first, 0);
    EXPECT_EQ(s.reports.first().second->categoryName, QStringLiteral("A"));
    // Tiles share the scroll area's width: (W - 48) / 3.
    const double W = s.view.scView->width();
    // The 48 points are four gaps of 12: one at each edge and two between the three tiles of a
    // page. With W = 300 a tile is 84 wide and the second one starts at 12 + 84 + 12 = 108.
    EXPECT_DOUBLE_EQ(s.view.itemW, (W - 48) / 3);
    EXPECT_NEAR(NSView_SaveImg::frame(s.view.getItem(1)).x(), 12 + s.view.itemW + 12, 1);
    // Paging: one strip width a page, clamped at both ends, each click sending its event.
    TrackManager::clearTrackedEvents();
    // Three clicks from page 0 go to 1, then 2, then stay at 2. The third click moves nothing but
    // still sends its event, hence three 28_1_9 entries in the list below.
    s.view.pageRightAction();
    s.view.pageRightAction();
    s.view.pageRightAction();
    EXPECT_EQ(s.view.currentPage(), 2);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return std::abs(s.view.contentOffset() - 2 * W) < 1; }));
    EXPECT_EQ(s.view.rightImageName(), QStringLiteral("TRL_R0"));
    s.view.pageLeftAction();
    // The page number changes at once, while the offset moves only as events are processed. The
    // offset is therefore still 2 * W right after the call and has to be waited for.
    EXPECT_EQ(s.view.currentPage(), 1);
    // The strip slides to the page rather than jumping there.
    EXPECT_NEAR(s.view.contentOffset(), 2 * W, 1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return std::abs(s.view.contentOffset() - W) < 1; }));
    EXPECT_EQ(TrackManager::trackedEvents(),
              (QStringList{QStringLiteral("28_1_9"), QStringLiteral("28_1_9"), QStringLiteral("28_1_9"), QStringLiteral("28_1_8")}));
    // Later lists report nothing while their category stays.
    s.view.bindDatas(seven());
    // The second list holds new objects with the same values, so a selection compared by pointer
    // would have reported A again here.
    EXPECT_EQ(s.reports.size(), 1);
}

TEST(HotStrip, GaugesAndScoresFollowTheTileState)
{
    Strip s;
    s.view.bindDatas(seven());
    HotHeadItem* selected = s.view.getItem(0);
    HotHeadItem* other = s.view.getItem(1);
    ASSERT_TRUE(selected && other);
    // Tile 0 is selected by the first bind, so it has the larger ring, radius 24. An unselected
    // tile has radius 17 and its own centre.
    EXPECT_DOUBLE_EQ(selected->progressView->radius(), 24);
    EXPECT_EQ(selected->progressView->centre(), QPointF(30, 27));
    EXPECT_DOUBLE_EQ(other->progressView->radius(), 17);
    EXPECT_EQ(other->progressView->centre(), QPointF(21, 19));
    // A score of 50 ends at the top of the ring.
    const QPointF end = other->progressView->progressPath().currentPosition();
    EXPECT_NEAR(end.x(), 21, 0.01);
    EXPECT_NEAR(end.y(), 19 - 17, 0.01);
    EXPECT_EQ(other->lab->text(), QStringLiteral("50"));
    // The closed category: no score, an empty grey ring and the closed mark.
    HotHeadItem* closed = s.view.getItem(3);
    EXPECT_TRUE(closed->lab->isHidden());
    // D carries a score of 88, so a gauge of 0 shows that the closed state wins over the score.
    EXPECT_DOUBLE_EQ(closed->progressView->progress(), 0);
    // isVisibleTo asks whether the mark would show if the tile did, so the answer does not depend
    // on D sitting on the second page.
    EXPECT_TRUE(closed->icon_xs()->isVisibleTo(closed));
    EXPECT_EQ(closed->progressView->arcFinishColor(), closed->progressView->arcUnfinishColor());
}

TEST(HotStrip, ScoresOutsideTheScaleAreClamped)
{
    struct ScoreCase { const char* score; double gauge; };
    // Text that is no number counts as 0. "nan" needs its own case because QString parses it
    // successfully, and a NaN then fails both range comparisons, so checking the parse result and
    // the two limits alone would let it through.
    const ScoreCase cases[] = {{"50", 50}, {"150", 100}, {"-5", 0}, {"hot", 0}, {"", 0}, {"nan", 0}, {"99.5", 99.5}};
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_DOUBLE_EQ(category("X", c.score, 1, 1)->gaugeValue(), c.gauge);
    }
}

TEST(HotStrip, AnEmptyFirstListWaitsAndTheFirstFullListReports)
{
    Strip s;
    s.view.bindDatas({});
    // An empty list does not use up the first load. If it did, the full list that follows would
    // select a tile without reporting it, and the listener would never learn the starting
    // category.
    EXPECT_TRUE(s.view.firstLoad());
    EXPECT_TRUE(s.reports.isEmpty());
    s.view.bindDatas(seven());
    EXPECT_FALSE(s.view.firstLoad());
    ASSERT_EQ(s.reports.size(), 1);
    EXPECT_EQ(s.reports.first().second->categoryName, QStringLiteral("A"));
}

TEST(HotStrip, TheSelectionFollowsItsCategoryAndFallsBackToTheFirstWhenItIsGone)
{
    Strip s;
    s.view.bindDatas(seven());
    s.view.pageRightAction();
    s.view.pageRightAction();
    // The action is called directly, so the tile needs no mouse event and need not be on the page
    // in view. The two reports are A from the bind and F from here.
    s.view.getItem(5)->bgAction();  // F
    ASSERT_EQ(s.reports.size(), 2);
    // Reordered: F is now third; the selection moves with it and nothing is reported.
    HotMO::List reordered = seven();
    // The reversed order is G, F, E, D, C, B, A, which puts F at index 1. Tile 5 now holds B and
    // must have lost its selected state.
    std::reverse(reordered.begin(), reordered.end());
    s.view.bindDatas(reordered);
    EXPECT_EQ(s.view.idx(), 1);
    EXPECT_EQ(s.view.hotMO()->categoryName, QStringLiteral("F"));
    EXPECT_TRUE(s.view.getItem(1)->sel());
    EXPECT_FALSE(s.view.getItem(5)->sel());
    EXPECT_EQ(s.reports.size(), 2);
    // Shortened without F: the first tile is selected and reported, the page clamped to the last.
    s.view.bindDatas({category("A", "1", 1, 1), category("B", "2", 1, 2)});
    EXPECT_EQ(s.view.maxPage(), 0);
    EXPECT_EQ(s.view.currentPage(), 0);
    ASSERT_EQ(s.reports.size(), 3);
    EXPECT_EQ(s.reports.last().second->categoryName, QStringLiteral("A"));
}

TEST(HotStrip, ItsOwnResizeLaysTheTilesOutAgain)
{
    Strip s;
    // The list is bound at a width of 100 and the strip widened afterwards with no second bind, so
    // the new tile width can only come from the strip handling its own resize.
    s.view.resize(100, 102);
    s.view.bindDatas(seven());
    s.view.resize(600, 102);
    EXPECT_DOUBLE_EQ(s.view.itemW, (s.view.scView->width() - 48) / 3);
    EXPECT_NEAR(s.view.getItem(0)->width(), s.view.itemW, 1);
}

// ---------------------------------------------------------------- the rows

TEST(HotProductRow, TheChangeDecidesSignAndColour)
{
    struct RowCase { const char* margin; const char* mp; const char* shownMargin; const char* shownMp; bool rising; };
    // The margin alone decides both the sign and the colour. A margin above zero puts a plus on
    // both texts and turns the row green; zero, negative, empty or unreadable margins leave the
    // texts as they are and the row red. "abc" with "1%" shows that a positive percentage does not
    // count by itself.
    const RowCase cases[] = {{"0.038", "0.26%", "+0.038", "+0.26%", true},
                             {"0", "0.00%", "0", "0.00%", false},
                             {"-1.2", "-0.5%", "-1.2", "-0.5%", false},
                             {"", "", "", "", false},
                             {"abc", "1%", "abc", "1%", false}};
    // One cell serves all the cases, so each bind must replace the text and colour left by the one
    // before. Its width of 390 less two insets of 18 and four gaps of 6 leaves 330, or 66 points a
    // column.
    RecommendLCell cell(QRectF(0, 0, 390, 30));
    const auto& theme = DayNightThemeManager::sharedData();
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.margin);
        auto mo = std::make_shared<HotProductMO>();
        mo->name = QStringLiteral("Gold");
        mo->margin = QString::fromUtf8(c.margin);
        mo->mp = QString::fromUtf8(c.mp);
        mo->sell = QStringLiteral("2301.15");
        mo->buy = QStringLiteral("2301.45");
        cell.bindData(std::any(mo));
        EXPECT_EQ(cell.labs[1]->text(), QString::fromUtf8(c.shownMargin));
        EXPECT_EQ(cell.labs[2]->text(), QString::fromUtf8(c.shownMp));
        EXPECT_EQ(cell.labs[3]->text(), QStringLiteral("2301.15"));
        const QColor colour = c.rising ? theme.Green_Title() : theme.Red_Title();
        // The four figures take the colour of the change; the name in label 0 keeps the normal
        // title colour.
        for (int i = 1; i < 5; ++i) EXPECT_EQ(cell.labs[i]->textColor(), colour) << i;
        EXPECT_EQ(cell.labs[0]->textColor(), theme.Dark_Title());
    }
    // Five equal columns between 18-point insets and 6-point gaps.
    EXPECT_EQ(NSView_SaveImg::frame(cell.labs[0]), QRectF(18, 0, (390 - 60) / 5.0, 30));
}

TEST(HotProductRow, AClickSelectsTheProductAndADoubleClickOpensIt)
{
    RecommendLCell cell(QRectF(0, 0, 390, 30));
    auto mo = std::make_shared<HotProductMO>();
    mo->contract = QStringLiteral("XAUUSD");
    cell.bindData(std::any(mo));
    int reloads = 0;
    QStringList opened;
    QObject owner;
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(&owner, NFCK_CL_ReloadTableLeft, [&](const Notification&) { ++reloads; });
    nc.addObserver(&owner, NFCK_CL_SelCode, [&](const Notification& n) { opened << n.object.toString(); });
    const QPointF at(20, 15);
    QMouseEvent press(QEvent::MouseButtonPress, at, cell.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the press before it returns, so the selection can be checked on the next
    // line without waiting. The selected code is shared state in LTPublicData; the test needs it
    // to be something other than XAUUSD beforehand, since pressing the selected row posts no
    // reload.
    QCoreApplication::sendEvent(&cell, &press);
    EXPECT_EQ(LTPublicData::sharedData().hotSelCode, QStringLiteral("XAUUSD"));
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(cell.rowColor(), RecommendLCell::selBgColor());
    // Pressing the selected row again changes nothing.
    QCoreApplication::sendEvent(&cell, &press);
    EXPECT_EQ(reloads, 1);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, cell.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&cell, &twice);
    EXPECT_EQ(opened, QStringList{QStringLiteral("XAUUSD")});
    // The title row answers neither.
    RecommendLCell tip(QRectF(0, 0, 390, 30));
    tip.setTipCell(true);
    QCoreApplication::sendEvent(&tip, &twice);
    EXPECT_EQ(opened.size(), 1);
}

// ---------------------------------------------------------------- the column against the broker

namespace {

// Runs the column against the simulated broker with a user logged in. The column is not built in
// SetUp: a test first sets what the broker should serve, then calls make().
class HotColumn : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.strategy().labelledRows = true;  // rows that name their category and place
        logIn(QStringLiteral("u-hot-1"));
    }
    void TearDown() override
    {
        // The column is destroyed while the login and the broker still exist, the reverse of the
        // order in which they were set up.
        column.reset();
        logOut();
        NetTest::TearDown();
    }
    // The column starts loading by itself from here on, so options of the broker that should
    // affect the first replies must be set before this call.
    void make()
    {
        column = std::make_unique<RecommendLV>();
        column->resize(390, 700);
        column->show();
    }
    int requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // The entries' kinds: "H" and "A" for the section markers, "p" for a product.
    QString shape() const
    {
        QString out;
        for (const std::any& e : column->list()) {
            if (const auto* s = std::any_cast<SectionMO::Ptr>(&e)) out += (*s)->typ == 0 ? u'H' : u'A';
            else out += u'p';
        }
        return out;
    }
    // Returns an empty string for a section marker, which callers use to skip markers. The entry
    // must be inside the list, as QList::at does not check it in release builds.
    QString productName(int entry) const
    {
        const auto* p = std::any_cast<HotProductMO::Ptr>(&column->list().at(entry));
        return p ? (*p)->name : QString();
    }
    // The count must match exactly, so a page appended twice fails. Waiting for the request to
    // finish matters as well: loadMore() called while one is in flight sends nothing, and the next
    // step of a test would be lost.
    bool waitForProducts(int count)
    {
        return TestSupport::waitUntil([&] { return shape().count(u'p') == count && !column->productRequestInFlight(); });
    }

    std::unique_ptr<RecommendLV> column;
};

} // namespace

TEST_F(HotColumn, TheFirstCategoryListsItsPopularThenAllProductsWithAMoreRow)
{
    make();
    // Three popular products and the first page of 20 make 23. Entry 0 is the popular marker, 1 to
    // 3 its products, 4 the All marker and 5 the first product under it.
    ASSERT_TRUE(waitForProducts(23));
    EXPECT_EQ(shape(), QStringLiteral("Hppp") + QStringLiteral("A") + QString(20, u'p'));
    EXPECT_EQ(productName(1), QStringLiteral("Hot 1-1 #1"));
    EXPECT_EQ(productName(5), QStringLiteral("Item 1-1 #1"));
    EXPECT_TRUE(column->hasMore());
    LTTableView* table = column->tableView;
    // The table has one row more than the list: 25 entries and a closing row at index 25. That row
    // is 69 points high while there is more to load and 12 when there is not.
    EXPECT_EQ(table->numberOfRowsCached(), 26);
    EXPECT_DOUBLE_EQ(table->rectOfRow(25).height(), 69);
    const QJsonObject params = lastParams(peer, kProducts);
    EXPECT_EQ(params.value(u"page").toInt(), 1);
    EXPECT_EQ(params.value(u"productType").toInt(), 1);
    EXPECT_EQ(params.value(u"subType").toInt(), 1);
    EXPECT_EQ(params.value(u"sortType").toInt(), 0);
    // "More" appends under All; the last page ends the list with a 12-point row.
    column->loadMore();
    ASSERT_TRUE(waitForProducts(43));
    column->loadMore();
    // The pages under All hold 20, 20 and 5 products, so with the 3 popular ones the count goes
    // 23, 43, 48.
    ASSERT_TRUE(waitForProducts(48));
    EXPECT_FALSE(column->hasMore());
    EXPECT_EQ(column->pageNo(), 3);
    EXPECT_DOUBLE_EQ(table->rectOfRow(table->numberOfRowsCached() - 1).height(), 12);
    const int sent = requestsTo(kProducts);
    column->loadMore();
    // A request that must not be sent cannot be waited for, so the test lets events run for a
    // while and then compares the count.
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo(kProducts), sent);
    TestSupport::saveScreenshot(column.get(), QStringLiteral("strategy-hot-column"));
}

TEST_F(HotColumn, UnlabelledRowsShowTheirProductsOwnNameAndChange)
{
    peer.strategy().labelledRows = false;  // what the broker serves when not asked for test labels
    make();
    // The first category's own products: four currency pairs, the first three also popular.
    ASSERT_TRUE(waitForProducts(7));
    // The rows are counted so that the loop cannot pass by finding no products at all. Seven are
    // the three popular entries and the four under All.
    int rows = 0;
    for (const std::any& e : column->list()) {
        const auto* p = std::any_cast<HotProductMO::Ptr>(&e);
        if (!p) continue;
        ++rows;
        const PeerMarket::Product* product = peer.market().product((*p)->contract);
        ASSERT_TRUE(product) << (*p)->contract.toStdString();
        EXPECT_EQ((*p)->name, product->name);
        EXPECT_TRUE((*p)->mp.endsWith(u'%')) << (*p)->mp.toStdString();
        EXPECT_FALSE((*p)->margin.isEmpty());
    }
    EXPECT_EQ(rows, 7);
}

TEST_F(HotColumn, NightScrollBarIsInTheThemesColours)
{
    DayNightThemeManager::sharedData().setIsDay(false);
    make();
    ASSERT_TRUE(waitForProducts(23));
    column->changeThemeColor();
    QCoreApplication::processEvents();
    const auto walk = TestSupport::walkScrollBars(column.get());
    // A walk that met no scroll bars would also return an empty list of light ones, so the check
    // below means something only when this count is above zero.
    EXPECT_GT(walk.checked, 0) << "the list scrolls";
    EXPECT_TRUE(walk.light.isEmpty()) << walk.light.join(u'\n').toStdString();
    DayNightThemeManager::sharedData().setIsDay(true);
}

TEST_F(HotColumn, AFailedMoreAsksForTheSamePageAgain)
{
    make();
    ASSERT_TRUE(waitForProducts(23));
    peer.strategy().failing.insert(kProducts);
    column->loadMore();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !column->productRequestInFlight(); }));
    EXPECT_EQ(lastParams(peer, kProducts).value(u"page").toInt(), 2);
    // The page number advances only when a page arrives. After the failure it is still 1, so the
    // next "more" asks for page 2 again and no products are skipped.
    EXPECT_EQ(column->pageNo(), 1);
    EXPECT_EQ(shape().count(u'p'), 23);
    peer.strategy().failing.clear();
    column->loadMore();
    ASSERT_TRUE(waitForProducts(43));
    EXPECT_EQ(lastParams(peer, kProducts).value(u"page").toInt(), 2);
}

TEST_F(HotColumn, MoreSendsNothingWhileARequestIsInFlight)
{
    make();
    ASSERT_TRUE(waitForProducts(23));
    peer.api().holdPath(kProducts, true);
    column->loadMore();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    column->loadMore();
    column->loadMore();
    TestSupport::spin(100);
    EXPECT_EQ(peer.api().heldCount(), 1);
    // Ending the hold only lets new requests through; a reply already held stays until it is
    // released by its index.
    peer.api().holdPath(kProducts, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(waitForProducts(43));
}

TEST_F(HotColumn, ATileClickSendsItsEventAndRepliesOutOfOrderKeepTheirCategory)
{
    make();
    ASSERT_TRUE(waitForProducts(23));
    peer.api().holdPath(kProducts, true);
    TrackManager::clearTrackedEvents();
    column->hotHeadView->getItem(1)->bgAction();
    column->hotHeadView->getItem(2)->bgAction();
    EXPECT_EQ(TrackManager::trackedEvents(), (QStringList{QStringLiteral("28_1_3"), QStringLiteral("28_1_4")}));
    // Both requests reach the broker, so a change of category does not wait for the request in
    // flight, unlike "more". Held replies are numbered in the order of the clicks.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    // The third category's reply first, then the second's, which is stale.
    peer.api().holdPath(kProducts, false);
    // The later reply goes first. Releasing index 1 before index 0 also keeps the remaining index
    // valid.
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return productName(1).startsWith(u"Hot 2-1"); }));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    // The stale reply changes nothing that could be waited for, so it gets time to arrive, and
    // every product is then checked to belong to category 2-1.
    TestSupport::spin(300);
    EXPECT_TRUE(productName(1).startsWith(u"Hot 2-1")) << productName(1).toStdString();
    for (int i = 0; i < column->list().size(); ++i) {
        if (productName(i).isEmpty()) continue;
        EXPECT_TRUE(productName(i).contains(u" 2-1 #")) << productName(i).toStdString();
    }
}

TEST_F(HotColumn, APageOneLoadSupersedesAMoreInFlight)
{
    make();
    ASSERT_TRUE(waitForProducts(23));
    peer.api().holdPath(kProducts, true);
    column->loadMore();
    // Loading from page 1 goes out although page 2 is still pending, and it makes that older
    // request's reply obsolete. If the reply were still appended, the list would end with 43
    // products.
    column->loadDatas();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    peer.api().holdPath(kProducts, false);
    ASSERT_TRUE(peer.api().releaseHeld(1));  // page 1
    ASSERT_TRUE(peer.api().releaseHeld(0));  // page 2, superseded
    TestSupport::spin(300);
    ASSERT_TRUE(waitForProducts(23));
    EXPECT_EQ(column->pageNo(), 1);
}

TEST_F(HotColumn, AnEmptyCategoryShowsTheAllMarkerAndLogoutEmptiesTheList)
{
    peer.strategy().productsPerCategory = 0;
    peer.strategy().popularPerCategory = 0;
    make();
    // Without popular products their marker is left out too, while the All marker stays. Row 1 is
    // the closing row, 12 points high as nothing more can be loaded.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shape() == QStringLiteral("A") && !column->productRequestInFlight(); }));
    EXPECT_DOUBLE_EQ(column->tableView->rectOfRow(1).height(), 12);
    // Product replies are held from here so that none can fill the list again after the logout.
    // Only the notification is posted; the fixture itself logs out in TearDown.
    peer.api().holdPath(kProducts, true);
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_TRUE(column->list().isEmpty());
    EXPECT_FALSE(column->timerRunning());
    // With the list empty, only the closing row is left.
    EXPECT_EQ(column->tableView->numberOfRowsCached(), 1);
    peer.api().holdPath(kProducts, false);
    peer.api().dropHeld();
    DayNightThemeManager::sharedData().changeTheme(false);
    TestSupport::saveScreenshot(column.get(), QStringLiteral("strategy-hot-column-empty-night"));
    // The theme manager is shared by the whole process, so the day theme is put back for the tests
    // that follow.
    DayNightThemeManager::sharedData().changeTheme(true);
}

TEST_F(HotColumn, ARefreshWhileHiddenRebuildsTheStripOnlyWhenShown)
{
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return column->hotList().size() == 7; }));
    column->clearTimer();  // the ticks of this test are the ones it makes
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return !column->hotRequestInFlight() && column->hotHeadView->mos() == column->hotList();
    }));
    // Lists of shared pointers compare by address, so a new reply differs from this one even with
    // equal content. Keeping a copy also keeps the old objects alive, so their addresses cannot be
    // used again by new ones.
    const HotMO::List bound = column->hotHeadView->mos();
    column->hide();
    const int sent = requestsTo(kSections);
    column->refreshTick();
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return requestsTo(kSections) > sent && !column->hotRequestInFlight() && column->hotList() != bound;
    }));
    EXPECT_EQ(column->hotHeadView->mos(), bound) << "the hidden strip is not rebuilt";
    column->show();
    // show() delivers the show event before it returns, so the strip must already hold the new
    // list here, with no waiting.
    EXPECT_EQ(column->hotHeadView->mos(), column->hotList()) << "it is when the column shows";
}

TEST_F(HotColumn, CategoryTicksWaitForTheRequestInFlightAndNeedALogin)
{
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return column->hotList().size() == 7; }));
    column->clearTimer();  // the ticks of this test are the ones it makes
    TestSupport::spin(200);
    const int sent = requestsTo(kSections);
    peer.api().holdPath(kSections, true);
    column->refreshTick();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // Both ticks fall while the first request is held. They are dropped, not queued: the count
    // stays at sent + 1 and does not catch up after the release.
    column->refreshTick();
    column->refreshTick();
    TestSupport::spin(200);
    EXPECT_EQ(requestsTo(kSections), sent + 1);
    peer.api().holdPath(kSections, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !column->timerRunning() && peer.api().heldCount() == 0; }));
    TestSupport::spin(200);
    column->refreshTick();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kSections) == sent + 2; }));
    TestSupport::spin(200);
    logOut();
    column->refreshTick();
    // The request is also called directly, which shows that the need for a login holds without
    // going through a tick.
    column->reqHotList();
    TestSupport::spin(200);
    EXPECT_EQ(requestsTo(kSections), sent + 2);
}

// ---------------------------------------------------------------- the rows against the live quotes

namespace {

// Runs the column against a live quote connection over TCP. SetUp waits until the broker has
// authenticated it, so subscriptions made later have a connection to travel on.
class HotColumnLive : public QuoteFeedTest {
protected:
    void SetUp() override
    {
        QuoteFeedTest::SetUp();
        useTransports({tcpEntry()});
        ASSERT_TRUE(waitFor([&] { return peer.quoteTcp().authenticatedCount() == 1; }));
    }
    void TearDown() override
    {
        column.reset();
        QuoteFeedTest::TearDown();
    }
    // The product rows the table shows now.
    QList<RecommendLCell*> rows() const
    {
        QList<RecommendLCell*> out;
        for (auto* cell : column->tableView->findChildren<RecommendLCell*>())
            if (cell != column->tipCell && cell->mo() && cell->isVisible()) out << cell;
        return out;
    }
    std::unique_ptr<RecommendLV> column;
};

} // namespace

TEST_F(HotColumnLive, EachTitleStandsOverItsOwnPriceAndThePricesAreTheListsSnapshot)
{
    column = std::make_unique<RecommendLV>();
    column->resize(390, 700);
    column->show();
    ASSERT_TRUE(waitFor([&] { return rows().size() >= 5 && !column->productRequestInFlight(); }));
    // The column titles: the bid under "Sell", the ask under "Buy", as the product list shows them.
    ASSERT_TRUE(column->tipCell);
    EXPECT_EQ(column->tipCell->labs[3]->text(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_5")));
    EXPECT_EQ(column->tipCell->labs[4]->text(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_4")));
    EXPECT_EQ(column->tipCell->labs[3]->text(), QStringLiteral("Sell"));
    for (RecommendLCell* row : rows()) {
        SCOPED_TRACE(row->get_CurCode().toStdString());
        // Each title stands over its own column of prices.
        for (int k : {3, 4}) {
            // Title and price labels have different parents, so both are mapped into the column's
            // coordinates. Only x is compared: the centre of the title must lie within the width
            // of the price label.
            const QRect title(column->tipCell->labs[k]->mapTo(column.get(), QPoint()), column->tipCell->labs[k]->size());
            const QRect price(row->labs[k]->mapTo(column.get(), QPoint()), row->labs[k]->size());
            EXPECT_GE(title.center().x(), price.left()) << k;
            EXPECT_LE(title.center().x(), price.right()) << k;
        }
        // The prices are compared as numbers, because as text "9.5" would sort after "10.1".
        EXPECT_LT(row->labs[3]->text().toDouble(), row->labs[4]->text().toDouble()) << "the bid is below the ask";
    }

    // The prices are the list's snapshot: quotes of the listed products (here asked for by another
    // screen) leave them as the list sent them.
    EXPECT_FALSE(OnlykeyManager::windowOnlykeys.contains(QStringLiteral("RecommendLV"))) << "the column asks for no quotes";
    QHash<QString, QPair<QString, QString>> listed;
    QString keys;
    for (RecommendLCell* row : rows()) {
        listed.insert(row->get_CurCode(), {row->labs[3]->text(), row->labs[4]->text()});
        // Each key is the exchange code, a bar, the product code and a closing comma, the form in
        // which the screens register the quotes they want.
        keys += row->mo()->excode + u'|' + row->get_CurCode() + u',';
    }
    OnlykeyManager::windowOnlykeys.insert(QStringLiteral("another screen"), keys);
    OnlykeyManager::sendRTC_UpdateOnlykeys();
    ASSERT_TRUE(waitFor([&] {
        const QStringList subscribed = peer.quoteTcp().subscribedKeys();
        return std::all_of(listed.keyBegin(), listed.keyEnd(), [&](const QString& code) {
            // The bar is part of the comparison so that a code cannot match the tail of a longer
            // one: "|USD" does not match a key ending in "|XAUUSD".
            return std::any_of(subscribed.begin(), subscribed.end(), [&](const QString& k) { return k.endsWith(u'|' + code); });
        });
    }));
    const int subscribed = int(peer.quoteTcp().subscribedKeys().size());
    ASSERT_GT(peer.quoteTcp().pushQuotes(3 * subscribed), 0);
    ASSERT_TRUE(waitFor([&] { return delivered.size() >= 3 * subscribed; }));
    TestSupport::spin(50);
    QSet<QString> quoted;
    for (const auto& q : std::as_const(delivered)) quoted.insert(q->code);
    for (RecommendLCell* row : rows()) {
        SCOPED_TRACE(row->get_CurCode().toStdString());
        // Unchanged prices prove something only if a quote for the product really came in, so this
        // is checked before the texts are compared with those noted earlier.
        EXPECT_TRUE(quoted.contains(row->get_CurCode()));
        EXPECT_EQ(row->labs[3]->text(), listed.value(row->get_CurCode()).first);
        EXPECT_EQ(row->labs[4]->text(), listed.value(row->get_CurCode()).second);
    }
    TestSupport::saveScreenshot(column.get(), QStringLiteral("strategy-hot-snapshot"));
    // The key table is static and outlives the test, so the entry is removed and the subscription
    // sent again without it.
    OnlykeyManager::windowOnlykeys.remove(QStringLiteral("another screen"));
    OnlykeyManager::sendRTC_UpdateOnlykeys();
}
