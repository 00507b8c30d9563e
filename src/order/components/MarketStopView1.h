#pragma once
#include "order/components/StopEditorBase.h"

class StopTextFiled;
class TolTipButton;

// The stop-loss and take-profit section of the order forms. Each side has a switch and, while on,
// three linked fields (points, price, amount); editing one recomputes the other two from the side's
// edited field, and a slider under any of them sets the points. Out-of-range points mark the edited
// field; the host reads stopLoss, stopProfit and isErrorStop when the order is confirmed.
class MarketStopView1 final : public StopEditorBase {
    Q_OBJECT
public:
    explicit MarketStopView1(const QRectF& frame, QWidget* parent = nullptr);

    const std::shared_ptr<ProductInfoMO>& pmo() const { return m_pmo; }
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    const std::shared_ptr<ProductSpecsMO>& specsmo() const { return m_specsmo; }
    const QString& curPrice() const { return m_curPrice; }
    void setCurPrice(const QString& price);
    bool isSell() const { return m_isSell; }
    void setIsQuan(bool isQuan);
    void setIsNoDeal(bool isNoDeal);

    int profitEditIdx() const { return m_profit.editIdx; }
    const Decimal& oneTakeStep() const { return m_oneTakeStep; }

    void resetChoose();
    void reloadWindowView();
    void hideChooseAction();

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
    void imgTitleBtnAction(LTPushButton* sender) override;

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void configSideTxf(Side& side) override;
    void layoutSides() override;
    void specsTaken() override;
    QColor focusColor() const override;

private:
    void createView();
    StopTextFiled* makeField(const QString& titleKey, long long tag, double y);
    StopTextFiled* field(const Side& side, int idx) const;
    void reloadShowStop();
    void closeSliders();
    void applyPip(Side& side, const std::optional<Decimal>& points);
    bool pipIsError(const Side& side, const std::optional<Decimal>& points) const;
    void clearError(Side& side);
    void textChanged(StopTextFiled* field);
    void sliderMoved(StopTextFiled* field, double value);
    void reloadMaxMinValue();
    void revalidate();
    void configNotes();

    bool m_isQuan = false;
    long long m_sliderTxfTag = 100;
    StopTextFiled* m_curEnableTxf = nullptr;
};
