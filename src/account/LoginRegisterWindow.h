#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "platform/Scheduler.h"
#include "ui/WQSegmentView.h"

#include <QPointF>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <memory>

class AreaCodeView;
class AreaMo;
class LoginField;
class LoginLineEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// The one window through which a user signs in or creates an account: a brand side and a form side
// with the login and registration tabs, e-mail or phone (calling code from the area list and a
// number), the password box, keep-login, forgotten password, text and voice codes for a phone
// registration and the outside-account buttons. Input is checked before anything is sent; server
// errors show next to the field they concern. Made once by the application delegate and kept; while
// it shows, the main window is closed and transparent.
class LoginRegisterWindow final : public QWidget, public WQSegmentViewDelegate {
    Q_OBJECT
public:
    explicit LoginRegisterWindow(QWidget* parent = nullptr);
    ~LoginRegisterWindow() override;

    static constexpr int kWidth = 630;
    static constexpr int kHeight = 390;
    static constexpr int kLeftW = 270;
    static constexpr double continerW = 360;
    static constexpr double leftM = 30;
    static constexpr double txfw = 300;
    static constexpr double txfh = 30;
    static constexpr int kCodeSeconds = 60;

    // ---- state
    bool isLogin() const { return m_isLogin; }
    bool isEmailLogin() const { return m_isEmailLogin; }
    bool isReq() const { return m_reqGuard.busy(); }
    bool busy() const { return isReq(); }
    bool isOtherLogin() const { return m_isOtherLogin; }
    bool emailRegisterEnable() const { return m_emailRegisterEnable; }
    bool canShowVoiceAuth() const { return m_canShowVoiceAuth; }
    bool resendTag() const { return m_resendTag; }
    int codeTimerNumber() const { return m_codeTimerNumber; }
    std::shared_ptr<AreaMo> curTelMo() const { return m_curTelMo; }
    const QVariantList& oauthList() const { return m_oauthList; }

    // ---- views
    QLineEdit* emailField() const;
    QLineEdit* areaField() const;
    QLineEdit* phoneField() const;
    QLineEdit* codeField() const;
    LoginField* passWordTxf() const { return m_passWordTxf; }
    // The account field of the current mode, and the password's visible inner field.
    QLineEdit* accountField() const;
    QLineEdit* passwordField() const;
    QPushButton* loginButton() const { return m_submitBtn; }
    QPushButton* emailButton() const { return m_emailBtn; }
    QPushButton* mobileButton() const { return m_mobileBtn; }
    QPushButton* keepButton() const { return m_keepBtn; }
    QPushButton* forgetButton() const { return m_forgetBtn; }
    QPushButton* sendCodeButton() const { return m_verCodeSendBtn; }
    QPushButton* closeButton() const { return m_closeBtn; }
    QPushButton* showAreaButton() const { return m_showAreaBtn; }
    QPushButton* adminClearButton() const { return m_adminClearBtn; }
    QPushButton* passClearButton() const { return m_passClearBtn; }
    QLabel* errorLabel() const { return m_errorLab; }
    QLabel* otherErrorLabel() const { return m_otherErrorLab; }
    QLabel* voiceAuthLabel() const { return m_voiceAuthLab; }
    QWidget* otherLoginView() const { return m_otherLoginView; }
    QWidget* rightView() const { return m_rightView; }
    WQSegmentView* segment() const { return m_segment; }
    AreaCodeView* codeView() const { return m_codeView; }
    // The field that has the focus frame; the colour of a field's border (transparent when none).
    QWidget* curTxf() const { return m_curTxf; }
    QColor borderColorOf(const QWidget* field) const;

    // ---- showing
    // Shown centred on the main window, refilled from keep-login, the box ticked; the main window closes.
    void showWindow();
    // Hidden; forgets the signed-in-elsewhere notice and the voice offer; the main window comes back.
    void hideWindow();
    void setIsOtherLogin(bool otherLogin);
    // Whether the last login asked to be kept ("Key_LoginIsKeep" true).
    static bool isKeepLogin();

    // ---- tabs, modes and fields
    void setIsEmailLogin(bool isEmail);
    void setIsLogin(bool isLogin);
    void selectIdx(qint64 idx) override;
    void setCurTelMo(const std::shared_ptr<AreaMo>& mo);
    void textFieldChoose(QWidget* field);
    void txfBtnActin();
    void hideArea();
    void reloadClearBtn();
    void clearError();
    void clearAdmin();
    void clearPass();
    void clearVerCode();

    // ---- sign-in
    void submitAction();
    void loginAction();
    void passEnter();
    void loginErrorWithMsg(const QString& msg, const QString& code);
    void keepLoginConfig();
    void saveKeepLoginInfo(const QString& account, const QString& pwd, const QString& telCode);
    void reqLoginTelCode();
    void forgotPass();
    // The reset page as the browser gets it: the standard parameters without the user's identity.
    static QString resetPageUrl();
    void exitApp();
    // How the close button ends the run; the application's normal quit by default.
    std::function<void()> exitAction;

    // ---- registration and codes
    void registerAction();
    void registerErrorWithMsg(const QString& msg, const QString& code);
    void reqEmailRegisterEnable();
    void checkHideEmailView();
    void sendCodeAction();
    void reqSendRegisterCode(bool voice);
    void checkSendCodeNormal();
    void showVoiceAuthLab();
    void voiceLinkClicked(const QString& link);

    // ---- outside accounts
    void reqOtherLogin();
    void reloadOAuthLoginView();
    void otherLoginAction(QPushButton* button);
    // The built-in page of a provider type (1 to 3) under the deployment's authPageUrl; "" when the
    // type is unknown or that address is not a trusted page.
    static QString defaultOAuthUrl(int loginType);
    QList<QPushButton*> oauthButtons() const;
    // The last short tip the window showed (a message-less error, a voice-code reply).
    QString lastTip() const { return m_lastTip; }

    void changeLanguage();
    void changeThemeColor();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void createView();
    LoginLineEdit* makeTxf(const QRectF& frame, const QString& leftImg);
    QPushButton* makeImgTitleBtn(const QString& title, bool checkbox);
    QPushButton* makeIconBtn(QWidget* parent, const QRectF& frame);
    void imgTitleBtnAction(QPushButton* button);
    void textFieldDidBeginEditing(QWidget* field);
    void textFieldDidChange(LoginLineEdit* field);
    void reloadRightView();
    void reloadBtnAbsAndColor();
    void resetBtnWithTitle(const QString& title, QPushButton* button, double designSize);
    void applyFieldBorder(QWidget* field, const QColor& color);
    void styleTxf(LoginLineEdit* field);
    void setTxfIcons();
    void addminTxfError();
    void passwordError();
    void codeError();
    void checkOtherErrorLab();
    void absConfig();
    void showTip(const QString& text, QWidget* host);
    void changeCodeBtn();
    void timerStart();
    void timerEnd();
    // The steps every finished sign-in runs, in their order, after the user record is stored.
    void afterLoginSteps(const std::function<void()>& saveKeepLogin);
    void oauthLoginSuccess();
    QString accountText() const;
    QString telCodeText() const;
    double submitY() const;

    bool m_isLogin = true;
    bool m_isEmailLogin = true;
    bool m_isOtherLogin = false;
    bool m_emailRegisterEnable = true;
    bool m_canShowVoiceAuth = false;
    bool m_resendTag = false;
    int m_codeTimerNumber = kCodeSeconds;
    RepeatingTimer m_timer;
    QString m_adminStr;
    bool m_adminStrType = true;
    QString m_restoredTelCode;
    QWidget* m_curTxf = nullptr;
    std::shared_ptr<AreaMo> m_curTelMo;
    QVariantList m_oauthList;
    BusyGuard m_reqGuard;
    BusyGuard m_codeGuard;
    ReplyGuard m_oauthGuard;
    ReplyGuard m_codeReplyGuard;

    QWidget* m_rightView = nullptr;
    QLabel* m_tipLab = nullptr;
    WQSegmentView* m_segment = nullptr;
    QPushButton* m_emailBtn = nullptr;
    QPushButton* m_mobileBtn = nullptr;
    LoginLineEdit* m_emailTxf = nullptr;
    LoginLineEdit* m_areaTxf = nullptr;
    LoginLineEdit* m_phoneTxf = nullptr;
    LoginLineEdit* m_verCodeTxf = nullptr;
    LoginField* m_passWordTxf = nullptr;
    QPushButton* m_showAreaBtn = nullptr;
    QPushButton* m_adminClearBtn = nullptr;
    QPushButton* m_passClearBtn = nullptr;
    QWidget* m_verRightView = nullptr;
    QPushButton* m_verCodeClearBtn = nullptr;
    QPushButton* m_verCodeSendBtn = nullptr;
    QPushButton* m_forgetBtn = nullptr;
    QPushButton* m_keepBtn = nullptr;
    QPushButton* m_submitBtn = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QLabel* m_errorLab = nullptr;
    QLabel* m_otherErrorLab = nullptr;
    QLabel* m_voiceAuthLab = nullptr;
    QWidget* m_otherLoginView = nullptr;
    AreaCodeView* m_codeView = nullptr;
    QHash<const QWidget*, QColor> m_borders;
    QString m_lastTip;
    bool m_pressed = false;
    QPointF m_pressPos;
};
