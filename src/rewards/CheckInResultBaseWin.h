#pragma once
#include "ui/BaseWindow.h"

class LTBaseView;
class WQLabel;

// The window that shows what a sign-in brought: the rewards as centred rows over a bottom line.
// Made anew for each result and released when closed.
class CheckInResultBaseWin : public BaseWindow {
    Q_OBJECT
public:
    LTBaseView* rewardView = nullptr;
    WQLabel* btmLab = nullptr;

    void shutWindow() { hideAction(); }

protected:
    explicit CheckInResultBaseWin(const QRectF& contentRect);

    // Deletes the view's own children, the rows of the result shown before.
    static void clearChildren(QWidget* view);
};
