/*
 * Holds the deposit area: a row of tabs above a stack of web pages, of which the selected tab's
 * page is shown. The first tabs are fixed; those after them are opened by address through a
 * notification and can be closed. Titles, addresses, tab items and pages are parallel lists in
 * which an extra tab's index is defCount plus its place among the extras, so a change to one must
 * be matched in the others. Logout swaps the pages for blank ones and sets m_unloaded, which holds
 * back loading until login fills them again.
 */
#include "wallet/RechargeMainView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "net/DomainConfig.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTSubBase.h"
#include "web/BaseWebView.h"
#include "web/WebWindow.h"
#include "web/TabTitleSizes.h"
#include "web/ZMWebTab.h"

#include <QResizeEvent>
#include <QUrl>

#include <algorithm>

using namespace NSView_SaveImg;

namespace {
const QString kExtraTitle = QStringLiteral("Qorvex Vantro");
const QString kDefaultSource = QStringLiteral("pc_tab");
// Cuts at the first question mark and keeps a fragment before it: "index.html#/deposit?x=1"
// becomes "index.html#/deposit".
QString beforeQuery(const QString& address)
{
    const qsizetype q = address.indexOf(u'?');
    return q < 0 ? address : address.left(q);
}
} // namespace

RechargeMainView::RechargeMainView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("RechargeMainView"));
    createView();
    QPointer<RechargeMainView> self(this);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_RechargeOpenTabUrl, [self](const Notification& n) {
        if (self) self->nfc_RechargeOpenTabUrl(n.object.toString());
    });
    nc.addObserver(this, NFCK_Login, [self](const Notification&) { if (self) self->nfc_login(); });
    nc.addObserver(this, NFCK_Logout, [self](const Notification&) { if (self) self->nfc_logout(); });
    nc.addObserver(this, NFCK_NoWelfareRefresh, [self](const Notification&) { if (self) self->noWelfareRefresh(); });
}

RechargeMainView::~RechargeMainView() { NotificationCenter::defaultCenter().removeObserver(this); }

// ---------------------------------------------------------------- building

void RechargeMainView::createView()
{
    m_selIdx = 0;
    // The order matters: addresses come before createWebs, which loads them, cv before the pages
    // that are its children, and titles before configTopView, which makes a tab for each. Pages
    // are created hidden, so showContentView comes last.
    configDefualUrl();
    configTitles();
    urls = defUrls;
    topView = new LTSubBase(this);
    topView->setObjectName(QStringLiteral("rechargeTabs"));
    cv = new LTSubBase(this);
    cv->setObjectName(QStringLiteral("rechargePages"));
    setFrame(topView, QRectF(0, 0, width(), topH));
    setFrame(cv, QRectF(0, topH, width(), std::max(0.0, height() - topH)));
    createWebs();
    changeColor_Nor();
    configTopView();
    showContentView(0);
}

void RechargeMainView::configDefualUrl()
{
    // The order is that of the fixed tabs and of webViewOfTab. The paths are joined on without a
    // slash, so the domain has to end in one.
    auto& domains = DomainConfig::sharedData();
    const QString main = domains.static_domain_url();
    defUrls = {main + QStringLiteral("vantropcstatic/pcfund/index.html#/deposit"),
               main + QStringLiteral("vantropcstatic/pcfund/index.html#/desrecord"),
               domains.static_domain_url_iOS() + QStringLiteral("activity/deposit_withdrawal/index.html")};
}

void RechargeMainView::configTitles()
{
    tits = {lsk("LSK_11_29"), lsk("LSK_17_1"), lsk("LSK_17_2")};
    tits += addTits;
    // Renames the tabs in place. The range check matters while a tab is being shut: its title is
    // already gone but the old tab items remain, so with four tabs and three titles the tab tagged
    // 3 is skipped.
    for (ZMWebTab* tab : std::as_const(tabItemList))
        if (tab->aTag >= 0 && tab->aTag < tits.size()) tab->setTit(tits.at(int(tab->aTag)));
    TabTitleSizes::match(tabItemList);
}

void RechargeMainView::configUrls() { urls = defUrls + addUrls; }

BaseWebView* RechargeMainView::createAWebView(bool ignoreCache)
{
    auto* web = new BaseWebView(QRectF(), cv);
    if (ignoreCache) web->alwaysReload_ignoringCacheData();
    web->hide();
    return web;
}

void RechargeMainView::createWebs()
{
    webView_CZ = createAWebView(true);
    webView_CZ->setObjectName(QStringLiteral("webView_CZ"));
    webView_Record = createAWebView(true);
    webView_Record->setObjectName(QStringLiteral("webView_Record"));
    webView_QA = createAWebView(false);
    webView_QA->setObjectName(QStringLiteral("webView_QA"));
    layoutWebs();
    // Loads nothing while m_unloaded is set, which leaves the new pages blank after logout.
    config_webView_url();
}

void RechargeMainView::adNewWebView(int idx)
{
    BaseWebView* web = createAWebView(false);
    addWebViews.append(web);
    layoutWebs();
    // The caller must have updated urls first, as the address is looked up there by tab index.
    if (!m_unloaded && idx >= 0 && idx < urls.size()) web->setUrl(urls.at(idx));
}

void RechargeMainView::layoutWebs()
{
    // The inset applies left, right and top; the height loses it once, so the page reaches the
    // bottom edge. Sizes stop at 0 in a very small view.
    const QRectF page(kInset, kInset, std::max(0.0, cv->width() - 2 * kInset), std::max(0.0, cv->height() - kInset));
    for (BaseWebView* web : {webView_CZ, webView_Record, webView_QA})
        if (web) setFrame(web, page);
    for (BaseWebView* web : std::as_const(addWebViews)) setFrame(web, page);
}

void RechargeMainView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    setFrame(topView, QRectF(0, 0, width(), topH));
    setFrame(cv, QRectF(0, topH, width(), std::max(0.0, height() - topH)));
    // Runs after cv has its new frame, because the page size is taken from cv.
    layoutWebs();
}

void RechargeMainView::configTopView()
{
    for (ZMWebTab* tab : std::as_const(tabItemList)) {
        tab->hide();
        // Deleted later, not at once: this rebuild can be started by a tab's own shutBlock, and
        // that tab must outlive the call.
        tab->deleteLater();
    }
    tabItemList.clear();
    QPointer<RechargeMainView> self(this);
    for (int i = 0; i < tits.size(); ++i) {
        auto* tab = new ZMWebTab(QRectF(btnW * i, btnY, btnW, btnH), topView);
        tab->aTag = i;
        tab->setTit(tits.at(i));
        tab->setSelItem(i == m_selIdx);
        // No line beside the selected tab: with tab 2 of four selected, tabs 1 and 2 go without
        // and tabs 0 and 3 keep theirs.
        tab->setShowVLine(i != m_selIdx && i != m_selIdx - 1);
        tab->setCanShowShut(i >= defCount);
        tab->clickBlock = [self](long long tag) { if (self) self->setSelIdx(int(tag)); };
        tab->shutBlock = [self](long long tag) { if (self) self->shutTabWithIdx(int(tag)); };
        tab->show();
        tabItemList.append(tab);
    }
    TabTitleSizes::match(tabItemList);
}

// ---------------------------------------------------------------- pages

BaseWebView* RechargeMainView::webViewOfTab(int idx) const
{
    switch (idx) {
    case 0: return webView_CZ;
    case 1: return webView_Record;
    case 2: return webView_QA;
    default: break;
    }
    const int k = idx - defCount;
    return k >= 0 && k < addWebViews.size() ? addWebViews.at(k) : nullptr;
}

void RechargeMainView::showContentView(int idx)
{
    // An index without a page hides them all.
    for (int i = 0; i < defCount + addWebViews.size(); ++i)
        if (BaseWebView* web = webViewOfTab(i)) web->setVisible(i == idx);
}

void RechargeMainView::reload_cz_url()
{
    // Filled in before the early return, so the default holds even when nothing can be loaded yet.
    if (m_rechargeSource.isEmpty()) m_rechargeSource = kDefaultSource;
    if (!webView_CZ || m_unloaded || defUrls.isEmpty()) return;
    // Encoding keeps the source in one piece: "a&b" goes out as "a%26b". Both values are put in by
    // a single arg call, so the "%26" is not mistaken for a place marker.
    webView_CZ->setUrl(QStringLiteral("%1?rechargeSource=%2").arg(defUrls.at(0), QString::fromUtf8(QUrl::toPercentEncoding(m_rechargeSource))));
}

void RechargeMainView::config_webView_url()
{
    reload_cz_url();
    if (m_unloaded) return;
    if (webView_Record && urls.size() > 1) webView_Record->setUrl(urls.at(1));
    if (webView_QA && urls.size() > 2) webView_QA->setUrl(urls.at(2));
}

void RechargeMainView::reloadAllUrl()
{
    config_webView_url();
    if (m_unloaded) return;
    // Extra pages reload the address they are at now, which may differ from the one they were
    // opened with.
    for (BaseWebView* web : std::as_const(addWebViews)) web->setUrl(web->url());
}

void RechargeMainView::setRechargeSource(const QString& source)
{
    m_rechargeSource = source;
    if (!webView_CZ) return;
    // A page whose script is ready is told the source without a reload, so what the user has
    // entered there is not thrown away by one. Otherwise the source travels in the address. An
    // empty source is left out of the message, but becomes the default in the address.
    if (webView_CZ->jsReady) {
        QVariantMap data{{QStringLiteral("type"), 1}};
        if (!source.isEmpty()) data.insert(QStringLiteral("source"), source);
        webView_CZ->commonOCToJS(QStringLiteral("getSource"), data);
    } else {
        reload_cz_url();
    }
}

void RechargeMainView::setTyp(uint typ)
{
    // Larger values leave the current tab alone; a -1 passed as unsigned becomes a huge number and
    // is ignored as well.
    if (typ > 99) return;
    m_typ = typ;
    setSelIdx(int(typ));
}

void RechargeMainView::showView(bool show)
{
    showing = show;
    setVisible(show);
}

// ---------------------------------------------------------------- tabs

void RechargeMainView::setSelIdx(int idx)
{
    m_selIdx = idx;
    for (ZMWebTab* tab : std::as_const(tabItemList)) {
        const int i = int(tab->aTag);
        tab->setSelItem(i == idx);
        tab->setShowVLine(i != idx && i != idx - 1);
        tab->setCanShowShut(i >= defCount);
    }
    TabTitleSizes::match(tabItemList);
    showContentView(idx);
}

int RechargeMainView::checkTabHasUrl(const QString& address) const
{
    // Whole addresses before the query: containment would let a short address select any tab.
    const QString wanted = beforeQuery(address);
    // An empty address, or one that starts with its query, matches no tab.
    if (wanted.isEmpty()) return -1;
    for (int i = 0; i < urls.size(); ++i)
        if (beforeQuery(urls.at(i)) == wanted) return i;
    return -1;
}

void RechargeMainView::nfc_RechargeOpenTabUrl(const QString& address)
{
    const QString link = address.trimmed();
    int idx = checkTabHasUrl(link);
    if (idx < 0) {
        // Checked only for addresses without a tab; one that is not a web address opens nothing.
        if (!WebWindow::isWebScheme(QUrl(link, QUrl::StrictMode))) return;
        addTits.append(kExtraTitle);
        addUrls.append(link);
        configTitles();
        configTopView();
        configUrls();
        // Worked out after the address is appended: with defCount 3 and one extra the new index is
        // 3. adNewWebView needs urls complete by then, and setSelIdx needs the page to exist.
        idx = defCount + int(addUrls.size()) - 1;
        adNewWebView(idx);
    }
    setSelIdx(idx);
}

void RechargeMainView::shutTabWithIdx(int idx)
{
    // The same k removes the title, address and page, which keeps the lists in step. A fixed tab
    // gives a negative k and removes nothing.
    const int k = idx - defCount;
    if (k >= 0 && k < addTits.size()) addTits.removeAt(k);
    configTitles();
    configTopView();
    if (k >= 0 && k < addUrls.size()) addUrls.removeAt(k);
    configUrls();
    if (k >= 0 && k < addWebViews.size()) {
        BaseWebView* web = addWebViews.takeAt(k);
        web->hide();
        web->deleteLater();
    }
    setSelIdx(idx == m_selIdx ? 0 : m_selIdx);
}

// ---------------------------------------------------------------- reloads

void RechargeMainView::dropWebViews()
{
    // New, empty views: nothing of the last user's pages stays shown or in their history.
    for (BaseWebView** fixed : {&webView_CZ, &webView_Record, &webView_QA}) {
        if (*fixed) {
            (*fixed)->hide();
            (*fixed)->deleteLater();
        }
    }
    for (BaseWebView* web : std::as_const(addWebViews)) {
        web->hide();
        web->deleteLater();
    }
    // The number of extras is kept so that each extra tab still has a page at its index. The
    // replacements get no address here; nfc_login supplies it from addUrls.
    const qsizetype extras = addWebViews.size();
    addWebViews.clear();
    createWebs();
    for (qsizetype k = 0; k < extras; ++k) addWebViews.append(createAWebView(false));
    layoutWebs();
    showContentView(m_selIdx);
}

void RechargeMainView::nfc_logout()
{
    // Set before the pages are replaced, because createWebs would otherwise load the fixed
    // addresses straight away.
    m_unloaded = true;
    dropWebViews();
}

void RechargeMainView::nfc_login()
{
    // Cleared first, or config_webView_url below would load nothing.
    m_unloaded = false;
    m_rechargeSource = kDefaultSource;
    configDefualUrl();
    configUrls();
    setSelIdx(0);
    config_webView_url();
    // Taken from addUrls, as pages made at logout have no address of their own to reload.
    for (int k = 0; k < addWebViews.size() && k < addUrls.size(); ++k) addWebViews.at(k)->setUrl(addUrls.at(k));
}

void RechargeMainView::noWelfareRefresh()
{
    // Concerns the deposit page alone, and does nothing between logout and login.
    if (webView_CZ && !m_unloaded) webView_CZ->loadData();
}

void RechargeMainView::changeLanguage()
{
    configTitles();
    reloadAllUrl();
}

void RechargeMainView::changeColor_Nor()
{
    // Also called from createView before the tabs exist, so it must touch only the layers.
    const auto& theme = DayNightThemeManager::sharedData();
    setLt_layerColor(topView, theme.isDay() ? QColor(0xDE, 0xE2, 0xEB) : QColor(0x1E, 0x1F, 0x23));
    setLt_layerColor(cv, theme.Top_BG());
    setLt_layerColor(this, theme.Top_BG());
}

void RechargeMainView::changeThemeColor()
{
    changeColor_Nor();
    setSelIdx(m_selIdx);
    reloadAllUrl();
}
