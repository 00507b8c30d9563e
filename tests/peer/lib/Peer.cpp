#include "Peer.h"

#include "AnalyticsCollector.h"
#include "ApiServer.h"
#include "DeployFile.h"
#include "HousekeepingRoutes.h"
#include "AccountRoutes.h"
#include "PeerAccount.h"
#include "PeerAlerts.h"
#include "PeerMessages.h"
#include "SessionRoutes.h"
#include "HttpListener.h"
#include "IpLookupService.h"
#include "ObjectStore.h"
#include "LostSession.h"
#include "PeerLog.h"
#include "PeerQuoteBook.h"
#include "PeerMarket.h"
#include "PeerOffers.h"
#include "PeerProfile.h"
#include "PeerLedger.h"
#include "PeerTrading.h"
#include "PushChannel.h"
#include "ShellRoutes.h"
#include "PeerDrawings.h"
#include "PeerRewards.h"
#include "PeerState.h"
#include "PeerStrategy.h"
#include "PeerUserValues.h"
#include "PeerWallet.h"
#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"
#include "ServiceRoutes.h"
#include "SocketListener.h"
#include "SocketSessions.h"
#include "StartupRoutes.h"
#include "StaticSite.h"
#include "TradeRoutes.h"
#include "TlsIdentity.h"
#include "WsListener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSslConfiguration>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QString kRegionListPath = QStringLiteral("static/config/pcdomain.json");

quint16 portAt(quint16 base, int index) { return base == 0 ? 0 : quint16(base + index); }

// The listeners by name, in port order, as the ports file and the start-up lines name them.
const QStringList kListenerNames{QStringLiteral("api"),          QStringLiteral("static"),    QStringLiteral("ip-lookup"),
                                 QStringLiteral("analytics"),    QStringLiteral("object-store"), QStringLiteral("quote-tcp"),
                                 QStringLiteral("quote-ws"),     QStringLiteral("push")};

} // namespace

Peer::Peer(QObject* parent)
    : QObject(parent),
      m_keys(PeerKeys::defaults()),
      m_market(std::make_unique<PeerMarket>()),
      m_trading(std::make_unique<PeerTrading>(*m_market)),
      m_ledger(std::make_unique<PeerLedger>(*m_trading)),
      m_profile(std::make_unique<PeerProfile>(*m_ledger, *m_trading)),
      m_drawings(std::make_unique<PeerDrawings>()),
      m_rewards(std::make_unique<PeerRewards>()),
      m_userValues(std::make_unique<PeerUserValues>()),
      m_wallet(std::make_unique<PeerWallet>()),
      m_strategy(std::make_unique<PeerStrategy>()),
      m_quoteBook(std::make_unique<PeerQuoteBook>(*m_market)),
      m_socketSessions(std::make_unique<SocketSessions>()),
      m_api(new ApiServer(m_keys, this)),
      m_static(new StaticSite(this)),
      m_ipLookup(new IpLookupService(m_keys.ipLookupKey, this)),
      m_analytics(new AnalyticsCollector(this)),
      m_objectStore(new ObjectStore(m_keys.objectStoreRegion, this)),
      m_quoteTcp(new QuoteTcpFeed(*m_quoteBook, *m_socketSessions, m_keys.quoteToken, this)),
      m_quoteWs(new QuoteWsFeed(*m_quoteBook, *m_socketSessions, this)),
      m_push(new PushChannel(*m_socketSessions, {m_keys.servedPushKey, m_keys.pushKey}, this))
{
    m_socketSessions->changed = [this] { saveState(); };
    // The credits, the first trade and the pending cash are read from the accounts' books.
    m_trading->heldCreditCents = [this](const QString& uuid) { return m_ledger->activeCreditCents(uuid); };
    m_trading->normalCreditCents = [this](const QString& uuid) { return m_ledger->normalCreditCents(uuid); };
    m_trading->openingBalanceCents = [this](const QString& uuid) { return m_ledger->openingBalanceCents(uuid); };
    m_trading->takeCreditLoss = [this](const QString& uuid, const PeerTrading::Closed& c, qint64 loss) {
        const auto* product = m_market->product(c.position.code);
        const QString price = product ? PeerMarket::priceText(*product, c.closePoints) : QString();
        return m_ledger->takeCreditLoss(uuid, c.position.code, c.position.sell, price, loss);
    };
    m_rewards->hasTraded = [this](const QString& uuid) { return m_ledger->hasTraded(uuid); };
    m_rewards->hasSetStopLoss = [this](const QString& uuid) { return m_ledger->hasSetStopLoss(uuid); };
    m_rewards->tradedLots = [this](const QString& uuid) { return m_ledger->tradedLots(uuid); };
    // Each credit is named by what it came from, as the credit history lists it.
    m_rewards->signInCredited = [this](const QString& uuid, const QString& dollars) {
        m_ledger->addVoucherCredit(uuid, PeerTrading::centsOf(dollars).value_or(0), PeerLedger::Activity, QStringLiteral("Daily sign-in credit"));
    };
    m_rewards->dayVoucherClaimed = [this](const QString& uuid, const QString& dollars) {
        m_ledger->addVoucherCredit(uuid, PeerTrading::centsOf(dollars).value_or(0), PeerLedger::Activity, QStringLiteral("Today's gift"));
    };
    m_rewards->taskCredited = [this](const QString& uuid, const QString& dollars) {
        m_ledger->addVoucherCredit(uuid, PeerTrading::centsOf(dollars).value_or(0), PeerLedger::TaskCentre, QStringLiteral("Task centre reward"));
    };
    m_rewards->claimsOf = [this](const QString& uuid) { return &m_ledger->books(uuid).claimedTasks; };
    m_rewards->hasDeposited = [this](const QString& uuid) { return m_ledger->hasDeposited(uuid); };
    m_rewards->hasCompletedProfile = [this](const QString& uuid) { return m_ledger->books(uuid).profileComplete; };
    m_rewards->dreamNumbersOf = [this](const QString& uuid) { return &m_ledger->books(uuid).dreamNumbers; };
    m_rewards->toldDreamNumbersOf = [this](const QString& uuid) { return &m_ledger->books(uuid).toldDreamNumbers; };
    m_rewards->nowMs = [this] { return m_market->nowMs(); };
    m_rewards->pageOwner = [this](const QUrlQuery& q) { return m_ledger->pageOwner(q); };
    // The first deposit of the offer's amount within the new-user window brings its bonus credit
    // with it, and the welcome voucher, which then leaves the offers.
    m_ledger->deposited = [this](const QString& uuid, qint64 cents, bool first) {
        if (!first || cents < PeerOffers::kFirstDepositCents || !m_ledger->inNewUserWindow(uuid)) return;
        m_ledger->addVoucherCredit(uuid, PeerOffers::kFirstDepositBonusCents, PeerLedger::NewUser, QStringLiteral("Deposit bonus"));
        PeerTrading::Account* a = m_trading->accountOf(uuid);
        if (!a || a->welcomeVoucherGiven || m_market->nowMs() > m_rewards->newUserEndsMs(uuid)) return;
        a->welcomeVoucherGiven = true;
        a->newUserVouchers.insert(PeerOffers::welcomeVoucherId(), PeerOffers::wholeDollars(PeerOffers::kWelcomeCreditCents));
    };
    // The new-user window runs from the account's registration: the demo account's long ago, an
    // account signed up here from its sign-up (SessionRoutes); a test's trader, whose registration
    // this broker does not know, from its first offer.
    m_rewards->newUserEndsMs = [this](const QString& uuid) -> qint64 {
        if (uuid == PeerAccount::kDemoUuid) return PeerAccount::kDemoRegisteredMs + PeerOffers::kNewUserWindowMs;
        PeerTrading::Account* a = m_trading->accountOf(uuid);
        if (!a) return m_market->nowMs() + PeerOffers::kNewUserWindowMs;
        if (a->newUserPackagesFromMs == 0) a->newUserPackagesFromMs = m_market->nowMs();
        return a->newUserPackagesFromMs + PeerOffers::kNewUserWindowMs;
    };
    // The new-user offers end with the window: the first-deposit bonus and the holding reward, which
    // a position opened may complete.
    m_ledger->newUserEndsMs = m_rewards->newUserEndsMs;
    m_rewards->firstDepositOpen = [this](const QString& uuid) { return m_ledger->firstDepositOpen(uuid); };
    m_rewards->holdingRewardOffered = [this](const QString& uuid) { return m_ledger->holdingReward(uuid) == PeerLedger::Holding::Offered; };
    m_trading->positionOpened = [this](const QString& uuid) { m_ledger->creditHoldingRewardIfEarned(uuid); };
    m_wallet->setLedger(m_ledger.get());
    m_wallet->newUserEndsMs = m_rewards->newUserEndsMs;
    m_wallet->nowMs = [this] { return m_market->nowMs(); };
    m_wallet->firstTradeStatus = [this](const QString& uuid) { return m_rewards->firstTradeStatus(uuid); };
    // A new-user voucher ends with the new-user window: after it the wallet lists none.
    m_wallet->heldNewUserVouchers = [this](const QString& uuid) {
        const PeerTrading::Account* a = m_trading->accountOf(uuid);
        return a && m_ledger->inNewUserWindow(uuid) ? a->newUserVouchers : QHash<QString, QString>();
    };
    // A push goes out after the reply of the request that changed the account, as a server's does.
    m_trading->announce = [this](const QString& uuid, int msgType) {
        if (!m_accountPushes || !m_running) return;
        QTimer::singleShot(0, this, [this, uuid, msgType] {
            if (m_running) m_push->sendPushTo(uuid, msgType);
        });
    };
}

void Peer::settleAccounts()
{
    m_trading->settleAll();
    // What the pass and the requests since the last one changed reaches the state file.
    if (!m_stateFile.isEmpty()) saveState();
}

QString Peer::keptCertificatesFile(const QString& stateFile) { return stateFile + QStringLiteral(".tls.pem"); }

QString Peer::keptPortsFile(const QString& stateFile) { return stateFile + QStringLiteral(".ports.json"); }

QList<quint16> Peer::readKeptPorts(const QString& file)
{
    QList<quint16> ports(kListenerNames.size(), 0);
    QFile f(file);
    if (!f.exists()) return ports;
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcPeer).noquote() << "peer: cannot read the ports kept in" << file << ":" << f.errorString();
        return ports;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    if (!doc.isObject()) {
        qCWarning(lcPeer).noquote() << "peer: the ports kept in" << file << "cannot be used; the listeners take new ones";
        return ports;
    }
    const QJsonObject kept = doc.object();
    for (int i = 0; i < kListenerNames.size(); ++i) {
        const QJsonValue v = kept.value(kListenerNames.at(i));
        if (v.isUndefined()) continue;
        const int port = v.isDouble() && v.toDouble() == double(v.toInt()) ? v.toInt() : 0;
        if (port >= 1024 && port <= 65535)
            ports[i] = quint16(port);
        else
            qCWarning(lcPeer).noquote() << "peer: the" << kListenerNames.at(i) << "port kept in" << file << "is not a port; it takes a new one";
    }
    return ports;
}

void Peer::keepPorts(const QString& file) const
{
    const PeerEndpoints& e = m_endpoints;
    const QList<quint16> ports{e.apiPort, e.staticPort, e.ipLookupPort, e.analyticsPort, e.objectStorePort, e.quoteTcpPort, e.quoteWsPort, e.pushPort};
    QJsonObject kept;
    for (int i = 0; i < kListenerNames.size(); ++i) kept.insert(kListenerNames.at(i), int(ports.at(i)));
    const QByteArray content = QJsonDocument(kept).toJson(QJsonDocument::Indented);
    QFile current(file);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content) return;
    current.close();
    QString error;
    if (!PeerState::writePrivate(file, content, &error))
        qCWarning(lcPeer).noquote() << "peer: cannot keep the ports in" << file << ":" << error;
}

bool Peer::makeTlsIdentity(const QString& stateFile)
{
    if (stateFile.isEmpty()) return m_tls->generate() || fail(m_tls->errorString());
    const QString kept = keptCertificatesFile(stateFile);
    QFile file(kept);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            qCWarning(lcPeer).noquote() << "peer: cannot read the certificates kept in" << kept << ":" << file.errorString();
        else if (m_tls->load(file.readAll()))
            return true;
        else
            qCWarning(lcPeer).noquote() << "peer: the certificates kept in" << kept << "cannot be used:" << m_tls->errorString();
    }
    if (!m_tls->generate()) return fail(m_tls->errorString());
    QString error;
    if (!PeerState::writePrivate(kept, m_tls->privatePem(), &error))
        qCWarning(lcPeer).noquote() << "peer: cannot keep the certificates in" << kept << ":" << error;
    else
        qCInfo(lcPeer).noquote() << "peer: new certificates kept in" << kept;
    return true;
}

void Peer::watchAlerts(PeerAccount& account)
{
    if (!account.alerts->watching) return;
    const auto fired = account.alerts->takeFired(*m_market);
    for (const auto& f : fired) {
        const QString code = f.record.value(u"productCode").toString();
        const bool sellSide = f.record.value(u"buyType").toVariant().toInt() == 1;
        if (account.messages) account.messages->addAlertFired(f.uuid, code, sellSide, f.priceText);
        if (!m_running) continue;
        // The notice the client shows on the desktop, in the language of the user's channel; a
        // send type past the dispatcher's range.
        const QString text = PeerMessages::alertFiredText(code, sellSide, f.priceText, m_push->languageOf(f.uuid));
        const QJsonObject notice{{QStringLiteral("sendType"), kAlertNoticeType}, {QStringLiteral("title"), text}, {QStringLiteral("body"), text}};
        m_push->sendPushTo(f.uuid, kNoticeMsgType, 0,
                           {{QStringLiteral("data"), QString::fromUtf8(QJsonDocument(notice).toJson(QJsonDocument::Compact))}});
    }
    if (!m_running) return;
    for (const QString& uuid : account.alerts->changedUsers()) m_push->sendPushTo(uuid, kAlertsChangedMsgType);
}

Peer::~Peer() { stop(); }

bool Peer::fail(const QString& message)
{
    m_error = message;
    qCWarning(lcPeer).noquote() << "peer:" << message;
    stop();
    return false;
}

bool Peer::start(const PeerOptions& options)
{
    stop();
    m_error.clear();
    m_keptLedgers.clear();
    m_savedState = QJsonObject();
    m_tls = std::make_unique<TlsIdentity>();
    const QString stateFile = options.stateFile.isEmpty() ? QString() : QFileInfo(options.stateFile).absoluteFilePath();
    if (!makeTlsIdentity(stateFile)) return false;
    m_keptPorts = stateFile.isEmpty() ? QList<quint16>() : readKeptPorts(keptPortsFile(stateFile));

    m_workDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/qv-peer-XXXXXX"));
    if (!m_workDir->isValid()) return fail(QStringLiteral("cannot create a temporary folder"));
    m_deployFile = options.deployOut.isEmpty() ? m_workDir->filePath(QStringLiteral("deploy.json"))
                                               : QFileInfo(options.deployOut).absoluteFilePath();
    m_caFile = QFileInfo(m_deployFile).absolutePath() + QStringLiteral("/qv-peer-ca.pem");
    if (!QDir().mkpath(QFileInfo(m_deployFile).absolutePath()))
        return fail(QStringLiteral("cannot create the folder of %1").arg(m_deployFile));
    if (!m_tls->writeCaPem(m_caFile)) return fail(QStringLiteral("cannot write %1").arg(m_caFile));

    if (!openListeners(options)) return false;
    if (!stateFile.isEmpty()) keepPorts(keptPortsFile(stateFile));

    m_deploySettings = DeployFile::build(m_endpoints, m_keys, m_caFile);
    QString writeError;
    if (!DeployFile::write(m_deployFile, m_deploySettings, &writeError))
        return fail(QStringLiteral("cannot write %1: %2").arg(m_deployFile, writeError));

    m_trading->settlePasses.clear();
    m_trading->keptParts.clear();
    StartupRoutes::install(*m_api, m_endpoints, m_keys);
    HousekeepingRoutes::install(*m_api, m_endpoints);
    const auto account = std::make_shared<PeerAccount>(*m_market);
    m_account = account;
    m_ledger->isNewAccount = [weak = std::weak_ptr<PeerAccount>(account)](const QString& uuid) {
        const auto a = weak.lock();
        return a && a->isRegistered(uuid);
    };
    m_rewards->isNewAccount = m_ledger->isNewAccount;
    m_trading->opensWithoutVouchers = m_ledger->isNewAccount;
    account->hasDeposited = [this](const QString& uuid) { return m_ledger->hasDeposited(uuid); };
    account->firstDepositOpen = [this](const QString& uuid) { return m_ledger->firstDepositOpen(uuid); };
    account->hasCompletedProfile = [this](const QString& uuid) { return m_ledger->books(uuid).profileComplete; };
    account->messages = std::make_shared<PeerMessages>(
        m_endpoints.staticSiteUrl(), QString(m_endpoints.staticSiteUrl()).replace(QStringLiteral("127.0.0.1"), QStringLiteral("untrusted.localhost")));
    account->messages->trades = [this](const QString& uuid, const QString& language) { return m_ledger->tradeMessages(uuid, language); };
    m_trading->keptParts.insert(QStringLiteral("alertMessages"), {[messages = account->messages] { return messages->keptAlertsFired(); },
                                                                 [messages = account->messages](const QJsonValue& v) { messages->restoreAlertsFired(v); }});
    // The day's sign-in and gift of every user with the streak, so a restart pays neither twice.
    m_trading->keptParts.insert(QStringLiteral("signIn"), {[this] { return QJsonValue(m_rewards->kept()); },
                                                          [this](const QJsonValue& v) { m_rewards->restoreKept(v.toObject()); }});
    // The alerts themselves too, so the list after a restart agrees with those messages.
    m_trading->keptParts.insert(QStringLiteral("alerts"), {[alerts = account->alerts] { return QJsonValue(alerts->kept()); },
                                                          [alerts = account->alerts](const QJsonValue& v) { alerts->restoreKept(v.toObject()); }});
    SessionRoutes::install(*m_api, account, {*m_trading, *m_socketSessions});
    SessionRoutes::installAuthPage(*m_static, account, {*m_trading, *m_socketSessions});
    AccountRoutes::install(*m_api, account);
    m_trading->settlePasses.append([this, account] { watchAlerts(*account); });
    TradeRoutes::install(*m_api, *m_market, *m_trading, account->alerts);
    ServiceRoutes::install(*m_api, m_endpoints, *m_market, *m_trading, *m_rewards);
    ShellRoutes::install(*m_api, m_endpoints, *m_static, *m_objectStore);
    m_drawings->install(*m_api, *m_objectStore, m_endpoints, m_keys.ossBucketName);
    m_rewards->site = m_endpoints.staticSiteUrl();
    m_rewards->install(*m_api);
    m_rewards->installPages(*m_static);
    m_userValues->install(*m_api);
    m_wallet->install(*m_api, m_endpoints, *m_static);
    m_ledger->installPages(*m_static, *m_rewards);
    m_profile->installPages(*m_static);
    m_strategy->install(*m_api, m_endpoints, *m_market, *m_static);
    setRegionList(StartupRoutes::regionList(m_endpoints));

    SessionGate gate;
    if (options.endLostSessions) gate = [this](const ApiCall& c) { return LostSession::reply(*m_socketSessions, c); };
    m_api->setSessionGate(gate);
    account->sessionGate = gate;
    m_push->setEndsLostSessions(options.endLostSessions);

    m_stateFile = options.stateFile.isEmpty() ? QString() : QFileInfo(options.stateFile).absoluteFilePath();
    account->changed = [this] { saveState(); };
    if (!m_stateFile.isEmpty()) {
        QString readError;
        const std::optional<QJsonObject> state = PeerState::read(m_stateFile, &readError);
        if (state && state->isEmpty()) {
            qCInfo(lcPeer).noquote() << "peer: no state in" << m_stateFile << "yet; it is written at the first change";
        } else if (state) {
            m_restoring = true;
            m_keptLedgers = PeerState::restore(*state, {*m_socketSessions, *account, *m_trading, *m_ledger});
            m_restoring = false;
            m_savedState = *state;
            qCInfo(lcPeer).noquote() << "peer: state of" << m_socketSessions->all().size() << "sessions read from" << m_stateFile;
        } else {
            // The broker starts afresh; the next change writes a new state over the old file.
            qCWarning(lcPeer).noquote() << "peer: the state file" << m_stateFile << "cannot be used:" << readError;
        }
    }

    m_accountPushes = options.accountPushes;
    m_settleTimer = new QTimer(this);
    connect(m_settleTimer, &QTimer::timeout, this, &Peer::settleAccounts);
    m_settleTimer->start(1000);
    if (options.timeLimitSeconds > 0) {
        m_timeLimit = new QTimer(this);
        m_timeLimit->setSingleShot(true);
        connect(m_timeLimit, &QTimer::timeout, this, [this] {
            qCInfo(lcPeer) << "peer: time limit reached";
            stop();
            emit timeLimitReached();
        });
        m_timeLimit->start(options.timeLimitSeconds * 1000);
    }
    m_running = true;
    return true;
}

bool Peer::openListeners(const PeerOptions& options)
{
    const QSslConfiguration tls = m_tls->serverConfiguration();
    const QSslConfiguration* httpTls = options.plainHttp ? nullptr : &tls;
    const QSslConfiguration* socketTls = options.plainSockets ? nullptr : &tls;
    m_endpoints = PeerEndpoints();
    m_endpoints.httpTls = !options.plainHttp;
    m_endpoints.socketTls = !options.plainSockets;

    // The port a listener asks for: the static one given, else the one from the base, else the one
    // kept beside the state file; a kept port another program holds now is given up for a new one.
    auto listenAt = [&](int index, auto&& listen) {
        bool kept = false;
        quint16 wanted = portAt(options.portBase, index);
        if (index == 1 && options.staticPort != 0) {
            wanted = options.staticPort;
        } else if (options.portBase == 0 && index < m_keptPorts.size() && m_keptPorts.at(index) != 0) {
            wanted = m_keptPorts.at(index);
            kept = true;
        }
        if (listen(wanted)) return true;
        if (!kept) return false;
        qCWarning(lcPeer).noquote() << QStringLiteral("peer: the %1 listener cannot listen on its kept port %2 again; it takes a new one")
                                               .arg(kListenerNames.at(index))
                                               .arg(wanted);
        return bool(listen(0));
    };
    auto openHttp = [&](int index, auto* service, quint16& port) {
        auto* listener = new HttpListener(
            [service](const QHttpServerRequest& request, QHttpServerResponder& responder) { service->serve(request, responder); },
            this);
        m_httpListeners << listener;
        if (!listenAt(index, [&](quint16 wanted) { return listener->start(wanted, httpTls); })) return false;
        port = listener->port();
        return true;
    };
    if (!openHttp(0, m_api, m_endpoints.apiPort)) return fail(QStringLiteral("the API listener cannot listen"));
    if (!openHttp(1, m_static, m_endpoints.staticPort)) return fail(QStringLiteral("the static listener cannot listen"));
    if (!openHttp(2, m_ipLookup, m_endpoints.ipLookupPort)) return fail(QStringLiteral("the IP lookup listener cannot listen"));
    if (!openHttp(3, m_analytics, m_endpoints.analyticsPort)) return fail(QStringLiteral("the analytics listener cannot listen"));
    if (!openHttp(4, m_objectStore, m_endpoints.objectStorePort))
        return fail(QStringLiteral("the object store listener cannot listen"));
    if (!listenAt(5, [&](quint16 wanted) { return m_quoteTcp->start(wanted, socketTls); }))
        return fail(QStringLiteral("the TCP quote feed cannot listen"));
    m_endpoints.quoteTcpPort = m_quoteTcp->listener().port();
    if (!listenAt(6, [&](quint16 wanted) { return m_quoteWs->start(wanted, socketTls); }))
        return fail(QStringLiteral("the WebSocket quote feed cannot listen"));
    m_endpoints.quoteWsPort = m_quoteWs->listener().port();
    if (!listenAt(7, [&](quint16 wanted) { return m_push->start(wanted, socketTls); })) return fail(QStringLiteral("the push channel cannot listen"));
    m_endpoints.pushPort = m_push->listener().port();
    m_quoteTcp->setQuoteRate(options.quoteRate);
    m_quoteWs->setQuoteRate(options.quoteRate);
    return true;
}

void Peer::stop()
{
    if (m_running && !m_stateFile.isEmpty()) saveState();
    m_running = false;
    if (m_settleTimer) {
        m_settleTimer->stop();
        m_settleTimer->deleteLater();
        m_settleTimer = nullptr;
    }
    if (m_timeLimit) {
        m_timeLimit->stop();
        m_timeLimit->deleteLater();
        m_timeLimit = nullptr;
    }
    m_api->dropHeld();
    qDeleteAll(m_httpListeners);
    m_httpListeners.clear();
    m_quoteTcp->setQuoteRate(0);
    m_quoteWs->setQuoteRate(0);
    m_quoteTcp->listener().stop();
    m_quoteWs->listener().stop();
    m_push->listener().stop();
}

bool Peer::saveState()
{
    if (m_stateFile.isEmpty()) return false;
    if (m_restoring || !m_account) return true;
    const QJsonObject state = PeerState::capture({*m_socketSessions, *m_account, *m_trading, *m_ledger});
    if (state == m_savedState) return true;
    QString error;
    if (PeerState::write(m_stateFile, state, &error)) {
        m_savedState = state;
        return true;
    }
    qCWarning(lcPeer).noquote() << "peer: cannot write the state file" << m_stateFile << ":" << error;
    return false;
}

QSslCertificate Peer::caCertificate() const { return m_tls ? m_tls->caCertificate() : QSslCertificate(); }

void Peer::setRegionList(const QJsonObject& list)
{
    m_static->setFile(kRegionListPath, QJsonDocument(list).toJson(QJsonDocument::Compact), QByteArrayLiteral("application/json"));
}

const QList<RecordedRequest>& Peer::requests() const { return m_api->requests(); }

const QList<AnalyticsPost>& Peer::analyticsPosts() const { return m_analytics->posts(); }

QList<QPair<QString, QString>> Peer::listenerAddresses() const
{
    const PeerEndpoints& e = m_endpoints;
    const QString tcp = QStringLiteral("%1:%2%3").arg(e.host).arg(e.quoteTcpPort).arg(e.socketTls ? u" (TLS)" : u"");
    return {
        {QStringLiteral("api"), e.apiBaseUrl()},
        {QStringLiteral("static"), e.httpOrigin(e.staticPort) + u'/'},
        {QStringLiteral("ip-lookup"), e.ipLookupUrl()},
        {QStringLiteral("analytics"), e.analyticsUrl()},
        {QStringLiteral("object-store"), e.objectStoreEndpoint()},
        {QStringLiteral("quote-tcp"), tcp},
        {QStringLiteral("quote-ws"), e.quoteWsUrl()},
        {QStringLiteral("push"), e.pushWsUrl()},
    };
}
