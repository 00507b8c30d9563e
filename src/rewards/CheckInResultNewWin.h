#pragma once
#include "rewards/CheckInResultBaseWin.h"

#include <memory>

class CheckInResultNewMo;

// The result of a sign-in: an optional rich message, the rewards granted (image and text per line),
// one full-width button per follow-up action and a bottom line. Made anew for each result.
class CheckInResultNewWin final : public CheckInResultBaseWin {
    Q_OBJECT
public:
    explicit CheckInResultNewWin(const QRectF& contentRect);

    std::shared_ptr<CheckInResultNewMo> mo;
    WQLabel* midLab = nullptr;
    LTBaseView* btnView = nullptr;

    void setMo(const std::shared_ptr<CheckInResultNewMo>& result);
    // The follow-up button of index i: a web address opens a web window, an in-app link goes to the
    // scheme centre, anything else only closes the window.
    void btnAction(int index);
    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void configViewWithMo();
    void reloadRewardView();
    void reloadBtnView();
    void configTitle();
};
