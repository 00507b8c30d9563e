#pragma once
#include <QList>
#include <QObject>

class QSslConfiguration;
class QTcpServer;
class QTcpSocket;

// Accepts TCP connections on 127.0.0.1, with TLS when a configuration is given (a connection
// is handed over once its handshake is done), and keeps them until they close.
class SocketListener final : public QObject {
    Q_OBJECT
public:
    explicit SocketListener(QObject* parent = nullptr);
    ~SocketListener() override;

    bool start(quint16 port, const QSslConfiguration* tls);
    void stop();
    quint16 port() const { return m_port; }
    bool isTls() const { return m_tls; }

    const QList<QTcpSocket*>& connections() const { return m_connections; }
    int connectionCount() const { return int(m_connections.size()); }
    int acceptedCount() const { return m_accepted; }
    // Drops every open connection (the listener keeps listening).
    void disconnectAll();

signals:
    void connected(QTcpSocket* socket);
    void disconnected(QTcpSocket* socket);

private:
    void takePending();

    QTcpServer* m_server = nullptr;
    QList<QTcpSocket*> m_connections;
    quint16 m_port = 0;
    bool m_tls = false;
    int m_accepted = 0;
};
