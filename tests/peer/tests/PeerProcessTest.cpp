// The qv-peer program: its start-up lines, the deployment file it writes, how it stops, and the
// same market in every run.
#include "HandEnvelope.h"
#include "PeerHttp.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>

#include <csignal>
#include <string>
#include <vector>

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

// The fault: the walk of each product's price was seeded by a hash that Qt mixes with a seed drawn
// anew by every process, so every run of the broker walked another path: its charts showed other
// hours gone by, and a test that waits for the price to reach a stop passed in one run and not in
// the next.
TEST(PeerProcess, EveryRunServesTheSamePastPrices)
{
    const QJsonObject defaults = clientDefaults();
    const QByteArray key = defaults.value(u"bodyKey").toString().toUtf8(), iv = defaults.value(u"bodyIv").toString().toUtf8();
    // The closes of the hours of the day before a past moment, newest first, of every kind of product.
    auto pastBars = [&](const QString& api) {
        PeerHttp http({});
        std::vector<std::string> out;
        for (const char* code : {"XAUUSD", "GBPUSD", "USDJPY", "EURUSD"}) {
            const QJsonObject params{{"device", 4}, {"language", "en-US"}, {"code", code}, {"excode", "QORVEX"},
                                     {"type", "5"}, {"count", 24}, {"ut", 1'790'000'000}};
            const PeerHttp::Result r = http.post(api + QStringLiteral("api/quotation/kChart/more/v2"),
                                                 QJsonDocument(HandEnvelope::build(params, key, iv)).toJson());
            const QByteArray reply = HandEnvelope::decipher(r.json().value(u"data").toString().toLatin1(), key, iv);
            const QJsonArray bars = QJsonDocument::fromJson(reply).object().value(u"data").toArray();
            EXPECT_EQ(bars.size(), 24) << code;
            std::string closes = code;
            for (const QJsonValue& bar : bars) closes += ' ' + bar[u"c"].toString().toStdString();
            out.push_back(closes);
        }
        return out;
    };
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 3; ++run) {
        QProcess p;
        p.start(QV_PEER_EXE, {"--plain-http", "--time-limit", "60"});
        const Started s = readUntilReady(p);
        ASSERT_TRUE(s.ready) << p.readAllStandardError().toStdString();
        runs.push_back(pastBars(s.lines.value("api")));
        p.terminate();
        ASSERT_TRUE(p.waitForFinished(15000));
    }
    EXPECT_EQ(runs.at(1), runs.at(0));
    EXPECT_EQ(runs.at(2), runs.at(0));
}

} // namespace
