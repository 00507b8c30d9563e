/*
 * Covers what the client keeps between runs: the defaults file, secrets, the config folder and the
 * deploy settings. The usual pattern is to write through a shared instance, reopen it so that
 * memory is dropped, and read again. Secrets are tested twice, once over the fallback file and
 * once over an in-memory service that answers from the event loop, where a test has to wait for
 * the writes to settle before looking at the service. Tests that change an environment variable or
 * the backend put it back, because the instances are shared.
 */
#include "platform/AppPaths.h"
#include "platform/DefaultsStore.h"
#include "platform/DeploySettings.h"
#include "platform/SecretBackend.h"
#include "platform/SecretStore.h"
#include "model/GSKeyChain.h"
#include "model/LTUser.h"
#include "net/LTSocketConfig.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QTimer>

namespace {
// Writes, saves, and reads the store back from its file.
QVariant roundTrip(const QString& key, const QVariant& value)
{
    // The flush is needed because a plain setValue leaves the file write for later; reopening then
    // makes the read come from the file instead of from memory.
    DefaultsStore::shared().setValueAndFlush(key, value);
    DefaultsStore::shared().reopen();
    return DefaultsStore::shared().value(key);
}
} // namespace

TEST(DefaultsStore, EveryKindReadsBackAsTheKindItWasWritten)
{
    struct Case { const char* key; QVariant value; QMetaType::Type type; };
    const QVariantMap nested{{"n", 1}, {"s", "1"}, {"null", QVariant()}};
    // Several values are picked to expose a lossy format. 9007199254740993 is 2^53 + 1, which a
    // double would round to 9007199254740992. The bytes include a zero and are not valid UTF-8,
    // hence the explicit length of 3. The date carries 123 milliseconds, and the slashes in the
    // last key must not split it.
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
        // The type is checked separately because QVariant compares numbers across types: an
        // integer 1 equals a double 1.0, so equality alone would hide a changed kind.
        EXPECT_EQ(back.typeId(), int(c.type));
        EXPECT_EQ(back, c.value);
    }
    // Each case used its own key, so the list and the dictionary are still stored. Their elements
    // must keep their kinds too: the number 1 and the text "1" stay distinct.
    const QVariantList list = DefaultsStore::shared().value("list").toList();
    EXPECT_EQ(list.at(0).typeId(), QMetaType::Int);
    EXPECT_EQ(list.at(1).typeId(), QMetaType::QString);
    // A null inside a dictionary reads back as an invalid value.
    EXPECT_FALSE(DefaultsStore::shared().value("dictionary").toMap().value("null").isValid());
}

TEST(DefaultsStore, StoringNothingRemovesTheKey)
{
    DefaultsStore::shared().setValueAndFlush("k", "v");
    DefaultsStore::shared().setValueAndFlush("k", QVariant());
    // Reopening shows that the key has gone from the file as well, not just from memory.
    DefaultsStore::shared().reopen();
    EXPECT_FALSE(DefaultsStore::shared().contains("k"));
    EXPECT_FALSE(DefaultsStore::shared().value("k").isValid());
}

TEST(DefaultsStore, CoalescedWritesReachTheFileWithoutAFlush)
{
    DefaultsStore::shared().setValue("a", 1);
    DefaultsStore::shared().setValue("b", 2);
    const QString path = DefaultsStore::shared().filePath();
    // The file is opened afresh on every poll, and a file that does not exist yet simply counts as
    // not ready. Waiting for the later key is enough to show that the delayed write took place.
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
        // The block closes the file, so the cut-off text is on disk before the store reopens it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("{\"values\": {\"k\": ");  // cut off mid-write
    }
    DefaultsStore::shared().reopen();
    EXPECT_FALSE(DefaultsStore::shared().contains("k"));
    const QStringList aside = QFileInfo(path).dir().entryList({"defaults.json.damaged-*"});
    EXPECT_EQ(aside.size(), 1);
    // After setting the damaged file aside, the store has to be able to write and read a new one
    // at the same path.
    DefaultsStore::shared().setValueAndFlush("again", 1);
    DefaultsStore::shared().reopen();
    EXPECT_EQ(DefaultsStore::shared().value("again"), QVariant(1));
}

TEST(SecretStore, FallbackFileKeepsSecretsReadableOnlyByTheUser)
{
    auto& store = SecretStore::shared();
    // The checks on the file below have meaning only while secrets go to the fallback file.
    ASSERT_TRUE(store.usesFallback());
    EXPECT_FALSE(store.secret("tradeToken").has_value());
    store.setSecret("tradeToken", "s3cret");
    store.setSecret("tradeToken", "second");  // one item per service
    store.reopen();
    ASSERT_TRUE(store.secret("tradeToken").has_value());
    EXPECT_EQ(*store.secret("tradeToken"), QByteArray("second"));
    const QFileInfo info(store.fallbackPath());
    // Masking with the group and other bits must leave nothing; the owner's own bits are not
    // looked at.
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                    | QFileDevice::WriteOther), QFileDevice::Permissions());
    // A removal has to reach the file too, or the secret would return after the reopen.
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
// A Qt message handler is a plain function pointer and cannot capture, so the recorded lines go to
// a global list.
QStringList g_logged;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text) { g_logged << text; }
} // namespace

TEST(SecretStore, DamagedFallbackFileIsSetAsideAndLoggedWithoutItsContent)
{
    auto& store = SecretStore::shared();
    // This write creates the fallback file that is then overwritten with damaged text.
    store.setSecret("tradeToken", "kept-before");
    const QString path = store.fallbackPath();
    // A complete entry stands before the cut, so a log line that quoted the file would contain the
    // value or the key name searched for below.
    const QByteArray damaged = R"({"tradeToken": "dG9wLXNlY3JldA==", "kKey": )";   // cut off mid-write
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(damaged);
    }
    store.reopen();
    // The list is cleared after the reopen, so the damage has to be logged by the lookup that
    // follows.
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    const bool found = store.secret("tradeToken").has_value();
    // The previous handler goes back in before any expectation is checked, so a failure cannot
    // leave the recorder installed.
    qInstallMessageHandler(previous);
    EXPECT_FALSE(found);
    ASSERT_FALSE(g_logged.isEmpty()) << "the damage is logged";
    for (const QString& line : g_logged) {
        EXPECT_FALSE(line.contains("dG9wLXNlY3JldA")) << line.toStdString();
        EXPECT_FALSE(line.contains("kKey")) << line.toStdString();
    }
    const QStringList aside = QFileInfo(path).dir().entryList({"secrets.json.damaged-*"});
    // Comparing the list with its own first entry holds only when there is exactly one file, and a
    // failure prints the names found.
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

namespace {
// A secret service of the test's own: it keeps items in memory, answers from the event loop as the
// desktop's does over D-Bus, and refuses to store items while told to (it still removes them).
class FakeSecretService final : public SecretBackend {
public:
    // Shared by the test, the fake and its pending timers. A second fake built over the same State
    // sees the same items, which is how a restart is played out.
    struct State {
        QHash<QString, QByteArray> items;
        bool refuse = false;
        int writes = 0;
    };
    explicit FakeSecretService(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::optional<QByteArray> read(const QString& service) override
    {
        // The explicit check keeps a missing item apart from one stored with empty data.
        if (!m_state->items.contains(service)) return std::nullopt;
        return m_state->items.value(service);
    }
    // An absent data value asks for removal; done reports the outcome later, never from within
    // this call.
    void write(const QString& service, const std::optional<QByteArray>& data, std::function<void(bool)> done) override
    {
        ++m_state->writes;
        // The timer captures the shared state rather than the fake itself, so a pending write can
        // still finish after the backend has been replaced.
        QTimer::singleShot(0, [state = m_state, service, data, done = std::move(done)] {
            // A refusal leaves the earlier item where it was. If that item is to disappear, the
            // store must ask for its removal in a write without data, which is still carried out.
            if (data && state->refuse) return done(false);
            if (data) state->items.insert(service, *data);
            else state->items.remove(service);
            done(true);
        });
    }

private:
    std::shared_ptr<State> m_state;
};

// The store over a fake secret service, put back to the usual backend afterwards.
class SecretService : public ::testing::Test {
protected:
    void SetUp() override { SecretStore::shared().useBackend(std::make_unique<FakeSecretService>(service)); }
    void TearDown() override { SecretStore::shared().reopen(); }
    // Waits until no write is outstanding, and returns false if that does not happen in time, so
    // callers assert on it before reading the service's items.
    static bool settled() { return TestSupport::waitUntil([] { return !SecretStore::shared().writing(); }); }
    // GoogleTest builds a new fixture object for each test, so every test starts with an empty
    // service that accepts writes.
    std::shared_ptr<FakeSecretService::State> service = std::make_shared<FakeSecretService::State>();
};
} // namespace

TEST_F(SecretService, AWriteTheServiceRefusesReadsBackAsAbsent)
{
    auto& store = SecretStore::shared();
    // Placed directly in the service, so there is an older item for the refused write to replace.
    service->items.insert("tradeToken", "older");
    ASSERT_EQ(store.secret("tradeToken"), QByteArray("older"));
    service->refuse = true;
    // One write replaces an item and the other creates one. Keeping "older" after the refusal
    // would let a later start pick up a token that had already been superseded.
    store.setSecret("tradeToken", "newer");
    store.setSecret("kKey", "first");
    ASSERT_TRUE(settled());
    EXPECT_FALSE(store.secret("tradeToken").has_value()) << "a refused write leaves no item";
    EXPECT_FALSE(store.secret("kKey").has_value());
    EXPECT_FALSE(service->items.contains("tradeToken")) << "the item the refused write would have replaced is gone too";
    // A fresh start reads the same.
    store.useBackend(std::make_unique<FakeSecretService>(service));
    EXPECT_FALSE(store.secret("tradeToken").has_value());
}

TEST_F(SecretService, TheLastOfSeveralWritesDecides)
{
    auto& store = SecretStore::shared();
    store.setSecret("tradeToken", "one");
    store.setSecret("tradeToken", "two");
    // The removal of a key that was never stored is queued along with the other writes and must
    // settle as well.
    store.removeSecret("kKey");
    EXPECT_EQ(store.secret("tradeToken"), QByteArray("two")) << "a read during the writes answers what was last set";
    ASSERT_TRUE(settled());
    EXPECT_EQ(service->items.value("tradeToken"), QByteArray("two"));
    EXPECT_EQ(store.secret("tradeToken"), QByteArray("two"));
}

// Every write of a secret returns at once: no timer, quote or reply runs in the middle of it.
struct WriteCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    void (*write)();
    const char* service;
};
// GoogleTest finds this by overload and prints the case's name instead of its raw bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
class SecretWrite : public SecretService, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(SecretWrite, RunsNoTimerAndStoresOnceAnswered)
{
    bool fired = false;
    // Queued before the write, so it would fire if the write ran an event loop while waiting for
    // the service's answer.
    QTimer::singleShot(0, [&fired] { fired = true; });
    GetParam().write();
    EXPECT_FALSE(fired) << "a timer ran inside the write";
    // The secret is already readable here, although the service has not been given a chance to
    // answer.
    EXPECT_TRUE(SecretStore::shared().secret(QString::fromLatin1(GetParam().service)).has_value());
    ASSERT_TRUE(settled());
    // The timer firing now proves that it was pending all along, which gives the earlier check its
    // meaning.
    EXPECT_TRUE(fired);
    EXPECT_TRUE(service->items.contains(QString::fromLatin1(GetParam().service)));
}

// Each case name becomes part of a test name, so it has to be made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    SecretService, SecretWrite,
    ::testing::Values(WriteCase{"KeyChainSave", [] { GSKeyChain::save(QStringLiteral("kept"), QVariant(7)); }, "kept"},
                      WriteCase{"TradeToken", [] { LTUser::setTradeToken(QStringLiteral("tok")); }, "tradeToken"},
                      WriteCase{"SocketToken", [] { LTSocketConfig::setToken(QStringLiteral("sock")); }, "kSocketTokenKey"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppPaths, TheConfigFolderAndItsStoresAreTheUsersOnly)
{
    const QFileDevice::Permissions othersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                             | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Several levels below the test root, so the stores have to create the folder themselves and
    // its permissions are their doing.
    const QString fresh = TestSupport::testRoot() + "/fresh-home/config/qorvex-vantro";
    qputenv("QV_CONFIG_DIR", fresh.toUtf8());
    // Both stores are reopened so that they follow the changed variable; the same pair of calls at
    // the end brings them back to the usual test folder.
    DefaultsStore::shared().reopen();
    SecretStore::shared().reopen();
    EXPECT_EQ(AppPaths::configDir(), fresh);
    EXPECT_EQ(QFileInfo(fresh).permissions() & othersMay, QFileDevice::Permissions());
    DefaultsStore::shared().setValueAndFlush("k", "v");
    SecretStore::shared().setSecret("tradeToken", "t");
    for (const QString& file : {DefaultsStore::shared().filePath(), SecretStore::shared().fallbackPath()}) {
        // Existence comes first because QFileInfo reports no permissions for a missing file, which
        // would pass the check below.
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
    // Taken before the override, which leaves this member out, to show later that it kept its
    // built-in value.
    const QString builtInIv = deploy.string("bodyIv");
    ASSERT_FALSE(builtInIv.isEmpty());
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(R"({"apiBaseUrl": "https://127.0.0.1:4443/", "quoteTcpPort": 7001, "trustedWebHosts": ["127.0.0.1"]})");
    // Closing writes the buffered text out before the reload reads it. The file itself stays until
    // the QTemporaryFile object is destroyed.
    file.close();
    qputenv("QV_DEPLOY", file.fileName().toUtf8());
    deploy.reload();
    EXPECT_EQ(deploy.string("apiBaseUrl"), "https://127.0.0.1:4443/");
    EXPECT_EQ(deploy.integer("quoteTcpPort"), 7001);
    EXPECT_EQ(deploy.trustedWebHosts(), QStringList{"127.0.0.1"});
    EXPECT_EQ(deploy.string("bodyIv"), builtInIv);
    EXPECT_TRUE(deploy.loadError().isEmpty());
    // Unsetting the variable has no effect on values already loaded; the reload brings the
    // built-in ones back for the tests that follow.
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
    // A reload without the override clears the earlier error, so it does not stick for the rest of
    // the process.
    EXPECT_TRUE(DeploySettings::shared().loadError().isEmpty());
}
