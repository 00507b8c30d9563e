#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <QPointer>

#include <functional>
#include <limits>
#include <memory>

class ChooseLotTypeView;
class LTPushButton;
class ProductInfoMO;
class TolTipButton;
class WQLabel;
class WQTextField;

// The lot row or the leverage row of the new trade mode: a title line and a value box that opens
// the chooser list under it. The lot row checks a typed lot against its bounds; the leverage row
// changes the leverage on the server itself and announces an accepted one with NFCK_UpdateLever.
class LotLevelView final : public LTBaseView {
    Q_OBJECT
public:
    explicit LotLevelView(const QRectF& frame, QWidget* parent = nullptr);

    WQLabel* leftLab = nullptr;
    WQLabel* rightLab = nullptr;
    TolTipButton* noteBtn = nullptr;
    LTPushButton* moreBtn = nullptr;
    WQTextField* details_leftLab = nullptr;
    WQLabel* details_rightLab = nullptr;
    QWidget* rightView = nullptr;
    // Made on first use, in the row's parent.
    ChooseLotTypeView* chooseView();
    bool hasChooseView() const { return m_chooseView != nullptr; }

    // 0 lot row, 1 leverage row; set first.
    uint vType() const { return m_vType; }
    void setVType(uint vType);
    double minValue = -double(std::numeric_limits<float>::max());
    double maxValue = double(std::numeric_limits<float>::max());
    // Host form code (analytics; 8 never opens the list).
    uint type = 0;

    void setLeftTitle(const QString& title);
    void setNoteTip(const QString& tip);
    void setLeftDetailsTitle(const QString& text);
    void setRightDetailsTitle(const QString& text);
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    const std::shared_ptr<ProductInfoMO>& pmo() const { return m_pmo; }
    void setList(const QVariantList& list);
    const QVariantList& list() const { return m_list; }
    qint64 selectIdx() const { return m_selectIdx; }
    void setSelectIdx(qint64 idx);
    bool isQuan() const { return m_isQuan; }
    void setIsQuan(bool isQuan);
    bool isNoDeal() const { return m_isNoDeal; }
    void setIsNoDeal(bool isNoDeal);

    std::function<void()> chooseIdxAction;
    std::function<void()> showChooseAction;
    std::function<void(const QString&)> editTxfAction;
    std::function<void(const QString&)> endTxfAction;

    void hideChooseAction();
    void reloadWindowView();
    void moreAction();
    void chooseSelectAction();
    void reqUpdateLeverWithIdx(qint64 idx);
    // Whether a leverage change is on its way.
    bool isChangingLever() const { return m_leverGuard.busy(); }
    void configDetailsInfo();

    // The lot field's typing and end of editing.
    void controlTextDidChange();
    void controlTextDidEndEditing();

    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void configNote();
    void configLeftAndIcon();
    void resetArrow();
    void layoutList(double h);
    void tapTxf();

    uint m_vType = 0;
    QString m_leftTitle, m_noteTip, m_rightDetailsTitle, m_leftDetailsTitle;
    QVariantList m_list;
    std::shared_ptr<ProductInfoMO> m_pmo;
    bool m_isQuan = false;
    qint64 m_selectIdx = 0;
    bool m_isNoDeal = false;
    QPointer<ChooseLotTypeView> m_chooseView;
    BusyGuard m_leverGuard;
    ReplyGuard m_leverReply;
};
