#pragma once
#include <QObject>

class QSslConfiguration;
class QWebSocket;
class WsListener;

// The account push channel (a WebSocket opened with "?uuid=...&device=4&v=...", a bind message,
// JSON messages with "msgType" and "category"). It accepts connections; the push protocol is
// served on top of `listener()`.
class PushChannel final : public QObject {
    Q_OBJECT
public:
    explicit PushChannel(QObject* parent = nullptr);

    bool start(quint16 port, const QSslConfiguration* tls);
    WsListener& listener() { return *m_listener; }
    const WsListener& listener() const { return *m_listener; }

private:
    void attach(QWebSocket* socket);

    WsListener* m_listener;
};
