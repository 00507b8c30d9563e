#pragma once
#include "order/panel/MarketOrderRoad.h"
#include "order/window/CopyOrderPanel.h"

// What the order window's two market panels share: the confirm bar and its press, the payment row
// with the voucher choice, the order as the form holds it on its way down the market order road.
class CopyMarketOrderPanel : public CopyOrderPanel {
    Q_OBJECT
public:
    void setConfirmView(MarketConfirmView* confirmView) override;
    void setCreditMo(const std::shared_ptr<CreditMo>& creditMo) override;
    void setLimit_contracts(const QString& codes) override;
    bool busy() const override { return m_road.busy(); }

    bool isQuan() const { return m_isQuan; }
    virtual MarketOrderRoad::Order currentOrder() const = 0;
    // The press of the window's market bar; the stop editor's errors hold the order, as the forms
    // of the order panel do.
    void showOrderWindow();

protected:
    // `pressTrack` is the analytics id of the bar's press; empty for none.
    CopyMarketOrderPanel(const QRectF& frame, QWidget* parent, MarketOrderRoad::Kind kind, const QString& pressTrack);

    // The payment row at `y`, `height` high; choosing vouchers is tracked.
    void createPayTypeView(double y, double height);
    MarketOrderRoad::Order marketOrder(double lot, const Decimal& amount) const;

    bool m_isQuan = false;
    MarketOrderRoad m_road;

private:
    QString m_pressTrack;
};
