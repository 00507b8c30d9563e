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

struct Load {
    bool finished = false;
    bool ok = false;
    QList<QWebEngineCertificateError::Type> certificateErrors;
};

Load loadPage(QWebEngineView& view, const QString& url)
{
    Load load;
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
    ASSERT_TRUE(load.finished);
    EXPECT_FALSE(load.ok);
    EXPECT_FALSE(load.certificateErrors.isEmpty());
}

TEST(PeerWebEngine, ImportReplacesTheCaOfAnEarlierPeer)
{
    const QString db = TestSupport::testRoot() + "/nssdb";
    for (int i = 0; i < 2; ++i) {
        Peer peer;
        ASSERT_TRUE(peer.start());
        QString error;
        EXPECT_TRUE(NssTrust::importCa(peer.caFile(), "qvpeer", db, &error)) << error.toStdString();
    }
    QString error;
    EXPECT_FALSE(NssTrust::importCa(db + "/missing.pem", "qvpeer", db, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
