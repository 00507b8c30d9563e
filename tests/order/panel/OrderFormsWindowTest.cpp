// The order panel's forms in the composed main window against the simulated broker, driven with
// mouse clicks through the window: the stop switches each turn their own side, a typed stop goes
// out as typed whatever moves the slider's range (in both trade modes), and a user-level change reaches both forms and
// the orders they send.
#include "support/CaseNames.h"
#include "shell/MainWindowFixture.h"
#include "LevelChangeSteps.h"
#include "shell/ProductSwitchSteps.h"

#include "ApiServer.h"
#include "PeerAccount.h"
#include "PeerMarket.h"
#include "PeerTrading.h"

#include "model/AccountInfoMO.h"
#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "order/components/LimitPriceView.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotLevelView.h"
#include "order/components/MarketStopView1.h"
#include "order/components/MarketTypeLotView.h"
#include "order/components/StopArithmetic.h"
#include "order/components/StopTextFiled.h"
#include "order/components/UpDownView.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/LimitOrderNewView.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/MarketOrderView.h"
#include "order/panel/OrderPaymentBox.h"
#include "order/panel/OrderingView.h"
#include "shell/RightMainView.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"
#include "ui/WQSlider.h"
#include "ui/WQTextField.h"

#include <QApplication>
#include <QJsonArray>
#include <QScrollArea>
#include <QTest>

#include <optional>

namespace {

const QString kOrderFormsWindowToken = QStringLiteral("tok-forms-10086");
const QString kOrderFormsWindowV3 = QStringLiteral("api/trade/positions/create/V3");
const QString kOrderFormsWindowV2 = QStringLiteral("api/trade/positions/create/V2");  // the old trade mode's
const QString kEntrustV2 = QStringLiteral("api/trade/entrust/create/v2");

class OrderFormsWindow : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        peer.trading().addUser(QStringLiteral("10086"), kOrderFormsWindowToken);
        LTUser::setTradeToken(kOrderFormsWindowToken);
        LTPublicData::sharedData().isNewTradeMode = true;
    }
    void TearDown() override
    {
        peer.market().clearProductInfoOverrides();
        MainWindowPeerFixture::TearDown();
        LTUser::setTradeToken(QString());
    }

    // The main window, tall enough for the whole order panel, with the market form loaded.
    void open()
    {
        make(QSize(1280, 1100));
        ordering = vc->rightView->orderingView();
        ASSERT_NE(ordering, nullptr);
        market = ordering->marketView_new();
        ASSERT_NE(market, nullptr);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return market->curSpecs() && market->canConfirm() && accountLoaded(); }));
        stops = market->stopView;
    }
    static bool accountLoaded() { return LTPublicData::sharedData().accountInfo != nullptr; }
    // A press and release of the left button where the widget is drawn, hit-tested by the window.
    void click(QWidget* w, std::optional<QPoint> local = std::nullopt)
    {
        // The reconnect banner stands over the window's bottom right from the start until the quote
        // feed is connected and its "connected" notice has gone; on a busy machine that outlasts
        // the form's loading.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !vc->netConnectView->isVisible(); })) << "the quote feed never connected";
        QCoreApplication::processEvents();
        // Scrolled into sight after the events: no late reply moves it before the press.
        vc->rightView->rightContentView()->ensureWidgetVisible(w);
        ASSERT_TRUE(w->isVisible());
        const QPoint at = w->mapTo(vc.get(), local.value_or(w->rect().center()));
        if (QWidget* hit = vc->childAt(at); hit != w && !w->isAncestorOf(hit))
            ADD_FAILURE() << "hit " << (hit ? hit->metaObject()->className() : "none") << " " << (hit ? hit->objectName().toStdString() : "")
                          << " parent " << (hit && hit->parentWidget() ? hit->parentWidget()->metaObject()->className() : "");
        QTest::mouseClick(vc->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
    void typeInto(StopTextFiled* field, const QString& text)
    {
        click(field->txf);
        field->txf->selectAll();
        QTest::keyClicks(field->txf, text);
        QCoreApplication::processEvents();
    }
    // The user turns stop loss on, drops its slider to the bottom, moves it `steps` to the right,
    // which shows `shown` points, then types 150 over it.
    void slideThenType150(int steps, const char* shown)
    {
        click(stops->lossSwitchBtn);
        ASSERT_TRUE(stops->lossSwitchBtn->isChecked());
        click(stops->loss_pipstxf->arrowBtn);
        WQSlider* slider = stops->loss_pipstxf->slider();
        ASSERT_TRUE(slider->isVisible());
        QTest::keyClick(slider, Qt::Key_Home);
        for (int i = 0; i < steps; ++i) QTest::keyClick(slider, Qt::Key_Right);
        ASSERT_EQ(stops->loss_pipstxf->txf->text(), shown);
        typeInto(stops->loss_pipstxf, QStringLiteral("150"));
        ASSERT_EQ(stops->stopLoss(), "150");
    }
    // The confirm button's left end, clear of the connection notice at the window's bottom right.
    void confirm(OrderFormView* form) { click(form->sureBtn, QPoint(20, form->sureBtn->height() / 2)); }
    QJsonObject lastBody(const QString& path) const { return lastParams(peer, path); }
    // The product record with its lot types' loss minimum set, as the broker will send it.
    void offerLossMinimum(const char* minSl)
    {
        const auto* p = peer.market().product(QStringLiteral("EURUSD"));
        QJsonArray specs = peer.market().productInfo(*p, p->defaultLever).value(QStringLiteral("specs")).toArray();
        for (qsizetype i = 0; i < specs.size(); ++i) {
            QJsonObject s = specs.at(i).toObject();
            s.insert(QStringLiteral("minSl"), QString::fromLatin1(minSl));
            specs.replace(i, s);
        }
        QJsonObject over = overrides;
        over.insert(QStringLiteral("specs"), specs);
        overrides = over;
        peer.market().overrideProductInfo(QStringLiteral("EURUSD"), overrides);
    }
    // The same with each lot type's own minimum, in the record's order.
    void offerLossMinimums(const QStringList& minSl)
    {
        const auto* p = peer.market().product(QStringLiteral("EURUSD"));
        QJsonArray specs = peer.market().productInfo(*p, p->defaultLever).value(QStringLiteral("specs")).toArray();
        for (qsizetype i = 0; i < specs.size(); ++i) {
            QJsonObject s = specs.at(i).toObject();
            s.insert(QStringLiteral("minSl"), minSl.value(i, minSl.last()));
            specs.replace(i, s);
        }
        overrides.insert(QStringLiteral("specs"), specs);
        peer.market().overrideProductInfo(QStringLiteral("EURUSD"), overrides);
    }
    // The hub fetches the product's terms again, as after the push of a user-level change.
    void levelChange()
    {
        const LevelChangeSteps::LevelChangeWatch announced(QStringLiteral("EURUSD"));
        post(NFCK_Req_User_LevelChange, QStringLiteral("EURUSD"));
        ASSERT_TRUE(announced.waitAnnounced());
    }

    QJsonObject overrides;
    OrderingView* ordering = nullptr;
    MarketOrderNewView* market = nullptr;
    MarketStopView1* stops = nullptr;
};

struct SwitchCase {
    bool newMode;
    QSize size;
};
class StopSwitches : public OrderFormsWindow, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(StopSwitches, EachTurnsItsOwnSideOnAndOff)
{
    LTPublicData::sharedData().isNewTradeMode = GetParam().newMode;
    make(GetParam().size);
    ordering = vc->rightView->orderingView();
    OrderFormView* form = GetParam().newMode ? static_cast<OrderFormView*>(ordering->marketView_new())
                                             : static_cast<OrderFormView*>(ordering->marketView());
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return GetParam().newMode ? ordering->marketView_new()->canConfirm() : ordering->marketView()->canConfirm();
    }));
    stops = GetParam().newMode ? ordering->marketView_new()->stopView : ordering->marketView()->pv_lp;
    struct Step {
        bool loss;        // the switch clicked
        bool lossOn, profitOn;
    };
    const Step steps[] = {{true, true, false}, {false, true, true}, {true, false, true}, {false, false, false},
                          {false, false, true}, {true, true, true}};
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(n++);
        click(s.loss ? stops->lossSwitchBtn : stops->profitSwitchBtn);
        EXPECT_EQ(stops->lossSwitchBtn->isChecked(), s.lossOn);
        EXPECT_EQ(stops->profitSwitchBtn->isChecked(), s.profitOn);
        EXPECT_EQ(stops->loss_pipstxf->isVisible(), s.lossOn);
        EXPECT_EQ(stops->profit_pipstxf->isVisible(), s.profitOn);
        EXPECT_EQ(stops->stopLoss() != u"0", s.lossOn);
        EXPECT_EQ(stops->stopProfit() != u"0", s.profitOn);
    }
    vc->rightView->rightContentView()->ensureWidgetVisible(stops);
    EXPECT_FALSE(TestSupport::saveScreenshot(vc.get(), QStringLiteral("order_panel_stops_%1_%2")
                                                           .arg(GetParam().newMode ? "new" : "old")
                                                           .arg(GetParam().size.height())).isEmpty());
}
INSTANTIATE_TEST_SUITE_P(ModesAndSizes, StopSwitches, ::testing::Values(
    SwitchCase{true, QSize(1280, 1100)}, SwitchCase{true, QSize(1000, 700)},
    SwitchCase{false, QSize(1280, 1100)}, SwitchCase{false, QSize(1000, 700)}), TestSupport::CaseByFields());

TEST_F(OrderFormsWindow, ATypedStopGoesOutAsTypedWhateverMovesTheSliderRange)
{
    offerLossMinimum("30");
    open();
    // Paid with vouchers the loss slider runs from 0: the user drops it, moves it to 20 and types 150.
    click(market->pv_payment->payment2);
    ASSERT_TRUE(market->isQuan());
    ASSERT_NO_FATAL_FAILURE(slideThenType150(20, "20"));

    // Back to the balance: the slider's range starts at 30.
    click(market->pv_payment->payment1);
    ASSERT_FALSE(market->isQuan());
    EXPECT_EQ(stops->loss_pipstxf->txf->text(), "150");
    // A renewed record of the product with a higher minimum.
    offerLossMinimum("40");
    levelChange();
    ASSERT_EQ(market->curSpecs()->minSl, "40");
    EXPECT_EQ(stops->loss_pipstxf->txf->text(), "150");
    EXPECT_EQ(stops->stopLoss(), "150");

    ASSERT_TRUE(market->canConfirm());
    confirm(market);
    ASSERT_TRUE(waitForRequestsTo(kOrderFormsWindowV3, 1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !market->isReq(); }));
    EXPECT_EQ(lastBody(kOrderFormsWindowV3).value("stopLoss").toString(), "150");
}

TEST_F(OrderFormsWindow, OldModeATypedStopGoesOutAsTypedAfterALotTypeWithAHigherMinimumIsPicked)
{
    LTPublicData::sharedData().isNewTradeMode = false;
    offerLossMinimums({QStringLiteral("10"), QStringLiteral("30")});
    make(QSize(1280, 1100));
    ordering = vc->rightView->orderingView();
    ASSERT_NE(ordering, nullptr);
    auto* form = ordering->marketView();
    ASSERT_NE(form, nullptr);
    // The first account record picks the lot type the free margin affords: the user picks after it.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return form->curSpecs() && form->canConfirm() && accountLoaded(); }));
    ASSERT_GE(form->pmo()->specs.size(), 2);
    // Start from the first lot type, whose loss minimum is 10.
    while (form->kindView->selectIdx() > 0) click(form->kindView->updownView->downBtn);
    ASSERT_EQ(form->curSpecs()->minSl, "10");
    stops = form->pv_lp;
    ASSERT_NO_FATAL_FAILURE(slideThenType150(10, "20"));

    // The next lot type: its slider starts at 30, above the 20 it stood at.
    click(form->kindView->updownView->upBtn);
    ASSERT_EQ(form->kindView->selectIdx(), 1);
    ASSERT_EQ(form->curSpecs()->minSl, "30");
    EXPECT_EQ(stops->loss_pipstxf->txf->text(), "150");
    EXPECT_EQ(stops->stopLoss(), "150");

    ASSERT_TRUE(form->canConfirm());
    ASSERT_FALSE(stops->isErrorStop());
    confirm(form);
    ASSERT_TRUE(waitForRequestsTo(kOrderFormsWindowV2, 1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !form->isReq(); }));
    EXPECT_EQ(lastBody(kOrderFormsWindowV2).value("stopLoss").toString(), "150");
}

TEST_F(OrderFormsWindow, ALevelChangeReachesBothFormsAndTheOrdersTheySend)
{
    using namespace LevelChangeSteps;
    open();
    auto* limit = qobject_cast<LimitOrderNewView*>(ordering->limitView_new());
    ASSERT_NE(limit, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return limit->curSpecs() != nullptr; }));
    ASSERT_EQ(market->levelView->details_leftLab->text(), "1 : 100");
    const FormTerms marketBefore = termsShown(market), limitBefore = termsShown(limit);

    overrides = offerTerms(peer, QStringLiteral("EURUSD"), QStringLiteral("50"), QStringLiteral("20"), overrides);
    levelChange();
    expectShowsTerms("market form", termsShown(market), marketBefore, market->pmo(), "50", "20");
    expectShowsTerms("limit form", termsShown(limit), limitBefore, limit->pmo(), "50", "20");

    confirm(market);
    ASSERT_TRUE(waitForRequestsTo(kOrderFormsWindowV3, 1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !market->isReq(); }));
    EXPECT_EQ(lastBody(kOrderFormsWindowV3).value("lever").toString(), "50");
    expectSentAsShown("market form", lastBody(kOrderFormsWindowV3), market->levelView);

    click(ordering->limitBtn());
    ASSERT_TRUE(limit->isVisible());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return limit->canConfirm(); }));
    confirm(limit);
    ASSERT_TRUE(waitForRequestsTo(kEntrustV2, 1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !limit->isReq(); }));
    EXPECT_EQ(lastBody(kEntrustV2).value("lever").toString(), "50");
    expectSentAsShown("limit form", lastBody(kEntrustV2), limit->levelView);
}

// A stop loss price typed with the keys, after a press on its field, stays as typed while the
// broker's quotes move the market; the points and the amount follow it.
TEST_F(OrderFormsWindow, AStopLossPriceTypedWithTheKeysStaysWhileTheQuotesMove)
{
    open();
    vc->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(vc.get()));
    click(stops->lossSwitchBtn);
    ASSERT_TRUE(stops->lossSwitchBtn->isChecked());
    WQTextField* price = stops->loss_pricetxf->txf;
    click(price);
    ASSERT_EQ(QApplication::focusWidget(), price);
    const auto pointsNow = [&] {
        const auto p = StopArithmetic::pointsFromPrice(price->text(), stops->curPrice(), *stops->pmo(), stops->isSell(), true);
        return p ? LTDecimalText::text(*p) : QString();
    };
    const QString typed = StopArithmetic::stopPrice(stops->curPrice(), stops->pmo().get(), Decimal(60), stops->isSell(), true);
    QTest::keyClick(price, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(price, typed);
    EXPECT_EQ(price->text(), typed);
    EXPECT_EQ(stops->loss_pipstxf->txf->text(), pointsNow());
    EXPECT_EQ(stops->stopLoss(), stops->loss_pipstxf->txf->text());

    // The market moves 5 points, delivered where both quote feeds deliver.
    const QString reference = stops->curPrice();
    auto moved = std::make_shared<QuotationMO>();
    moved->code = stops->pmo()->code;
    const Decimal step = StopArithmetic::onePriceStep(*stops->pmo()) * Decimal(5);
    moved->sell = LTDecimalText::text(LTDecimalText::value(stops->pmo()->sell) + step);
    moved->buy = LTDecimalText::text(LTDecimalText::value(stops->pmo()->buy) + step);
    LTPublicData::sharedData().deliverQuote(moved);
    ASSERT_NE(stops->curPrice(), reference);
    EXPECT_EQ(price->text(), typed);
    EXPECT_EQ(stops->loss_pipstxf->txf->text(), pointsNow());
    EXPECT_FALSE(stops->isErrorStop());
    vc->rightView->rightContentView()->ensureWidgetVisible(stops);
    EXPECT_FALSE(TestSupport::saveScreenshot(vc.get(), QStringLiteral("order_panel_typed_stop_price")).isEmpty());
}

} // namespace

// The publish box of the market form follows each product's amount against the account's copy
// limit as the trader switches products in the favourites: 0.01 lots of USDJPY at 1 : 100 take a
// margin of exactly the broker's limit of $10, which an order must exceed to be published, so its
// box is drawn unticked; GBPUSD and gold take more and are drawn ticked. The order each sends
// carries the publish fields exactly when its box is drawn ticked.
TEST_F(OrderFormsWindow, ThePublishBoxFollowsEachProductsAmountAgainstTheCopyLimit)
{
    peer.account()->favorites = {QStringLiteral("USDJPY"), QStringLiteral("GBPUSD"), QStringLiteral("XAUUSD")};
    open();
    ProductSwitchSteps steps(vc.get());
    const auto& account = LTPublicData::sharedData().accountInfo;
    ASSERT_TRUE(account->canPubCopy);
    ASSERT_EQ(account->aCopyLimit, "10");
    // The check icon's pixels in the window that are the ticked box's blue.
    const auto drawnTicked = [&] {
        vc->rightView->rightContentView()->ensureWidgetVisible(market->pubView);
        const QImage shown = TestSupport::flushedPixels(*vc);
        const qreal ratio = shown.devicePixelRatio();
        int blue = 0;
        for (int y = 12; y < 24; ++y)
            for (int x = 12; x < 24; ++x) {
                const QColor c = shown.pixelColor(market->pubView->mapTo(vc.get(), QPoint(x, y)) * ratio);
                if (c.blue() > c.red() + 60) ++blue;
            }
        return blue > 20;
    };
    struct Case {
        const char* code;
        const char* total;  // the total line's amount for 0.01 lots, "" where it moves with the quotes
        bool ticked;
    };
    const Case cases[] = {
        {"USDJPY", "10", false}, {"GBPUSD", "", true}, {"XAUUSD", "", true}, {"USDJPY", "10", false},
    };
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(steps.favouritesRow(QString::fromLatin1(c.code)), c.code);
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return market->pmo() && market->pmo()->code == c.code && market->curSpecs() && market->canConfirm() && market->pubView
                && market->pubView->isVisible() && repliesIn();
        }));
        TestSupport::spin(100);
        if (*c.total) {
            EXPECT_EQ(market->total().toString(), c.total);
        }
        EXPECT_EQ(market->pubView->canPub(), c.ticked) << market->total().toString().toStdString();
        EXPECT_EQ(drawnTicked(), c.ticked);
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("publish_box_%1").arg(QString::fromLatin1(c.code)));

        confirm(market);
        ASSERT_TRUE(waitForRequestsTo(kOrderFormsWindowV3, ++sent));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !market->isReq(); }));
        const QJsonObject body = lastBody(kOrderFormsWindowV3);
        EXPECT_EQ(body.value("productId").toString(), peer.market().product(QString::fromLatin1(c.code))->id);
        EXPECT_EQ(body.contains("copyIsSelf"), c.ticked);
        if (c.ticked) {
            EXPECT_EQ(body.value("copyIsSelf").toInt(), 1);
        }
        // The published order's success window is closed, as the trader does, before the next product.
        const QList<QPointer<BaseWindow>> windows = LTPublicData::sharedData().winArr;
        for (const auto& w : windows)
            if (w) w->hideAction();
        QCoreApplication::processEvents();
    }
}
