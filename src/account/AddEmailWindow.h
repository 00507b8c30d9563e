#pragma once
#include "account/EmailWindowBase.h"

class LTResponse;
class LTTypeField;
class QLabel;
class QPushButton;

// Binds an e-mail address to an account that has none: one address box, its error line, two notes
// and cancel and confirm. The server's e-mail refusals stand under the box, other failures are a
// tip; success stores the address as the verified e-mail and posts NFCK_ChangeSuccess_Email.
class AddEmailWindow final : public EmailWindowBase {
    Q_OBJECT
public:
    explicit AddEmailWindow(const QRectF& contentRect);

    static AddEmailWindow* showWindow();
    static void shutWindow();
    static AddEmailWindow* shownWindow();

    void showAction() override;
    void hideAction() override;
    void checkSureBtn() { checkBox(); }
    void showError(const QString& message, bool show) { showBoxError(message, show); }
    void sureAction();
    void cancelAction();

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void configText();
    void configErrorFrame() override;

    QLabel* m_tipLab = nullptr;
    QLabel* m_subTipLab1 = nullptr;
    QLabel* m_subTipLab2 = nullptr;
};
