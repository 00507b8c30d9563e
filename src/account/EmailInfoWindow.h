#pragma once
#include "ui/BaseWindow.h"

class QLabel;
class QPushButton;

// The verified address with an explanation and, when the server allows changing it, a button to
// the e-mail change window. The address and the button are read again at every showing.
class EmailInfoWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit EmailInfoWindow(const QRectF& contentRect);

    static EmailInfoWindow* showWindow();
    static void shutWindow();
    static EmailInfoWindow* shownWindow();

    void showAction() override;
    void hideAction() override;
    void modifyAction();

    QLabel* emailLab() const { return m_emailLab; }
    QPushButton* modifyBtn() const { return m_modifyBtn; }

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void configText();
    void configWinFrame();

    double m_cvw = 0;
    double m_vh = 0;
    QLabel* m_tipLab = nullptr;
    QLabel* m_emailLab = nullptr;
    QLabel* m_subTipLab1 = nullptr;
    QPushButton* m_modifyBtn = nullptr;
};
