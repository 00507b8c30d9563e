#pragma once
#include "order/components/LotRowBase.h"

class ChooseLotTypeView;
class LTPushButton;
class TolTipButton;
class UpDownView;
class WQLabel;

// The one-line lot-type row of the old pending-order modify window: title, note, and a value box
// with a stepper, the chosen entry's two captions and a fixed arrow that opens the chooser list.
class MarketTypeLotView_Old final : public LotRowBase {
    Q_OBJECT
public:
    explicit MarketTypeLotView_Old(const QRectF& frame, QWidget* parent = nullptr);

    UpDownView* updownView = nullptr;
    WQLabel* details_leftLab = nullptr;
    WQLabel* details_rightLab = nullptr;
    ChooseLotTypeView* chooseView() const { return m_chooseView; }

    void setLeftTitle(const QString& title);
    void setList(const QVariantList& list);
    void setSelectIdx(qint64 idx) override;
    void setIsNoDeal(bool isNoDeal);

    void moreAction() override;
    void hideChooseAction() override;
    void configDetailsInfo() override;
    void config_moreBtn();
    void changeThemeColor() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void configNote();
    void layoutSubs();

};
