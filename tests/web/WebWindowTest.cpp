// The web window: spinner and title, the close negotiated with the page, logout, account login windows.
#include "web/WebFixture.h"

#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "support/TestSupport.h"
#include "ui/BaseWindow.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "web/BaseWebView.h"
#include "web/WebWindow.h"

#include <QPointer>
#include <QWebEnginePage>

namespace {

// Runs each test logged in, so that the logout cases have a session to end. The login follows the
// base set-up and the logout precedes the base tear-down, so both happen while the fixture is in
// place.
class WebWindows : public WebTest {
protected:
    void SetUp() override
    {
        WebTest::SetUp();
        logIn(QStringLiteral("u-3"), QStringLiteral("tok-3"));
    }
    void TearDown() override
    {
        logOut();
        WebTest::TearDown();
    }
    // A shown web window with the broker's page that asks before it closes.
    WebWindow* openAsking(bool agree)
    {
        WebWindow* w = WindowCenter::webWindowWithUrl(trustedPage(QStringLiteral("bridge/events.html")), QStringLiteral("Offers"));
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        // The page's script defines this function, so its presence shows that the script has run;
        // a call made earlier would fail in the page and the window would never learn of the wish.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return evaluate(w->detailsWeb(), "typeof window.askBeforeClosing").toString() == "function"; }, 20000));
        runInPage(w->detailsWeb(), QStringLiteral("window.askBeforeClosing(%1)").arg(agree ? "true" : "false"));
        // runInPage has already given the page's message time to arrive. Without this flag the
        // first hideAction would close the window at once and the negotiation would go untested.
        EXPECT_TRUE(w->dontCloseWin());
        return w;
    }
    // The QPointer turns null when the window is deleted, so this can be asked after a close. A
    // window counts as shown only while its flag is set and the shared list still holds it.
    static bool shown(const QPointer<WebWindow>& w) { return w && w->showing && LTPublicData::sharedData().winArr.contains(w.data()); }
};

TEST_F(WebWindows, ShowsThePageWithItsTitleAndNoSpinnerOnceLoaded)
{
    WebWindow* w = WindowCenter::webWindowWithUrl(trustedPage(QStringLiteral("bridge/events.html")), QStringLiteral("Opener"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->size(), QSize(880, 640));
    EXPECT_TRUE(w->isTrusted());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->winTitle == QStringLiteral("Deposit offers"); }, 20000)) << w->winTitle.toStdString();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return w->loadImg()->isHidden(); }));
    EXPECT_EQ(w->detailsWeb()->geometry(), w->continerView->rect());
    EXPECT_DOUBLE_EQ(w->detailsWeb()->zoomFactor(), 1.0);
    TestSupport::spin(500);
    TestSupport::saveScreenshot(w, QStringLiteral("web_window"));
    // A later zoom is kept for the next web view only.
    w->setPageZoom(0.5);
    EXPECT_DOUBLE_EQ(w->detailsWeb()->zoomFactor(), 1.0);
}

TEST_F(WebWindows, TheTitleBarNeverShowsThePagesAddress)
{
    // Until a page has named itself the engine reports its address as its title.
    const QString address = trustedPage(QStringLiteral("bridge/events.html?uuid=u-3"));
    WebWindow* w = WindowCenter::webWindowWithUrl(address, QStringLiteral("Opener"));
    ASSERT_NE(w, nullptr);
    // Starts with the title the window already has, since one set before the hook below goes in
    // would otherwise escape the check.
    QStringList titles{w->winTitle};
    const auto shown = w->detailsWeb()->reloadTitleAction;
    // Wraps the window's own handler and calls it first, so winTitle is still updated and the wait
    // below can end, while each title the page reports is recorded.
    w->detailsWeb()->reloadTitleAction = [&titles, shown](const QString& title) {
        shown(title);
        titles << title;
    };
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->winTitle == QStringLiteral("Deposit offers"); }, 20000)) << w->winTitle.toStdString();
    for (const QString& t : titles) {
        // Looks for the address in three ways: the file name, the identity parameter, or text that
        // parses as a URL whose path ends in .html, which also catches an address shown without
        // its scheme.
        const QUrl asUrl = QUrl::fromUserInput(t);
        EXPECT_FALSE(t.contains(QStringLiteral("events.html")) || t.contains(QStringLiteral("uuid=")) || asUrl.path().endsWith(QStringLiteral(".html")))
            << t.toStdString();
    }
    // The window title as drawn shows the page's own name.
    EXPECT_EQ(w->winTitle, QStringLiteral("Deposit offers"));
}

TEST_F(WebWindows, CloseAsksThePageWhichClosesItWithItsAnswer)
{
    QPointer<WebWindow> w = openAsking(true);
    ASSERT_TRUE(w);
    // This only puts the question to the page; the close follows when its answer comes back
    // through the bridge, hence the wait instead of a direct check.
    w->hideAction();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !shown(w); }, 5000)) << "the page answered finish";
}

TEST_F(WebWindows, SilentPageStaysOpenUntilTheSecondPress)
{
    QPointer<WebWindow> w = openAsking(false);
    ASSERT_TRUE(w);
    w->hideAction();
    // However long the page keeps silent, the window waits for it or for the user.
    TestSupport::spin(3500);
    ASSERT_TRUE(shown(w)) << "asked, not closed";
    // Proves that the question reached the page, so the window is open because it waits for an
    // answer, not because the press was lost.
    EXPECT_TRUE(received(w->detailsWeb()).contains(QStringLiteral("\"event\":\"finish\"")));
    w->hideAction();
    EXPECT_FALSE(shown(w)) << "the second press closes";
}

TEST_F(WebWindows, APageThatAsksAgainAfterANavigationIsAskedAgain)
{
    QPointer<WebWindow> w = openAsking(false);
    ASSERT_TRUE(w);
    // Marks the first page as asked. If that mark outlived the navigation below, the next press
    // would count as the second one and close the new page without asking it.
    w->hideAction();
    ASSERT_TRUE(shown(w)) << "asked, not closed";
    // The page moves on, and the next one asks to be asked before it closes too.
    ASSERT_TRUE(loadWith(w->detailsWeb(), [&] {
        evaluate(w->detailsWeb(), QStringLiteral("location.href = '%1'").arg(trustedPage(QStringLiteral("bridge/events.html?step=2"))));
    }));
    ASSERT_FALSE(w->dontCloseWin()) << "the navigation cleared the wish";
    // The end of the load does not promise that the page's script has defined its function yet, so
    // it is awaited again before the call.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return evaluate(w->detailsWeb(), "typeof window.askBeforeClosing").toString() == "function"; }, 20000));
    runInPage(w->detailsWeb(), QStringLiteral("window.askBeforeClosing(false)"));
    ASSERT_TRUE(w->dontCloseWin());
    w->hideAction();
    EXPECT_TRUE(shown(w)) << "the new page is asked rather than closed";
    EXPECT_TRUE(TestSupport::waitUntil([&] { return received(w->detailsWeb()).contains(QStringLiteral("\"event\":\"finish\"")); }));
    ASSERT_TRUE(shown(w));
    w->hideAction();
    EXPECT_FALSE(shown(w)) << "the second press closes";
}

TEST_F(WebWindows, TheCallBackAndLogoutClosesSendTheCloseEvents)
{
    const QString done = trustedPage(QStringLiteral("bridge/index.html"));
    QPointer<WebWindow> signIn = WindowCenter::webWindowWithUrl(trustedPage(QStringLiteral("bridge/events.html?from=vantropcstatic/signin.html")),
                                                                QStringLiteral("Sign in"), done, [](const QVariant&) {});
    ASSERT_TRUE(signIn);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return signIn->winTitle == QStringLiteral("Deposit offers"); }, 20000));
    // Cleared once the page has loaded, so the count covers the close alone and an event sent
    // twice would show.
    TrackManager::clearTrackedEvents();
    evaluate(signIn->detailsWeb(), QStringLiteral("location.href = '%1'").arg(done));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !shown(signIn); }, 10000));
    EXPECT_EQ(TrackManager::trackedEvents().count(QStringLiteral("17_7_4")), 1);

    // The last argument selects the close event: type 3 gives 4_5_12 here, while the account login
    // test further down closes type 2 and gets 4_5_8.
    QPointer<WebWindow> login = WindowCenter::oAuthLoginWithRealUrl(trustedPage(QStringLiteral("bridge/events.html?provider=apple")),
                                                                    QStringLiteral("Apple"), QStringLiteral("3"));
    ASSERT_TRUE(login);
    TrackManager::clearTrackedEvents();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_FALSE(shown(login));
    EXPECT_EQ(TrackManager::trackedEvents().count(QStringLiteral("4_5_12")), 1);
}

TEST_F(WebWindows, LogoutClosesEveryWebWindowAtOnce)
{
    // This window would normally ask its page before closing. Logout must skip the question, so
    // both windows have to be gone as soon as the post returns.
    QPointer<WebWindow> asking = openAsking(false);
    QPointer<WebWindow> plain = WindowCenter::webWindowWithUrl(trustedPage(QStringLiteral("index.html")), QStringLiteral("Plain"));
    ASSERT_TRUE(asking && plain);
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_FALSE(shown(asking));
    EXPECT_FALSE(shown(plain));
}

TEST_F(WebWindows, IgnoredPageCloseStillLetsTheCloseButtonClose)
{
    // The final true makes the window ignore a finish message from its page; the user's close
    // button must keep working all the same.
    QPointer<WebWindow> w = WindowCenter::webWindowWithUrl(trustedPage(QStringLiteral("bridge/events.html")), QStringLiteral("x"), true);
    ASSERT_TRUE(w);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->winTitle == QStringLiteral("Deposit offers"); }, 20000));
    runInPage(w->detailsWeb(), QStringLiteral("window.webkit.messageHandlers.finish.postMessage({})"));
    // runInPage has let the message arrive by now, so a window still open means that it was
    // ignored, not that it is on its way.
    EXPECT_TRUE(shown(w)) << "the page's finish is ignored";
    w->closeAction();
    EXPECT_FALSE(shown(w));
}

TEST_F(WebWindows, AccountLoginWindowLoadsRawAndReportsItsCloseByType)
{
    const QString login = trustedPage(QStringLiteral("bridge/events.html?provider=fb"));
    QPointer<WebWindow> w = WindowCenter::oAuthLoginWithRealUrl(login, QStringLiteral("Facebook"), QStringLiteral("2"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->size(), QSize(480, 660));
    EXPECT_TRUE(w->isReloadWeb());
    // Equality with the given address shows that no language, theme or identity parameters were
    // appended to it.
    EXPECT_EQ(w->detailsWeb()->realURL(), login) << "loaded exactly as given";
    const qsizetype before = TrackManager::trackedEvents().size();
    w->hideAction();
    EXPECT_TRUE(TrackManager::trackedEvents().mid(before).contains(QStringLiteral("4_5_8")));
}

TEST_F(WebWindows, NavigationToTheCallBackRunsItOnceAndCloses)
{
    int calls = 0;
    const QString done = trustedPage(QStringLiteral("bridge/index.html"));
    QPointer<WebWindow> w = WindowCenter::webWindowWithUrl(trustedPage(QStringLiteral("bridge/events.html")), QStringLiteral("Pay"), done,
                                                           [&calls](const QVariant&) { ++calls; });
    ASSERT_TRUE(w);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->winTitle == QStringLiteral("Deposit offers"); }, 20000));
    evaluate(w->detailsWeb(), QStringLiteral("location.href = '%1'").arg(done));
    // The callback and the close are awaited together, so the test does not depend on which comes
    // first.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return calls == 1 && !shown(w); }, 10000));
    // Leaves time for a repeated navigation signal to run the callback again; without this pause
    // the count would prove only that the first call came.
    TestSupport::spin(200);
    EXPECT_EQ(calls, 1);
}

} // namespace
