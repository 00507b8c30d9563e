// The tabbed web panel: tab widths, de-duplication, closing, selection and logout.
#include "web/WebFixture.h"

#include "model/LTPublicData.h"
#include "model/WebTabsMo.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "support/TestSupport.h"
#include "web/BaseWebView.h"
#include "web/WebTabItem.h"
#include "web/WebTabsView.h"
#include "web/ZMWebTab.h"
#include "ui/LTPushButton.h"

#include <memory>

namespace {

std::shared_ptr<WebTabsMo> tab(const QString& link, const QString& title = QString())
{
    auto mo = std::make_shared<WebTabsMo>();
    mo->jumpLink = link;
    mo->title = title;
    return mo;
}

QList<std::shared_ptr<WebTabsMo>> tabs(int n, const QString& base)
{
    QList<std::shared_ptr<WebTabsMo>> list;
    for (int i = 0; i < n; ++i) list << tab(base + QStringLiteral("activity/contest.html?id=%1").arg(i), QStringLiteral("Tab %1").arg(i));
    return list;
}

TEST_F(WebTest, TabWidthIsTheRowSharedOutBetweenThirtyAndOneHundredFifty)
{
    // A row of 600 gives five tabs 600 / 5 = 120 each, inside the limits. Two tabs would get 300
    // and are cut to 150; forty would get 15 and are raised to 30, so the last one starts at 39 *
    // 30 = 1170, beyond the panel's edge.
    struct Case { int tabs; double width; } cases[] = {{5, 120}, {2, 150}, {40, 30}};
    for (const Case& c : cases) {
        WebTabsView panel(QRectF(0, 0, 600, 400));
        panel.setWelfareTitleList(tabs(c.tabs, QString()));
        ASSERT_NE(panel.buttonOfTag(c.tabs - 1), nullptr) << c.tabs;
        EXPECT_DOUBLE_EQ(panel.buttonOfTag(1)->width(), c.width) << c.tabs;
        EXPECT_DOUBLE_EQ(panel.buttonOfTag(c.tabs - 1)->x(), (c.tabs - 1) * c.width) << c.tabs;
    }
}

TEST_F(WebTest, OpenPagesAreSelectedAgainAndNewOnesGetClosableTabs)
{
    WebTabsView panel(QRectF(0, 0, 600, 400));
    const QString site = peer.staticSiteUrl();
    const QString draw = site + QStringLiteral("vantropcstatic/pc_activity/tradeloot/index.html");
    panel.setWelfareTitleList({tab(site + QStringLiteral("activity/contest.html"), QStringLiteral("Contest")),
                               tab(site + QStringLiteral("activity/ranking.html"), QStringLiteral("Ranking")),
                               tab(draw + QStringLiteral("?id=1"), QStringLiteral("Draw"))});
    ASSERT_EQ(panel.urlArr().size(), 3);
    EXPECT_EQ(panel.urlArr()[0], site + QStringLiteral("activity/contest.html")) << "the addresses follow the tab order";

    panel.openNewTabWithUrl(site + QStringLiteral("activity/ranking.html?from=page"));
    EXPECT_EQ(panel.welfareTitleList().size(), 3) << "an address containing an open one selects it";
    EXPECT_EQ(panel.curIdx(), 1);
    panel.openNewTabWithUrl(QString());
    EXPECT_EQ(panel.welfareTitleList().size(), 3);
    // Neither draw address contains the other, as they differ in the last digit, so a fourth tab
    // is added and becomes the current one.
    panel.openNewTabWithUrl(draw + QStringLiteral("?id=2"));
    ASSERT_EQ(panel.welfareTitleList().size(), 4) << "the same prize draw with other parameters is another tab";
    EXPECT_EQ(panel.curIdx(), 3);
    EXPECT_TRUE(panel.welfareTitleList().last()->canClose);
    // Compared by address: the panel hands out the shared list itself, not a copy, so a change
    // made through either is seen by both.
    EXPECT_EQ(&LTPublicData::sharedData().welfareTitleList, &panel.welfareTitleList());
    ASSERT_NE(panel.buttonOfTag(3), nullptr);
    // The panel is never shown in this test, so isVisible would be false for both buttons;
    // isVisibleTo tells whether they would appear once their parent does.
    EXPECT_TRUE(panel.buttonOfTag(3)->closeBtn->isVisibleTo(panel.buttonOfTag(3)));
    EXPECT_FALSE(panel.buttonOfTag(0)->closeBtn->isVisibleTo(panel.buttonOfTag(0)));
    for (long long t = 0; t < 4; ++t) EXPECT_EQ(panel.pageOfTag(t)->isVisibleTo(&panel), t == 3) << t;

    // A page of a tab asks for a new one through the bridge; the in-app link through the notification.
    panel.pageOfTag(0)->openNewWebAction(site + QStringLiteral("news/1.html"));
    // Four tabs were open, so the page's request takes index 4 and the notification index 5. Both
    // are handled within the call, which is why nothing waits here.
    EXPECT_EQ(panel.curIdx(), 4);
    NotificationCenter::defaultCenter().post(NFCK_WelfareViewTabUrl, site + QStringLiteral("notice/detail.html?id=1"));
    EXPECT_EQ(panel.curIdx(), 5);
    EXPECT_EQ(panel.welfareTitleList().size(), 6);
}

TEST_F(WebTest, ClosingATabSelectsItsNeighbourAndLogoutClearsEverything)
{
    WebTabsView panel(QRectF(0, 0, 600, 400));
    const QString site = peer.staticSiteUrl();
    panel.setWelfareTitleList(tabs(1, site));
    for (int i = 1; i <= 3; ++i) panel.openNewTabWithUrl(site + QStringLiteral("news/%1.html").arg(i));
    ASSERT_EQ(panel.btnTagsList(), (QList<long long>{0, 1, 2, 3}));
    panel.chooseTab(2);
    // The call takes the tag plus 1000, so 1002 closes tag 2. Tags are not renumbered: the
    // successor keeps tag 3 although it now stands third in the row, and curIdx gives that tag,
    // not the position.
    panel.removeWebWithTag(1000 + 2);
    EXPECT_EQ(panel.curIdx(), 3) << "the middle tab's successor";
    // Tag 3 is now last in the row 0, 1, 3, so the selection falls back to tag 1, its nearest
    // neighbour on the left; the number 2 is no longer in use.
    panel.removeWebWithTag(1000 + 3);
    EXPECT_EQ(panel.curIdx(), 1) << "the last tab's predecessor";
    EXPECT_EQ(panel.btnTagsList(), (QList<long long>{0, 1}));
    EXPECT_EQ(panel.urlArr().size(), 2);
    // One turn of the event loop comes before the lookup, so the check also holds when the closed
    // tab's button is deleted later rather than during the call.
    TestSupport::spin(0);
    EXPECT_EQ(panel.buttonOfTag(2), nullptr);

    // Clicking the selected tab does nothing; another sends its event and callback.
    QList<long long> taps;
    panel.tapTabBlock = [&taps](long long t) { taps << t; };
    // Counted before both clicks. Tab 1 is still selected from the last close, so its click must
    // add no event, and the single entry found after this mark belongs to the click on tab 0.
    const qsizetype before = TrackManager::trackedEvents().size();
    panel.buttonOfTag(1)->titleBtn->click();
    EXPECT_TRUE(taps.isEmpty());
    panel.buttonOfTag(0)->titleBtn->click();
    EXPECT_EQ(taps, QList<long long>{0});
    EXPECT_EQ(TrackManager::trackedEvents().mid(before), QStringList{"24_3_2"});

    // The list is read through LTPublicData because it outlives the panel: tabs left there would
    // carry over into the next session. The panel's own addresses, selection and highest tag must
    // be reset along with it.
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_TRUE(LTPublicData::sharedData().welfareTitleList.isEmpty());
    EXPECT_TRUE(panel.urlArr().isEmpty());
    EXPECT_EQ(panel.curIdx(), 0);
    EXPECT_EQ(panel.maxTag(), 0);
}

TEST_F(WebTest, TabbedPanelShowsTheSelectedPageWithItsTitle)
{
    WebTabsView panel(QRectF(0, 0, 720, 420));
    const QString site = peer.staticSiteUrl();
    panel.setWelfareTitleList({tab(site + QStringLiteral("activity/contest.html"), QStringLiteral("Contest")),
                               tab(site + QStringLiteral("activity/ranking.html"), QStringLiteral("Ranking"))});
    // Opened by address alone, without a title. The wait below ends only when the page's own title
    // has reached the model, and the button must then show the same text.
    panel.openNewTabWithUrl(site + QStringLiteral("bridge/events.html"));
    panel.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panel.welfareTitleList().last()->title == QStringLiteral("Deposit offers"); }, 20000));
    EXPECT_EQ(panel.buttonOfTag(2)->titleBtn->title(), QStringLiteral("Deposit offers"));
    // Gives the page time to paint for the screenshot; no check depends on it.
    TestSupport::spin(800);
    TestSupport::saveScreenshot(&panel, QStringLiteral("web_tabs_panel"));
}

TEST(ZMWebTab, LaysOutFromItsSizeAndReportsItsIndex)
{
    ZMWebTab item(QRectF(0, 0, 120, 36));
    // The close button is a square of the item's height that ends 8 short of the right edge: 120 -
    // 8 - 36 = 76. The title starts at 15 and is 100 wide without it; with it, the width is 76 -
    // 15 = 61, so that the two meet without overlapping.
    EXPECT_EQ(item.shutBtn->geometry(), QRect(76, 0, 36, 36));
    EXPECT_EQ(item.btn->geometry(), QRect(15, 0, 100, 36)) << "without a close button the title takes its room";
    item.setCanShowShut(true);
    EXPECT_EQ(item.btn->geometry(), QRect(15, 0, 61, 36));
    item.setCanShowShut(false);
    item.aTag = 4;
    QList<long long> clicks;
    item.clickBlock = [&clicks](long long t) { clicks << t; };
    // A selected item still reports its click; whether to ignore it is left to whoever sets
    // clickBlock.
    item.setSelItem(true);
    item.btn->click();
    EXPECT_EQ(clicks, QList<long long>{4});
    EXPECT_FALSE(item.shutBtn->isVisibleTo(&item));
    item.setCanShowShut(true);
    EXPECT_TRUE(item.shutBtn->isVisibleTo(&item));
}

} // namespace
