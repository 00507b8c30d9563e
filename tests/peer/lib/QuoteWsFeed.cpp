/*
 * Answers "rtc" messages over WebSocket and sends each quote line as a binary message of its own.
 * serve() checks the request and stores the products in the socket's Connection, from which
 * pushQuotes() reads; no "connect" is needed first. During a stall, serve() stores incoming texts
 * per connection and setStalled() replays them on release.
 */
#include "QuoteWsFeed.h"

#include "PeerQuoteBook.h"
#include "SocketAuth.h"

#include <QWebSocket>

QuoteWsFeed::QuoteWsFeed(PeerQuoteBook& book, const SocketSessions& sessions, QObject* parent)
    : WsFeed(QStringLiteral("qv-peer quotes"), parent), m_book(book), m_sessions(sessions)
{
    m_session.enableStreaming(this, [this] { return m_stalled; }, [this](int n) { pushQuotes(n); });
}

QuoteWsFeed::~QuoteWsFeed() = default;

void QuoteWsFeed::attached(QWebSocket* socket) { m_connections.insert(socket, Connection()); }

void QuoteWsFeed::detached(QWebSocket* socket) { m_connections.remove(socket); }

void QuoteWsFeed::forgetConnections() { m_connections.clear(); }

void QuoteWsFeed::afterKill() { m_lastKeys.clear(); }

void QuoteWsFeed::setStalled(bool on)
{
    m_stalled = on;
    if (on) return;
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
        // The list is emptied before the replay, and m_stalled is already false, so serve()
        // answers these texts in order of arrival instead of holding them again.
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
    const std::optional<QJsonObject> message = readMessage(socket, text);
    if (!message || message->value(u"type").toString() != u"rtc") return;
    const QJsonObject p = message->value(u"p").toObject();
    // A refusal changes nothing in the connection, so an earlier subscription goes on streaming.
    if (!SocketAuth::rtcAccepted(p, m_session.encrypted(), m_sessions)) {
        socket->sendTextMessage(QStringLiteral(R"({"success":false,"errorCode":"00003","type":"rtc"})"));
        return;
    }
    Connection& c = *it;
    c.subscribed = true;
    // pushQuotes() indexes codes with next directly: a 4 left from five products would be out of
    // range in a new set of two.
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
        // With products A and B, next 0 and n 3, this sends A, B, A and leaves next at 1.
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
    // Being subscribed is enough here, even with an empty product list, which pushQuotes() skips.
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it)
        if (it->subscribed) it.key()->sendBinaryMessage(bytes);
}

void QuoteWsFeed::sendText(const QString& text)
{
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it)
        if (it->subscribed) it.key()->sendTextMessage(text);
}

void QuoteWsFeed::setQuoteRate(int perSecond) { m_session.setQuoteRate(perSecond); }
