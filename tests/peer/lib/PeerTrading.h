#pragma once
#include "PeerMarket.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

struct ApiCall;

// The broker's accounts: per user a balance, open positions, pending orders and both histories,
// valued at the market's live quote. Money is kept in cents and prices in points, so balance,
// equity, margin and profit are exact. Stops and pending orders are checked whenever the user's
// account is read or changed.
class PeerTrading final {
public:
    static constexpr qint64 kStartBalanceCents = 1'000'000;   // 10,000.00

    struct Position {
        QString orderId;
        QString code;
        bool sell = false;
        qint64 hundredths = 0;       // lots × 100
        qint64 openPoints = 0;
        qint64 openMs = 0;
        int lever = 100;
        qint64 stopLoss = 0;         // points; 0 = not set
        qint64 stopProfit = 0;
        bool deferred = false;
        bool isJuan = false;
        qint64 feeCents = 0;
        bool fromEntrust = false;
    };
    struct Closed {
        Position position;
        qint64 closePoints = 0;
        qint64 closeMs = 0;
        qint64 profitCents = 0;
        int closeType = 1;           // 1 by the user, 2 stop loss, 3 take profit
    };
    struct Pending {
        QString orderId;
        QString code;
        bool sell = false;
        qint64 hundredths = 0;
        qint64 pricePoints = 0;
        bool fillsAbove = false;     // fills once the market reaches the price from below
        int lever = 100;
        qint64 stopLoss = 0;
        qint64 stopProfit = 0;
        qint64 createMs = 0;
        int status = 0;              // history: 0 to 5, 2 failed
        qint64 endMs = 0;
        QString reason;              // history: why the order failed
        QString statusStr;           // history: the state's wording; a default one when empty
        int modelType = 0;           // history: trade mode it was placed in (1 new, 2 old), 0 both
    };
    struct Account {
        QString uuid;
        QString token;
        qint64 balanceCents = kStartBalanceCents;
        QList<Position> positions;
        QList<Pending> pending;
        QList<Closed> history;
        QList<Pending> pendingHistory;
        QHash<QString, int> levers;  // product code → leverage chosen
        // The account reply: an error code and message in place of the account (the session codes
        // "00019", "00020" or any other), and figures that replace the computed ones ("marginRatio",
        // "quickMargin", "voucherAmount", ...).
        QString accountErrorCode;
        QString accountErrorMessage;
        QJsonObject accountFigures;
        // Pending orders whose cancellation the broker refuses, with or without a message.
        QSet<QString> refuseCancelIds;
        bool refuseCancelWithMessage = true;
        // Market orders: the pre-order check's "content" (a non-blank text stops the order), the
        // price reply's "status", a create refused with this code and message ("30026", "30018" and
        // "640019" are the deposit codes), and the "treasure" and "credit" of a create reply.
        QString preOrderContent;
        int priceStatus = 1;
        QString createErrorCode;
        QString createErrorMessage;
        QJsonValue createTreasure;
        QString createCredit = QStringLiteral("0");
        // The user's unused new-user vouchers: id → amount. Each pays one voucher order.
        QHash<QString, QString> newUserVouchers{{QStringLiteral("nv-100"), QStringLiteral("100")}};
    };

    explicit PeerTrading(const PeerMarket& market) : m_market(market) {}

    // Registers a user with the trade token the peer will accept from it.
    void addUser(const QString& uuid, const QString& token);
    // The caller's account: an unknown user is opened with the token it first shows; a known one must
    // show the same token. Nothing when nobody is logged in or the token does not match.
    Account* account(const ApiCall& call);
    Account* accountOf(const QString& uuid);

    void settle(Account& a);

    // Opening and changing positions; an error text (the server's message) or nothing.
    struct Result {
        QString error;
        QString errorCode;
        QString orderId;
        bool ok() const { return error.isEmpty(); }
    };
    Result open(Account& a, const QString& productId, const QString& type, const QString& lots, const QString& stopLoss,
                const QString& stopProfit, bool deferred, bool isJuan, const QString& lever);
    Result close(Account& a, const QString& orderId, int closeType = 1);
    Result updateStops(Account& a, const QString& orderId, const QString& stopLoss, const QString& stopProfit,
                       const QString& deferred);
    Result placePending(Account& a, const QString& productId, const QString& type, const QString& lots, const QString& price,
                        const QString& stopLoss, const QString& stopProfit, const QString& lever);
    Result updatePending(Account& a, const QString& orderId, const QString& lots, const QString& price,
                         const QString& stopLoss, const QString& stopProfit);
    Result cancelPending(Account& a, const QString& orderId, const QString& reason);

    qint64 profitCents(const Position& p) const;
    qint64 marginCents(const Position& p) const;
    qint64 closePoints(const Position& p) const;

    QJsonObject accountJson(Account& a);
    QJsonObject positionJson(const Position& p) const;
    QJsonObject closedJson(const Closed& c) const;
    QJsonObject pendingJson(const Pending& p) const;

    static QString money(qint64 cents);
    static QString signedMoney(qint64 cents);
    // A money text ("12.34") in cents; nothing when it is not a plain decimal.
    static std::optional<qint64> centsOf(const QString& money);
    static std::optional<qint64> hundredthsOf(const QString& lots);
    static QString lotsText(qint64 hundredths);

private:
    Result fail(const QString& code, const QString& message) const { return {message, code, {}}; }
    // A stop text as points: nothing for an unreadable text, 0 for "" or "0".
    std::optional<qint64> stopPoints(const PeerMarket::Product& p, const QString& text) const;
    QString stopsError(const PeerMarket::Product& p, bool sell, qint64 reference, qint64 stopLoss, qint64 stopProfit) const;
    QString nextId();
    int leverFor(const Account& a, const PeerMarket::Product& p, const QString& asked) const;

    const PeerMarket& m_market;
    QHash<QString, Account> m_accounts;
    qint64 m_nextId = 90001;
};
