#pragma once
#include "foundation/Decimal.h"
#include "model/QuoteObserver.h"
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>
#include <optional>

class GuadanMO;
class LTPushButton;
class ProductInfoMO;
class ProductSpecsMO;
class QuotationMO;
class StopFieldRow;

// What the stop-loss and take-profit editors share: a side per stop with its toggle and three linked
// fields (points, price, amount), the inputs the stop prices are taken from, and the recomputing of a
// side from its edited field. How a side shows, checks and marks its values is the editor's own.
class StopEditorBase : public LTBaseView {
    Q_OBJECT
public:
    // Host kind: 0 market form, 3 limit form and pending-order windows, 6 copy order, 17 and 18
    // the order window's market and limit panels.
    uint type = 0;
    std::function<void()> checkError;
    std::function<void(long long)> showStopAction;

    void setSpecsmo(const std::shared_ptr<ProductSpecsMO>& specsmo);
    // A pending order's stops: its product specs, lot, direction, price and both sides.
    void setGmo(const std::shared_ptr<GuadanMO>& gmo);
    void setLot(double lot);
    void setIsSell(bool isSell);
    void setStopLoss(const QString& points);
    void setStopProfit(const QString& points);

    // The points of each side as text; "0" while the side is off or its points are empty.
    const QString& stopLoss() const { return m_loss.result; }
    const QString& stopProfit() const { return m_profit.result; }
    bool isErrorStop() const;
    // The product record now holds the price the order goes out at: the reference is read from it
    // again and each side that is on is figured anew from its edited field, as on a quote.
    void referenceChanged();
    int lossEditIdx() const { return m_loss.editIdx; }

    // Both sides off and emptied; `report`: each switch turned off is reported as the user's.
    void reset(bool report = true);
    void configStopLossValue();
    // A side's toggle after it changed its state.
    virtual void imgTitleBtnAction(LTPushButton* sender) = 0;

    // The sides' titles (the toggles themselves where the titles are check boxes).
    LTPushButton* stopLossBtn = nullptr;
    LTPushButton* stopProfitBtn = nullptr;

protected:
    // `focusRadius`: the corner of the edited field's frame.
    StopEditorBase(const QRectF& frame, QWidget* parent, double focusRadius);

    struct Side {
        bool isLoss = true;
        StopFieldRow* fields[3] = {nullptr, nullptr, nullptr};
        LTPushButton* toggle = nullptr;
        int editIdx = 0;
        StopFieldRow* cur = nullptr;
        Decimal lastPip;
        bool lastPipValid = true;
        QString result = QStringLiteral("0");
        // Cleared since it last showed its defaults: the next recompute with a product and specs
        // fills them. A value the user typed or an order brought is never replaced by them.
        bool defaultsDue = true;
    };

    Side& sideOf(const StopFieldRow* field);
    bool isOn(const Side& side) const;
    QString prefix(const Side& side) const;
    QString stopPrice(const Side& side, const Decimal& points) const;
    QString amountText(const Side& side, const Decimal& points) const;

    // Takes the product and watches its quotes; false when there is none.
    bool takePmo(const std::shared_ptr<ProductInfoMO>& pmo);
    // The side's minimum points and their price, once after the side was cleared, when the points
    // are empty.
    void fillDefaults(Side& side);
    void sideNil(Side& side);
    // Recomputes one point's price and value and the fields' steps, and reads the points of the
    // side's edited field.
    std::optional<Decimal> readEdited(Side& side);
    // The edited field marked, the other two emptied.
    void showError(Side& side);
    // The fields that were not edited written from the points.
    void writeLinked(Side& side, const Decimal& points);
    void keepResult(Side& side);
    void curTxfConfig(Side& side, StopFieldRow* field);
    void focusField(StopFieldRow* field);
    // Typing into a field: the text cleaned to a number, the field made the side's edited one and
    // its side recomputed from it.
    void retype(StopFieldRow* field);
    void trackSwitch(const Side& side, bool newMode);
    void titleSides();

    // Recomputes the side from its edited field and shows the outcome.
    virtual void configSideTxf(Side& side) = 0;
    // The sides shown and the editor's height for the toggles' states.
    virtual void layoutSides() = 0;
    // After the specs changed.
    virtual void specsTaken() {}
    virtual QColor focusColor() const = 0;

    std::shared_ptr<ProductInfoMO> m_pmo;
    std::shared_ptr<ProductSpecsMO> m_specsmo;
    std::shared_ptr<GuadanMO> m_gmo;
    QString m_curPrice;
    Decimal m_lot = Decimal(1);
    bool m_isSell = true;
    bool m_isNoDeal = false;
    Decimal m_oneTakeStep;
    Decimal m_onePriceStep;
    Side m_loss;
    Side m_profit;

private:
    void quoteArrived(const std::shared_ptr<QuotationMO>& quote);

    double m_focusRadius;
    bool m_reportSwitches = true;
    QuoteObserver m_quotes;
};
