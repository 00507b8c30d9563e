/*
 * Owns one QWebSocketServer at a time and leaves listening, accepting and closing to the
 * ListenerSockets helpers, which work on the server, connections and port held here.
 */
#include "WsListener.h"

#include "ListenerSockets.h"

#include <QSslConfiguration>
#include <QWebSocket>
#include <QWebSocketServer>

WsListener::WsListener(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}

WsListener::~WsListener() { stop(); }

bool WsListener::start(quint16 port, const QSslConfiguration* tls)
{
    // A second start replaces the running server; m_openedUrls is not cleared here.
    stop();
    m_tls = tls != nullptr;
    m_server = new QWebSocketServer(m_name, m_tls ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode, this);
    if (tls) m_server->setSslConfiguration(*tls);
    // Connected before listening begins, so no early connection goes unnoticed.
    connect(m_server, &QWebSocketServer::newConnection, this, &WsListener::takePending);
    return ListenerSockets::listen(m_server, port, m_port);
}

void WsListener::stop() { ListenerSockets::stop(m_server, m_connections, m_port); }

void WsListener::disconnectAll() { ListenerSockets::abortAll(m_connections); }

void WsListener::takePending()
{
    ListenerSockets::takePending(this, m_server, m_connections,
                                 [this](QWebSocket* socket) { m_openedUrls << socket->requestUrl(); });
}
