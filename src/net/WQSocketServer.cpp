#include "net/WQSocketServer.h"

#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "net/LTHttpSession.h"
#include "net/SocketManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QDebug>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QWebSocket>

namespace {
WQSocketServer* g_instance = nullptr;
}

WQSocketServer& WQSocketServer::sharedSocketServe()
{
    if (!g_instance) {
        g_instance = new WQSocketServer();  // lives for the whole run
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
    if (m_socket || !LTUser::hasLogin()) return;
    const QUrl url(SocketManager::getHostUrl());
    m_encrypted = url.scheme() == u"wss";
    m_healthy = false;
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    QWebSocket* s = m_socket;
    if (m_encrypted) s->setSslConfiguration(LTHttpSession::sslConfiguration());
    connect(s, &QWebSocket::connected, this, [this, s] { if (s == m_socket) onOpened(); });
    connect(s, &QWebSocket::disconnected, this, [this, s] { if (s == m_socket) onEnded(false, s->closeReason()); });
    connect(s, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, s](QAbstractSocket::SocketError) {
        if (s == m_socket) onEnded(true, s->errorString());
    });
    connect(s, &QWebSocket::binaryMessageReceived, this, [this, s](const QByteArray& bytes) {
        if (s != m_socket) return;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder.decode(bytes);
        if (!decoder.hasError()) sendData(line);
    });
    connect(s, &QWebSocket::textMessageReceived, this, [this, s](const QString& text) {
        if (s == m_socket && text.startsWith(u"-1")) qDebug() << "quote feed (WebSocket): heartbeat answered";
    });
    QNetworkRequest request(url);
    request.setTransferTimeout(int(kOpenTimeoutSeconds * 1000));
    s->open(request);
    // The opening request's own time limit, on the application clock.
    m_openTimeout = Scheduler::shared().after(s, kOpenTimeoutSeconds, [this, s] {
        m_openTimeout = 0;
        if (s == m_socket && s->state() != QAbstractSocket::ConnectedState) onEnded(true, QStringLiteral("open timed out"));
    });
    LTPublicData::sharedData().socketNetState = 2;
}

void WQSocketServer::dropSocket()
{
    Scheduler::shared().cancel(m_openTimeout);
    m_openTimeout = 0;
    Scheduler::shared().cancel(m_healthyAfter);
    m_healthyAfter = 0;
    if (!m_socket) return;
    QWebSocket* old = m_socket;
    m_socket = nullptr;   // its later events are ignored
    old->disconnect(this);
    old->abort();
    old->deleteLater();
}

void WQSocketServer::cut()
{
    destoryHeartbeat();
    dropSocket();
    Scheduler::shared().cancel(m_reopen);
    m_reopen = 0;
    // A message waiting for a socket belongs to the transport being cut.
    Scheduler::shared().cancel(m_sendRetry);
    m_sendRetry = 0;
    m_pending = QString();
    conneted = false;
    reopenDelay = 0;
}

void WQSocketServer::checkRebindUser()
{
    if (!SocketManager::sharedSocketServe().isWS) return;
    cut();
    startConnectSocket();
}

void WQSocketServer::onOpened()
{
    qInfo() << "quote feed (WebSocket): open";
    Scheduler::shared().cancel(m_openTimeout);
    m_openTimeout = 0;
    conneted = true;
    startHeartbeat();
    sendRTC(codes);
    socketConnectSuccessConfig();
    QWebSocket* s = m_socket;
    m_healthyAfter = Scheduler::shared().after(s, kHeartbeatSeconds, [this, s] {
        m_healthyAfter = 0;
        if (s == m_socket && conneted) {
            m_healthy = true;
            reopenDelay = 1;
        }
    });
}

void WQSocketServer::onEnded(bool failed, const QString& reason)
{
    qInfo().noquote() << "quote feed (WebSocket):" << (failed ? "failed:" : "closed:") << reason;
    // One end per socket: a failure followed by its close reopens once.
    QWebSocket* s = m_socket;
    Scheduler::shared().cancel(m_openTimeout);
    m_openTimeout = 0;
    Scheduler::shared().cancel(m_healthyAfter);
    m_healthyAfter = 0;
    if (s) s->disconnect(this);
    conneted = false;
    LTPublicData::sharedData().socketNetState = 1;
    destoryHeartbeat();
    reConnect();
    if (failed) NotificationCenter::defaultCenter().post(NFCK_SocketUpdateQuotationsFailure);
}

void WQSocketServer::reConnect()
{
    if (reopenDelay >= 10) {
        reopenDelay = 0;
        dropSocket();
        destoryHeartbeat();
        MainQueue::async(this, [] { SocketManager::nextSocket(); });
        return;
    }
    Scheduler::shared().cancel(m_reopen);
    m_reopen = Scheduler::shared().after(this, double(reopenDelay), [this] {
        m_reopen = 0;
        dropSocket();
        startConnectSocket();
    });
    reopenDelay += 2;
}

void WQSocketServer::sendMessage(const QString& text)
{
    if (m_socket) {
        if (m_socket->state() == QAbstractSocket::ConnectedState) m_socket->sendTextMessage(text);
        else qDebug() << "quote feed (WebSocket): a message sent while opening is lost";
        return;
    }
    // Without a socket only the latest message waits; earlier ones are superseded.
    m_pending = text;
    if (m_sendRetry) return;
    m_sendRetry = Scheduler::shared().after(this, kSendRetrySeconds, [this] {
        m_sendRetry = 0;
        const QString next = m_pending;
        m_pending = QString();
        if (!next.isNull()) sendMessage(next);
    });
}

void WQSocketServer::startHeartbeat()
{
    if (m_heartbeat.isActive()) return;
    m_heartbeat.start(this, kHeartbeatSeconds, [this] { heartbeatAction(); });
    heartbeatAction();  // the first heartbeat goes out at once
}

void WQSocketServer::heartbeatAction()
{
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState && LTUser::hasLogin())
        m_socket->sendTextMessage(QStringLiteral("-1"));
}

void WQSocketServer::destoryHeartbeat() { m_heartbeat.stop(); }

void WQSocketServer::socketConnectSuccessConfig()
{
    LTPublicData::sharedData().socketNetState = 0;
    NotificationCenter::defaultCenter().post(NFCK_SocketConnectSuccess);
}

void WQSocketServer::sendData(const QString& line)
{
    auto quote = m_reader.read(QStringView(line));
    if (!quote) {
        if (line.contains(u"success")) qDebug() << "quote feed (WebSocket): a reply in place of a quote line";
        return;
    }
    if (!m_healthy) {
        m_healthy = true;
        reopenDelay = 1;
    }
    LTPublicData::sharedData().updateQuoMo(quote);
    NotificationCenter::defaultCenter().post(NFCK_SocketUpdateQuotations, QVariant::fromValue(quote));
    if (LTPublicData::sharedData().socketNetState == 1) socketConnectSuccessConfig();
}

void WQSocketServer::resetRunState()
{
    cut();
    codes.clear();
    reopenDelay = 1;
}
