#pragma once
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <QList>

#include <functional>
#include <memory>

class CouponListMo3;
class LTBaseIV;
class TolTipButton;

// The new-user package panel of the right column: a foldable head over the user's package cards.
// It is 0 high while nobody is logged in or there is no package, and tells its host after every
// height change.
class NewbieView3 final : public LTBaseView {
    Q_OBJECT
public:
    explicit NewbieView3(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double kHeadH = 30, kItemH = 78;

    std::function<void()> reloadCouponAction;
    void setReloadCouponAction(std::function<void()> action) { reloadCouponAction = std::move(action); }

    bool isExpend() const { return m_isExpend; }
    void setIsExpend(bool isExpend);
    void expendAction();
    bool hasCoupon() const { return m_hasCoupon; }
    bool isLimit() const { return m_isLimit; }
    bool isReq() const { return m_isReq; }
    const QList<std::shared_ptr<CouponListMo3>>& couponList() const { return m_couponList; }
    QWidget* headView() const { return m_headView; }
    QWidget* bottomView() const { return m_bottomView; }

    void reqNewbieInfo();
    void reloadCouponList();
    void newbieViewConfig_nfc();
    void reloadH();
    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void createView();
    void configUpDownImg();

    QWidget* m_headView = nullptr;
    TolTipButton* m_titleLab = nullptr;
    LTBaseIV* m_expendBtn = nullptr;
    LTBaseView* m_bottomView = nullptr;
    QList<std::shared_ptr<CouponListMo3>> m_couponList;
    bool m_isExpend = true;
    bool m_hasCoupon = false;
    bool m_isReq = false;
    bool m_isLimit = false;
    ReplyGuard m_reqGuard;
    quint64 m_reqSession = 0;
};
