#pragma once
#include "ui/LTBaseView.h"

#include <QPointer>

#include <functional>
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
class MarketTypeLotView final : public LTBaseView {
    Q_OBJECT
public:
    explicit MarketTypeLotView(const QRectF& frame, QWidget* parent = nullptr);

    WQLabel* leftLab = nullptr;
    TolTipButton* noteBtn = nullptr;
    UpDownView* updownView = nullptr;
    LTPushButton* moreBtn = nullptr;
    WQLabel* details_leftLab = nullptr;
    WQLabel* rightLab = nullptr;
    LTPushButton* rebateView = nullptr;
    QWidget* rightView = nullptr;
    ChooseLotTypeView* chooseView() const { return m_chooseView; }

    // Host form code (analytics; 8 never opens the list).
    uint type = 0;
    QString rebate;

    void setLeftTitle(const QString& title);
    void setNoteTip(const QString& tip);
    void setList(const QVariantList& list);
    const QVariantList& list() const { return m_list; }
    qint64 selectIdx() const { return m_selectIdx; }
    void setSelectIdx(qint64 idx);
    void setRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates);
    void setIsQuan(bool isQuan);
    bool isQuan() const { return m_isQuan; }
    void setIsNoDeal(bool isNoDeal);
    bool isNoDeal() const { return m_isNoDeal; }

    std::function<void()> chooseIdxAction;
    std::function<void()> showChooseAction;

    void upAction();
    void downAction();
    void moreAction();
    void hideChooseAction();
    void reloadWindowView();
    void newbieConfig();
    void configDetailsInfo();
    void configRebateInfo();
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void configNote();
    void resetArrow();
    void placeList(double h);

    QString m_leftTitle, m_noteTip;
    QVariantList m_list;
    QList<std::shared_ptr<RebateMo>> m_rebateArr;
    qint64 m_selectIdx = 0;
    bool m_isQuan = false;
    bool m_isNoDeal = false;
    QPointer<ChooseLotTypeView> m_chooseView;
};
