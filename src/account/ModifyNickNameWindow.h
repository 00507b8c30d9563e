#pragma once
#include "platform/BusyGuard.h"
#include "ui/BaseWindow.h"

class LTResponse;
class LTTypeField;
class QLabel;
class QPushButton;

// The small window in which the logged-in user changes the nickname: at most 30 UTF-16 units,
// checked while typing; the server's nickname refusals show under the field, other failures as a
// tip; success stores "nickName", posts NFCK_ChangeSuccess_Nick and closes. One window at a time.
class ModifyNickNameWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit ModifyNickNameWindow(const QRectF& contentRect);

    static constexpr int kMaxUnits = 30;

    static ModifyNickNameWindow* showWindow();
    static void shutWindow();
    static ModifyNickNameWindow* shownWindow();
    // The text cut to at most `units` UTF-16 units, backing off to the last grapheme boundary, so a
    // surrogate pair or a combined emoji is never split.
    static QString cutToUnits(const QString& text, int units);

    void showAction() override;
    void hideAction() override;
    void sureAction();
    void cancelAction();
    void checkSureBtn();
    void showError(const QString& message, bool show);

    LTTypeField* field() const { return m_field; }
    QPushButton* sureBtn() const { return m_sureBtn; }
    QLabel* errorLab() const { return m_errorLab; }
    QString lastTip() const { return m_lastTip; }

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void sureBtnEnable(bool enable);
    void configResError(const LTResponse& r);

    QLabel* m_tipLab = nullptr;
    QLabel* m_nickTipLab = nullptr;
    LTTypeField* m_field = nullptr;
    QLabel* m_errorLab = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_sureBtn = nullptr;
    BusyGuard m_sureGuard;
    QString m_lastTip;
};
