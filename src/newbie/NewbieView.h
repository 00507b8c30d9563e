#pragma once
#include "newbie/NewbieFoldPanel.h"
#include "platform/ReplyGuard.h"

#include <QPointer>

#include <functional>
#include <memory>

class CouponListMo;
class NewbieAgreement;
class QLabel;
class TaskMaskView;
struct Notification;

// The older new-user coupon panel: the user's new-user vouchers as cards under a foldable head, a
// help title that opens the voucher terms, an empty state, the terms step and two coach marks.
class NewbieView final : public NewbieFoldPanel {
    Q_OBJECT
public:
    explicit NewbieView(const QRectF& frame, QWidget* parent = nullptr);
    ~NewbieView() override;

    void reqCouponList();
    void reloadCouponList();
    void reloadCouponView();
    void helpAction();
    void quan1Use(const std::shared_ptr<CouponListMo>& voucher);
    void voucherHandler(const std::shared_ptr<CouponListMo>& voucher);
    void screenResize();
    NewbieAgreement* agreement() const { return m_agreement; }
    QWidget* noneCouponView() const { return m_noneCouponView; }
    QWidget* couponView() const { return m_couponView; }
    TaskMaskView* maskView() const { return m_maskView; }
    TaskMaskView* maskViewNewUser() const { return m_maskView_NewUser; }

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void willFold() override;

private:
    void createView();
    void hasFirstCouponQuan();
    void hasNewQuan();
    void showMask(QPointer<TaskMaskView>& slot, quint64 type, const char* text);
    QWidget* maskSuperView() const;

    QLabel* m_couponTipLab = nullptr;
    QWidget* m_noneCouponView = nullptr;
    QLabel* m_tipLab = nullptr;
    QLabel* m_howUseLab = nullptr;
    QWidget* m_couponView = nullptr;
    NewbieAgreement* m_agreement = nullptr;
    QPointer<TaskMaskView> m_maskView, m_maskView_NewUser;
    ReplyGuard m_listGuard;
    bool m_sentNone = false;  // "8_1_2" once between logouts
};
