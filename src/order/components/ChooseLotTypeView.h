#pragma once
#include "ui/LTBaseView.h"

#include <QPointer>

#include <functional>
#include <memory>

class LotTypeCell;
class QScrollArea;
class RebateMo;
class TipCell;

// The drop-down list under a lot row: lot types, preset lots or leverages. For a voucher-paid order
// the leverages above the voucher limit are greyed and a note row follows. The host row fills,
// sizes, shows and hides it; a pick records the choice, tells the host and hides the list.
// The rows are a few reused row views, bound again on each reload; while the list is not visible a
// reload only marks them stale, and they are bound when it shows or a row is asked for.
class ChooseLotTypeView final : public LTBaseView {
    Q_OBJECT
public:
    explicit ChooseLotTypeView(const QRectF& frame, QWidget* parent = nullptr);

    QScrollArea* scrollView = nullptr;
    QWidget* table = nullptr;

    // Take effect at the next reload: set them before setList.
    bool isQuan = false;
    qint64 limitIdx = 0;
    bool needLot = false;
    std::function<void()> chooseAction;
    // Escape while the list is open closes it, as a desktop pop-up does; the host closes it here
    // (the list only hides itself without one).
    std::function<void()> dismissAction;

    const QVariantList& list() const { return m_list; }
    void setList(const QVariantList& list);
    void setRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates);
    qint64 selectIdx() const { return m_selectIdx; }
    void setSelectIdx(qint64 idx);

    bool showCreditLeverLimit() const { return isQuan && limitIdx > 0; }
    int numberOfRows() const;
    double rowHeight(int row) const;
    // The row view of the index as the table shows it now.
    QWidget* rowView(int row);

    void configTableFrame();
    void selectCellIdx(qint64 idx);
    void reloadData();
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindRows();
    LotTypeCell* lotCell(qsizetype i, double y, double w);
    TipCell* tipCell(double y, double w, double h);

    QVariantList m_list;
    QList<std::shared_ptr<RebateMo>> m_rebateArr;
    qint64 m_selectIdx = 0;
    bool m_stale = false;
    QList<QPointer<QWidget>> m_rows;  // as the table shows them, by row
    QList<QPointer<LotTypeCell>> m_cells;  // the reused choice rows, in row order
    QPointer<TipCell> m_tip;
};
