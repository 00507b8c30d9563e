/*
 * Shows the article of a recommendation in one shared window. showWindow() finds the open window
 * or creates one, hands it the record, which loads the page and rebuilds the heading, and then
 * brings it up. No pointer to the window is kept here: each caller looks it up again through
 * shownWindow(). Language and theme notifications refresh the title, the heading and the colours
 * while the window lives.
 */
#include "strategy/recommend/RMVWebWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseView.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/WQLabel.h"
#include "web/BaseWebView.h"

RMVWebWindow::RMVWebWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    vw = continerView->width();
    vh = continerView->height();
    webx = 9;
    weby = 9;
    codeView = new LTBaseView(QRectF(0, 0, vw, 30), continerView);
    codeLab = new WQLabel(QRectF(webx, 0, vw - 2 * webx, 30), codeView);
    codeLab->setFont(NSFont_LT::lt_autoFont(16));
    // The page fills what is left under the 30 high heading: a container 640 high gives it 640 - 9
    // - 30 = 601.
    webView = new BaseWebView(QRectF(webx, 30, vw - 2 * webx, vh - weby - 30), continerView);
    webView->configPageZoom();
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_MeLanguageChange, [this](const Notification&) { changeLanguage(); });
    nc.addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    // Run once by hand, since the observers only hear of later changes. There is no record yet,
    // which reloadCodeAbs() allows for.
    changeLanguage();
    changeThemeColor();
}

RMVWebWindow* RMVWebWindow::shownWindow()
{
    // The lookup goes by class name, so the text must match the class if it is renamed. The result
    // is null when no such window is found.
    return qobject_cast<RMVWebWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("RMVWebWindow")));
}

RMVWebWindow* RMVWebWindow::showWindow(const RMVMO::Ptr& mo)
{
    RMVWebWindow* w = shownWindow();
    if (!w) w = new RMVWebWindow(QRectF(0, 0, 860, 640));
    // The record is set before showing, for a reused window too, so the window comes up with the
    // new heading.
    w->setMo(mo);
    w->showAction();
    if (QWidget* focused = w->focusWidget()) focused->clearFocus();
    return w;
}

void RMVWebWindow::shutWindow()
{
    if (RMVWebWindow* w = shownWindow()) w->hideAction();
}

void RMVWebWindow::setMo(const RMVMO::Ptr& mo)
{
    m_mo = mo;
    setAUrl(mo ? mo->link : QString());
    reloadCodeAbs();
}

void RMVWebWindow::setAUrl(const QString& url)
{
    m_aUrl = url;
    webView->setUrl(url);
}

void RMVWebWindow::reloadCodeAbs()
{
    if (!m_mo) return;
    const auto& theme = DayNightThemeManager::sharedData();
    const QString price = m_mo->price_fmt();
    const QString text = QStringLiteral("%1  %2").arg(m_mo->productName, price);
    const QColor c = price.contains(u'-') ? theme.Red_Title() : theme.Green_Title();
    codeLab->setTextColor(theme.Dark_Title());
    // Only the price part at the end is coloured. "Gold  1.10   +0.02   +1.5%" has 26 characters,
    // 20 of them price, so the range starts at 6 and the name keeps the dark colour.
    codeLab->setAttributedStringValue(NSString_LTABStr::ABStrColor(text, c, LTRange{text.size() - price.size(), price.size()}));
}

void RMVWebWindow::showAction()
{
    BaseWindow::showAction();
    showing = true;
    NSView_SaveImg::hideMouseTip();
}

void RMVWebWindow::hideAction()
{
    TrackManager::track(QStringLiteral("26_1_7"));
    // Cleared before the base class hides the window, as the window is released on closing;
    // nothing after that call uses a member.
    showing = false;
    BaseWindow::hideAction();
    NSView_SaveImg::hideMouseTip();
}

void RMVWebWindow::changeLanguage()
{
    setCenterTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_111")));
    NSView_SaveImg::hideMouseTip();
}

void RMVWebWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    // The heading's colours are stored in its attributed text, so it has to be built anew for the
    // new theme.
    reloadCodeAbs();
    const QColor bg = DayNightThemeManager::sharedData().Lighter_BG();
    NSView_SaveImg::setLt_bgColor(continerView, bg);
    NSView_SaveImg::setLt_bgColor(webView, bg);
}
