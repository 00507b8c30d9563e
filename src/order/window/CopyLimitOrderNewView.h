#pragma once
#include "order/window/CopyLimitOrderPanel.h"

class LotLevelView;
class QWidget;

// The order window's pending-order panel in the new trade mode: product, direction with the share
// line, entrust price and offset, lot, volume and point value, leverage, margin at the entrust price,
// payment row, stops and the publish box; the window's pending-order bar places the order.
class CopyLimitOrderNewView final : public CopyLimitOrderPanel {
    Q_OBJECT
public:
    explicit CopyLimitOrderNewView(const QRectF& frame, QWidget* parent = nullptr);

    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void setIsSell(bool isSell) override;
    void checkPubView() override;
    void reloadWindowView() override;
    void hideChooseAction() override;
    void reloadLayoutConstraints() override;

    double lot() const { return m_lot; }
    void setLot(double lot);
    const Decimal& total() const { return m_total; }
    LimitOrderRoad::Order currentOrder() const;
    void confirmAction() override;
    QString rateText() const { return m_rate; }
    QString marginText() const;

    LotLevelView* lotView = nullptr;
    LotLevelView* levelView = nullptr;

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void reloadPmo();
    void setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    void configLotArr();
    void reloadVolumeProfit();
    void reloadConfirmView();

    double m_lot = 0.01;
    Decimal m_total;
    QString m_rate;
    WQLabel* m_rateLab = nullptr;
    WQLabel* m_volumeLab = nullptr;
    WQLabel* m_profitLab = nullptr;
    WQLabel* m_freeMarginLab = nullptr;
    QWidget* m_line = nullptr;
};
