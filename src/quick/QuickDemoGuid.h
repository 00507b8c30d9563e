#pragma once
#include "ui/LTBaseView.h"

class LTPushButton;
class WQImageView;
class WQLabel;

// The demo account's first-use panel in the middle of the quick tab, shown once per user. While it
// is on screen the tab's order panel ignores its up and down buttons.
class QuickDemoGuid final : public LTBaseView {
    Q_OBJECT
public:
    explicit QuickDemoGuid(QWidget* parent = nullptr);

    // YES when nobody is logged in or this user has seen the panel.
    static bool maskShowed();
    static QString flagKey();

    void showView();
    void hideView();
    void tradeAction();
    void changeLanguage() override;

    double bgw = 318.0;
    double bgh = 336.0;

    LTPushButton* closeBtn() const { return m_closeBtn; }
    LTPushButton* tradeBtn() const { return m_tradeBtn; }
    WQLabel* titleLab() const { return m_titleLab; }
    WQLabel* noteLab() const { return m_noteLab; }

private:
    void createView();
    void layoutInParent();

    WQImageView* m_bgImg = nullptr;
    LTPushButton* m_closeBtn = nullptr;
    LTPushButton* m_tradeBtn = nullptr;
    WQLabel* m_titleLab = nullptr;
    WQImageView* m_amountLab = nullptr;
    WQLabel* m_msgLab = nullptr;
    WQLabel* m_msgLab1 = nullptr;
    WQLabel* m_noteLab = nullptr;
};
