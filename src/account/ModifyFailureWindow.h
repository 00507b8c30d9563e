#pragma once
#include "account/AccountEditWindow.h"

class QLabel;
class QPushButton;
class LTBaseIV;

// Tells the user that the phone number (type 1) or the e-mail address (type 0) cannot be changed
// online, shows the current value and offers the customer-service chat.
class ModifyFailureWindow final : public AccountEditWindow {
    Q_OBJECT
public:
    explicit ModifyFailureWindow(const QRectF& contentRect);

    static ModifyFailureWindow* showWindow(quint64 type);
    static void shutWindow();
    static ModifyFailureWindow* shownWindow();

    void setTyp(quint64 type);
    quint64 typ() const { return m_typ; }
    void sureAction();

    QLabel* tipLab() const { return m_tipLab; }
    QLabel* curLab() const { return m_curLab; }
    QPushButton* sureBtn() const { return m_sureBtn; }

    void changeLanguage() override { configText(); }
    void changeThemeColor() override;

private:
    void configText();

    quint64 m_typ = 0;
    LTBaseIV* m_iv = nullptr;
    QLabel* m_titleLab = nullptr;
    QLabel* m_tipLab = nullptr;
    QLabel* m_curLab = nullptr;
    QPushButton* m_sureBtn = nullptr;
};
