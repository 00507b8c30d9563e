#pragma once
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The users' price alerts, one store for every endpoint that lists, adds, changes or deletes them.
// A record is kept in the form the alert list sends: "pid", "productCode", "productExcode",
// "buyType", "cycleType", "floatPoint", "customizedProfit", "expirationTime".
class PeerAlerts final {
public:
    // The user's records, all or those of one product, oldest first.
    QJsonArray list(const QString& uuid, const QString& code = QString()) const;
    // Adds a record made from the request's keys ("code", "excode" and the alert's settings) and
    // answers it with its new id.
    QJsonObject add(const QString& uuid, const QJsonObject& request);
    // Changes the keys the request carries; nothing when the user has no alert with that id.
    std::optional<QJsonObject> update(const QString& uuid, const QString& pid, const QJsonObject& request);
    bool remove(const QString& uuid, const QString& pid);
    // Puts a record in as it stands (its "pid" included).
    void insert(const QString& uuid, const QJsonObject& record) { m_records[uuid].append(record); }

private:
    static void copySettings(const QJsonObject& request, QJsonObject& record);

    QHash<QString, QList<QJsonObject>> m_records;
    qint64 m_nextPid = 501;
};
