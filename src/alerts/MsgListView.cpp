/*
 * Runs the paging that the message tabs share and feeds the table through callbacks. reqList sends
 * a page through the subclass's request; a good reply goes to configDatas, which hands the records
 * to takePage and then measures the new rows, after which the table reloads and afterReply runs.
 * Row count and heights come from m_count, m_hasMore and m_heights, so takePage must report the
 * new total through setCount. A subclass has to call createTable before the first reply, since the
 * reply handler reloads m_table.
 */
#include "alerts/MsgListView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "net/LTResponse.h"
#include "ui/EmptyCell.h"
#include "ui/LTTableView.h"
#include "ui/MoreCell.h"
#include "ui/NSView_SaveImg_Overlays.h"

MsgListView::MsgListView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent) {}

MsgListView::~MsgListView() = default;

QColor MsgListView::tableBackground() const { return DayNightThemeManager::sharedData().White_MainBG(); }

void MsgListView::applyTableBackground()
{
    // A scroll area fills its viewport with the base colour, so both roles take the theme's.
    QPalette pal = m_table->viewport()->palette();
    pal.setColor(QPalette::Window, tableBackground());
    pal.setColor(QPalette::Base, tableBackground());
    m_table->viewport()->setPalette(pal);
}

void MsgListView::createTable(const QRectF& frame)
{
    m_table = new LTTableView(this);
    m_table->setGeometry(frame.toRect());
    m_table->setHeaderView(nullptr);
    applyTableBackground();
    m_table->viewport()->setAutoFillBackground(true);
    // One row more than the records, for the closing row: 20 records give 21 rows, and row 20 is
    // the closing one. An empty list still has one row, for the empty cell.
    m_table->numberOfRows = [this] { return m_count == 0 ? 1 : int(m_count) + 1; };
    m_table->heightOfRow = [this](int row) {
        if (m_count == 0) return double(m_table->viewport()->height());
        if (row == m_count) return m_hasMore ? kMoreCellH : kMoreCellH0;
        return m_heights.value(row, kMoreCellH0);
    };
    m_table->viewForRow = [this](LTTableView* t, int row) -> LTBaseTableRow* {
        const double w = t->viewport()->width();
        if (m_count == 0) {
            auto* empty = qobject_cast<EmptyCell*>(t->makeViewWithIdentifier(QStringLiteral("EmptyCell")));
            if (!empty) empty = new EmptyCell(QRectF(0, 0, w, t->viewport()->height()));
            empty->setIcon(theme().isDay() ? QStringLiteral("cy_empty") : QStringLiteral("b_cy_empty"));
            empty->setMsg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_27")));
            return empty;
        }
        if (row == m_count) {
            auto* more = qobject_cast<MoreCell*>(t->makeViewWithIdentifier(QStringLiteral("MoreCell")));
            if (!more) more = new MoreCell(QRectF(0, 0, w, kMoreCellH));
            more->moreBlock = [this] { loadMore(); };
            more->setHasMore(m_hasMore);
            more->changeThemeColor();
            return more;
        }
        return viewOfRecord(t, row);
    };
}

void MsgListView::loadDatas()
{
    // A first load outdates every reply of the tab still in flight.
    m_pageNo = 1;
    reqList(1);
}

void MsgListView::loadMore()
{
    if (m_requesting || !m_hasMore) return;
    reqList(m_pageNo + 1);
}

void MsgListView::reqList(qint64 page)
{
    NSView_SaveImg::showLoadingView(this);
    // Raised before the request goes out, so that even a reply delivered at once clears it last.
    m_requesting = true;
    const auto ticket = m_guard.next(this);
    request(page, ticket.wrap([this, page](const LTResponse& r) {
        m_requesting = false;
        NSView_SaveImg::hideLoadingView(this);
        if (r.success()) {
            // A "data" that is not a list is an empty page.
            configDatas(r.data().typeId() == QMetaType::QVariantList ? r.data().toList() : QVariantList(), page);
        } else if (!LTResponse::isSilentCode(r.code())) {
            NSView_SaveImg::lt_showTips(this, r.message());
        }
        m_table->reloadData();
        afterReply();
    }));
}

void MsgListView::configDatas(const QVariantList& list, qint64 page)
{
    m_pageNo = page;
    const qsizetype n = takePage(list, page == 1);
    // A full page means more may follow. With exactly 40 records page 2 is full too, and only the
    // empty page 3 ends the list.
    m_hasMore = n == kPageSize;
    if (page == 1) m_heights.clear();
    // Starts at the first unmeasured row: page 2 after a full page 1 measures rows 20 to 39. It
    // must follow takePage, which brings the records heightOfRecord reads.
    for (qsizetype i = m_heights.size(); i < m_count; ++i) m_heights.append(heightOfRecord(int(i)));
}

void MsgListView::changeThemeColor()
{
    // Null until a subclass has called createTable.
    if (!m_table) return;
    // The colour the list was made with would stay after a theme change.
    applyTableBackground();
    m_table->reloadData();
}
