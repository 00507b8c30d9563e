#pragma once
#include "ui/BaseWindow.h"

#include <memory>

class CopyMo;

// The detail window of a published order: one shown at a time.
class CopyItemWindow : public BaseWindow {
    Q_OBJECT
public:
    static CopyItemWindow* getCopyItemWindow();
    static void showWindow(const std::shared_ptr<CopyMo>& mo);
    // Hands the shown window the fresh record when it shows the same order.
    static void updateWindow(const std::shared_ptr<CopyMo>& mo);
    static void shutWindow();
};
