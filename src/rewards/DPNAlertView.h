#pragma once
#include "foundation/LTAttributedString.h"
#include "ui/BaseWindow.h"

#include <functional>
#include <optional>

class LTPushButton;
class WQLabel;

// A small notice: an optional title, an optional message and one button, with callbacks for the
// button and the close button. One untagged notice at a time, shown as a child window of the front
// window; one notice per string tag, shown as an ordinary window, so its caller can close exactly it.
class DPNAlertView final : public BaseWindow {
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    explicit DPNAlertView(const QRectF& contentRect);

    // The untagged notice: reuses the open untagged one (never a tagged one) or makes a new one.
    static DPNAlertView* alertTitle(const QString& title, const QString& message, const QString& btnTitle, Callback btnBlock,
                                    Callback shutBlock);
    static DPNAlertView* alertTitle(const QString& title, const LTAttributedString& message, const QString& btnTitle,
                                    Callback btnBlock, Callback shutBlock);
    // The notice of that tag, reused while it is open.
    static DPNAlertView* alertTitle(const QString& title, const QString& message, const QString& btnTitle, Callback btnBlock,
                                    Callback shutBlock, const QString& stringTag);
    static DPNAlertView* getTipWindow();
    static DPNAlertView* getTipWindow(const QString& stringTag);
    static void shutWindow();
    static void shutWindow(const QString& stringTag);

    double vw = 330, cvx = 30, cvw = 270;
    QString tit;
    QString msg;
    std::optional<LTAttributedString> msgAbs;  // a styled message keeps its own attributes
    QString btnTit;
    Callback btnBlock;
    Callback shutBlock;
    bool empty_tit = true;
    bool empty_msg = true;

    WQLabel* titLab = nullptr;
    WQLabel* msgLab = nullptr;
    LTPushButton* sureBtn = nullptr;

    void configTitleAndMessage();
    void configMO();
    void configText();
    void sureAction();
    void closeAction() override;
    void showAction() override;
    void showChildWindowNoneBG() override;
    void hideAction() override;
    void changeThemeColor() override;
    void changeLanguage() override;

private:
    static DPNAlertView* present(DPNAlertView* w, bool child, const QString& title, const QString& message,
                                 std::optional<LTAttributedString> abs, const QString& btnTitle, Callback btn, Callback shut);
};
