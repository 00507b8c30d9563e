#pragma once
#include "foundation/Decimal.h"
#include "model/QuoteObserver.h"
#include "order/panel/MarketOrderRoad.h"
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <memory>

class BuyBtn;
class CopyPubView;
class LTPushButton;
class LotLevelView;
class MarketCodeView;
class MarketStopView1;
class OrderPaymentBox;
class ProductInfoMO;
class ProductSpecsMO;
class QuotationMO;
class WQLabel;

// The market-order form of the order panel in the new trade mode (lot and leverage): product,
// direction with live prices, lot, leverage, volume, pip value and margin, payment, stops, the
// publish box and the confirm button, which sends the order down the market order road.
class MarketOrderNewView final : public LTBaseView {
    Q_OBJECT
public:
    explicit MarketOrderNewView(const QRectF& frame, QWidget* parent = nullptr);
    ~MarketOrderNewView() override;

    const std::shared_ptr<ProductInfoMO>& pmo() const { return m_pmo; }
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    const QString& selCode() const { return m_selCode; }
    const std::shared_ptr<ProductSpecsMO>& curSpecs() const { return m_curSpecs; }
    void setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    bool selBuy() const { return m_selBuy; }
    double lot() const { return m_lot; }
    void setLot(double lot);
    void setNumIdx(qint64 idx);
    void setLevelIdx(qint64 idx);
    bool isQuan() const { return m_isQuan; }
    const Decimal& total() const { return m_total; }
    bool isReq() const { return m_road.busy(); }
    // A money amount cut down (never rounded up) to two decimals.
    static QString moneyFloor2(const Decimal& amount);

    void buyAction(bool buy);
    void paymentAction1();
    void paymentAction2();
    void p2moreAction();
    void sureAction();
    void logout();
    // The order as the press would send it.
    MarketOrderRoad::Order currentOrder() const;
    bool canConfirm() const;

    // Shown texts.
    QString rateText() const;
    QString profitText() const;
    QString marginText() const;
    QString totalText() const;

    MarketCodeView* codeView = nullptr;
    BuyBtn* pv_sell = nullptr;
    BuyBtn* pv_buy = nullptr;
    LotLevelView* lotView = nullptr;
    LotLevelView* levelView = nullptr;
    OrderPaymentBox* pv_payment = nullptr;
    MarketStopView1* stopView = nullptr;
    CopyPubView* pubView = nullptr;
    QWidget* pv_bottom = nullptr;
    LTPushButton* sureBtn = nullptr;

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createView();
    void changeProduct_first();
    void nfc_changeProductMO(const std::shared_ptr<QuotationMO>& quote);
    void configCode(bool canDeal);
    void reqProductInfoMO();
    void reqProductListWithCode();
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
    void quoteArrived(const std::shared_ptr<QuotationMO>& quote);
    QColor directionColor() const;

    std::shared_ptr<ProductInfoMO> m_pmo;
    QString m_selCode;
    std::shared_ptr<ProductSpecsMO> m_curSpecs;
    bool m_selBuy = false;
    double m_lot = 0.01;
    qint64 m_numIdx = 0;
    qint64 m_levelIdx = 0;
    bool m_isQuan = false;
    bool m_canDeal = true;
    Decimal m_total;
    bool m_hasLots = false;
    QString m_volume, m_profit, m_margin, m_rate;

    WQLabel* m_rateLab = nullptr;
    WQLabel* m_volumeLab = nullptr;
    WQLabel* m_profitLab = nullptr;
    WQLabel* m_freeMarginLab = nullptr;
    QWidget* m_buySellBg = nullptr;
    LTPushButton* m_totalLab = nullptr;

    MarketOrderRoad m_road{MarketOrderRoad::Kind::PanelNew};
    ReplyGuard m_productGuard;
    QuoteObserver m_quotes;
};
