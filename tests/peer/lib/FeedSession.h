#pragma once
#include <QElapsedTimer>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QStringList>

#include <functional>
#include <memory>

class PeerQuoteBook;
class QObject;
class QTimer;

// What the peer's socket feeds share: the port and TLS setting to listen again with after a kill,
// refusing and counting connections, the subscription of an "rtc" message, and quote streaming at
// a rate per second.
class FeedSession final {
public:
    FeedSession() = default;
    FeedSession(const FeedSession&) = delete;
    FeedSession& operator=(const FeedSession&) = delete;

    // Listens and remembers the port and TLS setting for restart().
    template <class Listener>
    bool start(Listener& listener, quint16 port, const QSslConfiguration* tls)
    {
        releasePort();
        m_tls = tls ? std::make_unique<QSslConfiguration>(*tls) : nullptr;
        if (!listener.start(port, tls)) return false;
        m_port = listener.port();
        return true;
    }
    // Listens again on the port of the last start(), which holdPort() kept from others meanwhile.
    template <class Listener>
    bool restart(Listener& listener)
    {
        releasePort();
        return m_port && listener.start(m_port, m_tls.get());
    }
    // Keeps the port of the last start() while nothing listens on it: a socket bound there and not
    // listening refuses every connection, as a closed port does, and no other socket of the system
    // is given the port in the meantime.
    void holdPort();
    ~FeedSession() { releasePort(); }
    bool encrypted() const { return m_tls != nullptr; }

    // Counts an accepted connection; while refusing it is closed at once and false returned.
    template <class Socket>
    bool admit(Socket* socket)
    {
        ++m_accepted;
        if (!m_refusing) return true;
        socket->abort();
        return false;
    }
    void setRefusing(bool on) { m_refusing = on; }
    int acceptedCount() const { return m_accepted; }

    // The keys of an "rtc" message's "codes"; `codes` becomes the products they name, each once, in order.
    static QStringList subscribe(const PeerQuoteBook& book, const QJsonObject& p, QStringList& codes);

    // Streaming: every tick `push(n)` runs with the quotes due, unless `paused()`.
    void enableStreaming(QObject* owner, std::function<bool()> paused, std::function<void(int)> push);
    // Quotes per second; 0 stops streaming.
    void setQuoteRate(int perSecond);

private:
    void stream();
    void releasePort();

    std::unique_ptr<QSslConfiguration> m_tls;
    quint16 m_port = 0;
    int m_heldPort = -1;   // the socket holding the port while the feed is killed
    bool m_refusing = false;
    int m_accepted = 0;
    int m_rate = 0;
    double m_credit = 0;
    QTimer* m_streamTimer = nullptr;
    QElapsedTimer m_sinceTick;
    std::function<bool()> m_paused;
    std::function<void(int)> m_push;
};
