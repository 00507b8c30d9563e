#include "account/ModifyEmailNewWindow.h"

#include "account/AccountWindowKit.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/UserErrorCode.h"
#include "ui/LTBaseView.h"
#include "ui/LTTypeField.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QLabel>
#include <QPushButton>

using namespace AccountWindowKit;

ModifyEmailNewWindow::ModifyEmailNewWindow(const QRectF& contentRect) : EmailWindowBase(contentRect)
{
    m_curEmailLab = label(continerView, 14);
    m_tipLab = label(continerView, 14);
    m_field = typeField(continerView, kCvx, m_cvw, 0);
    m_errorLab = label(continerView, 14);
    m_fieldCode = typeField(continerView, kCvx, m_cvw, 1);
    m_errorCodeLab = label(continerView, 14);
    m_fieldPwd = typeField(continerView, kCvx, m_cvw, 2);
    m_errorPwdLab = label(continerView, 14);
    m_subTipLab1 = label(continerView, 14);
    m_cancelBtn = button(continerView, 16);
    connect(m_cancelBtn, &QPushButton::clicked, this, &ModifyEmailNewWindow::cancelAction);
    m_sureBtn = button(continerView, 16);
    connect(m_sureBtn, &QPushButton::clicked, this, &ModifyEmailNewWindow::sureAction);

    m_field->editBlock = [this](bool, const QString&) { checkEmail(); };
    m_field->enterBlock = [this] { checkEmail(); };
    m_fieldCode->editBlock = [this](bool, const QString&) { checkCode(); };
    m_fieldCode->enterBlock = [this] { checkCode(); };
    m_fieldCode->sendCodeBlock = [this] { reqSendCode(false); };
    m_fieldPwd->editBlock = [this](bool, const QString&) { checkPwd(); };
    m_fieldPwd->enterBlock = [this] { checkPwd(); };
    for (LTTypeField* f : {m_field, m_fieldCode, m_fieldPwd}) f->tapTxfBlock = [this](LTTypeField* tapped) { textFieldChoose(tapped); };
    m_fieldCode->setSendBtnEnable(false);
    m_sureGuard.setBusyChanged([this](bool busy) { if (!busy) sureFromFlags(); else m_sureBtn->setEnabled(false); });
    configText();
    changeThemeColor();
    sureBtnEnable(false);
}

ModifyEmailNewWindow* ModifyEmailNewWindow::shownWindow()
{
    return qobject_cast<ModifyEmailNewWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("ModifyEmailNewWindow")));
}

ModifyEmailNewWindow* ModifyEmailNewWindow::showWindow()
{
    ModifyEmailNewWindow* w = shownWindow();
    if (!w) w = new ModifyEmailNewWindow(QRectF(0, 0, 330, 396));
    w->showAction();
    if (QWidget* focused = w->focusWidget()) focused->clearFocus();
    return w;
}

void ModifyEmailNewWindow::shutWindow()
{
    if (ModifyEmailNewWindow* w = shownWindow()) w->hideAction();
}

void ModifyEmailNewWindow::hideAction()
{
    m_fieldCode->endTimer();
    EmailWindowBase::hideAction();
}

void ModifyEmailNewWindow::configText()
{
    setWinTitle(lsk("LSK_1_55"));
    m_curEmailLab->setText(lskValue("LSK_1_58", NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("email"))));
    m_tipLab->setText(lsk("LSK_1_59"));
    m_field->configABSPlaceholder(lsk("LSK_1_91"));
    m_fieldCode->configABSPlaceholder(lsk("LSK_1_96"));
    m_fieldPwd->configABSPlaceholder(lsk("LSK_1_60"));
    m_subTipLab1->setText(lsk("LSK_1_47"));
    m_cancelBtn->setText(lsk("LSK_5_13"));
    m_sureBtn->setText(lsk("LSK_5_14"));
    m_fieldCode->changeLanguage();
    configErrorFrame();
}

void ModifyEmailNewWindow::configErrorFrame()
{
    int y = placeLabel(m_tipLab, placeLabel(m_curEmailLab, 18, 0) + 6, 5) + 24;
    for (auto [f, line] : {std::pair{m_field, m_errorLab}, std::pair{m_fieldCode, m_errorCodeLab}, std::pair{m_fieldPwd, m_errorPwdLab}}) {
        f->move(int(kCvx), y);
        y = placeErrorLine(line, f) + 12;
    }
    placeButtons(m_cancelBtn, m_sureBtn, placeLabel(m_subTipLab1, y, 3) + 12);
}

void ModifyEmailNewWindow::sureFromFlags() { sureBtnEnable(m_emailNormal && m_codeNormal && m_pwdNormal); }
void ModifyEmailNewWindow::setSendFromAddress() { m_fieldCode->setSendBtnEnable(!m_field->stringValue().trimmed().isEmpty()); }

void ModifyEmailNewWindow::checkEmail()
{
    m_emailNormal = !m_field->stringValue().isEmpty();
    showError(QString(), false);
    setSendFromAddress();
    sureFromFlags();
}

void ModifyEmailNewWindow::checkCode()
{
    m_codeNormal = !m_fieldCode->stringValue().isEmpty();
    showCodeError(QString(), false);
    setSendFromAddress();
    sureFromFlags();
}

void ModifyEmailNewWindow::checkPwd()
{
    m_pwdNormal = !m_fieldPwd->stringValue().isEmpty();
    showPwdError(QString(), false);
    sureFromFlags();
}

void ModifyEmailNewWindow::showFieldError(LTTypeField* f, QLabel* line, const QString& message, bool show)
{
    f->borderColor = f == m_curTxf ? DayNightThemeManager::sharedData().Txf_Board() : QColor(Qt::transparent);
    f->showError(show);
    line->setText(message);
    sureBtnEnable(message.isEmpty() && m_emailNormal && m_codeNormal && m_pwdNormal);
    configErrorFrame();
}

void ModifyEmailNewWindow::showError(const QString& message, bool show) { showFieldError(m_field, m_errorLab, message, show); }
void ModifyEmailNewWindow::showCodeError(const QString& message, bool show) { showFieldError(m_fieldCode, m_errorCodeLab, message, show); }
void ModifyEmailNewWindow::showPwdError(const QString& message, bool show) { showFieldError(m_fieldPwd, m_errorPwdLab, message, show); }

void ModifyEmailNewWindow::configResError(const LTResponse& r)
{
    const qint64 code = r.code().toLongLong();
    if (UserErrorCode::errorCode_Email(code)) showError(r.message(), true);
    else if (UserErrorCode::errorCode_Pwd(code)) showPwdError(r.message(), true);
    else if (UserErrorCode::errorCode_Code(code)) showCodeError(r.message(), true);
    else showTip(continerView, r.message());
    sureBtnEnable(false);
}

void ModifyEmailNewWindow::textFieldChoose(LTTypeField* f)
{
    if (!isActiveWindow()) activateWindow();
    chooseField(f, {m_field, m_fieldCode, m_fieldPwd});
    m_curTxf = f;
}

void ModifyEmailNewWindow::reqSendCode(bool) { sendEmailCode(m_field->stringValue(), m_type, m_fieldCode); }

void ModifyEmailNewWindow::reqChangeEmail()
{
    auto token = m_sureGuard.begin();
    if (!token) return;
    NSView_SaveImg::showLoadingView(continerView);
    const QString email = m_field->stringValue();
    RequestCenter::reqChangeEmail(email, nonBlank(m_fieldCode->stringValue()), nonBlank(m_fieldPwd->stringValue()), m_type,
                                  confirmReply(token, email, false, [](const LTResponse& r) {
        const QString msg = NSDictionary_SafeObject::stringFoKey(r.resDict(), QStringLiteral("msg"));
        auto& hub = LTPublicData::sharedData();
        if (!msg.isEmpty()) showSuccessTip(hub.frontWinView(), msg);
        else showSuccessTip(hub.keyWindow ? hub.keyWindow.data() : hub.frontWinView(), lsk("LSK_1_94"));
    }));
}

void ModifyEmailNewWindow::changeLanguage()
{
    configText();
    NSView_SaveImg::hideMouseTip();
    checkEmail();
    checkPwd();
}

void ModifyEmailNewWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    changeFrameColors();
    const auto& t = DayNightThemeManager::sharedData();
    setLabelColor(m_curEmailLab, t.Light_Title());
    setLabelColor(m_tipLab, t.Medium2_Title());
    for (QLabel* l : {m_errorLab, m_errorCodeLab, m_errorPwdLab}) setLabelColor(l, t.Red_Title2());
    setLabelColor(m_subTipLab1, t.Orange2_Title());
    for (LTTypeField* f : {m_field, m_fieldCode, m_fieldPwd}) {
        f->changeThemeColor();
        f->changeBg(t.Field_BG());
    }
    if (m_curTxf) chooseField(m_curTxf, {m_field, m_fieldCode, m_fieldPwd});
    styleCancel(m_cancelBtn);
    sureFromFlags();
}
