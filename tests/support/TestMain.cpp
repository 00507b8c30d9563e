// The main of every test executable: an offscreen QApplication, the app-wide state reset before each
// test, and Qt WebEngine kept off the network.
#include "support/TestSupport.h"

#include "support/AppState.h"

#include "web/WebProfile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <QThread>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {
class FreshAppState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        TestSupport::resetAppState();
    }
};

// Web pages of tests reach the simulated broker on loopback and nothing else.
bool loopbackOnly(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https" && scheme != u"ws" && scheme != u"wss") return true;
    const QString host = url.host().toLower();
    return host == u"127.0.0.1" || host == u"localhost" || host == u"::1" || host.endsWith(QLatin1String(".localhost"));
}

// The processes this program started and those they started in turn (the web pages' helpers),
// read from /proc: a process's parent is the fourth field of its stat line, after the name's ")".
QList<pid_t> descendants()
{
    QHash<pid_t, QList<pid_t>> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const pid_t pid = pid_t(entry.toInt(&numeric));
        if (!numeric) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        if (close < 0) continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() < 2) continue;
        children[pid_t(fields.at(1).toInt())].append(pid);
    }
    QList<pid_t> out;
    QList<pid_t> todo{getpid()};
    while (!todo.isEmpty()) {
        for (pid_t child : children.value(todo.takeLast())) {
            out.append(child);
            todo.append(child);
        }
    }
    return out;
}

// A web page's helper processes outlive a program that ends at once, some for many seconds, and
// hold its output open meanwhile, so a runner reading that output waits for them: they end first.
void endHelperProcesses()
{
    for (pid_t pid : descendants()) ::kill(pid, SIGKILL);
}
} // namespace

namespace TestSupport {

namespace {
// One pass of the event loop as the application's own loop makes it: posted events, then the
// objects whose deletion was deferred. processEvents alone leaves those alive (and in their parents)
// until a loop that the test never runs returns, so a window would keep every row it ever replaced.
void runEventsOnce()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::msleep(1);
}
} // namespace

// A test's timeout says how long a step may take on a quiet machine. Under CI eight test programs
// run at once beside the build, so every wait allows three times that before it gives up; a wait
// still ends as soon as its condition holds.
constexpr int kLoadAllowance = 3;

bool waitUntil(const std::function<bool()>& cond, int timeoutMs)
{
    QDeadlineTimer deadline(qint64(timeoutMs) * kLoadAllowance);
    while (!cond()) {
        if (deadline.hasExpired()) return cond();
        runEventsOnce();
    }
    return true;
}

void spin(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) runEventsOnce();
}

namespace {
// Qt maps a PNG quality of 80 to zlib's compression level 1.
constexpr int kFastPngQuality = 80;

bool isOpaque(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}
} // namespace

QString saveScreenshot(QWidget* widget, const QString& name)
{
    const QString dir = QStringLiteral(QV_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/") + name + QStringLiteral(".png");
    // The same picture written with a fast compression, and without an alpha channel where every
    // pixel is opaque: the default took a fifth of a second a window, and some tests save dozens.
    QImage picture = widget->grab().toImage();
    if (picture.hasAlphaChannel() && isOpaque(picture)) picture = picture.convertToFormat(QImage::Format_RGB888);
    picture.save(path, "PNG", kFastPngQuality);
    return path;
}

QString sourcePath(const QString& relative) { return QStringLiteral(QV_SOURCE_ROOT "/") + relative; }

} // namespace TestSupport

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QV_TEST_MODE", "1");
    qputenv("QV_SECRET_STORE", "file");          // tests never touch a real keyring
    qputenv("QT_QUICK_BACKEND", "software");
    QByteArray flags = "--disable-background-networking --disable-component-update --disable-sync "
                       "--no-first-run --disable-domain-reliability --disable-client-side-phishing-detection "
                       "--disable-default-apps --disable-breakpad --disable-gpu --disable-quic "
                       "--no-pings --disable-features=OptimizationHints,MediaRouter,Translate "
                       // The main window holds a dozen web views and each site would start a renderer
                       // of its own, the costliest helper process a test starts: one serves them all.
                       "--renderer-process-limit=1";
    if (geteuid() == 0) flags += " --no-sandbox";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", geteuid() == 0 ? "1" : "0");
    // A HOME of our own, so WebEngine profiles and the NSS store of a test never touch the user's.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/qvhome-XXXXXX"));
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/.cache").toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    TestSupport::makeFreshTestFolders();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qorvex-vantro-tests"));
    WebProfile::setRequestFilter(loopbackOnly);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshAppState);
    const int result = RUN_ALL_TESTS();
    // The app-wide singletons (hub, notification centre, window registry, sockets) live to the end
    // of the process, as in the client. Destroying them after the QApplication, in whatever order
    // the statics fall, is not something any test checks and is not safe in Qt, so the program ends
    // here, once the results are written.
    std::fflush(stdout);
    std::fflush(stderr);
    endHelperProcesses();
    if (!TestSupport::testRoot().isEmpty()) QDir(TestSupport::testRoot()).removeRecursively();
    home.remove();
    std::_Exit(result);
}
