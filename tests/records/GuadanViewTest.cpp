// The pending-orders tab against the simulated broker: the list and its empty row, one list request
// at a time, cancelling one order and all shown ones through the queue, one cancel per press.
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/ConfirmOrderWindow.h"
#include "records/GuadanCell.h"
#include "records/GuadanView.h"
#include "records/RecordMenuMO.h"
#include "records/RecordTool.h"
#include "settings/SettingWindow.h"
#include "shell/WindowCenter.h"
#include "ui/LTTableView.h"

#include <memory>

namespace {

// Runs the pending-orders view against the simulated broker and judges it by the requests the
// broker received and by what is left in its account. The fixture logs a user in, place() puts
// orders straight into the broker's account, and make() builds the view and waits for its first
// list. Orders placed after make() show only once the list is loaded again. Cancels start at
// closeItem() or closeAll(), pass through the confirmation window where one is needed, and go out
// as delete requests until cancelling() turns false.
const QString kGuadanViewUser = QStringLiteral("u-pending-1");
const QString kGuadanViewToken = QStringLiteral("tok-pending-1");
const QString kList = QStringLiteral("api/trade/entrust/hold/list/v2");
const QString kDelete = QStringLiteral("api/trade/entrust/delete");

class PendingOrders : public NetTest {
protected:
    // The base fixture goes first, since the user is added to the peer and logged in through it.
    // The account pointer is checked here because the tests use it unchecked.
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kGuadanViewUser, kGuadanViewToken);
        logIn(kGuadanViewUser, kGuadanViewToken);
        account = peer.trading().accountOf(kGuadanViewUser);
        ASSERT_NE(account, nullptr);
    }
    // The view goes first, so that it is no longer there when the base fixture takes down what it
    // talks to.
    void TearDown() override
    {
        view.reset();
        NetTest::TearDown();
    }
    // A buy limit far under the market, so it never fills during the test.
    QString place(const char* code)
    {
        const auto* p = peer.market().product(QString::fromLatin1(code));
        // Quotes are whole numbers here; priceText() turns the lowered one back into the price
        // text the broker takes.
        const qint64 below = peer.market().quote(*p).ask - 500;
        const auto r = peer.trading().placePending(*account, p->id, "2", "0.1", PeerMarket::priceText(*p, below), "", "", "100");
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a function
        // returning a QString cannot do.
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        return r.orderId;
    }
    void make()
    {
        view = std::make_unique<GuadanView>();
        view->configFrame(QRectF(0, 0, 1000, 260));
        view->show();
        view->showView(true);
        // Both conditions are needed. Before the first request goes out listInFlight() could
        // already be false, and once it has gone out the reply may still be on its way.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kList) >= 1 && !view->listInFlight(); }));
    }
    // Counts what the broker has recorded for the path, the first load of make() included, so the
    // list tests compare with a count taken beforehand.
    int requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    int errorWindows() { return int(WindowCenter::openedNames().count(QStringLiteral("ErrorReqWindow"))); }

    PeerTrading::Account* account = nullptr;
    std::unique_ptr<GuadanView> view;
};

TEST_F(PendingOrders, EmptyListShowsOneTallRowCountZeroAndNoCancelAll)
{
    QVariantList counts;
    QObject o;
    // Registered before make(), because the count is announced while the first list loads.
    NotificationCenter::defaultCenter().addObserver(&o, NFCK_ChangeNum_GD, [&](const Notification& n) { counts.append(n.object); });
    make();
    // The list is empty but the table still has one row, the placeholder, at its own height.
    EXPECT_EQ(view->tableView()->numberOfRowsCached(), 1);
    EXPECT_EQ(view->tableView()->rectOfRow(0).height(), GuadanView::kEmptyRowH);
    EXPECT_FALSE(view->recordTool()->closeAllEnable());
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_EQ(counts.last().toLongLong(), 0);
    EXPECT_GE(view->tipCellW(), GuadanView::kMinRowW);
}

TEST_F(PendingOrders, ListFromTheBrokerWithItsDisplayFields)
{
    place("EURUSD");
    place("XAUUSD");
    make();
    ASSERT_EQ(view->list().size(), 2);
    EXPECT_FALSE(view->list().first()->orderNum.isEmpty());
    EXPECT_FALSE(view->list().first()->entrustTime.isEmpty());
    EXPECT_TRUE(view->recordTool()->closeAllEnable());
    EXPECT_EQ(LTPublicData::sharedData().orders.size(), 2);
}

TEST_F(PendingOrders, ATriggerDuringAListRequestGivesASecondRequest)
{
    make();
    // Replaced only after make(), so that the first load is answered normally and just the later
    // requests are held back.
    peer.api().route(kList, [](const ApiCall&) { return ApiReply::held(); });
    const int before = requestsTo(kList);
    NotificationCenter::defaultCenter().post(NFCK_ReloadGDList);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    NotificationCenter::defaultCenter().post(NFCK_ReloadGDList);
    NotificationCenter::defaultCenter().post(NFCK_ReloadGDList);
    TestSupport::spin(80);
    // Two triggers arrive while one request is held, and neither may send a request of its own
    // yet.
    EXPECT_EQ(requestsTo(kList), before + 1);
    ASSERT_TRUE(peer.api().answerHeld(0, ApiReply::ok(QJsonArray())));
    // The two waiting triggers merge into a single follow-up: before + 1 is the held request,
    // before + 2 the one sent after its answer. The spin below gives a third the time to show up.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kList) == before + 2; }));
    TestSupport::spin(80);
    EXPECT_EQ(requestsTo(kList), before + 2);
}

TEST_F(PendingOrders, OneClickCancelOpensNoWindowCancelAllStillAsks)
{
    const QString id = place("EURUSD");
    // With this setting on, a single cancel goes straight to the delete request, while cancel-all
    // still opens its window.
    SettingWindow::setYjjy_jd(true);
    make();
    view->closeItem(view->list().first());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kDelete) == 1 && !view->cancelling(); }));
    EXPECT_EQ(lastParams(peer, kDelete).value("orderId").toString(), id);
    EXPECT_EQ(lastParams(peer, kDelete).value("reason").toString(), QString());
    EXPECT_TRUE(view->list().isEmpty());
    const ConfirmOrderWindow* w = WindowCenter::recordsConfirm("guadanConfirm");
    // The window may not have been created at all or may exist hidden; both mean that nothing was
    // asked.
    EXPECT_TRUE(!w || !w->isVisible());
    place("XAUUSD");
    view->loadDatas();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->list().size() == 1; }));
    view->closeAll();
    ConfirmOrderWindow* confirm = WindowCenter::recordsConfirm("guadanConfirm");
    ASSERT_TRUE(confirm && confirm->isVisible());
    // The window's type tells the two questions apart: 4 for cancel-all, 3 for a single order.
    EXPECT_EQ(confirm->type(), 4u);
    EXPECT_EQ(requestsTo(kDelete), 1);
    // Dismissed unanswered, so no delete follows and the window is not left open.
    confirm->cancleBtnAction();
}

TEST_F(PendingOrders, DoubleConfirmSendsOneDelete)
{
    place("EURUSD");
    SettingWindow::setYjjy_jd(false);
    make();
    view->closeItem(view->list().first());
    ConfirmOrderWindow* confirm = WindowCenter::recordsConfirm("guadanConfirm");
    ASSERT_TRUE(confirm && confirm->isVisible());
    EXPECT_EQ(confirm->type(), 3u);
    // The first confirm starts the delete. The second one and the cancel press after it arrive
    // while cancelling() is true and must add nothing.
    confirm->confirmAction();
    confirm->confirmAction();
    view->closeItem(view->list().value(0));   // a cancel press while the delete is in flight
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->cancelling(); }));
    EXPECT_EQ(requestsTo(kDelete), 1);
    EXPECT_FALSE(confirm->isVisible());
}

TEST_F(PendingOrders, CancelAllUnderAFilterGoesOneByOneAndStopsAtAFailure)
{
    const QString a = place("EURUSD");
    const QString b = place("EURUSD");
    const QString c = place("EURUSD");
    place("XAUUSD");
    make();
    auto product = RecordMenuMO::create();
    product->idx = 1;
    product->name = QStringLiteral("EURUSD");
    view->changeRecord_Sel(product);
    ASSERT_EQ(view->list().size(), 3);
    // Taken from the list as shown, since the queue follows that order and not necessarily the
    // order of placing.
    const QString refused = view->list().at(1)->orderId;
    account->refuseCancelIds.insert(refused);
    view->closeAll();
    WindowCenter::recordsConfirm("guadanConfirm")->confirmAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->cancelling(); }));
    const auto sent = peer.api().requestsTo(kDelete);
    // Three orders are queued: the first is cancelled, the second refused and the third never
    // sent, which makes 2 requests. The list drops from 3 to 2, and the account from 4 to 3 with
    // the XAUUSD order that the filter kept out.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(errorWindows(), 1);
    EXPECT_EQ(view->list().size(), 2);   // the refused one and the one after it stay
    EXPECT_EQ(account->pending.size(), 3);
    Q_UNUSED(a);
    Q_UNUSED(b);
    Q_UNUSED(c);
}

TEST_F(PendingOrders, Pictures_Screenshots)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    place("EURUSD");
    place("XAUUSD");
    make();
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        // The view is told to recolour itself after each theme change, before the picture is
        // taken.
        view->changeThemeColor();
        TestSupport::saveScreenshot(view.get(), QStringLiteral("pending_orders_%1").arg(day ? "day" : "night"));
    }
    theme.changeTheme(true);
}

} // namespace
