#include "FeedSession.h"

#include "PeerQuoteBook.h"

#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace {
constexpr int kStreamTickMs = 10;
} // namespace

QStringList FeedSession::subscribe(const PeerQuoteBook& book, const QJsonObject& p, QStringList& codes)
{
    codes.clear();
    const QStringList keys = p.value(u"codes").toString().split(u',', Qt::SkipEmptyParts);
    for (const QString& key : keys) {
        const QString code = book.codeOfKey(key);
        if (!code.isEmpty() && !codes.contains(code)) codes << code;
    }
    return keys;
}

void FeedSession::enableStreaming(QObject* owner, std::function<bool()> paused, std::function<void(int)> push)
{
    m_paused = std::move(paused);
    m_push = std::move(push);
    m_streamTimer = new QTimer(owner);
    m_streamTimer->setInterval(kStreamTickMs);
    QObject::connect(m_streamTimer, &QTimer::timeout, owner, [this] { stream(); });
}

void FeedSession::setQuoteRate(int perSecond)
{
    m_rate = std::max(0, perSecond);
    m_credit = 0;
    if (!m_streamTimer) return;
    if (m_rate > 0) {
        m_sinceTick.start();
        m_streamTimer->start();
    } else {
        m_streamTimer->stop();
    }
}

void FeedSession::stream()
{
    const qint64 elapsed = m_sinceTick.restart();
    // At most one second's worth after a pause, so a stalled loop does not burst.
    m_credit = std::min(m_credit + m_rate * elapsed / 1000.0, double(m_rate));
    const int n = int(m_credit);
    if (n <= 0 || m_paused()) return;
    m_credit -= n;
    m_push(n);
}

void FeedSession::holdPort()
{
    releasePort();
    if (!m_port) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Bound without address reuse the port is the socket's alone; connections of the feed that are
    // still closing on the port allow only a bind with reuse, which keeps the port from the
    // system's own choices still.
    for (const bool reuse : {false, true}) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return;
        const int on = 1;
        if (reuse) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            m_heldPort = fd;
            return;
        }
        ::close(fd);
    }
}

void FeedSession::releasePort()
{
    if (m_heldPort < 0) return;
    ::close(m_heldPort);
    m_heldPort = -1;
}
