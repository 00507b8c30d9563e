// The quick tab's views: the chart header (badge, intervals, full view, live price), the product
// rows and their menu, the records head and box, the middle view's divider, and the tab itself.
#include "support/NetFixture.h"
#include "foundation/WQLanguage.h"
#include "support/TestSupport.h"
#include "support/TextFit.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/ProductMO.h"
#include "model/QuotationMO.h"
#include "model/QuoteObserver.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "products/ProductCellMenuItem.h"
#include "quick/AskBidView2_Q.h"
#include "quick/ChartBox_Q.h"
#include "quick/ChartHead_Q.h"
#include "quick/ChartView_Q.h"
#include "quick/MidView_Q.h"
#include "quick/ProductCellMenu_Q.h"
#include "quick/ProductCell_Q.h"
#include "quick/QPublicData.h"
#include "quick/RecordBox_Q.h"
#include "quick/RecordHead_Q.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace {

// Settings key that holds the index of the chosen chart interval. The setting outlives a header
// object, so the fixture removes it both before and after a test; a leftover index would otherwise
// decide which interval the next test's header starts with.
const QString kIntervalKey = QStringLiteral("UDK_CTInterval_SelIdx_Q");

// The fixed sell price 1.2345 is the baseline by which tests tell whether a quote got through. The
// exchange is fixed too, so a quote must carry "QORVEX" to match. The default margin "0" gives the
// neutral price colour.
std::shared_ptr<ProductMO> quickTabViewsProduct(const char* contract, const char* margin = "0")
{
    auto p = std::make_shared<ProductMO>();
    p->contract = QString::fromLatin1(contract);
    p->excode = QStringLiteral("QORVEX");
    p->fullName = QStringLiteral("Full ") + p->contract;
    p->sell = QStringLiteral("1.2345");
    p->margin = QString::fromLatin1(margin);
    p->mp = QStringLiteral("0.1");
    return p;
}

// Unlike the product helper, this one takes the exchange as a parameter, so a test can send a
// quote with the right code from the wrong exchange. The sign of the margin drives the colour:
// "-0.5" is expected in Red_Title and "0" in Dark_Title.
std::shared_ptr<QuotationMO> quickTabViewsQuote(const char* code, const char* excode, const char* sell, const char* margin)
{
    auto q = std::make_shared<QuotationMO>();
    q->code = QString::fromLatin1(code);
    q->excode = QString::fromLatin1(excode);
    q->sell = QString::fromLatin1(sell);
    q->margin = QString::fromLatin1(margin);
    q->mp = QStringLiteral("0.5");
    return q;
}

// Records the names posted, in order, of the notifications a test listens to.
struct Posts {
    // The callbacks write through this, so the recorder has to stay alive while the test posts.
    // The name is captured by value because the loop variable is a reference into the caller's
    // list. Posts made before construction are not recorded, which is why tests build the recorder
    // after their setup steps.
    explicit Posts(const QStringList& names)
    {
        for (const QString& name : names)
            NotificationCenter::defaultCenter().addObserver(&owner, name, [this, name](const Notification&) { seen << name; });
    }
    QObject owner;
    QStringList seen;
};

class QuickTabViews : public NetTest {
protected:
    // The views read process-wide singletons, so each test starts from a reset of the quick data,
    // no stored interval, no tracked events and the day theme. The period list is saved after the
    // reset and before a test builds a header, since the header already has its list when
    // constructed.
    void SetUp() override
    {
        NetTest::SetUp();
        QPublicData::sharedData().resetForTests();
        NSUserDefaults_LT::lt_removeObjFoKey(kIntervalKey);
        // Positions matter here: sec1 is 0, sec5 is 1, min1 is 2, min5 is 3, min15 is 4 and sec15
        // is 5. The header offers the first five, so 5 is the first index past the offered ones.
        QPublicData::sharedData().save_QDInfo({{"period", "sec1,sec5,min1,min5,min15,sec15"}});
        TrackManager::clearTrackedEvents();
        DayNightThemeManager::sharedData().changeTheme(true);
    }
    // Undoes the shared state first and lets the base fixture finish last, mirroring SetUp.
    void TearDown() override
    {
        QPublicData::sharedData().resetForTests();
        NSUserDefaults_LT::lt_removeObjFoKey(kIntervalKey);
        DayNightThemeManager::sharedData().changeTheme(true);
        NetTest::TearDown();
    }
};

// ---------------------------------------------------------------- chart header

TEST_F(QuickTabViews, HeaderBadgeShowsTheCountOfTheShownProduct)
{
    // The title is filled in even when the badge is hidden, hence "0" with shown false. 9 is still
    // written out, while 12 becomes "9+".
    struct Case { qint64 count; bool shown; const char* title; };
    const Case cases[] = {{0, false, "0"}, {7, true, "7"}, {9, true, "9"}, {12, true, "9+"}};
    ChartHead_Q head;
    head.configFrame(QRectF(0, 0, 900, ChartHead_Q::vh));
    for (const Case& c : cases) {
        // The counts are set before changeMO and nothing is posted, so the badge has to pick up
        // its count while the product is being changed.
        QPublicData::sharedData().holdNums_Q = {{"A", c.count}};
        head.changeMO(quickTabViewsProduct("A"));
        EXPECT_EQ(head.badgeShown(), c.shown) << c.count;
        EXPECT_EQ(head.badgeTitle(), QString::fromLatin1(c.title)) << c.count;
    }
    // A count of another product does not move the badge; the shown one's does.
    QPublicData::sharedData().holdNums_Q = {{"A", 12}, {"B", 3}};
    // The post carries no count, so the header has to look up its own product in holdNums_Q. With
    // A at 12 and B at 3 it must stay at 12.
    NotificationCenter::defaultCenter().post(NFCK_ReSingleHoldNum_Q);
    EXPECT_EQ(head.holdNum(), 12);
    QPublicData::sharedData().holdNums_Q = {{"A", 2}};
    NotificationCenter::defaultCenter().post(NFCK_ReSingleHoldNum_Q);
    EXPECT_EQ(head.holdNum(), 2);
}

TEST_F(QuickTabViews, HeaderBadgeClickSelectsTheProductThenItsOrders)
{
    ChartHead_Q head;
    head.configFrame(QRectF(0, 0, 900, ChartHead_Q::vh));
    QPublicData::sharedData().holdNums_Q = {{"A", 3}};
    head.changeMO(quickTabViewsProduct("A"));
    Posts posts({NFCK_ChangeProductMO_Q, NFCK_ChangeToHoldListCode_Q});
    head.holdNumAction();
    head.holdNumAction();
    // The second click finds the product already selected and must still post the same pair.
    // Selection comes before the switch to the orders list in both pairs.
    EXPECT_EQ(posts.seen, (QStringList{NFCK_ChangeProductMO_Q, NFCK_ChangeToHoldListCode_Q, NFCK_ChangeProductMO_Q, NFCK_ChangeToHoldListCode_Q}));
    // The helper never sets holdNum_fmt, so the 3 was copied from holdNums_Q into the product
    // record on the way.
    EXPECT_EQ(head.mo()->holdNum_fmt, 3);
    EXPECT_EQ(TrackManager::trackedEvents().count(QStringLiteral("18_3_1")), 2);
}

TEST_F(QuickTabViews, HeaderIntervalChoiceIsStoredToldToTheChartAndTracked)
{
    ChartHead_Q head;
    // -1 is not a valid index, so a callback that never ran cannot pass for a choice.
    qint64 told = -1;
    head.changeChartTimeInd = [&told](qint64 i) { told = i; };
    // "sec15" has no bars on the server, so it is not offered.
    EXPECT_EQ(head.list(), (QStringList{"1S", "5S", "M1", "M5", "M15"}));
    EXPECT_EQ(head.listIndexes(), (QList<int>{0, 1, 2, 3, 4}));

    struct Case { qint64 index; const char* title; const char* event; };
    // A null event marks an interval that is chosen, stored and passed on like the others but
    // tracks nothing, as with M15. Events are cleared in each round so that the list holds just
    // the current choice.
    const Case cases[] = {{2, "M1", "18_3_4"}, {0, "1S", "18_3_2"}, {4, "M15", nullptr}};
    for (const Case& c : cases) {
        TrackManager::clearTrackedEvents();
        head.configMenu(c.index);
        EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(kIntervalKey).toLongLong(), c.index);
        EXPECT_EQ(head.intervalTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(told, c.index);
        const QStringList events = TrackManager::trackedEvents();
        if (c.event) {
            EXPECT_EQ(events, QStringList{QString::fromLatin1(c.event)});
        } else {
            EXPECT_TRUE(events.isEmpty()) << events.join(',').toStdString();
        }
    }
    // A new header (a restart) shows the stored interval; an index past the offered ones falls back.
    head.configMenu(2);
    ChartHead_Q again;
    EXPECT_EQ(again.curIdx(), 2);
    EXPECT_EQ(again.intervalTitle(), QStringLiteral("M1"));
    // 5 is where sec15 stands in the saved period list, but the offered list ends at index 4, so
    // the header must start at 0 rather than index past the end.
    NSUserDefaults_LT::lt_setObj(5, kIntervalKey);
    ChartHead_Q fallback;
    EXPECT_EQ(fallback.curIdx(), 0);
}

TEST_F(QuickTabViews, HeaderWithoutIntervalsAsksAgainLaterOneAtATime)
{
    // Overwrites the periods saved by SetUp. It has to come before the header is built, because
    // the header looks for its intervals during construction and schedules the retry there.
    QPublicData::sharedData().save_QDInfo({});
    ChartHead_Q head;
    EXPECT_TRUE(head.list().isEmpty());
    EXPECT_TRUE(head.intervalTitle().isEmpty());
    EXPECT_TRUE(head.retryPending());
    // Asking again while an ask waits adds none.
    head.configMenu();
    EXPECT_TRUE(head.retryPending());
}

TEST_F(QuickTabViews, FullViewToggleAlternatesAndHidesCoachMarksOnlyWhenFull)
{
    ChartHead_Q head;
    Posts posts({NFCK_FullChartView_Q, NFCK_NotFullChartView_Q, NFCK_MG_Hide});
    EXPECT_EQ(head.fullImageName(), QStringLiteral("screen_full"));
    head.fullAction();
    EXPECT_TRUE(QPublicData::sharedData().fullChartView);
    EXPECT_EQ(head.fullImageName(), QStringLiteral("screen_nor"));
    head.fullAction();
    EXPECT_FALSE(QPublicData::sharedData().fullChartView);
    // Two clicks give three posts: going full first hides the marks and then announces the full
    // view, while going back posts a single notification.
    EXPECT_EQ(posts.seen, (QStringList{NFCK_MG_Hide, NFCK_FullChartView_Q, NFCK_NotFullChartView_Q}));
    // No click follows the theme change, so the image name must follow the theme by itself: the
    // same non-full state now gives the "b_" name.
    DayNightThemeManager::sharedData().changeTheme(false);
    EXPECT_EQ(head.fullImageName(), QStringLiteral("b_screen_full"));
}

TEST_F(QuickTabViews, HeaderPriceFollowsOnlyItsOwnProductOnItsOwnExchange)
{
    ChartHead_Q head;
    head.configFrame(QRectF(0, 0, 900, ChartHead_Q::vh));
    head.changeMO(quickTabViewsProduct("A"));
    auto* pair = head.sellBuyView2();
    EXPECT_EQ(pair->sellText(), QStringLiteral("1.2345"));
    EXPECT_EQ(pair->valueColor(), DayNightThemeManager::sharedData().Dark_Title());

    // Each of these quotes fails one half of the match: B comes from the right exchange with the
    // wrong code, A has the right code on another exchange. Prices 9.9 and 8.8 would show at once
    // if code or exchange alone were compared.
    QuoteObserver::dispatch(quickTabViewsQuote("B", "QORVEX", "9.9", "1"));
    QuoteObserver::dispatch(quickTabViewsQuote("A", "OTHER", "8.8", "1"));
    EXPECT_EQ(pair->sellText(), QStringLiteral("1.2345"));
    QuoteObserver::dispatch(quickTabViewsQuote("A", "QORVEX", "1.3000", "-0.5"));
    EXPECT_EQ(pair->sellText(), QStringLiteral("1.3000"));
    EXPECT_EQ(pair->valueColor(), DayNightThemeManager::sharedData().Red_Title());
    // The header keeps its own record; only the pair shows the quote.
    EXPECT_EQ(head.mo()->sell, QStringLiteral("1.2345"));
}

TEST_F(QuickTabViews, HeaderLinesAreLaidOutFromTheCodeWidth)
{
    ChartHead_Q head;
    head.configFrame(QRectF(0, 0, 900, ChartHead_Q::vh));
    head.changeMO(quickTabViewsProduct("LONGCODE"));
    const double nameW = head.nameRect().width();
    // The same header gets a shorter code without a new configFrame call, so changeMO has to lay
    // out the name line again; the badge then starts where the shorter name ends.
    head.changeMO(quickTabViewsProduct("A"));
    EXPECT_LT(head.nameRect().width(), nameW);
    EXPECT_DOUBLE_EQ(head.nameRect().y(), 10.5);
    EXPECT_DOUBLE_EQ(head.badgeRect().x(), head.nameRect().right());
    // With a width of 900 the full-view button starts at 876, the tool strip at 828 and the
    // interval button at 777. Tool button 2 starts at 828 + 48 = 876, so it lines up under the
    // full-view button, 6 short of the right edge.
    EXPECT_EQ(head.fullBtnRect(), QRectF(900 - 6 - 18, 9, 18, 18));
    EXPECT_EQ(head.toolRect(), QRectF(900 - 72, 37.5, 72, 18));
    EXPECT_EQ(head.menuBtnRect(), QRectF(900 - 72 - 9 - 42, 37.5, 42, 18));
    EXPECT_EQ(head.toolBtnRect(2), QRectF(900 - 72 + 48, 37.5, 18, 18));
}

TEST_F(QuickTabViews, ChartBoxStacksTheHeaderOverTheChartAndPassesTheInterval)
{
    ChartBox_Q box(QRectF(0, 0, 900, 500));
    EXPECT_EQ(box.chartHead()->geometry(), QRect(0, 0, 900, 64));
    EXPECT_EQ(box.cv()->geometry(), QRect(0, 64, 900, 436));
    box.chartHead()->configMenu(3);
    // Index 3 is "M5" in the header's list, and the chart must receive the server's name for it,
    // "min5". The box does this wiring; the test never sets the header's callback.
    EXPECT_EQ(box.cv()->kLineTypeStr(), QStringLiteral("min5"));
    box.setShowing(true);
    EXPECT_TRUE(box.cv()->showing());
}

// ---------------------------------------------------------------- product rows

TEST_F(QuickTabViews, RowMarkerIsTheBadgeOrTheTradableDot)
{
    // The badge and the dot share one place, so exactly one of them shows in each case: the dot at
    // zero orders, the badge from the counts above it.
    struct Case { qint64 count; bool badge; const char* title; bool dot; };
    const Case cases[] = {{0, false, "0", true}, {3, true, "3", false}, {12, true, "9+", false}};
    for (const Case& c : cases) {
        ProductCell_Q row(QRectF(0, 0, 278, 48));
        QPublicData::sharedData().holdNums_Q = {{"A", c.count}};
        row.bindData(quickTabViewsProduct("A"));
        EXPECT_EQ(row.badgeShown(), c.badge) << c.count;
        EXPECT_EQ(row.dotShown(), c.dot) << c.count;
        if (c.badge) {
            EXPECT_EQ(row.badgeTitle(), QString::fromLatin1(c.title));
        }
    }
}

TEST_F(QuickTabViews, HeaderTitlesAreWholeInTheirColumnsInEveryLanguage)
{
    // The order of the keys is the order of the columns, since the column number indexes this
    // array.
    const char* const keys[] = {"LSK_3_39", "LSK_3_114", "LSK_2_2"};
    for (const QString& code : TextFit::languages()) {
        WQLanguage::setLanguage(code);
        ProductCell_Q header(QRectF(0, 0, 278, 33));
        header.configHeaderData();
        double nextX = 0;
        for (int column = 0; column < 3; ++column) {
            const ProductCell_Q::HeaderTitle t = header.headerTitle(column);
            const QString full = WQLanguage::ltLocalizedStr(QLatin1String(keys[column]));
            // Equality with the full text rules out an elided title; the measurements below then
            // check that the full text also fits its box.
            EXPECT_EQ(t.shown, full) << keys[column] << " in " << code.toStdString();
            const QFontMetricsF fm(t.font);
            // Wrapped text is measured in the column's width with ample height, so too many lines
            // show up as excess height. Word wrap does not break a single long word, which shows
            // up as excess width instead. The half unit of slack absorbs fractional font metrics.
            const QRectF drawn = t.wrapped ? fm.boundingRect(QRectF(0, 0, t.box.width(), 1000), Qt::TextWordWrap, full)
                                           : QRectF(0, 0, fm.horizontalAdvance(full), fm.height());
            EXPECT_LE(drawn.width(), t.box.width() + 0.5) << keys[column] << " in " << code.toStdString();
            EXPECT_LE(drawn.height(), t.box.height() + 0.5) << keys[column] << " in " << code.toStdString();
            EXPECT_GE(t.box.x(), nextX) << "columns do not overlap";
            EXPECT_LE(t.box.bottom(), 33.0);
            nextX = t.box.right();
        }
        header.show();
        TestSupport::saveScreenshot(&header, QStringLiteral("quick_header_%1").arg(code));
    }
    // The language is global and the fixture's own SetUp and TearDown do not restore it, so it is
    // set back here for later tests.
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

TEST_F(QuickTabViews, RowWithoutTradingParametersKeepsOneRecheckAndItsBadge)
{
    ProductCell_Q row(QRectF(0, 0, 278, 48));
    auto closed = quickTabViewsProduct("A");
    closed->isClosed = QStringLiteral("2");
    row.bindData(closed);
    EXPECT_EQ(row.dotImage(), QStringLiteral("LV_CanDeal00"));
    EXPECT_TRUE(row.recheckPending());
    // Quotes rebind the row many times: still one re-check, and one that meets orders keeps the badge.
    for (int i = 0; i < 5; ++i) row.updateData(closed);
    EXPECT_TRUE(row.recheckPending());
    QPublicData::sharedData().holdNums_Q = {{"A", 2}};
    row.changeHoldNum();
    // Runs the re-check directly instead of waiting for it. The row has orders by now, so the
    // check must leave the badge in place and not bring the dot back.
    row.xsCheck();
    EXPECT_TRUE(row.badgeShown());
    EXPECT_FALSE(row.dotShown());
    // Rebinding to another product cancels the former product's re-check before its own starts.
    row.bindData(quickTabViewsProduct("B"));
    EXPECT_EQ(row.mo()->contract, QStringLiteral("B"));
}

TEST_F(QuickTabViews, RowFollowsQuotesOfItsContractOnlyWhileShowing)
{
    ProductCell_Q row(QRectF(0, 0, 278, 48));
    row.bindData(quickTabViewsProduct("A"));
    QuoteObserver::dispatch(quickTabViewsQuote("A", "QORVEX", "2.0000", "-0.5"));
    EXPECT_EQ(row.bidText(), QStringLiteral("1.2345")) << "hidden list";
    // The quote that arrived while hidden is dropped, not kept for later: after this call the bid
    // still reads 1.2345 until a new matching quote comes in.
    row.setShowing(true);
    QuoteObserver::dispatch(quickTabViewsQuote("B", "QORVEX", "3.0000", "1"));
    EXPECT_EQ(row.bidText(), QStringLiteral("1.2345"));
    QuoteObserver::dispatch(quickTabViewsQuote("A", "QORVEX", "2.0000", "-0.5"));
    EXPECT_EQ(row.bidText(), QStringLiteral("2.0000"));
    EXPECT_EQ(row.priceColor(), DayNightThemeManager::sharedData().Red_Title());
    // The price stays at 2.0000 and the margin alone changes, so the colour must be worked out
    // from the margin of each quote.
    QuoteObserver::dispatch(quickTabViewsQuote("A", "QORVEX", "2.0000", "0"));
    EXPECT_EQ(row.priceColor(), DayNightThemeManager::sharedData().Dark_Title());
}

TEST_F(QuickTabViews, RowBadgeClickOnTheSelectedProductStillPostsBoth)
{
    ProductCell_Q row(QRectF(0, 0, 278, 48));
    QPublicData::sharedData().holdNums_Q = {{"A", 1}};
    auto a = quickTabViewsProduct("A");
    row.bindData(a);
    // Makes the row's own product the selected one, the case in which a shortcut for "already
    // selected" would swallow the first post.
    QPublicData::sharedData().selProductMO_Q = a;
    Posts posts({NFCK_ChangeProductMO_Q, NFCK_ChangeToHoldListCode_Q});
    row.holdNumAction();
    EXPECT_EQ(posts.seen, (QStringList{NFCK_ChangeProductMO_Q, NFCK_ChangeToHoldListCode_Q}));
    EXPECT_EQ(TrackManager::trackedEvents(), QStringList{QStringLiteral("18_1_1")});
}

TEST_F(QuickTabViews, RowMenuOrdersEntryCountsAndIsOffOnlyWithoutOrders)
{
    struct Case { qint64 num; bool enabled; };
    const Case cases[] = {{0, false}, {4, true}, {15, true}};
    ProductCellMenu_Q menu;
    menu.setGeometry(0, 0, 278, 600);
    for (const Case& c : cases) {
        auto p = quickTabViewsProduct("A");
        // The menu takes the count from the product record, not from holdNums_Q, so it has to be
        // set before configMO.
        p->holdNum_fmt = c.num;
        menu.configMO(p);
        menu.show(true);
        EXPECT_EQ(menu.holdBtn()->isEnabled(), c.enabled) << c.num;
        EXPECT_TRUE(menu.holdBtn()->title().contains(c.num > 9 ? QStringLiteral("9+") : QString::number(c.num))) << c.num;
    }
    Posts posts({NFCK_ChangeProductMO_Q, NFCK_ChangeToHoldListCode_Q});
    // The menu still holds the last product of the loop, with 15 orders. The action posts both
    // notifications, closes the menu and leaves that product selected.
    menu.toHoldAction();
    EXPECT_EQ(posts.seen, (QStringList{NFCK_ChangeProductMO_Q, NFCK_ChangeToHoldListCode_Q}));
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(QPublicData::sharedData().selProductMO_Q->contract, QStringLiteral("A"));
}

// ---------------------------------------------------------------- records head and box

TEST_F(QuickTabViews, RecordHeadTabsTakeTwoUnitsWhenSelected)
{
    RecordHead_Q head;
    double wx = -1, ww = -1;
    // Set before configFrame, because the first layout already reports the position of the
    // selected tab's marker.
    head.offectWhiteViewBlock = [&](double x, double w) { wx = x; ww = w; };
    head.configFrame(QRectF(0, 0, 605, 24));
    // 605 is five and a half units of 110: the collapse button takes the last half unit, 55, from
    // x 550. The selected tab takes two units and the other one, so together they end at 330
    // whichever is selected.
    EXPECT_DOUBLE_EQ(head.btnW(), 110);
    EXPECT_EQ(head.tabRect(0), QRectF(0, 0, 220, 24));
    EXPECT_EQ(head.tabRect(1), QRectF(220, 0, 110, 24));
    EXPECT_EQ(head.hideBtnRect(), QRectF(550, 0, 55, 24));
    EXPECT_EQ(std::make_pair(wx, ww), std::make_pair(0.0, 220.0));
    Posts posts({NFCK_SelectRecordType_Q, NFCK_HideRP_holdHistory_Q});
    head.configSelIdx(1);
    EXPECT_EQ(head.tabRect(0), QRectF(0, 0, 110, 24));
    EXPECT_EQ(head.tabRect(1), QRectF(110, 0, 220, 24));
    EXPECT_EQ(std::make_pair(wx, ww), std::make_pair(110.0, 220.0));
    EXPECT_EQ(posts.seen, (QStringList{NFCK_SelectRecordType_Q, NFCK_HideRP_holdHistory_Q}));
    head.changePositionNum(3);
    // An unselected orders tab shows the bare count; once selected, its title ends with the count
    // in brackets. The count has to survive the switch back to tab 0 that the next notification
    // causes.
    EXPECT_EQ(head.tabTitle(0), QStringLiteral(" 3"));
    EXPECT_EQ(head.tabTitle(1).trimmed().isEmpty(), false);
    NotificationCenter::defaultCenter().post(NFCK_ChangeToHoldListCode_Q, QVariant::fromValue(quickTabViewsProduct("A")));
    EXPECT_EQ(head.selIdx(), 0);
    EXPECT_TRUE(head.tabTitle(0).endsWith(QStringLiteral("(3)")));
}

// What the records head shows: the strip from the left edge to the collapse button, its two tabs at
// its left, whichever tab is selected and by day and by night.
TEST_F(QuickTabViews, RecordHeadStripRunsFromTheLeftEdgeToTheCollapseButton)
{
    auto& theme = DayNightThemeManager::sharedData();
    for (const bool day : {true, false}) {
        theme.changeTheme(day);
        for (const qint64 selected : {0, 1}) {
            SCOPED_TRACE(QStringLiteral("%1, tab %2").arg(day ? "day" : "night").arg(selected).toStdString());
            RecordHead_Q head;
            head.configFrame(QRectF(0, 0, 605, 24));
            head.configSelIdx(selected);
            const QImage image = head.grab().toImage();
            const QColor background = theme.White_MainBG();
            // Compares a whole pixel column but leaves out the top and bottom rows, so edge pixels
            // do not decide the result.
            auto columnIs = [&](int x, const QColor& color) {
                for (int y = 1; y < image.height() - 1; ++y)
                    if (image.pixelColor(x, y) != color) return false;
                return true;
            };
            // The strip behind the unselected tab.
            const QRectF other = head.tabRect(selected == 0 ? 1 : 0);
            EXPECT_TRUE(columnIs(int(other.left()) + 4, theme.Medium_BG2()));
            EXPECT_EQ(head.stripRect(), QRectF(0, 0, 605 - 55, 24));
            // Right of the second tab, up to the collapse button: the strip.
            for (int x = int(head.tabRect(1).right()) + 2; x < int(head.hideBtnRect().left()) - 3; x += 5)
                ASSERT_TRUE(columnIs(x, theme.Medium_BG2())) << "x " << x;
            // Under the collapse button: the head's background.
            EXPECT_EQ(image.pixelColor(int(head.hideBtnRect().left()) + 2, 2), background);
            if (selected == 0) TestSupport::saveScreenshot(&head, QStringLiteral("quick_records_head_%1").arg(day ? "day" : "night"));
        }
    }
    theme.changeTheme(true);
}

TEST_F(QuickTabViews, RecordHeadRedPointAndCollapse)
{
    RecordHead_Q head;
    head.configFrame(QRectF(0, 0, 605, 24));
    // The flag is set before the post because the notification carries no value of its own.
    QPublicData::sharedData().showRP_holdHistory_Q = true;
    NotificationCenter::defaultCenter().post(NFCK_ShowRP_holdHistory_Q);
    EXPECT_TRUE(head.redPointShown());
    // Opening the closed tab clears it; a shortening while it is open reloads the closed list.
    head.configSelIdx(1);
    EXPECT_FALSE(head.redPointShown());
    EXPECT_FALSE(QPublicData::sharedData().showRP_holdHistory_Q);
    // Recording starts after the tab switch, so the posts made by selecting the tab stay out of
    // the expected list.
    Posts posts({NFCK_ReloadDatas_CzHis_Q, NFCK_HideBottomView_Q, NFCK_ShowBottomView_Q});
    QPublicData::sharedData().showRP_holdHistory_Q = true;
    NotificationCenter::defaultCenter().post(NFCK_ShowRP_holdHistory_Q);
    // With the closed tab already open there is nothing to point at: the same flag and post now
    // lead to a reload, and the point stays off. The two collapse clicks that follow alternate
    // between hide and show.
    EXPECT_FALSE(head.redPointShown());
    head.hideAction();
    head.hideAction();
    EXPECT_EQ(posts.seen, (QStringList{NFCK_ReloadDatas_CzHis_Q, NFCK_HideBottomView_Q, NFCK_ShowBottomView_Q}));
}

TEST_F(QuickTabViews, RecordBoxCountAndSelectedTabStrip)
{
    RecordBox_Q box(QRectF(0, 0, 611, 192));
    EXPECT_EQ(box.recordHead()->geometry(), QRect(6, 6, 605, 24));
    NotificationCenter::defaultCenter().post(NFCK_ChangeNum_CZ_Q, 4);
    EXPECT_EQ(box.recordHead()->positionNum(), 4);
    // The rectangle is in the box's coordinates: the header's offset 6 plus the tab's 0 plus 1
    // gives x 7, and the two-unit tab of 220 less 1 gives width 219. The header ends at 30, so a
    // strip 2 high starts at 28.
    EXPECT_EQ(box.whiteViewRect(), QRectF(6 + 0 + 1, 28, 219, 2));
    box.hideHLine(true);
    EXPECT_TRUE(box.hLineHidden());
}

// ---------------------------------------------------------------- middle view

TEST_F(QuickTabViews, MiddleViewDividerStopsAtTheLeastHeightsAndFolds)
{
    MidView_Q mid(QRectF(0, 0, 900, 700));
    auto chartH = [&] { return mid.chartBox()->geometry().height(); };
    auto recordsH = [&] { return mid.recordBox()->geometry().height(); };
    EXPECT_EQ(recordsH(), 192);
    EXPECT_EQ(chartH(), 700 - 6 - 192 - 6);
    // The divider is clamped at both ends. At 100 the chart stops at its least height of 225; at
    // 690 the records box keeps its 192. 400 lies between the limits and is taken as it is, which
    // makes it the height to restore after folding.
    mid.moveDivider(100);
    EXPECT_EQ(chartH(), 225);
    mid.moveDivider(690);
    EXPECT_EQ(recordsH(), 192);
    mid.moveDivider(400);
    EXPECT_EQ(chartH(), 400);
    NotificationCenter::defaultCenter().post(NFCK_HideBottomView_Q);
    EXPECT_EQ(recordsH(), 36);
    EXPECT_TRUE(mid.recordBox()->hLineHidden());
    NotificationCenter::defaultCenter().post(NFCK_ShowBottomView_Q);
    EXPECT_EQ(chartH(), 400) << "the records box opens to its former height";
    QPublicData::sharedData().fullChartView = true;
    // Setting the flag directly posts nothing, so the layout is asked for by hand. The chart then
    // takes all of the height below the top margin, 700 - 6 = 694.
    mid.configSubsFrame();
    // The middle view itself is never shown, so isVisible would be false in any case; isVisibleTo
    // asks whether the box would show along with its parent.
    EXPECT_FALSE(mid.recordBox()->isVisibleTo(&mid));
    EXPECT_EQ(mid.chartBox()->geometry(), QRect(0, 6, 900, 694));
}

TEST_F(QuickTabViews, Pictures_ScreenshotsOfHeaderRowsAndRecordsHead)
{
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        QWidget host;
        host.resize(900, 300);
        // The two headers are stack objects with a parent, so they must be declared after the
        // host: they are destroyed first and detach themselves. The other way round the host would
        // delete them as its children. The rows are made with new and belong to the host.
        ChartHead_Q head;
        head.setParent(&host);
        head.configFrame(QRectF(0, 0, 900, ChartHead_Q::vh));
        QPublicData::sharedData().holdNums_Q = {{"EURUSD", 3}, {"GOLD", 12}};
        head.changeMO(quickTabViewsProduct("EURUSD", "0.0012"));
        RecordHead_Q rec;
        rec.setParent(&host);
        rec.configFrame(QRectF(6, 80, 605, 24));
        rec.changePositionNum(3);
        QPublicData::sharedData().showRP_holdHistory_Q = true;
        rec.nfc_ShowRP_holdHistory();
        const char* codes[] = {"EURUSD", "GOLD", "OIL"};
        QList<ProductCell_Q*> rows;
        auto* tip = new ProductCell_Q(QRectF(0, 120, 278, 33), &host);
        tip->configHeaderData();
        // OIL has no entry in holdNums_Q, so the three rows picture a plain count, a capped one
        // and no badge at all. GOLD also gets the negative margin.
        for (int i = 0; i < 3; ++i) {
            auto* row = new ProductCell_Q(QRectF(0, 153 + 48 * i, 278, 48), &host);
            row->bindData(quickTabViewsProduct(codes[i], i == 1 ? "-0.5" : "0.1"));
        }
        // Shown after the children exist, because a child added to a widget that is already
        // visible stays hidden until it is shown itself.
        host.show();
        TestSupport::saveScreenshot(&host, day ? "quick_head_rows_day" : "quick_head_rows_night");
    }
}

} // namespace
