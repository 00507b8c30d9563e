#pragma once
#include "model/QuoteObserver.h"
#include "ui/BaseWindow.h"

class LTPushButton;

// The one shared window that asks to confirm an order: the product code, a summary line (price,
// direction, amount; the offset of a pending order) that follows the live price of a market
// order, a box that switches the confirmation off for that kind of entry, and a confirm button
// that runs the caller's callback. The caller hides it when its order request ends.
class OrderConfirmWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit OrderConfirmWindow(const QRectF& contentRect);

    // The shown window tagged "OrderConfirmWindow", else a new 330 x 225 one with that tag.
    static OrderConfirmWindow* curConfirmWin();
    // Hides the shown window; nothing when none is shown.
    static void hideConfirmWin();
    static bool confirmWinIsShowing();

    bool isSell = false;
    bool isGD = false;
    bool isQuan = false;
    bool isCheck = false;
    uint type = 0;  // 0 order entry of the forms, 1 quick trading mode

    const QString& code() const { return m_code; }
    void setCode(const QString& code);
    void setIsGD(bool gd);
    void setPip(const QString& pip) { m_pip = pip; }
    void setAmount(const QString& amount) { m_amount = amount; }
    // Stores the price and rebuilds the summary line; callers set it last.
    void setPrice(const QString& price);
    const QString& price() const { return m_price; }
    // The summary line as shown.
    QString summaryText() const;

    void showChildWindow() override;
    void hideAction() override;
    void reloadWindowView() override;
    void confirmAction();
    void imgTitleBtnAction();
    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void relaodMsgAbs();
    void reloadCheckX();
    void quoteArrived(const std::shared_ptr<class QuotationMO>& quote);
    void track(int moment) const;

    QString m_code, m_price, m_amount, m_pip;
    LTPushButton* m_codeLab = nullptr;
    LTPushButton* m_msgLab = nullptr;
    LTPushButton* m_checkImgBtn = nullptr;
    LTPushButton* m_checkBtn = nullptr;
    LTPushButton* m_sureBtn = nullptr;
    QuoteObserver m_quotes;
};
