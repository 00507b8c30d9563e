#pragma once
#include "FeedSession.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QSslConfiguration;
class QWebSocket;
class WsListener;

// What the peer's WebSocket channels share: their listener, listening again on the same port after
// a kill, refusing and counting connections, and the first reading of every text frame: "-1" is
// answered with "-1", a JSON object is kept and signalled. A subclass keeps its own state for each
// admitted connection and serves the frames.
class WsFeed : public QObject {
    Q_OBJECT
public:
    ~WsFeed() override;

    bool start(quint16 port, const QSslConfiguration* tls);
    WsListener& listener() { return *m_listener; }
    const WsListener& listener() const { return *m_listener; }

    void kill();
    bool restart();
    // Connections are accepted and closed at once.
    void setRefusing(bool on) { m_session.setRefusing(on); }

    const QList<QJsonObject>& received() const { return m_received; }
    int heartbeats() const { return m_heartbeats; }
    int acceptedCount() const { return m_session.acceptedCount(); }

signals:
    void messageReceived(const QJsonObject& message);

protected:
    WsFeed(const QString& serverName, QObject* parent);

    // A connection the session admitted; its text frames go to serve().
    virtual void attached(QWebSocket* socket) = 0;
    // A connection that closed.
    virtual void detached(QWebSocket* socket) = 0;
    // Every connection is gone: the channel starts or was killed.
    virtual void forgetConnections() = 0;
    // After a kill, for what a subclass forgets then but keeps over a start.
    virtual void afterKill() {}
    virtual void serve(QWebSocket* socket, const QString& text) = 0;

    // A heartbeat is answered and counted, a JSON object kept, signalled and returned; anything
    // else is dropped.
    std::optional<QJsonObject> readMessage(QWebSocket* socket, const QString& text);

    FeedSession m_session;

private:
    void attach(QWebSocket* socket);

    WsListener* m_listener;
    QList<QJsonObject> m_received;
    int m_heartbeats = 0;
};
