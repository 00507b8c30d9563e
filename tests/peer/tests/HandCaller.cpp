/*
 * Posts a call's parameters as a signed, enciphered envelope and deciphers the reply, with one key
 * and IV from clientDefaults() for both directions. Logging in and registering go through call()
 * and return the user record, whose uuid and tradeToken later calls pass back in. Site pages are
 * plain GETs that carry the identity in the query.
 */
#include "HandCaller.h"

#include "HandEnvelope.h"

#include "Peer.h"
#include "PeerAccount.h"

#include <QJsonDocument>
#include <QUrlQuery>

HandCaller::HandCaller(const Peer& peer)
    : m_api(peer.apiBaseUrl()), m_site(peer.staticSiteUrl()), m_http(QList<QSslCertificate>{peer.caCertificate()}),
      m_key(clientDefaults().value(u"bodyKey").toString().toUtf8()), m_iv(clientDefaults().value(u"bodyIv").toString().toUtf8())
{
}

QJsonObject HandCaller::call(const QString& path, QJsonObject params, const QString& uuid, const QString& token, const QString& language)
{
    // Inserted after the caller's own parameters, so these values replace any of the same name.
    for (auto [k, v] : std::initializer_list<std::pair<const char*, QJsonValue>>{
             {"device", 4}, {"sourceId", 10}, {"market", "pc_website"}, {"v", "1.0.0"}, {"deviceId", "dev-hand"}, {"timeZoneOffset", 0}})
        params.insert(QLatin1String(k), v);
    params.insert(QStringLiteral("language"), language);
    // An empty uuid or token adds no field, which is how login and registration go out.
    if (!uuid.isEmpty()) params.insert(QStringLiteral("uuid"), uuid);
    if (!token.isEmpty()) params.insert(QStringLiteral("tradeToken"), token);
    const PeerHttp::Result r = m_http.post(m_api + path, QJsonDocument(HandEnvelope::build(params, m_key, m_iv)).toJson(QJsonDocument::Compact));
    const QJsonValue data = r.json().value(u"data");
    // A reply without enciphered text gives an empty object, so a test reading "success" from it
    // gets false.
    if (!data.isString()) return {};
    return QJsonDocument::fromJson(HandEnvelope::decipher(data.toString().toLatin1(), m_key, m_iv)).object();
}

QJsonObject HandCaller::sitePage(const QString& file, const QString& uuid, const QString& token)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("language"), QStringLiteral("en-US"));
    q.addQueryItem(QStringLiteral("uuid"), uuid);
    q.addQueryItem(QStringLiteral("tradeToken"), token);
    return QJsonDocument::fromJson(m_http.get(m_site + file + u'?' + q.toString(QUrl::FullyEncoded)).body).object();
}

QJsonObject HandCaller::logInDemo()
{
    // This "data" lies inside the deciphered envelope; call() has already unwrapped the outer one.
    return call(QStringLiteral("api/user/login"), {{"username", PeerAccount::kDemoUser}, {"password", PeerAccount::kDemoPassword}})
        .value(u"data").toObject();
}

QJsonObject HandCaller::registerAccount(const QString& email, const QString& password)
{
    return call(QStringLiteral("api/user/register"), {{"username", email}, {"password", password}}).value(u"data").toObject();
}
