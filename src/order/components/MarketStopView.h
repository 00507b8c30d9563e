#pragma once
#include "order/components/StopEditorBase.h"

class StepTextFiled;

// The earlier stop-loss and take-profit editor: two columns under two check boxes, stepper fields
// instead of sliders, the same points, price and amount arithmetic as MarketStopView1.
class MarketStopView final : public StopEditorBase {
    Q_OBJECT
public:
    explicit MarketStopView(const QRectF& frame, QWidget* parent = nullptr);

    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    void setCurPrice(const QString& price);
    void setIsNoDeal(bool isNoDeal);

    // A check box after it changed its state; a click into a field; a stepper click of a field.
    void imgTitleBtnAction(LTPushButton* sender) override;
    void tapField(StepTextFiled* field);
    void stepped(StepTextFiled* field);

    StepTextFiled* loss_pipstxf = nullptr;
    StepTextFiled* loss_pricetxf = nullptr;
    StepTextFiled* loss_taketxf = nullptr;
    StepTextFiled* profit_pipstxf = nullptr;
    StepTextFiled* profit_pricetxf = nullptr;
    StepTextFiled* profit_taketxf = nullptr;

    void changeLanguage() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void configSideTxf(Side& side) override;
    void layoutSides() override;
    QColor focusColor() const override;

private:
    StepTextFiled* makeField(const QString& titleKey, long long tag, double x, double y, double w);
    void reloadShowStop(bool shown);
    void textChanged(StepTextFiled* field);
    void applyPip(Side& side, const std::optional<Decimal>& points);
    void configBoxImages();
};
