#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "ui/BaseWindow.h"

#include <QList>
#include <QVariantList>

class LTPushButton;
class WQLabel;
class WQTextField;

// The demo account's top-up window: the server's range for the balance after the top-up and its
// suggested amounts, an amount field checked against that range, and one top-up per press.
class AddSimBalanceWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit AddSimBalanceWindow(const QRectF& contentRect);

    // The open window brought back, or a new one that asks for the suggested amounts.
    static AddSimBalanceWindow* showWindow();

    qint64 minAmount = 0;
    qint64 maxAmount = 10000;
    QVariantList amountList;

    void addAmountAction(int index);
    void clearBtnActon();
    void sureAction();
    void showAction() override;
    void hideAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    WQTextField* amountField() const { return m_amountField; }
    LTPushButton* sureBtn() const { return m_sureBtn; }
    LTPushButton* clearBtn() const { return m_clearBtn; }
    const QList<LTPushButton*>& amountButtons() const { return m_amountBtns; }
    // The error line as shown; empty while there is no error.
    QString errorText() const;
    bool fieldHasErrorBorder() const { return m_errorBorder; }
    bool busy() const { return m_submitGuard.busy(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createView();
    void configText();
    void configBalanceList();
    void reqSimBalanceList();
    void reqSimAddBalance(BusyGuard::Token token);
    void checkAmount();
    void updateSureBtn();
    void showClear(bool show);

    double vw = 0, vh = 0;
    double cvx = 18, cvw = 0, subx = 12, subw = 0;

    QWidget* m_topView = nullptr;
    WQLabel* m_titLab = nullptr;
    WQLabel* m_subLab = nullptr;
    QWidget* m_fieldBg = nullptr;
    WQLabel* m_fhLab = nullptr;
    WQTextField* m_amountField = nullptr;
    LTPushButton* m_clearBtn = nullptr;
    QList<LTPushButton*> m_amountBtns;
    QWidget* m_btmView = nullptr;
    WQLabel* m_btmTitLab = nullptr;
    QWidget* m_btmBg = nullptr;
    QWidget* m_iconIv = nullptr;
    WQLabel* m_btmDescLab = nullptr;
    LTPushButton* m_sureBtn = nullptr;
    bool m_errorBorder = false;
    bool m_sureEnabled = false;

    ReplyGuard m_listGuard;
    BusyGuard m_submitGuard;
};
