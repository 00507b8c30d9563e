#pragma once
#include "platform/Scheduler.h"

#include <QObject>
#include <QString>

#include <functional>

class QNetworkRequest;
class QWebSocket;

// The socket, timers and waiting message of a client WebSocket that reopens itself: owned as a
// member by a transport, which keeps its own rules for what an open, an end or a frame means.
// Events of a socket that was dropped are ignored. Main thread only.
class WebSocketHolder final {
public:
    struct Events {
        std::function<void()> opened;
        // failed: an error or the opening time limit; otherwise a close.
        std::function<void(bool failed, const QString& reason)> ended;
        std::function<void(const QString& text)> text;
        // A binary frame that decoded as UTF-8.
        std::function<void(const QString& text)> binaryText;
    };

    explicit WebSocketHolder(QObject* owner) : m_owner(owner) {}
    WebSocketHolder(const WebSocketHolder&) = delete;
    WebSocketHolder& operator=(const WebSocketHolder&) = delete;

    QWebSocket* socket() const { return m_socket; }
    bool isOpen() const;

    // Creates the socket, wires its events and opens it; the opening has its own time limit on
    // the application clock, after which `ended(true, "open timed out")` runs.
    void open(QNetworkRequest request, bool encrypted, double openTimeoutSeconds, Events events);
    // The socket is open: its opening time limit no longer applies.
    void opened();
    // The socket ended: its timers stop and it reports nothing more.
    void ended();
    // Cancels the socket's timers, then disconnects, aborts and deletes it.
    void dropSocket();
    // Stops the heartbeat, drops the socket, cancels a reopen and forgets a waiting message.
    void cut();

    // Runs fn after `seconds` while the current socket is still the one in use.
    void healthyAfter(double seconds, std::function<void()> fn);
    // Replaces a pending reopen: after `seconds` the socket is dropped and fn runs.
    void reopenAfter(double seconds, std::function<void()> fn);

    // Sends a text frame on the open socket; a message while the socket is opening is lost
    // (`lostNote` logged). Without a socket only the latest text waits and is tried every
    // `retrySeconds` through `resend`.
    void send(const QString& text, double retrySeconds, const char* lostNote, std::function<void(const QString&)> resend);
    bool hasPendingMessage() const { return !m_pending.isNull(); }

    void startHeartbeat(double seconds, std::function<void()> beat);
    void stopHeartbeat() { m_heartbeat.stop(); }
    bool hasHeartbeat() const { return m_heartbeat.isActive(); }

private:
    QObject* m_owner;
    QWebSocket* m_socket = nullptr;
    QString m_pending;
    Scheduler::Id m_sendRetry = 0;
    Scheduler::Id m_reopen = 0;
    Scheduler::Id m_openTimeout = 0;
    Scheduler::Id m_healthyAfter = 0;
    RepeatingTimer m_heartbeat;
};
