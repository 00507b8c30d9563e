#pragma once
#include <QList>
#include <QObject>
#include <QUrl>

class QSslConfiguration;
class QWebSocket;
class QWebSocketServer;

// Accepts WebSocket connections on 127.0.0.1 (wss:// when a TLS configuration is given) and
// keeps them until they close, with the URL each one was opened with.
class WsListener final : public QObject {
    Q_OBJECT
public:
    explicit WsListener(const QString& name, QObject* parent = nullptr);
    ~WsListener() override;

    bool start(quint16 port, const QSslConfiguration* tls);
    void stop();
    quint16 port() const { return m_port; }
    bool isTls() const { return m_tls; }

    const QList<QWebSocket*>& connections() const { return m_connections; }
    int connectionCount() const { return int(m_connections.size()); }
    // The opening request URLs of every connection accepted so far, in order.
    const QList<QUrl>& openedUrls() const { return m_openedUrls; }
    void disconnectAll();

signals:
    void connected(QWebSocket* socket);
    void disconnected(QWebSocket* socket);

private:
    void takePending();

    QString m_name;
    QWebSocketServer* m_server = nullptr;
    QList<QWebSocket*> m_connections;
    QList<QUrl> m_openedUrls;
    quint16 m_port = 0;
    bool m_tls = false;
};
