#pragma once
#include "WsFeed.h"

#include <QHash>
#include <QStringList>

class PeerQuoteBook;
class QWebSocket;
class SocketSessions;

// The quote feed over WebSocket: "rtc" text frames in (signature checked, and the trade token on
// wss://), one quote line per binary frame out, "-1" answered with "-1". Tests can cut, kill and
// restart it, refuse or stall connections.
class QuoteWsFeed final : public WsFeed {
    Q_OBJECT
public:
    QuoteWsFeed(PeerQuoteBook& book, const SocketSessions& sessions, QObject* parent = nullptr);
    ~QuoteWsFeed() override;

    // Nothing is answered or streamed; held messages are served on release.
    void setStalled(bool on);
    void setQuoteRate(int perSecond);
    int pushQuotes(int n);
    // A binary or text frame to every subscribed connection.
    void sendBinary(const QByteArray& bytes);
    void sendText(const QString& text);

    QStringList subscribedKeys() const { return m_lastKeys; }

private:
    struct Connection {
        QStringList held;
        bool subscribed = false;
        QStringList codes;
        qsizetype next = 0;
    };
    void attached(QWebSocket* socket) override;
    void detached(QWebSocket* socket) override;
    void forgetConnections() override;
    void afterKill() override;
    void serve(QWebSocket* socket, const QString& text) override;

    PeerQuoteBook& m_book;
    const SocketSessions& m_sessions;
    QHash<QWebSocket*, Connection> m_connections;
    QStringList m_lastKeys;
    bool m_stalled = false;
};
