#pragma once
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class RebateMo;

// The drop-down list of lot sizes under the chart's buy/sell bar: each row shows a lot and, in a
// smaller line, what it amounts to; the chosen row is shaded. A click chooses a row, tells the
// host and closes the list. The rows are painted; five show at a time and the wheel scrolls.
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

    std::function<void()> chooseAction;

    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void reloadData();
    qint64 rowAt(double y) const;

    qint64 m_selectIdx = 0;
    qint64 m_shadedIdx = 0;
    qint64 m_hoverIdx = -1;
    double m_offset = 0;
    QVariantList m_list;
    QList<std::shared_ptr<RebateMo>> m_rebates;
};
