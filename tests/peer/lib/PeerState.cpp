#include "PeerState.h"

#include "PeerAccount.h"
#include "PeerTrading.h"
#include "SocketSessions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr int kVersion = 1;
const QString kDigestPrefix = QStringLiteral("sha256$");

QString hexDigest(const QString& salt, const QString& password)
{
    return QString::fromLatin1(QCryptographicHash::hash((salt + password).toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

namespace PeerState {

QJsonObject capture(const SocketSessions& sessions, const PeerAccount& account)
{
    QStringList users = sessions.all().keys();
    std::sort(users.begin(), users.end());
    QJsonArray sessionList;
    for (const QString& uuid : users)
        sessionList.append(QJsonObject{{QStringLiteral("uuid"), uuid}, {QStringLiteral("token"), sessions.tokenOf(uuid)}});

    QStringList keys = account.registered.keys();
    std::sort(keys.begin(), keys.end());
    QJsonArray registered;
    for (const QString& key : keys) {
        const PeerAccount::Registered& r = account.registered.value(key);
        registered.append(QJsonObject{
            {QStringLiteral("telCode"), key.section(u' ', 0, 0)},
            {QStringLiteral("userName"), key.section(u' ', 1)},
            {QStringLiteral("uuid"), r.uuid},
            {QStringLiteral("password"), isPasswordDigest(r.password) ? r.password : passwordDigest(r.password)},
        });
    }
    return QJsonObject{
        {QStringLiteral("version"), kVersion},
        {QStringLiteral("sessions"), sessionList},
        {QStringLiteral("favorites"), QJsonArray::fromStringList(account.favorites)},
        {QStringLiteral("registered"), registered},
        {QStringLiteral("nextUserId"), double(account.nextUserId)},
    };
}

void restore(const QJsonObject& state, SocketSessions& sessions, PeerAccount& account, PeerTrading& trading)
{
    for (const QJsonValue& v : state.value(u"sessions").toArray()) {
        const QString uuid = v.toObject().value(u"uuid").toString();
        const QString token = v.toObject().value(u"token").toString();
        if (uuid.isEmpty() || token.isEmpty()) continue;
        sessions.add(uuid, token);
        trading.addUser(uuid, token);
        if (uuid == PeerAccount::kDemoUuid) account.tokens.insert(token);
    }
    if (state.value(u"favorites").isArray()) {
        QStringList favorites;
        for (const QJsonValue& v : state.value(u"favorites").toArray())
            if (v.isString() && !v.toString().isEmpty()) favorites << v.toString();
        account.favorites = favorites;
    }
    for (const QJsonValue& v : state.value(u"registered").toArray()) {
        const QJsonObject r = v.toObject();
        const QString userName = r.value(u"userName").toString();
        const QString uuid = r.value(u"uuid").toString();
        const QString password = r.value(u"password").toString();
        if (userName.isEmpty() || uuid.isEmpty() || !isPasswordDigest(password)) continue;
        account.registered.insert(PeerAccount::accountKey(r.value(u"telCode").toString(), userName), {password, uuid});
    }
    // Never below an id already handed out, so a new registration cannot take a kept user's id.
    const qint64 next = qint64(state.value(u"nextUserId").toDouble());
    account.nextUserId = std::max(account.nextUserId, next);
    for (const PeerAccount::Registered& r : std::as_const(account.registered))
        account.nextUserId = std::max(account.nextUserId, r.uuid.toLongLong() + 1);
}

std::optional<QJsonObject> read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.exists()) return QJsonObject();
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
    if (!doc.isObject()) {
        if (error) *error = parse.error != QJsonParseError::NoError ? parse.errorString() : QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    if (doc.object().value(u"version").toInt() != kVersion) {
        if (error) *error = QStringLiteral("not a state of this broker (version %1)").arg(kVersion);
        return std::nullopt;
    }
    return doc.object();
}

bool write(const QString& path, const QJsonObject& state, QString* error)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error) *error = QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
        return false;
    }
    QSaveFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    // Before any byte is written: the temporary file becomes the state file.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (error) *error = QStringLiteral("cannot make it private: %1").arg(file.errorString());
        file.cancelWriting();
        return false;
    }
    file.write(QJsonDocument(state).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

QString passwordDigest(const QString& password)
{
    const QString salt = QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    return kDigestPrefix + salt + u'$' + hexDigest(salt, password);
}

bool isPasswordDigest(const QString& text) { return text.startsWith(kDigestPrefix) && text.count(u'$') == 2; }

bool digestMatches(const QString& digest, const QString& typed)
{
    if (!isPasswordDigest(digest)) return false;
    const QString salt = digest.section(u'$', 1, 1);
    return digest.section(u'$', 2, 2) == hexDigest(salt, typed);
}

} // namespace PeerState
