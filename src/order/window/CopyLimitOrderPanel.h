#pragma once
#include "model/QuoteObserver.h"
#include "order/panel/LimitOrderRoad.h"
#include "order/window/CopyOrderPanel.h"

class QWidget;

// What the order window's two pending-order panels share: the entrust price editor and the price an
// opener presets, the confirm bar and when it lets the user confirm, the order as the form holds it
// on its way down the pending-order road, and the live price of the panel's product.
class CopyLimitOrderPanel : public CopyOrderPanel {
    Q_OBJECT
public:
    void setConfirmView(MarketConfirmView* confirmView) override;
    LimitPriceView* limitPriceView() const override { return m_priceView; }
    void setGdPrice(const QString& price) override;
    bool busy() const override { return m_road.busy(); }

    // Whether the bar lets the user confirm: an entrust price, an allowed offset, no stop error.
    bool canConfirm() const;
    // The press of the window's pending-order bar.
    virtual void confirmAction() = 0;

protected:
    CopyLimitOrderPanel(const QRectF& frame, QWidget* parent, bool newMode);

    // The entrust price editor at `frame`, starting on the panel's side; `changed` runs when its
    // price or offset changes.
    void createPriceView(const QRectF& frame, std::function<void()> changed);
    // The product row's choice: every part leaves its no-deal state (`lotParts` clears the lot
    // parts), then the picked product loads.
    void clearNoDealAndChoose(const std::function<void()>& lotParts);
    // Shows the side; only a change of side proposes a new entrust price, so a same-side call keeps
    // a typed or preset one.
    void showSideAndPrice(bool isSell);
    void applyPresetPrice();
    void observeQuotes();
    void checkConfirmEnable();
    LimitOrderRoad::Order limitOrder(double lot, const Decimal& amount) const;
    // Sends a filled-in order that passes the checks; an incomplete one does nothing and one that
    // fails them only updates the bar.
    void placeIfReady(const LimitOrderRoad::Order& order);

    LimitPriceView* m_priceView = nullptr;
    QString m_presetPrice;
    LimitOrderRoad m_road;
    QuoteObserver m_quotes;
};
