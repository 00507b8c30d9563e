// The guided first order: the stops from the voucher rules, the lots from the voucher, the tour,
// and the order itself against the broker.
#include "support/NetFixture.h"
#include "support/CaseNames.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerTrading.h"

#include "chart/view/LTChartHead.h"
#include "chart/view/LTChartTool.h"
#include "chart/view/LTChartView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/CouponListMo.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/ProductCodeMO.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "newbie/MaskGuide.h"
#include "newbie/NewbieStopView.h"
#include "newbie/NewbieWindow.h"
#include "newbie/TaskMaskView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/StepTextFiled.h"
#include "order/panel/MarketCodeView.h"
#include "net/TrackManager.h"
#include "products/ChooseCodeView1.h"
#include "products/SearchResultView.h"
#include "ui/WQLabel.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Newbie.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/WQTextField.h"

#include <QJsonDocument>
#include <QTest>

#include <memory>

namespace {

const QString kNewbieOrderUser = QStringLiteral("u-newbie-1");
const QString kNewbieOrderToken = QStringLiteral("tok-newbie-1");
const QString kCreate = QStringLiteral("api/trade/positions/regvoucher/create");
// The price is asked before the order is created, and a failed answer here must keep kCreate from
// being called. The tests count the requests on both paths to check this.
const QString kAsk = QStringLiteral("api/trade/ask/price");

// Changes the stored id first and then forgets the cached one. Used where no broker is involved;
// the order tests log in through the fixture.
void newbieOrderLogInAs(const QString& uuid)
{
    NSUserDefaults_LT::lt_setObj(uuid, QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
}

// A price step of 0.00001 with calculatePoint 10 makes one point 0.0001, so 30 points move a price
// by 0.0030. The single lot type carries three point values: 30 for the loss, 50 for the profit,
// and 80 for the profit when the voucher type is 1.
std::shared_ptr<ProductInfoMO> product(const QString& code, const QString& sell, const QString& buy, const QString& specPrice)
{
    return ProductInfoMO::objWithDict(QVariantMap{
        {"code", code}, {"name", code}, {"sell", sell}, {"buy", buy}, {"pointStep", "0.00001"}, {"calculatePoint", 10},
        {"specs", QVariantList{QVariantMap{{"id", "s-" + code}, {"price", specPrice}, {"yk", "1"},
                                           {"noviceVoucherPointSl", "30"}, {"noviceVoucherPointSp", "50"},
                                           {"noviceVoucher4actPointSp", "80"}}}}});
}

// The voucher's amount is what the form later divides by the lot type's price, so it is the
// argument without a default.
std::shared_ptr<CouponListMo> newbieOrderVoucher(const QString& amount, const QString& id = QStringLiteral("nv-100"), qint64 type = 0)
{
    return CouponListMo::objWithDict(QVariantMap{{"amount", amount}, {"voucherId", id}, {"voucherType", type}, {"status", 1}});
}

// The hundreds of a tag choose the side, 1 for loss and 2 for profit; the last digit chooses the
// field: 0 for points, 1 for the price, 2 for the money.
QString fieldText(NewbieStopView& v, int tag) { return v.field(tag)->txf->text(); }

// ---------------------------------------------------------------- stops

TEST(NewbieStops, LossPointsRoundHalfAwayAndProfitPointsStayAsGiven)
{
    struct Case { const char* sl; const char* shown; };
    // A half goes up, so 29.5 becomes 30 while 29.4 becomes 29. Empty text counts as 0 and not as
    // an error.
    for (const Case& c : {Case{"29.5", "30"}, Case{"29.4", "29"}, Case{"", "0"}}) {
        NewbieStopView v(QRectF(0, 0, 216, 126));
        auto pmo = product("EURUSD", "1.23456", "1.23456", "30");
        auto specs = pmo->firstSpecs();
        // The value is changed before the lot type is given to the view, because the fields are
        // filled from it at that moment.
        specs->noviceVoucherPointSl = QLatin1String(c.sl);
        v.setPmo(pmo);
        v.setSpecsmo(specs);
        EXPECT_EQ(fieldText(v, 100), QLatin1String(c.shown)) << c.sl;
        // The value the form reads out must be the rounded one on display, so that what the user
        // sees and what is sent agree.
        EXPECT_EQ(v.stopLoss(), QLatin1String(c.shown)) << c.sl;
    }
}

TEST(NewbieStops, PricesLieOnTheirSideOfTheQuoteAndFlipWithTheDirection)
{
    NewbieStopView v(QRectF(0, 0, 216, 126));
    auto pmo = product("EURUSD", "1.23400", "1.23456", "30");
    v.setPmo(pmo);
    v.setSpecsmo(pmo->firstSpecs());
    v.setIsSell(false);
    // A buy is measured from the buy price: 1.23456 less 30 points is 1.23156 for the loss, and
    // plus 50 points is 1.23956 for the profit.
    EXPECT_EQ(fieldText(v, 101), QStringLiteral("1.23156"));
    EXPECT_EQ(fieldText(v, 201), QStringLiteral("1.23956"));
    v.setIsSell(true);
    // A sell starts from the sell price and swaps the sides: 1.23400 plus 0.0030 gives 1.23700 for
    // the loss, and less 0.0050 gives 1.22900 for the profit.
    EXPECT_EQ(fieldText(v, 101), QStringLiteral("1.23700"));
    EXPECT_EQ(fieldText(v, 201), QStringLiteral("1.22900"));
    EXPECT_EQ(v.stopProfit(), QStringLiteral("50"));
    v.setVoucherType(1);
    // Two lots leave the points alone: the profit is 80 because of the voucher type, not because
    // of the lot count.
    v.setLot(2);
    EXPECT_EQ(v.stopProfit(), QStringLiteral("80"));
}

TEST(NewbieStops, AZeroPointAmountShowsZeroMoney)
{
    NewbieStopView v(QRectF(0, 0, 216, 126));
    auto pmo = product("NOQUOTE", "1.2", "1.3", "30");  // no quote known: a point is worth 0
    v.setPmo(pmo);
    v.setSpecsmo(pmo->firstSpecs());
    // The sign stays in front of a zero amount, so both sides keep their form.
    EXPECT_EQ(fieldText(v, 102), QStringLiteral("-$0"));
    EXPECT_EQ(fieldText(v, 202), QStringLiteral("+$0"));
}

// The fault: in the new trade mode a guided order of 1 lot of a lot type whose pip value is 0.1
// showed "Loss -$300" for 30 points and "+$800" for 80, a hundred times what the form's own
// "Value per pip: 0.1 USD" gives: a lot of the voucher order is the lot type's contract.
struct StopMoneyCase {
    const char* name;
    bool newTradeMode;
    double lot;
    const char* loss;
    const char* profit;
};
// Lets the test library print a failing case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const StopMoneyCase& c) { return os << c.name; }

class NewbieStopMoney : public ::testing::TestWithParam<StopMoneyCase> {};

TEST_P(NewbieStopMoney, IsThePointsTimesThePipValueTheLotRowShows)
{
    const StopMoneyCase& c = GetParam();
    auto symbol = std::make_shared<ProductCodeMO>();
    symbol->code = QStringLiteral("EURUSD");
    // The product has to be in the shared symbol cache for a point to have a worth. This entry and
    // the trade mode flag are shared by all tests, so both are put back at the end.
    LTPublicData::sharedData().codeSysbolCache.insert(symbol->code, symbol);
    LTPublicData::sharedData().isNewTradeMode = c.newTradeMode;
    NewbieStopView v(QRectF(0, 0, 216, 126));
    auto pmo = product("EURUSD", "1.06309", "1.06321", "100");
    auto specs = pmo->firstSpecs();
    specs->yk = QStringLiteral("0.1");
    // Voucher type 1 selects the profit of 80 points. With a pip value of 0.1 and one lot that
    // gives 80 x 0.1 = 8, and the loss gives 30 x 0.1 = 3.
    v.setVoucherType(1);
    v.setPmo(pmo);
    v.setSpecsmo(specs);
    // Set last, when points and pip value are known, so the money must be worked out again on a
    // change of lots: two lots double it to 6 and 16.
    v.setLot(c.lot);
    EXPECT_EQ(fieldText(v, 102), QLatin1String(c.loss));
    EXPECT_EQ(fieldText(v, 202), QLatin1String(c.profit));
    LTPublicData::sharedData().isNewTradeMode = false;
    LTPublicData::sharedData().codeSysbolCache.remove(symbol->code);
}

// The old mode is listed with the same result as the new one, which fixes the rule that the trade
// mode does not change the money.
INSTANTIATE_TEST_SUITE_P(TradeModes, NewbieStopMoney, ::testing::Values(
    StopMoneyCase{"NewModeOneLot", true, 1, "-$3", "+$8"},
    StopMoneyCase{"NewModeTwoLots", true, 2, "-$6", "+$16"},
    StopMoneyCase{"OldModeOneLot", false, 1, "-$3", "+$8"}), TestSupport::CaseByName());

// ---------------------------------------------------------------- lots and the form

TEST(NewbieLots, TheVoucherSizesTheLotsOrNoneAtAll)
{
    struct Case { const char* amount; const char* price; qint64 lots; };
    // The lots are amount divided by price, rounded with halves going up: 100/40 is 2.5 and gives
    // 3, 45/30 is 1.5 and gives 2, 44.9/30 stays below the half and gives 1. The result stops at
    // 200, and a price of zero, empty text or text that is no number gives 0 instead of a
    // division.
    const Case cases[] = {{"100", "30", 3}, {"100", "40", 3}, {"100", "0", 0}, {"100", "", 0}, {"10", "30", 0},
                          {"0", "30", 0},   {"100", "x", 0},  {"100000", "1", 200}, {"45", "30", 2}, {"44.9", "30", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(NewbieWindow::lotsForVoucher(Decimal::fromString(QLatin1String(c.amount)), QLatin1String(c.price)), c.lots)
            << c.amount << " / " << c.price;
}

TEST(NewbieForm, WithoutKnownCodesItAsksForAUDUSD)
{
    newbieOrderLogInAs(QStringLiteral("1001"));
    NewbieWindow win;
    // The voucher is set with no product chosen beforehand, so the form has to settle on a code by
    // itself.
    win.setMo(newbieOrderVoucher("100"));
    EXPECT_EQ(win.code(), QStringLiteral("AUDUSD"));
}

TEST(NewbieForm, ALotTypeWithoutPriceDisablesConfirm)
{
    newbieOrderLogInAs(QStringLiteral("1001"));
    for (const char* price : {"0", "", "30"}) {
        NewbieWindow win;
        win.setMo(newbieOrderVoucher(QStringLiteral("100")));
        // The lots need both the voucher's amount and the product's price. Here the price arrives
        // last, so setting the product has to size the lots anew.
        win.setPmo(product("EURUSD", "1.1", "1.2", QLatin1String(price)));
        const bool sized = QLatin1String(price) == QLatin1String("30");
        // Only the price of 30 gives a size, 100/30 rounded to 3. With 0 lots the button must be
        // off, or an empty order could be confirmed.
        EXPECT_EQ(win.lot(), sized ? 3 : 0) << price;
        EXPECT_EQ(win.confirmView()->isEnable(), sized) << price;
    }
}

// ---------------------------------------------------------------- the tour

TEST(NewbieTour, StepsFollowEachOtherAndNeverStartAgainAfterStepFour)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    newbieOrderLogInAs(QStringLiteral("1001"));
    {
        // Lives in its own block so that the window is gone before the second one is opened; what
        // is remembered between them must then come from storage.
        NewbieWindow win;
        win.setPmo(product("EURUSD", "1.1", "1.2", "30"));
        win.showAction();
        ASSERT_TRUE(win.curMask());
        EXPECT_EQ(win.curMask()->typ, 1u);
        EXPECT_TRUE(win.curMask()->showing());
        win.curMask()->btn()->sendAction();
        ASSERT_TRUE(win.curMask());
        EXPECT_EQ(win.curMask()->typ, 2u);
        TestSupport::saveScreenshot(&win, QStringLiteral("newbie_window_step_2"));
        win.curMask()->btn()->sendAction();
        // Step 2 leads to two masks at once: step 3 is the current one and step 4 is kept apart as
        // the last.
        ASSERT_TRUE(win.curMask() && win.lastMask());
        EXPECT_EQ(win.curMask()->typ, 3u);
        EXPECT_EQ(win.lastMask()->typ, 4u);
        EXPECT_TRUE(win.curMask()->showing());
        EXPECT_TRUE(win.lastMask()->showing());
        TestSupport::saveScreenshot(&win, QStringLiteral("newbie_window_steps_3_4"));
        // Dismissing step 4 is what ends the tour for good, even though step 3 was not dismissed
        // by its own button.
        win.lastMask()->btn()->sendAction();
        win.hideAction();
    }
    NewbieWindow again;
    again.showAction();
    EXPECT_FALSE(again.curMask());
    again.hideAction();
}

TEST(NewbieTour, HidingDuringStepOneOpensNoNextStep)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    newbieOrderLogInAs(QStringLiteral("1001"));
    NewbieWindow win;
    win.showAction();
    ASSERT_TRUE(win.curMask());
    TestSupport::saveScreenshot(&win, QStringLiteral("newbie_window_step_1"));
    win.hideAction();
    // The mask may be gone or merely hidden after the window closes, so null is accepted as well.
    // The next line excludes a step 2 that was started by the closing itself.
    EXPECT_FALSE(win.curMask() && win.curMask()->showing());
    EXPECT_FALSE(win.curMask() && win.curMask()->typ == 2);
    EXPECT_TRUE(MaskGuide::notShow(4));
    // The hidden window's chart follows no quotes or notifications any more.
    ASSERT_TRUE(win.stockView());
    EXPECT_TRUE(win.stockView()->isCleared());
    // Nothing is checked after this post: a theme change goes out while the window is hidden and
    // its chart cleared, and the test only has to get through it.
    NotificationCenter::defaultCenter().post(NFCK_ThemeChage);
}

// ---------------------------------------------------------------- against the broker

class NewbieOrder : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kNewbieOrderUser, kNewbieOrderToken);
        logIn(kNewbieOrderUser, kNewbieOrderToken);
        account = peer.trading().accountOf(kNewbieOrderUser);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // account without checking it again.
        ASSERT_NE(account, nullptr);
        // Step 4 was dismissed before: no tour over the form.
        NSUserDefaults_LT::lt_setObj(true, MaskGuide::keyWithType(4));
        win = std::make_unique<NewbieWindow>();
        // Chosen before the voucher is set, because a form that has a voucher but no product falls
        // back to AUDUSD.
        win->chooseProduct(QStringLiteral("EURUSD"));
        win->setMo(newbieOrderVoucher("50", QStringLiteral("R-1")));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return win->pmo() != nullptr; }, 15000));
        // The tests rely on an order of one lot, so a change to the peer's price that sizes it
        // otherwise stops here rather than in a later check.
        ASSERT_EQ(win->lot(), 1);
        win->showAction();
    }
    void TearDown() override
    {
        // The window goes first, while the session and the peer it talks to still exist.
        win.reset();
        NetTest::TearDown();
    }
    // Belongs to the peer and is only looked at here; it is valid as long as the fixture's peer.
    PeerTrading::Account* account = nullptr;
    std::unique_ptr<NewbieWindow> win;
};

TEST_F(NewbieOrder, ADoublePressPlacesOneExactOrderAndReloadsInOrder)
{
    auto& nc = NotificationCenter::defaultCenter();
    nc.setRecording(true);
    win->setIsSell(false);
    // Read before confirming, while the form still certainly has its product.
    const QString productId = win->pmo()->firstSpecs()->ID;
    win->confirm();
    // Pressed again with no event loop run in between, so the first press is still unanswered. The
    // second must be turned away by the submitting state, which leaves one price request and one
    // order.
    win->confirm();
    EXPECT_TRUE(win->submitting());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !win->submitting(); }, 15000));
    EXPECT_EQ(peer.api().requestsTo(kAsk).size(), 1);
    ASSERT_EQ(peer.api().requestsTo(kCreate).size(), 1);
    const QJsonObject body = lastParams(peer, kCreate);
    const QStringList keys{"orderNumber", "productId", "type", "stopProfit", "stopLoss", "deferred", "price",
                           "requestTime", "isJuan", "voucherIds", "voucherType"};
    for (const QString& k : keys) EXPECT_TRUE(body.contains(k)) << k.toStdString();
    // isDouble() is true for JSON numbers only, so this and the similar checks fail if a value is
    // sent as text. toInt() would hide the difference, as it gives 0 for a string.
    EXPECT_TRUE(body.value("orderNumber").isDouble());
    EXPECT_EQ(body.value("orderNumber").toInt(), 1);
    EXPECT_EQ(body.value("type").toInt(), 2);
    EXPECT_TRUE(body.value("deferred").isDouble());
    EXPECT_EQ(body.value("isJuan").toInt(), 1);
    EXPECT_TRUE(body.value("voucherType").isDouble());
    EXPECT_EQ(body.value("voucherIds").toString(), QStringLiteral("R-1"));
    EXPECT_EQ(body.value("productId").toString(), productId);
    // The stops travel as points in text form, the 30 and 50 of the form, and not as the prices it
    // shows beside them.
    EXPECT_EQ(body.value("stopLoss").toString(), QStringLiteral("30"));
    EXPECT_EQ(body.value("stopProfit").toString(), QStringLiteral("50"));
    EXPECT_FALSE(body.value("requestTime").toString().isEmpty());
    const QJsonObject ask = lastParams(peer, kAsk);
    // A buy is sent as 2 in both requests, under buyType when asking the price and under type when
    // creating the order.
    EXPECT_EQ(ask.value("buyType").toInt(), 2);
    EXPECT_EQ(ask.value("tradeType").toInt(), 2);
    QStringList order;
    // Other notices may lie between them, so only these two are kept. The positions must be
    // reloaded before the new-user panels, once each.
    for (const Notification& n : nc.recorded())
        if (n.name == NFCK_ReloadHoldList || n.name == NFCK_ReloadNewbie) order << n.name;
    EXPECT_EQ(order, (QStringList{NFCK_ReloadHoldList, NFCK_ReloadNewbie}));
    EXPECT_EQ(account->positions.size(), 1);
    EXPECT_FALSE(win->isVisible());
}

TEST_F(NewbieOrder, AnAskPriceFailureShowsTheErrorAndKeepsTheForm)
{
    // Replaces the price route with one that always refuses, so the order stops at its first
    // stage.
    peer.api().route(kAsk, [](const ApiCall&) { return ApiReply::error(QStringLiteral("30002"), QStringLiteral("price moved")); });
    WindowCenter::clearOpened();
    win->confirm();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !win->submitting(); }, 15000));
    EXPECT_TRUE(WindowCenter::openedNames().contains(QStringLiteral("ErrorReqWindow")));
    EXPECT_EQ(peer.api().requestsTo(kCreate).size(), 0);
    EXPECT_TRUE(win->isVisible());
    // The form keeps its lots and its button is on again, so the user can try once more without
    // filling anything in.
    EXPECT_EQ(win->lot(), 1);
    EXPECT_TRUE(win->confirmView()->isEnable());
    EXPECT_TRUE(account->positions.isEmpty());
}

TEST_F(NewbieOrder, AVoucherThatIsNotTheUsersIsRefused)
{
    // The form does not judge the voucher's owner: the order is sent and the broker refuses it.
    // That is why one create request is expected and yet no position, with the form still open.
    win->setMo(newbieOrderVoucher("50", QStringLiteral("nv-other")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return win->lot() == 1; }, 15000));
    win->confirm();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !win->submitting(); }, 15000));
    EXPECT_EQ(peer.api().requestsTo(kCreate).size(), 1);
    EXPECT_TRUE(account->positions.isEmpty());
    EXPECT_TRUE(win->isVisible());
}

TEST_F(NewbieOrder, TheProductRowChoosesFromEveryProduct)
{
    // isVisibleTo() asks whether the label would show inside its window, which does not depend on
    // the window being on screen.
    EXPECT_TRUE(win->buyTypeTipLab()->isVisibleTo(win.get()));
    EXPECT_EQ(win->buyTypeTipLab()->text(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_41")));
    EXPECT_EQ(win->codeView()->code(), "EURUSD");
    TrackManager::clearTrackedEvents();
    QTest::mouseClick(win->codeView(), Qt::LeftButton, {}, QPoint(20, 12));
    ASSERT_TRUE(win->codeView()->chooserShown());
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("8_2_1")));
    SearchResultView* list = win->codeView()->chooseCodeView()->searchResultView();
    // A reference to the shared list, so the wait below sees the symbols as they arrive.
    const auto& symbols = LTPublicData::sharedData().codeSortSysbols;
    // The list must not be empty, because zero rows would equal zero symbols and end the wait
    // before anything has loaded.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !symbols.isEmpty() && list->rowCount() == symbols.size(); }))
        << "every product is offered, not a first few";
    TestSupport::saveScreenshot(win.get(), QStringLiteral("newbie_order_chooser"));
    const QString last = symbols.last()->code;
    // Were the last product the one already chosen, the wait after the tap would succeed without
    // any change, so this is ruled out first.
    ASSERT_NE(last, "EURUSD");
    // The last row is picked because a list cut to its first few entries would not contain this
    // product.
    list->tapCellWithRow(list->rowCount() - 1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return win->pmo() && win->pmo()->code == last; }, 15000)) << last.toStdString();
    EXPECT_EQ(win->codeView()->code(), last);
    EXPECT_FALSE(win->codeView()->chooserShown());
}

TEST_F(NewbieOrder, WindowScreenshotsInBothThemes)
{
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        TestSupport::spin(50);
        // The returned text is checked for being empty, so a picture that was not saved makes the
        // test fail.
        EXPECT_FALSE(TestSupport::saveScreenshot(win.get(), day ? QStringLiteral("newbie_window_day")
                                                                : QStringLiteral("newbie_window_night"))
                         .isEmpty());
    }
}

} // namespace

// A sub pane's close button on the new-user window's chart closes that pane, as on the main chart.
TEST(NewbieTour, ASubPanesCloseButtonClosesThePane)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    newbieOrderLogInAs(QStringLiteral("1001"));
    const QString countKey = QStringLiteral("UDK_SelectChart_Number_Newbie");
    // The number of sub panes is stored per user setting and changed by this test, so the old
    // value is kept to be put back.
    const QVariant countWas = NSUserDefaults_LT::lt_objFoKey(countKey);
    NewbieWindow win;
    win.showAction();
    LTChartView* chart = win.stockView();
    ASSERT_TRUE(chart && chart->chartHead());
    chart->chartHead()->changeChartNumType(2);
    ASSERT_EQ(chart->chartNum, 2);
    chart->viceTool2()->closeAction();
    // Closing the second pane has to lower the count in the chart and in its head together; if
    // only one followed, the head would offer a state the chart is not in.
    EXPECT_EQ(chart->chartNum, 1);
    EXPECT_EQ(chart->chartHead()->chartNum(), 1);
    EXPECT_FALSE(chart->viceTool2()->isVisibleTo(chart));
    // The first pane can be closed as well, which leaves the chart with no sub panes.
    chart->viceTool()->closeAction();
    EXPECT_EQ(chart->chartNum, 0);
    win.hideAction();
    // If nothing was stored before, the key is removed instead of being written, so the default
    // applies again to whatever runs next.
    if (countWas.isValid()) NSUserDefaults_LT::lt_setObj(countWas, countKey);
    else NSUserDefaults_LT::lt_removeObjFoKey(countKey);
}
