/*
 * Binds WebSocket connections to users by a signed "connect" message and sends frames to the bound
 * ones. A socket attaches as unbound; serve() decides whether it becomes bound and notes its user.
 * sendPushTo() picks its receivers by that user, while sendPush(), sendText() and sendBinary() go
 * by the bound flag alone. The sent types and languages are kept per user id, so they outlast the
 * connections.
 */
#include "PushChannel.h"

#include "SocketAuth.h"
#include "SocketSessions.h"

#include <QJsonDocument>
#include <QUrlQuery>
#include <QWebSocket>

PushChannel::PushChannel(const SocketSessions& sessions, const QStringList& signingKeys, QObject* parent)
    : WsFeed(QStringLiteral("qv-peer push"), parent), m_sessions(sessions), m_signingKeys(signingKeys)
{
}

PushChannel::~PushChannel() = default;

void PushChannel::attached(QWebSocket* socket) { m_bound.insert(socket, false); }

void PushChannel::detached(QWebSocket* socket)
{
    m_bound.remove(socket);
    m_users.remove(socket);
}

void PushChannel::forgetConnections()
{
    m_bound.clear();
    m_users.clear();
}

void PushChannel::serve(QWebSocket* socket, const QString& text)
{
    if (!m_bound.contains(socket)) return;
    const std::optional<QJsonObject> message = readMessage(socket, text);
    if (!message || message->value(u"type").toString() != u"connect") return;
    const QJsonObject p = message->value(u"p").toObject();
    const QString openedBy = QUrlQuery(socket->requestUrl()).queryItemValue(QStringLiteral("uuid"));
    // An opening URL without a uuid never binds: two missing ids would otherwise compare equal.
    const bool sameUser = !openedBy.isEmpty() && p.value(u"uuid").toString() == openedBy;
    bool accepted = false;
    bool signedRight = false;   // the signature alone, whatever the token
    // One matching key is enough, and with no keys both flags stay false, so the bind is refused.
    for (const QString& key : m_signingKeys) {
        accepted = accepted || SocketAuth::connectAccepted(p, key, m_session.encrypted(), m_sessions);
        signedRight = signedRight || SocketAuth::connectAccepted(p, key, false, m_sessions);
    }
    accepted = accepted && sameUser;
    // Tested ahead of the ordinary answer, so it also ends a bind over a plain connection, where
    // the token has no part in accepted.
    if (m_endsLostSessions && signedRight && sameUser && !m_sessions.accepts(openedBy, p.value(u"token").toString())) {
        // The maps are updated before close(): operator[] would add the socket again if detached()
        // had already removed it.
        m_bound[socket] = false;
        m_users.remove(socket);
        m_sentTo[openedBy].append(kSessionEnded);
        socket->sendTextMessage(QStringLiteral(R"({"msgType":%1,"category":0})").arg(kSessionEnded));
        socket->close();
        return;
    }
    // A repeated "connect" replaces the earlier result, so a refused one unbinds a connection that
    // was bound.
    m_bound[socket] = accepted;
    if (accepted) {
        m_users.insert(socket, openedBy);
        m_languages.insert(openedBy, p.value(u"language").toString());
    }
    else m_users.remove(socket);
    socket->sendTextMessage(accepted ? QStringLiteral(R"({"type":"connect","success":true})")
                                     : QStringLiteral(R"({"success":false,"errorCode":"00003"})"));
}

int PushChannel::boundCount() const
{
    int n = 0;
    for (bool b : m_bound) n += b ? 1 : 0;
    return n;
}

int PushChannel::sendPush(int msgType, int category, const QJsonObject& extra)
{
    QJsonObject message = extra;
    // Inserted after the copy of extra, so the arguments win over keys of the same name in it.
    message.insert(QStringLiteral("msgType"), msgType);
    message.insert(QStringLiteral("category"), category);
    return sendText(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

int PushChannel::sendPushTo(const QString& uuid, int msgType, int category, const QJsonObject& extra)
{
    // Noted before any connection is looked for: pushesTo() also lists a type that reached nobody
    // and returned 0.
    m_sentTo[uuid].append(msgType);
    QJsonObject message = extra;
    message.insert(QStringLiteral("msgType"), msgType);
    message.insert(QStringLiteral("category"), category);
    const QString text = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    int n = 0;
    // A user with two bound connections gets the message on both, and the result is 2.
    for (auto it = m_users.cbegin(); it != m_users.cend(); ++it)
        if (it.value() == uuid && m_bound.value(it.key())) {
            it.key()->sendTextMessage(text);
            ++n;
        }
    return n;
}

int PushChannel::sendText(const QString& text)
{
    int n = 0;
    for (auto it = m_bound.begin(); it != m_bound.end(); ++it)
        if (it.value()) {
            it.key()->sendTextMessage(text);
            ++n;
        }
    return n;
}

int PushChannel::sendBinary(const QByteArray& bytes)
{
    int n = 0;
    for (auto it = m_bound.begin(); it != m_bound.end(); ++it)
        if (it.value()) {
            it.key()->sendBinaryMessage(bytes);
            ++n;
        }
    return n;
}
