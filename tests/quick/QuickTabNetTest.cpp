// The quick tab against the simulated broker: the product list (open markets first, the selection
// kept by contract, the quote keys, the arrow keys), the loads of each showing, and the notices of
// closed orders split into compensation windows and the pop-up.
#include "support/NetFixture.h"
#include "support/TestSupport.h"
#include "ApiReply.h"
#include "ApiServer.h"
#include "PeerMarket.h"
#include "PeerTrading.h"
#include "foundation/DayNightThemeManager.h"
#include "model/LTPublicData.h"
#include "foundation/LTAttributedString.h"
#include "model/AccountInfoMO.h"
#include "model/ProductCodeMO.h"
#include "model/ProductMO.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/ChartHead_Q.h"
#include "quick/LeftView_Q.h"
#include "ui/LTBaseMenu.h"
#include "quick/MidView_Q.h"
#include "quick/ProductCellMenu_Q.h"
#include "quick/QPublicData.h"
#include "quick/QuickDealView.h"
#include "quick/QuickStopPushView.h"
#include "quick/QuickWalletWindow.h"
#include "model/HoldHisMO.h"
#include "quick/TopView_Q.h"
#include "quick/CreateOrderView_Q.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "support/ShownTexts.h"
#include "foundation/NSUserDefaults_LT.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "net/TrackManager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

const QString kQuickTabNetUser = QStringLiteral("u-quick-tab");
const QString kQuickTabNetToken = QStringLiteral("tok-quick-tab");
const QString kQuickTabNetList = QStringLiteral("api/option/product/list");

// Each test drives real views against the simulated broker in peer. The views share state through
// singletons (QPublicData, LTPublicData, WindowCenter) and stored settings that outlive a test, so
// whatever the tests change there has to be put back by SetUp or TearDown.
class QuickTab : public NetTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use peer and log in.
        NetTest::SetUp();
        QPublicData::sharedData().resetForTests();
        // The broker must know the user and token before logIn uses the same pair.
        peer.trading().addUser(kQuickTabNetUser, kQuickTabNetToken);
        logIn(kQuickTabNetUser, kQuickTabNetToken);
        // The arrow-key tests leave this at LeftView_Q::kFocusCode. With that value still set, the
        // list would react to a key in a test that expects it to be ignored.
        LTPublicData::sharedData().mouseLastClick = 0;
    }
    void TearDown() override
    {
        QPublicData::sharedData().resetForTests();
        // A closed session cached by one test would move that product to the end of the list in
        // the next.
        LTPublicData::sharedData().codeSysbolCache.clear();
        WindowCenter::clearOpened();
        // These are the switches quickTabNetOffer writes. The next test must not inherit them.
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("option"));
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("optionDemo"));
        NetTest::TearDown();
    }
    // Counts the list requests received so far, so a test remembers the number and waits for it to
    // grow.
    int lists() { return int(peer.api().requestsTo(kQuickTabNetList).size()); }
    QStringList contracts(const LeftView_Q& view)
    {
        QStringList out;
        for (const auto& p : view.datas()) out << p->contract;
        return out;
    }
    // The broker's product codes in its own order. They can be compared with contracts() because a
    // product's code comes back as the contract of its record.
    QStringList serverOrder()
    {
        QStringList out;
        for (const auto& p : peer.market().products()) out << p.code;
        return out;
    }
};

// With server order P0, P1, P2 and P0 closed, the list must read P1, P2, P0 and the first
// selection must be P1, the first open product.
TEST_F(QuickTab, ListPutsOpenMarketsFirstAndKeepsTheSelectionByContract)
{
    const QStringList server = serverOrder();
    // Three products are needed for the reload check: row 1 is then an open product other than the
    // one selected by default, so a selection that fell back to the first row would be noticed.
    ASSERT_GE(server.size(), 3);
    // The first product's market is closed now.
    auto closed = std::make_shared<ProductCodeMO>();
    closed->code = server.at(0);
    const qint64 now = Clock::nowMs();
    // The closed span runs from an hour before now to an hour after, so the market stays closed
    // for the whole test.
    closed->closeTimes = {QVariantMap{{"start", now - 3600000}, {"end", now + 3600000}}};
    // The session has to be cached before the view loads, since the order of the rows is worked
    // out from it.
    LTPublicData::sharedData().codeSysbolCache.insert(closed->code, closed);
    LeftView_Q view(QRectF(0, 0, 278, 600));
    QStringList selections;
    QObject owner;
    NotificationCenter::defaultCenter().addObserver(&owner, NFCK_ChangeProductMO_Q, [&](const Notification& n) {
        const auto p = n.object.value<std::shared_ptr<ProductMO>>();
        selections << (p ? p->contract : QStringLiteral("<none>"));
    });
    view.setShowing(true);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view.datas().isEmpty(); }));
    QStringList expected = server.mid(1);
    expected << server.at(0);
    EXPECT_EQ(contracts(view), expected);
    // Exactly one post is allowed: the closed product must not be selected first and then
    // replaced.
    EXPECT_EQ(selections, QStringList{server.at(1)});
    EXPECT_EQ(QPublicData::sharedData().products.size(), server.size());

    // The expected text is built from the rows in shown order, each key followed by a comma, the
    // last one included.
    QString keys;
    for (const auto& p : view.datas()) keys += p->onlykey() + u',';
    EXPECT_EQ(QPublicData::sharedData().visibleOnlykeys, keys);
    EXPECT_TRUE(keys.endsWith(u','));

    // A reload selects the new record of the same contract.
    QPublicData::sharedData().selProductMO_Q = view.datas().at(1);
    // Keeps the old record so that the checks can compare by pointer: after the reload the
    // contract must be equal but the object a different one.
    const auto before = view.datas().at(1);
    const int asked = lists();
    view.reqList();
    // The request count rises before the answer has been applied, so the wait also needs row 1 to
    // be a new object.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return lists() > asked && view.datas().at(1) != before; }));
    EXPECT_EQ(QPublicData::sharedData().selProductMO_Q->contract, before->contract);
    EXPECT_NE(QPublicData::sharedData().selProductMO_Q, before);
}

TEST_F(QuickTab, AnEmptyListLeavesTheKeysEmpty)
{
    LeftView_Q view(QRectF(0, 0, 278, 600));
    // A leftover value is planted first. Without it the check could not tell keys that were
    // cleared from keys that were never set.
    QPublicData::sharedData().visibleOnlykeys = QStringLiteral("X|Y,");
    view.configList({});
    EXPECT_TRUE(QPublicData::sharedData().visibleOnlykeys.isEmpty());
    EXPECT_EQ(QPublicData::sharedData().selProductMO_Q, nullptr);
}

TEST_F(QuickTab, ArrowKeysStepByContractClampAndNeedTheListClickedLast)
{
    LeftView_Q view(QRectF(0, 0, 278, 600));
    // Two products share a name; stepping must follow the contract.
    view.configList({QVariantMap{{"contract", "A"}, {"name", "Same"}, {"excode", "X"}},
                     QVariantMap{{"contract", "B"}, {"name", "Same"}, {"excode", "X"}},
                     QVariantMap{{"contract", "C"}, {"name", "Other"}, {"excode", "X"}}});
    auto& hub = QPublicData::sharedData();
    // Filling the list with nothing selected picks the first row. The observer is added after
    // this, so that first selection is not among the counted posts.
    ASSERT_EQ(hub.selProductMO_Q->contract, QStringLiteral("A"));
    int posts = 0;
    QObject owner;
    NotificationCenter::defaultCenter().addObserver(&owner, NFCK_ChangeProductMO_Q, [&](const Notification&) { ++posts; });

    // SetUp left mouseLastClick at 0, so this key must neither move the selection nor post.
    view.keyUp(Qt::Key_Down);
    EXPECT_EQ(hub.selProductMO_Q->contract, QStringLiteral("A")) << "the list was not clicked last";
    LTPublicData::sharedData().mouseLastClick = LeftView_Q::kFocusCode;
    struct Step { int key; const char* contract; };
    // The steps run on from one another: A to B to C, then C again at the bottom, back to B and A,
    // then A again at the top. If stepping looked products up by name, B would be mistaken for A,
    // as both are called "Same".
    const Step steps[] = {{Qt::Key_Down, "B"}, {Qt::Key_Down, "C"}, {Qt::Key_Down, "C"}, {Qt::Key_Up, "B"}, {Qt::Key_Up, "A"}, {Qt::Key_Up, "A"}};
    for (const Step& s : steps) {
        view.keyUp(s.key);
        EXPECT_EQ(hub.selProductMO_Q->contract, QString::fromLatin1(s.contract));
    }
    // Four real moves and two clamped ones make six. The key ignored at the start adds none.
    EXPECT_EQ(posts, 6) << "a step at either end still posts";
}

// While the user types in a text field (the search box above the list) the arrows are the field's.
TEST_F(QuickTab, ArrowKeysLeaveTheSelectionWhileATextFieldHasTheFocus)
{
    // A real window is needed here, because keyboard focus and key delivery depend on an active
    // window.
    QWidget window;
    window.resize(278, 640);
    auto* search = new QLineEdit(&window);
    search->setGeometry(0, 0, 278, 30);
    auto* view = new LeftView_Q(QRectF(0, 30, 278, 600), &window);
    view->configList({QVariantMap{{"contract", "A"}, {"name", "A"}, {"excode", "X"}}, QVariantMap{{"contract", "B"}, {"name", "B"}, {"excode", "X"}}});
    window.show();
    window.activateWindow();
    // Until the window is active QApplication::focusWidget() returns null, and the first half of
    // the test would check nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The list counts as clicked last throughout, so the focus of the text field is the one thing
    // that can hold the arrows back.
    LTPublicData::sharedData().mouseLastClick = LeftView_Q::kFocusCode;
    auto& hub = QPublicData::sharedData();
    search->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), search);
    // The key is sent to the window rather than to view->keyUp, so it takes the same way through
    // Qt as a key pressed by the user.
    QTest::keyClick(window.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(hub.selProductMO_Q->contract, QStringLiteral("A")) << "typing in the field";
    // The same key, sent the same way without a focused field, must now move the selection. This
    // shows that the first press was stopped by the focus and not lost on its way.
    search->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QTest::keyClick(window.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(hub.selProductMO_Q->contract, QStringLiteral("B"));
}

TEST_F(QuickTab, RowMenuOpensWithItsLeftEdgeKeptInTheList)
{
    LeftView_Q view(QRectF(0, 0, 278, 600));
    // The list is 278 wide. A click at 270 would push the menu over the right side, so its left
    // edge is pulled back to 113; a click at 2 is moved in to 23; a click at 60 fits and is kept.
    const struct { double x; double left; } cases[] = {{270, 113}, {2, 23}, {60, 60}};
    for (const auto& c : cases) {
        // The handler takes a global position, so the point is mapped out of the list first. The
        // panel rectangle checked below is in the list's own coordinates again.
        view.nfc_ShowMenu_PCell_Q(view.mapToGlobal(QPointF(c.x, 100)), QVariantMap{{"contract", "A"}, {"holdNum_fmt", 2}});
        EXPECT_DOUBLE_EQ(view.productCellMenu()->panelRect().x(), c.left) << c.x;
        EXPECT_DOUBLE_EQ(view.productCellMenu()->panelRect().y(), 100);
    }
}

TEST_F(QuickTab, ShowingTheTabLoadsProductsInitNoticesAndVoucher)
{
    QuickDealView tab(QRectF(0, 0, 1400, 900));
    tab.configSubsFrame();
    // Drops whatever was sent while the tab was being built, so that what is found below comes
    // from showView.
    peer.api().clearRequests();
    tab.showView(true);
    const QStringList wanted{kQuickTabNetList, QStringLiteral("api/option/init"), QStringLiteral("api/option/notify/list"), QStringLiteral("api/option/voucher")};
    // Collects the paths of interest in the order they arrived, repeats included. Other requests
    // are left out.
    auto sent = [&] {
        QStringList paths;
        for (const auto& r : peer.api().requests())
            if (wanted.contains(r.path)) paths << r.path;
        return paths;
    };
    // The requests go out together; the voucher setting needs a selected product.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        const QStringList paths = sent();
        return paths.contains(wanted.at(0)) && paths.contains(wanted.at(1)) && paths.contains(wanted.at(2));
    }));
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("18_0_1")));
    EXPECT_TRUE(tab.showing());
    // The top 42 pixels belong to the bar, which leaves 900 - 42 = 858 in height. The list takes
    // 278, a gap of 6 puts the middle view at 284, and another 6 stay free on the right, so it is
    // 1110 wide.
    EXPECT_EQ(tab.leftView()->geometry(), QRect(0, 42, 278, 858));
    EXPECT_EQ(tab.midView()->geometry(), QRect(284, 42, 1400 - 284 - 6, 858));
    tab.showView(false);
    EXPECT_FALSE(tab.isVisible());
}

// A notice with compensateStatus 1 gets its own wallet window; one with 0 goes to the shared
// pop-up. An empty list closes the pop-up.
TEST_F(QuickTab, CompensatedNoticesOpenOneWindowEachAndLeaveThePopUpAlone)
{
    QuickDealView tab(QRectF(0, 0, 1400, 900));
    // Clears the recorded names so that the comparison sees just the windows opened by the next
    // call.
    WindowCenter::clearOpened();
    tab.configStopPushView({QVariantMap{{"id", "7"}, {"compensateStatus", 1}}, QVariantMap{{"id", "8"}, {"compensateStatus", 1}}});
    EXPECT_EQ(WindowCenter::openedNames(), (QStringList{"QuickWalletWindow", "QuickWalletWindow"}));
    for (const char* id : {"7", "8"}) {
        // The tag is derived from the notice id, which is how two windows of the same class are
        // told apart.
        auto* w = qobject_cast<QuickWalletWindow*>(LTPublicData::sharedData().windowWithStringTag(QuickWalletWindow::tagFor(id)));
        ASSERT_NE(w, nullptr) << id;
        EXPECT_EQ(w->data()->ID, id);
        w->hideAction();
    }
    EXPECT_FALSE(tab.hasStopPushView());
    // The pop-up exists from the first notice without compensation onwards, not before.
    tab.configStopPushView({QVariantMap{{"id", "9"}, {"compensateStatus", 0}}});
    ASSERT_TRUE(tab.hasStopPushView());
    tab.configStopPushView({});
    // The pop-up may take a moment to go, so its disappearance is waited for.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !tab.stopPushView()->isVisible(); }));
    delete tab.stopPushView();
}

// The server switches "option" (real) and "optionDemo" (demo) as the left bar stores them.
void quickTabNetOffer(bool real, bool demo)
{
    // The switches are stored as the texts "1" and "0". A bar that already exists takes them in at
    // NFCK_Option_TypeRefresh or in loginConfigSelIdx.
    NSUserDefaults_LT::lt_setObj(real ? "1" : "0", QStringLiteral("option"));
    NSUserDefaults_LT::lt_setObj(demo ? "1" : "0", QStringLiteral("optionDemo"));
}

// Kind 0 is the real account and 1 the demo account. The chosen kind must agree in three places:
// the bar, QPublicData and the stored setting.
TEST_F(QuickTab, AccountKindStartsOnDemoAndARefreshOfTheSwitchesKeepsItWhileOffered)
{
    quickTabNetOffer(true, true);
    // Removing both the stored kind and its companion key makes this count as a first login.
    NSUserDefaults_LT::lt_removeObjFoKey(TopView_Q::userKey());
    NSUserDefaults_LT::lt_removeObjFoKey(TopView_Q::defKey());
    int changes = 0;
    QObject owner;
    // The observer has to be in place before the bar is built, because the change is already
    // announced during construction.
    NotificationCenter::defaultCenter().addObserver(&owner, NFCK_ChangeAccountMenuType_Q, [&](const Notification&) { ++changes; });
    TopView_Q bar(QRectF(0, 0, 1000, 36));
    EXPECT_EQ(bar.selMenuIdx(), 1) << "a first login starts on the demo account";
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(TopView_Q::userKey()).toLongLong(), 1);
    EXPECT_TRUE(QPublicData::sharedData().demoAccount());
    EXPECT_GE(changes, 1);
    EXPECT_EQ(bar.typesArr(), (QList<qint64>{0, 1}));
    bar.changeLanguage();
    EXPECT_EQ(bar.selMenuIdx(), 1) << "a language change keeps the kind";

    // The server's switches, refreshed, keep the kind shown while it is offered; a kind no longer
    // offered gives way to the first one offered.
    struct Step {
        bool real, demo;
        qint64 kind;
        const char* what;
    };
    // The order matters, as each step starts from the kind the one before left. Both switches on
    // gives 1 in the first step but 0 in the fifth, because the fourth had forced the kind to
    // real.
    const Step steps[] = {{true, true, 1, "demo stays demo with both offered"},
                          {false, true, 1, "only demo offered"},
                          {true, true, 1, "both offered again"},
                          {true, false, 0, "demo no longer offered"},
                          {true, true, 0, "real stays real with both offered"},
                          {false, true, 1, "real no longer offered"}};
    for (const Step& s : steps) {
        quickTabNetOffer(s.real, s.demo);
        NotificationCenter::defaultCenter().post(NFCK_Option_TypeRefresh);
        EXPECT_EQ(bar.selMenuIdx(), s.kind) << s.what;
        EXPECT_EQ(QPublicData::sharedData().demoAccount(), s.kind == 1) << s.what;
        EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(TopView_Q::userKey()).toLongLong(), s.kind) << s.what;
    }
    // A later login keeps the stored kind when it is offered, and the first offered one otherwise.
    quickTabNetOffer(true, true);
    NotificationCenter::defaultCenter().post(NFCK_Option_TypeRefresh);
    bar.configMenuIdx(1);
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("18_2_1")));
    bar.loginConfigSelIdx();
    EXPECT_EQ(bar.selMenuIdx(), 1);
    // No refresh is posted this time, so loginConfigSelIdx itself has to notice that the stored
    // kind 1 is no longer offered and fall back to 0.
    quickTabNetOffer(true, false);
    bar.loginConfigSelIdx();
    EXPECT_EQ(bar.selMenuIdx(), 0);
}

// While the server gives no interval table, the chart header asks for it again a second after each
// answer, one request at a time, however often it was refused.
TEST_F(QuickTab, TheChartHeaderAsksForTheIntervalsEverySecondOneAtATime)
{
    const QString path = QStringLiteral("api/option/init");
    peer.api().route(path, [](const ApiCall&) { return ApiReply::error(QStringLiteral("500"), QStringLiteral("not now")); });
    // Without saved information the header has no intervals to show, which is what makes it keep
    // asking.
    QPublicData::sharedData().save_QDInfo({});
    // The manual clock must be set before the header is built, since the header schedules its
    // first retry in its constructor.
    Clock::useManualClock();
    ChartHead_Q head;
    ASSERT_TRUE(head.retryPending());
    for (int ask = 1; ask <= 5; ++ask) {
        SCOPED_TRACE(ask);
        // 999 ms is one short of the second. The short spin gives a request sent too early the
        // time to arrive, and the count must still be ask - 1; the one further millisecond then
        // sets it off.
        Clock::advance(999);
        TestSupport::spin(5);
        ASSERT_EQ(int(peer.api().requestsTo(path).size()), ask - 1) << "asked before the second was over";
        Clock::advance(1);
        EXPECT_TRUE(head.asking());
        // A refresh meanwhile sends no second request.
        head.configMenu();
        // The answer travels through the event loop while the manual clock stands still, so the
        // next retry cannot come due during this wait.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !head.asking(); })) << "the refusal came back";
        ASSERT_EQ(int(peer.api().requestsTo(path).size()), ask);
        EXPECT_TRUE(head.retryPending());
        EXPECT_TRUE(head.list().isEmpty());
    }
    // The clock is shared by all tests, so the system clock is put back.
    Clock::useSystemClock();
}

// The pay-type menu and button show the real account's free margin; after a logout and the next
// login, before that user's account is read, neither shows the previous user's.
TEST_F(QuickTab, ThePayTypeRowsForgetTheUserAtLogout)
{
    quickTabNetOffer(true, true);
    QuickDealView tab(QRectF(0, 0, 1400, 860));
    tab.configSubsFrame();
    tab.show();
    // The real account is chosen, because the free margin belongs to it and not to the demo
    // balance.
    tab.topView()->setSelMenuIdx(0);
    MidView_Q* mid = tab.midView();
    auto& hub = LTPublicData::sharedData();
    hub.accountInfo = AccountInfoMO::objWithDict(QVariantMap{{"freeMargin", "1234.56"}, {"balance", "1234.56"}});
    NotificationCenter::defaultCenter().post(NFCK_ReloadAccount);
    const QString margin = QStringLiteral("1,234.56");
    // Looks in both places that can show the figure, the rows of the menu and the button of the
    // order panel.
    auto shows = [&](const QString& text) {
        QStringList rows;
        for (const QVariant& row : mid->payTypeMenuTitles()) rows << row.value<LTAttributedString>().string();
        return rows.join(u'|').contains(text) || mid->createOrderView()->payTypeText().contains(text);
    };
    const QString plain = QStringLiteral("1234.56");
    // The figure has to be visible first, in either number format; otherwise its absence after the
    // logout would prove nothing.
    ASSERT_TRUE(shows(margin) || shows(plain)) << mid->createOrderView()->payTypeText().toStdString();

    // The account is cleared and the session ended before NFCK_Logout goes out, so the views that
    // react to it find no old figures to read again.
    hub.accountInfo = nullptr;
    logOut();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    peer.trading().addUser(QStringLiteral("u-quick-tab-2"), QStringLiteral("tok-quick-tab-2"));
    logIn(QStringLiteral("u-quick-tab-2"), QStringLiteral("tok-quick-tab-2"));
    // The next user trades on the real account too.
    NSUserDefaults_LT::lt_setObj(true, TopView_Q::defKey());
    // Stored after the new login but before NFCK_Login, so the views find the real account chosen
    // when they react.
    NSUserDefaults_LT::lt_setObj(0, TopView_Q::userKey());
    NotificationCenter::defaultCenter().post(NFCK_Login);
    // On the demo account the rows would show another balance, and the checks below would pass
    // without testing the forgotten margin.
    ASSERT_FALSE(QPublicData::sharedData().demoAccount());
    TestSupport::spin(30);
    EXPECT_FALSE(shows(margin) || shows(plain)) << mid->createOrderView()->payTypeText().toStdString();
    // The checks above read the data behind the rows. From here on the texts found in the opened
    // menu and in the panel are checked too, in case a widget kept an old label.
    mid->showPayTypeMenu(0, 0);
    const QStringList menuTexts = ShownTexts::within(mid->payTypeMenu());
    EXPECT_FALSE(menuTexts.join(u'|').contains(plain) || menuTexts.join(u'|').contains(margin)) << menuTexts.join(u'|').toStdString();
    const QStringList panelTexts = ShownTexts::within(mid->createOrderView());
    EXPECT_FALSE(panelTexts.join(u'|').contains(plain) || panelTexts.join(u'|').contains(margin)) << panelTexts.join(u'|').toStdString();
    mid->hideMenu();
}

TEST_F(QuickTab, DemoRefreshSendsOneRequestAtATime)
{
    quickTabNetOffer(true, true);
    const QString path = QStringLiteral("api/option/user/simulation");
    // Holding the answer keeps the first request under way for as long as the test needs.
    peer.api().holdPath(path, true);
    TopView_Q bar(QRectF(0, 0, 1000, 36));
    bar.setShowing(true);
    EXPECT_TRUE(bar.timerRunning());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().requestsTo(path).size() == 1; }));
    // Both calls come while the first request is unanswered, so they must be dropped and not
    // queued: the count is still 1 after the answer.
    bar.reqOptionSimulation();
    bar.reqOptionSimulation();
    EXPECT_TRUE(bar.isReq());
    // Holding is switched off before the kept answer is let go, so a later request would be
    // answered normally.
    peer.api().holdPath(path, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !bar.isReq(); }));
    EXPECT_EQ(peer.api().requestsTo(path).size(), 1);
    bar.setShowing(false);
    // A hidden bar must stop its timer, or it would go on asking for figures that are not shown.
    EXPECT_FALSE(bar.timerRunning());
}

// On the demo account the order panel pays from the demo balance: after a demo stake its pay-type
// button shows the balance the top bar shows once the demo figures are refreshed, not the one
// before the order.
TEST_F(QuickTab, TheDemoBalanceOfTheOrderPanelFollowsTheDemoRefresh)
{
    quickTabNetOffer(true, true);
    QuickDealView tab(QRectF(0, 0, 1400, 860));
    tab.configSubsFrame();
    tab.show();
    tab.topView()->setSelMenuIdx(1);
    tab.showView(true);
    CreateOrderView_Q* panel = tab.midView()->createOrderView();
    // Both places must show the starting $10000.00 first, so that the later change can be put down
    // to the order.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return tab.topView()->balanceText().contains(QStringLiteral("$10000.00")) && panel->payTypeText().contains(QStringLiteral("$10000.00"));
    })) << panel->payTypeText().toStdString();
    // The order below takes its contract from the selected product, which is there only after the
    // list has loaded.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return QPublicData::sharedData().selProductMO_Q != nullptr; }));

    bool placed = false;
    const QVariantMap order{{QStringLiteral("contract"), QPublicData::sharedData().selProductMO_Q->contract}, {QStringLiteral("type"), 1},
                            {QStringLiteral("simulation"), true}, {QStringLiteral("amount"), QStringLiteral("50")}};
    // The order is sent directly and not through the panel, so the panel can learn of the new
    // balance only from the refresh.
    RequestCenter::reqOptionCreateOrder(order, [&](const LTResponse& r) { placed = r.success(); });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return placed; }));
    // Asks for the demo figures at once instead of waiting for the bar's timer.
    tab.topView()->reqOptionSimulation();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tab.topView()->balanceText().contains(QStringLiteral("$9950.00")); }))
        << tab.topView()->balanceText().toStdString();
    // 10000 less the stake of 50 is 9950. There is no wait here: once the bar shows the new
    // balance, the panel must show it as well.
    EXPECT_TRUE(panel->payTypeText().contains(QStringLiteral("$9950.00"))) << panel->payTypeText().toStdString();
    QStringList drawn;
    for (const auto& shown : ShownTexts::ofOpenWindows())
        if (shown.widget == panel) drawn << shown.drawn;
    // The drawn texts are checked besides the stored one: the new balance appears exactly once in
    // the panel and the old one nowhere.
    EXPECT_TRUE(drawn.filter(QStringLiteral("$9950.00")).size() == 1) << drawn.join(u'|').toStdString();
    EXPECT_TRUE(drawn.filter(QStringLiteral("$10000.00")).isEmpty()) << drawn.join(u'|').toStdString();
    tab.showView(false);
}

TEST_F(QuickTab, ScreenshotOfTheTab)
{
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        // The theme is changed before the tab is built, so each picture is of a tab created under
        // its own theme.
        theme.changeTheme(day);
        QuickDealView tab(QRectF(0, 0, 1400, 860));
        tab.configSubsFrame();
        tab.showView(true);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !tab.leftView()->datas().isEmpty(); }));
        // The condition is never true, so this simply runs the event loop up to its limit and lets
        // late answers and drawing finish before the picture is taken. The result is ignored on
        // purpose.
        TestSupport::waitUntil([] { return false; }, 800);
        TestSupport::saveScreenshot(&tab, day ? "quick_tab_day" : "quick_tab_night");
        tab.showView(false);
    }
    // The theme is shared, so the day theme is restored for the tests that follow.
    theme.changeTheme(true);
}

} // namespace
