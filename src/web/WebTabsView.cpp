/*
 * Keeps a row of tab buttons and a stack of pages in step with the data hub's tab list. Position i
 * in that list pairs with position i in m_btnTagsList, whose tag finds the button and the page;
 * positions shift when a tab closes, tags don't. m_urlArr holds the opened addresses for the
 * duplicate check. Opening, choosing and closing change these lists first and then call
 * reloadView(), which makes missing widgets and updates the rest. Logout empties everything.
 */
#include "web/WebTabsView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "model/WebTabsMo.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "web/BaseWebView.h"
#include "web/TabTitleSizes.h"
#include "web/WebTabItem.h"

#include <algorithm>

using namespace NSView_SaveImg;

namespace {
constexpr long long kButtonTag = 1000;
constexpr long long kPageTag = 2000;
constexpr double kRowH = 30;
constexpr double kPagesTop = 42;
const QString kPrizeDraw = QStringLiteral("vantropcstatic/pc_activity/tradeloot");

// u already open matches the new address: exactly for the prize-draw pages, else either contains the other.
bool sameTab(const QString& open, const QString& address, bool exactWhenOpenIsDraw)
{
    // Outside the prize-draw pages, "page" and "page?id=1" count as the same tab. canAddTab() lets
    // the open address decide whether the match is exact, checkIdx() the new one.
    const bool exact = exactWhenOpenIsDraw ? open.contains(kPrizeDraw) : address.contains(kPrizeDraw);
    return exact ? open == address : (open.contains(address) || address.contains(open));
}
} // namespace

WebTabsView::WebTabsView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    btnsView = new QWidget(this);
    websView = new QWidget(this);
    QPointer<WebTabsView> self(this);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Logout, [self](const Notification&) { if (self) self->clearAllWeb(); });
    nc.addObserver(this, NFCK_WelfareViewReload, [self](const Notification&) { if (self) self->reloadTabView(); });
    nc.addObserver(this, NFCK_WelfareViewTabUrl, [self](const Notification& n) {
        if (self) self->openNewTab(n.object.toString());
    });
    // With a null event this only places the two containers; the base class and the rebuild are
    // left out.
    resizeEvent(nullptr);
    changeThemeColor();
}

WebTabsView::~WebTabsView() { NotificationCenter::defaultCenter().removeObserver(this); }

QList<std::shared_ptr<WebTabsMo>>& WebTabsView::list() { return LTPublicData::sharedData().welfareTitleList; }

const QList<std::shared_ptr<WebTabsMo>>& WebTabsView::welfareTitleList() const
{
    return LTPublicData::sharedData().welfareTitleList;
}

void WebTabsView::resizeEvent(QResizeEvent* event)
{
    if (event) LTBaseView::resizeEvent(event);
    setFrame(btnsView, QRectF(0, 0, width(), kRowH));
    setFrame(websView, QRectF(0, kPagesTop, width(), std::max(0.0, height() - kPagesTop)));
    // Hidden pages are resized too, so a tab has the right size when it is selected.
    for (QWidget* page : websView->findChildren<BaseWebView*>(QString(), Qt::FindDirectChildrenOnly))
        page->setGeometry(websView->rect());
    if (event) reloadView();
}

void WebTabsView::setWelfareTitleList(const QList<std::shared_ptr<WebTabsMo>>& tabs)
{
    // Skips the assignment when the caller passes the hub's own list.
    if (&tabs != &list()) list() = tabs;
    configTags();
    reloadView();
}

// Renumbers from 0 in list order: three tabs get tags 0, 1, 2 and m_maxTag 2, so the next opened
// tab gets 3. An empty list leaves m_maxTag at 0.
void WebTabsView::configTags()
{
    m_btnTagsList.clear();
    for (qsizetype i = 0; i < list().size(); ++i) m_btnTagsList << i;
    m_maxTag = std::max<long long>(0, list().size() - 1);
}

WebTabItem* WebTabsView::buttonOfTag(long long tag) const
{
    return qobject_cast<WebTabItem*>(viewWithATag(btnsView, kButtonTag + tag));
}

BaseWebView* WebTabsView::pageOfTag(long long tag) const
{
    return qobject_cast<BaseWebView*>(viewWithATag(websView, kPageTag + tag));
}

// Can be called at any time: widgets are looked up by tag and made only when missing.
void WebTabsView::reloadView()
{
    // The hub's list can change outside this view, so only positions present in both lists are
    // used.
    const qsizetype n = std::min(list().size(), m_btnTagsList.size());
    if (n == 0) return;
    // In a row 600 wide, 3 tabs get 150 each (200 capped), 10 tabs get 60, and 30 tabs get 30 (20
    // raised), which runs past the right edge.
    const double tabW = std::clamp(btnsView->width() / double(n), 30.0, 150.0);
    QPointer<WebTabsView> self(this);
    // Runs from last to first so that the prepend to m_urlArr below leaves the addresses in tab
    // order.
    for (qsizetype i = n - 1; i >= 0; --i) {
        const long long t = m_btnTagsList.at(i);
        const auto& mo = list().at(i);
        WebTabItem* button = buttonOfTag(t);
        if (!button) {
            button = new WebTabItem(QRectF(0, 0, tabW, kRowH), btnsView);
            setATag(button, kButtonTag + t);
            button->tapBtnAction = [self](long long viewTag) { if (self) self->chooseTab(viewTag - kButtonTag); };
            button->closeWebAction = [self](long long viewTag) { if (self) self->removeWebWithTag(viewTag); };
            button->show();
        }
        setFrame(button, QRectF(i * tabW, 0, tabW, kRowH));
        button->setMo(mo);
        button->setIsSelect(t == m_curIdx);
        // The separator is hidden on the selected tab and on its left neighbour, so the selected
        // background has no line on either side. With tags 0 to 3 and 2 selected, only 0 and 3
        // show it.
        const bool nextSelected = i + 1 < n && m_btnTagsList.at(i + 1) == m_curIdx;
        button->setShowLine(!(t == m_curIdx || nextSelected));

        BaseWebView* page = pageOfTag(t);
        if (!page) {
            page = new BaseWebView(QRectF(websView->rect()), websView);
            setATag(page, kPageTag + t);
            page->mode = 1;
            page->cachePolicy = 1;
            page->openNewWebAction = [self](const QString& url) { if (self) self->openNewTabWithUrl(url); };
            // Captures the tag, not the position, so a late title still finds its tab after others
            // have closed.
            page->reloadTitleAction = [self, t](const QString& title) {
                if (self && !title.isEmpty()) self->reloadTitleWithTitle(title, kPageTag + t);
            };
            if (mo && !mo->jumpLink.isEmpty()) {
                page->setUrl(mo->jumpLink);
                if (!m_urlArr.contains(mo->jumpLink)) m_urlArr.prepend(mo->jumpLink);
            }
        } else if (m_reloadUrl && mo) {
            // Loads the tab's own address, not the one the user may have browsed to. Pages made in
            // this pass have just loaded and don't need it.
            page->setUrl(mo->jumpLink);
        }
        page->setVisible(t == m_curIdx);
    }
    // Cleared only after a pass over real tabs; with no tabs the early return keeps the request
    // for the next rebuild.
    m_reloadUrl = false;
    // Comes last because the fitted sizes depend on the titles and widths set above.
    matchTitleSizes();
}

void WebTabsView::matchTitleSizes()
{
    QList<WebTabItem*> row;
    for (const long long t : std::as_const(m_btnTagsList))
        if (WebTabItem* button = buttonOfTag(t)) row << button;
    TabTitleSizes::match(row);
}

void WebTabsView::openNewTabWithUrl(const QString& url, long long)
{
    if (canAddTab(url)) {
        // Counts up instead of using the list size: after tab 1 of 0, 1, 2 closes, the size is 2,
        // but tag 2 is still in use, so the new tab gets 3.
        ++m_maxTag;
        m_curIdx = m_maxTag;
        auto mo = std::make_shared<WebTabsMo>();
        mo->jumpLink = url;
        mo->canClose = true;
        list().append(mo);
        m_btnTagsList << m_maxTag;
        m_urlArr << url;
    } else if (!url.isEmpty()) {
        // checkIdx() gives a position, which must be turned into a tag: with tags 0, 2 position 1
        // means tag 2.
        const int at = checkIdx(url);
        if (at < m_btnTagsList.size()) m_curIdx = m_btnTagsList.at(at);
    }
    reloadView();
}

void WebTabsView::openNewTab(const QString& url)
{
    if (!url.isEmpty()) openNewTabWithUrl(url);
}

// Compares with the addresses the tabs were opened with, not with what their pages show now.
bool WebTabsView::canAddTab(const QString& url) const
{
    if (url.isEmpty()) return false;
    for (const QString& open : m_urlArr)
        if (sameTab(open, url, true)) return false;
    return true;
}

// Returns a position, not a tag. 0 stands for the first tab and also for an empty address or no
// match.
int WebTabsView::checkIdx(const QString& url) const
{
    if (url.isEmpty()) return 0;
    // The position among the tabs of the first page that matches.
    const auto& tabs = welfareTitleList();
    for (qsizetype i = 0; i < tabs.size(); ++i)
        if (tabs.at(i) && sameTab(tabs.at(i)->jumpLink, url, false)) return int(i);
    return 0;
}

void WebTabsView::chooseTab(long long tag)
{
    if (tag == m_curIdx) return;
    // Set before the callback, so curIdx() already gives the new tab there; the widgets follow in
    // reloadView().
    m_curIdx = tag;
    if (tapTabBlock) tapTabBlock(tag);
    if (tag == 0) TrackManager::track(QStringLiteral("24_3_2"));
    else if (tag == 1) TrackManager::track(QStringLiteral("24_4_1"));
    else if (tag == 2) TrackManager::track(QStringLiteral("24_5_1"));
    reloadView();
}

void WebTabsView::reloadTitleWithTitle(const QString& title, long long pageViewTag)
{
    const long long t = pageViewTag - kPageTag;
    const qsizetype at = m_btnTagsList.indexOf(t);
    // A title can arrive after its tab has closed; it is then dropped.
    if (at < 0 || at >= list().size() || !list().at(at)) return;
    // Written into the shared model, so later rebuilds keep the title.
    list().at(at)->title = title;
    if (WebTabItem* button = buttonOfTag(t)) button->setMo(list().at(at));
    matchTitleSizes();
}

void WebTabsView::removeWebWithTag(long long buttonViewTag)
{
    const long long t = buttonViewTag - kButtonTag;
    const qsizetype at = m_btnTagsList.indexOf(t);
    if (at < 0) return;
    if (WebTabItem* button = buttonOfTag(t)) {
        button->hide();
        // Deleted later because this call comes from the button's own close action.
        button->deleteLater();
        // The widget stays a child until it is deleted; clearing its tag keeps buttonOfTag() from
        // finding it.
        setATag(button, 0);
    }
    if (BaseWebView* page = pageOfTag(t)) {
        page->hide();
        page->deleteLater();
        setATag(page, 0);
    }
    // The successor is picked while the closed tag is still in the list. With tags 0, 2, 3,
    // closing a selected 2 selects 3, and closing a selected 3 selects 2.
    if (t == m_curIdx) {
        if (at + 1 < m_btnTagsList.size()) m_curIdx = m_btnTagsList.at(at + 1);
        else if (at > 0) m_curIdx = m_btnTagsList.at(at - 1);
        else m_curIdx = 0;
    }
    if (at < list().size()) {
        const QString link = list().at(at) ? list().at(at)->jumpLink : QString();
        // Without this canAddTab() would go on refusing the closed address.
        m_urlArr.removeOne(link);
        list().removeAt(at);
    }
    m_btnTagsList.removeAt(at);
    reloadView();
}

// Takes all children of both containers instead of going by tag, then restarts the numbering. The
// tags are cleared first because tag 0 can be used again before the old widgets are deleted.
void WebTabsView::clearAllWeb()
{
    m_urlArr.clear();
    m_btnTagsList.clear();
    list().clear();
    for (QWidget* w : btnsView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        setATag(w, 0);
        w->hide();
        w->deleteLater();
    }
    for (QWidget* w : websView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        setATag(w, 0);
        w->hide();
        w->deleteLater();
    }
    m_curIdx = 0;
    m_maxTag = 0;
}

void WebTabsView::reloadTabView() { setWelfareTitleList(QList<std::shared_ptr<WebTabsMo>>(list())); }

void WebTabsView::changeLanguage()
{
    // Makes the next rebuild load every existing page again; without it only the buttons would be
    // refreshed.
    m_reloadUrl = true;
    reloadView();
}

void WebTabsView::changeThemeColor()
{
    const auto& theme = DayNightThemeManager::sharedData();
    setLt_layerColor(btnsView, theme.Medium_BG());
    setLt_layerColor(this, theme.Top_BG());
    m_reloadUrl = true;
    reloadView();
}
