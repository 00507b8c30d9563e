#pragma once
#include "ui/BaseWindow.h"

class QLabel;
class QPushButton;

// The account-cancellation notice: a heading, three numbered steps and two buttons that both close
// the notice and open customer service. Every opening builds a new window.
class SignOutWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit SignOutWindow(const QRectF& contentRect);

    static SignOutWindow* showView();

    void showAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;
    void customerAction();

    QLabel* titleLab() const { return m_titleLab; }
    QLabel* tipLab(int i) const { return m_tips[i]; }
    QPushButton* customerBtn() const { return m_customerBtn; }
    QPushButton* closeNoticeBtn() const { return m_closeBtn; }

private:
    void layoutTips();

    QLabel* m_titleLab = nullptr;
    QLabel* m_tips[3] = {};
    QPushButton* m_nums[3] = {};
    QPushButton* m_customerBtn = nullptr;
    QPushButton* m_closeBtn = nullptr;
};
