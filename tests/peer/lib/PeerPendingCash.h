#pragma once
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <array>

class ApiServer;

// The broker's pending cash: the summary with its trading goals, the claim, the three histories
// (income, received, expired) and the after-login frame reply. What each user gets is set by
// switches per user id; a user without switches of their own gets the defaults.
class PeerPendingCash final {
public:
    enum class Claim { Succeed, Fail };

    struct Switches {
        QJsonObject summary = defaultSummary();
        bool summaryFails = false;
        Claim claim = Claim::Succeed;
        // Rows per type and the page length the server uses.
        std::array<int, 3> records{25, 3, 0};
        int pageLength = 20;
        // The after-login reply: "type" empty shows no pop-up.
        QString frameType;
        QJsonValue frameSendAmount = QStringLiteral("30");
    };

    void install(ApiServer& api);

    Switches& user(const QString& uuid) { return m_users[uuid]; }
    void reset() { m_users.clear(); }
    int claims() const { return m_claims; }

    // A summary with these amounts and no programme; goals from goal().
    static QJsonObject defaultSummary();
    static QJsonObject summary(const QString& pending, const QString& claimable, const QJsonArray& goals = {});
    static QJsonObject goal(const QString& title, const QString& traded, const QString& target, const QString& link = QString());

private:
    QHash<QString, Switches> m_users;
    int m_claims = 0;
};
