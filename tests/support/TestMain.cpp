// The main of every test executable: an offscreen QApplication, the app-wide state reset before each
// test, and Qt WebEngine kept off the network.
#include "support/TestSupport.h"

#include "support/AppState.h"
#include "support/Pictures.h"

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

#include <zlib.h>

#include <sys/statvfs.h>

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

// The test folders, the broker's and the web profiles' homes go on a memory file system where one
// has room, unless TMPDIR names a place: the client writes its settings file through to the disk at
// almost every setting it keeps, dozens of times a test, and on a disk each of those writes waits.
void useMemoryTempFolder()
{
    constexpr unsigned long long kRoomNeeded = 1ULL << 30;
    const char* memory = "/dev/shm";
    struct statvfs fs {};
    if (!qEnvironmentVariableIsEmpty("TMPDIR") || ::statvfs(memory, &fs) != 0 || ::access(memory, W_OK | X_OK) != 0) return;
    if ((unsigned long long)fs.f_bavail * fs.f_frsize < kRoomNeeded) return;
    qputenv("TMPDIR", memory);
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

void appendBigEndian(QByteArray& out, quint32 v)
{
    const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(bytes, 4);
}

void appendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    appendBigEndian(out, quint32(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    appendBigEndian(out, quint32(crc32(0, reinterpret_cast<const Bytef*>(out.constData() + start), uInt(out.size() - start))));
}

// A PNG of the picture, its rows unfiltered and deflated at zlib's fastest level: the same pixels
// as Qt's writer, in a third of its time (its filter search is what costs; screens compress well
// without it), since the suite writes thousands of pictures.
QByteArray fastPng(const QImage& image)
{
    const bool opaque = !image.hasAlphaChannel() || isOpaque(image);
    const QImage rows = image.convertToFormat(opaque ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
    const qsizetype rowBytes = qsizetype(rows.width()) * (opaque ? 3 : 4);
    QByteArray raw;
    raw.reserve((rowBytes + 1) * rows.height());
    for (int y = 0; y < rows.height(); ++y) {
        raw.append(char(0));  // the row's filter: none
        raw.append(reinterpret_cast<const char*>(rows.constScanLine(y)), rowBytes);
    }
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return QByteArray();
    QByteArray packed(qsizetype(deflateBound(&z, uLong(raw.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(raw.data());
    z.avail_in = uInt(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(packed.data());
    z.avail_out = uInt(packed.size());
    const int done = deflate(&z, Z_FINISH);
    packed.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    if (done != Z_STREAM_END) return QByteArray();

    QByteArray header;
    appendBigEndian(header, quint32(rows.width()));
    appendBigEndian(header, quint32(rows.height()));
    const char depthAndKind[] = {8, char(opaque ? 2 : 6), 0, 0, 0};  // 8 bits, RGB or RGBA, deflate, no filter, no interlace
    header.append(depthAndKind, 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

QString screenshotPath(const QString& name)
{
    const QString dir = QStringLiteral(QV_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    return dir + QStringLiteral("/") + name + QStringLiteral(".png");
}
} // namespace

bool savePng(const QImage& picture, const QString& path)
{
    const QByteArray png = fastPng(picture);
    QFile file(path);
    return !png.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(png) == png.size();
}

QString saveScreenshot(QWidget* widget, const QString& name) { return savePicture(widget->grab().toImage(), name); }

QString savePicture(const QImage& picture, const QString& name)
{
    const QString path = screenshotPath(name);
    savePng(picture, path);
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
    useMemoryTempFolder();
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
