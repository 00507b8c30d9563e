#pragma once
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The users' price alerts, one store for every endpoint that lists, adds, changes or deletes them.
// A record is kept in the form the alert list sends: "pid", "productCode", "productExcode",
// "productName", "buyType", "cycleType", "floatPoint", "floatUpProfit" (the tolerance as the server
// keeps it), "customizedProfit", "expirationTime".
class PeerAlerts final {
public:
    static constexpr int kDefaultLimit = 10;
    // Error code of an add past the product's limit.
    static inline const QString kLimitCode = QStringLiteral("30041");
    // Error code of an endpoint switched to fail.
    static inline const QString kFailCode = QStringLiteral("30500");

    // The user's records, all or those of one product, oldest first.
    QJsonArray list(const QString& uuid, const QString& code = QString()) const;
    // Adds a record made from the request's keys ("code", "excode" and the alert's settings) and
    // answers it with its new id; nothing when the product holds its limit already.
    std::optional<QJsonObject> add(const QString& uuid, const QJsonObject& request, const QString& productName = QString());
    // Changes the keys the request carries; nothing when the user has no alert with that id.
    std::optional<QJsonObject> update(const QString& uuid, const QString& pid, const QJsonObject& request);
    bool remove(const QString& uuid, const QString& pid);
    // Puts a record in as it stands (its "pid" included).
    void insert(const QString& uuid, const QJsonObject& record) { m_records[uuid].append(record); }
    // Gives the user `count` more alerts of the product (a user with more alerts than one page).
    void fill(const QString& uuid, const QString& code, int count);
    void clear(const QString& uuid) { m_records.remove(uuid); }

    // The most alerts a product may hold, as its setting says.
    int limitFor(const QString& code) const { return limits.value(code, kDefaultLimit); }
    QHash<QString, int> limits;
    // Products the setting list leaves out (alerts cannot be set for them).
    QSet<QString> withoutSetting{QStringLiteral("TSLA")};
    // Alert endpoints ("api/quotation/reminder/add", ...) that answer with kFailCode.
    QSet<QString> failing;

private:
    static void copySettings(const QJsonObject& request, QJsonObject& record);

    QHash<QString, QList<QJsonObject>> m_records;
    qint64 m_nextPid = 501;
};
