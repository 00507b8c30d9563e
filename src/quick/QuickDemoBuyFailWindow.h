#pragma once
#include "ui/BaseWindow.h"

class LTPushButton;

// A pop-up for a demo quick order that failed: a warning icon, a title, an explanation and a
// button to customer service.
class QuickDemoBuyFailWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit QuickDemoBuyFailWindow(const QRectF& contentRect);

    const QString& titleStr() const { return m_titleStr; }
    void setTitleStr(const QString& title);
    const QString& msg() const { return m_msg; }
    void setMsg(const QString& msg);

    void showAction() override;
    void hideAction() override;
    void showCustomer();
    void changeThemeColor() override;

private:
    void createView();

    QString m_titleStr, m_msg;
    LTPushButton* m_topIcon = nullptr;
    LTPushButton* m_titleLab = nullptr;
    LTPushButton* m_descLab = nullptr;
    LTPushButton* m_customerBtn = nullptr;
};
