#pragma once
#include "ui/LTBaseTableRow.h"

#include <QColor>
#include <QStringList>

#include <memory>

class GDHisMO;
class GuadanMO;
class HoldHisMO;
class HoldMO;

// One row for any of the four kinds of trading record (0 position, 1 pending order, 2 closed
// position, 3 pending-order history entry) in the fixed columns of its kind, or the kind's header.
// A click selects the record's product; a double click on a position or pending order asks for its
// change window.
class RecordCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit RecordCell(uint recordType, QWidget* parent = nullptr);

    static constexpr double kCellH = 27, kLabH = 12, kLabY = 7.5;
    // Column widths of a kind, in display order; none for a kind above 3.
    static QList<double> columnWidths(uint recordType);

    uint recordType() const { return m_recordType; }
    bool isTipCell() const { return m_isTipCell; }
    void bindData(const std::any& data) override;
    void configHeaderData();
    void configFrame(const QRectF& rect);
    void clickWithCount(int count);

    const QStringList& texts() const { return m_texts; }
    QColor textColor(int column) const { return m_colors.value(column); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void bindData0(const HoldMO& r);
    void bindData1(const GuadanMO& r);
    void bindData2(const HoldHisMO& r);
    void bindData3(const GDHisMO& r);
    void fill(const QStringList& texts);

    uint m_recordType = 0;
    bool m_isTipCell = false;
    std::shared_ptr<HoldMO> m_mo_cz;
    std::shared_ptr<GuadanMO> m_mo_gd;
    std::shared_ptr<HoldHisMO> m_mo_czHis;
    std::shared_ptr<GDHisMO> m_mo_gdHis;
    QStringList m_texts;
    QList<QColor> m_colors;
};
