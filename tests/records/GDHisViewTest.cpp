// The pending-order history tab and its row against the simulated broker, the detached records
// window with its own tab bar, the rows' right-click menus and the enlarged records window.
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/GDHisMO.h"
#include "model/GuadanMO.h"
#include "model/HoldHisMO.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/DealBigWindow.h"
#include "records/GDHisCell.h"
#include "records/GDHisView.h"
#include "records/GuadanView.h"
#include "records/HoldView.h"
#include "records/HoldCell.h"
#include "records/HoldHisCell.h"
#include "records/RecordBaseCell.h"
#include "records/RecordCellR.h"
#include "shell/WindowCenter.h"
#include "records/RecordBox.h"
#include "records/RecordCell.h"
#include "records/RecordHead.h"
#include "model/LTUser.h"
#include "foundation/NSUserDefaults_LT.h"
#include "newbie/TaskMaskView.h"
#include <QLabel>
#include "records/RecordHead2.h"
#include "records/RecordMenu.h"
#include "records/RecordMenuMO.h"
#include "records/RecordTool.h"
#include "records/RecordView.h"
#include "records/RecordsWindow.h"
#include "ui/LTBaseMenu.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTTableView.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <memory>

namespace {

// Both fixtures register this id and token with the simulated broker and then log in with the same
// pair, so the two uses have to stay equal.
const QString kGDHisViewUser = QStringLiteral("u-gdhis-1");
const QString kGDHisViewToken = QStringLiteral("tok-gdhis-1");
// The one path used to count requests, read the last parameters and install replies. It has to
// match what the tab asks for, or those checks look at nothing.
const QString kHistory = QStringLiteral("api/trade/entrust/history/list/v2");

// Keys left out of the map stay at the record's own defaults, which is how the tests below produce
// empty fields.
std::shared_ptr<GDHisMO> record(const QVariantMap& fields) { return GDHisMO::objWithDict(fields); }

// Builds a menu choice as the filter menus would hand it over. In the tests below typ 0 is the
// product, 1 the direction, 2 the cycle, 3 the state and 4 the trade type, while idx is the
// position chosen in that menu.
std::shared_ptr<RecordMenuMO> entry(qint64 typ, qint64 idx, const QString& name = QString(), qint64 tradeType = 0)
{
    auto mo = RecordMenuMO::create();
    mo->typ = typ;
    mo->idx = idx;
    mo->name = name;
    // 3 is the number of the order history tab, the same one the records window is opened with
    // further down.
    mo->recordType = 3;
    // Matters for typ 4: the tests pair idx 1 with tradeType 0 for the new mode, and idx 0 with
    // tradeType 1 for the old one.
    mo->tradeType = tradeType;
    return mo;
}

// ---------------------------------------------------------------- the row

TEST(OrderHistoryRow, FourteenColumnsEndAt1359InBothModesAndTheModeMovesLotAndType)
{
    // Both modes share one total width because the mode reorders columns; a scroll range worked
    // out from 1359 holds for either.
    EXPECT_EQ(GDHisCell::rowWidth(true), 1359);
    EXPECT_EQ(GDHisCell::rowWidth(false), 1359);
    GDHisCell header;
    header.configHeaderData();
    header.setIsNewTradeMode(true);
    EXPECT_EQ(header.text(GDHisCell::Lot), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_191")));
    EXPECT_EQ(header.text(GDHisCell::TypeLevel), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_184")));
    // The expected x is the sum of the widths to the left. In the new mode two columns come before
    // the lot, 74 + 93 = 167; in the old mode four do, 74 + 93 + 87 + 83 = 337.
    EXPECT_EQ(header.columnX(GDHisCell::Lot), 74 + 93);
    EXPECT_LT(header.columnX(GDHisCell::TypeLevel), header.columnX(GDHisCell::OrderPrice));
    header.setIsNewTradeMode(false);
    EXPECT_EQ(header.text(GDHisCell::Lot), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_8")));
    EXPECT_EQ(header.text(GDHisCell::TypeLevel), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_6")));
    EXPECT_EQ(header.columnX(GDHisCell::Lot), 74 + 93 + 87 + 83);
    // Measured from the right edge: the deal time takes the last 145 of the 1359 points, so it
    // starts at 1214.
    EXPECT_EQ(header.columnX(GDHisCell::DealTime), 1359 - 145);
}

TEST(OrderHistoryRow, EmptyFieldsShowDashesAndZeroMoney)
{
    GDHisCell cell;
    cell.setIsNewTradeMode(true);
    // No product name, code, stop or fee is given, so the dashes and zero amounts below come from
    // the cell's fallbacks. The order id is set to 1 and yet the OrderID column expects a dash, so
    // that column is not fed by orderId.
    cell.bindData(record({{"orderId", "1"}, {"lever", "100"}, {"offset", "20"}, {"orderNumber", "0.1"}}));
    EXPECT_EQ(cell.text(GDHisCell::Symbol), QStringLiteral("-"));
    EXPECT_EQ(cell.text(GDHisCell::SL), QStringLiteral("-"));
    EXPECT_EQ(cell.text(GDHisCell::TP), QStringLiteral("-"));
    EXPECT_EQ(cell.text(GDHisCell::OrderID), QStringLiteral("-"));
    EXPECT_EQ(cell.text(GDHisCell::Commission), QStringLiteral("$0.00"));
    // The two trailing spaces belong to the text of the margin and status columns, for the
    // fallback as well as for real values, and the comparison is exact.
    EXPECT_EQ(cell.text(GDHisCell::Margin), QStringLiteral("$0.00  "));
    EXPECT_EQ(cell.text(GDHisCell::Status), QStringLiteral("-  "));
    EXPECT_EQ(cell.text(GDHisCell::TypeLevel), QStringLiteral("1:100"));
    EXPECT_EQ(cell.text(GDHisCell::Offset), QStringLiteral("20 ") + WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_13")))
        << "the number and its unit apart";
    // The same cell is bound again without being cleared, so each fallback has to give way to the
    // new value. 12.349 is cut to 12.34, where rounding would give 12.35, and a fee of 1.5 is
    // shown as it came, without a padded second decimal.
    cell.bindData(record({{"orderId", "2"}, {"productName", "Gold"}, {"buyMoney", "12.349"}, {"fee", "1.5"}, {"statusStr", "Filled"}}));
    EXPECT_EQ(cell.text(GDHisCell::Symbol), QStringLiteral("Gold"));
    EXPECT_EQ(cell.text(GDHisCell::Margin), QStringLiteral("$12.34  "));
    EXPECT_EQ(cell.text(GDHisCell::Commission), QStringLiteral("$1.5"));
    EXPECT_EQ(cell.text(GDHisCell::Status), QStringLiteral("Filled  "));
}

TEST(OrderHistoryRow, OnlyAFailedEntryShowsItsReasonAndOnlyWhileItsStatusColumnIsOnScreen)
{
    GDHisCell cell;
    cell.setIsNewTradeMode(true);
    // The width matters: at 1000 points the status column, starting at 1091, lies outside the row
    // until it is scrolled.
    cell.resize(1000, 27);
    cell.bindData(record({{"orderId", "1"}, {"status", 2}, {"statusStr", "Failed"}, {"failReason", "no margin"}}));
    ASSERT_TRUE(cell.canShowStatusTip());
    const double left = cell.columnX(GDHisCell::Status);   // 1091: in the last 54 visible points or beyond
    // mouseAtX takes a position in the visible row, while columnX counts from the start of the
    // unscrolled content. With no scrolling this is 1101, past the 1000 visible points, so even a
    // failed entry gives no tip.
    cell.mouseAtX(left + 10, QPointF(10, 10));
    EXPECT_FALSE(cell.showTip());
    // Scrolled by 400, the column starts at 1091 - 400 = 691. The next position, 701, lies inside
    // it, and the one after, 681, just before it.
    cell.setOffsetX(400);
    cell.mouseAtX(left - 400 + 10, QPointF(10, 10));
    EXPECT_TRUE(cell.showTip());
    cell.mouseAtX(left - 400 - 10, QPointF(10, 10));   // left of the status column
    EXPECT_FALSE(cell.showTip());
    // The row reused for an entry that did not fail never shows a tip.
    cell.bindData(record({{"orderId", "2"}, {"status", 1}, {"statusStr", "Filled"}, {"failReason", "old"}}));
    // The record still carries a failReason, so it is the status that decides and not the presence
    // of a text.
    EXPECT_FALSE(cell.canShowStatusTip());
    cell.mouseAtX(left - 400 + 10, QPointF(10, 10));
    EXPECT_FALSE(cell.showTip());
    // A failed entry with no reason still counts as failed.
    cell.bindData(record({{"orderId", "3"}, {"status", 2}}));
    EXPECT_TRUE(cell.canShowStatusTip());
}

TEST(OrderHistoryRow, AClickSelectsTheEntryAndABareProductForAnUnknownCode)
{
    auto& hub = LTPublicData::sharedData();
    int hides = 0;
    QObject owner;
    // Counts the requests to hide open choosers; header and row clicks both have to send one.
    NotificationCenter::defaultCenter().addObserver(&owner, NFCK_HideChooseAction, [&](const Notification&) { ++hides; });
    GDHisCell header;
    header.configHeaderData();
    // The hub is shared by the whole process, so an id left by another test would spoil the check
    // that a header click selects nothing.
    hub.selPid_GdHis.clear();
    header.clickWithCount(1);
    // A header click still notes where the last click went and closes open choosers; it just
    // leaves the selected entry alone.
    EXPECT_EQ(hub.mouseLastClick, 112u);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(hub.selPid_GdHis.isEmpty());

    GDHisCell cell;
    cell.bindData(record({{"orderId", "77"}, {"code", "ZZUNLISTED"}}));
    cell.clickWithCount(1);
    EXPECT_EQ(hides, 2);
    // The selection is kept in the hub by order id, and isSelCell reflects it without the cell
    // being bound again.
    EXPECT_EQ(hub.selPid_GdHis, QStringLiteral("77"));
    EXPECT_TRUE(cell.isSelCell());
    ASSERT_TRUE(hub.selProductMO);
    // The code is not among the known products, so the selected product is made from the code
    // alone, which also serves as its name. Code that reads selProductMO after a click gets an
    // object here and not null.
    EXPECT_EQ(hub.selProductMO->code, QStringLiteral("ZZUNLISTED"));
    EXPECT_EQ(hub.selProductMO->name, QStringLiteral("ZZUNLISTED"));
}

TEST(OrderHistoryFilter, StateIndexThreeAndFourSwapWithTheServer)
{
    // Menu positions and server states agree except at 3 and 4, which change places. The mapping
    // is its own inverse: 3 gives 4, and 4 gives 3 again.
    EXPECT_EQ(GDHisView::stateCode(0), 0);
    EXPECT_EQ(GDHisView::stateCode(3), 4);
    EXPECT_EQ(GDHisView::stateCode(4), 3);
    EXPECT_EQ(GDHisView::stateCode(5), 5);
    // 3 and 4 pass for each other in both orders, so entries that come back under the swapped
    // state are not filtered out. With 2 as the first argument, 0 passes and 3 does not.
    EXPECT_TRUE(GDHisView::statePasses(3, 4));
    EXPECT_TRUE(GDHisView::statePasses(4, 3));
    EXPECT_TRUE(GDHisView::statePasses(2, 0));
    EXPECT_FALSE(GDHisView::statePasses(2, 3));
}

// ---------------------------------------------------------------- the tab against the broker

class OrderHistory : public NetTest {
protected:
    // The order is fixed: the base fixture comes first, the user has to exist at the broker before
    // the login, and the account can be looked up only once the user was added.
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kGDHisViewUser, kGDHisViewToken);
        logIn(kGDHisViewUser, kGDHisViewToken);
        account = peer.trading().accountOf(kGDHisViewUser);
    }
    void TearDown() override
    {
        // The view goes before the base fixture is torn down, so it is destroyed while the fixture
        // it works with still stands.
        view.reset();
        NetTest::TearDown();
    }
    // Puts one finished entry straight into the broker's history. Call it before make(), since the
    // view sees what is there when it loads.
    void addEntry(const char* code, int status, int modelType = 0, const QString& reason = QString())
    {
        PeerTrading::Pending o;
        // The counter gives each entry its own id and a creation time one millisecond later than
        // the one before: the first call makes order 1, the second order 2.
        o.orderId = QString::number(++m_next);
        o.code = QString::fromLatin1(code);
        o.hundredths = 10;
        // The product lookup is dereferenced at once, so the code has to be one the simulated
        // market knows, such as EURUSD or XAUUSD.
        o.pricePoints = peer.market().product(o.code)->basePoints;
        o.createMs = 1765000000000LL + m_next;
        o.status = status;
        o.endMs = o.createMs + 1000;
        o.reason = reason;
        o.modelType = modelType;
        // Prepending keeps the newest entry first: three calls leave the ids 3, 2, 1.
        account->pendingHistory.prepend(o);
    }
    // Window mode is set before the view gets its frame and is shown, and the helper returns once
    // the first load has ended, so tests can read list() straight away.
    void make(bool inWindow = false)
    {
        view = std::make_unique<GDHisView>();
        view->setShowInWindow(inWindow);
        view->configFrame(QRectF(0, 0, 1100, 300));
        view->show();
        view->showView(true);
        // A failed ASSERT leaves just this helper and needs it to return void; the test records
        // the failure and goes on with its next line.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->loading(); }));
    }
    // Hands the choice directly to the view, not through a notification. The wait relies on
    // loading() being set by the time changeRecord_Sel returns; otherwise it would end at once and
    // the checks would read the old list.
    void choose(const std::shared_ptr<RecordMenuMO>& mo)
    {
        view->changeRecord_Sel(mo);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->loading(); }));
    }
    // Counts since the start of the test, including the load in make(), so tests compare a before
    // and an after and do not expect a fixed total.
    int requests() { return int(peer.api().requestsTo(kHistory).size()); }
    // Points into the simulated broker, which owns the account; nothing here frees it.
    PeerTrading::Account* account = nullptr;
    std::unique_ptr<GDHisView> view;
    // Restarts at 0 for each test, because the framework builds a new fixture object every time.
    int m_next = 0;
};

TEST_F(OrderHistory, FirstPageOfAHundredWithTheRequestKeys)
{
    // 104 entries are four more than one page holds. Codes alternate and states run through 1 to
    // 5, so a page cut short by a filter would show up in the count.
    for (int i = 0; i < 104; ++i) addEntry(i % 2 ? "EURUSD" : "XAUUSD", 1 + i % 5);
    make();
    EXPECT_EQ(view->list().size(), 100);
    // The loaded list is also published in the shared data, and both have to hold the same page.
    EXPECT_EQ(LTPublicData::sharedData().orderHistory.size(), 100);
    const QJsonObject p = lastParams(peer, kHistory);
    EXPECT_EQ(p.value("page").toInt(), 1);
    EXPECT_EQ(p.value("pageSize").toInt(), 100);
    EXPECT_EQ(p.value("status").toInt(), 0);
    EXPECT_EQ(p.value("listType").toInt(), 0);
    EXPECT_EQ(p.value("startType").toInt(), 1);
    EXPECT_EQ(p.value("code").toString(), QString());
    // The starting mode is read from the view and not assumed: 1 asks for the new trade mode, 2
    // for the old one.
    EXPECT_EQ(p.value("modelType").toInt(), view->isNewTradeMode() ? 1 : 2);
    // addEntry gives just a numeric state, so a text here shows that it was filled in on the way
    // to the list.
    EXPECT_FALSE(view->list().first()->statusStr.isEmpty());
}

TEST_F(OrderHistory, StateIndexThreeRequestsFourAndShowsThreeAndFour)
{
    // One entry for each state from 1 to 5, so the single entry left after a filter tells which
    // state was asked for.
    for (int s = 1; s <= 5; ++s) addEntry("EURUSD", s);
    make();
    ASSERT_EQ(view->list().size(), 5);
    // The broker filters by the state it is sent; the tab keeps 3 and 4 of what arrives.
    choose(entry(3, 3, QStringLiteral("Pending")));
    EXPECT_EQ(lastParams(peer, kHistory).value("status").toInt(), 4);
    ASSERT_EQ(view->list().size(), 1);
    EXPECT_EQ(view->list().first()->status, 4);
    choose(entry(3, 4));
    EXPECT_EQ(lastParams(peer, kHistory).value("status").toInt(), 3);
    ASSERT_EQ(view->list().size(), 1);
    EXPECT_EQ(view->list().first()->status, 3);
    // A cycle only changes what is asked.
    choose(entry(2, 2));
    EXPECT_EQ(lastParams(peer, kHistory).value("listType").toInt(), 2);
    // Still 3, because the state chosen before at menu position 4 stays in force while the cycle
    // changes.
    EXPECT_EQ(lastParams(peer, kHistory).value("status").toInt(), 3);
    // A direction entry reloads and changes nothing else.
    const int before = requests();
    choose(entry(1, 1));
    // Compared with the count just before, since the earlier choices have already made requests of
    // their own.
    EXPECT_EQ(requests(), before + 1);
    // status() holds the menu position, here 4, while the request carried the server's 3. Mixing
    // the two up would swap the states.
    EXPECT_EQ(view->status(), 4);
}

TEST_F(OrderHistory, TheProductFilterComparesCodesAndTheTradeTypeSetsTheModel)
{
    addEntry("EURUSD", 1);
    addEntry("XAUUSD", 1);
    addEntry("EURUSD", 2, 0, QStringLiteral("no margin"));
    make();
    ASSERT_EQ(view->list().size(), 3);
    // The entry's name carries the code to compare with; two of the three entries match EURUSD.
    choose(entry(0, 1, QStringLiteral("EURUSD")));
    ASSERT_EQ(view->list().size(), 2);
    for (const auto& r : view->list()) EXPECT_EQ(r->code, QStringLiteral("EURUSD"));
    // The request still goes out with an empty code: the product filter works on the reply inside
    // the tab, so the broker sends all products.
    EXPECT_EQ(lastParams(peer, kHistory).value("code").toString(), QString());
    choose(entry(4, 1, QStringLiteral("new"), 0));
    EXPECT_TRUE(view->isNewTradeMode());
    EXPECT_EQ(lastParams(peer, kHistory).value("modelType").toInt(), 1);
    choose(entry(4, 0, QStringLiteral("old"), 1));
    EXPECT_FALSE(view->isNewTradeMode());
    EXPECT_EQ(lastParams(peer, kHistory).value("modelType").toInt(), 2);
}

TEST_F(OrderHistory, OnlyTheNewestLoadsReplyApplies)
{
    addEntry("EURUSD", 1);
    make();
    // Held replies let the test choose the order of the answers, which a normal reply would not.
    peer.api().route(kHistory, [](const ApiCall&) { return ApiReply::held(); });
    // Called directly and not through choose(), which would wait for a reply that is being held
    // back.
    view->changeRecord_Sel(entry(2, 1));
    view->changeRecord_Sel(entry(2, 2));
    // Both requests have to be waiting before they are answered by position: 0 is the older one, 1
    // the newer.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    ASSERT_TRUE(peer.api().answerHeld(1, ApiReply::ok(QJsonObject{{"list", QJsonArray{QJsonObject{{"orderId", "new"}}}}})));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->loading(); }));
    // The late reply has three records against one in the newer reply, so a list that took it
    // would differ in size as well as in ids.
    QJsonArray three;
    for (int i = 0; i < 3; ++i) three.append(QJsonObject{{"orderId", QString::number(i)}});
    ASSERT_TRUE(peer.api().answerHeld(0, ApiReply::ok(QJsonObject{{"list", three}})));
    // The expected outcome is that nothing changes, so there is no condition to wait for; the loop
    // just gets time to deliver the outdated reply.
    TestSupport::spin(150);
    ASSERT_EQ(view->list().size(), 1);
    EXPECT_EQ(view->list().first()->orderId, QStringLiteral("new"));
    EXPECT_EQ(LTPublicData::sharedData().orderHistory.size(), 1);
}

TEST_F(OrderHistory, AFailedLoadEndsTheOverlayAndLogoutAsksNothingAndResetsTheFilters)
{
    addEntry("EURUSD", 1);
    make();
    // A state other than 0 is chosen first, so that the reset at logout can be seen.
    choose(entry(3, 3));
    peer.api().route(kHistory, [](const ApiCall&) { return ApiReply::error(QStringLiteral("50001"), QStringLiteral("busy")); });
    view->loadDatas();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->loading(); }));
    EXPECT_TRUE(view->list().isEmpty());
    // Taken after the failed load, so that just the requests caused by the logout would raise it.
    const int before = requests();
    logOut();
    // By the time the view hears of the logout no user is logged in; it has to drop its list and
    // filters without asking the server again.
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    TestSupport::spin(100);
    EXPECT_EQ(requests(), before);
    EXPECT_EQ(view->status(), 0);
    EXPECT_EQ(view->listType(), 0);
    EXPECT_TRUE(LTPublicData::sharedData().orderHistory.isEmpty());
}

TEST_F(OrderHistory, TheWindowsTabOpensItsOwnMenusAndTakesTheirChoices)
{
    addEntry("EURUSD", 1);
    addEntry("XAUUSD", 1);
    make(true);
    int posted = 0;
    QObject owner;
    // In window mode a choice has to go straight to the window's own tab. A posted notification
    // could reach other views, so the count is expected to stay 0.
    NotificationCenter::defaultCenter().addObserver(&owner, NFCK_ChangeRecord_Sel, [&](const Notification&) { ++posted; });
    view->recordTool()->productAction();
    ASSERT_TRUE(view->productMenu());
    EXPECT_TRUE(view->productMenu()->isVisible());
    EXPECT_EQ(view->productMenu()->datas().size(), 3);   // all, then each code of the history
    EXPECT_EQ(view->productMenu()->contentRect().y(), GDHisView::kToolH);
    // Three rows of 36 points make 108. The state menu further down has six entries but stops at
    // four rows, 4 x 36 = 144.
    EXPECT_EQ(view->productMenu()->contentRect().height(), 108);
    // Position 0 stands for all products, so 2 is the second code in the history, and one of the
    // two entries is left.
    view->productMenu()->setIdx(2);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->loading(); }));
    EXPECT_EQ(posted, 0);
    ASSERT_EQ(view->list().size(), 1);
    view->recordTool()->stateAction();
    ASSERT_TRUE(view->stateMenu());
    EXPECT_EQ(view->stateMenu()->contentRect().width(), 155);
    EXPECT_EQ(view->stateMenu()->contentRect().height(), 144);   // six states: four shown, the rest scroll
}

TEST_F(OrderHistory, Pictures_Screenshots)
{
    // The language is set explicitly so that the pictures do not depend on what an earlier test
    // chose.
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    addEntry("EURUSD", 1);
    addEntry("XAUUSD", 2, 0, QStringLiteral("Not enough free margin"));
    addEntry("EURUSD", 3);
    make();
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        // The view is recoloured by hand after the switch, so the picture does not depend on a
        // notification reaching it.
        view->changeThemeColor();
        TestSupport::saveScreenshot(view.get(), QStringLiteral("order_history_%1").arg(day ? "day" : "night"));
    }
    // The loop ended with the night theme, which the picture's name relies on. Window mode makes
    // the menu open inside the view, where the saved image can include it.
    view->recordTool()->setShowInWindow(true);
    view->setShowInWindow(true);
    view->recordTool()->stateAction();
    TestSupport::saveScreenshot(view.get(), QStringLiteral("order_history_state_menu_night"));
    // The theme is shared by the whole process, so day is put back for the tests that follow.
    theme.changeTheme(true);
}

// ---------------------------------------------------------------- the detached window

class DetachedRecords : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kGDHisViewUser, kGDHisViewToken);
        logIn(kGDHisViewUser, kGDHisViewToken);
        // Tracked events are kept outside the fixture; clearing them keeps those of earlier tests
        // and of the login out of the checks.
        TrackManager::clearTrackedEvents();
    }
    void TearDown() override
    {
        // The test does not own the window, so it is looked up by its tag and closed through its
        // own action. A test that opened none gets null here and skips the step.
        if (auto* w = open()) w->hideAction();
        TestSupport::spin(50);
        // The closed window is released here, so its tables never answer a later test's notifications.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        NetTest::TearDown();
    }
    // Finds the window through the shared data. The result is null when nothing is registered
    // under the tag or when the registered object has another type.
    static RecordsWindow* open()
    {
        return qobject_cast<RecordsWindow*>(LTPublicData::sharedData().windowWithStringTag(RecordsWindow::kStringTag));
    }
};

TEST_F(DetachedRecords, TheWindowsBarHasFiveEqualTabs)
{
    RecordHead2 bar;
    // Five equal tabs share the 1104 points: 1104 / 5 = 220.8, so the last one starts at 883.2.
    bar.configFrame(QRectF(6, 6, 1104, 24));
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(bar.tabFrame(i).x(), 220.8 * i) << i;
    EXPECT_DOUBLE_EQ(bar.tabFrame(4).width(), 220.8);
    // Every title holds the name, the counts where there is one.
    bar.changePositionNum(3);
    // The leading space is part of the titles of tabs 0 and 3, but not of tab 1. Tab 3 has no
    // count at all.
    EXPECT_EQ(bar.tabTitle(0), QStringLiteral(" %1(3)").arg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_36"))));
    EXPECT_EQ(bar.tabTitle(1), QStringLiteral("%1(0)").arg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_61"))));
    EXPECT_EQ(bar.tabTitle(3), QStringLiteral(" %1").arg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_108"))));
}

TEST_F(DetachedRecords, AFullViewRequestOpensOneWindowOnThatTabAndLeavesThePanelsTab)
{
    RecordBox box;
    box.resize(1000, 300);
    // The panel is put on tab 1 first, so that a request meant for the window would be noticed if
    // it moved the panel too.
    box.recordHead()->configSelIdx(1);
    NotificationCenter::defaultCenter().post(NFCK_RecordViewShowFull, qint64(3));
    RecordsWindow* w = open();
    // The window is there as soon as post returns, so no waiting is needed.
    ASSERT_TRUE(w);
    EXPECT_EQ(w->size(), QSize(1116, 360));
    EXPECT_EQ(w->recordHead()->selIdx(), 3);
    EXPECT_EQ(w->recordView()->shownType(), 3);
    EXPECT_EQ(box.recordHead()->selIdx(), 1);
    EXPECT_EQ(box.recordView()->shownType(), 1);
    // The window's tabs live in the window: no full-view button there.
    EXPECT_TRUE(w->recordView()->gdHisView()->recordTool()->hideFull());
    NotificationCenter::defaultCenter().post(NFCK_RecordViewShowFull, qint64(0));
    // A second request finds the open window and switches its tab from 3 to 0; the same pointer
    // shows that no second window was made.
    EXPECT_EQ(open(), w);
    EXPECT_EQ(w->recordHead()->selIdx(), 0);
    EXPECT_EQ(box.recordView()->shownType(), 1);
}

TEST_F(DetachedRecords, CountsReachOnlyTheirBarAndAClosedWindowStartsAfresh)
{
    RecordBox box;
    RecordsWindow* w = RecordsWindow::showWithRecordType(0);
    ASSERT_TRUE(w);
    // A panel and a window exist at the same time; this notification is the window's own count, so
    // the panel's bar has to stay without the 4.
    NotificationCenter::defaultCenter().post(NFCK_ChangeNum_CZ2, qint64(4));
    EXPECT_EQ(w->recordHead()->tabTitle(0), QStringLiteral(" %1(4)").arg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_36"))));
    EXPECT_FALSE(box.recordHead()->tabTitle(0).contains(u'4'));
    // A QPointer turns null when its object is destroyed, which lets the test tell a closed window
    // from a deleted one.
    QPointer<RecordsWindow> gone(w);
    w->hideAction();
    // Closing takes the window out of the shared data at once, while the object itself lives on
    // until its deferred delete is delivered.
    EXPECT_FALSE(open());
    // deleteLater: the test's own loop delivers deferred deletes only when asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(gone.isNull());
    // Sent while no window is open. The 5 has to be lost, so the next window starts at (0), and
    // neither the 4 nor the 5 comes back.
    NotificationCenter::defaultCenter().post(NFCK_ChangeNum_CZ2, qint64(5));
    RecordsWindow* again = RecordsWindow::showWithRecordType(2);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->recordHead()->tabTitle(0), QStringLiteral(" %1(0)").arg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_36"))));
}

TEST_F(DetachedRecords, OnlyAClickClearsAHistoryRedPointAndTabsSendTheirEvents)
{
    auto& hub = LTPublicData::sharedData();
    // Set before the window opens so that its bar starts with the red point. Opening on tab 3
    // selects the tab but is not a click, so the point stays.
    hub.showRP_orderHistory = true;
    RecordsWindow* w = RecordsWindow::showWithRecordType(3);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->recordHead()->redPointShown(3));
    // Drops the events that opening the window may have tracked, leaving just those of the clicks
    // below.
    TrackManager::clearTrackedEvents();
    // This is the path of a real click: it clears the point on the bar and the flag in the shared
    // data together, so another bar built later would not bring it back.
    w->recordHead()->recordSelBtnAction(3);
    EXPECT_FALSE(w->recordHead()->redPointShown(3));
    EXPECT_FALSE(hub.showRP_orderHistory);
    w->recordHead()->recordSelBtnAction(4);
    w->recordHead()->recordSelBtnAction(0);
    QStringList tabEvents;
    for (const QString& e : TrackManager::trackedEvents())
        if (QStringList{"3_3_9", "3_9_9", "3_15_7", "3_17_8"}.contains(e)) tabEvents.append(e);
    // Three clicks leave two of the four listed events, compared in click order; other events the
    // tabs track are filtered out above.
    EXPECT_EQ(tabEvents, (QStringList{QStringLiteral("3_17_8"), QStringLiteral("3_3_9")}));
}

TEST_F(DetachedRecords, Screenshot)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    RecordsWindow* w = RecordsWindow::showWithRecordType(3);
    ASSERT_TRUE(w);
    // Opening on tab 3 starts a load, and the picture should show the list and not the loading
    // overlay.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->recordView()->gdHisView()->loading(); }));
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        // The bar's recolouring selects its tab again, which reloads the history.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->recordView()->gdHisView()->loading(); }));
        TestSupport::saveScreenshot(w, QStringLiteral("records_window_%1").arg(day ? "day" : "night"));
    }
    theme.changeTheme(true);
}

// ---------------------------------------------------------------- right-click menus

TEST_F(DetachedRecords, ARowsRightClickOpensItsTabsMenuAndATabSwitchClosesIt)
{
    RecordView panel;
    panel.configFrame(QRectF(0, 0, 1000, 300));
    // The menu's isVisible() can be true only when each of its parents is shown, so the panel has
    // to be on screen.
    panel.show();
    panel.showType(0);
    HoldView* holds = panel.holdView();
    // showRightMenu takes global coordinates, as a mouse event gives them, and the menu is placed
    // in the view's own: the point comes back as 200, 120.
    const QPoint inside = holds->mapToGlobal(QPoint(200, 120));
    auto hold = std::make_shared<HoldMO>();
    hold->orderId = QStringLiteral("h1");
    hold->code = QStringLiteral("EURUSD");
    holds->showRightMenu(inside, hold->objToDict());
    ASSERT_TRUE(holds->rightMenu());
    EXPECT_TRUE(holds->rightMenu()->isVisible());
    EXPECT_EQ(holds->rightMenu()->datas.size(), 2);
    EXPECT_EQ(holds->rightMenu()->listFrame().topLeft(), QPointF(200, 120));
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("3_1_14")));
    panel.showType(1);
    // The menu is hidden and not deleted, so the pointer can still be used after the tab switch.
    EXPECT_FALSE(holds->rightMenu()->isVisible());

    GuadanView* orders = panel.guadanView();
    auto order = std::make_shared<GuadanMO>();
    order->orderId = QStringLiteral("g1");
    orders->showRightMenu(orders->mapToGlobal(QPoint(50, 80)), order->objToDict());
    ASSERT_TRUE(orders->rightMenu());
    // value(0) gives an empty entry when the list is empty, so a missing menu text fails the
    // comparison without an out-of-range access.
    EXPECT_EQ(orders->rightMenu()->datas.value(0).toString(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_66")));
    // A hidden tab ignores a click meant for another.
    holds->showRightMenu(orders->mapToGlobal(QPoint(50, 80)), hold->objToDict());
    EXPECT_FALSE(holds->rightMenu()->isVisible());
}

// ---------------------------------------------------------------- the enlarged window and the plain row

TEST(EnlargedRecordsWindow, HoldsTheViewOfItsKindInWindowModeOrNothing)
{
    // The number picks the view: 1 the pending orders, 3 their history, 4 the alerts, and the
    // positions when it is left out. A kind without a view, such as 5, leaves the window empty and
    // without a title.
    DealBigWindow history(QRectF(0, 0, 900, 360), 3);
    ASSERT_TRUE(history.gdHisView());
    // recordView() returns the same object as the getter of its kind, so callers can use the
    // window without knowing which kind it holds.
    EXPECT_EQ(history.recordView(), history.gdHisView());
    EXPECT_TRUE(history.gdHisView()->recordTool()->hideFull());
    EXPECT_EQ(history.gdHisView()->size(), history.continerView->size());
    // The trailing space is part of the window's title.
    EXPECT_EQ(history.winTitle, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_108")) + u' ');
    DealBigWindow orders(QRectF(0, 0, 900, 360), 1);
    EXPECT_TRUE(orders.guadanView());
    EXPECT_FALSE(orders.holdView());
    DealBigWindow empty(QRectF(0, 0, 900, 360), 5);
    EXPECT_FALSE(empty.recordView());
    EXPECT_TRUE(empty.winTitle.isEmpty());
    DealBigWindow byDefault(QRectF(0, 0, 900, 360));
    EXPECT_TRUE(byDefault.holdView());
    // The alerts' kind holds the price alerts' own list, framed to the window and shown.
    DealBigWindow alerts(QRectF(0, 0, 900, 360), 4);
    ASSERT_TRUE(alerts.remindView());
    // Checked by class name through Qt's meta-object, so the view's own header is not needed here.
    EXPECT_TRUE(alerts.remindView()->inherits("RemindView"));
    EXPECT_EQ(alerts.recordView(), alerts.remindView());
    EXPECT_EQ(alerts.remindView()->size(), alerts.continerView->size());
    // The window itself is not shown by the test, so isVisible() would be false for its children;
    // isHidden() tells whether the view itself was left hidden.
    EXPECT_FALSE(alerts.remindView()->isHidden());

    RecordBaseCell row;
    EXPECT_EQ(row.identifier, QStringLiteral("RecordBaseCell"));
}

// ---------------------------------------------------------------- icons, tooltips and coach marks

TEST(RecordTips, PositionRowsShowTheirIconsAndTipsWhereTheyAre)
{
    HoldCell cell;
    // Has to match the false passed to columnOrder below, or the x worked out there would point at
    // another column.
    cell.setIsNewTradeMode(false);
    cell.resize(1200, 27);
    // A voucher position with a loss and overnight off.
    cell.bindData(HoldMO::objWithDict(QVariantMap{{"orderId", "v1"}, {"code", "EURUSD"}, {"isJuan", true}, {"regVoucher", "1"},
                                                  {"realTimeProfitLoss", "-3.5"}, {"plFeeAmount", "-3.5"}, {"isDeferred", false}}));
    EXPECT_TRUE(cell.canShowPLTip());
    EXPECT_TRUE(cell.canShowSwapTip());
    EXPECT_EQ(cell.copyIcon(), QStringLiteral("OV_Icon0"));
    double x = 0;
    for (HoldCell::Column c : HoldCell::columnOrder(false)) {
        // Adds up the widths before the profit column and stops there, so x is that column's left
        // edge and x + 5 lies just inside it.
        if (c == HoldCell::PL) break;
        x += HoldCell::columnWidth(c);
    }
    EXPECT_EQ(cell.tipAtX(x + 5), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_115")));
    // Overnight on, a copied position: no swap tip, the copy icon and its tip.
    cell.bindData(HoldMO::objWithDict(QVariantMap{{"orderId", "c1"}, {"code", "EURUSD"}, {"copyId", 7}, {"isDeferred", true},
                                                  {"realTimeProfitLoss", "2"}}));
    EXPECT_FALSE(cell.canShowSwapTip());
    EXPECT_FALSE(cell.canShowPLTip());
    EXPECT_EQ(cell.copyIcon(), QStringLiteral("cy_hold"));
    // Neither a voucher nor a copied position, so the icon of the record bound before has to be
    // replaced by the one for a filled pending order.
    cell.bindData(HoldMO::objWithDict(QVariantMap{{"orderId", "e1"}, {"code", "EURUSD"}, {"isEntrust", 1}, {"isDeferred", true}}));
    EXPECT_EQ(cell.copyIcon(), QStringLiteral("cy_gd"));
}

TEST(RecordTips, ClosedRowsShowTheCopyIconAndTheZeroProfitTip)
{
    HoldHisCell cell;
    cell.resize(1200, 27);
    // A profit of exactly 0 still brings up the tip, as the loss of 3.5 did in the position row,
    // while the profit of 4 below does not.
    cell.bindData(HoldHisMO::objWithDict(QVariantMap{{"orderId", "1"}, {"isSelf", true}, {"profitLoss", "0"}, {"plFeeAmount", "0"}}));
    EXPECT_EQ(cell.copyIcon(), QStringLiteral("cy_pub"));
    EXPECT_TRUE(cell.canShowPLTip());
    cell.bindData(HoldHisMO::objWithDict(QVariantMap{{"orderId", "2"}, {"profitLoss", "4"}, {"plFeeAmount", "4"}}));
    // Without isSelf the reused row has to lose its icon, not keep the one from the record before.
    EXPECT_TRUE(cell.copyIcon().isEmpty());
    EXPECT_FALSE(cell.canShowPLTip());
}

TEST(RecordTips, ActionButtonsNameWhatTheyDo)
{
    // The number picks the kind of row, 1 for pending orders and 0 for positions, and bindData has
    // to be given a record of that kind wrapped in a QVariant.
    RecordCellR order(1);
    order.bindData(QVariant::fromValue(GuadanMO::objWithDict(QVariantMap{{"orderId", "g1"}})));
    EXPECT_EQ(order.toolTipAt(order.modifyRect().center()), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_51")));
    EXPECT_EQ(order.toolTipAt(order.closeRect().center()), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_66")));
    RecordCellR hold(0);
    hold.bindData(QVariant::fromValue(HoldMO::objWithDict(QVariantMap{{"orderId", "h1"}, {"code", "ZZNONE"}, {"isJuan", true},
                                                                        {"regVoucher", "1"}})));
    // A voucher position gets its own text on the modify button; the close button keeps the usual
    // one.
    EXPECT_EQ(hold.toolTipAt(hold.modifyRect().center()), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_8_18")));
    EXPECT_EQ(hold.toolTipAt(hold.closeRect().center()), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_52")));
    // This point lies on neither button, so there is no tip.
    EXPECT_TRUE(hold.toolTipAt(QPointF(55, 2)).isEmpty());
}

TEST(RecordTips, TheTabBarNamesItsTabsOnlyInTheTradingView)
{
    auto& hub = LTPublicData::sharedData();
    RecordHead bar;
    bar.configFrame(QRectF(0, 0, 385, 24));
    // Set explicitly because the value is shared by the whole process; it is put back to 0 at the
    // end for the same reason.
    hub.mainTabType = 0;
    EXPECT_EQ(bar.toolTipAt(bar.tabFrame(1).center()), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_61")));
    EXPECT_EQ(bar.toolTipAt(bar.hideBtnFrame().center()), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_55")));
    hub.mainTabType = 1;
    EXPECT_TRUE(bar.toolTipAt(bar.tabFrame(1).center()).isEmpty());
    hub.mainTabType = 0;
}

TEST(RecordTips, ThePositionsCoachMarkShowsOnceAndNotOverAFullChart)
{
    auto& hub = LTPublicData::sharedData();
    // A guide shows to a logged-in user only.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("10086"), QStringLiteral("uuid"));
    // The user id is cached, so the setting just written takes effect only after the cache is
    // dropped.
    LTUser::resetCachedUserId();
    WindowCenter::clearOpened();
    hub.fullChartView = true;
    RecordHead bar;
    NotificationCenter::defaultCenter().post(NFCK_MG_Hold);
    // The refusal over a full chart must not use up the single showing: the same request, sent
    // again once the flag is cleared, brings the mark up.
    EXPECT_FALSE(bar.holdMaskShowing());
    hub.fullChartView = false;
    NotificationCenter::defaultCenter().post(NFCK_MG_Hold);
    // The mark is expected only while both guides still count as not shown; otherwise this part is
    // skipped.
    if (WindowCenter::MaskGuide_notShow(5) && WindowCenter::MaskGuide_notShow(26)) {
        EXPECT_TRUE(bar.holdMaskShowing());
        const TaskMaskView* first = bar.holdMask();
        NotificationCenter::defaultCenter().post(NFCK_MG_Hold);
        // The same pointer means that the mark already on screen was kept.
        EXPECT_EQ(bar.holdMask(), first) << "a second request makes no second mark";
    }
    // A task link points at the tab and closes the coach mark.
    NotificationCenter::defaultCenter().post(NFCK_Task_Trade_Hold, QStringLiteral("Open a position"));
    // Holds whether or not the block above ran: the task's mark takes the place of the coach mark.
    EXPECT_FALSE(bar.holdMaskShowing());
    ASSERT_NE(bar.taskMask(), nullptr);
    EXPECT_TRUE(bar.taskMask()->showing());
    // The text sent with the notification becomes the label of the mark.
    EXPECT_EQ(bar.taskMask()->lab()->text(), QStringLiteral("Open a position"));
}

// ---------------------------------------------------------------- the combined row

TEST(CombinedRecordRow, TakesOnlyItsOwnKindAndFillsEmptyFields)
{
    RecordCell closed(2);
    closed.bindData(std::any(HoldHisMO::objWithDict(QVariantMap{{"orderId", "c1"}, {"productName", "Gold"}, {"weight", "100"}, {"unit", "oz"}})));
    ASSERT_EQ(closed.texts().size(), 16);
    EXPECT_EQ(closed.texts().at(0), QStringLiteral("Gold"));
    EXPECT_EQ(closed.texts().at(11), QStringLiteral("100oz"));   // volume: weight and unit
    const QStringList before = closed.texts();
    // A position handed to a row for closed records is ignored as a whole: no column changes, and
    // the earlier record stays on display.
    closed.bindData(std::any(HoldMO::objWithDict(QVariantMap{{"orderId", "h1"}, {"code", "EURUSD"}})));
    EXPECT_EQ(closed.texts(), before);

    RecordCell position(0);
    position.bindData(std::any(HoldMO::objWithDict(QVariantMap{{"orderId", "h1"}, {"code", "EURUSD"}, {"profitLoss", "0"}})));
    // Empty text columns fall back to a dash, while a profit of 0 is written out as $0.00.
    EXPECT_EQ(position.texts().at(7), QStringLiteral("-"));
    EXPECT_EQ(position.texts().at(10), QStringLiteral("$0.00"));
    EXPECT_EQ(position.textColor(2), DayNightThemeManager::sharedData().Green_Title());
    // The order history has the same fourteen columns here as in its own row class. Kind 4 has no
    // columns, so its list of widths is empty and must not be indexed.
    EXPECT_EQ(RecordCell::columnWidths(3).size(), 14);
    EXPECT_TRUE(RecordCell::columnWidths(4).isEmpty());
}

TEST(CombinedRecordRow, HeaderClicksPostNothingAndADoubleClickOnAClosedRowSelectsItsProduct)
{
    auto& hub = LTPublicData::sharedData();
    // Two counters tell the two reactions to a double click apart: an open position posts
    // NFCK_SW_Change_CZ, a closed one NFCK_ChangeProductMO.
    int changes = 0, products = 0;
    QObject owner;
    NotificationCenter::defaultCenter().addObserver(&owner, NFCK_SW_Change_CZ, [&](const Notification&) { ++changes; });
    NotificationCenter::defaultCenter().addObserver(&owner, NFCK_ChangeProductMO, [&](const Notification&) { ++products; });
    RecordCell header(0);
    header.configHeaderData();
    header.clickWithCount(2);
    // The counters only go up, so a sum of 0 means that neither notification was sent.
    EXPECT_EQ(changes + products, 0);
    RecordCell position(0);
    position.bindData(std::any(HoldMO::objWithDict(QVariantMap{{"orderId", "h1"}, {"code", "EURUSD"}})));
    position.clickWithCount(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(products, 0);
    RecordCell closed(2);
    closed.bindData(std::any(HoldHisMO::objWithDict(QVariantMap{{"orderId", "c1"}, {"code", "ZZCLOSED"}})));
    closed.clickWithCount(2);
    EXPECT_EQ(products, 1);
    ASSERT_TRUE(hub.selProductMO);
    // The code is one no product list is expected to hold; the selected product still carries it.
    EXPECT_EQ(hub.selProductMO->code, QStringLiteral("ZZCLOSED"));
}

} // namespace
