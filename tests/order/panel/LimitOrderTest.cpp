// The order panel's limit forms: the default entrust price and band, filled again on every load of
// the product and press of a side, a typed price's decimals, when confirm is allowed, and the
// pending-order requests of both trade modes against the simulated broker, with screenshots of both forms in the panel.
#include "model/LTDecimalText.h"
#include "order/components/StopArithmetic.h"
#include "support/CaseNames.h"
#include "support/Hub.h"
#include "support/NetFixture.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"

#include "PeerMarket.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "order/components/LimitPriceView.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotLevelView.h"
#include "order/components/MarketTypeLotView.h"
#include "order/components/MarketPayTypeView.h"
#include "order/panel/BuyBtn.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/OrderPaymentBox.h"
#include "records/modify/GuaDanModifyWindow2.h"
#include "model/GuadanMO.h"
#include "shell/ModifyWindows.h"
#include "shell/WindowCenter.h"
#include "order/panel/LimitOrderNewView.h"
#include "order/panel/LimitOrderRoad.h"
#include "order/panel/LimitOrderView.h"
#include "order/panel/OrderingView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include <QDir>
#include <QJsonDocument>

#include <functional>
#include <memory>

namespace {


// Each call parses the text anew, so a test can change the record it gets without touching another
// test's. Malformed JSON would give an empty map here, not an error.
std::shared_ptr<ProductInfoMO> product(const char* json)
{
    return ProductInfoMO::objWithDict(QJsonDocument::fromJson(json).toVariant().toMap());
}

// One point is pointStep × calculatePoint = 0.00001 × 10 = 0.0001, the unit of the default price's
// distance and of the offsets. The three lot types differ in yk and price (50, 100, 200), which is
// how the tests tell which one a form chose.
const char* kEurusd = R"({"code":"EURUSD","name":"EURUSD","sell":"1.08750","buy":"1.08765","pointStep":"0.00001",
    "calculatePoint":10,"entrustOffset":"15","entrustMinOffset":"15","lever":"100",
    "specs":[{"id":"501","weight":"1000","yk":"0.1","minNumber":"0.01","maxNumber":"50","price":"50","sxf":"5"},
             {"id":"502","weight":"1000","yk":"0.2","minNumber":"0.01","maxNumber":"50","price":"100","sxf":"5"},
             {"id":"503","weight":"1000","yk":"0.4","minNumber":"0.01","maxNumber":"50","price":"200","sxf":"5"}]})";

// Gives the forms everything through the hub: a chosen quotation that can be dealt and a cached
// record with the same code. The forms read both while they are built, so a test that needs other
// data has to change the hub before it makes its form.
class LimitForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        auto sel = std::make_shared<QuotationMO>();
        sel->code = QStringLiteral("EURUSD");
        sel->name = QStringLiteral("EURUSD");
        sel->tradeFlag = 1;
        hub().selProductMO = sel;
        hub().pmoCache.insert(QStringLiteral("EURUSD"), product(kEurusd));
        hub().isNewTradeMode = true;
    }
    void TearDown() override
    {
        // The hub outlives the test, so records, list, account and trade mode are cleared here,
        // including those that single tests add.
        hub().pmoCache.clear();
        hub().products.clear();
        hub().accountInfo.reset();
        hub().isNewTradeMode = false;
    }
    // setText alone does not tell the view that the user edited the field. The direct call to
    // controlTextDidChange stands for that edit, and it is where the typed text is cut and taken
    // over.
    static void type(LimitPriceView* v, WQTextField* field, const QString& text)
    {
        field->setText(text);
        v->controlTextDidChange(field);
    }
};

// Twenty points are 0.0020: the sell default is 1.08750 + 0.0020 = 1.08950 and the buy default
// 1.08765 - 0.0020 = 1.08565. The band lies 15 points, 0.0015, to each side of the buy price,
// which gives 1.08415 and 1.08715.
TEST_F(LimitForms, DefaultPriceIsTwentyPointsOffTheMarketAndTheBandExact)
{
    LimitOrderNewView form(QRectF(0, 0, 240, 594));
    ASSERT_NE(form.pmo(), nullptr);
    EXPECT_EQ(form.priceView->priceTxf->text(), "1.08950");  // sell: 20 points above the bid
    form.buyAction(true);
    EXPECT_EQ(form.priceView->priceTxf->text(), "1.08565");  // buy: 20 points under the ask
    EXPECT_EQ(form.priceView->floatingTxf->text(), "15");
    const QString band = form.priceView->closeCostLab->text();
    EXPECT_TRUE(band.contains("1.08415")) << band.toStdString();
    EXPECT_TRUE(band.contains("1.08715")) << band.toStdString();
}

// The defaults are set again on every load of the product's record and every press of a side,
// the chosen one too; a theme change keeps what was typed.
struct RefillCase {
    const char* name;
    std::function<void(LimitOrderNewView&)> act;
    bool refills;
};
class TypedPrice : public LimitForms, public ::testing::WithParamInterface<RefillCase> {};
TEST_P(TypedPrice, GoesOnEveryReloadAndSidePress)
{
    // A new form starts on the sell side, so the refilled price is the sell default 1.08950. Both
    // typed values differ from the defaults; otherwise a refill could not be told from a kept
    // text.
    LimitOrderNewView form(QRectF(0, 0, 240, 594));
    type(form.priceView, form.priceView->priceTxf, "1.07000");
    type(form.priceView, form.priceView->floatingTxf, "20");
    GetParam().act(form);
    EXPECT_EQ(form.priceView->priceTxf->text(), GetParam().refills ? "1.08950" : "1.07000");
    EXPECT_EQ(form.priceView->floatingTxf->text(), GetParam().refills ? "15" : "20");
}
INSTANTIATE_TEST_SUITE_P(Events, TypedPrice, ::testing::Values(
    RefillCase{"LeverageChanged", [](LimitOrderNewView&) {
        // This event carries the new record with it, while the level change below carries nothing
        // and leaves the form to find its record in the hub.
        NotificationCenter::defaultCenter().post(NFCK_UpdateLever, QVariant::fromValue(product(kEurusd)));
    }, true},
    RefillCase{"TermsOfANewLevel", [](LimitOrderNewView&) {
        NotificationCenter::defaultCenter().post(NFCK_UserLevelChangeReloadUI);
    }, true},
    RefillCase{"ChosenSidePressedAgain", [](LimitOrderNewView& f) { f.buyAction(false); }, true},
    RefillCase{"ThemeChanged", [](LimitOrderNewView&) { NotificationCenter::defaultCenter().post(NFCK_ThemeChage); }, false}),
    [](const ::testing::TestParamInfo<RefillCase>& info) { return std::string(info.param.name); });

// The panel's forms cut a typed price to the product's decimals (the order window's cut it to five).
TEST_F(LimitForms, BothFormsCutATypedPriceToTheProductsDecimals)
{
    // Both quotes have three decimals, and the forms take the number of decimals from them and not
    // from pointStep, which still has five. So 1.07123 is cut to 1.071.
    auto mo = product(kEurusd);
    mo->sell = QStringLiteral("1.087");
    mo->buy = QStringLiteral("1.088");
    hub().pmoCache.insert(QStringLiteral("EURUSD"), mo);
    LimitOrderNewView newForm(QRectF(0, 0, 240, 594));
    // The mode is switched only after the new form is built, since each form is made under its own
    // mode.
    hub().isNewTradeMode = false;
    LimitOrderView oldForm(QRectF(0, 0, 240, 594));
    for (LimitFormView* form : {static_cast<LimitFormView*>(&newForm), static_cast<LimitFormView*>(&oldForm)}) {
        ASSERT_NE(form->pmo(), nullptr);
        type(form->priceView, form->priceView->priceTxf, "1.07123");
        EXPECT_EQ(form->priceView->priceTxf->text(), "1.071") << form->metaObject()->className();
        // priceStr() is what the form itself works with, so it has to be cut as well as the text
        // in the field.
        EXPECT_EQ(form->priceStr(), "1.071") << form->metaObject()->className();
    }
}

struct ConfirmCase {
    const char* price;
    const char* offset;
    bool allowed;
};
class ConfirmRule : public LimitForms, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmRule, NeedsAPriceAndTheMinimumOffset)
{
    LimitOrderNewView form(QRectF(0, 0, 240, 594));
    type(form.priceView, form.priceView->priceTxf, QString::fromLatin1(GetParam().price));
    type(form.priceView, form.priceView->floatingTxf, QString::fromLatin1(GetParam().offset));
    // Brings the confirm state up to date with the two typed values before it is read.
    form.configSureEnabled();
    EXPECT_EQ(form.canConfirm(), GetParam().allowed);
}
// The record's entrustMinOffset is 15. An offset of 10 or an empty one refuses, exactly 15 is
// enough, and 15.5 shows that an offset need not be whole. An empty price refuses even with a good
// offset.
INSTANTIATE_TEST_SUITE_P(Table, ConfirmRule, ::testing::Values(
    ConfirmCase{"", "15", false}, ConfirmCase{"1.08", "10", false}, ConfirmCase{"1.08", "", false},
    ConfirmCase{"1.08", "15", true}, ConfirmCase{"1.08", "15.5", true}), TestSupport::CaseByFields());

TEST_F(LimitForms, OffsetRuleComparesNumbers)
{
    // Without a minimum there is nothing to fall short of. An empty offset, in the last line, does
    // not reach even a minimum of 0.5. Compared as texts, "100" would come before "15" and be
    // refused.
    EXPECT_TRUE(LimitOrderRoad::offsetAllowed("9", ""));
    EXPECT_FALSE(LimitOrderRoad::offsetAllowed("9", "15"));
    EXPECT_TRUE(LimitOrderRoad::offsetAllowed("100", "15"));  // not compared as texts
    EXPECT_FALSE(LimitOrderRoad::offsetAllowed("", "0.5"));
}

struct MarginCase {
    const char* freeMargin;
    const char* chosenId;
};
class FreeMarginChoice : public LimitForms, public ::testing::WithParamInterface<MarginCase> {};

TEST_P(FreeMarginChoice, OldFormTakesTheDearestLotTypeTheMarginCovers)
{
    hub().isNewTradeMode = false;
    auto info = std::make_shared<AccountInfoMO>();
    info->freeMargin = QString::fromLatin1(GetParam().freeMargin);
    // The account has to be in the hub before the form is built, because the form picks its lot
    // type while it takes in the product.
    hub().accountInfo = info;
    LimitOrderView form(QRectF(0, 0, 240, 594));
    ASSERT_NE(form.curSpecs(), nullptr);
    EXPECT_EQ(form.curSpecs()->ID, QString::fromLatin1(GetParam().chosenId));
}
// A margin of 120 covers the prices 50 and 100 but not 200, so 502 is taken. A margin of 40 covers
// none of them, and the form falls back to the first, 501, so that curSpecs() is not null.
INSTANTIATE_TEST_SUITE_P(Table, FreeMarginChoice, ::testing::Values(MarginCase{"120", "502"}, MarginCase{"40", "501"}), TestSupport::CaseByFields());

TEST_F(LimitForms, OldFormFeesAndTotal)
{
    hub().isNewTradeMode = false;
    auto p = product(kEurusd);
    // Index 1 is lot type 502, the one a free margin of 120 selects, so the discount lands on the
    // type the form will use.
    p->specs.at(1)->sxfDiscount = QStringLiteral("0.5");
    hub().pmoCache.insert(QStringLiteral("EURUSD"), p);
    auto info = std::make_shared<AccountInfoMO>();
    info->freeMargin = QStringLiteral("120");
    hub().accountInfo = info;
    LimitOrderView form(QRectF(0, 0, 240, 594));
    // Three lots of 502 cost 3 × 100 = 300. The full fee is 3 × 5 = 15.00, the discount of 0.5
    // halves it to 7.50, and the total counts the halved fee: 307.50.
    form.setLot(3);
    EXPECT_EQ(form.totalText(), WQLanguage::ltLocalizedStr("LSK_3_20") + "   $307.50");
    EXPECT_EQ(form.fullFeeText(), "$15.00");
    EXPECT_TRUE(form.feeText().contains("7.50"));
}

// A product that cannot be dealt, whichever way the new form came to it: the controls are off,
// the total reads " -" and no lot type is kept; dealable again, the form takes the product back.
namespace {
struct NoDealCase {
    const char* name;
    std::function<void(const std::shared_ptr<QuotationMO>&)> choose;
};
// GoogleTest finds this by argument lookup and prints the case's name in a failure, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const NoDealCase& c, std::ostream* os) { *os << c.name; }
class NotDealable : public LimitForms, public ::testing::WithParamInterface<NoDealCase> {};
} // namespace

TEST_P(NotDealable, NewFormTurnsItsControlsOffAndKeepsNoLotType)
{
    // A copy, so that changing its tradeFlag below leaves the hub's chosen quotation at 1. In the
    // level_reload case the event carries no quotation, and the form has to notice the change
    // through the hub's product list.
    auto listed = std::make_shared<QuotationMO>(*hub().selProductMO);
    hub().products = {listed};
    LimitOrderNewView form(QRectF(0, 0, 240, 594));
    form.show();
    ASSERT_NE(form.curSpecs(), nullptr);
    const QString total = WQLanguage::ltLocalizedStr("LSK_3_20");

    // The flag changes on the object the list already holds, and nothing tells the form. It reacts
    // only when the case's event is posted in the next line.
    listed->tradeFlag = 0;
    GetParam().choose(listed);
    EXPECT_TRUE(form.pv_sell->canNotDeal());
    EXPECT_EQ(form.curSpecs(), nullptr);
    EXPECT_FALSE(form.priceView->priceTxf->isEnabled());
    EXPECT_FALSE(form.priceView->floatingTxf->isEnabled());
    EXPECT_FALSE(form.lotView->details_leftLab->isEnabled());
    EXPECT_FALSE(form.sureBtn->isEnabled());
    EXPECT_TRUE(ShownTexts::within(form.pv_bottom).contains(total + "   -"))
        << ShownTexts::within(form.pv_bottom).join(u'|').toStdString();
    EXPECT_FALSE(TestSupport::saveScreenshot(&form, QStringLiteral("limit_form_not_dealable_") + GetParam().name).isEmpty());

    listed->tradeFlag = 1;
    GetParam().choose(listed);
    EXPECT_FALSE(form.pv_sell->canNotDeal());
    ASSERT_NE(form.curSpecs(), nullptr);
    // The lot type was dropped while the product could not be dealt, so the form chooses again and
    // comes back to the first one.
    EXPECT_EQ(form.curSpecs()->ID, "501");
    EXPECT_TRUE(form.priceView->priceTxf->isEnabled());
    EXPECT_FALSE(ShownTexts::within(form.pv_bottom).contains(total + "   -"));
}
INSTANTIATE_TEST_SUITE_P(Ways, NotDealable, ::testing::Values(
    NoDealCase{"product_switch", [](const std::shared_ptr<QuotationMO>& q) {
        NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO, QVariant::fromValue(q));
    }},
    NoDealCase{"level_reload", [](const std::shared_ptr<QuotationMO>&) {
        NotificationCenter::defaultCenter().post(NFCK_UserLevelChangeReloadUI);
    }}),
    [](const ::testing::TestParamInfo<NoDealCase>& i) { return std::string(i.param.name); });

TEST_F(LimitForms, NewFormTakesALotTypePickedInThePanel)
{
    LimitOrderNewView form(QRectF(0, 0, 240, 594));
    // A lot other than the smallest, so that the reset to 0.01 caused by the pick can be seen.
    form.setLot(0.3);
    NotificationCenter::defaultCenter().post(NFCK_ChangeOrder_SelType, QVariantMap{{"idx", 0}});
    // The lot list is built again and the product's last lot is back.
    EXPECT_DOUBLE_EQ(form.lot(), 0.01);
    ASSERT_NE(form.curSpecs(), nullptr);
    EXPECT_EQ(form.curSpecs()->ID, "501");
}

// The old form's stepping operations wrap at both ends and reach the form through the panel's
// own notifications.
TEST_F(LimitForms, OldFormStepsLotTypeLotCountAndProductAround)
{
    hub().isNewTradeMode = false;
    // The other products are copies of the EURUSD record under their own codes. Being in the
    // cache, they are at hand as soon as the form steps to them.
    for (const char* code : {"GBPUSD", "XAUUSD"}) {
        auto p = product(kEurusd);
        p->code = p->name = QString::fromLatin1(code);
        hub().pmoCache.insert(p->code, p);
    }
    for (const char* code : {"EURUSD", "GBPUSD", "XAUUSD"}) {
        auto q = std::make_shared<QuotationMO>();
        q->code = q->name = QString::fromLatin1(code);
        q->tradeFlag = 1;
        hub().products.append(q);
    }
    LimitOrderView form(QRectF(0, 0, 240, 594));
    QList<qint64> typeIdx, numIdx;
    QObject watcher;
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(&watcher, NFCK_ChangeOrder_SelType, [&](const Notification& n) {
        // Collects each posted index in order. The post made by the test itself has no "dict", so
        // only the form's own posts are checked against the row of the lot type list they name.
        typeIdx << n.object.toMap().value("idx").toLongLong();
        if (n.object.toMap().contains("dict")) {
            EXPECT_EQ(n.object.toMap().value("dict"), form.kindView->list().value(typeIdx.last()));
        }
    });
    nc.addObserver(&watcher, NFCK_ChangeOrder_SelNum, [&](const Notification& n) { numIdx << n.object.toMap().value("idx").toLongLong(); });

    // Start from the first lot type on both sides: setCurSpecs sets the form without posting, and
    // the post then gives the index 0 that opens the recorded list.
    form.setCurSpecs(form.pmo()->specs.at(0));
    nc.post(NFCK_ChangeOrder_SelType, QVariantMap{{"idx", 0}});
    form.addSub_type(true);  // back from the first: the last
    EXPECT_EQ(form.typeIdx(), 2);
    EXPECT_EQ(form.curSpecs()->ID, "503");
    form.addSub_type(false);  // forward from the last: the first
    EXPECT_EQ(form.typeIdx(), 0);
    EXPECT_EQ(form.curSpecs()->ID, "501");
    form.addSub_type(false);
    EXPECT_EQ(form.curSpecs()->ID, "502");
    EXPECT_EQ(typeIdx, (QList<qint64>{0, 2, 0, 1}));

    // Lot counts run from 1 to 200 and the posted index is the count less one: 1 posts 0, 200
    // posts 199 and 199 posts 198. setLot posts nothing itself, so the list holds just the three
    // steps.
    form.setLot(200);
    form.addSub_lot(false);  // forward from the last count: the first
    EXPECT_DOUBLE_EQ(form.lot(), 1);
    form.addSub_lot(true);   // back from the first: the last
    EXPECT_DOUBLE_EQ(form.lot(), 200);
    form.addSub_lot(true);
    EXPECT_DOUBLE_EQ(form.lot(), 199);
    EXPECT_EQ(numIdx, (QList<qint64>{0, 199, 198}));

    ASSERT_EQ(form.selCode(), "EURUSD");
    // The flag runs the other way here than for lot types and counts: false goes back through the
    // product list and true goes forward. EURUSD is first, so back from it wraps to XAUUSD.
    form.addSub_name(false);  // before the first: the last
    EXPECT_EQ(form.selCode(), "XAUUSD");
    ASSERT_NE(form.pmo(), nullptr);
    EXPECT_EQ(form.pmo()->code, "XAUUSD");
    form.addSub_name(true);  // after the last: the first
    EXPECT_EQ(form.selCode(), "EURUSD");
    form.addSub_name(true);
    EXPECT_EQ(form.selCode(), "GBPUSD");
    EXPECT_EQ(form.pmo()->code, "GBPUSD");
}

// ---------------------------------------------------------------- against the broker

const QString kLimitOrderUser = QStringLiteral("u-limit-1");
const QString kLimitOrderToken = QStringLiteral("tok-limit-1");
const QString kV2 = QStringLiteral("api/trade/entrust/create/v2");
const QString kOld = QStringLiteral("api/trade/entrust/create");

// Runs the whole order panel against the simulated broker as a logged-in user. Unlike in
// LimitForms, no record is put in the cache, so a form is ready only after the broker has
// answered, and the tests wait for that before they act.
class LimitLive : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kLimitOrderUser, kLimitOrderToken);
        logIn(kLimitOrderUser, kLimitOrderToken);
        account = peer.trading().accountOf(kLimitOrderUser);
        root = std::make_unique<QWidget>();
        root->resize(1000, 700);
        // The hub only borrows this pointer; root owns the widget, which is why TearDown clears
        // the pointer before it frees the widget.
        hub().rootView = root.get();
        auto sel = std::make_shared<QuotationMO>();
        sel->code = QStringLiteral("EURUSD");
        sel->name = QStringLiteral("EURUSD");
        sel->tradeFlag = 1;
        hub().selProductMO = sel;
        auto info = std::make_shared<AccountInfoMO>();
        // Enough free margin that the account does not limit the lot types the forms offer.
        info->freeMargin = QStringLiteral("10000");
        hub().accountInfo = info;
    }
    void TearDown() override
    {
        // The panel goes first, while the hub's data and the broker it talks to still exist; the
        // base class takes the broker down last.
        panel.reset();
        hub().rootView = nullptr;
        root.reset();
        hub().accountInfo.reset();
        hub().pmoCache.clear();
        hub().isNewTradeMode = false;
        NetTest::TearDown();
    }
    int requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    void shot(const QString& name)
    {
        panel->show();
        TestSupport::spin(50);
        EXPECT_TRUE(panel->grab().save(QDir::tempPath() + "/" + name));
    }
    // Belongs to the broker, not to the fixture, so it must not be used after NetTest::TearDown.
    PeerTrading::Account* account = nullptr;
    std::unique_ptr<QWidget> root;
    std::unique_ptr<OrderingView> panel;
};

TEST_F(LimitLive, NewModePlacesThePendingOrderWithTheV2Body)
{
    hub().isNewTradeMode = true;
    panel = std::make_unique<OrderingView>();
    panel->limitAction();
    auto* form = qobject_cast<LimitOrderNewView*>(panel->limitView_new());
    ASSERT_NE(form, nullptr);
    // canConfirm() turns true only when the product's record has come and filled in price and
    // offset, so it serves as the sign that the form is ready.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return form->canConfirm(); }));
    form->buyAction(true);
    panel->configSubsFrame();
    shot("orderpanel-limit-new.png");
    QStringList names;
    QObject o;
    NotificationCenter::defaultCenter().addObserver(&o, NFCK_ReloadGDList, [&](const Notification& n) { names << n.name; });
    // Read before the order is sent, so that the body is compared with what the form showed when
    // confirm was pressed.
    const QString price = form->priceView->priceTxf->text();
    form->sureAction();
    // The second press comes while the first request is still out and has to be dropped. The
    // checks for one preliminary request, one order and one pending entry would each see a second
    // order.
    form->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kV2) == 1 && !form->isReq(); }));
    // Gives the list notification, and a wrongly sent second request, time to arrive before they
    // are counted.
    TestSupport::spin(30);
    EXPECT_EQ(requestsTo(QStringLiteral("api/trade/create/order/before")), 1);
    const QJsonObject body = lastParams(peer, kV2);
    // The productId sent is the id of the chosen lot type, not that of the product as a whole.
    EXPECT_EQ(body.value("productId").toString(), form->curSpecs()->ID);
    // The JSON types matter as well as the values: number and type go out as numbers, while price,
    // offset, stop loss and lever go out as texts. Type is 2 for a buy, and a stop loss that was
    // not set is sent as "0".
    EXPECT_TRUE(body.value("number").isDouble());
    EXPECT_DOUBLE_EQ(body.value("number").toDouble(), form->lot());
    EXPECT_EQ(body.value("price").toString(), price);
    EXPECT_EQ(body.value("offset").toString(), form->priceView->floatingTxf->text());
    EXPECT_TRUE(body.value("type").isDouble());
    EXPECT_EQ(body.value("type").toInt(), 2);
    EXPECT_EQ(body.value("stopLoss").toString(), "0");
    EXPECT_EQ(body.value("lever").toString(), form->pmo()->lever);
    EXPECT_FALSE(body.contains("copyIsSelf"));
    EXPECT_EQ(names, QStringList{NFCK_ReloadGDList});
    EXPECT_EQ(account->pending.size(), 1);
}

// The fault: the limit form figured its default price when the product's record came and kept it,
// so a trader who opened the limit tab after the market had moved met a sell limit below the
// market of now (and its range on the wrong side). A price the trader typed stays as typed.
struct TradeModeCase {
    const char* name;
    bool newMode;
};
void PrintTo(const TradeModeCase& c, std::ostream* os) { *os << c.name; }

class LimitTabDefault : public LimitLive, public ::testing::WithParamInterface<TradeModeCase> {};

TEST_P(LimitTabDefault, OpensAtTheMarketOfNowAndKeepsATypedPrice)
{
    hub().isNewTradeMode = GetParam().newMode;
    panel = std::make_unique<OrderingView>();
    panel->marketAction();
    // The form is fetched while the market tab is in front, so it loads and fills in its first
    // default without having been shown.
    auto* form = qobject_cast<LimitFormView*>(GetParam().newMode ? panel->limitView_new() : panel->limitView());
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return form->pmo() && !form->priceView->priceTxf->text().isEmpty(); }));
    ASSERT_TRUE(form->priceView->isSell());
    const QString first = form->priceView->priceTxf->text();
    // Both sides move by the same step, so the spread stays. The step is added to the record's
    // present quote, so a second call builds on the first instead of starting again from the
    // opening price.
    auto move = [&](int points) {
        auto moved = std::make_shared<QuotationMO>();
        moved->code = form->pmo()->code;
        const Decimal step = StopArithmetic::onePriceStep(*form->pmo()) * Decimal(points);
        moved->sell = LTDecimalText::text(LTDecimalText::value(form->pmo()->sell) + step);
        moved->buy = LTDecimalText::text(LTDecimalText::value(form->pmo()->buy) + step);
        LTPublicData::sharedData().deliverQuote(moved);
    };
    // The market rises 60 points while the market tab is shown.
    move(60);
    // The rise has to be larger than the default's distance from the bid. If the old default still
    // lay above the market, the check after opening the tab would pass even without a new default.
    ASSERT_GT(LTDecimalText::value(form->pmo()->sell).compare(LTDecimalText::value(first)), 0) << "the old default is now below the market";
    panel->limitAction();
    const QString shown = form->priceView->priceTxf->text();
    EXPECT_GT(LTDecimalText::value(shown).compare(LTDecimalText::value(form->pmo()->sell)), 0)
        << "a sell limit above the market of now: " << shown.toStdString() << " at a bid of " << form->pmo()->sell.toStdString();
    // The text shown and the price the view keeps have to change together, since a form showing
    // one price and holding another would send the wrong one.
    EXPECT_EQ(form->priceView->priceStr, shown);

    // A typed price stays through a move of the market and the tabs. (One decimal fewer, ending in
    // a figure other than 0: the field takes as many decimals as the price it last saw shows, and
    // drops a trailing zero as it is typed.)
    QString typed = first.chopped(1);
    // For example 1.08950 becomes 1.0895, while 1.08900 becomes 1.0890 and then 1.0895.
    if (typed.endsWith(u'0')) typed.back() = u'5';
    form->priceView->priceTxf->setFocus();
    // Selecting the text lets the keys replace the default instead of adding to it. Real key
    // events are used because the form has to tell a price the user typed from one it set itself.
    form->priceView->priceTxf->selectAll();
    QTest::keyClicks(form->priceView->priceTxf, typed);
    ASSERT_EQ(form->priceView->priceTxf->text(), typed);
    panel->marketAction();
    // The market moves while the tab is hidden, the same condition that gave a new default above,
    // so the typed price is the only difference.
    move(30);
    panel->limitAction();
    EXPECT_EQ(form->priceView->priceTxf->text(), typed);
}

INSTANTIATE_TEST_SUITE_P(Modes, LimitTabDefault,
                         ::testing::Values(TradeModeCase{"NewMode", true}, TradeModeCase{"OldMode", false}),
                         [](const ::testing::TestParamInfo<TradeModeCase>& i) { return std::string(i.param.name); });

TEST_F(LimitLive, OldModeSendsTheWholeLotCountWithoutLever)
{
    hub().isNewTradeMode = false;
    panel = std::make_unique<OrderingView>();
    panel->limitAction();
    auto* form = qobject_cast<LimitOrderView*>(panel->limitView());
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return form->canConfirm(); }));
    // The old mode counts whole lots, which go out as orderNumber. The form was left on its first
    // side, sell, so the type is 1 where the new mode's buy above sends 2.
    form->setLot(5);
    panel->configSubsFrame();
    shot("orderpanel-limit-old.png");
    form->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kOld) == 1 && !form->isReq(); }));
    const QJsonObject body = lastParams(peer, kOld);
    EXPECT_EQ(body.value("orderNumber").toInt(), 5);
    EXPECT_EQ(body.value("type").toInt(), 1);
    // The old request has its own set of fields: neither the leverage nor the new mode's number
    // may slip into it.
    EXPECT_FALSE(body.contains("lever"));
    EXPECT_FALSE(body.contains("number"));
    EXPECT_EQ(account->pending.size(), 1);
}

TEST_F(LimitLive, PreOrderContentStopsThePendingOrder)
{
    // The broker returns this text in its answer to the preliminary request. Any content there has
    // to end the order before the request that creates it.
    account->preOrderContent = QStringLiteral("Pending orders are paused");
    hub().isNewTradeMode = true;
    panel = std::make_unique<OrderingView>();
    auto* form = qobject_cast<LimitOrderNewView*>(panel->limitView_new());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return form->canConfirm(); }));
    form->sureAction();
    // The form also has to leave its busy state when it is stopped, or a later press of confirm
    // would be dropped like a double one.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !form->isReq(); }));
    // The check below is that nothing was sent, so a request that was wrongly under way gets time
    // to reach the broker first.
    TestSupport::spin(50);
    EXPECT_EQ(requestsTo(kV2), 0);
    EXPECT_TRUE(account->pending.isEmpty());
}

} // namespace

namespace {

TEST_F(LimitLive, TheFormsAndThePendingOrderWindowReadOneLotLimitAndOneVoucherAmount)
{
    hub().isNewTradeMode = true;
    panel = std::make_unique<OrderingView>();
    panel->marketAction();
    MarketOrderNewView* market = panel->marketView_new();
    ASSERT_NE(market, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return market->pmo() && market->pmo()->code == "EURUSD"; }));
    panel->limitAction();
    auto* limit = qobject_cast<LimitOrderNewView*>(panel->limitView_new());
    ASSERT_NE(limit, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return limit->pmo() && limit->pmo()->code == "EURUSD"; }));

    // A pending order of the same product, in its modification window.
    const auto& p = *peer.market().product(QStringLiteral("EURUSD"));
    // Fifty pips under the ask, so the order stays pending and can be opened for a change.
    const qint64 below = peer.market().quote(p).ask - 50 * p.pipPoints;
    ASSERT_TRUE(peer.trading().placePending(*account, p.id, "2", "0.5", PeerMarket::priceText(p, below), "", "", "100").ok());
    // Parsed from the broker's own JSON, so the window starts from the same kind of record that
    // the pending list would give it.
    const auto order = GuadanMO::objWithDict(QJsonValue(peer.trading().pendingJson(account->pending.last())).toVariant());
    WindowCenter::showGuaDanModifyWindow(order);
    auto* w = static_cast<GuaDanModifyWindow2*>(ModifyWindows::guaDanModifyWindow(true));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->pmo() && w->pmo()->code == "EURUSD"; }));

    // The limit is written out as 50 here instead of read from a record, so three rows that agree
    // on a wrong figure would still fail.
    const QString maxLots = WQLanguage::localizedStr(QStringLiteral("LSK_3_187"), {QStringLiteral("50")});
    EXPECT_EQ(market->lotView->leftLab->text(), maxLots);
    EXPECT_EQ(limit->lotView->leftLab->text(), maxLots);
    EXPECT_EQ(w->lotView->leftLab->text(), maxLots);

    // The wallet's vouchers for the product, once they have come, read the same in both.
    const QString none = WQLanguage::localizedStr(QStringLiteral("LSK_3_19"), {QStringLiteral("0.00")});
    // The box is counted again on each poll, because the text changes only in configPayment and
    // the vouchers arrive some time after the form is ready.
    const auto panelText = [&] {
        limit->pv_payment->configPayment();
        return limit->pv_payment->voucherText().trimmed();
    };
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panelText() != none; })) << "the broker's wallet holds vouchers for the product";
    const auto same = [&] {
        // The window counts its vouchers when the account is reloaded, so each poll posts that
        // event before comparing. Both texts are trimmed, as only the wording and the amount have
        // to agree.
        NotificationCenter::defaultCenter().post(NFCK_ReloadAccount);
        return w->payTypeView->creditLab->text().trimmed() == panelText();
    };
    EXPECT_TRUE(TestSupport::waitUntil(same)) << w->payTypeView->creditLab->text().toStdString() << " / "
                                              << panelText().toStdString();
    // The window is not part of the panel that the fixture frees, so it is deleted here, while the
    // broker and the hub's data still exist.
    delete w;
}

} // namespace
