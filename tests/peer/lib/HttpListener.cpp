#include "HttpListener.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSslConfiguration>

namespace {
QTcpSocket* g_requestSocket = nullptr;
} // namespace

QTcpSocket* HttpListener::requestSocket() { return g_requestSocket; }

HttpListener::HttpListener(Handler handler, QObject* parent)
    : QAbstractHttpServer(parent), m_handler(std::move(handler))
{
}

bool HttpListener::start(quint16 port, const QSslConfiguration* tls)
{
    if (tls) sslSetup(*tls);
    m_tls = tls != nullptr;
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

bool HttpListener::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    g_requestSocket = socket;
    m_handler(request, responder);
    g_requestSocket = nullptr;
    return true;
}

void HttpListener::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}
