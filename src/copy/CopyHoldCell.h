#pragma once
#include "platform/BusyGuard.h"
#include "ui/LTBaseTableRow.h"

#include <functional>
#include <memory>

class HoldMO;
class LTPushButton;
class WQLabel;

// One of the user's positions copied from a published order: open price, profit and a close button
// that closes the position after the shared confirmation. A row's close chain (price, close) runs
// once at a time, and the confirmation closes the position it was opened for.
class CopyHoldCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit CopyHoldCell(QWidget* parent = nullptr);

    void bindData(const std::any& data) override;
    void bindHold(const std::shared_ptr<HoldMO>& hold);
    const std::shared_ptr<HoldMO>& mo() const { return m_mo; }
    bool isReq() const { return m_busy.busy(); }

    void closeBtnAction();
    // The position's order id after a successful close.
    std::function<void(const QString& orderId)> closeOrderAction;

    WQLabel* openPriceTip = nullptr;
    WQLabel* openPriceLab = nullptr;
    WQLabel* plTip = nullptr;
    WQLabel* plLab = nullptr;
    LTPushButton* closeBtn = nullptr;

    static constexpr double kRowH = 26;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void askPrice(const std::shared_ptr<HoldMO>& hold, BusyGuard::Token token);
    void sendClose(const std::shared_ptr<HoldMO>& hold, const QString& requestTime, BusyGuard::Token token);
    void layoutRow();

    std::shared_ptr<HoldMO> m_mo;
    BusyGuard m_busy;
};
