/*
 * Builds the two special rows of a list, recycling a row from the table when one is available.
 * Size, identifier and callback are set at creation, while whatever depends on the theme or the
 * list's state is set on each call.
 */
#include "strategy/recommend/RecommendTableRows.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/EmptyCell.h"
#include "ui/LTPushButton.h"
#include "ui/LTTableView.h"
#include "ui/MoreCell.h"

namespace RecommendTableRows {

LTBaseTableRow* emptyRow(LTTableView* table, double height)
{
    const double w = table->viewport()->width();
    auto* cell = static_cast<EmptyCell*>(table->makeViewWithIdentifier(QStringLiteral("EmptyCell")));
    if (!cell) {
        cell = new EmptyCell(QRectF(0, 0, w, height));
        cell->identifier = QStringLiteral("EmptyCell");
    }
    cell->setIcon(DayNightThemeManager::sharedData().isDay() ? QStringLiteral("cy_empty") : QStringLiteral("b_cy_empty"));
    cell->reloadSubView();
    return cell;
}

LTBaseTableRow* moreRow(LTTableView* table, double height, bool hasMore, const std::function<void()>& more)
{
    const double w = table->viewport()->width();
    auto* cell = static_cast<MoreCell*>(table->makeViewWithIdentifier(QStringLiteral("MoreCell")));
    if (!cell) {
        cell = new MoreCell(QRectF(0, 0, w, height));
        cell->identifier = QStringLiteral("MoreCell");
        // A recycled row keeps the callback it was made with, so `more` should not capture
        // anything that varies between calls.
        cell->moreBlock = more;
    }
    // Centred anew each time because the table's width may have changed: in a row of 330 by 30 the
    // button stands at 120, 3.
    NSView_SaveImg::setFrame(cell->moreBtn, QRectF((w - 90) / 2, (height - 24) / 2, 90, 24));
    cell->changeThemeColor();
    cell->setHasMore(hasMore);
    return cell;
}

} // namespace RecommendTableRows
