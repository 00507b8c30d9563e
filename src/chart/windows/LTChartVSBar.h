/*
 * Holds the fold state and product behind setters that redraw the bar at once, while clicks leave
 * through two callbacks that may stay empty.
 */
#pragma once
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class LTPushButton;
class QuotationMO;
class TolTipButton;
class WQLabel;

// The 30-point title bar of one compare pane: its number and product code, and the fold button.
class LTChartVSBar final : public LTBaseView {
    Q_OBJECT
public:
    LTChartVSBar(const QRectF& frame, int idx, QWidget* parent = nullptr);

    // Part of the title text; a later change shows only when the title is next built.
    int idx = 1;
    bool showUp() const { return m_showUp; }
    void setShowUp(bool showUp);
    void configMO(const std::shared_ptr<QuotationMO>& mo);
    void upDownAction();
    QString title() const;
    void configSubsFrame() override;

    std::function<void(bool)> showBorderBlock;
    // Gets the new fold state after a click on the button, before showBorderBlock runs.
    std::function<void(bool)> showBlock;

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void configTitle();

    bool m_showUp = true;
    std::shared_ptr<QuotationMO> m_mo;
    LTPushButton* m_bgBtn = nullptr;
    WQLabel* m_nameLab = nullptr;
    TolTipButton* m_upDownBtn = nullptr;
    QWidget* m_btmLine = nullptr;
};
