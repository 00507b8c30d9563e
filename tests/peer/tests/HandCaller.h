#pragma once
#include "PeerHttp.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class Peer;

// A client of one running broker by hand: enciphered API calls as a user, as the client sends them,
// and the pages of its web site with the user's identity.
class HandCaller {
public:
    explicit HandCaller(const Peer& peer);

    // The reply envelope ({"success", "errorCode", "errorInfo", "data"}) of a call as `uuid` with
    // `token` (nobody when empty) in `language`.
    QJsonObject call(const QString& path, QJsonObject params = {}, const QString& uuid = {}, const QString& token = {},
                     const QString& language = QStringLiteral("en-US"));
    // Its "data".
    QJsonValue data(const QString& path, const QJsonObject& params, const QString& uuid, const QString& token)
    {
        return call(path, params, uuid, token).value(u"data");
    }
    // A JSON page of the broker's site as the user's page asks for it.
    QJsonObject sitePage(const QString& file, const QString& uuid, const QString& token);

    // A login's user record: the demo account's, or one registered now with an e-mail address.
    QJsonObject logInDemo();
    QJsonObject registerAccount(const QString& email, const QString& password);

private:
    QString m_api;
    QString m_site;
    PeerHttp m_http;
    QByteArray m_key, m_iv;
};
