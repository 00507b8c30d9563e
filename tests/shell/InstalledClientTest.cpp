// The client as a desktop installs it: `cmake --install` into a fresh prefix gives the program, a
// desktop entry and AppStream metainfo that the desktop's own validators accept, the icon in every
// hicolor size, and a program that starts from there against the simulated broker (offscreen, with
// a deployment file naming only loopback hosts) with the kept login of the demo account.
#include "support/HubFixture.h"
#include "support/TestSupport.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"
#include "net/RequestCenter.h"
#include "platform/AppPaths.h"
#include "platform/DefaultsStore.h"

#include "PeerAccount.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

const QString kAppId = QStringLiteral(QV_APP_ID);

struct ProgramRun {
    int exitCode = -1;
    QString output;
};

// Runs a program to its end; a program that is missing or does not end gives exit code -1.
ProgramRun run(const QString& program, const QStringList& args)
{
    ProgramRun r;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000)) {
        r.output = QStringLiteral("cannot start ") + program;
        return r;
    }
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        r.output = program + QStringLiteral(" did not finish");
        return r;
    }
    r.output = QString::fromUtf8(p.readAll());
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

// The value of a key of the desktop entry's main group.
QString desktopValue(const QString& file, const QString& key)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    bool inMain = false;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (line.startsWith(u'[')) inMain = line == u"[Desktop Entry]";
        else if (inMain && line.startsWith(key + u'=')) return line.mid(key.size() + 1);
    }
    return {};
}

} // namespace

class InstalledClient : public HubTest {
protected:
    void TearDown() override
    {
        if (m_client.state() != QProcess::NotRunning) {
            m_client.terminate();
            if (!m_client.waitForFinished(10000)) {
                m_client.kill();
                m_client.waitForFinished();
            }
        }
        HubTest::TearDown();
    }

    QProcess m_client;
};

TEST_F(InstalledClient, InstallsAsADesktopApplicationAndStartsLoggedInAgainstTheBroker)
{
    const QString prefix = TestSupport::testRoot() + QStringLiteral("/prefix");
    const ProgramRun install = run(QStringLiteral(QV_CMAKE), {QStringLiteral("--install"), QStringLiteral(QV_BUILD_DIR),
                                                        QStringLiteral("--prefix"), prefix});
    ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();

    const QString entry = prefix + QStringLiteral("/share/applications/") + kAppId + QStringLiteral(".desktop");
    const QString metainfo = prefix + QStringLiteral("/share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml");
    const ProgramRun entryCheck = run(QStringLiteral("desktop-file-validate"), {entry});
    EXPECT_EQ(entryCheck.exitCode, 0) << entryCheck.output.toStdString();
    EXPECT_TRUE(entryCheck.output.trimmed().isEmpty()) << entryCheck.output.toStdString();
    const ProgramRun metaCheck = run(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
    EXPECT_EQ(metaCheck.exitCode, 0) << metaCheck.output.toStdString();

    // The entry names the icon and the program the prefix holds.
    EXPECT_EQ(desktopValue(entry, QStringLiteral("Icon")), kAppId);
    const QString program = prefix + QStringLiteral("/bin/") + desktopValue(entry, QStringLiteral("Exec")).section(u' ', 0, 0);
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    const QString icons = prefix + QStringLiteral("/share/icons/hicolor/");
    EXPECT_TRUE(QFileInfo::exists(icons + QStringLiteral("scalable/apps/") + kAppId + QStringLiteral(".svg")));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QImage icon(icons + QStringLiteral("%1x%1/apps/").arg(size) + kAppId + QStringLiteral(".png"));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        // Drawn, not blank: the middle of the icon is the logo's blue.
        if (!icon.isNull()) {
            EXPECT_GT(qAlpha(icon.pixel(size / 2, size / 4)), 200) << size;
        }
    }

    // The demo account logs in through the broker and keeps its login, as a first run leaves it.
    const LTResponse login = completion([](LTResponseBlock done) {
        RequestCenter::reqLoginWithUserName(PeerAccount::kDemoUser, QStringLiteral("49"), PeerAccount::kDemoPassword, done);
    });
    ASSERT_TRUE(login.success()) << login.message().toStdString();
    LTUser::saveUser(login.resDict());
    NSUserDefaults_LT::lt_setObj(true, QStringLiteral("Key_LoginIsKeep"));
    ASSERT_TRUE(DefaultsStore::shared().flush());
    peer.api().clearRequests();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QV_DEPLOY"), peer.deployFile());
    env.insert(QStringLiteral("QV_CONFIG_DIR"), AppPaths::configDir());
    env.insert(QStringLiteral("QV_CACHE_DIR"), TestSupport::testRoot() + QStringLiteral("/installed-cache"));
    env.insert(QStringLiteral("QV_SECRET_STORE"), QStringLiteral("file"));
    m_client.setProcessEnvironment(env);
    m_client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_client.start(program, {});
    ASSERT_TRUE(m_client.waitForStarted());

    // The main window of the logged-in account loads its lists: its favourites come from the broker
    // for the demo account.
    auto mainWindowAsked = [this] {
        for (const auto& r : peer.api().requestsTo(QStringLiteral("api/quotation/favorite/list")))
            if (r.params.value(u"uuid").toString() == PeerAccount::kDemoUuid) return true;
        return false;
    };
    EXPECT_TRUE(TestSupport::waitUntil([&] { return mainWindowAsked() || m_client.state() == QProcess::NotRunning; }, 60000));
    EXPECT_TRUE(mainWindowAsked());
    EXPECT_EQ(m_client.state(), QProcess::Running) << "the installed client ended early";
}
