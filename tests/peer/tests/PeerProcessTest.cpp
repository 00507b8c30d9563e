// The qv-peer program: its start-up lines, the deployment file it writes, and how it stops.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>

#include <csignal>

namespace {

struct Started {
    QMap<QString, QString> lines;   // first word -> the rest
    bool ready = false;
};

Started readUntilReady(QProcess& p)
{
    Started s;
    TestSupport::waitUntil([&] {
        while (p.canReadLine()) {
            const QString line = QString::fromUtf8(p.readLine()).trimmed();
            if (line == "ready") s.ready = true;
            const qsizetype space = line.indexOf(' ');
            if (space > 0) s.lines.insert(line.left(space), line.mid(space + 1));
        }
        return s.ready || p.state() == QProcess::NotRunning;
    }, 15000);
    return s;
}

TEST(PeerProcess, PrintsItsListenersWritesTheDeployFileAndStopsOnSigterm)
{
    const QString deploy = TestSupport::testRoot() + "/out/deploy.json";
    QProcess p;
    p.start(QV_PEER_EXE, {"--deploy-out", deploy});
    ASSERT_TRUE(p.waitForStarted());
    const Started s = readUntilReady(p);
    ASSERT_TRUE(s.ready);
    for (const char* name : {"api", "static", "ip-lookup", "analytics", "object-store", "quote-tcp", "quote-ws", "push", "deploy", "ca"})
        EXPECT_TRUE(s.lines.contains(name)) << name;
    EXPECT_EQ(s.lines.value("deploy"), deploy);
    // The demo account to log in with: its name and password.
    EXPECT_EQ(s.lines.value("demo").split(' ').size(), 2);

    QFile f(deploy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject settings = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(settings["apiBaseUrl"].toString(), s.lines.value("api"));
    EXPECT_EQ(settings["caFile"].toString(), s.lines.value("ca"));
    EXPECT_TRUE(QFile::exists(s.lines.value("ca")));

    ::kill(pid_t(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(deploy));   // a file the caller asked for stays
}

TEST(PeerProcess, StopsByItselfAtTheTimeLimitAndCleansItsOwnFolder)
{
    QProcess p;
    p.start(QV_PEER_EXE, {"--time-limit", "1", "--plain-http"});
    ASSERT_TRUE(p.waitForStarted());
    const Started s = readUntilReady(p);
    ASSERT_TRUE(s.ready);
    EXPECT_TRUE(s.lines.value("api").startsWith("http://"));
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(s.lines.value("deploy")));
}

TEST(PeerProcess, RefusesBadOptions)
{
    for (const QStringList& args : {QStringList{"--time-limit", "soon"}, QStringList{"--port-base", "80"}}) {
        QProcess p;
        p.start(QV_PEER_EXE, args);
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_NE(p.exitCode(), 0) << args.join(' ').toStdString();
        EXPECT_FALSE(p.readAllStandardOutput().contains("ready"));
    }
}

} // namespace
