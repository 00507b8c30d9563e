/*
 * Shows one web page in a window and lets the page take part in closing it. The page view is made
 * on first use by detailsWeb(), which also connects its callbacks for the loading picture, title
 * and closing. A user's close goes through hideAction(), which may first ask the page; logout and
 * the page's callback go straight to closeNow(). The closing paths send their tracking events
 * before that.
 */
#include "web/WebWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "platform/TrustedPages.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/NSView_SaveImg_Animation.h"
#include "web/BaseWebView.h"

#include <QPointer>

using namespace NSView_SaveImg;

WebWindow::WebWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    m_pageZoom = 1.0;
    setLt_layerColor(continerView, DayNightThemeManager::sharedData().Line_BG());
    QPointer<WebWindow> self(this);
    // At logout the window closes at once, without asking its page.
    auto& nc = NotificationCenter::defaultCenter();
    // Drops a logout observer already registered for this window, so only the handler below runs.
    nc.removeObserver(this, NFCK_Logout);
    nc.addObserver(this, NFCK_Logout, [self](const Notification&) {
        if (!self) return;
        self->sendCloseEvents();
        self->closeNow();
    });
}

// Callback name and zoom stored earlier are applied here, when the page is made.
BaseWebView* WebWindow::detailsWeb()
{
    if (m_detailsWeb) return m_detailsWeb;
    m_detailsWeb = new BaseWebView(QRectF(continerView->rect()), continerView);
    // A loading picture made earlier would otherwise lie under the new page.
    loadImg()->raise();
    QPointer<WebWindow> self(this);
    m_detailsWeb->startLoadAction = [self] {
        if (!self) return;
        self->loadImg()->show();
        LT_startRotationAnimation(self->loadImg());
    };
    m_detailsWeb->endLoadAction = [self] {
        if (!self) return;
        LT_endAnimation(self->loadImg());
        self->loadImg()->hide();
    };
    m_detailsWeb->dontCloseWeb = [self](bool dontClose) {
        if (!self) return;
        self->m_dontCloseWin = dontClose;
        // A navigation clears the wish, and the page that comes next is asked afresh when it wishes again.
        if (!dontClose) self->m_askedPage = false;
    };
    m_detailsWeb->closeWeb = [self] {
        if (!self || self->m_ignoreCloseBlock) return;
        // The page itself asks to close, so its wish is cleared first; otherwise hideAction()
        // could ask it again.
        self->m_dontCloseWin = false;
        self->hideAction();
    };
    m_detailsWeb->reloadTitleAction = [self](const QString& title) {
        if (self && !title.isEmpty()) self->setWinTitle(title);
    };
    m_detailsWeb->callBackBlock = [self] {
        if (!self) return;
        if (self->callBackBlock) self->callBackBlock();
        self->sendCloseEvents();
        self->closeNow();
    };
    m_detailsWeb->callBack = m_callBack;
    lt_layerRadius(m_detailsWeb, 2, DayNightThemeManager::sharedData().White_MainBG());
    m_detailsWeb->configPageZoom(m_pageZoom);
    m_detailsWeb->show();
    return m_detailsWeb;
}

LTBaseIV* WebWindow::loadImg()
{
    if (m_loadImg) return m_loadImg;
    m_loadImg = new LTBaseIV(continerView);
    m_loadImg->setImage(Resources::image(QStringLiteral("loading")));
    m_loadImg->resize(24, 24);
    setCenter(m_loadImg, QPointF(continerView->width() / 2.0, continerView->height() / 2.0));
    m_loadImg->hide();
    return m_loadImg;
}

bool WebWindow::setUrl(const QString& address)
{
    // An address that isn't http or https is refused before anything is stored, so the current
    // page and m_url stay as they are.
    if (!isWebScheme(QUrl(address.trimmed()))) return false;
    m_url = address;
    const bool loaded = detailsWeb()->setUrl(address);
    // Read back from the view after loading, since its address can differ from the one given.
    m_realUrl = detailsWeb()->realURL();
    return loaded;
}

bool WebWindow::setRealUrl(const QString& address)
{
    if (!isWebScheme(QUrl(address.trimmed()))) return false;
    // m_url is left alone, which is how changeLanguage() tells a raw address apart.
    m_realUrl = address;
    return detailsWeb()->setRealURL(address);
}

void WebWindow::setCallBack(const QString& callBack)
{
    m_callBack = callBack;
    detailsWeb()->callBack = callBack;
}

void WebWindow::setIsReloadWeb(bool isReloadWeb)
{
    m_isReloadWeb = isReloadWeb;
    if (isReloadWeb) detailsWeb()->cachePolicy = 1;
}

void WebWindow::setIgnoreCloseBlock(bool ignore) { m_ignoreCloseBlock = ignore; }

void WebWindow::setPageZoom(double zoom)
{
    // Zero and negative values are ignored. The zoom is applied only when detailsWeb() makes the
    // page, so it has to be set before the first call that does so.
    if (zoom > 0) m_pageZoom = zoom;
}

QUrl WebWindow::url() const
{
    // Asking for the address doesn't create a page; without one the result is an empty URL.
    if (!m_detailsWeb) return QUrl();
    return QUrl(m_detailsWeb->realURL(), QUrl::TolerantMode);
}

bool WebWindow::isTrusted() const
{
    if (!m_detailsWeb) return false;
    // Judges the document now shown, so the answer can change when the page navigates. The
    // requested address counts only while the view has no URL yet.
    const QUrl shown = m_detailsWeb->page()->url();
    return TrustedPages::isTrusted(shown.isEmpty() ? m_detailsWeb->realURL() : shown.toString(QUrl::FullyEncoded));
}

QWebEngineView* WebWindow::webView() { return detailsWeb(); }

bool WebWindow::isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // The host is required too, so "https:" alone or a relative "page.html" is refused.
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool WebWindow::isTrustedUrl(const QString& address) { return TrustedPages::isTrusted(address); }

void WebWindow::resizeEvent(QResizeEvent* event)
{
    BaseWindow::resizeEvent(event);
    if (m_detailsWeb) m_detailsWeb->setGeometry(continerView->rect());
    if (m_loadImg) setCenter(m_loadImg, QPointF(continerView->width() / 2.0, continerView->height() / 2.0));
}

void WebWindow::showAction()
{
    BaseWindow::showAction();
    if (m_detailsWeb) m_detailsWeb->setGeometry(continerView->rect());
}

void WebWindow::hideAction()
{
    sendCloseEvents();
    // A page that wants to be asked gets "finish" once; a second press closes anyway.
    if (m_dontCloseWin && !m_askedPage && m_detailsWeb) {
        // Set before the page is told, since its answer may come back through closeWeb and
        // hideAction(). On the first press the window stays open; on the second this flag is set
        // and the code goes on to closeNow().
        m_askedPage = true;
        m_detailsWeb->closeWebAction();
        return;
    }
    closeNow();
}

// Clears both flags so that a window shown again starts without an old wish, then calls the base
// class directly to pass over the question in hideAction().
void WebWindow::closeNow()
{
    m_askedPage = false;
    m_dontCloseWin = false;
    BaseWindow::hideAction();
}

// closeNow() doesn't send these, so each path that closes the window calls this first.
void WebWindow::sendCloseEvents()
{
    if (m_isReloadWeb) TrackManager::track(4, 5, 4 * m_oauthType);
    if (m_url.contains(QLatin1String("vantropcstatic/signin.html"))) TrackManager::track(QStringLiteral("17_7_4"));
}

// Loads the address given to setUrl() again, not the one the user may have browsed to since.
void WebWindow::changeLanguage()
{
    // A window opened with a raw address has no url and keeps its page.
    if (m_detailsWeb && !m_url.isEmpty()) m_detailsWeb->setUrl(m_url);
}
