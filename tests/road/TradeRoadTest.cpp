// A trade's whole life as a trader walks it in the composed main window against the simulated
// broker: one test whose steps print their names, so a failure says where the road broke.
#include "road/RoadFixture.h"
#include "order/panel/LevelChangeSteps.h"
#include "shell/ProductSwitchSteps.h"

#include "PeerAccount.h"
#include "PeerAlerts.h"
#include "model/GuadanMO.h"
#include "model/QuotationMO.h"
#include "order/components/LimitPriceView.h"
#include "order/components/StopTextFiled.h"
#include "order/panel/LimitFormView.h"
#include "order/panel/LimitOrderNewView.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/OrderFormView.h"
#include "order/panel/OrderingView.h"
#include "products/ProductCell.h"
#include "records/HoldCell.h"
#include "records/HoldHisView.h"
#include "records/RecordHead.h"
#include "records/RecordBox.h"
#include "records/modify/GuaDanModifyBase.h"
#include "records/modify/HoldModifyWindow2.h"
#include "shell/ModifyWindows.h"
#include "shell/RightMainView.h"
#include "ui/LTTableView.h"
#include "ui/WQSlider.h"
#include "ui/WQTextField.h"

#include "model/HoldHisMO.h"
#include "model/ProductInfoMO.h"
#include "shell/LeftMainView.h"
#include "shell/TopUserAdminView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>

#include <cstdio>

using namespace Road;

namespace {

const QString kSecondUser = QStringLiteral("second@qorvexvantro.test");
const QString kSecondPassword = QStringLiteral("second-vantro-2026");
// The broker hands this id out as the user id of the second login, so the last step can tell by it
// whose session is running.
const QString kSecondUuid = QStringLiteral("40900");
// This path and the next are used both to count requests and to read back the last parameters
// sent, so they must match the client's paths exactly; a different one would count as no request
// at all.
const QString kCreate = QStringLiteral("api/trade/positions/create/V3");
const QString kEntrust = QStringLiteral("api/trade/entrust/create/v2");

// A step of the road: its name in the failure trace and on the test's output.
#define ROAD_STEP(name)                     \
    SCOPED_TRACE(name);                     \
    std::printf("road step: %s\n", name);   \
    std::fflush(stdout)

// The walk runs on the fixture's simulated broker (peer) and composed window (vc). The class adds
// a second account for the final login and a way to find a product's row in the left list.
class TradeRoad : public WindowLoginRoad {
protected:
    void SetUp() override
    {
        // The base comes first, because the line after it already writes into the broker's account
        // records.
        WindowLoginRoad::SetUp();
        // A second e-mail account the broker knows, for the login after the first one's logout.
        peer.account()->registered.insert(PeerAccount::accountKey(QString(), kSecondUser), {kSecondPassword, kSecondUuid});
    }

    // Finds the row of a product in the left list. The search goes through children at any depth
    // and so also meets hidden rows, which are skipped because a trader could not click them. The
    // result is null while the list is still loading, so callers poll it.
    ProductCell* listedCell(const QString& code)
    {
        for (ProductCell* cell : static_cast<QWidget*>(vc->leftView)->findChildren<ProductCell*>())
            if (cell->isVisible() && cell->mo && cell->mo->code == code) return cell;
        return nullptr;
    }
};

// The steps are one chain: each starts from the state the one before it left, and ids and
// leverages needed later are declared outside the step blocks. A failed ASSERT therefore ends the
// whole walk, while a failed EXPECT lets it go on. The braces around a step also end its trace, so
// a failure names the step it happened in.
TEST_F(TradeRoad, ATradesLifeFromLoginToTheNextAccount)
{
    const QString code = QStringLiteral("XAUUSD");
    const auto& gold = *peer.market().product(code);
    // The broker's clock stands still: every valuation of the walk is at one quote.
    const qint64 frozen = peer.market().nowMs();
    // The time is captured by value, so the clock stays valid wherever the broker keeps it. The
    // exact comparison of profits further down depends on this standstill.
    peer.market().setClock([frozen] { return frozen; });

    {
        ROAD_STEP("log in");
        logInThroughTheWindow(PeerAccount::kDemoUser, PeerAccount::kDemoPassword);
        EXPECT_EQ(user, PeerAccount::kDemoUuid);
        // An ASSERT inside a helper only returns from that helper. The wrapper turns such a
        // failure into an end of the test, before later steps use a window that was not built.
        ASSERT_NO_FATAL_FAILURE(makeWindow(0));
        // The later steps compare the client with the broker's own record through this pointer, so
        // it has to be set to the user just logged in, and set again after the second login.
        account = peer.trading().accountOf(user);
        ASSERT_TRUE(account);
        EXPECT_TRUE(vc->isVisible());
    }
    {
        ROAD_STEP("choose a product from the list");
        ProductCell* cell = nullptr;
        // The predicate stores the row it finds, so the pointer used below is the one from the
        // last successful poll.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return (cell = listedCell(code)) != nullptr; }));
        // The press is built by hand at a point inside the row, with the matching global position.
        // sendEvent delivers it before returning, so the selection can be checked without waiting;
        // the press alone has to select, as no release follows.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 20), cell->mapToGlobal(QPointF(100, 20)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(cell, &press);
        ASSERT_TRUE(LTPublicData::sharedData().selProductMO);
        EXPECT_EQ(LTPublicData::sharedData().selProductMO->code, code);
        // The chart follows a product chosen in the order panel's own chooser.
        post(NFCK_ChangeOrder_SelCode, code);
        ASSERT_TRUE(chart->mo && chart->mo->code == code);
    }
    OrderingView* panel = vc->rightView->orderingView();
    QString orderId;
    {
        ROAD_STEP("market buy from the order panel");
        auto* form = qobject_cast<OrderFormView*>(panel->shownForm());
        ASSERT_TRUE(form);
        // The product record and its trading specs reach the form separately from the selection.
        // Confirming before both are there would test a form that is not ready instead of an
        // order.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return form->pmo() && form->pmo()->code == code && form->curSpecs(); }));
        form->sureAction();
        // The broker's side is awaited first and gives the order id; the client's list is awaited
        // after it. A failure thus tells whether the order never arrived or was never shown.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.size() == 1; }));
        orderId = account->positions.first().orderId;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return holdView->holdList().size() == 1; }));
    }
    {
        ROAD_STEP("the position is listed with the broker's floating profit");
        const auto hold = holdView->list().at(0);
        EXPECT_EQ(hold->orderId, orderId);
        EXPECT_EQ(hold->code, code);
        // Both sides are compared as formatted money text, the broker's computed afresh in cents.
        // Equality to the last cent holds only because the quote cannot move between the client's
        // valuation and this line.
        EXPECT_EQ(PeerTrading::money(peer.trading().profitCents(account->positions.first())),
                  hold->realTimeProfitLoss);
        EXPECT_TRUE(chart->holdLineIds.contains(QStringLiteral("Hold_") + orderId));
        EXPECT_EQ(LTPublicData::sharedData().holdNums.value(code), 1);
    }
    {
        ROAD_STEP("change its stops");
        holdView->changeItem(holdView->list().at(0));
        auto* modify = qobject_cast<HoldModifyWindow2*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("HoldModifyWindow2")));
        ASSERT_TRUE(modify && modify->isVisible());
        // The stop loss is switched on before its distance is entered. The text is set by code, so
        // the change handler is called explicitly with the field, and only then is the window
        // confirmed.
        modify->setIsSetLoss(true);
        modify->loss_pipstxf->txf->setText(QStringLiteral("30"));
        modify->controlTextDidChange(modify->loss_pipstxf->txf);
        modify->confirmAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.first().stopLoss > 0; }));
        // The broker keeps the stop as whole price points and the client as text, so the points
        // are formatted with the product's own precision before the comparison.
        const QString stop = PeerMarket::priceText(gold, account->positions.first().stopLoss);
        // The list is fetched again after the change and may be empty for a moment, so the
        // predicate checks that before it reads the first entry.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !holdView->list().isEmpty() && holdView->list().at(0)->stopLoss == stop; }));
        auto* row = qobject_cast<HoldCell*>(holdView->tableView()->rowViewAtRow(0));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->text(HoldCell::SL), stop);
    }
    {
        ROAD_STEP("close it");
        holdView->closeItem(holdView->list().at(0));
        // The request count keeps the wait from ending before the close was sent, and the flag
        // keeps it from ending before the reply was handled. The count runs from the start of the
        // test, so exactly one also means the close was not sent twice.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kClose) == 1 && !holdView->closing(); }));
        EXPECT_TRUE(account->positions.isEmpty());
        expectPositionGone(orderId);
        // A product missing from the map reads as 0 as well, so either a removed entry or a zero
        // count passes.
        EXPECT_EQ(LTPublicData::sharedData().holdNums.value(code), 0);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return shownBalance().contains(brokerBalance()); }))
            << shownBalance().toStdString() << " vs " << brokerBalance().toStdString();
        // The quote has not moved since the purchase, so the difference must come from the trade
        // itself; a close that left the balance untouched would pass the comparison above but fail
        // here.
        EXPECT_NE(brokerBalance(), PeerTrading::money(PeerTrading::kStartBalanceCents)) << "the balance holds the realised profit";
        EXPECT_TRUE(accountView->valueText(3).contains(QStringLiteral("0.00"))) << "no margin used";
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("road_after_close"));
        ASSERT_EQ(account->history.size(), 1);
        auto* history = vc->findChild<RecordBox*>();
        ASSERT_TRUE(history);
        history->recordHead()->configSelIdx(2);
        HoldHisView* his = vc->findChild<HoldHisView*>();
        ASSERT_TRUE(his);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return his->list().size() == 1; })) << "one history entry";
        EXPECT_EQ(his->list().at(0)->orderId, orderId);
        // Back to the first tab, so that the following steps do not run with the history in front.
        history->recordHead()->configSelIdx(0);
    }
    QString pendingId;
    // The product of the first trader's level change, its leverage before and after.
    QString leveredCode, standardLever, leveredLever;
    {
        ROAD_STEP("place a limit order");
        panel->limitAction();
        auto* form = qobject_cast<LimitFormView*>(panel->shownForm());
        ASSERT_TRUE(form);
        // The form fills in its own price and lot once the product's data is there; no field is
        // typed here, so confirming has to wait until the form accepts what it holds.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return form->canConfirm(); }));
        form->buyAction(true);
        form->sureAction();
        // The order at the broker is not enough: the form must also have finished its request, or
        // the next step would start with a reply still under way.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return account->pending.size() == 1 && !form->isReq(); }));
        pendingId = account->pending.first().orderId;
        // Comparing the whole list of ids checks at once that the order is there, that it is
        // listed once and that nothing else is.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return Road::idsOf(guadanView->list()) == QStringList{pendingId}; }));
    }
    {
        ROAD_STEP("change the limit order");
        const auto order = guadanView->list().at(0);
        guadanView->changeItem(order);
        auto* w = static_cast<GuaDanModifyBase*>(ModifyWindows::guaDanModifyWindow(LTPublicData::sharedData().isNewTradeMode));
        ASSERT_TRUE(w && w->isVisible());
        // The new price lies 50 pips below the present one, so the checks below cannot pass on the
        // old price. With pipPoints of 10, an order at 265000 points would move to 264500.
        const QString price = PeerMarket::priceText(gold, account->pending.first().pricePoints - 50 * gold.pipPoints);
        w->limitPriceView->priceTxf->setText(price);
        w->limitPriceView->controlTextDidChange(w->limitPriceView->priceTxf);
        w->confirmAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->isSending(); }));
        ASSERT_EQ(PeerMarket::priceText(gold, account->pending.first().pricePoints), price);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !guadanView->list().isEmpty() && guadanView->list().at(0)->entrustPrice == price; }));
    }
    {
        ROAD_STEP("cancel the limit order");
        guadanView->closeItem(guadanView->list().at(0));
        // Once the cancelling has ended, the tab and the shared list are checked without another
        // wait: the order has to leave them as part of the cancelling, not with some later fetch.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !guadanView->cancelling() && account->pending.isEmpty(); }));
        EXPECT_TRUE(guadanView->list().isEmpty());
        EXPECT_TRUE(LTPublicData::sharedData().orders.isEmpty());
    }
    {
        ROAD_STEP("switch products from every list and row kind");
        // The trader trades from another device too: positions on GBPUSD and USDJPY and a pending
        // order on BTCUSD reach the window through the broker's pushes, and a price alert waits on
        // UKOIL. The closed gold trade and the cancelled gold order fill both histories.
        ASSERT_TRUE(waitPushBound());
        open("GBPUSD", "2");
        open("USDJPY", "2");
        const auto& btc = *peer.market().product(QStringLiteral("BTCUSD"));
        // Multiplying before dividing keeps the integer result exact to a point: an ask of 1000005
        // gives 900004. The order rests a tenth below an ask that stands still, so it stays
        // pending for the rest of the walk.
        ASSERT_TRUE(peer.trading().placePending(*account, btc.id, "2", "0.1", PeerMarket::priceText(btc, peer.market().quote(btc).ask * 9 / 10),
                                                "", "", "100").ok());
        peer.trading().announceTo(*account, PeerTrading::kPushPositions);
        peer.trading().announceTo(*account, PeerTrading::kPushPending);
        peer.account()->alerts->fill(user, QStringLiteral("UKOIL"), 1);
        // The pushes arrive in their own time, and the walk below needs these rows to be there
        // before it chooses products from them.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return holdView->holdList().size() == 2 && guadanView->orderList().size() == 1; }))
            << "the other device's trades reach the records";
        ProductSwitchSteps steps(vc.get());
        steps.walk(steps.everyWay(QStringLiteral("GBPUSD"), QStringLiteral("USDJPY")), QStringLiteral("EURUSD"));
    }
    {
        ROAD_STEP("a level change");
        using namespace LevelChangeSteps;
        MarketOrderNewView* market = panel->marketView_new();
        auto* limit = qobject_cast<LimitOrderNewView*>(panel->limitView_new());
        ASSERT_TRUE(market && limit);
        const QString shown = market->selCode();
        // The forms are on whatever product the walk ended with. Both must have its record before
        // their terms are noted, or the comparison would start from another product's terms.
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return market->pmo() && market->pmo()->code == shown && limit->pmo() && limit->pmo()->code == shown && market->curSpecs();
        }));
        const FormTerms marketBefore = termsShown(market), limitBefore = termsShown(limit);
        // The trader's new level gives the product another leverage and a lower largest lot.
        standardLever = market->pmo()->lever;
        // The new leverage has to differ from the standard one for the change to be visible: a
        // product at 50 goes to 20, one at 100 goes to 50.
        const QString lever = standardLever == u"50" ? QStringLiteral("20") : QStringLiteral("50");
        // The order matters here: the broker must already offer the new terms, and the watch must
        // already listen, when the push goes out. The push carries just the product code, so the
        // terms themselves have to be fetched by the client.
        offerTerms(peer, shown, lever, QStringLiteral("20"));
        const LevelChangeWatch announced(shown);
        ASSERT_EQ(peer.push().sendPush(309, 0, {{QStringLiteral("productCode"), shown}}), 1);
        ASSERT_TRUE(announced.waitAnnounced());
        expectShowsTerms("market form", termsShown(market), marketBefore, market->pmo(), lever, "20");
        expectShowsTerms("limit form", termsShown(limit), limitBefore, limit->pmo(), lever, "20");

        // What each form sends is what it shows, and the broker opens the orders at that leverage.
        panel->marketAction();
        // The pointers are compared, so the form that sends the order is the very one whose terms
        // were checked above.
        ASSERT_EQ(panel->shownForm(), market);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return market->canConfirm(); }));
        // Earlier steps have already sent orders and opened positions, so both counts are taken as
        // a base and the checks look at the growth by one.
        const int creates = requestsTo(kCreate);
        const qsizetype positions = account->positions.size();
        market->sureAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.size() == positions + 1 && !market->isReq(); }));
        ASSERT_EQ(requestsTo(kCreate), creates + 1);
        expectSentAsShown("market form", lastParams(peer, kCreate), market->levelView);
        EXPECT_EQ(QString::number(account->positions.last().lever), lever) << "the broker's position";

        panel->limitAction();
        ASSERT_EQ(panel->shownForm(), limit);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return limit->canConfirm(); }));
        const int entrusts = requestsTo(kEntrust);
        const qsizetype pending = account->pending.size();
        limit->sureAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return account->pending.size() == pending + 1 && !limit->isReq(); }));
        ASSERT_EQ(requestsTo(kEntrust), entrusts + 1);
        expectSentAsShown("limit form", lastParams(peer, kEntrust), limit->levelView);
        EXPECT_EQ(QString::number(account->pending.last().lever), lever) << "the broker's pending order";
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("road_after_level_change"));
        leveredCode = shown;
        leveredLever = lever;
        // The next account trades on the standard terms.
        peer.market().clearProductInfoOverrides();
    }
    {
        ROAD_STEP("log out");
        // The session ends first and the notification then tells the window. The checks follow
        // without a wait, so the clearing has to happen while the notification is being handled.
        LTUser::logout();
        post(NFCK_Logout);
        EXPECT_FALSE(vc->adminView->isVisible()) << "the user area of the top bar goes";
        // The first trader's positions on GBPUSD and USDJPY and the pending order on BTCUSD were
        // never closed in this test, so an empty list here means the client dropped them.
        EXPECT_TRUE(holdView->holdList().isEmpty());
        EXPECT_TRUE(guadanView->orderList().isEmpty());
        EXPECT_FALSE(LTPublicData::sharedData().accountInfo);
    }
    {
        ROAD_STEP("log in as a second account: no trace of the first");
        // These three bases are taken before the login, because the login itself sets off the
        // fetches, requests and notifications measured against them.
        const int fetches = requestsTo(kHoldList);
        const qsizetype sentBefore = peer.api().requests().size();
        const int firstLoads = posted(NFCK_FirstLoadingProducts);
        logInThroughTheWindow(kSecondUser, kSecondPassword);
        // The forms did not keep the terms of the first trader's level for the next one: nothing
        // can be sent on them while the second trader's are on their way.
        MarketOrderNewView* market = panel->marketView_new();
        auto* limit = qobject_cast<LimitOrderNewView*>(panel->limitView_new());
        // The check runs right after the login, without a wait, to catch the moment before new
        // terms arrive. A form fails only if it has the changed product, the changed leverage and
        // usable specs together; the old record without specs passes, since such a form cannot
        // send.
        for (const OrderFormView* form : {static_cast<const OrderFormView*>(market), static_cast<const OrderFormView*>(limit)}) {
            const bool firstTradersTerms = form->pmo() && form->pmo()->code == leveredCode && form->pmo()->lever == leveredLever;
            EXPECT_FALSE(firstTradersTerms && form->curSpecs()) << form->metaObject()->className();
        }
        EXPECT_EQ(user, kSecondUuid);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return vc->isVisible(); }));
        ASSERT_TRUE(waitForRequestsTo(kHoldList, fetches + 1));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return LTPublicData::sharedData().accountInfo && !accountView->fetchInFlight(); }));
        account = peer.trading().accountOf(kSecondUuid);
        ASSERT_TRUE(account);
        EXPECT_TRUE(shownBalance().contains(brokerBalance()));
        EXPECT_TRUE(holdView->holdList().isEmpty());
        EXPECT_TRUE(LTPublicData::sharedData().holds.isEmpty());
        EXPECT_TRUE(LTPublicData::sharedData().holdHistory.isEmpty() || Road::idsOf(LTPublicData::sharedData().holdHistory).isEmpty());
        EXPECT_TRUE(guadanView->orderList().isEmpty());
        EXPECT_FALSE(chart->holdLineIds.contains(QStringLiteral("Hold_") + orderId));
        // The terms the first trader's level gave a product went with the first trader: both forms
        // show the standard ones, as before the change, when the second trader chooses it.
        // Once the favourites have loaded and chosen the first product, as after every login.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return posted(NFCK_FirstLoadingProducts) > firstLoads; }));
        ProductSwitchSteps steps(vc.get());
        // The code is typed in lower case, xauusd for XAUUSD for instance, and the search must
        // still lead to the listed product.
        ASSERT_EQ(steps.searchResultByReturn(leveredCode.toLower(), leveredCode), leveredCode);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return steps.allOn(leveredCode); })) << ProductSwitchSteps::describe(steps.shown());
        // Pairs each form with its own leverage row, so one loop can check both and name the
        // failing one.
        struct FormRow {
            const char* name;
            const OrderFormView* form;
            const LotLevelView* leverRow;
        };
        const QString standardRow = QStringLiteral("1 : %1").arg(standardLever);
        for (const FormRow& f : {FormRow{"market form", market, market->levelView}, FormRow{"limit form", limit, limit->levelView}}) {
            // Record and label are checked together, because a form could hold the right leverage
            // and still show the old text. With a leverage of 100 the label has to read "1 : 100".
            auto standard = [&] {
                const auto& mo = f.form->pmo();
                return mo && mo->code == leveredCode && mo->lever == standardLever && f.leverRow->details_leftLab->text() == standardRow;
            };
            EXPECT_TRUE(TestSupport::waitUntil(standard)) << f.name << " shows " << f.leverRow->details_leftLab->text().toStdString()
                                                          << ", its record " << (f.form->pmo() ? f.form->pmo()->lever.toStdString() : "none");
        }
        // Looks at what was sent since just before the second login, so this loop has to come
        // last. Requests without an order id read as empty and pass; one naming the first trader's
        // closed position or cancelled order fails.
        for (const RecordedRequest& r : peer.api().requests().mid(sentBefore)) {
            const QString id = r.params.value(QStringLiteral("orderId")).toString();
            EXPECT_TRUE(id.isEmpty() || (id != orderId && id != pendingId)) << "the first account's order sent: " << r.path.toStdString();
        }
    }
}

} // namespace
