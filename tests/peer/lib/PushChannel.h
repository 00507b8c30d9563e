#pragma once
#include "FeedSession.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>

class QSslConfiguration;
class QWebSocket;
class SocketSessions;
class WsListener;

// The account push channel: a WebSocket opened with "?uuid=...&device=4&v=...", bound by a signed
// "connect" message (the key handed out at start-up or the fallback key; over wss:// the session's
// trade token; the same user as the opening URL), answered {"type": "connect"}; "-1" is answered
// with "-1". Tests send any message type to the bound connections.
class PushChannel final : public QObject {
    Q_OBJECT
public:
    PushChannel(const SocketSessions& sessions, const QStringList& signingKeys, QObject* parent = nullptr);
    ~PushChannel() override;

    bool start(quint16 port, const QSslConfiguration* tls);
    WsListener& listener() { return *m_listener; }
    const WsListener& listener() const { return *m_listener; }

    void kill();
    bool restart();
    void setRefusing(bool on) { m_session.setRefusing(on); }

    // {"msgType", "category", ...extra} as a text frame to every bound connection; how many got it.
    int sendPush(int msgType, int category = 0, const QJsonObject& extra = {});
    // Any text or binary frame to every bound connection.
    int sendText(const QString& text);
    int sendBinary(const QByteArray& bytes);

    const QList<QJsonObject>& received() const { return m_received; }
    int heartbeats() const { return m_heartbeats; }
    int boundCount() const;
    int acceptedCount() const { return m_session.acceptedCount(); }

signals:
    void messageReceived(const QJsonObject& message);

private:
    void attach(QWebSocket* socket);
    void serve(QWebSocket* socket, const QString& text);

    const SocketSessions& m_sessions;
    QStringList m_signingKeys;
    WsListener* m_listener;
    QHash<QWebSocket*, bool> m_bound;
    QList<QJsonObject> m_received;
    FeedSession m_session;
    int m_heartbeats = 0;
};
