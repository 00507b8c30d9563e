#include "ui/NSTableView_LT.h"

#include "ui/LTBaseTableHeaderView.h"
#include "ui/LTTableView.h"

namespace NSTableView_LT {

void lt_addTableColumnLeft(LTTableView* table, const QString& identifier)
{
    if (!table) return;
    LTTableView::Column c;
    c.identifier = identifier;
    c.title = QStringLiteral("");
    c.width = 266;
    c.minWidth = 265;
    c.maxWidth = 266;
    table->addTableColumn(c);
}

void lt_addTableColumn(LTTableView* table, const QString& identifier, const QString& title, double width)
{
    if (!table) return;
    LTTableView::Column c;
    c.identifier = identifier;
    c.title = title;
    c.width = c.minWidth = c.maxWidth = width;
    table->addTableColumn(c);
}

void lt_hiddenHeaderView(LTTableView* table)
{
    if (!table) return;
    auto* empty = new LTBaseTableHeaderView;
    empty->headerHeight = 0;
    table->setHeaderView(empty);
}

void lt_clearTopMargin(LTTableView* table)
{
    if (table) table->style = 4;
}

} // namespace NSTableView_LT
