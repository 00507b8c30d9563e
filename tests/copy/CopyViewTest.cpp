// The copy feed against the simulated broker: the grid's columns and height by the feed's own
// width, only the newest list request applying, a refresh merging only into the list it was sent
// for, the new-orders bar, the master-trader flag, the filters, the cards' follow and holdings
// states, and screenshots of the feed in the strategy page's Copy tab.
#include "foundation/Shorthands.h"
#include "support/Hub.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiCall.h"
#include "ApiReply.h"
#include "ApiServer.h"
#include "PeerCopyFeed.h"
#include "PeerMarket.h"
#include "NssTrust.h"
#include "PeerTrading.h"

#include "copy/CopyCoItem.h"
#include "copy/CopyHoldView.h"
#include "copy/CopyView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/CopyMo.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "net/NetInfoManager.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "strategy/TacticsView.h"
#include "support/ShownTexts.h"
#include "ui/ChooseStringView.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTPushButton.h"
#include "ui/LTTipView.h"
#include "ui/TolTipButton.h"
#include "ui/WQSearchBar.h"
#include "ui/WQTextField.h"
#include "web/BaseWebView.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWebEngineView>

#include <memory>

namespace {

// Drives a real feed widget against the simulated broker and compares what it shows with the
// requests the broker logged. The base fixture makes the feed and waits for its first list; the
// fixture derived from it logs a user in first, which brings in the refresh timer and the
// account's own state. Replies can be held and released in a chosen order, which is how the races
// between list and refresh requests are played out. The hub, language, theme and stored flag times
// outlive a feed, so tests that change them put them back.
const QString kCopyViewList = QStringLiteral("api/trade/copyorder/list");
const QString kCopyViewIds = QStringLiteral("api/trade/copyorder/list/ids");
const QString kLatest = QStringLiteral("api/trade/copyorder/latest/check");
const QString kBanner = QStringLiteral("api/trade/copyorder/banner");
const QString kSymbols = QStringLiteral("api/quotation/trade/symbols");

// The ids start at 7000, while the broker's own feed uses 8000 to 8011, so a test can tell which
// source filled the list. Creation times rise with i, so the last order is the newest.
QJsonObject copyViewOrder(int i, const QString& code = QStringLiteral("EURUSD"))
{
    return {{QStringLiteral("orderId"), QString::number(7000 + i)}, {QStringLiteral("code"), code},
            {QStringLiteral("uuid"), QStringLiteral("cow-x")},      {QStringLiteral("buyType"), 2},
            {QStringLiteral("orderNumber"), QStringLiteral("1")},   {QStringLiteral("createTime"), QString::number(1700000000000 + i)}};
}

// Reduces a list to its ids in the order shown, so a comparison covers content and order but not
// whether the records are the same objects.
QStringList orderIds(const QList<std::shared_ptr<CopyMo>>& list)
{
    QStringList ids;
    for (const auto& mo : list) ids << mo->orderId;
    return ids;
}

class CopyFeed : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        peer.trading().addUser(QStringLiteral("u-feed"), QStringLiteral("tok-feed"));
    }
    void TearDown() override
    {
        // The feed is destroyed while the broker still runs, so none of its requests can start
        // after the peer has been taken down.
        view.reset();
        hub().holds.clear();
        NetTest::TearDown();
    }
    // A feed of that size, shown, once its first list has come. It asks for the list more than
    // once as it starts; each of those requests has reached the broker before a test reads the last.
    void make(double w = 1400, double h = 900)
    {
        view = std::make_unique<CopyView>(QRectF(0, 0, w, h));
        view->show();
        ASSERT_TRUE(settled());
        ASSERT_TRUE(waitForAnswersTo(kCopyViewList));
    }
    // Waits until no list request is pending. It relies on the feed being marked busy as soon as a
    // request is triggered; otherwise a call right after reqCopyList would return at once and the
    // old list would be checked.
    bool settled() { return TestSupport::waitUntil([&] { return !view->isReq(); }); }
    // Counts what has arrived so far. Start-up and the timer send requests of their own, so tests
    // usually take the number beforehand and look at how it changes.
    int requests(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // The list route answers with n orders of its own.
    void serveOrders(int n)
    {
        // The handler runs later, when a request arrives, so n is captured by value. The orders
        // are built anew for each answer, and with n = 0 the reply still has a list, an empty one.
        peer.api().route(kCopyViewList, [n](const ApiCall&) {
            QJsonArray list;
            for (int i = 0; i < n; ++i) list.append(copyViewOrder(i));
            return ApiReply::ok(QJsonObject{{QStringLiteral("list"), list}});
        });
    }
    // Picks an entry of a filter's chooser as a click would.
    void choose(LTBorderButtton* filter, int row)
    {
        // Opens the chooser under the filter and then picks the row, so the path from the filter's
        // button to the new request is covered as well.
        view->pullDownBtnAction(filter);
        ASSERT_TRUE(view->chooseView());
        view->chooseView()->tapCellWithRow(row);
    }

    std::unique_ptr<CopyView> view;
};

// ---------------------------------------------------------------- head bar

// In every language the search box draws its placeholder whole, and the filters start right of it.
TEST_F(CopyFeed, TheSearchPlaceholderShowsWholeInEveryLanguage)
{
    make();
    for (const QString& language : WQLanguage::locLanguagesCodes()) {
        SCOPED_TRACE(language.toStdString());
        WQLanguage::setLanguage(language);
        view->changeLanguage();
        // Gives the event loop a moment, so the texts read below are those drawn in the new
        // language.
        TestSupport::spin(20);
        const QString placeholder = lsk("LSK_9_13");
        QStringList drawn;
        for (const auto& shown : ShownTexts::ofOpenWindows())
            if (shown.widget == view->searchBar->txf) drawn << shown.drawn;
        // Compares what was drawn, not the text set on the field: a placeholder cut short for lack
        // of room would not equal the full string.
        EXPECT_TRUE(drawn.contains(placeholder)) << placeholder.toStdString() << " drawn as: " << drawn.join(u'|').toStdString();
        EXPECT_LE(view->searchBar->geometry().right(), view->codeFilterView->geometry().left());
        TestSupport::saveScreenshot(view.get(), QStringLiteral("copy-search-") + language);
    }
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

// ---------------------------------------------------------------- grid

struct GridCase {
    const char* name;
    double width;
    int orders;
    int columns;
    int height;
};
class CopyFeedGrid : public CopyFeed, public ::testing::WithParamInterface<GridCase> {};

TEST_P(CopyFeedGrid, ColumnsFollowTheFeedsOwnWidthAndRowsTheOrders)
{
    const GridCase c = GetParam();
    serveOrders(c.orders);
    make(c.width, 900);
    ASSERT_EQ(view->list().size(), c.orders);
    EXPECT_EQ(view->columnForCoView(), c.columns);
    EXPECT_EQ(view->coView()->height(), c.height);
    // The margin is worked out from the viewport's width rather than the feed's, because that is
    // the room the cards really get. With three columns in 1375 it is (1375 - 1374) / 2 = 0.5.
    const int inner = view->scrollView()->viewport()->width();
    EXPECT_EQ(view->coView()->width(), inner);
    EXPECT_DOUBLE_EQ(view->leftRightMargin(), (inner - (c.columns * 462 - 12)) / 2.0);
    if (c.orders > 0) {
        // The first card sits on the left margin, the last of the first row on the right one.
        ASSERT_TRUE(view->cardAt(0));
        // Widget geometry is in whole pixels, so a margin such as 0.5 is compared after the same
        // rounding.
        EXPECT_EQ(view->cardAt(0)->geometry(), QRectF(view->leftRightMargin(), 12, 450, 270).toRect());
    }
}
INSTANTIATE_TEST_SUITE_P(Widths, CopyFeedGrid,
                         ::testing::Values(GridCase{"AtTheThresholdTwo", 1374, 5, 2, 858}, GridCase{"OnePointWiderThree", 1375, 5, 3, 576},
                                           GridCase{"Empty", 1400, 0, 3, 12}),
                         [](const ::testing::TestParamInfo<GridCase>& i) { return std::string(i.param.name); });

TEST_F(CopyFeed, AResizeOfTheFeedItselfLaysTheGridOutAgain)
{
    serveOrders(5);
    make(1400, 900);
    EXPECT_EQ(view->columnForCoView(), 3);
    // A visible widget gets its resize event before resize returns, so the new layout can be read
    // at once without running the event loop.
    view->resize(1000, 900);
    EXPECT_EQ(view->columnForCoView(), 2);
    EXPECT_EQ(view->coView()->height(), 858);
    // The head takes the upper 180 at either size, which leaves 900 - 180 = 720 for the grid.
    EXPECT_EQ(view->scrollView()->geometry(), QRect(0, 180, 1000, 720));
}

TEST_F(CopyFeed, CardsAreMadeOnlyForVisiblePositionsAndReused)
{
    serveOrders(40);
    make(1000, 700);
    // 520 points of grid show rows 0 and 1: four cards of 40 orders.
    const qsizetype made = view->cards().size();
    // Rows start at 12 and 294, and the third at 576, which is below the 520 that are visible; two
    // rows of two columns make four cards.
    EXPECT_EQ(made, 4);
    EXPECT_EQ(view->cardAt(0)->mo()->orderId, "7000");
    view->scrollView()->verticalScrollBar()->setValue(282 * 10);
    EXPECT_EQ(view->cards().size(), made + 2);  // rows 10 to 12 reach into view
    // Two columns put order 20 first in row 10, the row scrolled to the top. Position 0 no longer
    // has a card, so cardAt gives nullptr there, and callers have to expect that for anything out
    // of view.
    ASSERT_TRUE(view->cardAt(20));
    EXPECT_EQ(view->cardAt(20)->mo()->orderId, "7020");
    EXPECT_EQ(view->cardAt(0), nullptr);
    view->scrollView()->verticalScrollBar()->setValue(0);
    // The pool does not shrink: scrolling back needs fewer cards than the six that exist, and the
    // spare ones are kept. Position 1 must then show its own order again and not the one its card
    // had further down.
    EXPECT_EQ(view->cards().size(), made + 2);
    EXPECT_EQ(view->cardAt(1)->mo()->orderId, "7001");
}

// ---------------------------------------------------------------- list requests

TEST_F(CopyFeed, FilterAThenBWithAReleasedLastShowsB)
{
    make();
    // The hold starts after the first list has come, so what is held from here on comes from the
    // filter choices.
    peer.api().holdPath(kCopyViewList, true);
    choose(view->statusFilterView, 1);
    // A's request reaches the broker before B is chosen; B's is the last one held.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() >= 1; }));
    // More than one request may be held for A, so B's arrival is seen as growth over this count
    // and not as a fixed number.
    const int beforeB = peer.api().heldCount();
    choose(view->statusFilterView, 3);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() > beforeB; }))
        << peer.api().heldCount() << " held, statusIdx " << view->statusIdx;
    peer.api().holdPath(kCopyViewList, false);
    EXPECT_TRUE(view->isReq());
    // Held requests are kept in order of arrival, so the last index is B's. It is answered first,
    // while the older ones are still waiting.
    ASSERT_TRUE(peer.api().releaseHeld(peer.api().heldCount() - 1));
    ASSERT_TRUE(settled());
    const QStringList cancelled{"8003", "8007", "8011"};
    EXPECT_EQ(orderIds(view->list()), cancelled);
    // A, and anything asked before it, answers last and changes nothing (a request the feed has
    // already dropped cannot be answered any more).
    for (int i = peer.api().heldCount() - 1; i >= 0; --i) peer.api().releaseHeld(i);
    // Gives a late reply time to be handled; checking at once would pass even if it were about to
    // overwrite the list.
    TestSupport::spin(300);
    EXPECT_EQ(orderIds(view->list()), cancelled);
    EXPECT_EQ(view->statusIdx, 3);
    EXPECT_EQ(lastParams(peer, kCopyViewList).value(u"status").toInt(), 3);
}

TEST_F(CopyFeed, AFailedListKeepsTheShownOrdersAndTellsItsMessage)
{
    make();
    ASSERT_EQ(view->list().size(), 12);
    // The route is replaced after the first list has come, so there are twelve orders that a
    // failure could wrongly remove. The busy flag has to fall on an error too, or settled would
    // time out.
    peer.api().route(kCopyViewList, [](const ApiCall&) { return ApiReply::error(QStringLiteral("500"), QStringLiteral("Feed unavailable")); });
    view->reqCopyList();
    ASSERT_TRUE(settled());
    EXPECT_EQ(view->list().size(), 12);
    EXPECT_EQ(LTTipView::sharedInstance()->msgLable->text(), QStringLiteral("Feed unavailable"));
}

TEST_F(CopyFeed, AReplyWithoutAListEmptiesTheFeed)
{
    make();
    // A successful reply whose list is absent counts as an empty list, unlike an error, which
    // keeps the shown orders.
    peer.api().route(kCopyViewList, [](const ApiCall&) { return ApiReply::ok(QJsonObject{}); });
    view->reqCopyList();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(view->list().isEmpty());
    EXPECT_EQ(view->ids(), QString());
    EXPECT_EQ(view->coView()->height(), 12);
}

TEST_F(CopyFeed, TheProductFilterSendsItsCodeAndKeepsItAcrossTableRebuilds)
{
    auto product = [](const char* code, const char* name) {
        return ProductCodeMO::objWithDict(QVariantMap{{"code", code}, {"name", name}});
    };
    // The chooser puts its all-products entry first, so row n stands for product n - 1 of this
    // table: row 2 below is XAUUSD.
    hub().codeSortSysbols = {product("EURUSD", "Euro"), product("XAUUSD", "Gold"), product("", "Nameless")};
    make();
    choose(view->codeFilterView, 2);
    ASSERT_TRUE(settled());
    EXPECT_EQ(view->chosenCode(), "XAUUSD");
    EXPECT_EQ(lastParams(peer, kCopyViewList).value(u"contract").toString(), "XAUUSD");
    for (const auto& mo : view->list()) EXPECT_EQ(mo->code, "XAUUSD");
    // The table comes again in another order: the filter still means gold.
    hub().codeSortSysbols = {product("XAUUSD", "Gold"), product("USOIL", "Oil"), product("EURUSD", "Euro")};
    view->configCodeList();
    // The chosen code is looked up again in the new table. Gold is now the first product, so the
    // index moves from 2 to 1; keeping the old index would have filtered by USOIL.
    EXPECT_EQ(view->symIdx, 1);
    EXPECT_EQ(view->sysbomArr, (QStringList{lsk("LSK_2_46"), "XAUUSD", "USOIL", "EURUSD"}));
    view->reqCopyList();
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastParams(peer, kCopyViewList).value(u"contract").toString(), "XAUUSD");
    // The first entry sends no contract at all.
    choose(view->codeFilterView, 0);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(lastParams(peer, kCopyViewList).contains(u"contract"));
    // The product table belongs to the hub and outlives the feed, so it is emptied for the next
    // test.
    hub().codeSortSysbols.clear();
}

// The product table comes only after a language change: the product filter, like the others,
// then names all products in the new language.
TEST_F(CopyFeed, TheProductFilterFollowsALanguageChangeMadeBeforeTheProductTableCame)
{
    logIn(QStringLiteral("u-feed"), QStringLiteral("tok-feed"));
    hub().codeSortSysbols.clear();
    // Holding the table's route before the feed is made fixes the order the test needs: feed
    // first, then the language change, then the products.
    peer.api().holdPath(kSymbols, true);
    make();
    WQLanguage::setLanguage(QStringLiteral("de-DE"));
    view->changeLanguage();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() > 0; }));
    // The hold is lifted before the queue is drained, so a table request made meanwhile is
    // answered directly and does not refill the queue.
    peer.api().holdPath(kSymbols, false);
    while (peer.api().heldCount() > 0) ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !hub().codeSortSysbols.isEmpty(); }));
    TestSupport::spin(20);
    const QString all = lsk("LSK_2_46");
    const QStringList drawn = ShownTexts::within(view->codeFilterView);
    EXPECT_TRUE(drawn.contains(all)) << all.toStdString() << " -- drawn: " << drawn.join(u'|').toStdString();
    // Either text will do: the all entry or the entry that is currently selected, each taken in
    // the language now set.
    EXPECT_TRUE(ShownTexts::within(view->statusFilterView).contains(lsk("LSK_2_46")) || ShownTexts::within(view->statusFilterView).contains(view->statusArr.value(view->statusIdx)));
    TestSupport::saveScreenshot(view.get(), QStringLiteral("copy-filters-after-language-change"));
    hub().codeSortSysbols.clear();
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

TEST_F(CopyFeed, TheRateFilterShowsTheSortToggleWhichSendsItsState)
{
    make();
    // isHidden reads the button's own state, which does not depend on whether the windows around
    // it are shown.
    EXPECT_TRUE(view->sortBtn->isHidden());
    choose(view->rateFilterView, 2);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(view->sortBtn->isHidden());
    view->sortBtn->click();
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastParams(peer, kCopyViewList).value(u"filterType").toInt(), 2);
    EXPECT_EQ(lastParams(peer, kCopyViewList).value(u"sortType").toInt(), 1);
    choose(view->rateFilterView, 0);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(view->sortBtn->isHidden());
    // Choosing the first rate entry hides the toggle but does not reset it: the sort state
    // switched on above is still sent.
    EXPECT_EQ(lastParams(peer, kCopyViewList).value(u"sortType").toInt(), 1);
}

TEST_F(CopyFeed, TheSameFilterTwiceClosesItsChooserAndAnotherMovesIt)
{
    make();
    view->pullDownBtnAction(view->statusFilterView);
    ASSERT_TRUE(view->chooseView()->isVisible());
    EXPECT_EQ(view->chooseView()->x(), view->statusFilterView->x());
    // Pressing a different filter keeps the chooser open and moves it under that filter; a second
    // press on the same one closes it.
    view->pullDownBtnAction(view->rateFilterView);
    EXPECT_TRUE(view->chooseView()->isVisible());
    EXPECT_EQ(view->chooseView()->x(), view->rateFilterView->x());
    view->pullDownBtnAction(view->rateFilterView);
    EXPECT_FALSE(view->chooseView()->isVisible());
}

// ---------------------------------------------------------------- refresh

class CopyFeedRefresh : public CopyFeed {
protected:
    // The login comes before the feed is made, so the feed starts as a logged-in one, with its
    // refresh timer running.
    void SetUp() override
    {
        CopyFeed::SetUp();
        logIn(QStringLiteral("u-feed"), QStringLiteral("tok-feed"));
    }
};

TEST_F(CopyFeedRefresh, ATickMergesFreshRecordsInPlace)
{
    make();
    ASSERT_EQ(view->list().size(), 12);
    EXPECT_TRUE(view->timerRunning());
    EXPECT_EQ(view->ids(), "8000,8001,8002,8003,8004,8005,8006,8007,8008,8009,8010,8011");
    // Copying the list keeps the old records alive, so a new record cannot get the address of an
    // old one and the pointer comparison below is reliable.
    const auto before = view->list();
    const int ids = requests(kCopyViewIds);
    view->reqUpdateCopyList();
    // The ids request has to have arrived and its reply to have been handled. The flag alone could
    // be read before the request starts, and the count alone goes up before the answer is merged.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requests(kCopyViewIds) > ids && !view->idsInFlight(); }));
    EXPECT_EQ(orderIds(view->list()), orderIds(before));
    // The ids and their order stay the same while the records are replaced by new objects; the
    // card has to point to the new one, or it would go on showing old figures.
    EXPECT_NE(view->list().first().get(), before.first().get());
    EXPECT_EQ(view->cardAt(0)->mo(), view->list().first());
}

// The refresh goes on while another tab covers the feed, but its cards are neither rebound nor
// repainted until the feed shows again, and then they show the records the refresh brought.
TEST_F(CopyFeedRefresh, AHiddenFeedRebindsItsCardsOnlyWhenItShowsAgain)
{
    make();
    CopyCoItem* card = view->cardAt(0);
    ASSERT_TRUE(card);
    const auto shownBefore = card->mo();
    // A refresh already under way would block the one the test sends, since only one runs at a
    // time.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->idsInFlight(); }));
    view->hide();
    const int ids = requests(kCopyViewIds);
    view->reqUpdateCopyList();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requests(kCopyViewIds) > ids && !view->idsInFlight(); }));
    TestSupport::spin(20);
    EXPECT_NE(view->list().first().get(), shownBefore.get()) << "the hidden feed's list is refreshed";
    EXPECT_EQ(card->mo(), shownBefore) << "no card was rebound while hidden";

    // The card is bound again as part of showing the feed, so it can be checked directly
    // afterwards without another refresh.
    view->show();
    ASSERT_TRUE(view->cardAt(0));
    EXPECT_EQ(view->cardAt(0)->mo(), view->list().first());
    EXPECT_TRUE(view->cardAt(0)->isVisible());
}

TEST_F(CopyFeedRefresh, ARefreshReleasedAfterAListReplyIsDropped)
{
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->idsInFlight(); }));
    // The hold covers the ids route alone, so the list request caused by the filter below is
    // answered while the refresh is still waiting.
    peer.api().holdPath(kCopyViewIds, true);
    view->reqUpdateCopyList();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // One refresh at a time: the next tick sends no second ids request.
    const int sent = requests(kCopyViewIds);
    view->reqUpdateCopyList();
    TestSupport::spin(100);
    EXPECT_EQ(requests(kCopyViewIds), sent);
    choose(view->statusFilterView, 3);
    ASSERT_TRUE(settled());
    // Keeps the records of the filtered list, so that the end of the test can check they are still
    // the same objects and not merely equal ids.
    const auto cancelled = view->list();
    ASSERT_EQ(orderIds(cancelled), (QStringList{"8003", "8007", "8011"}));
    peer.api().holdPath(kCopyViewIds, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    // A dropped refresh still has to clear its in-flight flag; if it did not, no later tick would
    // send a request.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->idsInFlight(); }));
    for (qsizetype i = 0; i < cancelled.size(); ++i) EXPECT_EQ(view->list().at(i).get(), cancelled.at(i).get()) << i;
}

TEST_F(CopyFeedRefresh, TheNewOrdersBarShowsOnAPositiveCheckUntilClicked)
{
    make();
    // The first list may still be on its way on a loaded machine; the check names its newest order.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->list().isEmpty() && !view->isReq(); }, 30000));
    EXPECT_FALSE(view->hasNew());
    // Checks sent before this point are left out by starting the search at this index, as they may
    // carry the time of an earlier list.
    const int checks = requests(kLatest);
    const QString newest = CopyView::orderLastTime(view->list());
    EXPECT_FALSE(newest.isEmpty());
    PeerCopyFeed::of(peer.market()).latest = true;
    view->reqHasCopyNew();
    // The check names the newest order of the list. A timed check sent earlier may reach the
    // broker later, so every check sent since is looked at, until this one has arrived.
    QStringList named;
    const bool arrived = TestSupport::waitUntil([&] {
        // The condition runs again on each poll, so the list is rebuilt from the start to avoid
        // collecting the same requests twice.
        named.clear();
        const auto asked = peer.api().requestsTo(kLatest);
        for (qsizetype i = checks; i < asked.size(); ++i) {
            // The time may be sent as a number or as a string. Both are brought to plain digits,
            // because a direct conversion of a large number to text could come out in exponent
            // form.
            const QJsonValue sent = asked.at(i).params.value(u"orderLastTime");
            named << (sent.isDouble() ? QString::number(qint64(sent.toDouble())) : sent.toString());
        }
        return named.contains(newest) && view->hasNew();
    }, 30000);
    EXPECT_TRUE(arrived) << named.join(u',').toStdString() << " / " << newest.toStdString();
    EXPECT_TRUE(view->updateView->isVisible());
    // The bar takes 30 between the head and the grid, so the grid starts at 210 while it shows and
    // goes back to 180 once it is clicked.
    EXPECT_EQ(view->scrollView()->y(), 180 + 30);
    // Switched off before the click, so a check that follows cannot bring the bar back while its
    // absence is being tested.
    PeerCopyFeed::of(peer.market()).latest = false;
    const int lists = requests(kCopyViewList);
    view->updateBtn->click();
    EXPECT_FALSE(view->hasNew());
    EXPECT_EQ(view->scrollView()->y(), 180);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(TestSupport::waitUntil([&] { return requests(kCopyViewList) > lists; }));
}

TEST_F(CopyFeedRefresh, ALogoutEmptiesTheListStopsTheTimerAndAsksAgain)
{
    make();
    ASSERT_FALSE(view->list().isEmpty());
    const int lists = requests(kCopyViewList);
    logOut();
    // The feed acts on the notification, so the session is ended first; otherwise the new list
    // request would still go out for the old user.
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_FALSE(view->timerRunning());
    // Checked without running the event loop: the list is emptied at once and not only when the
    // next reply comes. Afterwards the same twelve orders arrive again, since the feed can also be
    // read without a login.
    EXPECT_TRUE(view->list().isEmpty());
    ASSERT_TRUE(settled());
    EXPECT_TRUE(TestSupport::waitUntil([&] { return requests(kCopyViewList) > lists; }));
    EXPECT_EQ(view->list().size(), 12);
}

TEST_F(CopyFeedRefresh, ALoginLoadsTheBannerPageForTheNewUserAlsoWithinTheirPeriod)
{
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->banner->realURL().contains(QStringLiteral("uuid=u-feed")); }));
    logOut();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    peer.trading().addUser(QStringLiteral("u-next"), QStringLiteral("tok-next"));
    // The new user is in place before the login is announced, because the banner's address is
    // built from the current user and token when the notification arrives.
    logIn(QStringLiteral("u-next"), QStringLiteral("tok-next"));
    // The stored time lies an hour ahead, 3,600,000 milliseconds, so the flag is not due to be
    // asked for. The page must change to the new user all the same.
    CopyView::setCowTime(QString::number(QDateTime::currentMSecsSinceEpoch() + 3'600'000));
    const int banners = requests(kBanner);
    NotificationCenter::defaultCenter().post(NFCK_Login);
    EXPECT_TRUE(view->banner->realURL().contains(QStringLiteral("uuid=u-next")));
    EXPECT_TRUE(view->banner->realURL().contains(QStringLiteral("tradeToken=tok-next")));
    EXPECT_FALSE(view->banner->realURL().contains(QStringLiteral("u-feed")));
    EXPECT_TRUE(view->banner->url().endsWith(QStringLiteral("vantropcstatic/rechargebanner/learn.html")));
    // Within the stored period the flag is not asked for.
    ASSERT_TRUE(settled());
    TestSupport::spin(200);
    EXPECT_EQ(requests(kBanner), banners);
    // The stored time is static and would otherwise still hold back the flag request in later
    // tests.
    CopyView::setCowTime(QString());
}

TEST_F(CopyFeedRefresh, AnOfflineListLeavesTheRequestCoresTipAlone)
{
    make();
    QWidget front;
    front.resize(800, 600);
    front.show();
    // The tip is placed on the hub's key window, so a window of the test's own makes its parent
    // something that can be checked.
    hub().keyWindow = &front;
    hub().netInfo->injectReachability(QNetworkInformation::Reachability::Disconnected);
    view->reqCopyList();
    ASSERT_TRUE(settled());
    TestSupport::spin(100);
    // This text comes from the request layer. A message from the feed's own failure handling would
    // have replaced it, as the two share one tip.
    EXPECT_EQ(LTTipView::sharedInstance()->msgLable->text(), lsk("LSK_5_23"));
    EXPECT_EQ(LTTipView::sharedInstance()->parentWidget(), &front);
    hub().netInfo->clearReport();
    // The window is local to this test, so the hub's pointer to it is cleared before it is
    // destroyed.
    hub().keyWindow = nullptr;
}

struct LastTimeCase {
    const char* name;
    QStringList times;
    const char* expected;
};
// The function is static and works on a plain list, so these cases need neither a feed nor a
// broker.
class OrderLastTime : public ::testing::TestWithParam<LastTimeCase> {};

TEST_P(OrderLastTime, IsTheNewestCreationTimeInMilliseconds)
{
    // Times in seconds are brought to milliseconds before they are compared: 1700000010 becomes
    // 1700000010000 and wins over 1700000000500, although it is the smaller number as written.
    // Unreadable times are skipped, and if none is left the result is empty.
    QList<std::shared_ptr<CopyMo>> list;
    for (const QString& t : GetParam().times) list << CopyMo::objWithDict(QVariantMap{{"createTime", t}});
    EXPECT_EQ(CopyView::orderLastTime(list), QString::fromLatin1(GetParam().expected));
}
INSTANTIATE_TEST_SUITE_P(Lists, OrderLastTime,
                         ::testing::Values(LastTimeCase{"None", {}, ""}, LastTimeCase{"Milliseconds", {"1700000000500", "1700000009000"}, "1700000009000"},
                                           LastTimeCase{"SecondsBecomeMilliseconds", {"1700000010", "1700000000500"}, "1700000010000"},
                                           LastTimeCase{"UnreadableSkipped", {"soon", "", "1700000000500"}, "1700000000500"},
                                           LastTimeCase{"NothingReadable", {"soon", ""}, ""}),
                         [](const ::testing::TestParamInfo<LastTimeCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- master-trader flag

TEST_F(CopyFeedRefresh, TheBannerFollowsTheMasterTraderFlagAndAnnouncesItOnce)
{
    PeerCopyFeed::of(peer.market()).cow = true;
    int announced = 0;
    QObject watcher;
    // Observing starts before the feed is made, because its first flag request may already lead to
    // the announcement.
    NotificationCenter::defaultCenter().addObserver(&watcher, NFCK_ChangeCowUser, [&](const Notification&) { ++announced; });
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return CopyView::localIsCowUser(); }));
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(view->banner->url().endsWith(QStringLiteral("vantropcstatic/rechargebanner/master_trader.html")));
    const int banners = requests(kBanner);
    view->reqCopyBanner();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requests(kBanner) > banners; }));
    // The request count goes up when the broker receives the request; the extra time lets the
    // reply reach the feed, where the unchanged flag must not be announced again.
    TestSupport::spin(200);
    EXPECT_EQ(announced, 1);
    // Within the period the server named, showing the tab asks nothing about the flag.
    PeerCopyFeed::of(peer.market()).cow = false;
    CopyView::setCowTime(QString::number(QDateTime::currentMSecsSinceEpoch() + 3'600'000));
    const int before = requests(kBanner);
    view->showView(true);
    ASSERT_TRUE(settled());
    EXPECT_EQ(requests(kBanner), before);
    EXPECT_TRUE(CopyView::localIsCowUser());
    CopyView::setCowTime(QString());
    view->loadData();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !CopyView::localIsCowUser(); }));
    EXPECT_TRUE(view->banner->url().endsWith(QStringLiteral("vantropcstatic/rechargebanner/learn.html")));
    // Losing the flag changes the banner's page but is not announced; the count stays at the one
    // announcement made when the flag was gained.
    EXPECT_EQ(announced, 1);
}

// ---------------------------------------------------------------- cards

struct CopyViewFollowCase {
    const char* name;
    const char* orderId;     // "own": the order the user publishes for copying here
    const char* heldCopyOf;  // the published order a position of the account copies; nullptr: none
    const char* title;
    bool enabled;
    const char* tipKey;  // nullptr: no tip
};
class CopyFeedCards : public CopyFeedRefresh, public ::testing::WithParamInterface<CopyViewFollowCase> {};

TEST_P(CopyFeedCards, TheFollowButtonTellsWhetherTheOrderCanBeCopied)
{
    // Order 8002 (BTCUSD) is in a closing period.
    PeerCopyFeed::of(peer.market()).closedCode = QStringLiteral("BTCUSD");
    const CopyViewFollowCase c = GetParam();
    QString orderId = QLatin1String(c.orderId);
    if (orderId == u"own") {
        auto* account = peer.trading().accountOf(QStringLiteral("u-feed"));
        ASSERT_TRUE(account);
        const auto r = peer.trading().open(*account, QStringLiteral("101"), QStringLiteral("2"), QStringLiteral("0.01"), QString(), QString(),
                                           false, false, QString());
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        // An open position counts as an order offered for copying only once it is marked
        // published; the id the broker gave it replaces the placeholder.
        account->positions.last().published = true;
        orderId = r.orderId;
    }
    if (c.heldCopyOf) {
        auto* account = peer.trading().accountOf(QStringLiteral("u-feed"));
        ASSERT_TRUE(account);
        const auto r = peer.trading().open(*account, QStringLiteral("101"), QStringLiteral("2"), QStringLiteral("0.01"), QString(), QString(),
                                           false, false, QString());
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        // Ties the position to the published order named by the case. In the CopiedAnother case
        // that is 8001 while the card looked at is 8004, so holding some copy must not block the
        // button of a different order.
        account->positions.last().copyId = QLatin1String(c.heldCopyOf);
    }
    bool loaded = false;
    // The product table is requested after the closing period has been set on the broker and is
    // waited for before the feed is made, so the cards are built with the table in place.
    hub().reqProductSysbolList([&](const LTResponse&) { loaded = true; });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return loaded; }));
    make();
    qsizetype at = -1;
    for (qsizetype i = 0; i < view->list().size(); ++i)
        if (view->list().at(i)->orderId == orderId) at = i;
    ASSERT_GE(at, 0);
    // Cards exist for visible positions alone. At 1400 by 900 the grid shows three rows of three,
    // so the order has to be among the first nine.
    CopyCoItem* card = view->cardAt(at);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->followBtn->title(), lsk(c.title));
    EXPECT_EQ(card->followBtn->isEnabled(), c.enabled);
    // The expected text is compared up to its first ampersand, because what follows may be filled
    // in with values at run time; a text without one is compared whole.
    if (c.tipKey) EXPECT_TRUE(card->followTip().startsWith(lsk(c.tipKey).section(u'&', 0, 0))) << card->followTip().toStdString();
    else EXPECT_TRUE(card->followTip().isEmpty());
    hub().codeSortSysbols.clear();
}
INSTANTIATE_TEST_SUITE_P(Orders, CopyFeedCards,
                         ::testing::Values(CopyViewFollowCase{"Own", "own", nullptr, "LSK_9_24", false, "LSK_9_35"},
                                           CopyViewFollowCase{"ClosedMarket", "8002", nullptr, "LSK_9_24", false, "LSK_2_49"},
                                           CopyViewFollowCase{"Copied", "8004", "8004", "LSK_9_15", false, nullptr},
                                           CopyViewFollowCase{"CopiedAnother", "8004", "8001", "LSK_9_24", true, nullptr},
                                           CopyViewFollowCase{"Copyable", "8001", nullptr, "LSK_9_24", true, nullptr}),
                         [](const ::testing::TestParamInfo<CopyViewFollowCase>& i) { return std::string(i.param.name); });

TEST_F(CopyFeedRefresh, TheCardCountsANewCopy)
{
    make();
    CopyCoItem* card = view->cardAt(1);
    ASSERT_TRUE(card);
    ASSERT_EQ(card->mo()->orderId, "8001");
    EXPECT_TRUE(card->myHoldBtn->isHidden());
    // A position the broker opened as a copy of order 8001 reaches the positions.
    auto* account = peer.trading().accountOf(QStringLiteral("u-feed"));
    ASSERT_TRUE(account);
    const auto r = peer.trading().open(*account, QStringLiteral("101"), QStringLiteral("2"), QStringLiteral("0.01"), QString(), QString(),
                                       false, false, QString());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    account->positions.last().copyId = QStringLiteral("8001");
    // The holding reaches the hub first and the notification follows. The card counts its copies
    // when notified, so the other order would leave it with the old number.
    hub().config_holds({HoldMO::objWithDict(peer.trading().positionJson(account->positions.last()).toVariantMap())});
    NotificationCenter::defaultCenter().post(NFCK_ReloadHoldLines);
    EXPECT_FALSE(card->myHoldBtn->isHidden());
    EXPECT_EQ(card->myHoldBtn->title(), WQLanguage::localizedStr(QStringLiteral("LSK_9_22"), {QStringLiteral("1")}));
    // The neighbouring card gets the same notification but has no copy, so its button has to stay
    // hidden.
    EXPECT_TRUE(view->cardAt(0)->myHoldBtn->isHidden());
    // The pop-up of the card's holdings lists it; a second press closes the pop-up again.
    view->showHoldListPopWithMo(card->mo(), QPointF(200, 300));
    ASSERT_TRUE(view->holdListPop());
    EXPECT_TRUE(view->holdListPop()->isVisible());
    EXPECT_TRUE(view->hidePopBG->isVisible());
    view->showHoldListPopWithMo(card->mo(), QPointF(200, 300));
    // The background behind the pop-up has to go with it; left visible, it would remain over the
    // feed with nothing to close.
    EXPECT_FALSE(view->holdListPop()->isVisible());
    EXPECT_FALSE(view->hidePopBG->isVisible());
}

// The broker counts a copy among the order's copiers in what it serves the user who copied it:
// once however many positions copy the order, and neither for another account nor for nobody.
TEST_F(CopyFeedRefresh, TheBrokerCountsTheUsersCopyForThatUserOnly)
{
    peer.trading().addUser(QStringLiteral("u-other"), QStringLiteral("tok-other"));
    make();
    ASSERT_GE(view->list().size(), 2);
    const auto published = view->list().at(1);
    ASSERT_EQ(published->orderId, "8001");
    // The broker's own starting figure is the base, so the expected counts are relative to it and
    // do not depend on its demo data.
    const qint64 base = published->aCopyCount.toLongLong();
    ASSERT_GT(base, 0);
    ASSERT_EQ(published->isCopy, 0);

    // Places a real copy order through the client's request path, so the broker itself has to link
    // the position to order 8001. This differs from the tests that write the copy id straight into
    // the account.
    const auto copyOnce = [&] {
        const LTResponse r = completion([&](LTResponseBlock done) {
            RequestCenter::reqOrderCreateV3({{QStringLiteral("number"), 0.01}, {QStringLiteral("productId"), published->productId},
                                             {QStringLiteral("type"), 2}, {QStringLiteral("stopProfit"), QString()},
                                             {QStringLiteral("stopLoss"), QString()}, {QStringLiteral("deferred"), 0},
                                             {QStringLiteral("price"), published->buy}, {QStringLiteral("requestTime"), QString()},
                                             {QStringLiteral("isJuan"), 0}, {QStringLiteral("isCopy"), 1},
                                             {QStringLiteral("copyId"), published->orderId}, {QStringLiteral("copyIsSelf"), 0}},
                                            done);
        });
        ASSERT_TRUE(r.success()) << r.message().toStdString();
    };
    // What the broker serves for order 8001, to the list and to the refresh of its id.
    const auto served = [&](const char* who) -> std::string {
        SCOPED_TRACE(who);
        QString listed, refreshed;
        // Asks by id, as the refresh does, so that the list and the refresh are compared for the
        // same user at the same moment.
        const LTResponse list = completion([&](LTResponseBlock done) { RequestCenter::reqCopyListWithids(QStringLiteral("8001"), done); });
        EXPECT_TRUE(list.success());
        for (const QVariant& v : list.resArr())
            if (v.toMap().value(QStringLiteral("orderId")).toString() == u"8001")
                refreshed = v.toMap().value(QStringLiteral("copyCount")).toString() + u'/' + v.toMap().value(QStringLiteral("isCopy")).toString();
        // The feed is made anew for the current login. Cards and feed pointers taken before this
        // call are no longer valid, while records held by shared pointer remain usable.
        view.reset();
        make();
        for (const auto& mo : view->list())
            if (mo->orderId == u"8001") listed = mo->aCopyCount + u'/' + QString::number(mo->isCopy);
        return (QStringLiteral("listed ") + listed + QStringLiteral(", refreshed ") + refreshed).toStdString();
    };
    // Builds the text that served returns, so one comparison covers count and flag on both routes.
    // A count of 13 with the flag set gives "listed 13/1, refreshed 13/1".
    const auto figures = [](qint64 count, int isCopy) {
        const QString f = QString::number(count) + u'/' + QString::number(isCopy);
        return (QStringLiteral("listed ") + f + QStringLiteral(", refreshed ") + f).toStdString();
    };
    const std::string uncounted = figures(base, 0);
    const std::string counted = figures(base + 1, 1);

    copyOnce();
    EXPECT_EQ(served("the copier"), counted);
    // The refresh of the shown feed brings the count into its card.
    const int ids = requests(kCopyViewIds);
    view->reqUpdateCopyList();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requests(kCopyViewIds) > ids && !view->idsInFlight(); }));
    EXPECT_EQ(view->list().at(1)->aCopyCount, QString::number(base + 1));
    EXPECT_TRUE(ShownTexts::within(view->cardAt(1)->copiersLab).contains(QString::number(base + 1)));

    copyOnce();
    // A second position copying the same order must not raise the number: the broker counts users,
    // so it stays at base + 1.
    EXPECT_EQ(served("the copier, copying again"), counted);

    struct Viewer {
        const char* who;
        const char* uuid;  // nullptr: nobody logged in
        const char* token;
    };
    for (const Viewer& v : {Viewer{"another account", "u-other", "tok-other"}, Viewer{"nobody", nullptr, nullptr}}) {
        if (v.uuid) logIn(QLatin1String(v.uuid), QLatin1String(v.token));
        else logOut();
        EXPECT_EQ(served(v.who), uncounted) << v.who;
    }
    // Going back to the first user shows that the count was hidden from the others and not lost
    // through the logins in between.
    logIn(QStringLiteral("u-feed"), QStringLiteral("tok-feed"));
    EXPECT_EQ(served("the copier, back"), counted);
}

// ---------------------------------------------------------------- banner

// What the banner shows along its bottom rows, as the window draws it, once its page has loaded.
QImage bannerShot(CopyView& feed)
{
    bool loaded = false;
    // The connection is made for a single load, so it does not fire again for the next page. It
    // has to be in place before the event loop runs again, or the end of the load could be missed.
    QObject::connect(feed.banner, &QWebEngineView::loadFinished, &feed, [&loaded](bool) { loaded = true; }, Qt::SingleShotConnection);
    TestSupport::waitUntil([&] { return loaded; }, 30000);
    // A finished load does not mean that the page has been painted, so the picture is taken a
    // little later.
    TestSupport::spin(400);
    return feed.bannerView->grab().toImage();
}

// The banner's page takes the theme the client changes to: after night to day no band of the night
// page's dark background is left under it, and after day to night no light one.
TEST_F(CopyFeedRefresh, TheBannerPageFollowsAThemeChange)
{
    QString error;
    // The peer's certificate authority is imported before the feed is made, because the banner
    // starts loading its page from the peer as soon as it exists.
    ASSERT_TRUE(NssTrust::importCa(peer.caFile(), QStringLiteral("qvpeer"), QString(), &error)) << error.toStdString();
    DayNightThemeManager::sharedData().changeTheme(false);
    view = std::make_unique<CopyView>(QRectF(0, 0, 1200, 700));
    view->show();
    // Waits for the first night page to finish; otherwise the end of that load could be taken for
    // the end of the reload in the loop. The picture itself is not needed.
    bannerShot(*view);
    // Day comes first because the feed was started at night, so both passes are real changes of
    // theme.
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        view->changeThemeColor();
        const QImage shot = bannerShot(*view);
        ASSERT_FALSE(shot.isNull());
        // The grabbed picture is in device pixels while the geometry is in logical ones. With a
        // ratio of 2, the logical point 100 is read at pixel 200.
        const double r = shot.devicePixelRatio();
        // The page's own background, beside and under what it draws, is the theme's.
        const QColor page = day ? QColor(255, 255, 255) : QColor(30, 31, 35);
        const QRect bannerRect = view->banner->geometry();
        int off = 0;
        // Samples the row near the banner's bottom edge at steps of 7, staying clear of the sides.
        for (int x = bannerRect.left() + 4; x < bannerRect.right() - 4; x += 7) {
            const QColor c = shot.pixelColor(QPoint(x, bannerRect.bottom() - 2) * r);
            // Small differences in drawing are allowed: against white, a grey of 245 differs by 3
            // * 10 = 30 and passes, while 244 differs by 33 and counts. The background of the
            // other theme is far beyond that.
            if (std::abs(c.red() - page.red()) + std::abs(c.green() - page.green()) + std::abs(c.blue() - page.blue()) > 30) ++off;
        }
        EXPECT_EQ(off, 0) << (day ? "day" : "night") << ": points of the banner's bottom row not in the page's colour";
        EXPECT_TRUE(view->banner->realURL().endsWith(day ? QStringLiteral("&theme=0") : QStringLiteral("&theme=1")));
        TestSupport::saveScreenshot(view->bannerView, day ? QStringLiteral("copy-banner-after-day") : QStringLiteral("copy-banner-after-night"));
    }
    DayNightThemeManager::sharedData().changeTheme(true);
}

// ---------------------------------------------------------------- screenshots

TEST_F(CopyFeedRefresh, ScreenshotsOfTheFeedInTheStrategyPage)
{
    PeerCopyFeed::of(peer.market()).closedCode = QStringLiteral("BTCUSD");
    // Set before the page is made, so the feed's first check already finds new orders and the bar
    // appears in the pictures.
    PeerCopyFeed::of(peer.market()).latest = true;
    bool loaded = false;
    hub().reqProductSysbolList([&](const LTResponse&) { loaded = true; });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return loaded; }));
    TacticsView page(QRectF(0, 0, 1400, 930));
    page.show();
    page.setSelIdx(1);
    CopyView* feed = page.followView;
    // The list, its twelve orders and the new-orders bar arrive through separate replies, so the
    // pictures wait until all of them are there.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !feed->isReq() && feed->list().size() == 12 && feed->hasNew(); }));
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        page.changeThemeColor();
        TestSupport::spin(100);
        TestSupport::saveScreenshot(&page, day ? QStringLiteral("copy-feed-day") : QStringLiteral("copy-feed-night"));
    }
    // The theme and the product table are shared with the tests that follow, so both are put back.
    DayNightThemeManager::sharedData().changeTheme(true);
    hub().codeSortSysbols.clear();
}

} // namespace
