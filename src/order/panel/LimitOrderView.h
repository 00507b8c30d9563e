#pragma once
#include "order/panel/MarketOrderView.h"
#include "order/panel/LimitFormView.h"

#include <memory>

class MarketTypeLotView;

// The limit-order form of the order panel in the old trade mode: product, side, entrust price and
// offset with the price band, lot type, lot count 1 to 200, stops, payment, the publish box, the
// amount with its fee, and the confirm button, which places the pending order.
class LimitOrderView final : public LimitFormView {
    Q_OBJECT
public:
    explicit LimitOrderView(const QRectF& frame, QWidget* parent = nullptr);

    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    void resetCurSpcsWithFreeMargin();
    qint64 typeIdx() const { return m_typeIdx; }
    void setLot(double lot);
    void setNumIdx(qint64 idx);
    // Steps to the next (true) or the previous product of the panel's list, wrapping at both ends.
    void addSub_name(bool addSub);
    // Steps the lot type or the lot count one row back (true) or forward (false), wrapping at both
    // ends, through the notification every form of the panel applies.
    void addSub_type(bool addSub);
    void addSub_lot(bool addSub);
    const MarketOrderView::Figures& current() const { return m_fig; }

    void buyAction(bool buy) override;
    void sureAction() override;
    QString totalText() const;
    QString feeText() const;
    QString fullFeeText() const;

    MarketTypeLotView* kindView = nullptr;
    MarketTypeLotView* lotView = nullptr;
    QWidget* pv_total = nullptr;

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void createView();
    void nfc_changeProductMO(const std::shared_ptr<QuotationMO>& quote) override;
    void configCode(bool canDeal) override;
    void startLots() override { setLot(1); }
    void updateMenuDatas_Type();
    void updateMenuDatas_Num();
    void configTotal();
    void configPLBottomRect();
    void quoteArrived(const std::shared_ptr<QuotationMO>& quote) override;

    qint64 m_typeIdx = 0;
    MarketOrderView::Figures m_fig;
};
