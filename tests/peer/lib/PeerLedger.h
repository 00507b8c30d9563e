#pragma once
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class PeerRewards;
class QUrlQuery;
class PeerTrading;
class StaticSite;

// The books of each account, from which every money figure the broker serves outside the trading
// account is read, so that the screens agree with each other and with what the user traded: the
// pending cash (its entries and the trading goals that release it), the vouchers (the normal
// credit, the limited credits, what was received and used), the daily sign-in credit, the trade
// messages and the tasks that trading completes. Trades are the trading account's own
// (PeerTrading); an account's books are opened with the defaults the first time they are read.
class PeerLedger final {
public:
    explicit PeerLedger(PeerTrading& trading) : m_trading(trading) {}

    // Whether an account signed up on this broker: its books open empty, as a new account's, with
    // no voucher, no credit used and no pending cash yet; any other account's open with a history.
    std::function<bool(const QString& uuid)> isNewAccount;

    // The credit each day's sign-in gives, in cents.
    static constexpr qint64 kDailyCreditCents = 50;

    // ---- pending cash: released by trading (type 0), claimed into the account (1), expired (2)
    struct CashEntry {
        int type = 0;
        qint64 cents = 0;
        qint64 ms = 0;
    };
    // A trading goal: trading `targetCents` releases `releaseCents` into the claimable cash.
    struct Goal {
        qint64 targetCents = 0;
        qint64 releaseCents = 0;
        QString link;
    };
    // ---- vouchers
    // Where a credit came from, as the received history's kinds ask for it: 0 asks for every kind.
    enum Source { AnySource = 0, NewUser = 2, Trading = 3, Activity = 4, TaskCentre = 15 };
    struct Credit {
        QString id;
        QString title;           // English; served in the request's language
        qint64 cents = 0;        // what is left of it
        qint64 usedCents = 0;    // what orders took of it
        qint64 receivedMs = 0;
        QString contracts;       // limited credits: the products it pays for ("" any)
        bool inUse = true;       // limited credits: usable now
        int source = NewUser;
    };
    struct Use {
        QString code;
        QString side;            // "Buy" or "Sell"
        QString price;
        qint64 cents = 0;
        qint64 ms = 0;
    };
    struct Books {
        qint64 openedMs = 0;     // when the books were opened: the welcome offers run from it
        QList<CashEntry> cash;   // oldest first
        QList<Goal> goals;
        QSet<int> releasedGoals;
        qint64 waitingCreditCents = 0;   // normal credit not yet received
        QList<Credit> normal;            // the parts of the normal credit, as received
        QList<Credit> limited;
        QList<Use> uses;
        QSet<QString> claimedTasks;      // the tasks whose reward was claimed: codes, or row ids
        bool profileComplete = false;    // the identity check and documents are done
        QStringList dreamNumbers;        // the prize-draw numbers the account earned, oldest first
        QStringList toldDreamNumbers;    // the numbers a login pop-up has named
        bool inContest = false;          // joined the trading contest
        // Money moved in and out of the trading account through the wallet's pages, oldest first.
        struct Transfer {
            qint64 ms;
            QString method;
            qint64 cents;
        };
        QList<Transfer> deposits;
        QList<Transfer> withdrawals;
        // The holding reward: the account's first deposit was of its amount, within the new-user
        // window; the reward was credited.
        bool holdingDeposit = false;
        bool holdingRewarded = false;
    };

    Books& books(const QString& uuid);
    // The account has made a deposit (the demo account's books open with theirs).
    bool hasDeposited(const QString& uuid) { return !books(uuid).deposits.isEmpty(); }

    // ---- the new-user offers
    // When the account's new-user window ends, on the market's clock; unset, it never does.
    std::function<qint64(const QString& uuid)> newUserEndsMs;
    bool inNewUserWindow(const QString& uuid);
    // The first-deposit bonus stands for the account: no deposit yet, within its new-user window.
    bool firstDepositOpen(const QString& uuid);
    // The holding reward: offered while it can still be earned, received once credited, ended once
    // the new-user window is over without it or the first deposit was not of the offer's amount.
    enum class Holding { Offered, Received, Ended };
    Holding holdingReward(const QString& uuid);
    // Credits the holding reward once, when the account's first deposit was of its amount and it has
    // traded its lots within the new-user window; told of each deposit and each position opened.
    void creditHoldingRewardIfEarned(const QString& uuid);
    void reset() { m_books.clear(); }
    // Every account's books as they stand, and books put back (the state file's).
    const QHash<QString, Books>& allBooks() const { return m_books; }
    void keepBooks(const QString& uuid, const Books& b) { m_books.insert(uuid, b); }
    // Gives the account its three limited credits (two usable now, one from next week) or takes
    // them away (the wallet's `limitCredits`); new books hold the normal credit alone.
    void setLimitCredits(const QString& uuid, bool on);

    // ---- pending cash
    qint64 claimableCents(const QString& uuid);
    qint64 receivedCents(const QString& uuid);
    qint64 expiredCents(const QString& uuid);
    // The cash still held: what the goals not yet reached will release. A release moves its cash
    // out of it into the claimable part, so the programme's whole cash (held + released + expired)
    // never changes with trading.
    qint64 unreleasedCents(const QString& uuid);
    QJsonObject pendingSummary(const QString& uuid, const QString& language);
    // The entries of one type, newest first, in the records' keys.
    QJsonArray pendingRecords(const QString& uuid, int type, const QString& language);
    // Moves what is claimable into the received part and the trading account's balance; false
    // when nothing is claimable.
    bool claimPending(const QString& uuid);

    // ---- trading
    // What the user traded so far: the value of every position opened, open or closed, in cents.
    qint64 tradedCents(const QString& uuid);
    bool hasTraded(const QString& uuid);
    // Whether a position of the user, open or closed, carries a stop loss.
    bool hasSetStopLoss(const QString& uuid);
    // The lots of every position opened, open or closed.
    double tradedLots(const QString& uuid);
    // The trade messages, newest first: one for each position opened and one for each closed.
    QJsonArray tradeMessages(const QString& uuid, const QString& language);
    // The trading account's balance and free margin; what can be withdrawn is the smaller, never
    // below 0. Nothing for an unknown account.
    std::optional<qint64> withdrawableCents(const QString& uuid);
    std::optional<qint64> balanceCents(const QString& uuid);

    // ---- vouchers
    qint64 normalCreditCents(const QString& uuid);
    // A sign-in's credit, a claimed trading voucher or a task's reward joins the normal credit as a
    // part of its own, from `source`, named by what it came from (English; "Trading voucher %1"
    // numbers it by its place), and the account is told.
    void addVoucherCredit(const QString& uuid, qint64 cents, Source source = Activity,
                          const QString& title = QStringLiteral("Trading voucher %1"));
    // A credit-paid position's loss: taken from the credit parts, oldest first, as far as they go,
    // and booked as a use of the credit. What it took.
    qint64 takeCreditLoss(const QString& uuid, const QString& code, bool sell, const QString& price, qint64 cents);
    // How long a received credit lasts; its expiry is fixed when it is received.
    static constexpr qint64 kCreditLifeMs = 30LL * 86'400'000;
    // Every credit the account holds now: the normal credit and the limited ones.
    qint64 activeCreditCents(const QString& uuid);
    qint64 usedCreditCents(const QString& uuid);
    QJsonObject normalCreditJson(const QString& uuid);
    QJsonArray limitCreditsJson(const QString& uuid, const QString& language);
    // The credits received of one source, newest first; a kind that is no source lists them all.
    QJsonArray receivedCreditsJson(const QString& uuid, const QString& language, int source = AnySource);
    QJsonArray usedCreditsJson(const QString& uuid);

    // ---- deposits and withdrawals
    // What a trading account opens with: one signed up here, and the demo account, what its records
    // say it paid in (deposits less withdrawals, and the pending cash claimed; nothing, for a new
    // one); a test's trader from before the standing balance it brings.
    qint64 openingBalanceCents(const QString& uuid);
    // The smallest deposit the deposit page takes.
    static constexpr qint64 kMinDepositCents = 5000;
    // Books a deposit into the trading account; an error text (below the minimum, no account)
    // books nothing.
    QString deposit(const QString& uuid, qint64 cents, const QString& method);
    // Told of each deposit booked, and whether it was the account's first, for the offers it meets.
    std::function<void(const QString& uuid, qint64 cents, bool first)> deposited;
    // Takes a withdrawal from the balance; an error text (nothing asked, more than can be
    // withdrawn, no account) takes nothing.
    QString withdraw(const QString& uuid, qint64 cents);
    // Where a withdrawal is paid: back the way the money came, by the latest deposit's method
    // (a bank transfer for an account that never deposited here).
    QString withdrawalMethod(const QString& uuid);
    // The user's deposits, newest first: {"time", "method", "amount", "status"}.
    QJsonArray depositRecords(const QString& uuid);
    // The user's deposits and withdrawals together, newest first: {"time", "kind" ("Deposit" or
    // "Withdrawal"), "method", "amount" (+ in, - out), "status"}; a withdrawal is paid out over
    // working days, so it is still processing.
    QJsonArray moneyRecords(const QString& uuid);

    // Enters the user in the trading contest; the reason in the request's language when it does not.
    QString joinContest(const QString& uuid, const QString& language);

    // The web pages that show the books' figures: the withdrawal page (what can be withdrawn), the
    // welfare centre's daily rewards (the sign-in streak and the daily credit) and its trading
    // tasks (the first trade's state). A user's figures go only to a page whose address names
    // the user with the user's own trade token.
    void installPages(StaticSite& site, const PeerRewards& rewards);
    // The user a page's address names with the user's own trade token; empty for anyone else.
    QString pageOwner(const QUrlQuery& query) const;

private:
    // The lots of the positions opened within the account's new-user window, open or closed.
    double lotsTradedInNewUserWindow(const QString& uuid);
    // Releases the cash of every goal the trades have reached.
    void sync(const QString& uuid, Books& b);

    PeerTrading& m_trading;
    QHash<QString, Books> m_books;
};
