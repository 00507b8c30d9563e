#pragma once
#include "ui/BaseWindow.h"

class LTPushButton;
class WQLabel;

// The error box of a failed request: a message and one full-width button. It keeps the size its
// caller gives it; code "80813" retitles the button, code "80004" makes it open the profile page.
class ReqFailedWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit ReqFailedWindow(const QRectF& contentRect);

    QString msg;
    QString errorCode;
    WQLabel* msgLab = nullptr;
    LTPushButton* confirmBtn = nullptr;

    void setErrorCode(const QString& code);
    void setMsg(const QString& text);
    void showAction() override;
    void confirmAction();
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutViews();
};
