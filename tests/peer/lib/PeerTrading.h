#pragma once
#include "PeerMarket.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>

struct ApiCall;

// The broker's accounts: per user a balance, open positions, pending orders and both histories,
// valued at the market's live quote. Money is kept in cents and prices in points, so balance,
// equity, margin and profit are exact. Stops and pending orders are checked whenever the user's
// account is read or changed.
class PeerTrading final {
public:
    static constexpr qint64 kStartBalanceCents = 1'000'000;   // 10,000.00
    // The stop distances a change may ask for, in pips (the lot spec's "minSl" to "maxSl").
    static constexpr qint64 kMinStopPips = 5;
    static constexpr qint64 kMaxStopPips = 5000;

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
        qint64 feeCents = 0;         // the commission, paid out of the balance when it opened
        bool fromEntrust = false;
        int slType = 1;              // 1 from the open price, 2 trailing, 3 from a given price
        QString copyId;              // the published order it copies; empty for an ordinary one
        bool published = false;      // published for copying by its owner: a card of the copy feed
        // The lot type it was opened with, and whether its lots are whole lots of that type (the old
        // trade mode) or lots of which the type's contract is a hundredth (the new mode).
        QString lotTypeId;
        qint64 lotTimes = 1;
        bool wholeLots = false;
        qint64 lotPriceCents = 0;    // whole lots: what one lot costs, its margin
        // The new-user voucher that paid it (a registration-voucher order) and its amount; empty
        // for an order paid from the balance or from the credit.
        QString voucherId;
        qint64 voucherCents = 0;
    };
    struct Closed {
        Position position;
        qint64 closePoints = 0;
        qint64 closeMs = 0;
        qint64 profitCents = 0;
        int closeType = 1;           // 1 by the user, 2 stop loss, 3 take profit
        // What a voucher-paid position's loss took from its voucher or from the credit: the voucher
        // covers the loss, so the balance moves by the profit alone.
        qint64 voucherCoveredCents = 0;
        // What the close booked to the balance.
        qint64 bookedCents() const { return position.isJuan && profitCents < 0 ? 0 : profitCents; }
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
        QString specId;              // the lot type it was placed or last changed with
        bool wholeLots = false;      // placed in whole lots of that type (the old trade mode)
        bool published = false;      // published for copying: its position is, once it fills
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
        qint64 quickMarginCents = 0; // the stakes of the open quick orders on this account
        // The account reply: an error code and message in place of the account (the session codes
        // "00019", "00020" or any other), and figures that replace the computed ones ("marginRatio",
        // "quickMargin", "voucherAmount", ...).
        QString accountErrorCode;
        QString accountErrorMessage;
        QJsonObject accountFigures;
        // Pending orders whose cancellation the broker refuses, with or without a message.
        QSet<QString> refuseCancelIds;
        bool refuseCancelWithMessage = true;
        // Change requests the broker refuses, by path ("api/trade/positions/update", ...): code and message.
        QHash<QString, QPair<QString, QString>> refuseUpdates;
        // The loss compensation granted with the next close replies ("compensationModel": "type" 0
        // a voucher with "sendAmount", 1 a cash-back with "totalCashBack", "remainAmount",
        // "rechargeAmount" and "tips"); empty: none, the reply's key is null.
        QJsonObject closeCompensation;
        // Market orders: the pre-order check's "content" (a non-blank text stops the order), the
        // price reply's "status", a create refused with this code and message ("30026", "30018" and
        // "640019" are the deposit codes), and the "treasure" and "credit" of a create reply (the
        // credit the order gave; "" when it gave none, as the reply names no credit then).
        QString preOrderContent;
        int priceStatus = 1;
        QString createErrorCode;
        QString createErrorMessage;
        QJsonValue createTreasure;
        QString createCredit;
        // The user's unused new-user vouchers: id → amount. Each pays one voucher order.
        // A customer from before holds its welcome voucher; an account signed up here none until
        // its welcome voucher arrives with its first deposit.
        QHash<QString, QString> newUserVouchers{{QStringLiteral("R-1"), QStringLiteral("50")}};
        bool welcomeVoucherGiven = false;   // the welcome voucher arrived (and left the offers)
        // The new-user programme: how many registration gifts the gift list holds (one of each type,
        // 1 to 7, in that order), the type of the profile banner (0 none, 1 or 2), and how many
        // new-user packages there are (the second one limited to the first deposit).
        int regGiftCount = 2;
        int profileBannerType = 0;
        int newUserPackages = 3;
        qint64 newUserPackagesFromMs = 0;   // when the packages were first offered; 0 not yet
    };

    // Switches of the quick-trading endpoints.
    struct QuickSwitches {
        // "api/option/init": the "period" text ("" leaves the key out) and whether the call fails.
        QString period = QStringLiteral("sec1,sec5,min1,min5,min15,min30,min60,hr4,day,week");
        bool periodMissing = false;
        bool initFails = false;
        // "api/option/order/create" refused with this code and message (e.g. "20200", "80211").
        QString createErrorCode;
        QString createErrorMessage;
        // "api/option/notify/show" fails while set.
        bool notifyShowFails = false;
        // The next notice listed goes without its "id".
        bool noticeWithoutId = false;
        // "api/option/voucher": "" serves the account's normal credit (normalCreditCents).
        QString creditAmt;
        QString creditMaxTradeAmt = QStringLiteral("100");
        bool creditShowStatus = true;
        // "api/option/sim/balance/list".
        qint64 minAmount = 0;
        qint64 maxAmount = 10000;
        QList<qint64> amountList{100, 500, 1000};
        bool simulationTrade = true;
        // "api/option/create/order/before": a non-empty "content" refuses the order with that text.
        QString beforeContent;
        // Orders settled from now on are reported compensated with this amount ("" none).
        QString compensateAmount;
        // "api/option/history/list": > 0 holds this many made-up closed orders of the account kind
        // asked, all sent in one reply whatever page size is asked (a server that sends more than
        // the client's page); 0 lists the user's own closed orders, paged.
        int historyOrders = 0;
    };
    QuickSwitches quick;
    // A quick order as the trade messages name it: placed, and once ended its close and what it paid.
    struct QuickTrade {
        QString id;
        QString code;
        bool up = true;
        bool demo = true;
        qint64 amountCents = 0;
        qint64 openPoints = 0;
        qint64 openMs = 0;
        bool ended = false;
        qint64 closePoints = 0;
        qint64 closeMs = 0;
        qint64 profitCents = 0;
    };
    // The user's quick orders, oldest first, from the quick-trading routes.
    std::function<QList<QuickTrade>(const QString& uuid)> quickTrades;
    // When the user's open quick orders will all have ended, read ahead on the market's price path
    // (up to 30 days from now); none when none is open or one would still be open then.
    std::function<std::optional<qint64>(const QString& uuid)> quickOrdersEndMs;

    explicit PeerTrading(const PeerMarket& market) : m_market(market) {}
    const PeerMarket& market() const { return m_market; }

    // Registers a user with the trade token the peer will accept from it; a user new to the broker
    // gets an account holding `openingBalanceCents` (kStartBalanceCents without it).
    void addUser(const QString& uuid, const QString& token);
    std::function<qint64(const QString& uuid)> openingBalanceCents;
    // Whether a user new to the broker opens with no new-user voucher (one signed up here, whose
    // welcome voucher comes with its first deposit).
    std::function<bool(const QString& uuid)> opensWithoutVouchers;
    // The caller's account: an unknown user is opened with the token it first shows; a known one must
    // show the same token. Nothing when nobody is logged in or the token does not match.
    Account* account(const ApiCall& call);
    Account* accountOf(const QString& uuid);
    // Every account, and the next order id: what the state file keeps of the ledger. A kept account
    // replaces the one of its user; the ids go on after the highest one handed out.
    const QHash<QString, Account>& accounts() const { return m_accounts; }
    void keepAccount(const Account& a) { m_accounts.insert(a.uuid, a); }
    qint64 nextOrderId() const { return m_nextId; }
    void setNextOrderId(qint64 next) { m_nextId = std::max(m_nextId, next); }

    void settle(Account& a);
    // Every account settled against the market now (the broker's own pass over stops and pending
    // orders), then the passes of other routes (quick orders that have ended).
    void settleAll();
    QList<std::function<void()>> settlePasses;
    // Parts of the ledger other routes hold (the quick orders), kept in the state file under their
    // names: what each part captures, and how it takes a kept value back.
    struct KeptPart {
        std::function<QJsonValue()> capture;
        std::function<void(const QJsonValue&)> restore;
    };
    QHash<QString, KeptPart> keptParts;

    // The account's credits, from its books: every credit it holds (the account's
    // "voucherAmount") and the normal credit, which quick orders may use. None when unset.
    std::function<qint64(const QString& uuid)> heldCreditCents;
    std::function<qint64(const QString& uuid)> normalCreditCents;
    // A credit-paid position's loss, taken from the account's credit as far as it goes: what it took.
    std::function<qint64(const QString& uuid, const Closed& closed, qint64 lossCents)> takeCreditLoss;

    // Told of every position an order or a filled pending order opened, after it is in the account.
    std::function<void(const QString& uuid)> positionOpened;

    // Push message types of the account channel.
    static constexpr int kPushBalance = 4, kPushPositions = 9, kPushPending = 10;
    // Told of every change of an account, by push message type; the broker sends the pushes.
    std::function<void(const QString& uuid, int msgType)> announce;
    void announceTo(const Account& a, int msgType) const
    {
        if (announce) announce(a.uuid, msgType);
    }

    // Opening and changing positions; an error text (the server's message) or nothing.
    struct Result {
        QString error;
        QString errorCode;
        QString orderId;
        bool ok() const { return error.isEmpty(); }
    };
    // How an order counts its lots: lots of which the lot type's contract is a hundredth, to two
    // decimals (the new trade mode's "number"), or whole lots of the lot type (the old mode's
    // "orderNumber").
    enum class Lots { Fractional, Whole };
    // A market order; its stops are distances in pips from the open price ("", "0": off).
    // `pricedAtMs`: the moment of the quote the order was priced at, when it is one the broker may
    // still fill at; the position opens at that quote instead of the market's.
    Result open(Account& a, const QString& productId, const QString& type, const QString& lots, const QString& stopLoss,
                const QString& stopProfit, bool deferred, bool isJuan, const QString& lever, Lots kind = Lots::Fractional,
                std::optional<qint64> pricedAtMs = std::nullopt);
    // The moment of a quote the broker gave with `requestTime`, while an order may still be filled
    // at it; none for any other text.
    std::optional<qint64> quotedMoment(const QString& requestTime) const;
    Result close(Account& a, const QString& orderId, int closeType = 1);
    // The close at a price read once (a stop's check reads the price it then closes at).
    Result closeAt(Account& a, const QString& orderId, int closeType, qint64 closePoints);
    // A change of a position's stops, sent as distances in pips ("0" or "": off): the take profit
    // from the open price, the stop loss by its type (1 from the open price, 2 trailing from the
    // closing price, 3 at `stopLossPrice`).
    Result updateStops(Account& a, const QString& orderId, const QString& stopLoss, const QString& stopProfit,
                       const QString& deferred, int slType = 1, const QString& stopLossPrice = QString());
    // A pending order; its stops are distances in pips from its price ("", "0": off).
    Result placePending(Account& a, const QString& productId, const QString& type, const QString& lots, const QString& price,
                        const QString& stopLoss, const QString& stopProfit, const QString& lever, Lots kind = Lots::Fractional);
    // A change of a pending order; its stops are distances in pips from the (new) price ("0": off).
    Result updatePending(Account& a, const QString& orderId, const QString& lots, const QString& price,
                         const QString& stopLoss, const QString& stopProfit, const QString& type = QString(),
                         const QString& productId = QString());
    Result cancelPending(Account& a, const QString& orderId, const QString& reason);

    // Gross profit at the closing price: the pips times the lot type's pip value ("yk") times the
    // lots (times 100 for fractional lots), in dollars.
    qint64 profitCents(const Position& p) const;
    qint64 profitCentsAt(const Position& p, qint64 closePoints) const;
    qint64 marginCents(const Position& p) const;
    qint64 closePoints(const Position& p) const;

    QJsonObject accountJson(Account& a);
    QJsonObject positionJson(const Position& p) const;
    QJsonObject positionJsonAt(const Position& p, const PeerMarket::Quote& q) const;
    QJsonObject closedJson(const Closed& c) const;
    // A pending order as the lists serve it, its state worded in `language` (English when empty).
    QJsonObject pendingJson(const Pending& p, const QString& language = QString()) const;

    static QString money(qint64 cents);
    static QString signedMoney(qint64 cents);
    // A money text ("12.34") in cents; nothing when it is not a plain decimal.
    static std::optional<qint64> centsOf(const QString& money);
    static std::optional<qint64> hundredthsOf(const QString& lots);
    static QString lotsText(qint64 hundredths);

private:
    Result fail(const QString& code, const QString& message) const { return {message, code, {}}; }
    // A distance in pips as price points: 0 for "", "0" or "-"; nothing for an unreadable text or
    // one outside the allowed range.
    std::optional<qint64> stopDistance(const PeerMarket::Product& p, const QString& pips) const;
    // The stop prices (points) the distances in pips give from a reference price, the open or the
    // entrust price: a buy's stop loss below it and its take profit above, a sell's the other way;
    // 0 for a side that is off. Nothing for a distance that stopDistance refuses or a stop that
    // would fall to zero or below.
    struct StopPrices {
        qint64 loss = 0;
        qint64 profit = 0;
    };
    std::optional<StopPrices> stopsFrom(const PeerMarket::Product& p, bool sell, qint64 reference, const QString& lossPips,
                                        const QString& profitPips) const;
    QString stopsError(const PeerMarket::Product& p, bool sell, qint64 reference, qint64 stopLoss, qint64 stopProfit) const;
    QString limitSideError(const PeerMarket::Product& p, bool sell, qint64 price) const;
    QString nextId();
    int leverFor(const Account& a, const PeerMarket::Product& p, const QString& asked) const;
    // The lots as hundredths, checked against the kind's range: nothing when out of range.
    static std::optional<qint64> lotsOf(const QString& lots, Lots kind);
    // The fee of an order of `hundredths` lots of a lot type, in cents.
    qint64 feeCents(const PeerMarket::LotType& t, qint64 hundredths) const;
    // The margin of an order at a price: whole lots cost the lot type's price each; fractional lots
    // their volume at the price over the leverage.
    qint64 marginCentsAt(const QString& code, qint64 contractHundredths, bool wholeLots, qint64 lotPriceCents,
                         qint64 hundredths, qint64 pricePoints, int lever) const;
    static qint64 contractHundredths(qint64 hundredths, qint64 times, bool wholeLots)
    {
        return wholeLots ? hundredths / 100 * times : hundredths * times;
    }

    const PeerMarket& m_market;
    QHash<QString, Account> m_accounts;
    qint64 m_nextId = 90001;
};
