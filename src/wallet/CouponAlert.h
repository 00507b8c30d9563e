#pragma once
#include "platform/BusyGuard.h"
#include "ui/BaseWindow.h"

#include <functional>

class LTPushButton;
class QLabel;

// The voucher-terms window: the terms text and one button. In information mode the button closes
// it; in accept mode it records the acceptance with the server and then calls the accept callback.
class CouponAlert final : public BaseWindow {
    Q_OBJECT
public:
    explicit CouponAlert(const QRectF& frame = QRectF(0, 0, 360, 273));

    void setCode(const QString& code) { m_code = code; }
    const QString& code() const { return m_code; }
    void setAcceptAction(std::function<void()> action) { m_accept = std::move(action); }
    // Shows the terms (a built-in text when empty); info: the button only closes.
    void showAlert(bool info, const QString& content);
    void btnAction();
    // The terms shown when the server gives none.
    static QString builtInTerms();
    // Sets the text; the window grows or shrinks to it (its height at the container width less 30, plus 83).
    void reloadTip(const QString& text);
    void changeThemeColor() override;
    bool infoMode() const { return m_info; }
    QLabel* textLab() const { return m_text; }
    LTPushButton* button() const { return m_btn; }

private:
    QString m_code;
    bool m_info = true;
    std::function<void()> m_accept;
    QLabel* m_text = nullptr;
    LTPushButton* m_btn = nullptr;
    BusyGuard m_submit;
};
