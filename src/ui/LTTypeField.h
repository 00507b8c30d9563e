#pragma once
#include "ui/LTSubBase.h"

#include "foundation/LTAttributedString.h"
#include "platform/Scheduler.h"

#include <functional>
#include <optional>

class LTBaseIV;
class LTPushButton;
class OnlyNumberFormatter;
class WQPassWrodTextField;
class WQTextField;

// The boxed input of the account windows: plain (0), verification code with a send-code button that
// counts down to an absolute end time (1), or password with an eye that reveals it (2). The owner
// validates and decides the error state; the field shows it with a red border.
class LTTypeField final : public LTSubBase {
    Q_OBJECT
public:
    explicit LTTypeField(const QRectF& frame, QWidget* parent = nullptr);
    ~LTTypeField() override;

    double vw = 0;
    double vh = 0;
    double fieldH = 16.5;
    QColor bgColor;
    QColor borderColor;
    QColor errorColor;
    quint64 fieldType = 0;
    bool openEye = false;
    bool cutdowning = false;
    bool showReSend = false;
    bool sendBtnEnable = false;
    qint64 endTime = 0;
    QString placeholder;
    std::optional<LTAttributedString> placeholderAttributedString;
    WQTextField* field = nullptr;
    WQPassWrodTextField* field_pwd = nullptr;
    LTPushButton* clearBtn = nullptr;
    LTPushButton* eyeBtn = nullptr;
    LTPushButton* numBtn = nullptr;
    LTPushButton* bgBtn = nullptr;
    LTBaseIV* tipIV = nullptr;
    std::function<void(LTTypeField*)> tapTxfBlock;
    std::function<void(bool, const QString&)> editBlock;
    std::function<void()> enterBlock;
    std::function<void()> sendCodeBlock;
    std::function<void()> showVoiceAction;

    void setFieldType(quint64 type);
    QString stringValue() const;
    void setStringValue(const QString& value);
    void setPlaceholder(const QString& text);
    void configABSPlaceholder(const QString& text);
    void showError(bool error);
    void changeBg(const QColor& color);
    void changeThemeColor() override;
    void changeLanguage() override { configNumBtnText(); }
    void onlyNumberConfig();
    void onlyFolatConfig();
    void setSendBtnEnable(bool enable);
    void sendCodeSuccess(bool sent, qint64 endTime);
    void startTimer();
    void endTimer();
    void timerFire();
    bool timerRunning() const { return m_timer.isActive(); }
    void configNumBtnEnable(bool enable);
    void configNumBtnText();
    void configSubsFrame_code();
    void configEyeImg();
    void clearBtnActon();
    void eyeBtnActon();
    void numBtnActon();
    void showClearBtn(bool show);
    void becomeFirstResponder1();
    // Return in an input; true when handled here (Shift+Return inserts a line break).
    bool doCommandBySelector(const QString& command, bool shift, QWidget* input);
    // The name of the eye image last shown.
    QString eyeImageName() const { return m_eyeImage; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createView();
    void inputPressed(QWidget* input, const char* logName);
    RepeatingTimer m_timer;
    OnlyNumberFormatter* m_matter = nullptr;
    QString m_eyeImage;
};
