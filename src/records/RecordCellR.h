#pragma once
#include <QVariant>
#include <QWidget>

// The fixed action column at the right of a records row (57 points): modify and close (cancel,
// delete) buttons that post the row's record to the tab that owns the record type, or, as the
// column's header, the full-view button. It does not act itself.
class RecordCellR final : public QWidget {
    Q_OBJECT
public:
    explicit RecordCellR(uint recordType, QWidget* parent = nullptr);

    static constexpr double kCellW = 57, kCellH = 27;

    uint recordType() const { return m_type; }
    void configHeaderData();
    bool isTipCell() const { return m_isTipCell; }
    // The record: a HoldMO for type 0, a GuadanMO for type 1, a RemindMO for type 4.
    void bindData(const QVariant& record);
    void setShowInWindow(bool showInWindow) { m_showInWindow = showInWindow; }
    void setHideFull(bool hideFull);
    // Whether the position may be modified (not opened with the registration voucher).
    bool canModify() const;

    void modifyAction();
    void closeAction();
    void showFullAction();
    QRectF modifyRect() const { return QRectF(6, 6.5, 14, 14); }
    QRectF closeRect() const { return QRectF(26, 6.5, 14, 14); }
    QRectF fullRect() const { return QRectF(23, 4.5, 18, 18); }

    // The tooltip of the button at a point: modify or close by record type, the close tip naming
    // when a closed market opens again.
    QString toolTipAt(const QPointF& at) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    uint m_type;
    bool m_isTipCell = false;
    bool m_showInWindow = false;
    bool m_hideFull = false;
    QVariant m_record;
};
