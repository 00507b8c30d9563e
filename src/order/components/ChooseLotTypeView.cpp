/*
 * Shows a scrolling list of choices and reports the picked index to its host. Setters store their
 * value and call reloadData, which leads to bindRows at once or when the list is next shown.
 * bindRows takes row views from lotCell and tipCell, stacks them from the top and sizes the table
 * to their total height. A tap on a row arrives in selectCellIdx, while the Escape key arrives
 * through an application-wide event filter that is installed on show and removed on hide.
 */
#include "order/components/ChooseLotTypeView.h"
#include "foundation/Shorthands.h"

#include "order/components/LotTypeCell.h"
#include "order/components/RebateMo.h"
#include "order/components/TipCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "ui/EscapeKey.h"
#include "ui/LTThemeScrollBar.h"
#include "ui/WQLabel.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace {
QString tipText() { return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_258")); }
} // namespace

ChooseLotTypeView::ChooseLotTypeView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    scrollView = new QScrollArea(this);
    LTThemeScrollBar::install(scrollView);
    scrollView->setFrameShape(QFrame::NoFrame);
    scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table = new QWidget;
    scrollView->setWidget(table);
    // The table keeps the size bindRows gives it, which may be taller than the viewport; a
    // resizable widget would be fitted to the viewport instead.
    scrollView->setWidgetResizable(false);
    configTableFrame();
    changeThemeColor();
}

void ChooseLotTypeView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    configTableFrame();
}

void ChooseLotTypeView::configTableFrame()
{
    scrollView->setGeometry(0, 0, width(), height());
    reloadData();
}

void ChooseLotTypeView::setList(const QVariantList& list)
{
    m_list = list;
    reloadData();
}

void ChooseLotTypeView::setRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates)
{
    m_rebateArr = rebates;
    reloadData();
}

void ChooseLotTypeView::setSelectIdx(qint64 idx)
{
    m_selectIdx = idx;
    reloadData();
}

int ChooseLotTypeView::numberOfRows() const
{
    // Five leverages with a voucher limit give 6 rows, and the note has index 5, equal to
    // m_list.size().
    return int(m_list.size()) + (showCreditLeverLimit() ? 1 : 0);
}

double ChooseLotTypeView::rowHeight(int row) const
{
    if (row == m_list.size()) return TipCell::cellH(tipText(), width());
    return LotTypeCell::cellH();
}

QWidget* ChooseLotTypeView::rowView(int row)
{
    // Pending changes are bound before the lookup, so the caller does not get a row of the
    // previous list. An index out of range gives null.
    if (m_stale) bindRows();
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).data() : nullptr;
}

void ChooseLotTypeView::showEvent(QShowEvent* event)
{
    LTBaseView::showEvent(event);
    if (m_stale) bindRows();
    // The keys of the list's window are watched only while the list shows.
    qApp->installEventFilter(this);
}

void ChooseLotTypeView::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    LTBaseView::hideEvent(event);
}

bool ChooseLotTypeView::eventFilter(QObject* watched, QEvent* event)
{
    if (!EscapeKey::closes(this, watched, event)) return false;
    if (dismissAction) dismissAction();
    else hide();
    // Returning true stops the key here, so it does not also act on the widget it was sent to.
    return true;
}

void ChooseLotTypeView::reloadData()
{
    // Hosts reload their hidden list on every product switch: nobody sees it until it opens.
    m_stale = true;
    if (isVisible()) bindRows();
}

// Hands out the i-th reusable choice row, moved to y. A slot whose cell was destroyed reads as
// null and is filled in place, which keeps m_cells in row order; an index past the end appends.
LotTypeCell* ChooseLotTypeView::lotCell(qsizetype i, double y, double w)
{
    if (i < m_cells.size() && m_cells.at(i)) {
        LotTypeCell* cell = m_cells.at(i);
        NSView_SaveImg::setFrame(cell, QRectF(0, y, w, LotTypeCell::cellH()));
        return cell;
    }
    auto* cell = new LotTypeCell(QRectF(0, y, w, LotTypeCell::cellH()), table);
    // The handler is set once and captures no row number: the cell passes one in, so a reused cell
    // needs no new handler.
    cell->tapCell = [this](qint64 row) { selectCellIdx(row); };
    if (i < m_cells.size()) m_cells[i] = cell;
    else m_cells.append(cell);
    return cell;
}

TipCell* ChooseLotTypeView::tipCell(double y, double w, double h)
{
    // The note row lays itself out for one size only.
    if (m_tip && NSView_SaveImg::lt_s(m_tip) != QSizeF(w, h)) {
        NSView_SaveImg::lt_removeFromSuperview(m_tip);
        m_tip = nullptr;
    }
    if (!m_tip) m_tip = new TipCell(QRectF(0, y, w, h), table);
    else NSView_SaveImg::setLt_y(m_tip, y);
    // Colour and text are set on each bind, so a kept note row also follows a change of theme or
    // language.
    m_tip->leftLab->setTextColor(theme().Orange_Title());
    m_tip->setTipMsg(tipText());
    return m_tip;
}

void ChooseLotTypeView::bindRows()
{
    m_stale = false;
    const int n = int(m_list.size());
    const double w = width();
    // The choice rows lay themselves out for one width: at another width they are made anew.
    if (!m_cells.isEmpty() && m_cells.constFirst() && NSView_SaveImg::lt_w(m_cells.constFirst()) != w) {
        for (const QPointer<LotTypeCell>& cell : std::as_const(m_cells)) NSView_SaveImg::lt_removeFromSuperview(cell);
        m_cells.clear();
    }
    m_rows.clear();
    qsizetype used = 0;
    bool tipUsed = false;
    double y = 0;
    for (int i = 0; i < numberOfRows(); ++i) {
        const double h = rowHeight(i);
        QWidget* view = nullptr;
        // With an empty list and a limit, index 0 fails i >= 1, and a choice row bound to an empty
        // QVariant stands there instead of the note.
        if (isQuan && i >= 1 && i == n) {
            view = tipCell(y, w, h);
            tipUsed = true;
        } else {
            LotTypeCell* cell = lotCell(used++, y, w);
            // The limit index itself stays allowed: with limitIdx 2, rows 0 to 2 are normal and
            // rows from 3 on are marked.
            cell->setIsLimit(showCreditLeverLimit() && limitIdx < i);
            cell->setNeedLot(needLot);
            cell->setRow(i);
            cell->setRmo(i < m_rebateArr.size() ? m_rebateArr.at(i) : nullptr);
            cell->bindData(i < n ? m_list.at(i) : QVariant());
            cell->setIsSelect(m_selectIdx == i);
            view = cell;
        }
        // isHidden looks at the row's own state. isVisible would also be false while the list
        // itself is hidden, as when rowView binds it.
        if (view->isHidden()) view->show();
        m_rows.append(view);
        y += h;
    }
    // Surplus rows are kept for a longer list: after 6 choices and then 4, cells 4 and 5 wait
    // hidden.
    for (qsizetype i = used; i < m_cells.size(); ++i)
        if (m_cells.at(i)) m_cells.at(i)->hide();
    if (m_tip && !tipUsed) m_tip->hide();
    table->resize(int(w), int(std::ceil(y)));
}

void ChooseLotTypeView::selectCellIdx(qint64 idx)
{
    // The choice is stored before the callback, which takes no argument, so a host can read it
    // from selectIdx().
    setSelectIdx(idx);
    if (chooseAction) chooseAction();
    hide();
}

void ChooseLotTypeView::changeThemeColor()
{
    NSView_SaveImg::lt_layerRadius(this, 3, theme().isDay() ? QColor(0xDE, 0xE2, 0xEB) : QColor(0x54, 0x5C, 0x65), 0.5,
                                   theme().Line_BG());
    NSView_SaveImg::setLt_bgColor(table, theme().Line_BG());
    QPalette pal = scrollView->palette();
    pal.setColor(QPalette::Window, theme().Line_BG());
    scrollView->setPalette(pal);
    reloadData();
}
