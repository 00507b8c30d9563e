#pragma once
#include "ui/LTBaseView.h"

#include <QList>

#include <functional>

class CouponListView2;
class TolTipButton;
class LTBaseIV;

// The older deposit-gift panel: a foldable head over the coupon summary's deposit gifts as cards.
// It sends nothing itself; it shows what the hub's summary holds.
class NewbieView2 final : public LTBaseView {
    Q_OBJECT
public:
    explicit NewbieView2(const QRectF& frame, QWidget* parent = nullptr);

    std::function<void()> reloadCouponAction;
    bool hasCoupon() const { return m_hasCoupon; }
    bool isExpend() const { return m_isExpend; }
    void setIsExpend(bool isExpend);
    void expendAction();
    void reloadCouponList();
    void reloadH();
    const QList<CouponListView2*>& itemViewList() const { return m_items; }
    void changeLanguage() override;
    void changeThemeColor() override;

private:
    QWidget* m_headView = nullptr;
    TolTipButton* m_titleLab = nullptr;
    LTBaseIV* m_expendBtn = nullptr;
    LTBaseView* m_bottomView = nullptr;
    QList<CouponListView2*> m_items;
    bool m_hasCoupon = false;
    bool m_isExpend = true;
};
