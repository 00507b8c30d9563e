// The main of every test executable: an offscreen QApplication, fresh folders and stores per test,
// and Qt WebEngine kept off the network.
#include "support/TestSupport.h"

#include "platform/DefaultsStore.h"
#include "platform/SecretStore.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <memory>
#include <unistd.h>

namespace {
std::unique_ptr<QTemporaryDir> g_root;

void makeFreshFolders()
{
    g_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/qvtest-XXXXXX"));
    const QString root = g_root->path();
    for (const char* sub : {"config", "Documents", "Downloads", "cache", "home"})
        QDir(root).mkpath(QLatin1String(sub));
    qputenv("QV_CONFIG_DIR", (root + "/config").toUtf8());
    qputenv("QV_DOCUMENTS_DIR", (root + "/Documents").toUtf8());
    qputenv("QV_DOWNLOADS_DIR", (root + "/Downloads").toUtf8());
    qputenv("QV_CACHE_DIR", (root + "/cache").toUtf8());
}

class FreshStores : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        makeFreshFolders();
        DefaultsStore::shared().reopen();
        SecretStore::shared().reopen();
        Clock::useSystemClock();
    }
};
} // namespace

namespace TestSupport {

bool waitUntil(const std::function<bool()>& cond, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!cond()) {
        if (deadline.hasExpired()) return cond();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

void spin(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
}

QString saveScreenshot(QWidget* widget, const QString& name)
{
    const QString dir = QStringLiteral(QV_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/") + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}

QString testRoot() { return g_root ? g_root->path() : QString(); }
QString configDir() { return testRoot() + QStringLiteral("/config"); }
QString documentsDir() { return testRoot() + QStringLiteral("/Documents"); }
QString downloadsDir() { return testRoot() + QStringLiteral("/Downloads"); }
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
                       "--no-pings --disable-features=OptimizationHints,MediaRouter,Translate";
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

    makeFreshFolders();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qorvex-vantro-tests"));
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStores);
    return RUN_ALL_TESTS();
}
