// The Recommend tab's middle and right columns: editors' picks with their stars, sparklines and
// article window; the AI lists and market movements with their type strip and rows.
#include "support/NetFixture.h"
#include "support/PlacedTexts.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerStrategy.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Strategy.h"
#include "strategy/recommend/AIHeadView.h"
#include "strategy/recommend/MiniChartView.h"
#include "strategy/recommend/RMVCell.h"
#include "strategy/recommend/RMVStar.h"
#include "strategy/recommend/RMVWebWindow.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "strategy/recommend/RRVMO.h"
#include "strategy/recommend/RVCell_AI.h"
#include "strategy/recommend/RecommendLV.h"
#include "strategy/recommend/RecommendMV.h"
#include "strategy/recommend/RecommendRV.h"
#include "strategy/recommend/RecommendView.h"
#include "strategy/recommend/YDMO.h"
#include "ui/EmptyCell.h"
#include "ui/LTSubBase.h"
#include "ui/LTTableView.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"
#include "ui/WQLabel2.h"
#include "web/BaseWebView.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QSet>
#include <QImage>

#include <cmath>
#include <memory>

namespace {

// The middle column loads from kPicks. The right one starts on kMoves and turns to kAi once an AI
// type is chosen, so a test can hold or fail one list without touching the others.
const QString kPicks = QStringLiteral("api/strategy/editor/recommend/list");
const QString kAi = QStringLiteral("api/strategy/ai/list");
const QString kMoves = QStringLiteral("api/strategy/market/changes");

} // namespace

// ---------------------------------------------------------------- stars and sparkline

TEST(HeatStars, EachLevelFillsItsStarsAndOtherLevelsChangeNothing)
{
    // The image names depend on the theme, plain by day and with "B_" in front by night, so the
    // table below needs day set first.
    DayNightThemeManager::sharedData().changeTheme(true);
    struct StarCase { qint64 level; const char* a; const char* b; const char* c; };
    // From level 1 on, the filled stars are (level + 1) / 2: level 2 gives one and a half, level 4
    // two and a half, level 5 all three. Level 0 is the case with none.
    const StarCase cases[] = {{0, "TRL_Star0", "TRL_Star0", "TRL_Star0"},   {1, "TRL_Star1", "TRL_Star0", "TRL_Star0"},
                              {2, "TRL_Star1", "TRL_Star05", "TRL_Star0"},  {3, "TRL_Star1", "TRL_Star1", "TRL_Star0"},
                              {4, "TRL_Star1", "TRL_Star1", "TRL_Star05"},  {5, "TRL_Star1", "TRL_Star1", "TRL_Star1"}};
    RMVStar stars(QRectF(0, 0, 63, 15));
    EXPECT_EQ(stars.imageNames(), (QStringList{QString(), QString(), QString()}));
    // Level 6 comes before any valid level, so the names must still be empty. The -1 further down
    // comes after level 5, so its full stars must remain.
    stars.configNum(6);
    EXPECT_EQ(stars.imageNames(), (QStringList{QString(), QString(), QString()}));
    for (const StarCase& c : cases) {
        stars.configNum(c.level);
        EXPECT_EQ(stars.imageNames(), (QStringList{QLatin1String(c.a), QLatin1String(c.b), QLatin1String(c.c)})) << c.level;
    }
    stars.configNum(-1);
    EXPECT_EQ(stars.imageNames().first(), QStringLiteral("TRL_Star1"));
    DayNightThemeManager::sharedData().changeTheme(false);
    // The new prefix is checked after another configNum, the call that picks the names for the
    // current theme.
    stars.configNum(2);
    EXPECT_EQ(stars.imageNames(), (QStringList{QStringLiteral("B_TRL_Star1"), QStringLiteral("B_TRL_Star05"), QStringLiteral("B_TRL_Star0")}));
    DayNightThemeManager::sharedData().changeTheme(true);
}

TEST(Sparkline, PointsSitOnTheirSlotsAndTheRangeIsWidened)
{
    MiniChartView chart(QRectF(0, 0, 64, 27));
    chart.configDatas({100, 110});
    ASSERT_EQ(chart.points().size(), 2);
    // Each point sits in the middle of its slot: 64 / 2 = 32 per slot, so the centres are 16 and
    // 48. A single point has one slot of 64 and sits at 32.
    EXPECT_DOUBLE_EQ(chart.points()[0].x(), 16);
    EXPECT_DOUBLE_EQ(chart.points()[1].x(), 48);
    // A flat series lies 0.2 of the band from the top.
    chart.configDatas({QStringLiteral("1.25"), QStringLiteral("1.25"), QStringLiteral("1.25")});
    // Equal prices have no range of their own to scale by, so this rests on the widened one: 0.2 *
    // 27 = 5.4 from the top. The prices come as strings here and as numbers above, and both must
    // be read.
    for (const QPointF& p : chart.points()) EXPECT_NEAR(p.y(), 0.2 * 27, 1e-9);
    // All zero: a flat line at mid-band, no NaN anywhere.
    chart.configDatas({0, 0, 0, 0});
    // Zeros land at 13.5 and not at the 5.4 of other flat series. Whether the height is finite is
    // tested apart, so that a division by zero is named as such when it fails.
    for (const QPointF& p : chart.points()) {
        EXPECT_TRUE(std::isfinite(p.y()));
        EXPECT_DOUBLE_EQ(p.y(), 27 / 2.0);
    }
    // Non-numbers are skipped; an empty series keeps the last drawing.
    chart.configDatas({QStringLiteral("x"), 5, QVariant(), 7});
    // Only 5 and 7 count: text that is no number and an invalid QVariant take no slot, so the
    // points don't leave gaps for them.
    EXPECT_EQ(chart.points().size(), 2);
    chart.configDatas({});
    EXPECT_EQ(chart.points().size(), 2);
    chart.configDatas({42});
    ASSERT_EQ(chart.points().size(), 1);
    EXPECT_DOUBLE_EQ(chart.points()[0].x(), 32);
}

TEST(EditorPick, ThePriceLineTakesSignsAndColourFromTheRate)
{
    struct PriceCase { const char* mp; const char* line; bool green; };
    // Only a rate above zero gets the plus signs, and then both the margin and the rate get one.
    // For "0", "-0.3%" and "n/a" both stay as they came and the line is red, so a rate that can't
    // be read counts as not rising.
    const PriceCase cases[] = {{"0.26%", "1.2500   +0.01   +0.26%", true}, {"0", "1.2500   0.01   0", false}, {"-0.3%", "1.2500   0.01   -0.3%", false},
                               {"n/a", "1.2500   0.01   n/a", false}};
    const auto& theme = DayNightThemeManager::sharedData();
    // The row takes its width from this shared value, which is why 390 is set here and 390 - 24 is
    // used for the expected height below.
    LTPublicData::sharedData().TRMVW = 390;
    RMVCell cell(QRectF(0, 0, 390, 100));
    for (const PriceCase& c : cases) {
        auto mo = std::make_shared<RMVMO>();
        mo->sell = QStringLiteral("1.2500");
        mo->margin = QStringLiteral("0.01");
        mo->mp = QString::fromUtf8(c.mp);
        mo->title = QStringLiteral("A pick");
        EXPECT_EQ(mo->price_fmt(), QString::fromUtf8(c.line));
        cell.bindData(std::any(mo));
        EXPECT_EQ(cell.priceLab->textColor(), c.green ? theme.Green_Title() : theme.Red_Title()) << c.mp;
    }
    // The row: the title's height at the column width less 24, + 12, + 88.
    const QString title = QStringLiteral("A long title that needs more than one line at this width to be shown in full, so it wraps");
    // The title is measured with the same helper and font size as a row would use, so the test
    // pins the sums around the text and doesn't depend on the metrics of the installed font.
    const double h = std::ceil(NSString_LTABStr::lt_boundingH(title, 390 - 24, NSFont_LT::lt_autoFont(16)));
    auto mo = std::make_shared<RMVMO>();
    mo->title = title;
    EXPECT_DOUBLE_EQ(RMVCell::cellH(mo), h + 100);
}

// ---------------------------------------------------------------- the columns against the broker

namespace {

class RecommendColumns : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.strategy().labelledRows = true;  // rows that name their category and place
        logIn(QStringLiteral("u-rec-1"));
    }
    void TearDown() override
    {
        // The article window is held statically and belongs to neither column, so it would stay
        // open into the next test. The columns go next, before logOut, so that the logout finds
        // none of them alive, and the base fixture goes last.
        RMVWebWindow::shutWindow();
        middle.reset();
        right.reset();
        logOut();
        NetTest::TearDown();
    }
    // Making and showing the column starts its first load, so a test that needs other data from
    // the broker, or wants the request held, must arrange that before calling this.
    void makeMiddle()
    {
        middle = std::make_unique<RecommendMV>();
        middle->resize(390, 700);
        middle->show();
    }
    void makeRight()
    {
        right = std::make_unique<RecommendRV>();
        right->resize(390, 700);
        right->show();
    }
    int requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // Waits for the row count and for the request's end together. If both already hold it returns
    // at once, so after a reload that gives the same count the request must be awaited separately.
    bool middleSettled(int rows)
    {
        return TestSupport::waitUntil([&] { return middle->list().size() == rows && !middle->requestInFlight(); });
    }
    bool rightSettled(int rows)
    {
        return TestSupport::waitUntil([&] { return right->list().size() == rows && !right->requestInFlight(); });
    }
    // The list holds std::any. The pointer form of any_cast gives null for a row of another type,
    // such as a movement, instead of throwing, and the name is then empty. The row must exist in
    // the list.
    QString aiName(int row) const
    {
        const auto* mo = std::any_cast<RRVMO::Ptr>(&right->list().at(row));
        return mo ? (*mo)->name : QString();
    }

    std::unique_ptr<RecommendMV> middle;
    std::unique_ptr<RecommendRV> right;
};

} // namespace

TEST_F(RecommendColumns, EditorPicksPageByTwentyAndAFullPageShowsTheMoreRow)
{
    makeMiddle();
    ASSERT_TRUE(middleSettled(20));
    // A full page of 20 is taken as a sign that more may follow. The next page brings only 10,
    // which ends the paging.
    EXPECT_TRUE(middle->hasMore());
    LTTableView* table = middle->tableView;
    // Row 20 is the one after the last pick: 69 high while it offers more, and a 12-high margin
    // once the list is complete, as row 30 shows below.
    EXPECT_DOUBLE_EQ(table->rectOfRow(20).height(), 69);
    EXPECT_DOUBLE_EQ(table->rectOfRow(0).height(), RMVCell::cellH(middle->list().first()));
    middle->loadMore();
    ASSERT_TRUE(middleSettled(30));
    EXPECT_FALSE(middle->hasMore());
    EXPECT_DOUBLE_EQ(table->rectOfRow(30).height(), 12);
    // Showing again replaces everything by page 1.
    middle->showView(true);
    // Until the new request arrives the last one on record is page 2, so this proves that showing
    // the column asked for page 1 again.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return lastParams(peer, kPicks).value(u"page").toInt() == 1; }));
    ASSERT_TRUE(middleSettled(20));
    TestSupport::saveScreenshot(middle.get(), QStringLiteral("strategy-editor-picks"));
}

// Every product's sparkline, as the column draws it from the broker's recent prices, rises and falls
// over a good part of its height, large prices (gold, bitcoin) as much as small ones.
TEST_F(RecommendColumns, EachProductsSparklineSpansAHeight)
{
    makeMiddle();
    // Twenty rows don't fit into 700, and a row out of sight may have no view to grab. The extra
    // height brings enough of them on screen to meet every product.
    middle->resize(390, 2600);
    ASSERT_TRUE(middleSettled(20));
    middle->tableView->reloadData();
    QCoreApplication::processEvents();
    QSet<QString> seen;
    for (int row = 0; row < int(middle->list().size()); ++row) {
        auto* cell = qobject_cast<RMVCell*>(middle->tableView->rowViewAtRow(row));
        if (!cell || !cell->mo() || seen.contains(cell->mo()->productCode)) continue;
        const QString code = cell->mo()->productCode;
        seen.insert(code);
        const QImage shot = cell->chartView->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The rows the line itself (not the pale area under it) is drawn in.
        int top = shot.height(), bottom = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // The line is opaque and strongly blue. The paler fill under it has more red or
                // less alpha, and counting it would stretch the span down to the bottom of the
                // chart.
                if (c.alpha() > 200 && c.red() < 130 && c.blue() > 200) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        EXPECT_GE(bottom - top, shot.height() / 3) << code.toStdString() << ": the line spans rows " << top << " to " << bottom;
        if (code == QLatin1String("XAUUSD")) TestSupport::saveScreenshot(middle.get(), QStringLiteral("strategy-editor-picks-sparklines"));
    }
    // The loop skips rows without a view, so it could pass having looked at nothing. These three
    // must have been among the charts measured.
    for (const char* code : {"EURUSD", "XAUUSD", "BTCUSD"}) EXPECT_TRUE(seen.contains(QLatin1String(code))) << code;
}

TEST_F(RecommendColumns, AFailedPageMovesNoCounterAndPageOneSupersedesMore)
{
    makeMiddle();
    ASSERT_TRUE(middleSettled(20));
    peer.strategy().failing.insert(kPicks);
    middle->loadMore();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !middle->requestInFlight(); }));
    // The counter still stands at 1 after the failure, so the next loadMore asks for page 2 again,
    // as the held request below confirms.
    EXPECT_EQ(middle->pageNo(), 1);
    peer.strategy().failing.clear();
    peer.api().holdPath(kPicks, true);
    middle->loadMore();
    middle->loadMore();
    middle->loadDatas();
    // Three calls give two requests: the second loadMore is dropped while the first is under way,
    // but loadDatas goes ahead regardless.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    // The last request but one is the page 2 of loadMore, and the last is the page 1 that takes
    // its place.
    EXPECT_EQ(peer.api().requestsTo(kPicks).at(peer.api().requestsTo(kPicks).size() - 2).params.value(u"page").toInt(), 2);
    peer.api().holdPath(kPicks, false);
    // Page 1 is answered first and the outdated page 2 afterwards. If that late reply were taken,
    // its rows would be appended and the page number would become 2.
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(300);
    ASSERT_TRUE(middleSettled(20));
    EXPECT_EQ(middle->pageNo(), 1);
}

// The pointer over a pick tints the row behind its texts, in both themes: the name, price, title and
// sparkline keep their own colours (nothing is laid over them), and a click anywhere on the row,
// the sparkline included, still reaches the row's button.
TEST(EditorPick, HoverTintsBehindTheTextsAndTheWholeRowStaysClickable)
{
    auto& theme = DayNightThemeManager::sharedData();
    const bool wasDay = theme.isDay();
    // The shared width decides the row's height through cellH, so it must match the 390 the cell
    // is made with.
    LTPublicData::sharedData().TRMVW = 390;
    // The strongest ink of a label's area: the text's own colour, whatever the background.
    auto ink = [](const QImage& img, const QRect& r, const QColor& text) {
        // Starts above any possible distance, which is at most 3 * 255 = 765. The result is the
        // distance of the closest pixel: for text (200, 30, 30) a pixel (190, 40, 35) gives 10 +
        // 10 + 5 = 25, just over the limit of 24.
        int best = 1 << 30;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                best = std::min(best, std::abs(c.red() - text.red()) + std::abs(c.green() - text.green()) + std::abs(c.blue() - text.blue()));
            }
        return best;
    };
    for (bool day : {false, true}) {
        // The theme changes before the cell is made, so the cell takes its colours from the right
        // one at once.
        theme.changeTheme(day);
        RMVCell cell(QRectF(0, 0, 390, 100));
        auto mo = std::make_shared<RMVMO>();
        mo->productName = QStringLiteral("USDJPY");
        mo->sell = QStringLiteral("152.289");
        mo->margin = QStringLiteral("0.414");
        mo->mp = QStringLiteral("0.27%");
        mo->title = QStringLiteral("Pick 5: USDJPY looks strong");
        mo->lastPrices = {1, 3, 2, 4, 3, 5};
        cell.bindData(std::any(mo));
        cell.resize(390, int(RMVCell::cellH(mo)));
        cell.show();
        const QImage before = cell.grab().toImage();
        // The event is made by hand and sent to the cell itself, so the hover doesn't depend on
        // where the real pointer is.
        QEnterEvent enter(QPointF(100, 40), QPointF(100, 40), QPointF(100, 40));
        QCoreApplication::sendEvent(&cell, &enter);
        const QImage hovered = cell.grab().toImage();
        TestSupport::saveScreenshot(&cell, day ? QStringLiteral("editor-pick-hover-day") : QStringLiteral("editor-pick-hover-night"));
        for (WQLabel* lab : {cell.nameLab, cell.priceLab, cell.titLab}) {
            // A label may reach past the row, and reading pixels outside the grabbed image is
            // invalid, so its area is cut to the row first.
            const QRect r = lab->geometry() & cell.rect();
            const QColor text = lab->textColor();
            // The row without the pointer is the control: it shows that the text colour can be
            // found at all under this limit, so a failure of the next line is due to the hover.
            EXPECT_LE(ink(before, r, text), 24) << (day ? "day " : "night ") << lab->text().toStdString();
            EXPECT_LE(ink(hovered, r, text), 24) << (day ? "day " : "night ") << lab->text().toStdString() << " fades under the hover";
        }
        const QPoint corner(2, 2);
        // The corner at (2, 2) holds no text. It must change colour, or unfaded texts would only
        // mean that no hover took place.
        EXPECT_NE(hovered.pixelColor(corner), before.pixelColor(corner)) << "the row takes no hover colour";
        for (QWidget* w : {static_cast<QWidget*>(cell.nameLab), static_cast<QWidget*>(cell.titLab), static_cast<QWidget*>(cell.chartView)})
            EXPECT_EQ(cell.childAt(w->geometry().center()), cell.bgBtn) << "a click on " << w->metaObject()->className() << " misses the row";
    }
    theme.changeTheme(wasDay);
}

// In a narrow column the sparkline keeps off the price line: no pixel of the price's colour lies
// under the sparkline, nor does the sparkline reach over the stars.
TEST(EditorPick, NarrowRowKeepsTheSparklineOffThePrice)
{
    const auto& theme = DayNightThemeManager::sharedData();
    for (int w : {390, 260, 236}) {
        SCOPED_TRACE(w);
        // Set anew for each width, because the height from cellH below wraps the title at this
        // value and not at the cell's own width.
        LTPublicData::sharedData().TRMVW = w;
        RMVCell cell(QRectF(0, 0, w, 100));
        auto mo = std::make_shared<RMVMO>();
        mo->productName = QStringLiteral("BTCUSD");
        mo->sell = QStringLiteral("65301.27");
        mo->margin = QStringLiteral("-344.48");
        // A negative rate makes the price line red, which is the colour searched for under the
        // sparkline. This longer price also makes the line wide enough to be a real test at 236.
        mo->mp = QStringLiteral("-0.52%");
        mo->heatLevel = 2;
        mo->title = QStringLiteral("Tipp 3: BTCUSD wirkt schwach");
        mo->lastPrices = {5, 3, 4, 2, 6, 3};
        cell.bindData(std::any(mo));
        cell.resize(w, int(RMVCell::cellH(mo)));
        cell.show();
        const QImage shot = cell.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        TestSupport::saveScreenshot(&cell, QStringLiteral("editor-pick-narrow-%1").arg(w));
        const QColor red = theme.Red_Title();
        const QRect chart = cell.chartView->geometry();
        int under = 0;
        for (int y = chart.top(); y <= chart.bottom(); ++y)
            for (int x = chart.left(); x <= chart.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Smoothed edges differ a little from the pure red, so pixels within a summed
                // distance of 60 count as price ink too.
                if (std::abs(c.red() - red.red()) + std::abs(c.green() - red.green()) + std::abs(c.blue() - red.blue()) < 60) ++under;
            }
        EXPECT_EQ(under, 0) << "the price is drawn under the sparkline";
        // The label may be wider than its text, so the right edge is worked out from the text's
        // measured width. Comparing the whole label could report an overlap where nothing is
        // drawn.
        const int priceRight = cell.priceLab->x() + cell.priceLab->fontMetrics().horizontalAdvance(cell.priceLab->text());
        EXPECT_FALSE(chart.intersects(QRect(cell.priceLab->x(), cell.priceLab->y(), priceRight - cell.priceLab->x(), cell.priceLab->height())));
        EXPECT_FALSE(chart.intersects(cell.starView->geometry()));
        // An empty or hidden chart would pass every overlap check above, so the chart must still
        // have a width and be visible in the narrowest row.
        EXPECT_GT(chart.width(), 0);
        EXPECT_TRUE(cell.chartView->isVisibleTo(&cell));
    }
}

TEST_F(RecommendColumns, TwoRowClicksOpenOneArticleWindowWithTheSecondPick)
{
    makeMiddle();
    ASSERT_TRUE(middleSettled(20));
    // Rebuilds the rows so that both have views to click. Each is checked before use, as the cast
    // gives null for a missing row.
    middle->tableView->reloadData();
    auto* first = qobject_cast<RMVCell*>(middle->tableView->rowViewAtRow(0));
    auto* second = qobject_cast<RMVCell*>(middle->tableView->rowViewAtRow(1));
    ASSERT_TRUE(first && second);
    first->bgBtn->click();
    RMVWebWindow* w = RMVWebWindow::shownWindow();
    ASSERT_TRUE(w);
    // A tooltip shown over the window goes when it shows again, and at a language change.
    NSView_SaveImg::showMouseTip(QStringLiteral("tip"), QPointF(20, 20));
    // The tip must exist at this point, or finding none after the second click would prove
    // nothing. The same holds for the two tips shown later.
    ASSERT_NE(NSView_SaveImg::getCurMouseLab(), nullptr);
    second->bgBtn->click();
    EXPECT_EQ(NSView_SaveImg::getCurMouseLab(), nullptr);
    NSView_SaveImg::showMouseTip(QStringLiteral("tip"), QPointF(20, 20));
    ASSERT_NE(NSView_SaveImg::getCurMouseLab(), nullptr);
    w->changeLanguage();
    EXPECT_EQ(NSView_SaveImg::getCurMouseLab(), nullptr);
    // The second click must reuse the open window and only change its article, so the pointer
    // stays the same while the pick and its link are now those of the second row.
    EXPECT_EQ(RMVWebWindow::shownWindow(), w);
    EXPECT_EQ(w->mo(), second->mo());
    EXPECT_EQ(w->aUrl(), second->mo()->link);
    EXPECT_TRUE(w->codeLab->attributedStringValue().has_value());
    TestSupport::saveScreenshot(w, QStringLiteral("strategy-article-window"));
    TrackManager::clearTrackedEvents();
    // The QPointer turns null when the window is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<RMVWebWindow> gone(w);
    NSView_SaveImg::showMouseTip(QStringLiteral("tip"), QPointF(20, 20));
    ASSERT_NE(NSView_SaveImg::getCurMouseLab(), nullptr);
    RMVWebWindow::shutWindow();
    EXPECT_EQ(NSView_SaveImg::getCurMouseLab(), nullptr);
    EXPECT_EQ(TrackManager::trackedEvents(), QStringList{QStringLiteral("26_1_7")});
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        // A deferred delete isn't carried out by merely processing events at this loop level, so
        // such events are sent explicitly until the window is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return gone.isNull();
    }));
}

TEST_F(RecommendColumns, MovementsAlwaysSendZeroTimesAndPageBy20)
{
    makeRight();
    ASSERT_TRUE(rightSettled(20));
    EXPECT_TRUE(right->hasMore());
    const QJsonObject params = lastParams(peer, kMoves);
    EXPECT_EQ(params.value(u"page").toInt(), 1);
    EXPECT_EQ(params.value(u"lastUpdateTime").toDouble(), 0);
    EXPECT_EQ(params.value(u"pageLastTime").toDouble(), 0);
    EXPECT_TRUE(right->timerRunning());
    right->loadMore();
    ASSERT_TRUE(rightSettled(40));
    right->loadMore();
    // The broker has 45 movements, so the pages bring 20, 20 and 5, and the short third page ends
    // the paging.
    ASSERT_TRUE(rightSettled(45));
    EXPECT_FALSE(right->hasMore());
    EXPECT_EQ(lastParams(peer, kMoves).value(u"page").toInt(), 3);
    EXPECT_EQ(lastParams(peer, kMoves).value(u"lastUpdateTime").toDouble(), 0);
    TestSupport::saveScreenshot(right.get(), QStringLiteral("strategy-movements"));
    // The refresh asks for page 1 and replaces the list, so no page stands twice.
    right->refreshTick();
    // The tick is called directly instead of waiting for the timer. The fall from 45 rows to 20
    // makes the end of the reload plain, and a refresh that appended would never reach 20.
    ASSERT_TRUE(rightSettled(20));
    EXPECT_EQ(lastParams(peer, kMoves).value(u"page").toInt(), 1);
    EXPECT_EQ(right->pageNo(), 1);
}

// Each market movement on screen is named a rise or a fall by the sign of its value.
TEST_F(RecommendColumns, MovementsAreNamedByTheSignOfTheirValue)
{
    makeRight();
    ASSERT_TRUE(rightSettled(20));
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(right.get(), QStringLiteral("strategy-movement-names"));
    const auto [first, last] = right->tableView->visibleRows();
    int rises = 0, falls = 0;
    // Only rows on screen are sure to have a view, and the table has a further row after the last
    // movement, so the loop stops at the end of the list as well.
    for (int row = first; row <= last && row < right->list().size(); ++row) {
        auto* cell = dynamic_cast<RVCell_AI*>(right->tableView->rowViewAtRow(row));
        ASSERT_TRUE(cell) << row;
        const QStringList shown = ShownTexts::within(cell);
        // The value is recognised by its percent sign and not by its place in the row, so the
        // check goes by what a reader sees.
        const auto value = std::find_if(shown.begin(), shown.end(), [](const QString& t) { return t.endsWith(u'%'); });
        ASSERT_NE(value, shown.end()) << row << ": " << shown.join(u'|').toStdString();
        const bool fall = value->startsWith(u'-');
        (fall ? falls : rises) += 1;
        EXPECT_TRUE(shown.contains(fall ? QStringLiteral("Fast fall") : QStringLiteral("Fast rise")))
            << row << ": " << shown.join(u'|').toStdString();
    }
    // Both kinds must have been on screen, or one of the two names would go unchecked.
    EXPECT_GT(rises, 0);
    EXPECT_GT(falls, 0);
}

TEST_F(RecommendColumns, TypeButtonsSendTheirEventsAndTypeEmptiesTheListAtOnce)
{
    makeRight();
    ASSERT_TRUE(rightSettled(20));
    TrackManager::clearTrackedEvents();
    // The reply is held so that the moment between the click and the new rows can be looked at.
    peer.api().holdPath(kAi, true);
    right->aiHeadView->getItem(2)->click();
    EXPECT_EQ(right->typ(), 2u);
    // The old rows must go with the click itself. Left until the reply, movements would stand
    // under the title of an AI list. The single row counted next is the empty one.
    EXPECT_TRUE(right->list().isEmpty());
    EXPECT_EQ(right->tableView->numberOfRowsCached(), 1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    EXPECT_EQ(peer.api().requestsTo(kAi).last().params.value(u"subType").toInt(), 2);
    // AI lists come whole and take no page number, so the 8 rows are everything, and row 8 is only
    // the 12-high margin.
    EXPECT_FALSE(peer.api().requestsTo(kAi).last().params.contains(u"page"));
    peer.api().holdPath(kAi, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(rightSettled(8));
    EXPECT_TRUE(aiName(0).startsWith(u"AI2 "));
    EXPECT_DOUBLE_EQ(right->tableView->rectOfRow(8).height(), 12);
    for (int i = 0; i < 5; ++i) right->aiHeadView->getItem(i)->click();
    right->aiHeadView->pageLeftAction();
    right->aiHeadView->pageRightAction();
    // The first click, on item 2, sent 28_1_12. The loop over all five items adds 28_1_10 to
    // 28_1_14, and the two arrows add 15 and 16.
    QStringList expected{QStringLiteral("28_1_12")};
    for (int i = 10; i <= 14; ++i) expected << QStringLiteral("28_1_%1").arg(i);
    expected << QStringLiteral("28_1_15") << QStringLiteral("28_1_16");
    EXPECT_EQ(TrackManager::trackedEvents(), expected);
    // The left arrow on page 0 has nowhere to go and the right one then moves to page 1, which is
    // the last, as the arrow's image shows.
    EXPECT_EQ(right->aiHeadView->currentPage(), 1);
    EXPECT_EQ(right->aiHeadView->rightImageName(), QStringLiteral("TRL_R0"));
    // The strip slides to the page rather than jumping there.
    const double page = right->aiHeadView->scView->width();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return std::abs(right->aiHeadView->contentOffset() - page) < 1; }));
}

// In every AI list the bid stands under "Sell" and the ask under "Buy", as in the product list.
TEST_F(RecommendColumns, EachAiListsPriceTitlesStandOverTheirOwnPrices)
{
    makeRight();
    ASSERT_TRUE(rightSettled(20));
    // Type 0 is left out because movements have no bid and ask.
    for (int type : {1, 2, 3, 4}) {
        SCOPED_TRACE(type);
        right->aiHeadView->getItem(type)->click();
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            // The type changes at the click while the rows come later. Since the click empties the
            // list, any rows present once the request has ended belong to the new type.
            return right->typ() == quint64(type) && !right->list().isEmpty() && !right->requestInFlight();
        }));
        QCoreApplication::processEvents();
        ASSERT_TRUE(right->tipCell);
        EXPECT_EQ(right->tipCell->labs[2]->text(), QStringLiteral("Sell"));
        EXPECT_EQ(right->tipCell->labs[3]->text(), QStringLiteral("Buy"));
        const auto* mo = std::any_cast<RRVMO::Ptr>(&right->list().at(0));
        ASSERT_TRUE(mo && *mo);
        // The two prices must differ in the known direction, or cells holding them the wrong way
        // round could still match the comparisons below.
        EXPECT_LT((*mo)->sell.toDouble(), (*mo)->buy.toDouble()) << "the broker's bid is below its ask";
        auto* cell = dynamic_cast<RVCell_AI*>(right->tableView->rowViewAtRow(0));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->labs[2]->text(), (*mo)->sell);
        EXPECT_EQ(cell->labs[3]->text(), (*mo)->buy);
    }
    TestSupport::saveScreenshot(right.get(), QStringLiteral("strategy-ai-price-titles"));
}

TEST_F(RecommendColumns, RepliesOutOfOrderNeverPutOneTypesRowsUnderAnother)
{
    makeRight();
    ASSERT_TRUE(rightSettled(20));
    peer.api().holdPath(kAi, true);
    // Two types are chosen in quick succession with both replies held: index 0 is for type 1 and
    // index 1 for type 3, the one on show.
    right->selIdx_aiHeadView(1);
    right->selIdx_aiHeadView(3);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    peer.api().holdPath(kAi, false);
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(rightSettled(8));
    // The reply for type 1 arrives after type 3's rows are in place and must be ignored. Had it
    // been taken, the names would start with "AI1 ".
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(300);
    for (int i = 0; i < right->list().size(); ++i) EXPECT_TRUE(aiName(i).startsWith(u"AI3 ")) << aiName(i).toStdString();
}

// A streak of one day names its unit in the singular, in the badge and in its tooltip, whichever
// way the price went; longer streaks keep the plural.
TEST(AiStreakBadge, OneDayTakesTheSingular)
{
    struct DayCase { const char* lang; const char* days; const char* badge; const char* tip; };
    const DayCase cases[] = {{"de-DE", "1", " 1 Tag", "1 Tag in Folge gestiegen"},
                             {"de-DE", "-1", " 1 Tag", "1 Tag in Folge gefallen"},
                             {"de-DE", "2", " 2 Tage", "2 Tage in Folge gestiegen"},
                             {"en-US", "1", " 1 day", "Up 1 day in a row"},
                             {"en-US", "-3", " 3 days", "Down 3 days in a row"}};
    const QString before = WQLanguage::curLanguage();
    RVCell_AI cell(QRectF(0, 0, 390, 30));
    // The streak badge belongs to type 4, and the type has to be set before a row is bound.
    cell.setTyp(4);
    for (const DayCase& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.days);
        WQLanguage::setLanguage(QString::fromUtf8(c.lang));
        auto mo = std::make_shared<RRVMO>();
        mo->contract = QStringLiteral("EURUSD");
        mo->name = QStringLiteral("Euro");
        mo->mp = QStringLiteral("0.5");
        mo->upsDownsDay = QString::fromUtf8(c.days);
        cell.bindData(std::any(mo));
        // This call fills in the badge and its tooltip, and lab4() may be null before it. The sign
        // of the day count goes into the words: "-3" shows as " 3 days" with "Down" in the
        // tooltip.
        cell.configUpDownToltipBtn();
        ASSERT_TRUE(cell.lab4());
        EXPECT_EQ(cell.lab4()->title(), QString::fromUtf8(c.badge));
        EXPECT_EQ(cell.lab4()->tolTip, QString::fromUtf8(c.tip));
    }
    WQLanguage::setLanguage(before);
}

TEST_F(RecommendColumns, AiRowsTakeTheirColoursAndTheStreakBadge)
{
    struct AiCase { quint64 typ; const char* mp; const char* days; const char* shown; bool green; const char* badge; };
    // The rate and the streak are independent: a rate of 0.5 with -2 days is a green value beside
    // a falling badge, and -1 with 5 days the reverse. Types 1 and 2 have day counts too but must
    // show no badge.
    const AiCase cases[] = {{1, "1.25", "3", "+1.25", true, ""}, {2, "-0.4", "1", "-0.4", false, ""}, {4, "0.5", "-2", "+0.5", true, "DL_Down"},
                            {4, "-1", "5", "-1", false, "DL_Up"}};
    const auto& theme = DayNightThemeManager::sharedData();
    RVCell_AI cell(QRectF(0, 0, 390, 30));
    for (const AiCase& c : cases) {
        SCOPED_TRACE(c.mp);
        auto mo = std::make_shared<RRVMO>();
        mo->contract = QStringLiteral("EURUSD");
        mo->name = QStringLiteral("Euro");
        mo->mp = QString::fromUtf8(c.mp);
        mo->upsDownsDay = QString::fromUtf8(c.days);
        mo->sell = QStringLiteral("1.08");
        cell.setTyp(c.typ);
        cell.bindData(std::any(mo));
        cell.configUpDownToltipBtn();
        EXPECT_EQ(cell.labs[1]->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(cell.labs[1]->textColor(), c.green ? theme.Green_Title() : theme.Red_Title());
        EXPECT_EQ(cell.labs[2]->textColor(), c.green ? theme.Green_Title() : theme.Red_Title());
        if (*c.badge) {
            ASSERT_TRUE(cell.lab4());
            EXPECT_TRUE(cell.lab4()->isVisibleTo(&cell));
            EXPECT_EQ(cell.lab4()->property("badgeImage").toString(), QLatin1String(c.badge));
            EXPECT_FALSE(cell.lab4()->title().contains(u'-'));
            EXPECT_FALSE(cell.lab4()->tolTip.contains(u'-'));
            EXPECT_EQ(cell.lab4()->contentTintColor(), QString::fromUtf8(c.badge) == u"DL_Up" ? theme.Green_Title() : theme.Red_Title());
        } else if (cell.lab4()) {
            // For a type without a badge, lab4() may be missing or merely hidden, and both are
            // accepted.
            EXPECT_FALSE(cell.lab4()->isVisibleTo(&cell));
        }
    }
    // A movement: a minus anywhere in the value colours it as a fall.
    auto yd = std::make_shared<YDMO>();
    yd->productCode = QStringLiteral("XAUUSD");
    yd->changeValue = QStringLiteral("-0.4%");
    yd->changeTime = QStringLiteral("1765000000000");
    // The same cell changes from AI rows to movements. The type must be set before binding, as it
    // decides how the std::any is read and what each label holds: time, code and value here, where
    // AI rows have the rate in labs[1].
    cell.setTyp(0);
    cell.bindData(std::any(yd));
    EXPECT_EQ(cell.labs[2]->textColor(), theme.Red_Title());
    EXPECT_EQ(cell.labs[1]->text(), QStringLiteral("XAUUSD"));
    EXPECT_EQ(cell.labs[0]->text(), yd->changeTime_fmt());
    EXPECT_EQ(yd->changeTime_fmt().size(), 11);
}

// Long movement names (German, French) in a column as narrow as at 1280 points: every text is drawn
// inside its row, wrapped in its cell where it needs to, never past the row's right edge.
TEST(MovementRow, EveryTextIsDrawnInsideTheRow)
{
    const char* const names[] = {"Schneller Anstieg", "Schneller R\u00fcckgang", "Hausse rapide", "T\u0103ng nhanh"};
    for (double w : {330.0, 383.0, 520.0}) {
        RVCell_AI cell(QRectF(0, 0, w, 30));
        cell.setTyp(0);
        cell.show();
        for (const char* n : names) {
            auto yd = std::make_shared<YDMO>();
            yd->productCode = QStringLiteral("EURUSD");
            yd->changeValue = QStringLiteral("+0.10%");
            yd->changeTime = QStringLiteral("1765000000000");
            yd->changeName = QString::fromUtf8(n);
            cell.bindData(std::any(yd));
            QCoreApplication::processEvents();
            // Rendering into this device records each text with its box instead of painting
            // pixels, so the check covers where the text really goes and not just the labels'
            // geometry.
            PlacedTextDevice device(cell.size());
            cell.render(&device);
            QString drawn;
            for (const auto& t : device.engine.placed) {
                drawn += t.text;
                EXPECT_GE(t.box.left(), -0.5) << w << ' ' << n;
                EXPECT_LE(t.box.right(), w + 0.5) << w << " \"" << t.text.toStdString() << "\" ends at " << t.box.right();
            }
            // The pieces are joined in the order they are drawn: time, code, value, name. Equality
            // without spaces shows that nothing was cut, left out or drawn twice, while a name may
            // still wrap.
            const QString all = cell.labs[0]->text() + yd->productCode + yd->changeValue + yd->changeName;
            EXPECT_EQ(drawn.remove(u' '), QString(all).remove(u' ')) << w << ' ' << n;
            if (w == 383.0 && n == names[0]) TestSupport::saveScreenshot(&cell, QStringLiteral("movement_row_narrow"));
        }
    }
}

TEST_F(RecommendColumns, AClickChoosesTheRowOfItsTypeAndADoubleClickOpensTheProduct)
{
    RVCell_AI cell(QRectF(0, 0, 390, 30));
    auto mo = std::make_shared<RRVMO>();
    mo->contract = QStringLiteral("GBPUSD");
    cell.setTyp(2);
    cell.bindData(std::any(mo));
    QStringList opened;
    int reloads = 0;
    // Declared after the counters its observers write to, so it is destroyed before them and no
    // callback tied to it can outlive what it captured.
    QObject owner;
    NotificationCenter::defaultCenter().addObserver(&owner, NFCK_CL_SelCode, [&](const Notification& n) { opened << n.object.toString(); });
    NotificationCenter::defaultCenter().addObserver(&owner, NFCK_CL_ReloadTableRight, [&](const Notification&) { ++reloads; });
    const QPointF at(20, 15);
    QMouseEvent press(QEvent::MouseButtonPress, at, cell.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&cell, &press);
    // The chosen code is kept per type in shared data, not in the cell, which is how the other
    // rows can learn of it when the reload notice makes them redraw.
    EXPECT_EQ(LTPublicData::sharedData().getCodeWithAIType(2), QStringLiteral("GBPUSD"));
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(cell.boxColor(), RVCell_AI::selBgColor());
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, cell.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&cell, &twice);
    EXPECT_EQ(opened, QStringList{QStringLiteral("GBPUSD")});
    // A movement row is chosen by its position.
    auto yd = std::make_shared<YDMO>();
    yd->productCode = QStringLiteral("XAUUSD");
    cell.setTyp(0);
    cell.setIdx(4);
    cell.bindData(std::any(yd));
    QCoreApplication::sendEvent(&cell, &press);
    // The product is XAUUSD, yet the stored choice is built from the index given to setIdx, here
    // 4.
    EXPECT_EQ(LTPublicData::sharedData().getCodeWithAIType(0), QStringLiteral("codeIdx_4"));
}

TEST_F(RecommendColumns, EachEmptyListShowsOneEmptyRowAsTallAsTheList)
{
    peer.strategy().sections = QJsonArray{};
    // The replies are held for the whole test, so the middle and right columns stay empty. The
    // left column gets its emptiness from the cleared sections.
    for (const QString& path : {kPicks, kMoves, kAi}) peer.api().holdPath(path, true);
    RecommendLV left;
    left.resize(390, 700);
    left.show();
    makeMiddle();
    makeRight();
    struct ListCase { const char* column; LTTableView* table; };
    const ListCase cases[] = {{"left", left.tableView}, {"middle", middle->tableView}, {"right", right->tableView}};
    for (const ListCase& c : cases) {
        c.table->reloadData();
        ASSERT_EQ(c.table->numberOfRowsCached(), 1) << c.column;
        // Without a real height the next comparison could hold for a list that was never laid out,
        // with both sides near zero.
        EXPECT_GT(c.table->viewport()->height(), 100) << c.column;
        EXPECT_DOUBLE_EQ(c.table->rectOfRow(0).height(), c.table->viewport()->height()) << c.column;
        EXPECT_TRUE(qobject_cast<EmptyCell*>(c.table->rowViewAtRow(0))) << c.column;
    }
}

TEST_F(RecommendColumns, TheTabLaysOutThreeEqualColumns)
{
    peer.strategy().sections = QJsonArray{};
    RecommendView tab(QRectF(0, 0, 1266, 700));
    tab.show();
    tab.resize(1266, 700);
    // Four gaps of 12, two outside and two between, leave 1266 - 48 = 1218, or 406 for each
    // column. They start at 12, 430 and 848, and 848 + 406 + 12 is 1266 again.
    const double w = (1266 - 48) / 3.0;
    EXPECT_NEAR(tab.lv->geometry().x(), 12, 1);
    EXPECT_NEAR(tab.mv->geometry().x(), 12 + w + 12, 1);
    EXPECT_NEAR(tab.rv->geometry().x(), 12 + 2 * (w + 12), 1);
    for (QWidget* c : {static_cast<QWidget*>(tab.lv), static_cast<QWidget*>(tab.mv), static_cast<QWidget*>(tab.rv)}) {
        EXPECT_NEAR(c->width(), w, 1);
        EXPECT_EQ(c->height(), 700 - 24);
    }
}
