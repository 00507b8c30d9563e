#pragma once
#include "account/AccountEditWindow.h"
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"

#include <functional>

class LTResponse;

// What the e-mail windows share: the address or code box with its error line, the confirm button
// that is pressable only while no request of it runs, the mailed-code request with its countdown,
// and the success of a confirm, which stores the address and posts NFCK_ChangeSuccess_Email.
class EmailWindowBase : public AccountEditWindow {
    Q_OBJECT
public:
    // The window's first box (the address, or the code where it is the only box), its error line
    // and its confirm button.
    LTTypeField* field() const { return m_field; }
    QLabel* errorLab() const { return m_errorLab; }
    QPushButton* sureBtn() const { return m_sureBtn; }

protected:
    explicit EmailWindowBase(const QRectF& contentRect);

    virtual void configErrorFrame() = 0;
    // The server's e-mail refusals stand under the box, any other failure is a tip.
    virtual void configResError(const LTResponse& r);

    void sureBtnEnable(bool enable);
    // A box with text clears its error; an empty one disables confirm.
    void checkBox();
    void showBoxError(const QString& message, bool show);
    // Asks for a code for `type` mailed to `address`; on success `box` counts down 60 seconds.
    void sendEmailCode(const QString& address, qint64 type, LTTypeField* box);
    // The reply handler of a confirm that sets `email`, holding `token` until it ends. Success also
    // marks the address verified when `verified`, closes the window and then runs `afterSuccess`;
    // it stores the address even when the window has closed meanwhile.
    std::function<void(const LTResponse&)> confirmReply(BusyGuard::Token token, const QString& email, bool verified,
                                                        std::function<void(const LTResponse&)> afterSuccess = {});
    // Blank text goes as an empty (not a null) text, so the keys after it are still sent.
    static QString nonBlank(const QString& text);

    LTTypeField* m_field = nullptr;
    QLabel* m_errorLab = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_sureBtn = nullptr;
    BusyGuard m_sureGuard;
    BusyGuard m_codeGuard;
    ReplyGuard m_codeReply;
};
