#pragma once
#include "ui/LTBaseTableRow.h"

class LTPushButton;
class WQLabel;

// The note row at the end of the voucher leverage list; a click on it does nothing.
class TipCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit TipCell(const QRectF& frame, QWidget* parent = nullptr);

    static double cellH(const QString& text, double w);

    QWidget* bgView = nullptr;
    WQLabel* leftLab = nullptr;
    LTPushButton* tapBtn = nullptr;
    const QString& tipMsg() const { return m_tipMsg; }
    void setTipMsg(const QString& text);

private:
    QString m_tipMsg;
};
