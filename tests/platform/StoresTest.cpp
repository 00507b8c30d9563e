#include "platform/AppPaths.h"
#include "platform/DefaultsStore.h"
#include "platform/DeploySettings.h"
#include "platform/SecretStore.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

namespace {
// Writes, saves, and reads the store back from its file.
QVariant roundTrip(const QString& key, const QVariant& value)
{
    DefaultsStore::shared().setValueAndFlush(key, value);
    DefaultsStore::shared().reopen();
    return DefaultsStore::shared().value(key);
}
} // namespace

TEST(DefaultsStore, EveryKindReadsBackAsTheKindItWasWritten)
{
    struct Case { const char* key; QVariant value; QMetaType::Type type; };
    const QVariantMap nested{{"n", 1}, {"s", "1"}, {"null", QVariant()}};
    const Case cases[] = {
        {"text one", QStringLiteral("1"), QMetaType::QString},
        {"integer one", 1, QMetaType::Int},
        {"big integer", qlonglong(9007199254740993LL), QMetaType::LongLong},
        {"double one", 1.0, QMetaType::Double},
        {"double", 1.085, QMetaType::Double},
        {"boolean", true, QMetaType::Bool},
        {"data", QByteArray("\x00\x01\xff", 3), QMetaType::QByteArray},
        {"empty text", QString(""), QMetaType::QString},
        {"list", QVariantList{1, "1", 1.5, true}, QMetaType::QVariantList},
        {"dictionary", nested, QMetaType::QVariantMap},
        {"date", QDateTime::fromMSecsSinceEpoch(1700000000123), QMetaType::QDateTime},
        {"drawTool/EURUSD/min1", QStringLiteral("slash key"), QMetaType::QString},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const QVariant back = roundTrip(c.key, c.value);
        EXPECT_EQ(back.typeId(), int(c.type));
        EXPECT_EQ(back, c.value);
    }
    const QVariantList list = DefaultsStore::shared().value("list").toList();
    EXPECT_EQ(list.at(0).typeId(), QMetaType::Int);
    EXPECT_EQ(list.at(1).typeId(), QMetaType::QString);
    EXPECT_FALSE(DefaultsStore::shared().value("dictionary").toMap().value("null").isValid());
}

TEST(DefaultsStore, StoringNothingRemovesTheKey)
{
    DefaultsStore::shared().setValueAndFlush("k", "v");
    DefaultsStore::shared().setValueAndFlush("k", QVariant());
    DefaultsStore::shared().reopen();
    EXPECT_FALSE(DefaultsStore::shared().contains("k"));
    EXPECT_FALSE(DefaultsStore::shared().value("k").isValid());
}

TEST(DefaultsStore, CoalescedWritesReachTheFileWithoutAFlush)
{
    DefaultsStore::shared().setValue("a", 1);
    DefaultsStore::shared().setValue("b", 2);
    const QString path = DefaultsStore::shared().filePath();
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("\"b\"");
    }));
}

TEST(DefaultsStore, DamagedFileIsKeptAsideAndTheStoreStartsEmpty)
{
    DefaultsStore::shared().setValueAndFlush("k", "v");
    const QString path = DefaultsStore::shared().filePath();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("{\"values\": {\"k\": ");  // cut off mid-write
    }
    DefaultsStore::shared().reopen();
    EXPECT_FALSE(DefaultsStore::shared().contains("k"));
    const QStringList aside = QFileInfo(path).dir().entryList({"defaults.json.damaged-*"});
    EXPECT_EQ(aside.size(), 1);
    DefaultsStore::shared().setValueAndFlush("again", 1);
    DefaultsStore::shared().reopen();
    EXPECT_EQ(DefaultsStore::shared().value("again"), QVariant(1));
}

TEST(SecretStore, FallbackFileKeepsSecretsReadableOnlyByTheUser)
{
    auto& store = SecretStore::shared();
    ASSERT_TRUE(store.usesFallback());
    EXPECT_FALSE(store.secret("tradeToken").has_value());
    store.setSecret("tradeToken", "s3cret");
    store.setSecret("tradeToken", "second");  // one item per service
    store.reopen();
    ASSERT_TRUE(store.secret("tradeToken").has_value());
    EXPECT_EQ(*store.secret("tradeToken"), QByteArray("second"));
    const QFileInfo info(store.fallbackPath());
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                    | QFileDevice::WriteOther), QFileDevice::Permissions());
    store.removeSecret("tradeToken");
    store.reopen();
    EXPECT_FALSE(store.secret("tradeToken").has_value());
    // Nothing secret ever reaches the defaults store.
    QFile defaults(DefaultsStore::shared().filePath());
    if (defaults.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(defaults.readAll().contains("second"));
    }
}

namespace {
QStringList g_logged;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text) { g_logged << text; }
} // namespace

TEST(SecretStore, DamagedFallbackFileIsSetAsideAndLoggedWithoutItsContent)
{
    auto& store = SecretStore::shared();
    store.setSecret("tradeToken", "kept-before");
    const QString path = store.fallbackPath();
    const QByteArray damaged = R"({"tradeToken": "dG9wLXNlY3JldA==", "kKey": )";   // cut off mid-write
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(damaged);
    }
    store.reopen();
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    const bool found = store.secret("tradeToken").has_value();
    qInstallMessageHandler(previous);
    EXPECT_FALSE(found);
    ASSERT_FALSE(g_logged.isEmpty()) << "the damage is logged";
    for (const QString& line : g_logged) {
        EXPECT_FALSE(line.contains("dG9wLXNlY3JldA")) << line.toStdString();
        EXPECT_FALSE(line.contains("kKey")) << line.toStdString();
    }
    const QStringList aside = QFileInfo(path).dir().entryList({"secrets.json.damaged-*"});
    ASSERT_EQ(aside, QStringList{aside.value(0)});
    QFile kept(QFileInfo(path).dir().filePath(aside.value(0)));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged) << "the damaged file is kept as it was";

    // The next write starts a fresh file that reads back.
    store.setSecret("kKey", "fresh");
    store.reopen();
    ASSERT_TRUE(store.secret("kKey").has_value());
    EXPECT_EQ(*store.secret("kKey"), QByteArray("fresh"));
    EXPECT_FALSE(store.secret("tradeToken").has_value());
}

TEST(AppPaths, TheConfigFolderAndItsStoresAreTheUsersOnly)
{
    const QFileDevice::Permissions othersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                             | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QString fresh = TestSupport::testRoot() + "/fresh-home/config/qorvex-vantro";
    qputenv("QV_CONFIG_DIR", fresh.toUtf8());
    DefaultsStore::shared().reopen();
    SecretStore::shared().reopen();
    EXPECT_EQ(AppPaths::configDir(), fresh);
    EXPECT_EQ(QFileInfo(fresh).permissions() & othersMay, QFileDevice::Permissions());
    DefaultsStore::shared().setValueAndFlush("k", "v");
    SecretStore::shared().setSecret("tradeToken", "t");
    for (const QString& file : {DefaultsStore::shared().filePath(), SecretStore::shared().fallbackPath()}) {
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        EXPECT_EQ(QFileInfo(file).permissions() & othersMay, QFileDevice::Permissions()) << file.toStdString();
    }
    qputenv("QV_CONFIG_DIR", TestSupport::configDir().toUtf8());
    DefaultsStore::shared().reopen();
    SecretStore::shared().reopen();
}

TEST(DeploySettings, FileNamedByQvDeployOverridesOnlyItsMembers)
{
    auto& deploy = DeploySettings::shared();
    const QString builtInIv = deploy.string("bodyIv");
    ASSERT_FALSE(builtInIv.isEmpty());
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(R"({"apiBaseUrl": "https://127.0.0.1:4443/", "quoteTcpPort": 7001, "trustedWebHosts": ["127.0.0.1"]})");
    file.close();
    qputenv("QV_DEPLOY", file.fileName().toUtf8());
    deploy.reload();
    EXPECT_EQ(deploy.string("apiBaseUrl"), "https://127.0.0.1:4443/");
    EXPECT_EQ(deploy.integer("quoteTcpPort"), 7001);
    EXPECT_EQ(deploy.trustedWebHosts(), QStringList{"127.0.0.1"});
    EXPECT_EQ(deploy.string("bodyIv"), builtInIv);
    EXPECT_TRUE(deploy.loadError().isEmpty());
    qunsetenv("QV_DEPLOY");
    deploy.reload();
    EXPECT_NE(deploy.string("apiBaseUrl"), "https://127.0.0.1:4443/");
}

TEST(DeploySettings, UnreadableOverrideKeepsTheBuiltInValues)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("not json");
    file.close();
    qputenv("QV_DEPLOY", file.fileName().toUtf8());
    DeploySettings::shared().reload();
    EXPECT_TRUE(DeploySettings::shared().string("apiBaseUrl").startsWith("https://"));
    // The fault is kept, naming the file, so the client can refuse to start with it.
    EXPECT_TRUE(DeploySettings::shared().loadError().contains(file.fileName()));
    EXPECT_TRUE(DeploySettings::shared().loadError().contains("is not valid JSON"));
    qunsetenv("QV_DEPLOY");
    DeploySettings::shared().reload();
    EXPECT_TRUE(DeploySettings::shared().loadError().isEmpty());
}
