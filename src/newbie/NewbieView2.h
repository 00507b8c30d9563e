#pragma once
#include "newbie/NewbieFoldPanel.h"

#include <QList>

class CouponListView2;

// The older deposit-gift panel: a foldable head over the coupon summary's deposit gifts as cards.
// It sends nothing itself; it shows what the hub's summary holds.
class NewbieView2 final : public NewbieFoldPanel {
    Q_OBJECT
public:
    explicit NewbieView2(const QRectF& frame, QWidget* parent = nullptr);

    void reloadCouponList();
    const QList<CouponListView2*>& itemViewList() const { return m_items; }
    void changeLanguage() override;
    void changeThemeColor() override;

private:
    QList<CouponListView2*> m_items;
};
