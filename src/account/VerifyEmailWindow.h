#pragma once
#include "ui/BaseWindow.h"

class QLabel;
class QPushButton;
class WQLabel;

// Shown for a bound address that is not verified yet: the address in large type; confirm opens
// the e-mail code window, the other button offers changing the address. Sends nothing itself.
class VerifyEmailWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit VerifyEmailWindow(const QRectF& contentRect);

    static VerifyEmailWindow* showWindow();
    static void shutWindow();
    static VerifyEmailWindow* shownWindow();

    static QString getSureBtnText();
    void showAction() override;
    void hideAction() override;
    void sureAction();
    void cancelAction();

    WQLabel* emailLab() const { return m_emailLab; }
    QPushButton* sureBtn() const { return m_sureBtn; }
    QPushButton* cancelBtn() const { return m_cancelBtn; }

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void configText();
    void configErrorFrame();

    double m_cvw = 0;
    QLabel* m_tipLab = nullptr;
    QLabel* m_emailTipLab = nullptr;
    WQLabel* m_emailLab = nullptr;  // an address has no spaces: it wraps between any characters
    QLabel* m_subTipLab1 = nullptr;
    QLabel* m_errorLab = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_sureBtn = nullptr;
};
