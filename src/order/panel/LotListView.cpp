/*
 * Scrolls a list of any length through a small pool of row widgets. Each change of data, theme,
 * size or scroll offset ends in reloadData, which copies the selection to the shading, clamps the
 * offset and has layoutRows rebind the pool. A click comes back from a row as a list index to
 * selectCellIdx, which stores it, tells the host and hides the list.
 */
#include "order/panel/LotListView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "order/components/RebateMo.h"
#include "order/panel/LotListItem.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWheelEvent>

#include <cmath>

LotListView::LotListView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent) { changeThemeColor(); }

void LotListView::setList(const QVariantList& list)
{
    m_list = list;
    changeThemeColor();
}

// Rebates match lots by position, and lots past the end of a shorter rebate list get none.
void LotListView::setRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates)
{
    m_rebates = rebates;
    reloadData();
}

void LotListView::reloadData()
{
    m_shadedIdx = m_selectIdx;
    // With 8 rows of 44 in a height of 220, the offset may run from 0 to 352 - 220 = 132. A list
    // shorter than the view stays at 0, and a list that shrinks pulls the offset back.
    const double maxOffset = std::max(0.0, cellH * double(m_list.size()) - height());
    m_offset = std::clamp(m_offset, 0.0, maxOffset);
    layoutRows();
    update();
}

void LotListView::layoutRows()
{
    // As many rows as can show at once, one more while scrolled between two.
    const qsizetype shown = qsizetype(std::ceil(height() / cellH)) + 1;
    QPointer<LotListView> self(this);
    // The pool grows when the view gets taller and isn't cut back; surplus rows are hidden below.
    // A height of 220 needs 5 + 1 = 6 rows.
    while (m_rows.size() < shown) {
        auto* row = new LotListItem(QRectF(0, 0, width(), cellH), this);
        row->tapCell = [self](qint64 idx) {
            if (self) self->selectCellIdx(idx);
        };
        m_rows.append(row);
    }
    const qint64 first = qint64(m_offset / cellH);
    for (qsizetype k = 0; k < m_rows.size(); ++k) {
        LotListItem* row = m_rows.at(k);
        const qint64 idx = first + k;
        if (idx >= m_list.size()) {
            row->hide();
            continue;
        }
        // At an offset of 66 the first row is index 1, placed at 44 - 66 = -22, so its upper half
        // is cut off.
        row->setGeometry(0, int(std::lround(cellH * double(idx) - m_offset)), width(), int(cellH));
        row->setRow(idx);
        // The rebate has to be set before bindData, which draws the pill from it.
        row->setRmo(idx < m_rebates.size() ? m_rebates.at(idx) : nullptr);
        row->bindData(m_list.at(idx).toMap());
        row->setIsSelect(idx == m_shadedIdx);
        row->show();
    }
}

LotListItem* LotListView::rowView(qint64 idx) const
{
    // Hidden pool rows keep their old index, so they must be skipped. isHidden, unlike isVisible,
    // still finds rows while the list itself is closed.
    for (LotListItem* row : m_rows)
        if (!row->isHidden() && row->row() == idx) return row;
    return nullptr;
}

void LotListView::changeThemeColor()
{
    for (LotListItem* row : m_rows) row->changeThemeColor();
    reloadData();
}

void LotListView::selectCellIdx(qint64 idx)
{
    // Stored before chooseAction runs, so the host can read selectIdx() in its callback; the list
    // closes after that.
    m_selectIdx = idx;
    reloadData();
    if (chooseAction) chooseAction();
    hide();
}

void LotListView::wheelEvent(QWheelEvent* event)
{
    // One wheel notch is 120 units and moves one row. Turning the wheel up lowers the offset, and
    // reloadData keeps it in range.
    m_offset -= event->angleDelta().y() / 120.0 * cellH;
    reloadData();
}

void LotListView::resizeEvent(QResizeEvent*) { reloadData(); }

void LotListView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 3, 3);
    p.fillPath(clip, theme().Line_BG());
}
