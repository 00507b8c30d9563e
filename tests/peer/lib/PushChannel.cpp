#include "PushChannel.h"

#include "SocketAuth.h"
#include "WsListener.h"

#include <QJsonDocument>
#include <QUrlQuery>
#include <QWebSocket>

PushChannel::PushChannel(const SocketSessions& sessions, const QStringList& signingKeys, QObject* parent)
    : QObject(parent), m_sessions(sessions), m_signingKeys(signingKeys),
      m_listener(new WsListener(QStringLiteral("qv-peer push"), this))
{
    connect(m_listener, &WsListener::connected, this, &PushChannel::attach);
    connect(m_listener, &WsListener::disconnected, this, [this](QWebSocket* s) { m_bound.remove(s); });
}

PushChannel::~PushChannel() { m_listener->stop(); }

bool PushChannel::start(quint16 port, const QSslConfiguration* tls)
{
    m_bound.clear();
    return m_session.start(*m_listener, port, tls);
}

void PushChannel::kill()
{
    m_listener->stop();
    m_bound.clear();
}

bool PushChannel::restart() { return m_session.restart(*m_listener); }

void PushChannel::attach(QWebSocket* socket)
{
    if (!m_session.admit(socket)) return;
    m_bound.insert(socket, false);
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& text) { serve(socket, text); });
}

void PushChannel::serve(QWebSocket* socket, const QString& text)
{
    if (!m_bound.contains(socket)) return;
    if (text.startsWith(u"-1")) {
        ++m_heartbeats;
        socket->sendTextMessage(QStringLiteral("-1"));
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject()) return;
    const QJsonObject message = doc.object();
    m_received << message;
    emit messageReceived(message);
    if (message.value(u"type").toString() != u"connect") return;
    const QJsonObject p = message.value(u"p").toObject();
    const QString openedBy = QUrlQuery(socket->requestUrl()).queryItemValue(QStringLiteral("uuid"));
    bool accepted = false;
    for (const QString& key : m_signingKeys)
        accepted = accepted || SocketAuth::connectAccepted(p, key, m_session.encrypted(), m_sessions);
    accepted = accepted && !openedBy.isEmpty() && p.value(u"uuid").toString() == openedBy;
    m_bound[socket] = accepted;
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
    message.insert(QStringLiteral("msgType"), msgType);
    message.insert(QStringLiteral("category"), category);
    return sendText(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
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
