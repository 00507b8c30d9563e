/*
 * Checks with the server whether the voucher terms are still to be accepted, shows them in a
 * reused alert and remembers acceptance per user in the defaults. reqNewbieAgreement fetches the
 * terms and the code; accepting in the alert sets the flag and opens the order window for
 * newbieMo. The owner has to set newbieMo before the user accepts, since without a voucher no
 * window opens.
 */
#include "newbie/NewbieAgreement.h"

#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/CouponListMo.h"
#include "model/LTUser.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "newbie/NewbieWindow.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "wallet/CouponAlert.h"

NewbieAgreement::NewbieAgreement(QWidget* loadingHost) : QObject(loadingHost), m_host(loadingHost)
{
    NotificationCenter::defaultCenter().addObserver(this, NFCK_Logout, [this](const Notification&) { logout(); });
    // A login only drops pending replies; the stored voucher, terms and code are cleared by
    // logout.
    NotificationCenter::defaultCenter().addObserver(this, NFCK_Login, [this](const Notification&) { m_guard.invalidate(); });
}

NewbieAgreement::~NewbieAgreement()
{
    NotificationCenter::defaultCenter().removeObserver(this);
    if (m_alert && !m_alert->isVisible()) delete m_alert.data();
}

QString NewbieAgreement::key() { return QStringLiteral("receiveNewbie_%1").arg(LTUser::userId()); }

bool NewbieAgreement::receiveNewbie()
{
    return NSString_LTABStr::lt_notemptyString(NSUserDefaults_LT::lt_objFoKey(key()));
}

void NewbieAgreement::hasReceiveNewbie() { NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), key()); }

void NewbieAgreement::reqNewbieAgreement(bool show)
{
    if (m_host) NSView_SaveImg::showLoadingView(m_host);
    const quint64 session = LTUser::sessionGeneration();
    RequestCenter::reqVoucherPopUp(m_guard.next(this).wrap([this, show, session](const LTResponse& r) {
        // Comes before the checks so that a failed reply removes the overlay too.
        if (m_host) NSView_SaveImg::hideLoadingView(m_host);
        // A reply from before the last login or logout answers for another user.
        if (session != LTUser::sessionGeneration() || !r.success()) return;
        const QVariantMap d = r.resDict();
        m_content = d.value(QStringLiteral("content")).toString();
        // The terms text is already stored here, so showTerms still has it, but the code is not
        // taken over and no alert opens.
        if (d.value(QStringLiteral("receive")).toBool()) return hasReceiveNewbie();
        m_code = d.value(QStringLiteral("code")).toString();
        couponAlertView()->setCode(m_code);
        if (show) agreementAction();
    }));
}

CouponAlert* NewbieAgreement::couponAlertView()
{
    if (!m_alert) {
        m_alert = new CouponAlert(QRectF(0, 0, 360, 273));
        // newbieMo is read when the user accepts, not when the alert is made, so the reused alert
        // follows a later choice of voucher.
        m_alert->setAcceptAction([this] {
            hasReceiveNewbie();
            showNewbieWin(newbieMo);
        });
    }
    return m_alert;
}

void NewbieAgreement::agreementAction() { couponAlertView()->showAlert(false, m_content); }

void NewbieAgreement::showTerms() { couponAlertView()->showAlert(true, m_content); }

void NewbieAgreement::showNewbieWin(const std::shared_ptr<CouponListMo>& voucher)
{
    if (voucher) NewbieWindow::showWithVoucher(voucher);
}

void NewbieAgreement::logout()
{
    m_guard.invalidate();
    newbieMo.reset();
    m_content.clear();
    m_code.clear();
    if (m_alert) {
        m_alert->setCode(QString());
        if (m_alert->isVisible()) m_alert->hideAction();
    }
    // The invalidated reply can no longer take the overlay down, so it is done here.
    if (m_host) NSView_SaveImg::hideLoadingView(m_host);
}
