#pragma once
#include <functional>
#include "PeerPendingCash.h"

#include <QHash>
#include <QString>

class ApiServer;
class PeerLedger;
struct PeerEndpoints;
class StaticSite;

// The broker's wallet and deposits: the wallet with its credit groups, the credit totals, both
// credit histories, redeem codes, the payment methods, the deposit pre-check, the pay request
// with its provider page, the deposit gift offer, the second-deposit offer and its click report. The
// credits, their totals and histories are the account's books (PeerLedger); what else each user
// gets is set by switches per user id; a user without switches of their own gets the defaults.
class PeerWallet final {
public:
    enum class PreCheck { Empty, Status1, Status2, Failure };
    enum class Pay {
        Page,          // code "0" with the provider page on the untrusted host
        Code80007, Code80004, Code80012, Code80043, Code80099,
        MissingCode, NotANumber, ZeroWithoutUrl,
        Refused,       // a failed request with code "80043"
    };
    enum class Redeem { Status0, Status3, Status4, Status5, NoStatus };
    // The deposit gift offer ("api/recharge/pop/gift"): its kind, or a failed request.
    enum class Gift { FirstDeposit, LaterDeposit, AboutYou, Failure };
    // The deposit offer of the pop-up ("api/startup/select/recharge/v2"): as the account's books
    // have it (the first-deposit bonus until the account has deposited, counting down to the end
    // of the new-user window; then "recharge" true and no offer, as no later one stands), or one of
    // the fixed answers: `Offer` a further deposit of $500 with `secondGive`, for tests that need
    // other amounts.
    enum class SecondOffer { FromBooks, Offer, Deposited, Empty, ZeroAmount };
    // The second-deposit click report.
    enum class SecondClick { Ok, Code80043, Failure };

    struct Switches {
        bool limitCredits = false;      // three limited credits in the books, two usable, one out of validity
        bool regVouchers = true;        // vouchers of status 1 and 4
        bool depositCredits = true;     // one with an in-app link, one with another link
        // Made-up pages of the received history (20, 19, then 0 records) and of the used one
        // (19, then 0); 0: the books' records.
        int receivedPages = 0;
        int usedPages = 0;
        // Served as the credit totals in place of the books' when not empty.
        QJsonObject amounts;
        Redeem redeem = Redeem::Status0;
        int methods = 3;
        PreCheck preCheck = PreCheck::Empty;
        Pay pay = Pay::Page;
        Gift gift = Gift::FirstDeposit;
        QString giveAmount = QStringLiteral("20");       // "0", "" or "20"
        QString expireTime = QStringLiteral("7200000");  // ms left of an About You offer; empty: no key
        SecondOffer second = SecondOffer::FromBooks;
        bool secondAboutu = true;                         // the questionnaire is done
        QString secondSymbol = QStringLiteral("$");
        QString secondGive = QStringLiteral("50");
        SecondClick secondClick = SecondClick::Ok;
    };

    void install(ApiServer& api, const PeerEndpoints& endpoints, StaticSite& site);
    void setLedger(PeerLedger* ledger)
    {
        m_ledger = ledger;
        m_pendingCash.setLedger(ledger);
    }

    // When the user's new-user window ends (ms since 1970): the welcome voucher and the
    // first-deposit bonus end then; unset, a week after the account's books were opened.
    std::function<qint64(const QString& uuid)> newUserEndsMs;
    // The broker's clock (ms since 1970); unset, the system's.
    std::function<qint64()> nowMs;
    // The state of the user's "Place your first trade" task (0 done, 1 in progress, 2 claimed): the
    // wallet's first-trade voucher is that one reward; unset, in progress.
    std::function<int(const QString& uuid)> firstTradeStatus;
    // The user's unused new-user vouchers (id → amount), which the wallet's new-user group lists.
    std::function<QHash<QString, QString>(const QString& uuid)> heldNewUserVouchers;

    Switches& user(const QString& uuid) { return m_users[uuid]; }
    void reset() { m_users.clear(); }

    // The pending cash released by trading goals, its histories and the after-login frame reply.
    PeerPendingCash& pendingCash() { return m_pendingCash; }

    // The callback address the provider page goes to when the payment is finished.
    QString callbackUrl() const { return m_callback; }
    // The provider page's address (on the untrusted host) of a pay order.
    QString payPageUrl(const QString& orderNo) const;

private:
    Switches switchesOf(const QString& uuid) const { return m_users.value(uuid); }

    QHash<QString, Switches> m_users;
    PeerPendingCash m_pendingCash;
    PeerLedger* m_ledger = nullptr;
    QString m_untrustedSite;
    QString m_callback;
    int m_nextOrder = 1;
};
