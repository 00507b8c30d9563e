#pragma once
#include "model/QuoteObserver.h"
#include "order/panel/LimitOrderRoad.h"
#include "order/window/CopyOrderPanel.h"

class MarketTypeLotView;
class QWidget;

// The order window's pending-order panel in the old trade mode: product, direction, entrust price
// and offset, lot type and lot count 1 to 200, stops, payment row and the publish box; the
// window's pending-order bar places the order.
class CopyLimitOrderView final : public CopyOrderPanel {
    Q_OBJECT
public:
    explicit CopyLimitOrderView(const QRectF& frame, QWidget* parent = nullptr);

    void setConfirmView(MarketConfirmView* confirmView) override;
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void setIsSell(bool isSell) override;
    void setType(const QString& type) override;
    void checkPubView() override;
    void reloadWindowView() override;
    void hideChooseAction() override;
    LimitPriceView* limitPriceView() const override { return m_priceView; }
    void setGdPrice(const QString& price) override;
    void reloadLayoutConstraints() override;
    bool busy() const override { return m_road.busy(); }

    int lot() const { return m_lot; }
    void setLot(int lot);
    void setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    const Decimal& amount() const { return m_amount; }
    LimitOrderRoad::Order currentOrder() const;
    bool canConfirm() const;
    void confirmAction();

    MarketTypeLotView* kindView = nullptr;
    MarketTypeLotView* lotView = nullptr;

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void applyTypeOrFreeMargin(bool tellWindow);
    void selectSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    void configLotArr();
    void reloadConfirmView();
    void checkConfirmEnable();
    void applyPresetPrice();

    LimitPriceView* m_priceView = nullptr;
    QString m_presetPrice;
    int m_lot = 1;
    Decimal m_amount;
    QWidget* m_line = nullptr;
    LimitOrderRoad m_road{false, LimitOrderRoad::Window{}};
    QuoteObserver m_quotes;
};
