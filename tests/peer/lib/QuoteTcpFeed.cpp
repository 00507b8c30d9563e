#include "QuoteTcpFeed.h"

#include "SocketListener.h"

#include <QTcpSocket>

QuoteTcpFeed::QuoteTcpFeed(QObject* parent) : QObject(parent), m_listener(new SocketListener(this))
{
    connect(m_listener, &SocketListener::connected, this, &QuoteTcpFeed::attach);
}

bool QuoteTcpFeed::start(quint16 port, const QSslConfiguration* tls) { return m_listener->start(port, tls); }

void QuoteTcpFeed::attach(QTcpSocket* socket)
{
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
}

void QuoteTcpFeed::read(QTcpSocket* socket)
{
    // No control message is answered yet: what arrives is read and dropped.
    socket->readAll();
}
