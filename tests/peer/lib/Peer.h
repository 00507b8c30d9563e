#pragma once
#include "PeerEndpoints.h"
#include "PeerKeys.h"
#include "PeerOptions.h"
#include "RecordedRequest.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSslCertificate>
#include <QString>

#include <memory>

class AnalyticsCollector;
class ApiServer;
class HttpListener;
class IpLookupService;
class ObjectStore;
class PeerQuoteBook;
class PeerMarket;
class PeerDrawings;
class PeerLedger;
class PeerProfile;
class PeerRewards;
class PeerStrategy;
class PeerWallet;
class PeerTrading;
class PeerUserValues;
class PushChannel;
class QTemporaryDir;
class QTimer;
class QuoteTcpFeed;
class QuoteWsFeed;
class SocketSessions;
class StaticSite;
struct PeerAccount;
class TlsIdentity;
struct AnalyticsPost;

// The simulated broker: every server the client talks to, on 127.0.0.1. `start` makes a CA
// and a server certificate, opens the listeners, writes the CA file and a deployment file that
// points the client at them, and installs the start-up data. Runs on the thread that owns it.
class Peer final : public QObject {
    Q_OBJECT
public:
    explicit Peer(QObject* parent = nullptr);
    ~Peer() override;

    bool start(const PeerOptions& options = PeerOptions());
    void stop();
    bool isRunning() const { return m_running; }
    QString errorString() const { return m_error; }

    const PeerEndpoints& endpoints() const { return m_endpoints; }
    QString apiBaseUrl() const { return m_endpoints.apiBaseUrl(); }
    QString staticSiteUrl() const { return m_endpoints.staticSiteUrl(); }
    QString staticHostUrl() const { return m_endpoints.staticHostUrl(); }
    const PeerKeys& keys() const { return m_keys; }

    QString caFile() const { return m_caFile; }
    QSslCertificate caCertificate() const;
    QString deployFile() const { return m_deployFile; }
    const QJsonObject& deploySettings() const { return m_deploySettings; }

    // Replaces the region list served as "pcdomain.json".
    void setRegionList(const QJsonObject& list);

    ApiServer& api() { return *m_api; }
    StaticSite& staticSite() { return *m_static; }
    // The user data of the running broker: registered accounts, codes sent (null before start).
    PeerAccount* account() const { return m_account.get(); }
    IpLookupService& ipLookup() { return *m_ipLookup; }
    AnalyticsCollector& analytics() { return *m_analytics; }
    ObjectStore& objectStore() { return *m_objectStore; }
    QuoteTcpFeed& quoteTcp() { return *m_quoteTcp; }
    QuoteWsFeed& quoteWs() { return *m_quoteWs; }
    PushChannel& push() { return *m_push; }
    // The quote lines the feeds stream from the market's prices, and every line they sent.
    PeerQuoteBook& quoteBook() { return *m_quoteBook; }
    // The trade tokens the real-time servers accept on encrypted connections.
    SocketSessions& socketSessions() { return *m_socketSessions; }
    PeerMarket& market() { return *m_market; }
    PeerTrading& trading() { return *m_trading; }
    // The registered chart drawings and the switches of their list.
    PeerDrawings& drawings() { return *m_drawings; }
    // The sign-in calendar, the task tabs and lists and their switches.
    PeerRewards& rewards() { return *m_rewards; }
    // The per-user key-value store (indicator settings and other per-user texts).
    PeerUserValues& userValues() { return *m_userValues; }
    // The wallet, the credit histories and the deposits, with their switches per user.
    PeerWallet& wallet() { return *m_wallet; }
    // The strategy page's lists (categories, products, picks, AI lists, movements, analyses, banners).
    PeerStrategy& strategy() { return *m_strategy; }
    // Each account's books: the pending cash, the credits, the trade messages and what trading
    // completed, read by the wallet, the rewards, the message centre and the account pages.
    PeerLedger& ledger() { return *m_ledger; }

    const QList<RecordedRequest>& requests() const;
    const QList<AnalyticsPost>& analyticsPosts() const;

    // The account pushes after every change of an account (on unless the options or a test turn
    // them off), and the broker's own pass over stops and pending orders, once a second while it
    // runs; `settleAccounts` runs that pass at once.
    void setAccountPushes(bool on) { m_accountPushes = on; }
    bool accountPushes() const { return m_accountPushes; }
    void settleAccounts();
    // Push message types of the alert watch: a notice, and the alert list changed.
    static constexpr int kNoticeMsgType = 100;
    static constexpr int kAlertNoticeType = 95;
    static constexpr int kAlertsChangedMsgType = 14;

    // The state file of the options ("" without one), and writing it now; false without one or,
    // with the reason in the log, when it cannot be written.
    QString stateFile() const { return m_stateFile; }
    bool saveState();
    // Whether the user's trading account came back from the state file at start.
    bool keptLedgerOf(const QString& uuid) const { return m_keptLedgers.contains(uuid); }
    // Where a broker with a state file keeps its CA and server certificate with their keys (0600),
    // so one started again serves the same certificate.
    static QString keptCertificatesFile(const QString& stateFile);
    // Where a broker with a state file keeps the ports it listens on, so one started again with the
    // same options listens at the same addresses (a kept port it cannot bind is replaced by a new one).
    static QString keptPortsFile(const QString& stateFile);

    // One (name, address) pair per listener, in port order, for the program's start-up lines.
    QList<QPair<QString, QString>> listenerAddresses() const;

signals:
    // The time limit of the options has passed; the peer has stopped.
    void timeLimitReached();

private:
    bool fail(const QString& message);
    // Fires the alerts the market has reached: a market message, a notice and a list reload to
    // their users, and drops those past their expiry.
    void watchAlerts(PeerAccount& account);
    bool openListeners(const PeerOptions& options);
    // The certificates: with a state file those kept beside it (made and kept the first time, and
    // again when the kept ones cannot be used), else new ones.
    bool makeTlsIdentity(const QString& stateFile);
    // The ports kept beside the state file, by listener in port order (0: none kept for it).
    static QList<quint16> readKeptPorts(const QString& file);
    void keepPorts(const QString& file) const;

    PeerKeys m_keys;
    std::unique_ptr<PeerMarket> m_market;
    std::unique_ptr<PeerTrading> m_trading;
    std::unique_ptr<PeerLedger> m_ledger;
    std::unique_ptr<PeerProfile> m_profile;
    std::unique_ptr<PeerDrawings> m_drawings;
    std::unique_ptr<PeerRewards> m_rewards;
    std::unique_ptr<PeerUserValues> m_userValues;
    std::unique_ptr<PeerWallet> m_wallet;
    std::unique_ptr<PeerStrategy> m_strategy;
    std::unique_ptr<PeerQuoteBook> m_quoteBook;
    std::unique_ptr<SocketSessions> m_socketSessions;
    PeerEndpoints m_endpoints;
    bool m_running = false;
    QString m_error;
    QString m_caFile;
    QString m_deployFile;
    QJsonObject m_deploySettings;

    std::unique_ptr<TlsIdentity> m_tls;
    std::unique_ptr<QTemporaryDir> m_workDir;
    ApiServer* m_api;
    StaticSite* m_static;
    std::shared_ptr<PeerAccount> m_account;
    IpLookupService* m_ipLookup;
    AnalyticsCollector* m_analytics;
    ObjectStore* m_objectStore;
    QuoteTcpFeed* m_quoteTcp;
    QuoteWsFeed* m_quoteWs;
    PushChannel* m_push;
    QList<HttpListener*> m_httpListeners;
    QTimer* m_timeLimit = nullptr;
    QTimer* m_settleTimer = nullptr;
    bool m_accountPushes = true;
    QString m_stateFile;
    QList<quint16> m_keptPorts;      // the ports read beside the state file at start
    bool m_restoring = false;
    QJsonObject m_savedState;        // what the state file holds, so an unchanged state is not written again
    QSet<QString> m_keptLedgers;
};
