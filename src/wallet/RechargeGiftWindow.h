#pragma once
#include "foundation/LTAttributedString.h"
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "ui/BaseWindow.h"

#include <QVariantMap>

#include <memory>

class AYStatusMO;
class LTPushButton;
class QPainter;
class QTimer;
class RechargeGiftMO;

// The deposit gift offer: deposit so much, receive that much more, with a button to the payment
// window. Three kinds: first deposit (0), second or third deposit (1) and the About You reward (2),
// which counts down to the offer's end. Every showing asks for the current offer with the window's
// amount. One exists at a time; it is released when hidden, its timers with it.
class RechargeGiftWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit RechargeGiftWindow(const QRectF& contentRect);
    ~RechargeGiftWindow() override;

    static RechargeGiftWindow* showWindow(uint type, const QString& amount, const QString& bounty, uint fromTyp);
    static RechargeGiftWindow* showWindow_1C(const QString& amount, bool fromQuick);
    static RechargeGiftWindow* showWindow_23C(const QString& amount, bool fromQuick);
    static RechargeGiftWindow* showWindow_AY(const QString& amount, const QString& bounty, uint fromTyp);
    static void shutWindow();
    static RechargeGiftWindow* current();

    // "$" + the exact sum of deposit and bonus at two decimals; an empty or "~" amount counts 0.
    static QString payTotal(const QString& symbol, const QString& rechargeAmount, const QString& giveAmount);
    // "Deposit $100 + Credit $20", the bonus half in green; an empty amount shows "~".
    static LTAttributedString priceLine(const QString& symbol, const QString& rechargeAmount, const QString& giveAmount);
    // The offer box shared with the second-deposit prompt: its offer text's height in a body `bodyW`
    // wide, the box's height around it, and the box painted with its title, offer and price lines.
    static double offerTextHeight(const LTAttributedString& offer, double bodyW);
    static double offerBoxHeight(double offerH) { return 12 + 23 + 9 + offerH + 8 + 23 + 12; }
    static void paintOfferBox(QPainter& p, const QRectF& box, double bodyW, double offerH, const QString& title,
                              const LTAttributedString& offer, const LTAttributedString& price);
    // The pay button's gradient ground.
    static void paintPayGround(QPainter& p, const QRectF& pay);

    uint type() const { return m_type; }
    void setType(uint type);
    uint fromTyp = 0;
    bool fromQuick = false;
    QString amount;
    QString bounty;
    std::shared_ptr<AYStatusMO> ayStatusMO;
    QVariantMap reqDict;
    std::shared_ptr<RechargeGiftMO> rmo;
    qint64 endTime = 0;

    // What the window shows.
    QString tipText;
    QString titleText;
    LTAttributedString offerText;
    LTAttributedString priceText;
    QString timeText;
    bool timeShown = false;
    LTPushButton* payBtn = nullptr;

    void showAction() override;
    void hideAction() override;
    void payAction();
    void reqRechargeAYStatus();
    void reqRechargeGift();
    void configTime();
    bool timerRunning() const;
    bool reRequestPending() const;

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static RechargeGiftWindow* findOrBuild();
    static RechargeGiftWindow* present(RechargeGiftWindow* w, uint type, const QString& amount, const QString& bounty, uint fromTyp);
    void setAyStatusMO(const std::shared_ptr<AYStatusMO>& status);
    void configData();
    void configRmoText();
    void layoutBody();
    void showTimeLab();
    void beginTimer();
    void clearTimer();
    void paintBody(QPainter& p);

    uint m_type = 0;
    QWidget* m_body = nullptr;
    QTimer* m_timer = nullptr;
    QTimer* m_again = nullptr;
    ReplyGuard m_replies;
    BusyGuard m_payGuard;
    BusyGuard::Token m_fetchToken;  // a press without an offer waits for the fetch
    double m_offerH = 31;
};
