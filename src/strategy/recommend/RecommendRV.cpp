/*
 * Shows one of five record lists under a title bar, a type strip and a fixed row of column titles.
 * The chosen type m_typ steers the request that is sent, the way its reply is read and the way
 * rows are bound. Loads pass through reqList, and a successful reply refills m_list, measures the
 * columns again and reloads the table, in that order. A timer repeats page 1 while the column is
 * shown, and ticket, type and in-flight flag together keep late replies from touching the wrong
 * list.
 */
#include "strategy/recommend/RecommendRV.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "net/LTRequest.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Strategy.h"
#include "strategy/recommend/AIHeadView.h"
#include "strategy/recommend/RRVMO.h"
#include "strategy/recommend/RVCell_AI.h"
#include "strategy/recommend/YDListMO.h"
#include "ui/EmptyCell.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/LTTableView.h"
#include "ui/MoreCell.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QTimer>

namespace {
// Indexed by type, so the order must match the type numbers, and the five entries match the range
// 0 to 4 that selIdx_aiHeadView accepts.
const char* const kTypeTitles[] = {"LSK_2_207", "LSK_2_224", "LSK_2_223", "LSK_2_225", "LSK_2_226"};
} // namespace

RecommendRV::RecommendRV(QWidget* parent) : RecommendColumnView(parent)
{
    lrMar = 12;
    createHead();
    timeLab = new WQLabel(QRectF(), headView);
    timeLab->setFont(NSFont_LT::lt_autoFont(16));
    timeLab->setTextAlignment(kTextAlignRight);
    NSView_SaveImg::wq_addBottomLinePinned(headView);
    aiHeadView = new AIHeadView(QRectF(0, 30, 330, 30), this);
    NSView_SaveImg::wq_addBottomLinePinned(aiHeadView);
    // The strip keeps this callback, so it holds a guarded pointer that turns null once the column
    // is destroyed.
    QPointer<RecommendRV> self(this);
    aiHeadView->selIdxBlock = [self](qint64 idx) {
        if (self) self->selIdx_aiHeadView(idx);
    };
    tipCell = new RVCell_AI(QRectF(0, 60, 330, cellH), this);
    tipCell->setTipCell(true);
    createList();
    placeViews();
    m_typ = 0;
    changeLanguage();
    changeThemeColor();
    auto& nc = NotificationCenter::defaultCenter();
    // Registered last, because both handlers reach views and state that the lines above set up.
    nc.addObserver(this, NFCK_CL_ReloadTableRight, [this](const Notification&) { lt_tableReload(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { logOutAction(); });
}

RecommendRV::~RecommendRV() = default;

// The bars stack from the top: title 0 to 30, type strip 30 to 60, column titles 60 to 90 with
// cellH 30, then the table. A height of 400 leaves the table 310; a height below 90 gives it 0
// instead of a negative size.
void RecommendRV::placeViews()
{
    const double w = width();
    NSView_SaveImg::setFrame(headView, QRectF(0, 0, w, 30));
    placeTitleBar();
    NSView_SaveImg::setFrame(aiHeadView, QRectF(0, 30, w, 30));
    NSView_SaveImg::setFrame(tipCell, QRectF(0, 60, w, cellH));
    NSView_SaveImg::setFrame(tableView, QRectF(0, 60 + cellH, w, std::max(0.0, height() - 60 - cellH)));
}

void RecommendRV::placeTitleBar()
{
    // The title and the date share the bar, each on its one line: halves where both fit, else the
    // hot list's rule (the date as wide as its text, the title the rest, a smaller font if need be).
    const double w = width();
    const QString texts[] = {headLab->text(), timeLab->text()};
    const double half = std::max(0.0, w / 2 - lrMar);
    // With lrMar 12 and a width of 330 each half is 165 - 12 = 153, and 12 + 153 + 153 + 12 fills
    // the bar exactly. The gap is therefore 0.
    const double usual[] = {half, std::max(0.0, w / 2 - 12)};
    const RecommendRow::ColumnPlan plan = RecommendRow::planColumns(w, texts, usual, lrMar, 0, 0);
    const double headW = std::max(0.0, plan.widths[0]);
    NSView_SaveImg::setFrame(headLab, QRectF(plan.inset, 0, headW, 30));
    NSView_SaveImg::setFrame(timeLab, QRectF(plan.inset + headW + plan.gap, 0, std::max(0.0, plan.widths[1]), 30));
    for (WQLabel* lab : {headLab, timeLab}) {
        QFont font = plan.font;
        // Even the plan's smallest font can leave a text wider than its share of a very narrow
        // bar, so each label may step down further by itself.
        if (QFontMetricsF(font).horizontalAdvance(lab->text()) > lab->width()) font = NSFont_LT::steppedToFit(font, lab->text(), lab->width());
        if (lab->font() != font) lab->setFont(font);
    }
}

LTBaseTableRow* RecommendRV::recordRow(LTTableView* table, int row, double width)
{
    auto* cell = static_cast<RVCell_AI*>(table->makeViewWithIdentifier(QStringLiteral("RVCell_AI")));
    if (!cell) cell = new RVCell_AI(QRectF(0, 0, width, cellH));
    // A reused row may last have shown another type. Index, type and column texts are set before
    // bindData so that the record is bound under the current ones.
    cell->setIdx(row);
    cell->setTyp(m_typ);
    cell->setColumnTexts(m_widest);
    cell->bindData(m_list.at(row));
    cell->configUpDownToltipBtn();
    return cell;
}

// Starts from the column titles, so a column is never planned narrower than its title, and lets a
// record's text replace one only when it measures wider. Widths are compared in the usual 16 font,
// not by character count. Must run after m_typ or m_list changes and before the reload, since rows
// take m_widest as they are bound.
void RecommendRV::configColumns()
{
    RVCell_AI::ColumnTexts widest = RVCell_AI::titleTexts(m_typ);
    const QFontMetricsF fm(NSFont_LT::lt_autoFont(16));
    for (const std::any& entry : m_list) {
        const RVCell_AI::ColumnTexts texts = RVCell_AI::shownTexts(m_typ, entry);
        for (int i = 0; i < 4; ++i)
            if (fm.horizontalAdvance(texts[i]) > fm.horizontalAdvance(widest[i])) widest[i] = texts[i];
    }
    m_widest = widest;
    tipCell->setColumnTexts(m_widest);
}

bool RecommendRV::timerRunning() const { return m_timer && m_timer->isActive(); }

void RecommendRV::showView(bool show)
{
    setHidden(!show);
    m_showing = show;
    // Hiding stops the refresh but does not withdraw a request already sent.
    if (show) loadDatas();
    else clearTimers();
}

void RecommendRV::selIdx_aiHeadView(qint64 idx)
{
    if (idx < 0 || idx > 4) return;
    // Choosing the current type again skips this, so its rows stay on screen while page 1 is
    // fetched anew.
    if (quint64(idx) != m_typ) {
        // Another type: its rows go at once, the empty row shows until its reply.
        m_list.clear();
        m_hasMore = false;
        m_pageNo = 0;
    }
    m_typ = quint64(idx);
    // The title row and configColumns both depend on the type, so they follow the assignment of
    // m_typ; the reload then shows the emptied or kept rows before the request goes out.
    tipCell->setTyp(m_typ);
    tipCell->confitTextTip();
    configColumns();
    lt_tableReload();
    loadDatas();
}

void RecommendRV::loadDatas()
{
    configTimeLabText();
    if (m_typ == 0) NSView_SaveImg::lt_hideTips();
    beginTimer();
    reqList(1, true);
}

void RecommendRV::loadMore()
{
    // m_pageNo is 0 after a switch of type or a logout, which blocks "more" until page 1 of the
    // movements has arrived.
    if (m_typ != 0 || m_inFlight || !m_hasMore || m_pageNo < 1) return;
    reqList(m_pageNo + 1, false);
}

void RecommendRV::beginTimer()
{
    restartTimer(m_timer, kRefreshMs, [this] { refreshTick(); });
}

void RecommendRV::clearTimers()
{
    stopTimer(m_timer);
}

void RecommendRV::reqList(qint64 page, bool overlay)
{
    // Leaves before any state changes, so being offline neither sets the in-flight flag nor makes
    // an earlier ticket stale. The timer that loadDatas has already begun tries again at its next
    // tick.
    if (LTRequest::isOffline()) return;
    if (overlay) NSView_SaveImg::showLoadingView(this);
    m_inFlight = true;
    // Copied for the reply, because m_typ may have changed by the time it arrives.
    const quint64 type = m_typ;
    const auto ticket = m_guard.next(this);
    auto done = [this, type, page](const LTResponse& r) {
        // Done also for a request sent without the overlay: a timer refresh can supersede a load
        // that showed one, and that load's own reply will no longer take it down.
        NSView_SaveImg::hideLoadingView(this);
        m_inFlight = false;
        // The ticket alone does not cover a switch made offline, since reqList then returns
        // without taking a new one. The old type's reply still arrives and is dropped here.
        if (type != m_typ) return;
        if (!r.success()) {
            showFailure(r);
            return;
        }
        if (type == 0) {
            const auto reply = YDListMO::objWithDict(r.resDict());
            // A refresh after three pages therefore cuts the list from 60 rows back to the first
            // 20, and m_pageNo returns to 1 with it.
            if (page == 1) m_list.clear();
            m_pageNo = page;
            m_hasMore = reply->marketChanges.size() == pageSize;
            for (const auto& mo : reply->marketChanges) m_list.append(mo);
            configColumns();
            lt_tableReload();
            return;
        }
        // These lists are replaced whole and leave m_pageNo and m_hasMore alone; both were reset
        // when the type was chosen.
        m_list.clear();
        for (const auto& mo : RRVMO::objsWithList(r.resArr())) m_list.append(mo);
        configColumns();
        lt_tableReload();
        NSView_SaveImg::lt_showTips(this, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_117")));
    };
    if (type == 0) RequestCenter::reqMarketChanges(page, 0, 0, ticket.wrap(done));
    else RequestCenter::reqAIList(qint64(type), ticket.wrap(done));
}

void RecommendRV::logOutAction()
{
    // The dropped reply would have cleared the in-flight flag and the overlay, so the next two
    // lines do it in its place.
    m_guard.invalidate();
    m_inFlight = false;
    NSView_SaveImg::hideLoadingView(this);
    clearTimers();
    m_list.clear();
    m_hasMore = false;
    m_pageNo = 0;
    // Set before configColumns, which picks the column titles by type.
    m_typ = 0;
    configColumns();
    lt_tableReload();
    // The strip goes back to its first page and type, which loads the movements again.
    aiHeadView->logOutAction();
}

void RecommendRV::configTimeLabText()
{
    timeLab->setText(WQLanguage::localizedStr(QStringLiteral("LSK_2_206"),
                                             {NSDate_LT::systemFmt(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd"))}));
    // The split of the bar depends on both texts, so a new date can move the title as well.
    placeTitleBar();
}

void RecommendRV::changeLanguage()
{
    headLab->setText(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_205")));
    placeTitleBar();
    tipCell->setTyp(m_typ);
    tipCell->confitTextTip();
    configColumns();
    m_tits.clear();
    for (const char* key : kTypeTitles) m_tits.append(WQLanguage::ltLocalizedStr(QLatin1String(key)));
    // Binding the titles the first time selects the first type, which loads it.
    const bool first = aiHeadView->mos().isEmpty();
    aiHeadView->bindDatas(m_tits);
    if (!first) loadDatas();
}

void RecommendRV::changeThemeColor()
{
    const auto& theme = DayNightThemeManager::sharedData();
    themeColumn();
    timeLab->setTextColor(theme.Medium_Title());
    NSView_SaveImg::wq_bottomLineCorUpdate(headView);
    aiHeadView->changeThemeColor();
    NSView_SaveImg::wq_bottomLineCorUpdate(aiHeadView);
    tipCell->configColorTip();
    lt_tableReload();
}
