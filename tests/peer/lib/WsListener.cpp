#include "WsListener.h"

#include <QSslConfiguration>
#include <QWebSocket>
#include <QWebSocketServer>

WsListener::WsListener(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}

WsListener::~WsListener() { stop(); }

bool WsListener::start(quint16 port, const QSslConfiguration* tls)
{
    stop();
    m_tls = tls != nullptr;
    m_server = new QWebSocketServer(m_name, m_tls ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode, this);
    if (tls) m_server->setSslConfiguration(*tls);
    connect(m_server, &QWebSocketServer::newConnection, this, &WsListener::takePending);
    if (!m_server->listen(QHostAddress::LocalHost, port)) return false;
    m_port = m_server->serverPort();
    return true;
}

void WsListener::stop()
{
    disconnectAll();
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
    m_port = 0;
}

void WsListener::disconnectAll()
{
    const auto sockets = m_connections;
    for (QWebSocket* s : sockets) s->abort();
}

void WsListener::takePending()
{
    while (m_server && m_server->hasPendingConnections()) {
        QWebSocket* socket = m_server->nextPendingConnection();
        socket->setParent(this);
        m_connections << socket;
        m_openedUrls << socket->requestUrl();
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            m_connections.removeOne(socket);
            emit disconnected(socket);
            socket->deleteLater();
        });
        emit connected(socket);
    }
}
