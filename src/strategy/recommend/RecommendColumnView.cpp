/*
 * Drives a paged list through callbacks: the table asks for row count, heights and row widgets,
 * and these answer from the subclass's hooks at the moment of asking. Nothing about the rows is
 * cached here, so a subclass changes its records first and then calls lt_tableReload(). A subclass
 * must run createHead() and createList() before theming, which uses the views they make.
 */
#include "strategy/recommend/RecommendColumnView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "net/LTResponse.h"
#include "strategy/recommend/RecommendTableRows.h"
#include "ui/LTSubBase.h"
#include "ui/LTTableView.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"

#include <QTimer>

#include <algorithm>

RecommendColumnView::RecommendColumnView(QWidget* parent) : LTBaseView(parent) {}

void RecommendColumnView::createHead()
{
    headView = new LTSubBase(this);
    headLab = new WQLabel(QRectF(), headView);
    headLab->setFont(NSFont_LT::lt_autoFont(16));
}

void RecommendColumnView::createList()
{
    tableView = new LTTableView(this);
    tableView->setHeaderView(nullptr);
    // The extra row is the empty row or the "more" row: 20 records give 21 rows, with row 20 as
    // "more", and 0 records give one.
    tableView->numberOfRows = [this]() { return recordCount() + 1; };
    tableView->heightOfRow = [this](int row) { return rowHeight(row); };
    tableView->viewForRow = [this](LTTableView* table, int row) -> LTBaseTableRow* {
        // Tested first, because with no records row 0 would also pass the next test and become a
        // "more" row.
        if (recordCount() == 0) return RecommendTableRows::emptyRow(table, rowHeight(0));
        if (row >= recordCount()) return RecommendTableRows::moreRow(table, moreCellH, m_hasMore, [this]() { loadMore(); });
        return recordRow(table, row, table->viewport()->width());
    };
}

double RecommendColumnView::rowHeight(int row) const
{
    if (recordCount() == 0) return std::max(1.0, double(tableView->viewport()->height()));
    if (row < recordCount()) return recordHeight(row);
    return moreRowFull() ? moreCellH : moreCellH0;
}

void RecommendColumnView::lt_tableReload()
{
    // The table is null until createList() has run, and a reload may be asked for earlier.
    if (tableView) tableView->reloadData();
}

void RecommendColumnView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    // The views are placed before the reload because rows take their width, and the empty row its
    // height, from the table's viewport.
    placeViews();
    lt_tableReload();
}

void RecommendColumnView::themeColumn()
{
    const auto& theme = DayNightThemeManager::sharedData();
    if (theme.isDay()) NSView_SaveImg::lt_layerRadius(this, 2, QColor(222, 226, 235), 1);
    else NSView_SaveImg::lt_layerRadius(this, 2, QColor(Qt::transparent), 0);
    NSView_SaveImg::setLt_bgColor(this, theme.White_MainBG());
    NSView_SaveImg::setLt_bgColor(tableView->viewport(), theme.White_MainBG());
    NSView_SaveImg::setLt_bgColor(headView, theme.Field_BG3());
    headLab->setTextColor(theme.Dark_Title());
}

void RecommendColumnView::showFailure(const LTResponse& reply)
{
    if (!LTResponse::isSilentCode(reply.code())) NSView_SaveImg::lt_showTips(this, reply.message());
}

void RecommendColumnView::restartTimer(QTimer*& timer, int ms, std::function<void()> tick)
{
    // The old timer is a child of the column and would go on ticking beside the new one if it were
    // merely overwritten.
    stopTimer(timer);
    timer = new QTimer(this);
    timer->setInterval(ms);
    connect(timer, &QTimer::timeout, this, std::move(tick));
    timer->start();
}

void RecommendColumnView::stopTimer(QTimer*& timer)
{
    if (!timer) return;
    timer->stop();
    timer->deleteLater();
    timer = nullptr;
}
