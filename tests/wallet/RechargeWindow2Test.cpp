// The second-deposit prompt against the broker: the hub's offer conditions, its texts, the click
// report and where it leads (questionnaire page or payment window), one report per press, and
// the close link and logout.
#include "foundation/Shorthands.h"
#include "support/Hub.h"
#include "wallet/PaywayWindow.h"
#include "wallet/RechargeWindow2.h"

#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "PeerTrading.h"
#include "PeerWallet.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AYStatusMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/RechargeGiftMO.h"
#include "model/RechargeMO2.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/LTTipView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {

using TestSupport::tipText;

const QString kRechargeWindow2User = QStringLiteral("u-second-1");
const QString kRechargeWindow2Token = QStringLiteral("tok-second-1");
// The tests count requests by these paths, and kClick is also the path they hold back to keep a
// click report in flight.
const QString kOffer = QStringLiteral("api/startup/select/recharge/v2");
const QString kClick = QStringLiteral("api/recharge/pop/second/dlg/btnclick");
const QString kRechargeWindow2Check = QStringLiteral("api/recharge/type/before/check");
// Puts the value into the localized text, so the expected button titles follow the language in use
// instead of being spelled out here.
QString rechargeWindow2LskWith(const char* key, const QString& value) { return WQLanguage::localizedStr(QLatin1String(key), {value}); }

// Hidden windows are released later; this runs the pending releases first.
template <class T>
bool rechargeWindow2Gone(const QPointer<T>& p)
{
    // A null receiver delivers the pending deletions of all objects. The QPointer reads null once
    // the destructor has run, so a window that is merely hidden still counts as present.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !p;
}

// Gives each test a logged-in user with a further deposit on offer and no deposit mark, and closes
// the prompt and the payment window afterwards. Tests change the broker's answer through user()
// and then call open().
class SecondDeposit : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // The user and its offer are set up at the broker before the login, so a request that
        // follows the login already finds both.
        peer.trading().addUser(kRechargeWindow2User, kRechargeWindow2Token);
        // The prompt's own texts and amounts are read from an offer of a further deposit.
        user().second = PeerWallet::SecondOffer::Offer;
        logIn(kRechargeWindow2User, kRechargeWindow2Token);
        // The mark sits in the user defaults and would outlast a test, so it is removed here and
        // again in TearDown.
        NSUserDefaults_LT::lt_removeObjFoKey(LTPublicData::userHasRechargeKey());
        // The hub is shared between tests. Values left in these two fields by an earlier one must
        // not influence whether the offer is asked for or shown.
        hub().ayStatusMO.reset();
        hub().isNoWelfare = false;
        // Both logs are static and keep growing, and the tests search them with contains(), so an
        // entry from an earlier test would satisfy a check by itself.
        WindowCenter::clearOpened();
        TrackManager::clearTrackedEvents();
    }
    void TearDown() override
    {
        // A failed ASSERT can leave the path held. Lifting the hold lets later clicks through;
        // replies already held wait for releaseHeld().
        peer.api().holdPath(kClick, false);
        RechargeWindow2::shutWindow();
        PaywayWindow::shutWindow();
        // Windows opened along the way, such as the questionnaire page, are hidden through the
        // hub's list. An entry can be null, hence the check.
        for (const auto& w : hub().winArr)
            if (w) w->hideAction();
        // The prompt may outlive shutWindow() for a moment. Without the wait the next open() could
        // pick up the old prompt, whose texts are already filled in.
        TestSupport::waitUntil([] { return RechargeWindow2::current() == nullptr; });
        TestSupport::spin(50);
        NSUserDefaults_LT::lt_removeObjFoKey(LTPublicData::userHasRechargeKey());
        NetTest::TearDown();
    }
    // Returned by reference: a field written here changes what the broker answers to later
    // requests.
    PeerWallet::Switches& user() { return peer.wallet().user(kRechargeWindow2User); }
    // A running total for the path, so a test that makes several requests compares it with a count
    // taken earlier.
    int requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // Asks the hub for the offer, as after a login, and waits for the prompt with its texts.
    RechargeWindow2* open()
    {
        hub().reqSelectRecharge();
        // A filled priceText is the sign that the offer has reached the prompt. EXPECT is used
        // because ASSERT cannot return from a function with a result; after a timeout the result
        // may be null, so callers check it first.
        EXPECT_TRUE(TestSupport::waitUntil([] {
            RechargeWindow2* w = RechargeWindow2::current();
            return w && !w->priceText.isEmpty();
        }));
        return RechargeWindow2::current();
    }
};

TEST_F(SecondDeposit, TheOfferShowsItsAmountsAndExactTotal)
{
    struct Case {
        const char* symbol;
        const char* give;
        QString price;
        QString pay;
    };
    // The deposit is 500 in each row. With a gift of 50 the button shows 500 + 50 = 550.00;
    // without a gift the price line shows "~" in its place and the total stays 500.00. An empty
    // symbol leaves bare numbers.
    const Case cases[] = {
        {"$", "50", lsk("LSK_5_44") + " $500 + " + lsk("LSK_3_25") + " $50", rechargeWindow2LskWith("LSK_3_122", "$550.00")},
        {"", "50", lsk("LSK_5_44") + " 500 + " + lsk("LSK_3_25") + " 50", rechargeWindow2LskWith("LSK_3_122", "550.00")},
        {"$", "", lsk("LSK_5_44") + " $500 + " + lsk("LSK_3_25") + " $~", rechargeWindow2LskWith("LSK_3_122", "$500.00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pay.toStdString());
        user().secondSymbol = QLatin1String(c.symbol);
        user().secondGive = QLatin1String(c.give);
        RechargeWindow2* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->winTitle, lsk("LSK_3_120"));
        EXPECT_EQ(w->titleText, lsk("LSK_3_120"));
        EXPECT_EQ(w->offerText.string(), lsk("LSK_3_154"));
        EXPECT_EQ(w->priceText.string(), c.price);
        EXPECT_EQ(w->payBtn->title(), c.pay);
        // This compares identity, not content: the hub and the prompt must hold the same record,
        // or a change made through the hub would not show in the prompt.
        EXPECT_TRUE(hub().rechargeMo2 == w->rmo()) << "the hub caches the offer shown";
        EXPECT_EQ(lastParams(peer, kOffer).value(u"rechargeSource").toString(), RechargeWindow2::kRechargeSource);
        RechargeWindow2::shutWindow();
        // The next row needs a new prompt. open() would accept one that is still there at once,
        // with the amounts of the row before.
        ASSERT_TRUE(TestSupport::waitUntil([] { return RechargeWindow2::current() == nullptr; }));
    }
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("12_10001_1")));
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("12_10001_3")));
}

TEST_F(SecondDeposit, OffersThatCannotBeShownOpenNothing)
{
    struct Case {
        const char* name;
        PeerWallet::SecondOffer offer;
        bool flagged;   // the user is marked as deposited
    };
    // A reply that says the user has deposited sets the stored mark; an empty offer or one with a
    // zero amount leaves it unset. None of the three may open the prompt.
    for (const Case& c : {Case{"deposited", PeerWallet::SecondOffer::Deposited, true}, Case{"empty", PeerWallet::SecondOffer::Empty, false},
                          Case{"zero amount", PeerWallet::SecondOffer::ZeroAmount, false}}) {
        SCOPED_TRACE(c.name);
        // The first row leaves the mark set, and the rows after it expect it to be unset.
        NSUserDefaults_LT::lt_removeObjFoKey(LTPublicData::userHasRechargeKey());
        user().second = c.offer;
        const int before = requestsTo(kOffer);
        hub().reqSelectRecharge();
        // A prompt that stays away gives nothing to wait for. So the test waits until the broker
        // has the request, then allows a fixed pause in which a wrong prompt would appear.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kOffer) > before; }));
        TestSupport::spin(300);
        EXPECT_EQ(RechargeWindow2::current(), nullptr);
        EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(LTPublicData::userHasRechargeKey()).toBool(), c.flagged);
    }
}

TEST_F(SecondDeposit, AfterTheClickReportTheQuestionnaireOrThePaymentWindow)
{
    // Questionnaire done: the payment window for the offer, and the prompt goes.
    user().secondAboutu = true;
    // A QPointer, because the prompt is released during the test and a plain pointer would dangle.
    QPointer<RechargeWindow2> w(open());
    ASSERT_TRUE(w);
    w->payAction();
    ASSERT_TRUE(TestSupport::waitUntil([] { return PaywayWindow::current() != nullptr; }));
    EXPECT_EQ(requestsTo(kClick), 1);
    PaywayWindow* pay = PaywayWindow::current();
    // The amount handed over is the deposit alone. A gift counts in the total on the prompt's
    // button, not in what the payment window is asked to take.
    EXPECT_EQ(pay->amount, "500");
    EXPECT_EQ(pay->rechargeSource, "pc_dialog_deposit_2ndopen");
    EXPECT_EQ(pay->packageId, "second-pk-1");
    EXPECT_TRUE(TestSupport::waitUntil([&] { return rechargeWindow2Gone(w); })) << "the prompt goes";
    // current() is set before the window is on screen, so showing is waited for separately. The
    // window must then be gone, as the second half expects no payment window.
    ASSERT_TRUE(TestSupport::waitUntil([] { return PaywayWindow::current() && PaywayWindow::current()->showing; }));
    PaywayWindow::shutWindow();
    ASSERT_TRUE(TestSupport::waitUntil([] { return PaywayWindow::current() == nullptr; }));

    // Not done: its page, beside the prompt that stays.
    user().secondAboutu = false;
    // Cleared so that the WebWindow found below comes from this press.
    WindowCenter::clearOpened();
    w = open();
    ASSERT_TRUE(w);
    w->payAction();
    ASSERT_TRUE(TestSupport::waitUntil([] { return WindowCenter::openedNames().contains(QStringLiteral("WebWindow")); }));
    QString url;
    for (const auto& o : WindowCenter::opened())
        if (o.name == u"WebWindow") url = o.args.value(QStringLiteral("url")).toString();
    // The start alone is compared, so further parameters may follow these two.
    EXPECT_TRUE(url.startsWith(LTUser::profileUrl() + "?dialogtype=6&sourceOfEntry=ay_depostit_dialog_pc")) << url.toStdString();
    EXPECT_TRUE(w && w->showing);
    EXPECT_EQ(PaywayWindow::current(), nullptr);
    EXPECT_TRUE(w->payBtn->isEnabled());

    // The page reports completion: the cached offer, the prompt's own, counts as done.
    SchemeCenter::schemeWithStr(QStringLiteral("qorvexvantro://showDialog?name=AY2"));
    EXPECT_TRUE(w && w->rmo() && w->rmo()->aboutu);
}

TEST_F(SecondDeposit, FailedReportsToastWhereTheyBelong)
{
    // "80043": the offer is over; the toast goes on the main window and the prompt closes.
    QWidget main;
    main.resize(800, 600);
    main.show();
    // A QPointer, since the earlier key window could be released while its place is taken.
    const QPointer<QWidget> keyBefore = hub().keyWindow;
    // The toast has to land on a window that outlives the prompt. A local widget as key window
    // lets the test tell exactly where it went.
    hub().keyWindow = &main;
    user().secondClick = PeerWallet::SecondClick::Code80043;
    QPointer<RechargeWindow2> w(open());
    ASSERT_TRUE(w);
    w->payAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rechargeWindow2Gone(w); }));
    EXPECT_EQ(tipText(), lsk("LSK_7_27"));
    ASSERT_NE(LTTipView::sharedInstance(), nullptr);
    EXPECT_EQ(LTTipView::sharedInstance()->window(), &main) << "on the key window";
    EXPECT_EQ(PaywayWindow::current(), nullptr);
    // Put back before main goes out of scope.
    hub().keyWindow = keyBefore;

    // Anything else: the server's message on the prompt, which stays usable.
    user().secondClick = PeerWallet::SecondClick::Failure;
    w = open();
    ASSERT_TRUE(w);
    w->payAction();
    // The text comes from the broker's failure reply, so waiting for it also proves that the reply
    // was handled before the prompt and its button are checked.
    ASSERT_TRUE(TestSupport::waitUntil([] { return tipText() == u"Please try again later."; }));
    EXPECT_TRUE(w && w->showing);
    EXPECT_TRUE(w->payBtn->isEnabled());
    EXPECT_EQ(PaywayWindow::current(), nullptr);
}

TEST_F(SecondDeposit, ADoublePressSendsOneReport)
{
    QPointer<RechargeWindow2> w(open());
    ASSERT_TRUE(w);
    // With the reply held back, the second press is sure to fall while the first report is in
    // flight.
    peer.api().holdPath(kClick, true);
    w->payAction();
    EXPECT_FALSE(w->payBtn->isEnabled()) << "busy until the reply";
    // payAction() is called directly, which a disabled button does not prevent, so the method
    // itself has to refuse the second press.
    w->payAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // The first report has arrived by now; the pause gives a second one time to show up before the
    // count.
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo(kClick), 1);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([] { return PaywayWindow::current() != nullptr; }));
}

TEST_F(SecondDeposit, TheCloseLinkAndLogoutCloseThePrompt)
{
    QPointer<RechargeWindow2> w(open());
    ASSERT_TRUE(w);
    // Asking again while a prompt is open returns the existing one instead of making another.
    EXPECT_EQ(RechargeWindow2::showWindow(w->rmo(), true), w.data()) << "one prompt at a time";
    SchemeCenter::schemeWithStr(QStringLiteral("qorvexvantro://showDialog?name=NCG"));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return rechargeWindow2Gone(w); }));
    EXPECT_TRUE(WindowCenter::openedNames().contains(QStringLiteral("RechargeWindow2.shutWindow")));

    // A report still in flight at logout leads nowhere, and the hub forgets the offer.
    w = open();
    ASSERT_TRUE(w);
    peer.api().holdPath(kClick, true);
    w->payAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // Put in by hand so that the check below, that the hub has dropped it, has something to prove.
    hub().rechargeGiftMo = std::make_shared<RechargeGiftMO>();
    logOut();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return rechargeWindow2Gone(w); }));
    EXPECT_FALSE(hub().rechargeMo2);
    EXPECT_FALSE(hub().rechargeGiftMo);
    // The reply arrives after the prompt has been released and must not open the payment window
    // for a user who has logged out.
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(300);
    EXPECT_EQ(PaywayWindow::current(), nullptr);
}

TEST_F(SecondDeposit, Screenshots)
{
    RechargeWindow2* w = open();
    ASSERT_NE(w, nullptr);
    TestSupport::spin(100);   // the loading indicator's parts are released
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        // Called by hand after the theme switch, so the picture does not depend on the prompt
        // noticing the change itself.
        w->changeThemeColor();
        TestSupport::saveScreenshot(w, day ? QStringLiteral("wallet-second-deposit-day") : QStringLiteral("wallet-second-deposit-night"));
    }
    // The theme is shared, so day is restored for the tests that follow.
    DayNightThemeManager::sharedData().setIsDay(true);
}

} // namespace
