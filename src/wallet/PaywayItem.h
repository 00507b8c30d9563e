#pragma once
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class LTPushButton;
class PaywayMO;
class WQLabel;

// One payment method row: its name and note; the whole row selects it, the border shows the choice.
class PaywayItem final : public LTBaseView {
    Q_OBJECT
public:
    explicit PaywayItem(const QRectF& frame, QWidget* parent = nullptr);

    void setMo(const std::shared_ptr<PaywayMO>& mo);
    const std::shared_ptr<PaywayMO>& mo() const { return m_mo; }
    void setIdx(qint64 idx) { m_idx = idx; }
    qint64 idx() const { return m_idx; }
    void setCurSel(bool sel);
    bool curSel() const { return m_curSel; }
    void bgAction();
    void changeThemeColor() override;

    std::function<void(const std::shared_ptr<PaywayMO>& mo, qint64 idx)> selItemBlock;

    WQLabel* titLab = nullptr;
    WQLabel* subLab = nullptr;
    LTPushButton* bgBtn = nullptr;

private:
    std::shared_ptr<PaywayMO> m_mo;
    qint64 m_idx = 0;
    bool m_curSel = false;
};
