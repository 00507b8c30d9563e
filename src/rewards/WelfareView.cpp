/*
 * Stacks a web banner over a local picture, with a close button on top. Showing sets the view to
 * 90 high; closing hides it, sets the height to 0 and clears the shared showWelfare flag that
 * showWelfareView reads. The page is loaded by reloadView at construction, on
 * NFCK_WelfareViewReload and on a language change.
 */
#include "rewards/WelfareView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/DomainConfig.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQImageView.h"
#include "web/BaseWebView.h"

#include <QPointer>

using namespace NSView_SaveImg;

WelfareView::WelfareView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("WelfareView"));
    const double w = frame.width();
    const QRectF bannerRect(6, 6, w - 12, 78);
    m_bannerView = imgF(bannerRect, QStringLiteral("welfare_bannner"), this, [](QWidget*) {
        NotificationCenter::defaultCenter().post(NFCK_ChooseLeftTab, 3);
    });
    m_bannerView->setParent(this);
    lt_makeLayer(m_bannerView);
    m_web = new BaseWebView(bannerRect, this);
    QPointer<WelfareView> self(this);
    m_closeBannerBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->closeBannerAction(); },
                                                         QStringLiteral("banner_closed"));
    m_closeBannerBtn->setParent(this);
    // For a view 300 wide the banner spans 6 to 294, so the button sits at 264 and ends 6 short of
    // the banner's right edge.
    setFrame(m_closeBannerBtn, QRectF(bannerRect.right() - 30, bannerRect.y() + 6, 24, 24));
    // Raised because the web view shares the picture's rectangle and would otherwise be able to
    // cover the button.
    m_closeBannerBtn->raise();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_WelfareViewReload, [this](const Notification&) { reloadView(); });
    reloadView();
    configBtnsImg();
}

bool WelfareView::showWelfareView()
{
    const LTPublicData& hub = LTPublicData::sharedData();
    return LTUser::hasLogin() && hub.showWelfare && !hub.isNoWelfare;
}

void WelfareView::welfareClose()
{
    // Without a login the flag stays untouched.
    if (LTUser::hasLogin()) LTPublicData::sharedData().showWelfare = false;
}

void WelfareView::reloadView()
{
    // The language is part of the address, so switching it needs a new load.
    m_web->setUrl(QStringLiteral("%1%2.html?language=%3")
                      .arg(DomainConfig::sharedData().static_domain_url(), QStringLiteral("vantropcstatic/welfare_center/banner"),
                           WQLanguage::curLanguage()));
}

void WelfareView::show()
{
    QWidget::show();
    // The height is 6 + 78 + 6, the banner and its margins. QWidget::show is not virtual, so a
    // call through a QWidget pointer would skip this and leave a closed banner at 0.
    setSH(this, 90);
}

void WelfareView::closeBannerAction()
{
    hide();
    setSH(this, 0);
    welfareClose();
    // Called last, so the callback already finds the view hidden and, for a logged-in user, the
    // flag cleared.
    if (m_closeAction) m_closeAction();
}

void WelfareView::configBtnsImg()
{
    NSButton_LTInit::lt_setImageName(m_closeBannerBtn, DayNightThemeManager::sharedData().isDay() ? QStringLiteral("banner_closed")
                                                                                                   : QStringLiteral("b_banner_closed"));
}
