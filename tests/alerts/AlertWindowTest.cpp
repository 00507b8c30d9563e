// The price-alert window and the change window against the simulated broker: lists, limits, add,
// change and delete round trips, one request per press, edits that never touch the listed record,
// stale list replies and reloads during an edit.
#include "support/ScrollBars.h"
#include "support/ShownTexts.h"
#include "support/HubFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerAccount.h"
#include "PeerAlerts.h"

#include "alerts/MAlertChangeCell.h"
#include "alerts/MarketAlertWindow.h"
#include "alerts/AlertButton.h"
#include "alerts/MAlertPDView.h"
#include "support/CoachMarkCheck.h"
#include "alerts/RemindChangeWindow.h"
#include "foundation/DayNightThemeManager.h"
#include "model/LTPublicData.h"
#include "model/MAlertSetMO.h"
#include "foundation/WQLanguage.h"
#include "model/QuotationMO.h"
#include "model/RemindMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/EmptyCell.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

namespace {

// These paths serve to hold replies, to make calls fail and to count requests. They must equal the
// paths the client sends, or a check that expects no request would pass without testing anything.
const QString kList = QStringLiteral("api/quotation/reminder/list");
const QString kAdd = QStringLiteral("api/quotation/reminder/add");
const QString kUpdate = QStringLiteral("api/quotation/reminder/update");
const QString kDelete = QStringLiteral("api/quotation/reminder/delete");

// Each call builds a new record, so binding a window again with the same code still hands it a
// different object. The excode set here is the one the add request is expected to carry.
std::shared_ptr<QuotationMO> product(const char* code, const char* sell = "1.08500")
{
    auto mo = std::make_shared<QuotationMO>();
    mo->code = QString::fromLatin1(code);
    mo->name = QString::fromLatin1(code);
    mo->excode = QStringLiteral("QORVEX");
    mo->sell = QString::fromLatin1(sell);
    mo->buy = QString::fromLatin1(sell);
    mo->margin = QStringLiteral("0.001");
    return mo;
}

// Logs in and loads the alert settings before each test, because the window takes a product's
// limit and tolerance choices from them. Windows opened by a test belong in `window` or `change`,
// so that TearDown can close them.
class AlertWindow : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        logInDemo();
        loadSettings();
    }
    // The windows are closed and the event loop is turned before the base class tears down, so
    // their pending work runs while the fixture is still whole.
    void TearDown() override
    {
        if (window) window->hideAction();
        if (change) change->hideAction();
        TestSupport::spin(10);
        HubTest::TearDown();
    }
    // Changing alerts().limits alters only the simulated broker. The client keeps the settings it
    // loaded last, so a test calls this again after changing a limit.
    void loadSettings()
    {
        completion([this](LTResponseBlock d) { hub().reqRemindSetList(d); });
    }
    PeerAlerts& alerts() { return *peer.account()->alerts; }
    // Returns once the product's list has arrived, since an add is not carried out before that.
    // The wait uses EXPECT because ASSERT cannot be used in a function that returns a value, so
    // the test goes on after a failed wait.
    MarketAlertWindow* open(const char* code)
    {
        window = MarketAlertWindow::showWindow(product(code));
        EXPECT_TRUE(TestSupport::waitUntil([this] { return window && window->listLoaded(); }));
        return window;
    }
    // Types into the editor as a person would.
    static void type(MAlertChangeCell* cell, const QString& text)
    {
        cell->priceField()->setText(text);
        // Setting the text in code does not emit QLineEdit's textEdited signal, so the cell's
        // change handler is called by hand.
        cell->controlTextDidChange();
    }
    // These pointers turn null when a window is destroyed. The tests use that to see a window's
    // release, and TearDown uses it to skip windows that are already gone.
    QPointer<MarketAlertWindow> window;
    QPointer<RemindChangeWindow> change;
};

TEST_F(AlertWindow, ListsTheProductsAlertsAndRefusesAnAddAtTheLimit)
{
    // The account starts with two EURUSD alerts, so a limit of 2 leaves no room.
    alerts().limits.insert(QStringLiteral("EURUSD"), 2);
    loadSettings();
    open("EURUSD");
    ASSERT_EQ(window->datas().size(), 2);
    const QJsonObject sent = lastParams(peer, kList);
    EXPECT_EQ(sent.value("code").toString(), "EURUSD");
    EXPECT_EQ(sent.value("pageSize").toInt(), 100);
    EXPECT_EQ(window->countTitle(), "Price alerts (2)");
    window->addAction();
    EXPECT_EQ(window->alertState(), MarketAlertWindow::List) << "the product holds its most alerts";
    EXPECT_EQ(window->datas().size(), 2);

    // With a limit of 3 there is room for one more. The new limit counts only after the settings
    // are loaded again.
    alerts().limits.insert(QStringLiteral("EURUSD"), 3);
    loadSettings();
    window->setMo(product("EURUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return window->listLoaded(); }));
    window->addAction();
    EXPECT_EQ(window->alertState(), MarketAlertWindow::Add);
    // Add mode puts a blank record into the list itself, so datas() holds three entries while the
    // title still counts the two stored alerts.
    EXPECT_EQ(window->datas().size(), 3);
    EXPECT_EQ(window->countTitle(), "Price alerts (2)") << "the blank record is not counted";
    EXPECT_FALSE(window->addButtonEnabled());
}

// Without a setting there is no limit to compare with, and the add is refused even though the list
// is empty.
TEST_F(AlertWindow, AProductWithoutSettingRefusesEveryAdd)
{
    ASSERT_FALSE(hub().remindSetDicts.contains(QStringLiteral("TSLA")));
    open("TSLA");
    EXPECT_TRUE(window->datas().isEmpty());
    EXPECT_TRUE(window->emptyShown());
    window->addAction();
    EXPECT_EQ(window->alertState(), MarketAlertWindow::List);
}

TEST_F(AlertWindow, ALanguageChangeReloadsTheListAndSaysSoUntilItComes)
{
    open("TSLA");
    ASSERT_TRUE(window->emptyShown());
    EmptyCell* empty = nullptr;
    // The search also returns cells that are hidden at the moment, so the one showing in the
    // window is picked.
    for (EmptyCell* cell : window->findChildren<EmptyCell*>())
        if (cell->isVisibleTo(window.data())) empty = cell;
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->msg, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_155")));
    // Opening the window has already asked for the list, so the reload is measured against this
    // count.
    const int lists = int(peer.api().requestsTo(kList).size());
    // Holding the reply keeps the window in its loading state long enough to read the text shown
    // there.
    peer.api().holdPath(kList, true);
    window->changeLanguage();
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 1; }));
    EXPECT_EQ(int(peer.api().requestsTo(kList).size()), lists + 1);
    EXPECT_EQ(lastParams(peer, kList).value("code").toString(), "TSLA");
    EXPECT_TRUE(window->emptyShown());
    EXPECT_EQ(empty->msg, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_27")));
    TestSupport::saveScreenshot(window.data(), QStringLiteral("alert-window-language-reload"));
    // Holding is switched off first so that later requests are answered at once. The request
    // already held still has to be released by itself.
    peer.api().holdPath(kList, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return empty->msg == WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_155")); }));
    EXPECT_TRUE(window->emptyShown());
}

TEST_F(AlertWindow, AddChangeAndDeleteRoundTripWithOneRequestPerPress)
{
    open("EURUSD");
    window->addAction();
    MAlertChangeCell* cell = window->changeCell();
    ASSERT_NE(cell, nullptr);
    // Extra decimals are cut, not rounded: rounding would have given 1.23457.
    type(cell, QStringLiteral("1.2345678x"));
    EXPECT_EQ(cell->curPrice(), "1.23456") << "five decimals kept, letters dropped";
    cell->sureAction();
    // No event loop turn lies between the two presses, so the add cannot have been answered when
    // the second one comes.
    cell->sureAction();
    ASSERT_TRUE(waitForPath(kAdd));
    // The size alone proves nothing, because two stored alerts and the blank record also make
    // three. The return to List shows that the add went through.
    ASSERT_TRUE(TestSupport::waitUntil([this] { return window->alertState() == MarketAlertWindow::List && window->datas().size() == 3; }));
    EXPECT_EQ(requestsTo(kAdd), 1) << "a second press while the add runs sends nothing";
    QJsonObject sent = lastParams(peer, kAdd);
    EXPECT_EQ(sent.value("code").toString(), "EURUSD");
    EXPECT_EQ(sent.value("excode").toString(), "QORVEX");
    EXPECT_EQ(sent.value("customizedProfit").toString(), "1.23456");
    // No tolerance, direction or expiry was picked in the editor, so this value and the two after
    // it are its defaults.
    EXPECT_EQ(sent.value("floatPoint").toString(), "5");
    EXPECT_EQ(sent.value("buyType").toInt(), 1);
    EXPECT_EQ(sent.value("cycleType").toInt(), 1);
    // A new alert has no pid yet. The broker assigns it, and the test reads it from the broker's
    // store below.
    EXPECT_FALSE(sent.contains("pid"));
    const QJsonArray stored = alerts().list(PeerAccount::kDemoUuid, QStringLiteral("EURUSD"));
    ASSERT_EQ(stored.size(), 3);
    // The add's own reload brings the server's order: the new alert comes last.
    const QString addedPid = stored.last().toObject().value("pid").toString();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return window->datas().size() == 3 && window->datas().last()->pid == addedPid; }));

    // Change the first alert: the update names it and the list shows the new price.
    const QString pid = window->datas().first()->pid;
    window->changeAction(window->datas().first(), 0);
    ASSERT_EQ(window->alertState(), MarketAlertWindow::Change);
    type(window->changeCell(), QStringLiteral("1.1111"));
    window->changeCell()->sureAction();
    ASSERT_TRUE(waitForPath(kUpdate));
    sent = lastParams(peer, kUpdate);
    EXPECT_EQ(sent.value("pid").toString(), pid);
    EXPECT_EQ(sent.value("customizedProfit").toString(), "1.1111");
    EXPECT_EQ(sent.value("floatPoint").toString(), "10") << "the stored tolerance stays chosen";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return window->datas().first()->customizedProfit == "1.1111"; }));

    window->deleteAction(window->datas().first());
    window->deleteAction(window->datas().first());
    // Both conditions are needed: the size shows that the alert is gone, and deleting() shows that
    // the request has finished. Three alerts less one leaves two.
    ASSERT_TRUE(TestSupport::waitUntil([this] { return window->datas().size() == 2 && !window->deleting(); }));
    EXPECT_EQ(requestsTo(kDelete), 1);
    EXPECT_EQ(lastParams(peer, kDelete).value("pid").toString(), pid);
}

// Zero is judged by value, so "0.00000" is refused like "0" and like an empty field. 0.00001 is
// the smallest price that five decimals can express, and it passes.
TEST_F(AlertWindow, PricesOfZeroAreRefusedAndTheSmallestStepPasses)
{
    open("EURUSD");
    window->addAction();
    MAlertChangeCell* cell = window->changeCell();
    ASSERT_NE(cell, nullptr);
    for (const char* refused : {"0", "", "0.00000"}) {
        type(cell, QString::fromLatin1(refused));
        cell->sureAction();
        EXPECT_TRUE(cell->errorShown()) << refused;
    }
    // Gives a request sent by mistake time to arrive before the count is checked for zero.
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo(kAdd), 0);
    type(cell, QStringLiteral("0.00001"));
    // The error goes away when a valid price is typed, before the next press.
    EXPECT_FALSE(cell->errorShown());
    cell->sureAction();
    EXPECT_TRUE(waitForPath(kAdd));
}

TEST_F(AlertWindow, ACancelledOrRefusedChangeLeavesTheListedAlert)
{
    open("EURUSD");
    // This shared pointer keeps the listed record itself in view, so any write of the editor into
    // it would show in the checks below.
    const auto listed = window->datas().first();
    const QString before = listed->customizedProfit;
    window->changeAction(listed, 0);
    type(window->changeCell(), QStringLiteral("9.9"));
    // Picks a direction as well, so the cancel is tested on more than the price. The record's
    // buyType must stay at 2.
    window->changeCell()->configDirectMenuIdx(0);
    window->changeCell()->cancelAction();
    EXPECT_EQ(window->alertState(), MarketAlertWindow::List);
    EXPECT_EQ(listed->customizedProfit, before);
    EXPECT_EQ(listed->buyType, 2);

    // From here the simulated broker refuses updates, while the other alert requests still work.
    alerts().failing.insert(kUpdate);
    window->changeAction(listed, 0);
    type(window->changeCell(), QStringLiteral("9.9"));
    window->changeCell()->sureAction();
    ASSERT_TRUE(waitForPath(kUpdate));
    // The request reaching the broker does not mean that its reply has been handled, so the test
    // waits for submitting() to end before it looks at the editor.
    ASSERT_TRUE(TestSupport::waitUntil([this] { return !window->submitting(); }));
    EXPECT_EQ(window->alertState(), MarketAlertWindow::Change) << "a refused change keeps the editor open";
    EXPECT_EQ(window->changeCell()->curPrice(), "9.9");
    EXPECT_EQ(listed->customizedProfit, before);
}

TEST_F(AlertWindow, TheChangeWindowEditsACopyOfTheHubsAlert)
{
    // The change window works on the hub's own records, so these must be loaded before one can be
    // taken from the list.
    completion([this](LTResponseBlock d) { hub().reqRemindRecords(d); });
    ASSERT_FALSE(hub().reminds.isEmpty());
    const auto listed = hub().reminds.first();
    const QString before = listed->customizedProfit;
    change = RemindChangeWindow::showWindow(listed);
    ASSERT_TRUE(change);
    EXPECT_EQ(RemindChangeWindow::showWindow(listed), change.data()) << "one change window while shown";
    type(change->changeCell(), QStringLiteral("7.77"));
    change->changeCell()->cancelAction();
    // The closed window is deleted through a deferred delete event. Processing events in a local
    // wait can leave such events queued, so the condition sends them itself before it looks at the
    // pointer.
    EXPECT_TRUE(TestSupport::waitUntil([this] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // released on the next turn of the loop
        return !change;
    })) << "a closed change window is released";
    EXPECT_EQ(listed->customizedProfit, before);

    alerts().failing.insert(kUpdate);
    change = RemindChangeWindow::showWindow(listed);
    type(change->changeCell(), QStringLiteral("7.77"));
    change->changeCell()->sureAction();
    change->changeCell()->sureAction();
    ASSERT_TRUE(waitForPath(kUpdate));
    // The pointer is tested first because a window that closed would leave it null.
    ASSERT_TRUE(TestSupport::waitUntil([this] { return change && !change->submitting(); }));
    EXPECT_EQ(requestsTo(kUpdate), 1);
    EXPECT_EQ(listed->customizedProfit, before) << "a refused update leaves the hub's record (and the chart's line)";
    EXPECT_EQ(change->changeCell()->curPrice(), "7.77");

    alerts().failing.clear();
    // The same window sends again with the price still in it, so a refused update can be repeated
    // without typing it anew.
    change->changeCell()->sureAction();
    // The count covers the whole test: the refused update was the first request and this is the
    // second.
    ASSERT_TRUE(waitForPath(kUpdate, 2));
    ASSERT_TRUE(TestSupport::waitUntil([this] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // released on the next turn of the loop
        return !change;
    }));
    EXPECT_EQ(lastParams(peer, kUpdate).value("pid").toString(), listed->pid);
    // The hub's record changes only after the broker has accepted the update. The condition looks
    // the alert up again because a reload can replace the record objects.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return !hub().reminds.isEmpty() && hub().reminds.first()->pid == listed->pid && hub().reminds.first()->customizedProfit == "7.77";
    }));
}

TEST_F(AlertWindow, AProductMissingFromTheSettingsAsksForThemOncePerBinding)
{
    // The alert is built by hand and TSLA has no setting, so the window finds neither an excode
    // nor any tolerance choices for it.
    auto alert = std::make_shared<RemindMO>();
    alert->pid = QStringLiteral("77");
    alert->productCode = QStringLiteral("TSLA");
    alert->customizedProfit = QStringLiteral("244.1");
    const QString path = QStringLiteral("api/quotation/reminder/product/setting/list");
    // The fixture's SetUp has already loaded the settings, so the window's own request is counted
    // from here.
    const int before = requestsTo(path);
    change = RemindChangeWindow::showWindow(alert);
    ASSERT_TRUE(waitForPath(path, before + 1));
    // Showing the same alert again must not ask a second time. Otherwise a product that stays
    // without a setting would cause a request whenever its window is shown.
    RemindChangeWindow::showWindow(alert);
    TestSupport::spin(300);
    EXPECT_EQ(requestsTo(path), before + 1);
    EXPECT_EQ(change->setListRequests(), 1);
    EXPECT_TRUE(change->changeCell()->pips.isEmpty()) << "no tolerance choices for the product";
    // Without "excode" and "floatPoint" the update still sends the rest.
    type(change->changeCell(), QStringLiteral("250"));
    change->changeCell()->sureAction();
    ASSERT_TRUE(waitForPath(kUpdate));
    // Only the content of the request matters here, not whether the broker knows the pid. The
    // missing settings drop two fields and leave the others in place.
    const QJsonObject sent = lastParams(peer, kUpdate);
    EXPECT_FALSE(sent.contains("excode"));
    EXPECT_FALSE(sent.contains("floatPoint"));
    EXPECT_EQ(sent.value("pid").toString(), "77");
    EXPECT_EQ(sent.value("code").toString(), "TSLA");
    EXPECT_EQ(sent.value("cycleType").toInt(), 1);
}

TEST_F(AlertWindow, ADetailsReplyForAnEarlierCodeLetsTheRowAskForItsNewCode)
{
    const QString path = QStringLiteral("api/trade/product/list");
    // Cached product details would answer the cell at once, and there would be no request to hold.
    hub().pmoCache.clear();
    MAlertChangeCell cell(QRectF(0, 0, 450, MAlertChangeCell::kCellH));
    peer.api().holdPath(path, true);
    // The cell stands alone without a window, and setting its code and then its price makes it ask
    // for the product's details.
    cell.setCode(QStringLiteral("EURUSD"));
    cell.setCurPrice(QStringLiteral("1.08500"));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 1; }));
    // The row moves to another product before the first details come back.
    cell.setCode(QStringLiteral("GBPUSD"));
    // The reply for EURUSD arrives when the cell already shows GBPUSD. It must neither be
    // displayed nor keep the cell marked as still waiting, since that would block the next
    // request.
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(200);
    peer.api().holdPath(path, false);
    const int before = requestsTo(path);
    cell.setCurPrice(QStringLiteral("1.27140"));
    ASSERT_TRUE(waitForPath(path, before + 1)) << "the row asks for the details of the code it now shows";
    // The tooltip shows which product's details the cell has taken over.
    ASSERT_TRUE(TestSupport::waitUntil([&cell] { return cell.toolTipText().contains(QStringLiteral("GBPUSD")); }));
    EXPECT_FALSE(cell.toolTipText().contains(QStringLiteral("EURUSD")));
}

TEST_F(AlertWindow, AHeldListOfTheEarlierProductIsDropped)
{
    // The window is built directly because open() would wait for the list, and here the list is
    // held back.
    window = new MarketAlertWindow(QRectF(0, 0, 450, 480));
    peer.api().holdPath(kList, true);
    window->setMo(product("EURUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 1; }));
    window->setMo(product("XAUUSD", "2350.00"));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 2; }));
    // The first reply belongs to EURUSD, which the window no longer shows, so it must not count as
    // the list of XAUUSD.
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(300);
    EXPECT_FALSE(window->listLoaded());
    EXPECT_TRUE(window->datas().isEmpty()) << "the limit is never checked against another product's count";
    // The press is remembered, not lost: the window enters Add without a second press once the
    // right list has arrived.
    window->addAction();
    EXPECT_EQ(window->alertState(), MarketAlertWindow::List) << "the add waits for the product's own list";
    // Held requests keep their numbers after a release, so the XAUUSD request is still number 1.
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return window->listLoaded(); }));
    peer.api().holdPath(kList, false);
    EXPECT_EQ(window->alertState(), MarketAlertWindow::Add);
    // The two entries are the blank record in front and the one stored XAUUSD alert behind it.
    ASSERT_EQ(window->datas().size(), 2);
    EXPECT_EQ(window->datas().at(1)->productCode, "XAUUSD");
}

TEST_F(AlertWindow, AReloadDuringAnEditKeepsTheTyping)
{
    open("EURUSD");
    window->addAction();
    type(window->changeCell(), QStringLiteral("1.2"));
    // The blank record is kept so that the checks after the reload can tell the same object from a
    // new one with equal content.
    const auto edited = window->changeMO();
    const int lists = requestsTo(kList);
    NotificationCenter::defaultCenter().post(NFCK_ReloadRemindList);
    ASSERT_TRUE(waitForPath(kList, lists + 1));
    // When the reload works as it should, nothing visible changes, so there is no condition to
    // wait for. The pause lets the reply be handled before the checks.
    TestSupport::spin(300);
    EXPECT_EQ(window->alertState(), MarketAlertWindow::Add);
    EXPECT_EQ(window->changeMO(), edited);
    EXPECT_EQ(window->datas().first(), edited);
    EXPECT_EQ(window->changeCell()->curPrice(), "1.2");

    // A change editor follows its alert and goes with it.
    window->cancelEdit();
    // Cancelling has removed the blank record, so index 1 is the second stored alert again.
    const auto second = window->datas().at(1);
    window->changeAction(second, 1);
    type(window->changeCell(), QStringLiteral("3.3"));
    // The alert is removed at the broker only, and the window learns of it through the reload. The
    // edited alert then moves from index 1 to 0, and the editor with its typed price must follow.
    alerts().remove(PeerAccount::kDemoUuid, window->datas().at(0)->pid);
    NotificationCenter::defaultCenter().post(NFCK_ReloadRemindList);
    ASSERT_TRUE(TestSupport::waitUntil([this] { return window->datas().size() == 1; }));
    EXPECT_EQ(window->alertState(), MarketAlertWindow::Change);
    EXPECT_EQ(window->changeIdx(), 0);
    EXPECT_EQ(window->changeCell()->curPrice(), "3.3");
    // Now the alert being edited disappears itself, so there is nothing left to change and the
    // window goes back to its list.
    alerts().remove(PeerAccount::kDemoUuid, second->pid);
    NotificationCenter::defaultCenter().post(NFCK_ReloadRemindList);
    ASSERT_TRUE(TestSupport::waitUntil([this] { return window->datas().isEmpty(); }));
    EXPECT_EQ(window->alertState(), MarketAlertWindow::List);
}

TEST_F(AlertWindow, AReloadAtTheLimitReturnsToTheList)
{
    alerts().limits.insert(QStringLiteral("EURUSD"), 3);
    loadSettings();
    open("EURUSD");
    window->addAction();
    ASSERT_EQ(window->alertState(), MarketAlertWindow::Add);
    // Another alert is stored while the editor is open, which brings the product from two to its
    // limit of 3. The open add could no longer be accepted, so the reload closes it and the blank
    // record goes too.
    alerts().fill(PeerAccount::kDemoUuid, QStringLiteral("EURUSD"), 1);
    NotificationCenter::defaultCenter().post(NFCK_ReloadRemindList);
    ASSERT_TRUE(TestSupport::waitUntil([this] { return window->alertState() == MarketAlertWindow::List; }));
    EXPECT_EQ(window->datas().size(), 3);
}

TEST_F(AlertWindow, OpenersFindTheProductOrOpenNothing)
{
    // An unknown code must leave no trace: neither a window nor an entry among the opened names.
    WindowCenter::showMarketAlertWindow(QStringLiteral("NOSUCH"));
    EXPECT_EQ(MarketAlertWindow::shown(), nullptr);
    EXPECT_TRUE(WindowCenter::openedNames().isEmpty());
}

// The expiry choice, in its box and in its open menu, shows its texts whole in every language, and
// nothing else of the editor is cut.
TEST_F(AlertWindow, TheExpiryChoicesShowWholeInEveryLanguage)
{
    // The language applies to the whole program, so the earlier one is put back at the end for the
    // tests that follow.
    const QString before = WQLanguage::curLanguage();
    for (const char* code : {"en-US", "de-DE", "fr-FR", "it-IT", "es-ES", "pt-PT", "vi-VN", "zh-CN", "zh-TW"}) {
        // Adds the language code to failure messages from this pass of the loop.
        SCOPED_TRACE(code);
        WQLanguage::setLanguage(QLatin1String(code));
        open("EURUSD");
        ASSERT_TRUE(window);
        window->addAction();
        MAlertChangeCell* cell = window->changeCell();
        ASSERT_NE(cell, nullptr);
        const QStringList choices{WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_80")), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_81"))};
        // The closed box draws only the chosen text, so each choice is selected in turn before the
        // drawn texts are read.
        for (int i = 0; i < int(choices.size()); ++i) {
            cell->configExpMenuIdx(i);
            const QStringList box = ShownTexts::within(cell->pdExp());
            EXPECT_TRUE(box.join(u'\n').contains(choices.at(i))) << choices.at(i).toStdString() << " -- drawn: " << box.join(u'|').toStdString();
        }
        TestSupport::saveScreenshot(window, QStringLiteral("alert_expiry_box_%1").arg(QLatin1String(code)));
        cell->showMenu(2);
        // Lets the opened menu be laid out and shown before the cell's texts are collected.
        QCoreApplication::processEvents();
        const QStringList shown = ShownTexts::within(cell);
        for (const QString& choice : choices)
            EXPECT_TRUE(shown.join(u'\n').contains(choice)) << choice.toStdString() << " -- drawn: " << shown.join(u'|').toStdString();
        // U+2026 is the ellipsis that Qt puts where it shortens a text, so finding it means that
        // something did not fit.
        for (const QString& text : shown) EXPECT_FALSE(text.contains(QChar(0x2026))) << "cut: " << text.toStdString();
        TestSupport::saveScreenshot(window, QStringLiteral("alert_expiry_%1").arg(QLatin1String(code)));
        window->hideAction();
        TestSupport::spin(10);
    }
    WQLanguage::setLanguage(before);
}

// Saves pictures of the list, add, change and empty states and of the change window in both
// themes. Nothing is compared, so the test fails only if a wait does.
TEST_F(AlertWindow, Screenshots)
{
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        const QString theme = day ? QStringLiteral("day") : QStringLiteral("night");
        open("EURUSD");
        TestSupport::saveScreenshot(window, QStringLiteral("alert_window_list_%1").arg(theme));
        window->addAction();
        type(window->changeCell(), QStringLiteral("1.0850"));
        TestSupport::spin(250);
        TestSupport::saveScreenshot(window, QStringLiteral("alert_window_add_%1").arg(theme));
        window->cancelEdit();
        window->changeAction(window->datas().first(), 0);
        TestSupport::saveScreenshot(window, QStringLiteral("alert_window_change_%1").arg(theme));
        // TSLA has no alerts, so binding the open window to it brings up the empty state.
        window->setMo(product("TSLA", "244.12"));
        ASSERT_TRUE(TestSupport::waitUntil([this] { return window->listLoaded(); }));
        TestSupport::saveScreenshot(window, QStringLiteral("alert_window_empty_%1").arg(theme));
        window->hideAction();
        // The hub's records must be loaded before the first one is taken for the change window.
        completion([this](LTResponseBlock d) { hub().reqRemindRecords(d); });
        change = RemindChangeWindow::showWindow(hub().reminds.first());
        TestSupport::saveScreenshot(change, QStringLiteral("alert_change_window_%1").arg(theme));
        change->hideAction();
    }
    DayNightThemeManager::sharedData().setIsDay(true);
}

TEST_F(AlertWindow, NightScrollBarsAreInTheThemesColours)
{
    DayNightThemeManager::sharedData().setIsDay(false);
    alerts().limits.insert(QStringLiteral("EURUSD"), 30);
    // Twenty more alerts make the list longer than the window, so that a scroll bar is needed. The
    // limit of 30 leaves room for them.
    alerts().fill(PeerAccount::kDemoUuid, QStringLiteral("EURUSD"), 20);
    loadSettings();
    open("EURUSD");
    ASSERT_TRUE(TestSupport::waitUntil([this] { return window->datas().size() >= 20; }));
    window->changeThemeColor();
    QCoreApplication::processEvents();
    const auto walk = TestSupport::walkScrollBars(window);
    // Without any scroll bar the list of light ones would be empty as well, and the check below
    // would pass without having looked at anything.
    EXPECT_GT(walk.checked, 0) << "the list scrolls";
    EXPECT_TRUE(walk.light.isEmpty()) << walk.light.join(u'\n').toStdString();
    DayNightThemeManager::sharedData().setIsDay(true);
}

} // namespace

namespace {

TEST_F(AlertWindow, ATaskLinkPointsAtTheAddButtonInsideTheWindow)
{
    open("EURUSD");
    NotificationCenter::defaultCenter().post(NFCK_Task_SetRemind, QStringLiteral("Set your first price alert"));
    TaskMaskView* mask = window->maskView();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->typ, 20u);
    EXPECT_EQ(mask->arrowTyp(), 2u);
    EXPECT_TRUE(coachMarkPointsAt(mask, window->addBtn(), QStringLiteral("Set your first price alert"), 40));
    const QWidget* area = window->contentView();
    // QRect::right() is the last column inside the rectangle, one less than the edge, hence the
    // added 1.
    EXPECT_EQ(mask->geometry().right() + 1, area->width() - 12) << "its right edge 12 points inside the window";
    EXPECT_FALSE(TestSupport::saveScreenshot(window, QStringLiteral("alert_window_task")).isEmpty());
    // A second task replaces the first pop-over; an empty one changes nothing.
    QPointer<TaskMaskView> first = mask;
    NotificationCenter::defaultCenter().post(NFCK_Task_SetRemind, QStringLiteral("Set another alert"));
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(coachMarkPointsAt(window->maskView(), window->addBtn(), QStringLiteral("Set another alert"), 40));
    // A text of spaces counts as empty, so the pop-over with the earlier text stays.
    NotificationCenter::defaultCenter().post(NFCK_Task_SetRemind, QStringLiteral("  "));
    EXPECT_TRUE(coachMarkPointsAt(window->maskView(), window->addBtn(), QStringLiteral("Set another alert"), 40));
}

} // namespace
