#pragma once
#include "ui/RowMouseTip.h"
#include "ui/LTBaseTableRow.h"

#include <QStringList>

#include <memory>

class HoldHisMO;

// One closed position of the position-history tab, or its header row: seventeen painted columns
// (1643 points in either trade mode, in that mode's order). A click selects the row and switches
// the client to its product.
class HoldHisCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit HoldHisCell(QWidget* parent = nullptr);

    static constexpr double kCellH = 27;
    enum Column { Symbol, Direction, PL, OpenPrice, ClosePrice, OpenTime, CloseTime, SL, TP, Swap, Commission, Volume, Lot,
                  TypeLevel, UsedMargin, OrderID, SwapDay };
    static QList<Column> columnOrder(bool isNewTradeMode);
    static double columnWidth(Column column);
    static double rowWidth(bool isNewTradeMode);

    void setIsNewTradeMode(bool isNewTradeMode);
    void configHeaderData();
    void updatePLTip();
    void bindData(const std::any& data) override;
    void bindData(const std::shared_ptr<HoldHisMO>& record);
    void setOffsetX(double offset);
    void clickWithCount(int count);

    bool isTipCell() const { return m_isTipCell; }
    QString text(Column column) const { return m_texts.value(int(column)); }
    QStringList columnTexts() const;
    QString copyIcon() const { return m_cyIcon; }
    bool canShowPLTip() const { return m_canShowPLTip; }
    // The hover tip for the pointer at x (row coordinates): the P/L or copy-icon text, or none.
    QString tipAtX(double x) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_isTipCell = false;
    bool m_isNewTradeMode = false;
    bool m_hover = false;
    double m_offset = 0;
    std::shared_ptr<HoldHisMO> m_mo;
    QStringList m_texts;
    QColor m_plColor;
    QString m_cyIcon;
    bool m_canShowPLTip = false;
    RowMouseTip m_tip{this};

    double columnX(Column column) const;
    double copyIconX() const;
};
