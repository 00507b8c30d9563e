/*
 * Shows the account's e-mail address between two explanations, with a button to change it when the
 * user record allows that. configText sets the texts, stacks the labels and ends in
 * configWinFrame, which places the button and sets the window's height. It runs when the window is
 * built, on showing and after a language change, so an address changed in the shared record
 * appears at the next showing. A theme change touches the colours alone.
 */
#include "account/EmailInfoWindow.h"

#include "account/AccountWindowKit.h"
#include "account/ModifyEmailNewWindow.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "model/UserVipExInfoMo.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseView.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/WQLabel.h"
#include "ui/WindowTitltBar.h"

#include <QLabel>
#include <QPushButton>

using namespace AccountWindowKit;

namespace {
constexpr double kCvx = 30;
}

EmailInfoWindow::EmailInfoWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    leftTileConfig();
    // The content is inset by kCvx, 30, on both sides.
    m_cvw = continerView->width() - 60;
    // Kept from before configWinFrame changes the height, which uses it as a fixed starting point.
    m_vh = continerView->height();
    m_tipLab = label(continerView, 14);
    m_emailLab = label(continerView, 26, true);
    m_emailLab->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_subTipLab1 = label(continerView, 14);
    m_modifyBtn = button(continerView, 16);
    connect(m_modifyBtn, &QPushButton::clicked, this, &EmailInfoWindow::modifyAction);
    // The labels and the button have to exist by now: configText and changeThemeColor use them
    // without null checks.
    configText();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    changeThemeColor();
}

EmailInfoWindow* EmailInfoWindow::shownWindow()
{
    // Gives null when there is no such window; showWindow then builds one and shutWindow does
    // nothing.
    return qobject_cast<EmailInfoWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("EmailInfoWindow")));
}

EmailInfoWindow* EmailInfoWindow::showWindow()
{
    EmailInfoWindow* w = shownWindow();
    if (!w) w = new EmailInfoWindow(QRectF(0, 0, 330, 221));
    w->showAction();
    if (QWidget* focused = w->focusWidget()) focused->clearFocus();
    return w;
}

void EmailInfoWindow::shutWindow()
{
    if (EmailInfoWindow* w = shownWindow()) w->hideAction();
}

void EmailInfoWindow::showAction()
{
    BaseWindow::showAction();
    // The window may have been built earlier, so its texts, address and colours are brought up to
    // date on showing.
    configText();
    changeThemeColor();
    showing = true;
    NSView_SaveImg::hideMouseTip();
}

void EmailInfoWindow::hideAction()
{
    // Written before the base call; what follows that call is static and does not need the window.
    showing = false;
    BaseWindow::hideAction();
    NSView_SaveImg::hideMouseTip();
}

// A label gets its width first and its measured height second, and the next one starts from its
// bottom. A tip text 17 high gives a label of 22 from y 24, so the address starts at 46 + 12 = 58.
// Without a user record the address is empty and its label is 5 high.
void EmailInfoWindow::configText()
{
    setWinTitle(lsk("LSK_1_3"));
    const int x = int(kCvx), w = int(m_cvw);
    m_tipLab->setText(lsk("LSK_1_97"));
    m_tipLab->setGeometry(x, 24, w, 20);
    m_tipLab->resize(w, textHeight(m_tipLab, 5));
    const auto& vip = LTPublicData::sharedData().vipInfoMo;
    m_emailLab->setText(vip ? vip->email : QString());
    m_emailLab->setGeometry(x, m_tipLab->geometry().bottom() + 1 + 12, w, 20);
    m_emailLab->resize(w, textHeight(m_emailLab, 5));
    m_subTipLab1->setText(lsk("LSK_1_98"));
    m_subTipLab1->setGeometry(x, m_emailLab->geometry().bottom() + 1 + 36, w, 20);
    m_subTipLab1->resize(w, textHeight(m_subTipLab1, 3));
    m_modifyBtn->setText(lsk("LSK_1_55"));
    configWinFrame();
}

// The button sits 54 above the first height's end, or 18 under the second explanation if that is
// lower. With m_vh 190 and an explanation ending at 120 that is max(136, 138) = 138, and the
// height becomes 168 + 54 = 222. Without the button it is 120 + 54 = 174. Using the current height
// in place of m_vh would feed each result into the next call.
void EmailInfoWindow::configWinFrame()
{
    const auto& vip = LTPublicData::sharedData().vipInfoMo;
    const bool canModify = vip && vip->emailModify;
    // Kept below the second explanation when the texts grow past the window's first height.
    const int by = std::max(int(m_vh - 30 - 24), m_subTipLab1->geometry().bottom() + 1 + 18);
    m_modifyBtn->setGeometry(int(kCvx), by, int(m_cvw), 30);
    m_modifyBtn->setVisible(canModify);
    const int bottom = canModify ? m_modifyBtn->geometry().bottom() + 1 : m_subTipLab1->geometry().bottom() + 1;
    changeWindowH(bottom + 30 + 24);
}

void EmailInfoWindow::modifyAction()
{
    // The other window opens first; hiding this one is the last step, so nothing here uses it
    // afterwards.
    ModifyEmailNewWindow::showWindow();
    hideAction();
}

void EmailInfoWindow::changeLanguage()
{
    configText();
    NSView_SaveImg::hideMouseTip();
}

void EmailInfoWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = DayNightThemeManager::sharedData();
    // The title bar and its label are checked for null, unlike the window's own labels.
    if (titleBar && titleBar->titleLab) titleBar->titleLab->setTextColor(QColor(t.isDay() ? "#0C142C" : "#C1C4CD"));
    NSView_SaveImg::setLt_bgColor(continerView, t.White_MainBG3());
    setLabelColor(m_tipLab, t.Dark_Title());
    setLabelColor(m_emailLab, t.Dark_Title());
    setLabelColor(m_subTipLab1, t.Orange2_Title());
    const QColor title = t.isDay() ? t.Blue_Title() : t.Dark_Title();
    const QColor border = t.isDay() ? t.Blue_Title() : t.Border_Line3();
    m_modifyBtn->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %2; border-radius: 3px; }")
                                   .arg(css(title), css(border)));
}
