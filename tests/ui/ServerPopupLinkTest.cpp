// Links in the server pop-up: in-app links go to the scheme centre, web pages open in a web window
// (identity and bridge only for trusted https pages), other schemes are dropped. The pages come from
// the simulated broker on loopback.
#include "NssTrust.h"
#include "Peer.h"
#include "StaticSite.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "platform/DeploySettings.h"
#include "platform/Workspace.h"
#include "shell/SchemeCenter.h"
#include "support/TestSupport.h"
#include "ui/NFAlertWindow.h"
#include "web/WebWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QTextBrowser>
#include <QUrlQuery>

namespace {

// Fixture that clicks links of a live pop-up while a loopback peer serves the pages. The deploy
// settings, stored user, trade token and window registry it touches are shared by the whole
// process, so TearDown clears each of them again for the next test.
class PopupLinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The peer starts first because the deploy file and CA file used below come from it. A
        // failed ASSERT here ends SetUp and skips the test body, but gtest still runs TearDown.
        ASSERT_TRUE(peer.start()) << peer.errorString().toStdString();
        qputenv("QV_DEPLOY", peer.deployFile().toUtf8());
        DeploySettings::shared().reload();
        QString error;
        ASSERT_TRUE(NssTrust::importCa(peer.caFile(), "qvpeer", QString(), &error)) << error.toStdString();
        NSUserDefaults_LT::lt_setObj(QStringLiteral("10086"), QStringLiteral("uuid"));
        // The user id is cached, so the cache is dropped once the stored uuid has changed.
        // Otherwise an id from an earlier test could end up in the page address.
        LTUser::resetCachedUserId();
        LTUser::setTradeToken(QStringLiteral("tok-123"));
        SchemeCenter::clearReceived();
        // The address in this message is never the one clicked: click() emits the signal with an
        // address of its own.
        popup = NFAlertWindow::alertTitle(QString(), QStringLiteral("<p>See the <a href=\"https://x\">offer</a></p>"),
                                          QStringLiteral("OK"), nullptr, nullptr);
    }
    void TearDown() override
    {
        // Loops over a copy because hideAction takes windows out of winArr. The QPointers turn
        // null if a window is destroyed on the way, hence the check. The qualified call runs the
        // base version even where a subclass overrides it.
        for (const auto& w : QList<QPointer<BaseWindow>>(LTPublicData::sharedData().winArr))
            if (w) w->BaseWindow::hideAction();
        TestSupport::spin(20);
        // Deferred deletes are sent by hand because a plain processEvents does not deliver them.
        // The windows should be gone before the peer they load from stops.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("uuid"));
        LTUser::resetCachedUserId();
        LTUser::setTradeToken(QString());
        peer.stop();
        // The variable goes before the reload, so that the settings are not read from the peer's
        // file again.
        qunsetenv("QV_DEPLOY");
        DeploySettings::shared().reload();
    }
    // What a click on a link of the message does.
    void click(const QString& link) { emit popup->msgLab->anchorClicked(QUrl(link)); }
    // Windows are found by the address exactly as it was clicked, not by the address with
    // parameters added. The result is null both when no window has that tag and when the window is
    // not a WebWindow.
    static WebWindow* webWindowFor(const QString& link)
    {
        return qobject_cast<WebWindow*>(LTPublicData::sharedData().windowWithStringTag(link));
    }
    // Counts distinct windows, because winArr lists a window once for each time it was shown. A
    // link clicked twice may leave two entries, yet still counts as 1.
    int webWindowCount() const
    {
        QSet<QWidget*> windows;
        for (const auto& w : LTPublicData::sharedData().winArr)
            if (qobject_cast<WebWindow*>(w.data())) windows.insert(w.data());
        return int(windows.size());
    }
    Peer peer;
    NFAlertWindow* popup = nullptr;
};

TEST_F(PopupLinks, TrustedPageOpensOnceWithIdentityAndLoadsFromTheBroker)
{
    const QString link = peer.staticSiteUrl() + QStringLiteral("index.html");
    click(link);
    WebWindow* web = webWindowFor(link);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->size(), QSize(720, 450));
    EXPECT_TRUE(web->isTrusted());
    EXPECT_TRUE(web->hasBridge());
    // The identity is looked for in the address the window loads, since the tag used for the
    // lookup stays the bare link.
    const QUrlQuery query(web->url());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("uuid")), QStringLiteral("10086"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("tradeToken")), QStringLiteral("tok-123"));
    // The window exists as soon as the click returns, but the page loads later, so the test waits
    // up to 30 seconds for the request to reach the peer.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return peer.staticSite().requestedPaths().contains(QStringLiteral("h5/index.html")); },
                                       30000));
    click(link);
    EXPECT_EQ(webWindowFor(link), web) << "the same address shows the same window again";
    EXPECT_EQ(webWindowCount(), 1);
}

TEST_F(PopupLinks, PagesOutsideTheTrustedHostsGetNeitherIdentityNorBridge)
{
    // The broker's host is no longer trusted, so its https page is an outside page.
    DeploySettings::shared().setValue(QStringLiteral("trustedWebHosts"), QStringList{QStringLiteral("h5.invalid")});
    // The link already has a query, so the added parameters must be joined with "&": "?from=popup"
    // becomes "?from=popup&language=...".
    const QString https = peer.staticSiteUrl() + QStringLiteral("index.html?from=popup");
    click(https);
    WebWindow* web = webWindowFor(https);
    ASSERT_NE(web, nullptr);
    EXPECT_FALSE(web->isTrusted());
    EXPECT_FALSE(web->hasBridge());
    // An outside page gets the standard parameters, never the user's identity.
    EXPECT_TRUE(web->url().toString().startsWith(https + QStringLiteral("&language="))) << web->url().toString().toStdString();
    EXPECT_FALSE(QUrlQuery(web->url()).hasQueryItem(QStringLiteral("uuid")));
    EXPECT_FALSE(QUrlQuery(web->url()).hasQueryItem(QStringLiteral("tradeToken")));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return peer.staticSite().requestedPaths().contains(QStringLiteral("h5/index.html")); },
                                       30000));

    // A plain http page on a trusted host is not trusted either.
    DeploySettings::shared().reload();
    // The reload dropped the shortened host list, so only the scheme now sets this link apart from
    // a trusted one. The changed address is also a new tag, so the lookup cannot find the https
    // window.
    const QString http = QString(https).replace(QStringLiteral("https://"), QStringLiteral("http://"));
    click(http);
    ASSERT_NE(webWindowFor(http), nullptr);
    EXPECT_FALSE(webWindowFor(http)->isTrusted());
    EXPECT_FALSE(QUrlQuery(webWindowFor(http)->url()).hasQueryItem(QStringLiteral("uuid")));
}

TEST_F(PopupLinks, InAppLinksGoToTheSchemeCentreAndOtherSchemesAreDropped)
{
    popup = NFAlertWindow::alertTitle(QString(),
                                      QStringLiteral("<p><a href=\"zelmar://profileDocument\">Profile</a> and "
                                                     "<a href=\"qorvexvantro://openTrade?code=EURUSD\">trade</a></p>"),
                                      QStringLiteral("OK"), nullptr, nullptr);
    click(QStringLiteral("zelmar://profileDocument"));
    click(QStringLiteral("qorvexvantro://openTrade?code=EURUSD"));
    EXPECT_EQ(SchemeCenter::receivedLinks(),
              (QStringList{QStringLiteral("zelmar://profileDocument"), QStringLiteral("qorvexvantro://openTrade?code=EURUSD")}));
    // A snapshot is compared instead of an empty list, so addresses opened earlier in the process
    // do not matter.
    const QStringList browserBefore = Workspace::openedUrls();
    // The link centre acts on the in-app links (the profile link opens the profile page); the
    // dropped schemes open nothing more.
    const int windowsBefore = webWindowCount();
    // The last entry is blank and has no scheme at all; it must be dropped like the others.
    for (const char* dropped : {"ftp://127.0.0.1/file", "file:///etc/passwd", "javascript:alert(1)", "data:text/html,hi", "   "})
        click(QString::fromLatin1(dropped));
    EXPECT_EQ(webWindowCount(), windowsBefore);
    // Still the two in-app links from above: a dropped link must not even be recorded.
    EXPECT_EQ(SchemeCenter::receivedLinks().size(), 2);
    EXPECT_EQ(Workspace::openedUrls(), browserBefore);
}

} // namespace
