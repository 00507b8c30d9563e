/*
 * Keeps a WebSocket open for the logged-in user and turns its messages into notifications.
 * Creating the instance registers for login and logout, which open and cut the channel. Once open,
 * it sends the signed bind message, has the screens reload, and starts the heartbeat when the
 * server answers with "connect". Each end of a socket leads to another opening after a growing
 * delay, while cut stops the channel without scheduling one. Incoming text goes through
 * analyticData, which handles a few types itself and looks the others up in a table.
 */
#include "net/WQSocketPushServer.h"

#include "foundation/NSObject_LTJson.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/LTUtils.h"
#include "net/SocketManager.h"
#include "platform/Clock.h"
#include "platform/DeploySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QDebug>
#include <QHash>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <QWebSocket>

namespace {
WQSocketPushServer* g_instance = nullptr;

WQSocketPushServer::NoticeSink& noticeSink()
{
    static WQSocketPushServer::NoticeSink sink;
    return sink;
}
constexpr int kDeviceType = 4;
constexpr qint64 kNoticeType = 100;

// What each message type makes the screens reload, in posting order.
const QHash<qint64, QStringList>& reloadsByType()
{
    // Built once, on first use, and then shared. A type outside the table posts nothing; 100, 303
    // and 309 are handled in analyticData before the lookup.
    static const QHash<qint64, QStringList> table = [] {
        QHash<qint64, QStringList> t;
        const QStringList accountAndCoupons{NFCK_ReloadAccountInfo, NFCK_ReloadCoupons, NFCK_Update_RecreditModule};
        t.insert(2, accountAndCoupons + QStringList{NFCK_RechargeSuccess});
        for (qint64 type : {4, 6, 7, 8, 101}) t.insert(type, accountAndCoupons);
        for (qint64 type : {9, 102}) t.insert(type, {NFCK_ReloadHoldList_Q, NFCK_ReloadAccountInfo});
        t.insert(10, {NFCK_ReloadAccountInfo, NFCK_ReloadGDList});
        for (qint64 type : {11, 12, 13}) t.insert(type, {NFCK_ReloadGDList});
        for (qint64 type : {14, 16, 17, 18}) t.insert(type, {NFCK_ReloadRemindList});
        t.insert(15, {NFCK_ChangeRemindSuccess, NFCK_ReloadRemindList});
        t.insert(19, {NFCK_ReqTopBanner, NFCK_UserInfo_Change, NFCK_ReloadAccountInfo});
        for (qint64 type : {20, 21, 22, 24}) t.insert(type, {NFCK_ReloadCoupons, NFCK_ReloadAccountInfo});
        t.insert(23, {NFCK_User_SpreadChange});
        t.insert(201, {NFCK_TokenTimeOut});
        t.insert(301, {NFCK_ReqPLSettingValue});
        for (qint64 type : {304, 306}) t.insert(type, {NFCK_Update_RecreditModule});
        t.insert(305, {NFCK_RechargeSuccess});
        return t;
    }();
    return table;
}

// Missing or non-numeric values become 0, which is in no table row and equals no special type, so
// a message without a usable msgType reloads nothing by type; the string "12" gives 12.
qint64 integerOf(const QVariant& v)
{
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? n : 0;
}

// The user's own key wins; the deployment's key serves while none is stored.
QString signingKey()
{
    const QString stored = LTUser::pushKey();
    if (!stored.isEmpty()) return stored;
    return DeploySettings::shared().string(QStringLiteral("pushKey"));
}
} // namespace

WQSocketPushServer& WQSocketPushServer::sharedSocketServe()
{
    if (!g_instance) g_instance = new WQSocketPushServer();  // lives for the whole run
    return *g_instance;
}

bool WQSocketPushServer::exists() { return g_instance != nullptr; }

WQSocketPushServer::WQSocketPushServer()
{
    NotificationCenter& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { startConnectSocket(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { unBindUser(); });
}

void WQSocketPushServer::connectSocket()
{
    WQSocketPushServer& s = sharedSocketServe();
    if (!s.conneted) s.startConnectSocket();
}

// Creates the instance if there is none, which also registers the login and logout observers.
void WQSocketPushServer::cutOffSocket() { sharedSocketServe().cut(); }

bool WQSocketPushServer::encrypted() const
{
    return QUrl(DeploySettings::shared().string(QStringLiteral("pushWsUrl"))).scheme() == u"wss";
}

// At time 1000 with key K the md5 input is connect_1000_K; rtcUserJson hands the same time to
// baseParams.
QString WQSocketPushServer::socketAuth(qint64 timeMs)
{
    return NSString_LTABStr::md5(QStringLiteral("connect_%1_%2").arg(timeMs).arg(signingKey()));
}

QString WQSocketPushServer::rtcUserJson()
{
    const qint64 t = Clock::nowMs();
    QVariantMap p = SocketManager::baseParams(t, sharedSocketServe().encrypted());
    p.insert(QStringLiteral("auth"), socketAuth(t));
    p.insert(QStringLiteral("language"), WQLanguage::curLanguage());
    return NSObject_LTJson::lt_toJsonString(QVariantMap{{QStringLiteral("type"), QStringLiteral("connect")}, {QStringLiteral("p"), p}});
}

void WQSocketPushServer::startConnectSocket()
{
    // One socket at a time: a second start while one is opening or open does nothing, so repeated
    // login notifications open no second one.
    if (m_link.socket() || !LTUser::hasLogin()) return;
    QUrl url(DeploySettings::shared().string(QStringLiteral("pushWsUrl")));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("uuid"), LTUser::userId());
    query.addQueryItem(QStringLiteral("device"), QString::number(kDeviceType));
    query.addQueryItem(QStringLiteral("v"), appVersionString());
    // Replaces any query the configured URL already carries.
    url.setQuery(query);
    WebSocketHolder::Events events;
    events.opened = [this] { onOpened(); };
    events.ended = [this](bool, const QString& reason) { onEnded(reason); };
    events.text = [this](const QString& text) { analyticData(text); };
    events.binaryText = [this](const QString& text) { analyticData(text); };
    m_link.open(QNetworkRequest(url), url.scheme() == u"wss", kOpenTimeoutSeconds, std::move(events));
}

void WQSocketPushServer::cut()
{
    m_link.cut();
    conneted = false;
    // After a cut, the next channel that ends is first reopened with delay 0, then 1, 2 and so on.
    reopenDelay = 0;
}

void WQSocketPushServer::onOpened()
{
    qInfo() << "push channel: open";
    m_link.opened();
    conneted = true;
    // A channel that stays up for a heartbeat interval starts the reopen delays again.
    m_link.healthyAfter(kHeartbeatSeconds, [this] {
        if (conneted) reopenDelay = 1;
    });
    bindUser();
}

void WQSocketPushServer::bindUser()
{
    if (!LTUser::hasLogin()) return;
    sendMessage(rtcUserJson());
    NotificationCenter& nc = NotificationCenter::defaultCenter();
    // Runs on every opening, reopenings included, so the screens pick up what changed while no
    // message could arrive.
    for (const QString& name : {NFCK_ReloadCoupons, NFCK_ReloadAccountInfo, NFCK_ReloadGDList, NFCK_ReloadHoldList_Q,
                                NFCK_ReloadRemindList, NFCK_ReqTopBanner, NFCK_UserInfo_Change})
        nc.post(name);
}

void WQSocketPushServer::onEnded(const QString& reason)
{
    qInfo().noquote() << "push channel: ended:" << reason;
    m_link.ended();  // one end per socket
    conneted = false;
    destoryHeartbeat();
    // The delayed start works only if m_link holds no socket by then, so ended comes first.
    reConnect();
}

void WQSocketPushServer::reConnect()
{
    // The delay is used before it grows: from program start the waits are 1, 2, 3 s and so on,
    // with no upper limit, until a channel stays up for 30 s.
    m_link.reopenAfter(double(reopenDelay), [this] { startConnectSocket(); });
    ++reopenDelay;
}

void WQSocketPushServer::sendMessage(const QString& text)
{
    m_link.send(text, kSendRetrySeconds, "push channel: a message sent while the channel is not open is lost",
                [this](const QString& next) { sendMessage(next); });
}

void WQSocketPushServer::startHeartbeat() { m_link.startHeartbeat(kHeartbeatSeconds, [this] { heartbeatAction(); }); }

void WQSocketPushServer::heartbeatAction()
{
    // Sent directly, not through sendMessage, so a beat missed while closed is not kept and cannot
    // take the place of a waiting message.
    if (m_link.isOpen() && LTUser::hasLogin()) m_link.socket()->sendTextMessage(QStringLiteral("-1"));
}

void WQSocketPushServer::destoryHeartbeat() { m_link.stopHeartbeat(); }

void WQSocketPushServer::analyticData(const QString& frame)
{
    const QString text = QString(frame).remove(QStringLiteral("$_"));
    // The heartbeat answer is no JSON: told apart before parsing, so it logs no parse failure.
    if (text.startsWith(u"-1")) {
        qDebug() << "push channel: heartbeat answered";
        return;
    }
    bool isObject = false;
    const QVariantMap message = NSObject_LTJson::lt_jsonStringToDictonary(text, &isObject);
    if (!isObject) return;
    if (message.value(QStringLiteral("type")).toString() == u"connect") {
        startHeartbeat();
        return;
    }
    NotificationCenter& nc = NotificationCenter::defaultCenter();
    // Independent of msgType: the message goes on to the type handling below and may post more.
    if (integerOf(message.value(QStringLiteral("category"))) == 29) nc.post(NFCK_ReqNoWelfareRefresh);
    const qint64 type = integerOf(message.value(QStringLiteral("msgType")));
    if (type == kNoticeType) {
        const QVariant data = message.value(QStringLiteral("data"));
        // The data may be an object or a string holding JSON; the second form sets parsed through
        // the pointer, and a payload that is neither is dropped.
        bool parsed = data.typeId() == QMetaType::QVariantMap;
        const QVariantMap payload = parsed ? data.toMap()
                                           : NSObject_LTJson::lt_jsonStringToDictonary(data.toString(), &parsed);
        if (parsed) reustWithDic(payload, integerOf(payload.value(QStringLiteral("sendType"))));
        return;
    }
    if (type == 303) {
        LTPublicData::sharedData().reqQuotationTradeStatus();
        return;
    }
    if (type == 309) {
        nc.post(NFCK_Req_User_LevelChange, message.value(QStringLiteral("productCode")).toString());
        return;
    }
    const auto it = reloadsByType().constFind(type);
    if (it == reloadsByType().constEnd()) return;
    for (const QString& name : *it) nc.post(name);
}

void WQSocketPushServer::reustWithDic(const QVariantMap& payload, qint64 sendType)
{
    Q_UNUSED(sendType);   // the dispatcher reads it from the payload
    MainQueue::async(this, [payload] {
        // Looked up when the queued call runs, so a sink registered in the meantime receives the
        // notice; payload is captured by value because the frame is gone by then.
        if (noticeSink()) noticeSink()(payload);
    });
}

void WQSocketPushServer::setNoticeSink(NoticeSink sink) { noticeSink() = std::move(sink); }

void WQSocketPushServer::resetRunState()
{
    cut();
    // cut leaves 0, so the start value is restored after it.
    reopenDelay = 1;
}
