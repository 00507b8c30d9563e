#pragma once
// The columns a records row paints, read from the row itself: each column's whole text, the text it
// shows, and where it lies before the row is scrolled; and the first record row and the header row of
// a records list.

#include "records/GDHisCell.h"
#include "records/GuadanCell.h"
#include "records/HoldCell.h"
#include "records/HoldHisCell.h"
#include "records/RecordListView.h"
#include "records/RecordView.h"
#include "records/RecordsWindow.h"
#include "model/LTPublicData.h"
#include "ui/EmptyCell.h"
#include "ui/LTTableView.h"

#include <QList>
#include <QString>

namespace RecordRows {

struct Column {
    QString full, shown;
    double left = 0, width = 0;
    bool isSymbol = false;      // the product name: it may be cut with an ellipsis, its whole name in the tooltip
    bool isDirection = false;   // its value is followed by the direction's arrow
};
struct RowColumns {
    QList<Column> columns;
    double seenW = 0;   // how much of the row shows the columns: up to the action column or the view's edge
};

inline RowColumns columnsOf(QWidget* row)
{
    RowColumns out;
    double left = 0;
    auto add = [&](const QString& full, const QString& shown, double w, int index) {
        out.columns.append({full, shown, left, w, index == 0, index == 1});
        left += w;
    };
    if (auto* c = qobject_cast<HoldCell*>(row)) {
        for (HoldCell::Column k : HoldCell::columnOrder(c->isNewTradeMode()))
            add(c->text(k), c->shownText(k), HoldCell::columnWidth(k), int(k));
        out.seenW = c->columnsClipW();
    } else if (auto* c = qobject_cast<HoldHisCell*>(row)) {
        for (HoldHisCell::Column k : HoldHisCell::columnOrder(c->isNewTradeMode()))
            add(c->text(k), c->shownText(k), HoldHisCell::columnWidth(k), int(k));
        out.seenW = c->width();
    } else if (auto* c = qobject_cast<GuadanCell*>(row)) {
        for (int i = 0; i < GuadanCell::columnWidths().size(); ++i)
            add(c->columnTexts().value(i), c->shownText(i), GuadanCell::columnWidths().at(i), i);
        out.seenW = c->columnsClipW();
    } else if (auto* c = qobject_cast<GDHisCell*>(row)) {
        for (GDHisCell::Column k : GDHisCell::columnOrder(c->isNewTradeMode()))
            add(c->text(k), c->shownText(k), GDHisCell::columnWidth(k), int(k));
        out.seenW = c->width();
    }
    return out;
}

// The first row of the list's table showing a record (not the empty row), or null.
inline LTBaseTableRow* firstRow(RecordListView* list)
{
    LTBaseTableRow* row = list->tableView()->rowViewAtRow(0);
    return row && !qobject_cast<EmptyCell*>(row) && !columnsOf(row).columns.isEmpty() ? row : nullptr;
}

// The list's header row, or null.
inline LTBaseTableRow* headerRow(RecordListView* list)
{
    for (LTBaseTableRow* row : list->findChildren<LTBaseTableRow*>(QString(), Qt::FindDirectChildrenOnly))
        if (!columnsOf(row).columns.isEmpty()) return row;
    return nullptr;
}

// The list of `type` in a records view: 0 positions, 1 pending orders, 2 trading history, 3 order history.
inline RecordListView* listOf(RecordView* view, qint64 type)
{
    if (type == 0) return view->holdView();
    if (type == 1) return view->guadanView();
    if (type == 2) return view->holdHisView();
    return view->gdHisView();
}

// The detached records window, when it is open.
inline RecordsWindow* detached()
{
    return qobject_cast<RecordsWindow*>(LTPublicData::sharedData().windowWithStringTag(QStringLiteral("RecordsWindow")));
}

} // namespace RecordRows
