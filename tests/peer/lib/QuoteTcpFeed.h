#pragma once
#include "FeedSession.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>

class PeerQuoteBook;
class QSslConfiguration;
class QTcpSocket;
class SocketListener;
class SocketSessions;

// The quote feed over TCP. Frames both ways end in "$_"; the client's heartbeat "-1" has no
// terminator. A "connect" whose signature (and, over TLS, trade token) checks out is answered
// {"success": true, "type": "connect"}, any other with errorCode "00003"; an "rtc" of an
// authenticated connection replaces its key set, and subscribed products are streamed as quote
// lines at the configured rate. Tests can cut, kill and restart it, refuse or stall connections.
class QuoteTcpFeed final : public QObject {
    Q_OBJECT
public:
    QuoteTcpFeed(PeerQuoteBook& book, const SocketSessions& sessions, const QString& quoteToken, QObject* parent = nullptr);
    ~QuoteTcpFeed() override;

    bool start(quint16 port, const QSslConfiguration* tls);
    SocketListener& listener() { return *m_listener; }
    const SocketListener& listener() const { return *m_listener; }

    // Stops listening and drops every connection; restart() listens on the same port again.
    void kill();
    bool restart();
    bool isListening() const;
    // Connections are accepted and closed at once.
    void setRefusing(bool on) { m_session.setRefusing(on); }
    // Nothing is read, answered or streamed; what arrived meanwhile is served on release.
    void setStalled(bool on);
    // Every "connect" is answered with "00003".
    void setAuthRefused(bool on) { m_authRefused = on; }
    // The next n "connect"s are answered with "00003", whatever they carry; later ones are checked as usual.
    void setAuthRefusals(int n) { m_refusalsLeft = n; }
    // Quotes per second to each subscribed connection; 0 stops streaming.
    void setQuoteRate(int perSecond);
    // Sends n quote lines to each subscribed connection at once, in one write; returns how many went.
    int pushQuotes(int n);
    // Writes bytes as they are to every authenticated connection.
    void sendRaw(const QByteArray& bytes);

    // Every JSON message received, in order.
    const QList<QJsonObject>& received() const { return m_received; }
    QList<QJsonObject> receivedOfType(const QString& type) const;
    int heartbeats() const { return m_heartbeats; }
    int authenticatedCount() const;
    // The keys of the most recent subscription of any connection.
    QStringList subscribedKeys() const { return m_lastKeys; }

signals:
    void messageReceived(const QJsonObject& message);

private:
    struct Connection {
        QByteArray input;
        bool authenticated = false;
        QStringList codes;   // products, in subscription order
        qsizetype next = 0;
    };
    void attach(QTcpSocket* socket);
    void serve(QTcpSocket* socket);
    void handle(QTcpSocket* socket, Connection& c, const QJsonObject& message);
    QByteArray linesFor(Connection& c, int n);

    PeerQuoteBook& m_book;
    const SocketSessions& m_sessions;
    QString m_quoteToken;
    SocketListener* m_listener;
    QHash<QTcpSocket*, Connection> m_connections;
    QList<QJsonObject> m_received;
    QStringList m_lastKeys;
    FeedSession m_session;
    bool m_stalled = false;
    bool m_authRefused = false;
    int m_refusalsLeft = 0;
    int m_heartbeats = 0;
};
