#pragma once
#include "model/QuoteObserver.h"
#include "order/panel/LimitOrderRoad.h"
#include "order/window/CopyOrderPanel.h"

class LotLevelView;
class QWidget;

// The order window's pending-order panel in the new trade mode: product, direction with the share
// line, entrust price and offset, lot, volume and point value, leverage, margin at the entrust price,
// payment row, stops and the publish box; the window's pending-order bar places the order.
class CopyLimitOrderNewView final : public CopyOrderPanel {
    Q_OBJECT
public:
    explicit CopyLimitOrderNewView(const QRectF& frame, QWidget* parent = nullptr);

    void setConfirmView(MarketConfirmView* confirmView) override;
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void setIsSell(bool isSell) override;
    void checkPubView() override;
    void reloadWindowView() override;
    void hideChooseAction() override;
    LimitPriceView* limitPriceView() const override { return m_priceView; }
    void setGdPrice(const QString& price) override;
    void reloadLayoutConstraints() override;
    bool busy() const override { return m_road.busy(); }

    double lot() const { return m_lot; }
    void setLot(double lot);
    const Decimal& total() const { return m_total; }
    LimitOrderRoad::Order currentOrder() const;
    // Whether the bar lets the user confirm: an entrust price, an allowed offset, no stop error.
    bool canConfirm() const;
    void confirmAction();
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
    void checkConfirmEnable();
    void applyPresetPrice();

    LimitPriceView* m_priceView = nullptr;
    QString m_presetPrice;
    double m_lot = 0.01;
    Decimal m_total;
    QString m_rate;
    WQLabel* m_rateLab = nullptr;
    WQLabel* m_volumeLab = nullptr;
    WQLabel* m_profitLab = nullptr;
    WQLabel* m_freeMarginLab = nullptr;
    QWidget* m_line = nullptr;
    LimitOrderRoad m_road{true, LimitOrderRoad::Window{}};
    QuoteObserver m_quotes;
};
