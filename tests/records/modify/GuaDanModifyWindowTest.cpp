// The pending-order windows of both trade modes against the simulated broker: the order's lot is
// kept, the body of each mode exactly, what stops sending, a copy of the order for editing, one
// request per press, refusals keep the edits, a held reply keeps its order, and the product record.
#include "support/CaseNames.h"
#include "support/NetFixture.h"
#include "ModifyBody.h"
#include "support/TestSupport.h"

#include "ApiReply.h"
#include "ApiServer.h"
#include "PeerMarket.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LimitPriceView.h"
#include "order/components/LotLevelView.h"
#include "order/components/MarketBuyTypeView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketStopView1.h"
#include "order/components/MarketTypeLotView_Old.h"
#include "order/components/StopTextFiled.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/modify/GuaDanModifyWindow.h"
#include "records/modify/GuaDanModifyWindow2.h"
#include "shell/ModifyWindows.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"
#include "ui/WQSlider.h"

#include <QFontMetricsF>
#include <algorithm>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include "ui/WQTextField.h"

#include <QJsonObject>

#include <cstdlib>
#include <memory>

namespace {

// The user and token are registered with the broker and used to log in. The update goes to the v2
// path in the new trade mode and to the plain path in the old one; the tests that run in both
// modes pick the path by their flag.
const QString kUser = QStringLiteral("u-modify-pending");
const QString kToken = QStringLiteral("tok-modify-pending");
const QString kUpdateV2 = QStringLiteral("api/trade/entrust/update/v2");
const QString kUpdate = QStringLiteral("api/trade/entrust/update");
const QString kProducts = QStringLiteral("api/trade/product/list");

class PendingModify : public NetTest {
protected:
    // The order matters: the user must exist at the broker before logging in, and the account is
    // looked up after that. Clearing the product cache makes each window fetch its record unless
    // the test calls cache() first, and clearing the opened list lets a test count message windows
    // from zero.
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kUser, kToken);
        logIn(kUser, kToken);
        account = peer.trading().accountOf(kUser);
        ASSERT_NE(account, nullptr);
        LTPublicData::sharedData().pmoCache.clear();
        WindowCenter::clearOpened();
    }
    void TearDown() override
    {
        // Each test starts with windows made afresh (the window centre keeps them for the run).
        for (bool mode : {true, false}) delete ModifyWindows::guaDanModifyWindow(mode);
        // LTPublicData is shared by the whole run, so a record cached here, or the old mode left
        // on, would change how the next test's window fills and which window opens.
        LTPublicData::sharedData().pmoCache.clear();
        LTPublicData::sharedData().isNewTradeMode = true;
        NetTest::TearDown();
    }
    // Dereferences the lookup unchecked, so the code must be one the simulated market lists.
    const PeerMarket::Product& product(const char* code) { return *peer.market().product(QString::fromLatin1(code)); }
    // A buy limit 50 pips under the market, so it does not fill during the test.
    std::shared_ptr<GuadanMO> place(const char* code, const char* lots)
    {
        const auto& p = product(code);
        // The price is worked out in whole points and only then written as text, so no
        // floating-point rounding enters the order's price.
        const qint64 below = peer.market().quote(p).ask - 50 * p.pipPoints;
        // "2" is the buy side; a sell is 1, as the update bodies below show. The two empty texts
        // are the stop loss and the take profit, in that order, so the order starts without stops.
        const auto r = peer.trading().placePending(*account, p.id, "2", lots, PeerMarket::priceText(p, below), "", "", "100");
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        // The order is read back from the broker's own JSON rather than built by hand, so its
        // fields have the broker's format: a lot placed as "1.5" comes back as "1.50".
        return GuadanMO::objWithDict(QJsonValue(peer.trading().pendingJson(account->pending.last())).toVariant());
    }
    std::shared_ptr<ProductInfoMO> record(const char* code)
    {
        return ProductInfoMO::objWithDict(QJsonValue(peer.market().productInfo(product(code), 100)).toVariant());
    }
    // With the record cached the window has its product as soon as it is filled. Tests that leave
    // this out go through the product list request, which they can hold, release or answer with an
    // error.
    void cache(const char* code) { LTPublicData::sharedData().pmoCache.insert(QString::fromLatin1(code), record(code)); }
    // The mode flag is set before the show call because it decides which window the centre fills.
    // A second call fills the same window object again, so a pointer kept from the first call
    // stays good until TearDown deletes it.
    GuaDanModifyWindow2* open2(const std::shared_ptr<GuadanMO>& order)
    {
        LTPublicData::sharedData().isNewTradeMode = true;
        WindowCenter::showGuaDanModifyWindow(order);
        return static_cast<GuaDanModifyWindow2*>(ModifyWindows::guaDanModifyWindow(true));
    }
    GuaDanModifyWindow* open1(const std::shared_ptr<GuadanMO>& order)
    {
        LTPublicData::sharedData().isNewTradeMode = false;
        WindowCenter::showGuaDanModifyWindow(order);
        return static_cast<GuaDanModifyWindow*>(ModifyWindows::guaDanModifyWindow(false));
    }
    // Text set from code does not count as typing, so the edit handler is called by hand; without
    // it the view would show the new price and not take it up.
    void typePrice(GuaDanModifyBase* w, const QString& price)
    {
        w->limitPriceView->priceTxf->setText(price);
        w->limitPriceView->controlTextDidChange(w->limitPriceView->priceTxf);
    }
    int sent(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // True at once when nothing is being sent, so it proves no request by itself; the tests pair
    // it with sent() or with a look at the request body.
    bool settled(GuaDanModifyBase* w) { return TestSupport::waitUntil([w] { return !w->isSending(); }); }

    // Belongs to the simulated broker and is not deleted here. The tests read it to see what the
    // order became on the server side, apart from what the window shows.
    PeerTrading::Account* account = nullptr;
};

TEST_F(PendingModify, NewModeSendsTheChangeExactlyAndHidesOnSuccess)
{
    cache("EURUSD");
    const auto order = place("EURUSD", "1.5");
    ASSERT_EQ(order->orderNumber, "1.50");
    // The lot text "1.50" becomes the number 1.5, and the label drops the trailing zero.
    GuaDanModifyWindow2* w = open2(order);
    ASSERT_NE(w, nullptr);
    EXPECT_DOUBLE_EQ(w->lot(), 1.5);
    EXPECT_EQ(w->lotView->details_leftLab->text(), "1.5");
    EXPECT_EQ(w->continerView->height(), 620 - 24);
    // Switch the direction to sell and move the price above the market; both stop sides stay off.
    w->buyTypeView->changeType(w->buyTypeView->sellBtn);
    const auto& p = product("EURUSD");
    // A sell limit must lie above the bid, so the price is raised 60 pips over it; the order's own
    // price, 50 pips under the ask, would be refused once the side is sell.
    const QString price = PeerMarket::priceText(p, peer.market().quote(p).bid + 60 * p.pipPoints);
    typePrice(w, price);
    QStringList posted;
    QObject o;
    // Registered before the press so that a post made on the reply is caught. Each post adds an
    // entry, so the comparison with a one-entry list also rules out a second reload.
    NotificationCenter::defaultCenter().addObserver(&o, NFCK_ReloadGDList, [&](const Notification&) { posted << NFCK_ReloadGDList; });
    // The second press comes while the first request is still out. The window must already count
    // as sending when the first call returns, or two changes would go.
    w->confirmAction();
    w->confirmAction();
    EXPECT_TRUE(w->isSending());
    ASSERT_TRUE(settled(w));
    EXPECT_EQ(sent(kUpdateV2), 1);
    // The whole object is compared, so a missing or an extra key fails too. Types count as well:
    // the lot is a JSON number while price and stops are texts, and a stop side that is off goes
    // as "0", not as an absent key.
    EXPECT_EQ(changeBody(peer, kUpdateV2), (QJsonObject{{"productId", p.id},
                                                        {"orderId", order->orderId},
                                                        {"number", 1.5},
                                                        {"price", price},
                                                        {"type", 1},
                                                        {"stopProfit", "0"},
                                                        {"stopLoss", "0"},
                                                        {"offset", w->limitPriceView->pipsStr},
                                                        {"isJuan", 0}}));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(posted, QStringList{NFCK_ReloadGDList});
    EXPECT_TRUE(account->pending.last().sell);
    // The list's record is untouched: the window edited its own copy.
    EXPECT_NE(order->entrustPrice, price);
}

TEST_F(PendingModify, OrderLotStaysThroughOtherFormsLotsLeverageAndALateRecord)
{
    LTPublicData::sharedData().isNewTradeMode = true;
    // Stores a last-used lot of 1 for the same product, different from the order's 1.5. A window
    // that filled itself from the last-used lot would then show 1 and fail the checks below.
    LTPublicData::sharedData().config_selLot(QStringLiteral("1"), QStringLiteral("EURUSD"), QStringLiteral("OrderPanel"));
    // Holding the product list keeps the record away, so the window is first filled from the order
    // alone and filled again when the reply is let go.
    peer.api().holdPath(kProducts, true);
    const auto order = place("EURUSD", "1.5");
    GuaDanModifyWindow2* w = open2(order);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    w->confirmAction();  // no product record yet: nothing goes
    EXPECT_EQ(w->pmo(), nullptr);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->pmo() != nullptr; }));
    EXPECT_DOUBLE_EQ(w->lot(), 1.5);
    // Three events that could make the window refill its lot follow in turn: a lot changed in
    // another form, a record carried by a leverage update, and a language change. The order's 1.5
    // has to survive each, so it is checked after each.
    NotificationCenter::defaultCenter().post(NFCK_ChangedLots, QStringLiteral("OrderPanel"));
    EXPECT_DOUBLE_EQ(w->lot(), 1.5);
    NotificationCenter::defaultCenter().post(NFCK_UpdateLever, QVariant::fromValue(record("EURUSD")));
    EXPECT_DOUBLE_EQ(w->lot(), 1.5);
    w->changeLanguage();
    EXPECT_DOUBLE_EQ(w->lot(), 1.5);
    EXPECT_EQ(sent(kUpdateV2), 0);
    // A lot picked here is stored as the last-used one.
    w->lotView->setSelectIdx(1);
    // Picking the row alone is not relied on; configLot is called after it to take the lot over.
    // Row 1 gives 0.1, which becomes the window's lot and replaces the 1 stored for EURUSD at the
    // start.
    w->configLot();
    EXPECT_DOUBLE_EQ(w->lot(), 0.1);
    EXPECT_EQ(LTPublicData::sharedData().lastLotWithCode(QStringLiteral("EURUSD")), "0.1");
}

TEST_F(PendingModify, ARecordOfTheLastProductIsNotTakenForTheNextOrder)
{
    peer.api().holdPath(kProducts, true);
    GuaDanModifyWindow2* w = open2(place("EURUSD", "0.5"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // The same window now belongs to the XAUUSD order while the EURUSD request is still
    // unanswered, so two replies are outstanding.
    open2(place("XAUUSD", "0.5"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    // There is no event to wait for when nothing should happen, so a fixed 200 ms gives the late
    // EURUSD reply time to arrive and be ignored.
    TestSupport::spin(200);
    EXPECT_EQ(w->pmo(), nullptr);
    // Held replies keep their index when an earlier one is let go: the XAUUSD reply is still
    // number 1 after number 0 has left.
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->pmo() != nullptr; }));
    EXPECT_EQ(w->pmo()->code, "XAUUSD");
    EXPECT_EQ(w->curSpecs()->ID, product("XAUUSD").id);
}

// The window reused for an order of another product whose record is still to come: the record,
// when it arrives, keeps the order's own stops, and confirm sends them.
class PendingModifyNextProduct : public PendingModify, public ::testing::WithParamInterface<bool> {};

TEST_P(PendingModifyNextProduct, KeepsTheOrdersOwnStopsWhenTheNewRecordArrives)
{
    const bool newMode = GetParam();
    const QString path = newMode ? kUpdateV2 : kUpdate;
    // Places a buy limit with both stops given in pips, loss before profit, 80 pips under the ask,
    // and returns the client's record of it. The caller must use the order at once or keep the
    // result, since only the newest pending order is read.
    auto withStops = [&](const char* code, const char* loss, const char* profit) {
        const auto& p = product(code);
        const qint64 below = peer.market().quote(p).ask - 80 * p.pipPoints;
        EXPECT_TRUE(peer.trading().placePending(*account, p.id, "2", "1", PeerMarket::priceText(p, below), loss, profit, "100").ok());
        return GuadanMO::objWithDict(QJsonValue(peer.trading().pendingJson(account->pending.last())).toVariant());
    };
    const auto first = withStops("EURUSD", "30", "40");
    const auto second = withStops("XAUUSD", "60", "70");
    ASSERT_EQ(second->stopLossPoint, 60);
    ASSERT_EQ(second->stopProfitPoint, 70);
    // Only the first product's record is cached. The second order therefore fills the window
    // before its record is there, and the reply, which is not held here, triggers the fill under
    // test.
    cache("EURUSD");
    // The cast gives both branches of the conditional a common type; the two window classes are
    // not convertible to each other.
    GuaDanModifyBase* w = newMode ? static_cast<GuaDanModifyBase*>(open2(first)) : open1(first);
    // Shows that the first order's 30 really was in the field, so the 60 found later must come
    // from the second order and is no leftover.
    ASSERT_EQ(w->stopView->loss_pipstxf->txf->text(), "30");
    if (newMode) open2(second);
    else open1(second);
    // A non-null record is not enough, as it could still be the EURUSD one from the first fill, so
    // the code is compared too.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->pmo() && w->pmo()->code == "XAUUSD" && w->curSpecs(); }));
    EXPECT_EQ(w->stopView->loss_pipstxf->txf->text(), "60");
    EXPECT_EQ(w->stopView->profit_pipstxf->txf->text(), "70");
    EXPECT_FALSE(w->stopView->isErrorStop());
    w->confirmAction();
    ASSERT_TRUE(settled(w));
    ASSERT_EQ(sent(path), 1);
    const QJsonObject body = changeBody(peer, path);
    EXPECT_EQ(body.value("orderId").toString(), second->orderId);
    EXPECT_EQ(body.value("stopLoss"), QJsonValue("60"));
    EXPECT_EQ(body.value("stopProfit"), QJsonValue("70"));
    EXPECT_EQ(account->pending.last().orderId, second->orderId);
    const auto& p = product("XAUUSD");
    // The broker stores stops as prices in points, not as distances, so 60 pips must show up as a
    // gap of 60 × pipPoints from the order price. The absolute value makes the check independent
    // of the side the stop lies on.
    EXPECT_EQ(std::llabs(account->pending.last().pricePoints - account->pending.last().stopLoss), 60 * p.pipPoints);
    EXPECT_EQ(std::llabs(account->pending.last().stopProfit - account->pending.last().pricePoints), 70 * p.pipPoints);
}
INSTANTIATE_TEST_SUITE_P(Modes, PendingModifyNextProduct, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return std::string(i.param ? "new_mode" : "old_mode"); });

TEST_F(PendingModify, NothingIsSentForAStopErrorOrALotOutOfRange)
{
    cache("EURUSD");
    GuaDanModifyWindow2* w = open2(place("EURUSD", "0.5"));
    // A stop side on with points under the minimum.
    w->stopView->lossSwitchBtn->setChecked(true);
    // Setting the checked state does not run the window's click handling, so the handler is called
    // by hand, as a real click on the switch would have it run.
    w->stopView->imgTitleBtnAction(w->stopView->lossSwitchBtn);
    w->stopView->loss_pipstxf->txf->setText(QStringLiteral("1"));
    // QLineEdit emits textEdited only for the user's own edits, not for setText, so the signal is
    // sent by hand to have the range check run on the 1.
    emit w->stopView->loss_pipstxf->txf->textEdited(QStringLiteral("1"));
    ASSERT_TRUE(w->stopView->isErrorStop());
    w->confirmAction();
    // Clears the first obstacle and checks that it is gone; otherwise the second press could be
    // stopped by the stop error and say nothing about the lot.
    w->stopView->reset();
    ASSERT_FALSE(w->stopView->isErrorStop());
    // Over the product's largest lot.
    w->setLot(1000);
    w->confirmAction();
    // One message for two blocked presses: the lot over the limit opens it, and the stop error,
    // already marked in its own field, opens none.
    EXPECT_EQ(WindowCenter::openedNames().count(QStringLiteral("ReqFailedWindow")), 1);
    TestSupport::spin(100);
    EXPECT_EQ(sent(kUpdateV2), 0);
    EXPECT_FALSE(w->isSending());
}

// A price or a lot count the server does not take goes out as typed; its refusal is shown and the
// window keeps the edits, and the order stays as it was.
struct RefusedEntry {
    bool newMode;
    const char* price;   // nullptr: the order's own
    qint64 oldLot;       // old mode: the count sent (-1: the order's own)
};
// Found by GoogleTest through the argument's type, so a failing case prints its fields instead of
// raw bytes. The null price has to be replaced, because streaming a null char pointer is
// undefined.
void PrintTo(const RefusedEntry& c, std::ostream* os)
{
    *os << (c.newMode ? "new mode" : "old mode") << ", price " << (c.price ? c.price : "(the order's)") << ", lot " << c.oldLot;
}
class PendingModifyRefused : public PendingModify, public ::testing::WithParamInterface<RefusedEntry> {};

TEST_P(PendingModifyRefused, GoesOutAndTheServersMessageShows)
{
    const RefusedEntry& c = GetParam();
    cache("EURUSD");
    const auto order = place("EURUSD", "2");
    const qint64 pricePoints = account->pending.last().pricePoints;
    GuaDanModifyBase* w = nullptr;
    if (c.newMode) {
        w = open2(order);
    } else {
        // Kept as the old window's own type for the whole-number setLot; the rest of the test
        // needs only the base class that both windows share. A count of -1 leaves the order's 2
        // lots alone, while 0 is a real value to send.
        GuaDanModifyWindow* old = open1(order);
        if (c.oldLot >= 0) old->setLot(int(c.oldLot));
        w = old;
    }
    if (c.price) {
        typePrice(w, QString::fromLatin1(c.price));
        // Set directly as well, so that it holds the case's exact text whatever the edit handling
        // made of it.
        w->limitPriceView->priceStr = QString::fromLatin1(c.price);
    }
    // Taken after the edit and compared after the refusal, so the check is that the field was not
    // refilled from the order.
    const QString typed = w->limitPriceView->priceTxf->text();
    w->confirmAction();
    ASSERT_TRUE(settled(w));
    const QString path = c.newMode ? kUpdateV2 : kUpdate;
    ASSERT_EQ(sent(path), 1);
    if (c.price) {
        EXPECT_EQ(changeBody(peer, path).value("price").toString(), QString::fromLatin1(c.price));
    } else {
        // Reached only by the case without a price of its own, the one that sends a lot count of
        // 0.
        EXPECT_EQ(changeBody(peer, path).value("orderNumber"), QJsonValue(0));
    }
    const auto& opened = WindowCenter::opened();
    const auto shown = std::find_if(opened.begin(), opened.end(), [](const WindowCenter::Opened& o) { return o.name == u"ReqFailedWindow"; });
    ASSERT_NE(shown, opened.end());
    EXPECT_FALSE(shown->args.value(QStringLiteral("message")).toString().isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->limitPriceView->priceTxf->text(), typed);
    EXPECT_EQ(account->pending.last().pricePoints, pricePoints);
    // The broker counts lots in hundredths, so the order's 2 lots are 200.
    EXPECT_EQ(account->pending.last().hundredths, 200);
}
// One bad value per row: six rows spoil the price and the last one the old mode's lot count, so
// each refusal has a single cause.
INSTANTIATE_TEST_SUITE_P(Entries, PendingModifyRefused, ::testing::Values(
    RefusedEntry{true, "", -1}, RefusedEntry{true, "abc", -1}, RefusedEntry{true, "0", -1}, RefusedEntry{true, "-1.2", -1},
    RefusedEntry{false, "", -1}, RefusedEntry{false, "0", -1}, RefusedEntry{false, nullptr, 0}), TestSupport::CaseByFields());

// A buy limit switched to a sell at its own price, below the bid, would fill at once: the broker's refusal
// is what the trader reads, and the order stays a buy.
TEST_F(PendingModify, SellLimitBelowTheBidIsRefusedWithTheBrokersReason)
{
    cache("EURUSD");
    const auto order = place("EURUSD", "0.5");
    const qint64 pricePoints = account->pending.last().pricePoints;
    GuaDanModifyWindow2* w = open2(order);
    // Only the side changes. The price stays where place() put it, 50 pips under the ask and so
    // below the bid, which is what the broker objects to.
    w->buyTypeView->changeType(w->buyTypeView->sellBtn);
    ASSERT_TRUE(w->isSell());
    w->confirmAction();
    ASSERT_TRUE(settled(w));
    ASSERT_EQ(sent(kUpdateV2), 1);
    EXPECT_EQ(changeBody(peer, kUpdateV2).value("type"), QJsonValue(1));
    const auto& opened = WindowCenter::opened();
    const auto shown = std::find_if(opened.begin(), opened.end(), [](const WindowCenter::Opened& o) { return o.name == u"ReqFailedWindow"; });
    ASSERT_NE(shown, opened.end());
    // Looks for the broker's own words, not merely a non-empty message, so a general failure text
    // in their place would fail.
    EXPECT_TRUE(shown->args.value(QStringLiteral("message")).toString().contains(QStringLiteral("sell limit must lie above the bid")))
        << shown->args.value(QStringLiteral("message")).toString().toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(account->pending.last().sell);
    EXPECT_EQ(account->pending.last().pricePoints, pricePoints);
}

TEST_F(PendingModify, RefusedChangeKeepsTheWindowAndItsEdits)
{
    cache("EURUSD");
    // The refusal is set up per path with a code and a message, so the broker rejects a change
    // that is valid in itself. It ends in ErrorReqWindow, while the refused prices and lots above
    // end in ReqFailedWindow.
    account->refuseUpdates.insert(kUpdateV2, {QStringLiteral("40020"), QStringLiteral("The order is being filled")});
    GuaDanModifyWindow2* w = open2(place("EURUSD", "0.5"));
    w->setLot(0.2);
    w->confirmAction();
    ASSERT_TRUE(settled(w));
    EXPECT_EQ(sent(kUpdateV2), 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_DOUBLE_EQ(w->lot(), 0.2);
    EXPECT_EQ(WindowCenter::openedNames().count(QStringLiteral("ErrorReqWindow")), 1);
    // 50 hundredths is the original 0.5 lot; the 0.2 lives on only in the window.
    EXPECT_EQ(account->pending.last().hundredths, 50);
}

TEST_F(PendingModify, AnotherOrderWhileTheReplyIsHeldKeepsTheFirst)
{
    cache("EURUSD");
    const auto first = place("EURUSD", "0.5");
    const auto second = place("EURUSD", "0.7");
    peer.api().holdPath(kUpdateV2, true);
    GuaDanModifyWindow2* w = open2(first);
    w->confirmAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // While a change is out, the window must ignore a request to show another order. Taking it
    // would put 0.7 lots and the second order's id under a reply that belongs to the first.
    open2(second);
    EXPECT_EQ(w->mo()->orderId, first->orderId);
    EXPECT_DOUBLE_EQ(w->lot(), 0.5);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(settled(w));
    EXPECT_EQ(sent(kUpdateV2), 1);
    EXPECT_EQ(changeBody(peer, kUpdateV2).value("orderId").toString(), first->orderId);
}

// Without the order's product record (its fetch failed) nothing could be sent: the confirm button
// looks as while sending and takes no press, until a fill finds the record.
class PendingModifyNoRecord : public PendingModify, public ::testing::WithParamInterface<bool> {};

TEST_P(PendingModifyNoRecord, ConfirmStaysOffUntilTheRecordAndTheLotTypeAreThere)
{
    const bool newMode = GetParam();
    peer.api().holdPath(kProducts, true);
    const auto order = place("EURUSD", "1");
    GuaDanModifyBase* w = newMode ? static_cast<GuaDanModifyBase*>(open2(order)) : open1(order);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // Answers the held request with an error instead of releasing it, so the fetch ends and leaves
    // the window without a record.
    ASSERT_TRUE(peer.api().answerHeld(0, ApiReply::error("50000", QStringLiteral("Product list unavailable"))));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 0; }));
    TestSupport::spin(200);
    ASSERT_EQ(w->pmo(), nullptr);

    // Reads one pixel 4 from the left edge at half height, to get the button's background rather
    // than its title. It takes a new picture on each call, so the same lambda serves before and
    // after the refill.
    const auto centre = [&] {
        const QImage shot = w->confirmBtn->grab().toImage();
        return shot.pixelColor(4, shot.height() / 2);
    };
    const QColor blue = DayNightThemeManager::sharedData().Blue_Title();
    EXPECT_FALSE(w->confirmBtn->isEnabled());
    EXPECT_NE(centre().rgb(), blue.rgb());
    TestSupport::saveScreenshot(w, newMode ? "pending_modify_no_record_new" : "pending_modify_no_record_old");
    // A real click, not a call to confirmAction: it goes through the button, which being disabled
    // must swallow it.
    QTest::mouseClick(w->confirmBtn, Qt::LeftButton);
    TestSupport::spin(100);
    EXPECT_EQ(sent(newMode ? kUpdateV2 : kUpdate), 0);
    EXPECT_FALSE(w->isSending());

    // Filled again with the record at hand, the window can send.
    cache("EURUSD");
    // The mode flag is unchanged since the window was opened, so this fills the same window and w
    // still points at it.
    WindowCenter::showGuaDanModifyWindow(order);
    ASSERT_NE(w->pmo(), nullptr);
    ASSERT_NE(w->curSpecs(), nullptr);
    EXPECT_TRUE(w->confirmBtn->isEnabled());
    EXPECT_EQ(centre().rgb(), blue.rgb());
}
INSTANTIATE_TEST_SUITE_P(Modes, PendingModifyNoRecord, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return std::string(i.param ? "new_mode" : "old_mode"); });

// ---------------------------------------------------------------- old trade mode

TEST_F(PendingModify, OldModeCutsTheLotToWholeLotsAndSendsAnIntegerCount)
{
    cache("EURUSD");
    GuaDanModifyWindow* w = open1(place("EURUSD", "2.7"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->continerView->height(), 608 - 24);
    // The old mode counts whole lots and cuts 2.7 down to 2. The list counts from zero, so 2 lots
    // is row 1.
    EXPECT_EQ(w->lot(), 2);
    EXPECT_EQ(w->lotView->selectIdx(), 1);
    // The dearer lot type, with a fee discount.
    w->kindView->setSelectIdx(1);
    w->kindView->chooseIdxAction();
    w->confirmAction();
    ASSERT_TRUE(settled(w));
    const QJsonObject body = changeBody(peer, kUpdate);
    EXPECT_EQ(body.value("orderNumber"), QJsonValue(2));
    // The lot type travels inside the product id: the second type, index 1, is the product's id
    // with "-2". The count beside it is a JSON integer.
    EXPECT_EQ(body.value("productId"), QJsonValue(product("EURUSD").id + "-2"));
    EXPECT_EQ(body.value("type"), QJsonValue(2));
    EXPECT_EQ(body.value("stopLoss"), QJsonValue("0"));
    EXPECT_EQ(body.value("isJuan"), QJsonValue(0));
    EXPECT_EQ(account->pending.last().hundredths, 200);
}

TEST_F(PendingModify, OldModeKeepsTheOrdersLotTypeWhenTheRecordComesLate)
{
    const auto& p = product("EURUSD");
    const qint64 below = peer.market().quote(p).ask - 50 * p.pipPoints;
    // The order is placed with the third lot type, so a window that fell back to the first when
    // the record arrives would send a different product id.
    ASSERT_TRUE(peer.trading().placePending(*account, p.id + "-3", "2", "1", PeerMarket::priceText(p, below), "", "", "100").ok());
    const auto order = GuadanMO::objWithDict(QJsonValue(peer.trading().pendingJson(account->pending.last())).toVariant());
    ASSERT_EQ(order->productId, p.id + "-3");
    peer.api().holdPath(kProducts, true);
    GuaDanModifyWindow* w = open1(order);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // Without the record there is no list to find the order's type in, so the specs stay null
    // until the reply and are then matched by the order's product id.
    EXPECT_EQ(w->curSpecs(), nullptr);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->pmo() != nullptr; }));
    ASSERT_NE(w->curSpecs(), nullptr);
    EXPECT_EQ(w->curSpecs()->ID, p.id + "-3");
    EXPECT_EQ(w->kindView->selectIdx(), 2);
    w->confirmAction();
    ASSERT_TRUE(settled(w));
    EXPECT_EQ(changeBody(peer, kUpdate).value("productId"), QJsonValue(p.id + "-3"));
}

TEST_F(PendingModify, OldModeEmptyLotIsRefusedByTheServerUntilACountIsPicked)
{
    cache("EURUSD");
    auto order = place("EURUSD", "1");
    // Only the client's copy loses its lot; the broker's order still has 1.
    order->orderNumber.clear();
    GuaDanModifyWindow* w = open1(order);
    EXPECT_EQ(w->lot(), 0);
    // Row 0 stands for one lot, yet lot() stays 0: the highlighted row is no choice until it is
    // picked. That is why 0 goes out first, and 3 after row 2 is picked.
    EXPECT_EQ(w->lotView->selectIdx(), 0);
    w->confirmAction();
    ASSERT_TRUE(settled(w));
    ASSERT_EQ(sent(kUpdate), 1);
    EXPECT_EQ(changeBody(peer, kUpdate).value("orderNumber"), QJsonValue(0));
    EXPECT_EQ(WindowCenter::openedNames().count(QStringLiteral("ReqFailedWindow")), 1);
    EXPECT_TRUE(w->isVisible());
    w->lotView->setSelectIdx(2);
    w->lotView->chooseIdxAction();
    w->confirmAction();
    ASSERT_TRUE(settled(w));
    EXPECT_EQ(changeBody(peer, kUpdate).value("orderNumber"), QJsonValue(3));
}

TEST_F(PendingModify, OldModeAmountAndFeeAreExact)
{
    auto info = record("EURUSD");
    auto specs = std::make_shared<ProductSpecsMO>();
    specs->ID = product("EURUSD").id;
    // For 3 lots: the price is 100 × 3 = 300 and the fee 2 × 0.5 × 3 = 3, together 303. The fee
    // label shows the discounted 3.00 beside the full 2 × 3 = 6.00.
    specs->price = "100";
    specs->sxf = "2";
    specs->sxfDiscount = "0.5";
    specs->yk = "0.7";
    info->specs = {specs};
    LTPublicData::sharedData().pmoCache.insert(QStringLiteral("EURUSD"), info);
    auto order = place("EURUSD", "3");
    order->ykUnit = "USD";
    GuaDanModifyWindow* w = open1(order);
    // Compared as decimals, so not even a small binary rounding error would pass.
    EXPECT_EQ(w->confirmView->amount(), Decimal::fromString(QStringLiteral("303")));
    EXPECT_EQ(w->confirmView->totalLab->text(), WQLanguage::ltLocalizedStr("LSK_3_20") + " $303.00");
    EXPECT_EQ(w->confirmView->feeLab->text(), WQLanguage::localizedStr("LSK_3_21", {"3.00"}) + "$6.00");
    // Lot-count rows carry the exact point value: 0.7 × 3 is 2.1, not 2.0999999.
    EXPECT_EQ(w->lotView->details_rightLab->text(), WQLanguage::localizedStr("LSK_3_10", {"2.1", "USD"}));
}

// The lightness of each shown text field's background, read beside its text in a picture of the window.
QList<int> fieldLightness(BaseWindow* window)
{
    const QImage shot = window->grab().toImage();
    // The picture is in device pixels while widget positions are logical, so on a scaled display
    // coordinates have to be multiplied by this ratio before a pixel is read.
    const qreal dpr = shot.devicePixelRatio();
    QList<int> out;
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        if (!field->isVisibleTo(window) || field->width() < 40) continue;
        // Five pixels past the end of the text, where only the background shows; a field whose
        // text leaves no room there is skipped rather than read on a letter.
        const int x = field->textMargins().left() + int(QFontMetricsF(field->font()).horizontalAdvance(field->text())) + 5;
        if (x >= field->width() - field->textMargins().right() - 2) continue;
        const QPoint at = field->mapTo(window, QPoint(x, field->height() / 2));
        out << shot.pixelColor(int(at.x() * dpr), int(at.y() * dpr)).lightness();
    }
    return out;
}

TEST_F(PendingModify, TextFieldsFollowAThemeChangeWhileTheWindowIsOpen)
{
    cache("EURUSD");
    auto& theme = DayNightThemeManager::sharedData();
    const bool wasDay = theme.isDay();
    for (const bool newMode : {true, false}) {
        theme.changeTheme(true);
        BaseWindow* w = newMode ? static_cast<BaseWindow*>(open2(place("EURUSD", "1.5"))) : open1(place("EURUSD", "2"));
        TestSupport::spin(50);
        // The window opens in the day theme, so each entry is a real switch: to night, to day, and
        // to night again, which is the state the picture's name refers to.
        for (const bool day : {false, true, false}) {
            theme.changeTheme(day);
            TestSupport::spin(50);
            const QList<int> seen = fieldLightness(w);
            ASSERT_FALSE(seen.isEmpty()) << newMode;
            for (const int l : seen) {
                // The limits leave a gap from 100 to 150, so a background that is neither clearly
                // dark nor clearly light fails in both themes.
                if (day) EXPECT_GT(l, 150) << "a dark field in the day theme, " << (newMode ? "new" : "old") << " window";
                else EXPECT_LT(l, 100) << "a light field in the night theme, " << (newMode ? "new" : "old") << " window";
            }
        }
        TestSupport::saveScreenshot(w, newMode ? "modify_pending_new_night_switched" : "modify_pending_old_night_switched");
        w->hideAction();
    }
    theme.changeTheme(wasDay);
}

TEST_F(PendingModify, Pictures_ScreenshotsOfBothWindowsInBothThemes)
{
    cache("EURUSD");
    for (const bool day : {true, false}) {
        // The theme is set before the windows are filled and shown; switching it while a window is
        // open is the test above.
        DayNightThemeManager::sharedData().setIsDay(day);
        GuaDanModifyWindow2* w2 = open2(place("EURUSD", "1.5"));
        TestSupport::saveScreenshot(w2, day ? "modify_pending_new_day" : "modify_pending_new_night");
        w2->hideAction();
        GuaDanModifyWindow* w1 = open1(place("EURUSD", "2"));
        TestSupport::saveScreenshot(w1, day ? "modify_pending_old_day" : "modify_pending_old_night");
        w1->hideAction();
    }
    DayNightThemeManager::sharedData().setIsDay(true);
}

} // namespace
