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
class StepTextFiled;

// The earlier stop-loss and take-profit editor: two columns under two check boxes, stepper fields
// instead of sliders, the same points, price and amount arithmetic as MarketStopView1.
class MarketStopView final : public LTBaseView {
    Q_OBJECT
public:
    explicit MarketStopView(const QRectF& frame, QWidget* parent = nullptr);

    uint type = 0;
    std::function<void()> checkError;
    std::function<void(long long)> showStopAction;

    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    void setSpecsmo(const std::shared_ptr<ProductSpecsMO>& specsmo);
    void setGmo(const std::shared_ptr<GuadanMO>& gmo);
    void setCurPrice(const QString& price);
    void setLot(double lot);
    void setIsSell(bool isSell);
    void setIsNoDeal(bool isNoDeal);
    void setStopLoss(const QString& points);
    void setStopProfit(const QString& points);

    const QString& stopLoss() const { return m_loss.result; }
    const QString& stopProfit() const { return m_profit.result; }
    bool isErrorStop() const;
    int lossEditIdx() const { return m_loss.editIdx; }

    void reset();
    void configStopLossValue();
    // A check box after it changed its state; a click into a field; a stepper click of a field.
    void imgTitleBtnAction(LTPushButton* sender);
    void tapField(StepTextFiled* field);
    void stepped(StepTextFiled* field);

    LTPushButton* stopLossBtn = nullptr;
    LTPushButton* stopProfitBtn = nullptr;
    StepTextFiled* loss_pipstxf = nullptr;
    StepTextFiled* loss_pricetxf = nullptr;
    StepTextFiled* loss_taketxf = nullptr;
    StepTextFiled* profit_pipstxf = nullptr;
    StepTextFiled* profit_pricetxf = nullptr;
    StepTextFiled* profit_taketxf = nullptr;

    void changeLanguage() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Side {
        bool isLoss = true;
        StepTextFiled* fields[3] = {nullptr, nullptr, nullptr};
        LTPushButton* box = nullptr;
        int editIdx = 0;
        StepTextFiled* cur = nullptr;
        QString result = QStringLiteral("0");
    };

    StepTextFiled* makeField(const QString& titleKey, long long tag, double x, double y, double w);
    Side& sideOf(const StepTextFiled* field);
    bool isOn(const Side& side) const;
    QString prefix(const Side& side) const;
    QString stopPrice(const Side& side, const Decimal& points) const;
    void reloadShowStop(bool shown);
    void sideNil(Side& side);
    void configSideTxf(Side& side);
    void applyPip(Side& side, const std::optional<Decimal>& points);
    void curTxfConfig(Side& side, StepTextFiled* field);
    void textChanged(StepTextFiled* field);
    void quoteArrived(const std::shared_ptr<class QuotationMO>& quote);
    void configBoxImages();

    std::shared_ptr<ProductInfoMO> m_pmo;
    std::shared_ptr<ProductSpecsMO> m_specsmo;
    std::shared_ptr<GuadanMO> m_gmo;
    QString m_curPrice;
    Decimal m_lot = Decimal(1);
    bool m_isSell = true;
    bool m_isNoDeal = false;
    Side m_loss;
    Side m_profit;
    QuoteObserver m_quotes;
};
