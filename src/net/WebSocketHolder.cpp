/*
 * Runs one client WebSocket for its owner and turns the socket's signals into the callbacks given
 * at opening. Each handler remembers its own socket and compares it with the current one, so a
 * replaced socket no longer reaches the owner. After a callback the owner is expected to answer
 * with opened or ended, which stop the timers, and reopenAfter drops the old socket before the
 * next opening. A timer id of 0 means that timer is idle.
 */
#include "net/WebSocketHolder.h"

#include "net/LTHttpSession.h"

#include <QDebug>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QWebSocket>

namespace {
void cancelTimer(Scheduler::Id& id)
{
    Scheduler::shared().cancel(id);
    id = 0;
}
} // namespace

bool WebSocketHolder::isOpen() const { return m_socket && m_socket->state() == QAbstractSocket::ConnectedState; }

// Any earlier socket must be dropped first, because m_socket is simply overwritten. The
// connections all use m_owner as their context, which lets ended and dropSocket sever them with
// one disconnect.
void WebSocketHolder::open(QNetworkRequest request, bool encrypted, double openTimeoutSeconds, Events events)
{
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, m_owner);
    QWebSocket* s = m_socket;
    if (encrypted) s->setSslConfiguration(LTHttpSession::sslConfiguration());
    QObject::connect(s, &QWebSocket::connected, m_owner, [this, s, fn = events.opened] {
        if (s == m_socket) fn();
    });
    QObject::connect(s, &QWebSocket::disconnected, m_owner, [this, s, fn = events.ended] {
        if (s == m_socket) fn(false, s->closeReason());
    });
    QObject::connect(s, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), m_owner,
                     [this, s, fn = events.ended](QAbstractSocket::SocketError) {
                         if (s == m_socket) fn(true, s->errorString());
                     });
    QObject::connect(s, &QWebSocket::binaryMessageReceived, m_owner, [this, s, fn = events.binaryText](const QByteArray& bytes) {
        if (s != m_socket) return;
        // Stateless makes each frame stand alone: a character split over two frames is not carried
        // over but counts as a decoding error, and a frame with an error is dropped without a
        // callback.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(bytes);
        if (!decoder.hasError()) fn(text);
    });
    QObject::connect(s, &QWebSocket::textMessageReceived, m_owner, [this, s, fn = events.text](const QString& text) {
        if (s == m_socket) fn(text);
    });
    request.setTransferTimeout(int(openTimeoutSeconds * 1000));
    s->open(request);
    // The opening request's own time limit, on the application clock.
    m_openTimeout = Scheduler::shared().after(s, openTimeoutSeconds, [this, s, fn = events.ended] {
        m_openTimeout = 0;
        if (s == m_socket && s->state() != QAbstractSocket::ConnectedState) fn(true, QStringLiteral("open timed out"));
    });
}

void WebSocketHolder::opened() { cancelTimer(m_openTimeout); }

// The ended socket stays in m_socket until dropSocket, so in the meantime send logs a text as lost
// instead of keeping it waiting.
void WebSocketHolder::ended()
{
    cancelTimer(m_openTimeout);
    cancelTimer(m_healthyAfter);
    if (m_socket) m_socket->disconnect(m_owner);  // one end per socket
}

void WebSocketHolder::dropSocket()
{
    cancelTimer(m_openTimeout);
    cancelTimer(m_healthyAfter);
    if (!m_socket) return;
    QWebSocket* old = m_socket;
    m_socket = nullptr;  // its later events are ignored
    old->disconnect(m_owner);
    old->abort();
    // Deferred deletion lets this run from inside one of the socket's own signals.
    old->deleteLater();
}

void WebSocketHolder::cut()
{
    stopHeartbeat();
    dropSocket();
    cancelTimer(m_reopen);
    // A message waiting for a socket belongs to the transport being cut.
    cancelTimer(m_sendRetry);
    m_pending = QString();
}

void WebSocketHolder::healthyAfter(double seconds, std::function<void()> fn)
{
    QWebSocket* s = m_socket;
    m_healthyAfter = Scheduler::shared().after(s, seconds, [this, s, fn = std::move(fn)] {
        m_healthyAfter = 0;
        if (s == m_socket) fn();
    });
}

void WebSocketHolder::reopenAfter(double seconds, std::function<void()> fn)
{
    Scheduler::shared().cancel(m_reopen);
    m_reopen = Scheduler::shared().after(m_owner, seconds, [this, fn = std::move(fn)] {
        m_reopen = 0;
        // Dropped before fn runs, so that fn finds no socket and can call open at once.
        dropSocket();
        fn();
    });
}

void WebSocketHolder::send(const QString& text, double retrySeconds, const char* lostNote,
                           std::function<void(const QString&)> resend)
{
    if (m_socket) {
        if (m_socket->state() == QAbstractSocket::ConnectedState) m_socket->sendTextMessage(text);
        else qDebug() << lostNote;
        return;
    }
    // Without a socket only the latest message waits; earlier ones are superseded.
    m_pending = text;
    // One timer serves all waiting texts. With a 2 s retry, "a" sent at 0 s and "b" at 1 s lead to
    // a single resend of "b" at 2 s, through the callback that came with "a".
    if (m_sendRetry) return;
    m_sendRetry = Scheduler::shared().after(m_owner, retrySeconds, [this, resend = std::move(resend)] {
        m_sendRetry = 0;
        const QString next = m_pending;
        // Cleared before resend, which may come back into send and store the text again with a new
        // timer.
        m_pending = QString();
        if (!next.isNull()) resend(next);
    });
}

void WebSocketHolder::startHeartbeat(double seconds, std::function<void()> beat)
{
    // A second start keeps the running timer and its callback, and sends no extra beat.
    if (m_heartbeat.isActive()) return;
    m_heartbeat.start(m_owner, seconds, beat);
    beat();  // the first heartbeat goes out at once
}
