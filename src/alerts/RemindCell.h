#pragma once
#include "ui/LTBaseTableRow.h"

#include <QStringList>

#include <memory>

class RecordCellR;
class RemindMO;

// One row of the alert records, or their header row, in one of the two side-by-side tables: the
// left one paints product, side, target price, tolerance and expiry, moved sideways by the table's
// offset; the right one (action only) holds the records' action column (change, delete). A click
// selects the alert and its product, a double click asks for the change window, a right click for
// the menu; each poster says which records view (panel or enlarged window) it belongs to.
class RemindCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit RemindCell(QWidget* parent = nullptr);

    static constexpr double kCellH = 27, kLabH = 18, kActionW = 57;
    static const QList<double>& columnXs();
    static const QList<double>& columnWidths();

    void bindData(const std::any& data) override;
    void bindData(const std::shared_ptr<RemindMO>& mo);
    void configHeaderData();
    void configFrame(const QRectF& rect);
    void setShowInWindow(bool showInWindow);
    // The row of the action table: the action column alone, at the row's left edge.
    void setActionOnly(bool actionOnly);
    bool actionOnly() const { return m_actionOnly; }
    // How far the columns are scrolled to the left.
    void setOffsetX(double offsetX);
    bool isTipCell() const { return m_isTipCell; }
    const std::shared_ptr<RemindMO>& mo() const { return m_mo; }
    QStringList columnTexts() const;
    QColor backgroundColor() const;
    RecordCellR* actionCell() const { return m_action; }

    void selectCell();
    void clickWithCount(int count);
    void rightClick(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_isTipCell = false;
    bool m_showInWindow = false;
    bool m_hover = false;
    bool m_actionOnly = false;
    double m_offsetX = 0;
    std::shared_ptr<RemindMO> m_mo;
    RecordCellR* m_action = nullptr;
};
