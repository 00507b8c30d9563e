#pragma once
#include "FeedSession.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>

class PeerQuoteBook;
class QSslConfiguration;
class QWebSocket;
class SocketSessions;
class WsListener;

// The quote feed over WebSocket: "rtc" text frames in (signature checked, and the trade token on
// wss://), one quote line per binary frame out, "-1" answered with "-1". Tests can cut, kill and
// restart it, refuse or stall connections.
class QuoteWsFeed final : public QObject {
    Q_OBJECT
public:
    QuoteWsFeed(PeerQuoteBook& book, const SocketSessions& sessions, QObject* parent = nullptr);
    ~QuoteWsFeed() override;

    bool start(quint16 port, const QSslConfiguration* tls);
    WsListener& listener() { return *m_listener; }
    const WsListener& listener() const { return *m_listener; }

    void kill();
    bool restart();
    // Connections are accepted and closed at once.
    void setRefusing(bool on) { m_session.setRefusing(on); }
    // Nothing is answered or streamed; held messages are served on release.
    void setStalled(bool on);
    void setQuoteRate(int perSecond);
    int pushQuotes(int n);
    // A binary or text frame to every subscribed connection.
    void sendBinary(const QByteArray& bytes);
    void sendText(const QString& text);

    const QList<QJsonObject>& received() const { return m_received; }
    int heartbeats() const { return m_heartbeats; }
    int acceptedCount() const { return m_session.acceptedCount(); }
    QStringList subscribedKeys() const { return m_lastKeys; }

signals:
    void messageReceived(const QJsonObject& message);

private:
    struct Connection {
        QStringList held;
        bool subscribed = false;
        QStringList codes;
        qsizetype next = 0;
    };
    void attach(QWebSocket* socket);
    void serve(QWebSocket* socket, const QString& text);

    PeerQuoteBook& m_book;
    const SocketSessions& m_sessions;
    WsListener* m_listener;
    QHash<QWebSocket*, Connection> m_connections;
    QList<QJsonObject> m_received;
    QStringList m_lastKeys;
    FeedSession m_session;
    bool m_stalled = false;
    int m_heartbeats = 0;
};
