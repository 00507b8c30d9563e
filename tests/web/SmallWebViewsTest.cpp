// The rules window, the local-file view and the load time-out.
#include "web/WebFixture.h"

#include "foundation/DayNightThemeManager.h"
#include "model/LTPublicData.h"
#include "support/TestSupport.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "web/BaseWebView.h"
#include "web/RuleWebWindow.h"
#include "web/WQLocalWebView.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEnginePage>

namespace {

// Exercises small web views one at a time: each test builds its own widget, loads a page or lets a
// load hang, and reads the result from page script, widget state or a callback. The day and night
// setting is shared by the whole process, so the test that changes it sets day again at its end.
// Here the theme is set before each view is made, so the page loads under it.
TEST_F(WebTest, PagesTakeTheDarkColourSchemeAtNight)
{
    struct Case { bool day; const char* scheme; };
    for (const Case c : {Case{false, "dark"}, Case{true, "normal"}}) {
        DayNightThemeManager::sharedData().setIsDay(c.day);
        QWidget host;
        host.resize(320, 240);
        auto* view = new BaseWebView(QRectF(0, 0, 320, 240), &host);
        host.show();
        ASSERT_TRUE(loadWith(view, [&] { view->setUrl(trustedPage(QStringLiteral("bridge/events.html"))); }));
        EXPECT_EQ(evaluate(view, QStringLiteral("getComputedStyle(document.documentElement).colorScheme")).toString(),
                  QLatin1String(c.scheme))
            << (c.day ? "day" : "night");
    }
    DayNightThemeManager::sharedData().setIsDay(true);
}

TEST_F(WebTest, RulesWindowIgnoresTheCloseWishAndClosesOnFinish)
{
    // The window may be deleted once it closes. The QPointer then turns null, which is why the
    // last check accepts either a null pointer or a window no longer showing.
    QPointer<RuleWebWindow> w = new RuleWebWindow(QRectF(0, 0, 360, 480));
    w->showChildWindowNoneBG();
    ASSERT_TRUE(loadWith(w->detailsWeb(), [&] { w->setUrl(trustedPage(QStringLiteral("bridge/events.html"))); }));
    w->showGetBtnConfig();
    EXPECT_TRUE(w->getBtn()->isVisibleTo(w));
    EXPECT_EQ(w->getBtn()->size(), QSize(270, 30));
    // Showing the button takes 63 pixels from the page: a container 480 high leaves 417.
    EXPECT_EQ(w->detailsWeb()->height(), w->continerView->height() - 63);
    TestSupport::spin(300);
    TestSupport::saveScreenshot(w, QStringLiteral("rule_web_window"));
    runInPage(w->detailsWeb(), QStringLiteral("window.webkit.messageHandlers.closeWindow.postMessage({close: true})"));
    ASSERT_TRUE(w && w->showing);
    runInPage(w->detailsWeb(), QStringLiteral("window.webkit.messageHandlers.finish.postMessage({})"));
    EXPECT_TRUE(!w || !w->showing);
}

// The page asks for a neighbouring file in its own folder, so being local and close by must not be
// enough to read it. Its confirm() has to return true without anyone clicking.
TEST_F(WebTest, LocalFileViewReadsItsFileOnlyAndAnswersConfirmationsYes)
{
    const QString dir = TestSupport::documentsDir();
    QFile secret(QDir(dir).filePath(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("not for pages");
    secret.close();
    QFile page(QDir(dir).filePath(QStringLiteral("help.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>Help</title></head><body><h1>Help</h1><script>"
               "window.answer = confirm('sure?');"
               "fetch('secret.txt').then(r => r.text()).then(t => window.read = t).catch(() => window.read = 'refused');"
               "</script></body></html>");
    page.close();
    WQLocalWebView view(QRectF(0, 0, 400, 300));
    view.show();
    ASSERT_TRUE(loadWith(&view, [&] { view.setFileUrl(page.fileName()); }));
    EXPECT_EQ(view.title(), "Help");
    EXPECT_TRUE(evaluate(&view, QStringLiteral("window.answer")).toBool());
    // The fetch ends later than the load. Both outcomes set window.read, so the wait ends either
    // way and the comparison tells them apart.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return evaluate(&view, QStringLiteral("!!window.read")).toBool(); }));
    EXPECT_EQ(evaluate(&view, QStringLiteral("window.read")).toString(), "refused");
}

TEST_F(WebTest, LoadThatNeverAnswersIsStoppedAndEndsTheSpinner)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> held;
    // Connections are accepted and kept but never answered, so the load neither fails nor finishes
    // by itself; only the 500 ms limit can end it within the 15 s wait.
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = silent.nextPendingConnection()) held << s;
    });
    BaseWebView view(QRectF(0, 0, 300, 200));
    view.setLoadTimeoutForTests(500);
    int ends = 0;
    view.endLoadAction = [&ends] { ++ends; };
    view.setRealURL(QStringLiteral("http://127.0.0.1:%1/slow").arg(silent.serverPort()));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return ends > 0; }, 15000));
}

} // namespace
