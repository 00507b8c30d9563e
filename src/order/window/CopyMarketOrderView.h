#pragma once
#include "order/panel/MarketOrderRoad.h"
#include "order/window/CopyOrderPanel.h"

#include <QList>

class MarketTypeLotView;
class RebateMo;

// The order window's market panel in the old trade mode: product, direction, lot type with its
// rebate, lot count 1 to 200, stops, payment and the publish box; the window's market bar places
// the order down the market order road.
class CopyMarketOrderView final : public CopyOrderPanel {
    Q_OBJECT
public:
    explicit CopyMarketOrderView(const QRectF& frame, QWidget* parent = nullptr);

    void setConfirmView(MarketConfirmView* confirmView) override;
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void setIsSell(bool isSell) override;
    void setType(const QString& type) override;
    void checkPubView() override;
    void reloadWindowView() override;
    void hideChooseAction() override;
    void setIsQuan(bool isQuan) override;
    void setCreditMo(const std::shared_ptr<CreditMo>& creditMo) override;
    void setLimit_contracts(const QString& codes) override;
    bool busy() const override { return m_road.busy(); }

    bool isQuan() const { return m_isQuan; }
    int lot() const { return m_lot; }
    void setLot(int lot);
    void setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    const Decimal& total() const { return m_total; }
    const QList<std::shared_ptr<RebateMo>>& rebates() const { return m_rebates; }
    MarketOrderRoad::Order currentOrder() const;
    void showOrderWindow();

    MarketTypeLotView* kindView = nullptr;
    MarketTypeLotView* lotView = nullptr;

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void applyTypeOrFreeMargin(bool tellWindow);
    void selectSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    void configLotArr();
    void reloadConfirmView();
    void reqProductRebateWithCode();
    void configRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates);

    bool m_isQuan = false;
    int m_lot = 1;
    Decimal m_total;
    QList<std::shared_ptr<RebateMo>> m_rebates;
    WQLabel* m_buyTypeTipLab = nullptr;
    MarketOrderRoad m_road{MarketOrderRoad::Kind::WindowOld};
    ReplyGuard m_rebateGuard;
};
