/*
 * Feeds a table from an optional list of texts and keeps the chosen index and text beside it. The
 * table pulls rows through callbacks, so setList and setCurIdx end by reloading it. A tap goes
 * from the cell to tapCellWithRow, which stores the row and its text before running
 * chooseStringAction, so the handler can already read both.
 */
#include "ui/ChooseStringView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/LTTableView.h"
#include "ui/StringCell.h"

#include <QPointer>

#include <algorithm>

using namespace NSView_SaveImg;

ChooseStringView::ChooseStringView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    maxh = frame.height();
    table = new LTTableView(this);
    table->setHeaderView(nullptr);
    table->rowHeight = 27;
    table->numberOfRows = [this] { return list ? int(list->size()) : 0; };
    table->heightOfRow = [](int) { return 27.0; };
    // The row and tap callbacks test this guarded pointer, so a cell that outlives the view does
    // not reach into it.
    QPointer<ChooseStringView> self(this);
    table->viewForRow = [self](LTTableView* t, int r) -> LTBaseTableRow* {
        auto* cell = qobject_cast<StringCell*>(t->makeViewWithIdentifier(QStringLiteral("StringCell")));
        if (!cell) {
            cell = new StringCell(QRectF(0, 0, self ? self->width() : t->width(), 27));
            cell->tapCellAction = [self](qint64 row) { if (self) self->tapCellWithRow(row); };
        }
        cell->setRow(r);
        if (!self) return cell;
        cell->setIsSelect(r == self->curIdx);
        if (self->list && r < self->list->size()) cell->bindData(std::any(self->list->at(r)));
        return cell;
    };
    configTableFrame();
    lt_layerRadius(this, 4);
    changeThemeColor();
}

void ChooseStringView::configTableFrame() { table->setGeometry(0, 0, width(), height()); }

void ChooseStringView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    configTableFrame();
}

double ChooseStringView::chooseH() const
{
    if (!list) return lt_h(this);
    const double pitch = isSmall ? 21 : 27;
    // Five texts at 27 give 5 * 27 + 6 = 141, cut to 100 when maxh is 100.
    return std::min(double(list->size()) * pitch + 6, maxh);
}

void ChooseStringView::setList(const std::optional<QStringList>& values)
{
    if (!values) return;
    list = values;
    // The index survives a change of list; index 4 with three new texts leaves curString empty.
    curString = curIdx >= 0 && curIdx < list->size() ? list->at(curIdx) : QString();
    setSH(this, chooseH());
    configTableFrame();
    table->reloadData();
}

void ChooseStringView::setCurIdx(qint64 idx)
{
    curIdx = idx;
    curString = list && idx >= 0 && idx < list->size() ? list->at(idx) : QString();
    table->reloadData();
}

void ChooseStringView::tapCellWithRow(qint64 row)
{
    if (!list || row < 0 || row >= list->size()) return;
    const QString text = list->at(row);
    // A row with an empty text cannot be chosen: the selection stays and no action runs.
    if (!NSString_LTABStr::lt_notemptyString(text)) return;
    setCurIdx(row);
    setCurString(text);
    table->reloadData();
    if (chooseStringAction) chooseStringAction();
}

void ChooseStringView::changeThemeColor()
{
    const QColor bg = DayNightThemeManager::sharedData().Line_BG();
    setLt_bgColor(this, bg);
    setLt_bgColor(table->viewport(), bg);
    table->reloadData();
}
