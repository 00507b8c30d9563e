#pragma once
#include "ui/LTBaseTableRow.h"

// A plain records table row: it draws exactly as the kit's row does and carries nothing of its own.
class RecordBaseCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit RecordBaseCell(QWidget* parent = nullptr);

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;
};
