#pragma once
#include "account/EmailWindowBase.h"

class LTResponse;
class LTTypeField;
class QLabel;
class QPushButton;

// Verifies the bound address with a code the server mails to it: every showing asks for a code,
// the box counts down 60 seconds, confirm sends the typed code. Both requests carry the purpose
// code 216. Success marks the address verified and posts NFCK_ChangeSuccess_Email.
class VerifyEmailCodeWindow final : public EmailWindowBase {
    Q_OBJECT
public:
    explicit VerifyEmailCodeWindow(const QRectF& contentRect);

    static constexpr qint64 kType = 216;

    static VerifyEmailCodeWindow* showWindow();
    static void shutWindow();
    static VerifyEmailCodeWindow* shownWindow();

    void showAction() override;
    void hideAction() override;
    void reqSendCode(bool voice);
    void reqVerfyEmail();
    void checkSureBtn() { checkBox(); }
    void showError(const QString& message, bool show) { showBoxError(message, show); }
    void sureAction() { reqVerfyEmail(); }
    void cancelAction() { hideAction(); }

    QLabel* tipLab() const { return m_tipLab; }

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void configText();
    void configErrorFrame() override;

    qint64 m_type = kType;
    QLabel* m_tipLab = nullptr;
    QLabel* m_subTipLab1 = nullptr;
};
