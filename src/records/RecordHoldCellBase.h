#pragma once
#include "ui/LTBaseTableRow.h"
#include "ui/RowMouseTip.h"

#include <QColor>
#include <QStringList>

// What the open-position row and the closed-position row share, header rows included: texts kept by
// column key and painted in the trade mode's order, scrolled sideways by the list, the P/L colour,
// the copy icon after the direction, a hover shade and a tip that follows the pointer.
class RecordHoldCellBase : public LTBaseTableRow {
    Q_OBJECT
public:
    static constexpr double kCellH = 27;

    void setIsNewTradeMode(bool isNewTradeMode);
    virtual void configHeaderData() = 0;
    // The header's P/L title follows the net-value setting.
    void updatePLTip();
    // How far the columns are scrolled to the left.
    void setOffsetX(double offset);

    bool isTipCell() const { return m_isTipCell; }
    bool isNewTradeMode() const { return m_isNewTradeMode; }
    // The copy, pending-order or voucher icon in the direction column; empty when none shows.
    QString copyIcon() const { return m_cyIcon; }
    bool canShowPLTip() const { return m_canShowPLTip; }
    // The hover tip for the pointer at x (row coordinates), or none.
    virtual QString tipAtX(double x) const = 0;
    // The whole text of a column that shows it cut, under x (row coordinates); empty otherwise.
    virtual QString cutTextAt(double x) const = 0;

protected:
    // `columns` texts kept, the P/L one at `plColumn`.
    RecordHoldCellBase(int columns, int plColumn, QWidget* parent);

    virtual bool hasRecord() const = 0;
    // The tooltip over a cut column; the row's own tip has the spots it names.
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

    bool m_isTipCell = false;
    bool m_isNewTradeMode = false;
    bool m_hover = false;
    double m_offset = 0;
    QStringList m_texts;   // by column key
    QColor m_plColor;
    QString m_cyIcon;
    bool m_canShowPLTip = false;
    RowMouseTip m_tip{this};

private:
    int m_plColumn;
};
