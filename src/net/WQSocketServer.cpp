/*
 * Carries the quote feed over a WebSocket. Opening starts the heartbeat and sends the stored
 * codes; binary frames are read as quote lines and handed to LTPublicData, while text frames serve
 * the heartbeat answer. Every end of a socket goes through reConnect, which waits longer each time
 * and, once the delay has reached 10 s, hands over to SocketManager::nextSocket. A quote, or a
 * heartbeat interval of uptime, resets the delay.
 */
#include "net/WQSocketServer.h"

#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "net/SocketManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QDebug>
#include <QNetworkRequest>
#include <QWebSocket>

namespace {
WQSocketServer* g_instance = nullptr;
}

WQSocketServer& WQSocketServer::sharedSocketServe()
{
    if (!g_instance) {
        g_instance = new WQSocketServer();  // lives for the whole run
        // g_instance is already set here, so code called during the start finds this instance
        // instead of creating another.
        g_instance->startConnectSocket();
    }
    return *g_instance;
}

bool WQSocketServer::exists() { return g_instance != nullptr; }

WQSocketServer::WQSocketServer()
{
    NotificationCenter& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { checkRebindUser(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { unBindUser(); });
}

void WQSocketServer::connectSocket()
{
    WQSocketServer& s = sharedSocketServe();
    if (!s.conneted) s.startConnectSocket();
}

void WQSocketServer::cutOffSocket()
{
    // A transport never used has nothing to cut.
    if (g_instance) g_instance->cut();
}

void WQSocketServer::sendRTC(const QString& keys)
{
    // While logged out the keys are not even stored; the earlier set remains.
    if (!LTUser::hasLogin()) return;
    WQSocketServer& s = sharedSocketServe();
    s.codes = keys;
    const bool encrypted = QUrl(SocketManager::getHostUrl()).scheme() == u"wss";
    s.sendMessage(SocketManager::rtcJson(keys, encrypted));
}

void WQSocketServer::stopRTC() { sendRTC(QString()); }

void WQSocketServer::sendLastRTC() { sendRTC(sharedSocketServe().codes); }

void WQSocketServer::startConnectSocket()
{
    if (m_link.socket() || !LTUser::hasLogin()) return;
    const QUrl url(SocketManager::getHostUrl());
    m_encrypted = url.scheme() == u"wss";
    m_healthy = false;
    WebSocketHolder::Events events;
    events.opened = [this] { onOpened(); };
    events.ended = [this](bool failed, const QString& reason) { onEnded(failed, reason); };
    events.binaryText = [this](const QString& line) { sendData(line); };
    events.text = [](const QString& text) {
        if (text.startsWith(u"-1")) qDebug() << "quote feed (WebSocket): heartbeat answered";
    };
    m_link.open(QNetworkRequest(url), m_encrypted, kOpenTimeoutSeconds, std::move(events));
    LTPublicData::sharedData().socketNetState = 2;
}

void WQSocketServer::cut()
{
    m_link.cut();
    conneted = false;
    reopenDelay = 0;
}

void WQSocketServer::checkRebindUser()
{
    if (!SocketManager::sharedSocketServe().isWS) return;
    // Cut first: startConnectSocket would return if a socket of the earlier login still existed.
    cut();
    startConnectSocket();
}

void WQSocketServer::onOpened()
{
    qInfo() << "quote feed (WebSocket): open";
    m_link.opened();
    conneted = true;
    startHeartbeat();
    // Renews the subscription from codes after every opening.
    sendRTC(codes);
    socketConnectSuccessConfig();
    m_link.healthyAfter(kHeartbeatSeconds, [this] {
        if (conneted) {
            m_healthy = true;
            reopenDelay = 1;
        }
    });
}

void WQSocketServer::onEnded(bool failed, const QString& reason)
{
    qInfo().noquote() << "quote feed (WebSocket):" << (failed ? "failed:" : "closed:") << reason;
    // One end per socket: a failure followed by its close reopens once.
    m_link.ended();
    conneted = false;
    LTPublicData::sharedData().socketNetState = 1;
    destoryHeartbeat();
    reConnect();
    // An orderly close reopens without this notification.
    if (failed) NotificationCenter::defaultCenter().post(NFCK_SocketUpdateQuotationsFailure);
}

void WQSocketServer::reConnect()
{
    // From 1 the waits are 1, 3, 5, 7 and 9 s, and the next end finds 11; from 0, after a cut,
    // they are 0, 2, 4, 6 and 8 s, and the next finds 10. Either way five reopenings come before
    // the failover.
    if (reopenDelay >= 10) {
        reopenDelay = 0;
        m_link.dropSocket();
        destoryHeartbeat();
        // Queued, so onEnded finishes before the transport changes.
        MainQueue::async(this, [] { SocketManager::nextSocket(); });
        return;
    }
    m_link.reopenAfter(double(reopenDelay), [this] { startConnectSocket(); });
    reopenDelay += 2;
}

void WQSocketServer::sendMessage(const QString& text)
{
    m_link.send(text, kSendRetrySeconds, "quote feed (WebSocket): a message sent while opening is lost",
                [this](const QString& next) { sendMessage(next); });
}

void WQSocketServer::startHeartbeat() { m_link.startHeartbeat(kHeartbeatSeconds, [this] { heartbeatAction(); }); }

void WQSocketServer::heartbeatAction()
{
    if (m_link.isOpen() && LTUser::hasLogin()) m_link.socket()->sendTextMessage(QStringLiteral("-1"));
}

void WQSocketServer::destoryHeartbeat() { m_link.stopHeartbeat(); }

void WQSocketServer::socketConnectSuccessConfig()
{
    LTPublicData::sharedData().socketNetState = 0;
    NotificationCenter::defaultCenter().post(NFCK_SocketConnectSuccess);
}

void WQSocketServer::sendData(const QString& line)
{
    auto quote = m_reader.read(QStringView(line));
    // No quote means the line was something else, such as a reply, and it is ignored.
    if (!quote) {
        if (line.contains(u"success")) qDebug() << "quote feed (WebSocket): a reply in place of a quote line";
        return;
    }
    // The first quote of a connection resets the delay at once, without waiting for the healthy
    // timer.
    if (!m_healthy) {
        m_healthy = true;
        reopenDelay = 1;
    }
    LTPublicData::sharedData().deliverQuote(quote);
    // A quote arriving while the state still says disconnected corrects it and tells the
    // observers.
    if (LTPublicData::sharedData().socketNetState == 1) socketConnectSuccessConfig();
}

void WQSocketServer::resetRunState()
{
    cut();
    codes.clear();
    // After cut, which sets the delay to 0.
    reopenDelay = 1;
}
