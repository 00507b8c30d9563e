// Fuzzed entry points for the files the client reads: the deployment file and its stored files
// (defaults, secrets, the chart's line colours and indicator settings).
#include "FuzzTargets.h"

#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"
#include "net/DomainConfig.h"
#include "net/LTHttpSession.h"
#include "net/SocketManager.h"
#include "platform/AppPaths.h"
#include "platform/DefaultsStore.h"
#include "platform/DeploySettings.h"
#include "platform/SecretStore.h"
#include "settings/SettingWindow.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

using FuzzTargets::fail;

namespace {

QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Truncation keeps the tail of a longer earlier input out of the file. The file is closed when
    // the function returns, so a store reopened afterwards reads the complete bytes.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) fail();
}

// Stored values compared as the store keeps them; a non-number double equals itself.
bool sameStored(const QVariant& a, const QVariant& b)
{
    // QVariant's own == can treat an integer 1 and a double 1.0 as equal. Comparing the types
    // first makes a number that changed type on its way through the store count as a difference.
    if (a.typeId() != b.typeId()) return false;
    switch (a.typeId()) {
    case QMetaType::Double: {
        const double x = a.toDouble(), y = b.toDouble();
        return (std::isnan(x) && std::isnan(y)) || x == y;
    }
    // Lists and maps are walked entry by entry because their built-in comparison would call two
    // lists holding the same NaN different.
    case QMetaType::QVariantList: {
        const QVariantList l = a.toList(), m = b.toList();
        if (l.size() != m.size()) return false;
        for (qsizetype i = 0; i < l.size(); ++i)
            if (!sameStored(l.at(i), m.at(i))) return false;
        return true;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap l = a.toMap(), m = b.toMap();
        // Map keys come out sorted, so comparing the key lists ignores insertion order. Once they
        // match, every lookup in the second map finds an entry.
        if (l.keys() != m.keys()) return false;
        for (auto it = l.cbegin(); it != l.cend(); ++it)
            if (!sameStored(it.value(), m.value(it.key()))) return false;
        return true;
    }
    default: return a == b;
    }
}

QVariantMap snapshotOf(const DefaultsStore& store)
{
    // The values are copied out, so the snapshot stays as it was when the store is reopened or
    // written to.
    QVariantMap all;
    for (const QString& key : store.keys()) all.insert(key, store.value(key));
    return all;
}

const char* const kLineKeys[] = {"UDK_ENABLE_numMAN1", "UDK_ENABLE_numEMAN1", "UDK_ENABLE_numBollMid",
                                 "UDK_ENABLE_numSARN", "UDK_ENABLE_numMACDN1", "UDK_ENABLE_numKDJN1"};

// Everything the client reads from the defaults store at start and in the chart's settings.
void readSettings()
{
    // The cached id has to go first, otherwise userId() could answer from an earlier input instead
    // of the store just opened.
    LTUser::resetCachedUserId();
    LTUser::userId();
    LTUser::hasLogin();
    LTUser::feedbackUrl();
    LTUser::homeProductListSimple();
    LTUser::phoneNumMid4Star();
    DayNightThemeManager::sharedData().curThemeIsDay();
    SettingWindow::redUpValue();
    const LTStockParams params = LTStockManager::currentParams();
    // Clamping parameters a second time must change nothing, which shows that currentParams()
    // hands out only values within range, whatever the store holds.
    if (params != params.clamped()) fail();
    // Whatever text or bytes the store has for a line, the chart must still get a colour it can
    // draw with.
    for (QColor colour : {LTStockManager::StockColor_MA_N1(), LTStockManager::StockColor_BOLL_UP(),
                          LTStockManager::StockColor_MACD_DIF(), LTStockManager::StockColor_OSC1()})
        if (!colour.isValid()) fail();
    LTStockManager::stringMA();
    LTStockManager::stringBOLL();
    LTStockManager::stringSAR();
    LTStockManager::stringMACD();
    LTStockManager::BBI_MaxN();
    LTStockManager::enable_numMAN1();
    LTStockManager::enable_BBI();
    SocketManager::getHost();
    SocketManager::getHostUrl();
    SocketManager::getToken();
}

// The file is written before the store is reopened, so the fuzzed bytes are what it loads. The
// settings are read before the snapshot, so anything those reads change in the store is part of
// the reference.
void defaultsFile(const QString& folder, const QByteArray& bytes)
{
    writeFile(folder + QStringLiteral("/defaults.json"), bytes);
    DefaultsStore& store = DefaultsStore::shared();
    store.reopen();
    readSettings();
    // Written and read again, every value comes back as it was.
    const QVariantMap before = snapshotOf(store);
    // Latin-1 turns each byte into one character, so arbitrary bytes make a string that can be
    // compared exactly after the reopen.
    store.setValueAndFlush(QStringLiteral("fuzzWritten"), QString::fromLatin1(bytes.left(64)));
    store.reopen();
    QVariantMap after = snapshotOf(store);
    // take() both checks the added entry and removes it, leaving the rest to be compared with the
    // earlier snapshot.
    if (after.take(QStringLiteral("fuzzWritten")) != QString::fromLatin1(bytes.left(64))) fail();
    if (!sameStored(before, after)) fail();
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        bool ok = false;
        // Each value also goes through the codec alone, without the file. decode sets ok while the
        // left side is evaluated, so !ok has to stay on the right.
        if (!sameStored(DefaultsStore::decode(DefaultsStore::encode(it.value()), &ok), it.value()) || !ok) fail();
    }
}

void secretsFile(const QString& folder, const QByteArray& bytes)
{
    writeFile(folder + QStringLiteral("/secrets.json"), bytes);
    SecretStore& secrets = SecretStore::shared();
    secrets.reopen();
    // The checks below concern the secrets file, so they mean something only while the store works
    // from its fallback.
    if (!secrets.usesFallback()) fail();
    // The optional keeps a secret that is absent or unreadable apart from one that is present but
    // empty, and both states must survive the write.
    QHash<QString, std::optional<QByteArray>> read;
    for (const QString& service : {QStringLiteral("tradeToken"), QStringLiteral("kKey"), QStringLiteral("kPushKey")})
        read.insert(service, secrets.secret(service));
    // The file's own top-level names are asked for too, so entries beyond the three fixed services
    // are covered. Bytes that are not a JSON object add no names.
    for (const QString& key : QJsonDocument::fromJson(bytes).object().keys()) read.insert(key, secrets.secret(key));
    LTUser::tradeToken();
    // A write keeps every secret that could be read.
    secrets.setSecret(QStringLiteral("fuzzWritten"), bytes);
    secrets.reopen();
    if (secrets.secret(QStringLiteral("fuzzWritten")) != bytes) fail();
    // Reopening first means the answers come from what was saved. The entry just written is left
    // out, since the input may have held an older value under that name.
    for (auto it = read.cbegin(); it != read.cend(); ++it)
        if (it.key() != u"fuzzWritten" && secrets.secret(it.key()) != it.value()) fail();
}

// Works directly on the store's values instead of writing a file. The caller has removed both
// stored files, so the reopen starts without entries from an earlier input.
void storedColour(const QByteArray& bytes)
{
    DefaultsStore& store = DefaultsStore::shared();
    store.reopen();
    for (const char* key : kLineKeys) {
        const QString line = QLatin1String(key);
        store.setValue(LTStockManager::userStockKey(line), bytes);
        // Bytes that do not give a colour must yield nothing; an optional holding an invalid
        // colour is a failure.
        const auto colour = LTStockManager::get_StockColorWithKey(line);
        if (colour && !colour->isValid()) fail();
        // With a palette colour as the fallback, the result must be valid even when the stored
        // bytes are useless.
        const QColor shown = LTStockManager::colorWithKey(line, LTStockManager::paletteColor(0));
        if (!shown.isValid()) fail();
        if (colour) {
            // A colour that could be read must survive saving and reading back exactly.
            LTStockManager::save_StockColor(*colour, line);
            if (LTStockManager::get_StockColorWithKey(line) != colour) fail();
        }
        // The same bytes as a stored indicator setting.
        store.setValue(line, QString::fromUtf8(bytes));
        LTStockParams::periodFromText(QString::fromUtf8(bytes), 5);
    }
    // By now each of the six lines has the input stored as its setting, so the settings are read
    // with all of them affected together.
    readSettings();
}

} // namespace

namespace FuzzTargets {

// Points QV_DEPLOY at a file with the fuzzed bytes, reloads the shared settings and queries them
// and what depends on them, then puts the variable back. An early return in between would leave
// the fuzzed settings in force for later inputs.
int deployFile(const uint8_t* data, size_t size)
{
    initialise();
    const QByteArray bytes = bytesOf(data, size);
    static const QString path = AppPaths::configDir() + QStringLiteral("/fuzz-deploy.json");
    writeFile(path, bytes);
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing; the restore at the end depends on that difference.
    const QByteArray previous = qgetenv("QV_DEPLOY");
    qputenv("QV_DEPLOY", path.toUtf8());
    DeploySettings& settings = DeploySettings::shared();
    settings.reload();

    QStringList keys = QJsonDocument::fromJson(bytes).object().keys();
    // These names are queried even if the file lacks them, which covers the missing-key path.
    // Names from the file add whatever else the input defined.
    keys << QStringLiteral("apiBaseUrl") << QStringLiteral("quoteTcpPort") << QStringLiteral("quoteTcpTls")
         << QStringLiteral("trustedWebHosts") << QStringLiteral("bodyKey");
    // Every key is read as every type, so a number asked for as a list, or an object asked for as
    // a boolean, has to be handled too.
    for (const QString& key : keys) {
        const QString text = settings.string(key);
        settings.integer(key, 7);
        settings.boolean(key, true);
        settings.stringList(key);
        settings.value(key);
        settings.contains(key);
        LTHttpSession::webUrl(text);
        DomainConfig::isAcceptableApiHost(text);
    }
    settings.trustedWebHosts();
    // The services built on the settings.
    DomainConfig domains = DomainConfig::sharedData();
    domains.mobile_domain.clear();
    domains.market_domain.clear();
    domains.static_domain.clear();
    domains.mpush_domain.clear();
    for (const QString& url : {domains.mobile_domain_url(), domains.static_domain_url(), domains.market_domain_url(),
                               domains.mpush_domain_url()})
        if (!url.endsWith(u'/')) fail();
    SocketManager::getHost();
    SocketManager::getHostUrl();
    const int port = SocketManager::getPort();
    // Whatever quoteTcpPort holds, the port handed out must be usable: 0 or 70000 reaching this
    // point fails.
    if (port < 1 || port > 65535) fail();
    // Encryption may decline and return nothing, which is accepted. Once it returns a cipher text,
    // decrypting under the same settings must give the original text back.
    if (const auto cipher = NSString_LTABStr::AES128_CFB_Encrypt(QStringLiteral("fuzz")))
        if (NSString_LTABStr::AES128_CFB_Decrypt(*cipher) != QStringLiteral("fuzz")) fail();
    if (const auto cipher = NSString_LTABStr::AES128_CBC_Encrypt(QStringLiteral("fuzz")))
        if (NSString_LTABStr::AES128_CBC_Decrypt(*cipher) != QStringLiteral("fuzz")) fail();

    if (previous.isNull()) qunsetenv("QV_DEPLOY");
    else qputenv("QV_DEPLOY", previous);
    // Must follow the restore of the variable, since the reload picks up whichever file it names
    // at that moment.
    settings.reload();
    return 0;
}

// The first byte picks the store and the rest is its content: a first byte of 7 gives 7 % 3 = 1,
// the secrets file. Changing the modulus or the order of the cases gives kept inputs a different
// meaning.
int storedFiles(const uint8_t* data, size_t size)
{
    initialise();
    // Without a first byte there is nothing to choose by, and size - 1 would wrap around to a huge
    // length.
    if (size == 0) return 0;
    const QByteArray bytes = bytesOf(data + 1, size - 1);
    // A folder of its own, so the other targets keep their stores.
    const QByteArray home = qgetenv("QV_CONFIG_DIR");
    const QString folder = QString::fromUtf8(home) + QStringLiteral("/stored");
    QDir().mkpath(folder);
    // Files from the previous input are removed, so a result depends on this input alone and a
    // failure can be replayed from its single file.
    QFile::remove(folder + QStringLiteral("/defaults.json"));
    QFile::remove(folder + QStringLiteral("/secrets.json"));
    // The variable has to change before any store is reopened, because the cases below reopen the
    // stores expecting them in this folder.
    qputenv("QV_CONFIG_DIR", folder.toUtf8());
    switch (data[0] % 3) {
    case 0: defaultsFile(folder, bytes); break;
    case 1: secretsFile(folder, bytes); break;
    default: storedColour(bytes); break;
    }
    // The folder is restored first and the stores reopened after it; the other way round they
    // would load the fuzzed files again and pass them on to the next target.
    qputenv("QV_CONFIG_DIR", home);
    DefaultsStore::shared().reopen();
    SecretStore::shared().reopen();
    // The id may have been cached from the fuzzed store, so it is dropped once the usual one is
    // back.
    LTUser::resetCachedUserId();
    return 0;
}

} // namespace FuzzTargets
