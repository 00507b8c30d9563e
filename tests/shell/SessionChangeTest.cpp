// Logging out and in as another account in the composed main window: replies the broker holds
// back until the next user is in change nothing, and no screen keeps the first user's data.
#include "shell/MainWindowFixture.h"
#include "shell/ProductSwitchSteps.h"

#include "account/ModifyHeadIconWindow.h"
#include "account/ModifyNickNameWindow.h"
#include "model/HoldHisMO.h"
#include "model/QuotationMO.h"
#include "foundation/NSDate_LT.h"
#include "net/LTHttpSession.h"
#include "products/AllProductView.h"
#include "products/ProductCell.h"
#include "products/ProductSubHead.h"
#include "model/ProductInfoMO.h"
#include "model/ProductMO.h"
#include "model/UserSetManger.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "quick/ChartBox_Q.h"
#include "quick/ChartView_Q.h"
#include "quick/HoldHisView_Q.h"
#include "quick/HoldPoint_Q.h"
#include "quick/HoldView_Q.h"
#include "quick/MidView_Q.h"
#include "quick/QPublicData.h"
#include "quick/QuickDealView.h"
#include "quick/QuickStopPushView.h"
#include "quick/RecordBox_Q.h"
#include "quick/RecordHead_Q.h"
#include "quick/RecordMenu_Q.h"
#include "quick/RecordTool_Q.h"
#include "quick/RecordView_Q.h"
#include "quick/TopView_Q.h"
#include "ui/LTBorderButtton.h"
#include "rewards/DayWelfareView.h"
#include "rewards/WelfareMainView.h"
#include "newbie/NewbieView3.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotLevelView.h"
#include "order/components/MarketStopView1.h"
#include "order/panel/BuyBtn.h"
#include "order/components/MarketTypeLotView.h"
#include "order/components/UpDownView.h"
#include "order/components/LimitPriceView.h"
#include "order/panel/LimitOrderNewView.h"
#include "order/panel/LimitOrderView.h"
#include "order/panel/MarketOrderView.h"
#include "order/panel/OrderingView.h"
#include "order/panel/CopyPubView.h"
#include "records/AccountView.h"
#include "shell/RightMainView.h"
#include "support/ShownTexts.h"
#include "shell/MainLeftBar.h"
#include "ui/LTTypeField.h"
#include "support/PaintWatch.h"

#include "ApiCall.h"
#include "ApiReply.h"
#include "PeerAccount.h"
#include "PeerMarket.h"
#include "PeerRewards.h"
#include "PeerTrading.h"
#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"

#include <QEnterEvent>
#include <QEvent>
#include <QNetworkAccessManager>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <functional>

namespace {
const QString kFirst = QStringLiteral("10086");
const QString kSecond = QStringLiteral("10087");
const QString kFavourites = QStringLiteral("api/quotation/favorite/list");
const QString kDayGift = QStringLiteral("api/welfare/select/every/day/gift");

QString favouriteCodes()
{
    QStringList codes;
    for (const auto& p : LTPublicData::sharedData().favoriteProducts)
        if (p) codes << p->code;
    return codes.join(u',');
}

ProductCell* favouriteRow(ViewController& vc, const QString& code)
{
    return qobject_cast<ProductCell*>(ProductSwitchSteps::productRow(vc.leftView->productView()->favouriteView->tableView(), code));
}

} // namespace

class SessionChange : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        peer.trading().addUser(kFirst, tokenOf(kFirst));
        peer.trading().addUser(kSecond, tokenOf(kSecond));
        logInAs(kFirst);
        m_finished = QObject::connect(&LTHttpSession::manager(), &QNetworkAccessManager::finished,
                                      [this](QNetworkReply* reply) { m_repliesRead << reply->url().path(); });
    }
    void TearDown() override
    {
        QObject::disconnect(m_finished);
        for (const auto& w : LTPublicData::sharedData().winArr)
            if (w) w->hideAction();
        MainWindowPeerFixture::TearDown();
    }

    static QString tokenOf(const QString& uuid) { return QStringLiteral("tok-") + uuid; }
    static void logInAs(const QString& uuid)
    {
        logIn(uuid);
        LTUser::setTradeToken(tokenOf(uuid));
    }
    // The account leaves as the account menu's logout does; `next` logs in as the login window's
    // reply does.
    void logOutAndIn(const QString& next)
    {
        LTUser::logout();
        post(NFCK_Logout);
        logInAs(next);
        post(NFCK_Login);
    }

    // `next` logs in while the broker holds back the favourites list, once the client has asked for it.
    void logOutAndInHoldingFavourites(const QString& next)
    {
        peer.api().holdPath(kFavourites, true);
        const int asked = requestsTo(kFavourites);
        logOutAndIn(next);
        ASSERT_TRUE(waitForRequestsTo(kFavourites, asked + 1));
        ASSERT_TRUE(waitForHeld(1));
        peer.api().holdPath(kFavourites, false);
    }

    // Waits until the broker holds `count` requests to the path.
    bool waitForHeld(int count) { return TestSupport::waitUntil([&] { return peer.api().heldCount() >= count; }); }

    // Sends every reply the broker holds (all to `path`) and waits until the client has read each.
    void releaseHeld(const QString& path)
    {
        const int before = repliesReadFrom(path);
        int released = 0;
        for (int i = 0; peer.api().heldCount() > 0 && i < 256; ++i)
            if (peer.api().releaseHeld(i)) ++released;
        ASSERT_GT(released, 0);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return repliesReadFrom(path) >= before + released; }));
        TestSupport::spin(0);
    }
    int repliesReadFrom(const QString& path) const
    {
        return int(std::count_if(m_repliesRead.begin(), m_repliesRead.end(), [&](const QString& p) { return p.endsWith(path); }));
    }

    // The quick tab on the real account, its products in and a product with bars on its chart.
    void openQuickTabOnRealAccount()
    {
        vc->leftBar->tapIdxBtnWithIdx(1);
        auto& hub = QPublicData::sharedData();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return hub.products.size() >= 2 && hub.selProductMO_Q && quickChart()->canDrawSetLines(); }, 10000));
        vc->quickView->topView()->setSelMenuIdx(0);
    }
    ChartView_Q* quickChart() const { return vc->quickView->midView()->chartBox()->cv(); }
    RecordView_Q* quickRecords() const { return vc->quickView->midView()->recordBox()->recordView(); }
    // A real quick order of the logged-in user, sent as the order panel sends it; its id.
    QString placeQuickOrder(const QString& contract)
    {
        QString id;
        bool answered = false;
        const QVariantMap order{{QStringLiteral("contract"), contract}, {QStringLiteral("type"), 2},
                                {QStringLiteral("simulation"), false}, {QStringLiteral("amount"), QStringLiteral("50")}};
        RequestCenter::reqOptionCreateOrder(order, [&](const LTResponse& r) {
            answered = true;
            id = r.resDict().value(QStringLiteral("id")).toString();
        });
        EXPECT_TRUE(TestSupport::waitUntil([&] { return answered; }));
        EXPECT_FALSE(id.isEmpty()) << contract.toStdString();
        return id;
    }
    // The quick open-orders list after a reload, once it holds `count` orders.
    bool quickOrdersIn(int count)
    {
        post(NFCK_ReloadHoldList_Q);
        return TestSupport::waitUntil([&] { return quickRecords()->holdView()->holdList().size() == count; });
    }
    // The texts drawn by the visible widgets of the quick records.
    QStringList quickRecordTexts() const { return ShownTexts::within(quickRecords()); }

    QStringList m_repliesRead;      // the URL path of every reply the client has read
    QMetaObject::Connection m_finished;
};

// The favourites the first account asked for arrive late: after its logout, or after the second
// account's own list. Neither shows nor subscribes the first account's products.
TEST_F(SessionChange, FavouritesOfTheFirstAccountArrivingLateChangeNothing)
{
    make();
    for (const bool beforeNextLogin : {true, false}) {
        SCOPED_TRACE(beforeNextLogin ? "after the logout" : "after the next account's list");
        peer.account()->favorites = {QStringLiteral("BTCUSD")};
        peer.api().dropHeld();
        ASSERT_NO_FATAL_FAILURE(logOutAndInHoldingFavourites(kFirst));
        peer.account()->favorites = {QStringLiteral("EURUSD"), QStringLiteral("XAUUSD")};

        LTUser::logout();
        post(NFCK_Logout);
        if (beforeNextLogin) {
            releaseHeld(kFavourites);
            EXPECT_TRUE(LTPublicData::sharedData().favoriteProducts.isEmpty()) << favouriteCodes().toStdString();
            EXPECT_FALSE(LTPublicData::sharedData().visibleOnlykeys_Fav.contains(QStringLiteral("BTCUSD")));
        }
        logInAs(kSecond);
        post(NFCK_Login);
        ASSERT_TRUE(TestSupport::waitUntil([] { return favouriteCodes() == u"EURUSD,XAUUSD"; })) << favouriteCodes().toStdString();
        if (!beforeNextLogin) releaseHeld(kFavourites);
        EXPECT_EQ(favouriteCodes(), QStringLiteral("EURUSD,XAUUSD"));
        EXPECT_EQ(LTPublicData::sharedData().favoriteCodes, QStringLiteral("EURUSD,XAUUSD,"));
        EXPECT_FALSE(LTPublicData::sharedData().visibleOnlykeys_Fav.contains(QStringLiteral("BTCUSD")));
    }
}

// Each request is sent by the first account and held. Kept in one session its reply is applied
// (so the check sees it); after a logout and the second account's login it changes nothing.
TEST_F(SessionChange, LateRepliesOfTheFirstAccountAreDroppedAfterTheSwitch)
{
    struct LateCase {
        const char* name;
        const char* path;
        std::function<void()> send;           // sent while the first account is logged in
        std::function<bool()> applied;        // whether the first account's reply shows
        std::function<void()> undo;
    };
    peer.api().route(QStringLiteral("api/option/user/simulation"), [](const ApiCall& c) {
        const QString balance = c.uuid() == kFirst ? QStringLiteral("98765.43") : QStringLiteral("10000.00");
        return ApiReply::ok(QJsonObject{{"balance", balance}, {"margin", "12.00"}});
    });
    const QString nick = QStringLiteral("FirstsNick");
    auto& qd = QPublicData::sharedData();
    const LateCase cases[] = {
        {"demo balance", "api/option/user/simulation", [&qd] { qd.reqOptionSimulation(nullptr); },
         [&qd] { return qd.simulation_balance == u"98765.43"; }, [&qd] { qd.simulation_balance.clear(); }},
        {"second-deposit prompt", "api/startup/select/recharge/v2", [] { LTPublicData::sharedData().reqSelectRecharge(false); },
         [] { return WindowCenter::openedNames().contains(QStringLiteral("RechargeWindow2")); }, [] {}},
        {"nickname", "api/user/info/update/nick",
         [&nick] {
             ModifyNickNameWindow* w = ModifyNickNameWindow::showWindow();
             w->field()->setStringValue(nick);
             w->sureAction();
         },
         [&nick] { return NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("nickName")) == nick; },
         [] { NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("nickName")); }},
        {"avatar", "api/user/info/update/avatar", [] { ModifyHeadIconWindow::showWindow()->sureAction(); },
         [] { return NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("avatar")).endsWith(kFirst + QStringLiteral(".png")); },
         [] { NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("avatar")); }},
    };
    make();
    for (const LateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QLatin1String(c.path);
        for (const bool switched : {false, true}) {
            SCOPED_TRACE(switched ? "after a switch" : "same session");
            logOutAndIn(kFirst);
            WindowCenter::clearOpened();
            c.undo();
            peer.api().dropHeld();
            peer.api().holdPath(path, true);
            const int sent = requestsTo(path);
            c.send();
            ASSERT_TRUE(waitForRequestsTo(path, sent + 1));
            ASSERT_TRUE(waitForHeld(1));
            peer.api().holdPath(path, false);
            if (switched) logOutAndIn(kSecond);
            c.undo();
            WindowCenter::clearOpened();
            releaseHeld(path);
            // Kept in its session the reply shows within a few turns of the event loop; after the
            // switch it does not, given the same turns many times over (a second and a half: a wait
            // for what must not come would take the load allowance of waitUntil, three times that).
            if (switched) {
                TestSupport::spin(1500);
                EXPECT_FALSE(c.applied());
            } else {
                EXPECT_TRUE(TestSupport::waitUntil(c.applied, 10000));
            }
            for (const auto& w : LTPublicData::sharedData().winArr)
                if (w) w->hideAction();
        }
    }
}

// What a screen shows of the first account is gone once it logs out, and the second account's
// screens show only their own.
TEST_F(SessionChange, ScreensForgetTheFirstAccountAtLogout)
{
    peer.rewards().dayGifts = 2;
    make();
    vc->leftBar->tapIdxBtnWithIdx(3);
    WelfareMainView* welfare = vc->welfareView();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return welfare->rewardList().size() == 2; }));
    ASSERT_TRUE(welfare->welAlertViewIfMade());
    EXPECT_EQ(welfare->welAlertViewIfMade()->welfareKey, QStringLiteral("day-") + kFirst);

    QuickStopPushView* stops = vc->quickView->stopPushView();
    auto closed = std::make_shared<HoldHisMO>();
    closed->ID = QStringLiteral("first-order-1");
    stops->setList({closed});
    ASSERT_EQ(stops->orderIdList(), QStringList{QStringLiteral("first-order-1")});

    peer.rewards().dayGifts = 0;
    peer.api().holdPath(kDayGift, true);
    logOutAndIn(kSecond);
    EXPECT_TRUE(welfare->rewardList().isEmpty());
    EXPECT_TRUE(welfare->welAlertViewIfMade()->welfareKey.isEmpty());
    EXPECT_TRUE(welfare->welAlertViewIfMade()->rewardList.isEmpty());
    EXPECT_FALSE(welfare->welAlertViewIfMade()->isVisible());
    EXPECT_TRUE(stops->list().isEmpty());
    EXPECT_TRUE(stops->orderIdList().isEmpty());

    // The second account opens the welfare tab: no gift of the first pops up, none is reported.
    peer.api().holdPath(kDayGift, false);
    const int asked = requestsTo(kDayGift);
    vc->leftBar->tapIdxBtnWithIdx(0);
    vc->leftBar->tapIdxBtnWithIdx(3);
    ASSERT_TRUE(waitForRequestsTo(kDayGift, asked + 1));
    if (peer.api().heldCount() > 0) releaseHeld(kDayGift);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return welfare->welAlertViewIfMade()->welfareKey == QStringLiteral("day-") + kSecond; }));
    EXPECT_TRUE(welfare->rewardList().isEmpty());
    EXPECT_FALSE(welfare->welAlertViewIfMade()->isVisible());
    const int reported = requestsTo(QStringLiteral("api/option/notify/show"));
    stops->reqOptionNotifyShowAll();
    EXPECT_EQ(requestsTo(QStringLiteral("api/option/notify/show")), reported);
}

// The texts shown in the right column.
QStringList rightColumnTexts(ViewController& vc) { return ShownTexts::within(vc.rightView); }

bool showsPackage(ViewController& vc)
{
    const QStringList texts = rightColumnTexts(vc);
    return std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith(QStringLiteral("$50 trading")); });
}

// The new-user package of the right column empties at logout and shows the next user's packages,
// with the account summary 6 points under it, after the next login.
TEST_F(SessionChange, TheNewUserPackageShowsAgainAfterANewLogin)
{
    make(QSize(1600, 1000));
    NewbieView3* package = vc->rightView->newbieView3();
    auto laidOut = [&] {
        return package->isVisible() && package->height() > 0
            && vc->rightView->accountView()->y() == package->y() + package->height() + 6;
    };
    ASSERT_TRUE(TestSupport::waitUntil([&] { return laidOut() && showsPackage(*vc); })) << rightColumnTexts(*vc).join(u'|').toStdString();

    for (const QString& next : {kSecond, kFirst}) {
        SCOPED_TRACE(next.toStdString());
        const int asked = requestsTo(QStringLiteral("api/trade/main/new/package"));
        logOutAndIn(next);
        ASSERT_TRUE(waitForRequestsTo(QStringLiteral("api/trade/main/new/package"), asked + 1));
        EXPECT_TRUE(TestSupport::waitUntil([&] { return laidOut() && showsPackage(*vc); }))
            << rightColumnTexts(*vc).join(u'|').toStdString();
    }
    TestSupport::saveScreenshot(vc->rightView, QStringLiteral("new_user_package_after_relogin"));

    // Logged out, the column gives the package no room.
    LTUser::logout();
    post(NFCK_Logout);
    EXPECT_FALSE(package->isVisible());
    EXPECT_EQ(vc->rightView->accountView()->y(), 0);
}

// After a logout and a new login the favourites list highlights the product the chart and the
// order panel show (the first favourite, chosen anew), not the one chosen in the last session, and
// a pointer passing over the last session's row leaves that highlight as it is.
TEST_F(SessionChange, FavouritesHighlightTheChartsProductAfterANewLogin)
{
    const QString first = QStringLiteral("EURUSD"), other = QStringLiteral("XAUUSD");
    peer.account()->favorites = {first, other};
    DayNightThemeManager::sharedData().setIsDay(false);
    make(QSize(1600, 1000));
    ProductSwitchSteps steps(vc.get());
    auto onlyHighlighted = [&](const QString& code) {
        return TestSupport::waitUntil([&] { return steps.highlightedRows() == QStringList{code}; }, 3000);
    };
    // The catalogue is in, so that a row's code names a product for the chart.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return favouriteCodes() == first + u',' + other && LTPublicData::sharedData().products.size() >= 12 && steps.allOn(first);
    })) << ProductSwitchSteps::describe(steps.shown());
    EXPECT_TRUE(onlyHighlighted(first)) << steps.highlightedRows().join(u',').toStdString();

    for (const QString& next : {kFirst, kSecond}) {
        SCOPED_TRACE(next.toStdString());
        ASSERT_EQ(steps.favouritesRow(other), other);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return steps.allOn(other); })) << ProductSwitchSteps::describe(steps.shown());
        ASSERT_TRUE(onlyHighlighted(other)) << steps.highlightedRows().join(u',').toStdString();

        const int asked = requestsTo(kFavourites);
        logOutAndIn(next);
        ASSERT_TRUE(waitForRequestsTo(kFavourites, asked + 1));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return favouriteCodes() == first + u',' + other && steps.allOn(first); }))
            << ProductSwitchSteps::describe(steps.shown());
        EXPECT_TRUE(onlyHighlighted(first)) << "after the login: " << steps.highlightedRows().join(u',').toStdString();
        TestSupport::saveScreenshot(vc->leftView, QStringLiteral("favourites_after_relogin_%1").arg(next));

        // The pointer passes over the last session's row and away.
        ProductCell* row = favouriteRow(*vc, other);
        ASSERT_TRUE(row);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(row, &enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(row, &leave);
        EXPECT_TRUE(onlyHighlighted(first)) << "after a hover: " << steps.highlightedRows().join(u',').toStdString();
        EXPECT_TRUE(steps.allOn(first)) << ProductSwitchSteps::describe(steps.shown());
    }
}

// A user's first login writes the quick chart's line switches (entry points, take profit, stop
// loss: all on) before the chart reads them, so the chart marks the orders as its menu shows, not
// only from the user's second login on.
TEST_F(SessionChange, TheQuickChartMarksTheOrdersOfAUsersFirstLogin)
{
    make(QSize(1600, 1000));
    for (const char* key : {"UDK_FirstSettingLines_Q", "UDk_ShowHoldLine_Q", "UDk_ShowTPLine_Q", "UDk_ShowSLLine_Q"})
        NSUserDefaults_LT::lt_removeObjFoKey(QLatin1String(key) + kSecond);
    logOutAndIn(kSecond);
    ASSERT_TRUE(UserSetManger::usm_getAddUserIdFlag(QStringLiteral("UDk_ShowHoldLine_Q")));
    openQuickTabOnRealAccount();
    const QString id = placeQuickOrder(QPublicData::sharedData().selProductMO_Q->contract);
    ASSERT_TRUE(quickOrdersIn(1));

    ChartView_Q* chart = quickChart();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return chart->lineTip_cz(id) && chart->lineTip_cz(id)->isVisible(); }))
        << "no entry point of the first login's order";
    // On screen: the entry point lies inside the plot and is drawn in the up colour.
    const HoldPoint_Q* mark = chart->lineTip_cz(id);
    const QRect onChart(mark->mapTo(chart, QPoint(0, 0)), mark->size());
    EXPECT_TRUE(chart->rect().contains(onChart)) << onChart.x() << "," << onChart.y();
    TestSupport::spin(100);
    const QImage shown = TestSupport::flushedPixels(*vc);
    const QRect inWindow(mark->mapTo(vc.get(), QPoint(0, 0)), mark->size());
    int green = 0;
    for (int y = inWindow.top(); y <= inWindow.bottom(); ++y)
        for (int x = inWindow.left(); x <= inWindow.right(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (c.green() > c.red() + 60 && c.green() > c.blue() + 30) ++green;
        }
    EXPECT_GT(green, 20) << "the entry point is not drawn";
    TestSupport::saveScreenshot(chart, QStringLiteral("quick_chart_first_login_marks"));
}

// The quick records' filters were chosen from the last user's orders: after a logout and a login
// the next user's open orders all show under "All", and their closed orders load for every product.
TEST_F(SessionChange, TheQuickRecordFiltersStartOverAfterANewLogin)
{
    make(QSize(1600, 1000));
    openQuickTabOnRealAccount();
    placeQuickOrder(QStringLiteral("EURUSD"));
    placeQuickOrder(QStringLiteral("XAUUSD"));
    ASSERT_TRUE(quickOrdersIn(2));
    HoldView_Q* open = quickRecords()->holdView();
    open->showMenuProduct();
    ASSERT_TRUE(open->productMenu());
    const qsizetype gold = QPublicData::sharedData().records(0).indexOf(QStringLiteral("XAUUSD"));
    ASSERT_GT(gold, 0);
    open->productMenu()->selectItem(gold);
    open->showMenuDirection();
    open->directionMenu()->selectItem(2);
    ASSERT_EQ(open->list().size(), 1);
    ASSERT_EQ(open->recordTool()->productBtn()->btnTitle(), QStringLiteral("XAUUSD"));
    HoldHisView_Q* closed = quickRecords()->holdHisView();
    closed->changeRecord_Sel(RecordMenuMO_Q{1, QStringLiteral("XAUUSD"), 1, 0});
    // The next user is in while the product menu is open.
    open->showMenuProduct();

    logOutAndIn(kSecond);
    // The next user's first login starts on the demo account; they turn to the real one.
    vc->quickView->topView()->setSelMenuIdx(0);
    placeQuickOrder(QStringLiteral("EURUSD"));
    vc->leftBar->tapIdxBtnWithIdx(1);
    ASSERT_TRUE(quickOrdersIn(1));
    EXPECT_TRUE(open->mo0().isAll());
    EXPECT_TRUE(open->mo1().isAll());
    EXPECT_EQ(open->list().size(), 1) << "the next user's order is filtered out";
    EXPECT_FALSE(open->productMenu()->isVisible());
    const QString all = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_37"));
    const QStringList texts = quickRecordTexts();
    EXPECT_TRUE(texts.contains(all)) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("XAUUSD"))) << texts.join(u'|').toStdString();

    const QString history = QStringLiteral("api/option/history/list");
    const int asked = requestsTo(history);
    vc->quickView->midView()->recordBox()->recordHead()->configSelIdx(1);
    ASSERT_TRUE(waitForRequestsTo(history, asked + 1));
    EXPECT_EQ(peer.api().requestsTo(history).last().params.value(u"contract").toString(), QString());
    EXPECT_TRUE(closed->mo0().isAll());
    EXPECT_EQ(closed->recordTool()->productBtn()->btnTitle(), all);
}

namespace {

// The pixels of a widget's rectangle as the window shows them, as a key to compare.
QString pixelsOf(ViewController& vc, const QWidget* w, QRect part = QRect())
{
    if (!w->isVisibleTo(&vc)) return QStringLiteral("hidden");
    if (part.isNull()) part = w->rect();
    const QImage shown = TestSupport::flushedPixels(vc);
    const qreal ratio = shown.devicePixelRatio();
    const QRect inWindow(w->mapTo(&vc, part.topLeft()) * ratio, part.size() * ratio);
    const QImage cut = shown.copy(inWindow);
    return QString::number(qHashBits(cut.constBits(), size_t(cut.sizeInBytes())), 16);
}

QString colourAt(ViewController& vc, const QWidget* w, QPoint at)
{
    if (!w->isVisibleTo(&vc)) return QStringLiteral("hidden");
    const QImage shown = TestSupport::flushedPixels(vc);
    return shown.pixelColor(w->mapTo(&vc, at) * shown.devicePixelRatio()).name();
}

} // namespace

// What the last user set on the screens is gone after a logout and the next login: the product
// list's tab and highlighted row, the order panel's tab, side, lots and stops, and the right
// column's scroll show as at a fresh start of the window.
TEST_F(SessionChange, ANewLoginShowsTheScreensAsAFreshStartDoes)
{
    const QString first = QStringLiteral("EURUSD"), other = QStringLiteral("USDJPY");
    peer.account()->favorites = {first, QStringLiteral("XAUUSD")};
    // The trade mode of the broker's accounts (lots and leverage), as their login stores it.
    const auto storeTradeMode = [] { NSUserDefaults_LT::lt_setObj(QStringLiteral("0"), QStringLiteral("isTraditionModel")); };
    storeTradeMode();
    LTPublicData::sharedData().isNewTradeMode = true;
    make(QSize(1600, 1000));
    ProductSwitchSteps steps(vc.get());
    OrderingView* panel = vc->rightView->orderingView();
    ProductView* products = vc->leftView->productView();
    const auto market = [&] { return panel->marketView_new(); };
    const auto settled = [&] {
        return TestSupport::waitUntil([&] {
            return LTPublicData::sharedData().products.size() >= 12 && favouriteCodes() == first + QStringLiteral(",XAUUSD")
                && steps.allOn(first) && market() && market()->curSpecs() && !market()->lotView->details_leftLab->text().isEmpty()
                && repliesIn();
        }) && (TestSupport::spin(300), true);
    };
    ASSERT_TRUE(settled()) << ProductSwitchSteps::describe(steps.shown()) << " " << unfinishedReplies();

    struct Setting {
        const char* name;
        std::function<void()> set;       // as the user leaves it
        std::function<QString()> shown;  // what the window shows of it
    };
    const Setting settings[] = {
        {"order side", [&] { ProductSwitchSteps::click(market()->pv_buy); },
         [&] { return colourAt(*vc, market()->pv_sell, {4, 4}) + u' ' + colourAt(*vc, market()->pv_buy, {4, 4}); }},
        {"lots",
         [&] {
             WQTextField* lots = market()->lotView->details_leftLab;
             lots->setFocus();
             lots->selectAll();
             QTest::keyClicks(lots, QStringLiteral("0.1"));
             QTest::keyClick(lots, Qt::Key_Return);
         },
         [&] { return ShownTexts::within(market()->lotView).join(u'|') + u' ' + market()->profitText(); }},
        {"stop switches",
         [&] {
             for (LTPushButton* s : {market()->stopView->lossSwitchBtn, market()->stopView->profitSwitchBtn}) {
                 // Scrolled into the column's view first, as a person does.
                 vc->rightView->rightContentView()->ensureWidgetVisible(s);
                 ProductSwitchSteps::click(s, QPoint(15, 9));
             }
         },
         [&] { return ShownTexts::within(market()->stopView).join(u'|'); }},
        {"order tab", [&] { ProductSwitchSteps::click(panel->limitBtn()); },
         [&] { return panel->shownForm()->objectName() + u' ' + pixelsOf(*vc, panel, QRect(24, 36, panel->width() - 32, 24)); }},
        {"product list tab and row", [&] { ASSERT_EQ(steps.allProductsRow(other), other); },
         [&] {
             const ProductListBase* list = steps.shownList();
             return (list ? list->objectName() : QStringLiteral("none")) + u' ' + steps.highlightedRows().join(u',') + u' '
                 + pixelsOf(*vc, products, QRect(0, 0, int(ProductView::SVW), int(ProductView::kStripH)));
         }},
        {"right column scroll",
         [&] {
             QScrollBar* bar = vc->rightView->rightContentView()->verticalScrollBar();
             ASSERT_GT(bar->maximum(), 0) << "the column is taller than the window";
             bar->setValue(bar->maximum());
         },
         [&] { return QString::number(vc->rightView->scrollTop()); }},
        // The last two open a tab to look and go back to the trade tab.
        {"exchange filter of all products",
         [&] {
             products->otherAction();
             ProductSubHead* filters = products->allProductView->subHead();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return filters->tabFrames().size() > 2; }));
             ProductSwitchSteps::click(filters, filters->tabFrames().at(2).center().toPoint());
         },
         [&] {
             products->otherAction();
             AllProductView* all = products->allProductView;
             [&] { ASSERT_TRUE(TestSupport::waitUntil([&] { return all->subHead()->tabFrames().size() > 2 && !all->datas.isEmpty(); })); }();
             TestSupport::spin(100);
             QStringList rows;
             for (const auto& mo : all->datas) rows << mo->code;
             const QString shown = pixelsOf(*vc, all->subHead()) + u' ' + rows.join(u',');
             products->favouritesAction();
             return shown;
         }},
        {"quick records tab",
         [&] {
             vc->leftBar->tapIdxBtnWithIdx(1);
             RecordHead_Q* head = vc->quickView->midView()->recordBox()->recordHead();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return head->isVisibleTo(vc.get()) && head->btnW() > 0; }));
             ProductSwitchSteps::click(head, head->tabRect(1).center().toPoint());
             vc->leftBar->tapIdxBtnWithIdx(0);
         },
         [&] {
             vc->leftBar->tapIdxBtnWithIdx(1);
             RecordHead_Q* head = vc->quickView->midView()->recordBox()->recordHead();
             [&] { ASSERT_TRUE(TestSupport::waitUntil([&] { return head->isVisibleTo(vc.get()) && head->btnW() > 0; })); }();
             // The tab asks for its lists as it shows; on a busy machine their answers can come after
             // the head has looked still for a moment.
             TestSupport::waitUntil([&] { return repliesIn(); });
             TestSupport::spin(100);
             // Once the head is drawn as it stays.
             QString shown;
             TestSupport::waitUntil([&] {
                 const QString now = pixelsOf(*vc, head);
                 return std::exchange(shown, now) == now;
             });
             if (quickRecords()->holdView()->isVisibleTo(vc.get())) shown += QStringLiteral(" open");
             if (quickRecords()->holdHisView()->isVisibleTo(vc.get())) shown += QStringLiteral(" closed");
             vc->leftBar->tapIdxBtnWithIdx(0);
             TestSupport::spin(50);
             return shown;
         }},
        // Ticked for the first product, whose amount is above the broker's copy limit; the user unticks it.
        {"publish box",
         [&] {
             ASSERT_NE(market()->pubView, nullptr);
             ASSERT_TRUE(market()->pubView->isSelect()) << "publishable and ticked as the form opens";
             vc->rightView->rightContentView()->ensureWidgetVisible(market()->pubView);
             ProductSwitchSteps::click(market()->pubView, QPoint(18, 18));
         },
         [&] {
             // The check icon as drawn, the column scrolled back as it was.
             QScrollBar* bar = vc->rightView->rightContentView()->verticalScrollBar();
             const int top = bar->value();
             if (market()->pubView) vc->rightView->rightContentView()->ensureWidgetVisible(market()->pubView);
             TestSupport::spin(50);
             const QString shown = market()->pubView ? pixelsOf(*vc, market()->pubView, QRect(12, 12, 12, 12)) : QStringLiteral("none");
             bar->setValue(top);
             return shown;
         }},
    };
    QStringList fresh;
    for (const Setting& s : settings) fresh << s.shown();

    // Each setting in a session of its own; the next login is by an account that set nothing yet.
    int next = 0;
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        const std::string before = fresh.value(&s - settings).toStdString();
        s.set();
        TestSupport::spin(200);
        ASSERT_NE(s.shown().toStdString(), before) << "the setting shows";
        const QString user = QString::number(20001 + next++);
        peer.trading().addUser(user, tokenOf(user));
        // As the account menu logs out; the login window hides the main window until the next login.
        TrackManager::clearTrackedEvents();
        LTUser::logout();
        post(NFCK_Logout);
        // The stops the forms turn off are not reported as switched off by the user.
        for (const char* off : {"20_1_1", "2_12_7", "2_12_9", "2_1_11", "2_1_19", "2_14_7", "2_14_9", "2_4_12", "2_4_20"})
            EXPECT_FALSE(events().contains(QLatin1String(off))) << off;
        vc->hide();
        TestSupport::spin(50);
        logInAs(user);
        storeTradeMode();
        post(NFCK_Login);
        vc->show();
        ASSERT_TRUE(settled()) << ProductSwitchSteps::describe(steps.shown()) << " " << unfinishedReplies();
        EXPECT_EQ(s.shown().toStdString(), before);
    }
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("relogin_as_fresh"));
}

// The next login's first product is announced while the all-products tab shows: its rows then
// highlight that product, the one on the chart, not the one the last session chose.
TEST_F(SessionChange, AllProductsHighlightTheFirstProductOfANewLogin)
{
    const QString first = QStringLiteral("EURUSD"), other = QStringLiteral("USDJPY");
    peer.account()->favorites = {first, QStringLiteral("XAUUSD")};
    make(QSize(1600, 1000));
    ProductSwitchSteps steps(vc.get());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return LTPublicData::sharedData().products.size() >= 12 && steps.allOn(first); }))
        << ProductSwitchSteps::describe(steps.shown());
    ASSERT_EQ(steps.allProductsRow(other), other);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return steps.allOn(other) && steps.highlightedRows() == QStringList{other}; }))
        << steps.highlightedRows().join(u',').toStdString();

    ASSERT_NO_FATAL_FAILURE(logOutAndInHoldingFavourites(kSecond));
    vc->leftView->productView()->otherAction();
    releaseHeld(kFavourites);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return steps.allOn(first); })) << ProductSwitchSteps::describe(steps.shown());
    EXPECT_TRUE(TestSupport::waitUntil([&] { return steps.highlightedRows() == QStringList{first}; }, 3000))
        << steps.highlightedRows().join(u',').toStdString();
    TestSupport::saveScreenshot(vc->leftView, QStringLiteral("all_products_first_product_of_a_new_login"));
}

// In the trade mode of whole lots the panel's market and limit forms start again at one lot after a
// logout, whether the same account or another one logs in next: the lots stepped up in the last
// session are not kept for anybody.
TEST_F(SessionChange, WholeLotFormsStartAtOneLotAfterANewLogin)
{
    const auto storeWholeLotMode = [] { NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), QStringLiteral("isTraditionModel")); };
    storeWholeLotMode();
    LTPublicData::sharedData().isNewTradeMode = false;
    peer.account()->favorites = {QStringLiteral("EURUSD"), QStringLiteral("XAUUSD")};
    make(QSize(1600, 1000));
    OrderingView* panel = vc->rightView->orderingView();

    struct Form {
        const char* name;
        bool limit;
    };
    const Form forms[] = {{"market", false}, {"limit", true}};
    struct Row {
        OrderFormView* form;
        MarketTypeLotView* lots;
    };
    const auto shownRow = [&](bool limit) -> Row {
        if (limit) {
            auto* f = qobject_cast<LimitOrderView*>(panel->limitView());
            return {f, f ? f->lotView : nullptr};
        }
        MarketOrderView* f = panel->marketView();
        return {f, f ? f->lotView : nullptr};
    };
    // The form chosen on the panel's tabs, with its product's terms in and its lot row filled.
    const auto ready = [&](bool limit) {
        ProductSwitchSteps::click(limit ? panel->limitBtn() : panel->marketBtn());
        return TestSupport::waitUntil([&] {
            const Row r = shownRow(limit);
            return r.form && r.form->isVisibleTo(vc.get()) && r.form->curSpecs() && !r.lots->details_leftLab->text().isEmpty();
        });
    };

    int next = 0;
    for (const Form& f : forms) {
        for (const bool sameAccount : {true, false}) {
            SCOPED_TRACE(std::string(f.name) + (sameAccount ? " same account" : " another account"));
            ASSERT_TRUE(ready(f.limit));
            Row row = shownRow(f.limit);
            const QString fresh = row.lots->details_leftLab->text();
            ASSERT_EQ(row.form->lot(), 1.0);
            // Two steps up, as a person clicks the stepper.
            for (int i = 0; i < 2; ++i) ProductSwitchSteps::click(row.lots->updownView->upBtn);
            ASSERT_EQ(row.form->lot(), 3.0);
            ASSERT_NE(row.lots->details_leftLab->text(), fresh);

            const QString user = sameAccount ? LTUser::userId() : QString::number(30001 + next++);
            if (!sameAccount) peer.trading().addUser(user, tokenOf(user));
            LTUser::logout();
            post(NFCK_Logout);
            logInAs(user);
            storeWholeLotMode();
            post(NFCK_Login);
            ASSERT_TRUE(ready(f.limit));
            row = shownRow(f.limit);
            EXPECT_EQ(row.form->lot(), 1.0);
            EXPECT_EQ(row.lots->details_leftLab->text().toStdString(), fresh.toStdString());
            EXPECT_EQ(row.lots->selectIdx(), 0);
        }
    }
    TestSupport::saveScreenshot(vc->rightView, QStringLiteral("whole_lot_forms_after_relogin"));
}

// The order panel's limit form proposes a price 20 points off today's market whenever it (re)loads
// its product: after a product that cannot be dealt and back, and after a logout and a login as
// another user, where nothing the last user typed or was offered stays.
TEST_F(SessionChange, TheLimitFormStartsFromTodaysMarketOnEveryLoadAndLogin)
{
    const QString code = QStringLiteral("EURUSD"), closed = QStringLiteral("XAUUSD");
    peer.account()->favorites = {code, closed};
    // Both users are known to the quote feed, so the moving market reaches the client.
    for (const QString& user : {kFirst, kSecond}) peer.socketSessions().add(user, tokenOf(user));
    qint64 marketMs = peer.market().nowMs();
    peer.market().setClock([&] { return marketMs; });
    const auto storeTradeMode = [] { NSUserDefaults_LT::lt_setObj(QStringLiteral("0"), QStringLiteral("isTraditionModel")); };
    storeTradeMode();
    LTPublicData::sharedData().isNewTradeMode = true;
    make(QSize(1600, 1000));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return LTPublicData::sharedData().productFromCode(closed) != nullptr; }));
    OrderingView* panel = vc->rightView->orderingView();
    panel->limitAction();
    auto* form = qobject_cast<LimitOrderNewView*>(panel->limitView_new());
    ASSERT_NE(form, nullptr);
    LimitPriceView* editor = form->priceView;
    const PeerMarket::Product& p = *peer.market().product(code);
    // A sell limit 20 points (of 10 price steps each) above the broker's bid of now.
    const auto sellDefault = [&] { return PeerMarket::priceText(p, peer.market().quote(p).bid + 20 * p.pipPoints); };
    const auto quoteIsNow = [&] {
        // Each look pushes the subscribed products' quotes of now.
        peer.quoteTcp().pushQuotes(int(peer.quoteTcp().subscribedKeys().size()));
        peer.quoteWs().pushQuotes(int(peer.quoteWs().subscribedKeys().size()));
        const auto q = LTPublicData::sharedData().quoCache.value(code);
        return q && q->sell == PeerMarket::priceText(p, peer.market().quote(p).bid);
    };
    const auto typeInto = [](WQTextField* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    };
    const auto filledWith = [&](const QString& price, const QString& offset) {
        return TestSupport::waitUntil([&] {
            return form->pmo() && form->pmo()->code == code && editor->priceTxf->text() == price
                && editor->floatingTxf->text() == offset && form->canConfirm();
        });
    };
    ASSERT_TRUE(filledWith(sellDefault(), QStringLiteral("20")))
        << editor->priceTxf->text().toStdString() << " for " << sellDefault().toStdString();

    // The market moves; the user types a price, turns to a product that cannot be dealt now, and
    // comes back.
    marketMs += 3600 * 1000;
    ASSERT_TRUE(TestSupport::waitUntil(quoteIsNow)) << "the feed brings the moved market";
    typeInto(editor->priceTxf, QStringLiteral("1.00000"));
    const auto closedQuote = LTPublicData::sharedData().productFromCode(closed);
    closedQuote->tradeFlag = 0;
    post(NFCK_ChangeOrder_SelCode, closed);
    EXPECT_TRUE(editor->priceTxf->text().isEmpty());
    EXPECT_FALSE(form->canConfirm());
    post(NFCK_ChangeOrder_SelCode, code);
    EXPECT_TRUE(filledWith(sellDefault(), QStringLiteral("20")))
        << editor->priceTxf->text().toStdString() << " for " << sellDefault().toStdString();
    closedQuote->tradeFlag = 1;

    // The market moves on; the user types a price and an offset and logs out; the next user's
    // terms are other ones.
    marketMs += 3600 * 1000;
    ASSERT_TRUE(TestSupport::waitUntil(quoteIsNow)) << "the feed brings the moved market";
    typeInto(editor->priceTxf, QStringLiteral("1.00000"));
    typeInto(editor->floatingTxf, QStringLiteral("77"));
    ASSERT_EQ(editor->priceStr, QStringLiteral("1.00000"));
    LTUser::logout();
    post(NFCK_Logout);
    EXPECT_TRUE(editor->priceTxf->text().isEmpty());
    EXPECT_TRUE(editor->floatingTxf->text().isEmpty());
    EXPECT_TRUE(editor->priceStr.isEmpty());
    peer.market().overrideProductInfo(code, {{QStringLiteral("entrustOffset"), QStringLiteral("30")},
                                             {QStringLiteral("entrustMinOffset"), QStringLiteral("40")}});
    logInAs(kSecond);
    storeTradeMode();
    post(NFCK_Login);
    EXPECT_TRUE(filledWith(sellDefault(), QStringLiteral("40")))
        << editor->priceTxf->text().toStdString() << " / " << editor->floatingTxf->text().toStdString() << " for "
        << sellDefault().toStdString();
    peer.market().clearProductInfoOverrides();
    peer.market().setClock(nullptr);
}

// All products starts at its top for the next user, as it opens, not where the last one scrolled.
TEST_F(SessionChange, AllProductsStartAtTheTopAfterALoginAsAnotherUser)
{
    // A window low enough that the list of all products scrolls.
    make(QSize(ViewController::kMinWidth, ViewController::kMinHeight));
    ProductView* products = vc->leftView->productView();
    products->otherAction();
    AllProductView* all = products->allProductView;
    QScrollBar* bar = all->tableView()->verticalScrollBar();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return all->datas.size() >= 12 && bar->maximum() > 0; }))
        << all->datas.size() << " rows, scroll range " << bar->maximum();
    bar->setValue(bar->maximum());
    TestSupport::spin(50);
    ASSERT_GT(bar->value(), 0);

    logOutAndIn(kSecond);
    settle();
    products->otherAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return all->datas.size() >= 12 && bar->maximum() > 0; }))
        << all->datas.size() << " rows, scroll range " << bar->maximum();
    TestSupport::spin(50);
    EXPECT_EQ(bar->value(), 0);
    const QString first = all->datas.first()->code;
    const LTBaseTableRow* row = ProductSwitchSteps::productRow(all->tableView(), first);
    ASSERT_NE(row, nullptr) << "the first row is shown";
    EXPECT_TRUE(all->tableView()->viewport()->rect().contains(row->geometry())) << first.toStdString();
    TestSupport::saveScreenshot(vc->leftView, QStringLiteral("all_products_top_for_the_next_user"));
}

namespace {
// The requests the client makes once it has read the broker's reply that ended the session (the
// request manager hears of a reply before the reply's own handler), and those of them made while
// it still held the user.
class SentAfterLostSession final : public QObject {
public:
    explicit SentAfterLostSession(QString lostPath) : m_lostPath(std::move(lostPath))
    {
        LTHttpSession::manager().installEventFilter(this);
        m_finished = QObject::connect(&LTHttpSession::manager(), &QNetworkAccessManager::finished, this, [this](QNetworkReply* r) {
            if (!lostMs && r->url().path().endsWith(m_lostPath)) lostMs = qint64(NSDate_LT::curMS());
        });
    }
    ~SentAfterLostSession() override { LTHttpSession::manager().removeEventFilter(this); }
    qint64 lostMs = 0;   // the client's clock as it read the reply
    int sent = 0;
    int underEndedLogin = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A new reply object is a request going out (it is not built yet, so only counted).
        if (event->type() != QEvent::ChildAdded || !lostMs) return false;
        ++sent;
        if (LTUser::hasLogin() || !LTUser::tradeToken().isEmpty()) ++underEndedLogin;
        return false;
    }

private:
    QString m_lostPath;
    QMetaObject::Connection m_finished;
};
} // namespace

// The broker ends the session (the account fetch meets "00019"): the login ends before the screens
// hear of the logout, so nothing they send as they forget the user goes out under it.
TEST_F(SessionChange, ALostSessionSendsNothingUnderTheLoginItEnded)
{
    make(QSize(1600, 1000));
    settle();
    ASSERT_TRUE(TestSupport::waitUntil([] { return LTPublicData::sharedData().accountInfo != nullptr; }));
    peer.trading().accountOf(kFirst)->accountErrorCode = QStringLiteral("00019");
    const QString holdList = QStringLiteral("api/trade/positions/hold/list/v2");
    SentAfterLostSession sent(holdList);
    const int before = int(peer.api().requests().size());
    post(NFCK_ReloadAccountInfo);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return sent.lostMs > 0; }));
    settle();
    EXPECT_FALSE(LTUser::hasLogin());
    EXPECT_GT(sent.sent, 0) << "the screens send as they forget the user";
    EXPECT_EQ(sent.underEndedLogin, 0);
    // The broker met the lost session once, and nothing it got that the client sent later (its
    // envelope's time) carries the user or the token.
    const QList<RecordedRequest> all = peer.api().requests();
    int lost = 0;
    for (qsizetype i = before; i < all.size(); ++i) {
        const RecordedRequest& r = all.at(i);
        if (r.replyCode.toString() == u"00019") ++lost;
        if (r.envelope.value(QStringLiteral("t")).toString().toLongLong() <= sent.lostMs) continue;
        EXPECT_NE(r.params.value(QStringLiteral("uuid")).toString(), kFirst) << r.path.toStdString();
        EXPECT_FALSE(r.params.contains(QStringLiteral("tradeToken"))) << r.path.toStdString();
    }
    EXPECT_EQ(lost, 1);
}
