// The quick order panel's road against the simulated broker: the one-click notice, the
// confirmation, the pre-check and the create request, one order per press, the refusals and the
// voucher flag on the wire.
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerTrading.h"

#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/ProductMO.h"
#include "order/panel/OrderConfirmWindow.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Newbie.h"
#include "quick/CreateOrderView_Q.h"
#include "quick/QPublicData.h"
#include "quick/QuickCreditMO.h"
#include "quick/QuickDemoBuyFailWindow.h"
#include "settings/SettingConfirmView.h"
#include "settings/SettingWindow.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/LTTipView.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/TipWindow.h"
#include "net/TrackManager.h"

#include <QLabel>
#include <QPointer>

#include <memory>

namespace {

const QString kUser = QStringLiteral("u-quick-order");
const QString kToken = QStringLiteral("tok-quick-order");
const QString kBefore = QStringLiteral("api/option/create/order/before");
const QString kCreate = QStringLiteral("api/option/order/create");

class QuickOrder : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        hub().resetForTests();
        peer.trading().addUser(kUser, kToken);
        logIn(kUser, kToken);
        root = std::make_unique<QWidget>();
        root->resize(1000, 700);
        LTPublicData::sharedData().rootView = root.get();
        LTPublicData::sharedData().keyWindow = root.get();
        auto mo = std::make_shared<ProductMO>();
        mo->contract = QStringLiteral("EURUSD");
        mo->excode = QStringLiteral("QORVEX");
        mo->sell = QStringLiteral("1.08512");
        mo->amounts = {QStringLiteral("10"), QStringLiteral("50")};
        mo->profitRate = QStringLiteral("0.85");
        hub().selProductMO_Q = mo;
        panel = std::make_unique<CreateOrderView_Q>(QRectF(0, 0, 414, 60), root.get());
        panel->nfc_ChangeProductMO();
        panel->configMenuIdx(0, QStringLiteral("$10"));
        WindowCenter::clearOpened();
    }
    void TearDown() override
    {
        OrderConfirmWindow::hideConfirmWin();
        SettingConfirmView::shutWindow();
        TipWindow::shutWindow();
        panel.reset();
        NSView_SaveImg::lt_hideLoadingView();
        LTPublicData::sharedData().rootView = nullptr;
        LTPublicData::sharedData().keyWindow = nullptr;
        root.reset();
        peer.trading().quick.beforeContent.clear();
        peer.trading().quick.createErrorCode.clear();
        hub().resetForTests();
        TestSupport::spin(0);
        NetTest::TearDown();
    }
    static QPublicData& hub() { return QPublicData::sharedData(); }
    int count(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // The notice was shown and answered with one-click before.
    void oneClick()
    {
        SettingWindow::setShowed_yjjy_kj(true);
        SettingWindow::setYjjy_kj(true);
    }
    void waitIdle() { ASSERT_TRUE(TestSupport::waitUntil([&] { return !panel->busy(); })); }
    QString tipText() const { return TestSupport::tipText(); }
    void offerVoucher(bool on)
    {
        hub().creditConfigMo = QuickCreditMO::objWithDict(QVariantMap{{"creditAmt", "5"}, {"creditShowStatus", on}});
    }

    std::unique_ptr<QWidget> root;
    std::unique_ptr<CreateOrderView_Q> panel;
};

TEST_F(QuickOrder, TheFirstPressOnlyShowsTheNoticeAndTheNextOneOrders)
{
    panel->buyAction(2);
    SettingConfirmView* sheet = SettingConfirmView::getTipWindow();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(panel->busy());
    sheet->sureBtn->click();
    TestSupport::spin(30);
    EXPECT_EQ(count(kBefore), 0);
    EXPECT_EQ(count(kCreate), 0);
    EXPECT_TRUE(SettingWindow::yjjy_kj()) << "confirming the notice turns one-click on";

    panel->buyAction(2);
    waitIdle();
    ASSERT_EQ(count(kCreate), 1);
    const QJsonObject body = lastParams(peer, kCreate);
    EXPECT_EQ(body.value("contract").toString(), "EURUSD");
    EXPECT_EQ(body.value("type").toInt(), 2);
    EXPECT_TRUE(body.value("simulation").isBool());
    EXPECT_FALSE(body.value("simulation").toBool());
    EXPECT_EQ(body.value("amount").toString(), "10");
    EXPECT_FALSE(body.contains("isJuan"));
}

TEST_F(QuickOrder, ANoticeClosedWithoutAnAnswerLeavesTheNextOrderToBeConfirmed)
{
    panel->buyAction(1);
    ASSERT_NE(SettingConfirmView::getTipWindow(), nullptr);
    SettingConfirmView::shutWindow();
    panel->buyAction(1);
    ASSERT_TRUE(OrderConfirmWindow::confirmWinIsShowing()) << "the order asks first instead of leaving unconfirmed";
    EXPECT_EQ(count(kBefore), 0);
}

TEST_F(QuickOrder, TheConfirmationSendsOnConfirmAndClosesOnTheReply)
{
    SettingWindow::setShowed_yjjy_kj(true);
    SettingWindow::setQuickDealConfirmValue(true);
    NotificationCenter::defaultCenter().setRecording(true);
    panel->buyAction(1);
    ASSERT_TRUE(OrderConfirmWindow::confirmWinIsShowing());
    OrderConfirmWindow* w = OrderConfirmWindow::curConfirmWin();
    EXPECT_EQ(w->type, 1u);
    EXPECT_EQ(w->code(), "EURUSD");
    EXPECT_TRUE(w->isSell);
    EXPECT_TRUE(w->summaryText().contains("-$10"));
    EXPECT_TRUE(panel->busy());
    panel->buyAction(2);
    TestSupport::spin(50);
    EXPECT_EQ(count(kBefore), 0) << "nothing leaves before the user confirms";

    w->confirmAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return count(kCreate) == 1 && !panel->busy(); }));
    EXPECT_FALSE(OrderConfirmWindow::confirmWinIsShowing());
    EXPECT_EQ(lastParams(peer, kCreate).value("type").toInt(), 1);
    const QStringList names = NotificationCenter::defaultCenter().recordedNames();
    const qsizetype holds = names.indexOf(NFCK_ReloadHoldList_Q), account = names.indexOf(NFCK_ReloadAccountInfo);
    ASSERT_GE(holds, 0);
    EXPECT_LT(holds, account);
    EXPECT_TRUE(names.mid(account).contains(NFCK_ShowQuickMaskView));
    NotificationCenter::defaultCenter().setRecording(false);
}

TEST_F(QuickOrder, AConfirmationClosedUnconfirmedFreesThePanel)
{
    SettingWindow::setShowed_yjjy_kj(true);
    SettingWindow::setQuickDealConfirmValue(true);
    panel->buyAction(2);
    ASSERT_TRUE(panel->busy());
    OrderConfirmWindow::hideConfirmWin();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !panel->busy(); }));
    EXPECT_EQ(count(kBefore), 0);
}

TEST_F(QuickOrder, PressesDuringTheChainPlaceOneOrder)
{
    oneClick();
    peer.api().holdPath(kBefore, true);
    panel->buyAction(2);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return count(kBefore) == 1; }));
    // Presses while the pre-check is out, then while the create request is out.
    panel->buyAction(2);
    panel->buyAction(1);
    peer.api().holdPath(kBefore, false);
    peer.api().holdPath(kCreate, true);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return count(kCreate) == 1; }));
    EXPECT_TRUE(panel->sending());
    panel->buyAction(2);
    peer.api().holdPath(kCreate, false);
    ASSERT_TRUE(peer.api().releaseHeld(1));
    waitIdle();
    TestSupport::spin(50);
    EXPECT_EQ(count(kBefore), 1);
    EXPECT_EQ(count(kCreate), 1);
    EXPECT_FALSE(panel->sending());
}

TEST_F(QuickOrder, APreCheckContentIsShownAsATipAndNothingIsCreated)
{
    oneClick();
    peer.trading().quick.beforeContent = QStringLiteral("<b>Markets are closed</b>");
    panel->buyAction(2);
    waitIdle();
    TestSupport::spin(30);
    EXPECT_EQ(count(kCreate), 0);
    EXPECT_EQ(tipText(), "<b>Markets are closed</b>");
    const LTTipView* tip = LTTipView::sharedInstance();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->msgLable->textFormat(), Qt::PlainText) << "server text is shown as it stands";
    EXPECT_TRUE(NSView_SaveImg::findLoadingView() == nullptr || !NSView_SaveImg::findLoadingView()->isVisible());
}

TEST_F(QuickOrder, Refusal30026OpensTheDemoTipOnlyForDemoOrders)
{
    oneClick();
    peer.trading().quick.createErrorCode = QStringLiteral("30026");
    peer.trading().quick.createErrorMessage = QStringLiteral("insufficient balance");
    struct Case { uint account; bool demoTip; };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        hub().accountMenuType = c.account;
        WindowCenter::clearOpened();
        TrackManager::clearTrackedEvents();
        panel->buyAction(2);
        waitIdle();
        TestSupport::spin(30);
        EXPECT_EQ(TipWindow::getTipWindow() != nullptr, c.demoTip) << c.account;
        EXPECT_EQ(WindowCenter::opened().isEmpty(), c.demoTip) << "a real order goes to the refusal handler";
        EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("19_2_1")));
        TipWindow::shutWindow();
        TestSupport::spin(0);
    }
}

TEST_F(QuickOrder, TheVoucherGoesOnlyWhenTheButtonShowsIt)
{
    oneClick();
    struct Case { const char* name; uint account; bool offered; qint64 payType; bool isJuan; };
    const Case cases[] = {
        {"real, voucher shown", 0, true, 1, true},
        {"real, balance shown", 0, true, 0, false},
        {"real, voucher chosen but no longer offered", 0, false, 1, false},
        {"demo after a voucher choice", 1, true, 1, false},
    };
    for (const Case& c : cases) {
        hub().accountMenuType = 0;
        offerVoucher(true);
        panel->configPayTypeMenuIdx(c.payType, LTAttributedString(QStringLiteral("$5.00")));
        hub().accountMenuType = c.account;
        offerVoucher(c.offered);
        const int before = count(kCreate);
        panel->buyAction(2);
        waitIdle();
        ASSERT_EQ(count(kCreate), before + 1) << c.name;
        const QJsonObject body = lastParams(peer, kCreate);
        EXPECT_EQ(body.contains("isJuan"), c.isJuan) << c.name;
        if (c.isJuan) {
            EXPECT_TRUE(body.value("isJuan").toBool()) << c.name;
        }
        EXPECT_EQ(body.value("simulation").toBool(), c.account == 1) << c.name;
    }
}

TEST_F(QuickOrder, NoStakeNoOrder)
{
    oneClick();
    panel->configMenuIdx(-1, QString());
    panel->buyAction(2);
    TestSupport::spin(50);
    EXPECT_FALSE(panel->busy());
    EXPECT_EQ(count(kBefore), 0);
    hub().selProductMO_Q.reset();
    panel->nfc_ChangeProductMO();
    panel->configMenuIdx(0, QStringLiteral("$10"));
    panel->buyAction(2);
    TestSupport::spin(50);
    EXPECT_EQ(count(kBefore), 0) << "no product, no order";
}

TEST_F(QuickOrder, NothingHappensWhileTheDemoGuideShows)
{
    oneClick();
    hub().simulationTradeMask = true;
    TrackManager::clearTrackedEvents();
    panel->buyAction(2);
    TestSupport::spin(30);
    EXPECT_EQ(count(kBefore), 0);
    EXPECT_FALSE(TrackManager::trackedEvents().contains(QStringLiteral("19_1_2")));
}

TEST_F(QuickOrder, AReplyAfterThePanelIsGoneIsDropped)
{
    oneClick();
    peer.api().holdPath(kCreate, true);
    panel->buyAction(2);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return count(kCreate) == 1; }));
    panel.reset();
    peer.api().holdPath(kCreate, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(100);
    EXPECT_TRUE(NSView_SaveImg::findLoadingView() == nullptr || !NSView_SaveImg::findLoadingView()->isVisible());
}

TEST_F(QuickOrder, TheDemoBuyFailWindowShowsItsTextsAndOpensCustomerService)
{
    auto* w = new QuickDemoBuyFailWindow(QRectF(0, 0, 360, 220));
    QPointer<QuickDemoBuyFailWindow> weak(w);
    w->showAction();
    EXPECT_EQ(w->titleStr(), WQLanguage::ltLocalizedStr("LSK_3_86"));
    EXPECT_EQ(w->msg(), WQLanguage::ltLocalizedStr("LSK_13_38"));
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("19_3_1")));
    TestSupport::saveScreenshot(w, "quick_demo_buy_fail");
    w->hideAction();
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("19_3_2")));
    TestSupport::spin(0);
    if (weak) delete weak.data();
}

struct StopCase { const char* price; const char* calc; const char* step; const char* profit; const char* loss; const char* out; };
class QuickStopPrices : public ::testing::TestWithParam<StopCase> {};

TEST_P(QuickStopPrices, ComeFromTheTextsInDecimal)
{
    const StopCase& c = GetParam();
    ProductMO mo;
    mo.calculatePoint = c.calc;
    mo.pointStep = c.step;
    mo.stopProfitPoint = c.profit;
    mo.stopLossPoint = c.loss;
    EXPECT_EQ(CreateOrderView_Q::stopPrices(mo, c.price), QString::fromLatin1(c.out));
}
INSTANTIATE_TEST_SUITE_P(Panel, QuickStopPrices, ::testing::Values(
    StopCase{"1.2345", "1", "0.0001", "100", "50", "1.2445/1.2295"},
    StopCase{"2034.56", "10", "0.01", "30", "20", "2037.56/2032.56"},
    StopCase{"0.30000", "3", "0.1", "1", "1", "0.60000/0.00000"},
    StopCase{"105", "1", "1", "5", "5", "110/100"},
    StopCase{"", "1", "0.0001", "100", "50", ""},
    StopCase{"n/a", "1", "0.0001", "100", "50", ""}));

} // namespace
