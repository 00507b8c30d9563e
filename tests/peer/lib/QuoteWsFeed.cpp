#include "QuoteWsFeed.h"

#include "WsListener.h"

#include <QWebSocket>

QuoteWsFeed::QuoteWsFeed(QObject* parent) : QObject(parent), m_listener(new WsListener(QStringLiteral("qv-peer quotes"), this))
{
    connect(m_listener, &WsListener::connected, this, &QuoteWsFeed::attach);
}

bool QuoteWsFeed::start(quint16 port, const QSslConfiguration* tls) { return m_listener->start(port, tls); }

void QuoteWsFeed::attach(QWebSocket*)
{
    // No subscription is answered yet: the connection stays open without quotes.
}
