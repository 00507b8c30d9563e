#pragma once
#include "model/QuoteObserver.h"
#include "ui/LTBaseTableRow.h"

#include <QStringList>

#include <memory>

class GuadanMO;
class QFontMetricsF;
class RecordCellR;

// One row of the pending-orders table, or its header row: eleven painted columns (product, direction,
// lot, leverage or lot type, used margin, entry price, entry time, stop loss, take profit, expiry,
// order number). The used-margin column follows the quotes of the order's product.
class GuadanCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit GuadanCell(QWidget* parent = nullptr);

    static constexpr double kCellH = 27;
    static double cellH() { return kCellH; }
    // The widths of the eleven columns, left to right; they end at 1062, or further in a language
    // whose titles need more room.
    static const QList<double>& columnWidths();
    static double columnsWidth();
    static constexpr double kActionW = 57;

    void configFrame(const QRectF& rect);
    void bindData(const std::any& data) override;
    void bindData(const std::shared_ptr<GuadanMO>& order);
    void configHeaderData();
    void setIsNewTradeMode(bool isNewTradeMode);
    // With an action column at the right edge (the pending-orders tab), scrolled sideways by the tab.
    void setHasActionColumn(bool has);
    void setShowInWindow(bool showInWindow);
    void setOffsetX(double offset);
    RecordCellR* actionCell() const { return m_action; }

    bool isTipCell() const { return m_isTipCell; }
    bool isNewTradeMode() const { return m_isNewTradeMode; }
    const std::shared_ptr<GuadanMO>& mo() const { return m_mo; }
    bool isSelCell() const;
    QStringList columnTexts() const { return m_texts; }
    // What a column shows of its text: whole, or cut with an ellipsis before the icon that follows it.
    QString shownText(int column) const;
    // The whole text of a column that shows it cut, under x (row coordinates); empty otherwise.
    QString cutTextAt(double x) const;
    // The seen width of the columns: the row less its action column.
    double columnsClipW() const;
    // Whether the voucher mark follows the margin column.
    bool showsVoucher() const { return m_voucher; }
    QColor backgroundColor() const { return m_bg; }

    void selectCell();
    void checkShowBgColor();
    // A click with the given count (1: switch the product, 2 or more: open the modification window).
    void clickWithCount(int count);
    void rightClick(const QPoint& globalPos);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void configIcons();
    void configDirection();
    void headerTexts();
    QString shownText(int column, const QFontMetricsF& fm) const;
    // The font a column's text is drawn in, `font` being the row's.
    QFont textFont(int column, const QFont& font) const;
    // How much of a column shows left of the action column at the present sideways offset.
    double seenColumnWidth(int column) const;
    // Points kept at the end of a column for the icon drawn after its text.
    double iconRoom(int column) const;

    bool m_isTipCell = false;
    bool m_isNewTradeMode = false;
    bool m_voucher = false;
    double m_cellw = 0;
    std::shared_ptr<GuadanMO> m_mo;
    QStringList m_texts;
    QColor m_bg;
    QuoteObserver m_quotes;
    RecordCellR* m_action = nullptr;
    double m_offset = 0;
};
