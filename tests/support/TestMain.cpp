// The main of every test executable: an offscreen QApplication, fresh folders and stores per test,
// and Qt WebEngine kept off the network.
#include "support/TestSupport.h"

#include "platform/DefaultsStore.h"
#include "platform/SecretStore.h"
#include "platform/Clock.h"
#include "platform/DeploySettings.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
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

// Points every server of the built-in deployment at a closed loopback port, so a test that sends a
// request without starting the simulated broker fails at once on this machine and never reaches out.
void useOfflineDeployment()
{
    QJsonObject settings = QJsonDocument::fromJson(Resources::data(QStringLiteral("deploy/default.json"))).object();
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        if (!it->isString()) continue;
        QUrl url(it->toString());
        const QString scheme = url.scheme();
        if (url.host().isEmpty() || (scheme != u"https" && scheme != u"http" && scheme != u"wss" && scheme != u"ws"))
            continue;
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(9);
        it.value() = url.toString();
    }
    settings[QStringLiteral("quoteTcpHost")] = QStringLiteral("127.0.0.1");
    settings[QStringLiteral("quoteTcpPort")] = 9;
    const QString path = g_root->path() + QStringLiteral("/offline-deploy.json");
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(QJsonDocument(settings).toJson());
    }
    qputenv("QV_DEPLOY", path.toUtf8());
    DeploySettings::shared().reload();
}

class FreshStores : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        makeFreshFolders();
        useOfflineDeployment();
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
