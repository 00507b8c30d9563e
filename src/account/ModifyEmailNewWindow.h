#pragma once
#include "account/EmailWindowBase.h"

class LTResponse;
class LTTypeField;
class QLabel;
class QPushButton;

// Replaces the account's e-mail address: the new address, a code mailed to it and the login
// password. Both requests carry the purpose code 214. Each refusal stands under the box its code
// names, other failures are a tip; success stores the address and posts NFCK_ChangeSuccess_Email.
class ModifyEmailNewWindow final : public EmailWindowBase {
    Q_OBJECT
public:
    explicit ModifyEmailNewWindow(const QRectF& contentRect);

    static constexpr qint64 kType = 214;

    static ModifyEmailNewWindow* showWindow();
    static void shutWindow();
    static ModifyEmailNewWindow* shownWindow();

    void hideAction() override;
    void checkEmail();
    void checkCode();
    void checkPwd();
    void showError(const QString& message, bool show);
    void showCodeError(const QString& message, bool show);
    void showPwdError(const QString& message, bool show);
    void reqSendCode(bool voice);
    void reqChangeEmail();
    void textFieldChoose(LTTypeField* field);
    void sureAction() { reqChangeEmail(); }
    void cancelAction() { hideAction(); }

    LTTypeField* codeField() const { return m_fieldCode; }
    LTTypeField* pwdField() const { return m_fieldPwd; }
    LTTypeField* curTxf() const { return m_curTxf; }
    QLabel* errorCodeLab() const { return m_errorCodeLab; }
    QLabel* errorPwdLab() const { return m_errorPwdLab; }
    QLabel* curEmailLab() const { return m_curEmailLab; }

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void configText();
    void configErrorFrame() override;
    void sureFromFlags();
    void setSendFromAddress();
    void showFieldError(LTTypeField* field, QLabel* line, const QString& message, bool show);
    void configResError(const LTResponse& r) override;

    qint64 m_type = kType;
    bool m_emailNormal = false;
    bool m_codeNormal = false;
    bool m_pwdNormal = false;
    QLabel* m_curEmailLab = nullptr;
    QLabel* m_tipLab = nullptr;
    LTTypeField* m_fieldCode = nullptr;
    QLabel* m_errorCodeLab = nullptr;
    LTTypeField* m_fieldPwd = nullptr;
    QLabel* m_errorPwdLab = nullptr;
    LTTypeField* m_curTxf = nullptr;
    QLabel* m_subTipLab1 = nullptr;
};
