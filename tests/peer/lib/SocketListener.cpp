#include "SocketListener.h"

#include "ListenerSockets.h"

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
    return ListenerSockets::listen(m_server, port, m_port);
}

void SocketListener::stop() { ListenerSockets::stop(m_server, m_connections, m_port); }

void SocketListener::disconnectAll() { ListenerSockets::abortAll(m_connections); }

void SocketListener::takePending()
{
    ListenerSockets::takePending(this, m_server, m_connections, [this](QTcpSocket*) { ++m_accepted; });
}
