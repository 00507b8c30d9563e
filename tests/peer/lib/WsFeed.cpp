/*
 * Connects a listener, a session and a subclass into one channel. Each new socket goes through
 * attach(), where the session may turn it away, and from then on its text frames reach the
 * subclass's serve(). readMessage() is the shared first step for serve(): it deals with heartbeats
 * and records JSON objects.
 */
#include "WsFeed.h"

#include "WsListener.h"

#include <QJsonDocument>
#include <QWebSocket>

WsFeed::WsFeed(const QString& serverName, QObject* parent) : QObject(parent), m_listener(new WsListener(serverName, this))
{
    connect(m_listener, &WsListener::connected, this, &WsFeed::attach);
    connect(m_listener, &WsListener::disconnected, this, [this](QWebSocket* s) { detached(s); });
}

// The subclass is gone by now: its connections are closed without telling it.
WsFeed::~WsFeed()
{
    // Comes first because detached() is pure virtual by now and must not be reached from stop().
    disconnect(m_listener, nullptr, this, nullptr);
    m_listener->stop();
}

bool WsFeed::start(quint16 port, const QSslConfiguration* tls)
{
    forgetConnections();
    return m_session.start(*m_listener, port, tls);
}

void WsFeed::kill()
{
    m_listener->stop();
    m_session.holdPort();
    forgetConnections();
    afterKill();
}

bool WsFeed::restart() { return m_session.restart(*m_listener); }

void WsFeed::attach(QWebSocket* socket)
{
    if (!m_session.admit(socket)) return;
    // Runs before the frames are connected, so the subclass's state exists when serve() gets the
    // first one.
    attached(socket);
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& text) { serve(socket, text); });
}

std::optional<QJsonObject> WsFeed::readMessage(QWebSocket* socket, const QString& text)
{
    if (text.startsWith(u"-1")) {
        ++m_heartbeats;
        socket->sendTextMessage(QStringLiteral("-1"));
        return std::nullopt;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject()) return std::nullopt;
    const QJsonObject message = doc.object();
    // Kept before the signal, so a slot reading received() finds it.
    m_received << message;
    emit messageReceived(message);
    return message;
}
