#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "order/components/LotRowBase.h"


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
class LotLevelView final : public LotRowBase {
    Q_OBJECT
public:
    explicit LotLevelView(const QRectF& frame, QWidget* parent = nullptr);

    WQLabel* rightLab = nullptr;
    WQTextField* details_leftLab = nullptr;
    WQLabel* details_rightLab = nullptr;
    // Made on first use, in the row's parent.
    ChooseLotTypeView* chooseView();
    bool hasChooseView() const { return m_chooseView != nullptr; }

    // 0 lot row, 1 leverage row; set first.
    uint vType() const { return m_vType; }
    void setVType(uint vType);
    double minValue = -double(std::numeric_limits<float>::max());
    double maxValue = double(std::numeric_limits<float>::max());

    void setLeftTitle(const QString& title);
    void setLeftDetailsTitle(const QString& text);
    void setRightDetailsTitle(const QString& text);
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    const std::shared_ptr<ProductInfoMO>& pmo() const { return m_pmo; }
    void setList(const QVariantList& list);
    const QVariantList& list() const { return m_list; }
    void setSelectIdx(qint64 idx) override;
    bool isQuan() const { return m_isQuan; }
    void setIsQuan(bool isQuan);
    void setIsNoDeal(bool isNoDeal);

    std::function<void(const QString&)> editTxfAction;
    std::function<void(const QString&)> endTxfAction;

    void hideChooseAction() override;
    void reloadWindowView();
    void moreAction() override;
    void chooseSelectAction();
    void reqUpdateLeverWithIdx(qint64 idx);
    // Whether a leverage change is on its way.
    bool isChangingLever() const { return m_leverGuard.busy(); }
    void configDetailsInfo() override;

    // The lot field's typing and end of editing.
    void controlTextDidChange();
    void controlTextDidEndEditing();

    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void configLeftAndIcon();
    void layoutList(double h);
    void tapTxf();

    uint m_vType = 0;
    QString m_rightDetailsTitle, m_leftDetailsTitle;
    std::shared_ptr<ProductInfoMO> m_pmo;
    bool m_isQuan = false;
    BusyGuard m_leverGuard;
    ReplyGuard m_leverReply;
};
