/*
 * Sends the request for a mailed code and builds the reply handler of a confirm, turning replies
 * into box errors, tips or stored data. Edits and server refusals go through showBoxError, which
 * sets the error frame, the message and the confirm button in one step. Each reply handler
 * finishes the busy token it holds, on success and on failure, so that a new request can start.
 */
#include "account/EmailWindowBase.h"

#include "account/AccountWindowKit.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/UserVipExInfoMo.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/UserErrorCode.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseView.h"
#include "ui/LTTypeField.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QLabel>
#include <QPointer>

#include <cmath>

using namespace AccountWindowKit;

EmailWindowBase::EmailWindowBase(const QRectF& contentRect) : AccountEditWindow(contentRect) {}

// A busy m_sureGuard wins over the caller, so an edit made during a confirm cannot wake the
// button.
void EmailWindowBase::sureBtnEnable(bool enable) { styleSure(m_sureBtn, enable && !m_sureGuard.busy()); }

void EmailWindowBase::checkBox()
{
    if (m_field->stringValue().isEmpty()) {
        sureBtnEnable(false);
        return;
    }
    showBoxError(QString(), false);
}

void EmailWindowBase::showBoxError(const QString& message, bool show)
{
    m_field->showError(show);
    m_errorLab->setText(message);
    sureBtnEnable(message.isEmpty() && !m_field->stringValue().isEmpty());
    configErrorFrame();
}

void EmailWindowBase::configResError(const LTResponse& r)
{
    if (UserErrorCode::errorCode_Email(r.code().toLongLong())) showBoxError(r.message(), true);
    else showTip(continerView, r.message());
}

void EmailWindowBase::sendEmailCode(const QString& address, qint64 type, LTTypeField* box)
{
    auto token = m_codeGuard.begin();
    // Without a token a code request is still running, so a second click sends nothing.
    if (!token) return;
    NSView_SaveImg::showLoadingView(continerView);
    const auto ticket = m_codeReply.next(this);
    RequestCenter::reqVerifyEmailSendCode(address, type, ticket.wrap([this, token, box](const LTResponse& r) mutable {
        token.finish();
        NSView_SaveImg::hideLoadingView(continerView);
        if (r.success()) {
            const QString msg = NSDictionary_SafeObject::stringFoKey(r.resDict(), QStringLiteral("msg"));
            if (!msg.isEmpty()) showTip(LTPublicData::sharedData().frontWinView(), msg);
            // The box gets an end time in whole seconds: at 1000.7 it is 1000 + 60 = 1060.
            box->sendCodeSuccess(true, qint64(std::floor(NSDate_LT::nowTimeStamp())) + 60);
            return;
        }
        // The box is told before silent codes are filtered out, so it learns of every failed
        // reply.
        box->sendCodeSuccess(false, 0);
        if (!LTResponse::isSilentCode(r.code())) configResError(r);
    }));
}

std::function<void(const LTResponse&)> EmailWindowBase::confirmReply(BusyGuard::Token token, const QString& email, bool verified,
                                                                     std::function<void(const LTResponse&)> afterSuccess)
{
    // The handler can outlive the window, so calls on the window check this pointer, while storing
    // the address does not need it.
    QPointer<EmailWindowBase> self(this);
    return [self, token, email, verified, afterSuccess](const LTResponse& r) mutable {
        if (self) NSView_SaveImg::hideLoadingView(self->continerView);
        if (r.success()) {
            NSUserDefaults_LT::lt_setObj(email, QStringLiteral("email"));
            if (const auto& vip = LTPublicData::sharedData().vipInfoMo) {
                // An unverified address leaves emailActive as it was.
                if (verified) vip->emailActive = true;
                vip->email = email;
            }
            NotificationCenter::defaultCenter().post(NFCK_ChangeSuccess_Email);
            token.finish();
            if (self) self->hideAction();
            if (afterSuccess) afterSuccess(r);
            return;
        }
        token.finish();
        if (self && !LTResponse::isSilentCode(r.code())) self->configResError(r);
    };
}

QString EmailWindowBase::nonBlank(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral("") : text; }
