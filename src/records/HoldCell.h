#pragma once
#include "ui/RowMouseTip.h"
#include "ui/LTBaseTableRow.h"

#include <QStringList>

#include <memory>

class HoldMO;
class RecordCellR;

// One open position of the positions tab, or the tab's header row: seventeen painted columns
// (1657 points in either trade mode, in that mode's order) scrolled sideways by the tab, with the
// action column fixed at the right edge. A click selects the row and switches the product, a double
// click asks for the modification window, a right click for the context menu.
class HoldCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit HoldCell(QWidget* parent = nullptr);

    static constexpr double kCellH = 27;
    static constexpr double kActionW = 57;
    // The column keys of the trade mode, left to right, and their widths.
    enum Column { Symbol, Direction, PL, Pips, OpenPrice, CurrentPrice, OpenTime, SL, TP, Swap, Commission, Volume, Lot,
                  TypeLevel, UsedMargin, OrderID, SwapDay };
    static QList<Column> columnOrder(bool isNewTradeMode);
    static double columnWidth(Column column);
    static double rowWidth(bool isNewTradeMode);

    void setIsNewTradeMode(bool isNewTradeMode);
    void configHeaderData();
    void updatePLTip();
    void bindData(const std::any& data) override;
    void bindData(const std::shared_ptr<HoldMO>& hold);
    void setShowInWindow(bool showInWindow);
    void setHideFull(bool hideFull);
    // How far the columns are scrolled to the left.
    void setOffsetX(double offset);

    bool isTipCell() const { return m_isTipCell; }
    const std::shared_ptr<HoldMO>& mo() const { return m_mo; }
    // The texts of the columns, in the mode's order.
    QStringList columnTexts() const;
    QString text(Column column) const { return m_texts.value(int(column)); }
    QColor plColor() const { return m_plColor; }
    RecordCellR* actionCell() const { return m_action; }

    void clickWithCount(int count);

    // The copy, pending-order or voucher icon in the direction column; empty when none shows.
    QString copyIcon() const { return m_cyIcon; }
    bool canShowPLTip() const { return m_canShowPLTip; }
    bool canShowSwapTip() const { return m_canShowSwapTip; }
    // The hover tip for the pointer at x (row coordinates): the swap, P/L or copy-icon text, or none.
    QString tipAtX(double x) const;
    bool showTip() const { return m_tip.showing(); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_isTipCell = false;
    bool m_isNewTradeMode = false;
    bool m_hover = false;
    double m_offset = 0;
    std::shared_ptr<HoldMO> m_mo;
    QStringList m_texts;   // by Column
    QColor m_plColor;
    RecordCellR* m_action = nullptr;
    QString m_cyIcon;
    bool m_canShowPLTip = false, m_canShowSwapTip = false, m_canShowCYTip = false;
    RowMouseTip m_tip{this};

    double columnX(Column column) const;
    double copyIconX() const;
};
