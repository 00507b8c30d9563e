#pragma once
#include "ui/BaseWindow.h"

#include <QColor>

class LTPushButton;
class WQImageView;
class WQLabel;

// The success window of a grab order: heading, code and price, a note and a card with a ticket
// line and an exchange button that leads to the welfare tab. The opener writes every label.
class SnatchOrderSuccessWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit SnatchOrderSuccessWindow(const QRectF& contentRect);

    QColor snatTxtCor = QColor(0xEA, 0x59, 0x92);
    double leftM = 30;
    double midW = 0;
    WQLabel* titleLab = nullptr;
    WQLabel* codePriceLab = nullptr;
    WQLabel* tipLab = nullptr;
    QWidget* line = nullptr;
    WQLabel* ticketLab = nullptr;
    WQLabel* snatchTipLab = nullptr;
    LTPushButton* exchangeBtn = nullptr;

    // Built on first use.
    WQImageView* snatch_credit_BG();
    void showAction() override;
    void exchangeAction();
    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void createView();

    WQImageView* m_snatch_credit_BG = nullptr;
};
