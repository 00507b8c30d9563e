#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "account/AccountEditWindow.h"

#include <memory>

class AreaCodeView;
class AreaMo;
class LTResponse;
class LTTypeField;
class QLabel;
class QPushButton;

// What the phone binding and phone change windows share: the calling-code box with its searchable
// list, the number, the SMS code with its countdown (resumed from the hub's end time when a
// window is opened again before it ran out), the voice-code line the server may allow, optionally
// the password, the error lines and the buttons. Nothing is sent while no calling code is chosen.
class PhoneWindowBase : public AccountEditWindow {
    Q_OBJECT
public:
    // The analytics ids and numbers that tell the two windows apart.
    struct Profile {
        const char* className;
        qint64 codeType;          // "type" of the code request
        bool hasPassword;
        double areaListH;
        quint64 areaFrom;
        const char* evShow;
        const char* evHide;
        const char* evCancel;
        const char* evSure;
        const char* evArea;
        const char* evPhoneEdit;
        const char* evCodeReq;
        const char* evCodeEdit;
        const char* evPwdEdit;     // may be null
        const char* evVoiceShown;  // may be null
        const char* evVoiceLink;   // may be null
        const char* evCustomerLink;  // may be null
    };

    PhoneWindowBase(const QRectF& contentRect, const Profile& profile);

    void showAction() override;
    void hideAction() override;
    void setCurTelMo(const std::shared_ptr<AreaMo>& mo);
    void showArea();
    void hideArea();
    void checkPhone();
    void checkCode();
    void checkPwd();
    void showError(const QString& message, bool show);
    void showCodeError(const QString& message, bool show);
    void showPwdError(const QString& message, bool show);
    void reqSendCode(bool voice);
    void sureAction();
    void cancelAction();
    void voiceLinkClicked(const QString& link);
    void showVoiceAuthLab();

    const QString& telCode() const { return m_telCode; }
    bool canShowVoiceAuth() const { return m_canShowVoiceAuth; }
    LTTypeField* field() const { return m_field; }
    LTTypeField* codeField() const { return m_fieldCode; }
    LTTypeField* pwdField() const { return m_fieldPwd; }
    QLabel* errorLab() const { return m_errorLab; }
    QLabel* errorCodeLab() const { return m_errorCodeLab; }
    QLabel* errorPwdLab() const { return m_errorPwdLab; }
    QLabel* voiceAuthLab() const { return m_voiceAuthLab; }
    QPushButton* areaBtn() const { return m_areaBtn; }
    QPushButton* sureBtn() const { return m_sureBtn; }
    AreaCodeView* codeView() const { return m_codeView; }

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    // The top texts and where the area box starts below them.
    virtual void configTopTexts() = 0;
    virtual int layoutTop(int x, int w) = 0;
    virtual void applyTopColors() = 0;
    virtual void sendSubmit(std::function<void(const LTResponse&)> done) = 0;
    virtual void submitSucceeded() = 0;
    virtual void submitFailed(const LTResponse&) {}
    // The hub's end time of this window's countdown, in seconds since 1970.
    virtual qint64& storedEndTime() = 0;
    virtual void routeExtraError(qint64) {}

    // Texts, colours and the calling-code request; the subclass's constructor ends with it.
    void finishBuild();
    void configText();
    void configErrorFrame();
    void configResError(const LTResponse& r);
    void sureFromFlags();
    void reqAreaList();
    void configAreaBorder();

    Profile m_profile;
    QPushButton* m_bgView = nullptr;
    QPushButton* m_areaBgBtn = nullptr;
    QPushButton* m_areaBtn = nullptr;
    AreaCodeView* m_codeView = nullptr;
    QString m_telCode;
    std::shared_ptr<AreaMo> m_curTelMo;
    LTTypeField* m_field = nullptr;
    QLabel* m_errorLab = nullptr;
    LTTypeField* m_fieldCode = nullptr;
    QLabel* m_errorCodeLab = nullptr;
    LTTypeField* m_fieldPwd = nullptr;
    QLabel* m_errorPwdLab = nullptr;
    LTTypeField* m_curTxf = nullptr;
    QLabel* m_voiceAuthLab = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_sureBtn = nullptr;
    bool m_canShowVoiceAuth = false;
    bool m_phoneNormal = false;
    bool m_codeNormal = false;
    bool m_pwdNormal = false;
    bool m_voiceShown = false;
    BusyGuard m_sureGuard;
    BusyGuard m_codeGuard;
    ReplyGuard m_codeReply;
    ReplyGuard m_areaReply;
};
