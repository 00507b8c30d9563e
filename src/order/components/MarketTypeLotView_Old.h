#pragma once
#include "ui/LTBaseView.h"

#include <QPointer>

#include <functional>

class ChooseLotTypeView;
class LTPushButton;
class TolTipButton;
class UpDownView;
class WQLabel;

// The one-line lot-type row of the old pending-order modify window: title, note, and a value box
// with a stepper, the chosen entry's two captions and a fixed arrow that opens the chooser list.
class MarketTypeLotView_Old final : public LTBaseView {
    Q_OBJECT
public:
    explicit MarketTypeLotView_Old(const QRectF& frame, QWidget* parent = nullptr);

    WQLabel* leftLab = nullptr;
    QWidget* rightView = nullptr;
    UpDownView* updownView = nullptr;
    LTPushButton* moreBtn = nullptr;
    WQLabel* details_leftLab = nullptr;
    WQLabel* details_rightLab = nullptr;
    TolTipButton* noteBtn = nullptr;
    ChooseLotTypeView* chooseView() const { return m_chooseView; }

    uint type = 0;  // stored only
    void setLeftTitle(const QString& title);
    void setNoteTip(const QString& tip);
    void setList(const QVariantList& list);
    qint64 selectIdx() const { return m_selectIdx; }
    void setSelectIdx(qint64 idx);
    void setIsNoDeal(bool isNoDeal);
    bool isNoDeal() const { return m_isNoDeal; }

    std::function<void()> chooseIdxAction;
    std::function<void()> showChooseAction;

    void moreAction();
    void hideChooseAction();
    void configDetailsInfo();
    void config_moreBtn();
    void changeThemeColor() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void configNote();
    void layoutSubs();

    QString m_leftTitle, m_noteTip;
    QVariantList m_list;
    qint64 m_selectIdx = 0;
    bool m_isNoDeal = false;
    QPointer<ChooseLotTypeView> m_chooseView;
};
