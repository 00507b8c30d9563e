#pragma once
#include "ui/LTBaseView.h"

#include <memory>

class ProductInfoMO;
class WQLabel;

// How the product's traders split between selling and buying: a thin bar with the share of each
// side under its end; only the chosen side's segment is coloured.
class BuyTypeRateView final : public LTBaseView {
    Q_OBJECT
public:
    explicit BuyTypeRateView(const QRectF& frame, QWidget* parent = nullptr);

    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    bool isSell() const { return m_isSell; }
    void setIsSell(bool isSell);

    QWidget* rateView = nullptr;
    QWidget* sellRateView = nullptr;
    QWidget* buyRateView = nullptr;
    WQLabel* sellRateLab = nullptr;
    WQLabel* buyRateLab = nullptr;

    void changeThemeColor() override;

private:
    void reload();
    void configLabColors();

    std::shared_ptr<ProductInfoMO> m_pmo;
    bool m_isSell = true;
};
