/*
 * Builds a window around one web page, a loading picture and an optional bottom button. Each part
 * is made at its first use by its own getter, which stores the pointer and then calls layoutParts,
 * the one place that decides positions. The address setters go through detailsWeb(), so the first
 * of them also creates the web view. The web view reports back through callbacks that hold the
 * window weakly. Language and theme changes load the address kept by setUrl again.
 */
#include "web/RuleWebWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSColor_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSView_SaveImg_Animation.h"
#include "web/BaseWebView.h"

using namespace NSView_SaveImg;

namespace {
constexpr double kInset = 6;
// The button is 30 high and ends 18 above the bottom, which takes 48; the remaining 15 is the gap
// between page and button.
constexpr double kButtonRoom = 63;
} // namespace

RuleWebWindow::RuleWebWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    closeOnEscape();
    m_pageZoom = 0.75;
    setLt_layerColor(continerView, DayNightThemeManager::sharedData().Line_BG());
}

BaseWebView* RuleWebWindow::detailsWeb()
{
    if (m_detailsWeb) return m_detailsWeb;
    m_detailsWeb = new BaseWebView(continerView->rect().adjusted(kInset, kInset, -kInset, -kInset), continerView);
    // The picture and the web view share a parent, and the picture may be the older of the two;
    // without raising it the page would cover it.
    loadImg()->raise();
    QPointer<RuleWebWindow> self(this);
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
    m_detailsWeb->dontCloseWeb = [](bool) {};
    m_detailsWeb->closeWeb = [self] { if (self) self->hideAction(); };
    m_detailsWeb->reloadTitleAction = [self](const QString& title) {
        // An empty title leaves the present window title standing.
        if (self && !title.isEmpty()) self->setWinTitle(title);
    };
    m_detailsWeb->callBackBlock = [self] {
        if (!self) return;
        // The owner's block runs while the window is still shown; hiding follows.
        if (self->callBackBlock) self->callBackBlock();
        self->hideAction();
    };
    // Takes over an address given before the view existed; setCallBack writes it to the view
    // directly.
    m_detailsWeb->callBack = m_callBack;
    lt_layerRadius(m_detailsWeb, 4, DayNightThemeManager::sharedData().White_MainBG());
    m_detailsWeb->configPageZoom(m_pageZoom);
    m_detailsWeb->show();
    // The frame given at creation is the one without a button. If showGetBtnConfig came first,
    // this call shortens the page to leave the button room.
    layoutParts();
    return m_detailsWeb;
}

LTBaseIV* RuleWebWindow::loadImg()
{
    if (m_loadImg) return m_loadImg;
    m_loadImg = new LTBaseIV(continerView);
    m_loadImg->setImage(Resources::image(QStringLiteral("loading")));
    m_loadImg->resize(24, 24);
    // Stays hidden until a load starts; startLoadAction and endLoadAction show and hide it.
    m_loadImg->hide();
    layoutParts();
    return m_loadImg;
}

LTPushButton* RuleWebWindow::getBtn()
{
    if (m_getBtn) return m_getBtn;
    m_getBtn = new LTPushButton(continerView);
    m_getBtn->resize(270, 30);
    m_getBtn->setImagePosition(LTPushButton::NoImage);
    m_getBtn->setFont(NSFont_LT::lt_autoFont(14));
    lt_layerRadius(m_getBtn, 15, DayNightThemeManager::sharedData().Blue_Title());
    m_getBtn->setContentTintColor(DayNightThemeManager::sharedData().White_Title());
    m_getBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_14_58")));
    QPointer<RuleWebWindow> self(this);
    m_getBtn->setAction([self](QWidget*) { if (self) self->getAction(); });
    m_getBtn->hide();
    layoutParts();
    return m_getBtn;
}

// Places the parts that exist and creates none, so the getters can call it without recursion. In a
// 400 x 300 box with the button shown, the page gets 400 x 237 and the button starts at x 65, y
// 252. Without the button the page is 388 x 288, inset by 6 on each side.
void RuleWebWindow::layoutParts()
{
    const QRectF box = continerView->rect();
    if (m_detailsWeb) {
        if (m_showsGetBtn) setFrame(m_detailsWeb, QRectF(0, 0, box.width(), box.height() - kButtonRoom));
        else setFrame(m_detailsWeb, box.adjusted(kInset, kInset, -kInset, -kInset));
    }
    if (m_loadImg) setCenter(m_loadImg, box.center());
    if (m_getBtn) setFrame(m_getBtn, QRectF((box.width() - 270) / 2, box.height() - 18 - 30, 270, 30));
}

void RuleWebWindow::resizeEvent(QResizeEvent* event)
{
    BaseWindow::resizeEvent(event);
    layoutParts();
}

void RuleWebWindow::setUrl(const QString& url)
{
    // Kept for the reloads in changeLanguage and changeThemeColor. An address given through
    // setRealUrl is not stored here, so those two do not load it again.
    m_url = url;
    detailsWeb()->setUrl(url);
}

void RuleWebWindow::setRealUrl(const QString& realUrl)
{
    m_realUrl = realUrl;
    detailsWeb()->setRealURL(realUrl);
}

void RuleWebWindow::setCallBack(const QString& callBack)
{
    m_callBack = callBack;
    detailsWeb()->callBack = callBack;
}

void RuleWebWindow::setIsReloadWeb(bool isReloadWeb)
{
    // False leaves the view's policy as it is and does not create the view.
    if (isReloadWeb) detailsWeb()->cachePolicy = 1;
}

void RuleWebWindow::showGetBtnConfig()
{
    // Set before getBtn() is called, because a newly made button lays the window out at once.
    // Calling the method again is harmless and repaints the colours, which changeThemeColor relies
    // on.
    m_showsGetBtn = true;
    const bool day = DayNightThemeManager::sharedData().isDay();
    lt_layerRadius(getBtn(), 15, DayNightThemeManager::sharedData().Blue_Title());
    getBtn()->show();
    getBtn()->raise();
    setLt_layerColor(continerView, NSColor_LT::colorFromHexAlphaString(day ? QStringLiteral("#FFFFFF") : QStringLiteral("#25282F")));
    layoutParts();
}

void RuleWebWindow::changeLanguage()
{
    // Goes through setUrl and not a plain reload, so that the standard parameters are appended
    // afresh.
    if (m_detailsWeb && !m_url.isEmpty()) m_detailsWeb->setUrl(m_url);
    if (m_getBtn) m_getBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_14_58")));
}

void RuleWebWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    // With the button shown the background has its own day and night colours, which
    // showGetBtnConfig sets at the end of this method.
    if (!m_showsGetBtn) setLt_layerColor(continerView, DayNightThemeManager::sharedData().Line_BG());
    if (m_detailsWeb && !m_url.isEmpty()) m_detailsWeb->setUrl(m_url);
    if (m_getBtn) m_getBtn->setContentTintColor(DayNightThemeManager::sharedData().White_Title());
    if (m_showsGetBtn) showGetBtnConfig();
}
