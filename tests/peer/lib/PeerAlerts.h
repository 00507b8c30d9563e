#pragma once
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

#include "PeerMarket.h"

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
    // answers it with its new id; nothing when the product holds its limit already. The expiry is
    // `nowMs` plus the span of its "cycleType" (1: one day, 2: one week).
    std::optional<QJsonObject> add(const QString& uuid, const QJsonObject& request, const QString& productName = QString(),
                                   qint64 nowMs = QDateTime::currentMSecsSinceEpoch());
    // Changes the keys the request carries; a "cycleType" sent counts its span from the alert's
    // "createTime" (from `nowMs` for a record without one).
    // Nothing when the user has no alert with that id.
    std::optional<QJsonObject> update(const QString& uuid, const QString& pid, const QJsonObject& request,
                                      qint64 nowMs = QDateTime::currentMSecsSinceEpoch());
    // The span of an expiry choice in milliseconds.
    static qint64 spanMs(int cycleType) { return (cycleType == 2 ? 7 : 1) * 86400000LL; }

    // One alert the market has reached.
    struct Fired {
        QString uuid;
        QJsonObject record;
        QString priceText;   // the price of the alert's side when it fired
    };
    // The watch over every user's alerts at the market's current prices: an alert fires when the
    // price of its side ("buyType" 1 the sell price, 2 the buy price) lies within its tolerance
    // (points of the product's pip) of the target, or has crossed the target since the last
    // watch. Fired and expired alerts leave the store; the fired ones are answered.
    QList<Fired> takeFired(const PeerMarket& market);
    // Whether the broker's pass runs the watch (tests of a still alert list turn it off).
    bool watching = true;
    // The users whose alerts the last watch removed, fired or expired.
    QSet<QString> changedUsers() const { return m_changed; }
    bool remove(const QString& uuid, const QString& pid);
    // Puts a record in as it stands (its "pid" included).
    void insert(const QString& uuid, const QJsonObject& record) { m_records[uuid].append(record); }
    // Gives the user `count` more alerts of the product (a user with more alerts than one page).
    void fill(const QString& uuid, const QString& code, int count);
    void clear(const QString& uuid)
    {
        m_records.remove(uuid);
        m_lastPrice.remove(uuid);
    }

    // Every user's alerts and the next id, as the state file keeps them; put back, they replace
    // what the store holds, so a broker started again lists each user's alerts as they were left
    // (none that was deleted or fired comes back) and watches them from its first price. A record
    // without an id or a product is skipped.
    QJsonObject kept() const;
    void restoreKept(const QJsonObject& kept);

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
    // The side's price each alert saw at the last watch, per user and pid.
    QHash<QString, QHash<QString, qint64>> m_lastPrice;
    QSet<QString> m_changed;
    qint64 m_nextPid = 501;
};
