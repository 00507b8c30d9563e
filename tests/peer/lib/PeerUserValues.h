#pragma once
#include <QHash>
#include <QString>

class ApiServer;

// The broker's per-user key-value store: "api/user/value/add" keeps one text under a key, and
// "api/user/value/list" answers [{"optKey", "optData"}] for a key (empty when it holds nothing).
// Tests seed any record under any key and make the adds fail.
class PeerUserValues final {
public:
    static inline const QString kFailCode = QStringLiteral("500");

    void install(ApiServer& api);

    void put(const QString& uuid, const QString& key, const QString& optData) { m_values[uuid].insert(key, optData); }
    QString value(const QString& uuid, const QString& key) const { return m_values.value(uuid).value(key); }
    bool contains(const QString& uuid, const QString& key) const { return m_values.value(uuid).contains(key); }
    void setFailAdds(bool fail) { m_failAdds = fail; }

private:
    QHash<QString, QHash<QString, QString>> m_values;   // uuid → optKey → optData
    bool m_failAdds = false;
};
