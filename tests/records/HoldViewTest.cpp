// The positions tab against the simulated broker: positions from the account fetch, the empty tab,
// filters, single close with and without one-click trading, one close chain at a time, close-all and
// its tips.
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "PeerMarket.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/AccountView.h"
#include "records/ConfirmOrderWindow.h"
#include "records/HoldCell.h"
#include "records/HoldView.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "records/RecordMenuMO.h"
#include "records/RecordTool.h"
#include "records/RecordView.h"
#include "settings/SettingWindow.h"
#include "shell/WindowCenter.h"
#include "ui/LTTableView.h"

#include <memory>

namespace {

// Follows positions from the broker's account to the tab and back. AccountView fetches the
// account, the hub takes over the positions, and each HoldView shows the hub's records. A single
// close asks for a price and then sends the close, while a close-all goes out as one batch request
// unless a close is already running. Tests open positions on the broker first, since the tab sees
// them only after a fetch, then count requests and wait for closing() to turn false. The last test
// needs none of this and checks the tab bar's geometry alone.
const QString kHoldViewUser = QStringLiteral("u-hold-1");
const QString kHoldViewToken = QStringLiteral("tok-hold-1");
const QString kAsk = QStringLiteral("api/trade/ask/price");
const QString kClose = QStringLiteral("api/trade/positions/close/V2");
const QString kBatch = QStringLiteral("api/trade/batch/positions/close");

class Positions : public NetTest {
protected:
    // The account pointer belongs to the peer and is checked once here, because the tests
    // dereference it freely.
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kHoldViewUser, kHoldViewToken);
        logIn(kHoldViewUser, kHoldViewToken);
        account = peer.trading().accountOf(kHoldViewUser);
        ASSERT_NE(account, nullptr);
    }
    // Both widgets go before the base fixture is taken down. Either pointer may be empty, as in
    // the screenshot test, which never builds a view of its own.
    void TearDown() override
    {
        view.reset();
        summary.reset();
        NetTest::TearDown();
    }
    // Opens straight on the broker, past the client, so nothing shows until reload(). Type "1" is
    // matched by direction filter 1 and type "2" by direction filter 2.
    QString open(const char* code, const char* type)
    {
        const auto* p = peer.market().product(QString::fromLatin1(code));
        const auto r = peer.trading().open(*account, p->id, QString::fromLatin1(type), "0.1", "", "", false, false, "100");
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        return r.orderId;
    }
    void make()
    {
        // Needed although no test looks at it: it makes the account fetch that reload() waits for.
        summary = std::make_unique<AccountView>();
        view = std::make_unique<HoldView>();
        view->configFrame(QRectF(0, 0, 1200, 300));
        view->showView(true);
        view->show();
        reload();
    }
    // Fetches the account again and waits for the tab to rebuild from it.
    void reload()
    {
        int before = reloads;
        QObject o;
        // Registered before the post below, so the notice cannot be missed even if it comes at
        // once. The counter is a member that keeps growing, which is why it is compared with the
        // value from before.
        NotificationCenter::defaultCenter().addObserver(&o, NFCK_ReloadAccount, [this](const Notification&) { ++reloads; });
        NotificationCenter::defaultCenter().post(NFCK_ReloadAccountInfo);
        // Waits for the rebuild notice as well as the end of the fetch; right after the post
        // fetchInFlight() alone could still be false.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return reloads > before && !summary->fetchInFlight(); }));
    }
    int requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }

    PeerTrading::Account* account = nullptr;
    std::unique_ptr<AccountView> summary;
    std::unique_ptr<HoldView> view;
    int reloads = 0;
};

TEST_F(Positions, NoPositionsShowOneTallEmptyRowAndCountZero)
{
    QVariantList counts;
    QObject o;
    NotificationCenter::defaultCenter().addObserver(&o, NFCK_ChangeNum_CZ, [&](const Notification& n) { counts.append(n.object); });
    make();
    EXPECT_TRUE(view->list().isEmpty());
    // An empty list still has one table row, the tall placeholder, so the row count must not be
    // taken for the number of positions.
    EXPECT_EQ(view->tableView()->numberOfRowsCached(), 1);
    EXPECT_EQ(view->tableView()->rectOfRow(0).height(), HoldView::kEmptyRowH);
    EXPECT_FALSE(view->recordTool()->closeAllEnable());
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_EQ(counts.last().toLongLong(), 0);
}

TEST_F(Positions, AccountPositionsReachTheTabTheHubAndTheCounts)
{
    open("EURUSD", "2");
    open("EURUSD", "1");
    open("XAUUSD", "2");
    make();
    ASSERT_EQ(view->holdList().size(), 3);
    EXPECT_EQ(LTPublicData::sharedData().holds.size(), 3);
    // Counted per product code, with both directions together: one "2" and one "1" make 2.
    EXPECT_EQ(LTPublicData::sharedData().holdNums.value("EURUSD"), 2);
    EXPECT_TRUE(view->recordTool()->closeAllEnable());
    EXPECT_EQ(view->tableView()->rectOfRow(0).height(), HoldView::kRowH);
    // Each entry is exchange, bar and code, closed by a comma. Searching with the comma keeps a
    // longer code that merely starts with EURUSD from matching.
    EXPECT_TRUE(LTPublicData::sharedData().onlykeys_hold.contains("QORVEX|EURUSD,"));
}

TEST_F(Positions, FiltersByProductAndDirection)
{
    open("EURUSD", "2");
    open("EURUSD", "1");
    open("XAUUSD", "1");
    make();
    struct Case { qint64 productIdx; const char* product; qint64 direction; int shown; };
    // The three positions are EURUSD "2", EURUSD "1" and XAUUSD "1". Direction 1 alone leaves two
    // of them and direction 2 alone leaves one; XAUUSD with direction 2 matches nothing, so an
    // empty result is covered too.
    const Case cases[] = {{0, "", 0, 3}, {0, "", 1, 2}, {0, "", 2, 1}, {1, "EURUSD", 0, 2}, {1, "EURUSD", 1, 1}, {2, "XAUUSD", 2, 0}};
    for (const Case& c : cases) {
        auto product = RecordMenuMO::create();
        product->idx = c.productIdx;
        product->name = QString::fromLatin1(c.product);
        auto direction = RecordMenuMO::create();
        direction->typ = 1;
        direction->idx = c.direction;
        // A filter keeps its value until it is chosen again, so each case sets both.
        view->changeRecord_Sel(product);
        view->changeRecord_Sel(direction);
        EXPECT_EQ(view->list().size(), c.shown) << c.product << " " << c.direction;
    }
    // No code: the product filter goes back to all.
    NotificationCenter::defaultCenter().post(NFCK_ChangeToHoldListCode);
    // The direction is still 2 from the last case. It has to be reset as well before all three
    // rows come back, since the notification only cleared the product.
    auto all = RecordMenuMO::create();
    all->typ = 1;
    view->changeRecord_Sel(all);
    EXPECT_EQ(view->list().size(), 3);
}

TEST_F(Positions, ArrowKeysStepTheSelectionThroughTheShownRowsAndStopAtTheEnds)
{
    open("EURUSD", "2");
    open("EURUSD", "1");
    open("XAUUSD", "1");
    make();
    ASSERT_EQ(view->list().size(), 3);
    auto& hub = LTPublicData::sharedData();
    const auto idAt = [&](int row) { return view->list().at(row)->orderId; };
    // From the selected row (-1: one the list does not show), one step up or down; the row selected after.
    struct Case { int from; bool up; int to; };
    // Stepping down from row 2 or up from row 0 stays where it is, with no wrap to the other end.
    // With a selection that is not in the list there is no row to step from, so it is left alone.
    const Case cases[] = {{0, false, 1}, {1, false, 2}, {2, false, 2}, {2, true, 1}, {1, true, 0}, {0, true, 0}, {-1, false, -1}, {-1, true, -1}};
    for (const Case& c : cases) {
        // The selection is written straight into the hub before each step, so no case depends on
        // the one before.
        hub.selPid_Cz = c.from < 0 ? QStringLiteral("not-listed") : idAt(c.from);
        view->key_changeMO(c.up);
        EXPECT_EQ(hub.selPid_Cz, c.to < 0 ? QStringLiteral("not-listed") : idAt(c.to)) << c.from << (c.up ? " up" : " down");
    }
}

TEST_F(Positions, OneClickCloseAsksThePriceThenClosesWithoutAWindow)
{
    const QString id = open("EURUSD", "2");
    // With one-click trading on, the close starts without the confirmation window.
    SettingWindow::setYjjy_jd(true);
    make();
    ASSERT_EQ(view->list().size(), 1);
    QStringList deleted;
    QObject o;
    NotificationCenter::defaultCenter().addObserver(&o, NFCK_DeleteSuccess_CZ, [&](const Notification& n) { deleted.append(n.object.toString()); });
    view->closeItem(view->list().first());
    // The success notice comes at the end of the chain, so both the price request and the close
    // can be read back after it.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !deleted.isEmpty(); }));
    EXPECT_EQ(deleted, QStringList{id});
    EXPECT_EQ(lastParams(peer, kAsk).value("tradeType").toInt(), 2);
    EXPECT_EQ(lastParams(peer, kClose).value("orderId").toString(), id);
    EXPECT_TRUE(account->positions.isEmpty());
    const ConfirmOrderWindow* confirm = WindowCenter::recordsConfirm("holdConfirm");
    // The window may never have been created, or may exist hidden from earlier use.
    EXPECT_TRUE(!confirm || !confirm->isVisible());
    EXPECT_FALSE(view->closing());
}

TEST_F(Positions, ConfirmedCloseSendsOneCloseForADoubleConfirm)
{
    open("EURUSD", "1");
    SettingWindow::setYjjy_jd(false);
    make();
    view->closeItem(view->list().first());
    ConfirmOrderWindow* confirm = WindowCenter::recordsConfirm("holdConfirm");
    ASSERT_TRUE(confirm && confirm->isVisible());
    EXPECT_EQ(confirm->type(), 1u);
    // The price is asked only after the confirmation, so a window that is just open costs no
    // request.
    EXPECT_EQ(requestsTo(kAsk), 0);
    confirm->confirmAction();
    // Pressed again without returning to the event loop: the first confirm must already have
    // marked the chain as running, or a second price request would go out.
    confirm->confirmAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->closing(); }));
    EXPECT_EQ(requestsTo(kAsk), 1);
    EXPECT_EQ(requestsTo(kClose), 1);
    EXPECT_FALSE(confirm->isVisible());
}

TEST_F(Positions, SecondCloseDuringAChainSendsNothing)
{
    open("EURUSD", "2");
    open("XAUUSD", "2");
    SettingWindow::setYjjy_jd(true);
    make();
    // Holding the close keeps the chain open after its price request, which leaves time for the
    // second press.
    peer.api().route(kClose, [](const ApiCall&) { return ApiReply::held(); });
    const auto first = view->list().at(0), second = view->list().at(1);
    view->closeItem(first);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    EXPECT_TRUE(view->closing());
    view->closeItem(second);
    TestSupport::spin(100);
    // The single price request is the first position's; the refused press is neither sent nor
    // added to closeArr().
    EXPECT_EQ(requestsTo(kAsk), 1);
    EXPECT_EQ(requestsTo(kBatch), 0);
    EXPECT_EQ(view->closeArr(), QStringList{first->orderId});
    // Ends the chain with a failure, after which closing() must turn false again or no later close
    // could start.
    ASSERT_TRUE(peer.api().answerHeld(0, ApiReply::error(QStringLiteral("50002"), QStringLiteral("refused"))));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->closing(); }));
    EXPECT_EQ(requestsTo(kAsk), 1);   // the failure ends the chain; nothing follows by itself
}

// A close-all confirmed while a single close waits queues the shown positions: once the single close
// succeeds, each is closed on its own (price, close, toast); a failed single close ends the chain
// and leaves the queue for the next close to replace.
TEST_F(Positions, CloseAllDuringASingleCloseQueuesTheShownPositions)
{
    struct Case { bool firstSucceeds; bool closedElsewhere; int closes; int left; };
    // Three positions each time. All going well takes the single close plus two queued ones, 3 in
    // all. With one gone elsewhere only 2 closes are sent and still none is left. If the first is
    // refused, 1 close was sent and all 3 stay.
    const Case cases[] = {{true, false, 3, 0}, {true, true, 2, 0}, {false, false, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first succeeds " << c.firstSucceeds << ", one closed elsewhere " << c.closedElsewhere);
        // The cases share one login, so the broker's positions and recorded requests from the
        // previous case are cleared first.
        account->positions.clear();
        peer.api().clearRequests();
        const QStringList ids{open("EURUSD", "2"), open("XAUUSD", "2"), open("EURUSD", "1")};
        SettingWindow::setYjjy_jd(true);
        // The view lives on through all cases, and with it whatever queue an earlier chain left
        // behind; it is built once and only reloaded afterwards.
        if (!view) make();
        else reload();
        ASSERT_EQ(view->list().size(), 3);
        QStringList deleted;
        QObject o;
        NotificationCenter::defaultCenter().addObserver(&o, NFCK_DeleteSuccess_CZ, [&](const Notification& n) { deleted.append(n.object.toString()); });
        peer.api().dropHeld();   // held requests are counted from 0 again
        // A close that succeeds is made by the broker and its answer kept back; one that fails is
        // only held (the refusing case comes last: the broker's close route stays replaced).
        if (c.firstSucceeds) peer.api().holdPath(kClose, true);
        else peer.api().route(kClose, [](const ApiCall&) { return ApiReply::held(); });
        // The first held request after dropHeld() has index 0.
        const int held = 0;
        view->closeItem(view->list().at(0));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kClose) == 1; }));
        // The payload names the tab, 0 for positions, and whether the separate window is meant.
        // The post is handled before it returns, so the checks below need no wait.
        NotificationCenter::defaultCenter().post(NFCK_SW_CloseAll_Record, QVariantList{qint64(0), false});
        EXPECT_EQ(requestsTo(kBatch), 0) << "no batch request while a close waits";
        // The position already being closed is in the queue too; the close counts at the end show
        // that it is not sent a second time.
        EXPECT_EQ(view->closeArr(), ids) << "every shown position is queued";
        EXPECT_TRUE(view->closing());
        // Stops holding before the first answer is let go, so the queued closes that follow are
        // answered straight away.
        peer.api().holdPath(kClose, false);
        // The second position goes elsewhere (the chart's line, another window) before its turn.
        if (c.closedElsewhere) peer.trading().close(*account, ids.at(1));
        // The fetch takes the position out of the tab while its number is still queued, so the
        // chain must pass over it without asking for a price.
        if (c.closedElsewhere) reload();
        if (c.firstSucceeds) {
            ASSERT_TRUE(peer.api().releaseHeld(held));
        } else {
            ASSERT_TRUE(peer.api().answerHeld(held, ApiReply::error(QStringLiteral("50002"), QStringLiteral("refused"))));
        }
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->closing(); }));
        EXPECT_EQ(requestsTo(kClose), c.closes);
        // One price request per close: the queue does not reuse the first price, nor ask for a
        // position that is gone.
        EXPECT_EQ(requestsTo(kAsk), c.closes);
        EXPECT_EQ(requestsTo(kBatch), 0);
        EXPECT_EQ(account->positions.size(), c.left);
        EXPECT_EQ(deleted.size(), c.firstSucceeds ? c.closes : 0) << "one success toast and notice per close";
        EXPECT_EQ(view->holdList().size(), c.left) << "each closed position left the tab";
    }
}

// A live pass (quotes of held products) updates the shown rows from the records the hub recomputed,
// in both positions tabs, without building the records again or announcing counts that did not
// change; the chart's lines still hear of it. A fetched account with another set of positions
// builds the list again and announces its counts.
TEST_F(Positions, LivePassUpdatesTheRowsInPlaceAndAChangedSetRebuilds)
{
    open("EURUSD", "2");
    open("XAUUSD", "1");
    make();
    // A second tab in its separate-window form, made after the fetch. No further fetch is made for
    // it, so its list has to come from what the hub already holds.
    HoldView detached;
    detached.setShowInWindow(true);
    detached.configFrame(QRectF(0, 0, 1200, 300));
    detached.showView(true);
    detached.show();
    auto& hub = LTPublicData::sharedData();
    ASSERT_EQ(view->holdList().size(), 2);
    // Compares the record pointers, not their contents: both tabs must hold the very same objects,
    // or a live pass would update only one of them.
    ASSERT_EQ(detached.holdList(), view->holdList()) << "both tabs show the hub's records";
    const auto before = view->holdList();
    auto& nc = NotificationCenter::defaultCenter();
    // Switched on and emptied after the set-up, so only the notices of the live pass are seen
    // below.
    nc.setRecording(true);
    nc.clearRecorded();
    // A quote far above the market for the EURUSD position, through the hub's live loop.
    const auto eur = view->holdList().at(0);
    auto quote = std::make_shared<QuotationMO>();
    quote->excode = QStringLiteral("QORVEX");
    quote->code = QStringLiteral("EURUSD");
    const auto* p = peer.market().product("EURUSD");
    // Both sides are raised by 500 pips, so the spread stays as it was while the profit is bound
    // to change.
    quote->sell = PeerMarket::priceText(*p, peer.market().quote(*p).bid + 500 * p->pipPoints);
    quote->buy = PeerMarket::priceText(*p, peer.market().quote(*p).ask + 500 * p->pipPoints);
    // The hub looks quotes up by this key. reloadAllHold() then recomputes within the call, so no
    // wait is needed.
    hub.holdPmoCache.insert(quote->onlyKey(), quote);
    const QString plBefore = eur->realTimeProfitLoss;
    hub.reloadAllHold();
    EXPECT_NE(eur->realTimeProfitLoss, plBefore);
    EXPECT_EQ(view->holdList(), before) << "the same records, not built again";
    EXPECT_EQ(detached.holdList(), before);
    for (HoldView* tab : {view.get(), &detached}) {
        auto* row = qobject_cast<HoldCell*>(tab->tableView()->rowViewAtRow(0));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->mo(), eur);
        // A new cell bound to the same record gives the texts the row should have. A row still
        // showing the old figures would differ, although its record has already changed.
        HoldCell fresh;
        fresh.bindData(eur);
        EXPECT_EQ(row->columnTexts(), fresh.columnTexts()) << "the shown row has the new figures";
        // The position was opened with type "2" and is valued at the quote's sell price, not its
        // buy price.
        EXPECT_EQ(row->text(HoldCell::CurrentPrice), quote->sell);
    }
    const QStringList names = nc.recordedNames();
    EXPECT_TRUE(names.contains(NFCK_ReloadHoldLines));
    for (const QString& quiet : {NFCK_ReSingleHoldNum, NFCK_ChangeNum_CZ, NFCK_ChangeNum_CZ2, NFCK_ReloadHoldProductList})
        EXPECT_FALSE(names.contains(quiet)) << quiet.toStdString();

    // Added on the broker only, so the set of positions differs from the hub's at the next fetch.
    // That must rebuild the list and announce the counts again.
    open("EURUSD", "1");
    nc.clearRecorded();
    reload();
    ASSERT_EQ(view->holdList().size(), 3);
    EXPECT_EQ(detached.holdList(), view->holdList());
    EXPECT_EQ(hub.holdNums.value("EURUSD"), 2);
    EXPECT_TRUE(nc.recordedNames().contains(NFCK_ReSingleHoldNum));
    EXPECT_TRUE(nc.recordedNames().contains(NFCK_ChangeNum_CZ));
    EXPECT_TRUE(nc.recordedNames().contains(NFCK_ChangeNum_CZ2));
    // The notification centre is shared by the whole process, so recording is turned off for the
    // tests after this one.
    nc.setRecording(false);
}

TEST_F(Positions, CloseAllSendsTheShownIdsAndTipsTheCounts)
{
    open("EURUSD", "2");
    open("EURUSD", "1");
    open("XAUUSD", "2");
    // With one-click trading on, close-all of positions sends its batch without a window, whereas
    // cancelling all pending orders asks even then.
    SettingWindow::setYjjy_jd(true);
    make();
    auto product = RecordMenuMO::create();
    product->idx = 1;
    product->name = QStringLiteral("EURUSD");
    // Close-all covers only the rows shown, so the filter has to be in place before the
    // notification.
    view->changeRecord_Sel(product);
    ASSERT_EQ(view->list().size(), 2);
    NotificationCenter::defaultCenter().post(NFCK_SW_CloseAll_Record, QVariantList{qint64(0), true});   // the other window's
    NotificationCenter::defaultCenter().post(NFCK_SW_CloseAll_Record, QVariantList{qint64(1), false});  // pending orders'
    TestSupport::spin(50);
    EXPECT_EQ(requestsTo(kBatch), 0);
    NotificationCenter::defaultCenter().post(NFCK_SW_CloseAll_Record, QVariantList{qint64(0), false});
    // Waits for the reply as well as the request, because the account is checked below.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kBatch) == 1 && !view->closing(); }));
    // All ids travel in one comma-separated text: two EURUSD positions in a single request. The
    // XAUUSD position hidden by the filter stays open on the broker.
    EXPECT_EQ(lastParams(peer, kBatch).value("orderIds").toString().split(',').size(), 2);
    EXPECT_EQ(account->positions.size(), 1);
}

TEST_F(Positions, CloseAllOverClosedMarketsOnlyTips)
{
    open("EURUSD", "2");
    SettingWindow::setYjjy_jd(true);
    make();
    // Marks the shown records themselves as closed for trading; the broker knows nothing of it, so
    // it must be the client that holds the request back.
    for (const auto& hold : view->list()) hold->isClosed = QStringLiteral("2");
    view->closeAll();
    TestSupport::spin(50);
    EXPECT_EQ(requestsTo(kBatch), 0);
}

TEST_F(Positions, RecordsBoxScreenshots)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    open("EURUSD", "2");
    open("EURUSD", "1");
    open("XAUUSD", "2");
    // Made without make(), because the box brings its own positions tab, but reload() still needs
    // the summary for its fetch.
    summary = std::make_unique<AccountView>();
    auto box = std::make_unique<RecordBox>();
    box->resize(1200, 260);
    box->configSubsFrame();
    box->show();
    reload();
    HoldView* tab = box->recordView()->holdView();
    ASSERT_EQ(tab->list().size(), 3);
    // Give the rows a profit, a loss and nothing.
    tab->list()[0]->realTimeProfitLoss = QStringLiteral("3.40");
    tab->list()[1]->realTimeProfitLoss = QStringLiteral("-12.50");
    // The figures were written straight into the records, which tells no one, so the rows have to
    // be asked to read them again.
    tab->nfc_RecordReload();
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        box->changeThemeColor();
        // Called once more after the theme change, so the rows are drawn in the new theme's
        // colours before the picture is taken.
        tab->nfc_RecordReload();
        TestSupport::saveScreenshot(box.get(), QStringLiteral("records_positions_%1").arg(day ? "day" : "night"));
        box->recordHead()->configSelIdx(1);
        TestSupport::saveScreenshot(box.get(), QStringLiteral("records_pending_tab_%1").arg(day ? "day" : "night"));
        // Back to the positions tab, so that the next pass starts from the same place and the
        // final shownType() check finds 0.
        box->recordHead()->configSelIdx(0);
    }
    theme.changeTheme(true);
    EXPECT_EQ(box->recordView()->shownType(), 0);
}

// A double click opens the modification window, except on a registration-gift position, which only
// tips; a right click asks for the menu, except while the product's market is closing.
TEST_F(Positions, RowClicksOnGiftPositionsAndClosingMarkets)
{
    struct Case { bool regGift; bool marketClosing; bool modifies; bool menu; };
    // The two conditions work independently: a gift position blocks only the modification window
    // and a closing market only the menu. The fourth case has both and gets neither.
    const Case cases[] = {{false, false, true, true}, {true, false, false, true}, {false, true, true, false}, {true, true, false, false}};
    auto& hub = LTPublicData::sharedData();
    hub.rootView = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gift " << c.regGift << ", closing " << c.marketClosing);
        auto hold = std::make_shared<HoldMO>();
        hold->orderId = QStringLiteral("77");
        hold->code = QStringLiteral("EURUSD");
        hold->isRegisterGive = c.regGift ? 1 : 0;
        auto codeMo = std::make_shared<ProductCodeMO>();
        codeMo->code = hold->code;
        const qint64 now = Clock::nowMs();
        // A span from one minute before to one minute after now, so the present falls inside it
        // however long the clicks take within that minute. Without this entry the product has no
        // closing times and the menu is asked for.
        if (c.marketClosing) codeMo->closeTimes = {QVariantMap{{"start", now - 60'000}, {"end", now + 60'000}}};
        hub.codeSysbolCache.insert(hold->code, codeMo);
        QWidget host;
        host.resize(600, 200);
        // Gives the tip a widget to appear on; its text is read back below for gift positions.
        hub.rootView = &host;
        HoldCell cell;
        cell.bindData(hold);
        // Turned on after the row is bound, so the names recorded come from the two clicks.
        NotificationCenter::defaultCenter().setRecording(true);
        NotificationCenter::defaultCenter().clearRecorded();
        cell.clickWithCount(2);
        cell.rightClickAt(QPoint(10, 10));
        const QStringList names = NotificationCenter::defaultCenter().recordedNames();
        EXPECT_EQ(names.contains(NFCK_SW_Change_CZ), c.modifies);
        EXPECT_EQ(names.contains(NFCK_ShowRightMenu_CZ), c.menu);
        if (c.regGift) {
            EXPECT_EQ(TestSupport::tipText(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_8_18")));
        }
        NotificationCenter::defaultCenter().setRecording(false);
        hub.codeSysbolCache.remove(hold->code);
        // The host lives on this pass's stack, so the hub's pointer must be cleared before the
        // host is destroyed.
        hub.rootView = nullptr;
    }
}

// The bar is split into 7 units of 385 / 7 = 55. The selected tab takes two and the other four
// take one each, which makes 330, and the hide button fills the last 55.
TEST(RecordsTabBar, TabsAndHideButtonOfA385PointBar)
{
    RecordHead head;
    head.resize(385, 24);
    double stripX = -1, stripW = -1;
    // Set before configFrame(), which is what reports the strip's place; a callback set later
    // would leave both values at -1.
    head.offectWhiteViewBlock = [&](double x, double w) { stripX = x; stripW = w; };
    head.configFrame(QRectF(0, 0, 385, 24));
    EXPECT_DOUBLE_EQ(head.btnW(), 55);
    const double xs[] = {0, 110, 165, 220, 275};
    // With tab 0 selected the second tab starts at 110, and each one after it 55 further on.
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(head.tabFrame(i).x(), xs[i]) << i;
    EXPECT_DOUBLE_EQ(head.tabFrame(0).width(), 110);
    EXPECT_EQ(head.hideBtnFrame(), QRectF(330, 0, 55, 24));
    EXPECT_DOUBLE_EQ(stripX, 0);
    EXPECT_DOUBLE_EQ(stripW, 110);
    QStringList seen;
    QObject o;
    NotificationCenter::defaultCenter().addObserver(&o, NFCK_SelectRecordType, [&](const Notification& n) { seen.append(n.object.toString()); });
    NotificationCenter::defaultCenter().addObserver(&o, NFCK_HideRP_holdHistory, [&](const Notification&) { seen.append("hideRP"); });
    head.configSelIdx(2);
    // The order counts: the tab is announced first, then its red point is hidden.
    EXPECT_EQ(seen, (QStringList{"2", "hideRP"}));
    EXPECT_DOUBLE_EQ(head.tabFrame(2).width(), 110);
    // The flag is raised in the hub before the notice is posted, so that whoever handles the
    // notice already finds it set.
    LTPublicData::sharedData().showRP_orderHistory = true;
    NotificationCenter::defaultCenter().post(NFCK_ShowRP_orderHistory);
    EXPECT_TRUE(head.redPointShown(3));
    head.configSelIdx(0);
    // Selecting tab 0 leaves tab 3 one unit wide, so its point sits at (55 + 14) / 2 + 3 = 37.5.
    EXPECT_DOUBLE_EQ(head.redPointX(3), (55 + 14) / 2.0 + 3);
}

} // namespace
