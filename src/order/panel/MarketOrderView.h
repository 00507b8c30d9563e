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
class MarketCodeView;
class MarketStopView1;
class MarketTypeLotView;
class OrderPaymentBox;
class ProductInfoMO;
class ProductSpecsMO;
class QuotationMO;
class RebateMo;

// The market-order form of the order panel in the old trade mode (lot type and lot count):
// product, direction with live prices, lot type with its rebate, lot count 1 to 200, stops,
// payment, the publish box, the amount with its fee, and the confirm button.
class MarketOrderView final : public LTBaseView {
    Q_OBJECT
public:
    explicit MarketOrderView(const QRectF& frame, QWidget* parent = nullptr);
    ~MarketOrderView() override;

    // Amount and fees of `lot` lots of a lot type, exact: the full fee, the fee charged (0 for
    // voucher orders) and the amount.
    struct Figures {
        Decimal allfee, fee, total;
    };
    static Figures figures(const ProductSpecsMO* specs, double lot, bool isQuan);

    const std::shared_ptr<ProductInfoMO>& pmo() const { return m_pmo; }
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    const QString& selCode() const { return m_selCode; }
    const std::shared_ptr<ProductSpecsMO>& curSpecs() const { return m_curSpecs; }
    void setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    void resetCurSpcsWithFreeMargin();
    double lot() const { return m_lot; }
    void setLot(double lot);
    bool selBuy() const { return m_selBuy; }
    bool isQuan() const { return m_isQuan; }
    const Figures& current() const { return m_fig; }
    void configRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates);

    void buyAction(bool buy);
    void paymentAction1();
    void paymentAction2();
    void p2moreAction();
    void sureAction();
    void logout();
    MarketOrderRoad::Order currentOrder() const;
    bool canConfirm() const;

    QString totalText() const;
    QString feeText() const;
    QString fullFeeText() const;  // empty while hidden

    MarketCodeView* codeView = nullptr;
    BuyBtn* pv_sell = nullptr;
    BuyBtn* pv_buy = nullptr;
    MarketTypeLotView* kindView = nullptr;
    MarketTypeLotView* lotView = nullptr;
    MarketStopView1* pv_lp = nullptr;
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
    void changeProduct_first();
    void nfc_changeProductMO(const std::shared_ptr<QuotationMO>& quote);
    void configCode(bool canDeal);
    void reqProductInfoMO();
    void reqProductListWithCode();
    void reqProductRebateWithCode();
    void chooseCode();
    void configBuySellPrice();
    void configSelectBuy();
    void updateMenuDatas_Type();
    void updateMenuDatas_Num();
    void configTotal();
    void configPLBottomRect();
    void checkPubView();
    void configSureEnabled();
    void quoteArrived(const std::shared_ptr<QuotationMO>& quote);
    QColor directionColor() const;

    std::shared_ptr<ProductInfoMO> m_pmo;
    QString m_selCode;
    std::shared_ptr<ProductSpecsMO> m_curSpecs;
    QList<std::shared_ptr<RebateMo>> m_rebates;
    qint64 m_typeIdx = 0;
    double m_lot = 1;
    bool m_selBuy = false;
    bool m_isQuan = false;
    bool m_canDeal = true;
    Figures m_fig;

    QWidget* m_buySellBg = nullptr;
    LTPushButton* m_totalLab = nullptr;
    LTPushButton* m_feeLab = nullptr;
    LTPushButton* m_feeLab0 = nullptr;

    MarketOrderRoad m_road{MarketOrderRoad::Kind::PanelOld};
    ReplyGuard m_productGuard;
    ReplyGuard m_rebateGuard;
    QuoteObserver m_quotes;
};
