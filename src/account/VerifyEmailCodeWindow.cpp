/*
 * Builds and drives the box where a mailed code is typed for the account's bound address. The
 * window keeps no copy of that address: its tip text and both requests read it from LTPublicData
 * when they need it. Edits in the field, theme and language changes and the end of a confirm
 * request all lead to checkSureBtn, which decides about the confirm button. Sending and reply
 * handling go through sendEmailCode and confirmReply.
 */
#include "account/VerifyEmailCodeWindow.h"

#include "account/AccountWindowKit.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "model/UserVipExInfoMo.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTTypeField.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QLabel>
#include <QPushButton>

using namespace AccountWindowKit;

namespace {
// Gives an empty string while there is no vipInfoMo, so the callers below need no null check.
QString boundEmail()
{
    const auto& vip = LTPublicData::sharedData().vipInfoMo;
    return vip ? vip->email : QString();
}
} // namespace

VerifyEmailCodeWindow::VerifyEmailCodeWindow(const QRectF& contentRect) : EmailWindowBase(contentRect)
{
    m_tipLab = label(continerView, 17);
    m_field = typeField(continerView, kCvx, m_cvw, 1);
    m_field->editBlock = [this](bool, const QString&) { checkSureBtn(); };
    m_field->enterBlock = [this] { checkSureBtn(); };
    m_field->sendCodeBlock = [this] { reqSendCode(false); };
    m_errorLab = label(continerView, 14);
    m_subTipLab1 = label(continerView, 14);
    m_cancelBtn = button(continerView, 16);
    connect(m_cancelBtn, &QPushButton::clicked, this, &VerifyEmailCodeWindow::cancelAction);
    m_sureBtn = button(continerView, 16);
    connect(m_sureBtn, &QPushButton::clicked, this, &VerifyEmailCodeWindow::sureAction);
    // The button is off while a confirm request runs; when it ends, checkSureBtn decides again
    // instead of the button simply being switched back on.
    m_sureGuard.setBusyChanged([this](bool busy) { if (!busy) checkSureBtn(); else m_sureBtn->setEnabled(false); });
    configText();
    changeThemeColor();
    // Must come last: changeThemeColor ends in checkSureBtn, and the window has to start with the
    // button off whatever that decided.
    sureBtnEnable(false);
}

VerifyEmailCodeWindow* VerifyEmailCodeWindow::shownWindow()
{
    return qobject_cast<VerifyEmailCodeWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("VerifyEmailCodeWindow")));
}

VerifyEmailCodeWindow* VerifyEmailCodeWindow::showWindow()
{
    VerifyEmailCodeWindow* w = shownWindow();
    if (!w) w = new VerifyEmailCodeWindow(QRectF(0, 0, 330, 270));
    w->showAction();
    if (QWidget* focused = w->focusWidget()) focused->clearFocus();
    return w;
}

void VerifyEmailCodeWindow::shutWindow()
{
    if (VerifyEmailCodeWindow* w = shownWindow()) w->hideAction();
}

void VerifyEmailCodeWindow::showAction()
{
    EmailWindowBase::showAction();
    m_field->configNumBtnEnable(false);
    reqSendCode(false);
}

void VerifyEmailCodeWindow::hideAction()
{
    // Ends the countdown first, so it does not run on behind a hidden window; the next showing
    // requests a new code.
    m_field->endTimer();
    EmailWindowBase::hideAction();
}

void VerifyEmailCodeWindow::configText()
{
    setWinTitle(lsk("LSK_1_95"));
    m_tipLab->setText(lskValue("LSK_1_93", boundEmail()));
    m_field->configABSPlaceholder(lsk("LSK_1_96"));
    m_subTipLab1->setText(lsk("LSK_1_47"));
    m_cancelBtn->setText(lsk("LSK_5_13"));
    m_sureBtn->setText(lsk("LSK_5_14"));
    m_field->changeLanguage();
    configErrorFrame();
}

void VerifyEmailCodeWindow::configErrorFrame()
{
    // Each helper returns the y the next item builds on, so the order of these calls is fixed: a
    // taller tip pushes everything under it down.
    m_field->move(int(kCvx), placeLabel(m_tipLab, 24, 5) + 18);
    const int tip1 = placeLabel(m_subTipLab1, placeErrorLine(m_errorLab, m_field) + 12, 3);
    placeButtons(m_cancelBtn, m_sureBtn, tip1 + 18);
}

void VerifyEmailCodeWindow::reqSendCode(bool) { sendEmailCode(boundEmail(), m_type, m_field); }

void VerifyEmailCodeWindow::reqVerfyEmail()
{
    auto token = m_sureGuard.begin();
    if (!token) return;
    NSView_SaveImg::showLoadingView(continerView);
    // Read once, so the request and its reply handler work with the same address even if the
    // shared model changes in between.
    const QString email = boundEmail();
    RequestCenter::reqVerifyEmail(email, nonBlank(m_field->stringValue()), m_type, confirmReply(token, email, true, [](const LTResponse& r) {
        // The server's own message is preferred; LSK_1_99 stands in when it is empty.
        const QString msg = NSDictionary_SafeObject::stringFoKey(r.resDict(), QStringLiteral("msg"));
        showSuccessTip(LTPublicData::sharedData().frontWinView(), msg.isEmpty() ? lsk("LSK_1_99") : msg);
    }));
}

void VerifyEmailCodeWindow::changeLanguage()
{
    configText();
    NSView_SaveImg::hideMouseTip();
    checkSureBtn();
}

void VerifyEmailCodeWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    changeFrameColors();
    const auto& t = DayNightThemeManager::sharedData();
    setLabelColor(m_tipLab, t.Dark_Title());
    setLabelColor(m_errorLab, t.Red_Title2());
    setLabelColor(m_subTipLab1, t.Orange2_Title());
    m_field->changeThemeColor();
    m_field->changeBg(t.Field_BG());
    styleCancel(m_cancelBtn);
    checkSureBtn();
}
