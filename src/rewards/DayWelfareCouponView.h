#pragma once
#include "ui/LTBaseView.h"

#include <QColor>

#include <memory>

class LTPushButton;
class WQImageView;
class WQLabel;
class WelfareDayMo;

// One gift card of the daily gift pop-up, 210 x 84: the deposit a bonus needs and the bonus, or a
// voucher's amount and name, over the card picture of its kind.
class DayWelfareCouponView final : public LTBaseView {
    Q_OBJECT
public:
    explicit DayWelfareCouponView(const QRectF& frame, QWidget* parent = nullptr);

    void setMo(const std::shared_ptr<WelfareDayMo>& mo);
    const std::shared_ptr<WelfareDayMo>& mo() const { return m_mo; }
    bool isRecharge() const { return m_isRecharge; }

    WQImageView* bgImg() const { return m_bgImg; }
    LTPushButton* topLab() const { return m_topLab; }
    WQLabel* bottomLab() const { return m_bottomLab; }
    QColor titleCor() const { return m_titleCor; }

private:
    void reloadView();

    std::shared_ptr<WelfareDayMo> m_mo;
    bool m_isRecharge = false;
    double m_spc = 18;
    QColor m_titleCor;
    WQImageView* m_bgImg = nullptr;
    LTPushButton* m_topLab = nullptr;
    WQLabel* m_bottomLab = nullptr;
};
