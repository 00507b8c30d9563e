#include "account/VerifyEmailCodeWindow.h"

#include "account/AccountWindowKit.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "model/UserVipExInfoMo.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/UserErrorCode.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseView.h"
#include "ui/LTTypeField.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"
#include "ui/WindowTitltBar.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

using namespace AccountWindowKit;

namespace {
constexpr double kCvx = 30;
QString boundEmail()
{
    const auto& vip = LTPublicData::sharedData().vipInfoMo;
    return vip ? vip->email : QString();
}
} // namespace

VerifyEmailCodeWindow::VerifyEmailCodeWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    leftTileConfig();
    m_cvw = continerView->width() - 60;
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
    m_sureGuard.setBusyChanged([this](bool busy) { if (!busy) checkSureBtn(); else m_sureBtn->setEnabled(false); });
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    configText();
    changeThemeColor();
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
    BaseWindow::showAction();
    changeThemeColor();
    showing = true;
    NSView_SaveImg::hideMouseTip();
    m_field->configNumBtnEnable(false);
    reqSendCode(false);
}

void VerifyEmailCodeWindow::hideAction()
{
    showing = false;
    m_field->endTimer();
    BaseWindow::hideAction();
    NSView_SaveImg::hideMouseTip();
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
    const int x = int(kCvx), w = int(m_cvw);
    m_tipLab->setGeometry(x, 24, w, 20);
    m_tipLab->resize(w, textHeight(m_tipLab, 5));
    m_field->move(x, m_tipLab->geometry().bottom() + 1 + 18);
    m_errorLab->setGeometry(x, m_field->geometry().bottom() + 1 + 1, w, 20);
    m_errorLab->resize(w, textHeight(m_errorLab, 5, 20));
    m_subTipLab1->setGeometry(x, m_errorLab->geometry().bottom() + 1 + 12, w, 20);
    m_subTipLab1->resize(w, textHeight(m_subTipLab1, 3));
    const int bw = int((m_cvw - 30) / 2);
    const int by = m_subTipLab1->geometry().bottom() + 1 + 18;
    m_cancelBtn->setGeometry(x, by, bw, 30);
    m_sureBtn->setGeometry(x + bw + 30, by, bw, 30);
    changeWindowH(by + 30 + 30 + 24);
}

void VerifyEmailCodeWindow::checkSureBtn()
{
    if (m_field->stringValue().isEmpty()) {
        sureBtnEnable(false);
        return;
    }
    showError(QString(), false);
}

void VerifyEmailCodeWindow::sureBtnEnable(bool enable) { styleSure(m_sureBtn, enable && !m_sureGuard.busy()); }

void VerifyEmailCodeWindow::showError(const QString& message, bool show)
{
    m_field->showError(show);
    m_errorLab->setText(message);
    sureBtnEnable(message.isEmpty() && !m_field->stringValue().isEmpty());
    configErrorFrame();
}

void VerifyEmailCodeWindow::configResError(const LTResponse& r)
{
    if (UserErrorCode::errorCode_Email(r.code().toLongLong())) showError(r.message(), true);
    else showTip(continerView, r.message());
}

void VerifyEmailCodeWindow::reqSendCode(bool)
{
    auto token = m_codeGuard.begin();
    if (!token) return;
    NSView_SaveImg::showLoadingView(continerView);
    const auto ticket = m_codeReply.next(this);
    RequestCenter::reqVerifyEmailSendCode(boundEmail(), m_type, ticket.wrap([this, token](const LTResponse& r) mutable {
        token.finish();
        NSView_SaveImg::hideLoadingView(continerView);
        if (r.success()) {
            const QString msg = NSDictionary_SafeObject::stringFoKey(r.resDict(), QStringLiteral("msg"));
            if (!msg.isEmpty()) showTip(LTPublicData::sharedData().frontWinView(), msg);
            m_field->sendCodeSuccess(true, qint64(std::floor(NSDate_LT::nowTimeStamp())) + 60);
            return;
        }
        m_field->sendCodeSuccess(false, 0);
        if (!LTResponse::isSilentCode(r.code())) configResError(r);
    }));
}

void VerifyEmailCodeWindow::reqVerfyEmail()
{
    auto token = m_sureGuard.begin();
    if (!token) return;
    NSView_SaveImg::showLoadingView(continerView);
    const QString email = boundEmail();
    const QString typed = m_field->stringValue();
    const QString code = typed.trimmed().isEmpty() ? QStringLiteral("") : typed;  // empty, not null: "type" still goes
    QPointer<VerifyEmailCodeWindow> self(this);
    RequestCenter::reqVerifyEmail(email, code, m_type, [self, token, email](const LTResponse& r) mutable {
        if (self) NSView_SaveImg::hideLoadingView(self->continerView);
        if (r.success()) {
            NSUserDefaults_LT::lt_setObj(email, QStringLiteral("email"));
            if (const auto& vip = LTPublicData::sharedData().vipInfoMo) {
                vip->emailActive = true;
                vip->email = email;
            }
            NotificationCenter::defaultCenter().post(NFCK_ChangeSuccess_Email);
            token.finish();
            if (self) self->hideAction();
            const QString msg = NSDictionary_SafeObject::stringFoKey(r.resDict(), QStringLiteral("msg"));
            showSuccessTip(LTPublicData::sharedData().frontWinView(), msg.isEmpty() ? lsk("LSK_1_99") : msg);
            return;
        }
        token.finish();
        if (self && !LTResponse::isSilentCode(r.code())) self->configResError(r);
    });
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
    const auto& t = DayNightThemeManager::sharedData();
    if (titleBar && titleBar->titleLab) titleBar->titleLab->setTextColor(QColor(t.isDay() ? "#0C142C" : "#C1C4CD"));
    NSView_SaveImg::setLt_bgColor(continerView, t.White_MainBG3());
    setLabelColor(m_tipLab, t.Dark_Title());
    setLabelColor(m_errorLab, t.Red_Title2());
    setLabelColor(m_subTipLab1, t.Orange2_Title());
    m_field->changeThemeColor();
    m_field->changeBg(t.Field_BG());
    styleCancel(m_cancelBtn);
    checkSureBtn();
}
