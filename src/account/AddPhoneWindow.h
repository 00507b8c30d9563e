#pragma once
#include "account/PhoneWindowBase.h"

class QLabel;

// Binds a phone number to an account that has none: calling code, number and SMS code (type 1).
// Success stores "telCode" and "mobileNum" and posts NFCK_ChangeSuccess_Phone.
class AddPhoneWindow final : public PhoneWindowBase {
    Q_OBJECT
public:
    explicit AddPhoneWindow(const QRectF& contentRect);

    static AddPhoneWindow* showWindow();
    static void shutWindow();
    static AddPhoneWindow* shownWindow();

protected:
    void configTopTexts() override;
    int layoutTop(int x, int w) override;
    void applyTopColors() override;
    void sendSubmit(std::function<void(const LTResponse&)> done) override;
    void submitSucceeded() override {}
    qint64& storedEndTime() override;

private:
    QLabel* m_tipLab = nullptr;
};
