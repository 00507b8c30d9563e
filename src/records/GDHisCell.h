#pragma once
#include "ui/LTBaseTableRow.h"

#include <QStringList>

#include <memory>

class GDHisMO;
class QFontMetricsF;

// One entry of the pending-order history, or its header row: fourteen painted columns (1359 points
// in either trade mode, more where a language's titles need wider columns; lot and leverage or lot
// type placed by the mode). A failed entry shows its
// reason as the mouse tooltip over the status column; a click selects the row and switches the client
// to its product.
class GDHisCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit GDHisCell(QWidget* parent = nullptr);
    ~GDHisCell() override;

    static constexpr double kCellH = 27, kLabH = 18;
    enum Column { Symbol, Direction, OrderPrice, Offset, Lot, TypeLevel, Margin, SL, TP, Commission, Expired, OrderID, Status,
                  DealTime };
    static QList<Column> columnOrder(bool isNewTradeMode);
    static double columnWidth(Column column);
    static double rowWidth(bool isNewTradeMode);
    // Left edge of a column in the row's content (before the horizontal scroll).
    double columnX(Column column) const;

    void setIsNewTradeMode(bool isNewTradeMode);
    void configHeaderData();
    void bindData(const std::any& data) override;
    void bindData(const std::shared_ptr<GDHisMO>& record);
    void setOffsetX(double offset);
    void clickWithCount(int count);

    bool isTipCell() const { return m_isTipCell; }
    bool isNewTradeMode() const { return m_isNewTradeMode; }
    bool isSelCell() const;
    bool canShowStatusTip() const { return m_canShowStatusTip; }
    bool showTip() const { return m_showTip; }
    QString text(Column column) const { return m_texts.value(int(column)); }
    QStringList columnTexts() const;
    // What a column shows of its text: whole, or cut with an ellipsis before the icon that follows it;
    // nothing where the view's right edge cuts through the column (the scroller across the rows tells
    // the trader it goes on).
    QString shownText(Column column) const;
    // The whole text of a column that shows it cut, under x (row coordinates); empty otherwise.
    QString cutTextAt(double x) const;
    // The pointer moved to x (row coordinates): shows or hides the failure tooltip.
    void mouseAtX(double x, const QPointF& mousePoint);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showStatusTip(bool show, const QPointF& mousePoint = {});
    // The icon drawn after a column's text; none for most columns.
    QString iconOf(Column column) const;
    // How much of a column shows before the view's right edge at the present sideways offset.
    double seenColumnWidth(Column column) const;
    // Whether the view's right edge cuts through the column: it is then left blank, title and value.
    bool cutByEdge(Column column) const;
    QString shownText(Column column, const QFontMetricsF& fm) const;

    bool m_isTipCell = false;
    bool m_isNewTradeMode = false;
    bool m_hover = false;
    bool m_canShowStatusTip = false;
    bool m_showTip = false;
    double m_offset = 0;
    std::shared_ptr<GDHisMO> m_mo;
    QStringList m_texts;
};
