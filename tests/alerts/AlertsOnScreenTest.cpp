// Price alerts in the composed main window against the simulated broker: an alert the market
// reaches fires on the broker, whose notice and market message the trader sees and whose list no
// longer holds it; and the alert window after a logout and a new login.
#include "shell/MainWindowFixture.h"

#include "support/ShownTexts.h"

#include "PeerAccount.h"
#include "PeerAlerts.h"
#include "PeerMarket.h"
#include "PeerMessages.h"
#include "PushChannel.h"

#include "alerts/MAlertChangeCell.h"
#include "alerts/AlertButton.h"
#include "alerts/MAlertPDView.h"
#include "alerts/MarketAlertWindow.h"
#include "alerts/MsgListView.h"
#include "alerts/MsgWindow.h"
#include "alerts/RemindView.h"
#include "foundation/WQLanguage.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "records/RecordHead2.h"
#include "records/RecordMenuMO.h"
#include "records/RecordsWindow.h"
#include "shell/MidMainView.h"
#include "model/QuotationMO.h"
#include "model/RemindMO.h"
#include "platform/DesktopNotices.h"
#include "shell/PushNoticeCenter.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTest>

namespace {

// Account that the tests trade as and whose broker alerts they fill. The trade token "tok-10086"
// repeats the number in SetUp and in the re-login test, so a change here has to reach both.
const QString kUser = QStringLiteral("10086");

// Runs the main window against the broker on a clock that the tests move by hand. Tests put alerts
// straight into the broker's store or go through the alert window, then compare what the broker
// holds with the texts drawn on screen.
class AlertsOnScreen : public MainWindowPeerFixture {
protected:
    // The base SetUp comes first because the later steps use what it builds, such as peer. The
    // notices already shown are cleared since the firing test expects exactly one.
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        PushNoticeCenter::install();
        DesktopNotices::shared().clearShown();
        tradeAs(kUser, QStringLiteral("tok-10086"));
        // The market stands still until the test moves it.
        now = peer.market().nowMs();
        // The clock returns the member itself, so assigning to now moves the market at once. Now
        // has to be read from the market before this call: it starts at 0, and the replaced clock
        // would just hand that 0 back.
        peer.market().setClock([this] { return now; });
    }
    // Runs after a failed ASSERT too, which leaves the test body early with its windows still
    // open. They are closed before the base takes the main window and the broker down.
    void TearDown() override
    {
        MsgWindow::shutWindow();
        if (auto* w = MarketAlertWindow::shown()) w->hideAction();
        MainWindowPeerFixture::TearDown();
    }
    PeerAlerts& alerts() { return *peer.account()->alerts; }
    const PeerMarket::Product& eurusd() { return *peer.market().product(QStringLiteral("EURUSD")); }
    // Builds an alert in the shape of the broker's own record, for insert(). The target is a whole
    // number of points that priceText turns into the price string; the expiry is one day
    // (86,400,000 ms) after the current test clock. The product is fixed to EURUSD, so a test that
    // wants another one overwrites the fields.
    QJsonObject alert(const char* pid, int buyType, qint64 targetPoints, const char* tolerance)
    {
        return {{"pid", pid}, {"productCode", "EURUSD"}, {"productExcode", "QORVEX"}, {"productName", "Euro / US Dollar"},
                {"customizedProfit", PeerMarket::priceText(eurusd(), targetPoints)}, {"floatUpProfit", tolerance},
                {"buyType", buyType}, {"cycleType", 1}, {"expirationTime", double(now + 86400000LL)}};
    }
    // The product the alert window is opened for. Its prices are fixed texts and do not follow the
    // broker's quote, so tests work out their targets from peer.market() instead.
    std::shared_ptr<QuotationMO> product() const
    {
        auto mo = std::make_shared<QuotationMO>();
        mo->code = mo->name = QStringLiteral("EURUSD");
        mo->excode = QStringLiteral("QORVEX");
        mo->sell = mo->buy = QStringLiteral("1.08500");
        return mo;
    }
    // Waits for the list to load before handing the window out. The check is an EXPECT because
    // ASSERT cannot be used in a function that returns a value; after a timeout the caller still
    // gets the window, and its own checks on the rows have to catch the gap.
    MarketAlertWindow* openAlertWindow()
    {
        MarketAlertWindow* w = MarketAlertWindow::showWindow(product());
        EXPECT_TRUE(TestSupport::waitUntil([w] { return w->listLoaded(); }));
        settle();
        return w;
    }
    // Matches a whole text, not a part of one: "Price alerts (1)" is not found inside a longer
    // label.
    static bool holds(const QStringList& texts, const QString& text) { return texts.contains(text); }
    // Test time in milliseconds since the epoch, read by the market's clock on each call.
    qint64 now = 0;
};

} // namespace

TEST_F(AlertsOnScreen, AnAlertThePriceCrossesFiresItsNoticeAndMarketMessageAndLeavesTheList)
{
    make(QSize(1600, 1000));
    // The fire has to travel from the broker to the window over this channel, so nothing is
    // settled until it is bound.
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.push().boundCount() == 1; }, 20000)) << "the push channel is bound";
    const qint64 sell = peer.market().quote(eurusd()).bid;
    // A sell-price alert 8 pips above the price with a 5-pip tolerance, and a buy-price alert far below.
    const qint64 target = sell + 8 * eurusd().pipPoints;
    // Were a pip 10 points, the target would lie 80 points above the sell price and the tolerance
    // would cover 50, leaving the alert out of reach for now. The second alert, 500 pips below, is
    // the one that must survive.
    alerts().insert(kUser, alert("9001", 1, target, "5"));
    alerts().insert(kUser, alert("9002", 2, sell - 500 * eurusd().pipPoints, "5"));
    // Switched on after both alerts are in place, so the broker's first look at them is the pass
    // the test itself asks for.
    alerts().watching = true;
    post(NFCK_ReloadRemindList);
    settle();
    ASSERT_EQ(LTPublicData::sharedData().reminds.size(), 2);

    // A control pass with the clock unmoved: it shows that the later fire comes from the price and
    // not from the act of settling.
    peer.settleAccounts();
    settle();
    EXPECT_EQ(LTPublicData::sharedData().reminds.size(), 2) << "the price is still 8 pips away";

    // The price path up to the first second the sell price passes the target.
    const auto crossing = peer.market().firstBidOutside(eurusd(), now, now + 90LL * 86400000LL, 0, target + 1);
    // The result is dereferenced next, so an empty one has to end the test here. The lower bound
    // of the search is 0, which leaves a rise past the target as the way out of the band.
    ASSERT_TRUE(crossing.has_value()) << "the path reaches the target within 90 days";
    // Moving the clock moves the quote with it. The reached text must therefore be made after this
    // line, and it holds the price at that second, which may lie beyond the target.
    now = *crossing;
    const QString reached = PeerMarket::priceText(eurusd(), peer.market().quote(eurusd()).bid);
    peer.settleAccounts();
    peer.settleAccounts();   // a second pass does not fire it again

    const QString message = QStringLiteral("Price alert: the EURUSD sell price reached %1.").arg(reached);
    ASSERT_TRUE(TestSupport::waitUntil([] { return LTPublicData::sharedData().reminds.size() == 1; }, 10000))
        << "the list reloads without the fired alert";
    EXPECT_EQ(LTPublicData::sharedData().reminds.first()->pid, "9002");
    // The notice gets a wait of its own, as the list may reload before it is shown. The size check
    // after it is what proves that the second pass added nothing.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !DesktopNotices::shared().shown().isEmpty(); }, 10000));
    EXPECT_EQ(DesktopNotices::shared().shown().size(), 1);
    EXPECT_EQ(DesktopNotices::shared().shown().last().title, message);

    MsgWindow* centre = MsgWindow::showWindow();
    centre->setCurIdx(0);
    // An idle tab may simply not have loaded yet, so the wait asks for rows as well as for the end
    // of the request.
    ASSERT_TRUE(TestSupport::waitUntil([centre] { return !centre->tabView(0)->requesting() && centre->tabView(0)->count() > 0; }));
    TestSupport::spin(50);
    TestSupport::saveScreenshot(centre, QStringLiteral("alert_fired_market_messages"));
    const QStringList onScreen = ShownTexts::within(centre);
    EXPECT_TRUE(holds(onScreen, message)) << onScreen.join(u'|').toStdString();
    MsgWindow::shutWindow();

    MarketAlertWindow* window = openAlertWindow();
    TestSupport::saveScreenshot(window, QStringLiteral("alert_fired_list_after"));
    const QStringList listed = ShownTexts::within(window);
    EXPECT_TRUE(holds(listed, QStringLiteral("Price alerts (1)"))) << listed.join(u'|').toStdString();
    // The list would show a row's target price, so its absence backs up the count in the title:
    // the fired alert is gone, not merely uncounted.
    EXPECT_FALSE(listed.contains(PeerMarket::priceText(eurusd(), target)));
}

TEST_F(AlertsOnScreen, AfterALogoutAndLoginTheEditorShowsTheToleranceAndTheLimitCountsOnlyTheList)
{
    // The two alerts differ in tolerance, 10 and 5, so an editor that shows the other row's value
    // is caught below.
    alerts().insert(kUser, alert("9011", 2, peer.market().quote(eurusd()).ask - 300, "10"));
    alerts().insert(kUser, alert("9012", 1, peer.market().quote(eurusd()).bid + 300, "5"));
    make(QSize(1600, 1000));
    settle();
    // The user state changes before the notification goes out, so those who answer it already see
    // the user logged out. The login below keeps the same order, with the trade token set before
    // NFCK_Login.
    LTUser::logout();
    post(NFCK_Logout);
    settle();
    logIn(kUser);
    LTUser::setTradeToken(QStringLiteral("tok-10086"));
    post(NFCK_Login);
    settle();

    MarketAlertWindow* window = openAlertWindow();
    ASSERT_EQ(window->datas().size(), 2);
    // Row 1 is expected to be 9012, the second inserted, whose tolerance of 5 must read "5 Points"
    // in the editor.
    window->changeAction(window->datas().at(1), 1);
    ASSERT_EQ(window->alertState(), MarketAlertWindow::Change);
    TestSupport::spin(20);
    TestSupport::saveScreenshot(window, QStringLiteral("alert_edit_after_relogin"));
    EXPECT_TRUE(holds(ShownTexts::within(window->changeCell()->pdPip()), QStringLiteral("5 Points")))
        << ShownTexts::within(window->changeCell()->pdPip()).join(u'|').toStdString();
    window->changeCell()->cancelAction();
    settle();
    ASSERT_EQ(window->alertState(), MarketAlertWindow::List);

    // With two alerts held, the editor must open. Staying in List would mean the limit had counted
    // more than the rows of the list.
    window->addAction();
    EXPECT_EQ(window->alertState(), MarketAlertWindow::Add) << "two alerts of ten";
}

TEST_F(AlertsOnScreen, EachExpiryChoiceIsSavedWithItsOwnSpan)
{
    // Pairs an entry of the expiry menu with the number of days it must add to the time of saving.
    struct Case {
        qint64 expIdx;
        qint64 days;
    };
    make(QSize(1600, 1000));
    settle();
    MarketAlertWindow* window = openAlertWindow();
    for (const Case c : {Case{0, 1}, Case{1, 7}}) {
        SCOPED_TRACE(c.expIdx);
        ASSERT_EQ(window->alertState(), MarketAlertWindow::List);
        // Read again in each round, because the alert saved in the round before stays in the list.
        const qsizetype before = window->datas().size();
        window->addAction();
        ASSERT_EQ(window->alertState(), MarketAlertWindow::Add);
        MAlertChangeCell* cell = window->changeCell();
        cell->priceField()->setText(QStringLiteral("1.07560"));
        // The text is set from code, so the handler for an edited price is called by hand; the
        // later tests do the same before sureAction.
        cell->controlTextDidChange();
        cell->configExpMenuIdx(c.expIdx);
        cell->sureAction();
        // Saving goes through the broker. Both conditions are needed: the editor has closed, and
        // the reloaded list holds the new row.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return window->alertState() == MarketAlertWindow::List && window->datas().size() == before + 1; }));
        settle();
        TestSupport::spin(20);
        // As the clock stands still, the expiry is exact: entry 1 gives now + 7 × 86,400,000 =
        // 604,800,000 ms. The row of the first round cannot pass for it, since its date is six
        // days earlier.
        const QString expiry = QDateTime::fromMSecsSinceEpoch(now + c.days * 86400000LL).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        const QStringList shown = ShownTexts::within(window);
        TestSupport::saveScreenshot(window, QStringLiteral("alert_expiry_%1").arg(c.expIdx));
        EXPECT_TRUE(std::any_of(shown.cbegin(), shown.cend(), [&](const QString& t) { return t.contains(expiry); }))
            << expiry.toStdString() << " in " << shown.join(u'|').toStdString();
    }
}

// The demo account's week-long alerts, and one added here for a week: an hour later only the price
// is changed, and the editor starts from the alert's own expiry choice, so the expiry stays a week
// from the alert's creation.
TEST_F(AlertsOnScreen, EditingOnlyThePriceKeepsTheAlertsExpiry)
{
    // Copies the demo account's records unchanged, with their pids and times, to the account the
    // test is logged in as.
    for (const QJsonValue& r : alerts().list(PeerAccount::kDemoUuid, QStringLiteral("EURUSD")))
        alerts().insert(kUser, r.toObject());
    // Uses the field names of an add request (code, floatPoint), not those of a stored record,
    // because it goes through add(), which works out the expiry from now and cycleType 2.
    const QJsonObject own{{"code", "EURUSD"}, {"excode", "QORVEX"}, {"floatPoint", "10"}, {"buyType", 2}, {"cycleType", 2},
                          {"customizedProfit", PeerMarket::priceText(eurusd(), peer.market().quote(eurusd()).ask - 400)}};
    ASSERT_TRUE(alerts().add(kUser, own, QStringLiteral("Euro / US Dollar"), now).has_value());
    const QJsonArray records = alerts().list(kUser, QStringLiteral("EURUSD"));
    ASSERT_GE(records.size(), 2) << "the demo account holds EURUSD alerts";
    make(QSize(1600, 1000));
    settle();
    // Moved after the records were read and before any edit. An expiry counted again from the edit
    // would come out one hour late, for example 15:30 instead of 14:30, which the minute format
    // below makes visible.
    now += 3600000LL;

    MarketAlertWindow* window = openAlertWindow();
    const QString format = QStringLiteral("dd/MM/yyyy HH:mm");
    const QRegularExpression dated(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d"));
    QStringList created;
    // Holds the expiry texts of the records as first stored, the only dates the edited list may
    // show.
    for (const QJsonValue& r : records) created << QDateTime::fromMSecsSinceEpoch(qint64(r.toObject().value(u"expirationTime").toDouble())).toString(format);
    for (qsizetype row = 0; row < records.size(); ++row) {
        const QJsonObject record = records.at(row).toObject();
        const QString pid = record.value(u"pid").toString();
        SCOPED_TRACE(pid.toStdString());
        const double expires = record.value(u"expirationTime").toDouble();
        // Guards the premise: a record with another span would make the "one week" check below
        // meaningless.
        ASSERT_EQ(qint64(expires) - qint64(record.value(u"createTime").toDouble()), PeerAlerts::spanMs(2)) << "a week-long alert";
        ASSERT_EQ(window->alertState(), MarketAlertWindow::List);
        // The row is looked up by pid, so the window's order need not match the broker's; -1
        // remains if the alert is missing.
        qsizetype at = -1;
        for (qsizetype i = 0; i < window->datas().size(); ++i)
            if (window->datas().at(i)->pid == pid) at = i;
        ASSERT_GE(at, 0);
        window->changeAction(window->datas().at(at), at);
        ASSERT_EQ(window->alertState(), MarketAlertWindow::Change);
        TestSupport::spin(20);
        MAlertChangeCell* cell = window->changeCell();
        const QStringList choice = ShownTexts::within(cell->pdExp());
        TestSupport::saveScreenshot(window, QStringLiteral("alert_edit_week_%1").arg(pid));
        EXPECT_TRUE(holds(choice, QStringLiteral("Valid for one week"))) << choice.join(u'|').toStdString();

        // Each row gets its own price: row 0 lies 600 points below the buy price, row 1 610
        // points. The wait below can then tell this row's saved edit from the others.
        const QString price = PeerMarket::priceText(eurusd(), peer.market().quote(eurusd()).ask - 600 - 10 * row);
        cell->priceField()->setText(price);
        cell->controlTextDidChange();
        cell->sureAction();
        // Waits until the list has come back with this pid at the new price. Prices are compared
        // as text, so the string typed in must be in the form the list holds.
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            if (window->alertState() != MarketAlertWindow::List) return false;
            for (const auto& mo : window->datas())
                if (mo->pid == pid) return mo->customizedProfit == price;
            return false;
        }));
        settle();
        TestSupport::spin(20);
        const QStringList shown = ShownTexts::within(window);
        TestSupport::saveScreenshot(window, QStringLiteral("alert_edited_week_%1").arg(pid));
        // Every expiry on screen is one the alerts were created with.
        QStringList drawn;
        for (const QString& t : shown)
            for (auto m = dated.globalMatch(t); m.hasNext();) drawn << m.next().captured();
        // Without this, the loop after it would pass on a screen with no dates at all.
        EXPECT_FALSE(drawn.isEmpty()) << shown.join(u'|').toStdString();
        for (const QString& d : drawn) EXPECT_TRUE(created.contains(d)) << d.toStdString() << " in " << created.join(u'|').toStdString();
        // Compares the stored expiry to the millisecond, where the screen shows minutes. It reads
        // by row, so it relies on the broker keeping an edited alert in its place.
        EXPECT_EQ(alerts().list(kUser, QStringLiteral("EURUSD")).at(row).toObject().value(u"expirationTime").toDouble(), expires);
    }
}

// Each market message of the broker shows once on the market tab, its text said once, and a
// reload of the tab replaces what it showed.
TEST_F(AlertsOnScreen, TheMarketTabShowsEachMessageOnce)
{
    make(QSize(1600, 1000));
    settle();
    const QString message = QStringLiteral("EURUSD rose above 1.0900.");
    MsgWindow* centre = MsgWindow::showWindow();
    centre->setCurIdx(0);
    MsgListView* market = centre->tabView(0);
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        // The first round checks the load made by opening the window; the second asks for it
        // again, and rows added to the old ones instead of replacing them would double the count.
        if (load > 0) market->loadDatas();
        ASSERT_TRUE(TestSupport::waitUntil([market] { return !market->requesting() && market->count() > 0; }));
        TestSupport::spin(50);
        TestSupport::saveScreenshot(centre, QStringLiteral("market_messages_load%1").arg(load));
        const QStringList onScreen = ShownTexts::within(centre);
        qsizetype said = 0;
        // Counts occurrences inside each text, so a message repeated within one label fails as
        // surely as one shown in two rows.
        for (const QString& t : onScreen) said += t.count(message);
        EXPECT_EQ(said, 1) << onScreen.join(u'|').toStdString();
    }
}

// The records panel's alert tab counts the alerts it lists, whatever changed the list: a fire on
// the broker, a delete, an add or a change in the alert window, a reload the push channel asks for.
namespace {

enum class ListEvent { Fire, DeleteInWindow, DeleteInTab, Add, Change, PushReload };

// One run of the count test. The name ends up in both the test's name and the screenshot's, so it
// must be unique and made of letters and digits, as GoogleTest asks.
struct CountCase {
    const char* name;
    ListEvent event;
    qsizetype after;   // alerts the broker holds afterwards
};

// Serves the parameterized test and also plain TEST_F tests, which need it for drawnCount; those
// have no parameter and must not call GetParam(). The count is found by the tab's title in the
// current language, so it still works after a language change.
class AlertTabCount : public AlertsOnScreen, public ::testing::WithParamInterface<CountCase> {
protected:
    // The alert tab's count as the tab's title draws it; -1 when no title with a count is drawn.
    static qint64 drawnCount(QWidget* head) { return ShownTexts::countAfter(head, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_65"))); }
};

} // namespace

TEST_P(AlertTabCount, IsTheListsOwnCountAfterEachChange)
{
    const CountCase c = GetParam();
    const qint64 bid = peer.market().quote(eurusd()).bid;
    alerts().clear(kUser);
    // Keeps 9101, which already sits at its target, from firing during the setup; the Fire case
    // turns watching on when it is ready.
    alerts().watching = false;
    // The first alert sits at the sell price (it fires at the broker's next pass once watched).
    alerts().insert(kUser, alert("9101", 1, bid, "5"));
    alerts().insert(kUser, alert("9102", 2, peer.market().quote(eurusd()).ask - 500 * eurusd().pipPoints, "5"));
    make(QSize(1600, 1000));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.push().boundCount() == 1; }, 20000)) << "the push channel is bound";
    settle();
    RecordBox* box = vc->midView->records();
    ASSERT_TRUE(box);
    RecordHead* head = box->recordHead();
    // Clicks at the centre of the tab's own frame, so the test follows the layout. The alert tab
    // has index 4.
    QTest::mouseClick(head, Qt::LeftButton, Qt::NoModifier, head->tabFrame(4).center().toPoint());
    settle();
    RemindView* tab = nullptr;
    for (RemindView* v : box->findChildren<RemindView*>()) tab = v;
    ASSERT_TRUE(tab && tab->isVisible());
    MarketAlertWindow* window = openAlertWindow();
    ASSERT_EQ(window->datas().size(), 2);
    // Fixes the starting point: list and title must both say 2, otherwise a count that never moved
    // could pass the Change case unnoticed.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tab->list().size() == 2 && drawnCount(head) == 2; })) << drawnCount(head);

    switch (c.event) {
    case ListEvent::Fire:
        alerts().watching = true;
        peer.settleAccounts();
        break;
    case ListEvent::DeleteInWindow: window->deleteAction(window->datas().first()); break;
    // Asks for the delete as the tab does, by notification with the row's own object; the open
    // alert window has to follow without having been touched.
    case ListEvent::DeleteInTab: post(NFCK_SW_Close_HQTX, QVariant::fromValue(tab->list().first())); break;
    case ListEvent::Add: {
        window->addAction();
        ASSERT_EQ(window->alertState(), MarketAlertWindow::Add);
        MAlertChangeCell* cell = window->changeCell();
        cell->priceField()->setText(PeerMarket::priceText(eurusd(), bid - 700 * eurusd().pipPoints));
        cell->controlTextDidChange();
        cell->sureAction();
        break;
    }
    case ListEvent::Change: {
        window->changeAction(window->datas().at(1), 1);
        ASSERT_EQ(window->alertState(), MarketAlertWindow::Change);
        MAlertChangeCell* cell = window->changeCell();
        cell->priceField()->setText(PeerMarket::priceText(eurusd(), bid - 800 * eurusd().pipPoints));
        cell->controlTextDidChange();
        cell->sureAction();
        break;
    }
    case ListEvent::PushReload:
        // Removes the alert behind the window's back, so the notification is its one cue to load
        // the list again.
        alerts().remove(kUser, QStringLiteral("9102"));
        post(NFCK_ReloadRemindList);
        break;
    }
    // The broker is checked first, then the alert window, then the tab. For Change the size is 2
    // all along, and it is the return to List that shows the edit has ended.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return alerts().list(kUser).size() == c.after; }, 10000));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return window->alertState() == MarketAlertWindow::List && window->datas().size() == c.after; }, 10000))
        << window->datas().size();
    settle();
    TestSupport::spin(50);
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("alert_tab_count_%1").arg(QLatin1String(c.name)));
    // The rows and the number in the title are checked apart, since a title could keep an old
    // number beside a correct list.
    EXPECT_EQ(tab->list().size(), c.after);
    EXPECT_EQ(drawnCount(head), c.after);
}

// All cases start from two alerts: the three deletes and the fire leave 1, the add makes 3 and the
// change keeps 2.
INSTANTIATE_TEST_SUITE_P(Changes, AlertTabCount,
                         ::testing::Values(CountCase{"fire", ListEvent::Fire, 1}, CountCase{"deleteInWindow", ListEvent::DeleteInWindow, 1},
                                           CountCase{"deleteInTab", ListEvent::DeleteInTab, 1}, CountCase{"add", ListEvent::Add, 3},
                                           CountCase{"change", ListEvent::Change, 2}, CountCase{"pushReload", ListEvent::PushReload, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The panel's alert tab and the enlarged records window's stand side by side, each with its own
// product filter: whatever reloads the alerts, each tab counts the rows it lists itself.
TEST_F(AlertTabCount, EachRecordsTabCountsItsOwnListBesideTheOther)
{
    alerts().clear(kUser);
    alerts().watching = false;
    const qint64 ask = peer.market().quote(eurusd()).ask;
    alerts().insert(kUser, alert("9201", 2, ask - 500 * eurusd().pipPoints, "5"));
    QJsonObject gold = alert("9202", 2, ask - 600 * eurusd().pipPoints, "5");
    // Replaces the code and name that alert() set, which puts this record outside the panel's
    // EURUSD filter. Its target is still derived from the EURUSD price, which does no harm while
    // watching is off.
    gold.insert(QStringLiteral("productCode"), QStringLiteral("GBPUSD"));
    gold.insert(QStringLiteral("productName"), QStringLiteral("British Pound / US Dollar"));
    alerts().insert(kUser, gold);
    make(QSize(1600, 1000));
    settle();
    RecordBox* box = vc->midView->records();
    RecordHead* head = box->recordHead();
    QTest::mouseClick(head, Qt::LeftButton, Qt::NoModifier, head->tabFrame(4).center().toPoint());
    settle();
    RemindView* panelTab = nullptr;
    for (RemindView* v : box->findChildren<RemindView*>()) panelTab = v;
    ASSERT_TRUE(panelTab && panelTab->isVisible());
    // The panel lists one product's alerts, as its product menu's choice sets it.
    auto choice = RecordMenuMO::create();
    choice->idx = 1;
    choice->name = QStringLiteral("EURUSD");
    choice->recordType = 4;
    // Sent once the alert tab is open. From here the panel must list one alert and the enlarged
    // window two, so a count shared between them would show in one of the titles.
    post(NFCK_ChangeRecord_Sel, QVariant::fromValue(choice));
    // The enlarged window of the alert tab, as its enlarge button opens it: all the alerts.
    post(NFCK_RecordViewShowFull, qint64(4));
    auto* window = qobject_cast<RecordsWindow*>(LTPublicData::sharedData().windowWithStringTag(RecordsWindow::kStringTag));
    ASSERT_TRUE(window);
    RemindView* windowTab = nullptr;
    for (RemindView* v : window->findChildren<RemindView*>()) windowTab = v;
    ASSERT_TRUE(windowTab);
    settle();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panelTab->list().size() == 1 && windowTab->list().size() == 2; }))
        << panelTab->list().size() << " " << windowTab->list().size() << " " << LTPublicData::sharedData().reminds.size();

    for (const char* step : {"reload", "delete"}) {
        SCOPED_TRACE(step);
        if (QLatin1String(step) == QLatin1String("delete")) {
            // The delete round first adds a third EURUSD alert, taking the tabs to 2 and 3 rows;
            // deleting it brings them back to 1 and 2. Both rounds can therefore share the checks
            // below.
            alerts().insert(kUser, alert("9203", 2, ask - 700 * eurusd().pipPoints, "5"));
            post(NFCK_ReloadRemindList);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return panelTab->list().size() == 2 && windowTab->list().size() == 3; }));
            settle();
            LTPublicData::sharedData().deleteRemind(QStringLiteral("9203"), nullptr);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return alerts().list(kUser).size() == 2; }));
        } else {
            post(NFCK_ReloadRemindList);
        }
        settle();
        TestSupport::spin(50);
        EXPECT_EQ(panelTab->list().size(), 1);
        EXPECT_EQ(windowTab->list().size(), 2);
        EXPECT_EQ(drawnCount(head), 1) << "the panel's tab";
        window->recordHead()->update();
        EXPECT_EQ(drawnCount(window->recordHead()), 2) << "the enlarged window's tab";
    }
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("alert_tab_count_panel_filtered"));
    TestSupport::saveScreenshot(window, QStringLiteral("alert_tab_count_enlarged_window"));
    // The fixture's TearDown names the message and alert windows but not this one, so the test
    // closes it itself.
    window->hideAction();
}

// The enlarged records window opened on another tab only counts the alerts; a language change
// renames its alert tab and keeps the count.
TEST_F(AlertTabCount, ALanguageChangeKeepsTheCountOfATabThatOnlyCounts)
{
    alerts().clear(kUser);
    alerts().watching = false;
    const qint64 ask = peer.market().quote(eurusd()).ask;
    alerts().insert(kUser, alert("9211", 2, ask - 500 * eurusd().pipPoints, "5"));
    alerts().insert(kUser, alert("9212", 2, ask - 600 * eurusd().pipPoints, "5"));
    make(QSize(1600, 1000));
    settle();
    // Opens on tab 0, so the alert tab has a count to draw without being the one on view.
    post(NFCK_RecordViewShowFull, qint64(0));
    auto* window = qobject_cast<RecordsWindow*>(LTPublicData::sharedData().windowWithStringTag(RecordsWindow::kStringTag));
    ASSERT_TRUE(window);
    // Asks for a repaint on each call, then reads the title in the language of that moment, which
    // lets the wait and the language loop share it.
    auto countShown = [&] {
        window->recordHead()->update();
        return drawnCount(window->recordHead());
    };
    ASSERT_TRUE(TestSupport::waitUntil([&] { return countShown() == 2; })) << countShown();
    // English comes last, which leaves the language as the other tests expect it. The loop uses
    // EXPECT, so a failure in one language does not stop it from getting there.
    for (const char* language : {"de-DE", "zh-CN", "en-US"}) {
        SCOPED_TRACE(language);
        // The language is set before the notification, so whoever answers it looks the texts up in
        // the new one.
        WQLanguage::setLanguage(QLatin1String(language));
        post(NFCK_MeLanguageChange);
        settle();
        TestSupport::spin(50);
        EXPECT_EQ(countShown(), 2) << "the enlarged window's alert tab";
    }
    TestSupport::saveScreenshot(window, QStringLiteral("alert_tab_count_after_language_change"));
    window->hideAction();
}

// The head of the alert box as the trader sees it in each state of the window: the add button's
// title, "Add alert" while the list shows, "Editing" while a row is the editor (adding or changing).
TEST_F(AlertsOnScreen, TheBoxHeadShowsTheTitleOfEachState)
{
    // The titles below state an exact count, so the account is emptied before its one alert goes
    // in.
    alerts().clear(kUser);
    alerts().insert(kUser, alert("9301", 2, peer.market().quote(eurusd()).ask - 500 * eurusd().pipPoints, "5"));
    make(QSize(1600, 1000));
    settle();
    MarketAlertWindow* window = openAlertWindow();
    // The head expected in one state. The count stays at 1 in all three, because the row being
    // edited for a new alert is not yet an alert.
    struct Case {
        const char* name;
        uint state;
        const char* title;
        const char* count;
    };
    for (const Case c : {Case{"list", MarketAlertWindow::List, "Add alert", "Price alerts (1)"},
                         Case{"add", MarketAlertWindow::Add, "Editing", "Price alerts (1)"},
                         Case{"change", MarketAlertWindow::Change, "Editing", "Price alerts (1)"}}) {
        SCOPED_TRACE(c.name);
        // The List case takes neither action and sees the window as it opened.
        if (c.state == MarketAlertWindow::Add) window->addAction();
        if (c.state == MarketAlertWindow::Change) window->changeAction(window->datas().at(0), 0);
        ASSERT_EQ(window->alertState(), c.state);
        TestSupport::spin(20);
        TestSupport::saveScreenshot(window, QStringLiteral("alert_box_head_%1").arg(QLatin1String(c.name)));
        const QStringList button = ShownTexts::within(window->addBtn());
        EXPECT_TRUE(holds(button, QLatin1String(c.title))) << button.join(u'|').toStdString();
        EXPECT_TRUE(holds(ShownTexts::within(window), QLatin1String(c.count))) << ShownTexts::within(window).join(u'|').toStdString();
        // There may be no editor in the List state, hence the check. Cancelling brings the window
        // back to List, where the next case has to start.
        if (window->changeCell()) window->changeCell()->cancelAction();
        settle();
        ASSERT_EQ(window->alertState(), MarketAlertWindow::List);
    }
}
