#pragma once
#include <QMetaType>
#include <QString>

// A filter choice of the quick records: the entry's index (0 = all), its title, the menu it came
// from (0 product, 1 direction) and the records tab.
struct RecordMenuMO_Q {
    qint64 idx = 0;
    QString name;
    uint recordType = 0;
    uint typ = 0;

    bool isAll() const { return idx == 0; }
};

Q_DECLARE_METATYPE(RecordMenuMO_Q)
