#include "SocketListener.h"

#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpSocket>

SocketListener::SocketListener(QObject* parent) : QObject(parent) {}

SocketListener::~SocketListener() { stop(); }

bool SocketListener::start(quint16 port, const QSslConfiguration* tls)
{
    stop();
    if (tls) {
        auto* server = new QSslServer(this);
        server->setSslConfiguration(*tls);
        m_server = server;
    } else {
        m_server = new QTcpServer(this);
    }
    m_tls = tls != nullptr;
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &SocketListener::takePending);
    if (!m_server->listen(QHostAddress::LocalHost, port)) return false;
    m_port = m_server->serverPort();
    return true;
}

void SocketListener::stop()
{
    disconnectAll();
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
    m_port = 0;
}

void SocketListener::disconnectAll()
{
    const auto sockets = m_connections;
    for (QTcpSocket* s : sockets) s->abort();
}

void SocketListener::takePending()
{
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        socket->setParent(this);
        m_connections << socket;
        ++m_accepted;
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_connections.removeOne(socket);
            emit disconnected(socket);
            socket->deleteLater();
        });
        emit connected(socket);
    }
}
