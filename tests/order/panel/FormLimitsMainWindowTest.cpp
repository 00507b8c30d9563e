// In the composed main window against the broker: the order panel's market and limit forms and the
// pending-order window of the same product show one largest lot and one voucher amount.
#include "shell/MainWindowFixture.h"

#include "foundation/Decimal.h"
#include "model/AccountInfoMO.h"
#include "model/GuadanMO.h"
#include "model/ProductInfoMO.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotLevelView.h"
#include "order/components/MarketPayTypeView.h"
#include "order/panel/LimitOrderNewView.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/OrderPaymentBox.h"
#include "order/panel/OrderingView.h"
#include "records/modify/GuaDanModifyWindow2.h"
#include "shell/ModifyWindows.h"
#include "shell/RightMainView.h"
#include "support/TextFit.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include "PeerMarket.h"
#include "PeerTrading.h"

#include <QJsonValue>

namespace {

const QString kUser = QStringLiteral("u-forms-agree");
const QString kToken = QStringLiteral("t-forms-agree");

// Logs one user in at the simulated broker before the main window exists, so the window's first
// requests already carry that user's token. The window itself is made by openMarketForm, which
// lets a test prepare the account and the trade mode first.
class FormLimits : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        peer.trading().addUser(kUser, kToken);
        NSUserDefaults_LT::lt_setObj(kUser, QStringLiteral("uuid"));
        NSUserDefaults_LT::lt_setObj(QStringLiteral("0"), QStringLiteral("isTraditionModel"));
        // The user id is cached, so the cache has to go after the stored uuid changes, or the
        // previous id would stay in use.
        LTUser::resetCachedUserId();
        LTUser::setTradeToken(kToken);
    }
    // The main window with the order panel's market form shown.
    void openMarketForm(OrderingView*& panel, MarketOrderNewView*& market)
    {
        make(QSize(1400, 900));
        panel = vc->rightView->orderingView();
        ASSERT_NE(panel, nullptr);
        panel->marketAction();
        market = panel->marketView_new();
        ASSERT_NE(market, nullptr);
    }
    void TearDown() override
    {
        // The modification window goes before the base fixture takes down the main window and the
        // broker. The stored setting, the trade mode and the token are shared by the whole process
        // and would otherwise reach the next test.
        delete ModifyWindows::guaDanModifyWindow(true);
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("isTraditionModel"));
        LTPublicData::sharedData().isNewTradeMode = false;
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }
};

TEST_F(FormLimits, TheFormsAndThePendingOrderWindowOfOneProductShowOneLotLimitAndOneVoucherAmount)
{
    LTPublicData::sharedData().isNewTradeMode = true;
    OrderingView* panel = nullptr;
    MarketOrderNewView* market = nullptr;
    // A fatal assertion inside the helper only returns from the helper. This wrapper ends the test
    // too, so the pointers are not used while null.
    ASSERT_NO_FATAL_FAILURE(openMarketForm(panel, market));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return market->pmo() != nullptr; }));
    const QString code = market->pmo()->code;
    panel->limitAction();
    auto* limit = qobject_cast<LimitOrderNewView*>(panel->limitView_new());
    ASSERT_NE(limit, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return limit->pmo() && limit->pmo()->code == code; }));

    // A pending order of the same product at the broker, opened for a change.
    const auto& p = *peer.market().product(code);
    auto* account = peer.trading().accountOf(kUser);
    ASSERT_NE(account, nullptr);
    // Prices at the broker are whole numbers in its smallest unit. Fifty pips under the ask keeps
    // the order waiting instead of being filled at once, and priceText turns the number back into
    // the text a request carries.
    const qint64 below = peer.market().quote(p).ask - 50 * p.pipPoints;
    ASSERT_TRUE(peer.trading().placePending(*account, p.id, "2", "0.5", PeerMarket::priceText(p, below), "", "", "100").ok());
    // The order just placed is the last in the list. It goes through the broker's JSON so that the
    // window gets a record parsed the way a served one is.
    const auto order = GuadanMO::objWithDict(QJsonValue(peer.trading().pendingJson(account->pending.last())).toVariant());
    // The panel has counted the broker's vouchers and the account has settled before the window opens.
    const QString none = WQLanguage::localizedStr(QStringLiteral("LSK_3_19"), {QStringLiteral("0.00")});
    // Recounts the payment box on each call, because the vouchers come with a later reply and the
    // text read before it would still show 0.00.
    const auto panelText = [&] {
        limit->pv_payment->configPayment();
        return limit->pv_payment->voucherText().trimmed();
    };
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panelText() != none; })) << "the broker's wallet holds vouchers";
    TestSupport::spin(300);
    ASSERT_TRUE(TestSupport::waitUntil(repliesIn));
    WindowCenter::showGuaDanModifyWindow(order);
    // The static_cast checks nothing at run time: it relies on the argument true standing for the
    // GuaDanModifyWindow2 kind of window.
    auto* w = static_cast<GuaDanModifyWindow2*>(ModifyWindows::guaDanModifyWindow(true));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->pmo() && w->pmo()->code == code; }));

    panel->marketAction();
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("main_window_market_form"));
    // The expected title is built from the window's own record, so the test holds whatever limit
    // the broker serves. Equal titles on all three rows show that the forms took the same figure.
    const QString maxLots = WQLanguage::localizedStr(QStringLiteral("LSK_3_187"), {w->pmo()->maxLot()});
    EXPECT_EQ(market->lotView->leftLab->text(), maxLots);
    EXPECT_EQ(limit->lotView->leftLab->text(), maxLots);
    EXPECT_EQ(w->lotView->leftLab->text(), maxLots);

    // With no open position nothing reloads the account: the window counts the wallet it has.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return w->payTypeView->creditLab->text().trimmed() == panelText(); }))
        << w->payTypeView->creditLab->text().toStdString() << " / " << panelText().toStdString();
}

} // namespace

namespace {

// With a position open, the free margin is less than the balance: the market form's payment line
// names the figure it shows, the account's free margin, in every language.
TEST_F(FormLimits, ThePaymentLineNamesTheFreeMarginItShows)
{
    LTPublicData::sharedData().isNewTradeMode = true;
    auto* account = peer.trading().accountOf(kUser);
    ASSERT_NE(account, nullptr);
    const auto& eurusd = *peer.market().product(QStringLiteral("EURUSD"));
    // The position is opened before the main window is made, so the account the window loads
    // already holds it.
    ASSERT_TRUE(peer.trading().open(*account, eurusd.id, "2", "0.5", "", "", true, false, "100").ok());
    OrderingView* panel = nullptr;
    MarketOrderNewView* market = nullptr;
    ASSERT_NO_FATAL_FAILURE(openMarketForm(panel, market));
    auto& hub = LTPublicData::sharedData();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return hub.accountInfo && !hub.accountInfo->holdList().isEmpty(); }));
    ASSERT_TRUE(TestSupport::waitUntil(repliesIn));
    const QString free = hub.accountInfo->freeMargin_ftm();
    // If both figures were equal, the line would read the same whichever one it showed, and the
    // checks below would prove nothing.
    ASSERT_FALSE(Decimal::fromString(free) == Decimal::fromString(hub.accountInfo->balance))
        << "the open position holds margin: free margin " << free.toStdString();
    const QString before = WQLanguage::curLanguage();
    for (const QString& language : TextFit::languages()) {
        WQLanguage::setLanguage(language);
        // The line's text is built in configPayment, so it has to run again after each change of
        // language.
        market->pv_payment->configPayment();
        const QString line = market->pv_payment->payment1->title().trimmed();
        const QString caption = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_81"));
        EXPECT_EQ(line.toStdString(), (caption + QStringLiteral(" $") + hub.accountInfo->freeMargin_ftm()).toStdString()) << language.toStdString();
        if (language == u"it-IT") TestSupport::saveScreenshot(market->pv_payment, QStringLiteral("order_panel_payment_free_margin_it"));
    }
    // The language is global; the one in use before the loop is put back for the tests that
    // follow.
    WQLanguage::setLanguage(before);
}

} // namespace
