#pragma once
#include "order/window/CopyMarketOrderPanel.h"

class LotLevelView;
class QWidget;

// The order window's market panel in the new trade mode: product, direction with the share line,
// lot, volume and point value, leverage, margin, payment, stops and the publish box; the window's
// market bar places the order down the market order road.
class CopyMarketOrderNewView final : public CopyMarketOrderPanel {
    Q_OBJECT
public:
    explicit CopyMarketOrderNewView(const QRectF& frame, QWidget* parent = nullptr);

    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void setIsSell(bool isSell) override;
    void checkPubView() override;
    void reloadWindowView() override;
    void hideChooseAction() override;
    void setIsQuan(bool isQuan) override;

    double lot() const { return m_lot; }
    void setLot(double lot);
    void setLevelIdx(qint64 idx);
    const Decimal& total() const { return m_total; }
    MarketOrderRoad::Order currentOrder() const override;

    QString rateText() const;
    QString marginText() const;
    QString profitText() const;

    LotLevelView* lotView = nullptr;
    LotLevelView* levelView = nullptr;

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void reloadPmo();
    void setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    void configLotArr();
    void configSelectBuy();
    void findLotIdx(const QVariantList& list);
    void updateMenuDatas_Num();
    void reloadVolumeProfit();
    void reloadConfirmView();

    double m_lot = 0.01;
    qint64 m_levelIdx = 0;
    Decimal m_total;
    QString m_rate, m_profit;
    WQLabel* m_buyTypeTipLab = nullptr;
    WQLabel* m_rateLab = nullptr;
    WQLabel* m_volumeLab = nullptr;
    WQLabel* m_profitLab = nullptr;
    WQLabel* m_freeMarginLab = nullptr;
    QWidget* m_line = nullptr;
};
