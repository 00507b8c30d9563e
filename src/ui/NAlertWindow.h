#pragma once
#include "foundation/LTAttributedString.h"
#include "ui/ServerAlertWindow.h"

#include <optional>

// The plain-text twin of NFAlertWindow: an optional title, a message shown as written, plain or
// styled (no HTML, no links), each as tall as its text, and one button whose meaning the caller decides.
class NAlertWindow final : public ServerAlertWindow {
    Q_OBJECT
public:
    explicit NAlertWindow(const QRectF& contentRect);

    static constexpr int kMaxMessageLines = 15;

    WQLabel* msgLab = nullptr;
    // The message as styled text; unset, `msg` shows as plain text.
    std::optional<LTAttributedString> msgABStr;

    static NAlertWindow* alertTitle(const QString& title, const QString& message, const QString& btnTitle, Callback btnBlock,
                                    Callback shutBlock);
    static NAlertWindow* alertTitle(const QString& title, const QString& message, const QString& btnTitle, Callback btnBlock,
                                    Callback shutBlock, const QString& stringTag);
    static NAlertWindow* alertTitle(const QString& title, const LTAttributedString& message, const QString& btnTitle,
                                    Callback btnBlock, Callback shutBlock, const QString& stringTag);
    static NAlertWindow* getTipWindow();
    static NAlertWindow* getTipWindow(const QString& stringTag);
    static void shutWindow();
    static void shutWindow(const QString& stringTag);

    void configMO() override;

protected:
    void configTitleAndMessage() override;
};
