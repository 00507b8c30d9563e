#pragma once
#include "foundation/Decimal.h"
#include "order/panel/MarketOrderRoad.h"
#include "order/panel/OrderFormView.h"

#include <memory>

class MarketStopView1;
class MarketTypeLotView;
class RebateMo;

// The market-order form of the order panel in the old trade mode (lot type and lot count):
// product, direction with live prices, lot type with its rebate, lot count 1 to 200, stops,
// payment, the publish box, the amount with its fee, and the confirm button.
class MarketOrderView final : public OrderFormView {
    Q_OBJECT
public:
    explicit MarketOrderView(const QRectF& frame, QWidget* parent = nullptr);

    // Amount and fees of `lot` lots of a lot type, exact: the full fee, the fee charged (0 for
    // voucher orders) and the amount.
    struct Figures {
        Decimal allfee, fee, total;
    };
    static Figures figures(const ProductSpecsMO* specs, double lot, bool isQuan);

    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    void resetCurSpcsWithFreeMargin();
    void setLot(double lot);
    bool isQuan() const { return m_isQuan; }
    bool isReq() const { return m_road.busy(); }
    const Figures& current() const { return m_fig; }
    void configRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates);

    void buyAction(bool buy) override;
    void paymentAction1();
    void paymentAction2();
    void p2moreAction();
    void sureAction() override;
    MarketOrderRoad::Order currentOrder() const;
    bool canConfirm() const;

    QString totalText() const;
    QString feeText() const;
    QString fullFeeText() const;  // empty while hidden

    MarketTypeLotView* kindView = nullptr;
    MarketTypeLotView* lotView = nullptr;
    MarketStopView1* pv_lp = nullptr;
    QWidget* pv_total = nullptr;

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void createView();
    void nfc_changeProductMO(const std::shared_ptr<QuotationMO>& quote) override;
    void configCode(bool canDeal) override;
    void startLots() override { setLot(1); }
    void reqProductRebateWithCode();
    void chooseCode();
    void configSelectBuy();
    void updateMenuDatas_Type();
    void updateMenuDatas_Num();
    void configTotal();
    void configPLBottomRect();
    void checkPubView();
    void configSureEnabled();
    void quoteArrived(const std::shared_ptr<QuotationMO>& quote) override;

    QList<std::shared_ptr<RebateMo>> m_rebates;
    qint64 m_typeIdx = 0;
    bool m_isQuan = false;
    Figures m_fig;

    MarketOrderRoad m_road{MarketOrderRoad::Kind::PanelOld};
    ReplyGuard m_rebateGuard;
};
