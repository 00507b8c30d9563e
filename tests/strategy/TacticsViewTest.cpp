// The strategy page: its tab bar, which page each tab shows, the events of a tab click, the
// notifications that switch tabs, and the copy feed in the Copy tab, told through its list requests.
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "AnalyticsCollector.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "copy/CopyView.h"
#include "strategy/NewsView.h"
#include "strategy/RankingView.h"
#include "foundation/WQLanguage.h"
#include "strategy/TacticsView.h"
#include "strategy/recommend/RecommendView.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/TolTipButton.h"
#include "web/BaseWebView.h"

#include <QJsonArray>

#include <memory>

namespace {

class StrategyPage : public NetTest {
protected:
    void TearDown() override
    {
        page.reset();
        NetTest::TearDown();
    }
    void make()
    {
        page = std::make_unique<TacticsView>(QRectF(0, 0, 1200, 700));
        page->show();
        // Made logged out, the feed asks for its list three times (its stop, its first tick's stop and
        // its load); wait for all three before counting.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return !page->followView->isReq() && listRequests() >= 3; }));
        created = listRequests();
    }
    // The copy feed's list requests since the page was made: each showView(YES) sends one.
    int listRequests() { return int(peer.api().requestsTo(QStringLiteral("api/trade/copyorder/list")).size()) - created; }
    bool listRequestsReach(int n)
    {
        return TestSupport::waitUntil([&] { return listRequests() >= n; }) && listRequests() == n;
    }
    // The page that shows (of the three tabs), by index; -1 when none or more than one.
    int visibleTab() const
    {
        const bool shown[] = {page->recommendView->isVisibleTo(page.get()), page->followView->isVisibleTo(page.get()),
                              page->newsView->isVisibleTo(page.get())};
        int found = -1;
        for (int i = 0; i < 3; ++i) {
            if (!shown[i]) continue;
            if (found >= 0) return -1;
            found = i;
        }
        return found;
    }
    // The values the analytics collector received for an event id, in order.
    QStringList eventValues(const QString& id) const
    {
        QStringList out;
        for (const AnalyticsPost& p : peer.analyticsPosts())
            if (p.body.value(u"co").toString() == id) out << p.body.value(u"e").toString();
        return out;
    }

    std::unique_ptr<TacticsView> page;
    int created = 0;
};

TEST_F(StrategyPage, ABuiltPageShowsTheRecommendTabWithItsButtonPaintedAndTheOthersHidden)
{
    make();
    EXPECT_EQ(page->selIdx(), 0);
    EXPECT_EQ(visibleTab(), 0);
    EXPECT_FALSE(page->rankingView->isVisibleTo(page.get()));
    EXPECT_EQ(listRequests(), 0);
    EXPECT_TRUE(page->followView->isHidden());
    for (int i = 0; i < 3; ++i) {
        LTPushButton* b = page->btnWithIdx(i);
        ASSERT_TRUE(b) << i;
        EXPECT_EQ(NSView_SaveImg::aTag(b), 10198 + i);
        EXPECT_EQ(NSView_SaveImg::frame(b), QRectF(i * 162, 5, 162, 26));
    }
    EXPECT_EQ(page->btnWithIdx(3), nullptr);
    EXPECT_EQ(NSView_SaveImg::frame(page->topView), QRectF(0, 0, 1200, 30));
    EXPECT_EQ(NSView_SaveImg::frame(page->cv), QRectF(0, 30, 1200, 670));
    EXPECT_EQ(NSView_SaveImg::frame(page->reloadBtn), QRectF(1200 - 12 - 30, 0, 30, 30));
    EXPECT_EQ(page->recommendView->geometry(), QRect(0, 0, 1200, 670));
}

TEST_F(StrategyPage, ATabClickSendsItsValueAndTheRecommendTabAlsoItsOwnEvent)
{
    make();
    struct ClickCase { int tab; const char* value; bool recommendEvent; };
    const ClickCase cases[] = {{1, "跟单", false}, {2, "专家解读", false}, {0, "推荐", true}};
    int clicks = 0;
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.tab);
        TrackManager::clearTrackedEvents();
        page->btnWithIdx(c.tab)->click();
        ++clicks;
        EXPECT_EQ(page->selIdx(), c.tab);
        EXPECT_EQ(visibleTab(), c.tab);
        QStringList expected{QStringLiteral("28_1_17")};
        if (c.recommendEvent) expected << QStringLiteral("28_1_1");
        EXPECT_EQ(TrackManager::trackedEvents(), expected);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return eventValues(QStringLiteral("28_1_17")).size() == clicks; }));
        EXPECT_EQ(eventValues(QStringLiteral("28_1_17")).last(), QString::fromUtf8(c.value));
    }
}

TEST_F(StrategyPage, NotificationsSelectTheirTabAndTheCopyTabIsToldAgainWhenAlreadySelected)
{
    make();
    auto& nc = NotificationCenter::defaultCenter();
    nc.post(NFCK_ShowCopyView);
    EXPECT_EQ(page->selIdx(), 1);
    EXPECT_TRUE(listRequestsReach(1));
    nc.post(NFCK_ShowCopyView);
    EXPECT_TRUE(listRequestsReach(2));
    EXPECT_EQ(visibleTab(), 1);
    nc.post(NFCK_ShowTradeNews);
    EXPECT_EQ(page->selIdx(), 2);
    EXPECT_EQ(visibleTab(), 2);
    EXPECT_TRUE(page->followView->isHidden());
    // Logout selects Recommend, whether the page is shown or not, and showing it again keeps that.
    page->showView(false);
    nc.post(NFCK_Logout);
    EXPECT_EQ(page->selIdx(), 0);
    page->showView(true);
    EXPECT_TRUE(page->showing());
    EXPECT_EQ(visibleTab(), 0);
}

TEST_F(StrategyPage, ReloadTellsTheSelectedPageAgainAndHidingThePageTellsNoPage)
{
    make();
    page->setSelIdx(1);
    ASSERT_TRUE(listRequestsReach(1));
    page->reloadBtn->click();
    EXPECT_TRUE(listRequestsReach(2));
    page->showView(false);
    page->showView(true);
    // Showing the whole page tells no page: the next reload is the third request, not the fourth.
    page->reloadBtn->click();
    EXPECT_TRUE(listRequestsReach(3));
    EXPECT_EQ(page->selIdx(), 1);
}

TEST_F(StrategyPage, TheSelectedTabsArtworkCoversItsButtonInOnePiece)
{
    make();
    page->setSelIdx(2);
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        page->changeThemeColor();
        const QImage bar = page->topView->grab().toImage();
        const QColor bg = day ? QColor(222, 226, 235) : QColor(30, 31, 35);
        // Across the analysis tab (x 324 to 486, y 5 to 31) the artwork shows above, beside and below
        // the title; a tiled half-size image left the bar's colour at the middle and the lower half.
        for (const QPoint p : {QPoint(405, 7), QPoint(345, 8), QPoint(465, 8), QPoint(345, 26), QPoint(465, 26)})
            EXPECT_NE(bar.pixelColor(p * bar.devicePixelRatio()), bg) << p.x() << "," << p.y();
        EXPECT_EQ(bar.pixelColor(QPoint(600, 7) * bar.devicePixelRatio()), bg);
        TestSupport::saveScreenshot(page->topView, day ? QStringLiteral("strategy-analysis-tab-day") : QStringLiteral("strategy-analysis-tab-night"));
    }
    DayNightThemeManager::sharedData().changeTheme(true);
}

TEST_F(StrategyPage, ThemeAndLanguageChangesRepaintAndRetitleInPlace)
{
    make();
    LTPushButton* first = page->btnWithIdx(0);
    const QString titles[] = {page->btnWithIdx(0)->title(), page->btnWithIdx(1)->title(), page->btnWithIdx(2)->title()};
    for (const QString& t : titles) EXPECT_FALSE(t.isEmpty());
    page->setSelIdx(2);
    for (bool day : {false, true}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        page->changeThemeColor();
        EXPECT_EQ(page->topView->grab().toImage().pixelColor(700, 2), day ? QColor(222, 226, 235) : QColor(30, 31, 35));
        TestSupport::saveScreenshot(page.get(), day ? QStringLiteral("strategy-page-day") : QStringLiteral("strategy-page-night"));
    }
    page->changeLanguage();
    EXPECT_EQ(page->btnWithIdx(0), first);
    EXPECT_EQ(page->selIdx(), 2);
    EXPECT_EQ(page->reloadBtn->tolTip, QStringLiteral("Reload"));
}

// ---------------------------------------------------------------- the ranking page

TEST(RankingPage, LoadsAtBuildAndOnALanguageChangeWhileHidden)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    RankingView view(QRectF(0, 0, 600, 400));
    EXPECT_TRUE(view.aUrl().endsWith(QStringLiteral("vantropcstatic/pc_activity/ranklist/index.html#/")));
    ASSERT_NE(view.webView(), nullptr);
    EXPECT_EQ(view.webView()->url(), view.aUrl()) << "requested once it is built";
    const QString english = view.webView()->realURL();
    EXPECT_FALSE(english.isEmpty());
    view.showView(false);
    EXPECT_TRUE(view.isHidden());
    WQLanguage::setLanguage(QStringLiteral("de-DE"));
    view.changeLanguage();
    EXPECT_NE(view.webView()->realURL(), english) << "requested again with the new language while hidden";
    WQLanguage::setLanguage(QStringLiteral("en-US"));

    LTPublicData::sharedData().isNewTradeMode = true;
    view.webView()->setRealURL(QStringLiteral("about:blank"));
    view.showView(true);
    EXPECT_TRUE(view.isHidden());
    EXPECT_EQ(view.webView()->realURL(), QStringLiteral("about:blank")) << "nothing loads in the new trade mode";
    LTPublicData::sharedData().isNewTradeMode = false;
    view.showView(true);
    EXPECT_FALSE(view.isHidden());
    EXPECT_EQ(view.webView()->url(), view.aUrl());
    EXPECT_NE(view.webView()->realURL(), QStringLiteral("about:blank"));
    EXPECT_EQ(view.webView()->geometry(), QRect(0, 0, 600, 400));
}

} // namespace

