#pragma once
#include "ui/BaseWindow.h"

#include <memory>

class AnswerItemTaskView;
class CheckInBtnsMo;
class CheckInResultNewMo;
class LTSubBase;
class WQLabel;

// The result of a sign-in that offers tasks: a plain message and one task row per follow-up
// button. Made anew for each result.
class CheckInTaskWin final : public BaseWindow {
    Q_OBJECT
public:
    explicit CheckInTaskWin(const QRectF& contentRect);

    double subx = 18, subw = 0;
    std::shared_ptr<CheckInResultNewMo> mo;
    WQLabel* topTipLab = nullptr;
    LTSubBase* taskBox = nullptr;

    void setMo(const std::shared_ptr<CheckInResultNewMo>& result);
    // The row's link goes to the scheme centre (which opens screens, never trades); the window closes.
    void clickTaskAction(const std::shared_ptr<CheckInBtnsMo>& button);
    AnswerItemTaskView* row(int i) const;
    void changeThemeColor() override;

private:
    void configSubUI();
};
