#pragma once
#include "foundation/Decimal.h"
#include "model/QuoteObserver.h"
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class GuadanMO;
class LTPushButton;
class ProductInfoMO;
class ProductSpecsMO;
class StopTextFiled;
class TolTipButton;

// The stop-loss and take-profit section of the order forms. Each side has a switch and, while on,
// three linked fields (points, price, amount); editing one recomputes the other two from the side's
// edited field, and a slider under any of them sets the points. Out-of-range points mark the edited
// field; the host reads stopLoss, stopProfit and isErrorStop when the order is confirmed.
class MarketStopView1 final : public LTBaseView {
    Q_OBJECT
public:
    explicit MarketStopView1(const QRectF& frame, QWidget* parent = nullptr);

    // Host kind: 0 market form, 3 limit form and pending-order windows, 6 copy order, 17 and 18
    // the order window's market and limit panels.
    uint type = 0;
    std::function<void()> checkError;
    std::function<void(long long)> showStopAction;

    const std::shared_ptr<ProductInfoMO>& pmo() const { return m_pmo; }
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    void setSpecsmo(const std::shared_ptr<ProductSpecsMO>& specsmo);
    const std::shared_ptr<ProductSpecsMO>& specsmo() const { return m_specsmo; }
    void setGmo(const std::shared_ptr<GuadanMO>& gmo);
    const QString& curPrice() const { return m_curPrice; }
    void setCurPrice(const QString& price);
    void setLot(double lot);
    void setIsSell(bool isSell);
    bool isSell() const { return m_isSell; }
    void setIsQuan(bool isQuan);
    void setIsNoDeal(bool isNoDeal);
    void setStopLoss(const QString& points);
    void setStopProfit(const QString& points);

    // The points of each side as text; "0" while the side is off or its points are empty.
    const QString& stopLoss() const { return m_loss.result; }
    const QString& stopProfit() const { return m_profit.result; }
    bool isErrorStop() const;

    int lossEditIdx() const { return m_loss.editIdx; }
    int profitEditIdx() const { return m_profit.editIdx; }
    const Decimal& oneTakeStep() const { return m_oneTakeStep; }

    void reset();
    void resetChoose();
    void reloadWindowView();
    void hideChooseAction();
    void configStopLossValue();

    LTPushButton* stopLossBtn = nullptr;
    LTPushButton* stopProfitBtn = nullptr;
    LTPushButton* lossSwitchBtn = nullptr;
    LTPushButton* profitSwitchBtn = nullptr;
    TolTipButton* lossNoteBtn = nullptr;
    TolTipButton* profitNoteBtn = nullptr;
    StopTextFiled* loss_pipstxf = nullptr;
    StopTextFiled* loss_pricetxf = nullptr;
    StopTextFiled* loss_taketxf = nullptr;
    StopTextFiled* profit_pipstxf = nullptr;
    StopTextFiled* profit_pricetxf = nullptr;
    StopTextFiled* profit_taketxf = nullptr;

    // A click into a field (its tap) and its arrow, as the fields report them.
    void tapField(StopTextFiled* field);
    void configSliderShow(long long tag, bool isShow);
    // A switch after it changed its state.
    void imgTitleBtnAction(LTPushButton* sender);

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Side {
        bool isLoss = true;
        StopTextFiled* fields[3] = {nullptr, nullptr, nullptr};
        LTPushButton* switchBtn = nullptr;
        int editIdx = 0;
        StopTextFiled* cur = nullptr;
        Decimal lastPip;
        bool lastPipValid = true;
        QString result = QStringLiteral("0");
    };

    void createView();
    StopTextFiled* makeField(const QString& titleKey, long long tag, double y);
    Side& sideOf(const StopTextFiled* field);
    bool isOn(const Side& side) const;
    QString prefix(const Side& side) const;
    QString stopPrice(const Side& side, const Decimal& points) const;
    QString amountText(const Side& side, const Decimal& points) const;
    void reloadShowStop();
    void closeSliders();
    void sideNil(Side& side);
    void fillDefaults(Side& side);
    void configSideTxf(Side& side);
    void applyPip(Side& side, const std::optional<Decimal>& points);
    bool pipIsError(const Side& side, const std::optional<Decimal>& points) const;
    void showError(Side& side);
    void clearError(Side& side);
    void focusField(StopTextFiled* field);
    void curTxfConfig(Side& side, StopTextFiled* field);
    void textChanged(StopTextFiled* field);
    void sliderMoved(StopTextFiled* field, double value);
    void reloadMaxMinValue();
    void reloadCurPrice();
    void quoteArrived(const std::shared_ptr<class QuotationMO>& quote);
    void revalidate();
    void configNotes();
    void trackSwitch(const Side& side);

    std::shared_ptr<ProductInfoMO> m_pmo;
    std::shared_ptr<ProductSpecsMO> m_specsmo;
    std::shared_ptr<GuadanMO> m_gmo;
    QString m_curPrice;
    Decimal m_lot;
    bool m_isSell = true;
    bool m_isQuan = false;
    bool m_isNoDeal = false;
    Decimal m_oneTakeStep;
    Decimal m_onePriceStep;
    long long m_sliderTxfTag = 100;
    StopTextFiled* m_curEnableTxf = nullptr;
    Side m_loss;
    Side m_profit;
    QuoteObserver m_quotes;
};
