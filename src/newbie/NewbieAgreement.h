#pragma once
#include "platform/ReplyGuard.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class CouponAlert;
class CouponListMo;
class QWidget;

// The acceptance step of the new-user voucher terms, shared by the gift sheet and the coupon panel:
// asks the server whether the terms still need accepting, shows them, and after acceptance opens the
// guided first order with the chosen voucher. A logout forgets the voucher, the terms and the code,
// and a reply asked for before the last login or logout is dropped.
class NewbieAgreement final : public QObject {
    Q_OBJECT
public:
    // `loadingHost` carries the loading overlay while the check runs.
    explicit NewbieAgreement(QWidget* loadingHost);
    ~NewbieAgreement() override;

    // The per-user key of the acceptance, "receiveNewbie_<user id>".
    static QString key();
    static bool receiveNewbie();
    static void hasReceiveNewbie();

    std::shared_ptr<CouponListMo> newbieMo;
    const QString& content() const { return m_content; }
    const QString& code() const { return m_code; }

    void reqNewbieAgreement(bool show);
    void agreementAction();
    // The information view of the terms.
    void showTerms();
    void showNewbieWin(const std::shared_ptr<CouponListMo>& voucher);
    CouponAlert* couponAlertView();
    void logout();

private:
    QPointer<QWidget> m_host;
    QString m_content, m_code;
    QPointer<CouponAlert> m_alert;
    ReplyGuard m_guard;
};
