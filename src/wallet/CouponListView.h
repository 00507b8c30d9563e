#pragma once
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class CouponListMo;

// A voucher card: amount and title, remark, and a use button that hands the voucher to its host.
class CouponListView final : public LTBaseView {
    Q_OBJECT
public:
    explicit CouponListView(const QRectF& frame, QWidget* parent = nullptr);

    void setMo(const std::shared_ptr<CouponListMo>& mo);
    const std::shared_ptr<CouponListMo>& mo() const { return m_mo; }
    void setCouponWinShowAction(std::function<void(const std::shared_ptr<CouponListMo>&)> action) { m_show = std::move(action); }
    // Fixed colours for the new-user windows, whatever the theme.
    void newbieWinConfig();
    void configTolTip();
    void useAction();
    QRectF buttonRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<CouponListMo> m_mo;
    std::function<void(const std::shared_ptr<CouponListMo>&)> m_show;
    bool m_fixedColors = false;
};
