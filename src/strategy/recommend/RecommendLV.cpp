/*
 * Shows hot categories in a strip and, below it, the products of the chosen one. A pick in the
 * strip stores the category and requests page 1; the reply is flattened into m_list, the columns
 * are measured over it, and the table is reloaded. "More" requests append further pages to the
 * same list. The refresh timer renews the strip's categories and leaves the products alone. Both
 * requests have their own guard and in-flight flag, which logging out resets together with the
 * list.
 */
#include "strategy/recommend/RecommendLV.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTUser.h"
#include "model/SectionMO.h"
#include "net/LTRequest.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Strategy.h"
#include "strategy/recommend/HotHeadView.h"
#include "strategy/recommend/RecommendLCell.h"
#include "strategy/recommend/RecommendSectionBar.h"
#include "ui/EmptyCell.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/LTTableView.h"
#include "ui/MoreCell.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>
#include <QTimer>

RecommendLV::RecommendLV(QWidget* parent) : RecommendColumnView(parent)
{
    createView();
}

RecommendLV::~RecommendLV() = default;

void RecommendLV::createView()
{
    lrMar = 12;
    createHead();
    descBtn = TolTipButton::lt_btnWithTarget(this, [](QWidget*) {});
    descBtn->setParent(headView);
    descBtn->leftAlignment = true;
    descBtn->level = 1;
    hotHeadView = new HotHeadView(this);
    // The pointer turns null when the column is destroyed, so a late call from the strip returns
    // early.
    QPointer<RecommendLV> self(this);
    hotHeadView->selIdxBlock = [self](qint64 i, const HotMO::Ptr& mo) {
        if (!self) return;
        // The tracked position is shifted by two: the strip's index 0 is reported as 2.
        TrackManager::track(28, 1, i + 2);
        self->selHotMO(mo);
    };

    // The row height is set before the title row is built and placed with it.
    cellH = 30;
    moreCellH = 69;
    moreCellH0 = 12;
    m_pageNo = 0;
    tipCell = new RecommendLCell(QRectF(0, 0, 330, cellH), this);
    tipCell->setTipCell(true);
    createList();
    NSView_SaveImg::setStringTag(tableView->viewport(), QStringLiteral("RecommendLV_SC"));

    // Placing, texts and colours come after all views exist, since these three calls use them
    // without null checks.
    placeViews();
    changeLanguage();
    changeThemeColor();
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_CL_ReloadTableLeft, [this](const Notification&) { lt_tableReload(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { logOutAction(); });
    beginTimer();
}

void RecommendLV::placeViews()
{
    const double w = width();
    NSView_SaveImg::setFrame(headView, QRectF(0, 0, w, 30));
    // With a width of 330 the title runs from 12 to 294 and the button from 306 to 318, so a long
    // title cannot run under it.
    NSView_SaveImg::setFrame(headLab, QRectF(lrMar, 0, std::max(0.0, w - lrMar - 36), 30));
    descBtn->setFrame(QRectF(w - 12 - 12, 10, 12, 12));
    NSView_SaveImg::setFrame(hotHeadView, QRectF(0, 30, w, 102));
    NSView_SaveImg::setFrame(tipCell, QRectF(0, 132, w, cellH));
    // The head (30), strip (102) and title row (30) take 162, so a height of 500 leaves 338 for
    // the list; a column shorter than 162 gives it 0.
    NSView_SaveImg::setFrame(tableView, QRectF(0, 132 + cellH, w, std::max(0.0, height() - 132 - cellH)));
}

LTBaseTableRow* RecommendLV::recordRow(LTTableView* table, int row, double width)
{
    const std::any& entry = m_list.at(row);
    // The type held in the entry picks the row class. Each class has its own identifier, which is
    // what makes the casts of reused rows valid.
    if (entry.type() == typeid(SectionMO::Ptr)) {
        auto* bar = static_cast<RecommendSectionBar*>(table->makeViewWithIdentifier(QStringLiteral("RecommendSectionBar")));
        if (!bar) bar = new RecommendSectionBar(QRectF(0, 0, width, cellH));
        bar->bindData(entry);
        return bar;
    }
    auto* cell = static_cast<RecommendLCell*>(table->makeViewWithIdentifier(QStringLiteral("RecommendLCell")));
    if (!cell) cell = new RecommendLCell(QRectF(0, 0, width, cellH));
    // Column texts go in before the data because bindData() lays the cell out with them. A reused
    // row that already has the same texts skips the extra layout.
    cell->setColumnTexts(m_widest);
    cell->bindData(entry);
    return cell;
}

// Finds the widest text of each value column, starting from the titles. It measures in the 16
// point font that the rows try first, so "widest" means drawn width, not character count: a 52
// wide value replaces a 40 wide title, and a later 47 wide one changes nothing. The caller reloads
// the table afterwards.
void RecommendLV::configColumns()
{
    RecommendLCell::ColumnTexts widest = RecommendLCell::titleTexts();
    const QFontMetricsF fm(NSFont_LT::lt_autoFont(16));
    for (const std::any& entry : m_list) {
        const auto* p = std::any_cast<HotProductMO::Ptr>(&entry);
        // Section entries are not products, so the cast gives null and they do not affect the
        // widths.
        if (!p || !*p) continue;
        const RecommendLCell::ColumnTexts texts = RecommendLCell::shownTexts(**p);
        // The name column fits its title: a long name is cut with its tooltip.
        for (int i = 1; i < 5; ++i)
            if (fm.horizontalAdvance(texts[i]) > fm.horizontalAdvance(widest[i])) widest[i] = texts[i];
    }
    m_widest = widest;
    // The fixed title row gets the same texts as the product rows, so that titles and values share
    // one layout.
    tipCell->setColumnTexts(m_widest);
}

bool RecommendLV::timerRunning() const { return m_timer && m_timer->isActive(); }

void RecommendLV::showView(bool show)
{
    setHidden(!show);
    m_showing = show;
    // Hiding leaves the timer running, so the categories stay fresh. Showing reloads the products
    // from page 1 and restarts the timer.
    if (!show) return;
    loadDatas();
    beginTimer();
}

void RecommendLV::reqHotList()
{
    if (!LTUser::hasLogin() || LTRequest::isOffline()) return;
    // Set after the early return and cleared on success and failure alike; a flag left true would
    // make every later refreshTick() skip its request.
    m_hotInFlight = true;
    const auto ticket = m_hotGuard.next(this);
    RequestCenter::reqHotList(ticket.wrap([this](const LTResponse& r) {
        m_hotInFlight = false;
        if (!r.success()) {
            showFailure(r);
            return;
        }
        m_hotList = HotMO::objsWithList(r.resArr());
        // The refresh goes on while the column is out of sight; its strip is rebuilt when it shows.
        m_hotStale = !isVisible();
        if (!m_hotStale) hotHeadView->bindDatas(m_hotList);
    }));
}

void RecommendLV::showEvent(QShowEvent* event)
{
    RecommendColumnView::showEvent(event);
    if (!m_hotStale) return;
    m_hotStale = false;
    // Each reply replaces m_hotList, so after several refreshes out of sight the strip is built
    // once, from the latest.
    hotHeadView->bindDatas(m_hotList);
}

void RecommendLV::selHotMO(const HotMO::Ptr& mo)
{
    // The category is stored first because reqList() reads it. The old products stay on screen
    // until the new page 1 arrives.
    m_hotMO = mo;
    loadDatas();
}

void RecommendLV::loadDatas() { reqList(1); }

void RecommendLV::loadMore()
{
    // One page at a time: a second call during a request would ask for the same page again, since
    // m_pageNo moves on when the reply is stored.
    if (m_productsInFlight || !m_hasMore || m_pageNo < 1) return;
    reqList(m_pageNo + 1);
}

void RecommendLV::reqList(qint64 page)
{
    if (!m_hotMO || LTRequest::isOffline()) return;
    NSView_SaveImg::showLoadingView(this);
    m_productsInFlight = true;
    // The category is kept with the request so that the reply can be matched with the choice at
    // that time.
    const HotMO::Ptr category = m_hotMO;
    const auto ticket = m_listGuard.next(this);
    RequestCenter::reqHotProducts(page, category->productType, category->subType, 0, ticket.wrap([this, page, category](const LTResponse& r) {
        NSView_SaveImg::hideLoadingView(this);
        m_productsInFlight = false;
        if (!r.success()) {
            showFailure(r);
            return;
        }
        // Another category was picked while this reply was under way, and its products must not
        // land in the new list.
        if (category != m_hotMO) return;
        configDatas(HotProductListMO::objWithDict(r.resDict()), page);
    }));
}

void RecommendLV::configDatas(const HotProductListMO::Ptr& reply, qint64 page)
{
    // Page 1 rebuilds the list and later pages append products. Two popular entries and three
    // products give seven rows: bar 0, the two, bar 1, the three. Without popular entries bar 0 is
    // left out.
    if (page == 1) {
        m_list.clear();
        if (!reply->popularSections.isEmpty()) {
            m_list.append(SectionMO::objWith(0, QString()));
            for (const auto& p : reply->popularSections) m_list.append(p);
        }
        m_list.append(SectionMO::objWith(1, QString()));
    }
    m_pageNo = page;
    // A full page is taken to mean that more may follow. If the total is an exact multiple of the
    // page size, one further request brings an empty page and ends the paging.
    m_hasMore = reply->productList.size() == pageSize;
    for (const auto& p : reply->productList) m_list.append(p);
    // Measured over the whole list before the reload, because recordRow() hands m_widest to each
    // product row.
    configColumns();
    lt_tableReload();
}

void RecommendLV::beginTimer()
{
    restartTimer(m_timer, kRefreshMs, [this] { refreshTick(); });
    // The timer first fires after a full interval, so the first request is sent here.
    reqHotList();
}

void RecommendLV::refreshTick()
{
    // A tick is skipped while a reply is pending, so slow replies do not pile up requests.
    if (!m_hotInFlight) reqHotList();
}

void RecommendLV::clearTimer()
{
    stopTimer(m_timer);
}

void RecommendLV::logOutAction()
{
    m_listGuard.invalidate();
    m_hotGuard.invalidate();
    // With either flag left true, loadMore() or refreshTick() would refuse to send after the next
    // login.
    m_productsInFlight = false;
    m_hotInFlight = false;
    m_hotStale = false;
    NSView_SaveImg::hideLoadingView(this);
    hotHeadView->logOutAction();
    m_list.clear();
    m_hasMore = false;
    m_pageNo = 0;
    lt_tableReload();
    clearTimer();
}

void RecommendLV::changeLanguage()
{
    headLab->setText(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_197")));
    descBtn->setTolTip(QStringLiteral("%1\n%2").arg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_198")),
                                                     WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_199"))));
    tipCell->confitTextTip();
    // Title widths change with the language, so the columns are measured again. Product rows keep
    // the texts already received until their next reply.
    configColumns();
    reqHotList();
    lt_tableReload();
}

void RecommendLV::changeThemeColor()
{
    themeColumn();
    NSButton_LTInit::lt_setImageName(descBtn, QStringLiteral("TRHead_Desc"));
    descBtn->setTolBgColor(QColor(Qt::transparent));
    hotHeadView->changeThemeColor();
    tipCell->configColorTip();
    // Product rows read their colours from the theme when bound, so the reload recolours them.
    lt_tableReload();
}
