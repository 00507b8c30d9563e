#pragma once
#include "order/window/CopyLimitOrderPanel.h"

class MarketTypeLotView;
class QWidget;

// The order window's pending-order panel in the old trade mode: product, direction, entrust price
// and offset, lot type and lot count 1 to 200, stops, payment row and the publish box; the
// window's pending-order bar places the order.
class CopyLimitOrderView final : public CopyLimitOrderPanel {
    Q_OBJECT
public:
    explicit CopyLimitOrderView(const QRectF& frame, QWidget* parent = nullptr);

    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void setIsSell(bool isSell) override;
    void setType(const QString& type) override;
    void checkPubView() override;
    void reloadWindowView() override;
    void hideChooseAction() override;
    void reloadLayoutConstraints() override;

    int lot() const { return m_lot; }
    void setLot(int lot);
    void setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    const Decimal& amount() const { return m_amount; }
    LimitOrderRoad::Order currentOrder() const;
    void confirmAction() override;

    MarketTypeLotView* kindView = nullptr;
    MarketTypeLotView* lotView = nullptr;

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void selectSpecs(const std::shared_ptr<ProductSpecsMO>& specs) override;
    void configLotArr();
    void reloadConfirmView();

    int m_lot = 1;
    Decimal m_amount;
    QWidget* m_line = nullptr;
};
