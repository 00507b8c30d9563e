#pragma once
#include "ui/BaseWindow.h"

#include <memory>

class CheckInResultMo;
class LTBaseView;
class LTPushButton;
class WQLabel;

// What a sign-in of the older panel brought: one centred row per reward, a note and a confirm button.
class CheckInResultWin final : public BaseWindow {
    Q_OBJECT
public:
    explicit CheckInResultWin(const QRectF& contentRect);

    std::shared_ptr<CheckInResultMo> mo;
    LTBaseView* rewardView = nullptr;
    LTPushButton* confirmBtn = nullptr;
    WQLabel* btmLab = nullptr;

    void setMo(const std::shared_ptr<CheckInResultMo>& result);
    void reloadRewardView();
    void shutWindow() { hideAction(); }
    void changeThemeColor() override;
    void changeLanguage() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createView();
    void placeBottom();
};
