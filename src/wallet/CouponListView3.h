#pragma once
#include "platform/Scheduler.h"
#include "ui/LTBaseView.h"

#include <memory>

class CouponListMo3;

// A new-user package card: title and amount, the offer's text, a countdown to its expiry and a
// button that follows the package's link. When the countdown reaches zero it asks for the packages again.
class CouponListView3 final : public LTBaseView {
    Q_OBJECT
public:
    explicit CouponListView3(const QRectF& frame, QWidget* parent = nullptr);

    void setIdx(qsizetype idx) { m_idx = idx; }
    void setMo(const std::shared_ptr<CouponListMo3>& mo);
    const std::shared_ptr<CouponListMo3>& mo() const { return m_mo; }
    QRectF buttonRect() const;
    void btnAction();
    QString countdownText() const;

    void changeThemeColor() override { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void tick();

    qsizetype m_idx = 0;
    std::shared_ptr<CouponListMo3> m_mo;
    RepeatingTimer m_timer;
};
