// The message centre against the simulated broker: the tab it opens on, badges and cleared counts,
// paging with the "more" row, a failed page asked again, system messages that act, and the notice
// pane's pages (identity only for trusted ones).
#include "support/CaseNames.h"
#include "support/PixelContrast.h"
#include "support/ScrollBars.h"
#include "support/HubFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerAccount.h"
#include "NssTrust.h"
#include "PeerMessages.h"

#include "alerts/MsgMoMessage.h"
#include "alerts/MsgTabBtn.h"
#include "alerts/MsgViews.h"
#include "alerts/MsgWindow.h"
#include "foundation/DayNightThemeManager.h"
#include "model/LTPublicData.h"
#include "model/MsgUnReadMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/LTTableView.h"
#include "web/BaseWebView.h"

#include <QCoreApplication>
#include <QWebEngineView>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>

namespace {

// These paths select the requests that the tests count with requestsTo and read back with
// lastParams.
const QString kTrade = QStringLiteral("api/mc/select/trade");
const QString kMarket = QStringLiteral("api/mc/select/quo");

// The arguments are not in tab order. The tabs run market 0, trade 1, notices 2, mail 3, system 4,
// while the first three arguments are trade, notices and mail, so counts("0", "3", "5") puts 3 on
// tab 2 and 5 on tab 3. The total is fixed at 9 whatever the parts add up to, so a test about the
// total has to poll the broker instead.
std::shared_ptr<MsgUnReadMO> counts(const char* trade, const char* gg, const char* mail, const char* market = "0", const char* sys = "0")
{
    auto mo = std::make_shared<MsgUnReadMO>();
    mo->totalCount = QStringLiteral("9");
    mo->tradeCount = QString::fromLatin1(trade);
    mo->ggCount = QString::fromLatin1(gg);
    mo->emailCount = QString::fromLatin1(mail);
    mo->quotationCount = QString::fromLatin1(market);
    mo->systemCount = QString::fromLatin1(sys);
    return mo;
}

// Logs in before each test, and takes the window down before the hub fixture it reads its counts
// from. Tests set hub().msgUnReadMO before open(), because the opening tab is chosen from those
// counts.
class MessageCentre : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        logInDemo();
    }
    void TearDown() override
    {
        MsgWindow::shutWindow();
        // Turns the event loop briefly so that work queued by the closing can run before the base
        // fixture is torn down.
        TestSupport::spin(10);
        HubTest::TearDown();
    }
    PeerMessages& messages() { return *peer.account()->messages; }
    MsgWindow* open()
    {
        window = MsgWindow::showWindow();
        return window;
    }
    // True as soon as the view has no request out. It does not tell a good reply from a failed
    // one, and it is also true before a request has started, so a test that must see a load waits
    // for the request path first.
    bool settled(MsgListView* view) { return TestSupport::waitUntil([view] { return !view->requesting(); }); }
    // Becomes null when the window is destroyed, which lets a test observe the release and keeps
    // the fixture from holding a dangling pointer.
    QPointer<MsgWindow> window;
};

TEST_F(MessageCentre, OpensOnTheFirstTabWithUnreadMessages)
{
    hub().msgUnReadMO = counts("0", "3", "5");
    open();
    EXPECT_EQ(window->curIdx(), 2) << "notices, the first with unread messages after trade";
    // Opening on a tab counts as reading it: its count in the shared object drops from 3 to 0,
    // while mail keeps its 5.
    EXPECT_EQ(hub().msgUnReadMO->ggCount, "0");
    EXPECT_FALSE(window->button(2)->badgeShown());
    EXPECT_TRUE(window->button(3)->badgeShown());
    EXPECT_EQ(window->button(3)->unRead(), "5");
    EXPECT_TRUE(window->tabView(2)->isVisible());
    EXPECT_FALSE(window->tabView(0)->isVisible());

    // While showing, a refresh shows the new badge but keeps the tab.
    hub().msgUnReadMO = counts("4", "2", "5");
    NotificationCenter::defaultCenter().post(NFCK_ReceivedUnreadMsg);
    EXPECT_EQ(window->curIdx(), 2);
    EXPECT_TRUE(window->button(1)->badgeShown());
    EXPECT_FALSE(window->button(2)->badgeShown()) << "the viewed tab never shows a badge";

    window->hideAction();
    // Qt holds back deferred deletes during event processing nested at the same loop level, so
    // each try asks for them by event type. The test waits for the pointer to become null because
    // open() below assigns it again.
    ASSERT_TRUE(TestSupport::waitUntil([this] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // released on the next turn of the loop
        return !window;
    })) << "a closed centre is released";
    hub().msgUnReadMO = counts("0", "0", "0");
    open();
    EXPECT_EQ(window->curIdx(), 0) << "nothing unread: a new window opens on market";
}

// Market is also the tab shown when nothing is unread, so the index alone proves little here; the
// count going from 2 to 0 shows that the tab was treated as read.
TEST_F(MessageCentre, MarketOnlyOpensOnMarket)
{
    hub().msgUnReadMO = counts("0", "0", "0", "2");
    open();
    EXPECT_EQ(window->curIdx(), 0);
    EXPECT_EQ(hub().msgUnReadMO->quotationCount, "0");
}

// The number of market messages the broker holds, and whether the list should offer more after its
// first page.
struct PageCase {
    int count;
    bool moreAfterFirst;
};
class Paging : public MessageCentre, public ::testing::WithParamInterface<PageCase> {};

// A page holds 20 messages, and a full page is what makes the list offer more. With 20 messages
// the row appears although nothing is left; the next page comes back empty, the count stays 20 and
// the offer goes. With 7 the first page is short, so there is no offer.
TEST_P(Paging, MoreRowFollowsFullPages)
{
    messages().counts.insert(QStringLiteral("quo"), GetParam().count);
    hub().msgUnReadMO = counts("0", "0", "0");
    open();
    MsgListView* market = window->tabView(0);
    ASSERT_TRUE(settled(market));
    EXPECT_EQ(market->count(), std::min(GetParam().count, 20));
    EXPECT_EQ(market->hasMore(), GetParam().moreAfterFirst);
    LTTableView* table = market->tableView();
    if (GetParam().count == 0) {
        // An empty list still has a row, but no closing row after messages, so the height checks
        // below do not apply and the case ends here.
        EXPECT_EQ(table->numberOfRowsCached(), 1) << "one empty row";
        return;
    }
    // The last row closes the list: 69 high while it offers more, 12 once the list is complete.
    const double moreH = table->rectOfRow(table->numberOfRowsCached() - 1).height();
    EXPECT_EQ(moreH, GetParam().moreAfterFirst ? 69 : 12);
    if (!GetParam().moreAfterFirst) return;
    market->loadMore();
    // The second call arrives while the first one's request is still out and must be ignored;
    // otherwise the market tab would have four requests instead of three.
    market->loadMore();
    ASSERT_TRUE(settled(market));
    // Building the window asks for the market tab's first page, showing it asks again, then one "more".
    EXPECT_EQ(requestsTo(kMarket), 3) << "more does nothing while the tab has a request out";
    EXPECT_EQ(market->count(), GetParam().count);
    EXPECT_FALSE(market->hasMore());
    EXPECT_EQ(table->rectOfRow(table->numberOfRowsCached() - 1).height(), 12);
}
INSTANTIATE_TEST_SUITE_P(Counts, Paging, ::testing::Values(PageCase{20, true}, PageCase{7, false}, PageCase{0, false}), TestSupport::CaseByFields());

TEST_F(MessageCentre, BuiltItLoadsMarketAndALanguageChangeReloadsTheShownTab)
{
    hub().msgUnReadMO = counts("0", "0", "0");
    // The window is built directly, not through showWindow(), so that its state before being shown
    // can be checked.
    window = new MsgWindow(QRectF(0, 0, 660, 480));
    EXPECT_FALSE(window->showing);
    ASSERT_TRUE(TestSupport::waitUntil([this] { return requestsTo(kMarket) >= 1; })) << "the market tab is asked for before the window shows";
    EXPECT_TRUE(window->button(0)->seled);
    window->showAction();
    window->setCurIdx(1);
    // The trade tab's first load must be over before the counts are taken, or its request could be
    // mistaken for the reload.
    ASSERT_TRUE(settled(window->tabView(1)));
    // Both counts are baselines: building and showing the window have already asked for market, so
    // only the change after the language notification matters.
    const int trade = requestsTo(kTrade), market = requestsTo(kMarket);
    NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kTrade) >= trade + 1; })) << "the shown tab is loaded again in the new language";
    EXPECT_EQ(requestsTo(kMarket), market) << "hidden tabs are not";
    EXPECT_EQ(window->curIdx(), 1);
}

// Makes the second of three pages fail (45 messages are pages of 20, 20 and 5). The page number
// may move on only with a good reply: it stays 1 after the failure, so the next loadMore asks for
// page 2 again and the count goes from 20 to 40. Had it moved on, messages 21 to 40 would be
// missing from the list.
TEST_F(MessageCentre, AFailedPageIsAskedAgain)
{
    messages().counts.insert(QStringLiteral("trade"), 45);
    hub().msgUnReadMO = counts("1", "0", "0");
    open();
    MsgListView* trade = window->tabView(1);
    ASSERT_TRUE(settled(trade));
    ASSERT_EQ(trade->count(), 20);
    messages().failing.insert(QStringLiteral("trade"));
    trade->loadMore();
    // A failed reply also ends the request, otherwise the view would stay busy and the later
    // loadMore would do nothing.
    ASSERT_TRUE(settled(trade));
    EXPECT_EQ(trade->pageNo(), 1);
    EXPECT_EQ(trade->count(), 20);
    messages().failing.clear();
    trade->loadMore();
    ASSERT_TRUE(settled(trade));
    EXPECT_EQ(lastParams(peer, kTrade).value("page").toInt(), 2) << "the failed page, not the one after";
    EXPECT_EQ(trade->count(), 40);
}

// Lets two loads of one tab overlap and answers them in reverse order. The list must end with the
// reply to the latest load, whichever arrives last.
TEST_F(MessageCentre, AReplyOfAnEarlierLoadIsDropped)
{
    hub().msgUnReadMO = counts("0", "0", "0");
    open();
    MsgListView* market = window->tabView(0);
    ASSERT_TRUE(settled(market));
    // While the path is held, the broker collects requests in order of arrival, and the test
    // decides when each is answered.
    peer.api().holdPath(kMarket, true);
    messages().counts.insert(QStringLiteral("quo"), 3);
    market->loadDatas();
    // Waiting for each request to be held before sending the next fixes their places: index 0 is
    // the earlier load, index 1 the later.
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 1; }));
    messages().counts.insert(QStringLiteral("quo"), 5);
    // Unlike loadMore, loadDatas sends a request even when one is already out; a held count of 2
    // confirms it.
    market->loadDatas();
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 2; }));
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(TestSupport::waitUntil([market] { return market->count() == 5; }));
    // After index 1 has been released, the earlier load is still at index 0. Its reply now arrives
    // after the newer one has filled the list with 5 messages.
    ASSERT_TRUE(peer.api().releaseHeld(0));
    // A dropped reply gives no signal to wait for, so a fixed time is allowed in which a wrong
    // update would show.
    TestSupport::spin(300);
    peer.api().holdPath(kMarket, false);
    EXPECT_EQ(market->count(), 5);
}

// The badge a tab button draws: the texts painted inside its badge, empty when none.
QString drawnBadge(MsgTabBtn* btn)
{
    QString badge;
    // Reads what is painted instead of the stored count, so a badge that keeps an old number is
    // noticed. Any text whose box touches the badge area is taken.
    for (const PlacedTextEngine::Placed& p : PixelContrast::drawnBy(btn))
        if (p.box.intersects(btn->badgeRect())) badge += p.text;
    return badge.trimmed();
}

// The broker's counts are of what the user has not fetched: no tab counts more than its list
// shows, a tab once read stays read at the next poll, the total falls to nothing with them (the
// messages button's red point goes), and a message that comes later counts again.
TEST_F(MessageCentre, ReadTabsStayReadAndTheCountsMatchTheLists)
{
    // Asks the broker for the counts and posts the notification only after the reply, since the
    // tab buttons refresh from the hub's object when it arrives. Returns false when no reply comes
    // in time.
    auto poll = [this] {
        bool answered = false;
        hub().reqMsgUnRead([&answered](const LTResponse&) { answered = true; });
        if (!TestSupport::waitUntil([&answered] { return answered; })) return false;
        NotificationCenter::defaultCenter().post(NFCK_ReceivedUnreadMsg);
        return true;
    };
    // Polling before opening makes the window start from the broker's own counts instead of
    // made-up ones.
    ASSERT_TRUE(poll());
    open();
    TestSupport::saveScreenshot(window, QStringLiteral("message_centre_counts_opened"));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The badge is read before the tab is selected, because viewing a tab clears it. An empty
        // text converts to 0, so a tab without a badge meets the check below with any list.
        const int badge = drawnBadge(window->button(i)).toInt();
        window->setCurIdx(i);
        MsgListView* list = window->tabView(i);
        // Settled could be true before the tab's request has gone out, so the path is awaited
        // first. It is built from kKinds, whose order therefore has to match the tabs.
        ASSERT_TRUE(waitForPath(QStringLiteral("api/mc/select/") + PeerMessages::kKinds.at(i)));
        ASSERT_TRUE(settled(list));
        EXPECT_LE(badge, list->count()) << "a badge counts messages its list shows";
    }
    // The first clearing happens in the client; this poll replaces those counts with the broker's,
    // which must agree that everything was fetched.
    ASSERT_TRUE(poll());
    EXPECT_EQ(hub().msgUnReadMO->totalCount, QStringLiteral("0")) << "every tab was read: the red point goes";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(drawnBadge(window->button(i)), QString()) << "tab " << i << " was read";
    TestSupport::saveScreenshot(window, QStringLiteral("message_centre_counts_read"));

    // The loop left the system tab selected, so the market button is free to show a badge; the
    // viewed tab would show none.
    messages().addAlertFired(PeerAccount::kDemoUuid, QStringLiteral("EURUSD"), false, QStringLiteral("1.0950"));
    ASSERT_TRUE(poll());
    EXPECT_EQ(hub().msgUnReadMO->totalCount, QStringLiteral("1"));
    EXPECT_EQ(drawnBadge(window->button(0)), QStringLiteral("1")) << "a new market message is unread";
}

TEST_F(MessageCentre, SystemMessagesAct)
{
    const QString web = peer.staticSiteUrl() + QStringLiteral("index.html");
    // The list keeps this order, so index n below is the message with id n + 1. Types 9, 3 and 5
    // lead to different actions, and type 3 depends on its url.
    messages().sysnews = QJsonArray{
        QJsonObject{{"id", "1"}, {"type", 9}, {"content", "Quick trading"}, {"createTime", 1765000000}},
        QJsonObject{{"id", "2"}, {"type", 3}, {"content", "Wallet link"}, {"url", "qorvexvantro://myWallet"}, {"createTime", 1765000000}},
        QJsonObject{{"id", "3"}, {"type", 3}, {"content", "A page"}, {"url", web}, {"createTime", 1765000000}},
        QJsonObject{{"id", "4"}, {"type", 3}, {"content", "Not a page"}, {"url", "file:///etc/passwd"}, {"createTime", 1765000000}},
        QJsonObject{{"id", "5"}, {"type", 5}, {"content", "Voucher"}, {"closeDialog", true}, {"createTime", 1765000000}},
    };
    hub().msgUnReadMO = counts("0", "0", "0", "0", "2");
    open();
    auto* sys = static_cast<MsgViewMessage*>(window->tabView(4));
    // Only the system count is above zero, so the window opens on tab 4, whose view is the
    // MsgViewMessage cast to above.
    ASSERT_EQ(window->curIdx(), 4);
    ASSERT_TRUE(settled(sys));
    ASSERT_EQ(sys->list().size(), 5);
    // Logging in and opening the window may have left entries of their own, so both records are
    // emptied and what follows comes from the clicks.
    NotificationCenter::defaultCenter().clearRecorded();
    WindowCenter::clearOpened();
    sys->clickCell(sys->list().at(0), 0);
    EXPECT_EQ(posted({NFCK_ShowTabQuickDeal}).size(), 1);
    sys->clickCell(sys->list().at(1), 1);
    EXPECT_TRUE(WindowCenter::openedNames().contains(QStringLiteral("WalletDetailsWindow")));
    WindowCenter::clearOpened();
    // The file address is clicked before the web page, while the record of opened windows is
    // empty, so anything it opened would stand out.
    sys->clickCell(sys->list().at(3), 3);
    EXPECT_TRUE(WindowCenter::openedNames().isEmpty()) << "only http and https addresses open";
    sys->clickCell(sys->list().at(2), 2);
    EXPECT_FALSE(WindowCenter::openedNames().isEmpty());
    // None of the messages clicked so far has closeDialog set, so the centre must still be there
    // for the last one.
    EXPECT_TRUE(window);
    WindowCenter::clearOpened();
    sys->clickCell(sys->list().at(4), 4);
    EXPECT_EQ(WindowCenter::openedNames(), QStringList{"WalletDetailsWindow"});
    // Hiding and deletion are separate steps, so either a hidden or an already destroyed window
    // counts as closed.
    ASSERT_TRUE(TestSupport::waitUntil([this] { return !window || !window->isVisible(); })) << "closeDialog closes the centre";
}

// Compares the address the web view uses with the one the notice gives. The first notice's page
// gets the account's uuid; the third one's host is not trusted, so neither the uuid nor the trade
// token may appear in its address.
TEST_F(MessageCentre, NoticePagesGetIdentityOnlyWhenTrusted)
{
    hub().msgUnReadMO = counts("0", "1", "0");
    open();
    auto* notices = static_cast<MsgPaneView*>(window->tabView(2));
    ASSERT_TRUE(settled(notices));
    ASSERT_TRUE(notices->hasCurMo());
    EXPECT_EQ(notices->curIdx(), 0) << "the first row shows in the pane";
    EXPECT_TRUE(notices->webView()->realURL().contains(QStringLiteral("uuid="))) << notices->webView()->realURL().toStdString();
    // Going from a trusted row straight to an untrusted one also shows that no identity is carried
    // over from the previous page.
    notices->configSelIdx(2);
    EXPECT_TRUE(notices->shownUrl().contains(QStringLiteral("untrusted.localhost")));
    EXPECT_FALSE(notices->webView()->realURL().contains(QStringLiteral("uuid=")));
    EXPECT_FALSE(notices->webView()->realURL().contains(QStringLiteral("tradeToken=")));
    // An index beyond the list is ignored and the selection stays on row 2.
    notices->configSelIdx(99);
    EXPECT_EQ(notices->curIdx(), 2);
}

TEST_F(MessageCentre, Screenshots)
{
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        // The values cover a tab without a badge and badges for counts of one, two and three
        // digits.
        hub().msgUnReadMO = counts("7", "100", "0", "3", "12");
        open();
        window->changeThemeColor();
        for (int i : {1, 0, 2, 3, 4}) {
            window->setCurIdx(i);
            ASSERT_TRUE(settled(window->tabView(i)));
            TestSupport::spin(150);
            TestSupport::saveScreenshot(window, QStringLiteral("msg_tab%1_%2").arg(i).arg(day ? "day" : "night"));
        }
        window->hideAction();
        TestSupport::spin(10);
    }
    // The theme is shared by all tests in the process, so the day theme is put back for those that
    // follow.
    DayNightThemeManager::sharedData().setIsDay(true);
}

// A short list leaves the lower part of a card tab empty: there the tab shows its theme's
// background, not the default base colour of a scroll area.
class ShortCardList : public MessageCentre, public ::testing::WithParamInterface<int> {};

TEST_P(ShortCardList, BelowTheLastCardIsTheThemesBackground)
{
    const int idx = GetParam();
    // Every kind gets two messages, so the same expectation holds whichever tab the parameter
    // names.
    for (const QString& kind : PeerMessages::kKinds) messages().counts.insert(kind, 2);
    // Night comes first, so the loop ends with the day theme set and nothing has to be restored.
    for (bool day : {false, true}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        hub().msgUnReadMO = counts("0", "0", "0");
        open();
        window->changeThemeColor();
        window->setCurIdx(idx);
        MsgListView* view = window->tabView(idx);
        ASSERT_TRUE(settled(view));
        TestSupport::spin(50);
        ASSERT_EQ(view->count(), 2);
        const QImage shot = window->grab().toImage();
        TestSupport::saveScreenshot(window, QStringLiteral("msg_short_tab%1_%2").arg(idx).arg(day ? "day" : "night"));
        // Read after the theme switch, so the expected colour belongs to the theme of this round.
        const QColor bg = DayNightThemeManager::sharedData().White_MainBG();
        const double dpr = shot.devicePixelRatio();
        // A strip across the tab, a little above its bottom edge, well below two cards.
        const QPoint origin = view->mapTo(window, QPoint(0, 0));
        // The grabbed image is in device pixels while widget positions are not, so positions are
        // multiplied by the ratio. For a view at y 40 with height 400 and a ratio of 2, the row is
        // (40 + 400 - 10) * 2 = 860.
        const int y = int((origin.y() + view->height() - 10) * dpr);
        QStringList off;
        // Samples every 16 pixels and keeps 4 away from both sides, so that an edge line is not
        // taken for background.
        for (int x = origin.x() + 4; x < origin.x() + view->width() - 4; x += 16) {
            const QColor c = shot.pixelColor(int(x * dpr), y);
            // Each channel may differ by 3. The points that differ are collected, so that a
            // failure names all of them with their colours.
            if (std::abs(c.red() - bg.red()) > 3 || std::abs(c.green() - bg.green()) > 3 || std::abs(c.blue() - bg.blue()) > 3)
                off << QStringLiteral("%1: %2").arg(x).arg(c.name());
        }
        EXPECT_TRUE(off.isEmpty()) << (day ? "day" : "night") << ", tab " << idx << ", background " << bg.name().toStdString()
                                   << ", off: " << off.join(u' ').toStdString();
        window->hideAction();
        TestSupport::spin(10);
    }
}
// Tabs 0, 1 and 4 show cards; 2 and 3 are list-and-page panes, which the next test covers.
INSTANTIATE_TEST_SUITE_P(CardTabs, ShortCardList, ::testing::Values(0, 1, 4), TestSupport::CaseByFields());

// The notice and mail panes show the broker's page in the client's theme: dark at night, light by day.
TEST_F(MessageCentre, PanePagesTakeTheTheme)
{
    QString error;
    // The pages come from the simulated broker, so its certificate authority is imported before
    // the web engine first loads one.
    ASSERT_TRUE(NssTrust::importCa(peer.caFile(), QStringLiteral("qvpeer"), QString(), &error)) << error.toStdString();
    for (bool day : {false, true}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        hub().msgUnReadMO = counts("0", "3", "3");
        open();
        window->changeThemeColor();
        for (int idx : {2, 3}) {
            window->setCurIdx(idx);
            auto* pane = static_cast<MsgPaneView*>(window->tabView(idx));
            ASSERT_TRUE(settled(pane));
            bool loaded = false;
            // Connected before the row is selected, so a quick load is not missed, and for one
            // signal only, because the flag it sets lives only for this round. The flag says that
            // loading ended; the colours below judge the result.
            QObject::connect(pane->webView(), &QWebEngineView::loadFinished, pane, [&loaded](bool) { loaded = true; },
                             Qt::SingleShotConnection);
            // Row 0 already shows when the pane opens; selecting it again starts the load that the
            // wait below depends on.
            pane->configSelIdx(0);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return loaded; }, 30000)) << idx;
            // A finished load does not mean the page has been painted, so the picture is taken a
            // little later.
            TestSupport::spin(400);
            const QImage shot = window->grab().toImage();
            TestSupport::saveScreenshot(window, QStringLiteral("msg_pane%1_%2").arg(idx).arg(day ? "day" : "night"));
            // Points of the page's own background, along its lower part, well under its texts.
            const QWidget* web = pane->webView();
            const QPoint origin = web->mapTo(window, QPoint(0, 0));
            const double dpr = shot.devicePixelRatio();
            QStringList off;
            for (int x = origin.x() + 8; x < origin.x() + web->width() - 8; x += 20) {
                const QColor c = shot.pixelColor(QPointF(x * dpr, (origin.y() + web->height() - 12) * dpr).toPoint());
                // Lightness runs from 0 to 255. A day page must reach 200 and a night page may not
                // exceed 60, so a middle grey of 128 fails in both themes.
                if (day ? c.lightness() < 200 : c.lightness() > 60) off << QStringLiteral("%1: %2").arg(x).arg(c.name());
            }
            EXPECT_TRUE(off.isEmpty()) << (day ? "day" : "night") << ", tab " << idx << ": " << off.join(u' ').toStdString();

            // Around the page: the margin between the list and the pane, and the pane's own edge
            // beside the title, in the theme; the title reads clearly on it.
            const QWidget* box = pane->webBox();
            const QPoint boxAt = box->mapTo(window, QPoint(0, 0));
            const QPoint paneAt = pane->mapTo(window, QPoint(0, 0));
            // Three points outside the page: 6 pixels past the list column at half height, just
            // inside the box's top left corner, and near its right edge 20 pixels down.
            const QPoint around[] = {{paneAt.x() + int(MsgPaneView::kListW) + 6, paneAt.y() + pane->height() / 2},
                                     {boxAt.x() + 6, boxAt.y() + 6},
                                     {boxAt.x() + box->width() - 6, boxAt.y() + 20}};
            QStringList light;
            for (const QPoint& p : around) {
                const QColor c = shot.pixelColor(QPointF(p.x() * dpr, p.y() * dpr).toPoint());
                if (day ? c.lightness() < 200 : c.lightness() > 60) light << QStringLiteral("(%1, %2): %3").arg(p.x()).arg(p.y()).arg(c.name());
            }
            EXPECT_TRUE(light.isEmpty()) << (day ? "day" : "night") << ", tab " << idx << ", around the page: " << light.join(u' ').toStdString();
            auto* title = box->findChild<QLabel*>();
            ASSERT_NE(title, nullptr);
            // The title is measured in the same picture, so its contrast is judged against the
            // background actually drawn in this theme.
            for (const PixelContrast::Measured& m : PixelContrast::measure(window, shot, title, QPoint(title->width() - 2, 2)))
                EXPECT_GE(m.ratio, 4.5) << PixelContrast::describe(m);
        }
        window->hideAction();
        TestSupport::spin(10);
    }
    DayNightThemeManager::sharedData().setIsDay(true);
}

TEST_F(MessageCentre, NightScrollBarsAreInTheThemesColours)
{
    DayNightThemeManager::sharedData().setIsDay(false);
    hub().msgUnReadMO = counts("7", "100", "0", "3", "12");
    open();
    window->changeThemeColor();
    // A tab whose list fits has no bar to check, so the bars are summed over the five tabs; the
    // final check on the sum keeps the test from passing without having seen one.
    int checked = 0;
    for (int i : {0, 1, 2, 3, 4}) {
        window->setCurIdx(i);
        ASSERT_TRUE(settled(window->tabView(i)));
        QCoreApplication::processEvents();
        const auto walk = TestSupport::walkScrollBars(window->tabView(i));
        checked += walk.checked;
        EXPECT_TRUE(walk.light.isEmpty()) << i << ": " << walk.light.join(u'\n').toStdString();
    }
    EXPECT_GT(checked, 0) << "some list scrolls";
    DayNightThemeManager::sharedData().setIsDay(true);
}

} // namespace
