#pragma once
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class LotListItem;
class RebateMo;

// The drop-down list of lot sizes under the chart's buy/sell bar: LotListItem rows, each with a
// lot, what it amounts to and an optional rebate pill; the chosen row is shaded. A click chooses a
// row, tells the host and closes the list. Five rows show at a time and the wheel scrolls; the
// list reuses the few rows it shows.
class LotListView final : public LTBaseView {
    Q_OBJECT
public:
    explicit LotListView(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double cellH = 44;

    qint64 selectIdx() const { return m_selectIdx; }
    // Stores only; the shading follows at the next reload.
    void setSelectIdx(qint64 idx) { m_selectIdx = idx; }
    const QVariantList& list() const { return m_list; }
    void setList(const QVariantList& list);
    void setRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates);
    // The row the shading marks now.
    qint64 shadedIdx() const { return m_shadedIdx; }
    void selectCellIdx(qint64 idx);
    // The row shown for a list index, or none while it is scrolled out.
    LotListItem* rowView(qint64 idx) const;

    std::function<void()> chooseAction;

    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void reloadData();
    void layoutRows();

    qint64 m_selectIdx = 0;
    qint64 m_shadedIdx = 0;
    double m_offset = 0;
    QVariantList m_list;
    QList<std::shared_ptr<RebateMo>> m_rebates;
    QList<LotListItem*> m_rows;
};
