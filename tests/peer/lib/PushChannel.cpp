#include "PushChannel.h"

#include "WsListener.h"

#include <QWebSocket>

PushChannel::PushChannel(QObject* parent) : QObject(parent), m_listener(new WsListener(QStringLiteral("qv-peer push"), this))
{
    connect(m_listener, &WsListener::connected, this, &PushChannel::attach);
}

bool PushChannel::start(quint16 port, const QSslConfiguration* tls) { return m_listener->start(port, tls); }

void PushChannel::attach(QWebSocket*)
{
    // No bind is answered yet: the connection stays open without messages.
}
