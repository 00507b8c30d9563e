#pragma once
#include "records/RecordHoldCellBase.h"

#include <memory>

class HoldMO;
class QFontMetricsF;
class RecordCellR;

// One open position of the positions tab, or the tab's header row: seventeen painted columns
// (1657 points in either trade mode, more where a language's titles need wider columns, in that
// mode's order) scrolled sideways by the tab, with the
// action column fixed at the right edge. A click selects the row and switches the product, a double
// click asks for the modification window, a right click for the context menu.
class HoldCell final : public RecordHoldCellBase {
    Q_OBJECT
public:
    explicit HoldCell(QWidget* parent = nullptr);

    static constexpr double kActionW = 57;
    // The column keys of the trade mode, left to right, and their widths.
    enum Column { Symbol, Direction, PL, Pips, OpenPrice, CurrentPrice, OpenTime, SL, TP, Swap, Commission, Volume, Lot,
                  TypeLevel, UsedMargin, OrderID, SwapDay };
    static QList<Column> columnOrder(bool isNewTradeMode);
    static double columnWidth(Column column);
    static double rowWidth(bool isNewTradeMode);

    void configHeaderData() override;
    void bindData(const std::any& data) override;
    void bindData(const std::shared_ptr<HoldMO>& hold);
    void setShowInWindow(bool showInWindow);
    void setHideFull(bool hideFull);

    const std::shared_ptr<HoldMO>& mo() const { return m_mo; }
    // The texts of the columns, in the mode's order.
    QStringList columnTexts() const;
    QString text(Column column) const { return m_texts.value(int(column)); }
    QColor plColor() const { return m_plColor; }
    RecordCellR* actionCell() const { return m_action; }

    void clickWithCount(int count);
    // A right click at a global point: the context menu is asked for unless the market is closing.
    void rightClickAt(const QPoint& globalPos);

    bool canShowSwapTip() const { return m_canShowSwapTip; }
    // The swap, P/L or copy-icon text.
    QString tipAtX(double x) const override;
    // What a column shows of its text: whole, or cut with an ellipsis before the icon that follows it.
    QString shownText(Column column) const;
    QString cutTextAt(double x) const override;
    // The seen width of the columns: the row less the action column.
    double columnsClipW() const { return width() - kActionW; }
    bool showTip() const { return m_tip.showing(); }

protected:
    bool hasRecord() const override { return bool(m_mo); }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<HoldMO> m_mo;
    RecordCellR* m_action = nullptr;
    bool m_canShowSwapTip = false, m_canShowCYTip = false;

    double columnX(Column column) const;
    double seenColumnWidth(Column column) const;
    // The font a column's text is drawn in, `font` being the row's.
    QFont textFont(Column column, const QFont& font) const;
    double copyIconX() const;
    QString shownText(Column column, const QFontMetricsF& fm) const;
    // Points kept at the end of a column for the icon drawn after its text.
    double iconRoom(Column column) const;
};
