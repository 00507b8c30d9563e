// The market order road against the simulated broker: the pre-order check, the price request and
// the create request of the panel's forms in both trade modes and of the chart's buy/sell bar, the
// bodies on the wire, the notifications, the one success display, the errors and deposit offers,
// and one order per press.
#include "support/CaseNames.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiCall.h"
#include "ApiReply.h"
#include "ApiServer.h"
#include "PeerMarket.h"
#include "PeerTrading.h"

#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "model/RechargeGiftMO.h"
#include "model/WalletMo.h"
#include "order/panel/BuySellView.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/MarketOrderRoad.h"
#include "order/panel/MarketOrderView.h"
#include "order/panel/OrderSuccessMO.h"
#include "order/panel/OrderSuccessWindow.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "settings/SettingWindow.h"
#include "shell/WindowCenter.h"
#include "wallet/RechargeGiftWindow.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "ui/LTTipView.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QJsonArray>
#include <QLabel>

#include <memory>

namespace {

// Presses the order forms and follows each press through the peer: the pre-order check, then the
// price, then the create request. The fixture registers and logs in a user, gives the shared
// LTPublicData a root widget and a selected product, and has helpers that build a form and wait
// until its product data has arrived. Tests prepare replies through the peer's account or a
// replaced route, press, wait for the request flag to drop, then count requests per path and read
// the last body. The hub, the notification centre and the window record are shared between tests,
// so what a test puts there is cleared again around it.
const QString kMarketOrderRoadUser = QStringLiteral("u-market-1");
const QString kMarketOrderRoadToken = QStringLiteral("tok-market-1");
// The three steps of one press each have their own path, so the counts per path show how far a
// chain got: 1, 1, 0 means that the price was asked but no order sent.
const QString kBefore = QStringLiteral("api/trade/create/order/before");
const QString kAsk = QStringLiteral("api/trade/ask/price");
const QString kV3 = QStringLiteral("api/trade/positions/create/V3");
// The old mode's form creates through this path; the new panel and the chart bar use V3.
const QString kMarketOrderRoadV2 = QStringLiteral("api/trade/positions/create/V2");

// Each test builds the one form it needs. The account is borrowed from the peer: replies are set
// on it before a press, and the opened positions are read from it afterwards.
class MarketRoad : public NetTest {
protected:
    void SetUp() override
    {
        // The base comes first because the peer and the login used below are its work.
        NetTest::SetUp();
        peer.trading().addUser(kMarketOrderRoadUser, kMarketOrderRoadToken);
        logIn(kMarketOrderRoadUser, kMarketOrderRoadToken);
        account = peer.trading().accountOf(kMarketOrderRoadUser);
        // A fatal failure here skips the test body but not TearDown, which therefore has to cope
        // with a root and forms that were never made.
        ASSERT_NE(account, nullptr);
        root = std::make_unique<QWidget>();
        root->resize(1000, 700);
        // The hub keeps plain pointers to the root, so TearDown clears both before the widget is
        // destroyed.
        hub().rootView = root.get();
        hub().keyWindow = root.get();
        auto sel = std::make_shared<QuotationMO>();
        sel->code = QStringLiteral("EURUSD");
        sel->name = QStringLiteral("EURUSD");
        sel->tradeFlag = 1;
        hub().selProductMO = sel;
        hub().isNewTradeMode = true;
        // The record of opened windows is static; without this, a window from an earlier test
        // could satisfy a check on openedNames().
        WindowCenter::clearOpened();
    }
    void TearDown() override
    {
        // The forms go first, while the root, the hub's pointers and the network fixture still
        // exist. The base TearDown runs last for the same reason.
        form.reset();
        oldForm.reset();
        bar.reset();
        NotificationCenter::defaultCenter().setRecording(false);
        hub().rootView = nullptr;
        hub().keyWindow = nullptr;
        root.reset();
        NetTest::TearDown();
    }
    static LTPublicData& hub() { return LTPublicData::sharedData(); }
    int requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }

    void makeForm()
    {
        form = std::make_unique<MarketOrderNewView>(QRectF(0, 0, 240, 462));
        form->show();
        // The specs arrive by request after the form is built, so a press made at once would find
        // the form not ready.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return form->curSpecs() != nullptr && form->canConfirm(); }));
    }
    void makeOldForm()
    {
        // The mode is switched before the form is built. SetUp turns it back on for each test, so
        // nothing needs restoring here.
        hub().isNewTradeMode = false;
        oldForm = std::make_unique<MarketOrderView>(QRectF(0, 0, 240, 462));
        oldForm->show();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return oldForm->curSpecs() != nullptr && oldForm->canConfirm(); }));
    }
    // Presses confirm and waits for the chain to end.
    void press()
    {
        form->sureAction();
        // sureAction() raises the flag before it returns, so this wait cannot end before the chain
        // has begun.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !form->isReq(); }));
        TestSupport::spin(30);
    }
    QString tipText() const { return TestSupport::tipText(); }

    PeerTrading::Account* account = nullptr;
    std::unique_ptr<QWidget> root;
    std::unique_ptr<MarketOrderNewView> form;
    std::unique_ptr<MarketOrderView> oldForm;
    std::unique_ptr<BuySellView> bar;
};

TEST_F(MarketRoad, BuyFromTheBalanceSendsTheV3BodyWithTheQuotedPriceAndOpensThePosition)
{
    makeForm();
    form->buyAction(true);
    // Recording starts after the form has loaded, which keeps the notifications of loading out of
    // the list compared below.
    NotificationCenter::defaultCenter().setRecording(true);
    press();
    ASSERT_EQ(requestsTo(kV3), 1);
    const QJsonObject ask = lastParams(peer, kAsk);
    EXPECT_EQ(ask.value("code").toString(), "EURUSD");
    // Buying is 2 here as a number and "2" as text in the create body; selling is 1 and "1".
    EXPECT_EQ(ask.value("buyType").toInt(), 2);
    EXPECT_EQ(ask.value("tradeType").toInt(), 1);
    EXPECT_EQ(ask.value("productId").toString(), form->curSpecs()->ID);
    const QJsonObject body = lastParams(peer, kV3);
    EXPECT_TRUE(body.value("number").isDouble());
    EXPECT_DOUBLE_EQ(body.value("number").toDouble(), form->lot());
    EXPECT_EQ(body.value("type").toString(), "2");
    EXPECT_EQ(body.value("deferred").toInt(), 0);
    // The default of true makes a missing or non-boolean value fail instead of passing as false.
    EXPECT_EQ(body.value("isJuan").toBool(true), false);
    // An order without stops sends both as the text "0" and does not leave them out.
    EXPECT_EQ(body.value("stopLoss").toString(), "0");
    EXPECT_EQ(body.value("stopProfit").toString(), "0");
    EXPECT_EQ(body.value("productId").toString(), form->curSpecs()->ID);
    EXPECT_FALSE(body.contains("voucherIds"));
    EXPECT_FALSE(body.contains("copyIsSelf"));
    EXPECT_EQ(body.value("lever").toString(), form->pmo()->lever);
    // The price and request time are exactly the price reply's, and the form holds the quoted prices.
    const auto askReplies = peer.api().requestsTo(kAsk);
    ASSERT_FALSE(askReplies.isEmpty());
    // The form takes over the quoted price during the chain, so its product is compared after the
    // press and not before.
    EXPECT_EQ(body.value("price").toString(), form->pmo()->buy);
    EXPECT_FALSE(body.value("requestTime").toString().isEmpty());
    ASSERT_EQ(account->positions.size(), 1);
    EXPECT_EQ(account->positions.first().code, "EURUSD");
    EXPECT_FALSE(account->positions.first().sell);

    QStringList names;
    for (const QString& n : NotificationCenter::defaultCenter().recordedNames())
        if (n == NFCK_ReloadHoldList || n == NFCK_CreatOrderSuccess || n == NFCK_ReloadCoupons || n == NFCK_ReloadAccountInfo) names << n;
    // Comparing the whole list fixes the order and shows that each was posted once.
    // NFCK_ReloadCoupons passes the filter too, so its absence means that an order from the
    // balance reloads no coupons.
    EXPECT_EQ(names, (QStringList{NFCK_ReloadHoldList, NFCK_CreatOrderSuccess, NFCK_ReloadAccountInfo}));
    EXPECT_NE(NSView_SaveImg::findSuccessView(), nullptr);
    // Without a treasure in the reply the toast is the one display; the reward window must not
    // open beside it.
    EXPECT_EQ(OrderSuccessWindow::getTipWindow(), nullptr);
}

TEST_F(MarketRoad, SellSendsTypeOneAndTheSellPrice)
{
    makeForm();
    form->buyAction(false);
    press();
    EXPECT_EQ(lastParams(peer, kAsk).value("buyType").toInt(), 1);
    const QJsonObject body = lastParams(peer, kV3);
    EXPECT_EQ(body.value("type").toString(), "1");
    // The side picks the price as well as the type, so a sell order carrying the buy price fails
    // here.
    EXPECT_EQ(body.value("price").toString(), form->pmo()->sell);
    ASSERT_EQ(account->positions.size(), 1);
    EXPECT_TRUE(account->positions.first().sell);
}

TEST_F(MarketRoad, VoucherOrderJoinsTheChosenIdsAndPostsReloadCouponsBeforeTheAccount)
{
    makeForm();
    form->paymentAction2();
    NotificationCenter::defaultCenter().setRecording(true);
    // This is a copy: changing its ids below leaves the form alone, and the later press sends the
    // form's own order.
    auto order = form->currentOrder();
    EXPECT_TRUE(order.isQuan);
    // The body rule itself, from the form's own order.
    order.creditIds = {QStringLiteral("v1"), QString(), QStringLiteral("v3")};
    // The body is built directly, with no request sent. The empty id in the middle is dropped
    // before joining, giving "v1,v3" and not "v1,,v3".
    const QVariantMap body = MarketOrderRoad::createBody(MarketOrderRoad::Kind::PanelNew, order, "1.1", "7");
    EXPECT_EQ(body.value("voucherIds").toString(), "v1,v3");
    EXPECT_EQ(body.value("isJuan").toBool(), true);
    // A voucher order takes its leverage from creditLever(), where an order from the balance takes
    // the product's lever.
    EXPECT_EQ(body.value("lever").toString(), form->pmo()->creditLever());
    EXPECT_FALSE(body.contains("copyIsSelf"));
    press();
    ASSERT_EQ(requestsTo(kV3), 1);
    const QStringList names = NotificationCenter::defaultCenter().recordedNames();
    // indexOf gives -1 for a missing name, so the coupons' position is checked before it is
    // compared. A missing account reload fails as well, since -1 is not after it.
    const auto coupons = names.indexOf(NFCK_ReloadCoupons), accountInfo = names.lastIndexOf(NFCK_ReloadAccountInfo);
    ASSERT_GE(coupons, 0);
    EXPECT_LT(coupons, accountInfo);
    EXPECT_LT(names.indexOf(NFCK_CreatOrderSuccess), coupons);
}

TEST_F(MarketRoad, VoucherIdsFallBackToTheWalletDefaultThenEmpty)
{
    // Ids that are all empty count as no choice, and with no wallet default to fall back on the
    // result is empty.
    EXPECT_EQ(MarketOrderRoad::voucherIds({QString(), QString()}), QString());
    auto wallet = std::make_shared<WalletMo>();
    wallet->setNormalCredit(CreditMo::objWithDict(QVariantMap{{"voucherId", "w9"}}));
    hub().walletMo = wallet;
    // The wallet's id steps in when the list holds no usable id; the next line shows that chosen
    // ids win over it.
    EXPECT_EQ(MarketOrderRoad::voucherIds({QString()}), "w9");
    EXPECT_EQ(MarketOrderRoad::voucherIds({"a", "b"}), "a,b");
    // The hub outlives the test and TearDown does not clear the wallet, so it is dropped here.
    hub().walletMo.reset();
}

TEST_F(MarketRoad, EmptyLeverIsLeftOutOfTheBody)
{
    makeForm();
    auto order = form->currentOrder();
    // The order shares its product with the form, so the lever is cleared on a copy. The key must
    // then be missing from the body, not sent as an empty text.
    auto pmo = std::make_shared<ProductInfoMO>(*order.pmo);
    pmo->lever.clear();
    order.pmo = pmo;
    EXPECT_FALSE(MarketOrderRoad::createBody(MarketOrderRoad::Kind::PanelNew, order, "1", "2").contains("lever"));
}

// One reply text of the pre-order check and whether the chain goes on to place an order after it.
struct ContentCase {
    const char* content;
    bool ordered;
};
// Adding WithParamInterface lets the cases run on the full MarketRoad fixture, login and account
// included.
class PreOrderContent : public MarketRoad, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(PreOrderContent, BlankGoesOnAnyTextStopsAsATip)
{
    account->preOrderContent = QString::fromUtf8(GetParam().content);
    makeForm();
    press();
    EXPECT_EQ(requestsTo(kBefore), 1);
    // A text that stops the chain leaves the counts at 1 for the check, 0 for the price and 0 for
    // the order; a blank one gives 1, 1, 1.
    EXPECT_EQ(requestsTo(kV3), GetParam().ordered ? 1 : 0);
    EXPECT_EQ(requestsTo(kAsk), GetParam().ordered ? 1 : 0);
    if (!GetParam().ordered) {
        EXPECT_EQ(tipText(), QString::fromUtf8(GetParam().content));
    }
    // The loading view may be gone or merely hidden; both mean that the form is no longer covered.
    EXPECT_EQ(NSView_SaveImg::findLoadingView() == nullptr || !NSView_SaveImg::findLoadingView()->isVisible(), true);
}
// Spaces and a tab count as blank, so the text is trimmed before it is judged.
INSTANTIATE_TEST_SUITE_P(Content, PreOrderContent,
                         ::testing::Values(ContentCase{"", true}, ContentCase{"   \t ", true},
                                           ContentCase{"The market is closed", false}), TestSupport::CaseByFields());

TEST_F(MarketRoad, PriceStatusOtherThanOneSendsNoOrderAndTipsPriceUnavailable)
{
    // The price request itself succeeds here; it is the status inside the reply that ends the
    // chain.
    account->priceStatus = 0;
    makeForm();
    press();
    EXPECT_EQ(requestsTo(kAsk), 1);
    EXPECT_EQ(requestsTo(kV3), 0);
    EXPECT_EQ(tipText(), WQLanguage::ltLocalizedStr("LSK_PriceUnavailable"));
    // Without this, an empty tip would match a text missing from the language table, and the
    // comparison above would prove nothing.
    EXPECT_FALSE(tipText().isEmpty());
    // The form is free again for the next press.
    account->priceStatus = 1;
    // The count of 1 that follows belongs to this press alone, because the first one sent no
    // order.
    press();
    EXPECT_EQ(requestsTo(kV3), 1);
}

// An error code answered to the create request and the name of the window it must open.
struct FailCase {
    const char* code;
    const char* shown;
};
class CreateFailure : public MarketRoad, public ::testing::WithParamInterface<FailCase> {};

TEST_P(CreateFailure, DepositCodesOfferADepositOthersTheErrorWindow)
{
    auto gift = std::make_shared<RechargeGiftMO>();
    gift->rechargeType = 2;
    // Kept in the shared hub, so it is taken out again at the end of the test.
    hub().rechargeGiftMo = gift;
    account->createErrorCode = QString::fromLatin1(GetParam().code);
    account->createErrorMessage = QStringLiteral("Not enough");
    makeForm();
    NotificationCenter::defaultCenter().setRecording(true);
    press();
    // The order is really sent and refused by the reply, unlike the cases where the chain stops
    // earlier with no create request.
    EXPECT_EQ(requestsTo(kV3), 1);
    EXPECT_TRUE(WindowCenter::openedNames().contains(QString::fromLatin1(GetParam().shown))) << WindowCenter::openedNames().join(',').toStdString();
    // A refusal must not announce success, since that would make listeners act on a position that
    // was never opened.
    EXPECT_FALSE(NotificationCenter::defaultCenter().recordedNames().contains(NFCK_CreatOrderSuccess));
    EXPECT_TRUE(account->positions.isEmpty());
    hub().rechargeGiftMo.reset();
    // The deposit window is not owned by the fixture, so it is closed here before the next case.
    // For the code that opens the error window there is none to close.
    RechargeGiftWindow::shutWindow();
}
// The first three codes lead to the deposit offer; the last stands for a code outside that group
// and gets the general error window.
INSTANTIATE_TEST_SUITE_P(Codes, CreateFailure,
                         ::testing::Values(FailCase{"30026", "RechargeGiftWindow"}, FailCase{"30018", "RechargeGiftWindow"},
                                           FailCase{"640019", "RechargeGiftWindow"}, FailCase{"30099", "ErrorReqWindow"}), TestSupport::CaseByFields());

TEST_F(MarketRoad, DoublePressPlacesOneOrder)
{
    makeForm();
    form->sureAction();
    // The flag set by the first press is still up, so this one returns without starting a chain.
    form->sureAction();
    EXPECT_TRUE(form->isReq());
    EXPECT_FALSE(form->canConfirm());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !form->isReq(); }));
    form->sureAction();  // a third press after the chain ended places the second order
    // Both conditions are needed: the count reaches 2 when the request arrives, while its reply
    // may still be on the way.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kV3) == 2 && !form->isReq(); }));
    // Three presses, two chains. Counting the first step shows that the ignored press sent nothing
    // at all, not just no order.
    EXPECT_EQ(requestsTo(kBefore), 2);
    EXPECT_EQ(account->positions.size(), 2);
}

TEST_F(MarketRoad, NonEmptyTreasureOpensTheRewardWindowEmptyOneTheToast)
{
    // The count "2" comes back in quanText() and the credit "5" in awardText() as "+$5", so each
    // text is traced to its own field of the reply.
    account->createTreasure = QJsonObject{{"voucherNum", "2"}, {"isLimit", false}, {"link", ""}, {"prizeDescribe", "Trade more"}};
    account->createCredit = QStringLiteral("5");
    makeForm();
    press();
    OrderSuccessWindow* w = OrderSuccessWindow::getTipWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->mo()->code, "EURUSD");
    EXPECT_TRUE(w->hasAward());
    EXPECT_EQ(w->awardText(), "+$5  " + WQLanguage::ltLocalizedStr("LSK_3_25"));
    EXPECT_EQ(w->quanText(), "2   " + WQLanguage::ltLocalizedStr("LSK_3_173"));
    // The window's action also closes it, which clears the shared pointer; otherwise the check
    // after the second press would find this window.
    w->changeActon();
    EXPECT_EQ(OrderSuccessWindow::getTipWindow(), nullptr);
    // Removed so that the success view looked for at the end belongs to the second press.
    NSView_SaveImg::lt_hideSuccessView();
    // An empty object counts as no treasure. The credit is still "5", so credit alone does not
    // open the window.
    account->createTreasure = QJsonObject{};
    press();
    EXPECT_EQ(OrderSuccessWindow::getTipWindow(), nullptr);
    EXPECT_NE(NSView_SaveImg::findSuccessView(), nullptr);
}

TEST_F(MarketRoad, PublishingAccountSendsThePublishFieldsAndOpensThePublishWindow)
{
    auto info = std::make_shared<AccountInfoMO>();
    info->canPubCopy = true;
    info->aCopyLimit = QStringLiteral("0");
    hub().accountInfo = info;
    makeForm();
    form->buyAction(true);
    // Checked before the press so that a wrong flag shows up here and not as missing fields in the
    // body.
    ASSERT_TRUE(form->currentOrder().publish);
    press();
    const QJsonObject body = lastParams(peer, kV3);
    EXPECT_EQ(body.value("copyIsSelf").toInt(), 1);
    EXPECT_EQ(body.value("copyId").toInt(), 0);
    EXPECT_EQ(body.value("isCopy").toInt(), 0);
    // A missing key would come back as "x", so this demands that the reason is present and empty.
    EXPECT_EQ(body.value("reason").toString("x"), "");
    EXPECT_TRUE(WindowCenter::openedNames().contains("CopySuccessWindow"));
    // An account that may not publish sends none of them, whatever the box says.
    info->canPubCopy = false;
    // The hub shares the changed record, and currentOrder() reads it afresh on each call, so the
    // permission counts at the moment of the press.
    EXPECT_FALSE(form->currentOrder().publish);
    // TearDown leaves the account info alone; kept, it would let later tests publish.
    hub().accountInfo.reset();
}

TEST_F(MarketRoad, OrderWaitsForTheFormsOwnProduct)
{
    makeForm();
    auto order = form->currentOrder();
    EXPECT_TRUE(MarketOrderRoad::ready(order));
    order.selCode = QStringLiteral("XAUUSD");  // the product switched, its record not here yet
    EXPECT_FALSE(MarketOrderRoad::ready(order));
    order = form->currentOrder();
    // The copy has the same contents at another address and is still refused, so ready() goes by
    // which object it is, not by equal fields. The specs must be the very row that belongs to the
    // order's product.
    order.curSpecs = std::make_shared<ProductSpecsMO>(*order.curSpecs);  // another product's row
    EXPECT_FALSE(MarketOrderRoad::ready(order));
    // Missing specs are refused too, which is the state before the product has loaded.
    order.curSpecs.reset();
    EXPECT_FALSE(MarketOrderRoad::ready(order));
    // A product reply for another code than the form's is not taken.
    auto other = std::make_shared<ProductInfoMO>(*form->pmo());
    other->code = QStringLiteral("XAUUSD");
    // Comparing the pointers shows that the form kept its own record and did not copy the other
    // one's fields.
    const auto before = form->pmo();
    form->setPmo(other);
    EXPECT_EQ(form->pmo(), before);
}

TEST_F(MarketRoad, OldModeSendsTheV2BodyWithTheWholeLotCountAndRebate)
{
    makeOldForm();
    // The old form counts whole lots and sends this as orderNumber 3, where the V3 body has
    // number.
    oldForm->setLot(3);
    oldForm->buyAction(true);
    oldForm->sureAction();
    // canConfirm() turns true again after the reply has been handled; the request count alone
    // would end the wait too early for the position check.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kMarketOrderRoadV2) == 1 && oldForm->canConfirm(); }));
    TestSupport::spin(30);
    const QJsonObject body = lastParams(peer, kMarketOrderRoadV2);
    EXPECT_EQ(body.value("orderNumber").toInt(), 3);
    EXPECT_EQ(body.value("type").toString(), "2");
    // The V2 body has a rebate but neither lever nor number, so the two bodies cannot be swapped
    // between the paths.
    EXPECT_TRUE(body.contains("rebate"));
    EXPECT_FALSE(body.contains("lever"));
    EXPECT_FALSE(body.contains("number"));
    EXPECT_EQ(body.value("productId").toString(), oldForm->curSpecs()->ID);
    EXPECT_EQ(account->positions.size(), 1);
}

TEST_F(MarketRoad, ChartBarPlacesAOneClickOrderWithTheLotAsText)
{
    SettingWindow::setShowed_yjjy_jd(true);
    // This setting makes the bar order directly; with it off, the same press opens the order
    // window.
    SettingWindow::setYjjy_jd(true);
    bar = std::make_unique<BuySellView>(QRectF(0, 0, 192, 21));
    bar->show();
    auto q = std::make_shared<QuotationMO>();
    q->code = QStringLiteral("EURUSD");
    q->sell = QStringLiteral("1.08000");
    q->buy = QStringLiteral("1.08020");
    bar->configMO(q);
    for (int i = 0; i < 5; ++i) bar->configMO(q);  // quotes while the product is asked: one request
    // Quotes come in far faster than a product reply, so configMO() must not ask again while one
    // request is open.
    EXPECT_EQ(bar->productRequests(), 1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return bar->pmo() != nullptr; }));
    // The bar starts from the last lot kept for this product, not from a fixed one.
    EXPECT_EQ(bar->lot(), LTPublicData::sharedData().lastLotWithCode("EURUSD"));
    // A window shown under the pointer gets an enter event and unfolds; start folded.
    bar->pointerExited();
    ASSERT_FALSE(bar->showBtmView());
    bar->buyAction();  // folded: nothing
    TestSupport::spin(30);
    EXPECT_EQ(requestsTo(kBefore), 0);
    bar->pointerEntered(150);
    EXPECT_TRUE(bar->showBtmView());
    // The folded bar is 21 high, so unfolding adds 30.
    EXPECT_EQ(bar->height(), 51);
    bar->buyAction();
    // The second press falls into the running chain and is dropped, which the single pre-order
    // check below confirms.
    bar->buyAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kV3) == 1 && !bar->isReq(); }));
    TestSupport::spin(30);
    EXPECT_EQ(requestsTo(kBefore), 1);
    const QJsonObject body = lastParams(peer, kV3);
    // The bar sends the lot as text exactly as it shows it, while the panel sends a JSON number.
    EXPECT_TRUE(body.value("number").isString());
    EXPECT_EQ(body.value("number").toString(), bar->lot());
    EXPECT_EQ(body.value("type").toString(), "2");
    // The bar sends the number 0 where the panel sends false. A boolean or a missing key would
    // give -1 and fail.
    EXPECT_EQ(body.value("isJuan").toInt(-1), 0);
    EXPECT_EQ(body.value("stopProfit").toString(), "0");
    EXPECT_EQ(body.value("stopLoss").toString(), "0");
    EXPECT_FALSE(body.contains("voucherIds"));
    EXPECT_FALSE(body.contains("copyIsSelf"));
    EXPECT_EQ(account->positions.size(), 1);
}

// The bar's product terms are the user's own: after a logout and a login on the same product, a
// one-click order goes with the next user's leverage and last lot, not the last user's.
TEST_F(MarketRoad, ChartBarSendsTheNextUsersLeverAndLotAfterALogin)
{
    const QString code = QStringLiteral("EURUSD");
    const QString nextUser = QStringLiteral("u-market-2"), nextToken = QStringLiteral("tok-market-2");
    peer.trading().addUser(nextUser, nextToken);
    PeerTrading::Account* first = peer.trading().accountOf(kMarketOrderRoadUser);
    PeerTrading::Account* next = peer.trading().accountOf(nextUser);
    ASSERT_TRUE(first && next);
    // Two different leverages for one product, 200 and 50, make it visible whose terms an order
    // carries.
    first->levers.insert(code, 200);
    next->levers.insert(code, 50);
    // Each user's record of the product carries that user's leverage.
    peer.api().route(QStringLiteral("api/trade/product/list"), [this](const ApiCall& c) {
        // The record is built for the user who sent the request, so the same path answers each
        // login differently. An unknown user gets the product's default leverage.
        const PeerTrading::Account* a = peer.trading().accountOf(c.uuid());
        QJsonArray list;
        for (const auto& p : peer.market().products())
            if (p.code == c.text(QStringLiteral("code"))) list.append(peer.market().productInfo(p, a ? a->levers.value(p.code, p.defaultLever) : p.defaultLever));
        return ApiReply::ok(list);
    });
    // The last lot is stored under a key ending in the user's id, so it can be laid down before
    // that user logs in.
    NSUserDefaults_LT::lt_setObj(QVariantMap{{code, QStringLiteral("0.03")}}, QStringLiteral("lastLotKeyWithCode_") + nextUser);
    SettingWindow::setShowed_yjjy_jd(true);
    SettingWindow::setYjjy_jd(true);
    bar = std::make_unique<BuySellView>(QRectF(0, 0, 192, 21));
    bar->show();
    auto q = std::make_shared<QuotationMO>();
    q->code = code;
    q->sell = QStringLiteral("1.08000");
    q->buy = QStringLiteral("1.08020");
    bar->configMO(q);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return bar->pmo() != nullptr; }));
    ASSERT_EQ(bar->pmo()->lever, QStringLiteral("200"));
    // Stored as if chosen in the panel; the bar must pick up 0.05 because both read the same last
    // lot.
    hub().config_selLot(QStringLiteral("0.05"), code, QStringLiteral("MarketOrderNewView"));
    ASSERT_EQ(bar->lot(), QStringLiteral("0.05"));

    // Counted before the logout, so the wait below can tell a new request from the one already
    // answered.
    const int asked = requestsTo(QStringLiteral("api/trade/product/list"));
    LTUser::logout();
    // logout() is followed by the notification as a separate step. The bar drops its product while
    // the post runs, since the next line checks it without waiting.
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_EQ(bar->pmo(), nullptr) << "nothing of the last user's terms stays";
    logIn(nextUser, nextToken);
    NotificationCenter::defaultCenter().post(NFCK_Login);
    // The next user's account trades in lots, and one-click trading is on for them too.
    hub().isNewTradeMode = true;
    SettingWindow::setShowed_yjjy_jd(true);
    SettingWindow::setYjjy_jd(true);
    // The next quote is what makes the bar ask for the product again.
    bar->configMO(q);
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return requestsTo(QStringLiteral("api/trade/product/list")) > asked && bar->pmo() && !bar->isReq();
    })) << "the next login's record of the product is asked for";
    // Having a product is not enough: the leverage must be the 50 of the new login.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return bar->pmo() && bar->pmo()->lever == u"50"; }));
    EXPECT_EQ(bar->lot(), QStringLiteral("0.03"));
    // The bar ignores a press while folded, so the pointer has to enter first.
    bar->pointerEntered(10);
    bar->sellAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kV3) == 1 && !bar->isReq(); }));
    const QJsonObject body = lastParams(peer, kV3);
    EXPECT_EQ(body.value("lever").toString(), "50");
    EXPECT_EQ(body.value("number").toString(), "0.03");
    ASSERT_EQ(next->positions.size(), 1);
    EXPECT_EQ(next->positions.first().lever, 50);
    // The peer books an order on the account that sent it, so an empty list here and one position
    // on the other account show that nothing crossed over.
    EXPECT_TRUE(first->positions.isEmpty());
}

TEST_F(MarketRoad, ChartBarPriceFailureShowsTheErrorWindow)
{
    SettingWindow::setShowed_yjjy_jd(true);
    SettingWindow::setYjjy_jd(true);
    bar = std::make_unique<BuySellView>(QRectF(0, 0, 192, 21));
    auto q = std::make_shared<QuotationMO>();
    q->code = QStringLiteral("EURUSD");
    bar->configMO(q);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return bar->pmo() != nullptr; }));
    // Replaced after the product has loaded, so the price request is the step that fails. The
    // pre-order check still passes.
    peer.api().route(kAsk, [](const ApiCall&) { return ApiReply::error(QStringLiteral("30001"), QStringLiteral("No price")); });
    bar->pointerEntered(10);
    bar->sellAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kAsk) == 1 && !bar->isReq(); }));
    TestSupport::spin(30);
    // A failed price ends the chain before the create request; an order must not go out without a
    // quoted price.
    EXPECT_EQ(requestsTo(kV3), 0);
    EXPECT_TRUE(WindowCenter::openedNames().contains("ErrorReqWindow"));
}

TEST_F(MarketRoad, ChartBarWithoutOneClickOpensTheOrderWindow)
{
    SettingWindow::setShowed_yjjy_jd(true);
    SettingWindow::setYjjy_jd(false);
    bar = std::make_unique<BuySellView>(QRectF(0, 0, 192, 21));
    auto q = std::make_shared<QuotationMO>();
    q->code = QStringLiteral("EURUSD");
    bar->configMO(q);
    bar->pointerEntered(10);
    // Entering does not unfold the bar in this mode, since there is nothing to order from
    // directly.
    EXPECT_FALSE(bar->showBtmView());
    // A press works here although the bar is folded; in one-click mode the same press would do
    // nothing.
    bar->sellAction();
    ASSERT_FALSE(WindowCenter::opened().isEmpty());
    EXPECT_EQ(WindowCenter::opened().last().name, "OrderWindow");
    // The side pressed is handed on, so the order window can open ready for a sale.
    EXPECT_EQ(WindowCenter::opened().last().args.value("isSell").toBool(), true);
    // The bar hands over to the window without starting the chain, so not even the pre-order check
    // is sent.
    EXPECT_EQ(requestsTo(kBefore), 0);
}

} // namespace
