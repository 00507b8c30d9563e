#pragma once
#include "ui/LTBaseView.h"

#include <memory>

class CopyMo;
class WQLabel;

// The fee pop-up of a published order: its profit (net or gross by the user's setting), its
// commission and its swap, shown while the pointer rests on the order's "more" icon.
class CopyFeeView final : public LTBaseView {
    Q_OBJECT
public:
    explicit CopyFeeView(QWidget* parent = nullptr);

    void setMo(const std::shared_ptr<CopyMo>& mo);
    // Moves the view's top-left corner to the point.
    void setMousePoint(const QPointF& point);

    WQLabel* plTip = nullptr;
    WQLabel* commissionTip = nullptr;
    WQLabel* swapTip = nullptr;
    WQLabel* plLab = nullptr;
    WQLabel* commissionLab = nullptr;
    WQLabel* swapLab = nullptr;

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    std::shared_ptr<CopyMo> m_mo;
    QPointF m_mousePoint;
};
