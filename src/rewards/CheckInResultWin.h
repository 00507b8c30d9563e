#pragma once
#include "rewards/CheckInResultBaseWin.h"

#include <memory>

class CheckInResultMo;
class LTPushButton;

// What a sign-in of the older panel brought: one centred row per reward, a note and a confirm button.
class CheckInResultWin final : public CheckInResultBaseWin {
    Q_OBJECT
public:
    explicit CheckInResultWin(const QRectF& contentRect);

    std::shared_ptr<CheckInResultMo> mo;
    LTPushButton* confirmBtn = nullptr;

    void setMo(const std::shared_ptr<CheckInResultMo>& result);
    void reloadRewardView();
    void changeThemeColor() override;
    void changeLanguage() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createView();
    void placeBottom();
};
