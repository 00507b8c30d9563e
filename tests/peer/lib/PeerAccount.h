#pragma once
#include "ApiCall.h"
#include "ApiReply.h"
#include "PeerAlerts.h"
#include "PeerMessages.h"
#include "PeerMarket.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The broker's side of the user data: the demo account, its sessions and what it has changed.
// Shared by the session and account routes; lives as long as the API server's routes.
struct PeerAccount {
    explicit PeerAccount(const PeerMarket& m) : market(m) {}

    static inline const QString kDemoUser = QStringLiteral("demo@qorvexvantro.test");
    static inline const QString kDemoPassword = QStringLiteral("demo-vantro-2026");
    static inline const QString kDemoUuid = QStringLiteral("70000001");
    static inline const QString kDemoNickName = QStringLiteral("Demo trader");
    // When the demo account was registered (UTC), the day before its first deposit: its new-user
    // window ended long ago.
    static constexpr qint64 kDemoRegisteredMs = 1'795'165'200'000;   // 2026-11-20 09:00

    // The account's trade modes ({type, desc}), their names in the language asked for.
    static QJsonArray tradeModes(const QString& language);

    QSet<QString> tokens;                 // trade tokens handed out by logins
    int logins = 0;
    // The favourites an account starts with; each account that changes its own keeps them apart.
    QStringList favorites{QStringLiteral("EURUSD"), QStringLiteral("XAUUSD")};
    QHash<QString, QStringList> savedFavorites;   // user id → that account's own favourites
    QStringList favoritesOf(const QString& uuid) const { return savedFavorites.value(uuid, favorites); }
    std::shared_ptr<PeerAlerts> alerts = std::make_shared<PeerAlerts>();   // shared with the trading routes
    std::shared_ptr<PeerMessages> messages;                                 // the message centre, made with the routes
    // Whether the account has made a deposit: the ledger's books decide.
    std::function<bool(const QString& uuid)> hasDeposited;
    // Whether the first-deposit bonus stands for the account: the ledger's books and its new-user window.
    std::function<bool(const QString& uuid)> firstDepositOpen;
    // Whether the account's profile (identity and documents) is complete: the ledger's books decide.
    std::function<bool(const QString& uuid)> hasCompletedProfile;
    bool profileComplete(const QString& uuid) const { return hasCompletedProfile && hasCompletedProfile(uuid); }
    // The experience points of each user; the demo account has 320, any other none until set.
    QHash<QString, QString> experience{{kDemoUuid, QStringLiteral("320")}};

    // Accounts opened through registration, by calling code and user name ("" code for e-mail).
    struct Registered {
        QString password;   // as registered; an account read back from a state file keeps only a digest of it
        QString uuid;
        bool accepts(const QString& typed) const;
    };
    QHash<QString, Registered> registered;
    // Signed up on this broker (the demo and the traders a test adds are older customers).
    bool isRegistered(const QString& uuid) const;
    qint64 nextUserId = 40001;
    // The last verification code sent to each phone ("telCode telNum").
    QHash<QString, QString> sentCodes;
    static QString accountKey(const QString& telCode, const QString& userName) { return telCode + u' ' + userName; }
    // The account number a login shows: "880001" for the demo account, "88" and the user id for
    // every other, so no two accounts share one.
    static QString accountNumberOf(const QString& uuid)
    {
        return uuid == kDemoUuid ? QStringLiteral("880001") : QStringLiteral("88") + uuid;
    }
    // The profile record of "api/user/account/point/select": the user's own contact data and
    // experience; a registered account starts with none.
    QJsonObject profileOf(const QString& uuid) const;

    // A logged-in request: a user id, and for the demo account a trade token this broker issued.
    bool signedIn(const ApiCall& c) const
    {
        return c.loggedIn() && (c.uuid() != kDemoUuid || tokens.contains(c.tradeToken()));
    }
    // What a route that acts for the user answers in place of its own reply: the session gate's
    // lost-session answer, else "401" unless `signedIn`; nothing lets the call through.
    std::optional<ApiReply> refusal(const ApiCall& c) const;
    // The API server's session gate (none: every session is taken as it comes).
    std::function<std::optional<ApiReply>(const ApiCall&)> sessionGate;
    // Told when the favourites or the registered accounts change.
    std::function<void()> changed;

    // The products the hub's lists serve: the market's, so codes, quotes and orders agree.
    const QList<PeerMarket::Product>& products() const { return market.products(); }
    // One product as the symbol list, the favourites and the parameter list carry it.
    QJsonObject productSymbol(const PeerMarket::Product& p) const;
    QJsonObject quotation(const PeerMarket::Product& p) const;
    QJsonObject productInfo(const PeerMarket::Product& p) const;

    const PeerMarket& market;
};
