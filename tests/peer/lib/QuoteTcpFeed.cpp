/*
 * Cuts the TCP byte stream into JSON frames, answers "connect" and "rtc", and writes quote lines
 * to subscribed connections. attach() gives each admitted socket a Connection; serve() gathers
 * bytes there and hands whole frames to handle(), which sets the authentication and the products
 * that pushQuotes() requires. A connection therefore has to pass "connect" before its "rtc" can
 * succeed.
 */
#include "QuoteTcpFeed.h"

#include "PeerLog.h"
#include "PeerQuoteBook.h"
#include "SocketAuth.h"
#include "SocketListener.h"

#include <QJsonDocument>
#include <QTcpSocket>

namespace {
const QByteArray kTerminator = QByteArrayLiteral("$_");

QByteArray frame(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact) + kTerminator; }
} // namespace

QuoteTcpFeed::QuoteTcpFeed(PeerQuoteBook& book, const SocketSessions& sessions, const QString& quoteToken, QObject* parent)
    : QObject(parent), m_book(book), m_sessions(sessions), m_quoteToken(quoteToken), m_listener(new SocketListener(this))
{
    connect(m_listener, &SocketListener::connected, this, &QuoteTcpFeed::attach);
    connect(m_listener, &SocketListener::disconnected, this, [this](QTcpSocket* s) { m_connections.remove(s); });
    m_session.enableStreaming(this, [this] { return m_stalled; }, [this](int n) { pushQuotes(n); });
}

// Stops in the destructor's body, while m_connections still exists for the disconnect handler.
QuoteTcpFeed::~QuoteTcpFeed() { m_listener->stop(); }

bool QuoteTcpFeed::start(quint16 port, const QSslConfiguration* tls)
{
    m_connections.clear();
    return m_session.start(*m_listener, port, tls);
}

void QuoteTcpFeed::kill()
{
    m_listener->stop();
    m_session.holdPort();
    m_connections.clear();
    // subscribedKeys() is empty after a kill, but the received messages and the heartbeat count
    // stay.
    m_lastKeys.clear();
}

bool QuoteTcpFeed::restart() { return m_session.restart(*m_listener); }

bool QuoteTcpFeed::isListening() const { return m_listener->port() != 0; }

void QuoteTcpFeed::attach(QTcpSocket* socket)
{
    if (!m_session.admit(socket)) return;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_connections.insert(socket, Connection());
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
}

void QuoteTcpFeed::setStalled(bool on)
{
    m_stalled = on;
    if (on) return;
    // A copy of the keys, because serving can change m_connections; serve() looks each socket up
    // before touching it. The call is needed as readyRead need not come again for bytes that
    // arrived during the stall.
    const auto sockets = m_connections.keys();
    for (QTcpSocket* s : sockets) serve(s);
}

void QuoteTcpFeed::serve(QTcpSocket* socket)
{
    // Returning before readAll() leaves the bytes in the socket's own buffer until release.
    if (m_stalled) return;
    auto it = m_connections.find(socket);
    if (it == m_connections.end()) return;
    it->input += socket->readAll();
    for (;;) {
        // Looked up anew each round, since slots of messageReceived may change the map during
        // handle(). The check after handle() matters for the same reason: operator[] would create
        // an entry for a socket already gone.
        Connection& c = m_connections[socket];
        // Heartbeats carry no terminator and sit between frames.
        while (c.input.startsWith("-1")) {
            // Input "-1-1{...}$_" counts two heartbeats and leaves one frame. A lone "-" does not
            // match and waits in input for its "1".
            c.input.remove(0, 2);
            ++m_heartbeats;
        }
        const qsizetype end = c.input.indexOf(kTerminator);
        // An unfinished frame stays in input, so a terminator split over two reads is still found.
        if (end < 0) break;
        const QByteArray body = c.input.left(end);
        c.input.remove(0, end + kTerminator.size());
        const QJsonDocument doc = QJsonDocument::fromJson(body);
        // A malformed frame gets no answer and is not recorded; reading goes on with the next one.
        if (!doc.isObject()) {
            qCInfo(lcPeer) << "quote tcp: a frame that is not a JSON object";
            continue;
        }
        handle(socket, c, doc.object());
        if (!m_connections.contains(socket)) return;
    }
}

void QuoteTcpFeed::handle(QTcpSocket* socket, Connection& c, const QJsonObject& message)
{
    // Recorded before any check, so refused messages appear in received() too.
    m_received << message;
    emit messageReceived(message);
    const QString type = message.value(u"type").toString();
    const QJsonObject p = message.value(u"p").toObject();
    const bool encrypted = m_session.encrypted();
    if (type == u"connect") {
        // Decided before the count drops: after setAuthRefusals(1) the first "connect" sees 1 and
        // is refused, the second sees 0 and is checked.
        const bool refused = m_authRefused || m_refusalsLeft > 0;
        if (m_refusalsLeft > 0) --m_refusalsLeft;
        // A failed repeat takes the authentication away but keeps the products, so streaming stops
        // until a later "connect" succeeds.
        c.authenticated = !refused && SocketAuth::connectAccepted(p, m_quoteToken, encrypted, m_sessions);
        socket->write(c.authenticated ? frame({{"success", true}, {"type", "connect"}})
                                      : frame({{"success", false}, {"errorCode", "00003"}, {"errorInfo", "auth failed"}}));
        return;
    }
    if (type == u"rtc") {
        // A refusal leaves the earlier products and position as they were.
        if (!c.authenticated || !SocketAuth::rtcAccepted(p, encrypted, m_sessions)) {
            socket->write(frame({{"success", false}, {"errorCode", "00001"}, {"type", "rtc"}}));
            return;
        }
        c.next = 0;
        m_lastKeys = FeedSession::subscribe(m_book, p, c.codes);
        socket->write(frame({{"success", true}, {"type", "rtc"}}));
    }
}

int QuoteTcpFeed::authenticatedCount() const
{
    int n = 0;
    for (const Connection& c : m_connections) n += c.authenticated ? 1 : 0;
    return n;
}

QList<QJsonObject> QuoteTcpFeed::receivedOfType(const QString& type) const
{
    QList<QJsonObject> out;
    for (const QJsonObject& m : m_received)
        if (m.value(u"type").toString() == type) out << m;
    return out;
}

// Takes the products in turn and remembers the place between calls: with products A and B, next 1
// and n 3, it yields B, A, B and leaves next at 0.
QByteArray QuoteTcpFeed::linesFor(Connection& c, int n)
{
    QByteArray out;
    for (int i = 0; i < n && !c.codes.isEmpty(); ++i) {
        out += m_book.nextLine(c.codes.at(c.next % c.codes.size())) + kTerminator;
        c.next = (c.next + 1) % c.codes.size();
    }
    return out;
}

int QuoteTcpFeed::pushQuotes(int n)
{
    int sent = 0;
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
        if (!it->authenticated || it->codes.isEmpty()) continue;
        it.key()->write(linesFor(*it, n));
        // Counts lines over all connections: n 5 to two subscribers gives 10.
        sent += n;
    }
    return sent;
}

void QuoteTcpFeed::sendRaw(const QByteArray& bytes)
{
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it)
        if (it->authenticated) {
            it.key()->write(bytes);
            // Starts sending at once instead of waiting for the event loop.
            it.key()->flush();
        }
}

void QuoteTcpFeed::setQuoteRate(int perSecond) { m_session.setQuoteRate(perSecond); }
