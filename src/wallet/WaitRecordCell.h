#pragma once
#include "ui/LTBaseTableRow.h"

#include <memory>

class WaitRecordMO;

// One pending-cash history row: what for and when on the left, the amount (and in the expired list
// the expired state) on the right. Painted from its texts.
class WaitRecordCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit WaitRecordCell(QWidget* parent = nullptr);

    static double cellH() { return 72; }
    qint64 type = 0;
    std::shared_ptr<WaitRecordMO> mo;
    using LTBaseTableRow::bindData;  // the base row's overload stays visible
    void bindData(const std::shared_ptr<WaitRecordMO>& record);

    QString title;
    QString time;
    QString amount;
    QString status;  // shown in the expired list only
    QRectF amountRect() const;
    QColor amountColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
