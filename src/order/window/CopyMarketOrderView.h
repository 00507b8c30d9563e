#pragma once
#include "order/window/CopyMarketOrderPanel.h"

#include <QList>

class MarketTypeLotView;
class RebateMo;

// The order window's market panel in the old trade mode: product, direction, lot type with its
// rebate, lot count 1 to 200, stops, payment and the publish box; the window's market bar places
// the order down the market order road.
class CopyMarketOrderView final : public CopyMarketOrderPanel {
    Q_OBJECT
public:
    explicit CopyMarketOrderView(const QRectF& frame, QWidget* parent = nullptr);

    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void setIsSell(bool isSell) override;
    void setType(const QString& type) override;
    void checkPubView() override;
    void reloadWindowView() override;
    void hideChooseAction() override;
    void setIsQuan(bool isQuan) override;

    int lot() const { return m_lot; }
    void setLot(int lot);
    void setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    const Decimal& total() const { return m_total; }
    const QList<std::shared_ptr<RebateMo>>& rebates() const { return m_rebates; }
    MarketOrderRoad::Order currentOrder() const override;

    MarketTypeLotView* kindView = nullptr;
    MarketTypeLotView* lotView = nullptr;

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void selectSpecs(const std::shared_ptr<ProductSpecsMO>& specs) override;
    void configLotArr();
    void reloadConfirmView();
    void reqProductRebateWithCode();
    void configRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates);

    int m_lot = 1;
    Decimal m_total;
    QList<std::shared_ptr<RebateMo>> m_rebates;
    WQLabel* m_buyTypeTipLab = nullptr;
    ReplyGuard m_rebateGuard;
};
