#pragma once
#include <QObject>

class QSslConfiguration;
class QWebSocket;
class WsListener;

// The quote feed over WebSocket ("rtc" text frames in, one quote line per binary frame out).
// It accepts connections; the quote protocol is served on top of `listener()`.
class QuoteWsFeed final : public QObject {
    Q_OBJECT
public:
    explicit QuoteWsFeed(QObject* parent = nullptr);

    bool start(quint16 port, const QSslConfiguration* tls);
    WsListener& listener() { return *m_listener; }
    const WsListener& listener() const { return *m_listener; }

private:
    void attach(QWebSocket* socket);

    WsListener* m_listener;
};
