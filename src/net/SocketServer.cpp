/*
 * Runs the quote feed's TCP life cycle as a three-phase state machine: Idle, Connecting,
 * Connected. Commands are queued to the connection object's own thread and its events come back
 * through the main queue, so phase, timers and counters change on the main thread. Because both
 * directions are asynchronous, each attempt carries a number, and an event whose number is no
 * longer current is dropped. A connection authenticates first, then starts its heartbeat and
 * subscribes with the stored codes. Drops and refused authentications share one failure count,
 * which sets the retry delay and finally leads to failover.
 */
#include "net/SocketServer.h"

#include "foundation/NSObject_LTJson.h"
#include "foundation/NSString_LTABStr.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "net/LTHttpSession.h"
#include "net/SocketManager.h"
#include "platform/Clock.h"
#include "platform/DeploySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

namespace {
SocketServer* g_instance = nullptr;

void stopSocketThread() { SocketServer::stopThread(); }
} // namespace

SocketServer& SocketServer::sharedSocketServe()
{
    if (!g_instance) g_instance = new SocketServer();  // lives for the whole run
    return *g_instance;
}

bool SocketServer::exists() { return g_instance != nullptr; }

SocketServer::SocketServer()
{
    m_thread = new QThread();
    m_thread->setObjectName(QStringLiteral("socketQueue"));
    QuoteTcpConnection::Sink sink;
    sink.connected = [this](quint64 attempt) { MainQueue::async(this, [this, attempt] { onConnected(attempt); }); };
    sink.disconnected = [this](quint64 attempt, QString reason) {
        MainQueue::async(this, [this, attempt, reason] { onDisconnected(attempt, reason); });
    };
    sink.frames = [this](quint64 attempt, std::vector<QuoteTcpConnection::Frame> frames) {
        MainQueue::async(this, [this, attempt, frames = std::move(frames)] { onFrames(attempt, frames); });
    };
    m_connection = new QuoteTcpConnection(std::move(sink));
    m_connection->moveToThread(m_thread);
    m_thread->start();
    // Qt runs post routines when the application object is destroyed, so the thread is ended there
    // although the instance itself lives on.
    qAddPostRoutine(stopSocketThread);
    NotificationCenter::defaultCenter().addObserver(this, NFCK_Logout, [this](const Notification&) { cut(); });
}

SocketServer::~SocketServer() = default;

void SocketServer::connectSocket()
{
    SocketServer& s = sharedSocketServe();
    s.userDisConnect = false;
    s.startConnectSocket();
}

void SocketServer::cutOffSocket()
{
    if (g_instance) g_instance->cut();
}

void SocketServer::cut()
{
    // An attempt still being set up and a pending retry are cut too, so a dropped transport
    // never comes back next to the one that replaced it.
    Scheduler::shared().cancel(m_retry);
    m_retry = 0;
    Scheduler::shared().cancel(m_connectDeadline);
    m_connectDeadline = 0;
    // Set before the phase check, so a cut while waiting to retry, when the phase is Idle, is
    // recorded as well.
    userDisConnect = true;
    if (m_phase == Phase::Idle) return;
    QuoteTcpConnection* c = m_connection;
    if (!c) return;
    // The close goes out with the old number while m_attempt moves on: cutting attempt 4 sends
    // close(4) and leaves 5, so a queued event of 4 no longer matches, and the next open uses 6.
    const quint64 attempt = m_attempt++;  // the cut connection's late events are ignored
    QMetaObject::invokeMethod(c, [c, attempt] { c->close(attempt); }, Qt::QueuedConnection);
    m_phase = Phase::Idle;
    conneted = false;
    Scheduler::shared().cancel(m_healthyAfter);
    m_healthyAfter = 0;
    LTPublicData::sharedData().socketNetState = 1;
    if (LTUser::hasLogin())
        MainQueue::async(this, [] { NotificationCenter::defaultCenter().post(NFCK_SocketUpdateQuotationsFailure); });
}

void SocketServer::startConnectSocket()
{
    if (!LTUser::hasLogin()) return;
    // A fresh start clears the failure count; the retry path calls openConnection directly to keep
    // it.
    connectNum = 0;
    openConnection();
}

void SocketServer::openConnection()
{
    // A connect while a connection exists or is being set up is ignored.
    if (m_phase != Phase::Idle || !LTUser::hasLogin()) return;
    Scheduler::shared().cancel(m_retry);
    m_retry = 0;
    m_phase = Phase::Connecting;
    m_healthy = false;
    const quint64 attempt = ++m_attempt;
    const QString host = SocketManager::getHost();
    const quint16 port = quint16(SocketManager::getPort() & 0xffff);
    // Kept for the whole attempt, so that the connect and rtc messages are built for the transport
    // really in use even if the setting changes later.
    m_encrypted = DeploySettings::shared().boolean(QStringLiteral("quoteTcpTls"), false);
    const QSslConfiguration ssl = m_encrypted ? LTHttpSession::sslConfiguration() : QSslConfiguration();
    QuoteTcpConnection* c = m_connection;
    if (!c) return;
    const bool tls = m_encrypted;
    QMetaObject::invokeMethod(c, [c, attempt, host, port, tls, ssl] { c->open(attempt, host, port, tls, ssl); },
                              Qt::QueuedConnection);
    Scheduler::shared().cancel(m_connectDeadline);
    m_connectDeadline = Scheduler::shared().after(this, kConnectTimeoutSeconds, [this, attempt] {
        m_connectDeadline = 0;
        onConnectTimeout(attempt);
    });
    LTPublicData::sharedData().socketNetState = 2;
}

void SocketServer::onConnectTimeout(quint64 attempt)
{
    if (attempt != m_attempt || m_phase != Phase::Connecting) return;
    qWarning().noquote() << QStringLiteral("quote feed (TCP): no connection within %1 s (%2); counted as a failed attempt")
                                .arg(kConnectTimeoutSeconds)
                                .arg(m_encrypted ? QStringLiteral("connect or TLS handshake") : QStringLiteral("connect"));
    // The socket reports the end of this attempt, which runs the usual retry and failover.
    QuoteTcpConnection* c = m_connection;
    if (!c) return;
    QMetaObject::invokeMethod(c, [c, attempt] { c->close(attempt, QStringLiteral("timed out")); }, Qt::QueuedConnection);
}

void SocketServer::onConnected(quint64 attempt)
{
    if (attempt != m_attempt || m_phase != Phase::Connecting) return;
    Scheduler::shared().cancel(m_connectDeadline);
    m_connectDeadline = 0;
    qInfo() << "quote feed (TCP): connected";
    // Phase and conneted must be set before sendConnect, which tests conneted, and write, which
    // tests the phase; otherwise the authentication would be silently dropped.
    m_phase = Phase::Connected;
    conneted = true;
    LTPublicData::sharedData().socketNetState = 0;
    Scheduler::shared().cancel(m_healthyAfter);
    // Merely connecting does not clear the failure count: the connection must last 60 s or deliver
    // a quote first. A server that accepts and drops at once therefore still reaches the failover.
    m_healthyAfter = Scheduler::shared().after(this, kHeartbeatSeconds, [this, attempt] {
        m_healthyAfter = 0;
        if (attempt == m_attempt && m_phase == Phase::Connected) markHealthy();
    });
    sendConnect();
    NotificationCenter::defaultCenter().post(NFCK_SocketConnectSuccess);
}

void SocketServer::markHealthy()
{
    m_healthy = true;
    connectNum = 0;
}

// Counts drops and refusals in a row. Failures one to six raise connectNum to 1 through 6 and
// return true, so the retries wait 1, 2, 3, 4, 5 and 6 s; the seventh finds 6, cuts, resets the
// count and returns false.
bool SocketServer::countFailure()
{
    if (connectNum >= kRetriesBeforeFailover) {
        clearHeartBeatTimer();
        connectNum = 0;
        // A connection still up (its authentications refused) is cut, so that the next entry, TCP
        // again or the same one, connects anew and signs its "connect" with its own token.
        cut();
        MainQueue::async(this, [] { SocketManager::nextSocket(); });
        return false;
    }
    ++connectNum;
    return true;
}

// Reconnects and repeated authentications share the single m_retry slot, so a newer step replaces
// a waiting one and a cut cancels either.
void SocketServer::retryLater(std::function<void()> step)
{
    Scheduler::shared().cancel(m_retry);
    m_retry = Scheduler::shared().after(this, connectNum, [this, step] {
        m_retry = 0;
        step();
    });
}

void SocketServer::onDisconnected(quint64 attempt, const QString& reason)
{
    if (attempt != m_attempt || m_phase == Phase::Idle) return;
    Scheduler::shared().cancel(m_connectDeadline);
    m_connectDeadline = 0;
    qInfo().noquote() << "quote feed (TCP): disconnected:" << reason;
    m_phase = Phase::Idle;
    conneted = false;
    Scheduler::shared().cancel(m_healthyAfter);
    m_healthyAfter = 0;
    LTPublicData::sharedData().socketNetState = 1;
    if (!LTUser::hasLogin()) return;
    NotificationCenter::defaultCenter().post(NFCK_SocketUpdateQuotationsFailure);
    if (userDisConnect) return;
    if (countFailure()) retryLater([this] { if (!userDisConnect) openConnection(); });
}

void SocketServer::onFrames(quint64 attempt, const std::vector<QuoteTcpConnection::Frame>& frames)
{
    if (attempt != m_attempt || m_phase != Phase::Connected) return;
    conneted = true;
    LTPublicData& hub = LTPublicData::sharedData();
    hub.socketNetState = 0;
    for (const auto& f : frames) {
        if (attempt != m_attempt || m_phase != Phase::Connected) return;  // an observer cut the feed
        if (f.isControl) {
            onControl(f.control);
            continue;
        }
        if (!m_healthy) markHealthy();
        hub.deliverQuote(f.quote);
    }
}

void SocketServer::onControl(const QVariantMap& reply)
{
    const QVariant success = reply.value(QStringLiteral("success"));
    // isValid separates a missing "success" from a false one: a reply without the field is not a
    // refusal.
    if (success.isValid() && !success.toBool() && reply.value(QStringLiteral("errorCode")).toString() == u"00003") {
        // A refused authentication is asked again after the retry delay and counts toward failover.
        qInfo() << "quote feed (TCP): authentication refused";
        // Six refusals wait 1+2+3+4+5+6 = 21 s in all, well below the 60 s after which a
        // connection counts as healthy, so with prompt replies that timer does not clear the count
        // in between.
        if (countFailure()) retryLater([] { sendConnect(); });
        return;
    }
    if (success.toBool() && reply.value(QStringLiteral("type")).toString() == u"connect") {
        addHeartBeatTimer(kHeartbeatSeconds);
        // The subscription waits for the accepted connect, so codes stored while the feed was down
        // are sent now.
        sendRTC(codes);
    }
}

void SocketServer::sendRTC(const QString& keys)
{
    SocketServer& s = sharedSocketServe();
    // Works on a copy, as the argument may be codes itself; "A,(null)|(null),B" becomes "A,B".
    // Storing comes before the login and connection checks, so a set that cannot be sent yet is
    // kept for the next accepted connect.
    s.codes = QString(keys).remove(QStringLiteral(",(null)|(null)"));
    if (!LTUser::hasLogin()) return;
    if (!s.conneted) {
        // Only an idle feed starts here: a running retry keeps its delay and its count.
        if (s.m_phase == Phase::Idle && !Scheduler::shared().isPending(s.m_retry)) {
            s.userDisConnect = false;
            s.startConnectSocket();
        }
        return;
    }
    s.write(SocketManager::rtcJson(s.codes, s.m_encrypted) + QStringLiteral("$_"));
}

void SocketServer::stopRTC() { sendRTC(QString()); }

void SocketServer::sendLastRTC() { sendRTC(sharedSocketServe().codes); }

void SocketServer::sendConnect()
{
    SocketServer& s = sharedSocketServe();
    if (!s.conneted) return;
    s.write(connectJson(s.m_encrypted) + QStringLiteral("$_"));
}

QString SocketServer::connectJson(bool encrypted)
{
    const qint64 t = Clock::nowMs();
    QVariantMap p = SocketManager::baseParams(t, encrypted);
    p.insert(QStringLiteral("auth"), NSString_LTABStr::md5(QStringLiteral("connect_%1_%2").arg(t).arg(SocketManager::getToken())));
    return NSObject_LTJson::lt_toJsonString(
        QVariantMap{{QStringLiteral("type"), QStringLiteral("connect")}, {QStringLiteral("p"), p}});
}

void SocketServer::addHeartBeatTimer(double seconds)
{
    // A running timer keeps its rhythm and its old interval. A drop or cut does not stop it; its
    // ticks are ignored by write until a connection is up again.
    if (m_heartbeat.isActive()) return;
    m_heartbeat.start(this, seconds, [this] { sendHeartbeat(); });
}

void SocketServer::clearHeartBeatTimer() { m_heartbeat.stop(); }

void SocketServer::sendHeartbeat()
{
    if (LTUser::hasLogin()) write(QStringLiteral("-1"));
}

void SocketServer::sendMessage(const QString& text) { write(text); }

void SocketServer::write(const QString& text)
{
    if (m_phase != Phase::Connected) return;
    QuoteTcpConnection* c = m_connection;
    if (!c) return;
    const quint64 attempt = m_attempt;
    const QByteArray bytes = text.toUtf8();
    QMetaObject::invokeMethod(c, [c, attempt, bytes] { c->write(attempt, bytes); }, Qt::QueuedConnection);
}

void SocketServer::resetRunState()
{
    cut();
    // After cut, which sets this flag.
    userDisConnect = false;
    connectNum = 0;
    codes.clear();
    clearHeartBeatTimer();
}

void SocketServer::stopThread()
{
    if (!g_instance || !g_instance->m_thread->isRunning()) return;
    QuoteTcpConnection* c = g_instance->m_connection;
    // The object is deleted on the thread it lives on, and the blocking call waits for that before
    // the thread is told to quit. Called from the socket thread itself, this would deadlock.
    QMetaObject::invokeMethod(c, [c] { delete c; }, Qt::BlockingQueuedConnection);
    g_instance->m_connection = nullptr;
    g_instance->m_thread->quit();
    g_instance->m_thread->wait();
}
