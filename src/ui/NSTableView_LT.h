#pragma once
#include <QString>

class LTTableView;

namespace NSTableView_LT {
// A column 266 points wide (minimum 265), untitled, not editable, not resizable.
void lt_addTableColumnLeft(LTTableView* table, const QString& identifier);
// A fixed-width, not editable column with that title.
void lt_addTableColumn(LTTableView* table, const QString& identifier, const QString& title, double width);
// No header row.
void lt_hiddenHeaderView(LTTableView* table);
// The plain style: no inset above the first row.
void lt_clearTopMargin(LTTableView* table);
} // namespace NSTableView_LT
