#pragma once
#include <QHash>
#include <QString>

class ApiServer;
class ObjectStore;
class PeerEndpoints;

// The broker's chart drawings: one registered record per user and draw key, {"drawKey", "code",
// "drawData"}, where "drawData" is the public address of an object the store holds. "api/drawtool/add"
// registers (the object must exist), "api/drawtool/list" answers the records of a key. Tests switch
// the list's answer and refuse registrations.
class PeerDrawings final {
public:
    enum class ListAnswer {
        Registered,       // the record as registered
        OtherKey,         // the record under another draw key
        MissingObject,    // an address of an object the store does not hold (404)
        NonJsonBody,      // an address of an object whose body is not JSON
        JsonArray,        // an address of an object whose body is a JSON array
        SetText,          // the set's JSON text itself in "drawData"
    };

    void install(ApiServer& api, ObjectStore& store, const PeerEndpoints& endpoints, const QString& bucket);

    void setListAnswer(ListAnswer answer, const QString& setText = QString())
    {
        m_answer = answer;
        m_setText = setText;
    }
    void setRefuseAdds(bool refuse) { m_refuseAdds = refuse; }
    // The registered address of a user's key; empty when none.
    QString registered(const QString& uuid, const QString& drawKey) const { return m_records.value(uuid + u'|' + drawKey).drawData; }
    int registrationCount() const { return int(m_records.size()); }

private:
    struct Record {
        QString code;
        QString drawData;
    };
    QHash<QString, Record> m_records;   // uuid|drawKey → record
    ListAnswer m_answer = ListAnswer::Registered;
    QString m_setText;
    bool m_refuseAdds = false;
};
