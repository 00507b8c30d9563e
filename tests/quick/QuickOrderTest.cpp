// The quick order panel's road against the simulated broker: the one-click notice, the
// confirmation, the pre-check and the create request, one order per press, the refusals and the
// voucher flag on the wire.
#include "foundation/Shorthands.h"
#include "support/CaseNames.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"
#include "support/TextFit.h"

#include "ApiServer.h"
#include "PeerTrading.h"

#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/ProductMO.h"
#include "ui/WQLabel.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "platform/Clock.h"
#include "model/QuoteObserver.h"
#include "model/QuotationMO.h"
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
#include "support/ShownTexts.h"
#include "ui/BaseWindow.h"
#include "ui/LTPushButton.h"
#include "ui/LTTipView.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/TipWindow.h"
#include "net/TrackManager.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include <memory>

namespace {

const QString kQuickOrderUser = QStringLiteral("u-quick-order");
const QString kQuickOrderToken = QStringLiteral("tok-quick-order");
// An order takes two requests: kBefore asks whether it may be placed, and kCreate places it.
// Counting them separately shows how far a press got.
const QString kBefore = QStringLiteral("api/option/create/order/before");
const QString kCreate = QStringLiteral("api/option/order/create");

// Puts a panel with a chosen product and a stake of 10 into a plain root widget. A press on the
// panel then goes through the notice or the confirmation, the pre-check and the create request,
// depending on the settings each test makes.
class QuickOrder : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        hub().resetForTests();
        peer.trading().addUser(kQuickOrderUser, kQuickOrderToken);
        logIn(kQuickOrderUser, kQuickOrderToken);
        root = std::make_unique<QWidget>();
        root->resize(1000, 700);
        // Windows and tips are attached to these shared pointers. They don't own the widget, so
        // TearDown sets them to null before it is destroyed.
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
        // The panel takes the product from the hub only when told, so this must follow the
        // assignment, here and wherever a test changes the product.
        panel->nfc_ChangeProductMO();
        panel->configMenuIdx(0, QStringLiteral("$10"));
        // Forgets the windows opened so far, so that a test finds only its own in the record.
        WindowCenter::clearOpened();
    }
    void TearDown() override
    {
        OrderConfirmWindow::hideConfirmWin();
        SettingConfirmView::shutWindow();
        TipWindow::shutWindow();
        // The panel is a child of root, and a Qt parent deletes its children. It must go first, or
        // root would delete it and the smart pointer would delete it again.
        panel.reset();
        NSView_SaveImg::lt_hideLoadingView();
        LTPublicData::sharedData().rootView = nullptr;
        LTPublicData::sharedData().keyWindow = nullptr;
        root.reset();
        // The broker's settings are put back, so no test inherits another's refusal.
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
        // Both settings are needed: without the first a press only shows the notice, and without
        // the second it asks for a confirmation.
        SettingWindow::setShowed_yjjy_kj(true);
        SettingWindow::setYjjy_kj(true);
    }
    // An order is over once the panel is no longer busy, whether it was placed or refused. A
    // timeout ends only this helper, not the test.
    void waitIdle() { ASSERT_TRUE(TestSupport::waitUntil([&] { return !panel->busy(); })); }
    QString tipText() const { return TestSupport::tipText(); }
    // With false the credit still exists but is not offered, which differs from having no credit
    // at all.
    void offerVoucher(bool on)
    {
        hub().creditConfigMo = QuickCreditMO::objWithDict(QVariantMap{{"creditAmt", "5"}, {"creditShowStatus", on}});
    }

    std::unique_ptr<QWidget> root;
    std::unique_ptr<CreateOrderView_Q> panel;
};

TEST_F(QuickOrder, PayTypeTextIsWholeInItsBoxInEveryLanguage)
{
    hub().accountMenuType = 1;
    hub().simulation_balance = QStringLiteral("99950.00");
    for (const QString& code : TextFit::languages()) {
        WQLanguage::setLanguage(code);
        // The language change alone is not enough for the test: the entry is chosen again so that
        // the button's text is built in the new language.
        panel->changeLanguage();
        panel->configPayTypeMenuIdx(0, {});
        EXPECT_TRUE(panel->payTypeText().contains(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_13_3")))) << code.toStdString();
        // The shown text equals the full one only if nothing was shortened to fit.
        EXPECT_EQ(panel->payTypeShown(), panel->payTypeText()) << code.toStdString();
        // A long translation may widen the pay-type button, but it must not run under the buy
        // button or push the sell button out of the panel.
        EXPECT_GE(panel->buyBtnRect().left(), panel->payTypeBtnRect().right()) << code.toStdString();
        EXPECT_GE(panel->width(), panel->sellBtnRect().right()) << code.toStdString();
        TestSupport::saveScreenshot(panel.get(), QStringLiteral("quick_pay_type_%1").arg(code));
    }
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

TEST_F(QuickOrder, TheFirstPressOnlyShowsTheNoticeAndTheNextOneOrders)
{
    panel->buyAction(2);
    SettingConfirmView* sheet = SettingConfirmView::getTipWindow();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(panel->busy());
    // Confirming the notice changes the setting but does not carry out the press that opened it,
    // so no request may follow.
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
    // The type is checked on its own because toBool also gives false for a value that is no
    // boolean, such as the text "0".
    EXPECT_TRUE(body.value("simulation").isBool());
    EXPECT_FALSE(body.value("simulation").toBool());
    EXPECT_EQ(body.value("amount").toString(), "10");
    // Without a voucher the key is left out altogether, not sent as false.
    EXPECT_FALSE(body.contains("isJuan"));
}

TEST_F(QuickOrder, ANoticeClosedWithoutAnAnswerLeavesTheNextOrderToBeConfirmed)
{
    panel->buyAction(1);
    ASSERT_NE(SettingConfirmView::getTipWindow(), nullptr);
    SettingConfirmView::shutWindow();
    // The notice counts as shown even when it was closed without an answer, but one-click stays
    // off. The second press therefore skips the notice and opens the confirmation.
    panel->buyAction(1);
    ASSERT_TRUE(OrderConfirmWindow::confirmWinIsShowing()) << "the order asks first instead of leaving unconfirmed";
    EXPECT_EQ(count(kBefore), 0);
}

TEST_F(QuickOrder, TheConfirmationSendsOnConfirmAndClosesOnTheReply)
{
    // The notice is marked as shown and the confirmation switched on, so the press leads straight
    // to the confirmation window.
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
    // The panel is already busy while the window asks, so this press in the other direction is
    // ignored; the order sent below still has type 1.
    panel->buyAction(2);
    TestSupport::spin(50);
    EXPECT_EQ(count(kBefore), 0) << "nothing leaves before the user confirms";

    w->confirmAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return count(kCreate) == 1 && !panel->busy(); }));
    EXPECT_FALSE(OrderConfirmWindow::confirmWinIsShowing());
    EXPECT_EQ(lastParams(peer, kCreate).value("type").toInt(), 1);
    const QStringList names = NotificationCenter::defaultCenter().recordedNames();
    const qsizetype holds = names.indexOf(NFCK_ReloadHoldList_Q), account = names.indexOf(NFCK_ReloadAccountInfo);
    // indexOf gives -1 for an absent name. The account post needs no check of its own: at -1 it
    // would fail the next line, since the holds position is at least 0.
    ASSERT_GE(holds, 0);
    EXPECT_LT(holds, account);
    EXPECT_TRUE(names.mid(account).contains(NFCK_ShowQuickMaskView));
    // The notification centre is shared and TearDown leaves the recording alone, so the test
    // switches it off itself.
    NotificationCenter::defaultCenter().setRecording(false);
}

TEST_F(QuickOrder, AConfirmationClosedUnconfirmedFreesThePanel)
{
    SettingWindow::setShowed_yjjy_kj(true);
    SettingWindow::setQuickDealConfirmValue(true);
    panel->buyAction(2);
    ASSERT_TRUE(panel->busy());
    // Closing the window without confirming must release the panel, otherwise it would ignore all
    // later presses.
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
    // Set before the pre-check is released, or the create reply could come back before the presses
    // below are made.
    peer.api().holdPath(kCreate, true);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return count(kCreate) == 1; }));
    EXPECT_TRUE(panel->sending());
    panel->buyAction(2);
    peer.api().holdPath(kCreate, false);
    // Held replies are numbered across paths: the pre-check was 0, so the create request is 1.
    ASSERT_TRUE(peer.api().releaseHeld(1));
    waitIdle();
    // A press that had only been delayed would send its request now, before the counts are taken.
    TestSupport::spin(50);
    EXPECT_EQ(count(kBefore), 1);
    EXPECT_EQ(count(kCreate), 1);
    EXPECT_FALSE(panel->sending());
}

TEST_F(QuickOrder, APreCheckContentIsShownAsATipAndNothingIsCreated)
{
    oneClick();
    // The pre-check itself succeeds here; content in its reply is enough to stop the order.
    peer.trading().quick.beforeContent = QStringLiteral("<b>Markets are closed</b>");
    panel->buyAction(2);
    waitIdle();
    TestSupport::spin(30);
    EXPECT_EQ(count(kCreate), 0);
    EXPECT_EQ(tipText(), "<b>Markets are closed</b>");
    const LTTipView* tip = LTTipView::sharedInstance();
    ASSERT_NE(tip, nullptr);
    // As plain text the tags are visible characters and markup from the server is not carried out.
    EXPECT_EQ(tip->msgLable->textFormat(), Qt::PlainText) << "server text is shown as it stands";
    EXPECT_TRUE(NSView_SaveImg::findLoadingView() == nullptr || !NSView_SaveImg::findLoadingView()->isVisible());
}

TEST_F(QuickOrder, Refusal30026OpensTheDemoTipOnlyForDemoOrders)
{
    oneClick();
    peer.trading().quick.createErrorCode = QStringLiteral("30026");
    peer.trading().quick.createErrorMessage = QStringLiteral("insufficient balance");
    struct Case { uint account; bool demoTip; };
    // The same refusal takes two ways: for account 1 the demo tip opens and no window is recorded,
    // for account 0 it is the other way round. The event is tracked in both.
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
        // Closed before the next pass, where a tip still open would look like one raised for the
        // real order.
        TipWindow::shutWindow();
        TestSupport::spin(0);
    }
}

TEST_F(QuickOrder, TheVoucherGoesOnlyWhenTheButtonShowsIt)
{
    oneClick();
    struct Case { const char* name; uint account; bool offered; qint64 payType; bool isJuan; };
    // The choice alone does not decide. In the third case pay type 1 is still chosen, but the
    // voucher is no longer offered, so the order goes out without isJuan.
    const Case cases[] = {
        {"real, voucher shown", 0, true, 1, true},
        {"real, balance shown", 0, true, 0, false},
        {"real, voucher chosen but no longer offered", 0, false, 1, false},
        {"demo after a voucher choice", 1, true, 1, false},
    };
    for (const Case& c : cases) {
        // The choice is always made on the real account with the voucher offered; the case's own
        // state comes after it. That leaves the outdated choices the last two cases are about.
        hub().accountMenuType = 0;
        offerVoucher(true);
        panel->configPayTypeMenuIdx(c.payType, LTAttributedString(QStringLiteral("$5.00")));
        hub().accountMenuType = c.account;
        offerVoucher(c.offered);
        const int before = count(kCreate);
        // Each pass adds one order, so the count is compared with the one taken just before and
        // not with a fixed number.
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

// A press without a stake above zero or without a product is not dropped without a word: the
// pre-check and the create request go out and the server's refusal is shown.
TEST_F(QuickOrder, APressWithoutAStakeOrAProductShowsTheServersRefusal)
{
    oneClick();
    struct Case {
        const char* name;
        qint64 amountIdx;
        const char* amount;
        bool product;
        const char* refusal;
    };
    // The case without a product has to stay last, because nothing in the loop puts the product
    // back.
    const Case cases[] = {{"no stake", -1, "", true, "amount must be positive"},
                          {"a stake of 0", 0, "$0", true, "amount must be positive"},
                          {"no product", 0, "$10", false, "unknown product"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.product) {
            hub().selProductMO_Q.reset();
            panel->nfc_ChangeProductMO();
        }
        panel->configMenuIdx(c.amountIdx, QString::fromLatin1(c.amount));
        const int before = count(kBefore), created = count(kCreate);
        WindowCenter::clearOpened();
        panel->buyAction(2);
        waitIdle();
        EXPECT_EQ(count(kBefore), before + 1);
        ASSERT_EQ(count(kCreate), created + 1);
        // The stake travels without its currency sign: "$10" becomes "10", "$0" becomes "0", and
        // no stake goes out as an empty text.
        EXPECT_EQ(lastParams(peer, kCreate).value("amount").toString(), QString::fromLatin1(c.amount).remove(u'$'));
        // What the trader sees: the server's reason in an open window.
        TestSupport::spin(30);
        QStringList shown;
        // Takes both the texts the widgets hold and those they draw, since the reason may be found
        // in either.
        for (const auto& w : ShownTexts::ofOpenWindows()) shown << w.held << w.drawn;
        EXPECT_TRUE(shown.join(u'|').contains(QLatin1String(c.refusal))) << shown.join(u'|').toStdString();
        EXPECT_TRUE(WindowCenter::openedNames().contains(QStringLiteral("ErrorReqWindow")));
        EXPECT_FALSE(panel->busy());
        // Windows left open would still show this refusal in the next case and let its check pass
        // by mistake.
        for (const auto& w : LTPublicData::sharedData().winArr)
            if (w && w->isVisible()) w->hideAction();
        TestSupport::spin(0);
    }
}

// The panel's tips are the app's mouse tip: the price tip of a direction button follows the quotes
// and goes by itself after ten seconds; an info icon turns to its hover picture and explains its row;
// a row caption shows its own text; under the demo guide only the icon's picture changes.
TEST_F(QuickOrder, TheTipsAreTheMouseTipAndFollowThePrice)
{
    // The tip's ten seconds pass by advancing this clock, without real waiting. It is switched on
    // before the first tip, so that the tip's timing follows it from the start.
    Clock::useManualClock();
    // Sends the move straight to the panel, so the test does not depend on where the real pointer
    // is.
    auto move = [&](const QPointF& at) {
        QMouseEvent e(QEvent::MouseMove, at, panel->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel.get(), &e);
    };
    // A label that does not exist and one that is hidden both count as no tip.
    auto tip = []() -> QString {
        WQLabel* lab = NSView_SaveImg::getCurMouseLab();
        return lab && !lab->isHidden() ? lab->text() : QString();
    };
    auto price = [](const char* sell) { return WQLanguage::localizedStr(QStringLiteral("LSK_13_10"), {QString::fromLatin1(sell)}); };
    // A point on no button, icon or caption. Moving here ends a hover, so that the next move
    // enters its target anew.
    const QPointF nowhere(3, 3);

    move(panel->buyBtnRect().center());
    EXPECT_EQ(tip(), price("1.08512"));
    auto q = std::make_shared<QuotationMO>();
    q->code = QStringLiteral("EURUSD");
    q->excode = QStringLiteral("QORVEX");
    q->sell = QStringLiteral("1.08600");
    // The quote names the product by code and excode. It is delivered at once, so the tip can be
    // checked on the next line.
    QuoteObserver::dispatch(q);
    EXPECT_EQ(tip(), price("1.08600")) << "the shown tip follows the quote";
    // 9900 and then 200 milliseconds lie on both sides of the ten-second limit, which shows that
    // the tip neither goes early nor stays.
    Clock::advance(9900);
    EXPECT_FALSE(tip().isEmpty());
    Clock::advance(200);
    EXPECT_TRUE(tip().isEmpty()) << "gone after ten seconds";
    move(nowhere);
    move(panel->sellBtnRect().center());
    // Both direction buttons show the sell price, and the newest one. A tip that went by itself
    // comes back on the next hover.
    EXPECT_EQ(tip(), price("1.08600"));
    move(nowhere);
    EXPECT_TRUE(tip().isEmpty()) << "gone as the pointer leaves";

    panel->setShowBtm(true);
    // Taken with the pointer off all rows; the icons are compared with this picture below.
    const QImage before = panel->grab().toImage();
    TrackManager::clearTrackedEvents();
    struct Row { int row; QString text; bool event; };
    const Row rows[] = {{0, lsk("LSK_13_11"), true}, {1, lsk("LSK_3_235"), false}, {2, lsk("LSK_3_251"), false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        const QRect icon = panel->descRect(r.row).toRect();
        move(panel->descRect(r.row).center());
        EXPECT_EQ(tip(), r.text);
        const QImage hovered = panel->grab().toImage();
        EXPECT_NE(hovered.copy(icon), before.copy(icon)) << "the icon shows its hover picture";
        move(panel->captionRect(r.row).center());
        // A caption that is not laid out has an empty rectangle and must give no tip.
        EXPECT_EQ(tip(), panel->captionRect(r.row).isEmpty() ? QString() : lsk(r.row == 0 ? "LSK_13_23" : r.row == 1 ? "LSK_3_233" : "LSK_3_250"));
        EXPECT_EQ(panel->grab().toImage().copy(icon), before.copy(icon)) << "back to its own picture";
        move(nowhere);
    }
    // Over all three rows the event is recorded once, not once per icon.
    EXPECT_EQ(TrackManager::trackedEvents().count(QStringLiteral("19_1_5")), 1);
    TestSupport::saveScreenshot(panel.get(), QStringLiteral("quick_order_panel_expanded"));

    hub().simulationTradeMask = true;
    move(panel->buyBtnRect().center());
    EXPECT_TRUE(tip().isEmpty()) << "no price tip under the demo guide";
    move(panel->descRect(0).center());
    EXPECT_TRUE(tip().isEmpty()) << "no explanation under the demo guide";
    // The picture still changes although the explanation is held back, so the hover itself goes on
    // working under the guide.
    EXPECT_NE(panel->grab().toImage().copy(panel->descRect(0).toRect()), before.copy(panel->descRect(0).toRect()));
    move(nowhere);
    hub().simulationTradeMask = false;
    Clock::useSystemClock();
}

TEST_F(QuickOrder, NothingHappensWhileTheDemoGuideShows)
{
    oneClick();
    hub().simulationTradeMask = true;
    TrackManager::clearTrackedEvents();
    panel->buyAction(2);
    TestSupport::spin(30);
    EXPECT_EQ(count(kBefore), 0);
    // The press is turned away so early that not even its event is recorded.
    EXPECT_FALSE(TrackManager::trackedEvents().contains(QStringLiteral("19_1_2")));
}

TEST_F(QuickOrder, AReplyAfterThePanelIsGoneIsDropped)
{
    oneClick();
    peer.api().holdPath(kCreate, true);
    panel->buyAction(2);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return count(kCreate) == 1; }));
    // The panel is destroyed while its create request is out. The reply must neither touch it nor
    // leave the loading view standing.
    panel.reset();
    peer.api().holdPath(kCreate, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(100);
    EXPECT_TRUE(NSView_SaveImg::findLoadingView() == nullptr || !NSView_SaveImg::findLoadingView()->isVisible());
}

TEST_F(QuickOrder, TheDemoBuyFailWindowShowsItsTextsAndOpensCustomerService)
{
    auto* w = new QuickDemoBuyFailWindow(QRectF(0, 0, 360, 220));
    // The window may delete itself after hiding. QPointer turns null in that case, so the last
    // line deletes the window only if it still exists.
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
    // The distance is points x calculatePoint x pointStep: 100 x 1 x 0.0001 = 0.01 lifts 1.2345 to
    // 1.2445, and 50 points lower it to 1.2295. The result keeps as many decimals as the price
    // text has.
    EXPECT_EQ(CreateOrderView_Q::stopPrices(mo, c.price), QString::fromLatin1(c.out));
}
// The case at 0.30000 needs decimal arithmetic: as binary doubles 3 x 0.1 is slightly more than
// 0.3, so the lower price would fall just below zero. An empty or unreadable price gives an empty
// text and not a price of zero.
INSTANTIATE_TEST_SUITE_P(Panel, QuickStopPrices, ::testing::Values(
    StopCase{"1.2345", "1", "0.0001", "100", "50", "1.2445/1.2295"},
    StopCase{"2034.56", "10", "0.01", "30", "20", "2037.56/2032.56"},
    StopCase{"0.30000", "3", "0.1", "1", "1", "0.60000/0.00000"},
    StopCase{"105", "1", "1", "5", "5", "110/100"},
    StopCase{"", "1", "0.0001", "100", "50", ""},
    StopCase{"n/a", "1", "0.0001", "100", "50", ""}), TestSupport::CaseByFields());

} // namespace
