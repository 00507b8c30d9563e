// The copy-order windows of both trade modes against the simulated broker: the published order's
// product, side, stops and lot; the figures; one copy per press with the copy parameters; the
// success steps and their order; refusals; stale product replies; the copy link; how they look.
#include "support/CaseNames.h"
#include "support/Hub.h"
#include "support/NetFixture.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"

#include "ApiReply.h"
#include "ApiServer.h"
#include "PeerMarket.h"
#include "PeerTrading.h"

#include "chart/view/LTChartHead.h"
#include "chart/view/LTChartTool.h"
#include "chart/view/LTChartView.h"
#include "foundation/NSUserDefaults_LT.h"
#include "copy/CopyOrderWindow.h"
#include "copy/CopyOrderWindow2.h"
#include "copy/OrderCopySuccessWindow.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/CopyMo.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "order/components/LotLevelView.h"
#include "order/components/MarketBuyTypeView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketTypeLotView.h"
#include "order/panel/MarketOrderNewView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Copy.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "order/components/ChooseLotTypeView.h"
#include "products/ChooseCodeView1.h"
#include "ui/BaseWindow.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QApplication>
#include <QJsonArray>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <algorithm>

namespace {

const QString kCopyOrderWindowUser = QStringLiteral("u-copyorder-1");
const QString kCopyOrderWindowToken = QStringLiteral("tok-copyorder-1");
// A press that succeeds asks kBefore and kAsk and ends in one create request, to V3 in the new
// trade mode and to V2 in the old one. kList serves the product records the windows wait for.
const QString kBefore = QStringLiteral("api/trade/create/order/before");
const QString kAsk = QStringLiteral("api/trade/ask/price");
const QString kV3 = QStringLiteral("api/trade/positions/create/V3");
const QString kV2 = QStringLiteral("api/trade/positions/create/V2");
const QString kList = QStringLiteral("api/trade/product/list");


// buyType 1 is a sell and 2 a buy. The count starts at 12 with isCopy 0, so one successful copy
// must leave 13 and 1. Without an orderNumber the record carries no lot, which the old window
// turns into one. The author differs from the logged-in user, so the order is not the user's own.
std::shared_ptr<CopyMo> published(const QString& code, int buyType, const QString& orderNumber = QString())
{
    return CopyMo::objWithDict(QVariantMap{{"orderId", "8801"}, {"code", code}, {"buyType", buyType}, {"copyCount", "12"},
                                           {"isCopy", 0}, {"orderNumber", orderNumber}, {"uuid", "u-master"}});
}

// Gives each test a logged-in user with an account at the simulated broker, a root widget and an
// empty product cache. The windows find these through the shared hub, so whatever SetUp puts there
// TearDown has to take out again, or the next test starts with a dangling widget or the wrong
// mode.
class CopyOrderLive : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        peer.trading().addUser(kCopyOrderWindowUser, kCopyOrderWindowToken);
        logIn(kCopyOrderWindowUser, kCopyOrderWindowToken);
        account = peer.trading().accountOf(kCopyOrderWindowUser);
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences a
        // null account; TearDown still runs.
        ASSERT_NE(account, nullptr);
        root = std::make_unique<QWidget>();
        root->resize(1000, 700);
        hub().rootView = root.get();
        hub().keyWindow = root.get();
        // With a cached record the window would not have to wait for the broker, and tests that
        // hold or count product requests would see different numbers.
        hub().pmoCache.clear();
        auto info = std::make_shared<AccountInfoMO>();
        info->freeMargin = QStringLiteral("10000");
        info->balance = QStringLiteral("10000");
        hub().accountInfo = info;
        WindowCenter::clearOpened();
    }
    void TearDown() override
    {
        // Windows go first, while the hub, the root widget and the account they may use still
        // exist; the short spin then lets queued events run before those are cleared.
        closeAll();
        TestSupport::spin(20);
        NotificationCenter::defaultCenter().setRecording(false);
        peer.market().clearProductInfoOverrides();
        hub().pmoCache.clear();
        hub().accountInfo.reset();
        // The hub keeps plain pointers to the root widget, so they are cleared before root is
        // reset below.
        hub().rootView = nullptr;
        hub().keyWindow = nullptr;
        hub().isNewTradeMode = false;
        DayNightThemeManager::sharedData().setIsDay(true);
        root.reset();
        NetTest::TearDown();
    }
    void closeAll()
    {
        // Deleting one window may take others with it: collect them first.
        QList<QPointer<BaseWindow>> shown;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<BaseWindow*>(top)) shown << b;
        // A QPointer turns null when its widget is destroyed, so a window that went along with an
        // earlier one is skipped and not deleted twice.
        for (const auto& b : shown)
            if (b) delete b.data();
    }
    // The window of the mode on the published order, with the product and its lot type loaded.
    CopyOrderWindowBase* open(bool newMode, const std::shared_ptr<CopyMo>& mo)
    {
        // The mode must be set before showWithMo, because it decides which window class is
        // created.
        hub().isNewTradeMode = newMode;
        CopyOrderWindowBase* w = CopyOrderWindowBase::showWithMo(mo);
        // The code is compared as well, since a window that was already open may still hold the
        // previous product. EXPECT is used because gtest's ASSERT needs a function returning void.
        // The returned pointer does not own the window: closeAll, the window itself or the test
        // deletes it.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return w->curSpecs() && w->pmo() && w->pmo()->code == mo->code; }));
        return w;
    }
    // Calls the confirm bar's action directly, without a mouse event, so the button's enabled
    // state does not come into it. Tests about that state click the button instead.
    void press(CopyOrderWindowBase* w) { w->confirmView->createOrderAction(6); }
    int requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // The recorded names from the first occurrence of first onward. If it was never posted the
    // list is empty, so a comparison with an expected sequence fails.
    QStringList recordedFrom(const QString& first)
    {
        const QStringList names = NotificationCenter::defaultCenter().recordedNames();
        const qsizetype at = names.indexOf(first);
        return at < 0 ? QStringList() : names.mid(at);
    }
    // The shown error window titled `title`.
    bool errorWindowTitled(const QString& title)
    {
        // Only windows marked as showing count, so an error window that was closed but not yet
        // deleted is no match.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<BaseWindow*>(top); b && b->showing && b->winTitle == title) return true;
        return false;
    }

    // A plain pointer into the simulated broker's accounts. Tests write to it to steer the next
    // replies and read its positions to see what was really placed.
    PeerTrading::Account* account = nullptr;
    std::unique_ptr<QWidget> root;
};

struct ModeCase {
    const char* name;
    bool newMode;
    QString createPath;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ModeCase;
// failure messages then show the case's name instead of its raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class CopyOrderModes : public CopyOrderLive, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CopyOrderModes, ADoublePressPlacesOneCopyAndEndsWithTheSuccessSteps)
{
    const ModeCase c = GetParam();
    const auto mo = published(QStringLiteral("EURUSD"), 1, QStringLiteral("1"));
    CopyOrderWindowBase* w = open(c.newMode, mo);
    ASSERT_TRUE(w->isSell());
    // The window deletes itself after a success, so the end of the test may look at it only
    // through this guard.
    const QPointer<CopyOrderWindowBase> guard(w);
    // Holding the pre-check keeps the first press unfinished, which leaves time for the second
    // press and the second follow to get in its way.
    peer.api().holdPath(kBefore, true);
    NotificationCenter::defaultCenter().setRecording(true);
    press(w);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    press(w);  // during the pre-check
    // A follow meanwhile only raises the window: the order keeps what the press saw.
    CopyOrderWindowBase::showWithMo(published(QStringLiteral("GBPUSD"), 2));
    // A request that should not be sent cannot be waited for, so the test gives it time to show up
    // and then counts.
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo(kBefore), 1);
    // The hold is lifted before the reply is released, so any later request to this path is
    // answered normally.
    peer.api().holdPath(kBefore, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return OrderCopySuccessWindow::getTipWindow() != nullptr; }));
    // Time for a second create request to arrive, should the second press have been queued and not
    // dropped.
    TestSupport::spin(200);
    EXPECT_EQ(requestsTo(c.createPath), 1);
    const QJsonObject ask = lastParams(peer, kAsk);
    EXPECT_EQ(ask.value("tradeType").toInt(), 2);
    EXPECT_EQ(ask.value("buyType").toInt(), 1);
    // EURUSD and the sell side come from the press; the follow of GBPUSD in between would have
    // made this a buy of another product.
    EXPECT_EQ(ask.value("code").toString(), "EURUSD");
    const QJsonObject body = lastParams(peer, c.createPath);
    EXPECT_EQ(body.value("isCopy").toInt(), 1);
    EXPECT_EQ(body.value("copyId").toString(), "8801");
    EXPECT_EQ(body.value("copyIsSelf").toInt(), 0);
    EXPECT_EQ(body.value("isJuan").toInt(), 0);
    EXPECT_EQ(body.value("type").toInt(), 1);
    EXPECT_FALSE(body.contains("voucherIds"));
    // Checks both directions at once: the new mode's body must carry lever and the old mode's must
    // not.
    EXPECT_EQ(c.newMode, body.contains("lever"));
    // Restricts the old mode only: rebate may be missing there, but if it is sent it may not be
    // null.
    EXPECT_FALSE(body.contains("rebate") && !c.newMode && body.value("rebate").isNull());
    // Fatal, because first() below needs a list that is not empty.
    ASSERT_EQ(account->positions.size(), 1);
    EXPECT_EQ(account->positions.first().copyId, "8801");
    EXPECT_TRUE(account->positions.first().sell);
    // The record counts the copy once.
    EXPECT_EQ(mo->isCopy, 1);
    EXPECT_EQ(mo->aCopyCount, "13");
    // The account reload is expected twice, once before and once after the copy's own success
    // notification, so this is an ordered sequence and not a set of names.
    const QStringList expected{NFCK_ReloadHoldList, NFCK_CreatOrderSuccess, NFCK_ReloadAccountInfo, NFCK_CopySuccess,
                               NFCK_ReloadAccountInfo};
    QStringList seen;
    // Unrelated notifications are dropped with their order kept, and only the first five that
    // remain are compared, so repeats after the sequence do no harm.
    for (const QString& n : recordedFrom(NFCK_ReloadHoldList))
        if (expected.contains(n)) seen << n;
    EXPECT_EQ(seen.mid(0, expected.size()), expected);
    // The window hid before the success window opened and goes once its chain has ended.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return guard.isNull(); }));
}

TEST_P(CopyOrderModes, APriceThatIsNotExecutableSendsNoOrder)
{
    const ModeCase c = GetParam();
    // Makes the broker's price reply say that the price cannot be executed; it has to be set
    // before the press asks.
    account->priceStatus = 0;
    CopyOrderWindowBase* w = open(c.newMode, published(QStringLiteral("EURUSD"), 2));
    press(w);
    // Both conditions are needed: the request count alone would be met while the reply is still on
    // its way, before the window has decided anything.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kAsk) == 1 && !w->isReq(); }));
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo(c.createPath), 0);
    EXPECT_TRUE(w->showing);
    // Without an order the record must not count as copied.
    EXPECT_EQ(w->mo()->isCopy, 0);
}

TEST_P(CopyOrderModes, ARefusedCopyLeavesTheWindowOpenAndReadyForAnotherPress)
{
    const ModeCase c = GetParam();
    // From here on the broker answers the create request with this error, until the code is
    // cleared further down.
    account->createErrorCode = QStringLiteral("39999");
    account->createErrorMessage = QStringLiteral("market moved");
    CopyOrderWindowBase* w = open(c.newMode, published(QStringLiteral("EURUSD"), 2));
    press(w);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(c.createPath) == 1 && !w->isReq(); }));
    EXPECT_TRUE(w->showing);
    EXPECT_FALSE(w->isSell());
    EXPECT_EQ(w->mo()->aCopyCount, "12");
    EXPECT_TRUE(errorWindowTitled(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_9_24"))));
    // With the error gone the same window is pressed again. A second create request can go out
    // only if the refusal released the busy state.
    account->createErrorCode.clear();
    press(w);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(c.createPath) == 2; }));
}

TEST_P(CopyOrderModes, AHeldProductReplyForThePreviousProductIsDropped)
{
    const ModeCase c = GetParam();
    hub().isNewTradeMode = c.newMode;
    peer.api().holdPath(kList, true);
    CopyOrderWindowBase* w = CopyOrderWindowBase::showWithMo(published(QStringLiteral("EURUSD"), 2));
    // Opening and showing each ask for the first product.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    // Moves the open window to another product while both requests for the first are unanswered,
    // which adds a third held reply.
    w->setMo(published(QStringLiteral("GBPUSD"), 2));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 3; }));
    peer.api().holdPath(kList, false);
    // The newer product's reply first, then the older ones.
    ASSERT_TRUE(peer.api().releaseHeld(2));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->pmo() && w->pmo()->code == "GBPUSD"; }));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    // Held replies are numbered in the order they arrived and keep their number: after 2 and 0
    // have gone, 1 still names the second request for EURUSD.
    ASSERT_TRUE(peer.api().releaseHeld(1));
    // Time for the two late replies to be handled; had either been applied, the product would be
    // EURUSD again.
    TestSupport::spin(300);
    EXPECT_EQ(w->pmo()->code, "GBPUSD");
    EXPECT_EQ(w->code(), "GBPUSD");
}

// The product record's request fails: the confirm bar looks off and takes no press, until the
// record is there.
TEST_P(CopyOrderModes, ConfirmStaysOffUntilTheProductRecordArrives)
{
    const ModeCase c = GetParam();
    hub().isNewTradeMode = c.newMode;
    peer.api().holdPath(kList, true);
    const auto mo = published(QStringLiteral("EURUSD"), 1, QStringLiteral("1"));
    CopyOrderWindowBase* w = CopyOrderWindowBase::showWithMo(mo);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    // Both requests have to fail, since either one succeeding would bring the record and switch
    // the bar on.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(peer.api().answerHeld(i, ApiReply::error("50000", QStringLiteral("Product list unavailable"))));
    peer.api().holdPath(kList, false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 0; }));
    TestSupport::spin(200);
    ASSERT_EQ(w->pmo(), nullptr);

    LTPushButton* confirm = w->confirmView->confirmBtn;
    // Grabs the button anew at each call and reads one pixel near its left edge at half height,
    // where the background shows, so the same lambda serves both the off and the on state.
    const auto colour = [&] {
        const QImage shot = confirm->grab().toImage();
        return shot.pixelColor(4, shot.height() / 2).rgb();
    };
    auto& theme = DayNightThemeManager::sharedData();
    EXPECT_FALSE(confirm->isEnabled());
    EXPECT_EQ(colour(), theme.Line_BG().rgb());
    TestSupport::saveScreenshot(w, QStringLiteral("copyorder-no-record-%1").arg(c.newMode ? "new" : "old"));
    // A real click is used, since press() would go past the disabled button and prove nothing
    // about it.
    QTest::mouseClick(confirm, Qt::LeftButton);
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo(kBefore), 0);
    EXPECT_FALSE(w->isReq());

    // Shown again, the window asks again and the record comes: the bar takes the press.
    w->showAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->pmo() && w->curSpecs(); }));
    EXPECT_TRUE(confirm->isEnabled());
    // The order is a sell, so the live bar takes the theme's red.
    EXPECT_EQ(colour(), theme.Red_Title().rgb());
    QTest::mouseClick(confirm, Qt::LeftButton);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kBefore) == 1; }));
}

// The product's record was cached a while ago; the feed has moved on since. The window opens on
// the feed's latest quote, in the direction switch and the chart's header alike.
TEST_P(CopyOrderModes, ACachedProductOpensOnTheLatestQuote)
{
    const ModeCase c = GetParam();
    const QString code = QStringLiteral("GBPUSD");
    // Loads the record through the hub, so the cache holds a complete one from the broker and not
    // a hand-made stand-alone object.
    ASSERT_TRUE(completion([&](LTResponseBlock done) { hub().reqProductInfoWithCode(code, done); }).success());
    const auto cached = hub().pmoCache.value(code);
    ASSERT_NE(cached, nullptr);
    // Writes through the pointer into the cache's own record. These prices differ from the latest
    // quote below in their digits, so the text on screen tells which source was used.
    cached->sell = QStringLiteral("1.27061");
    cached->buy = QStringLiteral("1.27073");
    auto latest = std::make_shared<QuotationMO>();
    latest->excode = QStringLiteral("QORVEX");
    latest->code = code;
    latest->sell = QStringLiteral("1.26770");
    latest->buy = QStringLiteral("1.26782");
    // Margin and mp are carried over, so the two quotes differ in nothing but their prices.
    latest->margin = cached->margin;
    latest->mp = cached->mp;
    hub().quoCache.insert(code, latest);

    hub().isNewTradeMode = c.newMode;
    WindowCenter::showCopyOrderWindow(published(code, 1, QStringLiteral("1")));
    // The window is looked up by the class name of the mode, which also shows that WindowCenter
    // opened the right one.
    auto* w = qobject_cast<CopyOrderWindowBase*>(hub().windowWithClass(c.newMode ? QStringLiteral("CopyOrderWindow2") : QStringLiteral("CopyOrderWindow")));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->pmo());
    TestSupport::spin(100);
    TestSupport::saveScreenshot(w, QStringLiteral("copyorder-latest-quote-%1").arg(c.newMode ? "new" : "old"));
    const QStringList shown = ShownTexts::within(w);
    const auto showing = [&](const QString& part) {
        // Looks for the price as a part of each text, since a label may join it with other words
        // or figures.
        return std::any_of(shown.begin(), shown.end(), [&](const QString& t) { return t.contains(part); });
    };
    EXPECT_TRUE(showing(QStringLiteral("1.26770"))) << shown.join(u'|').toStdString();
    EXPECT_TRUE(showing(QStringLiteral("1.26782"))) << "the chart's header shows the buy side too";
    EXPECT_FALSE(showing(QStringLiteral("1.27061"))) << shown.join(u'|').toStdString();
    EXPECT_FALSE(showing(QStringLiteral("1.27073")));
    // This fixture's TearDown clears the product cache but not the quotes, so the made-up quote is
    // taken out here.
    hub().quoCache.remove(code);
}

INSTANTIATE_TEST_SUITE_P(BothModes, CopyOrderModes,
                         ::testing::Values(ModeCase{"NewMode", true, kV3}, ModeCase{"OldMode", false, kV2}),
                         [](const ::testing::TestParamInfo<ModeCase>& i) { return std::string(i.param.name); });

// sell matters only when opens is true; for a link that opens nothing there is no window to ask.
struct LinkCase {
    const char* link;
    bool opens;
    bool sell;
};
class CopyLinks : public CopyOrderLive, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(CopyLinks, TheLinkDirectionPicksTheSideAndABadLinkOpensNothing)
{
    const LinkCase c = GetParam();
    // Fixes the mode, so that the class looked up below is the one a valid link opens.
    hub().isNewTradeMode = true;
    SchemeCenter::schemeWithStr(QString::fromLatin1(c.link));
    auto* w = qobject_cast<CopyOrderWindowBase*>(hub().windowWithClass(QStringLiteral("CopyOrderWindow2")));
    // Fails if a window is there when none should be, as well as the other way round; the return
    // below then ends the cases that rightly open nothing.
    ASSERT_EQ(w != nullptr, c.opens);
    if (!w) return;
    EXPECT_EQ(w->isSell(), c.sell);
    EXPECT_EQ(w->mo()->orderId, "77");
    // The link only opens the window.
    TestSupport::spin(200);
    EXPECT_EQ(requestsTo(kBefore), 0);
}
// The direction may be a number or a word, and the rows cover "Sell" with a capital and "buy"
// without. An unknown direction such as "up" opens nothing rather than falling back to a side. The
// last two codes decode to "../etc" and "EUR USD", and a slash or a space in the code refuses the
// link even though its direction is valid.
INSTANTIATE_TEST_SUITE_P(
    Links, CopyLinks,
    ::testing::Values(LinkCase{"qorvexvantro://copyOrder?code=EURUSD&direction=1&copyId=77", true, true},
                      LinkCase{"qorvexvantro://copyOrder?code=EURUSD&direction=Sell&copyId=77", true, true},
                      LinkCase{"qorvexvantro://copyOrder?code=EURUSD&direction=2&copyId=77", true, false},
                      LinkCase{"qorvexvantro://copyOrder?code=EURUSD&direction=buy&copyId=77", true, false},
                      LinkCase{"qorvexvantro://copyOrder?code=EURUSD&direction=up&copyId=77", false, false},
                      LinkCase{"qorvexvantro://copyOrder?code=..%2Fetc&direction=1&copyId=77", false, false},
                      LinkCase{"qorvexvantro://copyOrder?code=EUR%20USD&direction=1&copyId=77", false, false}), TestSupport::CaseByFields());

// ---------------------------------------------------------------- new trade mode

TEST(CopyOrderFigures, ProfitPerPointKeepsAsManyPlacesAsTheSpecText)
{
    EXPECT_EQ(CopyOrderWindow2::profitPerPoint("0.1", 0.2), "2");
    EXPECT_EQ(CopyOrderWindow2::profitPerPoint("0.01", 0.03), "0.03");
    EXPECT_EQ(CopyOrderWindow2::profitPerPoint("1.25", 0.01), "1.25");
    // The money text is cut and not rounded: 12.3456 gives 12.34, where rounding would give 12.35.
    // A default Decimal counts as zero.
    EXPECT_EQ(MarketOrderNewView::moneyFloor2(Decimal::fromString("12.3456")), "12.34");
    EXPECT_EQ(MarketOrderNewView::moneyFloor2(Decimal()), "0.00");
}

// The sub panes' close buttons of the copy window's chart close the pane, through the chart's own
// header, as on the main chart.
TEST_F(CopyOrderLive, ChartSubPaneCloseButtonsCloseThePane)
{
    const QString countKey = QStringLiteral("UDK_SelectChart_Number_Newbie");
    // The number of sub panes is a stored setting that closing a pane may change, so the earlier
    // value is kept and put back at the end, or the key removed if there was none.
    const QVariant countWas = NSUserDefaults_LT::lt_objFoKey(countKey);
    for (const bool newMode : {true, false}) {
        SCOPED_TRACE(newMode);
        CopyOrderWindowBase* w = open(newMode, published(QStringLiteral("EURUSD"), 2, "0.5"));
        LTChartView* chart = w->stockView();
        ASSERT_TRUE(chart->chartHead());
        chart->chartHead()->changeChartNumType(2);
        ASSERT_EQ(chart->chartNum, 2);
        // Closing the first of two panes must bring the count to 1 in the chart and in its header
        // alike; if only one of them changed, the two would disagree about what is shown.
        chart->viceTool()->closeAction();
        EXPECT_EQ(chart->chartNum, 1);
        EXPECT_EQ(chart->chartHead()->chartNum(), 1);
        // isVisibleTo asks whether the header would show if the chart did, so the check does not
        // depend on the chart itself being on screen.
        EXPECT_TRUE(chart->viceTool2()->isVisibleTo(chart)) << "the second pane's header takes the place";
        chart->viceTool2()->closeAction();
        EXPECT_EQ(chart->chartNum, 0);
        // The window of this mode has to go before the next round opens the other one.
        closeAll();
    }
    if (countWas.isValid()) NSUserDefaults_LT::lt_setObj(countWas, countKey);
    else NSUserDefaults_LT::lt_removeObjFoKey(countKey);
}

TEST_F(CopyOrderLive, NewModeTakesTheRememberedLotOnceTheProductArrives)
{
    hub().isNewTradeMode = true;
    // The remembered lot of 0.1 differs from the order's 0.5, so the value read from the window
    // tells which of the two was used.
    hub().config_selLot(QStringLiteral("0.1"), QStringLiteral("EURUSD"), QStringLiteral("test"));
    peer.api().holdPath(kList, true);
    auto* w = qobject_cast<CopyOrderWindow2*>(CopyOrderWindowBase::showWithMo(published(QStringLiteral("EURUSD"), 2, "0.5")));
    ASSERT_NE(w, nullptr);
    // While the product is unknown the window shows the order's own lot.
    EXPECT_DOUBLE_EQ(w->lot(), 0.5);
    // Opening and showing each ask for the product; the newer request's reply applies.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    peer.api().holdPath(kList, false);
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->curSpecs() != nullptr; }));
    // The remembered lot is expected once the window is shown again with the specs in place, so
    // this has to come after the wait.
    w->showAction();
    EXPECT_DOUBLE_EQ(w->lot(), 0.1);
    EXPECT_FALSE(w->volumeLab->text().isEmpty());
    EXPECT_TRUE(w->freeMarginLab->text().contains(QLatin1Char('$')));
}

TEST_F(CopyOrderLive, NewModeLotTitleNamesTheLargestLotOfTheProductOnceItArrives)
{
    // Nothing cached: the window shows before the product's record comes from the broker.
    auto* w = qobject_cast<CopyOrderWindow2*>(open(true, published(QStringLiteral("XAUUSD"), 1)));
    ASSERT_NE(w, nullptr);
    const QString largest = w->pmo()->maxLot();
    ASSERT_FALSE(largest.isEmpty());
    // Were the largest lot 300, the title and the placeholder would be the same text and the
    // checks below could not tell them apart.
    ASSERT_NE(largest, QStringLiteral("300"));
    const QString title = WQLanguage::localizedStr(QStringLiteral("LSK_3_187"), {largest});
    const QString placeholder = WQLanguage::localizedStr(QStringLiteral("LSK_3_187"), {QStringLiteral("300")});
    auto shown = [&](const QString& text) { return ShownTexts::within(w).contains(text); };
    EXPECT_TRUE(shown(title)) << "the title names the largest lot the field lets through";
    EXPECT_FALSE(shown(placeholder));

    // Following another product's order: the previous product's largest lot goes with its record.
    peer.api().holdPath(kList, true);
    CopyOrderWindowBase::showWithMo(published(QStringLiteral("BTCUSD"), 2));
    // Following and showing each ask for the product; an ask of the first product's window may still
    // be on its way and is held too.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() >= 2; }));
    EXPECT_FALSE(shown(title));
    EXPECT_TRUE(shown(placeholder));
    peer.api().holdPath(kList, false);
    // The later asks answered first.
    for (int i = peer.api().heldCount() - 1; i >= 0; --i) ASSERT_TRUE(peer.api().releaseHeld(i));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->pmo() && w->pmo()->code == QStringLiteral("BTCUSD"); }));
    EXPECT_TRUE(shown(WQLanguage::localizedStr(QStringLiteral("LSK_3_187"), {w->pmo()->maxLot()})));
}

TEST_F(CopyOrderLive, NewModeALotOutsideTheRangeOpensTheErrorWindowAndSendsNothing)
{
    auto* w = qobject_cast<CopyOrderWindow2*>(open(true, published(QStringLiteral("EURUSD"), 2)));
    ASSERT_NE(w, nullptr);
    // Zero lies below the allowed range, so the press has to stop in the window's own check,
    // before the pre-check request.
    w->setLot(0);
    press(w);
    TestSupport::spin(200);
    EXPECT_EQ(requestsTo(kBefore), 0);
    EXPECT_TRUE(errorWindowTitled(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_105"))));
    // The refusal must not leave the window busy, or a corrected lot could not be sent.
    EXPECT_FALSE(w->isReq());
}

// ---------------------------------------------------------------- old trade mode

class CopyOrderOld : public CopyOrderLive {
protected:
    void SetUp() override
    {
        CopyOrderLive::SetUp();
        QJsonArray specs;
        for (const auto& [id, price] : {std::pair{"101", "100"}, std::pair{"s2", "200"}, std::pair{"s3", "300"}})
            specs.append(QJsonObject{{"id", id}, {"price", price}, {"sxf", "2"}, {"sxfDiscount", "0.5"}, {"yk", "1"},
                                     {"minSl", "5"}, {"maxSl", "5000"}, {"minSp", "5"}, {"maxSp", "5000"}});
        peer.market().overrideProductInfo(QStringLiteral("EURUSD"), QJsonObject{{"specs", specs}});
    }
};

TEST_F(CopyOrderOld, TheOrdersLotTypeAndCountArePreselectedAndPriced)
{
    auto mo = published(QStringLiteral("EURUSD"), 2, "3");
    // s3 is the last of the three lot types, so the expected index 2 cannot come from a default of
    // the first one.
    mo->productId = QStringLiteral("s3");
    auto* w = qobject_cast<CopyOrderWindow*>(open(false, mo));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->curSpecs()->ID, "s3");
    EXPECT_EQ(w->kindView->selectIdx(), 2);
    EXPECT_EQ(w->lot(), 3);
    // The count buttons start at one, so three lots are the button at index 2.
    EXPECT_EQ(w->lotView->selectIdx(), 2);
    // Another lot type keeps the count.
    w->kindView->setSelectIdx(0);
    w->kindView->chooseIdxAction();
    EXPECT_EQ(w->curSpecs()->price, "100");
    EXPECT_EQ(w->lot(), 3);
    // Three lots at a fee of 2 make 6; the discount of 0.5 brings that to 3; the amount is 3 x 100
    // plus the 3, so 303.
    EXPECT_EQ(w->confirmView->allfee().toString(), "6");
    EXPECT_EQ(w->confirmView->fee().toString(), "3");
    EXPECT_EQ(w->confirmView->amount().toString(), "303");
}

TEST_F(CopyOrderOld, AnUnknownVariantTakesTheFirstLotTypeAndALargeCountIsSentWhole)
{
    auto mo = published(QStringLiteral("EURUSD"), 2, "250");
    // No lot type has this id, so the window has to fall back to the first one instead of staying
    // without specs.
    mo->productId = QStringLiteral("nope");
    auto* w = qobject_cast<CopyOrderWindow*>(open(false, mo));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->curSpecs()->ID, "101");
    EXPECT_EQ(w->lot(), 250);
    press(w);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kV2) == 1; }));
    // The count must reach the broker as 250, neither capped nor cut on the way from the record to
    // the request.
    EXPECT_EQ(lastParams(peer, kV2).value("orderNumber").toInteger(), 250);
}

TEST_F(CopyOrderOld, ACountBelowOneIsOneLot)
{
    // 0.4 is a lot as the new mode knows it; the old mode trades whole lots, so it becomes 1 and
    // not 0.
    auto* w = qobject_cast<CopyOrderWindow*>(open(false, published(QStringLiteral("EURUSD"), 2, "0.4")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lot(), 1);
    // A record without any lot also gives 1. The second follow must reuse the open window, so both
    // pointers are the same.
    auto* e = qobject_cast<CopyOrderWindow*>(CopyOrderWindowBase::showWithMo(published(QStringLiteral("EURUSD"), 2)));
    EXPECT_EQ(e, w);
    EXPECT_EQ(w->lot(), 1);
}

// ---------------------------------------------------------------- how they look

TEST_F(CopyOrderLive, Pictures_ScreenshotsOfBothWindowsInBothThemes)
{
    // The pictures are saved for looking at and not compared. Day shows a sell and night a buy, so
    // both sides appear across the themes.
    for (const bool newMode : {true, false}) {
        for (const bool day : {true, false}) {
            DayNightThemeManager::sharedData().setIsDay(day);
            CopyOrderWindowBase* w = open(newMode, published(QStringLiteral("EURUSD"), day ? 1 : 2, "1"));
            // Applies the theme just set to the window; the spin after it lets layout and chart
            // settle before the picture is taken.
            w->changeThemeColor();
            TestSupport::spin(300);
            TestSupport::saveScreenshot(w, QStringLiteral("copyorder-%1-%2").arg(newMode ? "new" : "old", day ? "day" : "night"));
            // Deleted in each round, so the next open builds a new window for its mode and theme
            // instead of raising this one.
            delete w;
        }
    }
}

} // namespace
