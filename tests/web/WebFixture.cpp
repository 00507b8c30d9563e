/*
 * Trusts the peer's CA before each web test and turns the view's asynchronous loads and scripts
 * into blocking calls. The load and script helpers run the event loop until a callback sets a flag
 * or a time limit passes, so a test can read its results in sequence. runInPage and received both
 * go through evaluate.
 */
#include "web/WebFixture.h"

#include "NssTrust.h"
#include "StaticSite.h"

#include "support/TestSupport.h"

#include "web/BaseWebView.h"

#include <QWebEnginePage>

void WebTest::SetUp()
{
    NetTest::SetUp();
    QString error;
    ASSERT_TRUE(NssTrust::importCa(peer.caFile(), QStringLiteral("qvpeer"), QString(), &error)) << error.toStdString();
}

void WebTest::TearDown()
{
    NetTest::TearDown();
}

QString WebTest::untrustedPage(const QString& path) const
{
    return QString(peer.staticSiteUrl()).replace(QStringLiteral("127.0.0.1"), QStringLiteral("untrusted.localhost")) + path;
}

bool WebTest::loadWith(QWebEngineView* view, const std::function<void()>& start)
{
    bool finished = false;
    // Connected before start runs, so a load that ends quickly is not missed. The flag is set for
    // a failed load too: true means that the load ended, not that it succeeded.
    const auto connection = QObject::connect(view->page(), &QWebEnginePage::loadFinished, [&finished](bool) { finished = true; });
    start();
    const bool ok = TestSupport::waitUntil([&] { return finished; }, 30000);
    QObject::disconnect(connection);
    TestSupport::spin(50);
    return ok;
}

bool WebTest::loadRaw(BaseWebView* view, const QString& address)
{
    return loadWith(view, [&] { view->setRealURL(address); });
}

QVariant WebTest::evaluate(QWebEngineView* view, const QString& script)
{
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    TestSupport::waitUntil([&done] { return done; }, 10000);
    return result;
}

void WebTest::runInPage(QWebEngineView* view, const QString& script)
{
    evaluate(view, script);
    // The channel delivers the posts on later turns of the loop.
    TestSupport::spin(300);
}

QString WebTest::received(QWebEngineView* view)
{
    return evaluate(view, QStringLiteral("JSON.stringify(window.received || [])")).toString();
}
