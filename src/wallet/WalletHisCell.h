#pragma once
#include "ui/LTBaseTableRow.h"

#include <memory>

class WalletReviceHisMo;
class WalletUsedHisMo;

// One row of the wallet history: title and amount on the first line, date and state on the second.
// Painted from its texts; the table reuses a few rows as it scrolls.
class WalletHisCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit WalletHisCell(QWidget* parent = nullptr);

    static double cellH() { return 78; }
    using LTBaseTableRow::bindData;  // the base row's overload stays visible
    void bindData(const std::shared_ptr<WalletReviceHisMo>& mo);
    void bindData(const std::shared_ptr<WalletUsedHisMo>& mo);

    QString title;
    QString amount;
    QString date;
    QString state;

protected:
    void paintEvent(QPaintEvent* event) override;
};
