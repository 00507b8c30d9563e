#pragma once
#include "foundation/Decimal.h"
#include "order/panel/LimitFormView.h"

#include <memory>

class LotLevelView;
class WQLabel;

// The limit-order form of the order panel in the new trade mode: product, side, entrust price and
// offset with the price band, lot, leverage, margin at the entrust price, stops, the publish box
// and the confirm button, which places the pending order.
class LimitOrderNewView final : public LimitFormView {
    Q_OBJECT
public:
    explicit LimitOrderNewView(const QRectF& frame, QWidget* parent = nullptr);

    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void setLot(double lot);
    const Decimal& total() const { return m_total; }

    void buyAction(bool buy) override;
    void sureAction() override;
    QString marginText() const { return m_margin; }

    LotLevelView* lotView = nullptr;
    LotLevelView* levelView = nullptr;

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void defaultPriceRefreshed() override { configTotal(); }

private:
    void createView();
    void nfc_changeProductMO(const std::shared_ptr<QuotationMO>& quote) override;
    void configCode(bool canDeal) override;
    void reloadCode();
    void configSelectBuy();
    void updateMenuDatas_Num();
    void findLotIdx(const QVariantList& list);
    void reloadVolumeProfit();
    void configTotal();
    void configPLBottomRect();
    void quoteArrived(const std::shared_ptr<QuotationMO>& quote) override;

    Decimal m_total;
    QString m_margin;

    WQLabel* m_rateLab = nullptr;
    WQLabel* m_volumeLab = nullptr;
    WQLabel* m_profitLab = nullptr;
    WQLabel* m_freeMarginLab = nullptr;
};
