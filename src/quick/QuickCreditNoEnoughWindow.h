#pragma once
#include "net/LTResponse.h"
#include "ui/BaseWindow.h"

class LTBaseIV;
class LTPushButton;
class WQLabel;

// The warning shown when the server refuses an order for want of voucher credit or balance: a fixed
// headline, the server's message and one button, which for "20200" leads to the task centre.
class QuickCreditNoEnoughWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit QuickCreditNoEnoughWindow(const QRectF& contentRect);

    static bool canShowWithResult(const LTResponse& response);
    // A new window for every refusal.
    static QuickCreditNoEnoughWindow* showWinWithResult(const LTResponse& response);

    const LTResponse& res() const { return m_res; }
    void setRes(const LTResponse& response);
    bool isTask() const { return m_isTask; }

    void confirmAction();
    void changeThemeColor() override;

    QString headline() const;
    QString message() const;
    LTPushButton* confirmBtn() const { return m_confirmBtn; }

private:
    LTResponse m_res;
    bool m_isTask = false;
    LTBaseIV* m_iconIV = nullptr;
    WQLabel* m_titleLab = nullptr;
    WQLabel* m_subLab = nullptr;
    LTPushButton* m_confirmBtn = nullptr;
};
