#pragma once
#include "ui/BaseWindow.h"

#include <functional>

class LTPushButton;
class WQLabel;

// The generic message box: a centred message and a confirm button, with or without a cancel button.
// Each class operation makes and shows a new alert; the registry holds it while shown and it is
// released when hidden.
class AlertWindow final : public BaseWindow {
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    explicit AlertWindow(const QRectF& contentRect);

    bool onlyBtn = false;
    bool sureClose = true;
    QString message;
    QString sureTitle;
    QString cancleTitle;
    Callback sureAction;
    Callback cancleAction;
    WQLabel* messageLab = nullptr;
    LTPushButton* confirmBtn = nullptr;
    LTPushButton* cancleBtn = nullptr;

    static AlertWindow* alertWithTitle(const QString& title, const QString& message, Callback sureAction);
    static AlertWindow* alertWithTitle(const QString& title, const QString& message, Callback sureAction, Callback cancleAction);
    static AlertWindow* alertWithTitle(const QString& title, const QString& message, const QString& sureTitle,
                                       const QString& cancleTitle, Callback sureAction, Callback cancleAction);
    static AlertWindow* alertSingleWithTitle(const QString& title, const QString& message, const QString& sureTitle,
                                             Callback sureAction);
    static AlertWindow* alertSingleWithTitle(const QString& title, const QString& message, const QString& sureTitle,
                                             Callback sureAction, Callback closeAction, bool sureClose,
                                             const QString& stringTag);
    // The window height for the message: 240, or the text height at width 292 plus 186.
    static double windowH(const QString& message);

    void setMessage(const QString& text);
    void setSureTitle(const QString& title);
    void setCancleTitle(const QString& title);
    void setOnlyBtn(bool only);

    void hideAction() override;
    // The base window's hide, without the cancel callback.
    void superHide();

private:
    void createViews();
    void confirmPressed();
    void canclePressed();
    void nfc_ShutAY_PreWin();
    static AlertWindow* make(const QString& title, const QString& message);
    bool m_hidden = false;
};
