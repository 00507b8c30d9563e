#pragma once
#include <QString>

#include <memory>

// One choice of a records filter menu: the entry's index (0 selects everything), its text, the menu
// kind (0 product, 1 direction, 2 time range, 3 state, 4 trade type), the records tab current when it
// was chosen and, for the trade-type menu, the mode (0 when the chosen mode's type code is "1").
class RecordMenuMO final {
public:
    qint64 idx = 0;
    QString name;
    qint64 typ = 0;
    qint64 recordType = 0;
    qint64 tradeType = 0;

    bool isAll() const { return idx == 0; }
    // Index 0 and no name.
    static std::shared_ptr<RecordMenuMO> create() { return std::make_shared<RecordMenuMO>(); }
};
