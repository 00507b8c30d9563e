// The expert-analysis tab against the simulated broker (the list, its pages and the right pane, the
// banners and their links) and the banner carousel.
#include "support/CaseNames.h"
#include "support/NetFixture.h"
#include "support/PixelContrast.h"
#include "support/TestSupport.h"
#include "support/TextFit.h"

#include "ApiServer.h"
#include "PeerStrategy.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "strategy/AnalysisCell.h"
#include "strategy/AnalysisMo.h"
#include "strategy/BannerView.h"
#include "strategy/NewsView.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/LTTableView.h"
#include "ui/PageControlView.h"
#include "ui/WQLabel.h"
#include "web/BaseWebView.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScrollBar>

#include <cmath>
#include <memory>
#include <set>

namespace {

// The same path keys the request log, the hold switch and the broker's failing set, so a test that
// holds or fails it stops the analysis pages and leaves the banners' own request alone.
const QString kAnalyses = QStringLiteral("api/information/analysis");
const QString kBanners = QStringLiteral("api/activity/banner/list");

// Makes n banners titled B0, B1 and so on, with no other field set, since the carousel tests need
// little more than their number. With n at 0 the list is empty.
NewsBannerMo::List banners(int n)
{
    NewsBannerMo::List out;
    for (int i = 0; i < n; ++i) {
        auto mo = std::make_shared<NewsBannerMo>();
        mo->title = QStringLiteral("B%1").arg(i);
        out << mo;
    }
    return out;
}

class ExpertAnalysis : public NetTest {
protected:
    void TearDown() override
    {
        // The view is destroyed while the base fixture is still up, because NetTest::TearDown
        // takes down what the view's requests rely on.
        view.reset();
        NetTest::TearDown();
    }
    // Kept out of SetUp so that a test can first set the broker's data or the language: making and
    // showing the view is enough to start the first load, as no test calls loadData before its
    // first wait.
    void make()
    {
        view = std::make_unique<NewsView>(QRectF(0, 0, 1200, 700));
        view->show();
    }
    int requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // Both halves are needed. The row count alone can be right while a further page is still under
    // way, and the flag alone says nothing of what arrived. When the list already has this many
    // rows and nothing is in flight it returns at once, so a test whose count won't change must
    // first wait for the request itself.
    bool settled(int rows)
    {
        return TestSupport::waitUntil([&] { return view->list().size() == rows && !view->isReq(); });
    }
    // Counts the event sent when an analysis opens in the pane. The record is static and outlives
    // a test, so a test clears it before counting.
    int opened() const { return int(TrackManager::trackedEvents().count(QStringLiteral("6_1_1"))); }

    std::unique_ptr<NewsView> view;
};

} // namespace

TEST_F(ExpertAnalysis, ThreeAnalysesOpenTheFirstOnceAndShowNoFooter)
{
    // Three rows are fewer than the 20 of a full page, so the first page is also the last and the
    // footer has no reason to show. The number must be set before make(), which starts the load.
    peer.strategy().analyses = 3;
    TrackManager::clearTrackedEvents();
    make();
    ASSERT_TRUE(settled(3));
    EXPECT_EQ(view->curIdx(), 0);
    EXPECT_EQ(opened(), 1);
    EXPECT_FALSE(view->footerShown());
    EXPECT_EQ(view->webView->url(), view->list().first()->url);
    // The banners come by a request of their own, which settled() doesn't cover, so they get their
    // own wait before the table's place is measured.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->banerList().size() == 3; }));
    // With banners the table starts 147 lower than the 12 it has without them: 12 + 147 = 159.
    EXPECT_EQ(NSView_SaveImg::frame(view->table).y(), 159);
    // A refresh keeps the pane and opens nothing again.
    view->loadData();
    ASSERT_TRUE(settled(3));
    // A second opening would come late if at all, and its absence can't be waited for, so the
    // event loop runs a little before the count is read.
    TestSupport::spin(100);
    EXPECT_EQ(opened(), 1);
    TestSupport::saveScreenshot(view.get(), QStringLiteral("strategy-analysis-day"));
}

TEST_F(ExpertAnalysis, MoreHidingAndShowingEachAppendTheNextPage)
{
    make();
    ASSERT_TRUE(settled(20));
    EXPECT_TRUE(view->footerShown());
    // Row 5 is chosen because row 0 is what the view picks by itself: a page that reset the choice
    // while being appended would go unnoticed on row 0.
    view->tapCellWithRow(5);
    const QString chosen = view->openedId();
    view->moreBtn->click();
    ASSERT_TRUE(settled(40));
    EXPECT_EQ(view->curIdx(), 5);
    view->showView(false);
    // The broker holds 45 analyses, so the pages bring 20, 20 and 5. The third is short, which
    // hides the footer.
    ASSERT_TRUE(settled(45));
    EXPECT_EQ(lastParams(peer, kAnalyses).value(u"page").toInt(), 3);
    EXPECT_FALSE(view->footerShown());
    // Past the last page the same page is asked for again and the list stays.
    view->showView(true);
    // The list stays at 45 whatever happens here, so settled(45) alone would pass before the
    // request is sent. The page number in the last request shows that it went out.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return lastParams(peer, kAnalyses).value(u"page").toInt() == 4; }));
    ASSERT_TRUE(settled(45));
    view->loadData();
    // The five requests are pages 1, 2, 3, 4 and 4. The view asks for page() + 1, and an empty
    // page 4 doesn't raise page(), so it stays at 3 and the next load asks for 4 again.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kAnalyses) == 5 && !view->isReq(); }));
    EXPECT_EQ(lastParams(peer, kAnalyses).value(u"page").toInt(), 4);
    EXPECT_EQ(view->list().size(), 45);
    EXPECT_EQ(view->openedId(), chosen);
    EXPECT_EQ(view->curIdx(), 5);
    EXPECT_EQ(view->page(), 3);
    DayNightThemeManager::sharedData().changeTheme(false);
    TestSupport::saveScreenshot(view.get(), QStringLiteral("strategy-analysis-night"));
    // The theme is shared by the whole process, so day is put back for the tests that follow.
    DayNightThemeManager::sharedData().changeTheme(true);
}

TEST_F(ExpertAnalysis, ALogoutEmptiesTheListAndThePaneAndStartsThePagingAgain)
{
    make();
    ASSERT_TRUE(settled(20));
    view->moreBtn->click();
    ASSERT_TRUE(settled(40));
    // The address must be filled at this point, or finding it empty after the logout would prove
    // nothing.
    ASSERT_FALSE(view->webView->url().isEmpty());
    // A page still under way when the user leaves is not shown to the next one.
    peer.api().holdPath(kAnalyses, true);
    view->loadData();
    // The logout must fall between the request's arrival at the broker and its reply, so the test
    // goes on only once the broker holds the request.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    // These checks run straight after the post, with no event loop in between: the list, page,
    // opened id and choice must be reset within the notification itself.
    EXPECT_TRUE(view->list().isEmpty());
    EXPECT_EQ(view->page(), 0);
    EXPECT_TRUE(view->openedId().isNull());
    EXPECT_EQ(view->curIdx(), -1);
    // The broker still holds the reply, yet the view must count itself idle, as it has given that
    // request up.
    EXPECT_FALSE(view->isReq());
    // Holding is switched off before the release so that later requests are answered directly. The
    // one already held stays held until releaseHeld.
    peer.api().holdPath(kAnalyses, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(300);
    EXPECT_TRUE(view->list().isEmpty());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->webView->isVisible(); }));
    EXPECT_TRUE(view->webView->url().isEmpty());
    EXPECT_TRUE(view->webView->realURL().isEmpty());
    // The next showing starts from page 1 and opens its first analysis.
    TrackManager::clearTrackedEvents();
    // With page() back at 0, showing asks for page 1, where the same call after three loaded pages
    // asks for page 4. As the opened id was cleared too, the first row opens again and sends its
    // event once.
    view->showView(true);
    ASSERT_TRUE(settled(20));
    EXPECT_EQ(lastParams(peer, kAnalyses).value(u"page").toInt(), 1);
    EXPECT_EQ(view->curIdx(), 0);
    EXPECT_EQ(opened(), 1);
}

TEST_F(ExpertAnalysis, WithoutBannersTheListStartsUnderTheStripAndAFailedMoreMovesNothing)
{
    peer.strategy().noBanners = true;
    make();
    ASSERT_TRUE(settled(20));
    // No banner list will arrive to wait for, so the loop runs for a while to let the empty reply
    // take its effect on the layout.
    TestSupport::spin(100);
    EXPECT_EQ(NSView_SaveImg::frame(view->table).y(), 12);
    EXPECT_FALSE(view->banner->isVisible());
    // The path is made to fail only after page 1 is in, so the failure hits page 2 alone.
    peer.strategy().failing.insert(kAnalyses);
    view->reqNewsMore();
    // A failed page leaves the list as it was, so the end of the request is the only sign to wait
    // for.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->isReq(); }));
    // The page number may rise only on success. Had the failure moved it to 2, the next try would
    // ask for page 3 and rows 21 to 40 would be missing.
    EXPECT_EQ(view->page(), 1);
    EXPECT_EQ(view->list().size(), 20);
    peer.strategy().failing.clear();
    view->reqNewsMore();
    ASSERT_TRUE(settled(40));
    EXPECT_EQ(lastParams(peer, kAnalyses).value(u"page").toInt(), 2);
}

TEST_F(ExpertAnalysis, ALanguageChangeDuringAPageSupersedesIt)
{
    make();
    ASSERT_TRUE(settled(20));
    peer.api().holdPath(kAnalyses, true);
    view->reqNewsMore();
    view->changeLanguage();
    // Two held requests at once show that the language change doesn't wait for the page under way:
    // index 0 is that page 2, index 1 the fresh page 1.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    peer.api().holdPath(kAnalyses, false);
    // The newer reply goes first and the older one arrives last, the order in which a stale page
    // could do harm: if taken, it would leave 40 rows and page 2. Releasing index 1 first also
    // leaves index 0 pointing at the same request.
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(300);
    ASSERT_TRUE(settled(20));
    EXPECT_EQ(view->page(), 1);
}

TEST_F(ExpertAnalysis, BannerLinksOpenAWebWindowOrGoToTheLinkHandler)
{
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->banerList().size() == 3; }));
    // Both records are static, so what earlier tests and the view's own start left in them is
    // dropped before the clicks are counted.
    WindowCenter::clearOpened();
    TrackManager::clearTrackedEvents();
    view->bannerClicked(0);
    EXPECT_EQ(WindowCenter::openedNames(), QStringList{QStringLiteral("WebWindow")});
    WindowCenter::clearOpened();
    view->bannerClicked(1);  // "qorvexvantro://welfare"
    EXPECT_FALSE(WindowCenter::openedNames().contains(QStringLiteral("WebWindow")));
    // Index 7 lies past the three banners. The call must cope with it and still send its event, so
    // three calls give three events.
    view->bannerClicked(7);
    EXPECT_EQ(TrackManager::trackedEvents().count(QStringLiteral("6_1_2")), 3);
}

// The broker's banners carry their titles in the image itself; the arrows lie over the image's sides,
// so each title must keep clear of both arrows on every page.
TEST_F(ExpertAnalysis, EachBannersTitleKeepsClearOfTheArrows)
{
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->banerList().size() == 3; }));
    BannerView* b = view->banner;
    // The images load after the list of banners is known. A grab taken earlier would hold no title
    // to measure.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        for (qint64 i = 0; i < 3; ++i)
            if (!b->imageView(i) || b->imageView(i)->image().isNull()) return false;
        return true;
    }));
    // Both arrows are mapped into the carousel's coordinates, the frame the title is moved into
    // below, so that the rectangles can be compared.
    const QRect left(b->leftBtn->mapTo(b, QPoint(0, 0)), b->leftBtn->size());
    const QRect right(b->rightBtn->mapTo(b, QPoint(0, 0)), b->rightBtn->size());
    for (qint64 page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        b->setCurPage(page);
        TestSupport::spin(20);
        TestSupport::saveScreenshot(b, QStringLiteral("banner-page%1").arg(page));
        // The title is the white of the image; the arrows are children of the carousel, not of the image.
        LTBaseIV* iv = b->imageView(page);
        const QImage shot = iv->grab().toImage();
        // Grows into the box around all near-white pixels: white at (40, 60) and (200, 80) gives x
        // 40 to 200 and y 60 to 80. Starting from a null rectangle is fine, as uniting with one
        // yields the other operand.
        QRect title;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() > 230 && c.green() > 230 && c.blue() > 230) title |= QRect(x, y, 1, 1);
            }
        // A null rectangle intersects nothing, so without this check a page with no title found
        // would pass both arrow checks below.
        ASSERT_FALSE(title.isEmpty());
        // The offset depends on how far the carousel is scrolled, so the page has to be in place
        // by now. On a page still off to the side the title would land outside the carousel and
        // fail the next check.
        title.translate(iv->mapTo(b, QPoint(0, 0)));
        EXPECT_TRUE(QRect(0, 0, b->width(), b->height()).contains(title)) << title.x() << "," << title.width();
        EXPECT_FALSE(title.intersects(left)) << title.x() << " vs " << left.right();
        EXPECT_FALSE(title.intersects(right)) << title.right() << " vs " << right.x();
    }
}

// ---------------------------------------------------------------- the carousel

TEST(BannerCarousel, ArrowsWrapBothWaysAndEachSendsItsEvent)
{
    BannerView b(QRectF(0, 0, 345, 147));
    b.setImgList(banners(3));
    EXPECT_EQ(b.allPage(), 3);
    EXPECT_FALSE(b.leftBtn->isHidden());
    TrackManager::clearTrackedEvents();
    b.leftPageAciton();
    EXPECT_EQ(b.curPage(), 2);
    // Pages stand 333 apart in a carousel 345 wide, so page 2 begins at 666.
    EXPECT_NEAR(b.contentOffset(), 2 * 333, 1);
    b.rightPageAciton();
    EXPECT_EQ(b.curPage(), 0);
    // Both arrows send the same event, so the record tells how often they were pressed, not which
    // one.
    EXPECT_EQ(TrackManager::trackedEvents(), (QStringList{QStringLiteral("6_1_3"), QStringLiteral("6_1_3")}));
    // Two banners while page 2 of three is shown: back to page 0.
    b.setCurPage(2);
    b.setImgList(banners(2));
    EXPECT_EQ(b.curPage(), 0);
    EXPECT_EQ(b.allPage(), 2);
    EXPECT_EQ(b.pageView->allPage, 2);
    // An empty list changes nothing.
    b.setImgList({});
    EXPECT_EQ(b.allPage(), 2);
    // One banner: no arrows; a click reports its page without moving.
    b.setImgList(banners(1));
    EXPECT_TRUE(b.leftBtn->isHidden());
    EXPECT_TRUE(b.rightBtn->isHidden());
    // Starts at -1 because the expected page is 0, which a variable starting at 0 would show
    // without any click.
    qint64 reported = -1;
    b.selectPageAction = [&](qint64 p) { reported = p; };
    auto* button = qobject_cast<LTPushButton*>(NSView_SaveImg::viewWithATag(&b, BannerView::kButtonTagBase));
    ASSERT_TRUE(button);
    button->click();
    EXPECT_EQ(reported, 0);
}

TEST(BannerCarousel, TheUnusedStepAdvancesAndWraps)
{
    BannerView b(QRectF(0, 0, 345, 147));
    b.setImgList(banners(3));
    // Page 2 is the last of three, so the first step has to wrap to 0 instead of reaching 3, and
    // the second is a plain advance to 1. The page dots must follow the carousel.
    b.setCurPage(2);
    b.animationing();
    EXPECT_EQ(b.curPage(), 0);
    EXPECT_EQ(b.pageView->curPage, 0);
    b.animationing();
    EXPECT_EQ(b.curPage(), 1);
}

TEST(AnalysisRow, HeightAndTimeFollowTheTitleAndTheLanguage)
{
    auto mo = std::make_shared<AnalysisMo>();
    EXPECT_DOUBLE_EQ(mo->AnalysisCellH(), 72);
    mo->title = QStringLiteral("Short");
    EXPECT_GE(mo->AnalysisCellH(), 54);
    mo->createTime = 1765000000000.0;
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    // A slash at position 2 means a two-digit field leads the date in English, and one at position
    // 4 below means the four-digit year leads in Chinese. The text is built anew at each call, so
    // the same object follows the language.
    EXPECT_EQ(mo->createTimeStr().mid(2, 1), QStringLiteral("/"));
    WQLanguage::setLanguage(QStringLiteral("zh-CN"));
    EXPECT_EQ(mo->createTimeStr().mid(4, 1), QStringLiteral("/"));
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

// ---------------------------------------------------------------- the rows in every language

namespace {

// Moves a box from the widget's own coordinates to the page's. The page must be an ancestor of the
// widget, as mapTo requires. A widget at (10, 40) turns the box (2, 3, 50, 14) into (12, 43, 50,
// 14).
QRectF onPage(QWidget* w, QWidget* page, const QRectF& box) { return box.translated(w->mapTo(page, QPoint(0, 0))); }

// The texts a widget draws, each box on the page, and the text they make together (spaces and line
// breaks aside).
struct Drawn {
    std::vector<QRectF> boxes;
    QString text;
};
Drawn drawnOnPage(QWidget* w, QWidget* page)
{
    Drawn out;
    for (const PlacedTextEngine::Placed& p : PixelContrast::drawnBy(w)) {
        out.boxes.push_back(onPage(w, page, p.box));
        out.text += p.text;
    }
    // Wrapping may drop a space or put a line break in its place, so these are taken out and the
    // caller strips the spaces from the expected text as well: "Gold looks strong" over two lines
    // compares as "Goldlooksstrong".
    out.text.remove(u' ').remove(QChar::LineSeparator).remove(u'\n');
    return out;
}

} // namespace

// Every title is drawn whole inside its row, in as many lines as its length needs, clear of the
// row's code and time; scrolled to the end, the last row stands above the "more" strip, whose text
// keeps clear of every row's. In each language the broker's titles come in their own words, the
// longer ones taking two lines.
class ExpertAnalysisRows : public ExpertAnalysis, public ::testing::WithParamInterface<std::string> {};

TEST_P(ExpertAnalysisRows, EachTitleShowsWholeAndTheMoreStripSitsUnderTheList)
{
    const QString language = QString::fromStdString(GetParam());
    // Set before make() so that the first request and the labels are already in this language.
    WQLanguage::setLanguage(language);
    make();
    ASSERT_TRUE(settled(20));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->banerList().size() == 3; }));
    ASSERT_TRUE(view->footerShown());
    TestSupport::spin(50);
    TestSupport::saveScreenshot(view.get(), QStringLiteral("analysis-rows-top-") + language);
    NewsView* page = view.get();
    QWidget* viewport = view->table->viewport();
    const QRectF listArea = onPage(viewport, page, QRectF(viewport->rect()));
    int twoLineTitles = 0;
    std::vector<QRectF> rowTexts;
    for (int r = 0; r < int(view->list().size()); ++r) {
        SCOPED_TRACE(r);
        // A row is measured only after it has been scrolled into view, and the pending events are
        // run so that its position on the page is current.
        view->table->scrollRowToVisible(r);
        TestSupport::spin(0);
        auto* cell = static_cast<AnalysisCell*>(view->table->rowViewAtRow(r));
        ASSERT_TRUE(cell);
        const QRectF row = onPage(cell, page, QRectF(cell->rect()));
        // The half point of slack here and below absorbs fractional positions and is too small to
        // hide a clipped line.
        ASSERT_TRUE(listArea.adjusted(-0.5, -0.5, 0.5, 0.5).contains(row)) << "the row is in view";
        const AnalysisMo::Ptr& mo = view->list().at(r);
        const Drawn title = drawnOnPage(cell->desLab, page);
        // An ellipsis, a dropped word or a text drawn twice would each make the two strings
        // differ.
        EXPECT_EQ(title.text, QString(mo->title).remove(u' ')) << "the title is drawn whole: " << mo->title.toStdString();
        const QRectF label = onPage(cell->desLab, page, QRectF(cell->desLab->rect()));
        std::set<int> lines;
        for (const QRectF& b : title.boxes) {
            // Counts lines by their rounded tops, so pieces on one line count once: tops of 100.2,
            // 100.4 and 119.1 leave {100, 119}, two lines.
            lines.insert(int(std::lround(b.top())));
            EXPECT_TRUE(label.adjusted(-0.5, -0.5, 0.5, 0.5).contains(b)) << "a line of the title runs out of its label, which cuts it: " << b.top() << ".." << b.bottom() << " in " << label.top() << ".." << label.bottom();
            EXPECT_TRUE(row.adjusted(-0.5, -0.5, 0.5, 0.5).contains(b)) << "a line of the title runs out of its row: " << b.bottom() << " past " << row.bottom();
        }
        if (lines.size() >= 2) ++twoLineTitles;
        for (QWidget* other : {static_cast<QWidget*>(cell->codeLab), static_cast<QWidget*>(cell->timeLab)}) {
            const Drawn d = drawnOnPage(other, page);
            // A label that draws nothing has no boxes, and the overlap loop would then pass
            // without comparing anything.
            EXPECT_FALSE(d.text.isEmpty());
            for (const QRectF& b : d.boxes)
                for (const QRectF& t : title.boxes) EXPECT_FALSE(b.intersects(t)) << d.text.toStdString() << " over the title";
        }
    }
    // Makes sure the wrapped case really occurred in this language. With short titles alone the
    // checks above would say nothing of a second line.
    EXPECT_GE(twoLineTitles, 2) << "the longer titles take two lines";

    // At the end of the list its last row stands above the strip of the "more" button.
    view->table->verticalScrollBar()->setValue(view->table->verticalScrollBar()->maximum());
    TestSupport::spin(50);
    TestSupport::saveScreenshot(view.get(), QStringLiteral("analysis-rows-end-") + language);
    const QRectF footer = onPage(view->footerView, page, QRectF(view->footerView->rect()));
    ASSERT_TRUE(view->footerView->isVisible());
    auto* last = static_cast<AnalysisCell*>(view->table->rowViewAtRow(int(view->list().size()) - 1));
    ASSERT_TRUE(last);
    EXPECT_LE(onPage(last, page, QRectF(last->rect())).bottom(), footer.top() + 0.5) << "the last row runs under the strip";
    const Drawn more = drawnOnPage(view->moreBtn, page);
    EXPECT_EQ(more.text, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_11")).remove(u' '));
    for (const QRectF& b : more.boxes) {
        EXPECT_TRUE(footer.contains(b)) << "the button's text stands in its strip";
        for (int r = 0; r < int(view->list().size()); ++r) {
            auto* cell = static_cast<AnalysisCell*>(view->table->rowViewAtRow(r));
            // The table may have no view for a row far from the visible part, and such a row has
            // no text that could meet the button's.
            if (!cell || !cell->isVisible()) continue;
            // Text beyond the viewport isn't seen, so each box is cut to the visible part of its
            // row before it is compared. A box wholly outside becomes empty and intersects
            // nothing.
            const QRectF shown = onPage(cell, page, QRectF(cell->rect())).intersected(listArea);
            for (QWidget* part : {static_cast<QWidget*>(cell->codeLab), static_cast<QWidget*>(cell->timeLab), static_cast<QWidget*>(cell->desLab)})
                for (const QRectF& t : drawnOnPage(part, page).boxes)
                    EXPECT_FALSE(b.intersects(t.intersected(shown))) << "the button's text over row " << r;
        }
    }
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}
// Called while gtest builds its list of tests, before any fixture exists, so it must not depend on
// anything a SetUp prepares.
std::vector<std::string> languageCodes()
{
    std::vector<std::string> codes;
    for (const QString& code : TextFit::languages()) codes.push_back(code.toStdString());
    return codes;
}
// gtest accepts only letters, digits and underscores in a test name, so a code such as "en-US" has
// to go through testName, and each code must still come out different.
INSTANTIATE_TEST_SUITE_P(Languages, ExpertAnalysisRows, ::testing::ValuesIn(languageCodes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return TestSupport::testName(info.param); });
