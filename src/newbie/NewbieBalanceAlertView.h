#pragma once
#include "ui/LTBaseView.h"

#include <memory>

class LTPushButton;
class TwoOrThreeCreditDialog;
class WQLabel;

// The new-user credit pop-up: an overlay over the whole key window with a picture card, a title,
// a message, a bottom line and one button that follows the offer's link. Clicks beside the card
// are swallowed.
class NewbieBalanceAlertView final : public LTBaseView {
    Q_OBJECT
public:
    explicit NewbieBalanceAlertView(QWidget* parent = nullptr);

    // A new pop-up over the key window's content, pinned to its edges; null without a key window.
    static NewbieBalanceAlertView* showWithMo(const std::shared_ptr<TwoOrThreeCreditDialog>& mo);
    void showMo(const std::shared_ptr<TwoOrThreeCreditDialog>& mo);

    void closeView();
    void tradeAction();
    void shutView();
    void changeLanguage() override { configView(); }

    QWidget* contentView() const { return m_contentView; }
    WQLabel* titleLab() const { return m_titleLab; }
    LTPushButton* maskBG() const { return m_maskBG; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createView();
    void configView();

    std::shared_ptr<TwoOrThreeCreditDialog> m_mo;
    LTPushButton* m_maskBG = nullptr;
    QWidget* m_contentView = nullptr;
    WQLabel* m_titleLab = nullptr;
    WQLabel* m_msgLab = nullptr;
    WQLabel* m_numLab = nullptr;
    LTPushButton* m_tradeBtn = nullptr;
    LTPushButton* m_closeBtn = nullptr;
};
