#pragma once
#include "records/RecordHoldCellBase.h"

#include <memory>

class HoldHisMO;
class QFontMetricsF;

// One closed position of the position-history tab, or its header row: seventeen painted columns
// (1643 points in either trade mode, in that mode's order; more where a language's direction word
// or titles need wider columns). A click selects the row and switches
// the client to its product.
class HoldHisCell final : public RecordHoldCellBase {
    Q_OBJECT
public:
    explicit HoldHisCell(QWidget* parent = nullptr);

    enum Column { Symbol, Direction, PL, OpenPrice, ClosePrice, OpenTime, CloseTime, SL, TP, Swap, Commission, Volume, Lot,
                  TypeLevel, UsedMargin, OrderID, SwapDay };
    static QList<Column> columnOrder(bool isNewTradeMode);
    static double columnWidth(Column column);
    static double rowWidth(bool isNewTradeMode);

    void configHeaderData() override;
    void bindData(const std::any& data) override;
    void bindData(const std::shared_ptr<HoldHisMO>& record);
    void clickWithCount(int count);

    QString text(Column column) const { return m_texts.value(int(column)); }
    QStringList columnTexts() const;
    // The P/L or copy-icon text.
    QString tipAtX(double x) const override;
    // What a column shows of its text: whole, or cut with an ellipsis before the icon that follows it;
    // nothing where the view's right edge cuts through the column (the scroller across the rows tells
    // the trader it goes on).
    QString shownText(Column column) const;
    QString cutTextAt(double x) const override;

protected:
    bool hasRecord() const override { return bool(m_mo); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<HoldHisMO> m_mo;

    double columnX(Column column) const;
    // How much of a column shows before the view's right edge at the present sideways offset.
    double seenColumnWidth(Column column) const;
    // Whether the view's right edge cuts through the column: it is then left blank, title and value.
    bool cutByEdge(Column column) const;
    double copyIconX() const;
    QString shownText(Column column, const QFontMetricsF& fm) const;
    // Points kept at the end of a column for the icon drawn after its text.
    double iconRoom(Column column) const;
};
