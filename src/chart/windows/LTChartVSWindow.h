#pragma once
#include "ui/BaseWindow.h"

#include <memory>

class LTChartVSBar;
class LTChartVSView;
class LTPushButton;
class QuotationMO;

// Up to three products compared one above the other, each in a pane of a title bar, an info column
// and its own chart. Pane 1 shows the product it was opened with; panes 2 and 3 the products the
// user picks. Closing discards the window: the next opening starts with panes 2 and 3 empty.
class LTChartVSWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit LTChartVSWindow(const QRectF& frame);
    ~LTChartVSWindow() override;

    static constexpr double barH = 30;
    static constexpr int kMinW = 960, kMinH = 660;
    static LTChartVSWindow* showWindow(const std::shared_ptr<QuotationMO>& mo);

    void setMo1(const std::shared_ptr<QuotationMO>& mo);
    void configFrame();
    void showBorder(int index);
    int focusedPane() const { return m_focused; }

    void showAction() override;
    void hideAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    LTChartVSBar* bar(int n) const { return n >= 0 && n < 3 ? m_bars[n] : nullptr; }
    LTChartVSView* view(int n) const { return n >= 0 && n < 3 ? m_views[n] : nullptr; }
    QWidget* container(int n) const;
    QWidget* focusFrame(int n) const { return n >= 0 && n < 3 ? m_frames[n] : nullptr; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateOnlykeys();

    double m_vw = 0, m_vh = 0;
    std::shared_ptr<QuotationMO> m_mo1;
    LTPushButton* m_bgViews[3] = {nullptr, nullptr, nullptr};
    LTChartVSBar* m_bars[3] = {nullptr, nullptr, nullptr};
    LTChartVSView* m_views[3] = {nullptr, nullptr, nullptr};
    QWidget* m_frames[3] = {nullptr, nullptr, nullptr};
    int m_focused = -1;
};
