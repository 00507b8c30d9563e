// Registration, the e-mail registration switch, the text and voice codes and their countdown.
#include "account/LoginRegisterWindow.h"
#include "foundation/Shorthands.h"
#include "ui/NSView_SaveImg_Animation.h"
#include "account/AccountWindowKit.h"

#include "account/LoginField.h"
#include "account/LoginLineEdit.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Validation.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "newbie/MaskGuide.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
const QString kVoiceLink = QStringLiteral("voiceAuthAgree://");
const QString kCustomerLink = QStringLiteral("customerAgree://");

// A switch the server sends as text or as a JSON boolean or number.
bool textIsTrue(const QString& text)
{
    const QString t = text.trimmed().toLower();
    return t == u"1" || t == u"true" || t == u"yes";
}

} // namespace

// ---------------------------------------------------------------- registration

void LoginRegisterWindow::registerAction()
{
    if (QWidget* focus = focusWidget()) focus->clearFocus();
    const QString account = accountText();
    const QString telCode = telCodeText();
    const QString pwd = m_passWordTxf->stringValue();
    const QString code = m_verCodeTxf->text();
    const bool phone = !m_isEmailLogin;
    if (m_isEmailLogin && !NSString_LTABStr::is_email(account)) {
        loginErrorWithMsg(lsk("LSK_1_12"), QString());
        return;
    }
    auto token = m_reqGuard.begin();
    if (!token) return;
    QPointer<LoginRegisterWindow> self(this);
    NSView_SaveImg::wq_progressAnimationStart(m_submitBtn);
    RequestCenter::reqRegisterWithUserName(account, pwd, telCode, code, [self, token, account, telCode, phone](const LTResponse& r) mutable {
        if (!self) return token.finish();
        // The sweep over the button completes first; the reply is applied as it ends.
        NSView_SaveImg::wq_progressAnimationEnd(self->m_submitBtn, NSView_SaveImg::LTCompletion([self, token, account, telCode, phone, r]() mutable {
            token.finish();
            if (!self) return;
            if (!r.success()) {
                if (!LTResponse::isSilentCode(r.code())) self->registerErrorWithMsg(r.message(), r.code());
                return;
            }
            LTUser::saveUser(r.resDict());
            if (phone) NSUserDefaults_LT::lt_setObj(account, QStringLiteral("mobileNum"));
            self->saveKeepLoginInfo(account, QString(), telCode);
            auto& nc = NotificationCenter::defaultCenter();
            if (NSDictionary_SafeObject::boolFoKey(r.resDict(), QStringLiteral("isReg"))) nc.post(NFCK_ShowRegGiftWin);
            MaskGuide::clearLocFlag();  // a new account sees the new-user guides again
            nc.post(NFCK_Login);
            auto& theme = DayNightThemeManager::sharedData();
            theme.changeTheme(theme.curThemeIsDay());
            LTPublicData::sharedData().reqLoginAfterPop();
            nc.post(NFCK_Register);
            self->hideWindow();
            self->m_verCodeTxf->clear();
            self->m_segment->moveToIdx(0);
            self->setIsLogin(true);
        }));
    });
}

void LoginRegisterWindow::registerErrorWithMsg(const QString& msg, const QString& code)
{
    if (!NSString_LTABStr::lt_notemptyString(msg)) {
        showTip(lsk("LSK_5_23"), this);
        return;
    }
    if (code == u"10041" || code == u"10006" || code == u"10026") {
        m_segment->moveToIdx(0);
        setIsLogin(true);
        setIsEmailLogin(code == u"10041");
    } else if (code == u"10034") {
        codeError();
    } else {
        addminTxfError();
    }
    m_errorLab->setText(msg);
    m_errorLab->show();
    reloadClearBtn();
}

// ---------------------------------------------------------------- e-mail registration switch

void LoginRegisterWindow::reqEmailRegisterEnable()
{
    QPointer<LoginRegisterWindow> self(this);
    RequestCenter::reqEmailRegisterEnable([self](const LTResponse& r) {
        if (!self || !r.success()) return;
        const QString value = NSDictionary_SafeObject::stringFoKey(r.resDict(), QStringLiteral("emailEnable"));
        if (!NSString_LTABStr::lt_notemptyString(value)) return;
        self->m_emailRegisterEnable = textIsTrue(value);
        if (!self->m_emailRegisterEnable) self->checkHideEmailView();
    });
}

// ---------------------------------------------------------------- codes

void LoginRegisterWindow::checkSendCodeNormal()
{
    const bool enabled = !m_phoneTxf->text().isEmpty() && m_codeTimerNumber == kCodeSeconds;
    m_verCodeSendBtn->setEnabled(enabled);
    const auto& t = DayNightThemeManager::sharedData();
    m_verCodeSendBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; text-align: right; }")
                                        .arg((enabled ? t.Blue_Title() : t.Light_Title()).name()));
}

void LoginRegisterWindow::sendCodeAction()
{
    if (m_phoneTxf->text().isEmpty()) return;
    reqSendRegisterCode(false);
    if (!m_isLogin) TrackManager::track(QString::fromLatin1(m_resendTag ? "4_3_10" : "4_3_9"));
}

void LoginRegisterWindow::reqSendRegisterCode(bool voice)
{
    m_verCodeTxf->setFocus();
    // One code request at a time, so a double press does not send two messages.
    auto token = m_codeGuard.begin();
    if (!token) return;
    const auto ticket = m_codeReplyGuard.next(this);
    RequestCenter::reqRegisterSendSMSWithTelCode(telCodeText(), m_phoneTxf->text(), voice, ticket.wrap([this, token, voice](const LTResponse& r) mutable {
        token.finish();
        QWidget* front = LTPublicData::sharedData().frontWinView();
        if (r.success()) {
            m_canShowVoiceAuth = NSDictionary_SafeObject::boolFoKey(r.resDict(), QStringLiteral("supportVoice"));
            if (voice) showTip(NSDictionary_SafeObject::stringFoKey(r.resDict(), QStringLiteral("msg")), front);
            else changeCodeBtn();
            return;
        }
        if (LTResponse::isSilentCode(r.code())) return;
        if (voice) {
            showTip(r.message(), front);
            m_errorLab->hide();
        } else {
            registerErrorWithMsg(r.message(), r.code());
        }
    }));
}

void LoginRegisterWindow::changeCodeBtn()
{
    timerStart();
    if (m_codeTimerNumber != kCodeSeconds) m_timer.start(this, 1.0, [this] { timerStart(); });
}

void LoginRegisterWindow::timerStart()
{
    const int n = m_codeTimerNumber;
    m_codeTimerNumber = n - 1;
    if (n <= 1) {
        m_verCodeSendBtn->setEnabled(true);
        timerEnd();
        return;
    }
    if (n <= 21) showVoiceAuthLab();
    m_verCodeSendBtn->setEnabled(false);
    m_verCodeSendBtn->setText(QStringLiteral("%1s").arg(m_codeTimerNumber));
    m_verCodeSendBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; text-align: right; }")
                                        .arg(DayNightThemeManager::sharedData().Light_Title().name()));
}

void LoginRegisterWindow::timerEnd()
{
    m_codeTimerNumber = kCodeSeconds;
    const QString title = lsk("LSK_1_18");
    const double w = std::min(150.0, QFontMetricsF(NSFont_LT::lt_autoFont(16)).horizontalAdvance(title));
    m_verCodeSendBtn->resize(int(std::ceil(w + 6)), 30);
    const int rightW = m_verCodeClearBtn->width() + m_verCodeSendBtn->width() + 3;
    m_verRightView->setGeometry(int(txfw) - rightW, 0, rightW, 30);
    m_verCodeTxf->setTextMargins(6, 0, rightW, 0);
    m_verCodeSendBtn->setText(title);
    checkSendCodeNormal();
    m_resendTag = true;
    m_timer.stop();
}

// ---------------------------------------------------------------- voice offer

void LoginRegisterWindow::showVoiceAuthLab()
{
    const bool visible = !m_isLogin && !m_isEmailLogin && m_canShowVoiceAuth;
    m_voiceAuthLab->setVisible(visible);
    if (visible) TrackManager::track(QStringLiteral("4_6_1"));
}

void LoginRegisterWindow::absConfig()
{
    showVoiceAuthLab();
    const auto& t = DayNightThemeManager::sharedData();
    m_voiceAuthLab->setText(AccountWindowKit::linkedText(lsk("LSK_1_88"), {kVoiceLink, kCustomerLink}, t.Dark_Title(), t.Blue_Title()));
}

void LoginRegisterWindow::voiceLinkClicked(const QString& link)
{
    if (link == kVoiceLink) {
        reqSendRegisterCode(true);
        TrackManager::track(QStringLiteral("4_6_2"));
    } else if (link == kCustomerLink) {
        WindowCenter::showCustomerWindow();
        TrackManager::track(QStringLiteral("4_6_3"));
    }
}
