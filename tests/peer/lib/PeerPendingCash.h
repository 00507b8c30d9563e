#pragma once
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <array>

class ApiServer;
class PeerLedger;

// The broker's pending cash: the summary with its trading goals, the claim, the three histories
// (income, received, expired) and the after-login frame reply. The figures are the account's
// books (PeerLedger) unless a user's switches set others: a summary of their own, or made-up
// history rows.
class PeerPendingCash final {
public:
    enum class Claim { Succeed, Fail };

    struct Switches {
        // Served in place of the books' summary when not empty.
        QJsonObject summary;
        bool summaryFails = false;
        Claim claim = Claim::Succeed;
        // Made-up rows per type (-1: the books' entries) and the page length the server uses.
        std::array<int, 3> records{-1, -1, -1};
        int pageLength = 20;
        // The after-login reply: "type" empty shows no pop-up.
        QString frameType;
        // Its amount; undefined: the claimable cash of the books.
        QJsonValue frameSendAmount = QJsonValue(QJsonValue::Undefined);
    };

    void install(ApiServer& api);
    void setLedger(PeerLedger* ledger) { m_ledger = ledger; }

    Switches& user(const QString& uuid) { return m_users[uuid]; }
    void reset() { m_users.clear(); }
    int claims() const { return m_claims; }

    // A summary with these amounts (received 12 and expired 3 besides) and no programme; goals
    // from goal(). The default one is what a new account's books show.
    static QJsonObject defaultSummary();
    static QJsonObject summary(const QString& pending, const QString& claimable, const QJsonArray& goals = {});
    static QJsonObject goal(const QString& title, const QString& traded, const QString& target, const QString& link = QString());

private:
    QHash<QString, Switches> m_users;
    PeerLedger* m_ledger = nullptr;
    int m_claims = 0;
};
