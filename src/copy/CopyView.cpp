/*
 * Shows the feed of published orders as a grid of cards under a banner and a row of filters, and
 * keeps it fresh by polling. Filter, search and sort choices set fields that reqCopyList sends;
 * the reply fills m_list, from which bindVisibleCards fills a small pool of reused cards. A timer
 * asks for new figures of the listed orders and whether newer ones exist. m_listVersion and
 * m_isReq keep a refresh reply from landing in a list it was not asked for, so code that replaces
 * the list must raise the version and rebuild m_ids.
 */
#include "copy/CopyView.h"
#include "foundation/Shorthands.h"

#include "copy/CopyCoItem.h"
#include "copy/CopyFeeView.h"
#include "copy/CopyHoldView.h"
#include "copy/CopyItemWindow.h"
#include "copy/CopySmaillStockView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CopyMo.h"
#include "model/CowUserSearchMo.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/ProductCodeMO.h"
#include "net/DomainConfig.h"
#include "net/LTRequest.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Copy.h"
#include "platform/Resources.h"
#include "products/SearchResultView.h"
#include "ui/ChooseStringView.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTPushButton.h"
#include "ui/LTThemeScrollBar.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSScrollView_LT.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"
#include "ui/WQSearchBar.h"
#include "web/BaseWebView.h"

#include <QAbstractButton>
#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace {

// The distance from one card's edge to the same edge of the next, gap included; layout and the
// search for visible rows must use the same steps.
constexpr double kRowStep = CopyView::kItemH + CopyView::kSpace;
constexpr double kColStep = CopyView::kItemW + CopyView::kSpace;

const char* const kStatusKeys[] = {"LSK_2_47", "LSK_9_15", "LSK_9_16", "LSK_9_17"};
const char* const kRateKeys[] = {"LSK_9_18", "LSK_9_19", "LSK_9_20", "LSK_3_45", "LSK_9_21"};

// A title-less, see-through button over the whole feed: a click closes what lies above it.
class ClearButton final : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    // Paints nothing, so the feed stays visible beneath, while the button still takes the clicks.
    void paintEvent(QPaintEvent*) override {}
};

void fill(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    // Without this a plain child widget would not paint the palette's window colour.
    w->setAutoFillBackground(true);
}

// Filters go out as texts, empty when off: a null text would stop the request being sent at all.
QString filterText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

// A creation time in milliseconds: values up to ten billion are seconds.
qint64 createMs(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || v <= 0) return 0;
    return v > 1e10 ? qint64(v) : qint64(v * 1000);
}
} // namespace

CopyView::CopyView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("CopyView"));
    // The order matters: createView uses the texts set by initData, changeThemeColor colours
    // widgets that createView made, and initTimer lays out and reloads the grid.
    initData();
    createView();
    changeThemeColor();
    initTimer();
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_CopySuccess, [this](const Notification& n) { copySuccess(n.object.value<std::shared_ptr<CopyMo>>()); });
    nc.addObserver(this, NFCK_Login, [this](const Notification&) {
        // The banner page carries the user's identity: the new user's page replaces the last one's,
        // also while the stored period spares the flag request.
        loadBannerPage(localIsCowUser());
        initTimer();
    });
    // The pop-overs show the account's copy orders and positions: they go with the list.
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        // clearLoop empties the list and asks for it again, so a logged-out user still gets a
        // feed, but without the periodic refresh.
        hideAllPop();
        clearLoop();
    });
    // The holdings count on the cards follows the positions as soon as they are reloaded.
    nc.addObserver(this, NFCK_ReloadHoldLines, [this](const Notification&) { reloadCards(); });
}

CopyView::~CopyView()
{
    // Neither a timer tick nor a list reply may reach a view that is being destroyed.
    m_timer.stop();
    m_listGuard.invalidate();
}

// ---- state and screen

void CopyView::initData()
{
    m_list.clear();
    page = 1;
    // sysbomArr and namesArr run in parallel, codes in one and names in the other. Entry 0 in both
    // is the title of the unfiltered choice, so an index of 0 means no product filter.
    sysbomArr = {lsk("LSK_2_46")};
    namesArr = {lsk("LSK_2_46")};
    rebuildTitles();
    symIdx = statusIdx = rateIdx = 0;
    m_isReq = false;
}

void CopyView::rebuildTitles()
{
    statusArr.clear();
    for (const char* k : kStatusKeys) statusArr.append(lsk(k));
    rateTypeArr.clear();
    for (const char* k : kRateKeys) rateTypeArr.append(lsk(k));
}

// The banner must exist before configBaner loads its page, and headView before the filter buttons
// that createHead puts in it. configSubsFrame comes last because it places parts from all the
// steps above.
void CopyView::createView()
{
    bannerView = new QWidget(this);
    bannerView->setObjectName(QStringLiteral("bannerView"));
    banner = new BaseWebView(QRectF(12, 12, std::max(0, width() - 24), 120), bannerView);
    createHead();
    configBaner(localIsCowUser());
    createCoView();
    hidePopBG = new ClearButton(this);
    hidePopBG->setObjectName(QStringLiteral("hidePopBG"));
    connect(hidePopBG, &QAbstractButton::clicked, this, [this] { hideAllPop(); });
    hidePopBG->hide();
    configSubsFrame();
}

LTBorderButtton* CopyView::pullDownBtn(const QString& title)
{
    auto* b = new LTBorderButtton(headView);
    b->setThemeTyp(2);
    b->btn->setAlignment(kTextAlignLeft);
    b->btn->setImagePosition(LTPushButton::ImageRight);
    b->btn->setFont(NSFont_LT::lt_fontSize(12));
    b->setBtnTitle(title);
    b->btnClickBlock2 = [this](LTBorderButtton* button) { pullDownBtnAction(button); };
    configFilterBtn(b);
    return b;
}

void CopyView::configFilterBtn(LTBorderButtton* button)
{
    button->changeThemeColor();
    button->btn->setImage(Resources::image(theme().isDay() ? QStringLiteral("P_ShowMenu") : QStringLiteral("B_P_ShowMenu"), 2.0));
    NSButton_LTInit::lt_setTitleColor(button->btn, theme().Dark_Title());
}

void CopyView::createHead()
{
    headView = new QWidget(this);
    headView->setObjectName(QStringLiteral("headView"));
    headLine = new QWidget(headView);
    searchBar = new WQSearchBar(QRectF(12, 12, kFilterW, 24), headView);
    searchBar->setTyp(2);
    searchBar->setPlaceholder(lsk("LSK_9_13"));
    searchBar->beginEditBlock = [] { TrackManager::track(QStringLiteral("11_2_1")); };
    searchBar->textChangeAction = [this](const QString& text) {
        TrackManager::track(QStringLiteral("11_2_3"));
        showSearchWithText(text);
        // Emptying the box also lifts the trader filter, because cowUserId returns nothing for an
        // empty box, so the list is requested again.
        if (text.isEmpty()) {
            TrackManager::track(QStringLiteral("11_2_2"));
            reqCopyList();
        }
    };
    searchBar->enterAction = [this] {
        TrackManager::track(QStringLiteral("11_2_4"));
        if (m_searchResultView) m_searchResultView->enterAction();
    };
    searchBar->clearAction = [this] {
        TrackManager::track(QStringLiteral("11_2_2"));
        showSearchWithText(QString());
        reqCopyList();
    };
    codeFilterView = pullDownBtn(lsk("LSK_2_46"));
    statusFilterView = pullDownBtn(lsk("LSK_2_47"));
    rateFilterView = pullDownBtn(lsk("LSK_9_18"));
    sortBtn = new LTPushButton(headView);
    sortBtn->setObjectName(QStringLiteral("sortBtn"));
    sortBtn->setBordered(false);
    sortBtn->setImagePosition(LTPushButton::ImageOnly);
    sortBtn->setAction([this](QWidget*) { sortAction(); });
    sortBtn->hide();
    orderByLab = new WQLabel(QRectF(0, 12, 330, 24), headView);
    orderByLab->setFont(NSFont_LT::lt_autoFont(16));
    orderByLab->minH = 24;
    orderByLab->setTextAlignment(kTextAlignRight);
    orderByLab->setText(lsk("LSK_9_14"));
}

void CopyView::createCoView()
{
    m_scrollView = new QScrollArea(this);
    m_scrollView->setObjectName(QStringLiteral("copyScroll"));
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollView->setWidgetResizable(false);
    NSScrollView_LT::lt_customScrollerV(m_scrollView);
    LTThemeScrollBar::install(m_scrollView);
    m_coView = new QWidget;
    m_coView->setObjectName(QStringLiteral("coView"));
    m_scrollView->setWidget(m_coView);
    m_scrollView->viewport()->installEventFilter(this);
    // Scrolling by any means rebinds the cards, but only pressing a slider closes the pop-ups
    // here; the wheel is handled in eventFilter.
    connect(m_scrollView->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { bindVisibleCards(); });
    connect(m_scrollView->verticalScrollBar(), &QScrollBar::sliderPressed, this, [this] { hideAllPop(); });
    connect(m_scrollView->horizontalScrollBar(), &QScrollBar::sliderPressed, this, [this] { hideAllPop(); });
}

// Watches the viewport without consuming anything: the event goes on to the base class in every
// case.
bool CopyView::eventFilter(QObject* watched, QEvent* event)
{
    if (m_scrollView && watched == m_scrollView->viewport()) {
        if (event->type() == QEvent::Wheel) hideAllPop();
        // The scroller coming or going changes the width the cards are centred in.
        if (event->type() == QEvent::Resize && m_coView->width() != m_scrollView->viewport()->width()) {
            configTableFrame();
            bindVisibleCards();
        }
    }
    return LTBaseView::eventFilter(watched, event);
}

// ---- layout

void CopyView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    // The pop-ups were placed for the old size, so they are closed before the parts move.
    hideAllPop();
    configSubsFrame();
}

void CopyView::showEvent(QShowEvent* event)
{
    LTBaseView::showEvent(event);
    if (m_cardsStale) reloadCards();
}

// Sets all frames from the current size, so it can be called at any time after createView.
// updateView and hideChooseBG are made on first need and are skipped until then. The table frame
// comes before the cards, which use its margin and column count.
void CopyView::configSubsFrame()
{
    const double w = width();
    NSView_SaveImg::setFrame(bannerView, QRectF(0, 0, w, kBannerH));
    NSView_SaveImg::setFrame(banner, QRectF(12, 12, std::max(0.0, w - 24), 120));
    NSView_SaveImg::setFrame(headView, QRectF(0, kBannerH, w, kHeadH));
    NSView_SaveImg::setFrame(headLine, QRectF(0, kHeadH - 1, w, 1));
    layoutSearchAndFilters();
    if (updateView) NSView_SaveImg::setFrame(updateView, QRectF(0, kBannerH + kHeadH, w, kUpdateH));
    if (hidePopBG) NSView_SaveImg::setFrame(hidePopBG, QRectF(rect()));
    if (hideChooseBG) NSView_SaveImg::setFrame(hideChooseBG, QRectF(rect()));
    configTableFrame();
    reloadCards();
}

void CopyView::layoutSearchAndFilters()
{
    const double w = width();
    // The search box widens to show its placeholder whole in the language shown; the filters follow it.
    const double searchW = std::max(kFilterW, searchBar->widthToShow(searchBar->placeholder));
    // The sort caption stands whole between the status filter and the rate filter: in a narrow feed
    // the three filters give up some of their width for it, and then its font steps down.
    QFont captionFont = NSFont_LT::lt_autoFont(16);
    const double captionW = std::ceil(QFontMetricsF(captionFont).horizontalAdvance(orderByLab->text())) + 2;
    // All fixed widths of the row: margins, gaps, search box, caption and sort button. With a
    // width of 800, a search box of 150 and a caption of 250 this is 502, leaving (800 - 502) / 3
    // = 99.3 for each filter before the limits apply. The sort button's 36 are counted even while
    // it is hidden, so the row does not shift when it appears.
    const double besides = 12 + searchW + 12 + 12 + 12 + captionW + 6 + 36 + 12;
    const double filterW = std::clamp((w - besides) / 3, kLeastFilterW, kFilterW);
    NSView_SaveImg::setFrame(searchBar, QRectF(12, 12, searchW, 24));
    codeFilterView->configFrame(QRectF(NSView_SaveImg::lt_right(searchBar) + 12, 12, filterW, 24));
    statusFilterView->configFrame(QRectF(NSView_SaveImg::lt_right(codeFilterView) + 12, 12, filterW, 24));
    NSView_SaveImg::setFrame(sortBtn, QRectF(w - 12 - 36, 12, 36, 24));
    rateFilterView->configFrame(QRectF(NSView_SaveImg::lt_x(sortBtn) - filterW, 12, filterW, 24));
    // The caption's box ends 6 before the rate filter and never reaches over the status filter,
    // whose clicks it would take.
    const double right = NSView_SaveImg::lt_x(rateFilterView) - 6;
    const double left = std::max(right - 330, NSView_SaveImg::lt_right(statusFilterView) + 12);
    const double room = std::max(0.0, right - left);
    // The font starts again from the full size in each layout, so a caption that was shrunk grows
    // back when the feed widens.
    if (captionW > room) captionFont = NSFont_LT::steppedToFit(captionFont, orderByLab->text(), room - 2);
    if (orderByLab->font() != captionFont) orderByLab->setFont(captionFont);
    NSView_SaveImg::setFrame(orderByLab, QRectF(left, 12, room, 24));
}

// Measured on the scroll view and not on its viewport, so a vertical scroller coming or going
// cannot switch the number of columns.
int CopyView::columnForCoView() const { return m_scrollView && m_scrollView->width() > kThreeColumns ? 3 : 2; }

qsizetype CopyView::rowForCoView() const
{
    const int cols = columnForCoView();
    // Rounds up so that a part-filled last row counts: 7 records in 3 columns give (7 + 2) / 3 = 3
    // rows, and an empty list gives 0.
    return (m_list.size() + cols - 1) / cols;
}

void CopyView::configTableFrame()
{
    // isHidden tells whether the strip itself was hidden; isVisible would also be false while the
    // whole feed is covered, and the grid would then be laid out over the strip.
    const double y = kBannerH + kHeadH + (m_hasNew && updateView && !updateView->isHidden() ? kUpdateH : 0);
    NSView_SaveImg::setFrame(m_scrollView, QRectF(0, y, width(), std::max(0.0, height() - y)));
    const int cols = columnForCoView();
    // The columns follow the feed's width; the cards are centred in what the scroller leaves. A feed
    // narrower than its columns scrolls the rows sideways rather than cut the cards at both ends.
    const double coW = std::max(double(m_scrollView->viewport()->width()), cols * kColStep - kSpace);
    m_coView->setGeometry(QRectF(0, 0, coW, rowForCoView() * kRowStep + kSpace).toRect());
    // Half of what the columns leave free: with 700 for the grid and columns that take 640, the
    // cards start at 30. It is 0 when the feed is narrower than its columns. bindVisibleCards
    // reads this value, so cards are bound after this method has run.
    m_margin = (coW - (cols * kColStep - kSpace)) / 2;
    fill(m_coView, theme().White_MainBG2());
}

CopyCoItem* CopyView::cardAt(qsizetype position) const { return m_bound.value(position, nullptr); }

// Adds a card to the pool when bindVisibleCards has no spare one. Cards are hidden and reused, not
// deleted, so the pool grows only to the largest number that was needed at once. The points the
// callbacks deliver are in window coordinates, which the pop-up methods convert with feedOrigin.
CopyCoItem* CopyView::coItem()
{
    auto* card = new CopyCoItem(m_coView);
    QPointer<CopyView> self(this);
    card->feeMoreAction = [self](const std::shared_ptr<CopyMo>& mo, QPointF p) {
        if (!self) return;
        TrackManager::track(QStringLiteral("11_7_2"));
        self->showFeePopWithMo(mo, p);
    };
    card->feeMoreOutAction = [self] {
        if (self) self->hideFeePop();
    };
    card->holdNumAction = [self](const std::shared_ptr<CopyMo>& mo, QPointF p) {
        if (self) self->showHoldListPopWithMo(mo, p);
    };
    card->codeTapAction = [self](const std::shared_ptr<CopyMo>& mo, QPointF p) {
        if (self) self->showStockPopWithMo(mo, p);
    };
    m_cards.append(card);
    return card;
}

// Forgets which card stands at which position, so all cards count as spare and are handed out
// afresh. Scrolling calls bindVisibleCards directly and so leaves the cards that stay in sight
// where they are.
void CopyView::reloadCards()
{
    m_bound.clear();
    bindVisibleCards();
}

void CopyView::bindVisibleCards()
{
    if (!m_scrollView) return;
    // While another tab or page covers the feed its refresh goes on, but the cards are bound and
    // painted only when it shows again.
    if (!isVisible()) {
        m_cardsStale = true;
        return;
    }
    m_cardsStale = false;
    const int cols = columnForCoView();
    const qsizetype rows = rowForCoView();
    const double top = m_scrollView->verticalScrollBar()->value();
    const double viewH = std::max(0, m_scrollView->viewport()->height());
    // Rows that reach into the visible part of the grid.
    const qsizetype firstRow = std::max<qsizetype>(0, qsizetype(std::floor((top - kSpace) / kRowStep)));
    const qsizetype lastRow = std::min<qsizetype>(rows - 1, qsizetype(std::floor((top + viewH - kSpace) / kRowStep)));
    QHash<qsizetype, CopyCoItem*> wanted;
    for (qsizetype r = firstRow; r <= lastRow; ++r)
        for (int c = 0; c < cols; ++c) {
            const qsizetype pos = r * cols + c;
            // The last row may have fewer records than columns.
            if (pos < m_list.size()) wanted.insert(pos, nullptr);
        }
    // A position keeps the card it shows; the cards of positions gone out of sight serve the new ones.
    QList<CopyCoItem*> spare;
    for (CopyCoItem* card : std::as_const(m_cards)) {
        // Looks the card's old position up by value; -1 stands for a card that was not bound.
        const qsizetype pos = m_bound.key(card, -1);
        if (pos >= 0 && wanted.contains(pos)) wanted[pos] = card;
        else spare.append(card);
    }
    m_bound.clear();
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        CopyCoItem* card = it.value();
        if (!card) card = spare.isEmpty() ? coItem() : spare.takeFirst();
        const qsizetype pos = it.key();
        const qsizetype r = pos / cols;
        const int c = int(pos % cols);
        card->setGeometry(QRectF(m_margin + c * kColStep, kSpace + r * kRowStep, kItemW, kItemH).toRect());
        // Kept cards get their record again as well, because the list entry at their position may
        // have been replaced.
        card->setMo(m_list.at(pos));
        card->show();
        m_bound.insert(pos, card);
    }
    for (CopyCoItem* card : std::as_const(spare)) card->hide();
}

// ---- showing and the list

void CopyView::showView(bool show)
{
    setHidden(!show);
    if (show) loadData();
}

void CopyView::loadData()
{
    // The stored time spares the banner request until it has passed; the list is requested on each
    // call.
    if (!inCowTime()) reqCopyBanner();
    reqCopyList();
}

// The trader filter holds only while a trader has been picked and the search box still has text.
// Emptying the box is therefore enough to lift it, although the picked record stays in the result
// view.
QString CopyView::cowUserId() const
{
    if (!m_searchResultView || !m_searchResultView->curCowUserMo || searchBar->text.isEmpty()) return QString();
    return m_searchResultView->curCowUserMo->cowUserId;
}

void CopyView::reqCopyList()
{
    const QString contract = m_symCode;
    // While this is set, replies to the periodic refresh are dropped, since the list is about to
    // be replaced.
    m_isReq = true;
    NSView_SaveImg::showLoadingView(this);
    const auto ticket = m_listGuard.next(this);
    RequestCenter::reqCopyListWithPage(page, statusIdx, rateIdx, sortType, contract, cowUserId(),
                                       ticket.wrap([this](const LTResponse& r) { listReplied(r); }));
}

void CopyView::listReplied(const LTResponse& response)
{
    NSView_SaveImg::hideLoadingView(this);
    // Cleared before the success test, so that a failed request does not block the periodic
    // refresh for good. The old list stays on show in that case.
    m_isReq = false;
    if (!response.success()) {
        qInfo().noquote() << "copy list failed:" << response.message();
        // Offline and refused requests have had their tip from the request core already.
        if (!LTResponse::isSilentCode(response.code()) && !response.message().trimmed().isEmpty()) NSView_SaveImg::lt_showTips(this, response.message());
        return;
    }
    configResDatas(CopyMo::objsWithList(response.data().toMap().value(QStringLiteral("list"))));
}

void CopyView::configResDatas(const QList<std::shared_ptr<CopyMo>>& records)
{
    // Page 1 replaces the list and a later page is added to it, so code that wants a fresh list
    // sets page to 1 first. Null records are left out, which lets configIds and updateWithList use
    // the entries without a test.
    if (page == 1) m_list.clear();
    for (const auto& mo : records)
        if (mo) m_list.append(mo);
    ++m_listVersion;
    configIds();
    // The grid's height follows the number of records, so it is set before the cards are placed.
    configTableFrame();
    reloadCards();
    // Detail windows follow the list too, so they are handed the new records.
    for (const auto& mo : std::as_const(m_list)) CopyItemWindow::updateWindow(mo);
}

void CopyView::copySuccess(const std::shared_ptr<CopyMo>& copied)
{
    // The copy window counted the copy in the record it was opened with. A refresh since then may
    // have put a fresh record of the same order in the list, and that is the one the card shows.
    if (copied) {
        for (const auto& mo : std::as_const(m_list)) {
            if (!mo || mo->orderId != copied->orderId) continue;
            mo->markCopied();
            CopyItemWindow::updateWindow(mo);
        }
    }
    // A refresh asked before the copy answers the figures from before it.
    ++m_listVersion;
    reloadCards();
}

// ---- refresh

void CopyView::initTimer()
{
    clearLoop();
    m_timer.start(this, 3.0, [this] { reqUpdateCopyList(); });
    reqUpdateCopyList();
    loadData();
}

void CopyView::clearLoop()
{
    m_timer.stop();
    m_list.clear();
    // A refresh asked for the old list compares its version with this one and is dropped.
    ++m_listVersion;
    configIds();
    configTableFrame();
    reloadCards();
    reqCopyList();
}

// Rebuilds the comma-joined ids that the periodic refresh sends. It must follow a change in which
// orders are listed; replacing a record by a newer one of the same order leaves the ids valid.
void CopyView::configIds()
{
    QStringList ids;
    ids.reserve(m_list.size());
    for (const auto& mo : std::as_const(m_list)) ids.append(mo->orderId);
    m_ids = ids.join(u',');
}

void CopyView::reqUpdateCopyList()
{
    if (!LTUser::hasLogin()) {
        clearLoop();
        return;
    }
    if (LTRequest::isOffline()) return;
    // One refresh at a time, and only into the list it was asked for.
    if (!m_list.isEmpty() && !m_idsInFlight) {
        m_idsInFlight = true;
        const quint64 version = m_listVersion;
        QPointer<CopyView> self(this);
        RequestCenter::reqCopyListWithids(m_ids, [self, version](const LTResponse& r) {
            if (!self) return;
            // Cleared before the reply is judged: a reply that is dropped must still allow the
            // next refresh, or polling of the figures would stop.
            self->m_idsInFlight = false;
            // m_isReq covers a new list that is still on its way and the version one that has
            // already arrived. For example, a refresh sent at version 5 is ignored once a list
            // reply or a copy has raised it to 6.
            if (!r.success() || self->m_isReq || version != self->m_listVersion) return;
            self->updateWithList(CopyMo::objsWithList(r.data()));
        });
    }
    // Asked even when the list is empty or a refresh is still running.
    reqHasCopyNew();
}

// Swaps in the fresh record of each order that is listed. Orders missing from the reply keep their
// old record and unknown ones are ignored, so length, order and ids stay the same and the grid
// needs no new layout. Since the record objects are exchanged, a window opened earlier may still
// hold the previous one.
void CopyView::updateWithList(const QList<std::shared_ptr<CopyMo>>& fresh)
{
    if (m_stockPop) m_stockPop->setCurArr(fresh);
    for (auto& shown : m_list) {
        for (const auto& mo : fresh) {
            if (mo && mo->orderId == shown->orderId) {
                shown = mo;
                break;
            }
        }
    }
    reloadCards();
    for (const auto& mo : std::as_const(m_list)) CopyItemWindow::updateWindow(mo);
}

// Gives the newest creation time in the list as milliseconds, whichever unit each record uses:
// "1700000000" and "1700000005000" give "1700000005000". Without a usable time the text is empty.
QString CopyView::orderLastTime(const QList<std::shared_ptr<CopyMo>>& list)
{
    qint64 latest = 0;
    for (const auto& mo : list)
        if (mo) latest = std::max(latest, createMs(mo->createTime));
    return latest > 0 ? QString::number(latest) : QString();
}

void CopyView::reqHasCopyNew()
{
    QPointer<CopyView> self(this);
    RequestCenter::reqCopyListHasNewWithStatus(statusIdx, filterText(m_symCode), rateIdx, filterText(cowUserId()), filterText(orderLastTime(m_list)),
                                               [self](const LTResponse& r) {
                                                   if (!self) return;
                                                   // Only the change from no to yes is acted on, so the
                                                   // strip is not laid out and tracked again at each
                                                   // tick. A negative answer does not take the strip
                                                   // away; newLoad does that.
                                                   if (r.success() && r.data().toBool() && !self->m_hasNew) self->setHasNew(true);
                                               });
}

void CopyView::createUpdateView()
{
    if (updateView) return;
    updateView = new QWidget(this);
    updateView->setObjectName(QStringLiteral("updateView"));
    updateBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { newLoad(); });
    updateBtn->setParent(updateView);
    updateBtn->setFont(NSFont_LT::lt_autoFont(16));
    updateIcon = new LTBaseIV(updateView);
    updateIcon->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    updateView->hide();
}

void CopyView::setHasNew(bool hasNew)
{
    m_hasNew = hasNew;
    // Comes before configTableFrame, which looks at whether the strip is hidden to decide where
    // the grid begins. The list has not changed, so rebinding the cards that came into or went out
    // of sight is enough.
    configUpdateView();
    if (hasNew) TrackManager::track(QStringLiteral("11_7_7"));
    configTableFrame();
    bindVisibleCards();
}

// Creates the strip if needed and sets texts, colours and places afresh, so a change of language
// or theme can call it as well. The title sits 8 left of centre to leave room for the icon: in a
// width of 800 a title 100 wide starts at 342 and ends at 442, and the icon begins at 439.
void CopyView::configUpdateView()
{
    createUpdateView();
    NSView_SaveImg::setFrame(updateView, QRectF(0, kBannerH + kHeadH, width(), kUpdateH));
    fill(updateView, theme().BlueA_Title(0.1));
    updateBtn->setTitle(lsk("LSK_9_36"));
    NSButton_LTInit::lt_setTitleColor(updateBtn, theme().Blue_Title());
    const double titleW = updateBtn->sizeHint().width();
    NSView_SaveImg::setFrame(updateBtn, QRectF(width() / 2 - 8 - titleW / 2, (kUpdateH - 30) / 2 - 2, titleW, 30));
    updateIcon->setImage(Resources::image(QStringLiteral("cy_load"), 2.0));
    NSView_SaveImg::setFrame(updateIcon, QRectF(NSView_SaveImg::lt_right(updateBtn) + 3 - 6, kUpdateH / 2 - 6, 12, 12));
    updateView->setVisible(m_hasNew);
    updateView->raise();
}

void CopyView::newLoad()
{
    TrackManager::track(QStringLiteral("11_7_8"));
    // Back to the first page, so the reply replaces the list instead of being added to it.
    page = 1;
    reqCopyList();
    setHasNew(false);
}

// ---- master-trader flag and banner

QString CopyView::cowUserKey() { return QStringLiteral("isCowUser_%1").arg(LTUser::userId()); }

QString CopyView::cowTimeKey() { return QStringLiteral("CowTime_%1").arg(LTUser::userId()); }

// Reads the stored flag without a request. No login, nothing stored, "0" and text that is no
// number all count as false.
bool CopyView::localIsCowUser()
{
    if (!LTUser::hasLogin()) return false;
    const QString stored = NSUserDefaults_LT::lt_objFoKey(cowUserKey()).toString();
    return !stored.isEmpty() && stored.toInt() != 0;
}

void CopyView::setIsCowUser(bool isCowUser)
{
    if (!LTUser::hasLogin()) return;
    if (isCowUser) {
        // Tested before the new value is stored, since afterwards the change could no longer be
        // seen. Only the step from no to yes is announced.
        if (!localIsCowUser()) NotificationCenter::defaultCenter().post(NFCK_ChangeCowUser);
        NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), cowUserKey());
    } else {
        NSUserDefaults_LT::lt_setObj(QStringLiteral("0"), cowUserKey());
    }
}

void CopyView::setCowTime(const QString& ms) { NSUserDefaults_LT::lt_setObj(ms.isEmpty() ? QString() : ms, cowTimeKey()); }

// True while the stored time in milliseconds lies ahead of the clock: with 1700000060000 stored,
// the banner request is spared for one more minute at 1700000000000. Nothing stored counts as 0
// and so as expired.
bool CopyView::inCowTime()
{
    QString stored = NSUserDefaults_LT::lt_objFoKey(cowTimeKey()).toString();
    if (stored.isEmpty()) stored = QStringLiteral("0");
    return stored.toDouble() > double(Clock::nowMs());
}

void CopyView::reqCopyBanner()
{
    const auto ticket = m_bannerGuard.next(this);
    RequestCenter::reqCopyBanner(ticket.wrap([this](const LTResponse& r) {
        // A failed request leaves the stored flag, the stored time and the page as they are.
        if (!r.success()) return;
        const QVariantMap dict = r.data().toMap();
        setCowTime(dict.value(QStringLiteral("cowTime")).toString());
        const QVariant cow = dict.value(QStringLiteral("cow"));
        // The flag may come as text. QVariant's own toBool takes nearly any non-empty text for
        // true, so here only "true" and non-zero numbers count.
        configBaner(cow.typeId() == QMetaType::QString ? cow.toString() == QLatin1String("true") || cow.toString().toInt() != 0 : cow.toBool());
    }));
}

// Reports, stores and shows the flag. Login and theme changes call loadBannerPage alone, because
// they need the page but bring no new flag.
void CopyView::configBaner(bool isCowUser)
{
    TrackManager::track(isCowUser ? QStringLiteral("11_1_1") : QStringLiteral("11_1_2"));
    setIsCowUser(isCowUser);
    loadBannerPage(isCowUser);
}

void CopyView::loadBannerPage(bool isCowUser)
{
    const QString page = isCowUser ? QStringLiteral("vantropcstatic/rechargebanner/master_trader.html")
                                   : QStringLiteral("vantropcstatic/rechargebanner/learn.html");
    banner->setUrl(DomainConfig::sharedData().static_domain_url() + page);
}

// ---- pop-ups

QPointF CopyView::feedOrigin() const { return window() ? mapTo(window(), QPoint(0, 0)).toPointF() : QPointF(); }

// Needs no click-catching button beneath it, unlike the two pop-ups below, because the card itself
// reports when it should go.
void CopyView::showFeePopWithMo(const std::shared_ptr<CopyMo>& mo, const QPointF& windowPoint)
{
    if (!m_feePop) {
        m_feePop = new CopyFeeView(this);
        m_feePop->hide();
    }
    const QPointF o = feedOrigin();
    m_feePop->setMo(mo);
    m_feePop->setMousePoint(QPointF(windowPoint.x() - o.x() - m_feePop->width() + 5, windowPoint.y() - o.y() + 15));
    m_feePop->show();
    m_feePop->raise();
}

void CopyView::hideFeePop()
{
    if (m_feePop) m_feePop->hide();
}

void CopyView::showHoldListPopWithMo(const std::shared_ptr<CopyMo>& mo, const QPointF& windowPoint)
{
    if (!m_holdListPop) {
        m_holdListPop = new CopyHoldView(false, this);
        m_holdListPop->hide();
    }
    // Works as a switch: a call while the list is open closes it and does not move it to another
    // card.
    const bool show = m_holdListPop->isHidden();
    if (show) {
        TrackManager::track(QStringLiteral("11_7_5"));
        const QPointF o = feedOrigin();
        m_holdListPop->setMo(mo);
        m_holdListPop->setMousePoint(windowPoint - o);
    }
    hidePopBG->setVisible(show);
    m_holdListPop->setVisible(show);
    if (show) {
        // The see-through button is raised first and the list after it, so clicks inside the list
        // reach it and clicks elsewhere close it.
        hidePopBG->raise();
        m_holdListPop->raise();
    }
}

void CopyView::showStockPopWithMo(const std::shared_ptr<CopyMo>& mo, const QPointF& windowPoint)
{
    if (!m_stockPop) {
        m_stockPop = new CopySmaillStockView(this);
        m_stockPop->hide();
        configShadow_stockPop();
    }
    const bool show = m_stockPop->isHidden();
    if (show) {
        TrackManager::track(QStringLiteral("11_7_1"));
        const QPointF o = feedOrigin();
        m_stockPop->setCmo(mo);
        m_stockPop->setCode(mo ? mo->code : QString());
        // setMousePoint centres the view on the point, so adding half the width here sets the left
        // edge instead. For a click at 300 and a view 400 wide the point is 200 + 300 - 85 = 415
        // and the left edge 415 - 200 = 215, which is 85 left of the click at any width.
        m_stockPop->setMousePoint(QPointF(m_stockPop->width() / 2.0 + windowPoint.x() - o.x() - 85, windowPoint.y() - o.y() - 70));
        m_stockPop->setTriangleOffsetX(35);
    }
    hidePopBG->setVisible(show);
    m_stockPop->setVisible(show);
    if (show) {
        hidePopBG->raise();
        m_stockPop->raise();
    }
}

void CopyView::configShadow_stockPop()
{
    if (!m_stockPop) return;
    if (!theme().isDay()) {
        // The widget owns its effect, so passing null deletes the shadow of the day theme; setting
        // a new one below likewise replaces the old.
        m_stockPop->setGraphicsEffect(nullptr);
        return;
    }
    auto* shadow = new QGraphicsDropShadowEffect(m_stockPop);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(8);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.15));
    m_stockPop->setGraphicsEffect(shadow);
}

// Closes the pop-ups that belong to the cards. The filter list is not among them and has
// hideChoose.
void CopyView::hideAllPop()
{
    NSView_SaveImg::hideMouseTip();
    hideFeePop();
    if (m_holdListPop) m_holdListPop->hide();
    if (m_stockPop) m_stockPop->hide();
    if (hidePopBG) hidePopBG->hide();
}

// ---- filters and search

void CopyView::rebuildCodeLists()
{
    sysbomArr = {lsk("LSK_2_46")};
    namesArr = {lsk("LSK_2_46")};
    for (const auto& p : LTPublicData::sharedData().codeSortSysbols) {
        // Incomplete products are left out of both lists, which keeps their indexes matching.
        if (!p || p->code.isEmpty() || p->name.isEmpty()) continue;
        sysbomArr.append(p->code);
        namesArr.append(p->name);
    }
    // The chosen product stays chosen when the table is rebuilt, wherever it now stands.
    if (!m_symCode.isEmpty()) {
        // The search starts at 1 so that the title in entry 0 is never taken for a code. A chosen
        // product that is gone gives -1, and showChosenCode then shows its code.
        const qsizetype at = sysbomArr.indexOf(m_symCode, 1);
        symIdx = at > 0 ? at : -1;
    } else {
        symIdx = 0;
    }
}

// With the table at hand the lists are rebuilt at once. Otherwise it is requested and the caller
// goes on with the lists as they are, so the reply has to bring the button and a list that is open
// by then up to date.
void CopyView::configCodeList()
{
    if (!LTPublicData::sharedData().codeSortSysbols.isEmpty()) {
        rebuildCodeLists();
        return;
    }
    const auto ticket = m_codesGuard.next(this);
    LTPublicData::sharedData().reqProductSysbolList(ticket.wrap([this](const LTResponse& r) {
        if (!r.success()) return;
        rebuildCodeLists();
        // The table may come after a language change: the filter shows the rebuilt name.
        showChosenCode();
        if (m_chooseView && curFilter == codeFilterView && m_chooseView->isVisible()) {
            m_chooseView->setList(namesArr);
            m_chooseView->setCurIdx(symIdx);
        }
    }));
}

void CopyView::showChosenCode()
{
    codeFilterView->setBtnTitle(symIdx >= 0 && symIdx < namesArr.size() ? namesArr.at(symIdx) : m_symCode);
}

void CopyView::pullDownBtnAction(LTBorderButtton* button)
{
    // One list serves all three filters and curFilter tells chooseAction which of them a choice
    // belongs to. The list and its click-catching button are made on the first press.
    if (!m_chooseView) {
        auto* bg = new ClearButton(this);
        bg->setObjectName(QStringLiteral("hideChooseBG"));
        NSView_SaveImg::setFrame(bg, QRectF(rect()));
        connect(bg, &QAbstractButton::clicked, this, [this] { hideChoose(); });
        bg->hide();
        hideChooseBG = bg;
        m_chooseView = new ChooseStringView(QRectF(0, kBannerH + NSView_SaveImg::lt_bottom(searchBar) + 3, kFilterW, 135), this);
        m_chooseView->hide();
        m_chooseView->chooseStringAction = [this] {
            NSView_SaveImg::showLoadingView(this);
            // The page is reset and the choice taken over before the request, which reads both.
            page = 1;
            chooseAction();
            reqCopyList();
        };
    }
    // Both values are read before they change, since together they tell whether this press should
    // close the list: it does when the list was open for this same button.
    const bool wasVisible = m_chooseView->isVisible();
    LTBorderButtton* last = curFilter;
    curFilter = button;
    if (button == codeFilterView) {
        TrackManager::track(QStringLiteral("11_3_1"));
        configCodeList();
        m_chooseView->setList(namesArr);
        m_chooseView->setCurIdx(symIdx);
    } else if (button == statusFilterView) {
        m_chooseView->setList(statusArr);
        m_chooseView->setCurIdx(statusIdx);
    } else {
        m_chooseView->setList(rateTypeArr);
        m_chooseView->setCurIdx(rateIdx);
    }
    const bool open = !(wasVisible && last == button);
    NSView_SaveImg::setFrame(m_chooseView, QRectF(button->x(), kBannerH + NSView_SaveImg::lt_bottom(searchBar) + 3, rateFilterView->width(), 135));
    hideChooseBG->setVisible(open);
    m_chooseView->setVisible(open);
    if (open) {
        hideChooseBG->raise();
        m_chooseView->raise();
    }
}

void CopyView::chooseAction()
{
    if (!m_chooseView) return;
    const qint64 idx = m_chooseView->curIdx;
    const QString title = m_chooseView->curString;
    if (curFilter == codeFilterView) {
        symIdx = idx;
        // Entry 0 and an index outside the list both leave the code empty, which means no product
        // filter.
        m_symCode = idx > 0 && idx < sysbomArr.size() ? sysbomArr.at(idx) : QString();
        codeFilterView->setBtnTitle(title);
    } else if (curFilter == statusFilterView) {
        statusIdx = idx;
        statusFilterView->setBtnTitle(title);
        // The reported numbers start at 1, so the first entry is sent as "11_4_1".
        TrackManager::track(QStringLiteral("11_4_%1").arg(idx + 1));
    } else if (curFilter == rateFilterView) {
        rateIdx = idx;
        rateFilterView->setBtnTitle(title);
        // The sort button is shown only while an entry other than the first is chosen.
        sortBtn->setVisible(rateIdx != 0);
        TrackManager::track(QStringLiteral("11_5_%1").arg(idx + 1));
    }
    hideChoose();
}

void CopyView::hideChoose()
{
    if (m_chooseView) m_chooseView->hide();
    if (hideChooseBG) hideChooseBG->hide();
}

void CopyView::sortAction()
{
    sortType = sortType ? 0 : 1;
    NSButton_LTInit::lt_setImageName(sortBtn, sortType ? QStringLiteral("cy_sort1") : QStringLiteral("cy_sort"));
    TrackManager::track(sortType == 1 ? QStringLiteral("11_6_1") : QStringLiteral("11_6_2"));
    reqCopyList();
}

// Shows the result list for a non-empty text and hides it for an empty one. The view is made on
// first use, so the other methods test it for null.
void CopyView::showSearchWithText(const QString& text)
{
    if (!m_searchResultView) {
        m_searchResultView = new SearchResultView(QRectF(12, kBannerH + NSView_SaveImg::lt_bottom(searchBar) + 3, kFilterW, 135), this);
        m_searchResultView->setTyp(2);
        m_searchResultView->setFatherView(this);
        m_searchResultView->chooseCodeAction = [this] { chooseCowUser(); };
        m_searchResultView->hide();
    }
    if (!text.isEmpty()) m_searchResultView->setSearchTxt(text);
    else if (searchBar->text.isEmpty()) m_searchResultView->setSearchTxt(QString());
    const bool show = !text.isEmpty();
    m_searchResultView->setVisible(show);
    if (QWidget* bg = m_searchResultView->hideBG()) bg->setVisible(show);
    if (show) m_searchResultView->raise();
}

void CopyView::chooseCowUser()
{
    if (!m_searchResultView) return;
    // The name goes into the box before the request, because cowUserId ignores the picked trader
    // while the box is empty.
    if (const auto& cow = m_searchResultView->curCowUserMo) searchBar->setText(cow->nick);
    reqCopyList();
    m_searchResultView->hide();
    if (QWidget* bg = m_searchResultView->hideBG()) bg->hide();
    // Moving the focus to the window takes it out of the search box.
    if (QWidget* w = window()) w->setFocus();
}

void CopyView::mousePressEvent(QMouseEvent* event)
{
    if (QWidget* w = window()) w->setFocus();
    hideChoose();
    LTBaseView::mousePressEvent(event);
}

// ---- language and theme

void CopyView::changeLanguage()
{
    searchBar->setPlaceholder(lsk("LSK_9_13"));
    orderByLab->setText(lsk("LSK_9_14"));
    // Runs after the two texts above are set, since the widths are measured from them.
    layoutSearchAndFilters();
    configCodeList();
    // Shows the name from the lists as they stand now; if the table had to be requested, the reply
    // calls this again.
    showChosenCode();
    // The arrays must hold the new language before the two titles below are taken from them.
    rebuildTitles();
    statusFilterView->setBtnTitle(statusArr.value(statusIdx));
    rateFilterView->setBtnTitle(rateTypeArr.value(rateIdx));
    if (updateView) configUpdateView();
    configBaner(localIsCowUser());
    hideChoose();
}

// Also runs from the constructor, when the strip, the filter list and the pop-ups do not exist
// yet, hence the tests. The cards are bound again at once if the feed is on show, or when it next
// shows.
void CopyView::changeThemeColor()
{
    auto& t = theme();
    fill(this, t.White_MainBG2());
    fill(bannerView, t.Top_BG());
    fill(headView, t.Top_BG());
    fill(headLine, t.Line_BG());
    searchBar->changeThemeColor();
    NSView_SaveImg::setLt_bgColor(searchBar, t.White_MainBG());
    if (m_chooseView) m_chooseView->changeThemeColor();
    for (LTBorderButtton* b : {codeFilterView, statusFilterView, rateFilterView}) configFilterBtn(b);
    NSButton_LTInit::lt_setImageName(sortBtn, sortType ? QStringLiteral("cy_sort1") : QStringLiteral("cy_sort"));
    orderByLab->setTextColor(t.Dark_Title());
    fill(m_scrollView->viewport(), t.White_MainBG2());
    fill(m_coView, t.White_MainBG2());
    NSScrollView_LT::lt_changeColor_Scroller(m_scrollView, t.White_MainBG2());
    if (updateView) configUpdateView();
    reloadCards();
    if (m_feePop) m_feePop->changeThemeColor();
    if (m_stockPop) m_stockPop->changeThemeColor();
    // The banner page draws in the theme its address names: a page of the other theme loads again.
    if (!banner->url().isEmpty() && QUrlQuery(QUrl(banner->realURL())).allQueryItemValues(QStringLiteral("theme")).value(0)
                                        != (t.isDay() ? QLatin1String("0") : QLatin1String("1")))
        loadBannerPage(localIsCowUser());
    configShadow_stockPop();
}
