// A peer page over https in Qt WebEngine, with the peer's CA in the NSS store of the test's HOME.
#include "NssTrust.h"
#include "Peer.h"
#include "StaticSite.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// finished stays false when the wait in loadPage runs out, and ok then says nothing about the
// page, so tests assert finished before they judge a refusal.
struct Load {
    bool finished = false;
    bool ok = false;
    QList<QWebEngineCertificateError::Type> certificateErrors;
};

Load loadPage(QWebEngineView& view, const QString& url)
{
    Load load;
    // The handler only notes the error's type and neither accepts nor defers it, so Qt WebEngine
    // rejects the certificate and the load ends with ok false.
    QObject::connect(view.page(), &QWebEnginePage::certificateError, [&load](const QWebEngineCertificateError& e) {
        load.certificateErrors << e.type();
    });
    QObject::connect(&view, &QWebEngineView::loadFinished, [&load](bool ok) {
        load.finished = true;
        load.ok = ok;
    });
    view.load(QUrl(url));
    TestSupport::waitUntil([&load] { return load.finished; }, 30000);
    return load;
}

TEST(PeerWebEngine, StaticPageLoadsOverHttpsWithTheCaImported)
{
    Peer peer;
    ASSERT_TRUE(peer.start());
    QString error;
    ASSERT_TRUE(NssTrust::importCa(peer.caFile(), "qvpeer", QString(), &error)) << error.toStdString();

    QWebEngineView view;
    view.resize(640, 400);
    view.show();
    const Load load = loadPage(view, peer.staticSiteUrl() + "index.html");
    ASSERT_TRUE(load.finished);
    EXPECT_TRUE(load.ok);
    EXPECT_TRUE(load.certificateErrors.isEmpty());
    EXPECT_EQ(view.title(), "Qorvex Vantro test page");
    // The peer's own record proves that the request reached it. The recorded path carries the h5/
    // prefix, although the test adds only index.html to the site's address.
    EXPECT_TRUE(peer.staticSite().requestedPaths().contains("h5/index.html"));
}

TEST(PeerWebEngine, StaticPageIsRefusedWithoutTheCa)
{
    Peer peer;
    ASSERT_TRUE(peer.start());
    QWebEngineView view;
    view.resize(640, 400);
    view.show();
    const Load load = loadPage(view, peer.staticSiteUrl() + "index.html");
    // A refused certificate still ends in loadFinished, with ok false. This line therefore tells a
    // refusal from a load that ran out of time.
    ASSERT_TRUE(load.finished);
    EXPECT_FALSE(load.ok);
    EXPECT_FALSE(load.certificateErrors.isEmpty());
}

TEST(PeerWebEngine, ImportReplacesTheCaOfAnEarlierPeer)
{
    // A store of its own under the test root keeps these imports apart from the one the page tests
    // use. Both rounds import under the nickname "qvpeer", so the second meets the entry left by
    // the first and must still succeed.
    const QString db = TestSupport::testRoot() + "/nssdb";
    for (int i = 0; i < 2; ++i) {
        Peer peer;
        ASSERT_TRUE(peer.start());
        QString error;
        EXPECT_TRUE(NssTrust::importCa(peer.caFile(), "qvpeer", db, &error)) << error.toStdString();
    }
    // A fresh string, so a text found in it can only come from the failed import of the missing
    // file.
    QString error;
    EXPECT_FALSE(NssTrust::importCa(db + "/missing.pem", "qvpeer", db, &error));
    EXPECT_FALSE(error.isEmpty());
}

// What a script of the shown page answers (empty when it gives no text in time).
QString evaluate(QWebEngineView& view, const QString& script)
{
    QString result;
    bool done = false;
    // runJavaScript returns before the script has run and delivers its value to the callback
    // later, so the function has to wait; done tells an empty answer from one that is still to
    // come.
    view.page()->runJavaScript(script, [&](const QVariant& v) {
        result = v.toString();
        done = true;
    });
    TestSupport::waitUntil([&done] { return done; }, 10000);
    return result;
}

// The broker's pages take the client's look from the "theme" parameter, the last one winning.
TEST(PeerWebEngine, PagesShowTheThemeTheAddressNames)
{
    Peer peer;
    ASSERT_TRUE(peer.start());
    QString error;
    ASSERT_TRUE(NssTrust::importCa(peer.caFile(), "qvpeer", QString(), &error)) << error.toStdString();
    struct Case { const char* query; const char* background; const char* text; };
    // The third query names theme 1 and then theme 0 and expects the white page of the first case.
    // The fourth names no theme and expects the same colours, which makes the light look the
    // default.
    const Case cases[] = {
        {"?id=1&theme=0", "rgb(255, 255, 255)", "rgb(12, 20, 44)"},
        {"?id=1&theme=1", "rgb(30, 31, 35)", "rgb(242, 244, 247)"},
        {"?id=1&theme=1&t=5&theme=0", "rgb(255, 255, 255)", "rgb(12, 20, 44)"},
        {"?id=1", "rgb(255, 255, 255)", "rgb(12, 20, 44)"},
    };
    QWebEngineView view;
    view.resize(640, 400);
    view.show();
    for (const Case& c : cases) {
        const Load load = loadPage(view, peer.staticSiteUrl() + "notice/detail" + QLatin1String(c.query));
        ASSERT_TRUE(load.ok) << c.query;
        EXPECT_EQ(view.title(), "Holiday hours") << c.query;
        // Computed colours come back in rgb() form however the style sheet writes them, so they
        // can be compared as plain text.
        EXPECT_EQ(evaluate(view, "getComputedStyle(document.body).backgroundColor"), c.background) << c.query;
        EXPECT_EQ(evaluate(view, "getComputedStyle(document.querySelector('h1')).color"), c.text) << c.query;
    }
    TestSupport::saveScreenshot(&view, "peer_notice_page_day");
    loadPage(view, peer.staticSiteUrl() + "notice/detail?id=2&theme=1");
    // A finished load does not mean a painted view, so the event loop runs a little longer before
    // the picture is taken.
    TestSupport::spin(300);
    TestSupport::saveScreenshot(&view, "peer_notice_page_night");
}

} // namespace
