#pragma once
#include "foundation/Decimal.h"
#include "order/panel/MarketOrderRoad.h"
#include "order/panel/OrderFormView.h"

#include <memory>

class LotLevelView;
class MarketStopView1;
class WQLabel;

// The market-order form of the order panel in the new trade mode (lot and leverage): product,
// direction with live prices, lot, leverage, volume, pip value and margin, payment, stops, the
// publish box and the confirm button, which sends the order down the market order road.
class MarketOrderNewView final : public OrderFormView {
    Q_OBJECT
public:
    explicit MarketOrderNewView(const QRectF& frame, QWidget* parent = nullptr);

    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    void setLot(double lot);
    void setNumIdx(qint64 idx);
    void setLevelIdx(qint64 idx);
    bool isQuan() const { return m_isQuan; }
    const Decimal& total() const { return m_total; }
    bool isReq() const { return m_road.busy(); }
    // A money amount cut down (never rounded up) to two decimals.
    static QString moneyFloor2(const Decimal& amount);

    void buyAction(bool buy) override;
    void paymentAction1();
    void paymentAction2();
    void p2moreAction();
    void sureAction() override;
    // The order as the press would send it.
    MarketOrderRoad::Order currentOrder() const;
    bool canConfirm() const;

    // Shown texts.
    QString rateText() const;
    QString profitText() const;
    QString marginText() const;
    QString totalText() const;

    LotLevelView* lotView = nullptr;
    LotLevelView* levelView = nullptr;
    MarketStopView1* stopView = nullptr;

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void createView();
    void nfc_changeProductMO(const std::shared_ptr<QuotationMO>& quote) override;
    void configCode(bool canDeal) override;
    void reloadPmo();
    void chooseCode();
    void reloadCode();
    void configBuySellPrice();
    void configSelectBuy();
    void updateMenuDatas_Num();
    void findLotIdx(const QVariantList& list);
    void updateMenuDatas_Type();
    void reloadVolumeProfit();
    void configTotal();
    void configPLBottomRect();
    void checkPubView();
    void configPayment();
    void configSureEnabled();
    void quoteArrived(const std::shared_ptr<QuotationMO>& quote) override;

    qint64 m_numIdx = 0;
    qint64 m_levelIdx = 0;
    bool m_isQuan = false;
    Decimal m_total;
    bool m_hasLots = false;
    QString m_volume, m_profit, m_margin, m_rate;

    WQLabel* m_rateLab = nullptr;
    WQLabel* m_volumeLab = nullptr;
    WQLabel* m_profitLab = nullptr;
    WQLabel* m_freeMarginLab = nullptr;

    MarketOrderRoad m_road{MarketOrderRoad::Kind::PanelNew};
};
