#pragma once
#include "model/QuoteObserver.h"
#include "order/panel/LimitOrderRoad.h"
#include "order/panel/MarketOrderView.h"
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <memory>

class BuyBtn;
class CopyPubView;
class LTPushButton;
class LimitPriceView;
class MarketCodeView;
class MarketStopView1;
class MarketTypeLotView;
class OrderPaymentBox;
class ProductInfoMO;
class ProductSpecsMO;
class QuotationMO;

// The limit-order form of the order panel in the old trade mode: product, side, entrust price and
// offset with the price band, lot type, lot count 1 to 200, stops, payment, the publish box, the
// amount with its fee, and the confirm button, which places the pending order.
class LimitOrderView final : public LTBaseView {
    Q_OBJECT
public:
    explicit LimitOrderView(const QRectF& frame, QWidget* parent = nullptr);
    ~LimitOrderView() override;

    const std::shared_ptr<ProductInfoMO>& pmo() const { return m_pmo; }
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    const QString& selCode() const { return m_selCode; }
    const std::shared_ptr<ProductSpecsMO>& curSpecs() const { return m_curSpecs; }
    void setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    void resetCurSpcsWithFreeMargin();
    qint64 typeIdx() const { return m_typeIdx; }
    double lot() const { return m_lot; }
    void setLot(double lot);
    void setNumIdx(qint64 idx);
    bool selBuy() const { return m_selBuy; }
    const MarketOrderView::Figures& current() const { return m_fig; }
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
    QString totalText() const;
    QString feeText() const;
    QString fullFeeText() const;

    MarketCodeView* codeView = nullptr;
    BuyBtn* pv_sell = nullptr;
    BuyBtn* pv_buy = nullptr;
    LimitPriceView* priceView = nullptr;
    MarketTypeLotView* kindView = nullptr;
    MarketTypeLotView* lotView = nullptr;
    MarketStopView1* stopView = nullptr;
    OrderPaymentBox* pv_payment = nullptr;
    CopyPubView* pubView = nullptr;
    QWidget* pv_bottom = nullptr;
    QWidget* pv_total = nullptr;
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
    void updateMenuDatas_Type();
    void updateMenuDatas_Num();
    void configTotal();
    void configPLBottomRect();
    void quoteArrived(const std::shared_ptr<QuotationMO>& quote);
    QColor directionColor() const;

    std::shared_ptr<ProductInfoMO> m_pmo;
    QString m_selCode;
    std::shared_ptr<ProductSpecsMO> m_curSpecs;
    qint64 m_typeIdx = 0;
    double m_lot = 1;
    bool m_selBuy = false;
    bool m_sideSet = false;
    bool m_canDeal = true;
    MarketOrderView::Figures m_fig;

    LTPushButton* m_totalLab = nullptr;
    LTPushButton* m_feeLab = nullptr;
    LTPushButton* m_feeLab0 = nullptr;

    LimitOrderRoad m_road{false};
    ReplyGuard m_productGuard;
    QuoteObserver m_quotes;
};
