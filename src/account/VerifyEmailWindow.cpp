/*
 * Shows the bound e-mail address and lets the user choose between verifying it and going to
 * another e-mail window. It sends no request itself: the confirm button hands over to
 * VerifyEmailCodeWindow, the cancel button to one of two windows picked by the account's
 * emailModify flag. Texts are set first and the layout is then computed from their heights, which
 * also sets the window's height.
 */
#include "account/VerifyEmailWindow.h"

#include "account/AccountWindowKit.h"
#include "account/EmailInfoWindow.h"
#include "account/ModifyEmailNewWindow.h"
#include "account/VerifyEmailCodeWindow.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "model/UserVipExInfoMo.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseView.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/WQLabel.h"
#include "ui/WindowTitltBar.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

using namespace AccountWindowKit;

namespace {
// Left margin; the constructor takes twice this, 60, off the container's width so the right margin
// matches.
constexpr double kCvx = 30;
}

VerifyEmailWindow::VerifyEmailWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    leftTileConfig();
    m_cvw = continerView->width() - 60;
    m_tipLab = label(continerView, 14);
    m_emailTipLab = label(continerView, 16, true);
    m_emailLab = new WQLabel(continerView);
    m_emailLab->setFont(NSFont_LT::lt_autoBoldFontSize(26));
    m_emailLab->minH = 0;
    m_subTipLab1 = label(continerView, 14);
    m_errorLab = label(continerView, 14);
    m_cancelBtn = button(continerView, 16);
    connect(m_cancelBtn, &QPushButton::clicked, this, &VerifyEmailWindow::cancelAction);
    m_sureBtn = button(continerView, 16);
    connect(m_sureBtn, &QPushButton::clicked, this, &VerifyEmailWindow::sureAction);
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    configText();
    changeThemeColor();
}

VerifyEmailWindow* VerifyEmailWindow::shownWindow()
{
    return qobject_cast<VerifyEmailWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("VerifyEmailWindow")));
}

// Reuses the window that LTPublicData finds by class name and builds one only when there is none,
// so repeated calls do not stack up windows.
VerifyEmailWindow* VerifyEmailWindow::showWindow()
{
    VerifyEmailWindow* w = shownWindow();
    if (!w) w = new VerifyEmailWindow(QRectF(0, 0, 330, 270));
    w->showAction();
    if (QWidget* focused = w->focusWidget()) focused->clearFocus();
    return w;
}

void VerifyEmailWindow::shutWindow()
{
    if (VerifyEmailWindow* w = shownWindow()) w->hideAction();
}

QString VerifyEmailWindow::getSureBtnText() { return lsk("LSK_5_104"); }

void VerifyEmailWindow::showAction()
{
    TrackManager::track(QStringLiteral("25_4_8"));
    BaseWindow::showAction();
    changeThemeColor();
    showing = true;
    NSView_SaveImg::hideMouseTip();
}

void VerifyEmailWindow::hideAction()
{
    TrackManager::track(QStringLiteral("25_4_9"));
    // Cleared before the base class hides the window, so code run during the hiding already sees
    // it as not showing.
    showing = false;
    BaseWindow::hideAction();
    NSView_SaveImg::hideMouseTip();
}

void VerifyEmailWindow::configText()
{
    setWinTitle(lsk("LSK_1_52"));
    m_tipLab->setText(lsk("LSK_1_53"));
    m_emailTipLab->setText(lsk("LSK_1_54"));
    const auto& vip = LTPublicData::sharedData().vipInfoMo;
    m_emailLab->setText(vip ? vip->email : QString());
    m_subTipLab1->setText(lsk("LSK_1_47"));
    m_cancelBtn->setText(lsk("LSK_3_51"));
    m_sureBtn->setText(getSureBtnText());
    // Has to follow the setText calls, because the layout measures the texts just set.
    configErrorFrame();
}

void VerifyEmailWindow::configErrorFrame()
{
    const int x = int(kCvx), w = int(m_cvw);
    m_tipLab->setGeometry(x, 24, w, 20);
    // The width is set first and the height measured afterwards, since wrapping depends on the
    // width.
    m_tipLab->resize(w, textHeight(m_tipLab, 5));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a label at 24 with
    // height 20 has bottom 43, so the next one starts at 43 + 1 + 12 = 56.
    m_emailTipLab->setGeometry(x, m_tipLab->geometry().bottom() + 1 + 12, w, 20);
    m_emailLab->setGeometry(x, m_emailTipLab->geometry().bottom() + 1 + 12, w, 20);
    const QString email = m_emailLab->text();
    // An empty address is not measured and counts as 0, which leaves the label 5 high; otherwise
    // the height is rounded up so the last row is not cut.
    const int emailH = email.isEmpty() ? 0 : int(std::ceil(NSString_LTABStr::lt_boundingH(email, w, m_emailLab->font())));
    m_emailLab->resize(w, emailH + 5);
    m_subTipLab1->setGeometry(x, m_emailLab->geometry().bottom() + 1 + 36, w, 20);
    m_subTipLab1->resize(w, textHeight(m_subTipLab1, 3));
    // Two equal buttons with a gap of 30: a content width of 270 gives (270 - 30) / 2 = 120 each,
    // at x 30 and 180.
    const int bw = int((m_cvw - 30) / 2);
    const int by = m_subTipLab1->geometry().bottom() + 1 + 12;
    m_cancelBtn->setGeometry(x, by, bw, 30);
    m_sureBtn->setGeometry(x + bw + 30, by, bw, 30);
    m_errorLab->setGeometry(x, by + 30 + 6, w, 20);
    m_errorLab->resize(w, textHeight(m_errorLab, 5, 20));
    // The window grows with its content: buttons at 200 put the error line at 236, and if that is
    // 20 high the height becomes 256 + 23 + 24 = 303.
    changeWindowH(m_errorLab->geometry().bottom() + 1 + 23 + 24);
}

void VerifyEmailWindow::sureAction()
{
    // Showing the code window already requests a code, so this click needs no request of its own.
    VerifyEmailCodeWindow::showWindow();
    hideAction();
}

void VerifyEmailWindow::cancelAction()
{
    TrackManager::track(QStringLiteral("25_4_10"));
    const auto& vip = LTPublicData::sharedData().vipInfoMo;
    // Without a vipInfoMo the flag counts as not set and EmailInfoWindow opens.
    if (vip && vip->emailModify) ModifyEmailNewWindow::showWindow();
    else EmailInfoWindow::showWindow();
    hideAction();
}

void VerifyEmailWindow::changeLanguage()
{
    configText();
    NSView_SaveImg::hideMouseTip();
}

void VerifyEmailWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = DayNightThemeManager::sharedData();
    if (titleBar && titleBar->titleLab) titleBar->titleLab->setTextColor(QColor(t.isDay() ? "#0C142C" : "#C1C4CD"));
    NSView_SaveImg::setLt_bgColor(continerView, t.White_MainBG3());
    setLabelColor(m_tipLab, t.Medium_Title());
    setLabelColor(m_emailTipLab, t.Medium2_Title());
    m_emailLab->setTextColor(t.Medium2_Title());
    setLabelColor(m_subTipLab1, t.Orange2_Title());
    setLabelColor(m_errorLab, t.Red_Title2());
    styleCancel(m_cancelBtn);
    // Styled as enabled every time, since there is no input here that confirming would have to
    // wait for.
    styleSure(m_sureBtn, true);
}
