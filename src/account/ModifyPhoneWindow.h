#pragma once
#include "account/PhoneWindowBase.h"

class QLabel;

// Replaces the account's phone number: calling code, new number, SMS code (type 2) and the login
// password. Success stores the new number, posts NFCK_ChangeSuccess_Phone and shows a success tip.
class ModifyPhoneWindow final : public PhoneWindowBase {
    Q_OBJECT
public:
    explicit ModifyPhoneWindow(const QRectF& contentRect);

    static ModifyPhoneWindow* showWindow();
    static void shutWindow();
    static ModifyPhoneWindow* shownWindow();

    QLabel* curPhoneLab() const { return m_curPhoneLab; }

protected:
    void configTopTexts() override;
    int layoutTop(int x, int w) override;
    void applyTopColors() override;
    void sendSubmit(std::function<void(const LTResponse&)> done) override;
    void submitSucceeded() override;
    void submitFailed(const LTResponse&) override;
    qint64& storedEndTime() override;
    void routeExtraError(qint64 code) override;

private:
    QLabel* m_curPhoneLab = nullptr;
    QLabel* m_tipLab = nullptr;
};
