/*
 * Fills a paged list of recommendation records and keeps it current. Loads from creation, a show,
 * a language change or "more" go through reqList, whose reply reaches configDatas and then the
 * table. The page number, the more-to-come flag and the records change together in configDatas, so
 * they describe the same reply. Row heights are computed from a width held in shared data, which
 * lt_tableReload must store before the table asks for them.
 */
#include "strategy/recommend/RecommendMV.h"

#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "strategy/recommend/RMVCell.h"
#include "ui/EmptyCell.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/LTTableView.h"
#include "ui/MoreCell.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"

RecommendMV::RecommendMV(QWidget* parent) : RecommendColumnView(parent)
{
    // Until the first reply the list counts on more to come.
    m_hasMore = true;
    resize(100, 100);
    createHead();
    createList();
    // The language hook also asks for the first page.
    changeLanguage();
    changeThemeColor();
}

void RecommendMV::placeViews()
{
    NSView_SaveImg::setFrame(headView, QRectF(0, 0, width(), 30));
    NSView_SaveImg::setFrame(headLab, QRectF(lrMar, 0, std::max(0.0, width() - lrMar), 30));
    NSView_SaveImg::setFrame(tableView, QRectF(0, 30, width(), std::max(0.0, height() - 30.0)));
}

double RecommendMV::recordHeight(int row) const { return RMVCell::cellH(m_list.at(row)); }

LTBaseTableRow* RecommendMV::recordRow(LTTableView* table, int row, double width)
{
    auto* cell = static_cast<RMVCell*>(table->makeViewWithIdentifier(QStringLiteral("RMVCell")));
    if (!cell) cell = new RMVCell(QRectF(0, 0, width, RMVCell::cellH(m_list.at(row))));
    cell->bindData(std::any(m_list.at(row)));
    return cell;
}

void RecommendMV::showView(bool show)
{
    setHidden(!show);
    m_showing = show;
    if (show) loadDatas();
}

void RecommendMV::loadDatas() { reqList(1); }

void RecommendMV::loadMore()
{
    // m_pageNo stays below 1 until a page has arrived, so "more" cannot run ahead of the first
    // page even though m_hasMore starts out true.
    if (m_inFlight || !m_hasMore || m_pageNo < 1) return;
    reqList(m_pageNo + 1);
}

void RecommendMV::reqList(qint64 page)
{
    NSView_SaveImg::showLoadingView(this);
    m_inFlight = true;
    // Taking a new ticket makes the earlier one stale, so a late reply to an older request cannot
    // mix its rows into this one's.
    const auto ticket = m_guard.next(this);
    RequestCenter::reqEditorRecommends(page, ticket.wrap([this, page](const LTResponse& r) {
        NSView_SaveImg::hideLoadingView(this);
        m_inFlight = false;
        // The listed rows and m_pageNo stay as they were, so "more" after a failed page 3 asks for
        // page 3 again.
        if (!r.success()) {
            showFailure(r);
            lt_tableReload();
            return;
        }
        configDatas(RMVMO::objsWithList(r.resArr()), page);
    }));
}

void RecommendMV::configDatas(const RMVMO::List& records, qint64 page)
{
    if (page == 1) m_list.clear();
    m_pageNo = page;
    // A full page is taken as a sign of another. With 40 records in all, page 2 still brings 20
    // and leaves "more" on; page 3 then brings none and turns it off.
    m_hasMore = records.size() == pageSize;
    m_list.append(records);
    lt_tableReload();
}

void RecommendMV::lt_tableReload()
{
    LTPublicData::sharedData().TRMVW = width();
    tableView->reloadData();
}

void RecommendMV::changeLanguage()
{
    headLab->setText(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_204")));
    // The titles come from the server in the language of the request: a change asks for them
    // again, so the column shows the new language even before the page is shown again.
    loadDatas();
}

void RecommendMV::changeThemeColor()
{
    themeColumn();
    lt_tableReload();
}
