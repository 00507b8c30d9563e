#pragma once
#include "foundation/LTAttributedString.h"
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "ui/BaseWindow.h"

#include <memory>

class LTPushButton;
class RechargeMO2;

// The second-deposit offer: deposit so much, receive that much more. Its pay button reports the
// click first; then a user who has not done the About You questionnaire gets its page, anyone else
// the payment window for the offer's amount and package. One exists at a time; it is released when
// hidden.
class RechargeWindow2 final : public BaseWindow {
    Q_OBJECT
public:
    explicit RechargeWindow2(const QRectF& contentRect);
    ~RechargeWindow2() override;

    static RechargeWindow2* showWindow(const std::shared_ptr<RechargeMO2>& offer, bool fromWebBlock);
    static void shutWindow();
    static RechargeWindow2* current();

    // The rechargeSource of the payment window opened from here.
    static inline const QString kRechargeSource = QStringLiteral("pc_dialog_deposit_2ndopen");

    const std::shared_ptr<RechargeMO2>& rmo() const { return m_rmo; }
    // Also makes the offer the hub's cached one, which the About You page marks done.
    void setRmo(const std::shared_ptr<RechargeMO2>& offer);
    bool fromWebBlock = false;

    // What the window shows.
    QString titleText;
    LTAttributedString offerText;
    LTAttributedString priceText;
    LTPushButton* payBtn = nullptr;

    void showAction() override;
    void hideAction() override;
    void payAction();
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void payAction1();
    void reqRechargeAYStatus();
    void configRmoText();
    void layoutBody();
    void paintBody(QPainter& p);

    std::shared_ptr<RechargeMO2> m_rmo;
    QWidget* m_body = nullptr;
    ReplyGuard m_replies;   // the About You status
    ReplyGuard m_clicks;    // the click report
    BusyGuard m_payGuard;
    double m_offerH = 31;
};
