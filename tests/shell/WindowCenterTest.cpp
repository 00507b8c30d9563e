// The window centre: reuse of web and error windows, the reactions to failed requests, the customer
// chat behind its loading overlay, deposit routing and the update offer.
#include "ShellFixture.h"

#include "ApiServer.h"
#include "support/TestSupport.h"

#include "foundation/NSUserDefaults_LT.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUtils.h"
#include "net/LTResponse.h"
#include "net/TrackManager.h"
#include "order/panel/OrderSuccessWindow.h"
#include "order/window/OrderWindow.h"
#include "foundation/DayNightThemeManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/AlertWindow.h"
#include "ui/BaseWindow.h"
#include "ui/LTBaseView.h"
#include "ui/ReqFailedWindow.h"
#include "web/WebWindow.h"

#include <QJsonObject>
#include <QPointer>
#include <QWidget>

namespace {

// Expected texts go through the same lookup as the shown ones, so the checks do not depend on the
// wording of a language.
QString windowCenterText(const char* key) { return WQLanguage::ltLocalizedStr(QLatin1String(key)); }

class WindowCenterTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        profile = peer.staticSiteUrl() + QStringLiteral("profile");
        NSUserDefaults_LT::lt_setObj(profile, QStringLiteral("profileUrl"));
        // This shared flag changes the addresses web windows open with, so each test starts with
        // it off and those that need it switch it on.
        LTPublicData::sharedData().isNoWelfare = false;
    }
    void TearDown() override
    {
        closeAll();
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("profileUrl"));
        LTPublicData::sharedData().isNoWelfare = false;
        ShellTest::TearDown();
    }
    static void closeAll()
    {
        // Loops over a copy, because closing a window may change the shared list. The entries are
        // guarded pointers that turn null when their window is destroyed, hence the check before
        // each call.
        const auto windows = LTPublicData::sharedData().winArr;
        for (const auto& w : windows)
            if (w) w->hideAction();
        // Lets work queued by the closes, such as deferred deletion, run before the caller looks
        // at the list again.
        TestSupport::spin(0);
    }
    // Live windows of one type, each listed once even if the shared list holds it twice; the cast
    // gives null for other types and for windows already gone. The order of the shared list is
    // kept, which is why tests can take index 1 for the window opened second.
    template <typename W>
    static QList<W*> shown()
    {
        QList<W*> out;
        for (const auto& w : LTPublicData::sharedData().winArr)
            if (auto* t = qobject_cast<W*>(w.data()); t && !out.contains(t)) out << t;
        return out;
    }
    static QStringList shownTags()
    {
        QStringList out;
        for (const auto& w : LTPublicData::sharedData().winArr)
            if (w) out << w->stringTag;
        return out;
    }
    QString profile;
};

TEST_F(WindowCenterTest, SamePageReusesItsWindowUntilClosedDifferentPagesOpenSideBySide)
{
    const QString a = peer.staticSiteUrl() + QStringLiteral("a"), b = peer.staticSiteUrl() + QStringLiteral("b");
    WebWindow* first = WindowCenter::webWindowWithUrl(a, QStringLiteral("One"), 0.5);
    ASSERT_NE(first, nullptr);
    // The address decides the reuse, not the title: the same address returns the same window, and
    // the title and zoom of the later call replace the earlier ones.
    WebWindow* again = WindowCenter::webWindowWithUrl(a, QStringLiteral("Two"), 0.9);
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->winTitle, QStringLiteral("Two"));
    EXPECT_DOUBLE_EQ(first->pageZoom(), 0.9);
    WebWindow* other = WindowCenter::webWindowWithUrl(b, QStringLiteral("B"));
    EXPECT_NE(other, first);
    EXPECT_EQ(shown<WebWindow>().size(), 2);

    first->hideAction();
    // After this the closed window may be destroyed, so first is not used again. The new window is
    // recognised by its tag and by the count: the one for b plus a fresh one for a make 2.
    TestSupport::spin(0);
    WebWindow* fresh = WindowCenter::webWindowWithUrl(a, QStringLiteral("Three"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(shown<WebWindow>().size(), 2);
    EXPECT_EQ(fresh->stringTag, a);

    // An empty or non-web address opens nothing.
    EXPECT_EQ(WindowCenter::webWindowWithUrl(QString(), QStringLiteral("x")), nullptr);
    EXPECT_EQ(WindowCenter::webWindowWithUrl(QStringLiteral("file:///etc/passwd"), QStringLiteral("x")), nullptr);
    EXPECT_EQ(shown<WebWindow>().size(), 2);
}

TEST_F(WindowCenterTest, ProfileTitleAddsTheWelfareFlagOnlyForUsersWithoutOffers)
{
    // Every row has its own path, so no row is handed the window of an earlier one. The flag is
    // joined with "?" to a plain address and with "&" to one that has a query, as p1 and p2 show,
    // and p5 must not get it twice.
    struct Case {
        const char* path;
        bool noWelfare;
        bool profileTitle;
        const char* expectedSuffix;
    } cases[] = {
        {"p1", true, true, "p1?noWelfareFlag=1"},
        {"p2?x=1", true, true, "p2?x=1&noWelfareFlag=1"},
        {"p3", true, false, "p3"},
        {"p4", false, true, "p4"},
        {"p5?noWelfareFlag=1", true, true, "p5?noWelfareFlag=1"},   // already flagged by its caller
    };
    for (const Case& c : cases) {
        LTPublicData::sharedData().isNoWelfare = c.noWelfare;
        WebWindow* w = WindowCenter::webWindowWithUrl(peer.staticSiteUrl() + QLatin1String(c.path),
                                                      c.profileTitle ? windowCenterText("LSK_1_21") : QStringLiteral("Other"));
        ASSERT_NE(w, nullptr) << c.path;
        // The tag holds the address after the flag was added, so the outcome can be read from it
        // without loading the page.
        EXPECT_EQ(w->stringTag, peer.staticSiteUrl() + QLatin1String(c.expectedSuffix)) << c.path;
    }
}

// One row per rule of the error routing: what the user sees for a code, message and link.
struct ErrorCase {
    // Codes are text, not numbers: "00100" would lose its zeros and the empty code could not be
    // expressed.
    const char* code;
    const char* msg;
    const char* link;          // relative to the static site; empty for none
    // The name under which WindowCenter records the reaction. A toast is recorded here too,
    // although it is no window class checked by these tests.
    const char* window;        // the recorded reaction, empty for none at all
    const char* detail;        // the page address suffix, the alert text or the error text
};

TEST_F(WindowCenterTest, ErrorCodesRouteToTheirReaction)
{
    logIn(QStringLiteral("u-1"));
    // With the flag on, the rows for 20241, 20206 and 20220 can expect noWelfareFlag=1 at the end
    // of their address.
    LTPublicData::sharedData().isNoWelfare = true;
    // Rows that share a code differ in message or link. 8300007 shows its own text only when the
    // message is empty, 00100 stays silent without one, and 99999 opens the link if there is one
    // and the failure window if not. 20240 beside 20241 shows that codes are matched whole.
    const ErrorCase cases[] = {
        {"-1009", "offline", "", "", ""},
        {"-90001", "refused", "x", "", ""},
        {"20241", "hidden", "", "WebWindow", "?fromtrade=1&&dialogtype=0&noWelfareFlag=1"},
        {"20206", "hidden", "", "WebWindow", "?noWelfareFlag=1"},
        {"20220", "", "", "WebWindow", "?noWelfareFlag=1"},
        {"8300007", "", "", "AlertWindow", "LSK_11_36"},
        {"8300007", "Top up", "", "AlertWindow", "Top up"},
        {"00100", "", "", "", ""},
        {"00100", "Busy", "", "FailToast", "Busy"},
        {"30149", "", "", "AlertWindow", "LSK_11_18"},
        {"30026", "", "", "AlertWindow", ""},
        {"640019", "Read this", "doc", "AlertWindow", "Read this"},
        {"99999", "Denied", "help", "WebWindow", "help"},
        {"99999", "", "", "ReqFailedWindow", "LSK_5_38"},
        {"", "Odd", "", "ReqFailedWindow", "Odd"},
        {"20240", "Near miss", "", "ReqFailedWindow", "Near miss"},
    };
    for (const ErrorCase& c : cases) {
        // Both the record and the real windows are emptied for each row. Otherwise first() below
        // would read the reaction of the row before, and a window left open could be reused.
        WindowCenter::clearOpened();
        closeAll();
        // An empty link has to stay empty; joined to the site address it would become a link to
        // the site itself.
        const QString link = *c.link ? peer.staticSiteUrl() + QLatin1String(c.link) : QString();
        WindowCenter::commonErrorWithCode(QLatin1String(c.code), QString::fromUtf8(c.msg), QStringLiteral("T"), link);
        const QString name = QLatin1String(c.code) + QLatin1Char('/') + QLatin1String(c.msg);
        // No reaction means that nothing was recorded and no window is listed. The second check
        // needs closeAll to have really emptied the list, since a leftover null entry would count
        // as well.
        if (!*c.window) {
            EXPECT_TRUE(WindowCenter::opened().isEmpty()) << name.toStdString();
            EXPECT_TRUE(LTPublicData::sharedData().winArr.isEmpty()) << name.toStdString();
            continue;
        }
        ASSERT_FALSE(WindowCenter::opened().isEmpty()) << name.toStdString();
        const auto& o = WindowCenter::opened().first();
        EXPECT_EQ(o.name, QLatin1String(c.window)) << name.toStdString();
        // A detail that starts with "LSK_" is a text key and is looked up first: "LSK_5_38"
        // becomes the localized text, while "Denied" or "?noWelfareFlag=1" is used as it stands.
        const QString detail = QLatin1String(c.detail).startsWith(QLatin1String("LSK_")) ? windowCenterText(c.detail) : QString::fromUtf8(c.detail);
        if (o.name == QLatin1String("WebWindow")) {
            const QString url = o.args.value("url").toString();
            // Only the end of a page address is compared, whereas alert, toast and error texts
            // must match in full, including the empty text of 30026.
            EXPECT_TRUE(url.endsWith(detail)) << name.toStdString() << " " << url.toStdString();
        } else {
            EXPECT_EQ(o.args.value("message").toString(), detail) << name.toStdString();
        }
    }
    // An error reply's page that is not trusted opens without identity and bridge.
    WindowCenter::clearOpened();
    WindowCenter::commonErrorWithCode(QStringLiteral("99999"), QString(), QString(), QStringLiteral("https://pay.example.net/x"));
    ASSERT_EQ(WindowCenter::openedNames(), QStringList{"WebWindow"});
    EXPECT_FALSE(WindowCenter::opened()[0].args.value("bridge").toBool());
    EXPECT_FALSE(WindowCenter::opened()[0].args.value("identity").toBool());
    logOut();
}

TEST_F(WindowCenterTest, DepositAlertButtonOpensTheDepositPanelAndLinkAlertOpensItsLink)
{
    WindowCenter::commonErrorWithCode(QStringLiteral("8300007"), QString(), QString(), QString());
    auto alerts = shown<AlertWindow>();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0]->stringTag, windowCenterText("LSK_11_36"));
    alerts[0]->sureAction();
    // The button's effect is a posted notification, so it is looked for in the recorded names and
    // not among the windows.
    EXPECT_TRUE(NotificationCenter::defaultCenter().recordedNames().contains(NFCK_ShowRechargeView));
    closeAll();

    // "30026" without a link: the button opens nothing.
    WindowCenter::clearOpened();
    WindowCenter::commonErrorWithCode(QStringLiteral("30026"), QString(), QStringLiteral("T"), QString());
    alerts = shown<AlertWindow>();
    ASSERT_EQ(alerts.size(), 1);
    alerts[0]->sureAction();
    EXPECT_TRUE(shown<WebWindow>().isEmpty());
    // Closed here so that the next alert is again the only one and index 0 means that alert.
    closeAll();

    const QString page = peer.staticSiteUrl() + QStringLiteral("rules");
    // Unlike 99999 with a link, which opens the page at once, this code shows an alert first, and
    // the page opens only when its button is pressed.
    WindowCenter::commonErrorWithCode(QStringLiteral("30018"), QStringLiteral("See rules"), QStringLiteral("Rules"), page);
    alerts = shown<AlertWindow>();
    ASSERT_EQ(alerts.size(), 1);
    alerts[0]->sureAction();
    ASSERT_EQ(shown<WebWindow>().size(), 1);
    EXPECT_EQ(shown<WebWindow>()[0]->stringTag, page);
}

TEST_F(WindowCenterTest, QuestionnairePromptTracksAndOffersTheRetainPromptOnClose)
{
    WindowCenter::commonErrorWithCode(QStringLiteral("30149"), QString(), QString(), QString());
    // The tag of the prompt is kept in the shared data as well as on the window, here "ay_"
    // followed by the code.
    EXPECT_EQ(LTPublicData::sharedData().AYPreWin_StringTag, QStringLiteral("ay_30149"));
    auto alerts = shown<AlertWindow>();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0]->stringTag, QStringLiteral("ay_30149"));
    alerts[0]->cancleAction();
    // The whole list is compared, so an extra event or another order fails the test.
    EXPECT_EQ(TrackManager::trackedEvents(), (QStringList{"17_4_5", "17_4_7", "17_4_20"}));
    alerts = shown<AlertWindow>();
    // Cancelling opens a second prompt. It is listed last, so index 1 is the new one and index 0
    // the prompt just cancelled.
    ASSERT_EQ(alerts.size(), 2);
    alerts[1]->sureAction();
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("17_4_21")));
    ASSERT_FALSE(WindowCenter::opened().isEmpty());
    EXPECT_EQ(WindowCenter::opened().last().args.value("source").toString(), QStringLiteral("check_retain_ay"));
}

TEST_F(WindowCenterTest, RequestFailedWindowIsReusedPerCodeAndSizedForLongErrors)
{
    WindowCenter::errorWindow(QString(), QStringLiteral("99999"));
    auto failed = shown<ReqFailedWindow>();
    ASSERT_EQ(failed.size(), 1);
    // Copied now, because the size is compared later with that of the second window.
    const QSize small = failed[0]->size();
    EXPECT_EQ(failed[0]->msg, windowCenterText("LSK_5_38"));

    // The same code updates the open window in place, so the pointer fetched earlier shows the new
    // text and title.
    WindowCenter::errorWindow(QStringLiteral("Second"), QStringLiteral("99999"), QStringLiteral("Title"));
    ASSERT_EQ(shown<ReqFailedWindow>().size(), 1);
    EXPECT_EQ(failed[0]->msg, QStringLiteral("Second"));
    EXPECT_EQ(failed[0]->winTitle, QStringLiteral("Title"));

    // Another code opens a second window next to the first, larger in both directions than the
    // size noted above.
    WindowCenter::errorWindow(QStringLiteral("error reson: timeout"), QStringLiteral("77777"));
    failed = shown<ReqFailedWindow>();
    ASSERT_EQ(failed.size(), 2);
    EXPECT_GT(failed[1]->width(), small.width());
    EXPECT_GT(failed[1]->height(), small.height());

    // A response reaches the same routing.
    WindowCenter::errorReqWindow(LTResponse::responseFailed(77777, QStringLiteral("Again")), QString());
    EXPECT_EQ(shown<ReqFailedWindow>().size(), 2);
    EXPECT_EQ(failed[1]->msg, QStringLiteral("Again"));
}

TEST_F(WindowCenterTest, CustomerChatNeverLeavesTheLoadingOverlayUp)
{
    QWidget main;
    main.resize(800, 600);
    LTPublicData::sharedData().keyWindow = &main;
    // The overlay is noticed by the number of widgets below the main window, at any depth. The
    // count taken before the first request is what it must return to once the overlay is gone.
    const auto overlayParts = [&main] { return main.findChildren<QWidget*>().size(); };
    const qsizetype idle = overlayParts();

    // Failed on the server, or a reply that is not what was asked: no chat, no overlay left.
    logIn(QStringLiteral("u-2"));
    peer.api().route(QStringLiteral("api/helpline/click/V2"),
                     [](const ApiCall&) { return ApiReply::error(QStringLiteral("500"), QStringLiteral("down")); });
    // Counted before the call, so the check sees only the request that this call adds.
    const int before = requestsTo(QStringLiteral("api/helpline/click/V2"));
    WindowCenter::showCustomerWindowWithSource(QStringLiteral("menu"));
    // Read straight after the call, before any reply is waited for: the overlay has to be up while
    // the request is running.
    EXPECT_GT(overlayParts(), idle);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return overlayParts() == idle; }));
    EXPECT_EQ(requestsTo(QStringLiteral("api/helpline/click/V2")), before + 1);
    EXPECT_TRUE(shown<WebWindow>().isEmpty());

    // Answered: the chat page opens in its one window.
    const QString chat = peer.staticSiteUrl() + QStringLiteral("chat");
    // The address is captured by value because the handler runs later, when the request arrives.
    // The reply repeats the source it was sent, so "menu" gives an address ending in "?s=menu".
    peer.api().route(QStringLiteral("api/helpline/click/V2"), [chat](const ApiCall& c) {
        return ApiReply::ok(QJsonObject{{QStringLiteral("url"), chat + QStringLiteral("?s=") + c.text(QStringLiteral("source"))},
                                        {QStringLiteral("directUrl"), chat + QStringLiteral("?direct=1")}});
    });
    WindowCenter::showCustomerWindowWithSource(QStringLiteral("menu"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !shown<WebWindow>().isEmpty(); }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return overlayParts() == idle; }));
    // The tag is a fixed name and not the address, so the quick chat with its different address
    // still finds this window.
    EXPECT_EQ(shown<WebWindow>()[0]->stringTag, QStringLiteral("EchatWindow"));
    EXPECT_EQ(shown<WebWindow>()[0]->url().toString(QUrl::RemoveQuery), chat);
    WindowCenter::showQuickCustomerWindow();
    // The window exists already, so its presence proves nothing; the wait is for its address to
    // change to the direct one.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return shown<WebWindow>()[0]->url().toString().contains(QStringLiteral("direct=1"));
    }));
    EXPECT_EQ(shown<WebWindow>().size(), 1);
    // The main window is a local of this test, so the shared pointer to it is taken back before it
    // goes out of scope.
    LTPublicData::sharedData().keyWindow = nullptr;
    logOut();
}

TEST_F(WindowCenterTest, DepositRoutingPostsTheTabAndTracksOnce)
{
    WindowCenter::showRechargeWindow(QStringLiteral("banner"));
    const auto& posted = NotificationCenter::defaultCenter().recorded();
    // Exactly one notification for the call; the tab and the source travel together in its object,
    // as type 0 and "banner".
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted[0].name, NFCK_SelTab_Recharge);
    const QVariantMap object = posted[0].object.toMap();
    EXPECT_EQ(object.value("typ").toUInt(), 0u);
    EXPECT_EQ(object.value("rechargeSource").toString(), QStringLiteral("banner"));
    EXPECT_EQ(TrackManager::trackedEvents(), QStringList{"7_3_1"});
}

TEST_F(WindowCenterTest, OrderWindowFromAVoucherUsesItsFirstContract)
{
    WindowCenter::showCreateOrderWindowWithCreditMo({{QStringLiteral("contracts"), QStringLiteral("EURUSD,GBPUSD")}});
    WindowCenter::showCreateOrderWindowWithCreditMo({});
    WindowCenter::showCreateOrderWindow(QString());
    // Three calls leave two records. The first takes EURUSD from "EURUSD,GBPUSD" and passes the
    // whole list on as the limit; of the two calls without a contract one opens nothing and the
    // other falls back to XAUUSD.
    ASSERT_EQ(WindowCenter::openedNames(), (QStringList{"OrderWindow", "OrderWindow"}));
    const QVariantMap args = WindowCenter::opened()[0].args;
    EXPECT_EQ(args.value("code").toString(), QStringLiteral("EURUSD"));
    EXPECT_EQ(args.value("limit_contracts").toString(), QStringLiteral("EURUSD,GBPUSD"));
    EXPECT_TRUE(args.value("isQuan").toBool());
    EXPECT_EQ(WindowCenter::opened()[1].args.value("code").toString(), QStringLiteral("XAUUSD"));
    // One order window serves both calls, shown again on the second.
    const auto orders = shown<OrderWindow>();
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders[0]->code(), QStringLiteral("XAUUSD"));
}

TEST_F(WindowCenterTest, CompleteSuccessWindowIsTheRealWindowReusedByItsTag)
{
    DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    // The theme is shared by the whole process, so the one found here is put back after the
    // pictures are taken.
    const bool wasDay = theme.isDay();
    WindowCenter::showCompleteSuccessWindow();
    WindowCenter::showCompleteSuccessWindow();
    // The record counts calls and not windows: two entries here go with a single real window.
    EXPECT_EQ(WindowCenter::openedNames(), (QStringList{"OrderSuccessWindow", "OrderSuccessWindow"}));
    const auto windows = shown<OrderSuccessWindow>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->stringTag, QStringLiteral("CompleteSuccessWindow"));
    EXPECT_EQ(windows[0]->continerView->width(), 720);
    for (const bool day : {true, false}) {
        theme.changeTheme(day);
        TestSupport::saveScreenshot(windows[0], day ? QStringLiteral("complete-success-day") : QStringLiteral("complete-success-night"));
    }
    theme.changeTheme(wasDay);

    // Once closed, the next opening builds a fresh one under the same tag.
    QPointer<OrderSuccessWindow> first = windows[0];
    first->hideAction();
    TestSupport::spin(0);
    WindowCenter::showCompleteSuccessWindow();
    const auto again = shown<OrderSuccessWindow>();
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0]->stringTag, QStringLiteral("CompleteSuccessWindow"));
}

TEST_F(WindowCenterTest, UpdateIsOfferedForAnyVersionOtherThanTheRunningOne)
{
    // Versions are compared for being different, not for being newer: 0.9.9 is offered to 1.0.0,
    // and so is "1.0", although it may seem the same release.
    struct Case {
        const char* offered;
        const char* running;
        bool offers;
    } cases[] = {
        {"1.0.1", "1.0.0", true}, {"0.9.9", "1.0.0", true}, {"1.0", "1.0.0", true}, {"1.0.0", "1.0.0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowCenter::offersUpdate(QLatin1String(c.offered), QLatin1String(c.running)), c.offers)
            << c.offered << " vs " << c.running;

    // The running version, and a reply that names none ({} is "no update"), show nothing.
    WindowCenter::showUpdateWindow({{QStringLiteral("v"), appVersionString()}});
    WindowCenter::showUpdateWindow({});
    // An empty version counts as no update even when the reply marks it as forced.
    WindowCenter::showUpdateWindow({{QStringLiteral("v"), QString()}, {QStringLiteral("isForcibly"), true}});
    EXPECT_TRUE(WindowCenter::opened().isEmpty()) << WindowCenter::openedNames().join(u',').toStdString();
    // The record was still empty after the three calls above, so the single entry checked next can
    // come only from this one.
    WindowCenter::showUpdateWindow({{QStringLiteral("v"), QStringLiteral("0.0.1")}});
    EXPECT_EQ(WindowCenter::openedNames(), QStringList{"UpdateWindow"}) << "an older release offered by the server withdraws the running one";
    for (const QPointer<BaseWindow>& w : LTPublicData::sharedData().winArr)
        if (w) w->hideAction();
}

} // namespace
