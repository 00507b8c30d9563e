// The client program itself, started as a person would: a deployment file that cannot be used stops it.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct BadDeployCase {
    // Also part of the case's folder name, so it must be unique and usable in a path.
    const char* name;
    const char* content;   // nullptr: no file at all; "<folder>": a folder in its place
    const char* fault;     // a part of the message that names the fault
};

TEST(ClientStart, ADeploymentFileThatCannotBeUsedStopsTheClientNamingTheFileAndTheFault)
{
    // An empty content differs from a null one: it creates a file of zero bytes, which can be read
    // but not parsed. The cut-off case closes its string but not its object.
    const BadDeployCase cases[] = {
        {"missing", nullptr, "cannot be read"},
        {"folder", "<folder>", "cannot be read"},
        {"not-json", "hosts: here", "is not valid JSON"},
        {"empty", "", "is not valid JSON"},
        {"cut-off", "{\"apiBaseUrl\": \"https://127.0.0.1:1/\"", "is not valid JSON"},
        {"array", "[\"apiBaseUrl\"]", "is not a JSON object"},
        {"text", "\"apiBaseUrl\"", "QV_DEPLOY is not"},   // a lone text is invalid JSON or a non-object, by Qt version
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder, so nothing one client run stores can affect the next.
        const QString root = TestSupport::testRoot() + QStringLiteral("/start-") + QLatin1String(c.name);
        ASSERT_TRUE(QDir().mkpath(root));
        const QString deploy = root + QStringLiteral("/deploy.json");
        // Wrapping the content in QByteArray compares characters; a bare == would compare
        // pointers.
        if (c.content && QByteArray(c.content) == "<folder>") {
            ASSERT_TRUE(QDir().mkpath(deploy));
        } else if (c.content) {
            // The file object's scope ends with this branch, which flushes and closes the file
            // before the client starts.
            QFile f(deploy);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        // This is a copy: the inserts below reach only the child process, not the test's own
        // environment.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QV_DEPLOY"), deploy);
        env.insert(QStringLiteral("QV_CONFIG_DIR"), root + QStringLiteral("/config"));
        env.insert(QStringLiteral("QV_CACHE_DIR"), root + QStringLiteral("/cache"));
        env.insert(QStringLiteral("QV_SECRET_STORE"), QStringLiteral("file"));
        QProcess client;
        client.setProcessEnvironment(env);
        client.start(QStringLiteral(QV_CLIENT_EXE), {});
        ASSERT_TRUE(client.waitForStarted());
        // A client that accepts the file would run on, so after 60 seconds it is killed and waited
        // for before its QProcess is destroyed. FAIL then returns, leaving the remaining cases
        // unrun.
        if (!client.waitForFinished(60000)) {
            client.kill();
            client.waitForFinished();
            FAIL() << "the client kept running with an unusable deployment file";
        }
        const QString err = QString::fromUtf8(client.readAllStandardError());
        // The exit code means something only after a normal exit, so a crash is reported
        // separately.
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client.exitCode(), 2);
        EXPECT_TRUE(err.contains(QStringLiteral("cannot start"))) << err.toStdString();
        EXPECT_TRUE(err.contains(deploy)) << err.toStdString();
        EXPECT_TRUE(err.contains(QLatin1String(c.fault))) << err.toStdString();
        // Looks in the folder handed over as QV_CONFIG_DIR.
        EXPECT_FALSE(QFile::exists(root + QStringLiteral("/config/defaults.json"))) << "it stops before it stores anything";
    }
}

} // namespace
