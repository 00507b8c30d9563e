#include "QuoteWsFeed.h"

#include "PeerQuoteBook.h"
#include "SocketAuth.h"
#include "WsListener.h"

#include <QJsonDocument>
#include <QWebSocket>

QuoteWsFeed::QuoteWsFeed(PeerQuoteBook& book, const SocketSessions& sessions, QObject* parent)
    : QObject(parent), m_book(book), m_sessions(sessions),
      m_listener(new WsListener(QStringLiteral("qv-peer quotes"), this))
{
    connect(m_listener, &WsListener::connected, this, &QuoteWsFeed::attach);
    connect(m_listener, &WsListener::disconnected, this, [this](QWebSocket* s) { m_connections.remove(s); });
    m_session.enableStreaming(this, [this] { return m_stalled; }, [this](int n) { pushQuotes(n); });
}

QuoteWsFeed::~QuoteWsFeed() { m_listener->stop(); }

bool QuoteWsFeed::start(quint16 port, const QSslConfiguration* tls)
{
    m_connections.clear();
    return m_session.start(*m_listener, port, tls);
}

void QuoteWsFeed::kill()
{
    m_listener->stop();
    m_connections.clear();
    m_lastKeys.clear();
}

bool QuoteWsFeed::restart() { return m_session.restart(*m_listener); }

void QuoteWsFeed::attach(QWebSocket* socket)
{
    if (!m_session.admit(socket)) return;
    m_connections.insert(socket, Connection());
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& text) { serve(socket, text); });
}

void QuoteWsFeed::setStalled(bool on)
{
    m_stalled = on;
    if (on) return;
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
        const QStringList held = std::exchange(it->held, {});
        for (const QString& text : held) serve(it.key(), text);
    }
}

void QuoteWsFeed::serve(QWebSocket* socket, const QString& text)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end()) return;
    if (m_stalled) {
        it->held << text;
        return;
    }
    if (text.startsWith(u"-1")) {
        ++m_heartbeats;
        socket->sendTextMessage(QStringLiteral("-1"));
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject()) return;
    const QJsonObject message = doc.object();
    m_received << message;
    emit messageReceived(message);
    if (message.value(u"type").toString() != u"rtc") return;
    const QJsonObject p = message.value(u"p").toObject();
    if (!SocketAuth::rtcAccepted(p, m_session.encrypted(), m_sessions)) {
        socket->sendTextMessage(QStringLiteral(R"({"success":false,"errorCode":"00003","type":"rtc"})"));
        return;
    }
    Connection& c = *it;
    c.subscribed = true;
    c.next = 0;
    m_lastKeys = FeedSession::subscribe(m_book, p, c.codes);
    socket->sendTextMessage(QStringLiteral(R"({"success":true,"type":"rtc"})"));
}

int QuoteWsFeed::pushQuotes(int n)
{
    int sent = 0;
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
        Connection& c = *it;
        if (!c.subscribed || c.codes.isEmpty()) continue;
        for (int i = 0; i < n; ++i) {
            it.key()->sendBinaryMessage(m_book.nextLine(c.codes.at(c.next)));
            c.next = (c.next + 1) % c.codes.size();
            ++sent;
        }
    }
    return sent;
}

void QuoteWsFeed::sendBinary(const QByteArray& bytes)
{
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it)
        if (it->subscribed) it.key()->sendBinaryMessage(bytes);
}

void QuoteWsFeed::sendText(const QString& text)
{
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it)
        if (it->subscribed) it.key()->sendTextMessage(text);
}

void QuoteWsFeed::setQuoteRate(int perSecond) { m_session.setQuoteRate(perSecond); }
