/*
 * Common machinery for windows that take a phone number, an SMS code and optionally a password; a
 * Profile and virtual methods supply what differs. Each field has a flag set by its check method,
 * and sureFromFlags combines the flags, the calling code and the busy state into the confirm
 * button. Error messages change the layout, so showing one runs configErrorFrame, which places
 * everything from top to bottom. Sending a code and submitting have separate guards, so neither
 * can be started twice at once. A derived constructor must end with finishBuild.
 */
#include "account/PhoneWindowBase.h"

#include "account/AccountWindowKit.h"
#include "account/AreaCodeView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/AreaMo.h"
#include "model/LTPublicData.h"
#include "model/UserVipExInfoMo.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "net/UserErrorCode.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTTypeField.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

using namespace AccountWindowKit;

namespace {
// These are only markers compared in voiceLinkClicked; a QLabel does not open links by itself
// unless told to.
const QString kVoiceLink = QStringLiteral("voiceAuthAgree://");
const QString kCustomerLink = QStringLiteral("customerAgree://");
void track(const char* id)
{
    // A profile can leave an event unreported by giving null as its id.
    if (id) TrackManager::track(QLatin1String(id));
}
} // namespace

PhoneWindowBase::PhoneWindowBase(const QRectF& contentRect, const Profile& profile) : AccountEditWindow(contentRect), m_profile(profile)
{
    // An invisible button that covers the container while the area list is open, so that a click
    // beside the list closes it.
    m_bgView = new QPushButton(continerView);
    m_bgView->setFlat(true);
    m_bgView->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_bgView->hide();
    connect(m_bgView, &QPushButton::clicked, this, &PhoneWindowBase::hideArea);

    m_areaBgBtn = new QPushButton(continerView);
    m_areaBgBtn->setCursor(Qt::PointingHandCursor);
    connect(m_areaBgBtn, &QPushButton::clicked, this, &PhoneWindowBase::showArea);
    m_areaBtn = button(m_areaBgBtn, 16);
    m_areaBtn->setLayoutDirection(Qt::RightToLeft);  // the drop-down image right of the code
    m_areaBtn->setGeometry(12, 0, 90 - 24, 36);
    connect(m_areaBtn, &QPushButton::clicked, this, &PhoneWindowBase::showArea);

    m_field = typeField(continerView, kCvx + 90 + 6, continerView->width() - 30 - (kCvx + 90 + 6), 0, true);
    m_field->editBlock = [this](bool, const QString&) {
        track(m_profile.evPhoneEdit);
        checkPhone();
    };
    m_field->enterBlock = [this] { checkPhone(); };
    m_errorLab = label(continerView, 14);
    m_fieldCode = typeField(continerView, kCvx, m_cvw, 1, true);
    m_fieldCode->editBlock = [this](bool, const QString&) {
        track(m_profile.evCodeEdit);
        checkCode();
    };
    m_fieldCode->enterBlock = [this] { checkCode(); };
    m_fieldCode->sendCodeBlock = [this] { reqSendCode(false); };
    m_fieldCode->showVoiceAction = [this] { showVoiceAuthLab(); };
    // Stays off until checkPhone finds both a number and a calling code.
    m_fieldCode->setSendBtnEnable(false);
    m_errorCodeLab = label(continerView, 14);
    // Without a password field m_fieldPwd and m_errorPwdLab stay null, so code that uses them has
    // to test for that first.
    if (m_profile.hasPassword) {
        m_fieldPwd = typeField(continerView, kCvx, m_cvw, 2);
        m_fieldPwd->editBlock = [this](bool, const QString&) {
            track(m_profile.evPwdEdit);
            checkPwd();
        };
        m_fieldPwd->enterBlock = [this] { checkPwd(); };
        m_errorPwdLab = label(continerView, 14);
    }
    // A tapped field takes the highlight over from the other fields and from the area button, so
    // just one of them appears selected.
    for (LTTypeField* f : {m_field, m_fieldCode, m_fieldPwd})
        if (f) f->tapTxfBlock = [this](LTTypeField* tapped) {
            if (!isActiveWindow()) activateWindow();
            chooseField(tapped, {m_field, m_fieldCode, m_fieldPwd});
            m_curTxf = tapped;
            m_areaBgBtn->setProperty("chosen", false);
            configAreaBorder();
        };

    m_voiceAuthLab = new QLabel(continerView);
    m_voiceAuthLab->setFont(QFont(m_voiceAuthLab->font().family()));
    m_voiceAuthLab->setTextFormat(Qt::RichText);
    m_voiceAuthLab->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_voiceAuthLab->setAttribute(Qt::WA_TranslucentBackground);
    m_voiceAuthLab->hide();
    connect(m_voiceAuthLab, &QLabel::linkActivated, this, &PhoneWindowBase::voiceLinkClicked);

    m_cancelBtn = button(continerView, 16);
    connect(m_cancelBtn, &QPushButton::clicked, this, &PhoneWindowBase::cancelAction);
    m_sureBtn = button(continerView, 16);
    connect(m_sureBtn, &QPushButton::clicked, this, &PhoneWindowBase::sureAction);
    // When the request ends, the state is worked out again from the flags, as the fields may have
    // changed while it ran.
    m_sureGuard.setBusyChanged([this](bool busy) { if (!busy) sureFromFlags(); else m_sureBtn->setEnabled(false); });

    m_codeView = new AreaCodeView(QRectF(kCvx, 0, 210, m_profile.areaListH), continerView);
    m_codeView->areaFrom = m_profile.areaFrom;
    m_codeView->hide();
    m_codeView->clickAreaAction = [this](const std::shared_ptr<AreaMo>& mo) {
        setCurTelMo(mo);
        hideArea();
    };
}

// Kept out of the constructor because it reaches virtual methods: during base construction those
// calls would not get to the derived class, whose labels do not exist yet either.
void PhoneWindowBase::finishBuild()
{
    changeThemeColor();
    reqAreaList();
}

void PhoneWindowBase::reqAreaList()
{
    const auto ticket = m_areaReply.next(this);
    LTPublicData::sharedData().reqLoginAreaList(ticket.wrap([this](const LTResponse& r) {
        const auto& list = LTPublicData::sharedData().areaList;
        // The first entry is only a default. The list is requested again on a language change, and
        // a calling code already chosen must survive that.
        if (r.success() && !m_curTelMo && !list.isEmpty()) setCurTelMo(list.first());
    }));
}

void PhoneWindowBase::showAction()
{
    track(m_profile.evShow);
    AccountEditWindow::showAction();
    // A countdown started by an earlier window of this kind goes on where it stands.
    const qint64 end = storedEndTime();
    if (end > qint64(NSDate_LT::nowTimeStamp())) m_fieldCode->sendCodeSuccess(true, end);
}

void PhoneWindowBase::hideAction()
{
    track(m_profile.evHide);
    // Only the field's timer stops; the stored end time remains, so showAction can pick the
    // countdown up again.
    m_fieldCode->endTimer();
    AccountEditWindow::hideAction();
    m_canShowVoiceAuth = false;
}

void PhoneWindowBase::setCurTelMo(const std::shared_ptr<AreaMo>& mo)
{
    m_curTelMo = mo;
    if (!mo) return;
    m_telCode = mo->telCode;
    m_areaBtn->setText(QStringLiteral("+%1").arg(m_telCode));
    m_codeView->curMo = mo;
    // The send and confirm buttons depend on the calling code as well, so a new code needs a new
    // check.
    checkPhone();
}

void PhoneWindowBase::showArea()
{
    track(m_profile.evArea);
    m_bgView->setGeometry(continerView->rect());
    m_bgView->show();
    // The order matters: the click catcher goes above the other controls and the list above the
    // catcher. The other way round, clicks on the list would only close it.
    m_bgView->raise();
    m_codeView->raise();
    m_codeView->showView();
    m_areaBgBtn->setProperty("chosen", true);
    if (m_curTxf) chooseField(nullptr, {m_field, m_fieldCode, m_fieldPwd});
    m_curTxf = nullptr;
    configAreaBorder();
}

void PhoneWindowBase::configAreaBorder()
{
    const auto& t = DayNightThemeManager::sharedData();
    // The selection is kept as a property on the button, so a theme change can rebuild the border
    // without knowing who set it.
    const bool chosen = m_areaBgBtn->property("chosen").toBool();
    m_areaBgBtn->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 3px; }")
                                   .arg(css(t.Field_BG()), css(chosen ? t.Txf_Board() : t.Line_BG())));
}

void PhoneWindowBase::hideArea()
{
    m_codeView->hideView();
    m_bgView->hide();
}

// Any text counts as a number here; its format is not tested. The check also removes an old error
// message, and sureFromFlags runs last to set the button from the updated flag.
void PhoneWindowBase::checkPhone()
{
    m_phoneNormal = !m_field->stringValue().isEmpty();
    showError(QString(), false);
    m_fieldCode->setSendBtnEnable(m_phoneNormal && !m_telCode.isEmpty());
    sureFromFlags();
}

void PhoneWindowBase::checkCode()
{
    // Four characters are enough to allow confirming; whether the code is right is known only from
    // the reply.
    m_codeNormal = m_fieldCode->stringValue().size() >= 4;
    showCodeError(QString(), false);
    sureFromFlags();
}

void PhoneWindowBase::checkPwd()
{
    if (!m_fieldPwd) return;
    m_pwdNormal = !m_fieldPwd->stringValue().isEmpty();
    showPwdError(QString(), false);
    sureFromFlags();
}

// The password flag counts only if that field exists, otherwise a window without one could never
// be confirmed.
void PhoneWindowBase::sureFromFlags()
{
    const bool ok = m_phoneNormal && m_codeNormal && (!m_fieldPwd || m_pwdNormal) && !m_telCode.isEmpty();
    styleSure(m_sureBtn, ok && !m_sureGuard.busy());
}

void PhoneWindowBase::showError(const QString& message, bool show)
{
    m_field->showError(show);
    m_errorLab->setText(message);
    // A message turns confirming off without touching the flags, so the next check of any field
    // can turn it on again.
    if (!message.isEmpty()) styleSure(m_sureBtn, false);
    configErrorFrame();
}

void PhoneWindowBase::showCodeError(const QString& message, bool show)
{
    m_fieldCode->showError(show);
    m_errorCodeLab->setText(message);
    if (!message.isEmpty()) styleSure(m_sureBtn, false);
    configErrorFrame();
}

void PhoneWindowBase::showPwdError(const QString& message, bool show)
{
    if (!m_fieldPwd) return;
    m_fieldPwd->showError(show);
    m_errorPwdLab->setText(message);
    if (!message.isEmpty()) styleSure(m_sureBtn, false);
    configErrorFrame();
}

// Puts the message beside the field it concerns, or in a tip if it fits none of them. Password
// codes fall through to the tip in windows without that field. routeExtraError sees the code
// first, whichever way it goes.
void PhoneWindowBase::configResError(const LTResponse& r)
{
    const qint64 code = r.code().toLongLong();
    routeExtraError(code);
    if (UserErrorCode::errorCode_Phone(code)) showError(r.message(), true);
    else if (UserErrorCode::errorCode_Code(code)) showCodeError(r.message(), true);
    else if (m_fieldPwd && UserErrorCode::errorCode_Pwd(code)) showPwdError(r.message(), true);
    else showTip(continerView, r.message());
}

void PhoneWindowBase::reqSendCode(bool voice)
{
    const QString phone = m_field->stringValue();
    // The send button is pressable only with a number and a calling code; a voice link clicked
    // without them sends nothing either.
    if (phone.isEmpty() || m_telCode.isEmpty()) {
        checkPhone();
        return;
    }
    auto token = m_codeGuard.begin();
    if (!token) return;
    track(m_profile.evCodeReq);
    NSView_SaveImg::showLoadingView(continerView);
    const auto ticket = m_codeReply.next(this);
    RequestCenter::reqSendSmsCode(m_telCode, phone, m_profile.codeType, voice, ticket.wrap([this, token, voice](const LTResponse& r) mutable {
        token.finish();
        NSView_SaveImg::hideLoadingView(continerView);
        if (r.success()) {
            // The reply decides whether the voice line may be offered; showVoiceAuthLab reads this
            // flag later.
            m_canShowVoiceAuth = NSDictionary_SafeObject::boolFoKey(r.resDict(), QStringLiteral("supportVoice"));
            if (voice) {
                showTip(LTPublicData::sharedData().frontWinView(), NSDictionary_SafeObject::stringFoKey(r.resDict(), QStringLiteral("msg")));
            } else {
                // The end is a whole second, 60 after the current one: a code sent at 100.7 runs
                // until 160. The same value goes to the field and to the stored time, so a window
                // opened later counts to the same moment.
                const qint64 end = qint64(std::floor(NSDate_LT::nowTimeStamp())) + 60;
                m_fieldCode->sendCodeSuccess(true, end);
                storedEndTime() = end;
            }
            return;
        }
        if (LTResponse::isSilentCode(r.code())) {
            // The field has to learn of the failure even when the user is told nothing. Voice
            // requests never report to it, as they do not start its countdown.
            if (!voice) m_fieldCode->sendCodeSuccess(false, 0);
            return;
        }
        if (voice) {
            showTip(continerView, r.message());
        } else {
            m_fieldCode->sendCodeSuccess(false, 0);
            configResError(r);
        }
    }));
}

void PhoneWindowBase::sureAction()
{
    if (m_telCode.isEmpty()) return;
    auto token = m_sureGuard.begin();
    if (!token) return;
    track(m_profile.evSure);
    NSView_SaveImg::showLoadingView(continerView);
    // Calling code and number are copied before sending, so the values stored on success are those
    // submitted, not later edits.
    const QString telCode = m_telCode;
    const QString phone = m_field->stringValue();
    QPointer<PhoneWindowBase> self(this);
    sendSubmit([self, token, telCode, phone](const LTResponse& r) mutable {
        if (self) NSView_SaveImg::hideLoadingView(self->continerView);
        if (r.success()) {
            // Runs even if the window is gone by now, because the server has already changed the
            // number. Settings and model are updated before the notification, so observers read
            // the new values.
            NSUserDefaults_LT::lt_setObj(telCode, QStringLiteral("telCode"));
            NSUserDefaults_LT::lt_setObj(phone, QStringLiteral("mobileNum"));
            if (const auto& vip = LTPublicData::sharedData().vipInfoMo) {
                vip->mobileNum = phone;
                vip->telCode = telCode;
            }
            NotificationCenter::defaultCenter().post(NFCK_ChangeSuccess_Phone);
            token.finish();
            if (self) {
                // The derived class reacts while the window is still up; hiding comes last.
                self->submitSucceeded();
                self->hideAction();
            }
            return;
        }
        token.finish();
        if (!self || LTResponse::isSilentCode(r.code())) return;
        self->configResError(r);
        // Not reached for silent codes, so a derived class hears only of failures that were also
        // shown to the user.
        self->submitFailed(r);
    });
}

void PhoneWindowBase::cancelAction()
{
    track(m_profile.evCancel);
    m_fieldCode->endTimer();
    hideAction();
}

void PhoneWindowBase::voiceLinkClicked(const QString& link)
{
    if (link == kVoiceLink) {
        reqSendCode(true);
        track(m_profile.evVoiceLink);
    } else if (link == kCustomerLink) {
        WindowCenter::showCustomerWindow();
        track(m_profile.evCustomerLink);
    }
}

void PhoneWindowBase::showVoiceAuthLab()
{
    // isVisibleTo gives the label's own state even while the window is hidden. The event is
    // therefore reported on the change from hidden to shown, not on each call.
    const bool wasShown = m_voiceAuthLab->isVisibleTo(continerView);
    m_voiceAuthLab->setVisible(m_canShowVoiceAuth);
    if (m_canShowVoiceAuth && !wasShown) track(m_profile.evVoiceShown);
}

void PhoneWindowBase::configText()
{
    // The top texts come first because configErrorFrame measures them to find where the input row
    // starts.
    configTopTexts();
    m_cancelBtn->setText(lsk("LSK_5_13"));
    m_field->configABSPlaceholder(lsk("LSK_1_66"));
    m_fieldCode->configABSPlaceholder(lsk("LSK_1_67"));
    if (m_fieldPwd) m_fieldPwd->configABSPlaceholder(lsk("LSK_1_60"));
    configErrorFrame();
    const auto& t = DayNightThemeManager::sharedData();
    m_voiceAuthLab->setText(linkedText(lsk("LSK_1_88"), {kVoiceLink, kCustomerLink}, t.Dark_Title(), t.Blue_Title()));
    showVoiceAuthLab();
}

void PhoneWindowBase::configErrorFrame()
{
    const int x = int(kCvx), w = int(m_cvw);
    const int top = layoutTop(x, w);
    m_areaBgBtn->setGeometry(x, top, 90, 36);
    m_codeView->move(x, top + 36 + 2);
    m_field->move(x + 90 + 6, top);
    // Each row starts below the error line of the row above, so a message that wraps pushes down
    // everything after it.
    m_fieldCode->move(x, placeErrorLine(m_errorLab, m_field) + 6);
    LTTypeField* last = m_fieldCode;
    int lineBottom = placeErrorLine(m_errorCodeLab, m_fieldCode);
    if (m_fieldPwd) {
        m_fieldPwd->move(x, lineBottom + 6);
        last = m_fieldPwd;
        lineBottom = placeErrorLine(m_errorPwdLab, m_fieldPwd);
    }
    // The voice line keeps its place while hidden; a wrapped error line pushes it down.
    const int voiceY = std::max(last->geometry().bottom() + 1 + 24, lineBottom + 3);
    m_voiceAuthLab->setGeometry(x, voiceY, w, 17);
    placeButtons(m_cancelBtn, m_sureBtn, voiceY + 17 + 12);
    m_bgView->setGeometry(continerView->rect());
}

void PhoneWindowBase::changeLanguage()
{
    configText();
    m_fieldCode->changeLanguage();
    reqAreaList();
    NSView_SaveImg::hideMouseTip();
    // The checks set flags and buttons afresh and also clear messages that were written in the
    // previous language.
    checkPhone();
    checkCode();
    checkPwd();
}

void PhoneWindowBase::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    changeFrameColors();
    const auto& t = DayNightThemeManager::sharedData();
    m_codeView->changeThemeColor();
    configAreaBorder();
    m_areaBtn->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; color: %1; text-align: left; }").arg(css(t.Dark_Title())));
    m_areaBtn->setIcon(QIcon(QPixmap::fromImage(Resources::image(t.isDay() ? QStringLiteral("P_ShowMenu") : QStringLiteral("B_P_ShowMenu"), 2.0))));
    for (LTTypeField* f : {m_field, m_fieldCode, m_fieldPwd}) {
        if (!f) continue;
        f->changeThemeColor();
        f->changeBg(t.Field_BG());
    }
    // The highlight is applied again after the fields have been recoloured.
    if (m_curTxf) chooseField(m_curTxf, {m_field, m_fieldCode, m_fieldPwd});
    applyTopColors();
    for (QLabel* l : {m_errorLab, m_errorCodeLab, m_errorPwdLab})
        if (l) setLabelColor(l, t.Red_Title2());
    styleCancel(m_cancelBtn);
    sureFromFlags();
    // Comes last because the voice text carries theme colours inside its markup and must be built
    // again, not just restyled.
    configText();
}
