/*
 * Hosts one web page and shows a small spinner over it while it loads. The constructor fixes the
 * address, builds the web view and starts the first load. After that, showing the view and
 * changing the language both come down to loadWeb, which hands the same address over again. The
 * web view reports the start and end of a load through two callbacks, and these drive the spinner.
 */
#include "strategy/RankingView.h"

#include "model/LTPublicData.h"
#include "net/DomainConfig.h"
#include "ui/LTBaseIV.h"
#include "ui/NSImageView_Init.h"
#include "ui/NSView_SaveImg_Animation.h"
#include "web/BaseWebView.h"

RankingView::RankingView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    webx = 0;
    weby = 0;
    m_aUrl = DomainConfig::sharedData().static_domain_url() + QStringLiteral("vantropcstatic/pc_activity/ranklist/index.html#/");
    // The page is requested once it is built, and again on every language change, shown or not.
    createWebView();
    loadWeb();
}

BaseWebView* RankingView::webView() const { return m_webView.data(); }

LTBaseIV* RankingView::loadImg()
{
    if (!m_loadImg) {
        m_loadImg = NSImageView_Init::lt_IVWithImgName(QStringLiteral("loading"));
        m_loadImg->setParent(this);
        m_loadImg->setGeometry(QRectF((width() - 24) / 2, (height() - 24) / 2, 24, 24).toRect());
        m_loadImg->hide();
        m_loadImg->raise();
    }
    return m_loadImg;
}

void RankingView::createWebView()
{
    m_webView = new BaseWebView(QRectF(webx, weby, width() - 2 * webx, height() - weby), this);
    m_webView->show();
    // Both callbacks test this QPointer, which turns null once the view is destroyed, so a late
    // call does nothing.
    QPointer<RankingView> self(this);
    m_webView->startLoadAction = [self]() {
        if (!self) return;
        self->loadImg()->show();
        self->loadImg()->raise();
        NSView_SaveImg::LT_startRotationAnimation(self->loadImg());
    };
    m_webView->endLoadAction = [self]() {
        // Tests the member instead of calling loadImg(), so an end without an earlier start does
        // not build a spinner only to hide it.
        if (!self || !self->m_loadImg) return;
        NSView_SaveImg::LT_endAnimation(self->m_loadImg);
        self->m_loadImg->hide();
    };
    m_webView->alwaysReload_ignoringCacheData();
}

void RankingView::showView(bool show)
{
    const bool visible = show && !LTPublicData::sharedData().isNewTradeMode;
    setHidden(!visible);
    if (visible) loadWeb();
}

void RankingView::loadWeb()
{
    if (m_webView) m_webView->setUrl(m_aUrl);
}

void RankingView::changeLanguage() { loadWeb(); }

void RankingView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    // webx is a margin on both sides, weby one at the top only: with webx 10, a view 300 wide
    // gives a page 280 wide.
    if (m_webView) m_webView->setGeometry(QRectF(webx, weby, width() - 2 * webx, height() - weby).toRect());
}
