#pragma once
#include "foundation/Decimal.h"
#include "order/panel/LimitOrderRoad.h"
#include "order/panel/OrderFormView.h"

#include <memory>

class LimitPriceView;
class LotLevelView;
class MarketStopView1;
class WQLabel;

// The limit-order form of the order panel in the new trade mode: product, side, entrust price and
// offset with the price band, lot, leverage, margin at the entrust price, stops, the publish box
// and the confirm button, which places the pending order.
class LimitOrderNewView final : public OrderFormView {
    Q_OBJECT
public:
    explicit LimitOrderNewView(const QRectF& frame, QWidget* parent = nullptr);

    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void setLot(double lot);
    const Decimal& total() const { return m_total; }
    bool isReq() const { return m_road.busy(); }
    QString priceStr() const;
    QString pipsStr() const;
    void setPriceStr(const QString& text);
    void setPipsStr(const QString& text);

    void buyAction(bool buy) override;
    void sureAction() override;
    LimitOrderRoad::Order currentOrder() const;
    bool canConfirm() const;
    void configSureEnabled();
    QString marginText() const { return m_margin; }

    LimitPriceView* priceView = nullptr;
    LotLevelView* lotView = nullptr;
    LotLevelView* levelView = nullptr;
    MarketStopView1* stopView = nullptr;

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void createView();
    void nfc_changeProductMO(const std::shared_ptr<QuotationMO>& quote) override;
    void configCode(bool canDeal) override;
    void configSelectBuy();
    void updateMenuDatas_Num();
    void findLotIdx(const QVariantList& list);
    void reloadVolumeProfit();
    void configTotal();
    void configPLBottomRect();
    void quoteArrived(const std::shared_ptr<QuotationMO>& quote) override;

    bool m_sideSet = false;
    Decimal m_total;
    QString m_margin;

    WQLabel* m_rateLab = nullptr;
    WQLabel* m_volumeLab = nullptr;
    WQLabel* m_profitLab = nullptr;
    WQLabel* m_freeMarginLab = nullptr;

    LimitOrderRoad m_road{true};
};
