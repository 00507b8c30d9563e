#pragma once
#include "foundation/Decimal.h"
#include "model/QuoteObserver.h"
#include "order/panel/LimitOrderRoad.h"
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <memory>

class BuyBtn;
class CopyPubView;
class LTPushButton;
class LimitPriceView;
class LotLevelView;
class MarketCodeView;
class MarketStopView1;
class OrderPaymentBox;
class ProductInfoMO;
class ProductSpecsMO;
class QuotationMO;
class WQLabel;

// The limit-order form of the order panel in the new trade mode: product, side, entrust price and
// offset with the price band, lot, leverage, margin at the entrust price, stops, the publish box
// and the confirm button, which places the pending order.
class LimitOrderNewView final : public LTBaseView {
    Q_OBJECT
public:
    explicit LimitOrderNewView(const QRectF& frame, QWidget* parent = nullptr);
    ~LimitOrderNewView() override;

    const std::shared_ptr<ProductInfoMO>& pmo() const { return m_pmo; }
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    const QString& selCode() const { return m_selCode; }
    const std::shared_ptr<ProductSpecsMO>& curSpecs() const { return m_curSpecs; }
    bool selBuy() const { return m_selBuy; }
    double lot() const { return m_lot; }
    void setLot(double lot);
    const Decimal& total() const { return m_total; }
    bool isReq() const { return m_road.busy(); }
    QString priceStr() const;
    QString pipsStr() const;
    void setPriceStr(const QString& text);
    void setPipsStr(const QString& text);

    void buyAction(bool buy);
    void sureAction();
    void logout();
    LimitOrderRoad::Order currentOrder() const;
    bool canConfirm() const;
    void configSureEnabled();
    QString marginText() const { return m_margin; }

    MarketCodeView* codeView = nullptr;
    BuyBtn* pv_sell = nullptr;
    BuyBtn* pv_buy = nullptr;
    LimitPriceView* priceView = nullptr;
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
    void nfc_changeProductMO(const std::shared_ptr<QuotationMO>& quote);
    void configCode(bool canDeal);
    void reqProductInfoMO();
    void chooseCode();
    void configSelectBuy();
    void updateMenuDatas_Num();
    void findLotIdx(const QVariantList& list);
    void reloadVolumeProfit();
    void configTotal();
    void configPLBottomRect();
    void quoteArrived(const std::shared_ptr<QuotationMO>& quote);
    QColor directionColor() const;

    std::shared_ptr<ProductInfoMO> m_pmo;
    QString m_selCode;
    std::shared_ptr<ProductSpecsMO> m_curSpecs;
    bool m_selBuy = false;
    bool m_sideSet = false;
    double m_lot = 0.01;
    bool m_canDeal = true;
    Decimal m_total;
    QString m_margin;

    WQLabel* m_rateLab = nullptr;
    WQLabel* m_volumeLab = nullptr;
    WQLabel* m_profitLab = nullptr;
    WQLabel* m_freeMarginLab = nullptr;
    LTPushButton* m_totalLab = nullptr;

    LimitOrderRoad m_road{true};
    ReplyGuard m_productGuard;
    QuoteObserver m_quotes;
};
