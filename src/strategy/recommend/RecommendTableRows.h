#pragma once

#include <functional>

class LTBaseTableRow;
class LTTableView;

// The rows the three recommendation columns share: the empty-list picture and the "more" row
// at the end of a list, each reused from the table by its identifier.
namespace RecommendTableRows {

// The empty-list row, `height` high, with the picture of the current theme.
LTBaseTableRow* emptyRow(LTTableView* table, double height);

// The "more" row, `height` high; `more` runs on its button, which shows while `hasMore`.
LTBaseTableRow* moreRow(LTTableView* table, double height, bool hasMore, const std::function<void()>& more);

} // namespace RecommendTableRows
