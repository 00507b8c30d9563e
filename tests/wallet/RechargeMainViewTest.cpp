// The deposit panel and the deposit hint: fixed and extra tabs, matching an address to an open tab, the source tag handed
// to the deposit page of the broker's web site, and nothing of the last user left after a logout.
#include "wallet/RechargeMainView.h"
#include "wallet/RechargeMaskView.h"

#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "NssTrust.h"
#include "PeerLedger.h"
#include "PeerTrading.h"
#include "StaticSite.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/RechargeGiftMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "web/BaseWebView.h"
#include "web/ZMWebTab.h"

#include <gtest/gtest.h>

#include <QWebEnginePage>

#include <memory>

namespace {

// Runs a 900 by 600 panel against the peer's web site with real web pages. Most tests drive the
// tabs directly and compare addresses at once; those that look inside a page wait for jsReady and
// read the document through evaluate(). Page loads are slow, hence the long timeouts.
class RechargeTabs : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        QString error;
        // Has to come before the view is built, because its pages load from the peer and the web
        // engine refuses a certificate from an unknown authority. A failure here skips the test
        // body, but TearDown still runs.
        ASSERT_TRUE(NssTrust::importCa(peer.caFile(), QStringLiteral("qvpeer"), QString(), &error)) << error.toStdString();
        logIn(QStringLiteral("u-dep-1"), QStringLiteral("tok-dep-1"));
        view = std::make_unique<RechargeMainView>(QRectF(0, 0, 900, 600));
        view->showView(true);
    }
    void TearDown() override
    {
        // The view is destroyed while the user is still logged in, so the logout does not act on
        // its pages. The short spin lets work posted during the destruction run.
        view.reset();
        TestSupport::spin(50);
        logOut();
        NetTest::TearDown();
    }
    // The two parts are joined without a separator, so paths are given without a leading slash.
    QString page(const QString& path) const { return peer.staticSiteUrl() + path; }
    QStringList visibleTabs() const
    {
        QStringList out;
        // Eight is more than any test here opens; the largest has five tabs. webViewOfTab may
        // return null, and isVisibleTo asks about visibility within the panel, so the panel itself
        // need not be on screen. Indexes become strings to read well in a failure message.
        for (int i = 0; i < 8; ++i)
            if (BaseWebView* web = view->webViewOfTab(i); web && web->isVisibleTo(view.get())) out << QString::number(i);
        return out;
    }
    static QVariant evaluate(BaseWebView* web, const QString& script)
    {
        QVariant result;
        bool done = false;
        // The script's result arrives later through the callback, so the event loop has to run
        // until done is set. After 20 seconds without an answer the result is an invalid QVariant,
        // which reads as an empty string or 0.
        web->page()->runJavaScript(script, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        TestSupport::waitUntil([&done] { return done; }, 20000);
        return result;
    }
    std::unique_ptr<RechargeMainView> view;
};

TEST_F(RechargeTabs, ThreeFixedTabsOfWhichOnlyExtraOnesClose)
{
    ASSERT_EQ(view->tabItemList.size(), 3);
    ASSERT_EQ(view->urls.size(), 3);
    // Only the end of each address is compared, since its front depends on where the peer is
    // running.
    EXPECT_TRUE(view->urls[0].endsWith("/h5/vantropcstatic/pcfund/index.html#/deposit")) << view->urls[0].toStdString();
    EXPECT_TRUE(view->urls[1].endsWith("/h5/vantropcstatic/pcfund/index.html#/desrecord"));
    EXPECT_TRUE(view->urls[2].endsWith("/static/activity/deposit_withdrawal/index.html"));
    EXPECT_TRUE(view->webView_CZ->url().endsWith("#/deposit?rechargeSource=pc_tab")) << view->webView_CZ->url().toStdString();
    for (int i = 0; i < 3; ++i) {
        // The tabs stand 162 apart, at x = 0, 162 and 324.
        EXPECT_DOUBLE_EQ(view->tabItemList[i]->x(), 162.0 * i);
        EXPECT_FALSE(view->tabItemList[i]->canShowShut());
    }
    EXPECT_EQ(visibleTabs(), QStringList{"0"});
    // Comes to 876 by 558 at (12, 12) for the 900 by 600 panel. Changing the panel size in SetUp
    // changes this too.
    EXPECT_EQ(view->webView_CZ->geometry(), QRect(12, 12, 900 - 24, 600 - 30 - 12));

    // The first extra tab gets index 3, after the fixed tabs 0 to 2, and is the first one that can
    // be closed.
    view->nfc_RechargeOpenTabUrl(page("news/1.html"));
    ASSERT_EQ(view->tabItemList.size(), 4);
    EXPECT_TRUE(view->tabItemList[3]->canShowShut());
    EXPECT_EQ(view->tabItemList[3]->tit(), QString("Qorvex Vantro"));
    view->shutTabWithIdx(1);
    EXPECT_EQ(view->tabItemList.size(), 4) << "a fixed tab cannot be closed";
}

TEST_F(RechargeTabs, ExtraTabsOpenCloseAndKeepTheirOrder)
{
    const QString a = page("news/1.html"), b = page("notice/detail.html?id=7");
    // Opened through the notification here, while other tests call the handler directly, so this
    // also proves that the panel listens for it.
    NotificationCenter::defaultCenter().post(NFCK_RechargeOpenTabUrl, a);
    NotificationCenter::defaultCenter().post(NFCK_RechargeOpenTabUrl, b);
    ASSERT_EQ(view->addUrls, (QStringList{a, b}));
    // Extra page i sits at tab 3 + i, so the second one is tab 4, and the newest tab is selected.
    EXPECT_EQ(view->selIdx(), 4);
    EXPECT_EQ(visibleTabs(), QStringList{"4"});
    EXPECT_EQ(view->webViewOfTab(3)->url(), a);

    // Removes a from addUrls and from urls alike. Page b moves from tab 4 to tab 3, leaving three
    // fixed addresses and one extra.
    view->shutTabWithIdx(3);
    ASSERT_EQ(view->addUrls, QStringList{b});
    EXPECT_EQ(view->urls.size(), 4);
    EXPECT_EQ(view->webViewOfTab(3)->url(), b) << "the second page moved to tab 3";
    EXPECT_EQ(view->selIdx(), 4) << "closing a tab before the selected one keeps the index";
    EXPECT_EQ(view->tabItemList.size(), 4);

    // Selects the remaining extra tab first, so that closing it takes the path for a selected tab.
    view->setSelIdx(3);
    view->shutTabWithIdx(3);
    EXPECT_EQ(view->selIdx(), 0) << "closing the selected tab selects the deposit page";
    EXPECT_EQ(visibleTabs(), QStringList{"0"});
    EXPECT_TRUE(view->addWebViews.isEmpty());
}

TEST_F(RechargeTabs, AnAddressSelectsTheTabWhoseAddressBeforeTheQueryIsTheSame)
{
    const QString notice = page("notice/detail.html?id=1");
    view->nfc_RechargeOpenTabUrl(notice);
    ASSERT_EQ(view->selIdx(), 3);
    // The order matters because extras is the running number of extra tabs. The third case adds
    // the second extra tab, and the later cases must leave the count at 2.
    struct Case { QString address; int selected; int extras; const char* why; } cases[] = {
        {page("notice/detail.html?id=2"), 3, 1, "another query is the same page"},
        {view->urls[1], 1, 1, "the fixed tabs are searched first"},
        {page("notice/detail"), 4, 2, "a part of an open address is another page"},
        {QStringLiteral("?id=1"), 3, 2, "an empty part before the query matches nothing and is no page"},
        {QStringLiteral("zelmar://cashin"), 3, 2, "only web pages open as tabs"},
        {QStringLiteral("file:///etc/passwd"), 3, 2, "only web pages open as tabs"},
        {QString(), 3, 2, "nothing to open"},
    };
    for (const Case& c : cases) {
        // Every case starts from tab 3, so an ignored address shows as an unchanged selection and
        // a match on a fixed tab as a move.
        view->setSelIdx(3);
        view->nfc_RechargeOpenTabUrl(c.address);
        EXPECT_EQ(view->addUrls.size(), c.extras) << c.why;
        EXPECT_EQ(view->selIdx(), c.selected) << c.why;
    }
    // -1 means that no tab matches. The part before the query is empty in both calls, and it must
    // not count as equal to anything.
    EXPECT_EQ(view->checkTabHasUrl(QStringLiteral("?x")), -1);
    EXPECT_EQ(view->checkTabHasUrl(QString()), -1);
}

TEST_F(RechargeTabs, TabIndexesAbove99AreIgnored)
{
    view->setTyp(2);
    EXPECT_EQ(view->selIdx(), 2);
    // The refused index must leave both values alone: selIdx and typ keep the 2 set before. The
    // next call shows that a valid index still works afterwards.
    view->setTyp(100);
    EXPECT_EQ(view->selIdx(), 2);
    EXPECT_EQ(view->typ(), 2u);
    view->setTyp(1);
    EXPECT_EQ(visibleTabs(), QStringList{"1"});
}

TEST_F(RechargeTabs, TheReadyDepositPageReceivesEachSourceWithoutReloading)
{
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->webView_CZ->jsReady; }, 60000)) << "the deposit page announced itself";
    EXPECT_EQ(evaluate(view->webView_CZ, "document.getElementById('source').textContent").toString(), QString("pc_tab"));
    const QString loaded = view->webView_CZ->realURL();
    // Two changes in a row, with no wait between them, must both reach the page and in this order.
    view->setRechargeSource(QStringLiteral("pc_push_49"));
    view->setRechargeSource(QString());
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return evaluate(view->webView_CZ, "window.received.length").toInt() >= 2;
    }, 30000));
    // An empty source is sent as a message without the source key, not with an empty one. The list
    // lives in the page's window object, so a reload would have emptied it.
    EXPECT_EQ(evaluate(view->webView_CZ, "JSON.stringify(window.received.map(function (r) { return [r.emit.event, r.emit.data]; }))").toString(),
              QString(R"([["getSource",{"source":"pc_push_49","type":1}],["getSource",{"type":1}]])"));
    EXPECT_EQ(view->webView_CZ->realURL(), loaded) << "a ready page is not reloaded";
    // On a ready page an empty source stays empty. On a page that is not ready it falls back to
    // pc_tab instead.
    EXPECT_EQ(view->rechargeSource(), QString());
}

TEST_F(RechargeTabs, TheDepositPageShowsItsHeadingAndTextInTheClientsLanguage)
{
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->webView_CZ->jsReady; }, 60000));
    auto heading = [&] {
        // The element may be missing while a page loads. The fallback object turns that into an
        // empty string, so the wait goes on instead of meeting a script error.
        return evaluate(view->webView_CZ, "(document.getElementById('route') || {}).textContent || ''").toString();
    };
    auto text = [&] { return evaluate(view->webView_CZ, "document.body ? document.body.innerText : ''").toString(); };
    // A language change reloads the tabs; the deposit page, whose parameters follow its route, is
    // loaded again for it: both its heading and its text are read from the page as loaded.
    struct Case { const char* language; const char* heading; const char* method; };
    for (const Case& c : {Case{"de-DE", "Einzahlung", "Zahlungsmethode"}, Case{"vi-VN", "Nạp tiền", "Phương thức thanh toán"},
                          Case{"zh-CN", "入金", "支付方式"}, Case{"en-US", "Deposit", "Payment method"}}) {
        SCOPED_TRACE(c.language);
        WQLanguage::setLanguage(QLatin1String(c.language));
        view->changeLanguage();
        // The old document keeps answering until the new one replaces it. Heading and text are
        // therefore awaited together, not read once after the call.
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            return heading() == QString::fromUtf8(c.heading) && text().contains(QString::fromUtf8(c.method));
        }, 30000)) << heading().toStdString() << " / " << text().toStdString();
    }
}

// The fault: after the user's first deposit the deposit page still offered the first-deposit bonus.
TEST_F(RechargeTabs, TheDepositPageOffersTheFirstDepositBonusUntilTheUserHasDeposited)
{
    const QString offer = QStringLiteral("Deposit $100 or more and get $20 trading credit.");
    BaseWebView* web = view->webView_CZ;
    auto offerState = [&] { return evaluate(web, "(document.getElementById('offer') || {getAttribute: function () { return ''; }}).getAttribute('data-offer') || ''").toString(); };
    auto text = [&] { return evaluate(web, "document.body ? document.body.innerText : ''").toString(); };
    peer.trading().addUser(QStringLiteral("u-dep-1"), QStringLiteral("tok-dep-1"));
    // The language stays the same here. The call serves to load the page again now that the
    // trading peer knows the user.
    view->changeLanguage();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return web->jsReady && offerState() == u"open"; }, 60000)) << offerState().toStdString();
    EXPECT_TRUE(text().contains(offer)) << text().toStdString();

    // A deposit made elsewhere; the trader comes back to the deposit tab.
    ASSERT_TRUE(peer.ledger().deposit(QStringLiteral("u-dep-1"), 10'000, QStringLiteral("Bank card")).isEmpty());
    // Leaving the deposit tab and coming back is all the test does. The page has to learn of the
    // deposit from this alone, without a language change or a new login.
    view->setSelIdx(1);
    view->setSelIdx(0);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return offerState() == u"ended"; }, 30000)) << offerState().toStdString();
    EXPECT_FALSE(text().contains(offer)) << text().toStdString();
    EXPECT_TRUE(text().contains(QStringLiteral("Payment method")));
    // The picture only: a web page's new frame reaches the window a few turns after its text changed.
    TestSupport::spin(500);
    TestSupport::saveScreenshot(view.get(), QStringLiteral("wallet-deposit-offer-spent"));
}

// Each case ends with the page announced in the last language: a page that takes the place of one
// still loading may run the bridge script of an earlier page, and its announcement must still count.
TEST_F(RechargeTabs, ALanguageChangedAgainWhileThePageStillLoadsEndsWithTheLastLanguage)
{
    BaseWebView* web = view->webView_CZ;
    auto heading = [&] { return evaluate(web, "(document.getElementById('route') || {}).textContent || ''").toString(); };
    auto text = [&] { return evaluate(web, "document.body ? document.body.innerText : ''").toString(); };
    // The address the web engine is really at, which can lag behind realURL, the one the view
    // asked for. Full encoding makes the two comparable as text.
    auto shown = [&] { return web->page()->url().toString(QUrl::FullyEncoded); };
    // Both are needed, since a page can announce itself before its load has finished.
    auto settled = [&] { return web->jsReady && !web->page()->isLoading(); };
    // Counts how often the site was asked for a path, which reveals load stages that the view does
    // not report.
    auto served = [&](const char* path) { return peer.staticSite().requestedPaths().count(QLatin1String(path)); };
    int started = 0;
    QObject::connect(web, &QWebEngineView::loadStarted, web, [&started] { ++started; });
    // The first load must be over, or its requests would be counted as part of the first case.
    ASSERT_TRUE(TestSupport::waitUntil(settled, 60000));
    // The first change moves the page to its address and loads it anew there; the second comes at a
    // moment of that load, and the page ends with the second language all the same.
    enum Moment { LoadStarted, PageAnswered, ScriptAnswered, PageAnnounced };
    // Each moment occurs twice with different language pairs. The heading and method belong to the
    // second language, as nothing of the first may remain.
    struct Case { Moment moment; const char* first; const char* then; const char* heading; const char* method; } cases[] = {
        {LoadStarted, "vi-VN", "zh-CN", "入金", "支付方式"},
        {PageAnswered, "de-DE", "en-US", "Deposit", "Payment method"},
        {ScriptAnswered, "zh-CN", "vi-VN", "Nạp tiền", "Phương thức thanh toán"},
        {PageAnnounced, "vi-VN", "zh-CN", "入金", "支付方式"},
        {LoadStarted, "en-US", "de-DE", "Einzahlung", "Zahlungsmethode"},
        {ScriptAnswered, "de-DE", "zh-CN", "入金", "支付方式"},
        {PageAnnounced, "zh-CN", "de-DE", "Einzahlung", "Zahlungsmethode"},
        {PageAnswered, "en-US", "vi-VN", "Nạp tiền", "Phương thức thanh toán"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.then + " at moment " + std::to_string(int(c.moment)));
        // The counters run on through all cases, so a stage counts as reached when its number has
        // grown since this point.
        const int startedBefore = started;
        const qsizetype pagesBefore = served("h5/vantropcstatic/pcfund/index.html"), scriptsBefore = served("h5/page.js");
        WQLanguage::setLanguage(QLatin1String(c.first));
        view->changeLanguage();
        const QString first = QStringLiteral("language=") + QLatin1String(c.first);
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            // Without this check, a load start or request could be taken for the new page while
            // the engine still shows the previous address.
            if (!shown().contains(first)) return false;
            switch (c.moment) {
            case LoadStarted: return started > startedBefore;
            case PageAnswered: return served("h5/vantropcstatic/pcfund/index.html") > pagesBefore;
            case ScriptAnswered: return served("h5/page.js") > scriptsBefore;
            case PageAnnounced: return web->jsReady;
            }
            return false;
        }, 30000)) << shown().toStdString();
        // Called at once when the moment is reached, so that the second change lands at that stage
        // of the first load.
        WQLanguage::setLanguage(QLatin1String(c.then));
        view->changeLanguage();
        // The words alone are not enough: the load must be over, the page announced and its
        // address the one last asked for. Otherwise a late reload could still replace the page
        // after the test had accepted it.
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            return settled() && shown() == web->realURL() && heading() == QString::fromUtf8(c.heading)
                && text().contains(QString::fromUtf8(c.method));
        }, 30000)) << "shown " << shown().toStdString() << "\nasked " << web->realURL().toStdString() << "\n"
                   << heading().toStdString();
    }
    TestSupport::spin(1500);
    TestSupport::saveScreenshot(view.get(), QStringLiteral("wallet-deposit-language-changed-again"));
}

TEST_F(RechargeTabs, APageNotYetReadyIsReloadedWithTheSource)
{
    // Forces the state of a page that has not announced itself, however far the real load has
    // come. The source then travels in the address, because there is no page to send a message to.
    view->webView_CZ->jsReady = false;
    view->setRechargeSource(QStringLiteral("pc_scheme_rechargeRecord"));
    EXPECT_TRUE(view->webView_CZ->url().endsWith("#/deposit?rechargeSource=pc_scheme_rechargeRecord"));
    // An empty source falls back to pc_tab, both in the address and in the stored value.
    view->setRechargeSource(QString());
    EXPECT_TRUE(view->webView_CZ->url().endsWith("?rechargeSource=pc_tab"));
    EXPECT_EQ(view->rechargeSource(), QString("pc_tab"));
}

TEST_F(RechargeTabs, LogoutUnloadsEveryPageAndTheNextLoginLoadsThemAgain)
{
    const QString extra = page("news/1.html");
    view->nfc_RechargeOpenTabUrl(extra);
    view->setRechargeSource(QStringLiteral("cashin"));
    // realURL carries the user's id, while url() stays the plain address, as the last check of
    // this test shows. Emptying realURL therefore removes the user from the tab.
    ASSERT_TRUE(view->webViewOfTab(3)->realURL().contains("uuid=u-dep-1"));

    // The view reacts to the notification, which is posted before the session itself is ended.
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    logOut();
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(view->webViewOfTab(i), nullptr) << i;
        // Looks at both the address the view asked for and the one the engine shows, since
        // clearing only the first would leave the old user's page on screen.
        EXPECT_TRUE(view->webViewOfTab(i)->realURL().isEmpty()) << i;
        EXPECT_TRUE(view->webViewOfTab(i)->page()->url().isEmpty()) << i;
    }
    EXPECT_EQ(view->addUrls, QStringList{extra}) << "the extra tab stays";
    view->setRechargeSource(QStringLiteral("pc_tab"));
    // Opened while logged out, so tab 4 exists with its plain address but has nothing loaded until
    // the next login.
    view->nfc_RechargeOpenTabUrl(page("notice/detail.html"));
    EXPECT_TRUE(view->webViewOfTab(4)->realURL().isEmpty()) << "no page loads while nobody is logged in";

    logIn(QStringLiteral("u-dep-2"), QStringLiteral("tok-dep-2"));
    // Posted after logIn, because the addresses are built anew with the id of the current user.
    NotificationCenter::defaultCenter().post(NFCK_Login);
    EXPECT_EQ(view->selIdx(), 0);
    EXPECT_EQ(view->rechargeSource(), QString("pc_tab"));
    // Five tabs: three fixed, the extra one from before the logout and the one opened during it.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(view->webViewOfTab(i)->realURL().contains("uuid=u-dep-2")) << i;
    EXPECT_TRUE(view->webViewOfTab(3)->url() == extra);
}

TEST_F(RechargeTabs, Pictures_Screenshots)
{
    view->nfc_RechargeOpenTabUrl(page("news/1.html"));
    view->setSelIdx(0);
    // The result is ignored on purpose: a slow page costs a poorer picture, not a failed test.
    TestSupport::waitUntil([&] { return view->webView_CZ->jsReady; }, 5000);
    TestSupport::spin(500);
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        view->changeThemeColor();
        TestSupport::waitUntil([&] { return view->webView_CZ->jsReady; }, 5000);
        TestSupport::spin(800);
        TestSupport::saveScreenshot(view.get(), day ? QStringLiteral("wallet-deposit-tab-day") : QStringLiteral("wallet-deposit-tab-night"));
    }
    DayNightThemeManager::sharedData().setIsDay(true);
}

// ---------------------------------------------------------------- the deposit hint

class DepositHint : public ::testing::Test {
protected:
    // The hint needs no peer. It depends on the stored user id, the current offer and the closing
    // dates in the user defaults, which outlive a test, so the dates that the tests may have left
    // are removed here. Their keys have the form RechargeMaskView_type_user.
    void SetUp() override
    {
        m_language = WQLanguage::curLanguage();
        WQLanguage::setLanguage(QStringLiteral("en"));
        asUser("u-hint-1");
        for (const char* key : {"RechargeMaskView_2_u-hint-1", "RechargeMaskView_3_u-hint-1", "RechargeMaskView_2_u-hint-2"})
            NSUserDefaults_LT::lt_removeObjFoKey(QLatin1String(key));
    }
    void TearDown() override
    {
        LTPublicData::sharedData().rechargeGiftMo.reset();
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("uuid"));
        // The id is cached apart from the stored value. Without this reset, later tests would
        // still see the last hint user.
        LTUser::resetCachedUserId();
        WQLanguage::setLanguage(m_language);
    }
    QString m_language;
    static void asUser(const char* user)
    {
        // The arguments are value, then key. The cache is reset after the store, so the next read
        // picks up the new id.
        NSUserDefaults_LT::lt_setObj(QLatin1String(user), QStringLiteral("uuid"));
        LTUser::resetCachedUserId();
    }
    static void offer(qint64 type)
    {
        // Only the type is set, because the amounts reach the hint as arguments.
        auto mo = std::make_shared<RechargeGiftMO>();
        mo->rechargeType = type;
        LTPublicData::sharedData().rechargeGiftMo = mo;
    }
};

TEST_F(DepositHint, AClosedHintStaysAwayForTheDayPerUserAndOfferType)
{
    RechargeMaskView hint(QRectF(18, 156, 300, 42));
    offer(2);
    // The credit is rounded up at two decimals, 12.341 to 12.35, while the amount 100 is filled
    // out to 100.00.
    hint.showMaskWithAmount("100", "12.341", "$");
    ASSERT_FALSE(hint.isHidden());
    EXPECT_TRUE(hint.amount.contains("100.00")) << hint.amount.toStdString();
    EXPECT_TRUE(hint.credit.contains("12.35")) << hint.credit.toStdString();
    // Finds where the credit starts within the whole message, to read the colour at that spot. A
    // missing credit gives -1 and stops the test here; the first character must carry no colour of
    // its own.
    const qsizetype at = hint.message.string().indexOf(hint.credit);
    ASSERT_GT(at, 0);
    EXPECT_EQ(hint.message.attributesAt(at).foregroundColor, DayNightThemeManager::sharedData().Green_Title());
    EXPECT_FALSE(hint.message.attributesAt(0).foregroundColor.has_value());

    hint.shut();
    EXPECT_TRUE(hint.isHidden());
    // Closing stores today's date under a key made of offer type and user. The hint stays away
    // only while that date equals today's.
    EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey("RechargeMaskView_2_u-hint-1"), NSDate_LT::todayYMD());
    hint.showMaskWithAmount("100", "20", "$");
    EXPECT_TRUE(hint.isHidden()) << "closed today";
    offer(3);
    hint.showMaskWithAmount("100", "20", "$");
    EXPECT_FALSE(hint.isHidden()) << "another offer type";
    // Back to the type that was closed today, so only the change of user can explain why the hint
    // shows.
    offer(2);
    asUser("u-hint-2");
    hint.showMaskWithAmount("100", "20", "$");
    EXPECT_FALSE(hint.isHidden()) << "another user";
    asUser("u-hint-1");
    NSUserDefaults_LT::lt_setObj(QStringLiteral("01/01/2000"), QStringLiteral("RechargeMaskView_2_u-hint-1"));
    hint.showMaskWithAmount("100", "20", "$");
    EXPECT_FALSE(hint.isHidden()) << "closed another day";
}

TEST_F(DepositHint, OffersWithoutAKeyShowAtEveryLoadAndNoOfferChangesNothing)
{
    RechargeMaskView hint(QRectF(18, 156, 300, 42));
    // Type 4 has an empty key, so closing hides the hint without storing a date, and the next load
    // shows it again.
    offer(4);
    EXPECT_TRUE(RechargeMaskView::maskKey().isEmpty());
    hint.showMaskWithAmount("50", "5", "$");
    hint.shut();
    EXPECT_TRUE(hint.isHidden());
    hint.showMaskWithAmount("50", "5", "$");
    EXPECT_FALSE(hint.isHidden());
    const QString shown = hint.message.string();
    LTPublicData::sharedData().rechargeGiftMo.reset();
    // With no offer the call returns without touching the hint. The amounts differ from the
    // earlier 50 and 5, so an update would change the message.
    hint.showMaskWithAmount("1", "1", "$");
    EXPECT_FALSE(hint.isHidden());
    EXPECT_EQ(hint.message.string(), shown);
    offer(4);
    // Input that is not a number becomes a dash: the amount reads "$-", and the credit text is
    // filled with the dash alone.
    hint.showMaskWithAmount("-", "abc", "$");
    EXPECT_TRUE(hint.amount.contains("$-")) << hint.amount.toStdString();
    EXPECT_EQ(hint.credit, WQLanguage::localizedStr(QStringLiteral("LSK_14_15"), {QStringLiteral("-")}));
    EXPECT_FALSE(hint.amount.contains(QStringLiteral("NaN")) || hint.credit.contains(QStringLiteral("NaN")));
}

TEST_F(DepositHint, Pictures_Screenshots)
{
    QWidget panel;
    panel.resize(336, 220);
    // Made a child of the panel so that the picture shows it on the panel's background. It is
    // declared after the panel and so destroyed first, which keeps the panel from deleting a
    // widget that lives on the stack.
    RechargeMaskView hint(QRectF(18, 156, 300, 42), &panel);
    offer(2);
    hint.showMaskWithAmount("100", "20", "$");
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        // The panel is a bare QWidget that does not follow the theme, so its background is set
        // anew for each picture.
        NSView_SaveImg::setLt_bgColor(&panel, DayNightThemeManager::sharedData().White_MainBG());
        hint.changeThemeColor();
        TestSupport::saveScreenshot(&panel, day ? QStringLiteral("wallet-deposit-hint-day") : QStringLiteral("wallet-deposit-hint-night"));
    }
    DayNightThemeManager::sharedData().setIsDay(true);
}

} // namespace
