#pragma once
#include "order/components/LotRowBase.h"

#include <memory>

class ChooseLotTypeView;
class LTPushButton;
class RebateMo;
class TolTipButton;
class UpDownView;
class WQLabel;

// The lot-type row or the lot-count row of the old trade mode: a stepper and the chosen entry's
// captions in a value box that opens the chooser list; the lot-type row also shows the chosen
// lot type's rebate badge and keeps its rebate for the order.
class MarketTypeLotView final : public LotRowBase {
    Q_OBJECT
public:
    explicit MarketTypeLotView(const QRectF& frame, QWidget* parent = nullptr);

    UpDownView* updownView = nullptr;
    WQLabel* details_leftLab = nullptr;
    WQLabel* rightLab = nullptr;
    LTPushButton* rebateView = nullptr;
    ChooseLotTypeView* chooseView() const { return m_chooseView; }

    QString rebate;

    void setLeftTitle(const QString& title);
    void setList(const QVariantList& list);
    const QVariantList& list() const { return m_list; }
    void setSelectIdx(qint64 idx) override;
    void setRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates);
    void setIsQuan(bool isQuan);
    bool isQuan() const { return m_isQuan; }
    void setIsNoDeal(bool isNoDeal);

    void upAction();
    void downAction();
    void moreAction() override;
    void hideChooseAction() override;
    void reloadWindowView();
    void newbieConfig();
    void configDetailsInfo() override;
    void configRebateInfo();
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeList(double h);

    QList<std::shared_ptr<RebateMo>> m_rebateArr;
    bool m_isQuan = false;
};
