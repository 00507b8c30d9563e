// The detail window of a published order, its mini chart pop-up with the period menu, and the list
// row: geometry, the one shown window and its refresh, the holdings count, the follow button, the
// translation on hover and the language re-request against the simulated broker.
#include "foundation/Shorthands.h"
#include "support/Hub.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"

#include "chart/view/KLineMenu.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/LTLineTip.h"
#include "chart/windows/PopChartView.h"
#include "copy/CopyCell.h"
#include "copy/CopyFeeView.h"
#include "copy/CopyHoldView.h"
#include "copy/CopyItemWindow.h"
#include "copy/CopyOrderWindowBase.h"
#include "copy/CopySmaillStockView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CopyMo.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/TolTipButton.h"
#include "ui/WQButton.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/WQLabel.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace {

const QString kTranslate = QStringLiteral("api/translate/google");
const QString kIds = QStringLiteral("api/trade/copyorder/list/ids");
const QString kPeriodKey = QStringLiteral("UDK_CTInterval_SelIdx");

std::shared_ptr<CopyMo> order(const QString& orderId, const QVariantMap& more = {})
{
    QVariantMap d{{"orderId", orderId}, {"code", "EURUSD"}, {"uuid", "cow-1"}, {"nickName", "Trader 1"}, {"price", "1.08500"},
                  {"currentPrice", "1.08620"}, {"buy", "1.08630"}, {"sell", "1.08620"}, {"buyType", 2}, {"orderNumber", "2"},
                  {"margin", "200"}, {"realTimeProfitLoss", "12.345"}, {"fee", "0.5"}, {"copyCount", "4"}, {"weekProfit", 12.5},
                  {"createTime", "1700000000000"}, {"reason", "Breakout above resistance"}, {"weight", "1000"}, {"unit", "oz"},
                  {"lever", "100"}};
    for (auto it = more.cbegin(); it != more.cend(); ++it) d.insert(it.key(), it.value());
    return CopyMo::objWithDict(d);
}

std::shared_ptr<HoldMO> hold(const QString& orderId, qint64 copyId)
{
    return HoldMO::objWithDict(QVariantMap{{"orderId", orderId}, {"copyId", copyId}, {"code", "EURUSD"}, {"type", "2"},
                                           {"createPrice", "1.08500"}, {"realTimeProfitLoss", "1.5"}, {"plFeeAmount", "1.5"}});
}

std::shared_ptr<QuotationMO> product(const char* code, const char* sell, const char* buy)
{
    auto mo = std::make_shared<QuotationMO>();
    mo->code = QString::fromLatin1(code);
    mo->excode = QStringLiteral("QORVEX");
    mo->name = mo->code;
    mo->sell = QString::fromLatin1(sell);
    mo->buy = QString::fromLatin1(buy);
    return mo;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class CopyItemTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        DayNightThemeManager::sharedData().setIsDay(true);
        hub().products = {product("EURUSD", "1.08620", "1.08630")};
        TrackManager::clearTrackedEvents();
    }
    void TearDown() override
    {
        peer.api().dropHeld();
        CopyItemWindow::shutWindow();
        for (const QString& name : {QStringLiteral("CopyOrderWindow"), QStringLiteral("CopyOrderWindow2")})
            if (BaseWindow* w = hub().windowWithClass(name)) w->hideAction();
        flushDeletes();
        hub().holds.clear();
        hub().products.clear();
        hub().transCache.clear();
        NSUserDefaults_LT::lt_setObj(QVariant(), kPeriodKey);
        DayNightThemeManager::sharedData().setIsDay(true);
        NetTest::TearDown();
    }
    CopyItemWindow* shown() const { return CopyItemWindow::getCopyItemWindow(); }
    int requests(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    int tracked(const char* id) const { return int(TrackManager::trackedEvents().count(QString::fromLatin1(id))); }
};

TEST_F(CopyItemTest, TheGridAndTheChartPopupSitWhereTheLayoutPutsThem)
{
    CopyItemWindow::showWindow(order("8001"));
    CopyItemWindow* w = shown();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->openPriceLab->x(), 18);
    EXPECT_EQ(w->currenPriceLab->x(), 186);
    EXPECT_EQ(w->openTimesLab->x(), 354);
    EXPECT_EQ(w->copiersLab->x(), 354);
    EXPECT_EQ(w->copiersLab->width(), 168);
    EXPECT_EQ(w->followBtn->geometry(), QRect(18, 304, 504, 42));
    w->tapCodeAction();
    ASSERT_NE(w->stockPop(), nullptr);
    EXPECT_TRUE(w->stockPop()->isVisibleTo(w->continerView));
    EXPECT_EQ(w->stockPop()->pos(), QPoint(3, 103));
    EXPECT_EQ(w->stockPop()->arrowIcon()->x(), 35);
    EXPECT_TRUE(w->hidePopBG()->isVisibleTo(w->continerView));
    EXPECT_EQ(tracked("11_7_1"), 1);
    // A click outside the chart (on the background over the window) closes it.
    w->hidePopBG()->sendAction();
    EXPECT_FALSE(w->stockPop()->isVisibleTo(w->continerView));
    EXPECT_FALSE(w->hidePopBG()->isVisibleTo(w->continerView));
}

TEST_F(CopyItemTest, OneWindowIsShownAndOnlyItsOwnOrderRefreshesIt)
{
    CopyItemWindow::showWindow(order("8001"));
    QPointer<CopyItemWindow> w = shown();
    ASSERT_TRUE(w);
    CopyItemWindow::showWindow(order("8002", {{"code", "GBPUSD"}}));
    EXPECT_EQ(shown(), w.data()) << "a second order re-fills the shown window";
    EXPECT_EQ(w->mo()->orderId, "8002");
    CopyItemWindow::updateWindow(order("8003", {{"copyCount", "99"}}));
    EXPECT_EQ(w->mo()->orderId, "8002");
    CopyItemWindow::updateWindow(order("8002", {{"copyCount", "7"}, {"code", "GBPUSD"}}));
    EXPECT_EQ(w->copiersLab->text(), "7");
    QPointer<QTimer> timer = w->timer();
    EXPECT_TRUE(timer->isActive());
    CopyItemWindow::shutWindow();
    EXPECT_EQ(shown(), nullptr);
    flushDeletes();
    EXPECT_FALSE(w) << "a hidden window is released";
    EXPECT_FALSE(timer) << "its timer goes with it";
    CopyItemWindow::updateWindow(order("8002"));
    CopyItemWindow::showWindow(order("8001"));
    EXPECT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->feePop(), nullptr) << "a new window starts with no pop-ups";
}

TEST_F(CopyItemTest, TheHoldingsCountFollowsCopiedPositionsWithinASecond)
{
    CopyItemWindow::showWindow(order("8001"));
    CopyItemWindow* w = shown();
    EXPECT_FALSE(w->myHoldBtn->isVisibleTo(w->continerView));
    hub().holds = {hold("p1", 8001), hold("p2", 8001), hold("p3", 9999)};
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->myHoldBtn->isVisibleTo(w->continerView); }));
    EXPECT_EQ(w->myHoldBtn->title(), WQLanguage::localizedStr(QStringLiteral("LSK_9_22"), {QStringLiteral("2")}));
    w->holdAction();
    ASSERT_NE(w->holdListPop(), nullptr);
    EXPECT_EQ(w->holdListPop()->list().size(), 2);
    EXPECT_TRUE(w->holdListPop()->triangle_downCenter());
    EXPECT_EQ(tracked("11_7_5"), 1);
    w->holdAction();
    EXPECT_FALSE(w->holdListPop()->isVisibleTo(w->continerView));
}

struct FollowCase {
    const char* name;
    const char* uuid;
    qint64 isCopy;
    const char* title;
    bool enabled;
    bool tip;
};
class CopyItemFollow : public CopyItemTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(CopyItemFollow, TheFollowButtonFollowsTheCopyRule)
{
    const FollowCase c = GetParam();
    logIn(QStringLiteral("u-self"), QStringLiteral("tok-self"));
    CopyItemWindow::showWindow(order("8001", {{"uuid", c.uuid}, {"isCopy", c.isCopy}}));
    CopyItemWindow* w = shown();
    EXPECT_EQ(w->followBtn->title(), lsk(c.title));
    EXPECT_EQ(w->followBtn->isEnabled(), c.enabled);
    EXPECT_EQ(w->followBtn->tolTip, c.tip ? lsk("LSK_9_35") : QString());
    logOut();
}
INSTANTIATE_TEST_SUITE_P(Rule, CopyItemFollow,
                         ::testing::Values(FollowCase{"Own", "u-self", 0, "LSK_9_24", false, true},
                                           FollowCase{"Copied", "cow-1", 1, "LSK_9_15", false, false},
                                           FollowCase{"Open", "cow-1", 0, "LSK_9_24", true, false}),
                         [](const ::testing::TestParamInfo<FollowCase>& i) { return std::string(i.param.name); });

TEST_F(CopyItemTest, FollowOpensTheCopyOrderWindowAndHidesTheDetail)
{
    CopyItemWindow::showWindow(order("8001"));
    shown()->followAction();
    EXPECT_EQ(tracked("11_7_4"), 1);
    EXPECT_EQ(shown(), nullptr);
    auto* copy = qobject_cast<CopyOrderWindowBase*>(hub().windowWithClass(QStringLiteral("CopyOrderWindow")));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->mo()->orderId, "8001");
}

TEST_F(CopyItemTest, TheTranslationIsAskedOncePerTextAndBecomesTheTip)
{
    CopyItemWindow::showWindow(order("8001"));
    CopyItemWindow* w = shown();
    EXPECT_EQ(w->translateBtn->tolTip, lsk("LSK_9_33"));
    peer.api().holdPath(kTranslate, true);
    w->translateHover(true);
    EXPECT_TRUE(w->isTranslate());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    w->translateHover(false);
    w->translateHover(true);
    w->translateAction();
    TestSupport::spin(200);
    EXPECT_EQ(requests(kTranslate), 1) << "a text on its way was asked again";
    EXPECT_EQ(tracked("11_7_3"), 2) << "one event per entry";
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->translateBtn->tolTip != lsk("LSK_9_33"); }));
    EXPECT_TRUE(w->translateBtn->tolTip.endsWith("Breakout above resistance"));
    w->translateHover(false);
    w->translateHover(true);
    TestSupport::spin(100);
    EXPECT_EQ(requests(kTranslate), 1) << "a cached translation is not asked again";
}

TEST_F(CopyItemTest, AFailedTranslationShowsItsNoticeAndTheNextHoverAsksAgain)
{
    CopyItemWindow::showWindow(order("8001"));
    CopyItemWindow* w = shown();
    peer.api().holdPath(kTranslate, true);
    w->translateHover(true);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    ASSERT_TRUE(peer.api().answerHeld(0, ApiReply::error(500, QStringLiteral("translation down"))));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->translateBtn->tolTip == lsk("LSK_9_34"); }));
    w->translateHover(false);
    w->translateHover(true);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    EXPECT_EQ(requests(kTranslate), 2);
}

TEST_F(CopyItemTest, TheLanguageReRequestAppliesOnlyToTheShownOrder)
{
    CopyItemWindow::showWindow(order("8001", {{"copyCount", "1"}}));
    CopyItemWindow* w = shown();
    peer.api().holdPath(kIds, true);
    w->changeLanguage();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    CopyItemWindow::showWindow(order("8004", {{"copyCount", "1"}}));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(300);
    EXPECT_EQ(w->mo()->orderId, "8004") << "8001's record replaced the order shown";
    peer.api().holdPath(kIds, false);
    w->changeLanguage();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->mo() && w->mo()->nickName == "Trader 2"; }));
    EXPECT_EQ(w->mo()->orderId, "8004");
}

// ---------------------------------------------------------------- the mini chart pop-up

TEST_F(CopyItemTest, ThePeriodMenuOpensUnderTheButtonAndItsChoiceIsShared)
{
    CopySmaillStockView pop;
    EXPECT_EQ(pop.size(), QSize(300, 294));
    EXPECT_EQ(pop.menuBtn()->title(), "M1");
    EXPECT_EQ(pop.chart()->geometry(), QRect(18, 40, 234, 201));
    pop.showMenu();
    ASSERT_NE(pop.kmenu(), nullptr);
    EXPECT_EQ(pop.kmenu()->listRect(), QRectF(191, 35, 59, 180));
    EXPECT_EQ(pop.kmenu()->idx(), 0);
    pop.kmenu()->selectItem(5);
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(kPeriodKey).toInt(), 5);
    EXPECT_EQ(pop.menuBtn()->title(), "H4");
    CopySmaillStockView other;
    EXPECT_EQ(other.menuBtn()->title(), "H4");
    other.setCmo(order("8001"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return other.chart()->canReceiveData(); }));
    EXPECT_EQ(other.chart()->kLineTypeStr(), "hr4");
    EXPECT_EQ(other.chart()->list()[1]->timeSec - other.chart()->list()[0]->timeSec, 14400);
}

TEST_F(CopyItemTest, ThePopupPlacesItselfAndAListWithoutTheProductClearsThePriceLines)
{
    CopySmaillStockView pop;
    pop.setMousePoint(QPointF(200, 100));
    EXPECT_EQ(pop.pos(), QPoint(50, 108));
    pop.setCmo(order("8001"));
    pop.setCode(QStringLiteral("EURUSD"));
    pop.setCode(QString());
    EXPECT_EQ(pop.codeLab()->text(), "EURUSD") << "an empty code keeps the header";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return pop.chart()->canReceiveData(); }));
    pop.setCurArr({order("8009", {{"code", "GBPUSD"}}), order("8002")});
    ASSERT_NE(pop.chart()->tipWithTag("Sell_line"), nullptr);
    EXPECT_EQ(pop.chart()->tipWithTag("Sell_line")->tipText, "1.08620");
    const QRect before = pop.chart()->tipWithTag("Sell_line")->geometry();
    pop.setCurArr({order("8009", {{"code", "GBPUSD"}})});
    // Empty prices draw nothing new: the lines stay where they were.
    EXPECT_EQ(pop.chart()->tipWithTag("Sell_line")->geometry(), before);
    pop.showMenu();
    QPointer<KLineMenu> menu = pop.kmenu();
    DayNightThemeManager::sharedData().setIsDay(false);
    pop.changeThemeColor();
    flushDeletes();
    EXPECT_TRUE(!menu || !menu->isVisibleTo(&pop)) << "a theme change closes the period menu";
}

// ---------------------------------------------------------------- the list row

TEST_F(CopyItemTest, TheRowShowsTheOrderAndReusesItsGridLabels)
{
    CopyCell row(QRectF(0, 0, 1200, 150));
    EXPECT_EQ(CopyCell::cellH(nullptr), 150);
    WQLabel* open = row.gridLab(300);
    row.reloadDetailLab();
    EXPECT_EQ(row.gridLab(300), open) << "the grid built twice made new labels";
    row.bindMo(order("8001", {{"realTimeProfitLoss", "-3.1"}, {"margin", "100"}}));
    EXPECT_EQ(row.nickLab->text(), "Trader 1");
    EXPECT_EQ(row.plLab->text(), "-$3.10(-3.10%)");
    EXPECT_EQ(row.plLab->textColor(), DayNightThemeManager::sharedData().Red_BG());
    EXPECT_EQ(row.gridLab(300)->text(), "1.08500");
    EXPECT_EQ(row.gridLab(302)->text(), "1000 oz");
    EXPECT_EQ(row.gridLab(402)->text(), "$100");
    EXPECT_EQ(row.followBtn->x() + row.followBtn->width(), 1200 - 30);
    EXPECT_TRUE(row.translateBtn->isVisibleTo(&row));
    row.bindMo(order("8002", {{"reason", ""}}));
    EXPECT_EQ(row.optionLab->text(), lsk("LSK_9_26"));
    EXPECT_EQ(row.optionLab->textColor(), DayNightThemeManager::sharedData().Light_Title());
    EXPECT_FALSE(row.translateBtn->isVisibleTo(&row));
    row.bindMo(order("8003", {{"reason", QString(300, u'x')}}));
    EXPECT_EQ(row.optionLab->width(), 518);
    EXPECT_EQ(row.translateBtn->x(), row.optionLab->x() + 518);
}

TEST_F(CopyItemTest, TheRowAsksATranslationOnceAndABindingTakesItsReasonsTip)
{
    CopyCell row(QRectF(0, 0, 1200, 150));
    row.bindMo(order("8001"));
    peer.api().holdPath(kTranslate, true);
    row.translateHover(true);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    row.translateHover(false);
    row.translateHover(true);
    TestSupport::spin(200);
    EXPECT_EQ(requests(kTranslate), 1);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return row.translateBtn->mouseTip() != lsk("LSK_9_33"); }));
    const QString translated = row.translateBtn->mouseTip();
    row.bindMo(order("8002", {{"reason", "Another reason"}}));
    EXPECT_EQ(row.translateBtn->mouseTip(), lsk("LSK_9_33")) << "another reason kept the last one's translation";
    row.bindMo(order("8001"));
    EXPECT_EQ(row.translateBtn->mouseTip(), translated) << "a cached translation is the tip at binding";
    // A result for another reason leaves this row's tip alone.
    NotificationCenter::defaultCenter().post(NFCK_TransFinshReload, QStringLiteral("Another reason"));
    EXPECT_EQ(row.translateBtn->mouseTip(), translated);
}

TEST_F(CopyItemTest, TheRowRaisesItsCallbacksAndItsFollowOnlyOpensACopyableOrder)
{
    logIn(QStringLiteral("u-self"), QStringLiteral("tok-self"));
    CopyCell row(QRectF(0, 0, 1200, 150));
    row.bindMo(order("8001", {{"uuid", "u-self"}}));
    int codeTaps = 0;
    row.codeTapAction = [&](const std::shared_ptr<CopyMo>& mo, const QPointF&) { codeTaps += mo && mo->orderId == "8001"; };
    row.tapCodeAction(QPointF(10, 10));
    EXPECT_EQ(codeTaps, 1);
    row.copyAction();
    EXPECT_EQ(tracked("11_7_4"), 1);
    EXPECT_EQ(hub().windowWithClass(QStringLiteral("CopyOrderWindow")), nullptr) << "the user's own order opened a window";
    row.followInAction();
    EXPECT_EQ(row.followBtn->mouseTip(), lsk("LSK_9_35"));
    logOut();
}

TEST_F(CopyItemTest, TheRowsFollowButtonTracksThePointerAndTheHoldingsGetTheirClickPoint)
{
    logIn(QStringLiteral("u-self"), QStringLiteral("tok-self"));
    QWidget host;
    host.setGeometry(100, 100, 1200, 200);
    host.show();
    hub().keyWindow = &host;
    hub().makeKeyWindow(&host);
    auto* row = new CopyCell(QRectF(0, 20, 1200, 150), &host);
    row->show();
    row->bindMo(order("8001", {{"uuid", "u-self"}, {"copyCount", "12"}}));
    ASSERT_TRUE(row->followBtn->hasArea());
    // The copier count is the smaller part of the title.
    const auto title = row->followBtn->attributedTitle();
    ASSERT_TRUE(title.has_value());
    const QString copiers = WQLanguage::localizedStr(QStringLiteral("LSK_9_25"), {QStringLiteral("12")});
    EXPECT_TRUE(title->string().endsWith(copiers));
    bool small = false;
    title->enumerateRuns([&](const LTRange& r, const LTTextAttributes& a) {
        if (r.location == title->string().size() - copiers.size() && a.font) small = a.font->pixelSize() == NSFont_LT::lt_autoFont(14).pixelSize();
    });
    EXPECT_TRUE(small);

    const auto enter = [](QWidget* w, const QPointF& at) {
        QEnterEvent e(at, w->window()->mapFromGlobal(w->mapToGlobal(at.toPoint())).toPointF(), QPointF(w->mapToGlobal(at.toPoint())));
        QCoreApplication::sendEvent(w, &e);
    };
    const auto leave = [](QWidget* w) {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    };
    // The user's own order: the hover tells why it cannot be copied.
    enter(row->followBtn, QPointF(20, 10));
    WQLabel* tip = NSView_SaveImg::getCurMouseLab();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), lsk("LSK_9_35"));
    TestSupport::saveScreenshot(&host, QStringLiteral("copy-row-follow-tip"));
    leave(row->followBtn);
    EXPECT_EQ(NSView_SaveImg::getCurMouseLab(), nullptr);

    // A copyable order: no tip, and tracking stops until the next binding.
    row->bindMo(order("8002"));
    enter(row->followBtn, QPointF(20, 10));
    EXPECT_EQ(NSView_SaveImg::getCurMouseLab(), nullptr);
    EXPECT_FALSE(row->followBtn->hasArea());
    leave(row->followBtn);
    row->bindMo(order("8001", {{"uuid", "u-self"}}));
    EXPECT_TRUE(row->followBtn->hasArea());

    // The holdings button hands on where it was clicked.
    hub().holds = {hold("p1", 8001)};
    row->configHoldBtn();
    ASSERT_TRUE(row->myHoldBtn->isVisibleTo(&host));
    QPointF clicked(-1, -1);
    row->holdNumAction = [&](const std::shared_ptr<CopyMo>&, const QPointF& p) { clicked = p; };
    const QPoint local(30, 12);
    const QPoint global = row->myHoldBtn->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), QPointF(host.mapFromGlobal(global)), QPointF(global), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(row->myHoldBtn, &press);
    EXPECT_EQ(clicked, QPointF(row->myHoldBtn->mapTo(&host, local)));
    hub().keyWindow = nullptr;
    logOut();
}

// ---------------------------------------------------------------- screenshots

TEST_F(CopyItemTest, ScreenshotsOfTheDetailWindowItsPopupsAndTheMiniChartInBothThemes)
{
    hub().holds = {hold("p1", 8001), hold("p2", 8001)};
    for (const bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        const QString suffix = day ? QStringLiteral("day") : QStringLiteral("night");
        CopyItemWindow::showWindow(order("8001", {{"buyType", 1}}));
        CopyItemWindow* w = shown();
        w->moreHover(true);
        TestSupport::spin(50);
        TestSupport::saveScreenshot(w, QStringLiteral("copy-detail-fee-") + suffix);
        w->moreHover(false);
        w->holdAction();
        TestSupport::spin(50);
        TestSupport::saveScreenshot(w, QStringLiteral("copy-detail-holds-") + suffix);
        w->hideAllPop();
        w->tapCodeAction();
        PopChartView* chart = w->stockPop()->chart();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return chart->canReceiveData() && !chart->list().empty(); }));
        // Prices inside the bars' range, so that every tag shows.
        const double last = chart->list().back()->closePrice;
        const auto priced = order("8001", {{"sell", QString::number(last, 'f', 5)}, {"buy", QString::number(last + 0.0002, 'f', 5)},
                                           {"currentPrice", QString::number(last, 'f', 5)}});
        hub().products.first()->sell = priced->sell;
        hub().products.first()->buy = priced->buy;
        w->mo()->price = QString::number(chart->drawMO().lowest + (chart->drawMO().highest - chart->drawMO().lowest) / 3, 'f', 5);
        chart->setCreatePrice(w->mo()->price);
        w->stockPop()->setCurArr({priced});
        TestSupport::spin(50);
        TestSupport::saveScreenshot(w, QStringLiteral("copy-detail-chart-") + suffix);
        w->stockPop()->showMenu();
        TestSupport::spin(50);
        TestSupport::saveScreenshot(w->stockPop(), QStringLiteral("copy-minichart-menu-") + suffix);
        CopyItemWindow::shutWindow();
        flushDeletes();
    }
    DayNightThemeManager::sharedData().changeTheme(true);
}

} // namespace
