// The reconnect banner and the status bar follow the real quote feed while the broker's quote server
// goes away and comes back, over each transport.
#include "MainWindowFixture.h"
#include "support/QuoteFeedFixture.h"

#include "ui/NSView_SaveImg_Animation.h"
#include "net/OnlykeyManager.h"
#include "shell/MainBottomBar.h"

#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

QString mainWindowQuoteFeedText(const char* key) { return WQLanguage::ltLocalizedStr(QLatin1String(key)); }

enum class Transport { Tcp, WebSocket };

class MainWindowQuoteFeed : public QuoteFeedTest, public ::testing::WithParamInterface<Transport> {
protected:
    void SetUp() override
    {
        QuoteFeedTest::SetUp();
        resetMainWindowState();
        // The login was kept, so the main window starts with the session in place.
        NSUserDefaults_LT::lt_setObj(true, QStringLiteral("Key_LoginIsKeep"));
    }
    void TearDown() override
    {
        vc.reset();
        LTPublicData::sharedData().visibleOnlykeys_Fav.clear();
        QuoteFeedTest::TearDown();
    }

    bool tcp() const { return GetParam() == Transport::Tcp; }
    QVariantMap entry() const { return tcp() ? tcpEntry() : wsEntry(); }
    void killServer() { tcp() ? peer.quoteTcp().kill() : peer.quoteWs().kill(); }
    bool restartServer() { return tcp() ? peer.quoteTcp().restart() : peer.quoteWs().restart(); }
    QStringList subscribed() { return tcp() ? peer.quoteTcp().subscribedKeys() : peer.quoteWs().subscribedKeys(); }

    // Waits for the next notification of that name after `seen` of them.
    bool next(const QString& name, int seen) { return waitFor([&] { return count(name) > seen; }, 8000); }
    // Lets a connection attempt under way reach its end: the feeds report 2 while one runs.
    static void settle()
    {
        waitFor([] { return LTPublicData::sharedData().socketNetState != 2; }, 8000);
        TestSupport::spin(5);
    }
    // Time passing with the event loop running: the clock moves a second at a time and every attempt
    // the feeds start meanwhile ends before the next step. Stops early once `until` holds.
    static bool runSeconds(int seconds, const std::function<bool()>& until = {})
    {
        for (int i = 0; i < seconds; ++i) {
            if (until && until()) return true;
            Clock::advanceSeconds(1);
            settle();
        }
        return until && until();
    }

    std::unique_ptr<ViewController> vc;
};

TEST_P(MainWindowQuoteFeed, BannerRunsThroughItsStatesAsTheQuoteServerGoesAndComesBack)
{
    vc = std::make_unique<ViewController>();
    vc->resize(1000, 700);
    vc->show();
    QLabel* lab = vc->loadLab;
    MainBottomBar* bar = vc->btmBar;
    EXPECT_TRUE(vc->netConnectView->isVisible()) << "shown until the feed's first success";
    EXPECT_EQ(lab->text(), mainWindowQuoteFeedText("LSK_5_9"));
    // The favourites tab is shown: the broker account's favourites, which each login reloads.
    const QString shown = QStringLiteral("QORVEX|EURUSD,QORVEX|XAUUSD");
    const QStringList keys = shown.split(u',');
    auto rotating = [this] { return waitFor([this] { return NSView_SaveImg::isRotating(vc->loadIcon); }, 500); };

    // The main window's start-up reply sets the broker's transports; this test then chooses its own.
    ASSERT_TRUE(next(NFCK_StarUpRequestFinish, 0));
    // Start: the feed connects, the banner says so and goes away 2 s later.
    // The start-up reply's own transports may have connected already: wait for this test's feed.
    const int connectsBefore = count(NFCK_SocketConnectSuccess);
    useTransports({entry()});
    ASSERT_TRUE(next(NFCK_SocketConnectSuccess, connectsBefore));
    settle();
    EXPECT_EQ(lab->text(), mainWindowQuoteFeedText("LSK_5_8"));
    EXPECT_TRUE(vc->netConnectView->isVisible());
    Clock::advanceSeconds(2);
    EXPECT_FALSE(vc->netConnectView->isVisible());
    EXPECT_EQ(bar->statusText(), mainWindowQuoteFeedText("LSK_5_8"));
    EXPECT_EQ(bar->statusIcon(), QStringLiteral("wifi1"));

    // The quote server goes away: lost, and the banner retries nothing until the user clicks.
    const int lostBefore = count(NFCK_SocketUpdateQuotationsFailure);
    killServer();
    ASSERT_TRUE(next(NFCK_SocketUpdateQuotationsFailure, lostBefore));
    EXPECT_TRUE(vc->netConnectView->isVisible());
    EXPECT_EQ(lab->text(), mainWindowQuoteFeedText("LSK_5_9"));
    EXPECT_TRUE(LTPublicData::sharedData().showConnect);
    EXPECT_EQ(vc->pendingReconnects(), 0);
    EXPECT_TRUE(bar->hasNet()) << "the network itself is still there";
    EXPECT_EQ(bar->statusText(), mainWindowQuoteFeedText("LSK_5_10"));
    EXPECT_EQ(bar->statusIcon(), QStringLiteral("wifi2"));
    settle();

    // A click while the server is still away: reconnecting, with one retry every 20 s; the failed
    // attempts meanwhile say "lost" again and leave the retry alone. The product list shows
    // products by now, so the click's subscription asks for their quotes.
    LTPublicData::sharedData().visibleOnlykeys_Fav = shown;
    const int logins = count(NFCK_Login);
    const int failures = count(NFCK_SocketUpdateQuotationsFailure);
    vc->reconectBtn->click();
    EXPECT_EQ(lab->text(), mainWindowQuoteFeedText("LSK_5_10"));
    EXPECT_TRUE(rotating());
    EXPECT_EQ(vc->pendingReconnects(), 1);
    EXPECT_EQ(count(NFCK_Login), logins + 1);
    runSeconds(19);
    // The TCP feed reports each refused attempt; the WebSocket feed reports a refused reopen as a
    // plain close, which is no failure.
    if (tcp()) { EXPECT_GT(count(NFCK_SocketUpdateQuotationsFailure), failures); }
    EXPECT_EQ(lab->text(), mainWindowQuoteFeedText(count(NFCK_SocketUpdateQuotationsFailure) > failures ? "LSK_5_9" : "LSK_5_10"));
    EXPECT_EQ(vc->pendingReconnects(), 1) << "a failure leaves the pending retry alone";
    EXPECT_EQ(count(NFCK_Login), logins + 1);
    Clock::advanceSeconds(1);
    EXPECT_EQ(count(NFCK_Login), logins + 2) << "the retry 20 s after the click";
    EXPECT_EQ(lab->text(), mainWindowQuoteFeedText("LSK_5_10"));
    settle();

    // The server comes back; the feed's own reopening or the banner's next retry finds it.
    ASSERT_TRUE(restartServer());
    int successes = count(NFCK_SocketConnectSuccess);
    ASSERT_TRUE(runSeconds(21, [&] { return count(NFCK_SocketConnectSuccess) > successes; }));
    EXPECT_EQ(lab->text(), mainWindowQuoteFeedText("LSK_5_8"));
    EXPECT_FALSE(LTPublicData::sharedData().showConnect);
    EXPECT_FALSE(NSView_SaveImg::isRotating(vc->loadIcon));
    EXPECT_TRUE(vc->netConnectView->isVisible()) << "the return is shown for 2 s";
    EXPECT_TRUE(bar->hasNet());
    EXPECT_EQ(vc->pendingReconnects(), 1) << "the retries end with the hide, not before";
    // The chart's product, which an earlier test may have chosen and stored, is asked for as well.
    auto asksForShown = [&] {
        const QStringList now = subscribed();
        return std::all_of(keys.begin(), keys.end(), [&](const QString& k) { return now.contains(k); });
    };
    ASSERT_TRUE(waitFor(asksForShown)) << "the shown products' quotes are asked for: " << subscribed().join(u' ').toStdString();

    // Lost again within those 2 s: the banner stays for the user to click.
    const int failuresBefore = count(NFCK_SocketUpdateQuotationsFailure);
    killServer();
    ASSERT_TRUE(next(NFCK_SocketUpdateQuotationsFailure, failuresBefore));
    Clock::advanceSeconds(2);
    EXPECT_TRUE(vc->netConnectView->isVisible());
    EXPECT_EQ(lab->text(), mainWindowQuoteFeedText("LSK_5_9"));
    EXPECT_TRUE(LTPublicData::sharedData().showConnect);
    settle();

    // Back for good after a click: 2 s later the banner and its retries are gone.
    ASSERT_TRUE(restartServer());
    successes = count(NFCK_SocketConnectSuccess);
    vc->reconectBtn->click();
    EXPECT_EQ(lab->text(), mainWindowQuoteFeedText("LSK_5_10"));
    ASSERT_TRUE(runSeconds(21, [&] { return count(NFCK_SocketConnectSuccess) > successes; }));
    EXPECT_EQ(lab->text(), mainWindowQuoteFeedText("LSK_5_8"));
    Clock::advanceSeconds(2);
    EXPECT_FALSE(vc->netConnectView->isVisible());
    EXPECT_EQ(vc->pendingReconnects(), 0);
    EXPECT_FALSE(vc->netConnectHideScheduled());
    EXPECT_EQ(bar->statusText(), mainWindowQuoteFeedText("LSK_5_8"));
    EXPECT_EQ(bar->statusIcon(), QStringLiteral("wifi1"));
    ASSERT_TRUE(waitFor(asksForShown));
    const qsizetype before = delivered.size();
    tcp() ? peer.quoteTcp().pushQuotes(3) : peer.quoteWs().pushQuotes(3);
    EXPECT_TRUE(waitFor([&] { return delivered.size() >= before + 3; })) << "quotes flow again";
}

INSTANTIATE_TEST_SUITE_P(Transports, MainWindowQuoteFeed, ::testing::Values(Transport::Tcp, Transport::WebSocket),
                         [](const ::testing::TestParamInfo<Transport>& info) {
                             return std::string(info.param == Transport::Tcp ? "Tcp" : "WebSocket");
                         });

} // namespace
