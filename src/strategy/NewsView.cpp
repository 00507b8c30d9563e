/*
 * Shows expert analyses as a list on the left, under a banner, with the opened one as a web page
 * on the right. loadData asks for the banners and the next list page; the replies fill m_banerList
 * and m_list, and configSubsFrame then places the parts again. A tap stores the analysis's ID,
 * reloads the table for the highlight and loads its page. List requests share m_isReq and m_page,
 * so replies, failures and logout must leave both in a state from which the next page can be asked
 * for.
 */
#include "strategy/NewsView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "strategy/AnalysisCell.h"
#include "strategy/BannerView.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/LTTableView.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "web/BaseWebView.h"

#include <QPointer>

#include <cmath>

NewsView::NewsView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    topBgH = 12;
    leftW = 345;
    topBgColorView = new LTSubBase(this);
    table = new LTTableView(this);
    table->setHeaderView(nullptr);
    table->numberOfRows = [this]() { return int(m_list.size()); };
    table->heightOfRow = [this](int row) { return row < m_list.size() ? m_list.at(row)->AnalysisCellH() : 72.0; };
    QPointer<NewsView> self(this);
    table->viewForRow = [this, self](LTTableView* t, int row) -> LTBaseTableRow* {
        auto* cell = static_cast<AnalysisCell*>(t->makeViewWithIdentifier(QStringLiteral("AnalysisCell")));
        if (!cell) {
            cell = new AnalysisCell(QRectF(0, 0, t->viewport()->width(), m_list.at(row)->AnalysisCellH()));
            // The cell calls back through a QPointer, so a click does nothing once this view is
            // gone.
            cell->tapCellAction = [self](qint64 r) {
                if (self) self->tapCellWithRow(r);
            };
        }
        // A reused cell still carries the selection and row of its earlier place, so both are set
        // along with the data.
        cell->setIsSelect(row == curIdx());
        cell->setRow(row);
        cell->bindData(std::any(m_list.at(row)));
        return cell;
    };
    footerView = new QWidget(this);
    moreBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { reqNewsMore(); });
    moreBtn->setParent(footerView);
    moreBtn->setFont(NSFont_LT::lt_autoFont(12));
    webBG = new LTBaseView(QRectF(), this);
    webView = new BaseWebView(QRectF(6, 0, 100, 100), webBG);
    banner = new BannerView(QRectF(0, 12, 345, 147), this);
    banner->selectPageAction = [self](qint64 index) {
        if (self) self->bannerClicked(index);
    };
    // These calls use the button, banner and web view directly, so they must come after those are
    // made.
    moreLayoutConstraints();
    configSubsFrame();
    changeThemeColor();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_Logout, [this](const Notification&) { clearUserData(); });
    loadData();
}

// The opened analysis is remembered by ID and looked up here, so the highlight follows it when the
// list is loaded again. The result -1 matches no row.
qint64 NewsView::curIdx() const
{
    if (m_openedId.isNull()) return -1;
    for (qint64 i = 0; i < m_list.size(); ++i)
        if (m_list.at(i)->ID == m_openedId) return i;
    return -1;
}

void NewsView::showView(bool show)
{
    setHidden(!show);
    loadData();
}

// A repeated call extends the list instead of starting it again, because reqNewsMore asks for the
// page after the last one received.
void NewsView::loadData()
{
    reqNewsBanner();
    reqNewsMore();
}

void NewsView::reqNewsMore()
{
    NSView_SaveImg::showLoadingView(this);
    // The reply under way hides the overlay; the next page is asked for once it has come.
    if (m_isReq) return;
    reqNewsList(m_page + 1);
}

void NewsView::reqNewsList(qint64 page)
{
    NSView_SaveImg::showLoadingView(this);
    m_isReq = true;
    // The reply goes through the guard's ticket, so clearUserData can invalidate a request that is
    // still under way at logout.
    const auto ticket = m_listGuard.next(this);
    RequestCenter::reqNewsListWithPage(page, ticket.wrap([this, page](const LTResponse& r) {
        NSView_SaveImg::hideLoadingView(this);
        // Cleared before the success check; otherwise one failed request would block reqNewsMore
        // from then on.
        m_isReq = false;
        if (!r.success()) return;
        const AnalysisMo::List items = AnalysisMo::objsWithList(r.resDict().value(QStringLiteral("list")));
        // The old rows are dropped only when a first page has arrived, so a failed reload keeps
        // them on screen. With m_page back at 0, an empty first page means page 1 is asked for
        // again.
        if (page == 1) {
            m_list.clear();
            m_page = 0;
        }
        // An empty page is asked for again next time.
        if (!items.isEmpty()) m_page = page;
        m_list.append(items);
        bool ok = false;
        const qint64 total = r.resDict().value(QStringLiteral("total")).toLongLong(&ok);
        // With a total of 45 the button shows at 20 rows and goes at 45. A reply without a
        // readable total hides it.
        m_footerShown = ok && total > m_list.size() && !m_list.isEmpty();
        m_laidOut = true;
        configSubsFrame();
        // Opens the first analysis when none has been opened yet. tapCellWithRow reloads the table
        // itself, so only the other branch has to.
        if (m_openedId.isNull() && !m_list.isEmpty()) tapCellWithRow(0);
        else table->reloadData();
    }));
}

void NewsView::tapCellWithRow(qint64 row)
{
    if (row < 0 || row >= m_list.size()) return;
    const AnalysisMo::Ptr mo = m_list.at(row);
    // A null m_openedId means that nothing is open, so a missing ID is stored as a non-null
    // string. Otherwise the next reply would open the first row again.
    m_openedId = mo->ID.isNull() ? QStringLiteral("") : mo->ID;
    table->reloadData();
    TrackManager::track(QStringLiteral("6_1_1"));
    webView->setUrl(mo->url);
}

void NewsView::reqNewsBanner()
{
    const auto ticket = m_bannerGuard.next(this);
    RequestCenter::reqNewsBanner(ticket.wrap([this](const LTResponse& r) {
        if (!r.success()) return;
        m_banerList = NewsBannerMo::objsWithList(r.resArr());
        configBanner();
    }));
}

void NewsView::configBanner()
{
    banner->setImgList(m_banerList);
    m_laidOut = true;
    configSubsFrame();
}

void NewsView::bannerClicked(qint64 index)
{
    TrackManager::track(QStringLiteral("6_1_2"));
    // The index comes from the banner's click callback and is checked against the present list
    // before use.
    if (index < 0 || index >= m_banerList.size()) return;
    const NewsBannerMo::Ptr mo = m_banerList.at(index);
    const QString link = mo->url.trimmed();
    if (link.isEmpty()) return;
    // Links of the app's own scheme are handled inside the app; others open in a web window at
    // zoom 1.0.
    if (SchemeCenter::isZMScheme(link)) SchemeCenter::schemeWithStr(link);
    else WindowCenter::webWindowWithUrl(link, mo->title);
}

void NewsView::configSubsFrame()
{
    const double W = width();
    const double H = height();
    NSView_SaveImg::setFrame(topBgColorView, QRectF(0, 0, W, topBgH));
    const bool banners = !m_banerList.isEmpty();
    // Until the first good reply the banner stays visible although the list is still empty; after
    // that it shows only when there are banners.
    banner->setVisible(banners || !m_laidOut);
    const double y = topBgH + (banners ? banner->height() : 0);
    const double f = m_footerShown ? 48 : 0;
    footerView->setVisible(m_footerShown);
    NSView_SaveImg::setFrame(footerView, QRectF(0, H - 48, leftW, 48));
    // At a height of 700 with banners and the footer, y is 12 + 147 = 159 and the table gets 700 -
    // 48 - 159 = 493. The lower limit of 0 covers a view too small for its parts.
    NSView_SaveImg::setFrame(table, QRectF(0, y, leftW, std::max(0.0, H - f - y)));
    NSView_SaveImg::setFrame(webBG, QRectF(leftW, topBgH, std::max(0.0, W - leftW), std::max(0.0, H - topBgH)));
    webView->setGeometry(QRectF(6, 0, std::max(0.0, webBG->width() - 12.0), webBG->height()).toRect());
    moreLayoutConstraints();
}

void NewsView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    configSubsFrame();
}

void NewsView::moreLayoutConstraints()
{
    moreBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_11")));
    // A title 60.2 wide gives 61 + 21 = 82, so the button starts at (345 - 82) / 2 = 131.5 and is
    // centred in the 48-high footer at y = 15.
    const double w = std::ceil(NSString_LTABStr::lt_boundingW(moreBtn->title(), 225, moreBtn->font())) + 21;
    NSView_SaveImg::setFrame(moreBtn, QRectF((leftW - w) / 2, (48 - 18) / 2.0, w, 18));
}

void NewsView::changeLanguage()
{
    moreLayoutConstraints();
    reqNewsBanner();
    // Asks for page 1 directly, past the m_isReq check, so that rows in the new language replace
    // the old ones even while another request is under way.
    reqNewsList(1);
    reloadPane();
}

void NewsView::reloadPane()
{
    // The page takes the language and the theme from its address, which is made again for the present ones.
    if (!webView->url().isEmpty()) webView->setUrl(webView->url());
}

void NewsView::clearUserData()
{
    // Invalidated first, so a late reply cannot put the former user's rows back. Such a reply no
    // longer tidies up either, which is why the overlay and m_isReq are reset here.
    m_listGuard.invalidate();
    m_bannerGuard.invalidate();
    NSView_SaveImg::hideLoadingView(this);
    m_isReq = false;
    m_list.clear();
    m_page = 0;
    // Null again, so the first row of the next list opens by itself.
    m_openedId = QString();
    // Keeps the button available over the empty list; with m_page at 0 its click asks for page 1.
    m_footerShown = true;
    table->reloadData();
    // The pane's page was loaded with that user's identity: a new, empty view takes its place.
    webView->hide();
    webView->deleteLater();
    webView = new BaseWebView(QRectF(6, 0, 100, 100), webBG);
    configSubsFrame();
    // The new view joins a parent that may already be visible, so it has to be shown explicitly.
    webView->show();
}

void NewsView::changeThemeColor()
{
    const auto& theme = DayNightThemeManager::sharedData();
    NSView_SaveImg::setLt_bgColor(this, theme.White_MainBG());
    NSView_SaveImg::setLt_bgColor(topBgColorView, theme.Top_BG());
    NSView_SaveImg::setLt_bgColor(table->viewport(), theme.White_MainBG());
    NSView_SaveImg::setLt_bgColor(footerView, theme.White_MainBG());
    NSView_SaveImg::lt_layerRadius(moreBtn, 2, theme.isDay() ? QColor(213, 224, 255) : QColor(62, 67, 79));
    NSButton_LTInit::lt_setTitleColor(moreBtn, theme.Blue_Title());
    // Cells read their colours from the theme while being bound, so reloading the table repaints
    // them.
    table->reloadData();
    // Does nothing when called from the constructor, since the web view has no address yet.
    reloadPane();
    NSView_SaveImg::setLt_bgColor(webBG, theme.Light_BG());
}
