// The deposit gift window against the broker: its three kinds, the offer it asks for, the About
// You countdown, the exact pay total, pay into the payment window, failures, and a window that
// is hidden keeping neither its countdown nor its re-request.
#include "foundation/Shorthands.h"
#include "support/Hub.h"
#include "wallet/PaywayWindow.h"
#include "wallet/RechargeGiftWindow.h"

#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiReply.h"
#include "PeerTrading.h"
#include "PeerWallet.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/RechargeGiftMO.h"
#include "net/TrackManager.h"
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

// SetUp registers this user and token with the peer and logs in with the same pair, and user()
// looks up the same id, so the three uses must stay in step.
const QString kRechargeGiftWindowUser = QStringLiteral("u-gift-1");
const QString kRechargeGiftWindowToken = QStringLiteral("tok-gift-1");
const QString kGift = QStringLiteral("api/recharge/pop/gift");
const QString kStatus = QStringLiteral("api/user/ay/status/select");
const QString kRechargeGiftWindowList = QStringLiteral("api/recharge/type/list");
// Builds an expected text by filling the one placeholder of a localized string, as in the About
// You tip, where LSK_5_98 takes "$5".
QString lskWith(const char* key, const QString& value) { return WQLanguage::localizedStr(QLatin1String(key), {value}); }

// Hidden windows are released later; this runs the pending releases first.
template <class T>
bool gone(const QPointer<T>& p)
{
    // A null receiver with this event type delivers the pending deleteLater calls of every object
    // on this thread. A test body stays inside one event loop level, so without this call a hidden
    // window could linger and its QPointer stay set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !p;
}

int giftWindows()
{
    // topLevelWidgets also lists hidden windows. Pending deletes are run first so that a count of
    // zero means released, not merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<RechargeGiftWindow*>(w)) ++n;
    return n;
}

// Each test sets the peer's switches through user(), opens a window, and reads both the window's
// fields and the requests the peer recorded. The gift and payment windows are reached through
// static functions, so TearDown has to close whatever a test leaves open.
class Gift : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kRechargeGiftWindowUser, kRechargeGiftWindowToken);
        logIn(kRechargeGiftWindowUser, kRechargeGiftWindowToken);
        // Opened windows and tracked events are static and outlive a test. The events are cleared
        // after the login because some tests assert that an event is absent.
        WindowCenter::clearOpened();
        TrackManager::clearTrackedEvents();
    }
    void TearDown() override
    {
        // Lifted here as well as in the tests, since a failed ASSERT leaves the test body early
        // and would leave the path held.
        peer.api().holdPath(kGift, false);
        peer.api().holdPath(kStatus, false);
        RechargeGiftWindow::shutWindow();
        PaywayWindow::shutWindow();
        for (const auto& w : hub().winArr)
            if (w) w->hideAction();
        // Windows are released after they are hidden, so this waits for them before the base
        // fixture is torn down. The result is ignored: a timeout here fails no test.
        TestSupport::waitUntil([] { return giftWindows() == 0; });
        NetTest::TearDown();
    }
    // Returns a reference to the peer's own switches, so a change counts for requests answered
    // after it. Set them before opening a window.
    PeerWallet::Switches& user() { return peer.wallet().user(kRechargeGiftWindowUser); }
    // The count grows as a test goes on, so most callers compare it with a count taken earlier.
    int requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // Opens a kind and waits for its offer.
    RechargeGiftWindow* open(uint type, const QString& amount = QStringLiteral("250"), bool fromQuick = false)
    {
        // Counted before the window is shown, as the request may already go out during that call.
        const int before = requestsTo(kGift);
        // Type 2 ignores amount and fromQuick. Its "5" comes back in the tip as $5, while its
        // deposit amount of 100 comes from the offer.
        RechargeGiftWindow* w = type == 0   ? RechargeGiftWindow::showWindow_1C(amount, fromQuick)
                                : type == 1 ? RechargeGiftWindow::showWindow_23C(amount, fromQuick)
                                            : RechargeGiftWindow::showWindow_AY(QString(), QStringLiteral("5"), 2);
        QPointer<RechargeGiftWindow> watched(w);
        // Ends once a new request was recorded and the offer has arrived, or the window has gone.
        // The null check comes before rmo is read because a window can close itself on the reply.
        // Callers may therefore get null and must check.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kGift) > before && (!watched || watched->rmo); }));
        return watched;
    }
};

// One table drives all three kinds. Each round closes its window and waits for the release, so the
// next one starts with a new window.
TEST_F(Gift, EachKindAsksForItsOfferAndShowsItsTexts)
{
    struct Case {
        const char* name;
        uint type;
        PeerWallet::Gift gift;
        const char* title;
        QString tip;
        const char* offerTitle;
        QString offer;
        const char* sentAmount;    // the amount of the gift request
        const char* payAmount;     // the amount passed on to the payment window
        bool countdown;
    };
    // The deposit kinds send the caller's 250 and pass it on to payment. About You sends no amount
    // and passes on the offer's 100. With the bonus of 20 the pay button reads 250 + 20 = $270.00
    // or 100 + 20 = $120.00.
    const Case cases[] = {
        {"first deposit", 0, PeerWallet::Gift::FirstDeposit, "LSK_3_86", lsk("LSK_3_87"), "LSK_3_120", lsk("LSK_3_154"), "250", "250", false},
        {"later deposit", 1, PeerWallet::Gift::LaterDeposit, "LSK_3_86", lsk("LSK_3_87"), "LSK_3_121", "20%" + lsk("LSK_3_156"), "250", "250", false},
        {"About You", 2, PeerWallet::Gift::AboutYou, "LSK_5_100", lskWith("LSK_5_98", "$5"), "LSK_3_120", lsk("LSK_3_154"), "", "100", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user().gift = c.gift;
        // Every kind gets an expiry, so a missing countdown on the deposit kinds is due to the
        // kind and not to missing data.
        user().expireTime = QStringLiteral("7200000");
        RechargeGiftWindow* w = open(c.type);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->type(), c.type);
        EXPECT_EQ(w->winTitle, lsk(c.title));
        EXPECT_EQ(w->tipText, c.tip);
        EXPECT_EQ(w->titleText, lsk(c.offerTitle));
        EXPECT_EQ(w->offerText.string(), c.offer);
        const QString deposit = c.type == 2 ? QStringLiteral("100") : QStringLiteral("250");
        // The price line shows the amounts as they came, "$250" and "$20"; only the pay button
        // adds two decimals.
        EXPECT_EQ(w->priceText.string(), lsk("LSK_5_44") + " $" + deposit + " + " + lsk("LSK_3_25") + " $20");
        EXPECT_EQ(w->payBtn->title(), lskWith("LSK_3_122", c.type == 2 ? "$120.00" : "$270.00"));
        EXPECT_EQ(w->timeShown, c.countdown) << "only the About You offer counts down";
        const QJsonObject sent = lastParams(peer, kGift);
        // Read through QVariant so that a JSON number and a JSON string both compare as "1". All
        // three window types send this same value.
        EXPECT_EQ(sent.value(u"type").toVariant().toString(), "1");
        EXPECT_EQ(sent.value(u"amount").toString(), QLatin1String(c.sentAmount));
        // Reading a missing key also gives an empty string, so the line above cannot tell an empty
        // amount from an absent one. The first character of sentAmount is the terminator for "",
        // which makes the expected value false.
        EXPECT_EQ(sent.contains(u"amount"), *c.sentAmount != 0) << "an empty amount is left out";
        EXPECT_EQ(sent.value(u"currency").toString(), "USD") << "from the About You status";
        EXPECT_EQ(sent.value(u"countryId").toString(), "DE");
        EXPECT_EQ(w->reqDict.value(QStringLiteral("amount")).toString(), QLatin1String(c.payAmount));
        RechargeGiftWindow::shutWindow();
        ASSERT_TRUE(TestSupport::waitUntil([] { return giftWindows() == 0; })) << "released when hidden";
    }
}

TEST_F(Gift, PayTotalIsExactAtTwoDecimals)
{
    struct Case {
        const char* deposit;
        const char* bonus;
        const char* total;
    };
    // An empty amount and "~" both count as zero. 0.1 + 0.2 must give $0.30 with no binary
    // rounding error, and 99999.99 + 0.01 carries into a new digit with no thousands separator.
    for (const Case& c : {Case{"100", "20", "$120.00"}, Case{"100", "", "$100.00"}, Case{"~", "~", "$0.00"}, Case{"0.1", "0.2", "$0.30"},
                          Case{"99999.99", "0.01", "$100000.00"}}) {
        SCOPED_TRACE(c.deposit);
        EXPECT_EQ(RechargeGiftWindow::payTotal(QStringLiteral("$"), QLatin1String(c.deposit), QLatin1String(c.bonus)), QLatin1String(c.total));
    }
    EXPECT_EQ(RechargeGiftWindow::priceLine(QString(), QStringLiteral("100"), QString()).string(),
              lsk("LSK_5_44") + " 100 + " + lsk("LSK_3_25") + " ~")
        << "no symbol, and an empty bonus shows ~";
}

TEST_F(Gift, AboutYouCountdownShowsTheTimeLeftAtOnceAndEveryKindOfExpiry)
{
    struct Case {
        const char* expire;   // empty: no key
        bool shown;
        const char* first;
    };
    // The expiry is in milliseconds and the first tick runs at once: 7200000 is 7200 s, less one
    // is 7199 s, or 01:59:59. 3600000 gives 3599 s, shown as 59:59 without an hour field. 999
    // holds no whole second, so no countdown starts.
    for (const Case& c : {Case{"7200000", true, "01:59:59"}, Case{"3600000", true, "59:59"}, Case{"999", false, ""}, Case{"", false, ""}}) {
        SCOPED_TRACE(c.expire);
        user().gift = PeerWallet::Gift::AboutYou;
        user().expireTime = QLatin1String(c.expire);
        RechargeGiftWindow* w = open(2);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->timeShown, c.shown);
        EXPECT_EQ(w->timerRunning(), c.shown);
        // The braces keep the gtest macro, which expands to its own if and else, from pairing with
        // this if.
        if (c.shown) { EXPECT_EQ(w->timeText, QLatin1String(c.first)); }
        // One case waits for a real timer tick; the others check only the state right after
        // opening.
        if (QLatin1String(c.expire) == u"7200000") {
            QPointer<RechargeGiftWindow> watched(w);
            EXPECT_TRUE(TestSupport::waitUntil([&] { return watched && watched->timeText == u"01:59:58"; }));
        }
        RechargeGiftWindow::shutWindow();
        ASSERT_TRUE(TestSupport::waitUntil([] { return giftWindows() == 0; }));
    }
    // A day left reads one day, then the hours below it.
    user().expireTime = QStringLiteral("7200000");
    RechargeGiftWindow* w = open(2);
    ASSERT_NE(w, nullptr);
    // endTime is in seconds, and configTime takes one off before it formats: 86401 becomes 86400,
    // exactly one day, then 86399, which is 23:59:59. No event loop runs between the two calls, so
    // the window's own timer cannot slip in a tick.
    w->endTime = 86401;
    w->configTime();
    EXPECT_EQ(w->timeText, "01:00:00");
    w->configTime();
    EXPECT_EQ(w->timeText, "23:59:59");
}

TEST_F(Gift, DepositKindsNeverCountDown)
{
    user().expireTime = QStringLiteral("7200000");
    for (uint type : {0u, 1u}) {
        SCOPED_TRACE(type);
        RechargeGiftWindow* w = open(type);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->timeShown);
        EXPECT_FALSE(w->timerRunning());
        RechargeGiftWindow::shutWindow();
        ASSERT_TRUE(TestSupport::waitUntil([] { return giftWindows() == 0; }));
    }
}

TEST_F(Gift, NoBonusClosesTheWindow)
{
    // A bonus below one counts as none, hence 0.5 next to zero and empty. open() is not used, as
    // these windows close themselves on the reply.
    for (const char* bonus : {"0", "", "0.5"}) {
        SCOPED_TRACE(bonus);
        user().giveAmount = QLatin1String(bonus);
        QPointer<RechargeGiftWindow> w(RechargeGiftWindow::showWindow_1C(QStringLiteral("100"), false));
        EXPECT_TRUE(TestSupport::waitUntil([&] { return gone(w); })) << "hidden and released";
    }
}

TEST_F(Gift, CountdownAtZeroAsksAgainOnlyWhileShown)
{
    user().gift = PeerWallet::Gift::AboutYou;
    user().expireTime = QStringLiteral("1500");   // one whole second: zero at the first tick
    QPointer<RechargeGiftWindow> w(open(2));
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->timeShown) << "the label hides at zero";
    EXPECT_FALSE(w->timerRunning());
    EXPECT_TRUE(w->reRequestPending());
    // The expiry stays at 1500 ms, so each new offer runs out at its first tick too. That puts the
    // window back into the waiting state needed for the second half of the test.
    const int asked = requestsTo(kGift);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kGift) > asked; })) << "the offer is asked again";

    // Hidden while the re-request waits: neither the request nor the countdown comes back.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w && w->reRequestPending(); }));
    w->hideAction();
    const int afterHide = requestsTo(kGift);
    // An absent request cannot be waited for, so the test lets a fixed time pass. It has to be
    // longer than the window's delay before it asks again, or the check proves nothing.
    TestSupport::spin(2600);
    EXPECT_EQ(requestsTo(kGift), afterHide);
    EXPECT_TRUE(gone(w)) << "released when hidden";
}

TEST_F(Gift, AReplyForAHiddenWindowIsDropped)
{
    peer.api().holdPath(kGift, true);
    // Opened directly, because open() would wait for an offer that the peer is holding back.
    QPointer<RechargeGiftWindow> w(RechargeGiftWindow::showWindow_23C(QStringLiteral("100"), false));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    w->hideAction();
    // The window must be released before the reply is let go, so that the reply arrives with no
    // window left to take it.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return gone(w); }));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(300);
    EXPECT_EQ(giftWindows(), 0);
}

TEST_F(Gift, PayOpensThePaymentWindowWithTheOfferAndCloses)
{
    user().gift = PeerWallet::Gift::AboutYou;
    QPointer<RechargeGiftWindow> w(open(2));
    ASSERT_TRUE(w);
    // Drops the events of the opening, leaving only those sent by the press on pay.
    TrackManager::clearTrackedEvents();
    w->payAction();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return gone(w); })) << "the gift window goes";
    ASSERT_TRUE(TestSupport::waitUntil([] { return PaywayWindow::current() && PaywayWindow::current()->showing; }));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return requestsTo(kRechargeGiftWindowList) >= 1; }));
    const QJsonObject sent = lastParams(peer, kRechargeGiftWindowList);
    EXPECT_EQ(sent.value(u"amount").toString(), "100") << "the offer's own deposit amount";
    EXPECT_EQ(sent.value(u"currency").toString(), "USD");
    EXPECT_EQ(sent.value(u"countryId").toString(), "DE");
    // Checked after the wait for at least one request, so a second payment window that had already
    // asked would show up here.
    EXPECT_EQ(requestsTo(kRechargeGiftWindowList), 1) << "one payment window";
    const QStringList events = TrackManager::trackedEvents();
    EXPECT_TRUE(events.contains(QStringLiteral("10_2_46")));
    EXPECT_FALSE(events.contains(QStringLiteral("2_9_3"))) << "not a balance shortfall";
}

TEST_F(Gift, QuickTabOpeningsSendTheirOwnEventsOnOneWindow)
{
    for (bool quick : {false, true}) {
        SCOPED_TRACE(quick);
        // Cleared before the window opens, unlike in the payment test above, because the opening
        // events are checked as well.
        TrackManager::clearTrackedEvents();
        QPointer<RechargeGiftWindow> w(open(0, QStringLiteral("100"), quick));
        ASSERT_TRUE(w);
        EXPECT_EQ(giftWindows(), 1);
        EXPECT_EQ(w->fromQuick, quick);
        w->payAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return gone(w); }));
        const QStringList events = TrackManager::trackedEvents();
        // Each event must be present exactly when quick is true. The next two lines expect the
        // reverse, and 2_9_3 is sent both ways.
        for (const char* e : {"19_4_1", "19_4_2", "19_4_3"}) EXPECT_EQ(events.contains(QLatin1String(e)), quick) << e;
        EXPECT_EQ(events.contains(QStringLiteral("2_9_1")), !quick);
        EXPECT_EQ(events.contains(QStringLiteral("2_9_2")), !quick);
        EXPECT_TRUE(events.contains(QStringLiteral("2_9_3"))) << "a balance shortfall";
        PaywayWindow::shutWindow();
        ASSERT_TRUE(TestSupport::waitUntil([] { return PaywayWindow::current() == nullptr; }));
    }
}

TEST_F(Gift, AFailedGiftToastsItsMessageAndAFailedStatusWaitsForThePayButton)
{
    user().gift = PeerWallet::Gift::Failure;
    // open() would wait in vain here, since a failed gift never sets rmo.
    QPointer<RechargeGiftWindow> w(RechargeGiftWindow::showWindow_1C(QStringLiteral("100"), false));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tipText() == u"No gift for you right now."; }));
    EXPECT_TRUE(w && w->showing) << "the window stays";
    EXPECT_FALSE(w->rmo);
    RechargeGiftWindow::shutWindow();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return gone(w); }));

    user().gift = PeerWallet::Gift::FirstDeposit;
    peer.api().holdPath(kStatus, true);
    const int gifts = requestsTo(kGift);
    w = RechargeGiftWindow::showWindow_1C(QStringLiteral("100"), false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // The gift is requested only after the status has been answered. Failing the held status
    // therefore leaves the gift count where it was.
    ASSERT_TRUE(peer.api().answerHeld(0, ApiReply::error(QStringLiteral("500"), QStringLiteral("status down"))));
    TestSupport::spin(300);
    EXPECT_EQ(requestsTo(kGift), gifts) << "no gift without a status";
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->tipText.isEmpty() && w->titleText.isEmpty()) << "nothing shows";
    // The hold has to go before the press, or the status request that the press sends would be
    // held as well.
    peer.api().holdPath(kStatus, false);
    w->payAction();
    // Read before the event loop runs again, so no reply can have enabled the button yet.
    EXPECT_FALSE(w->payBtn->isEnabled()) << "busy while it fetches";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w && w->rmo; })) << "the pay button fetches status and gift again";
    EXPECT_TRUE(w->payBtn->isEnabled());
    EXPECT_TRUE(w->showing) << "that press does not pay";
}

TEST_F(Gift, Screenshots)
{
    const struct {
        uint type;
        PeerWallet::Gift gift;
        const char* name;
    } kinds[] = {{0, PeerWallet::Gift::FirstDeposit, "first"}, {1, PeerWallet::Gift::LaterDeposit, "later"}, {2, PeerWallet::Gift::AboutYou, "ay"}};
    for (const auto& k : kinds) {
        user().gift = k.gift;
        RechargeGiftWindow* w = open(k.type);
        ASSERT_NE(w, nullptr);
        for (bool day : {true, false}) {
            DayNightThemeManager::sharedData().setIsDay(day);
            w->changeThemeColor();
            TestSupport::saveScreenshot(w, QStringLiteral("wallet-gift-%1-%2").arg(QLatin1String(k.name), QLatin1String(day ? "day" : "night")));
        }
        // The theme manager is one object for the whole process, so later tests would otherwise
        // run in the night theme.
        DayNightThemeManager::sharedData().setIsDay(true);
        RechargeGiftWindow::shutWindow();
        ASSERT_TRUE(TestSupport::waitUntil([] { return giftWindows() == 0; }));
    }
}

} // namespace
